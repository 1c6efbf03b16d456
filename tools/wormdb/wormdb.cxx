// wormdb: writes a sample worm database in the study's result file formats.
//
//   wormdb [options] (--doseplan PATH | --table FILE) OUTDIR FIRST LAST
//
// writes OUTDIR/Worm_%04d for every id from FIRST to LAST, and with
// --tables DIR the measurement tables of those worms. See README.md.

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "DosePlanRunner.h"
#include "IrradiationTable.h"
#include "MeasurementTables.h"
#include "ResultFileWriter.h"
#include "WormSimulation.h"

namespace fs = std::filesystem;

namespace {

// This text repeats the limits and defaults of WormStudyConfig and of the range checks in
// ParseArguments as plain words, so a change there has to be made here too. It is streamed, not
// used as a printf format, so %04d appears literally.
const char* const kUsage =
   "usage: wormdb [--seed S] [--files-per-worm N] [--ct-depths N] [--days D]\n"
   "              [--tables DIR] (--doseplan PATH | --table FILE) OUTDIR FIRST LAST\n"
   "       wormdb -h | --help | --version\n"
   "  writes OUTDIR/Worm_%04d for every worm id from FIRST to LAST\n"
   "  --seed S            study seed, 0 to 4294967295 (default 1)\n"
   "  --files-per-worm N  result files per worm, 5 to 99999 (default 24)\n"
   "  --ct-depths N       CT values per image over 0-100 mm, 2 to 9999 (default 50)\n"
   "  --days D            follow-up in days, 1 to 9999 (default 84; stretched when\n"
   "                      the results need more room)\n"
   "  --doseplan PATH     plan every worm with this doseplan binary; it reads its\n"
   "                      profiles from WORM_TPS_DATA_DIR\n"
   "  --table FILE        give every worm a copy of this dose and EBR table instead\n"
   "                      (for large benchmark databases)\n"
   "  --tables DIR        also write the measurement tables DIR/cellEvol.txt (cell\n"
   "                      counts) and DIR/degIrrad.txt (irradiation damage)\n";

// Returns the exit status 2 for main to pass on, which keeps command line and setup mistakes apart
// from the status 1 of a run that fails later.
int Usage(const std::string& problem)
{
   std::cerr << "wormdb: " << problem << '\n' << kUsage;
   return 2;
}

/// Whole-string decimal integer within [low, high].
bool ParseInteger(const char* text, long long low, long long high, long long& value)
{
   // An empty text must be turned away here: strtoll would give 0 with end on the terminator,
   // which passes the tests below wherever 0 is in range.
   if (!*text)
      return false;
   // The library sets errno on overflow but does not clear it on success, so an old error would
   // otherwise reject a good number.
   errno = 0;
   char* end = nullptr;
   value = std::strtoll(text, &end, 10);
   // The end test rejects trailing characters: for "12x" strtoll yields 12 but stops at the x.
   // Note that value is overwritten even when the result is false.
   return errno == 0 && *end == '\0' && value >= low && value <= high;
}

// After ParseArguments succeeds, exactly one of fDosePlan and fTable is non-empty, and 0 <= fFirst
// <= fLast <= 99999. An empty fTables means that no measurement tables are written.
struct Options {
   WormStudyConfig fConfig;
   std::string fDosePlan;
   std::string fTable;
   std::string fTables;
   std::string fOutput;
   int fFirst = 0;
   int fLast = 0;
};

/// Parses the command line into `options`; returns an error text, empty on
/// success, or the help or version option asked for.
std::string ParseArguments(int argc, char** argv, Options& options)
{
   std::string positional[3];
   int nPositional = 0;
   for (int i = 1; i < argc; ++i) {
      const std::string arg = argv[i];
      // Returns at once, so later arguments are not checked, while a mistake in an earlier one is
      // reported first. main tells these strings from error texts by comparing them exactly.
      if (arg == "-h" || arg == "--help" || arg == "--version")
         return arg;
      // Every option past this point takes a value. Arguments with a single dash, and a bare "--",
      // count as positional, so a FIRST of "-5" is turned down by the range check below.
      if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
         if (i + 1 >= argc)
            return "option " + arg + " needs a value";
         // The next argument is consumed whatever it looks like, so "--table -h" names a table
         // called -h and does not ask for help.
         const char* value = argv[++i];
         long long number = 0;
         if (arg == "--seed") {
            // The number is parsed as long long, which holds the whole range up to 4294967295, so
            // the cast below loses nothing.
            if (!ParseInteger(value, 0, UINT32_MAX, number))
               return "bad seed '" + std::string(value) + "'";
            options.fConfig.fSeed = static_cast<std::uint32_t>(number);
         } else if (arg == "--files-per-worm") {
            if (!ParseInteger(value, WormStudyConfig::kMinFilesPerWorm, WormStudyConfig::kMaxFilesPerWorm, number))
               return "bad number of files per worm '" + std::string(value) + "'";
            options.fConfig.fFilesPerWorm = static_cast<int>(number);
         } else if (arg == "--ct-depths") {
            if (!ParseInteger(value, 2, WormStudyConfig::kMaxCTDepths, number))
               return "bad number of CT depths '" + std::string(value) + "'";
            options.fConfig.fCTDepths = static_cast<int>(number);
         } else if (arg == "--days") {
            if (!ParseInteger(value, 1, 9999, number))
               return "bad follow-up length '" + std::string(value) + "'";
            options.fConfig.fDays = static_cast<double>(number);
         } else if (arg == "--doseplan") {
            options.fDosePlan = value;
         } else if (arg == "--table") {
            options.fTable = value;
         } else if (arg == "--tables") {
            if (!*value)
               return "--tables needs a directory";
            options.fTables = value;
         } else {
            return "unknown option " + arg;
         }
      } else {
         if (nPositional == 3)
            return "too many arguments";
         positional[nPositional++] = arg;
      }
   }
   if (nPositional != 3)
      return "OUTDIR, FIRST and LAST are needed";
   // The two sides are equal when both options are missing or both are given. An option given an
   // empty value counts as missing.
   if (options.fDosePlan.empty() == options.fTable.empty())
      return "give exactly one of --doseplan and --table";
   long long first = 0, last = 0;
   // The order matters: first > last is compared only once both numbers have parsed. Equal ids are
   // fine and give a single worm.
   if (!ParseInteger(positional[1].c_str(), 0, 99999, first) ||
       !ParseInteger(positional[2].c_str(), 0, 99999, last) || first > last)
      return "FIRST and LAST must be worm ids with 0 <= FIRST <= LAST <= 99999";
   if (positional[0].empty())
      return "OUTDIR is empty";
   options.fOutput = positional[0];
   options.fFirst = static_cast<int>(first);
   options.fLast = static_cast<int>(last);
   return "";
}

/// Removes what an earlier run wrote, so that a worm holds only this run's results.
void RemoveGeneratedFiles(const fs::path& directory)
{
   for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
      const std::string name = entry.path().filename().string();
      // compare clips the length to the name, so a name shorter than the prefix simply differs and
      // nothing is thrown. Files with other names and subdirectories stay.
      const bool result = name.compare(0, 10, "result-evt") == 0;
      const bool table = name.compare(0, 8, "DoseEBR-") == 0;
      if (entry.is_regular_file() && (result || table))
         fs::remove(entry.path());
   }
}

/// Writes one worm and adds its lines to the measurement tables; returns an
/// error text, empty on success.
std::string WriteWorm(const Options& options, const WormSimulation& simulation,
                      const DosePlanRunner* planner, int id, std::ostream& cells, std::ostream& damage)
{
   char name[32];
   // %04d pads but does not cut: id 7 gives Worm_0007 and id 99999 gives Worm_99999, well within
   // the buffer.
   std::snprintf(name, sizeof(name), "Worm_%04d", id);
   const fs::path directory = fs::path(options.fOutput) / name;
   std::error_code fsError;
   // A directory that already exists is no error here, so a run can be repeated into the same
   // OUTDIR.
   fs::create_directories(directory, fsError);
   if (fsError)
      return "cannot create " + directory.string() + ": " + fsError.message();
   try {
      // The clearing uses the throwing filesystem calls, hence the catch. It has to come before
      // anything is written, or it would delete this run's own results.
      RemoveGeneratedFiles(directory);
   } catch (const fs::filesystem_error& e) {
      return std::string("cannot clear ") + directory.string() + ": " + e.what();
   }

   // Not const, because the --table branch replaces the simulated table name with that of the
   // copied file.
   WormHistory history = simulation.Simulate(id);
   std::string error;
   if (planner) {
      const std::string table = (directory / history.fPlan.fTableName).string();
      // doseplan plans 1 Gy; one fraction of the protocol delivers its share.
      const double perFraction = history.fProtocol.fTumourDose / history.fProtocol.fFractions;
      if (!planner->Plan(history.fPlan.fIrradiationType, history.fPlan.fTargets, perFraction, table, error))
         return std::string(name) + ": " + error;
   } else {
      // Set before the results are written and the table is read back, so that both work with the
      // name the file really has in the worm's directory.
      history.fPlan.fTableName = fs::path(options.fTable).filename().string();
      // A table whose name lacks the DoseEBR- prefix survives the clearing above, so a repeated
      // run must be allowed to overwrite it.
      fs::copy_file(options.fTable, directory / history.fPlan.fTableName,
                    fs::copy_options::overwrite_existing, fsError);
      if (fsError)
         return "cannot copy " + options.fTable + " to " + directory.string() + ": " + fsError.message();
   }
   if (!ResultFileWriter(directory.string()).Write(history, error))
      return error;
   std::vector<TableRow> plan;
   // The table is read back from the worm's directory whether it was planned or copied, so the
   // damage lines rest on the very file stored with the worm.
   if (!ReadIrradiationTable((directory / history.fPlan.fTableName).string(), plan))
      return std::string(name) + ": " + history.fPlan.fTableName + " is not a table of depth, dose and EBR";
   // Reached only after every step that can return an error, so a failed worm adds no lines. The
   // streams are shared by all worms and grow in id order.
   WriteCellCounts(cells, history);
   WriteIrradiationDamage(damage, history, plan);
   std::cout << "wormdb: " << directory.string() << ": " << options.fConfig.fFilesPerWorm
             << " results, " << history.fPlan.fMachine << " plan in " << history.fPlan.fTableName
             << std::endl;
   return "";
}

} // namespace

int main(int argc, char** argv)
{
   Options options;
   const std::string problem = ParseArguments(argc, argv, options);
   if (problem == "-h" || problem == "--help") {
      std::cout << kUsage;
      return 0;
   }
   if (problem == "--version") {
      std::cout << "wormdb " << WORM_TPS_VERSION << '\n';
      return 0;
   }
   if (!problem.empty())
      return Usage(problem);

   if (!options.fDosePlan.empty()) {
      // The pointer refers to the environment itself, which setenv below may change, so data must
      // not be used after that call.
      const char* data = std::getenv("WORM_TPS_DATA_DIR");
      if (!data || !*data)
         return Usage("--doseplan needs WORM_TPS_DATA_DIR, the directory of doseplan's profiles");
      if (!fs::is_directory(data))
         return Usage("WORM_TPS_DATA_DIR names no directory: " + std::string(data));
      // doseplan runs in a scratch directory: a relative data directory would point elsewhere there.
      setenv("WORM_TPS_DATA_DIR", fs::absolute(data).c_str(), 1);
   } else if (!fs::is_regular_file(options.fTable)) {
      return Usage("no table file " + options.fTable);
   }

   const WormSimulation simulation(options.fConfig);
   // Stays empty with --table; WriteWorm then gets a null planner and copies the table instead.
   std::optional<DosePlanRunner> planner;
   if (!options.fDosePlan.empty())
      planner.emplace(options.fDosePlan);
   // The tables are gathered in memory and written after the last worm. If a worm fails, main
   // returns before touching them, though the directories of earlier worms remain.
   std::ostringstream cells, damage;
   // Both ends are included: FIRST 3 and LAST 5 write three worms.
   for (int id = options.fFirst; id <= options.fLast; ++id) {
      const std::string error = WriteWorm(options, simulation, planner ? &*planner : nullptr, id, cells, damage);
      if (!error.empty()) {
         std::cerr << "wormdb: " << error << std::endl;
         return 1;
      }
   }
   if (!options.fTables.empty()) {
      std::error_code fsError;
      // A failure is not reported here but together with the stream state after the first file
      // below.
      fs::create_directories(options.fTables, fsError);
      for (const auto& [name, text] : {std::pair{"cellEvol.txt", cells.str()}, std::pair{"degIrrad.txt", damage.str()}}) {
         const fs::path path = fs::path(options.fTables) / name;
         std::ofstream out(path, std::ios::binary | std::ios::trunc);
         out << text;
         // Closing flushes the buffer, so a write error such as a full disk may show only now; the
         // test has to follow it.
         out.close();
         if (fsError || out.fail()) {
            std::cerr << "wormdb: cannot write " << path.string() << std::endl;
            return 1;
         }
      }
      std::cout << "wormdb: measurement tables in " << options.fTables << std::endl;
   }
   return 0;
}
