#include "TPaletteAxis.h"

#include "TColor.h"
#include "TH1.h"
#include "TStyle.h"
#include "TVirtualPad.h"
#include "TVirtualPadPainter.h"

#include <algorithm>
#include <cmath>

// Placed by hand: the NDC corners set afterwards hold from the first paint.
TPaletteAxis::TPaletteAxis() { fInit = 1; }

TPaletteAxis::TPaletteAxis(Double_t x1, Double_t y1, Double_t x2, Double_t y2, TH1 *h) : TPave(x1, y1, x2, y2), fH(h)
{
   SetName("palette");
   if (fH) fAxis.ImportAxisAttributes(fH->GetZaxis());
}

// A histogram's copy takes its palette along; the painter points it at
// the copy when the copy is painted.
TObject *TPaletteAxis::Clone(const char *newname) const
{
   auto *copy = new TPaletteAxis(*this);
   if (newname && *newname) copy->SetName(newname);
   return copy;
}

namespace {
Int_t Contours(TH1 *h)
{
   const Int_t n = h->GetContour();
   return n > 0 ? n : gStyle->GetNumberContours();
}

Double_t LevelValue(TH1 *h, Int_t level, Int_t ndiv, Double_t zmin, Double_t zmax)
{
   if (h->TestBit(TH1::kUserContour) && h->GetContour() > level) return h->GetContourLevel(level);
   return zmin + level * (zmax - zmin) / ndiv;
}
} // namespace

Int_t TPaletteAxis::GetValueColor(Double_t zc) const
{
   const Int_t ncolors = TColor::GetNumberOfColors();
   if (!fH || ncolors <= 0) return 0;
   const Double_t zmin = fH->GetMinimum(), zmax = fH->GetMaximum();
   if (zmax <= zmin) return TColor::GetColorPalette(0);
   const Int_t ndiv = Contours(fH);
   const Int_t level = std::max(0, Int_t(0.01 + (zc - zmin) * ndiv / (zmax - zmin)));
   return TColor::GetColorPalette(std::min(Int_t((level + 0.99) * ncolors / ndiv), ncolors - 1));
}

////////////////////////////////////////////////////////////////////////////////
/// The boxes of the contour levels from the histogram's minimum to its
/// maximum, bottom to top, then the axis along the right edge with its
/// ticks inside the boxes and its labels outside.

void TPaletteAxis::Paint(Option_t *)
{
   if (!fH || !gPad || !gPad->GetPainter()) return;
   ConvertNDCtoPad();
   TVirtualPadPainter *painter = gPad->GetPainter();
   Double_t zmin = fH->GetMinimum(), zmax = fH->GetMaximum();
   if (zmax <= zmin) {
      const Double_t d = zmin != 0 ? 0.1 * std::abs(zmin) : 1;
      zmin -= d;
      zmax += d;
   }
   const Int_t ncolors = TColor::GetNumberOfColors();
   const Int_t ndiv = Contours(fH);
   const Double_t xmin = GetX1(), xmax = GetX2(), ymin = GetY1(), ymax = GetY2();
   const Double_t dy = (ymax - ymin) / (zmax - zmin);
   if (ncolors > 0) {
      painter->SetFillStyle(1001);
      for (Int_t i = 0; i < ndiv; ++i) {
         const Double_t w1 = std::max(LevelValue(fH, i, ndiv, zmin, zmax), zmin);
         const Double_t w2 = (i + 1 < ndiv) ? std::min(LevelValue(fH, i + 1, ndiv, zmin, zmax), zmax) : zmax;
         if (w2 <= w1) continue;
         const Int_t slot = std::min(Int_t((i + 0.99) * ncolors / ndiv), ncolors - 1);
         painter->SetFillColor(TColor::GetColorPalette(slot));
         painter->DrawBox(xmin, ymin + (w1 - zmin) * dy, xmax, ymin + (w2 - zmin) * dy, TVirtualPadPainter::kFilled);
      }
   }
   fAxis.ImportAxisAttributes(fH->GetZaxis());
   Int_t nd = fH->GetZaxis()->GetNdivisions() % 100;
   Double_t wmin = zmin, wmax = zmax;
   const TString chopt = gPad->GetLogz() ? "S+LG" : "S+L";
   fAxis.PaintAxis(xmax, ymin, xmax, ymax, wmin, wmax, nd, chopt.Data());
}
