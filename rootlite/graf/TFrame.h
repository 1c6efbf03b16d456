// The frame of a pad: the box the axes of its histogram span. TPad makes
// it (GetFrame) with the pad's frame attributes and keeps it at the head of
// its primitives, so that it is painted first.
#ifndef ROOT_TFrame
#define ROOT_TFrame

#include "TWbox.h"

class TFrame : public TWbox {
public:
   TFrame() = default;
   TFrame(Double_t x1, Double_t y1, Double_t x2, Double_t y2);
   ~TFrame() override = default;

   TObject *Clone(const char *newname = "") const override { return new TFrame(*this); }
   void Draw(Option_t *option = "") override;
   // The filled box (with its bevel for a border mode other than 0), then
   // a hollow outline in the frame's line attributes.
   void Paint(Option_t *option = "") override;
   // Takes the frame attributes of the current style's pads.
   virtual void UseCurrentStyle();

   ClassDefOverride(TFrame, 1)
};

#endif
