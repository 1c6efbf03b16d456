// Weight fitting: target alignment, selection of profiles and depths, the
// solver passes and the two fit measures.
#include "PlotterProbe.h"

#include "TCanvas.h"
#include "TF1.h"
#include "TGraph.h"
#include "TH1F.h"
#include "TList.h"
#include "TROOT.h"
#include "TVirtualPad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// One group: a profile that is a single bin at the given depth.
std::string DeltaText(double depth, double value, double ebr = 1.0)
{
   return ProfileText({{depth, value, ebr}});
}

TF1 *Target(const char *name, double lo, double hi, double value = 1.0)
{
   TF1 *f = new TF1(name, "[DoseTumeur]", 0, 500);
   f->SetParameter("DoseTumeur", value);
   f->SetRange(lo, hi);
   return f;
}

std::pair<double, double> Range(TF1 *f)
{
   double lo, hi;
   f->GetRange(lo, hi);
   return {lo, hi};
}

} // namespace

TEST(DoseTargets, AlignmentToTheDepthBins)
{
   struct Case {
      double lo, hi;          // range given
      double alignedLo, alignedHi;
      std::set<double> depths;
   };
   const Case cases[] = {
      {10, 20, 10.5, 21.5, {11, 13, 15, 17, 19, 21}},
      {10.7, 19.2, 10.5, 19.5, {11, 13, 15, 17, 19}},
      {10.4, 19.6, 10.4, 19.6, {11, 13, 15, 17, 19}},
      {10.5, 19.5, 10.5, 19.5, {11, 13, 15, 17, 19}}, // already aligned
      {-5, 3, 0.5, 3.5, {1, 3}},                      // clamped at the surface
      // The grid's ends belong to its first and last bins: no depth of the
      // fit lies in the underflow or the overflow.
      {-5, 19.6, -5, 19.6, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}},
      {90, 100, 90, 100, {91, 93, 95, 97, 99}},
      {95, 120, 94.5, 99.5, {95, 97, 99}},
   };
   PlotterProbe set;
   for (const Case &c : cases) {
      SCOPED_TRACE(c.lo);
      TF1 *f = Target("t", c.lo, c.hi);
      EXPECT_EQ(set.SelectUsedDepthsForDoseFunction(f), c.depths);
      EXPECT_EQ(Range(f), std::make_pair(c.alignedLo, c.alignedHi));
      set.AdjustRangeForDoseFunction(f);
      EXPECT_EQ(Range(f), std::make_pair(c.alignedLo, c.alignedHi));
   }
}

TEST(DoseTargets, TargetsAreASetOfPointers)
{
   PlotterProbe set;
   TF1 *a = Target("a", 10, 20);
   TF1 *b = Target("b", 30, 40);
   set.AddDoseFunction(a);
   set.AddDoseFunction(a);
   set.AddDoseFunction(b);
   EXPECT_EQ(set.fDoseFunctions.size(), 2u);
   set.RemoveDoseFunction(Target("c", 1, 2));
   set.RemoveDoseFunction(a);
   EXPECT_EQ(set.fDoseFunctions, std::set<TF1 *>{b});
   set.ClearDoseFunctions();
   EXPECT_TRUE(set.fDoseFunctions.empty());
   EXPECT_STREQ(b->GetName(), "b");
}

TEST(DoseTargets, OverlappingTargetsShareDepthsAndSetTheDisplayRange)
{
   PlotterProbe set;
   set.SelectUsedDepths();
   EXPECT_EQ(set.fDepot->GetXaxis()->GetFirst(), 1);
   EXPECT_EQ(set.fDepot->GetXaxis()->GetLast(), 50);

   set.AddDoseFunction(Target("a", 10.5, 15.5));
   set.AddDoseFunction(Target("b", 14.5, 19.5));
   set.SelectUsedDepths();
   EXPECT_EQ(set.fUsedDepths, (std::set<double>{11, 13, 15, 17, 19}));
   // [0, 28.5]: bins 1 to 15
   EXPECT_EQ(set.fDepot->GetXaxis()->GetFirst(), 1);
   EXPECT_EQ(set.fDepot->GetXaxis()->GetLast(), 15);
}

TEST(DoseTargets, BraggPeakAndProfileSelection)
{
   ScratchDir dir;
   dir.Write("X_9.txt", "9.9 4 1\n");                 // peak tested at 9
   dir.Write("X_15.txt", "13 2 1\n15 2 1\n17 1 1\n"); // two equal maxima: the first counts
   PlotterProbe base;
   Load(base, dir, "X");
   EXPECT_DOUBLE_EQ(base.GetXbp(1), 9);
   EXPECT_DOUBLE_EQ(base.GetXbp(2), 13);
   {
      CaptureOutput out;
      EXPECT_EQ(base.GetXbp(9), -1.0);
      EXPECT_EQ(out.Text(), "L'index 9 n'est pas valide...\n");
   }
   EXPECT_EQ(base.SelectProfilesForDoseFunction(Target("t", 10.7, 19.2)), std::set<int>{2});

   // The X-ray set widens the range by 5 mm on each side, which takes in the
   // 9 mm peak; the two mirrors peak at 85 and 91 mm.
   XRaysProbe xrays;
   Load(xrays, dir, "X");
   ASSERT_EQ(xrays.fWeights.size(), 4u);
   EXPECT_EQ(xrays.SelectProfilesForDoseFunction(Target("t", 10.7, 19.2)), (std::set<int>{1, 2}));
}

class FitTest : public ::testing::Test {
protected:
   void SetUp() override { gROOT->SetBatch(kTRUE); }

   // Runs the fit in a canvas of its own, gone before the set is, and
   // returns its console output.
   template <class Set>
   std::vector<std::string> Fit(Set &set)
   {
      TCanvas *canvas = new TCanvas("fit", "fit", 600, 400);
      CaptureOutput out;
      set.FindWeightsMatrix();
      delete canvas;
      return out.Lines();
   }

   ScratchDir fDir;
};

// Four overlapping profiles over 11..17 mm: the flat target needs profiles
// 2 and 4 negative; without them the fit is (5/14, 3/7) on the "Bio" curves.
TEST_F(FitTest, NegativeProfilesAreDroppedTogether)
{
   fDir.Write("Proton_a.txt", "11 2 1.1\n13 2 1.1\n17 2 1.1\n");
   fDir.Write("Proton_b.txt", "13 2 1.1\n");
   fDir.Write("Proton_c.txt", "13 1 1.1\n15 2 1.1\n17 1 1.1\n");
   fDir.Write("Proton_d.txt", "11 1 1.1\n17 2 1.1\n");
   PlotterProbe set;
   Load(set, fDir);
   set.SetDoseMode(ProfilePlotter::kRelativeDose);
   TF1 *tumour = Target("Tum01", 10.7, 17.2);
   set.AddDoseFunction(tumour);

   const std::vector<std::string> lines = Fit(set);
   const std::vector<std::string> expected = {
      "Profile at index 1 used ",
      "Profile at index 2 used ",
      "Profile at index 3 used ",
      "Profile at index 4 used ",
      "depth 11 used ",
      "depth 13 used ",
      "depth 15 used ",
      "depth 17 used ",
      "  Poids negatif pour le profil #4 on refait un autre passage ",
      "  Poids negatif pour le profil #2 on refait un autre passage ",
   };
   ASSERT_EQ(lines.size(), expected.size() + 1);
   EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end() - 1), expected);
   EXPECT_EQ(lines.back().rfind("Chi2/ndf=0.035714", 0), 0u) << lines.back();
   EXPECT_NE(lines.back().find(", GapMax=28.571"), std::string::npos) << lines.back();

   EXPECT_EQ(set.fSelectedProfiles, (std::set<int>{1, 3}));
   EXPECT_NEAR(set.GetWeight(1), 5. / 14 / 1.1, 1e-6);
   EXPECT_NEAR(set.GetWeight(3), 3. / 7 / 1.1, 1e-6);
   EXPECT_EQ(set.GetWeight(2), 0);
   EXPECT_EQ(set.GetWeight(4), 0);
   EXPECT_NEAR(set.ComputeChi2(), 7. / 196, 1e-6);
   EXPECT_NEAR(set.ComputeMaxGap(), 200. / 7, 1e-4);
   EXPECT_EQ(tumour->GetLineColor(), 433);
   EXPECT_EQ(tumour->GetLineWidth(), 5);
}

// Profile 1 covers both depths, profile 2 only the deeper one: the exact
// solution is (1, 0), and a weight of exactly 0 is no negative weight.
TEST_F(FitTest, ZeroWeightStaysSelected)
{
   fDir.Write("Proton_a.txt", "11 1 1\n13 1 1\n");
   fDir.Write("Proton_b.txt", DeltaText(13, 1));
   PlotterProbe set;
   Load(set, fDir);
   set.SetDoseMode(ProfilePlotter::kRelativeDose);
   set.AddDoseFunction(Target("Tum01", 10.5, 13.5));
   const std::vector<std::string> lines = Fit(set);
   for (const std::string &line : lines)
      EXPECT_EQ(line.find("Poids negatif"), std::string::npos) << line;
   EXPECT_EQ(set.fSelectedProfiles, (std::set<int>{1, 2}));
   EXPECT_EQ(set.GetWeight(1), 1);
   EXPECT_EQ(set.GetWeight(2), 0);
}

// After the fit the dose pad shows the targets and, on top, the total the
// weight mode was fitted on; the divided pad is current again.
TEST_F(FitTest, FittedPlanIsShownInTheDosePad)
{
   for (int d = 11; d <= 15; d += 2)
      fDir.Write("Proton_" + std::to_string(d) + ".txt", DeltaText(d, 2));
   struct Case {
      ProfilePlotter::weightMode mode;
      const char *total;
   };
   for (const Case &c : {Case{ProfilePlotter::kBio, "hDepot"}, Case{ProfilePlotter::kNorm, "hDepot"},
                         Case{ProfilePlotter::kPhys, "hDepotPhys"}}) {
      SCOPED_TRACE(c.total);
      PlotterProbe set;
      Load(set, fDir);
      set.SetWeightMode(c.mode);
      TF1 *tumour = Target("Tum01", 10.5, 15.5);
      set.AddDoseFunction(tumour);
      TCanvas *canvas = new TCanvas("fit", "fit", 600, 400);
      {
         CaptureOutput quiet;
         set.FindWeightsMatrix();
      }
      EXPECT_EQ(gPad, canvas);
      TVirtualPad *dose = canvas->GetPad(2);
      ASSERT_NE(dose, nullptr);
      TList *primitives = dose->GetListOfPrimitives();
      TObject *last = primitives->Last();
      EXPECT_STREQ(last->GetName(), c.total);
      EXPECT_STREQ(primitives->GetOptionOf(last), "l,hist,same");
      TObject *before = primitives->Before(last);
      EXPECT_EQ(before, tumour);
      EXPECT_STREQ(primitives->GetOptionOf(before), "same");
      EXPECT_NE(canvas->GetPad(1)->FindObject("profilesWeights"), nullptr);
      delete canvas;
   }
}

TEST_F(FitTest, AbsoluteDoseScalesTheWeightsOnly)
{
   for (int d = 11; d <= 19; d += 2)
      fDir.Write("Proton_" + std::to_string(d) + ".txt", BraggText(d, 4, 1.0));
   std::map<int, double> weights[2];
   std::vector<float> totals[2];
   for (int mode = 0; mode < 2; ++mode) {
      PlotterProbe set;
      Load(set, fDir);
      set.SetDoseMode((ProfilePlotter::doseMode)mode);
      set.AddDoseFunction(Target("Tum01", 10.5, 19.5));
      Fit(set);
      weights[mode] = set.fWeights;
      for (int b = 1; b <= 50; ++b)
         totals[mode].push_back(set.fDepotPhys->GetBinContent(b));
   }
   for (const auto &w : weights[ProfilePlotter::kRelativeDose])
      EXPECT_NEAR(weights[ProfilePlotter::kAbsoluteDose][w.first], w.second / ProfilePlotter::kGrayPerMeV,
                  1e-6 * std::abs(w.second / ProfilePlotter::kGrayPerMeV) + 1e-3);
   for (int b = 0; b < 50; ++b)
      EXPECT_NEAR(totals[0][b], totals[1][b], 1e-5);
}

TEST_F(FitTest, OverlappingTargetsAddUpInTheFit)
{
   for (int d = 11; d <= 19; d += 2)
      fDir.Write("Proton_" + std::to_string(d) + ".txt", DeltaText(d, 2));
   PlotterProbe set;
   Load(set, fDir);
   set.SetDoseMode(ProfilePlotter::kRelativeDose);
   set.SetWeightMode(ProfilePlotter::kPhys);
   set.AddDoseFunction(Target("a", 10.5, 15.5));
   set.AddDoseFunction(Target("b", 14.5, 19.5));
   Fit(set);
   EXPECT_NEAR(set.fDepotPhys->GetBinContent(set.fDepotPhys->FindBin(15)), 2.0, 1e-6);
   EXPECT_NEAR(set.fDepotPhys->GetBinContent(set.fDepotPhys->FindBin(13)), 1.0, 1e-6);
   // The measures take the first target only: 100 % off at the overlap.
   EXPECT_NEAR(set.ComputeMaxGap(), 100, 1e-4);
}

// A thin tumour with X-rays selects more profiles than it has depths: the
// normal matrix has rank 1 and the minimum-norm solution is used.
TEST_F(FitTest, RankDeficientSystemGivesTheMinimumNormSolution)
{
   fDir.Write("X_a.txt", "7 1 1\n9 2 1\n11 1 1\n");
   fDir.Write("X_b.txt", "9 1 1\n11 2 1\n13 1 1\n");
   fDir.Write("X_c.txt", "11 1 1\n13 2 1\n15 1 1\n");
   XRaysProbe set;
   Load(set, fDir, "X");
   set.SetDoseMode(ProfilePlotter::kRelativeDose);
   set.AddDoseFunction(Target("Tum01", 10.7, 11.2));
   const std::vector<std::string> lines = Fit(set);

   EXPECT_EQ(set.fUsedDepths, std::set<double>{11});
   EXPECT_EQ(set.fSelectedProfiles, (std::set<int>{1, 2, 3}));
   const std::string message = "Singular normal matrix (rank 1 of 3): minimum-norm least-squares solution used.";
   EXPECT_EQ(std::count(lines.begin(), lines.end(), message), 1);
   EXPECT_NEAR(set.GetWeight(1), 1. / 6, 1e-12);
   EXPECT_NEAR(set.GetWeight(2), 2. / 6, 1e-12);
   EXPECT_NEAR(set.GetWeight(3), 1. / 6, 1e-12);
   for (const auto &w : set.fWeights)
      EXPECT_FALSE(std::isnan(w.second)) << w.first;
   EXPECT_NEAR(set.ComputeMaxGap(), 0, 1e-4);
}

// Tiny profile values in Gy give a normal matrix far below the inversion's
// absolute pivot tolerance, yet perfectly conditioned.
TEST_F(FitTest, TinyButRegularMatrixIsInverted)
{
   for (int d = 11; d <= 15; d += 2)
      fDir.Write("Proton_" + std::to_string(d) + ".txt", DeltaText(d, 1e-4));
   PlotterProbe set;
   Load(set, fDir);
   set.AddDoseFunction(Target("Tum01", 10.5, 15.5));
   testing::internal::CaptureStderr();
   const std::vector<std::string> lines = Fit(set);
   EXPECT_EQ(testing::internal::GetCapturedStderr().find("singular"), std::string::npos);
   for (int i = 1; i <= 3; ++i)
      EXPECT_NEAR(set.GetWeight(i) * 1e-4f * ProfilePlotter::kGrayPerMeV, 1.0, 1e-6) << i;
   for (const std::string &line : lines)
      EXPECT_EQ(line.find("Singular"), std::string::npos);
}

// Two nearly equal profiles: the system has full rank, but its normal
// matrix is too ill-conditioned to invert (condition ~1e13). The solution
// from the singular values is exact to ~1e-10; the inverse loses ~1e-4.
TEST_F(FitTest, IllConditionedFullRankSystemIsSolvedAccurately)
{
   fDir.Write("Proton_a.txt", "11 1.000001 1\n13 1 1\n");
   fDir.Write("Proton_b.txt", "11 0.999999 1\n13 1 1\n");
   PlotterProbe set;
   Load(set, fDir);
   set.SetDoseMode(ProfilePlotter::kRelativeDose);
   set.AddDoseFunction(Target("Tum01", 10.5, 13.5));
   const std::vector<std::string> lines = Fit(set);

   ASSERT_EQ(set.fSelectedProfiles, (std::set<int>{1, 2}));
   // The exact solution of w1 a + w2 b = 1 at 11 mm, w1 + w2 = 1 at 13 mm,
   // with the profiles' float values.
   const double a = 1.000001f, b = 0.999999f;
   EXPECT_NEAR(set.GetWeight(1), (1 - b) / (a - b), 1e-9);
   EXPECT_NEAR(set.GetWeight(2), (a - 1) / (a - b), 1e-9);
   for (const std::string &line : lines)
      EXPECT_EQ(line.find("Singular"), std::string::npos) << line;
}

// A profile value that is not finite leaves the system without solution:
// no weight is stored (none is left from memory never written) and the fit
// is flagged as failed.
TEST_F(FitTest, NonFiniteProfileValueFailsTheFit)
{
   for (double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
      SCOPED_TRACE(bad);
      for (int d = 11; d <= 15; d += 2)
         fDir.Write("Proton_" + std::to_string(d) + ".txt", DeltaText(d, 1));
      PlotterProbe set;
      Load(set, fDir);
      set.SetWeight(2, 5.0);
      // Off the profile's peak, so that it stays selected.
      set.fGraphs[2]["Bio"]->SetPoint(7, 15, bad);
      set.AddDoseFunction(Target("Tum01", 10.5, 15.5));
      testing::internal::CaptureStderr();
      const std::vector<std::string> lines = Fit(set);
      testing::internal::GetCapturedStderr();
      EXPECT_EQ(std::count(lines.begin(), lines.end(),
                           "The normal equations hold a non-finite value: no weight computed."),
                1);
      EXPECT_TRUE(set.TestBit(ProfilePlotter::kFitFailed));
      for (const auto &w : set.fWeights)
         EXPECT_EQ(w.second, 0) << w.first;
   }
}

TEST_F(FitTest, NoTargetLeavesEveryWeightZero)
{
   fDir.Write("Proton_11.txt", BraggText(11, 4));
   PlotterProbe set;
   Load(set, fDir);
   set.SetWeight(1, 3.0);
   const std::vector<std::string> lines = Fit(set);
   EXPECT_EQ(set.GetWeight(1), 0);
   EXPECT_TRUE(set.fSelectedProfiles.empty());
   ASSERT_EQ(lines.size(), 1u);
   EXPECT_EQ(lines[0].rfind("Chi2/ndf=", 0), 0u);
   EXPECT_NE(lines[0].find(", GapMax=0 %"), std::string::npos) << lines[0];
   EXPECT_TRUE(std::isnan(set.ComputeChi2()));
}

// The measures on weights that give chosen doses: one delta profile per
// used depth, so that each dose is its profile's weight.
TEST(FitMeasures, ChiSquareAndLargestGap)
{
   ScratchDir dir;
   for (int d = 11; d <= 19; d += 2)
      dir.Write("Proton_" + std::to_string(d) + ".txt", DeltaText(d, 1, 1.1));
   struct Case {
      ProfilePlotter::weightMode mode;
      std::vector<double> weights;
      double chi2, gap;
   };
   const Case cases[] = {
      {ProfilePlotter::kPhys, {1, 1, 1, 1, 1}, 0, 0},
      {ProfilePlotter::kPhys, {1, 0.98, 1, 1, 1}, 0.0004 / 5, 2},
      {ProfilePlotter::kPhys, {1, 1, 1.1, 1, 1}, 0.01 / 5, 10},
      {ProfilePlotter::kPhys, {1, 1, 0.9, 1, 1}, 0.01 / 5, 10},
      {ProfilePlotter::kBio, {1, 1, 1, 1, 1}, 0.01, 10}, // the biological total is 1.1 everywhere
   };
   for (const Case &c : cases) {
      SCOPED_TRACE(c.chi2);
      PlotterProbe set;
      Load(set, dir);
      set.SetDoseMode(ProfilePlotter::kRelativeDose);
      set.SetWeightMode(c.mode);
      set.AddDoseFunction(Target("Tum01", 10.5, 19.5));
      set.SelectUsedDepths();
      for (int i = 1; i <= 5; ++i)
         set.SetWeight(i, c.weights[i - 1]);
      EXPECT_NEAR(set.ComputeChi2(), c.chi2, 1e-7);
      EXPECT_NEAR(set.ComputeMaxGap(), c.gap, 1e-4);
   }
}

// The shipped depth-dose columns are MeV per mm per primary: a plan's
// weights are fluences (primaries per mm^2) whose sum of weight x column x
// kGrayPerMeV is the planned physical dose, 1 Gy of biological dose over the
// tumour.
TEST_F(FitTest, ShippedProtonPlanIsFluenceTimesDepthDose)
{
   const char *source = std::getenv("WORM_TPS_SOURCE_DIR");
   ASSERT_NE(source, nullptr);
   PlotterProbe set;
   {
      CaptureOutput quiet;
      set.SetProjectile("Proton", (std::string(source) + "/data/Proton").c_str());
   }
   set.AddDoseFunction(Target("Tum01", 30, 45));
   Fit(set);
   double fluence = 0;
   for (int b = 16; b <= 23; ++b) {
      const double depth = set.fDepot->GetBinCenter(b);
      double dose = 0;
      for (const auto &[index, weight] : set.fWeights)
         if (weight > 0)
            dose += weight * set.fProfiles[index]["LET"]->GetBinContent(b) * ProfilePlotter::kGrayPerMeV;
      EXPECT_NEAR(set.fDepotPhys->GetBinContent(b), dose, 1e-5 * dose) << depth;
      EXPECT_NEAR(set.fDepot->GetBinContent(b), 1.0, 1e-4) << depth;
   }
   for (const auto &[index, weight] : set.fWeights)
      fluence += weight;
   // A few million protons per mm^2 (2 to 3 MeV/mm each over the tumour)
   // for 1 Gy at 3 to 4.5 cm.
   EXPECT_GT(fluence, 1e6);
   EXPECT_LT(fluence, 1e7);
}
