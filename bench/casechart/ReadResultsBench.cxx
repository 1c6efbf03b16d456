// Reading one worm's result directory with Read_Results, for 100 to 1000
// result files, a quarter of them CT images of 100 depths. wormdb writes one
// directory per size at start-up; all share the irradiation table of the
// first shipped worm. BM_Read_Bytes reads the same files into memory and
// nothing else: the floor that the reading is compared with.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "WormResults.h"

namespace fs = std::filesystem;

namespace {

/// The shipped table that every generated worm copies.
std::string SharedTable()
{
   const fs::path worm = fs::path(WORM_TPS_SOURCE_DIR) / "examples" / "Worm_DB" / "Worm_0001";
   for (const fs::directory_entry& entry : fs::directory_iterator(worm))
      if (entry.path().filename().string().rfind("DoseEBR-", 0) == 0)
         return entry.path().string();
   return "";
}

/// One generated worm directory per number of files, removed at exit.
class GeneratedWorms {
public:
   GeneratedWorms()
   {
      std::string pattern = (fs::temp_directory_path() / "bench-casechart-XXXXXX").string();
      if (mkdtemp(pattern.data()))
         fRoot = pattern;
   }
   ~GeneratedWorms()
   {
      if (!fRoot.empty())
         fs::remove_all(fRoot);
   }

   /// The directory of a worm with `files` result files, written on first use; empty on failure.
   std::string Worm(int files)
   {
      auto known = fWorms.find(files);
      if (known != fWorms.end())
         return known->second;
      const std::string out = fRoot + "/n" + std::to_string(files);
      const std::string count = std::to_string(files);
      const std::string table = SharedTable();
      const char* argv[] = {WORMDB_PROGRAM, "--files-per-worm", count.c_str(), "--ct-depths", "100",
                            "--table", table.c_str(), out.c_str(), "1", "1", nullptr};
      const pid_t pid = fork();
      if (pid == 0) {
         const int null = open("/dev/null", O_WRONLY);
         dup2(null, 1);
         execv(WORMDB_PROGRAM, const_cast<char* const*>(argv));
         _exit(127);
      }
      int status = -1;
      waitpid(pid, &status, 0);
      const bool ok = !fRoot.empty() && !table.empty() && WIFEXITED(status) && WEXITSTATUS(status) == 0;
      return fWorms[files] = ok ? out + "/Worm_0001" : "";
   }

private:
   std::string fRoot;
   std::map<int, std::string> fWorms;
};

GeneratedWorms& Worms()
{
   static GeneratedWorms worms;
   return worms;
}

/// Records are never freed by casechart; the benchmark frees them between
/// iterations so that memory does not grow with the number of iterations.
void FreeRecords(WormResults_t& results)
{
   for (auto& [category, dated] : results) {
      for (auto& [date, handle] : dated) {
         if (category == "EXAMEN_SANTE")
            delete static_cast<SanteData*>(handle);
         else if (category == "CT_IMAGE")
            delete static_cast<CTImageData*>(handle);
         else if (category == "CONTOURAGE")
            delete static_cast<RTImageData*>(handle);
         else if (category == "PLANIFICATION_TRAITEMENT")
            delete static_cast<RTDoseData*>(handle);
         else if (category == "CHOIX_PROTOCOLE")
            delete static_cast<ProtocoleData*>(handle);
      }
   }
}

/// Swallows the readers' console lines, which would otherwise time the terminal.
class NullBuffer : public std::streambuf {
protected:
   int overflow(int c) override { return c; }
};

void BM_Read_Results(benchmark::State& state)
{
   const std::string worm = Worms().Worm(static_cast<int>(state.range(0)));
   if (worm.empty()) {
      state.SkipWithError("wormdb could not write the worm directory");
      return;
   }
   NullBuffer null;
   std::streambuf* console = std::cout.rdbuf(&null);
   for (auto _ : state) {
      WormResults_t results = Read_Results(worm.c_str());
      benchmark::DoNotOptimize(results);
      state.PauseTiming();
      FreeRecords(results);
      state.ResumeTiming();
   }
   std::cout.rdbuf(console);
}

void BM_Read_Bytes(benchmark::State& state)
{
   const std::string worm = Worms().Worm(static_cast<int>(state.range(0)));
   if (worm.empty()) {
      state.SkipWithError("wormdb could not write the worm directory");
      return;
   }
   for (auto _ : state) {
      size_t bytes = 0;
      for (const fs::directory_entry& entry : fs::directory_iterator(worm)) {
         std::ifstream in(entry.path(), std::ios::binary);
         std::ostringstream content;
         content << in.rdbuf();
         bytes += content.str().size();
      }
      benchmark::DoNotOptimize(bytes);
   }
}

} // namespace

BENCHMARK(BM_Read_Results)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)
   ->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_Read_Bytes)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)
   ->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
