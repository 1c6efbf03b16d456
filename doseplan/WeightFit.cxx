// Weight fitting: dose targets, the choice of profiles and depths, the
// least-squares solver of the weights and the two fit measures.
#include "ProfilePlotter.h"

#include "TF1.h"
#include "TGraph.h"
#include "TH1F.h"
#include "TMath.h"
#include "TDecompSVD.h"
#include "TError.h"
#include "TMatrixT.h"
#include "TVectorT.h"
#include "TVirtualPad.h"

#include <cfloat>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

/// Depth of the largest point of the profile's biological dose curve.
double ProfilePlotter::GetXbp(int index)
{
   const auto graphs = fGraphs.find(index);
   if (graphs != fGraphs.end()) {
      const auto bio = graphs->second.find("Bio");
      if (bio != graphs->second.end() && bio->second) {
         TGraph *g = bio->second;
         const Int_t n = g->GetN();
         if (n > 0) {
            Int_t best = 0;
            for (Int_t i = 1; i < n; ++i)
               if (g->GetY()[i] > g->GetY()[best])
                  best = i;
            return g->GetX()[best];
         }
         return -1.0;
      }
   }
   std::cout << "L'index " << index << " n'est pas valide..." << std::endl;
   return -1.0;
}

namespace {

// The bin of the depth grid that holds x; the grid's ends belong to its
// first and last bins, so that no fit reaches into the underflow or the
// overflow, where no profile has a dose.
Int_t FindGridBin(TH1F *h, double x)
{
   return std::max(1, std::min(h->FindBin(x), h->GetNbinsX()));
}

} // namespace

/// Aligns the target's range so that it holds the centres of its first and
/// last bins, and the sampling and the range tests agree.
void ProfilePlotter::AdjustRangeForDoseFunction(TF1 *f)
{
   double xmin, xmax;
   f->GetRange(xmin, xmax);
   const TAxis *axis = fDepot->GetXaxis();
   if (axis->GetXmin() > xmin)
      xmin = axis->GetXmin();
   if (xmax > axis->GetXmax())
      xmax = axis->GetXmax();
   const Int_t bLo = FindGridBin(fDepot, xmin);
   const Int_t bHi = FindGridBin(fDepot, xmax);
   const double lo = fDepot->GetBinLowEdge(bLo) + fDepot->GetBinWidth(bLo) / 4;
   const double hi = fDepot->GetBinLowEdge(bHi) + 3 * fDepot->GetBinWidth(bHi) / 4;
   if (xmin > lo || hi > xmax)
      f->SetRange(lo, hi);
}

std::set<int> ProfilePlotter::SelectProfilesForDoseFunction(TF1 *f)
{
   return SelectProfilesWithin(f, 0);
}

/// A peak is placed at the centre of its depth bin, as the used depths are.
std::set<int> ProfilePlotter::SelectProfilesWithin(TF1 *f, double margin)
{
   AdjustRangeForDoseFunction(f);
   double xmin, xmax;
   f->GetRange(xmin, xmax);
   std::set<int> selected;
   for (const auto &entry : fWeights) {
      const double c = fDepot->GetBinCenter(fDepot->FindBin(GetXbp(entry.first)));
      if (xmin - margin <= c && c <= xmax + margin)
         selected.insert(entry.first);
   }
   return selected;
}

std::set<double> ProfilePlotter::SelectUsedDepthsForDoseFunction(TF1 *f)
{
   AdjustRangeForDoseFunction(f);
   double xmin, xmax;
   f->GetRange(xmin, xmax);
   std::set<double> depths;
   const Int_t bLo = FindGridBin(fDepot, xmin);
   const Int_t bHi = FindGridBin(fDepot, xmax);
   for (Int_t b = bLo; b <= bHi; ++b)
      depths.insert(fDepot->GetBinCenter(b));
   return depths;
}

void ProfilePlotter::SelectProfiles()
{
   fSelectedProfiles.clear();
   for (TF1 *f : fDoseFunctions) {
      const std::set<int> selected = SelectProfilesForDoseFunction(f);
      fSelectedProfiles.insert(selected.begin(), selected.end());
   }
}

/// Collects the used depths and shows the totals down to half as deep
/// again as the deepest one; without any, the display range is kept.
void ProfilePlotter::SelectUsedDepths()
{
   fUsedDepths.clear();
   for (TF1 *f : fDoseFunctions) {
      const std::set<double> depths = SelectUsedDepthsForDoseFunction(f);
      fUsedDepths.insert(depths.begin(), depths.end());
   }
   if (!fUsedDepths.empty())
      fDepot->GetXaxis()->SetRangeUser(0, 1.5 * *fUsedDepths.rbegin());
}

void ProfilePlotter::AddDoseFunction(TF1 *f)
{
   fDoseFunctions.insert(f);
}

void ProfilePlotter::RemoveDoseFunction(TF1 *f)
{
   fDoseFunctions.erase(f);
}

void ProfilePlotter::ClearDoseFunctions()
{
   fDoseFunctions.clear();
}

namespace {

// The first target whose range holds the depth, or null.
TF1 *FindTarget(const std::set<TF1 *> &targets, double depth)
{
   for (TF1 *f : targets) {
      double lo, hi;
      f->GetRange(lo, hi);
      if (lo <= depth && depth <= hi)
         return f;
   }
   return nullptr;
}

// Beyond this condition of the normal matrix (that of the design matrix
// squared) the inverse loses too many digits: such systems are solved from
// the design matrix itself.
const double kMaxNormalCondition = 1e12;

// Solves the normal equations M w = V of the design matrix F A (one row per
// used depth, one column per profile) for w, leaving it in V, and returns
// the rank found. A well-conditioned M is inverted. Otherwise A's singular
// values decide its rank, with a tolerance of sqrt(epsilon) relative to the
// largest, and the least-squares problem of A is solved by that
// decomposition, which gives the minimum-norm solution of a rank-deficient
// system. A system that cannot be decomposed (a non-finite profile value)
// gives -1 and leaves V as it was.
Int_t SolveNormalEquations(TMatrixT<double> &M, TVectorT<double> &V, const TMatrixT<double> &A, double F,
                           const std::vector<double> &target)
{
   const Int_t n = M.GetNrows();
   const double largest = M.NormInf();
   if (largest > 0 && std::isfinite(largest)) {
      // The inversion's pivot tolerance is absolute; a power-of-two scale
      // makes it act relative to the matrix without changing any rounding.
      const double scale = std::ldexp(1., -std::ilogb(largest));
      M *= scale;
      TMatrixT<double> inverse(M);
      Double_t det = 0;
      {
         // A singular matrix is reported below, in the planner's words.
         const Int_t level = gErrorIgnoreLevel;
         gErrorIgnoreLevel = kBreak;
         inverse.Invert(&det);
         gErrorIgnoreLevel = level;
      }
      if (det != 0 && M.Norm1() * inverse.Norm1() < kMaxNormalCondition) {
         V *= inverse;
         V *= scale;
         return n;
      }
   }

   // The decomposition wants at least as many rows as columns: the rows
   // added are zero, which changes neither the rank nor the solution.
   const Int_t rows = std::max(A.GetNrows(), n);
   TMatrixT<double> padded(rows, n);
   for (Int_t k = 0; k < A.GetNrows(); ++k)
      for (Int_t r = 0; r < n; ++r)
         padded(k, r) = F * A(k, r);
   TDecompSVD svd(padded, std::sqrt(DBL_EPSILON));
   if (!svd.Decompose())
      return -1;
   const TVectorT<double> &sig = svd.GetSig();
   Int_t rank = 0;
   for (Int_t i = 0; i < n; ++i)
      if (sig(i) > sig(0) * svd.GetTol())
         ++rank;
   TVectorT<double> b(rows);
   for (Int_t k = 0; k < (Int_t)target.size(); ++k)
      b(k) = target[k];
   if (!svd.Solve(b))
      return -1;
   for (Int_t r = 0; r < n; ++r)
      V(r) = b(r);
   return rank;
}

} // namespace

/// Fits one non-negative weight per selected profile so that the weighted
/// profiles match the targets over the used depths, dropping the profiles
/// that come out negative and solving again.
void ProfilePlotter::FindWeightsMatrix()
{
   ResetBit(kFitFailed);
   fUsedDepths.clear();
   fSelectedProfiles.clear();
   SelectProfiles();
   SelectUsedDepths();

   for (int p : fSelectedProfiles)
      std::cout << "Profile at index " << p << " used " << std::endl;
   for (double d : fUsedDepths)
      std::cout << "depth " << d << " used " << std::endl;

   const TString mode = GetModeString();
   const double F = GetUnitFactor();

   // Target values per used depth, in target order; they do not change.
   const std::vector<double> depths(fUsedDepths.begin(), fUsedDepths.end());
   const Int_t nDepths = (Int_t)depths.size();
   std::vector<std::vector<double>> targetValues(nDepths);
   std::vector<double> target(nDepths, 0.0);
   for (Int_t k = 0; k < nDepths; ++k) {
      for (TF1 *f : fDoseFunctions) {
         double lo, hi;
         f->GetRange(lo, hi);
         if (lo <= depths[k] && depths[k] <= hi) {
            targetValues[k].push_back(f->Eval(depths[k]));
            target[k] += targetValues[k].back();
         }
      }
   }

   Bool_t final = kFALSE;
   while (!final) {
      const Int_t n = (Int_t)fSelectedProfiles.size();
      TVectorT<double> V(n);
      TMatrixT<double> M(n, n);
      std::map<int, int> position;

      // Each profile is evaluated once per depth; the sums below use these
      // values in the order the fit adds them.
      TMatrixT<double> A(nDepths, n);
      Int_t r = 0;
      for (int p : fSelectedProfiles) {
         position[p] = r + 1;
         TGraph *g = fGraphs[p][mode];
         for (Int_t k = 0; k < nDepths; ++k)
            A(k, r) = g->Eval(depths[k]);
         ++r;
      }
      for (r = 0; r < n; ++r) {
         V(r) = 0;
         for (Int_t k = 0; k < nDepths; ++k)
            for (double t : targetValues[k])
               V(r) += F * A(k, r) * t;
         for (Int_t c = 0; c < n; ++c) {
            M(c, r) = 0;
            for (Int_t k = 0; k < nDepths; ++k)
               M(c, r) += A(k, c) * A(k, r) * F * F;
         }
      }

      SetAllWeightsTo(0.0);
      if (n > 0) {
         const Int_t rank = SolveNormalEquations(M, V, A, F, target);
         if (rank < 0) {
            // No solution: every weight stays 0 and the plan is failed.
            std::cout << "The normal equations hold a non-finite value: no weight computed." << std::endl;
            SetBit(kFitFailed);
            break;
         }
         if (rank < n)
            std::cout << "Singular normal matrix (rank " << rank << " of " << n
                      << "): minimum-norm least-squares solution used." << std::endl;
      }

      final = kTRUE;
      std::vector<int> negative;
      for (auto it = fSelectedProfiles.rbegin(); it != fSelectedProfiles.rend(); ++it) {
         const double w = V(position[*it] - 1);
         if (w >= 0) {
            fWeights[*it] = w;
         } else {
            final = kFALSE;
            std::cout << "  Poids negatif pour le profil #" << *it << " on refait un autre passage " << std::endl;
            negative.push_back(*it);
         }
      }
      for (int p : negative)
         fSelectedProfiles.erase(p);
   }

   ComputeProfile();

   DrawWithWeights(true);
   TVirtualPad *pad = gPad;
   pad->cd(2);
   for (TF1 *f : fDoseFunctions) {
      f->SetLineColor(433);
      f->SetLineWidth(5);
      f->Draw("same");
   }
   if (fWeightMode != kPhys)
      fDepot->Draw("l,hist,same");
   else
      fDepotPhys->Draw("l,hist,same");
   pad->cd(0);
   gPad->Modified();
   gPad->Update();

   const double chi2 = ComputeChi2();
   const double gap = ComputeMaxGap();
   std::cout << "Chi2/ndf=" << chi2 << ", GapMax=" << gap << " %" << std::endl;
   if (!std::isfinite(chi2) || !std::isfinite(gap))
      SetBit(kFitFailed);
}

double ProfilePlotter::ComputeChi2()
{
   ComputeProfile();
   TH1F *h = GetEvalHisto();
   double sum = 0.0;
   int count = 0;
   for (double d : fUsedDepths) {
      TF1 *f = FindTarget(fDoseFunctions, d);
      if (!f)
         continue;
      const double diff = h->GetBinContent(h->FindBin(d)) - f->Eval(d);
      sum += diff * diff;
      ++count;
   }
   return sum / (double)count;
}

double ProfilePlotter::ComputeMaxGap()
{
   ComputeProfile();
   TH1F *h = GetEvalHisto();
   double gap = 0.0;
   for (double d : fUsedDepths) {
      TF1 *f = FindTarget(fDoseFunctions, d);
      if (!f)
         continue;
      const double t = f->Eval(d);
      const double g = std::abs((h->GetBinContent(h->FindBin(d)) - t) / t * 100);
      if (g > gap)
         gap = g;
   }
   return gap;
}
