// Immediate drawing on the window of the current canvas, for what moves
// with the pointer (the rubber band of a drag). ROOT's gVirtualX: in batch,
// or without a window, the base class draws nothing. Coordinates are pixels
// of the canvas; in kInvert mode a second drawing of the same shape takes
// it away again, as XOR drawing does.
#ifndef ROOT_TVirtualX
#define ROOT_TVirtualX

#include "TNamed.h"

class TVirtualX : public TNamed {
public:
   enum EDrawMode { kCopy = 1, kXor, kInvert };
   enum EBoxMode { kHollow, kFilled };

   TVirtualX() : TNamed("Batch", "ROOT Interface to basic graphics") {}
   ~TVirtualX() override = default;

   virtual void SetDrawMode(EDrawMode mode) { fDrawMode = mode; }
   EDrawMode GetDrawMode() const { return fDrawMode; }
   virtual void DrawLine(Int_t x1, Int_t y1, Int_t x2, Int_t y2) {}
   virtual void DrawBox(Int_t x1, Int_t y1, Int_t x2, Int_t y2, EBoxMode mode) {}

protected:
   EDrawMode fDrawMode = kCopy;
};

R__EXTERN TVirtualX *gVirtualX;

#endif
