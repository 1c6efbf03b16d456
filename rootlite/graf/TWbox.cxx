#include "TWbox.h"

#include "TColor.h"
#include "TVirtualPad.h"
#include "TVirtualPadPainter.h"

TWbox::TWbox(Double_t x1, Double_t y1, Double_t x2, Double_t y2, Color_t color, Short_t bordersize,
             Short_t bordermode)
   : TBox(x1, y1, x2, y2), fBorderSize(bordersize), fBorderMode(bordermode)
{
   SetFillColor(color);
   SetFillStyle(1001);
}

void TWbox::Paint(Option_t *)
{
   // As in ROOT, the corners of a wbox are pad coordinates.
   PaintWbox(fX1, fY1, fX2, fY2, GetFillColor(), fBorderSize, fBorderMode);
}

void TWbox::PaintWbox(Double_t x1, Double_t y1, Double_t x2, Double_t y2, Color_t color, Short_t bordersize,
                      Short_t bordermode)
{
   if (GetFillStyle()) {
      SetFillColor(color);
      TBox::PaintBox(x1, y1, x2, y2);
   }
   if (bordermode == 0 || bordersize <= 0) return;
   PaintFrame(x1, y1, x2, y2, color, bordersize, bordermode, kTRUE);
}

////////////////////////////////////////////////////////////////////////////////
/// The bevel: a band of bordersize pixels inside the box edges; the top
/// and left bands light, the others dark for a raised box (mode 1), the
/// other way round for a sunken one (-1). Colour 0 keeps both bands white.
/// With tops, the bands reach the outer corners.

void TWbox::PaintFrame(Double_t x1, Double_t y1, Double_t x2, Double_t y2, Color_t color, Short_t bordersize,
                       Short_t bordermode, Bool_t tops)
{
   TVirtualPadPainter *painter = gPad ? gPad->GetPainter() : nullptr;
   if (!painter || bordermode == 0) return;
   if (bordersize <= 0) bordersize = 2;
   Double_t xl = x1 < x2 ? x1 : x2, xr = x1 < x2 ? x2 : x1;
   Double_t yb = y1 < y2 ? y1 : y2, yt = y1 < y2 ? y2 : y1;
   const Double_t dx = bordersize * (gPad->GetX2() - gPad->GetX1()) / (gPad->GetAbsWNDC() * gPad->GetWw());
   const Double_t dy = bordersize * (gPad->GetY2() - gPad->GetY1()) / (gPad->GetAbsHNDC() * gPad->GetWh());
   Color_t light = 0, dark = 0;
   if (color != 0) {
      light = TColor::GetColorBright(color);
      dark = TColor::GetColorDark(color);
   }
   const Style_t oldStyle = painter->GetFillStyle();
   painter->SetFillStyle(1001);
   // Bottom and right band.
   Double_t x[7] = {xl, xl + dx, xr - dx, xr - dx, xr, xr, xl};
   Double_t y[7] = {yb, yb + dy, yb + dy, yt - dy, yt, yb, yb};
   if (!tops) {
      x[0] = x[6] = xl + dx;
      y[4] = yt - dy;
   }
   painter->SetFillColor(bordermode == -1 ? light : dark);
   painter->DrawFillArea(7, x, y);
   // Top and left band.
   Double_t u[7] = {xl, xl + dx, xl + dx, xr - dx, xr, xl, xl};
   Double_t v[7] = {yb, yb + dy, yt - dy, yt - dy, yt, yt, yb};
   painter->SetFillColor(bordermode == -1 ? dark : light);
   painter->DrawFillArea(7, u, v);
   painter->SetFillStyle(oldStyle);
}
