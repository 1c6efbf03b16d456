// The generator program and the profile libraries shipped in data/.
#include <gtest/gtest.h>

#include "CommandOutput.h"
#include "ProfileModel.h"
#include "ScratchDir.h"

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kSlabs = 50;

struct Profile {
   std::string fName;
   std::string fText;
   std::vector<double> fDepth, fDeposit, fEBR;

   int MaxSlab() const { return int(std::max_element(fDeposit.begin(), fDeposit.end()) - fDeposit.begin()); }
   int BioMaxSlab() const
   {
      int best = 0;
      for (int i = 1; i < int(fDeposit.size()); ++i)
         if (fDeposit[i] * fEBR[i] > fDeposit[best] * fEBR[best])
            best = i;
      return best;
   }
   double PeakDepth() const { return 2.0 * MaxSlab() + 1.0; }
   // Beam energy named in the file, e.g. 99.52 for Proton_99.52MeV.txt.
   double Energy() const { return std::stod(fName.substr(fName.find('_') + 1)); }
   // Depth integral of the column (MeV/mm) over the 2 mm slabs, MeV.
   double Integral() const
   {
      double sum = 0;
      for (double d : fDeposit)
         sum += 2.0 * d;
      return sum;
   }
};

// NIST PSTAR CSDA ranges of protons in liquid water (g/cm2), interpolated
// as a power law between the tabulated energies.
double PstarRange(double energy)
{
   const double table[][2] = {{20, 0.4260}, {30, 0.8853}, {50, 2.227},  {70, 4.080},
                              {80, 5.184},  {90, 6.398},  {100, 7.718}};
   size_t k = 0;
   while (k + 2 < std::size(table) && energy > table[k + 1][0])
      ++k;
   const double exponent = std::log(table[k + 1][1] / table[k][1]) / std::log(table[k + 1][0] / table[k][0]);
   return table[k][1] * std::pow(energy / table[k][0], exponent);
}

// Every regular file of a directory, name to content.
std::map<std::string, std::string> ReadTree(const fs::path &dir)
{
   std::map<std::string, std::string> files;
   if (fs::is_directory(dir))
      for (const fs::directory_entry &entry : fs::directory_iterator(dir))
         if (entry.is_regular_file())
            files[entry.path().filename().string()] = ReadText(entry.path());
   return files;
}

fs::path DataDir()
{
   const char *source = std::getenv("WORM_TPS_SOURCE_DIR");
   return fs::path(source ? source : ".") / "data";
}

// The ".txt" files of one shipped library, ordered by the depth of their maximum.
std::vector<Profile> Library(const char *projectile)
{
   std::vector<Profile> profiles;
   for (const auto &[name, text] : ReadTree(DataDir() / projectile)) {
      if (name.size() < 4 || name.substr(name.size() - 4) != ".txt")
         continue;
      Profile profile;
      profile.fName = name;
      profile.fText = text;
      std::istringstream in(text);
      double depth, deposit, ebr;
      while (in >> depth >> deposit >> ebr) {
         profile.fDepth.push_back(depth);
         profile.fDeposit.push_back(deposit);
         profile.fEBR.push_back(ebr);
      }
      profiles.push_back(profile);
   }
   std::sort(profiles.begin(), profiles.end(),
             [](const Profile &a, const Profile &b) { return a.MaxSlab() < b.MaxSlab(); });
   return profiles;
}

int RunProfilegen(const std::string &arguments)
{
   const std::string command = std::string("'") + PROFILEGEN_EXE + "' " + arguments + " >/dev/null 2>&1";
   const int status = std::system(command.c_str());
   return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quoted(const fs::path &path)
{
   return "'" + path.string() + "'";
}

// A scratch directory for the generator's output.
class TempDir : public ScratchDir {
public:
   TempDir() : ScratchDir("profilegen") {}
   fs::path Path() const { return fs::path(ScratchDir::Path()); }
};

// Depth centres 5, 7, ..., 85 mm: the slabs every particle library covers.
std::set<double> CoveredDepths()
{
   std::set<double> depths;
   for (double d = 5; d <= 85; d += 2)
      depths.insert(d);
   return depths;
}

void ExpectDistinctPeaksCoveringTheRange(const std::vector<Profile> &profiles)
{
   EXPECT_GE(profiles.size(), 38u);
   EXPECT_LE(profiles.size(), 45u);
   std::set<double> peaks;
   for (const Profile &p : profiles) {
      EXPECT_EQ(p.BioMaxSlab(), p.MaxSlab()) << p.fName;
      EXPECT_TRUE(peaks.insert(p.PeakDepth()).second) << p.fName << " shares its peak slab";
   }
   EXPECT_EQ(peaks, CoveredDepths());
}

} // namespace

class Generator : public ::testing::Test {
protected:
   static void SetUpTestSuite()
   {
      fOut = new TempDir;
      fStatus = RunProfilegen(Quoted(fOut->Path()));
   }
   static void TearDownTestSuite() { delete fOut; }

   static TempDir *fOut;
   static int fStatus;
};

TempDir *Generator::fOut = nullptr;
int Generator::fStatus = -1;

TEST_F(Generator, RegeneratesTheShippedLibrariesByteForByte)
{
   ASSERT_EQ(fStatus, 0);
   for (const char *projectile : {"Proton", "C12", "X"}) {
      const auto generated = ReadTree(fOut->Path() / projectile);
      const auto shipped = ReadTree(DataDir() / projectile);
      ASSERT_FALSE(generated.empty()) << projectile;
      std::set<std::string> generatedNames, shippedNames;
      for (const auto &file : generated)
         generatedNames.insert(file.first);
      for (const auto &file : shipped)
         shippedNames.insert(file.first);
      ASSERT_EQ(generatedNames, shippedNames) << projectile;
      for (const auto &[name, text] : generated)
         EXPECT_TRUE(text == shipped.at(name)) << projectile << "/" << name << " differs";
   }
}

TEST_F(Generator, SecondRunIntoTheSameDirectoryChangesNothing)
{
   ASSERT_EQ(fStatus, 0);
   const auto before = ReadTree(fOut->Path() / "C12");
   EXPECT_EQ(RunProfilegen(Quoted(fOut->Path())), 0);
   EXPECT_EQ(ReadTree(fOut->Path() / "C12"), before);
}

TEST(GeneratorCommandLine, BadArgumentsGiveTheUsageStatus)
{
   EXPECT_EQ(RunProfilegen(""), 2);
   EXPECT_EQ(RunProfilegen("''"), 2);
   EXPECT_EQ(RunProfilegen("a b"), 2);
}

TEST(GeneratorCommandLine, StrayProfileFileFailsTheRun)
{
   TempDir out;
   fs::create_directories(out.Path() / "Proton");
   std::ofstream(out.Path() / "Proton" / "Proton_old.txt") << "1.0 1.0 1.0\n";
   std::ofstream(out.Path() / "Proton" / "notes.md") << "not a profile\n";
   EXPECT_EQ(RunProfilegen(Quoted(out.Path())), 1);
}

TEST(GeneratorCommandLine, UnwritableOutputFailsTheRun)
{
   TempDir out;
   std::ofstream(out.Path() / "file") << "x";
   EXPECT_EQ(RunProfilegen(Quoted(out.Path() / "file")), 1);
}

TEST(ShippedLibraries, EveryFileIsFiftyTerminatedLinesAtTheSlabCentres)
{
   for (const char *projectile : {"Proton", "C12", "X"}) {
      const std::vector<Profile> profiles = Library(projectile);
      ASSERT_FALSE(profiles.empty()) << projectile;
      for (const Profile &p : profiles) {
         EXPECT_EQ(p.fName.rfind(std::string(projectile) + "_", 0), 0u) << p.fName;
         ASSERT_EQ(p.fDepth.size(), size_t(kSlabs)) << p.fName;
         EXPECT_EQ(std::count(p.fText.begin(), p.fText.end(), '\n'), kSlabs) << p.fName;
         EXPECT_EQ(p.fText.back(), '\n') << p.fName;
         for (int i = 0; i < kSlabs; ++i) {
            EXPECT_EQ(p.fDepth[i], 2.0 * i + 1.0) << p.fName;
            EXPECT_GE(p.fDeposit[i], 0.0) << p.fName;
         }
      }
   }
}

TEST(ShippedLibraries, ProtonRangesFollowPstar)
{
   const std::vector<Profile> protons = Library("Proton");
   ExpectDistinctPeaksCoveringTheRange(protons);
   for (const Profile &p : protons) {
      EXPECT_EQ(p.fName.substr(p.fName.size() - 7), "MeV.txt");
      const double r80 = ProfileGen::BraggCurve(ProfileGen::kProton, p.Energy()).R80();
      const double pstar = PstarRange(p.Energy());
      EXPECT_LE(std::abs(r80 - pstar), std::max(0.005 * pstar, 0.02)) << p.fName;
      // The distal edge lies just beyond the peak slab.
      EXPECT_GT(10 * r80, p.PeakDepth()) << p.fName;
      EXPECT_LT(10 * r80, p.PeakDepth() + 4) << p.fName;
      // Energy less what nuclear interactions carry away (about 2 % at 100 MeV).
      EXPECT_LT(p.Integral(), p.Energy()) << p.fName;
      EXPECT_GT(p.Integral(), 0.97 * p.Energy()) << p.fName;
   }
   EXPECT_EQ(protons.front().fName, "Proton_24.76MeV.txt");
   EXPECT_EQ(protons.back().fName, "Proton_106.71MeV.txt");
}

TEST(ShippedLibraries, ProtonEbrStaysBoundedBehindThePeak)
{
   for (const Profile &p : Library("Proton")) {
      const int k = p.MaxSlab();
      const double peak = p.fDeposit[k];
      // Plateau: the slabs within 10 % of the entrance dose, for the beams
      // that have one (peaks at 15 mm and deeper).
      if (p.PeakDepth() >= 15) {
         for (int i = 0; i < k && p.fDeposit[i] <= 1.1 * p.fDeposit[0]; ++i) {
            EXPECT_GE(p.fEBR[i], 1.05) << p.fName << " slab " << i;
            EXPECT_LE(p.fEBR[i], 1.15) << p.fName << " slab " << i;
         }
      }
      for (int i = 0; i < kSlabs; ++i) {
         if (p.fDeposit[i] >= 0.1 * peak) {
            EXPECT_LE(p.fEBR[i], 2.0) << p.fName << " slab " << i;
         }
         if (i > k && p.fDeposit[i] >= 0.5 * peak) {
            EXPECT_GE(p.fEBR[i], 1.3) << p.fName << " slab " << i;
            EXPECT_LE(p.fEBR[i], 1.8) << p.fName << " slab " << i;
         }
      }
      // Rising towards the distal edge.
      for (int i = 1; i <= k + 1; ++i)
         EXPECT_GE(p.fEBR[i], p.fEBR[i - 1]) << p.fName << " slab " << i;
      // Nothing beyond the range but straggling.
      if (k + 6 < kSlabs) {
         EXPECT_EQ(p.fDeposit[k + 6], 0.0) << p.fName;
      }
   }
}

TEST(ShippedLibraries, CarbonPeaksAreSharpWithAPhysicalFragmentTail)
{
   const std::vector<Profile> carbons = Library("C12");
   ExpectDistinctPeaksCoveringTheRange(carbons);
   double previousTail = 0, previousSurvival = 1;
   for (const Profile &p : carbons) {
      const int k = p.MaxSlab();
      EXPECT_EQ(p.fName.substr(p.fName.size() - 8), "MeVu.txt");
      const ProfileGen::BraggCurve curve(ProfileGen::kCarbon12, p.Energy());
      const double peakDepth = curve.PeakDepth();
      // Primaries reaching the peak at the reaction cross-section of water,
      // fewer for the deeper peaks; 97.0 % for the shallowest.
      const double survival = curve.Fluence(peakDepth);
      EXPECT_GE(survival, 0.65) << p.fName;
      EXPECT_LE(survival, 0.97) << p.fName;
      EXPECT_LT(survival, previousSurvival) << p.fName;
      previousSurvival = survival;
      const double peakToEntrance = curve.DepthDose(peakDepth) / curve.DepthDose(0.0);
      EXPECT_GE(peakToEntrance, 5.0) << p.fName;
      EXPECT_LE(peakToEntrance, 9.5) << p.fName;
      if (p.PeakDepth() >= 40) {
         EXPECT_GE(p.fEBR[0], 1.2) << p.fName;
         EXPECT_LE(p.fEBR[0], 1.5) << p.fName;
         // The fragments reach twice the primaries' range: 2 cm beyond the
         // peak the tail keeps most of its height.
         if (k + 10 < kSlabs) {
            EXPECT_GT(p.fDeposit[k + 10], 0.5 * p.fDeposit[k + 2]) << p.fName;
         }
      }
      EXPECT_NEAR(p.fEBR[k], 2.75, 0.2) << p.fName;
      // Fragments: a tail of 1 to 8 % of the peak beyond it, growing with
      // the depth of the peak and falling with depth until the fragments stop.
      const double tail = p.fDeposit[k + 2] / p.fDeposit[k];
      EXPECT_GE(tail, 0.01) << p.fName;
      EXPECT_LE(tail, 0.08) << p.fName;
      EXPECT_GT(tail, previousTail) << p.fName;
      previousTail = tail;
      for (int i = k + 3; i < kSlabs; ++i) {
         if (p.fDeposit[i - 1] > 0)
            EXPECT_LT(p.fDeposit[i], p.fDeposit[i - 1]) << p.fName << " slab " << i;
         else
            EXPECT_EQ(p.fDeposit[i], 0.0) << p.fName << " slab " << i;
      }
      EXPECT_NEAR(p.fEBR[k + 2], 1.2, 0.05) << p.fName;
   }
   EXPECT_EQ(carbons.back().fName, "C12_200.37MeVu.txt");
}

TEST(ShippedLibraries, XRayBuildUpAndAttenuation)
{
   const struct {
      const char *name;
      double dmax, pdd10;
   } beams[] = {{"X_06MV.txt", 15, 0.67}, {"X_10MV.txt", 24, 0.73}, {"X_15MV.txt", 29, 0.765},
                {"X_Co60.txt", 5, 0.585}};
   std::map<std::string, Profile> byName;
   for (const Profile &p : Library("X"))
      byName[p.fName] = p;
   ASSERT_EQ(byName.size(), std::size(beams));
   std::set<int> slabs;
   for (const auto &beam : beams) {
      ASSERT_TRUE(byName.count(beam.name)) << beam.name;
      const Profile &p = byName[beam.name];
      const double top = p.fDeposit[p.MaxSlab()];
      EXPECT_LE(std::abs(p.PeakDepth() - beam.dmax), 1.0) << beam.name;
      // The planner adds each profile's depth mirror: all must stay apart.
      EXPECT_TRUE(slabs.insert(p.MaxSlab()).second) << beam.name;
      EXPECT_TRUE(slabs.insert(kSlabs - 1 - p.MaxSlab()).second) << beam.name;
      for (double ebr : p.fEBR)
         EXPECT_EQ(ebr, 1.0);
      // The last slab, centred at 99 mm, against the dose at 10 cm.
      EXPECT_NEAR(p.fDeposit[kSlabs - 1] / top, beam.pdd10, 0.01) << beam.name;
      // Build-up from the surface dose: the first slab is the lowest before
      // the maximum and above the surface dose of 10 to 35 %.
      EXPECT_GT(p.fDeposit[0] / top, 0.2) << beam.name;
      for (int i = 1; i <= p.MaxSlab(); ++i)
         EXPECT_GT(p.fDeposit[i], p.fDeposit[i - 1]) << beam.name;
   }
   for (const ProfileGen::XRayBeam &model : ProfileGen::XRayBeams()) {
      EXPECT_GE(model.RelativeDose(0.0), 0.10);
      EXPECT_LE(model.RelativeDose(0.0), 0.35);
   }
}
