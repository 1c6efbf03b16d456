// A box with a 3-D border: border size in pixels and mode (-1 sunken, 0 no
// border, 1 raised), the border bands in the fill colour's dark and bright
// companions.
#ifndef ROOT_TWbox
#define ROOT_TWbox

#include "TBox.h"

class TWbox : public TBox {
public:
   TWbox() = default;
   TWbox(Double_t x1, Double_t y1, Double_t x2, Double_t y2, Color_t color = 18, Short_t bordersize = 5,
         Short_t bordermode = 1);
   ~TWbox() override = default;

   TObject *Clone(const char *newname = "") const override { return new TWbox(*this); }
   void Paint(Option_t *option = "") override;
   virtual void PaintWbox(Double_t x1, Double_t y1, Double_t x2, Double_t y2, Color_t color = 33,
                          Short_t bordersize = 5, Short_t bordermode = -1);
   // The bevel of a box: the top-left and bottom-right bands of width
   // bordersize pixels, in the bright and dark companions of color.
   virtual void PaintFrame(Double_t x1, Double_t y1, Double_t x2, Double_t y2, Color_t color, Short_t bordersize,
                           Short_t bordermode, Bool_t tops);

   Short_t GetBorderMode() const { return fBorderMode; }
   Short_t GetBorderSize() const { return fBorderSize; }
   virtual void SetBorderMode(Short_t bordermode) { fBorderMode = bordermode; }
   virtual void SetBorderSize(Short_t bordersize) { fBorderSize = bordersize; }

protected:
   Short_t fBorderSize = 5;
   Short_t fBorderMode = 1;

   ClassDefOverride(TWbox, 1)
};

#endif
