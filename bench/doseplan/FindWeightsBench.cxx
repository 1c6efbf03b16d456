// FindWeightsMatrix on the shipped proton library with the two tumours of
// examples/tumour_two.txt: selection, solver passes, totals, display scene
// and the two fit measures, as one planner run does them.
#include "TwoTumourPlan.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>

namespace {

void BM_FindWeightsMatrix(benchmark::State &state)
{
   std::ostringstream sink;
   std::streambuf *console = std::cout.rdbuf(sink.rdbuf());
   ProfilePlotter *plotter = MakeTwoTumourPlan().fPlotter;

   for (auto _ : state) {
      plotter->FindWeightsMatrix();
      sink.str("");
   }
   std::cout.rdbuf(console);
   state.counters["profiles"] = plotter->GetNumberOfProfiles();
}

} // namespace

BENCHMARK(BM_FindWeightsMatrix)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
