// Plan output: the weights file, the dose and EBR table, and what the plan
// display puts into which pad.
#include "CommandOutput.h"
#include "PlotterProbe.h"

#include "TCanvas.h"
#include "TF1.h"
#include "TGraph.h"
#include "TH1F.h"
#include "THStack.h"
#include "TList.h"
#include "TQObject.h"
#include "TROOT.h"
#include "TVirtualPad.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace {

// The primitives of a pad as (class name, object) pairs.
std::vector<std::pair<std::string, TObject *>> Primitives(TVirtualPad *pad)
{
   // Lists only what lies directly in the pad, in drawing order; the contents of a sub-pad need a
   // call of their own. The pointers are borrowed and hold only until the pad is cleared or drawn
   // anew.
   std::vector<std::pair<std::string, TObject *>> objects;
   for (TObject *obj : *pad->GetListOfPrimitives())
      objects.emplace_back(obj->ClassName(), obj);
   return objects;
}

int Count(TVirtualPad *pad, const std::string &className)
{
   int n = 0;
   // The class name must be equal, so objects of a derived class are not counted.
   for (const auto &p : Primitives(pad))
      n += p.first == className;
   return n;
}

} // namespace

// Starts each test with profiles 1 to 7 in the weights map, all at 0. These entries decide which
// indices of a weights file are known, and no projectile data needs to be loaded for that.
class PlanFilesTest : public ::testing::Test {
protected:
   void SetUp() override
   {
      for (int i = 1; i <= 7; ++i)
         fSet.fWeights[i] = 0;
   }
   ScratchDir fDir;
   PlotterProbe fSet;
};

TEST_F(PlanFilesTest, WeightsFileRoundTrip)
{
   // Only weights above zero are written, so the -2 of profile 5 and the zeros leave no record.
   // Numbers keep six significant digits: 1234567 is written as 1.23457e+06 and comes back as
   // 1234570.
   fSet.fWeights[3] = 0.5;
   fSet.fWeights[7] = 1234567.0;
   fSet.fWeights[5] = -2;
   fSet.WriteInFile(fDir.File("w.txt").c_str());
   EXPECT_EQ(ReadText(fDir.File("w.txt")), "0.5 profile_number=3\n1.23457e+06 profile_number=7\n");
   EXPECT_FALSE(fSet.TestBit(ProfilePlotter::kFileWriteFailed));

   // With every weight at 9 beforehand, the zeros found after reading show that the file replaces
   // the whole plan: profiles that it does not name are reset and do not keep their old weight.
   fSet.SetAllWeightsTo(9);
   fSet.ReadFromFile(fDir.File("w.txt").c_str());
   EXPECT_EQ(fSet.fWeights, (std::map<int, double>{{1, 0}, {2, 0}, {3, 0.5}, {4, 0}, {5, 0}, {6, 0}, {7, 1234570}}));
}

TEST_F(PlanFilesTest, WeightsFileRecordsThatApplyNothing)
{
   // The first three records have another key, an index without a profile and an index that is no
   // number. Only the unknown index is reported, and the fourth record shows that reading goes on
   // after all of them.
   fDir.Write("w.txt", "2.5 weight=3\n1.5 profile_number=12\n0.25 profile_number=x\n4 profile_number=2\n");
   CaptureOutput out;
   fSet.ReadFromFile(fDir.File("w.txt").c_str());
   EXPECT_EQ(out.Text(), "index 12 non tabulee\n");
   EXPECT_EQ(fSet.GetWeight(2), 4);
   EXPECT_EQ(fSet.GetWeight(3), 0);
   // Still seven entries: refusing index 12 must not add it to the map.
   EXPECT_EQ(fSet.fWeights.size(), 7u);
}

// An index that does not fit an int is named as written, not cut down to
// one that names a profile.
TEST_F(PlanFilesTest, WeightsFileIndexBeyondInt)
{
   struct Case {
      const char *record;
      const char *message;
   };
   // Cut to 32 bits, 4294967297 (2^32 + 1) and -4294967295 (-2^32 + 1) would both become 1, a
   // profile that exists. 2147483648 is the first value above the int range, the row of nines
   // exceeds 64 bits too, and 2147483647 fits an int but names no profile.
   const Case cases[] = {
      {"2.5 profile_number=4294967297\n", "index 4294967297 non tabulee\n"},
      {"2.5 profile_number=-4294967295\n", "index -4294967295 non tabulee\n"},
      {"2.5 profile_number=2147483648\n", "index 2147483648 non tabulee\n"},
      {"2.5 profile_number=99999999999999999999999\n", "index 99999999999999999999999 non tabulee\n"},
      {"2.5 profile_number=2147483647\n", "index 2147483647 non tabulee\n"},
   };
   for (const Case &c : cases) {
      SCOPED_TRACE(c.record);
      fDir.Write("w.txt", std::string(c.record) + "3 profile_number=2\n");
      CaptureOutput out;
      fSet.ReadFromFile(fDir.File("w.txt").c_str());
      EXPECT_EQ(out.Text(), c.message);
      // Profile 1 is where a wrapped index would have put the 2.5; the valid record after it must
      // still reach profile 2.
      EXPECT_EQ(fSet.GetWeight(1), 0);
      EXPECT_EQ(fSet.GetWeight(2), 3);
      EXPECT_EQ(fSet.fWeights.size(), 7u);
   }
}

TEST_F(PlanFilesTest, WeightsFileLastRecordWithoutLineEnd)
{
   fDir.Write("w.txt", "0.5 profile_number=3\n2 profile_number=6");
   fSet.ReadFromFile(fDir.File("w.txt").c_str());
   EXPECT_EQ(fSet.GetWeight(3), 0.5);
   EXPECT_EQ(fSet.GetWeight(6), 2);
}

TEST_F(PlanFilesTest, UnopenableFilesAreReported)
{
   fSet.fWeights[2] = 3;
   const std::string missing = fDir.File("none/w.txt");
   CaptureOutput out(std::cerr);
   fSet.ReadFromFile(missing.c_str());
   // The weights are reset only once the file is open, so a failed read keeps the plan. It does
   // not touch the write flag either.
   EXPECT_EQ(fSet.GetWeight(2), 3);
   EXPECT_FALSE(fSet.TestBit(ProfilePlotter::kFileWriteFailed));
   fSet.WriteInFile(missing.c_str());
   EXPECT_TRUE(fSet.TestBit(ProfilePlotter::kFileWriteFailed));
   fSet.WriteDoseAndEBR(fDir.File("table.txt").c_str());
   // A successful write clears the flag, which therefore tells of the latest write and not of an
   // earlier one.
   EXPECT_FALSE(fSet.TestBit(ProfilePlotter::kFileWriteFailed));
   // A directory cannot be opened for writing as a file, which gives a failure that does not
   // depend on a missing parent.
   fSet.WriteDoseAndEBR(fDir.Path().c_str());
   EXPECT_TRUE(fSet.TestBit(ProfilePlotter::kFileWriteFailed));
   const std::string quoted = "\"" + missing + "\".";
   EXPECT_EQ(out.Lines(), (std::vector<std::string>{"Cannot open file " + quoted, "Cannot open file " + quoted,
                                                     "Cannot open file \"" + fDir.Path() + "\"."}));
}

// A write that fails half-way, as on a full disk (a file-size limit makes
// every write past 64 bytes fail): the failure is said and flagged, the
// table or weights file of that name keeps its earlier bytes, and no
// temporary is left beside it.
TEST_F(PlanFilesTest, AFailedWriteLeavesTheEarlierFile)
{
   // Twenty records of 29 or 30 bytes go far beyond the limit of 64, as do the 50 lines of the
   // table.
   for (int i = 1; i <= 20; ++i)
      fSet.fWeights[i] = 1234567 + i;
   struct rlimit unlimited;
   ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
   // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
   // write return an error that the code under test can handle.
   std::signal(SIGXFSZ, SIG_IGN);
   for (bool table : {true, false}) {
      SCOPED_TRACE(table ? "table" : "weights");
      const std::string file = fDir.File("out.txt");
      std::ofstream(file) << "the earlier plan\n";
      struct rlimit small = unlimited;
      // Only the soft limit is lowered; the hard one stays, so that the process may raise the
      // limit again afterwards.
      small.rlim_cur = 64;
      CaptureOutput err(std::cerr);
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
      if (table)
         fSet.WriteDoseAndEBR(file.c_str());
      else
         fSet.WriteInFile(file.c_str());
      // Lifted before the checks, so that the limit does not hit other files written by this
      // process, such as the earlier plan of the next round.
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
      EXPECT_TRUE(fSet.TestBit(ProfilePlotter::kFileWriteFailed));
      EXPECT_EQ(err.Lines(), std::vector<std::string>{"Cannot write file \"" + file + "\"."});
      EXPECT_EQ(ReadText(file), "the earlier plan\n");
      // One entry means that out.txt is alone in the directory.
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fDir.Path()), {}), 1);
   }
   std::signal(SIGXFSZ, SIG_DFL);
}

TEST_F(PlanFilesTest, DoseAndEbrTable)
{
   // Bin b stands for the depth 2b - 1 mm and gives line b - 1 of the table, so bin 11 is the line
   // of 21 mm. A line holds the depth, the physical dose and the EBR, which is fDepot divided by
   // fDepotPhys: 1.2 / 1.0 = 1.2.
   fSet.fDepot->SetBinContent(11, 1.2);
   fSet.fDepotPhys->SetBinContent(11, 1.0);
   fSet.fDepot->SetBinContent(12, 0.5); // no physical dose: EBR 0
   fSet.fDepotPhys->SetBinContent(13, 0.000123456789);
   // The ratio is taken from the full values and not from the rounded dose that is printed, and
   // comes out as 1.1.
   fSet.fDepot->SetBinContent(13, 0.000123456789 * 1.1);
   fSet.WriteDoseAndEBR(fDir.File("table.txt").c_str());

   std::vector<std::string> lines;
   std::istringstream in(ReadText(fDir.File("table.txt")));
   for (std::string line; std::getline(in, line);)
      lines.push_back(line);
   ASSERT_EQ(lines.size(), 50u);
   EXPECT_EQ(lines[0], "1 0 0");
   EXPECT_EQ(lines[10], "21 1 1.2");
   EXPECT_EQ(lines[11], "23 0 0");
   EXPECT_EQ(lines[12], "25 0.000123457 1.1");
   EXPECT_EQ(lines[49], "99 0 0");
   EXPECT_EQ(ReadText(fDir.File("table.txt")).back(), '\n');
}

// Loads 40 profiles from files written for the test and makes a canvas the current pad, since the
// plan is drawn into the current pad. Tests set weights or a selection, draw, and then inspect the
// primitives of the canvas and its pads.
class DisplayTest : public ::testing::Test {
protected:
   void SetUp() override
   {
      // Batch mode keeps ROOT from opening windows, so the tests run without a display.
      gROOT->SetBatch(kTRUE);
      for (int i = 1; i <= 40; ++i)
         fDir.Write("Proton_" + std::to_string(i) + ".txt", BraggText(2 * i - 1, 3));
      // Holds back what loading prints, until the end of SetUp.
      CaptureOutput quiet;
      fSet.SetProjectile("Proton", fDir.Path().c_str());
      fCanvas = new TCanvas("display", "display", 600, 400);
      fCanvas->cd();
   }

   // The canvas refers to the set's totals: it goes first.
   void TearDown() override { delete fCanvas; }

   // Needs a DrawWithWeights(true) before it: without that call the canvas has no pad 1 to search.
   TGraph *WeightsGraph() { return (TGraph *)fCanvas->GetPad(1)->FindObject("profilesWeights"); }

   ScratchDir fDir;
   PlotterProbe fSet;
   TCanvas *fCanvas = nullptr;
};

TEST_F(DisplayTest, WeightsWindowFollowsSelectionOrWeights)
{
   struct Case {
      std::set<int> selection;
      std::map<int, double> weights;
      int lo, hi;
   };
   // The window reaches two profiles beyond the selection on either side, kept within 1 to 40: 12
   // to 15 gives 10 to 17, and 1 to 2 gives 1 to 4. Without a selection the profiles with a weight
   // take its place, so 8 gives 6 to 10. With neither, the last three are shown.
   const Case cases[] = {
      {{12, 13, 14, 15}, {{13, 2.5}}, 10, 17},
      {{1, 2}, {}, 1, 4},
      {{}, {{8, 1.5}}, 6, 10},
      {{}, {}, 38, 40},
   };
   for (const Case &c : cases) {
      SCOPED_TRACE(c.lo);
      // The set is shared by all rows, so weights left by the row before would shift the window of
      // the third and fourth.
      fSet.SetAllWeightsTo(0);
      for (const auto &w : c.weights)
         fSet.SetWeight(w.first, w.second);
      fSet.fSelectedProfiles = c.selection;
      fSet.DrawWithWeights(true);
      // Drawing moves through the sub-pads and must leave the canvas current again, or the next
      // row would be drawn inside a pad.
      EXPECT_EQ(gPad, fCanvas);
      TGraph *g = WeightsGraph();
      ASSERT_NE(g, nullptr);
      ASSERT_EQ(g->GetN(), c.hi - c.lo + 1);
      for (int k = 0; k < g->GetN(); ++k) {
         EXPECT_EQ(g->GetX()[k], c.lo + k);
         EXPECT_EQ(g->GetY()[k], fSet.GetWeight(c.lo + k));
      }
      EXPECT_EQ(g->GetMarkerStyle(), 20);
      EXPECT_STREQ(fCanvas->GetPad(1)->GetListOfPrimitives()->GetOptionOf(g), "apl");
   }
}

TEST_F(DisplayTest, TwoPadLayoutAndTitles)
{
   fSet.SetWeight(5, 2.0);
   fSet.DrawWithWeights(true);
   ASSERT_NE(fCanvas->GetPad(1), nullptr);
   ASSERT_NE(fCanvas->GetPad(2), nullptr);
   EXPECT_EQ(Count(fCanvas, "TPad"), 2);
   TGraph *g = WeightsGraph();
   EXPECT_STREQ(g->GetHistogram()->GetXaxis()->GetTitle(), "Profile number");
   EXPECT_STREQ(g->GetHistogram()->GetYaxis()->GetTitle(), "Fluency (Proton/mm^{2})");
   TVirtualPad *dose = fCanvas->GetPad(2);
   EXPECT_EQ(Count(dose, "THStack"), 1);
   // One curve, as only profile 5 has a weight.
   EXPECT_EQ(Count(dose, "TGraph"), 1);

   // The axis title follows the dose mode: a fluency for absolute dose, arbitrary units for
   // relative dose. The second draw must therefore make the title anew.
   fSet.SetDoseMode(ProfilePlotter::kRelativeDose);
   fSet.DrawWithWeights(true);
   EXPECT_STREQ(WeightsGraph()->GetHistogram()->GetYaxis()->GetTitle(), "Weight (arbitrary units)");
}

TEST_F(DisplayTest, DrawOptionsTable)
{
   fSet.SetWeight(3, 1.0);
   fSet.SetWeight(4, 2.0);
   fSet.AddDoseFunction(new TF1("Tum01", "[DoseTumeur]", 4, 8));
   fSet.ComputeProfile();
   struct Case {
      ProfilePlotter::weightMode mode;
      const char *option;
      int totals, curves, targets;
   };
   // The weight mode sets the number of totals in the stack, from one to three, and the option
   // adds the rest: "tumours" the target function, "all" also the curves of profiles 3 and 4.
   // Options are case-sensitive, so "All" adds nothing.
   const Case cases[] = {
      {ProfilePlotter::kPhys, "", 1, 0, 0},    {ProfilePlotter::kBio, "", 2, 0, 0},
      {ProfilePlotter::kNorm, "", 3, 0, 0},    {ProfilePlotter::kBio, "tumours", 2, 0, 1},
      {ProfilePlotter::kBio, "all", 2, 2, 1}, {ProfilePlotter::kBio, "All", 2, 0, 0},
   };
   for (const Case &c : cases) {
      SCOPED_TRACE(c.option);
      // Removes the primitives of the previous row, which would otherwise be counted again.
      fCanvas->Clear();
      fCanvas->cd();
      fSet.SetWeightMode(c.mode);
      fSet.Draw(c.option);
      ASSERT_EQ(Count(fCanvas, "THStack"), 1);
      THStack *stack = nullptr;
      for (const auto &p : Primitives(fCanvas))
         if (p.first == "THStack")
            stack = (THStack *)p.second;
      EXPECT_STREQ(fCanvas->GetListOfPrimitives()->GetOptionOf(stack), "nostack");
      EXPECT_EQ(stack->GetHists()->GetSize(), c.totals);
      EXPECT_EQ(stack->GetHists()->FindObject("hDepotPhys") != nullptr, true);
      EXPECT_EQ(Count(fCanvas, "TGraph"), c.curves);
      EXPECT_EQ(Count(fCanvas, "TF1"), c.targets);
   }
}

TEST_F(DisplayTest, ProfileCurvesAddUpToThePhysicalTotal)
{
   fSet.SetWeight(3, 1.0);
   fSet.SetWeight(4, 2.0);
   fSet.ComputeProfile();
   fSet.Draw("all");
   std::vector<TGraph *> curves;
   for (const auto &p : Primitives(fCanvas))
      if (p.first == "TGraph")
         curves.push_back((TGraph *)p.second);
   ASSERT_EQ(curves.size(), 2u);
   EXPECT_EQ(curves[0]->GetLineColor(), 632);
   // Graph points count from 0 and histogram bins from 1, so point b - 1 belongs to bin b. The
   // curves carry their weights already, and their plain sum must give the total.
   for (int b = 1; b <= 50; ++b)
      EXPECT_FLOAT_EQ(curves[0]->GetY()[b - 1] + curves[1]->GetY()[b - 1],
                      fSet.fDepotPhys->GetBinContent(b) + 0.f);
}

TEST_F(DisplayTest, EditedWeightsAreTakenBack)
{
   fSet.SetWeight(10, 1.0);
   fSet.SetWeight(12, 1.0);
   fSet.fSelectedProfiles = {10, 11, 12};
   fSet.DrawWithWeights(true); // window 8 to 14
   TGraph *g = WeightsGraph();
   // The window starts at 8, so point 2 is profile 10 and point 3 is profile 11. The negative
   // weight becomes 0 and the point moves back to x = 10, as checked below.
   g->SetPoint(2, 10.4, -3); // profile 10 dragged down and sideways
   g->SetPoint(3, 11, 0.75);

   // RedrawProfile finds the edited pad through gTQSender, ROOT's global for the object sending a
   // signal. No signal is sent here, so the test sets it by hand and clears it afterwards, leaving
   // no pointer to a pad that is deleted later.
   gTQSender = fCanvas->GetPad(1);
   fSet.RedrawProfile();
   gTQSender = nullptr;

   EXPECT_EQ(fSet.GetWeight(10), 0);
   EXPECT_EQ(fSet.GetWeight(11), 0.75);
   EXPECT_EQ(fSet.GetWeight(12), 1.0);
   EXPECT_EQ(g->GetX()[2], 10);
   EXPECT_EQ(g->GetY()[2], 0);
   // The same graph is corrected in place; it must not be replaced while the user is editing it.
   EXPECT_EQ(WeightsGraph(), g);
   EXPECT_EQ(gPad, fCanvas);
   // Both profiles are on their plateau of 1 at 9 mm.
   EXPECT_FLOAT_EQ(fSet.fDepotPhys->GetBinContent(5), 1.75 * ProfilePlotter::kGrayPerMeV);
   // Profile 10 is now at 0 and drops out, leaving the curves of 11 and 12.
   EXPECT_EQ(Count(fCanvas->GetPad(2), "TGraph"), 2);
}

// Points of the weights graph that stand for no profile, such as one added
// on the pad, are left out of the plan.
TEST_F(DisplayTest, PointsWithoutProfileAreSkipped)
{
   fSet.SetWeight(39, 1.0);
   fSet.fSelectedProfiles = {38, 39, 40};
   fSet.DrawWithWeights(true); // window 36 to 40
   TGraph *g = WeightsGraph();
   ASSERT_EQ(g->GetN(), 5);
   // The graph has points 0 to 4, so setting points 5 and 6 lengthens it, as adding points on the
   // pad would. Point 4 is profile 40, a valid edit that must still be taken.
   g->SetPoint(5, 41, 2.0);
   g->SetPoint(6, 42, 3.0);
   g->SetPoint(4, 40, 0.5);

   gTQSender = fCanvas->GetPad(1);
   fSet.RedrawProfile();
   gTQSender = nullptr;

   EXPECT_EQ(fSet.fWeights.size(), 40u);
   // Looked up with count, since operator[] on the map would itself create the entry.
   EXPECT_EQ(fSet.fWeights.count(41), 0u);
   EXPECT_EQ(fSet.GetWeight(40), 0.5);
   EXPECT_EQ(fSet.GetWeight(39), 1.0);
   EXPECT_EQ(Count(fCanvas->GetPad(2), "TGraph"), 2);
}
