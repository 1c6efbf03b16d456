// TString::ReplaceAll on one long line, as the result readers meet it in a
// file without line ends: every blank of a 3.2 MB line removed, and every
// separator of the same line widened.
#include "TString.h"

#include <benchmark/benchmark.h>

namespace {

const Ssiz_t kLineLength = 3200000;

TString LongLine()
{
   TString line;
   while (line.Length() < kLineLength)
      line += "P : 12.5 -> 873 ";
   return line(0, kLineLength);
}

void BM_ReplaceAll(benchmark::State &state, const char *from, const char *to)
{
   const TString line = LongLine();
   for (auto _ : state) {
      TString copy(line);
      copy.ReplaceAll(from, to);
      benchmark::DoNotOptimize(copy.Data());
   }
   state.SetBytesProcessed(state.iterations() * kLineLength);
}
BENCHMARK_CAPTURE(BM_ReplaceAll, Shrinking, " ", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplaceAll, Growing, ":", " :: ")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
