// End-to-end runs of the doseplan binary: console output, the dose and EBR
// table, the failure paths and their exit statuses, and plans of the
// shipped profile libraries.
#include <gtest/gtest.h>

#include "CommandOutput.h"
#include "PngImage.h"
#include "ScratchDir.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kSource = std::getenv("WORM_TPS_SOURCE_DIR") ? std::getenv("WORM_TPS_SOURCE_DIR") : ".";
const std::string kFixtures = kSource + "/tests/doseplan/fixtures";
const std::string kExpected = kSource + "/tests/e2e/expected";

std::vector<std::string> SplitLines(const std::string &text)
{
   std::vector<std::string> lines;
   std::istringstream in(text);
   for (std::string line; std::getline(in, line);)
      lines.push_back(line);
   return lines;
}

struct RunResult {
   int status = -1;
   std::string out, err;
};

// One doseplan run in its own working directory.
class Workdir : public ScratchDir {
public:
   Workdir() : ScratchDir("doseplan-e2e") {}

   void Copy(const std::string &from) const { fs::copy_file(from, File(fs::path(from).filename().string())); }

   // dataDir null: the variable is unset. stdinText goes to standard input.
   RunResult Start(const std::string &args, const char *dataDir, const std::string &stdinText = "") const
   {
      std::ofstream(File(".stdin")) << stdinText;
      // No run of a test may open a window, whatever its display flag.
      std::string env = "-u DISPLAY ";
      env += dataDir ? "WORM_TPS_DATA_DIR='" + std::string(dataDir) + "'" : "-u WORM_TPS_DATA_DIR";
      // A run that hangs fails the test instead of stopping the suite.
      const std::string command = "cd '" + Path() + "' && env " + env + " timeout 60 '" DOSEPLAN_BIN "' " + args +
                                  " < .stdin > .stdout 2> .stderr";
      RunResult run;
      const int raw = std::system(command.c_str());
      run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
      run.out = ReadText(File(".stdout"));
      run.err = ReadText(File(".stderr"));
      return run;
   }
};

// Output with the loading lines sorted: the order of a directory listing
// belongs to the file system. Each entry (its "File : " line, the lines that
// read it) is kept together.
bool StartsWith(const std::string &line, const char *prefix)
{
   return line.rfind(prefix, 0) == 0;
}

void Replace(std::string &line, const std::string &from, const std::string &to)
{
   for (size_t at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size()))
      line.replace(at, from.size(), to);
}

std::vector<std::string> Normalised(const std::string &text, const std::string &dataDir)
{
   std::vector<std::string> lines;
   for (std::string line : SplitLines(text)) {
      Replace(line, DOSEPLAN_BIN, "@BIN@");
      Replace(line, dataDir, "@DATA@");
      lines.push_back(line);
   }
   auto isListing = [](const std::string &line) {
      return StartsWith(line, "File : ") || StartsWith(line, "Read profiles in ") ||
             StartsWith(line, "No profile read from ") || StartsWith(line, "Reading of ");
   };
   std::vector<std::string> result;
   for (size_t i = 0; i < lines.size();) {
      if (!isListing(lines[i])) {
         result.push_back(lines[i++]);
         continue;
      }
      std::vector<std::vector<std::string>> entries;
      for (; i < lines.size() && isListing(lines[i]); ++i) {
         const bool opensEntry = StartsWith(lines[i], "File : ") ||
                                 (StartsWith(lines[i], "Read profiles in ") &&
                                  !(entries.size() && entries.back().size() == 1 &&
                                    StartsWith(entries.back()[0], "File : ")));
         if (opensEntry || entries.empty())
            entries.emplace_back();
         entries.back().push_back(lines[i]);
      }
      std::sort(entries.begin(), entries.end());
      for (const std::vector<std::string> &entry : entries)
         result.insert(result.end(), entry.begin(), entry.end());
   }
   return result;
}

double GapMax(const std::string &out)
{
   std::smatch m;
   const std::regex gap("GapMax=([0-9.eE+-]+) %");
   return std::regex_search(out, m, gap) ? std::stod(m[1]) : -1;
}

} // namespace

TEST(DoseplanRun, ProtonPlanMatchesExpectedOutputAndTable)
{
   Workdir work;
   work.Copy(kFixtures + "/tumour_mixed.txt");
   const std::string data = kFixtures + "/data";
   const RunResult run = work.Start("IRRAD_P tumour_mixed.txt non", data.c_str());
   EXPECT_EQ(run.status, 0) << run.out;
   EXPECT_EQ(Normalised(run.out, data), Normalised(ReadText(kExpected + "/irrad_p_mixed.out"), "@DATA@"));
   EXPECT_EQ(ReadText(work.File("DoseEBR-IRRAD_P.txt")), ReadText(kExpected + "/DoseEBR-IRRAD_P.txt"));
}

TEST(DoseplanRun, XRayThinTumourUsesTheMinimumNormSolution)
{
   Workdir work;
   work.Copy(kFixtures + "/tumour_thin.txt");
   const std::string data = kFixtures + "/data/";
   const RunResult run = work.Start("irrad_x tumour_thin.txt NON", data.c_str());
   EXPECT_EQ(run.status, 0) << run.out;
   EXPECT_EQ(Normalised(run.out, data), Normalised(ReadText(kExpected + "/irrad_x_thin.out"), "@DATA@"));
   EXPECT_EQ(ReadText(work.File("DoseEBR-IRRAD_X.txt")), ReadText(kExpected + "/DoseEBR-IRRAD_X.txt"));
}

TEST(DoseplanRun, DisplayFlagsAndTheFrameworkBatchOption)
{
   struct Case {
      const char *args;
      const char *display;
   };
   const Case cases[] = {
      {"irrad_c tumour_mixed.txt Oui -b", "Oui"},
      {"IRRAD_C tumour_mixed.txt 0", "0"},
      // -b is the framework's, wherever it stands: the display flag stays
      // the default, which asks for the display that -b forbids
      {"IRRAD_C tumour_mixed.txt -b", "OUI"},
      {"-b IRRAD_C tumour_mixed.txt non", "non"},
      {"IRRAD_C tumour_mixed.txt", "OUI"},
   };
   const std::string data = kFixtures + "/data";
   for (const Case &c : cases) {
      SCOPED_TRACE(c.args);
      Workdir work;
      work.Copy(kFixtures + "/tumour_mixed.txt");
      const RunResult run = work.Start(c.args, data.c_str());
      EXPECT_EQ(run.status, 0) << run.out;
      EXPECT_NE(run.out.find("display         : " + std::string(c.display) + "\n"), std::string::npos);
      // The display is asked for but none can be had (-b, or no DISPLAY).
      const bool asked = std::string(c.display) == "Oui" || std::string(c.display) == "OUI";
      EXPECT_EQ(run.err, asked ? "No display available: the plan is not shown.\n" : "");
      EXPECT_NE(run.out.find("\nC12 / " + data + "/C12\n"), std::string::npos) << run.out;
      EXPECT_TRUE(fs::exists(work.File("DoseEBR-IRRAD_C.txt")));
   }
}

// Tumour files as other tools write them: CR LF line ends, indentation,
// blank lines.
TEST(DoseplanRun, TumourFileLines)
{
   const std::string data = kFixtures + "/data";
   Workdir work;
   std::ofstream(work.File("tumours.txt"), std::ios::binary)
      << "  xMin = 12.5, xMax = 18 ==> Organe : TUMEUR\r\n\r\nxMin = 30, xMax = 40 ==> Organe : MOELLE\r\n";
   const RunResult run = work.Start("IRRAD_P tumours.txt non", data.c_str());
   EXPECT_EQ(run.status, 0) << run.out;
   const std::vector<std::string> lines = SplitLines(run.out);
   const auto found = std::find(lines.begin(), lines.end(), "Found 4 profiles...");
   ASSERT_GT(lines.end() - found, 2) << run.out;
   EXPECT_EQ(std::vector<std::string>(found + 1, found + 3),
             (std::vector<std::string>{"TUMEUR [12.5, 18]", "MOELLE [30, 40]"}));
   EXPECT_EQ(lines.back().rfind("Chi2/ndf=", 0), 0u) << lines.back();
   EXPECT_NE(run.out.find("\ndepth 13 used \n"), std::string::npos) << run.out;
   EXPECT_EQ(SplitLines(ReadText(work.File("DoseEBR-IRRAD_P.txt"))).size(), 50u);
}

// Every failure: its one line, its exit status, and no table.
TEST(DoseplanRun, FailuresAreReportedWithNonZeroStatus)
{
   const std::string data = kFixtures + "/data";
   struct Case {
      const char *name;
      std::string args;
      const char *dataDir;
      std::string stdinText;
      std::string message;
      int status;
   };
   const std::string usage = "Usage: doseplan IRRAD_P|IRRAD_C|IRRAD_X tumourFile [display: OUI (default) or NON] [--save FILE]";
   const Case cases[] = {
      {"no argument", "", data.c_str(), "", usage, 2},
      {"one argument", "IRRAD_P", data.c_str(), "", usage, 2},
      {"unknown type", "irrad_z tumour_mixed.txt non", data.c_str(), "",
       "Unknown irradiation type \"irrad_z\": use IRRAD_P, IRRAD_C or IRRAD_X.", 1},
      {"no data directory answer", "IRRAD_P tumour_mixed.txt non", nullptr, "", "No data directory given.", 1},
      {"blank data directory answer", "IRRAD_P tumour_mixed.txt non", "", "\n  \n", "No data directory given.", 1},
      {"no profile", "IRRAD_P tumour_mixed.txt non", kFixtures.c_str(), "",
       "No profile loaded from \"" + kFixtures + "/Proton\".", 1},
      {"missing tumour file", "IRRAD_P absent.txt non", data.c_str(), "",
       "Cannot read tumour file \"absent.txt\".", 1},
      {"tumour file is a directory", "IRRAD_P sub non", data.c_str(), "", "Cannot read tumour file \"sub\".", 1},
      {"table cannot be written", "IRRAD_P tumour_mixed.txt non", data.c_str(), "",
       "Cannot open file \"DoseEBR-IRRAD_P.txt\".", 1},
   };
   for (const Case &c : cases) {
      SCOPED_TRACE(c.name);
      Workdir work;
      work.Copy(kFixtures + "/tumour_mixed.txt");
      fs::create_directory(work.File("sub"));
      const bool tableIsDirectory = c.message.find("Cannot open file") != std::string::npos;
      if (tableIsDirectory)
         fs::create_directory(work.File("DoseEBR-IRRAD_P.txt"));
      const RunResult run = work.Start(c.args, c.dataDir, c.stdinText);
      EXPECT_EQ(run.status, c.status);
      // the line that explains the status is an error
      const std::vector<std::string> lines = SplitLines(run.err);
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.back(), c.message);
      EXPECT_EQ(run.out.find(c.message), std::string::npos) << run.out;
      if (!tableIsDirectory) {
         EXPECT_FALSE(fs::exists(work.File("DoseEBR-IRRAD_P.txt")));
      }
   }
}

TEST(DoseplanRun, DataDirectoryIsAskedWhenUnset)
{
   Workdir work;
   work.Copy(kFixtures + "/tumour_mixed.txt");
   const RunResult run = work.Start("IRRAD_P tumour_mixed.txt non", nullptr, "\n" + kFixtures + "/data\n");
   EXPECT_EQ(run.status, 0) << run.out;
   const std::vector<std::string> lines = SplitLines(run.out);
   ASSERT_GT(lines.size(), 8u);
   EXPECT_EQ(lines[6], "display         : non");
   EXPECT_EQ(lines[7], "Veuillez indiquer le repertoire dans lequel se trouvent les profils des faisceaux .");
   EXPECT_EQ(lines[8], "Proton / " + kFixtures + "/data/Proton");
   EXPECT_TRUE(fs::exists(work.File("DoseEBR-IRRAD_P.txt")));
}

// The shipped libraries, the X-ray one included, plan the example tumours
// nearly flat.
TEST(DoseplanRun, ShippedLibrariesPlanTheExamples)
{
   const std::string data = kSource + "/data";
   for (const char *beam : {"IRRAD_P", "IRRAD_C", "IRRAD_X"}) {
      for (const char *tumour : {"tumour_single.txt", "tumour_two.txt", "tumour_deep.txt"}) {
         SCOPED_TRACE(std::string(beam) + " " + tumour);
         const std::string example = kSource + "/examples/" + tumour;
         if (!fs::exists(example) || !fs::exists(data + "/Proton"))
            GTEST_SKIP() << "no shipped data";
         Workdir work;
         const RunResult run = work.Start(std::string(beam) + " '" + example + "' non", data.c_str());
         EXPECT_EQ(run.status, 0) << run.out;
         const double gap = GapMax(run.out);
         EXPECT_GE(gap, 0) << run.out;
         EXPECT_LE(gap, 5) << run.out;
         EXPECT_EQ(SplitLines(ReadText(work.File(std::string("DoseEBR-") + beam + ".txt"))).size(), 50u);
      }
   }
}

namespace {

// The fixture libraries in a scratch directory, with extra profile files.
class Library : public ScratchDir {
public:
   Library() : ScratchDir("doseplan-library")
   {
      fs::copy(kFixtures + "/data", Path(), fs::copy_options::recursive);
   }
};

// Whether the lines hold `wanted` in this order (other lines between).
bool HoldsInOrder(const std::vector<std::string> &lines, const std::vector<std::string> &wanted)
{
   auto at = lines.begin();
   for (const std::string &w : wanted) {
      at = std::find(at, lines.end(), w);
      if (at == lines.end())
         return false;
      ++at;
   }
   return true;
}

} // namespace

// Tumour ranges that cannot be planned as given: refused, clamped, merged,
// or out of reach of the library; and the status each run ends with.
TEST(DoseplanRun, TumourRangesThatCannotBePlannedAsGiven)
{
   struct Case {
      const char *name;
      const char *beam;
      std::string text;
      std::vector<std::string> lines;  // in this order
      std::vector<std::string> absent; // no line holds any of these
      int status;                      // 0: planned, with a table
   };
   const std::string refused = "No tumour to plan in \"tumours.txt\".";
   const Case cases[] = {
      {"reversed", "IRRAD_P", "xMin = 60, xMax = 40 ==> Organe : TUMEUR\n",
       {"TUMEUR [60, 40]", "Line 1 of \"tumours.txt\": tumour range 60-40 mm cannot be planned: skipped.", refused},
       {"Chi2"},
       1},
      {"nan bound", "IRRAD_P", "xMin = nan, xMax = 20 ==> Organe : TUMEUR\n",
       {"Line 1 of \"tumours.txt\": tumour range nan-20 mm cannot be planned: skipped.", refused},
       {"Chi2"},
       1},
      {"non-numeric bound", "IRRAD_P", "xMin = 10, xMax = deep ==> Organe : TUMEUR\n",
       {"TUMEUR [10, 0]", "Line 1 of \"tumours.txt\": tumour range 10-deep mm cannot be planned: skipped.", refused},
       {"Chi2"},
       1},
      {"beyond the grid", "IRRAD_P", "# deep\nxMin = 120, xMax = 130 ==> Organe : TUMEUR\n",
       {"Line 2 of \"tumours.txt\": tumour range 120-130 mm cannot be planned: skipped.", refused},
       {"Chi2"},
       1},
      {"above the surface", "IRRAD_P", "xMin = -10, xMax = 0 ==> Organe : TUMEUR\n",
       {"Line 1 of \"tumours.txt\": tumour range -10-0 mm cannot be planned: skipped.", refused},
       {"Chi2"},
       1},
      {"no tumour", "IRRAD_P", "xMin = 30, xMax = 40 ==> Organe : MOELLE\n", {"MOELLE [30, 40]", refused}, {"Chi2"}, 1},
      {"partly above the surface", "IRRAD_P", "xMin = -5, xMax = 14 ==> Organe : TUMEUR\n",
       {"Line 1 of \"tumours.txt\": tumour range -5-14 mm clamped to 0-14 mm.", "depth 1 used ", "depth 15 used "},
       {"depth -1 used "},
       0},
      {"partly beyond the grid", "IRRAD_P", "xMin = 96, xMax = 130 ==> Organe : TUMEUR\n",
       {"Line 1 of \"tumours.txt\": tumour range 96-130 mm clamped to 96-100 mm.", "depth 97 used ", "depth 99 used "},
       {"depth 101 used "},
       0},
      {"down to the grid's end", "IRRAD_P", "xMin = 96, xMax = 100 ==> Organe : TUMEUR\n",
       {"depth 99 used "},
       {"clamped", "depth 101 used "},
       0},
      {"overlapping", "IRRAD_P",
       "xMin = 10, xMax = 14 ==> Organe : TUMEUR\nxMin = 30, xMax = 40 ==> Organe : MOELLE\n"
       "xMin = 12, xMax = 17 ==> Organe : TUMEUR\n",
       {"Lines 1 and 3 of \"tumours.txt\": overlapping tumour ranges merged into 10-17 mm."},
       {},
       0},
      {"touching", "IRRAD_P", "xMin = 14, xMax = 17 ==> Organe : TUMEUR\nxMin = 10, xMax = 14 ==> Organe : TUMEUR\n",
       {"Lines 1 and 2 of \"tumours.txt\": overlapping tumour ranges merged into 10-17 mm."},
       {},
       0},
      {"sharing a depth bin", "IRRAD_P",
       "xMin = 10, xMax = 14.4 ==> Organe : TUMEUR\nxMin = 14.6, xMax = 17 ==> Organe : TUMEUR\n",
       {"Lines 1 and 2 of \"tumours.txt\": overlapping tumour ranges merged into 10-17 mm."},
       {},
       0},
      {"in neighbouring bins", "IRRAD_P",
       "xMin = 10, xMax = 12.9 ==> Organe : TUMEUR\nxMin = 14, xMax = 17 ==> Organe : TUMEUR\n",
       {"depth 13 used ", "depth 15 used "},
       {"merged"},
       0},
      {"out of reach", "irrad_x", "xMin = 40, xMax = 58 ==> Organe : TUMEUR\n",
       {"Line 1 of \"tumours.txt\": no profile of X can reach tumour Tum01.",
        "No profile of X can reach the tumours of \"tumours.txt\"."},
       {"Chi2"},
       1},
      // Only planned tumours are numbered: not organs at risk, not the
      // ranges refused.
      {"one of three out of reach", "irrad_x",
       "xMin = 10, xMax = 12 ==> Organe : TUMEUR\nxMin = 60, xMax = 40 ==> Organe : TUMEUR\n"
       "xMin = 30, xMax = 40 ==> Organe : MOELLE\nxMin = 14, xMax = 16 ==> Organe : TUMEUR\n"
       "xMin = 40, xMax = 58 ==> Organe : TUMEUR\n",
       {"Line 2 of \"tumours.txt\": tumour range 60-40 mm cannot be planned: skipped.",
        "Line 5 of \"tumours.txt\": no profile of X can reach tumour Tum03."},
       {"Tum01", "Tum02", "Tum04", "can reach the tumours"},
       0},
   };
   Library library;
   library.Write("Proton/Proton_deep.txt", "95 1 1.1\n97 1 1.1\n99 2 1.1\n");
   for (const Case &c : cases) {
      SCOPED_TRACE(c.name);
      Workdir work;
      std::ofstream(work.File("tumours.txt"), std::ios::binary) << c.text;
      const RunResult run = work.Start(std::string(c.beam) + " tumours.txt non", library.Path().c_str());
      EXPECT_EQ(run.status, c.status) << run.out;
      // a refusal that ends the run comes last, on standard error
      const std::vector<std::string> lines = SplitLines(run.out + run.err);
      EXPECT_TRUE(HoldsInOrder(lines, c.lines)) << run.out << run.err;
      for (const std::string &a : c.absent)
         EXPECT_EQ((run.out + run.err).find(a), std::string::npos) << a << "\n" << run.out;
      const std::string table = work.File(std::string("DoseEBR-") + (c.beam[6] == 'P' ? "IRRAD_P" : "IRRAD_X") + ".txt");
      EXPECT_EQ(fs::exists(table), c.status == 0);
      if (c.status == 0) {
         EXPECT_EQ(lines.back().rfind("Chi2/ndf=", 0), 0u) << run.out;
         const double gap = GapMax(run.out);
         EXPECT_GE(gap, 0) << run.out;
      }
   }
}

// A library file that overflows a float bin, or puts no dose on the grid,
// is named and left out: the plan is the one of the other files, the same
// on every run.
TEST(DoseplanRun, BadProfileFilesAreLeftOutOfTheLibrary)
{
   Library library;
   library.Write("Proton/Proton_huge.txt", "15 1e39 1\n");
   library.Write("Proton/Proton_zero.txt", "1 0 1\n3 0 1.1\n");
   library.Write("Proton/Proton_deep.txt", "150 4 1\n");
   std::string firstOut;
   for (int run = 0; run < 2; ++run) {
      SCOPED_TRACE(run);
      Workdir work;
      work.Copy(kFixtures + "/tumour_mixed.txt");
      const RunResult r = work.Start("IRRAD_P tumour_mixed.txt non", library.Path().c_str());
      EXPECT_EQ(r.status, 0) << r.out;
      const std::vector<std::string> lines = SplitLines(r.out);
      const std::string dir = library.Path() + "/Proton/";
      EXPECT_TRUE(HoldsInOrder(lines, {"Profile \"" + dir + "Proton_huge.txt\" gives a non-finite bin: file not loaded."}));
      EXPECT_TRUE(HoldsInOrder(lines, {"No profile read from \"" + dir + "Proton_zero.txt\": file not loaded."}));
      EXPECT_TRUE(HoldsInOrder(lines, {"No profile read from \"" + dir + "Proton_deep.txt\": file not loaded."}));
      EXPECT_TRUE(HoldsInOrder(lines, {"Found 4 profiles...", "Chi2/ndf=0.0357143, GapMax=28.5714 %"})) << r.out;
      EXPECT_EQ(ReadText(work.File("DoseEBR-IRRAD_P.txt")), ReadText(kExpected + "/DoseEBR-IRRAD_P.txt"));
      if (run == 0)
         firstOut = r.out;
      else
         EXPECT_EQ(r.out, firstOut);
   }
}

// Special files: the library scan opens regular files only; a FIFO as the
// tumour file is refused before its opening (which would wait for a
// writer), and a line without end stops the reading.
TEST(DoseplanRun, SpecialFilesNeitherBlockNorExhaustMemory)
{
   Library library;
   ASSERT_EQ(::mkfifo((library.Path() + "/Proton/Proton_fifo.txt").c_str(), 0600), 0);
   fs::create_directory(library.Path() + "/Proton/Proton_sub.txt");
   {
      Workdir work;
      work.Copy(kFixtures + "/tumour_mixed.txt");
      const RunResult run = work.Start("IRRAD_P tumour_mixed.txt non", library.Path().c_str());
      EXPECT_EQ(run.status, 0) << run.out;
      for (const char *name : {"Proton_fifo.txt", "Proton_sub.txt"})
         EXPECT_TRUE(HoldsInOrder(SplitLines(run.out), {"Profile file \"" + library.Path() + "/Proton/" + name +
                                                        "\" is not a regular file: skipped."}))
            << run.out;
      EXPECT_EQ(ReadText(work.File("DoseEBR-IRRAD_P.txt")), ReadText(kExpected + "/DoseEBR-IRRAD_P.txt"));
   }
   {
      // A FIFO without a writer.
      Workdir work;
      ASSERT_EQ(::mkfifo(work.File("tumours").c_str(), 0600), 0);
      const RunResult run = work.Start("IRRAD_P tumours non", library.Path().c_str());
      EXPECT_EQ(run.status, 1) << run.out;
      EXPECT_EQ(run.err, "Tumour file \"tumours\" is a FIFO: not read.\n");
      EXPECT_FALSE(fs::exists(work.File("DoseEBR-IRRAD_P.txt")));
   }
   const std::string longest(1 << 20, 'x');
   struct Case {
      const char *name;
      std::string file; // a name in the working directory, or a path
      std::string text; // written there unless empty
      std::string message;
      int status;
   };
   const Case cases[] = {
      {"device without line ends", "/dev/zero", "", "Line 1 of \"/dev/zero\" is too long.", 1},
      {"line one byte too long", "long.txt", "# tumours\n" + longest + "x\n", "Line 2 of \"long.txt\" is too long.", 1},
      {"last line one byte too long", "long.txt", longest + "y", "Line 1 of \"long.txt\" is too long.", 1},
      {"longest line", "long.txt", longest + "\nxMin = 10.7, xMax = 17.2 ==> Organe : TUMEUR\n", "", 0},
   };
   for (const Case &c : cases) {
      SCOPED_TRACE(c.name);
      Workdir work;
      if (!c.text.empty())
         std::ofstream(work.File(c.file), std::ios::binary) << c.text;
      const RunResult run = work.Start("IRRAD_P '" + c.file + "' non", library.Path().c_str());
      EXPECT_EQ(run.status, c.status);
      const std::vector<std::string> lines = SplitLines(c.status ? run.err : run.out);
      ASSERT_FALSE(lines.empty());
      if (c.status) {
         EXPECT_EQ(lines.back(), c.message);
         EXPECT_FALSE(fs::exists(work.File("DoseEBR-IRRAD_P.txt")));
      } else {
         EXPECT_EQ(lines.back().rfind("Chi2/ndf=", 0), 0u) << lines.back();
      }
   }
}

// --save FILE, wherever it stands: the canvas in the format of the
// extension, after the table; failures name the file and exit 1.
TEST(DoseplanRun, SaveOption)
{
   const std::string data = kFixtures + "/data";
   struct Case {
      const char *name;
      std::string args;
      std::string file; // the file that must (status 0) or must not exist
      int status;
      std::string errorPart; // in standard error; empty: "has been created"
   };
   const Case cases[] = {
      {"png at the end", "IRRAD_P tumour_mixed.txt non --save plan.png", "plan.png", 0, ""},
      {"pdf first", "--save plan.pdf IRRAD_P tumour_mixed.txt non", "plan.pdf", 0, ""},
      {"svg between", "IRRAD_P --save plan.svg tumour_mixed.txt non", "plan.svg", 0, ""},
      {"unknown extension", "IRRAD_P tumour_mixed.txt non --save plan.xyz", "plan.xyz", 1, "plan.xyz"},
      // Directories that cannot be written in, even by root.
      {"missing directory", "IRRAD_P tumour_mixed.txt non --save none/plan.pdf", "none/plan.pdf", 1, "none/plan.pdf"},
      {"file as directory", "IRRAD_P tumour_mixed.txt non --save tumour_mixed.txt/p.png", "tumour_mixed.txt/p.png", 1,
       "tumour_mixed.txt/p.png"},
   };
   for (const Case &c : cases) {
      SCOPED_TRACE(c.name);
      Workdir work;
      work.Copy(kFixtures + "/tumour_mixed.txt");
      const RunResult run = work.Start(c.args, data.c_str());
      EXPECT_EQ(run.status, c.status) << run.out << run.err;
      EXPECT_TRUE(fs::exists(work.File("DoseEBR-IRRAD_P.txt")));
      EXPECT_EQ(fs::exists(work.File(c.file)), c.status == 0);
      const std::string both = run.out + run.err;
      EXPECT_NE(both.find(c.errorPart.empty() ? "file " + c.file + " has been created" : c.errorPart),
                std::string::npos)
         << both;
   }
   Workdir work;
   work.Copy(kFixtures + "/tumour_mixed.txt");
   const RunResult run = work.Start("IRRAD_P tumour_mixed.txt non --save", data.c_str());
   EXPECT_EQ(run.status, 2);
   EXPECT_EQ(SplitLines(run.err).back(),
             "Usage: doseplan IRRAD_P|IRRAD_C|IRRAD_X tumourFile [display: OUI (default) or NON] [--save FILE]");
   EXPECT_FALSE(fs::exists(work.File("DoseEBR-IRRAD_P.txt")));
}

namespace {

// An X server of its own for one test, stopped with it.
class VirtualDisplay {
public:
   VirtualDisplay() : fDir("doseplan-xvfb")
   {
      fName = ":" + std::to_string(300 + ::getpid() % 600);
      const std::string start = "Xvfb " + fName + " -screen 0 1920x1080x24 -nolisten tcp > /dev/null 2>&1 & echo $! > '" +
                                fDir.File("pid") + "'";
      if (std::system(start.c_str()) != 0)
         return;
      for (int i = 0; i < 100 && !fReady; ++i) {
         fReady = std::system(("xdpyinfo -display " + fName + " > /dev/null 2>&1").c_str()) == 0;
         if (!fReady)
            ::usleep(100000);
      }
   }
   ~VirtualDisplay()
   {
      const std::string pid = ReadText(fDir.File("pid"));
      if (!pid.empty())
         ::kill(std::stoi(pid), SIGTERM);
   }
   bool Ready() const { return fReady; }
   const std::string &Name() const { return fName; }
   // Whether a window of that title is mapped.
   bool HasWindow(const std::string &title) const
   {
      return std::system(("DISPLAY=" + fName + " xdotool search --onlyvisible --name '^" + title +
                          "$' > /dev/null 2>&1").c_str()) == 0;
   }

private:
   ScratchDir fDir;
   std::string fName;
   bool fReady = false;
};

} // namespace

// The display flag decides whether the plan stays on screen: OUI, YES
// (in any case, anywhere in the flag, so NOUI too) or no flag keep the
// "TPS" window open in the event loop; non, no and 0, or the framework's
// -b, end the run with status 0 and never open a window.
TEST(DoseplanRun, DisplayDecisionOnAScreen)
{
#ifndef DOSEPLAN_HAS_WINDOWS
   GTEST_SKIP() << "the framework of this build has no windows";
#endif
   VirtualDisplay display;
   if (!display.Ready())
      GTEST_SKIP() << "no X server could be started";
   struct Case {
      const char *flags;
      bool keeps;
   };
   const Case cases[] = {
      {"Oui", true}, {"yes", true}, {"NOUI", true}, {"", true},
      {"non", false}, {"no", false}, {"0", false}, {"OUI -b", false},
   };
   const std::string data = kFixtures + "/data";
   for (const Case &c : cases) {
      SCOPED_TRACE(std::string("flags: ") + c.flags);
      Workdir work;
      work.Copy(kFixtures + "/tumour_mixed.txt");
      // The run in the background: its pid first, its status at its end.
      const std::string run = "cd '" + work.Path() + "' && (DISPLAY=" + display.Name() + " WORM_TPS_DATA_DIR='" + data +
                              "' sh -c 'echo $$ > pid; exec \"" DOSEPLAN_BIN "\" IRRAD_P tumour_mixed.txt " + c.flags +
                              "' > out 2> err; echo $? > status) > /dev/null 2>&1 &";
      ASSERT_EQ(std::system(run.c_str()), 0);
      bool window = false, ended = false;
      for (int i = 0; i < 150 && !window && !ended; ++i) {
         ::usleep(100000);
         window = display.HasWindow("TPS");
         ended = fs::exists(work.File("status"));
      }
      EXPECT_EQ(window, c.keeps) << ReadText(work.File("out"));
      EXPECT_EQ(ended, !c.keeps);
      if (ended) {
         EXPECT_EQ(ReadText(work.File("status")), "0\n");
      } else {
         // The window maps as the canvas is made, before the table is
         // written: let the run reach its event loop before it is stopped.
         for (int i = 0; i < 50 && !fs::exists(work.File("DoseEBR-IRRAD_P.txt")); ++i)
            ::usleep(100000);
         const std::string pid = ReadText(work.File("pid"));
         ASSERT_FALSE(pid.empty());
         ::kill(std::stoi(pid), SIGTERM);
         for (int i = 0; i < 50 && !fs::exists(work.File("status")); ++i)
            ::usleep(100000);
      }
      EXPECT_TRUE(fs::exists(work.File("DoseEBR-IRRAD_P.txt")));
   }
}

namespace {

// An organ line of a tumour file, read here afresh: "xMin = a, xMax = b
// ==> Organe : NAME", clamped to the 0-100 mm grid.
struct Organ {
   std::string fName;
   double fMin, fMax;
};

std::vector<Organ> OrganLines(const std::string &file)
{
   std::vector<Organ> organs;
   const std::regex line("xMin\\s*=\\s*([-0-9.eE+]+)\\s*,\\s*xMax\\s*=\\s*([-0-9.eE+]+)\\s*==>\\s*Organe\\s*:\\s*(\\S.*\\S|\\S)\\s*");
   for (const std::string &text : SplitLines(ReadText(file))) {
      std::smatch m;
      if (!std::regex_match(text, m, line))
         continue;
      const double a = std::stod(m[1]), b = std::stod(m[2]);
      if (a > b || b <= 0 || a >= 100)
         continue;
      organs.push_back({m[3], std::max(a, 0.), std::min(b, 100.)});
   }
   return organs;
}

// Statistics by the definitions: the biological dose of the table (its
// physical dose times its EBR) linear between the bin centres, constant
// beyond, sampled at the midpoints of N = round((b - a) / 0.01) parts.
struct Expected {
   std::vector<double> fSorted;
   std::map<std::string, double> fValues;
};

Expected Statistics(const std::vector<std::vector<double>> &table, const Organ &organ, bool physical)
{
   auto dose = [&](double z) {
      auto value = [&](size_t i) { return physical ? table[i][1] : table[i][1] * table[i][2]; };
      if (z <= table.front()[0])
         return value(0);
      for (size_t i = 1; i < table.size(); ++i)
         if (z <= table[i][0]) {
            const double t = (z - table[i - 1][0]) / (table[i][0] - table[i - 1][0]);
            return (1 - t) * value(i - 1) + t * value(i);
         }
      return value(table.size() - 1);
   };
   Expected e;
   const long n = std::max(1L, std::lround((organ.fMax - organ.fMin) / 0.01));
   for (long k = 0; k < n; ++k)
      e.fSorted.push_back(dose(organ.fMin + (k + 0.5) * (organ.fMax - organ.fMin) / n));
   std::sort(e.fSorted.begin(), e.fSorted.end());
   double sum = 0;
   for (double s : e.fSorted)
      sum += s;
   e.fValues["Dmin"] = e.fSorted.front();
   e.fValues["Dmax"] = e.fSorted.back();
   e.fValues["Dmean"] = sum / n;
   for (int x : {98, 95, 50, 2})
      e.fValues["D" + std::to_string(x)] = e.fSorted[std::min(n - 1, (long)std::floor(n * (1 - x / 100.) + 1e-9))];
   if (organ.fName == "TUMEUR") {
      long above = 0;
      for (double s : e.fSorted)
         above += s >= 0.95;
      e.fValues["V95"] = 100.0 * above / n;
      e.fValues["HI"] = (e.fValues["D2"] - e.fValues["D98"]) / e.fValues["D50"];
   }
   return e;
}

std::vector<std::vector<double>> Table(const std::string &text)
{
   std::vector<std::vector<double>> rows;
   for (const std::string &line : SplitLines(text)) {
      if (line.empty() || line[0] == '#')
         continue;
      std::istringstream in(line);
      std::vector<double> row;
      for (double v; in >> v;)
         row.push_back(v);
      rows.push_back(row);
   }
   return rows;
}

// The "name=value" pairs of a DVH console line.
std::map<std::string, double> Values(const std::string &line)
{
   std::map<std::string, double> values;
   const std::regex pair("([A-Za-z0-9]+)=([-0-9.eE+naif]+)");
   for (auto it = std::sregex_iterator(line.begin(), line.end(), pair); it != std::sregex_iterator(); ++it)
      values[(*it)[1]] = std::stod((*it)[2]);
   return values;
}

std::string Label(const Organ &organ)
{
   std::ostringstream label;
   label << organ.fName << " " << organ.fMin << "-" << organ.fMax << " mm";
   return label.str();
}

} // namespace

// For every beam and example, the DVH lines follow the Chi2 line, one per
// organ line in file order, and agree with the statistics computed here
// from the written table; the DVH table's curves fall from 100 % to 0 and
// pass x % within one dose step of each Dx.
TEST(DoseplanDvh, StatisticsAndTableAgreeWithTheDoseTable)
{
   const std::string data = kSource + "/data";
   if (!fs::exists(data + "/Proton"))
      GTEST_SKIP() << "no shipped data";
   for (const char *beam : {"IRRAD_P", "IRRAD_C", "IRRAD_X"}) {
      for (const char *tumour : {"tumour_single.txt", "tumour_two.txt", "tumour_deep.txt"}) {
         SCOPED_TRACE(std::string(beam) + " " + tumour);
         const std::string example = kSource + "/examples/" + tumour;
         Workdir work;
         const RunResult run = work.Start(std::string(beam) + " '" + example + "' non --dvh", data.c_str());
         ASSERT_EQ(run.status, 0) << run.out;
         const std::vector<Organ> organs = OrganLines(example);
         ASSERT_FALSE(organs.empty());
         const std::vector<std::string> lines = SplitLines(run.out);
         const auto chi2 = std::find_if(lines.begin(), lines.end(),
                                        [](const std::string &l) { return StartsWith(l, "Chi2/ndf="); });
         ASSERT_NE(chi2, lines.end());
         ASSERT_EQ(lines.end() - chi2, (long)organs.size() + 1) << run.out;

         const std::vector<std::vector<double>> table = Table(ReadText(work.File(std::string("DoseEBR-") + beam + ".txt")));
         ASSERT_EQ(table.size(), 50u);
         const std::vector<std::vector<double>> dvh = Table(ReadText(work.File(std::string("DVH-") + beam + ".txt")));
         ASSERT_EQ(dvh.size(), 201u);
         std::string header = "# dose_Gy", physHeader;
         for (const Organ &o : organs) {
            std::ostringstream column;
            column << o.fName << ":" << o.fMin << "-" << o.fMax;
            header += " " + column.str();
            physHeader += " phys:" + column.str();
         }
         EXPECT_EQ(SplitLines(ReadText(work.File(std::string("DVH-") + beam + ".txt")))[0], header + physHeader);

         double largest = 0;
         for (size_t i = 0; i < organs.size(); ++i) {
            SCOPED_TRACE(organs[i].fName);
            const std::string &line = chi2[1 + i];
            EXPECT_EQ(line.rfind("DVH " + Label(organs[i]) + ": Dmin=", 0), 0u) << line;
            const std::map<std::string, double> got = Values(line);
            const Expected expected = Statistics(table, organs[i], false);
            ASSERT_EQ(got.size(), expected.fValues.size()) << line;
            // The table keeps 6 digits; V95 counts samples near 0.95 Gy.
            for (const auto &[name, value] : expected.fValues)
               EXPECT_NEAR(got.at(name), value, name == "V95" ? 0.5 : 1e-4 * std::max(1., std::abs(value)))
                  << name << " in " << line;
            largest = std::max(largest, got.at("Dmax"));

            // Columns i (biological) and organs.size() + i (physical).
            for (int column : {1 + (int)i, 1 + (int)(organs.size() + i)}) {
               EXPECT_EQ(dvh.front()[column], 100);
               EXPECT_EQ(dvh.back()[column], 0);
               for (size_t r = 1; r < dvh.size(); ++r)
                  EXPECT_LE(dvh[r][column], dvh[r - 1][column]) << "row " << r;
            }
            const double step = dvh[1][0];
            for (int x : {98, 95, 50, 2}) {
               const double dx = got.at("D" + std::to_string(x));
               const size_t below = (size_t)std::floor(dx / step);
               EXPECT_GE(dvh[below == 0 ? 0 : below - 1][1 + i], x) << "D" << x;
               EXPECT_LE(dvh[std::min(dvh.size() - 1, below + 2)][1 + i], x) << "D" << x;
            }
         }
         EXPECT_NEAR(dvh.back()[0], 1.2 * largest, 1e-4);
      }
   }
}

// Without --dvh the console, the table and the files written are as they
// are with it, less the DVH lines and files.
TEST(DoseplanDvh, WithoutTheOptionNothingChanges)
{
   const std::string data = kSource + "/data";
   if (!fs::exists(data + "/Proton"))
      GTEST_SKIP() << "no shipped data";
   const std::string example = "'" + kSource + "/examples/tumour_two.txt'";
   Workdir plain, evaluated;
   const RunResult without = plain.Start("IRRAD_P " + example + " non --save plan.png", data.c_str());
   const RunResult with = evaluated.Start("IRRAD_P " + example + " non --save plan.png --dvh", data.c_str());
   ASSERT_EQ(without.status, 0) << without.out;
   ASSERT_EQ(with.status, 0) << with.out;
   std::string reduced;
   for (const std::string &line : SplitLines(with.out))
      if (!StartsWith(line, "DVH ") && line != "6 -> --dvh")
         reduced += line + "\n";
   EXPECT_EQ(Normalised(reduced, data), Normalised(without.out, data));
   EXPECT_EQ(without.err, "Info in <TCanvas::Print>: png file plan.png has been created\n");
   EXPECT_EQ(ReadText(plain.File("DoseEBR-IRRAD_P.txt")), ReadText(evaluated.File("DoseEBR-IRRAD_P.txt")));
   EXPECT_EQ(ReadText(plain.File("plan.png")), ReadText(evaluated.File("plan.png")));
   std::vector<std::string> files;
   for (const auto &entry : fs::directory_iterator(plain.Path()))
      if (entry.path().filename().string()[0] != '.')
         files.push_back(entry.path().filename().string());
   std::sort(files.begin(), files.end());
   EXPECT_EQ(files, (std::vector<std::string>{"DoseEBR-IRRAD_P.txt", "plan.png"}));
   EXPECT_TRUE(fs::exists(evaluated.File("DVH-IRRAD_P.txt")));
   EXPECT_TRUE(fs::exists(evaluated.File("plan-dvh.png")));
}

// The DVH picture saved beside the plan's, in its format: in the PNG the
// curves of the organ at risk (red) and the tumours (cyan) cross 50 % at
// their D50, in the frame at the pad's margins; the PDF holds the legend's
// texts and the axis titles.
TEST(DoseplanDvh, PictureBesideThePlan)
{
   const std::string data = kSource + "/data";
   if (!fs::exists(data + "/Proton"))
      GTEST_SKIP() << "no shipped data";
   const std::string example = "'" + kSource + "/examples/tumour_two.txt'";
   Workdir work;
   const RunResult png = work.Start("IRRAD_P " + example + " non --dvh --save plan.png", data.c_str());
   ASSERT_EQ(png.status, 0) << png.out;
   EXPECT_EQ(png.err, "Info in <TCanvas::Print>: png file plan.png has been created\n"
                      "Info in <TCanvas::Print>: png file plan-dvh.png has been created\n");
   const Png picture(work.File("plan-dvh.png"));
   ASSERT_TRUE(picture.IsValid());
   ASSERT_EQ(picture.Width(), 596);
   ASSERT_EQ(picture.Height(), 472);

   std::map<std::string, double> d50;
   for (const std::string &line : SplitLines(png.out))
      if (StartsWith(line, "DVH "))
         d50[line.substr(4, line.find(':') - 4)] = Values(line).at("D50");
   ASSERT_EQ(d50.size(), 3u);
   const double xmax = Table(ReadText(work.File("DVH-IRRAD_P.txt"))).back()[0];
   // Frame: 10 % margins on every side; y from 0 to 105 %.
   auto column = [&](double dose) { return (int)std::lround(picture.Width() * (0.1 + 0.8 * dose / xmax)); };
   const int row = (int)std::lround(picture.Height() * (0.9 - 0.8 * 50 / 105.));
   auto near = [&](double dose, int r, int g, int b) {
      for (int y = row - 2; y <= row + 2; ++y)
         for (int x = column(dose) - 4; x <= column(dose) + 4; ++x)
            if (Is(picture.At(x, y), r, g, b, 30)) return true;
      return false;
   };
   EXPECT_TRUE(near(d50.at("MOELLE 34-42 mm"), 255, 0, 0)) << d50.at("MOELLE 34-42 mm");
   EXPECT_TRUE(near(d50.at("TUMEUR 10-20 mm"), 0, 204, 204)) << d50.at("TUMEUR 10-20 mm");
   EXPECT_FALSE(near(d50.at("MOELLE 34-42 mm"), 0, 204, 204));
   EXPECT_FALSE(near(d50.at("TUMEUR 10-20 mm"), 255, 0, 0));

   Workdir pdfWork;
   const RunResult pdf = pdfWork.Start("IRRAD_P " + example + " non --dvh --save out.pdf", data.c_str());
   ASSERT_EQ(pdf.status, 0) << pdf.out;
   const std::string text = CommandOutput("pdftotext '" + pdfWork.File("out-dvh.pdf") + "' - 2>/dev/null");
   for (const char *t : {"TUMEUR 10-20 mm", "MOELLE 34-42 mm", "TUMEUR 60.5-72 mm", "Biological dose (Gy)",
                         "Volume (%)", "Cumulative dose-volume histograms"})
      EXPECT_NE(text.find(t), std::string::npos) << t << " in\n" << text;
}

// A DVH table that cannot be written fails the run as the plan's own
// table does, before any picture is saved.
TEST(DoseplanDvh, UnwritableTableFailsTheRun)
{
   const std::string data = kSource + "/data";
   if (!fs::exists(data + "/Proton"))
      GTEST_SKIP() << "no shipped data";
   Workdir work;
   fs::create_directory(work.File("DVH-IRRAD_P.txt"));
   const RunResult run =
      work.Start("IRRAD_P '" + kSource + "/examples/tumour_two.txt' non --dvh --save plan.png", data.c_str());
   EXPECT_EQ(run.status, 1);
   EXPECT_EQ(run.err, "Cannot open file \"DVH-IRRAD_P.txt\".\n");
   EXPECT_FALSE(fs::exists(work.File("plan.png")));
   EXPECT_FALSE(fs::exists(work.File("plan-dvh.png")));
}
