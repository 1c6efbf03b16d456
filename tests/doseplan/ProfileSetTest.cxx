// The profile set: initial state, accessors, loading of the pristine
// profiles, the X-ray library, the weighted totals and the scale factors.
#include "PlotterProbe.h"

#include "TGraph.h"
#include "TH1F.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

// Matches a whole line exactly, so a caller must build the full text, path included; a line that
// merely contains it does not count. It works on the list from CaptureOutput::Lines(), which has
// the line ends removed.
bool Has(const std::vector<std::string> &lines, const std::string &line)
{
   return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

TEST(ProfilePlotter, NewSetIsEmptyWithThreeTotals)
{
   PlotterProbe set;
   EXPECT_TRUE(set.fWeights.empty());
   EXPECT_TRUE(set.fGraphs.empty());
   EXPECT_TRUE(set.fProfiles.empty());
   EXPECT_STREQ(set.GetProjectile(), "");
   EXPECT_STREQ(set.GetDirectory(), "");
   EXPECT_EQ(set.GetWeightMode(), ProfilePlotter::kBio);
   EXPECT_EQ(set.GetModeString(), TString("Bio"));
   EXPECT_EQ(set.GetDoseMode(), ProfilePlotter::kAbsoluteDose);
   // Compared exactly rather than within a tolerance, because the absolute-dose totals and the
   // fitted weights are both scaled by this factor.
   EXPECT_EQ(ProfilePlotter::kGrayPerMeV, 1.6021764620000002e-07);

   struct Total {
      TH1F *h;
      const char *name, *title;
      int colour;
   };
   // The three totals differ in name, title and colour but must share one binning, since the tests
   // below compare them bin by bin with the same graphs.
   for (const Total &t : {Total{set.fDepot, "hDepot", "Depot total", 1},
                          Total{set.fDepotPhys, "hDepotPhys", "Depot Physique total", 600},
                          Total{set.fDepotNorm, "hDepotNorm", "Depot Normalise total", 436}}) {
      SCOPED_TRACE(t.name);
      EXPECT_STREQ(t.h->GetName(), t.name);
      EXPECT_STREQ(t.h->GetTitle(), t.title);
      // 50 bins over 0 to 100 are 2 wide, so bin b covers [2b-2, 2b) and has its centre at 2b-1:
      // depth 21 lies in bin 11. The depths and bin numbers throughout these tests depend on this
      // grid.
      EXPECT_EQ(t.h->GetNbinsX(), 50);
      EXPECT_EQ(t.h->GetXaxis()->GetXmin(), 0);
      EXPECT_EQ(t.h->GetXaxis()->GetXmax(), 100);
      EXPECT_EQ(t.h->GetEntries(), 0);
      EXPECT_EQ(t.h->GetLineColor(), t.colour);
      EXPECT_STREQ(t.h->GetOption(), "hist");
      EXPECT_TRUE(t.h->TestBit(TH1::kNoStats));
   }
   EXPECT_EQ(set.fDepot->GetLineWidth(), 2);
}

TEST(ProfilePlotter, UnknownIndexChangesNothing)
{
   PlotterProbe set;
   // Fills the weights alone, without graphs or profiles. That is why GetGraph(3) is null below
   // even though index 3 has a weight.
   for (int i = 1; i <= 5; ++i)
      set.fWeights[i] = 0.5;
   CaptureOutput out;
   set.SetWeight(7, 2.0);
   EXPECT_EQ(out.Text(), "index 7 non tabulee\n");
   EXPECT_EQ(set.GetWeight(7), 0);
   // Checked after both the write and the read of index 7: neither may insert an entry, as a plain
   // operator[] on the map would.
   EXPECT_EQ(set.fWeights.size(), 5u);
   EXPECT_EQ(set.GetGraph(3), nullptr);

   // SetAllWeightsTo changes entries that exist and creates none, so an empty set stays empty.
   PlotterProbe empty;
   empty.SetAllWeightsTo(1.5);
   EXPECT_TRUE(empty.fWeights.empty());
}

TEST(ProfilePlotter, ModesNameTheFamilyAndTheEvaluatedTotal)
{
   PlotterProbe set;
   struct Case {
      ProfilePlotter::weightMode mode;
      const char *name;
      TH1F *total;
   };
   // The last case casts 3, which is none of the three named modes: it has an empty name and falls
   // back to the "Bio" total, so GetEvalHisto still returns a histogram.
   for (const Case &c : {Case{ProfilePlotter::kPhys, "Phys", set.fDepotPhys},
                         Case{ProfilePlotter::kBio, "Bio", set.fDepot},
                         Case{ProfilePlotter::kNorm, "Norm", set.fDepotNorm},
                         Case{(ProfilePlotter::weightMode)3, "", set.fDepot}}) {
      set.SetWeightMode(c.mode);
      EXPECT_EQ(set.GetModeString(), TString(c.name));
      EXPECT_EQ(set.GetEvalHisto(), c.total);
   }
}

TEST(ProfilePlotter, ProjectileNamesTheDirectoryByDefault)
{
   PlotterProbe set;
   CaptureOutput out;
   // With a null directory the projectile's name doubles as the path, here the relative path
   // "C12".
   set.SetProjectile("C12", nullptr);
   EXPECT_STREQ(set.GetDirectory(), "C12");
   EXPECT_STREQ(set.GetProjectile(), "C12");

   PlotterProbe unnamed;
   // An empty projectile name is refused with a message even though a directory is given. The
   // capture is still the one opened above, so the message is searched for among the lines of both
   // calls.
   unnamed.SetProjectile("", "somewhere");
   EXPECT_TRUE(unnamed.fWeights.empty());
   EXPECT_TRUE(Has(out.Lines(), "Indiquer un projectile."));
}

TEST(ProfilePlotter, LoadingFillsBinsGraphsAndWeights)
{
   ScratchDir dir;
   std::vector<std::vector<double>> groups;
   // One group per bin, at the bin centres 1, 3, ..., 99. LET rises from 0.1 to 5.0 and EBR from
   // 1.00 to 1.49, so a shifted or swapped column shows up in the comparison.
   for (int b = 0; b < 50; ++b)
      groups.push_back({1. + 2 * b, 0.1 * (b + 1), 1. + 0.01 * b});
   dir.Write("Proton_all.txt", ProfileText(groups));

   PlotterProbe set;
   Load(set, dir);
   ASSERT_EQ(set.fWeights.size(), 1u);
   // A loaded profile starts with weight 0 and adds nothing to the totals until a weight is set.
   // Numbering starts at 1, not 0.
   EXPECT_EQ(set.GetWeight(1), 0);
   TH1F *let = set.fProfiles[1]["LET"];
   TH1F *ebr = set.fProfiles[1]["EBR"];
   TGraph *phys = set.GetGraph(1);
   ASSERT_NE(phys, nullptr);
   EXPECT_STREQ(phys->GetName(), "Dose_0001_Phys");
   EXPECT_STREQ(set.fGraphs[1]["Bio"]->GetName(), "Dose_0001_Bio");
   EXPECT_STREQ(set.fGraphs[1]["Norm"]->GetName(), "Dose_0001_Norm");
   ASSERT_EQ(phys->GetN(), 50);
   for (int b = 1; b <= 50; ++b) {
      // TH1F stores floats, so the expected double is rounded to float first; without the cast 0.1
      // would not compare equal.
      EXPECT_EQ(let->GetBinContent(b), (float)groups[b - 1][1]);
      EXPECT_EQ(ebr->GetBinContent(b), (float)groups[b - 1][2]);
      // Graph points count from 0 and bins from 1: point b-1 holds the centre and content of bin
      // b, for instance point 10 is bin 11 at depth 21.
      EXPECT_EQ(phys->GetX()[b - 1], 2. * b - 1);
      EXPECT_EQ(phys->GetY()[b - 1], (float)groups[b - 1][1]);
   }
   // The normalised curve peaks at 1; the biological one is LET times EBR.
   TGraph *norm = set.fGraphs[1]["Norm"];
   EXPECT_DOUBLE_EQ(*std::max_element(norm->GetY(), norm->GetY() + 50), 1.0);
   EXPECT_FLOAT_EQ(set.fGraphs[1]["Bio"]->GetY()[10], (float)groups[10][1] * (float)groups[10][2]);
}

TEST(ProfilePlotter, GroupsInOneBinAddAndOutOfRangeDepthsAreIgnored)
{
   ScratchDir dir;
   // 10.2 and 11.9 both fall in bin 6, [10, 12). 100 is the excluded upper edge and goes to the
   // overflow, -1 to the underflow.
   dir.Write("Proton_x.txt", "10.2 1.5 1.0\n11.9 2.5 0.5\n100 9 9\n-1 9 9\n");
   PlotterProbe set;
   Load(set, dir);
   TH1F *let = set.fProfiles[1]["LET"];
   EXPECT_FLOAT_EQ(let->GetBinContent(6), 4.0);
   // EBR is summed like LET, 1.0 + 0.5 = 1.5, and not averaged over the groups of the bin.
   EXPECT_FLOAT_EQ(set.fProfiles[1]["EBR"]->GetBinContent(6), 1.5);
   TGraph *phys = set.GetGraph(1);
   // Summing over the whole graph shows that the two 9s outside the grid reach no point of it: the
   // 4.0 of bin 6 is all there is.
   double sum = 0;
   for (int i = 0; i < phys->GetN(); ++i)
      sum += phys->GetY()[i];
   EXPECT_FLOAT_EQ(sum, 4.0);
}

// Bad or partial profile files: what is loaded and what is said about it.
TEST(ProfilePlotter, ProfileFileReadingTable)
{
   struct Case {
      const char *text;
      int groups;          // groups loaded; 0: the profile is not loaded
      const char *message; // the line naming the file, after its name
   };
   // Reading ends at the first group that cannot be read in full: the valid "7 1 1" after the "x"
   // line is not taken, "5 2" without its third value is dropped, and a header line at the top
   // leaves nothing to load.
   const Case cases[] = {
      {"1 1 1\n3 5 1\n5 2 1", 3, nullptr},           // last line without line end
      {"1 1 1\r\n3 5 1\r\n", 2, nullptr},            // CR LF line ends
      {"depth LET EBR\n1 1 1\n", 0, "\": file not loaded."},
      {"", 0, "\": file not loaded."},
      {"1 1 1\n3 5 1\nx 2 1\n7 1 1\n", 2, "\" stopped early: 2 groups kept."},
      {"1 1 1\n3 5 1\n5 2", 2, "\" stopped early: 2 groups kept."},
      // Nothing on the depth grid: no dose, no profile.
      {"150 5 1\n-3 4 1\n100 2 1\n", 0, "\": file not loaded."},
      {"15 0 1\n17 0 1.2\n", 0, "\": file not loaded."},
      // A bin beyond float range: LET, EBR or their product.
      {"1 1 1\n15 1e39 1\n", 0, "\" gives a non-finite bin: file not loaded."},
      {"1 1 1\n15 1 1e39\n", 0, "\" gives a non-finite bin: file not loaded."},
      {"1 1 1\n15 1e20 1e20\n", 0, "\" gives a non-finite bin: file not loaded."},
      {"15 -1e39 1\n", 0, "\" gives a non-finite bin: file not loaded."},
      // Off the grid a huge value takes no part.
      {"1 1 1\n3 5 1\n150 1e39 1\n", 3, nullptr},
   };
   for (const Case &c : cases) {
      SCOPED_TRACE(c.text);
      ScratchDir dir;
      dir.Write("Proton_1.txt", c.text);
      PlotterProbe set;
      CaptureOutput out;
      // Calls the loader directly instead of going through SetProjectile, so that the returned map
      // can be checked without the directory scan and its output.
      std::map<TString, TH1F *> profile = set.LoadPristineBeamProfiles(dir.File("Proton_1.txt").c_str());
      const std::vector<std::string> lines = out.Lines();
      EXPECT_EQ(lines.front(), "Read profiles in " + dir.File("Proton_1.txt"));
      if (c.message) {
         ASSERT_EQ(lines.size(), 2u);
         // Searches for the path followed by the message, because the words before the path differ
         // between the messages.
         EXPECT_NE(lines[1].find(dir.File("Proton_1.txt") + c.message), std::string::npos) << lines[1];
      } else {
         EXPECT_EQ(lines.size(), 1u);
      }
      if (c.groups == 0) {
         EXPECT_TRUE(profile.empty());
         // Must skip the checks below: indexing the empty map with "LET" would insert a null
         // pointer, which they would then dereference.
         continue;
      }
      ASSERT_EQ(profile.size(), 2u);
      // Entries count the groups read, including those off the grid: the last case has 3 entries
      // although depth 150 lies in the overflow.
      EXPECT_EQ(profile["LET"]->GetEntries(), c.groups);
      // Each text that loads contains "3 5 1", and depth 3 lies in bin 2.
      EXPECT_EQ(profile["LET"]->GetBinContent(2), 5);
   }
}

TEST(ProfilePlotter, MissingFileIsNotLoaded)
{
   PlotterProbe set;
   CaptureOutput out;
   EXPECT_TRUE(set.LoadPristineBeamProfiles("/nonexistent/Proton_1.txt").empty());
   // A file that cannot be opened is reported with the same words as one that is empty.
   EXPECT_EQ(out.Lines().back(), "No profile read from \"/nonexistent/Proton_1.txt\": file not loaded.");
}

TEST(ProfilePlotter, ProfilesAreNumberedByDepthOfMaximum)
{
   ScratchDir dir;
   // Written out of depth order, so that numbers following the order of writing would fail the
   // checks below.
   dir.Write("Proton_21.txt", BraggText(21, 4));
   dir.Write("Proton_05.txt", BraggText(5, 4));
   dir.Write("Proton_13.txt", BraggText(13, 4));
   dir.Write("Proton_13bis.txt", BraggText(13, 6)); // same bin: one of the two is dropped
   dir.Write("stray.txt", BraggText(41, 4));        // no prefix, still a profile of the base set
   dir.Write("notes.md", "not a profile\n");
   dir.Write("empty.txt", "");

   PlotterProbe set;
   CaptureOutput out;
   set.SetProjectile("Proton", dir.Path().c_str());
   const std::vector<std::string> lines = out.Lines();

   // Five files hold a usable profile, but the two peaking at 13 share a number, which leaves 4.
   // Stopping here on a mismatch keeps the indices used below valid.
   ASSERT_EQ(set.fWeights.size(), 4u);
   EXPECT_DOUBLE_EQ(set.GetXbp(1), 5);
   EXPECT_DOUBLE_EQ(set.GetXbp(2), 13);
   EXPECT_DOUBLE_EQ(set.GetXbp(3), 21);
   EXPECT_DOUBLE_EQ(set.GetXbp(4), 41);
   // Bin 3 holds depth 5, the peak of profile 1, so the histograms were renumbered together with
   // the peak depths.
   EXPECT_EQ(set.fProfiles[1]["LET"]->GetBinContent(3), 4);
   for (const auto &w : set.fWeights)
      EXPECT_EQ(w.second, 0);

   EXPECT_EQ(lines[0], "Proton / " + dir.Path());
   EXPECT_EQ(lines[1], " Read pristine beam profiles in " + dir.Path());
   EXPECT_EQ(lines.back(), "Found 4 profiles...");
   // Each directory entry is announced before it is filtered, so "." and ".." and the .md file
   // appear here too; the check after the loop shows that the .md file is not read.
   for (const char *entry : {".", "..", "notes.md", "stray.txt", "Proton_05.txt"})
      EXPECT_TRUE(Has(lines, std::string("File : ") + entry)) << entry;
   EXPECT_FALSE(Has(lines, "Read profiles in " + dir.File("notes.md")));
   EXPECT_TRUE(Has(lines, "No profile read from \"" + dir.File("empty.txt") + "\": file not loaded."));
}

// Only regular files (links followed) are opened by the scan: a FIFO would
// block the run. An empty file in the first bin does not displace the real
// profile there.
TEST(ProfilePlotter, ScanOpensOnlyRegularFiles)
{
   ScratchDir dir;
   dir.Write("Proton_01.txt", BraggText(1, 4));
   // With all bins at 0, ROOT's maximum bin is the first one, the same as the peak of
   // Proton_01.txt, so this file would compete for that place if it were loaded.
   dir.Write("Proton_zero.txt", "1 0 1\n3 0 1\n");
   // Kept in a subdirectory so that the scan reaches it through the link alone; found twice, it
   // would prove nothing about links.
   dir.Write("profiles/Proton_13.txt", BraggText(13, 4));
   ASSERT_EQ(::mkfifo(dir.File("Proton_fifo.txt").c_str(), 0600), 0);
   std::filesystem::create_directory(dir.File("Proton_dir.txt"));
   // A relative link target is resolved from the directory holding the link, so it is given
   // without the scratch path.
   std::filesystem::create_symlink("profiles/Proton_13.txt", dir.File("Proton_link.txt"));
   std::filesystem::create_symlink("absent.txt", dir.File("Proton_dangling.txt"));

   for (bool xrays : {false, true}) {
      SCOPED_TRACE(xrays ? "XRaysPP" : "ProfilePlotter");
      PlotterProbe protons;
      XRaysProbe photons;
      // Both sets are driven through a base reference, so the mirrors expected of the X-ray set
      // also show that its own loading is reached by virtual dispatch.
      ProfilePlotter &set = xrays ? (ProfilePlotter &)photons : (ProfilePlotter &)protons;
      CaptureOutput out;
      set.SetProjectile("Proton", dir.Path().c_str());
      const std::vector<std::string> lines = out.Lines();
      for (const char *name : {"Proton_fifo.txt", "Proton_dir.txt", "Proton_dangling.txt"})
         EXPECT_TRUE(Has(lines, "Profile file \"" + dir.File(name) + "\" is not a regular file: skipped.")) << name;
      EXPECT_TRUE(Has(lines, "No profile read from \"" + dir.File("Proton_zero.txt") + "\": file not loaded."));
      EXPECT_TRUE(Has(lines, "Read profiles in " + dir.File("Proton_link.txt")));
      // The real shallow profile and the linked one, with their mirrors
      // in the X-ray set.
      ASSERT_EQ(set.GetNumberOfProfiles(), xrays ? 4 : 2);
      // A mirror peaks at 100 minus the original depth, so 1 and 13 give 99 and 87. The mirrors
      // sort behind the originals, which keep numbers 1 and 2 in both sets.
      EXPECT_DOUBLE_EQ(set.GetXbp(1), 1);
      EXPECT_DOUBLE_EQ(set.GetXbp(2), 13);
   }
}

TEST(ProfilePlotter, MissingDirectoryLoadsNothing)
{
   PlotterProbe set;
   CaptureOutput out;
   set.SetProjectile("Proton", "/nonexistent/Proton");
   EXPECT_EQ(set.GetNumberOfProfiles(), 0);
   // Compares the full output: a missing directory adds no message of its own and shows up as a
   // count of 0.
   EXPECT_EQ(out.Lines(), (std::vector<std::string>{"Proton / /nonexistent/Proton",
                                                     " Read pristine beam profiles in /nonexistent/Proton",
                                                     "Found 0 profiles..."}));
}

TEST(ProfilePlotter, InvertProfileMirrorsBins)
{
   ScratchDir dir;
   // Fills bins 1, 3 and 50 with different values, so the profile is not symmetric and an
   // unmirrored copy fails. Bin 3 must land in bin 48, that is depth 5 at depth 95.
   dir.Write("Proton_1.txt", "1 1 1.5\n5 3 2\n99 7 3\n");
   PlotterProbe set;
   CaptureOutput quiet;
   std::map<TString, TH1F *> profile = set.LoadPristineBeamProfiles(dir.File("Proton_1.txt").c_str());
   std::map<TString, TH1F *> mirrored = set.InvertProfile(profile);
   // The suffix gives the mirrored histogram a name of its own, apart from the one it was made
   // from.
   EXPECT_EQ(TString(mirrored["LET"]->GetName()), TString(profile["LET"]->GetName()) + "_Reverted");
   for (int b = 1; b <= 50; ++b) {
      EXPECT_EQ(mirrored["LET"]->GetBinContent(51 - b), profile["LET"]->GetBinContent(b));
      EXPECT_EQ(mirrored["EBR"]->GetBinContent(51 - b), profile["EBR"]->GetBinContent(b));
   }
}

TEST(XRaysPP, LoadsMatchingFilesWithTheirMirrors)
{
   ScratchDir dir;
   dir.Write("X_a.txt", BraggText(5, 4, 1.0));
   dir.Write("X_b.txt", BraggText(15, 4, 1.0));
   dir.Write("X_c.txt", BraggText(25, 4, 1.0));
   dir.Write("Proton_d.txt", BraggText(35, 4, 1.0));
   // Contains "X_" but does not begin with it: the projectile must be a prefix of the file name,
   // not just part of it.
   dir.Write("aX_e.txt", BraggText(37, 4, 1.0));
   dir.Write("X_empty.txt", ""); // neither it nor a mirror of it is loaded

   XRaysProbe set;
   CaptureOutput out;
   set.SetProjectile("X", dir.Path().c_str());
   const std::vector<std::string> lines = out.Lines();

   ASSERT_EQ(set.fWeights.size(), 6u);
   // The originals at 5, 15 and 25 are followed by their mirrors at 100 minus the depth. The order
   // is by depth, so number 4 mirrors number 3 and number 6 mirrors number 1.
   const double peaks[] = {5, 15, 25, 75, 85, 95};
   for (int i = 1; i <= 6; ++i) {
      EXPECT_DOUBLE_EQ(set.GetXbp(i), peaks[i - 1]) << i;
      EXPECT_EQ(set.GetWeight(i), 0);
   }
   EXPECT_EQ(lines.front(), "X / " + dir.Path());
   // The header line, one "Read profiles in " per matching file and the
   // line naming the empty one.
   EXPECT_EQ(lines.size(), 6u);
   EXPECT_TRUE(Has(lines, "No profile read from \"" + dir.File("X_empty.txt") + "\": file not loaded."));
   EXPECT_FALSE(Has(lines, "Read profiles in " + dir.File("Proton_d.txt")));
   EXPECT_FALSE(Has(lines, "Read profiles in " + dir.File("aX_e.txt")));
   // rfind with position 0 tests whether the line starts with the text. Unlike the base set, the
   // X-ray set does not list the directory entries.
   for (const std::string &line : lines)
      EXPECT_NE(line.rfind("File : ", 0), 0u) << line;
}

TEST(InvertGraphY, ReversesTheYValues)
{
   TGraph g;
   g.SetPoint(0, 1, 10);
   g.SetPoint(1, 2, 20);
   g.SetPoint(2, 3, 30);
   TGraph *inv = InvertGraphY(&g);
   ASSERT_EQ(inv->GetN(), 3);
   // The X values keep their order while Y is reversed, so the point at X = 1 gets 30. The last
   // check shows that the source graph is left unchanged.
   for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(inv->GetX()[i], i + 1);
      EXPECT_EQ(inv->GetY()[i], 30 - 10 * i);
      EXPECT_EQ(g.GetY()[i], 10 + 10 * i);
   }
   TGraph empty;
   // A graph without points still yields a graph object, not null.
   EXPECT_EQ(InvertGraphY(&empty)->GetN(), 0);
}

// Two profiles with EBR 1.1: number 1 peaks at 4 in bin 6, number 2 at 5 in bin 11, both with LET
// 1 before the peak. Relative dose keeps kGrayPerMeV out of the totals, and the weight mode stays
// at its default, "Bio".
class TotalsTest : public ::testing::Test {
protected:
   void SetUp() override
   {
      fDir.Write("Proton_11.txt", BraggText(11, 4));
      fDir.Write("Proton_21.txt", BraggText(21, 5));
      Load(fSet, fDir);
      fSet.SetDoseMode(ProfilePlotter::kRelativeDose);
   }
   // Returns a copy, so the values outlast the next ComputeProfile. Element 0 is bin 1; underflow
   // and overflow are left out.
   std::vector<float> Contents(TH1F *h)
   {
      std::vector<float> c;
      for (int b = 1; b <= h->GetNbinsX(); ++b)
         c.push_back(h->GetBinContent(b));
      return c;
   }

   ScratchDir fDir;
   PlotterProbe fSet;
};

TEST_F(TotalsTest, NoPositiveWeightGivesEmptyTotals)
{
   // Profile 2 keeps its initial weight 0, so this covers a negative and a zero weight at once:
   // neither contributes, and the negative one is not subtracted.
   fSet.SetWeight(1, -1);
   CaptureOutput out;
   fSet.ComputeProfile();
   EXPECT_EQ(out.Text(), "");
   for (TH1F *h : {fSet.fDepot, fSet.fDepotPhys, fSet.fDepotNorm})
      EXPECT_EQ(Contents(h), std::vector<float>(50, 0.f));
}

TEST_F(TotalsTest, OneWeightedProfileIsScaledBinByBin)
{
   fSet.SetWeight(2, 2.0);
   fSet.ComputeProfile();
   double s, sNorm;
   fSet.GetScaleFactors(s, sNorm);
   EXPECT_EQ(s, 1.0);
   // The peak of the "Bio" curve, 5 x 1.1 = 5.5, over the normalised peak of 1. The cast matches
   // the float precision of the stored bins.
   EXPECT_DOUBLE_EQ(sNorm, (float)(5 * 1.1f));
   std::map<TString, TGraph *> &g = fSet.fGraphs[2];
   for (int b = 1; b <= 50; ++b) {
      EXPECT_FLOAT_EQ(fSet.fDepot->GetBinContent(b), 2 * g["Bio"]->GetY()[b - 1]);
      EXPECT_FLOAT_EQ(fSet.fDepotPhys->GetBinContent(b), 2 * g["Phys"]->GetY()[b - 1]);
      // sNorm brings the normalised curve to the height of the "Bio" one: at the peak in bin 11
      // both totals are 2 x 5.5 = 11.
      EXPECT_FLOAT_EQ(fSet.fDepotNorm->GetBinContent(b), 2 * sNorm * g["Norm"]->GetY()[b - 1]);
   }
   const std::vector<float> once = Contents(fSet.fDepot);
   // A second call must give the same totals, so they are cleared first and not added to.
   fSet.ComputeProfile();
   EXPECT_EQ(Contents(fSet.fDepot), once);
}

TEST_F(TotalsTest, AbsoluteDoseIsTheRelativeDoseInGray)
{
   fSet.SetWeight(1, 1.5);
   fSet.SetWeight(2, 0.5);
   fSet.ComputeProfile();
   const std::vector<float> relative = Contents(fSet.fDepotPhys);
   fSet.SetDoseMode(ProfilePlotter::kAbsoluteDose);
   // Changing the dose mode needs a new ComputeProfile before the totals are read. In bin 6 the
   // relative total is 1.5 x 4 + 0.5 x 1 = 6.5, and the absolute one is that times kGrayPerMeV.
   fSet.ComputeProfile();
   const std::vector<float> absolute = Contents(fSet.fDepotPhys);
   for (int b = 0; b < 50; ++b)
      EXPECT_FLOAT_EQ(absolute[b], relative[b] * ProfilePlotter::kGrayPerMeV);
}

TEST_F(TotalsTest, NonPositiveGraphValuesAddNothing)
{
   TGraph *phys = fSet.fGraphs[1]["Phys"];
   // Point 2 is bin 3, at depth 5. The change is made in the graph and not in the LET histogram,
   // because the totals are built from the graphs.
   phys->SetPoint(2, phys->GetX()[2], -3);
   fSet.SetWeight(1, 1.0);
   fSet.ComputeProfile();
   EXPECT_EQ(fSet.fDepotPhys->GetBinContent(3), 0);
   EXPECT_EQ(fSet.fDepotPhys->GetBinContent(2), 1);
   EXPECT_EQ(fSet.fDepotPhys->GetBinContent(6), 4);
}

TEST_F(TotalsTest, ScaleFactorsComeFromTheDeepestWeightedProfile)
{
   double s, sNorm;
   // Profile 2 is deeper but has weight 0, so profile 1 sets the factor: 4 x 1.1 = 4.4. The size
   // of the weight, 0.5, does not enter.
   fSet.SetWeight(1, 0.5);
   fSet.GetScaleFactors(s, sNorm);
   EXPECT_EQ(s, 1.0);
   EXPECT_DOUBLE_EQ(sNorm, (float)(4 * 1.1f) / 1.0);

   fSet.SetWeightMode(ProfilePlotter::kNorm);
   fSet.GetScaleFactors(s, sNorm);
   // In "Norm" mode the roles swap: the normalised curve is the reference with factor 1, and the
   // other curves are scaled down by 1 / 4.4.
   EXPECT_DOUBLE_EQ(s, 1.0 / (float)(4 * 1.1f));
   EXPECT_EQ(sNorm, 1.0);

   // Without any weighted profile both stay 1, and nothing is read below
   // the first profile.
   fSet.SetAllWeightsTo(0);
   CaptureOutput out;
   fSet.GetScaleFactors(s, sNorm);
   EXPECT_EQ(s, 1.0);
   EXPECT_EQ(sNorm, 1.0);
   EXPECT_EQ(out.Text(), "");

   PlotterProbe empty;
   CaptureOutput emptyOut;
   empty.GetScaleFactors(s, sNorm);
   // A set without any weights prints a message, whereas one whose weights are all 0 stays silent;
   // both give factors of 1.
   EXPECT_EQ(emptyOut.Text(), "Weights => Empty vector!!!\n");
   EXPECT_EQ(s, 1.0);
   EXPECT_EQ(sNorm, 1.0);
}
