// Plan evaluation: dose statistics of hand-made dose tables whose answers
// are known in closed form, the console lines and the DVH table of a plan,
// the DVH canvas, and the curves following an edited weight.
#include "CommandOutput.h"
#include "PlanEvaluation.h"
#include "PlotterProbe.h"

#include "TAxis.h"
#include "TCanvas.h"
#include "TGraph.h"
#include "TH1F.h"
#include "TLegend.h"
#include "TLegendEntry.h"
#include "TList.h"
#include "TQObject.h"
#include "TROOT.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct StatisticsCase {
   const char *fName;
   std::vector<double> fDepths, fDoses;
   double fA, fB, fTarget;
   DoseStatistics fExpected;
};

} // namespace

TEST(DoseStatistics, ClosedFormCases)
{
   std::vector<double> centres, flat;
   for (int b = 0; b < 50; ++b) {
      centres.push_back(1 + 2 * b);
      flat.push_back(0.7);
   }
   // D(z) = z: the samples are 10.005, 10.015, ... 19.995 (N = 1000), so
   // Dx is the sample of index floor(1000 (1 - x/100)).
   const DoseStatistics ramp{10.005, 15, 19.995, 10.205, 10.505, 15.005, 19.805, 48, (19.805 - 10.205) / 15.005};
   const StatisticsCase cases[] = {
      {"constant dose", centres, flat, 30, 45, 1, {0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0, 0}},
      {"constant beyond the last depth point", {1, 3}, {0.5, 1}, 10, 20, 1, {1, 1, 1, 1, 1, 1, 1, 100, 0}},
      {"constant before the first depth point", {50, 52}, {0.25, 2}, 0, 10, 1, {0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0, 0}},
      // V95 counts the samples of 15.2 Gy or more: 15.205 ... 19.995.
      {"linear ramp", {0, 100}, {0, 100}, 10, 20, 16, ramp},
      // 1 Gy over 20-30 mm, 0.5 Gy over 30-40 mm: 1000 samples each.
      {"step inside a tumour", {0, 29.999, 30.001, 100}, {1, 1, 0.5, 0.5}, 20, 40, 1,
       {0.5, 0.75, 1, 0.5, 0.5, 1, 1, 50, 0.5}},
      {"range of zero width: one sample", {0, 100}, {0, 100}, 5, 5, 5, {5, 5, 5, 5, 5, 5, 5, 100, 0}},
   };
   for (const StatisticsCase &c : cases) {
      SCOPED_TRACE(c.fName);
      const std::vector<double> samples = SampleOrganDose(c.fDepths, c.fDoses, c.fA, c.fB);
      const long n = std::max(1L, std::lround((c.fB - c.fA) / 0.01));
      ASSERT_EQ((long)samples.size(), n);
      EXPECT_TRUE(std::is_sorted(samples.begin(), samples.end()));
      const DoseStatistics s = ComputeDoseStatistics(samples, c.fTarget);
      const DoseStatistics &e = c.fExpected;
      EXPECT_NEAR(s.fMin, e.fMin, 1e-9);
      EXPECT_NEAR(s.fMean, e.fMean, 1e-9);
      EXPECT_NEAR(s.fMax, e.fMax, 1e-9);
      EXPECT_NEAR(s.fD98, e.fD98, 1e-9);
      EXPECT_NEAR(s.fD95, e.fD95, 1e-9);
      EXPECT_NEAR(s.fD50, e.fD50, 1e-9);
      EXPECT_NEAR(s.fD2, e.fD2, 1e-9);
      EXPECT_NEAR(s.fV95, e.fV95, 1e-9);
      EXPECT_NEAR(s.fHI, e.fHI, 1e-9);
   }
}

// A tumour that no beam reaches has no homogeneity index: it prints "nan".
TEST(DoseStatistics, NoDoseAtTheMedianGivesNoIndex)
{
   const DoseStatistics s = ComputeDoseStatistics(SampleOrganDose({1, 99}, {0, 0}, 40, 50), 1);
   EXPECT_EQ(s.fD50, 0);
   EXPECT_EQ(s.fV95, 0);
   std::ostringstream out;
   out << s.fHI;
   EXPECT_EQ(out.str(), "nan");
}

TEST(DoseStatistics, VolumeCountsSamplesAtTheDoseOrAbove)
{
   const std::vector<double> samples = {1, 2, 2, 3};
   EXPECT_EQ(VolumeAtDose(samples, 0), 100);
   EXPECT_EQ(VolumeAtDose(samples, 2), 75);
   EXPECT_EQ(VolumeAtDose(samples, 2.5), 25);
   EXPECT_EQ(VolumeAtDose(samples, 3), 25);
   EXPECT_EQ(VolumeAtDose(samples, 3.0001), 0);
   EXPECT_EQ(VolumeAtDose({}, 1), 0);
}

namespace {

// A plan whose fitted total is 1 Gy up to 50 mm and 0.5 Gy beyond, with a
// physical total of half that, and three organ lines.
class EvaluationTest : public ::testing::Test {
protected:
   void SetUp() override
   {
      gROOT->SetBatch(kTRUE);
      for (int b = 1; b <= 50; ++b) {
         const double bio = b <= 25 ? 1 : 0.5;
         fSet.fDepot->SetBinContent(b, bio);
         fSet.fDepotPhys->SetBinContent(b, bio / 2);
      }
      fOrgans = {{"TUMEUR", 10, 20}, {"MOELLE EPINIERE", 60, 70}, {"TUMEUR", 80, 90.5}};
   }

   ScratchDir fDir;
   PlotterProbe fSet;
   std::vector<OrganRange> fOrgans;
};

} // namespace

TEST_F(EvaluationTest, StatisticsLinesInFileOrder)
{
   PlanEvaluation evaluation(&fSet, fOrgans, 1);
   evaluation.Evaluate();
   CaptureOutput out;
   evaluation.PrintStatistics(std::cout);
   const std::vector<std::string> expected = {
      "DVH TUMEUR 10-20 mm: Dmin=1 Dmean=1 Dmax=1 D98=1 D95=1 D50=1 D2=1 Gy V95=100 % HI=0",
      "DVH MOELLE EPINIERE 60-70 mm: Dmin=0.5 Dmean=0.5 Dmax=0.5 D98=0.5 D95=0.5 D50=0.5 D2=0.5 Gy",
      "DVH TUMEUR 80-90.5 mm: Dmin=0.5 Dmean=0.5 Dmax=0.5 D98=0.5 D95=0.5 D50=0.5 D2=0.5 Gy V95=0 % HI=0",
   };
   EXPECT_EQ(out.Lines(), expected);
}

TEST_F(EvaluationTest, TableOfCumulativeCurves)
{
   PlanEvaluation evaluation(&fSet, fOrgans, 1);
   evaluation.Evaluate();
   const std::string file = fDir.File("DVH-IRRAD_P.txt");
   evaluation.WriteTable(file.c_str());
   EXPECT_FALSE(fSet.TestBit(ProfilePlotter::kFileWriteFailed));
   std::istringstream in(ReadText(file));
   std::vector<std::string> lines;
   for (std::string line; std::getline(in, line);)
      lines.push_back(line);
   ASSERT_EQ(lines.size(), 202u);
   EXPECT_EQ(lines[0], "# dose_Gy TUMEUR:10-20 MOELLE_EPINIERE:60-70 TUMEUR:80-90.5 phys:TUMEUR:10-20 "
                       "phys:MOELLE_EPINIERE:60-70 phys:TUMEUR:80-90.5");
   // Steps of 1.2 Gy / 200: at 0.3 Gy the physical doses of 0.25 Gy are
   // passed, at 0.6 Gy the biological 0.5 Gy, at 1.2 Gy everything.
   EXPECT_EQ(lines[1], "0 100 100 100 100 100 100");
   EXPECT_EQ(lines[1 + 50], "0.3 100 100 100 100 0 0");
   EXPECT_EQ(lines[1 + 100], "0.6 100 0 0 0 0 0");
   EXPECT_EQ(lines[201], "1.2 0 0 0 0 0 0");
   EXPECT_EQ(ReadText(file).back(), '\n');

   // A file that cannot be made is reported and flagged, as the plan's others.
   CaptureOutput out(std::cerr);
   evaluation.WriteTable(fDir.Path().c_str());
   EXPECT_TRUE(fSet.TestBit(ProfilePlotter::kFileWriteFailed));
   EXPECT_EQ(out.Text(), "Cannot open file \"" + fDir.Path() + "\".\n");
}

TEST_F(EvaluationTest, CanvasHoldsOneCurvePerOrganAndTheLegend)
{
   PlanEvaluation evaluation(&fSet, fOrgans, 1);
   evaluation.Evaluate();
   TCanvas canvas("TPS_dvh", "DVH", 700, 500);
   evaluation.Draw();
   std::vector<TGraph *> curves;
   TLegend *legend = nullptr;
   for (TObject *obj : *canvas.GetListOfPrimitives()) {
      if (auto *g = dynamic_cast<TGraph *>(obj)) curves.push_back(g);
      if (auto *l = dynamic_cast<TLegend *>(obj)) legend = l;
   }
   ASSERT_EQ(curves.size(), 3u);
   ASSERT_NE(legend, nullptr);
   const Color_t colours[] = {433, 632, 433};
   const Style_t styles[] = {1, 1, 2};
   const char *labels[] = {"TUMEUR 10-20 mm", "MOELLE EPINIERE 60-70 mm", "TUMEUR 80-90.5 mm"};
   TList *entries = legend->GetListOfPrimitives();
   ASSERT_EQ(entries->GetSize(), 3);
   int i = 0;
   for (TObject *obj : *entries) {
      SCOPED_TRACE(labels[i]);
      auto *entry = static_cast<TLegendEntry *>(obj);
      EXPECT_EQ(entry->GetObject(), curves[i]);
      EXPECT_STREQ(entry->GetLabel(), labels[i]);
      EXPECT_STREQ(entry->GetOption(), "l");
      EXPECT_EQ(curves[i]->GetLineColor(), colours[i]);
      EXPECT_EQ(curves[i]->GetLineStyle(), styles[i]);
      EXPECT_EQ(curves[i]->GetLineWidth(), 2);
      EXPECT_STREQ(canvas.GetListOfPrimitives()->GetOptionOf(curves[i]), i == 0 ? "al" : "l");
      EXPECT_EQ(curves[i]->GetN(), PlanEvaluation::kDoseSteps);
      EXPECT_EQ(curves[i]->GetY()[0], 100);
      EXPECT_EQ(curves[i]->GetY()[PlanEvaluation::kDoseSteps - 1], 0);
      ++i;
   }
   TH1F *frame = curves[0]->GetHistogram();
   EXPECT_STREQ(frame->GetXaxis()->GetTitle(), "Biological dose (Gy)");
   EXPECT_STREQ(frame->GetYaxis()->GetTitle(), "Volume (%)");
   EXPECT_DOUBLE_EQ(frame->GetXaxis()->GetXmax(), 1.2);
}

// A weight edited on the weights pad: the plan takes it (RedrawProfile),
// and the statistics and the DVH canvas follow it.
TEST(PlanEvaluationEdit, CurvesFollowAnEditedWeight)
{
   gROOT->SetBatch(kTRUE);
   ScratchDir dir;
   for (int i = 1; i <= 40; ++i)
      dir.Write("Proton_" + std::to_string(i) + ".txt", BraggText(2 * i - 1, 3));
   PlotterProbe set;
   Load(set, dir);
   set.SetWeight(10, 1.0 / ProfilePlotter::kGrayPerMeV);
   set.fSelectedProfiles = {10};
   TCanvas *plan = new TCanvas("TPS_res", "TPS", 600, 400);
   set.DrawWithWeights(true);
   TCanvas *dvh = new TCanvas("TPS_dvh", "DVH", 700, 500);
   PlanEvaluation evaluation(&set, {{"TUMEUR", 4, 8}}, 1);
   evaluation.Evaluate();
   evaluation.Draw();
   evaluation.SetCanvas(dvh);
   const double oldMax = evaluation.GetStatistics(0).fMax;

   // The only weight halved: every dose of the tumour halves.
   TVirtualPad *weightsPad = plan->GetPad(1);
   auto *weights = (TGraph *)weightsPad->FindObject("profilesWeights");
   weights->SetPoint(2, 10, 0.5 / ProfilePlotter::kGrayPerMeV);
   weightsPad->cd();
   gTQSender = weightsPad;
   CaptureOutput out;
   evaluation.WeightsEdited();
   gTQSender = nullptr;

   EXPECT_NEAR(evaluation.GetStatistics(0).fMax, oldMax / 2, 1e-6);
   ASSERT_EQ(out.Lines().size(), 1u);
   EXPECT_EQ(out.Lines()[0].rfind("DVH TUMEUR 4-8 mm: ", 0), 0u) << out.Text();
   // The curve drawn again ends at 1.2 times the new largest dose.
   EXPECT_EQ(dvh->GetListOfPrimitives()->GetSize(), 2);
   auto *curve = dynamic_cast<TGraph *>(dvh->GetListOfPrimitives()->First());
   ASSERT_NE(curve, nullptr);
   EXPECT_NEAR(curve->GetX()[PlanEvaluation::kDoseSteps - 1], 1.2 * oldMax / 2, 1e-6);
   EXPECT_EQ(gPad, plan);

   // Once its canvas is closed, the statistics still follow, nothing is drawn.
   evaluation.CanvasClosed();
   delete dvh;
   gTQSender = weightsPad;
   evaluation.WeightsEdited();
   gTQSender = nullptr;
   delete plan;
}
