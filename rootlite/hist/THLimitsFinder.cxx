/*
 * Picks round axis limits for a histogram from a raw value range. FindGoodLimits widens an empty
 * range, lets OptimizeLimits add margins and round through Optimize, then rebins the histogram
 * with the result. The finder in use is one shared pointer, replaceable through SetLimitsFinder;
 * the rounding itself is static and keeps no state.
 */
#include "THLimitsFinder.h"

#include "TAxis.h"
#include "TH1.h"
#include "TMath.h"

#include <cfloat>
#include <cmath>

namespace {
THLimitsFinder *&CurrentFinder()
{
   static THLimitsFinder *finder = nullptr;
   return finder;
}

// An empty range is widened by one unit on each side.
void WidenEmpty(Double_t &low, Double_t &high)
{
   // A single value 5 becomes the range 4 to 6.
   if (low < high) return;
   low -= 1;
   high += 1;
}
} // namespace

THLimitsFinder *THLimitsFinder::GetLimitsFinder()
{
   if (!CurrentFinder()) CurrentFinder() = new THLimitsFinder;
   return CurrentFinder();
}

// Passing null makes the next GetLimitsFinder create a default finder.
void THLimitsFinder::SetLimitsFinder(THLimitsFinder *finder) { CurrentFinder() = finder; }

Int_t THLimitsFinder::FindGoodLimits(TH1 *h, Double_t xmin, Double_t xmax)
{
   TAxis *xaxis = h->GetXaxis();
   WidenEmpty(xmin, xmax);
   Int_t newbins = 0;
   OptimizeLimits(xaxis->GetNbins(), newbins, xmin, xmax, xaxis->TestBit(TAxis::kIsInteger));
   h->SetBins(newbins, xmin, xmax);
   return 0;
}

Int_t THLimitsFinder::FindGoodLimits(TH1 *h, Double_t xmin, Double_t xmax, Double_t ymin, Double_t ymax)
{
   TAxis *xaxis = h->GetXaxis();
   TAxis *yaxis = h->GetYaxis();
   WidenEmpty(xmin, xmax);
   WidenEmpty(ymin, ymax);
   Int_t newbinsx = 0;
   Int_t newbinsy = 0;
   OptimizeLimits(xaxis->GetNbins(), newbinsx, xmin, xmax, xaxis->TestBit(TAxis::kIsInteger));
   OptimizeLimits(yaxis->GetNbins(), newbinsy, ymin, ymax, yaxis->TestBit(TAxis::kIsInteger));
   h->SetBins(newbinsx, xmin, xmax, newbinsy, ymin, ymax);
   return 0;
}

void THLimitsFinder::Optimize(Double_t A1, Double_t A2, Int_t nold, Double_t &BinLow, Double_t &BinHigh,
                              Int_t &nbins, Double_t &BinWidth, Option_t *)
{
   nbins = nold;
   const Double_t al = TMath::Min(A1, A2);
   Double_t ah = TMath::Max(A1, A2);
   if (al == ah) ah = al + 1;

   Bool_t useGivenWidth = nold == -1 && BinWidth > 0;
   Int_t ntemp = TMath::Max(nold, 2);
   while (true) {
      if (!useGivenWidth) {
         const Double_t awidth = (ah - al) / Double_t(ntemp);
         if (awidth >= FLT_MAX || awidth <= 0) break;
         Int_t jlog = Int_t(std::log10(awidth));
         if (jlog < -200 || jlog > 200) {
            BinLow = 0;
            BinHigh = 1;
            BinWidth = 0.01;
            nbins = 100;
            return;
         }
         // The cast truncates toward zero, so widths up to 1 need one power less: 0.3 has log10
         // -0.52, cast to 0, and jlog must be -1 for a mantissa of 3.
         if (awidth <= 1) --jlog;
         // the small offset keeps exact mantissas such as 2 from rounding up
         const Double_t sigfig = awidth * std::pow(10., -jlog) - 1e-10;
         Double_t siground;
         if (sigfig <= 1) siground = 1;
         else if (sigfig <= 2) siground = 2;
         else if (sigfig <= 5) siground = 5;
         else {
            siground = 1;
            ++jlog;
         }
         BinWidth = siground * std::pow(10., jlog);
      }
      Double_t alb = al / BinWidth;
      // Beyond 1e9 steps from zero the Int_t casts below could overflow, so the range stays
      // unrounded.
      if (TMath::Abs(alb) > 1e9) {
         BinLow = al;
         BinHigh = ah;
         if (nbins > 10 * nold && nbins > 10000) nbins = nold;
         return;
      }
      Int_t lwid = Int_t(alb);
      // Truncation would round a negative quotient up; -2.5 must become -3.
      if (alb < 0) --lwid;
      BinLow = BinWidth * Double_t(lwid);
      alb = ah / BinWidth + 1.00001;
      Int_t kwid = Int_t(alb);
      if (alb < 0) --kwid;
      BinHigh = BinWidth * Double_t(kwid);
      nbins = kwid - lwid;
      if (nold == -1) break;
      if (nold <= 5) {
         // one division asked for: a doubled step
         if (nold > 1 || nbins == 1) break;
         BinWidth *= 2;
         nbins = 1;
         break;
      }
      // Half the requested count means the step was rounded up too far; a larger ntemp narrows the
      // next try.
      if (2 * nbins == nold) {
         ++ntemp;
         useGivenWidth = kFALSE;
         continue;
      }
      break;
   }

   // An end step that reaches past the range by a ten-thousandth of its width or more is taken off
   // again, unless nothing would remain. For 0 to 3 with 10 bins asked, the step is 0.5, the first
   // limits are 0 to 3.5, and the result is 6 bins up to 3.
   const Double_t oldBinLow = BinLow;
   const Double_t oldBinHigh = BinHigh;
   const Int_t oldnbins = nbins;
   const Double_t atest = BinWidth * 0.0001;
   if (al - BinLow >= atest) {
      BinLow += BinWidth;
      --nbins;
   }
   if (BinHigh - ah >= atest) {
      BinHigh -= BinWidth;
      --nbins;
   }
   if (BinLow >= BinHigh) {
      BinLow = oldBinLow;
      BinHigh = oldBinHigh;
      nbins = oldnbins;
   }
}

void THLimitsFinder::OptimizeLimits(Int_t nbins, Int_t &newbins, Double_t &xmin, Double_t &xmax, Bool_t isInteger)
{
   Double_t dx = 0.1 * (xmax - xmin);
   if (isInteger) dx = 5 * (xmax - xmin) / nbins;
   Double_t umin = xmin - dx;
   Double_t umax = xmax + dx;
   if (umin < 0 && xmin >= 0) umin = 0;
   if (umax > 0 && xmax <= 0) umax = 0;

   Double_t binlow = 0, binhigh = 0, binwidth = 0;
   Int_t n = 0;
   Optimize(umin, umax, nbins, binlow, binhigh, n, binwidth, "");
   // Optimize leaves the width at 0 when it finds no usable step; -1 to 1 then stands in.
   if (binwidth <= 0 || binwidth > 1.e+39) {
      xmin = -1;
      xmax = 1;
   } else {
      xmin = binlow;
      xmax = binhigh;
   }
   if (isInteger) {
      // truncated in doubles: limits beyond int range stay defined
      const Double_t dxmin = std::trunc(xmin);
      const Double_t dxmax = std::trunc(xmax);
      xmin = (xmin < 0 && xmin != dxmin) ? dxmin - 1 : dxmin;
      if (xmax > 0 && xmax != dxmax) xmax = dxmax + 1;
      else if (xmax == 0 && xmax == dxmax) xmax = 1;
      else xmax = dxmax;
      if (xmin >= xmax) xmax = xmin + 1;
      // Integer bins are a whole number wide, at least 1: 0 to 10 with 100 bins asked ends as 11
      // bins of width 1 up to 11.
      Double_t bw = std::trunc((xmax - xmin) / nbins);
      if (bw == 0) bw = 1;
      nbins = Int_t((xmax - xmin) / bw);
      if (xmin + nbins * bw < umax) {
         ++nbins;
         xmax = xmin + nbins * bw;
      }
      if (xmin > umin) {
         ++nbins;
         xmin = xmax - nbins * bw;
      }
   }
   // Without isInteger this is still the requested count; the n chosen by Optimize is not used.
   newbins = nbins;
}
