/*
 * Turns line and box calls into shapes for the GTK window of the current pad's canvas; without a
 * pad, canvas or such a window, nothing is drawn.
 */
#include "TGtkX.h"

#include "TCanvas.h"
#include "TGtkCanvas.h"
#include "TVirtualPad.h"

namespace {
void DrawShape(const TGtkCanvas::Shape &shape, TVirtualX::EDrawMode mode)
{
   if (!gPad || !gPad->GetCanvas()) return;
   auto *window = dynamic_cast<TGtkCanvas *>(gPad->GetCanvas()->GetCanvasImp());
   if (!window) return;
   // Any mode other than kCopy toggles the shape.
   if (mode == TVirtualX::kCopy) window->AddShape(shape);
   else window->ToggleShape(shape);
}
} // namespace

void TGtkX::DrawLine(Int_t x1, Int_t y1, Int_t x2, Int_t y2) { DrawShape({kFALSE, x1, y1, x2, y2}, fDrawMode); }

void TGtkX::DrawBox(Int_t x1, Int_t y1, Int_t x2, Int_t y2, EBoxMode) { DrawShape({kTRUE, x1, y1, x2, y2}, fDrawMode); }
