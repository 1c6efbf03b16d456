/*
 * Turns a value range and a packed division count into an axis line, ticks, grid lines, labels and
 * a title, sent to the current pad's painter. Paint hands copies of the stored range to PaintAxis,
 * which places values through one mapping, linear or logarithmic. Linear axes take their steps
 * from Optimize and their texts from FormatLabels; logarithmic ones tick by decade. Labels are
 * gathered first and painted after the ticks, and the title comes last because its distance may
 * depend on the widest label.
 */
#include "TGaxis.h"

#include "TAxis.h"
#include "THLimitsFinder.h"
#include "TLatex.h"
#include "TMath.h"
#include "TStyle.h"
#include "TVirtualPad.h"
#include "TVirtualPadPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

using ROOT::RootLite::LatexTextWidth;
using ROOT::RootLite::PaintLatexText;

namespace {

// Labels of the primary ticks wlow, wlow+step, ... (n+1 of them), as
// ROOT's axis writes them: a fixed format chosen from the magnitude and
// the step, then blanks, trailing zeros and a trailing dot removed. nexe
// is the power of ten taken out of every label (0 when none).
std::vector<TString> FormatLabels(Double_t wlow, Double_t whigh, Int_t n, Int_t maxDigits, Bool_t noExponent,
                                  Int_t &nexe)
{
   // Added to each logarithm so that an exact power of ten, whose log10 may come out slightly low,
   // is not truncated to one digit fewer.
   const Double_t epsilon = 1e-5;
   Double_t wlabel = wlow;
   Double_t dwlabel = (whigh - wlow) / n;
   Double_t ww = std::max(std::abs(wlow), std::abs(whigh));
   nexe = 0;
   Int_t if1 = 0;
   Int_t if2 = 0;

   Bool_t small = kFALSE;
   if (!noExponent && std::abs(whigh - wlow) / n < std::pow(10., -maxDigits)) {
      const Double_t af = std::log10(ww) + epsilon;
      if (af < 0) {
         // tiny values: a negative power, a multiple of 3
         Int_t iexe = std::abs(Int_t(af));
         // Rounds the exponent up to a multiple of 3. A range of 0 to 0.00002 in 4 steps with
         // maxDigits 5 has af near -4.7: iexe goes from 4 to 6, and the labels read 0, 5, 10, 15,
         // 20 with nexe -6.
         if (iexe % 3 == 1) iexe += 2;
         else if (iexe % 3 == 2) iexe += 1;
         nexe = -iexe;
         wlabel *= std::pow(10., iexe);
         dwlabel *= std::pow(10., iexe);
         if1 = maxDigits;
         if2 = maxDigits - 2;
         small = kTRUE;
      }
   }
   if (!small) {
      // Counts integer digits for ww >= 1; below 1 the factor 0.0001 pushes the result 4 lower.
      // With maxDigits 5, 0.001 gives nf = -5 and keeps its decimals, while 0.0005 gives -6 and is
      // scaled.
      Double_t af = (ww >= 1) ? std::log10(ww) : std::log10(ww * 0.0001);
      af += epsilon;
      const Int_t nf = Int_t(af) + 1;
      if (!noExponent && nf > maxDigits) {
         // too many integer digits: divide by 10^(3k) until they fit
         do {
            // With maxDigits 5, 200000 has 6 digits: three passes take ww to 200 and nexe to 3.
            ++nexe;
            ww /= 10;
            wlabel /= 10;
            dwlabel /= 10;
         } while (!(nexe % 3 == 0 && ww <= std::pow(10., maxDigits - 1)));
      } else if (!noExponent && nf < -maxDigits) {
         const Double_t rne = 1 / std::pow(10., maxDigits - 2);
         do {
            --nexe;
            ww *= 10;
            wlabel *= 10;
            dwlabel *= 10;
         } while (!(nexe % 3 == 0 && ww >= rne));
      }
      Int_t na = 0;
      for (Int_t i = maxDigits - 1; i > 0; --i)
         if (std::abs(ww) < std::pow(10., i)) na = maxDigits - i;
      // Adds decimals while the range over ndyn is below 1. For 1000 to 1001 with n = 5 and
      // maxDigits 5, ww gives na = 1, and 1/5 raises it to 2.
      for (Int_t ndyn = n; ndyn; ndyn /= 10) {
         if (std::abs((whigh - wlow) / ndyn) <= 0.999 && na < maxDigits - 2) ++na;
         else break;
      }
      if2 = na;
      if1 = std::max(nf + na, maxDigits) + 1;
   }
   if (std::min(wlow, whigh) < 0) ++if1;
   if1 = std::min(if1, 32);
   // Neighbouring labels must differ: a step of 0.0005 with 3 decimals needs a fourth. dwlabel has
   // to be positive, since a negative step would meet the condition for any if2.
   while (dwlabel < std::pow(10., -if2)) {
      ++if1;
      ++if2;
   }
   if1 = std::min(if1, 14);
   if2 = std::min(if2, 14);
   char format[16];
   // One decimal is printed even when none is needed, so that a dot stops the zero stripping
   // below: "100.0" shrinks to "100." and then "100", not to "1".
   if (if2) std::snprintf(format, sizeof format, "%%%d.%df", if1, if2);
   else std::snprintf(format, sizeof format, "%%%d.%df", if1 + 1, 1);

   std::vector<TString> labels;
   for (Int_t k = 0; k <= n; ++k) {
      char buf[64];
      std::snprintf(buf, sizeof buf, format, wlabel + k * dwlabel);
      TString label(buf);
      label = label.Strip(TString::kBoth);
      if (label.BeginsWith(".")) label.Prepend("0");
      if (label.BeginsWith("-.")) label.Insert(1, "0");
      if (label.Index(".") != kNPOS) {
         while (label.EndsWith("0")) label.Remove(label.Length() - 1);
         if (label.EndsWith(".")) label.Remove(label.Length() - 1);
      }
      // A value just below zero, such as -1e-17, prints as "-0.000" and is stripped to this.
      if (label == "-0") label = "0";
      labels.push_back(label);
   }
   return labels;
}

} // namespace

TGaxis::TGaxis() : TAttText(11, 0, 1, 62, 0.04f) {}

TGaxis::TGaxis(Double_t xmin, Double_t ymin, Double_t xmax, Double_t ymax, Double_t wmin, Double_t wmax, Int_t ndiv,
               Option_t *chopt, Double_t gridlength)
   : TAttText(11, 0, 1, 62, 0.04f), fX1(xmin), fY1(ymin), fX2(xmax), fY2(ymax), fWmin(wmin), fWmax(wmax),
     fNdiv(ndiv), fGridLength(gridlength), fChopt(chopt ? chopt : "")
{
}

void TGaxis::Optimize(Double_t A1, Double_t A2, Int_t nold, Double_t &BinLow, Double_t &BinHigh, Int_t &nbins,
                      Double_t &BinWidth, Option_t *option)
{
   THLimitsFinder::Optimize(A1, A2, nold, BinLow, BinHigh, nbins, BinWidth, option);
}

// The inherited text attributes take the title's colour and font, because PaintAxis draws the
// title with them. axis must not be null.
void TGaxis::ImportAxisAttributes(TAxis *axis)
{
   SetLineColor(axis->GetAxisColor());
   SetTextColor(axis->GetTitleColor());
   SetTextFont(axis->GetTitleFont());
   fLabelColor = axis->GetLabelColor();
   fLabelFont = axis->GetLabelFont();
   fLabelSize = axis->GetLabelSize();
   fLabelOffset = axis->GetLabelOffset();
   fTickSize = axis->GetTickLength();
   fTitle = axis->GetTitle();
   fTitleOffset = axis->GetTitleOffset();
   fTitleSize = axis->GetTitleSize();
   fCenterTitle = axis->GetCenterTitle();
   fRotateTitle = axis->GetRotateTitle();
   fNoExponent = axis->GetNoExponent();
}

void TGaxis::Paint(Option_t *)
{
   // PaintAxis overwrites these three with optimised values; passing copies lets a repaint start
   // from the same stored input.
   Double_t wmin = fWmin;
   Double_t wmax = fWmax;
   Int_t ndiv = fNdiv;
   PaintAxis(fX1, fY1, fX2, fY2, wmin, wmax, ndiv, fChopt.Data(), fGridLength);
}

////////////////////////////////////////////////////////////////////////////////
/// Paints a horizontal or vertical axis in the current pad. On return
/// wmin, wmax and ndiv hold the optimised first and last primary values
/// and their number of divisions.

void TGaxis::PaintAxis(Double_t xmin, Double_t ymin, Double_t xmax, Double_t ymax, Double_t &wmin, Double_t &wmax,
                       Int_t &ndiv, Option_t *chopt, Double_t gridlength, Bool_t drawGridOnly)
{
   TVirtualPadPainter *painter = gPad ? gPad->GetPainter() : nullptr;
   if (!painter) return;
   const TString opt = chopt ? chopt : "";
   const Bool_t optionNoopt = opt.Contains("N");
   const Bool_t optionLog = opt.Contains("G");
   const Bool_t optionUnlab = opt.Contains("U");
   const Bool_t optionSize = opt.Contains("S");
   const Bool_t optionPlus = opt.Contains("+");
   const Bool_t optionMinus = opt.Contains("-");
   const Bool_t vertical = std::abs(xmax - xmin) < std::abs(ymax - ymin);

   const Double_t px1 = gPad->GetX1(), px2 = gPad->GetX2(), py1 = gPad->GetY1(), py2 = gPad->GetY2();
   const Double_t dxPad = px2 - px1;
   const Double_t dyPad = py2 - py1;
   const Double_t axisLength = vertical ? std::abs(ymax - ymin) / dyPad : std::abs(xmax - xmin) / dxPad;

   // Sizes and offsets count as NDC of the pad across the axis, as in ROOT
   // (text sizes are fractions of the pad's smaller side, which is its
   // height in the usual wide pad).
   const Double_t wpx = gPad->GetAbsWNDC() * gPad->GetWw();
   const Double_t hpx = gPad->GetAbsHNDC() * gPad->GetWh();
   const Double_t acrossPx = vertical ? wpx : hpx;

   // Tick sides: a horizontal axis has them upward, a vertical one to the
   // right unless '+' (left) is asked for; labels go to the other side.
   Bool_t ticksUp;   // towards +y (horizontal) or towards -x (vertical)
   Bool_t ticksDown;
   if (optionPlus || optionMinus) {
      ticksUp = optionPlus;
      ticksDown = optionMinus;
   } else {
      ticksUp = !vertical;
      ticksDown = vertical;
   }
   // With ticks on both sides the labels stay on the down side; they move up only when the ticks
   // are solely down, as on a plain vertical axis, whose labels thus stand on the left.
   const Bool_t labelsOnUpSide = ticksDown && !ticksUp;

   // ndiv packs n1 + 100*n2 + 10000*n3 + 1000000*maxDigits: 510 means 10 primary divisions, 5
   // secondary and no tertiary. The sign is ignored here.
   const Int_t n1 = std::abs(ndiv) % 100;
   const Int_t n2 = (std::abs(ndiv) / 100) % 100;
   const Int_t n3 = (std::abs(ndiv) / 10000) % 100;
   Int_t maxDigits = std::abs(ndiv) / 1000000;
   if (!maxDigits) maxDigits = fMaxDigits ? fMaxDigits : gStyle->GetAxisMaxDigits();

   // Axis line
   painter->SetLineColor(GetLineColor());
   painter->SetLineStyle(1);
   painter->SetLineWidth(GetLineWidth());
   if (!drawGridOnly) painter->DrawLine(xmin, ymin, xmax, ymax);

   // Where a value sits along the axis, in pad coordinates.
   const Double_t a0 = vertical ? ymin : xmin;
   const Double_t a1 = vertical ? ymax : xmax;
   // Taken before wmin and wmax are overwritten below, so the mapping stays tied to the range the
   // caller gave.
   const Double_t lw0 = optionLog && wmin > 0 ? std::log10(wmin) : wmin;
   const Double_t lw1 = optionLog && wmax > 0 ? std::log10(wmax) : wmax;
   // Needs w > 0 on a logarithmic axis, which the decade branch ensures before its first call.
   // From 1 to 100, w = 10 lands halfway; equal ends give a0 instead of a division by zero.
   auto along = [&](Double_t w) {
      const Double_t lw = optionLog ? std::log10(w) : w;
      return lw1 != lw0 ? a0 + (lw - lw0) / (lw1 - lw0) * (a1 - a0) : a0;
   };
   const Double_t tick0 = optionSize ? fTickSize * axisLength : fTickSize;
   const Double_t across = vertical ? dxPad : dyPad;
   const Double_t base = vertical ? xmin : ymin;
   auto drawTick = [&](Double_t pos, Double_t lengthNDC) {
      if (drawGridOnly) return;
      const Double_t len = lengthNDC * across;
      // "up" means +y for a horizontal axis and -x for a vertical one
      const Double_t upSign = vertical ? -1 : 1;
      const Double_t lo = base + (ticksDown ? -upSign * len : 0);
      const Double_t hi = base + (ticksUp ? upSign * len : 0);
      if (vertical) painter->DrawLine(lo, pos, hi, pos);
      else painter->DrawLine(pos, lo, pos, hi);
   };
   const Bool_t optionGrid = opt.Contains("W") && gridlength > 0;
   auto drawGrid = [&](Double_t pos) {
      if (!optionGrid) return;
      const Double_t len = gridlength * across;
      if (vertical) painter->DrawLine(base, pos, base + len, pos);
      else painter->DrawLine(pos, base, pos, base + len);
   };

   // The axis line may already be drawn here. A logarithmic axis goes on, since its ticks come
   // from the decades and not from n1.
   if ((wmin == wmax || n1 == 0) && !optionLog) return;

   std::vector<std::pair<Double_t, TString>> labels; // position along the axis, text
   Int_t nexe = 0;
   if (!optionLog) {
      Double_t binLow = wmin, binHigh = wmax, binWidth = 0;
      Int_t nbins = std::max(n1, 1);
      if (!optionNoopt && n1 > 1) {
         Optimize(wmin, wmax, n1, binLow, binHigh, nbins, binWidth);
      } else {
         binWidth = (wmax - wmin) / nbins;
      }
      if (nbins < 1 || binWidth <= 0) return;
      // secondary and tertiary steps: optimised over one primary bin
      Int_t nn2 = 1, nn3 = 1;
      if (n2 > 0) {
         if (!optionNoopt && n2 > 1) {
            Double_t l2, h2, w2;
            Int_t nb2;
            Optimize(binLow, binLow + binWidth, n2, l2, h2, nb2, w2);
            // Rounding to a whole count makes the primary ticks fall on the finer lattice: w2 = 5
            // in a bin of 20 gives 4 parts, whatever n2 asked for.
            nn2 = std::max(1, TMath::Nint(binWidth / w2));
         } else {
            nn2 = n2;
         }
         if (n3 > 0) {
            const Double_t w2 = binWidth / nn2;
            if (!optionNoopt && n3 > 1) {
               Double_t l3, h3, w3;
               Int_t nb3;
               Optimize(binLow, binLow + w2, n3, l3, h3, nb3, w3);
               nn3 = std::max(1, TMath::Nint(w2 / w3));
            } else {
               nn3 = n3;
            }
         }
      }
      // All linear ticks share one lattice of step fine, and k modulo nn2 * nn3 gives the rank.
      // With binWidth 10, nn2 5 and nn3 2, fine is 1: k = 10 is primary, 4 secondary, 3 tertiary.
      const Double_t fine = binWidth / (nn2 * nn3);
      const Double_t eps = 1e-9 * std::abs(wmax - wmin);
      // When binLow lies inside the range, k starts below zero: with wmin 0.3, binLow 1 and fine
      // 0.2, kmin is -3 and the first tick sits at 0.4. eps keeps a tick that falls right on a
      // limit.
      const Int_t kmin = -Int_t((binLow - std::min(wmin, wmax) + eps) / fine);
      const Int_t kmax = Int_t((std::max(wmin, wmax) - binLow + eps) / fine);
      for (Int_t k = std::max(kmin, -100000); k <= std::min(kmax, 100000); ++k) {
         const Double_t w = binLow + k * fine;
         // The % operator keeps the sign of k, so nn2 * nn3 is added to rank ticks before binLow
         // correctly.
         const Int_t rem = ((k % (nn2 * nn3)) + nn2 * nn3) % (nn2 * nn3);
         const Bool_t primary = rem == 0;
         const Bool_t secondary = !primary && rem % nn3 == 0;
         const Double_t len = primary ? tick0 : secondary ? 0.5 * tick0 : 0.25 * tick0;
         drawTick(along(w), len);
         if (primary) drawGrid(along(w));
      }
      if (!optionUnlab && !drawGridOnly) {
         const std::vector<TString> texts =
            FormatLabels(binLow, binHigh, nbins, maxDigits, fNoExponent || optionNoopt, nexe);
         for (Int_t k = 0; k <= nbins; ++k) labels.emplace_back(along(binLow + k * binWidth), texts[k]);
      }
      wmin = binLow;
      wmax = binHigh;
      // Packed as on entry, but without the digit limit: 5 primary bins of 4 parts each give 405.
      // The logarithmic branch leaves all three arguments as they came.
      ndiv = nbins + 100 * nn2 + 10000 * (nn3 > 1 ? nn3 : 0);
   } else {
      if (wmin <= 0 || wmax <= 0) {
         Error("PaintAxis", "negative logarithmic axis");
         return;
      }
      // decades get primary ticks and a label, 2..9 secondary ticks
      const Int_t d0 = Int_t(std::floor(std::log10(std::min(wmin, wmax)) + 1e-9));
      // From 2 to 500 the decades run from 0 to 3; the lo and hi test then drops 1 and whatever
      // exceeds 500, while its tolerance keeps the limits themselves.
      const Int_t d1 = Int_t(std::ceil(std::log10(std::max(wmin, wmax)) - 1e-9));
      const Double_t lo = std::min(wmin, wmax) * (1 - 1e-9), hi = std::max(wmin, wmax) * (1 + 1e-9);
      for (Int_t d = d0; d <= d1; ++d) {
         const Double_t decade = std::pow(10., d);
         for (Int_t j = 1; j <= 9; ++j) {
            const Double_t w = j * decade;
            if (w < lo || w > hi) continue;
            drawTick(along(w), j == 1 ? tick0 : 0.5 * tick0);
            if (j == 1 && !optionUnlab && !drawGridOnly) {
               TString text = (d == 0) ? TString("1") : (d == 1) ? TString("10") : TString::Format("10^{%d}", d);
               labels.emplace_back(along(w), text);
            }
         }
      }
   }

   if (!labels.empty() && fLabelSize > 0) {
      // label size in NDC across the axis (the text is fLabelSize of the
      // pad's smaller side)
      const Double_t charheight = fLabelSize;
      Double_t widest = 0;
      for (const auto &lab : labels) {
         Double_t lx, ly;
         Int_t align;
         if (!vertical) {
            lx = lab.first;
            // Align 21 centres the text on the tick with its bottom at ly, so labels below the
            // axis go down by a further 0.8 of their size.
            if (labelsOnUpSide) ly = base + fLabelOffset * dyPad;
            else ly = base - (fLabelOffset + 0.8 * charheight) * dyPad;
            align = 21;
         } else {
            ly = lab.first;
            if (labelsOnUpSide) {
               lx = base - fLabelOffset * dxPad;
               align = 32;
            } else {
               lx = base + fLabelOffset * dxPad;
               align = 12;
            }
            
         }
         TString text = lab.second;
         text.ReplaceAll("-", "#minus");
         // Only a vertical axis can reach the title with offset 0, so a horizontal one needs no
         // width.
         if (vertical) widest = std::max(widest, LatexTextWidth(fLabelSize, fLabelFont, text.Data()));
         PaintLatexText(lx, ly, 0, fLabelSize, fLabelFont, fLabelColor, align, text.Data());
      }
      if (nexe) {
         TString text = TString::Format("#times10^{%d}", nexe);
         text.ReplaceAll("-", "#minus");
         // The last digit of a font number is its precision; 0 and 1 are raised to 2, so 61
         // becomes 62 and 43 stays.
         const Int_t font = (fLabelFont % 10 < 2) ? (fLabelFont / 10) * 10 + 2 : fLabelFont;
         const Double_t shift = 0.1 * fLabelSize;
         if (vertical) PaintLatexText(base, std::max(ymin, ymax) + shift * dyPad, 0, fLabelSize, font, fLabelColor, 11,
                                      text.Data());
         else PaintLatexText(std::max(xmin, xmax) + shift * dxPad, base, 0, fLabelSize, font, fLabelColor, 11,
                             text.Data());
      }
      fWidestLabel = acrossPx > 0 ? widest / acrossPx : 0;
   } else {
      // Labels of size 0 exist but are not drawn; the reset keeps the title from using the width
      // of an earlier painting.
      fWidestLabel = 0;
   }

   // Title
   if (fTitle.Length() && !drawGridOnly && fTitleSize > 0) {
      const Double_t titleAcross = fTitleSize;
      // offset 0 means automatic: beyond the widest label on a vertical
      // axis, the style's x offset (1) on a horizontal one
      const Double_t offset = (fTitleOffset == 0 && !vertical) ? 1 : fTitleOffset;
      // Title size 0.04 with offset 1 puts the title 0.064 of the pad from the axis; offset 0 with
      // a widest label of 0.05 gives 0.09.
      Double_t distance = 1.6 * titleAcross * offset;
      if (offset == 0) distance = labels.empty() ? 1.6 * titleAcross : titleAcross + fWidestLabel;
      const Double_t top = std::max(a0, a1);
      const Double_t mid = 0.5 * (a0 + a1);
      Int_t align = fCenterTitle ? 22 : 32;
      Double_t at = fCenterTitle ? mid : top;
      if (!vertical) {
         const Double_t ty = labelsOnUpSide ? base + distance * dyPad : base - distance * dyPad;
         Double_t angle = 0;
         if (fRotateTitle) {
            angle = 180;
            // Turned by 180 degrees the text runs back from its anchor, so left alignment keeps it
            // within the axis, where 32 would push it past the end.
            if (!fCenterTitle) align = 12;
         }
         PaintLatexText(at, ty, angle, fTitleSize, GetTextFont(), GetTextColor(), align, fTitle.Data());
      } else {
         const Double_t tx = labelsOnUpSide ? base - distance * dxPad : base + distance * dxPad;
         Double_t angle = 90;
         if (fRotateTitle) {
            angle = 270;
            if (!fCenterTitle) align = 12;
         }
         PaintLatexText(tx, at, angle, fTitleSize, GetTextFont(), GetTextColor(), align, fTitle.Data());
      }
   }
}
