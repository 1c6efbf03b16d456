#include "TFrame.h"

#include "TStyle.h"
#include "TVirtualPad.h"
#include "TVirtualPadPainter.h"

TFrame::TFrame(Double_t x1, Double_t y1, Double_t x2, Double_t y2) : TWbox(x1, y1, x2, y2)
{
   fBorderSize = 1;
   fBorderMode = 0;
}

void TFrame::Draw(Option_t *option) { AppendPad(option); }

void TFrame::Paint(Option_t *)
{
   TVirtualPadPainter *painter = gPad ? gPad->GetPainter() : nullptr;
   if (!painter) return;
   // The corners are pad coordinates already (logarithms taken).
   TWbox::PaintWbox(fX1, fY1, fX2, fY2, GetFillColor(), fBorderSize, fBorderMode);
   TAttLine::Copy(*painter);
   painter->DrawBox(fX1, fY1, fX2, fY2, TVirtualPadPainter::kHollow);
}

////////////////////////////////////////////////////////////////////////////////
/// The frame attributes of pads in the style; a frame fill colour 0 is the
/// pad's own colour.

void TFrame::UseCurrentStyle()
{
   Color_t color = gStyle->GetFrameFillColor();
   if (!color && gPad) color = gPad->GetFillColor();
   SetFillColor(color);
   SetFillStyle(1001);
   SetLineColor(1);
   SetLineStyle(1);
   SetLineWidth(1);
   fBorderSize = 1;
   fBorderMode = 0;
}
