// A straight line segment in user coordinates (or NDC of the pad with
// SetNDC), painted with its line attributes and clipped to the pad.
#ifndef ROOT_TLine
#define ROOT_TLine

#include "TAttLine.h"
#include "TObject.h"

// Holds two end points and one status bit that says how to read them. Setters only store values;
// the choice between user coordinates and NDC is made when the line is painted, so points and bit
// may be set in either order before that.
class TLine : public TObject, public TAttLine {
public:
   enum { kLineNDC = BIT(14) };

   TLine() = default;
   TLine(Double_t x1, Double_t y1, Double_t x2, Double_t y2);
   TLine(const TLine &line) = default;
   TLine &operator=(const TLine &line) = default;
   ~TLine() override = default;

   TObject *Clone(const char *newname = "") const override { return new TLine(*this); }
   virtual TLine *DrawLine(Double_t x1, Double_t y1, Double_t x2, Double_t y2);
   virtual TLine *DrawLineNDC(Double_t x1, Double_t y1, Double_t x2, Double_t y2);
   void Paint(Option_t *option = "") override;
   virtual void PaintLine(Double_t x1, Double_t y1, Double_t x2, Double_t y2);
   virtual void PaintLineNDC(Double_t u1, Double_t v1, Double_t u2, Double_t v2);

   Double_t GetX1() const { return fX1; }
   Double_t GetX2() const { return fX2; }
   Double_t GetY1() const { return fY1; }
   Double_t GetY2() const { return fY2; }
   Bool_t IsHorizontal();
   Bool_t IsVertical();
   Bool_t GetNDC() const { return TestBit(kLineNDC); }
   // Changes the reading of the stored numbers, not the numbers: an fX1 of 0.5 moves from user
   // value 0.5 to the middle of the pad.
   virtual void SetNDC(Bool_t isNDC = kTRUE) { SetBit(kLineNDC, isNDC); }
   virtual void SetX1(Double_t x1) { fX1 = x1; }
   virtual void SetX2(Double_t x2) { fX2 = x2; }
   virtual void SetY1(Double_t y1) { fY1 = y1; }
   virtual void SetY2(Double_t y2) { fY2 = y2; }

protected:
   // Kept as given, without ordering the ends, so fX1 may exceed fX2.
   Double_t fX1 = 0;
   Double_t fY1 = 0;
   Double_t fX2 = 0;
   Double_t fY2 = 0;

   ClassDefOverride(TLine, 3)
};

#endif
