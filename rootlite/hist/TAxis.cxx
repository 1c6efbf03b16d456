#include "TAxis.h"

#include "TH1.h"

#include <algorithm>
#include <cstring>

TAxis::TAxis() = default;

TAxis::TAxis(Int_t nbins, Double_t xmin, Double_t xmax)
{
   Set(nbins, xmin, xmax);
}

TAxis::TAxis(Int_t nbins, const Double_t *xbins)
{
   Set(nbins, xbins);
}

void TAxis::Set(Int_t nbins, Double_t xmin, Double_t xmax)
{
   fNbins = nbins;
   fXmin = xmin;
   fXmax = xmax;
   fXbins.clear();
}

void TAxis::Set(Int_t nbins, const Double_t *xbins)
{
   fNbins = nbins;
   fXbins.assign(xbins, xbins + nbins + 1);
   for (Int_t bin = 1; bin <= fNbins; ++bin)
      if (fXbins[bin] < fXbins[bin - 1]) Error("Set", "bins must be in increasing order");
   fXmin = fXbins.front();
   fXmax = fXbins.back();
}

void TAxis::SetLimits(Double_t xmin, Double_t xmax)
{
   fXmin = xmin;
   fXmax = xmax;
}

Int_t TAxis::FindBin(Double_t x)
{
   return FindFixBin(x);
}

Int_t TAxis::FindFixBin(Double_t x) const
{
   if (x < fXmin) return 0;
   if (!(x < fXmax)) return fNbins + 1; // also catches NaN
   if (fXbins.empty()) return 1 + Int_t(fNbins * (x - fXmin) / (fXmax - fXmin));
   // last edge <= x
   return Int_t(std::upper_bound(fXbins.begin(), fXbins.end(), x) - fXbins.begin());
}

// Outside 1..nbins the fixed-bin formula extrapolates, as in ROOT.
Double_t TAxis::GetBinCenter(Int_t bin) const
{
   if (fXbins.empty() || bin < 1 || bin > fNbins) {
      const Double_t binwidth = (fXmax - fXmin) / Double_t(fNbins);
      return fXmin + (bin - 1) * binwidth + 0.5 * binwidth;
   }
   const Double_t binwidth = fXbins[bin] - fXbins[bin - 1];
   return fXbins[bin - 1] + 0.5 * binwidth;
}

Double_t TAxis::GetBinLowEdge(Int_t bin) const
{
   if (!fXbins.empty() && bin > 0 && bin <= fNbins) return fXbins[bin - 1];
   const Double_t binwidth = (fXmax - fXmin) / Double_t(fNbins);
   return fXmin + (bin - 1) * binwidth;
}

Double_t TAxis::GetBinUpEdge(Int_t bin) const
{
   if (!fXbins.empty() && bin > 0 && bin <= fNbins) return fXbins[bin];
   const Double_t binwidth = (fXmax - fXmin) / Double_t(fNbins);
   return fXmin + bin * binwidth;
}

Double_t TAxis::GetBinWidth(Int_t bin) const
{
   if (fNbins <= 0) return 0;
   if (fXbins.empty()) return (fXmax - fXmin) / Double_t(fNbins);
   bin = std::clamp(bin, 1, fNbins);
   return fXbins[bin] - fXbins[bin - 1];
}

void TAxis::GetLowEdge(Double_t *edge) const
{
   for (Int_t bin = 1; bin <= fNbins; ++bin) edge[bin - 1] = GetBinLowEdge(bin);
}

// (0,0), first > last or a range wholly outside [0, nbins+1] resets the
// range; otherwise it is clipped to the under- and overflow bins.
void TAxis::SetRange(Int_t first, Int_t last)
{
   const Int_t nCells = fNbins + 1;
   if (last < first || (first < 0 && last < 0) || (first > nCells && last > nCells) ||
       (first == 0 && last == 0)) {
      fFirst = 1;
      fLast = fNbins;
      SetBit(kAxisRange, kFALSE);
   } else {
      fFirst = std::max(first, 0);
      fLast = std::min(last, nCells);
      SetBit(kAxisRange, kTRUE);
   }
}

// On the value axis of a histogram (y of a 1-D, z of a 2-D one) the range
// is the histogram's minimum and maximum. Otherwise a bound lying on a bin
// edge excludes the bin beyond it.
void TAxis::SetRangeUser(Double_t ufirst, Double_t ulast)
{
   if (!std::strstr(GetName(), "xaxis")) {
      auto *hobj = dynamic_cast<TH1 *>(fParent);
      if (hobj && ((hobj->GetDimension() == 2 && std::strstr(GetName(), "zaxis")) ||
                   (hobj->GetDimension() == 1 && std::strstr(GetName(), "yaxis")))) {
         hobj->SetMinimum(ufirst);
         hobj->SetMaximum(ulast);
         return;
      }
   }
   Int_t ifirst = FindFixBin(ufirst);
   Int_t ilast = FindFixBin(ulast);
   if (GetBinUpEdge(ifirst) <= ufirst) ifirst += 1;
   if (GetBinLowEdge(ilast) >= ulast) ilast -= 1;
   SetRange(ifirst, ilast);
}

Int_t TAxis::GetFirst() const
{
   if (!TestBit(kAxisRange)) return 1;
   return fFirst;
}

Int_t TAxis::GetLast() const
{
   if (!TestBit(kAxisRange)) return fNbins;
   return fLast;
}
