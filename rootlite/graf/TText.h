// A plain text at a point, in user coordinates or (SetNDC) in NDC of the
// pad at paint time; its title is the text. Painted with its text
// attributes: font 10*family+precision, size in fraction of the smaller
// side of the pad for precisions 0-2, in pixels for precision 3.
#ifndef ROOT_TText
#define ROOT_TText

#include "TAttText.h"
#include "TNamed.h"

class TText : public TNamed, public TAttText {
public:
   enum { kTextNDC = BIT(14) };

   TText() = default;
   TText(Double_t x, Double_t y, const char *text);
   TText(const TText &text) = default;
   TText &operator=(const TText &text) = default;
   ~TText() override = default;

   TObject *Clone(const char *newname = "") const override { return new TText(*this); }
   virtual TText *DrawText(Double_t x, Double_t y, const char *text);
   virtual TText *DrawTextNDC(Double_t x, Double_t y, const char *text);
   void Paint(Option_t *option = "") override;
   virtual void PaintText(Double_t x, Double_t y, const char *text);
   virtual void PaintTextNDC(Double_t u, Double_t v, const char *text);

   // Size in pixels of a text with this object's attributes in the pad
   // being painted (0 x 0 outside a paint).
   virtual void GetTextExtent(UInt_t &w, UInt_t &h, const char *text) const;
   virtual void GetTextAscentDescent(UInt_t &a, UInt_t &d, const char *text) const;

   Double_t GetX() const { return fX; }
   Double_t GetY() const { return fY; }
   Bool_t GetNDC() const { return TestBit(kTextNDC); }
   virtual void SetNDC(Bool_t isNDC = kTRUE) { SetBit(kTextNDC, isNDC); }
   virtual void SetText(Double_t x, Double_t y, const char *text)
   {
      fX = x;
      fY = y;
      SetTitle(text);
   }
   virtual void SetX(Double_t x) { fX = x; }
   virtual void SetY(Double_t y) { fY = y; }

protected:
   Double_t fX = 0;
   Double_t fY = 0;

   ClassDefOverride(TText, 3)
};

#endif
