// The plan evaluation of --dvh on the fitted plan of examples/tumour_two.txt
// (two tumours and the organ at risk between them: 3,950 samples): the
// statistics of all organs, as each run and each weight drag computes them,
// and the DVH table written.
#include "TwoTumourPlan.h"

#include "ScratchDir.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>

namespace {

PlanEvaluation *FittedEvaluation()
{
   static PlanEvaluation *evaluation = [] {
      std::ostringstream sink;
      std::streambuf *console = std::cout.rdbuf(sink.rdbuf());
      ProfilePlotter *plotter = MakeTwoTumourPlan().fPlotter;
      plotter->FindWeightsMatrix();
      std::cout.rdbuf(console);
      return new PlanEvaluation(plotter, TwoTumourOrgans(), 1.0);
   }();
   return evaluation;
}

void BM_DoseStatistics(benchmark::State &state)
{
   PlanEvaluation *evaluation = FittedEvaluation();
   for (auto _ : state) {
      evaluation->Evaluate();
      benchmark::DoNotOptimize(evaluation->GetStatistics(0));
   }
}

void BM_DvhTable(benchmark::State &state)
{
   PlanEvaluation *evaluation = FittedEvaluation();
   evaluation->Evaluate();
   ScratchDir dir("dvh-bench");
   const std::string file = dir.File("DVH-IRRAD_P.txt");
   for (auto _ : state)
      evaluation->WriteTable(file.c_str());
}

} // namespace

BENCHMARK(BM_DoseStatistics)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DvhTable)->Unit(benchmark::kMicrosecond);
