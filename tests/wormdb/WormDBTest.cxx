// The generator's files must read back, through casechart's readers, as the
// history the generator simulated; and the same arguments must write the
// same bytes.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "CommandOutput.h"
#include "ScratchDir.h"
#include "TLeaf.h"
#include "TTree.h"
#include "WormResults.h"
#include "WormSimulation.h"

namespace fs = std::filesystem;

namespace {

std::string SourceDir()
{
   // getenv returns null for an unset variable, and building a std::string from null is undefined,
   // so that case becomes an empty string.
   const char* source = std::getenv("WORM_TPS_SOURCE_DIR");
   return source ? source : "";
}

/// Name -> content of every file of a directory.
std::map<std::string, std::string> DirectoryContent(const fs::path& directory)
{
   // A directory iterator gives its entries in no particular order; the map sorts them by name, so
   // two directories can be compared directly. A missing directory makes the iterator throw.
   std::map<std::string, std::string> content;
   for (const fs::directory_entry& entry : fs::directory_iterator(directory))
      content[entry.path().filename().string()] = ReadText(entry.path());
   return content;
}

std::vector<std::string> Names(const std::map<std::string, std::string>& content)
{
   std::vector<std::string> names;
   for (const auto& entry : content)
      names.push_back(entry.first);
   return names;
}

/// Same file names with the same bytes; a failure names the files that differ.
void ExpectSameFiles(const fs::path& expected, const fs::path& actual)
{
   const auto want = DirectoryContent(expected);
   const auto got = DirectoryContent(actual);
   // The names must agree first, because got.at() below throws for a missing file. A fatal failure
   // here leaves this helper but not the test that called it.
   ASSERT_EQ(Names(want), Names(got)) << expected << " against " << actual;
   // Comparing inside EXPECT_TRUE keeps whole file contents out of the failure message, which then
   // shows the two paths.
   for (const auto& [name, content] : want)
      EXPECT_TRUE(content == got.at(name)) << (expected / name) << " differs from " << (actual / name);
}

// Runs the generator as a separate process, with a scratch directory for its output. Tests call
// Run, check the status it returns, and read fStderr for the messages of that run.
class WormDBTest : public ::testing::Test {
protected:
   // Set in the test process because the child started by Run inherits the environment. Doing it
   // before each test also undoes the changes that BadRunsAreReported makes to this variable.
   void SetUp() override { setenv("WORM_TPS_DATA_DIR", (SourceDir() + "/data").c_str(), 1); }

   /// Runs wormdb with `args`; returns its exit status and keeps its standard error.
   int Run(const std::vector<std::string>& args)
   {
      const std::string errFile = (fTmp / "stderr.txt").string();
      const pid_t pid = fork();
      if (pid == 0) {
         // Redirected descriptors survive execv, so wormdb's standard output is dropped and its
         // messages land in errFile.
         const int out = open("/dev/null", O_WRONLY);
         const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
         dup2(out, 1);
         dup2(err, 2);
         // The pointers refer to the strings in `args`, which outlive the call. By convention the
         // first entry is the program itself, and execv needs the closing null pointer to find the
         // end.
         std::vector<char*> argv{const_cast<char*>(WORMDB_PROGRAM)};
         for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
         argv.push_back(nullptr);
         execv(WORMDB_PROGRAM, argv.data());
         // Reached when execv fails. _exit skips the exit handlers and the buffered output copied
         // from the test process, and 127 is the shell's status for a command that cannot be run.
         _exit(127);
      }
      int status = 0;
      // Waiting comes before reading, so the error file is complete when it is loaded.
      waitpid(pid, &status, 0);
      fStderr = ReadText(errFile);
      // A child ended by a signal has no exit status; -1 matches none of the statuses expected
      // here, so a crash fails the test.
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
   }

   // Must stay above fTmp, since members are initialised in declaration order and fTmp takes its
   // path from this one.
   ScratchDir fScratch{"wormdb-test"};
   fs::path fTmp = fScratch.Path();
   // Holds the messages of the latest Run; the next call replaces them.
   std::string fStderr;
};

struct ScanCase {
   int fFiles;
   int fDepths;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing parameter,
// instead of dumping the bytes of the struct.
void PrintTo(const ScanCase& c, std::ostream* os)
{
   *os << c.fFiles << " files, " << c.fDepths << " CT depths";
}

class WormDBScanTest : public WormDBTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(WormDBScanTest, ReadersGetTheSimulatedHistory)
{
   const ScanCase& param = GetParam();
   // Has to agree with the "12" "12" range on the command line and with the directory name
   // Worm_0012 below.
   const int id = 12;
   ASSERT_EQ(Run({"--seed", "77", "--files-per-worm", std::to_string(param.fFiles), "--ct-depths",
                  std::to_string(param.fDepths), "--doseplan", DOSEPLAN_PROGRAM, fTmp.string(), "12", "12"}),
             0)
      << fStderr;

   // Repeats the command-line options field by field. The simulation run in this process then
   // yields the history that the files should hold; a differing seed or size would make the
   // comparisons meaningless.
   WormStudyConfig config;
   config.fSeed = 77;
   config.fFilesPerWorm = param.fFiles;
   config.fCTDepths = param.fDepths;
   const WormHistory expected = WormSimulation(config).Simulate(id);
   const fs::path worm = fTmp / "Worm_0012";
   int nResults = 0;
   // rfind with position 0 tests for a prefix without searching the rest of the name. The filter
   // is needed because the dose table lies in the same directory.
   for (const fs::directory_entry& entry : fs::directory_iterator(worm))
      nResults += entry.path().filename().string().rfind("result-evt", 0) == 0;
   EXPECT_EQ(nResults, param.fFiles);

   WormResults_t results = Read_Results(worm.string());
   // Checked before the lookups below, because operator[] on a map silently adds an empty entry
   // for a missing key.
   ASSERT_EQ(results.size(), 5u);

   const DatedResults_t& exams = results["EXAMEN_SANTE"];
   ASSERT_EQ(exams.size(), expected.fExams.size());
   // Equal sizes plus one match per simulated date rule out both lost and extra exams. Dates are
   // looked up as exact doubles, so their text form has to give back the same number.
   for (const HealthExam& exam : expected.fExams) {
      ASSERT_EQ(exams.count(exam.fDate), 1u) << "exam at day " << exam.fDate;
      // static_cast does no check at run time: the result kind used as the key decides which type
      // the handle is cast to, here and for the other kinds.
      EXPECT_EQ(*static_cast<SanteData*>(exams.at(exam.fDate)), TString::Format("GRADE_%d", exam.fGrade));
   }

   const DatedResults_t& images = results["CT_IMAGE"];
   ASSERT_EQ(images.size(), expected.fImages.size());
   for (const CTImage& image : expected.fImages) {
      ASSERT_EQ(images.count(image.fDate), 1u) << "image at day " << image.fDate;
      const CTImageData& read = *static_cast<CTImageData*>(images.at(image.fDate));
      EXPECT_EQ(read, CTImageData(image.fValues.begin(), image.fValues.end())) << "image at day " << image.fDate;
   }

   const DatedResults_t& contours = results["CONTOURAGE"];
   ASSERT_EQ(contours.size(), expected.fContourings.size());
   for (const Contouring& contouring : expected.fContourings) {
      ASSERT_EQ(contours.count(contouring.fDate), 1u) << "contouring at day " << contouring.fDate;
      // Collects the ranges under their organ's name, so an organ listed more than once ends up
      // with its ranges together, in the shape the reader returns.
      RTImageData wanted;
      for (const OrganRange& organ : contouring.fOrgans)
         wanted[organ.fOrgan.c_str()].insert({organ.fMin, organ.fMax});
      EXPECT_EQ(*static_cast<RTImageData*>(contours.at(contouring.fDate)), wanted);
   }
   // The first contouring must include the tumour, which the equality above would not reveal if
   // both sides lacked it.
   EXPECT_EQ(static_cast<RTImageData*>(contours.begin()->second)->count("TUMEUR"), 1u);

   const ProtocolChoice& protocol = expected.fProtocol;
   const DatedResults_t& protocols = results["CHOIX_PROTOCOLE"];
   ASSERT_EQ(protocols.size(), 1u);
   ASSERT_EQ(protocols.count(protocol.fDate), 1u);
   EXPECT_EQ(*static_cast<ProtocoleData*>(protocols.at(protocol.fDate)),
             ProtocoleData(protocol.fMachine.c_str(), protocol.fTumourDose, protocol.fFractions,
                           protocol.fDelay.c_str()));

   // The plan's table is doseplan's, one row per 2 mm bin over 0-100 mm.
   const TreatmentPlan& plan = expected.fPlan;
   const DatedResults_t& plans = results["PLANIFICATION_TRAITEMENT"];
   ASSERT_EQ(plans.size(), 1u);
   ASSERT_EQ(plans.count(plan.fDate), 1u);
   const RTDoseData& dose = *static_cast<RTDoseData*>(plans.at(plan.fDate));
   EXPECT_EQ(std::get<0>(dose), TString(plan.fMachine.c_str()));
   // Parses the table again without the reader. Depths come from the same text on both sides, so
   // exact equality of the doubles is a fair demand.
   std::map<double, double> physical, ebr;
   std::istringstream table(ReadText(worm / plan.fTableName));
   for (double depth, phys, bio; table >> depth >> phys >> bio;) {
      physical[depth] = phys;
      ebr[depth] = bio;
   }
   // 100 mm in bins of 2 mm makes 50 rows. The loop above stops at the first field that is not a
   // number, so this count also catches a table cut short by a bad field.
   EXPECT_EQ(physical.size(), 50u);
   EXPECT_EQ(std::get<1>(dose), physical);
   EXPECT_EQ(std::get<2>(dose), ebr);
}

// The last case is the smallest accepted size: BadRunsAreReported shows that 4 files or 1 depth
// are refused.
INSTANTIATE_TEST_SUITE_P(Sizes, WormDBScanTest,
                         ::testing::Values(ScanCase{24, 50}, ScanCase{60, 100}, ScanCase{5, 2}),
                         [](const ::testing::TestParamInfo<ScanCase>& info) {
                            // Test names may hold letters, digits and underscores, so the sizes
                            // are spelled out, as in Files24Depths50, and not taken from PrintTo
                            // with its blanks and comma.
                            return "Files" + std::to_string(info.param.fFiles) + "Depths" +
                                   std::to_string(info.param.fDepths);
                         });

TEST_F(WormDBTest, SameArgumentsWriteTheSameFiles)
{
   const std::vector<std::string> options{"--seed", "5", "--doseplan", DOSEPLAN_PROGRAM};
   // Appends the output directory and the worm range to the shared options, so the runs below
   // differ in nothing else.
   auto withRange = [&](const fs::path& out, const char* first, const char* last) {
      std::vector<std::string> args = options;
      args.insert(args.end(), {out.string(), first, last});
      return args;
   };
   ASSERT_EQ(Run(withRange(fTmp / "a", "1", "3")), 0) << fStderr;
   ASSERT_EQ(Run(withRange(fTmp / "b", "1", "3")), 0) << fStderr;
   // A worm depends on the seed and its id only, not on the other worms of the run.
   ASSERT_EQ(Run(withRange(fTmp / "c", "2", "2")), 0) << fStderr;
   for (const char* worm : {"Worm_0001", "Worm_0002", "Worm_0003"})
      ExpectSameFiles(fTmp / "a" / worm, fTmp / "b" / worm);
   ExpectSameFiles(fTmp / "a" / "Worm_0002", fTmp / "c" / "Worm_0002");
   // Without this check, a generator that ignored the worm's id would pass the comparisons above.
   EXPECT_NE(ReadText(fTmp / "a" / "Worm_0001" / "result-evt00002.txt"),
             ReadText(fTmp / "a" / "Worm_0002" / "result-evt00002.txt"));

   // Regenerating with fewer files leaves none of the earlier ones behind.
   std::vector<std::string> fewer{"--files-per-worm", "5", "--doseplan", DOSEPLAN_PROGRAM,
                                  (fTmp / "a").string(), "1", "1"};
   ASSERT_EQ(Run(fewer), 0) << fStderr;
   // Five result files and the dose table make six. Leftovers from the earlier, default-sized run
   // would raise the count.
   EXPECT_EQ(DirectoryContent(fTmp / "a" / "Worm_0001").size(), 6u);
}

/// The value that follows `option` in the examples script.
std::string ScriptValue(const std::string& script, const std::string& option)
{
   // The blank added to the option stops it from matching a longer option with the same beginning.
   // The value runs up to the next blank, backslash or newline: in "--seed 42 \" it starts at
   // position 7 and ends before 9, giving "42". If no such character follows, the rest of the
   // script is taken.
   const size_t at = script.find(option + " ");
   if (at == std::string::npos)
      return "";
   const size_t from = at + option.size() + 1;
   return script.substr(from, script.find_first_of(" \\\n", from) - from);
}

TEST_F(WormDBTest, ShippedExamplesAreTheDocumentedRun)
{
   const fs::path examples = fs::path(SourceDir()) / "examples";
   const std::string script = ReadText(fs::path(SourceDir()) / "tools" / "wormdb" / "make_examples.sh");
   // Seed and file count are read from the script itself, so the test follows when someone edits
   // them there.
   const std::string seed = ScriptValue(script, "--seed");
   const std::string files = ScriptValue(script, "--files-per-worm");
   ASSERT_FALSE(seed.empty());
   ASSERT_FALSE(files.empty());

   // Worm directories, tables and the captured stderr.txt share fTmp, which is why the comparisons
   // below go worm by worm and table by table and not over the whole directory.
   ASSERT_EQ(Run({"--seed", seed, "--files-per-worm", files, "--tables", fTmp.string(), "--doseplan",
                  DOSEPLAN_PROGRAM, fTmp.string(), "1", "3"}),
             0)
      << fStderr;
   // A difference means the generator or doseplan changed: rerun make_examples.sh.
   for (const char* worm : {"Worm_0001", "Worm_0002", "Worm_0003"}) {
      ExpectSameFiles(examples / "Worm_DB" / worm, fTmp / worm);
      // The emptiness test comes first because back() on an empty string is undefined.
      for (const auto& [name, content] : DirectoryContent(examples / "Worm_DB" / worm))
         EXPECT_TRUE(!content.empty() && content.back() == '\n') << worm << "/" << name;
   }
   for (const char* table : {"cellEvol.txt", "degIrrad.txt"})
      EXPECT_TRUE(ReadText(examples / table) == ReadText(fTmp / table)) << table << " differs";
}

/// Depth -> value of a CT record between two depths.
std::vector<int> ValuesIn(const CTImageData& image, double low, double high)
{
   std::vector<int> values;
   for (const auto& [depth, value] : image)
      if (depth >= low && depth <= high)
         values.push_back(value);
   return values;
}

double Mean(const std::vector<int>& values)
{
   // Summing in double avoids integer division. An empty selection gives 0 instead of the NaN that
   // 0/0 would produce.
   double sum = 0;
   for (int v : values)
      sum += v;
   return values.empty() ? 0 : sum / values.size();
}

// The sample worms as a physician reads them: the plan delivers the
// protocol's dose per fraction, the CT history shows a bright tumour that
// shrinks after the treatment, images come at least weekly, grades stay in range.
TEST(ShippedWorms, TellAConsistentStory)
{
   for (int id = 1; id <= 3; ++id) {
      const std::string dir = SourceDir() + TString::Format("/examples/Worm_DB/Worm_%04d", id).Data();
      SCOPED_TRACE(dir);
      WormResults_t results = Read_Results(dir.c_str());
      ASSERT_EQ(results.size(), 5u);

      const ProtocoleData& protocol = *static_cast<ProtocoleData*>(results["CHOIX_PROTOCOLE"].begin()->second);
      // Total dose over the number of fractions: 60 in 30 fractions would give 2.
      const double perFraction = std::get<1>(protocol) / std::get<2>(protocol);
      const RTImageData& planned = *static_cast<RTImageData*>(results["CONTOURAGE"].begin()->second);
      // Copies the tumour's first range from the first contouring. These limits stay the reference
      // for the dose check and for both CT images below.
      const auto tumour = *planned.at("TUMEUR").begin();
      const double low = std::get<0>(tumour), high = std::get<1>(tumour);
      const RTDoseData& plan = *static_cast<RTDoseData*>(results["PLANIFICATION_TRAITEMENT"].begin()->second);
      int inside = 0;
      for (const auto& [depth, dose] : std::get<1>(plan)) {
         if (depth < low || depth > high)
            continue;
         ++inside;
         // Physical dose times the biological factor at the same depth must come within 2 percent
         // of the prescription. at() throws if the second table lacks that depth.
         EXPECT_NEAR(dose * std::get<2>(plan).at(depth) / perFraction, 1.0, 0.02) << "depth " << depth;
      }
      // Without a minimum, a tumour range that held no table depth would pass with nothing
      // checked.
      EXPECT_GE(inside, 3);

      const DatedResults_t& images = results["CT_IMAGE"];
      EXPECT_EQ(images.begin()->first, 0.0);
      EXPECT_GE(images.rbegin()->first, 84.0);
      // Starts at the second image because each step looks back at the one before it.
      for (auto it = std::next(images.begin()); it != images.end(); ++it)
         EXPECT_LE(it->first - std::prev(it)->first, 7.0) << "image at day " << it->first;
      for (const auto& [date, handle] : images)
         for (const auto& [depth, value] : *static_cast<CTImageData*>(handle)) {
            EXPECT_GE(value, 1);
            EXPECT_LE(value, 1024);
         }
      const CTImageData& first = *static_cast<CTImageData*>(images.begin()->second);
      const CTImageData& last = *static_cast<CTImageData*>(images.rbegin()->second);
      // Samples stay clear of the tumour's edges, where values may mix. For a tumour from 40 to 52
      // mm, the inside runs from 41 to 51 and the two neighbours from 36 to 38 and from 54 to 56.
      EXPECT_GT(Mean(ValuesIn(first, low + 1, high - 1)), 1.5 * Mean(ValuesIn(first, low - 4, low - 2)));
      EXPECT_GT(Mean(ValuesIn(first, low + 1, high - 1)), 1.5 * Mean(ValuesIn(first, high + 2, high + 4)));
      // Counts depths brighter than 600 within 5 mm of the planned tumour. Using the same window
      // for both images means a drop reflects the tumour and not the region examined.
      auto bright = [&](const CTImageData& image) {
         int n = 0;
         for (int v : ValuesIn(image, low - 5, high + 5))
            n += v > 600;
         return n;
      };
      EXPECT_LT(bright(last), bright(first));
      const RTImageData& lastContours = *static_cast<RTImageData*>(results["CONTOURAGE"].rbegin()->second);
      // The tumour may be absent from the last contouring, which leaves no width to compare.
      if (lastContours.count("TUMEUR")) {
         const auto end = *lastContours.at("TUMEUR").begin();
         EXPECT_LT(std::get<1>(end) - std::get<0>(end), high - low);
      }

      for (const auto& [date, handle] : results["EXAMEN_SANTE"]) {
         TString grade = *static_cast<SanteData*>(handle);
         ASSERT_TRUE(grade.BeginsWith("GRADE_")) << grade.Data();
         // Skips the six characters of "GRADE_", so "GRADE_3" gives 3. The length passed reaches
         // past the end and is clipped by TString.
         const int value = TString(grade(6, grade.Length())).Atoi();
         EXPECT_GE(value, 0);
         EXPECT_LE(value, 5);
      }
   }
}

/// The lines of a measurement table split at blanks; every field must read
/// whole as its branch type (I: a decimal integer, D: a number), as the tree
/// reader takes it.
std::vector<std::vector<double>> ReadMeasurements(const fs::path& file, const std::string& types)
{
   std::vector<std::vector<double>> rows;
   std::istringstream in(ReadText(file));
   for (std::string line; std::getline(in, line);) {
      std::istringstream fields(line);
      std::vector<double> row;
      for (char type : types) {
         std::string token;
         if (!(fields >> token))
            break;
         std::istringstream value(token);
         double number = 0;
         if (type == 'I') {
            long integer = 0;
            value >> integer;
            number = static_cast<double>(integer);
         } else {
            value >> number;
         }
         if (!value || value.peek() != EOF) {
            ADD_FAILURE() << file << ": \"" << token << "\" is not a " << type << " in \"" << line << "\"";
            return rows;
         }
         row.push_back(number);
      }
      std::string extra;
      // A line with too few fields leaves the inner loop early and is reported here; a surplus
      // field is caught by the next check.
      EXPECT_EQ(row.size(), types.size()) << line;
      EXPECT_FALSE(fields >> extra) << line;
      rows.push_back(row);
   }
   return rows;
}

TEST(ShippedWorms, MeasurementTablesFillTheirTreesWithoutAWarning)
{
   const fs::path examples = fs::path(SourceDir()) / "examples";
   const struct {
      const char* fFile;
      const char* fDescriptor;
      const char* fLastLeaf;
   } tables[] = {{"cellEvol.txt", "date/D:index/I:nbS/D:nbT/D", "nbT"},
                 {"degIrrad.txt", "date/D:index/I:dose/D:ebr/D:nCell/D:nSurv/D", "nSurv"}};
   for (const auto& table : tables) {
      const std::string text = ReadText(examples / table.fFile);
      TTree tree("t", "t");
      testing::internal::CaptureStderr();
      const Long64_t rows = tree.ReadFile((examples / table.fFile).c_str(), table.fDescriptor, ' ');
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << table.fFile;
      // Requires one entry per newline, so a dropped line fails even if the reader said nothing
      // about it.
      EXPECT_EQ(rows, std::count(text.begin(), text.end(), '\n')) << table.fFile;
      EXPECT_EQ(tree.GetEntries(), rows);
      ASSERT_NE(tree.GetLeaf(table.fLastLeaf), nullptr);
      tree.GetEntry(rows - 1);
      // The search starts before the final newline and so finds the one that ends the previous
      // line. In "1 2\n3 4\n", of size 8, it starts at 6, finds position 3 and yields "3 4\n"; the
      // text after the last blank gives 4. For a single line, npos + 1 wraps to 0 and the whole
      // text is taken.
      const std::string lastLine = text.substr(text.rfind('\n', text.size() - 2) + 1);
      EXPECT_DOUBLE_EQ(tree.GetLeaf(table.fLastLeaf)->GetValue(), std::stod(lastLine.substr(lastLine.rfind(' ') + 1)));
   }
}

TEST(ShippedWorms, MeasurementTablesFitTheirTrees)
{
   const fs::path examples = fs::path(SourceDir()) / "examples";
   // date/D:index/I:nbS/D:nbT/D
   const auto cells = ReadMeasurements(examples / "cellEvol.txt", "DIDD");
   // date/D:index/I:dose/D:ebr/D:nCell/D:nSurv/D
   const auto damage = ReadMeasurements(examples / "degIrrad.txt", "DIDDDD");
   // Column 1 holds the worm's id, so the rows are sorted into worms while keeping their file
   // order.
   std::map<int, std::vector<std::vector<double>>> cellsOf, damageOf;
   for (const auto& row : cells)
      cellsOf[int(row[1])].push_back(row);
   for (const auto& row : damage)
      damageOf[int(row[1])].push_back(row);
   ASSERT_EQ(cellsOf.size(), 3u);
   ASSERT_EQ(damageOf.size(), 3u);
   for (int id = 1; id <= 3; ++id) {
      SCOPED_TRACE(id);
      const std::string dir = SourceDir() + TString::Format("/examples/Worm_DB/Worm_%04d", id).Data();
      WormResults_t results = Read_Results(dir.c_str());
      const ProtocoleData& protocol = *static_cast<ProtocoleData*>(results["CHOIX_PROTOCOLE"].begin()->second);
      const double perFraction = std::get<1>(protocol) / std::get<2>(protocol);

      // A count every day of the follow-up; the tumour loses cells once treated.
      const auto& days = cellsOf[id];
      // Days 0 to 84 inclusive make 85 rows. The loop then confirms that row i is day i, which the
      // comparison of days 40 and 3 relies on.
      ASSERT_EQ(days.size(), 85u);
      for (size_t i = 0; i < days.size(); ++i) {
         EXPECT_EQ(days[i][0], double(i));
         EXPECT_GT(days[i][2], 0);
         EXPECT_GE(days[i][3], 0);
      }
      EXPECT_LT(days[40][3], 0.7 * days[3][3]);

      // One line per fraction: the protocol's dose per fraction (biological),
      // survivors by the linear-quadratic law (alpha/beta = 10 Gy).
      const auto& fractions = damageOf[id];
      ASSERT_EQ(int(fractions.size()), std::get<2>(protocol));
      for (const auto& row : fractions) {
         const double dose = row[2] * row[3];
         EXPECT_NEAR(dose / perFraction, 1.0, 0.02);
         // Stops the test before a zero cell count is used as a divisor.
         ASSERT_GT(row[4], 0);
         const double survival = row[5] / row[4];
         EXPECT_GT(survival, 0);
         EXPECT_LT(survival, 1);
         // Solves survival = exp(-alpha * (D + D*D/10)) for alpha. With a dose of 2 the bracket is
         // 2.4, so a survival of 0.787 gives alpha close to 0.1, in the middle of the accepted
         // range.
         const double alpha = -std::log(survival) / (dose + dose * dose / 10);
         EXPECT_GT(alpha, 0.05);
         EXPECT_LT(alpha, 0.15);
      }
   }
}

// fMessage is a fragment to be found anywhere in the error text. Status 2 goes with refused
// arguments or settings, status 1 with a planner that fails, writes nothing or cannot be started.
struct FailureCase {
   std::vector<std::string> fArgs;
   int fStatus;
   const char* fMessage;
};

TEST_F(WormDBTest, BadRunsAreReported)
{
   // A real table file, so that cases naming it fail for the reason under test and not for a
   // missing file.
   const std::string table = (fTmp / "table.txt").string();
   std::ofstream(table) << "1 1 1\n3 1 1\n";
   const std::string out = (fTmp / "out").string();
   // The seed 4294967296 is 2 to the power 32, one more than 32 unsigned bits can hold. /bin/false
   // and /bin/true stand for a planner that fails and one that succeeds without writing its table.
   // The case ending in "--days" shows that options are still recognised after the positional
   // arguments.
   const std::vector<FailureCase> cases = {
      {{}, 2, "OUTDIR, FIRST and LAST are needed"},
      {{"--table", table, out, "3", "2"}, 2, "FIRST and LAST"},
      {{"--table", table, out, "1", "x"}, 2, "FIRST and LAST"},
      {{"--table", table, out, "1", "2", "3"}, 2, "too many arguments"},
      {{"--table", table, "--doseplan", DOSEPLAN_PROGRAM, out, "1", "1"}, 2, "exactly one of"},
      {{out, "1", "1"}, 2, "exactly one of"},
      {{"--seed", "-1", "--table", table, out, "1", "1"}, 2, "bad seed"},
      {{"--seed", "4294967296", "--table", table, out, "1", "1"}, 2, "bad seed"},
      {{"--files-per-worm", "4", "--table", table, out, "1", "1"}, 2, "bad number of files"},
      {{"--ct-depths", "1", "--table", table, out, "1", "1"}, 2, "bad number of CT depths"},
      {{"--ct-depths", "10000", "--table", table, out, "1", "1"}, 2, "bad number of CT depths"},
      {{"--colour", "red", "--table", table, out, "1", "1"}, 2, "unknown option --colour"},
      {{"--table", table, out, "1", "--days"}, 2, "needs a value"},
      {{"--table", (fTmp / "missing.txt").string(), out, "1", "1"}, 2, "no table file"},
      {{"--doseplan", "/bin/false", out, "1", "1"}, 1, "failed with exit status 1"},
      {{"--doseplan", "/bin/true", out, "1", "1"}, 1, "wrote no DoseEBR-"},
      {{"--doseplan", (fTmp / "no-doseplan").string(), out, "1", "1"}, 1, "cannot execute"},
   };
   for (const FailureCase& c : cases) {
      EXPECT_EQ(Run(c.fArgs), c.fStatus) << c.fMessage;
      EXPECT_NE(fStderr.find(c.fMessage), std::string::npos) << fStderr;
   }

   // Follows the loop because it replaces the valid directory set by SetUp, which the earlier
   // cases run with.
   setenv("WORM_TPS_DATA_DIR", (fTmp / "no-data").c_str(), 1);
   EXPECT_EQ(Run({"--doseplan", DOSEPLAN_PROGRAM, out, "1", "1"}), 2);
   EXPECT_NE(fStderr.find("WORM_TPS_DATA_DIR names no directory"), std::string::npos) << fStderr;

   // An unset variable must be refused with the same status as one that names a missing directory.
   unsetenv("WORM_TPS_DATA_DIR");
   EXPECT_EQ(Run({"--doseplan", DOSEPLAN_PROGRAM, out, "1", "1"}), 2);
   EXPECT_NE(fStderr.find("WORM_TPS_DATA_DIR"), std::string::npos) << fStderr;
}

TEST_F(WormDBTest, PlanWithoutDoseIsKeptAndSaid)
{
   // A planner whose profiles reach no tumour still writes its table, all zeros.
   const fs::path planner = fTmp / "zero-doseplan";
   // The temporary stream closes at the end of this statement. That matters because Linux refuses
   // to execute a file that is still open for writing. The script names its table after its first
   // argument.
   std::ofstream(planner) << "#!/bin/sh\nfor d in 1 3 5; do echo \"$d 0 0\"; done > DoseEBR-$1.txt\n";
   fs::permissions(planner, fs::perms::owner_all);
   // Seed 40 belongs with the file name checked below: worm 1 is planned on IRRAD_P under it. A
   // plan without dose warns but still exits with 0.
   ASSERT_EQ(Run({"--seed", "40", "--doseplan", planner.string(), fTmp.string(), "1", "1"}), 0) << fStderr;
   EXPECT_NE(fStderr.find("warning: doseplan planned no dose"), std::string::npos) << fStderr;
   EXPECT_EQ(ReadText(fTmp / "Worm_0001" / "DoseEBR-IRRAD_P.txt"), "1 0 0\n3 0 0\n5 0 0\n");
}

TEST(WormSimulationTest, LargestCTDepthCountKeepsEveryDepthApart)
{
   WormStudyConfig config;
   config.fCTDepths = WormStudyConfig::kMaxCTDepths;
   const WormHistory history = WormSimulation(config).Simulate(1);
   // A set merges equal values, so two depths that coincide at the finest spacing would make it
   // smaller than the number of depths asked for.
   std::set<double> depths;
   for (const auto& [depth, value] : history.fImages.front().fValues)
      depths.insert(depth);
   EXPECT_EQ(depths.size(), size_t(WormStudyConfig::kMaxCTDepths));
}

} // namespace
