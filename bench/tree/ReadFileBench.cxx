// TTree::ReadFile of a cellEvol table of 10^6 rows (about 19 MB), as
// casechart --cells-tree reads it: goal at least 40 MB/s.
#include "TTree.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Rows of the shipped layout "date index nbS nbT" (bench/casechart/
// run_cells_tree.sh writes the same table for the whole-process runs).
std::string WriteTable(Long64_t rows)
{
   std::string path = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/bench_readfile.txt";
   std::ofstream out(path);
   for (Long64_t i = 0; i < rows; ++i)
      out << i % 100 << ' ' << i / 100 % 99 + 1 << ' ' << 100000 + i * 7919 % 900000 << ' '
          << 10000 + i * 104729 % 90000 << '\n';
   return path;
}

void BM_ReadFile(benchmark::State &state)
{
   const std::string path = WriteTable(state.range(0));
   std::ifstream in(path, std::ios::binary | std::ios::ate);
   const Long64_t bytes = in.tellg();
   for (auto _ : state) {
      TTree tree("cellEvol", "Worm evol with date", 99, nullptr);
      const Long64_t n = tree.ReadFile(path.c_str(), "date/D:index/I:nbS/D:nbT/D", ' ');
      if (n != state.range(0)) state.SkipWithError("rows lost");
   }
   state.SetBytesProcessed(state.iterations() * bytes);
   std::remove(path.c_str());
}
BENCHMARK(BM_ReadFile)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
