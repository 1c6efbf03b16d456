/*
 * Keeps a box at a fixed place in its pad and draws it with fill, outline and shadow. Paint first
 * calls ConvertNDCtoPad to bring the user corners and the NDC corners into agreement, then hands
 * the user corners to PaintPave. While fInit is 0 the corners as given are the source; afterwards
 * the NDC corners are, which is why the setters here must update both.
 */
#include "TPave.h"

#include "TStyle.h"
#include "TVirtualPad.h"
#include "TVirtualPadPainter.h"

#include <cmath>

TPave::TPave() : fOption("brNDC") {}

TPave::TPave(Double_t x1, Double_t y1, Double_t x2, Double_t y2, Int_t bordersize, Option_t *option)
   : TBox(x1, y1, x2, y2), fBorderSize(bordersize), fOption(option ? option : "")
{
   // A bare "NDC" names no sides, and PaintPave needs a pair of them to draw a wide border, so
   // bottom and right are added.
   if (fOption == "NDC" || fOption == "ndc") fOption = "brNDC";
   SetFillColor(gStyle->GetFillColor());
   SetFillStyle(gStyle->GetFillStyle());
   SetLineColor(gStyle->GetLineColor());
   SetLineStyle(gStyle->GetLineStyle());
   fShadowColor = GetLineColor();
}

////////////////////////////////////////////////////////////////////////////////
/// The first call fixes the pave in NDC of the current pad: from the
/// corners as NDC when the option says "NDC", else from the corners as
/// user coordinates (logarithms taken on log scales). Later calls place the
/// corners from the NDC again, so the pave follows changes of the range.

void TPave::ConvertNDCtoPad()
{
   if (!gPad) return;
   const Double_t dpx = gPad->GetX2() - gPad->GetX1();
   const Double_t dpy = gPad->GetY2() - gPad->GetY1();
   const Double_t xp1 = gPad->GetX1();
   const Double_t yp1 = gPad->GetY1();
   if (!fInit) {
      fInit = 1;
      if (fOption.Contains("NDC")) {
         fX1NDC = fX1;
         fY1NDC = fY1;
         fX2NDC = fX2;
         fY2NDC = fY2;
      } else {
         // On a log scale the pad's range is in powers of ten: with a range of 0 to 4, a corner at
         // 100 becomes 2 and its NDC 0.5.
         if (gPad->GetLogx()) {
            if (fX1 > 0) fX1 = std::log10(fX1);
            if (fX2 > 0) fX2 = std::log10(fX2);
         }
         if (gPad->GetLogy()) {
            if (fY1 > 0) fY1 = std::log10(fY1);
            if (fY2 > 0) fY2 = std::log10(fY2);
         }
         fX1NDC = (fX1 - xp1) / dpx;
         fY1NDC = (fY1 - yp1) / dpy;
         fX2NDC = (fX2 - xp1) / dpx;
         fY2NDC = (fY2 - yp1) / dpy;
         // The corners are already in pad coordinates here, so there is nothing left to place.
         return;
      }
   }
   // An fX1NDC of 0.2 gives 2 for a range of 0 to 10, and 10 once the range is 0 to 50.
   fX1 = xp1 + fX1NDC * dpx;
   fY1 = yp1 + fY1NDC * dpy;
   fX2 = xp1 + fX2NDC * dpx;
   fY2 = yp1 + fY2NDC * dpy;
}

void TPave::Draw(Option_t *option) { AppendPad(option && *option ? option : GetOption()); }

TPave *TPave::DrawPave(Double_t x1, Double_t y1, Double_t x2, Double_t y2, Int_t bordersize, Option_t *option)
{
   auto *pave = new TPave(x1, y1, x2, y2, bordersize, option);
   TAttLine::Copy(*pave);
   TAttFill::Copy(*pave);
   pave->SetBit(kCanDelete);
   pave->AppendPad(option);
   return pave;
}

void TPave::Paint(Option_t *option)
{
   ConvertNDCtoPad();
   PaintPave(fX1, fY1, fX2, fY2, fBorderSize, option);
}

////////////////////////////////////////////////////////////////////////////////
/// The box, then for a border of one pixel its outline, for a wider one a
/// shadow of that width on the sides the option names (clipped to the pad)
/// and the outline.

void TPave::PaintPave(Double_t x1, Double_t y1, Double_t x2, Double_t y2, Int_t bordersize, Option_t *option)
{
   TVirtualPadPainter *painter = gPad ? gPad->GetPainter() : nullptr;
   if (!painter) return;
   TString opt = option ? option : "";
   opt.ToLower();
   if (opt.Length() == 0) opt = "br";
   const Style_t fillstyle = GetFillStyle();
   const Color_t fillcolor = GetFillColor();
   // With neither border nor fill there is nothing to draw.
   if (bordersize <= 0 && fillstyle <= 0) return;
   TBox::PaintBox(x1, y1, x2, y2);
   if (bordersize <= 0) return;
   TAttLine::Copy(*painter);
   if (bordersize == 1) {
      painter->DrawBox(x1, y1, x2, y2, TVirtualPadPainter::kHollow);
      return;
   }
   // Converts the border from pixels to pad units, per axis because the scales differ: 4 pixels on
   // a pad 800 pixels wide with a range of 0 to 1 give a wx of 0.005.
   const Double_t wy = bordersize * (gPad->GetY2() - gPad->GetY1()) / (gPad->GetAbsHNDC() * gPad->GetWh());
   const Double_t wx = bordersize * (gPad->GetX2() - gPad->GetX1()) / (gPad->GetAbsWNDC() * gPad->GetWw());
   Double_t x[7], y[7];
   Int_t mode = 0;
   const Bool_t t = opt.Contains("t"), b = opt.Contains("b"), l = opt.Contains("l"), r = opt.Contains("r");
   // Each block builds an L-shaped outline of six points lying outside the box along two sides,
   // starting 1.5 widths in from the far corner so that it looks offset. The blocks share the
   // arrays, so the last matching pair wins: "tlbr" matches all four and ends as mode 4.
   if (t && r) {
      mode = 1;
      x[0] = x1 + 1.5 * wx, y[0] = y2;
      x[1] = x[0], y[1] = y2 + wy;
      x[2] = x2 + wx, y[2] = y[1];
      x[3] = x[2], y[3] = y1 + 1.5 * wy;
      x[4] = x2, y[4] = y[3];
      x[5] = x[4], y[5] = y2;
   }
   if (t && l) {
      mode = 2;
      x[0] = x1 - wx, y[0] = y1 + 1.5 * wy;
      x[1] = x[0], y[1] = y2 + wy;
      x[2] = x2 - 1.5 * wx, y[2] = y[1];
      x[3] = x[2], y[3] = y2;
      x[4] = x1, y[4] = y[3];
      x[5] = x1, y[5] = y[0];
   }
   if (b && r) {
      mode = 3;
      x[0] = x1 + 1.5 * wx, y[0] = y1;
      x[1] = x[0], y[1] = y1 - wy;
      x[2] = x2 + wx, y[2] = y[1];
      x[3] = x[2], y[3] = y2 - 1.5 * wy;
      x[4] = x2, y[4] = y[3];
      x[5] = x[4], y[5] = y1;
   }
   if (b && l) {
      mode = 4;
      x[0] = x1 - wx, y[0] = y2 - 1.5 * wy;
      x[1] = x[0], y[1] = y1 - wy;
      x[2] = x2 - 1.5 * wx, y[2] = y[1];
      x[3] = x[2], y[3] = y1;
      x[4] = x1, y[4] = y[3];
      x[5] = x[4], y[5] = y[0];
   }
   // Without a pair of sides, as with "nb", a wide border yields neither shadow nor outline.
   if (!mode) return;
   for (Int_t i = 0; i < 6; i++) {
      if (x[i] < gPad->GetX1()) x[i] = gPad->GetX1();
      if (x[i] > gPad->GetX2()) x[i] = gPad->GetX2();
      if (y[i] < gPad->GetY1()) y[i] = gPad->GetY1();
      if (y[i] > gPad->GetY2()) y[i] = gPad->GetY2();
   }
   x[6] = x[0];
   y[6] = y[0];
   painter->SetFillStyle(1001);
   painter->SetFillColor(GetShadowColor());
   painter->DrawFillArea(6, x, y);
   Double_t bx[5] = {x1, x1, x2, x2, x1};
   Double_t by[5] = {y1, y2, y2, y1, y1};
   painter->DrawPolyLine(5, bx, by);
   // The painter still holds the shadow's solid fill, so the pave's own style and colour are put
   // back.
   painter->SetFillStyle(fillstyle);
   painter->SetFillColor(fillcolor);
}

void TPave::SetX1(Double_t x1)
{
   fX1 = x1;
   // Once the NDC are fixed they must follow a new corner, or the next ConvertNDCtoPad would put
   // the old one back.
   if (fInit && gPad) fX1NDC = (x1 - gPad->GetX1()) / (gPad->GetX2() - gPad->GetX1());
}

void TPave::SetX2(Double_t x2)
{
   fX2 = x2;
   if (fInit && gPad) fX2NDC = (x2 - gPad->GetX1()) / (gPad->GetX2() - gPad->GetX1());
}

void TPave::SetY1(Double_t y1)
{
   fY1 = y1;
   if (fInit && gPad) fY1NDC = (y1 - gPad->GetY1()) / (gPad->GetY2() - gPad->GetY1());
}

void TPave::SetY2(Double_t y2)
{
   fY2 = y2;
   if (fInit && gPad) fY2NDC = (y2 - gPad->GetY1()) / (gPad->GetY2() - gPad->GetY1());
}
