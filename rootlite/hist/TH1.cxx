/*
 * Implements what histograms of every dimension share: axes, errors, running statistics, contours,
 * directory registration and drawing. Contents live in the derived classes and are reached by
 * global bin, x running fastest, through RetrieveBinContent and UpdateBinContent. A fill goes from
 * the axis lookup to the cell, then to fSumw2 if present, then to the running sums if the bin is
 * in range. Setting fTsumw to 0 while fEntries is positive tells GetStats to rebuild the sums from
 * the bins. fSumw2 has to be created before contents change, because Sumw2 seeds it from them.
 */
#include "TH1.h"

#include "TDirectory.h"
#include "TList.h"
#include "TMath.h"
#include "TROOT.h"
#include "TStyle.h"
#include "TVirtualHistPainter.h"
#include "TVirtualPad.h"

#include <cmath>
#include <string>

namespace {
// Read when a histogram is constructed or copied; switching it leaves existing registrations
// alone.
Bool_t gAddDirectory = kTRUE;
}

// Leaves fNcells at 0 and registers nowhere; GetBinContent and GetBinError return 0 in that state.
TH1::TH1()
{
   Build();
}

void TH1::AddDirectory(Bool_t add) { gAddDirectory = add; }

Bool_t TH1::AddDirectoryStatus() { return gAddDirectory; }

// Meant for construction: it does not leave a previous directory, which is the work of
// SetDirectory.
void TH1::AddToCurrentDirectory(Bool_t replace)
{
   if (!gAddDirectory || !gDirectory) return;
   fDirectory = gDirectory;
   fDirectory->Append(this, replace);
}

void TH1::SetDirectory(TDirectory *dir)
{
   // Returning early keeps the histogram from being appended twice to the same directory.
   if (fDirectory == dir) return;
   if (fDirectory) fDirectory->Remove(this);
   fDirectory = dir;
   if (fDirectory) fDirectory->Append(this);
}

// Sizes only the axis and fNcells: 10 bins give 12 cells with under- and overflow. Contents are
// not allocated here, since a virtual call from this constructor cannot reach the derived class.
TH1::TH1(const char *name, const char *title, Int_t nbinsx, Double_t xlow, Double_t xup) : TNamed(name, title)
{
   Build();
   if (nbinsx <= 0) {
      Warning("TH1", "nbins is <=0 - set to nbins = 1");
      nbinsx = 1;
   }
   fXaxis.Set(nbinsx, xlow, xup);
   fNcells = fXaxis.GetNbins() + 2;
   AddToCurrentDirectory(kTRUE);
}

TH1::TH1(const char *name, const char *title, Int_t nbinsx, const Double_t *xbins) : TNamed(name, title)
{
   Build();
   if (nbinsx <= 0) {
      Warning("TH1", "nbins is <=0 - set to nbins = 1");
      nbinsx = 1;
   }
   // Without edges the axis falls back to nbinsx equal bins from 0 to 1.
   if (xbins) fXaxis.Set(nbinsx, xbins);
   else fXaxis.Set(nbinsx, 0, 1);
   fNcells = fXaxis.GetNbins() + 2;
   AddToCurrentDirectory(kTRUE);
}

// Attached objects are cloned because each histogram deletes its own. The painter and directory
// are not copied and start null.
TH1::TH1(const TH1 &h)
   : TNamed(h), TAttLine(h), TAttFill(h), TAttMarker(h), fNcells(h.fNcells), fXaxis(h.fXaxis), fYaxis(h.fYaxis),
     fZaxis(h.fZaxis), fEntries(h.fEntries), fTsumw(h.fTsumw), fTsumw2(h.fTsumw2), fTsumwx(h.fTsumwx),
     fTsumwx2(h.fTsumwx2), fMaximum(h.fMaximum), fMinimum(h.fMinimum), fSumw2(h.fSumw2), fOption(h.fOption),
     fFunctions(new TList), fContour(h.fContour)
{
   // The copied axes must point to this histogram, not to the source, which may be deleted first.
   fXaxis.SetParent(this);
   fYaxis.SetParent(this);
   fZaxis.SetParent(this);
   for (TObjLink *lnk = h.fFunctions->FirstLink(); lnk; lnk = lnk->Next())
      fFunctions->Add(lnk->GetObject()->Clone(), lnk->GetOption());
   // a copy is registered like a new histogram, under the name it has
   // (a clone is renamed after), without replacing the original
   AddToCurrentDirectory(kFALSE);
}

TH1::~TH1()
{
   // Leaves the directory first, so that it keeps no pointer to a deleted histogram.
   if (fDirectory) fDirectory->Remove(this);
   fDirectory = nullptr;
   fFunctions->Delete();
   delete fFunctions;
   delete fPainter;
}

void TH1::SetContour(Int_t nlevels, const Double_t *levels)
{
   ResetBit(kUserContour);
   if (nlevels <= 0) {
      fContour.clear();
      return;
   }
   fContour.assign(nlevels, 0.0);
   if (levels) {
      SetBit(kUserContour);
      for (Int_t level = 0; level < nlevels; ++level) fContour[level] = levels[level];
      return;
   }
   Double_t zmin = GetMinimum();
   Double_t zmax = GetMaximum();
   // Widens a flat non-zero range by 1% each way, so 5 gives 4.95 to 5.05. A flat range at 0 keeps
   // dz at 0 and all levels equal.
   if (zmin == zmax && zmin != 0) {
      zmax += 0.01 * TMath::Abs(zmax);
      zmin -= 0.01 * TMath::Abs(zmin);
   }
   Double_t dz = (zmax - zmin) / Double_t(nlevels);
   if (gPad && gPad->GetLogz()) {
      // With no positive maximum there is no logarithm to take, and the levels stay at 0.
      if (zmax <= 0) return;
      // Replaces a minimum that has no logarithm by one three decades below the maximum, such as 1
      // for 1000.
      if (zmin <= 0) zmin = 0.001 * zmax;
      zmin = std::log10(zmin);
      zmax = std::log10(zmax);
      dz = (zmax - zmin) / Double_t(nlevels);
   }
   // Levels are lower edges, so the maximum is not one of them: 5 levels from 0 to 10 are 0, 2, 4,
   // 6, 8. On a log pad, 3 levels from 1 to 1000 are 0, 1, 2.
   for (Int_t level = 0; level < nlevels; ++level) fContour[level] = zmin + dz * Double_t(level);
}

void TH1::SetContourLevel(Int_t level, Double_t value)
{
   if (level < 0 || level >= Int_t(fContour.size())) return;
   // One edited level marks the whole set as the user's, so GetContour stops recomputing it.
   SetBit(kUserContour);
   fContour[level] = value;
}

Int_t TH1::GetContour(Double_t *levels)
{
   Int_t nlevels = Int_t(fContour.size());
   if (levels) {
      if (nlevels == 0) {
         nlevels = 20;
         SetContour(nlevels);
      } else if (!TestBit(kUserContour)) {
         // Automatic levels are remade on each such call, so they follow the current contents,
         // limits and log setting of the pad.
         SetContour(nlevels);
      }
      for (Int_t level = 0; level < nlevels; ++level) levels[level] = fContour[level];
   }
   return nlevels;
}

Double_t TH1::GetContourLevel(Int_t level) const
{
   return (level >= 0 && level < Int_t(fContour.size())) ? fContour[level] : 0;
}

// Gives a level in the coordinates of the pad: on a log scale a user level of 100 becomes 2, and
// one at or below 0 becomes -9.
Double_t TH1::GetContourLevelPad(Int_t level) const
{
   if (level < 0 || level >= Int_t(fContour.size())) return 0;
   Double_t zlevel = fContour[level];
   // automatic levels of a log scale are already logarithms
   if (gPad && gPad->GetLogz() && TestBit(kUserContour)) zlevel = zlevel > 0 ? std::log10(zlevel) : -9;
   return zlevel;
}

void TH1::SetBins(Int_t nx, Double_t xmin, Double_t xmax)
{
   if (GetDimension() != 1) {
      Error("SetBins", "Operation only valid for 1-d histograms");
      return;
   }
   // Clears the user range first, because its bin numbers belong to the old binning.
   fXaxis.SetRange(0, 0);
   fXaxis.Set(nx, xmin, xmax);
   fNcells = nx + 2;
   SetBinsLength(fNcells);
   if (!fSumw2.empty()) fSumw2.assign(fNcells, 0.0);
}

void TH1::SetBins(Int_t nx, Double_t xmin, Double_t xmax, Int_t ny, Double_t ymin, Double_t ymax)
{
   if (GetDimension() != 2) {
      Error("SetBins", "Operation only valid for 2-D histograms");
      return;
   }
   fXaxis.SetRange(0, 0);
   fYaxis.SetRange(0, 0);
   fXaxis.Set(nx, xmin, xmax);
   fYaxis.Set(ny, ymin, ymax);
   // Each axis has two extra bins: 10 by 5 bins take 12 * 7 = 84 cells.
   fNcells = (nx + 2) * (ny + 2);
   SetBinsLength(fNcells);
   if (!fSumw2.empty()) fSumw2.assign(fNcells, 0.0);
}

void TH1::Build()
{
   fXaxis.SetName("xaxis");
   fYaxis.SetName("yaxis");
   fZaxis.SetName("zaxis");
   // One bin on y and z lets the loops over three axes also serve histograms of fewer dimensions.
   fYaxis.Set(1, 0., 1.);
   fZaxis.Set(1, 0., 1.);
   fXaxis.SetParent(this);
   fYaxis.SetParent(this);
   fZaxis.SetParent(this);
   // The constructors stored the title whole; setting it again splits off the axis titles after
   // the semicolons.
   SetTitle(fTitle.Data());
   // The list must exist before UseCurrentStyle, because SetStats searches it when statistics are
   // off.
   fFunctions = new TList;
   UseCurrentStyle();
}

// Copies the attributes from gStyle at construction, so later changes to gStyle do not reach the
// histogram through here.
void TH1::UseCurrentStyle()
{
   fXaxis.ResetAttAxis("X");
   fYaxis.ResetAttAxis("Y");
   fZaxis.ResetAttAxis("Z");
   SetFillColor(gStyle->GetHistFillColor());
   SetFillStyle(gStyle->GetHistFillStyle());
   SetLineColor(gStyle->GetHistLineColor());
   SetLineStyle(gStyle->GetHistLineStyle());
   SetLineWidth(gStyle->GetHistLineWidth());
   SetMarkerColor(gStyle->GetMarkerColor());
   SetMarkerStyle(gStyle->GetMarkerStyle());
   SetMarkerSize(gStyle->GetMarkerSize());
   SetStats(gStyle->GetOptStat() != 0);
}

// Under- and overflow get content and errors but stay out of the running sums, so they do not
// shift the mean. A negative bin from the axis counts only as an entry.
Int_t TH1::Fill(Double_t x)
{
   ++fEntries;
   const Int_t bin = fXaxis.FindBin(x);
   if (bin < 0) return -1;
   AddBinContent(bin);
   if (!fSumw2.empty()) ++fSumw2[bin];
   if (bin == 0 || bin > fXaxis.GetNbins()) return -1;
   ++fTsumw;
   ++fTsumw2;
   fTsumwx += x;
   fTsumwx2 += x * x;
   return bin;
}

Int_t TH1::Fill(Double_t x, Double_t w)
{
   ++fEntries;
   const Int_t bin = fXaxis.FindBin(x);
   if (bin < 0) return -1;
   // Must come before the content is added, as Sumw2 seeds each cell from its content. A cell
   // holding 5 filled with weight 3 gets 5 + 9 = 14; seeded afterwards it would count the new
   // weight twice.
   if (fSumw2.empty() && w != 1.0 && !TestBit(kIsNotW)) Sumw2();
   if (!fSumw2.empty()) fSumw2[bin] += w * w;
   AddBinContent(bin, w);
   if (bin == 0 || bin > fXaxis.GetNbins()) return -1;
   fTsumw += w;
   fTsumw2 += w * w;
   fTsumwx += w * x;
   fTsumwx2 += w * x * x;
   return bin;
}

// Different bin counts are an error, different limits only a warning.
Bool_t TH1::CheckConsistency(const TH1 *h, const char *location, const char *verb) const
{
   // Add and Multiply walk both histograms with one global bin number, so the counts must agree
   // axis by axis, not just in total.
   if (h->GetDimension() != GetDimension() || h->GetNbinsX() != GetNbinsX() || h->GetNbinsY() != GetNbinsY() ||
       h->GetNbinsZ() != GetNbinsZ()) {
      Error(location, "Attempt to %s histograms with different number of bins", verb);
      return kFALSE;
   }
   const TAxis *mine[3] = {&fXaxis, &fYaxis, &fZaxis};
   const TAxis *theirs[3] = {h->GetXaxis(), h->GetYaxis(), h->GetZaxis()};
   // Compares only the axes in use and warns once, at the first difference.
   for (Int_t i = 0; i < GetDimension(); ++i) {
      if (mine[i]->GetXmin() != theirs[i]->GetXmin() || mine[i]->GetXmax() != theirs[i]->GetXmax()) {
         Warning(location, "Attempt to %s histograms with different axis limits", verb);
         break;
      }
   }
   return kTRUE;
}

Bool_t TH1::Add(const TH1 *h1, Double_t c1)
{
   if (!h1) {
      Error("Add", "Attempt to add a non-existing histogram");
      return kFALSE;
   }
   if (!CheckConsistency(h1, "Add", "add")) return kFALSE;
   // With c1 of 1 and no sums on either side, none are needed: the error stays the square root of
   // the summed content.
   if (fSumw2.empty() && (h1->GetSumw2N() != 0 || c1 != 1.0)) Sumw2();
   const Double_t entries = TMath::Abs(GetEntries() + c1 * h1->GetEntries());
   Double_t s1[kNstat] = {0};
   Double_t s2[kNstat] = {0};
   // Both sets of statistics are read before the loop, since GetStats may have to sum the bins
   // that the loop changes.
   GetStats(s1);
   h1->GetStats(s2);
   SetMinimum();
   SetMaximum();
   for (Int_t i = 0; i < fNcells; ++i) {
      const Double_t cu = c1 * h1->RetrieveBinContent(i);
      UpdateBinContent(i, RetrieveBinContent(i) + cu);
      if (!fSumw2.empty()) fSumw2[i] += c1 * c1 * h1->GetBinErrorSqUnchecked(i);
   }
   // a subtraction leaves statistics that only the contents can tell
   if (c1 < 0) {
      ResetStats();
   } else {
      // Index 1 holds the sum of squared weights and therefore scales with the square of c1.
      for (Int_t i = 0; i < kNstat; ++i) s1[i] += (i == 1 ? c1 * c1 : c1) * s2[i];
      PutStats(s1);
      SetEntries(entries);
   }
   return kTRUE;
}

Bool_t TH1::Multiply(const TH1 *h1)
{
   if (!h1) {
      Error("Multiply", "Attempt to multiply by a non-existing histogram");
      return kFALSE;
   }
   if (!CheckConsistency(h1, "Multiply", "multiply")) return kFALSE;
   if (fSumw2.empty() && h1->GetSumw2N() != 0) Sumw2();
   SetMinimum();
   SetMaximum();
   for (Int_t i = 0; i < fNcells; ++i) {
      const Double_t c0 = RetrieveBinContent(i);
      const Double_t c1 = h1->RetrieveBinContent(i);
      UpdateBinContent(i, c0 * c1);
      // Relative errors add in quadrature: 4 with squared error 4, times 3 with squared error 3,
      // gives 12 with 4 * 9 + 3 * 16 = 84. c0 was saved above because the cell is already
      // overwritten.
      if (!fSumw2.empty())
         fSumw2[i] = GetBinErrorSqUnchecked(i) * c1 * c1 + h1->GetBinErrorSqUnchecked(i) * c0 * c0;
   }
   // The sums of a product cannot be derived from those of its factors, so they are taken from the
   // bins.
   ResetStats();
   return kTRUE;
}

void TH1::Scale(Double_t c1, Option_t *option)
{
   TString opt = option;
   opt.ToLower();
   // Created before scaling so that errors scale with the contents: 9 +- 3 times 2 becomes 18 +-
   // 6, not 18 with the square root of 18.
   if (!opt.Contains("nosw2") && fSumw2.empty()) Sumw2();
   const Bool_t width = opt.Contains("width");
   for (Int_t i = 0; i < fNcells; ++i) {
      Double_t c = c1;
      if (width) {
         const Int_t nx = fXaxis.GetNbins() + 2;
         const Int_t ny = fYaxis.GetNbins() + 2;
         // Splits the global bin into axis bins: with nx = 12, cell 29 is x bin 5 and y bin 2.
         c /= fXaxis.GetBinWidth(i % nx);
         if (GetDimension() > 1) c /= fYaxis.GetBinWidth((i / nx) % ny);
         if (GetDimension() > 2) c /= fZaxis.GetBinWidth(i / (nx * ny));
      }
      UpdateBinContent(i, c * RetrieveBinContent(i));
      if (!fSumw2.empty()) fSumw2[i] *= c * c;
   }
   // Division by width gives each bin its own factor, so the sums are rebuilt and the entries
   // become effective ones. A plain factor leaves the entries alone.
   if (width) {
      ResetStats();
   } else {
      Double_t s[kNstat] = {0};
      GetStats(s);
      for (Int_t i = 0; i < kNstat; ++i) s[i] *= (i == 1) ? c1 * c1 : c1;
      PutStats(s);
   }
   SetMinimum();
   SetMaximum();
}

void TH1::Reset(Option_t *option)
{
   TString opt = option;
   opt.ToUpper();
   ResetBinContents();
   // Zeroes the sums but keeps their length, so error tracking stays on.
   for (Double_t &w2 : fSumw2) w2 = 0;
   if (opt.Contains("M")) {
      SetMinimum();
      SetMaximum();
   }
   if (opt.Contains("ICE") && !opt.Contains("S")) return;
   fTsumw = 0;
   fTsumw2 = 0;
   fTsumwx = 0;
   fTsumwx2 = 0;
   fEntries = 0;
   fContour.clear();
   ResetBit(kUserContour);
   // An exact match: with further letters, as in "ICESM", the attached objects are deleted too.
   if (opt == "ICES") return;
   // The statistics box survives; every other attached object goes.
   TObject *stats = fFunctions->FindObject("stats");
   // Taken out of the list first, because Delete destroys whatever is still in it.
   if (stats) fFunctions->Remove(stats);
   fFunctions->Delete();
   if (stats) fFunctions->Add(stats);
}

void TH1::Sumw2(Bool_t flag)
{
   if (!flag) {
      fSumw2.clear();
      return;
   }
   if (Int_t(fSumw2.size()) == fNcells) {
      Warning("Sumw2", "Sum of squares of weights structure already created");
      return;
   }
   fSumw2.assign(fNcells, 0.0);
   // Unweighted counts have a variance equal to their content, so a bin of 9 keeps its error of 3.
   // The sums stay 0 when there are no entries.
   if (fEntries > 0)
      for (Int_t i = 0; i < fNcells; ++i) fSumw2[i] = TMath::Abs(RetrieveBinContent(i));
}

// Clamps to the under- and overflow: with 10 bins, -3 gives 0 and 25 gives 11. The loops over
// several axes in this class rely on classes with more dimensions overriding it.
Int_t TH1::GetBin(Int_t binx, Int_t, Int_t) const
{
   const Int_t ofx = fXaxis.GetNbins() + 1;
   if (binx < 0) binx = 0;
   if (binx > ofx) binx = ofx;
   return binx;
}

// Inverts the numbering of FindFixBin. With nx = 12 and ny = 7, global bin 113 in 3-D is x 5, y 2,
// z 1, as 113 = 5 + 12 * (2 + 7 * 1).
void TH1::GetBinXYZ(Int_t binglobal, Int_t &binx, Int_t &biny, Int_t &binz) const
{
   const Int_t nx = fXaxis.GetNbins() + 2;
   const Int_t ny = fYaxis.GetNbins() + 2;
   binx = biny = binz = 0;
   if (GetDimension() == 1) {
      binx = binglobal % nx;
   } else if (GetDimension() == 2) {
      binx = binglobal % nx;
      biny = ((binglobal - binx) / nx) % ny;
   } else {
      binx = binglobal % nx;
      biny = ((binglobal - binx) / nx) % ny;
      binz = ((binglobal - binx) / nx - biny) / ny;
   }
}

// An out-of-range number reads the nearest end cell, whereas SetBinContent stores nothing for one.
Double_t TH1::GetBinContent(Int_t bin) const
{
   if (fNcells == 0) return 0;
   if (bin < 0) bin = 0;
   if (bin >= fNcells) bin = fNcells - 1;
   return RetrieveBinContent(bin);
}

// Counts as an entry and makes the statistics be recomputed from the bins.
void TH1::SetBinContent(Int_t bin, Double_t content)
{
   ++fEntries;
   // Together with the positive fEntries this makes GetStats sum the bins, even when the bin
   // number is then rejected.
   fTsumw = 0;
   if (bin < 0 || bin >= fNcells) return;
   UpdateBinContent(bin, content);
}

Double_t TH1::GetBinError(Int_t bin) const
{
   if (fNcells == 0) return 0;
   if (bin < 0) bin = 0;
   if (bin >= fNcells) bin = fNcells - 1;
   if (!fSumw2.empty()) return std::sqrt(fSumw2[bin]);
   return std::sqrt(TMath::Abs(RetrieveBinContent(bin)));
}

void TH1::SetBinError(Int_t bin, Double_t error)
{
   // Creating the sums first seeds the other bins, so setting one error does not drop theirs once
   // there are entries.
   if (fSumw2.empty()) Sumw2();
   if (bin < 0 || bin >= fNcells) return;
   fSumw2[bin] = error * error;
}

Int_t TH1::FindBin(Double_t x, Double_t y, Double_t z)
{
   return FindFixBin(x, y, z);
}

Int_t TH1::FindFixBin(Double_t x, Double_t y, Double_t z) const
{
   const Int_t binx = fXaxis.FindFixBin(x);
   if (GetDimension() < 2) return binx;
   const Int_t nx = fXaxis.GetNbins() + 2;
   const Int_t biny = fYaxis.FindFixBin(y);
   if (GetDimension() < 3) return binx + nx * biny;
   const Int_t ny = fYaxis.GetNbins() + 2;
   return binx + nx * (biny + ny * fZaxis.FindFixBin(z));
}

Double_t TH1::Integral(Option_t *option) const
{
   return Integral(fXaxis.GetFirst(), fXaxis.GetLast(), option);
}

Double_t TH1::Integral(Int_t binx1, Int_t binx2, Option_t *option) const
{
   TString opt = option;
   opt.ToLower();
   const Bool_t width = opt.Contains("width");
   const Int_t nx = fXaxis.GetNbins() + 1;
   if (binx1 < 0) binx1 = 0;
   // A reversed range runs through the overflow: with 10 bins, (1, -1) sums bins 1 to 11 and (0,
   // -1) adds the underflow.
   if (binx2 > nx || binx2 < binx1) binx2 = nx;
   Double_t integral = 0;
   for (Int_t binz = fZaxis.GetFirst(); binz <= fZaxis.GetLast(); ++binz)
      for (Int_t biny = fYaxis.GetFirst(); biny <= fYaxis.GetLast(); ++biny)
         for (Int_t binx = binx1; binx <= binx2; ++binx) {
            Double_t c = RetrieveBinContent(GetBin(binx, biny, binz));
            if (width) {
               c *= fXaxis.GetBinWidth(binx);
               if (GetDimension() > 1) c *= fYaxis.GetBinWidth(biny);
               if (GetDimension() > 2) c *= fZaxis.GetBinWidth(binz);
            }
            integral += c;
         }
   return integral;
}

// Ignores the user range and leaves out under- and overflow, unlike Integral with explicit limits.
Double_t TH1::GetSumOfWeights() const
{
   Double_t sum = 0;
   for (Int_t binz = 1; binz <= (GetDimension() > 2 ? fZaxis.GetNbins() : 1); ++binz)
      for (Int_t biny = 1; biny <= (GetDimension() > 1 ? fYaxis.GetNbins() : 1); ++biny)
         for (Int_t binx = 1; binx <= fXaxis.GetNbins(); ++binx) sum += RetrieveBinContent(GetBin(binx, biny, binz));
   return sum;
}

// A stored limit wins even over maxval; -1111 means none is set. Otherwise maxval is exclusive:
// contents 3, 7, 10 with maxval 10 give 7. If no bin qualifies the result is -FLT_MAX.
Double_t TH1::GetMaximum(Double_t maxval) const
{
   if (fMaximum != -1111) return fMaximum;
   Double_t maximum = -FLT_MAX;
   for (Int_t binz = fZaxis.GetFirst(); binz <= fZaxis.GetLast(); ++binz)
      for (Int_t biny = fYaxis.GetFirst(); biny <= fYaxis.GetLast(); ++biny)
         for (Int_t binx = fXaxis.GetFirst(); binx <= fXaxis.GetLast(); ++binx) {
            const Double_t value = RetrieveBinContent(GetBin(binx, biny, binz));
            if (value > maximum && value < maxval) maximum = value;
         }
   return maximum;
}

// The mirror of GetMaximum: with minval 0, contents 0, 2, 5 give 2, the smallest positive one. If
// no bin qualifies the result is FLT_MAX.
Double_t TH1::GetMinimum(Double_t minval) const
{
   if (fMinimum != -1111) return fMinimum;
   Double_t minimum = FLT_MAX;
   for (Int_t binz = fZaxis.GetFirst(); binz <= fZaxis.GetLast(); ++binz)
      for (Int_t biny = fYaxis.GetFirst(); biny <= fYaxis.GetLast(); ++biny)
         for (Int_t binx = fXaxis.GetFirst(); binx <= fXaxis.GetLast(); ++binx) {
            const Double_t value = RetrieveBinContent(GetBin(binx, biny, binz));
            if (value < minimum && value > minval) minimum = value;
         }
   return minimum;
}

// Looks at the contents alone, so a SetMaximum value has no effect. The result stays 0 if no
// content exceeds the starting value.
Int_t TH1::GetMaximumBin() const
{
   Double_t maximum = -FLT_MAX;
   Int_t locm = 0;
   for (Int_t binz = fZaxis.GetFirst(); binz <= fZaxis.GetLast(); ++binz)
      for (Int_t biny = fYaxis.GetFirst(); biny <= fYaxis.GetLast(); ++biny)
         for (Int_t binx = fXaxis.GetFirst(); binx <= fXaxis.GetLast(); ++binx) {
            const Int_t bin = GetBin(binx, biny, binz);
            const Double_t value = RetrieveBinContent(bin);
            if (value > maximum) {
               maximum = value;
               locm = bin;
            }
         }
   return locm;
}

// Like GetMaximumBin, it disregards a stored limit, here that of SetMinimum.
Int_t TH1::GetMinimumBin() const
{
   Double_t minimum = FLT_MAX;
   Int_t locm = 0;
   for (Int_t binz = fZaxis.GetFirst(); binz <= fZaxis.GetLast(); ++binz)
      for (Int_t biny = fYaxis.GetFirst(); biny <= fYaxis.GetLast(); ++biny)
         for (Int_t binx = fXaxis.GetFirst(); binx <= fXaxis.GetLast(); ++binx) {
            const Int_t bin = GetBin(binx, biny, binz);
            const Double_t value = RetrieveBinContent(bin);
            if (value < minimum) {
               minimum = value;
               locm = bin;
            }
         }
   return locm;
}

// Writes only the first four elements, so callers that read further must zero the array
// beforehand.
void TH1::GetStats(Double_t *stats) const
{
   if ((fTsumw == 0 && fEntries > 0) || fXaxis.TestBit(TAxis::kAxisRange)) {
      for (Int_t i = 0; i < 4; ++i) stats[i] = 0;
      for (Int_t binx = fXaxis.GetFirst(); binx <= fXaxis.GetLast(); ++binx) {
         // Summing from bins puts each weight at its bin centre: a fill at 0.3 in a bin from 0 to
         // 1 counts as 0.5, so the mean can differ slightly from the running sums.
         const Double_t x = fXaxis.GetBinCenter(binx);
         const Double_t w = RetrieveBinContent(binx);
         const Double_t err = TMath::Abs(GetBinError(binx));
         stats[0] += w;
         stats[1] += err * err;
         stats[2] += w * x;
         stats[3] += w * x * x;
      }
   } else {
      stats[0] = fTsumw;
      stats[1] = fTsumw2;
      stats[2] = fTsumwx;
      stats[3] = fTsumwx2;
   }
}

// Leaves fEntries alone; callers that need another count set it themselves.
void TH1::PutStats(Double_t *stats)
{
   fTsumw = stats[0];
   fTsumw2 = stats[1];
   fTsumwx = stats[2];
   fTsumwx2 = stats[3];
}

// Entries become the effective number of entries of the contents.
void TH1::ResetStats()
{
   Double_t stats[kNstat] = {0};
   fTsumw = 0;
   fEntries = 1; // forces GetStats to sum the bins
   GetStats(stats);
   PutStats(stats);
   fEntries = TMath::Abs(fTsumw);
   // Effective entries: three fills of weight 2 give 6 * 6 / 12 = 3, not the 6 that the sum of
   // weights would give.
   if (!fSumw2.empty() && fTsumw > 0 && stats[1] > 0) fEntries = stats[0] * stats[0] / stats[1];
}

Double_t TH1::GetMean(Int_t axis) const
{
   if (axis < 1 || axis > 3) return 0;
   Double_t stats[kNstat] = {0};
   GetStats(stats);
   if (stats[0] == 0) return 0;
   // Positions of the weighted coordinate sums for x, y and z in the statistics array.
   const Int_t ax[3] = {2, 4, 7};
   return stats[ax[axis - 1]] / stats[0];
}

Double_t TH1::GetStdDev(Int_t axis) const
{
   if (axis < 1 || axis > 3) return 0;
   Double_t stats[kNstat] = {0};
   GetStats(stats);
   if (stats[0] == 0) return 0;
   const Int_t ax[3] = {2, 4, 7};
   const Int_t axm = ax[axis - 1];
   const Double_t x = stats[axm] / stats[0];
   // The element after the coordinate sum holds the squares: x of 1 and 3 give 10 / 2 - 2 * 2 = 1.
   // Max keeps a tiny negative rounding result from turning the root into NaN.
   return std::sqrt(TMath::Max(stats[axm + 1] / stats[0] - x * x, 0.0));
}

// Switching off also deletes an existing box, taken out of the list first so that no dangling
// pointer stays. Switching on only clears the bit.
void TH1::SetStats(Bool_t stats)
{
   ResetBit(kNoStats);
   if (!stats) {
      SetBit(kNoStats);
      if (TObject *obj = fFunctions->FindObject("stats")) {
         fFunctions->Remove(obj);
         delete obj;
      }
   }
}

void TH1::SetTitle(const char *title)
{
   // "#;" is a semicolon inside a title, not a separator.
   const std::string kEscaped = "#semicolon";
   // Copied before anything is set, because title may point into fTitle, as it does when Build
   // calls this.
   std::string text = title ? title : "";
   // The placeholder contains no semicolon, so the split below passes over it; unescape then turns
   // it into a plain one.
   for (std::size_t pos = text.find("#;"); pos != std::string::npos; pos = text.find("#;", pos))
      text.replace(pos, 2, kEscaped);
   auto unescape = [&kEscaped](std::string s) {
      for (std::size_t pos = s.find(kEscaped); pos != std::string::npos; pos = s.find(kEscaped, pos))
         s.replace(pos, kEscaped.size(), ";");
      return s;
   };
   TAxis *axes[3] = {&fXaxis, &fYaxis, &fZaxis};
   std::size_t isc = text.find(';');
   TNamed::SetTitle(unescape(text.substr(0, isc)).c_str());
   // Axes without a field keep their titles, while an empty field clears one: "a;;b" empties the x
   // title and sets y to "b".
   for (Int_t i = 0; i < 3 && isc != std::string::npos; ++i) {
      const std::size_t start = isc + 1;
      // The z title takes all the rest, later semicolons included: "t;x;y;z;w" gives "z;w".
      isc = (i < 2) ? text.find(';', start) : std::string::npos;
      axes[i]->SetTitle(unescape(text.substr(start, isc == std::string::npos ? isc : isc - start)).c_str());
   }
}

void TH1::Draw(Option_t *option)
{
   TString opt1 = option;
   opt1.ToLower();
   // Keeps the caller's letter case for painting; positions found in the lower-case copy hold here
   // too.
   TString opt2 = option;
   Ssiz_t index = opt1.Index("same");
   // "same" inside a [cut name] is not the option
   if (index >= 0) {
      const Ssiz_t indb = opt1.Index("[");
      if (indb >= 0 && index > indb && index < opt1.Index("]")) index = -1;
   }
   if (gPad) {
      if (!gPad->IsEditable()) gROOT->MakeDefCanvas();
      if (index >= 0) {
         // Untouched coordinates and no primitives mean there is nothing to draw over, so "same"
         // is dropped.
         const Bool_t emptyPad = gPad->GetX1() == 0 && gPad->GetX2() == 1 && gPad->GetY1() == 0 &&
                                 gPad->GetY2() == 1 && gPad->GetListOfPrimitives()->GetSize() == 0;
         if (emptyPad) opt2.Remove(index, 4);
      } else {
         // a temporary histogram may already be in the pad
         if (TestBit(kCanDelete)) gPad->GetListOfPrimitives()->Remove(this);
         gPad->Clear();
      }
   } else if (index >= 0) {
      opt2.Remove(index, 4);
   }
   AppendPad(opt2.Data());
}

TVirtualHistPainter *TH1::GetPainter(Option_t *)
{
   // Made on first use and kept for later paints; a null result is tried again on the next call.
   if (!fPainter) fPainter = TVirtualHistPainter::HistPainter(this);
   return fPainter;
}

void TH1::Paint(Option_t *option)
{
   // An empty or null option falls back to fOption, and without a painter nothing is drawn.
   if (TVirtualHistPainter *painter = GetPainter(option)) painter->Paint(option && *option ? option : fOption.Data());
}
