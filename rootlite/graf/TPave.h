// A box of a pad with a border and a shadow (ROOT's "pave"). The corners
// are given in user coordinates, or in NDC with an option containing
// "NDC"; the option's "tr", "tl", "br", "bl" choose the shadowed sides
// ("NB": no border). Once painted, a pave keeps its place in NDC.
#ifndef ROOT_TPave
#define ROOT_TPave

#include "TBox.h"
#include "TString.h"

class TPave : public TBox {
   friend class TBufferJSON; // writes the members in ROOT's JSON form
   friend class TMemberReader; // reads them back from a file

public:
   TPave();
   TPave(Double_t x1, Double_t y1, Double_t x2, Double_t y2, Int_t bordersize = 4, Option_t *option = "br");
   TPave(const TPave &pave) = default;
   TPave &operator=(const TPave &pave) = default;
   ~TPave() override = default;

   TObject *Clone(const char *newname = "") const override { return new TPave(*this); }
   // Turns the corners into both coordinate systems for the current pad:
   // from NDC when the option says "NDC", else from user coordinates.
   virtual void ConvertNDCtoPad();
   void Draw(Option_t *option = "") override;
   virtual TPave *DrawPave(Double_t x1, Double_t y1, Double_t x2, Double_t y2, Int_t bordersize = 4,
                           Option_t *option = "br");
   void Paint(Option_t *option = "") override;
   virtual void PaintPave(Double_t x1, Double_t y1, Double_t x2, Double_t y2, Int_t bordersize = 4,
                          Option_t *option = "br");

   const char *GetName() const override { return fName.Data(); }
   Option_t *GetOption() const override { return fOption.Data(); }
   Int_t GetBorderSize() const { return fBorderSize; }
   Double_t GetCornerRadius() const { return fCornerRadius; }
   Color_t GetShadowColor() const { return GetLineColor(); }
   Double_t GetX1NDC() const { return fX1NDC; }
   Double_t GetX2NDC() const { return fX2NDC; }
   Double_t GetY1NDC() const { return fY1NDC; }
   Double_t GetY2NDC() const { return fY2NDC; }
   virtual void SetBorderSize(Int_t bordersize = 4) { fBorderSize = bordersize; }
   virtual void SetCornerRadius(Double_t rad = 0.2) { fCornerRadius = rad; }
   virtual void SetName(const char *name = "") { fName = name; }
   virtual void SetOption(Option_t *option = "br") { fOption = option; }
   virtual void SetShadowColor(Int_t color) { SetLineColor(color); }
   virtual void SetX1NDC(Double_t x1) { fX1NDC = x1; }
   virtual void SetX2NDC(Double_t x2) { fX2NDC = x2; }
   virtual void SetY1NDC(Double_t y1) { fY1NDC = y1; }
   virtual void SetY2NDC(Double_t y2) { fY2NDC = y2; }
   void SetX1(Double_t x1) override;
   void SetX2(Double_t x2) override;
   void SetY1(Double_t y1) override;
   void SetY2(Double_t y2) override;

protected:
   Double_t fX1NDC = 0;
   Double_t fY1NDC = 0;
   Double_t fX2NDC = 0;
   Double_t fY2NDC = 0;
   Int_t fBorderSize = 4;
   Int_t fInit = 0;
   Int_t fShadowColor = 1;
   Double_t fCornerRadius = 0;
   TString fOption;
   TString fName;

   ClassDefOverride(TPave, 3)
};

#endif
