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

#include "GeneratedWorms.h"
#include "WormResults.h"

namespace fs = std::filesystem;

namespace {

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
      // the records of each read, freed so that memory does not grow with the iterations
      Delete_Records(results);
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
