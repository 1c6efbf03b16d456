// One redraw after a weight was dragged: the weights pad's Modified() runs
// RedrawProfile (weights stored, totals recomputed, both pads drawn again),
// then the whole 1200 x 900 plan canvas is painted onto an image surface,
// as the window paints it.
#include "ProfilePlotter.h"

#include "TCanvas.h"
#include "TF1.h"
#include "TGraph.h"
#include "TList.h"
#include "TPadPainter.h"
#include "TROOT.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <iostream>
#include <sstream>

namespace {

void BM_RedrawProfileAndPaint(benchmark::State &state)
{
   gROOT->SetBatch(kTRUE);
   std::ostringstream sink;
   std::streambuf *console = std::cout.rdbuf(sink.rdbuf());

   ProfilePlotter *plotter = new ProfilePlotter();
   plotter->SetProjectile("Proton", WORM_TPS_SOURCE_DIR "/data/Proton");
   TCanvas *canvas = new TCanvas("TPS_res", "TPS", 600, 100, 1200, 900);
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
   plotter->FindWeightsMatrix();
   TVirtualPad *weightsPad = canvas->GetPad(1);
   weightsPad->Connect("Modified()", [plotter] { plotter->RedrawProfile(); });

   cairo_surface_t *surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, (int)canvas->GetWw(), (int)canvas->GetWh());
   cairo_t *cr = cairo_create(surface);
   Int_t step = 0;
   for (auto _ : state) {
      canvas->Update();
      auto *weights = static_cast<TGraph *>(weightsPad->GetListOfPrimitives()->FindObject("profilesWeights"));
      const Int_t k = weights->GetN() / 2;
      weights->SetPoint(k, weights->GetPointX(k), weights->GetPointY(k) * (step++ % 2 ? 1.25 : 0.8));
      weightsPad->Modified();
      TPadPainter::PaintPad(canvas, cr, TPadPainter::kImage);
      cairo_surface_flush(surface);
      sink.str("");
   }
   cairo_destroy(cr);
   cairo_surface_destroy(surface);
   std::cout.rdbuf(console);
}

} // namespace

BENCHMARK(BM_RedrawProfileAndPaint)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
