// FindWeightsMatrix on the shipped proton library with the two tumours of
// examples/tumour_two.txt: selection, solver passes, totals, display scene
// and the two fit measures, as one planner run does them.
#include "ProfilePlotter.h"

#include "TCanvas.h"
#include "TF1.h"
#include "TROOT.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>

namespace {

void BM_FindWeightsMatrix(benchmark::State &state)
{
   gROOT->SetBatch(kTRUE);
   std::ostringstream sink;
   std::streambuf *console = std::cout.rdbuf(sink.rdbuf());

   ProfilePlotter *plotter = new ProfilePlotter();
   plotter->SetProjectile("Proton", WORM_TPS_SOURCE_DIR "/data/Proton");
   new TCanvas("TPS_res", "TPS", 600, 100, 1200, 900);
   TF1 *tumourTemplate = new TF1("ftest", "[DoseTumeur]", 0, 500);
   tumourTemplate->SetParameter("DoseTumeur", 1.0);
   tumourTemplate->SetNpx(4000);
   // The TUMEUR lines of examples/tumour_two.txt.
   const double ranges[2][2] = {{10, 20}, {60.5, 72}};
   for (int i = 0; i < 2; ++i) {
      TF1 *tumour = (TF1 *)tumourTemplate->Clone(Form("Tum%02d", i + 1));
      tumour->SetRange(ranges[i][0], ranges[i][1]);
      plotter->AddDoseFunction(tumour);
   }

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
