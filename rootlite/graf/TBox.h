// A rectangle in user coordinates, filled with its fill attributes and
// outlined with its line attributes (the outline only for a hollow fill or
// with the draw option "l", as ROOT paints boxes).
#ifndef ROOT_TBox
#define ROOT_TBox

#include "TAttFill.h"
#include "TAttLine.h"
#include "TObject.h"

class TBox : public TObject, public TAttLine, public TAttFill {
   friend class TMemberReader; // sets the members read back from a file
public:
   TBox();
   TBox(Double_t x1, Double_t y1, Double_t x2, Double_t y2);
   TBox(const TBox &box) = default;
   TBox &operator=(const TBox &box) = default;
   ~TBox() override = default;

   TObject *Clone(const char *newname = "") const override { return new TBox(*this); }
   virtual TBox *DrawBox(Double_t x1, Double_t y1, Double_t x2, Double_t y2);
   void Paint(Option_t *option = "") override;
   // Paints a box with this box's attributes.
   virtual void PaintBox(Double_t x1, Double_t y1, Double_t x2, Double_t y2, Option_t *option = "");

   Double_t GetX1() const { return fX1; }
   Double_t GetX2() const { return fX2; }
   Double_t GetY1() const { return fY1; }
   Double_t GetY2() const { return fY2; }
   virtual void SetX1(Double_t x1) { fX1 = x1; }
   virtual void SetX2(Double_t x2) { fX2 = x2; }
   virtual void SetY1(Double_t y1) { fY1 = y1; }
   virtual void SetY2(Double_t y2) { fY2 = y2; }

protected:
   Double_t fX1 = 0;
   Double_t fY1 = 0;
   Double_t fX2 = 0;
   Double_t fY2 = 0;

   ClassDefOverride(TBox, 2)
};

#endif
