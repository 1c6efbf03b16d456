// gVirtualX on GTK: the rubber band of a drag, drawn over the window of the
// current pad's canvas.
#ifndef ROOT_TGtkX
#define ROOT_TGtkX

#include "TVirtualX.h"

class TGtkX final : public TVirtualX {
public:
   TGtkX() { SetName("GTK"); }
   void DrawLine(Int_t x1, Int_t y1, Int_t x2, Int_t y2) override;
   void DrawBox(Int_t x1, Int_t y1, Int_t x2, Int_t y2, EBoxMode mode) override;
};

#endif
