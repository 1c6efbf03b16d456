// One redraw after a weight was dragged: the weights pad's Modified() runs
// RedrawProfile (weights stored, totals recomputed, both pads drawn again),
// then the whole 1200 x 900 plan canvas is painted onto an image surface,
// as the window paints it. With --dvh the slot is the plan evaluation's: the
// same, then the statistics printed and the 600 x 500 DVH canvas drawn and
// painted too.
#include "PlanEvaluation.h"
#include "TwoTumourPlan.h"

#include "TGraph.h"
#include "TList.h"
#include "TPadPainter.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <iostream>
#include <sstream>

namespace {

void BM_RedrawProfileAndPaint(benchmark::State &state)
{
   std::ostringstream sink;
   std::streambuf *console = std::cout.rdbuf(sink.rdbuf());
   const TwoTumourPlan plan = MakeTwoTumourPlan();
   ProfilePlotter *plotter = plan.fPlotter;
   TCanvas *canvas = plan.fCanvas;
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

void BM_RedrawWithDvh(benchmark::State &state)
{
   std::ostringstream sink;
   std::streambuf *console = std::cout.rdbuf(sink.rdbuf());
   const TwoTumourPlan plan = MakeTwoTumourPlan();
   ProfilePlotter *plotter = plan.fPlotter;
   TCanvas *canvas = plan.fCanvas;
   plotter->FindWeightsMatrix();
   auto *evaluation = new PlanEvaluation(plotter, {{"TUMEUR", 10, 20}, {"MOELLE", 34, 42}, {"TUMEUR", 60.5, 72}}, 1.0);
   evaluation->Evaluate();
   TCanvas *dvh = new TCanvas("TPS_dvh", "DVH", 0, 100, 600, 500);
   evaluation->Draw();
   evaluation->SetCanvas(dvh);
   canvas->cd();
   TVirtualPad *weightsPad = canvas->GetPad(1);
   weightsPad->Connect("Modified()", [evaluation] { evaluation->WeightsEdited(); });

   cairo_surface_t *surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, (int)canvas->GetWw(), (int)canvas->GetWh());
   cairo_t *cr = cairo_create(surface);
   cairo_surface_t *dvhSurface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, (int)dvh->GetWw(), (int)dvh->GetWh());
   cairo_t *dvhCr = cairo_create(dvhSurface);
   Int_t step = 0;
   for (auto _ : state) {
      canvas->Update();
      auto *weights = static_cast<TGraph *>(weightsPad->GetListOfPrimitives()->FindObject("profilesWeights"));
      const Int_t k = weights->GetN() / 2;
      weights->SetPoint(k, weights->GetPointX(k), weights->GetPointY(k) * (step++ % 2 ? 1.25 : 0.8));
      weightsPad->Modified();
      TPadPainter::PaintPad(canvas, cr, TPadPainter::kImage);
      TPadPainter::PaintPad(dvh, dvhCr, TPadPainter::kImage);
      cairo_surface_flush(surface);
      cairo_surface_flush(dvhSurface);
      sink.str("");
   }
   cairo_destroy(dvhCr);
   cairo_surface_destroy(dvhSurface);
   cairo_destroy(cr);
   cairo_surface_destroy(surface);
   std::cout.rdbuf(console);
}

} // namespace

BENCHMARK(BM_RedrawProfileAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawWithDvh)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
