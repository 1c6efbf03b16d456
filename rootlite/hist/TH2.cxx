/*
 * Adds the second axis to TH1: weighted and unweighted fills go through DoFill, which turns (x, y)
 * into one global bin, updates the derived class's storage and then the running sums. GetStats
 * returns those sums or recomputes them from the bins; PutStats and Reset keep the y sums in step
 * with those held by TH1.
 */
#include "TH2.h"

#include "TMath.h"

TH2::TH2(const char *name, const char *title, Int_t nbinsx, Double_t xlow, Double_t xup, Int_t nbinsy,
         Double_t ylow, Double_t yup)
   : TH1(name, title, nbinsx, xlow, xup)
{
   if (nbinsy <= 0) {
      Warning("TH2", "nbinsy is <=0 - set to nbinsy = 1");
      nbinsy = 1;
   }
   fYaxis.Set(nbinsy, ylow, yup);
   // TH1 has counted the x cells, flow bins included; 10 by 5 bins give 12 * 7 = 84. Derived
   // classes size their arrays from this product.
   fNcells = fNcells * (nbinsy + 2);
}

Int_t TH2::Fill(Double_t)
{
   Error("Fill", "Invalid signature - do nothing");
   return -1;
}

Int_t TH2::Fill(Double_t x, Double_t y)
{
   return DoFill(x, y, 1.0, kFALSE);
}

Int_t TH2::Fill(Double_t x, Double_t y, Double_t w)
{
   return DoFill(x, y, w, kTRUE);
}

// As TH1::Fill: entries always, statistics only for bins inside both axes.
Int_t TH2::DoFill(Double_t x, Double_t y, Double_t w, Bool_t weighted)
{
   ++fEntries;
   const Int_t binx = fXaxis.FindBin(x);
   const Int_t biny = fYaxis.FindBin(y);
   if (binx < 0 || biny < 0) return -1;
   const Int_t bin = biny * (fXaxis.GetNbins() + 2) + binx;
   // The first weight other than 1 turns on fSumw2 before the bin changes.
   if (weighted && fSumw2.empty() && w != 1.0 && !TestBit(kIsNotW)) Sumw2();
   if (!fSumw2.empty()) fSumw2[bin] += w * w;
   AddBinContent(bin, w);
   // Flow bins have taken the weight by now but stay out of the sums, and the caller gets -1.
   if (binx == 0 || binx > fXaxis.GetNbins() || biny == 0 || biny > fYaxis.GetNbins()) return -1;
   fTsumw += w;
   fTsumw2 += w * w;
   fTsumwx += w * x;
   fTsumwx2 += w * x * x;
   fTsumwy += w * y;
   fTsumwy2 += w * y * y;
   fTsumwxy += w * x * y;
   return bin;
}

// An out-of-range biny is clamped into the flow bins; with 10 x bins, (3, 2) gives 3 + 12 * 2 =
// 27.
Int_t TH2::GetBin(Int_t binx, Int_t biny, Int_t) const
{
   const Int_t ofy = fYaxis.GetNbins() + 1;
   if (biny < 0) biny = 0;
   if (biny > ofy) biny = ofy;
   return TH1::GetBin(binx) + (fXaxis.GetNbins() + 2) * biny;
}

void TH2::GetStats(Double_t *stats) const
{
   // Under a restricted axis range the stored sums cover too much, so they are rebuilt from bin
   // centres; stats needs room for seven values.
   if ((fTsumw == 0 && fEntries > 0) || fXaxis.TestBit(TAxis::kAxisRange) || fYaxis.TestBit(TAxis::kAxisRange)) {
      for (Int_t i = 0; i < 7; ++i) stats[i] = 0;
      for (Int_t biny = fYaxis.GetFirst(); biny <= fYaxis.GetLast(); ++biny) {
         const Double_t y = fYaxis.GetBinCenter(biny);
         for (Int_t binx = fXaxis.GetFirst(); binx <= fXaxis.GetLast(); ++binx) {
            const Int_t bin = GetBin(binx, biny);
            const Double_t x = fXaxis.GetBinCenter(binx);
            const Double_t w = RetrieveBinContent(bin);
            const Double_t err = TMath::Abs(GetBinError(bin));
            stats[0] += w;
            stats[1] += err * err;
            stats[2] += w * x;
            stats[3] += w * x * x;
            stats[4] += w * y;
            stats[5] += w * y * y;
            stats[6] += w * x * y;
         }
      }
   } else {
      TH1::GetStats(stats);
      stats[4] = fTsumwy;
      stats[5] = fTsumwy2;
      stats[6] = fTsumwxy;
   }
}

void TH2::PutStats(Double_t *stats)
{
   TH1::PutStats(stats);
   fTsumwy = stats[4];
   fTsumwy2 = stats[5];
   fTsumwxy = stats[6];
}

void TH2::Reset(Option_t *option)
{
   TH1::Reset(option);
   fTsumwy = 0;
   fTsumwy2 = 0;
   fTsumwxy = 0;
}
