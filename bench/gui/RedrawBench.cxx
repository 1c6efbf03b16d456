// One redraw after a weight was dragged: the weights pad's Modified() runs
// RedrawProfile (weights stored, totals recomputed, both pads drawn again),
// then the whole 1200 x 900 plan canvas is painted onto an image surface,
// as the window paints it. With --dvh the slot is the plan evaluation's: the
// same, then the statistics printed and the 600 x 500 DVH canvas drawn and
// painted too.
#include "TwoTumourPlan.h"

#include "TGraph.h"
#include "TList.h"
#include "TPadPainter.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <functional>
#include <memory>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

// An image of a canvas's drawing area, painted as its window would be.
class CanvasImage {
public:
   explicit CanvasImage(TCanvas *canvas)
      : fCanvas(canvas),
        fSurface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, (int)canvas->GetWw(), (int)canvas->GetWh())),
        fCr(cairo_create(fSurface))
   {
   }
   ~CanvasImage()
   {
      cairo_destroy(fCr);
      cairo_surface_destroy(fSurface);
   }
   CanvasImage(const CanvasImage &) = delete;
   CanvasImage &operator=(const CanvasImage &) = delete;

   void Paint()
   {
      TPadPainter::PaintPad(fCanvas, fCr, TPadPainter::kImage);
      cairo_surface_flush(fSurface);
   }

private:
   TCanvas *fCanvas;
   cairo_surface_t *fSurface;
   cairo_t *fCr;
};

// The fitted plan with `slot` connected to its weights pad's Modified();
// each iteration scales the middle weight by 0.8 or 1.25, as a drag would,
// and paints the canvases of `shown` (the plan's first).
void RunRedraws(benchmark::State &state, const TwoTumourPlan &plan, const std::function<void()> &slot,
                const std::vector<TCanvas *> &shown)
{
   TVirtualPad *weightsPad = plan.fCanvas->GetPad(1);
   weightsPad->Connect("Modified()", slot);
   std::vector<std::unique_ptr<CanvasImage>> images;
   for (TCanvas *canvas : shown)
      images.push_back(std::make_unique<CanvasImage>(canvas));
   Int_t step = 0;
   for (auto _ : state) {
      plan.fCanvas->Update();
      auto *weights = static_cast<TGraph *>(weightsPad->GetListOfPrimitives()->FindObject("profilesWeights"));
      const Int_t k = weights->GetN() / 2;
      weights->SetPoint(k, weights->GetPointX(k), weights->GetPointY(k) * (step++ % 2 ? 1.25 : 0.8));
      weightsPad->Modified();
      for (auto &image : images)
         image->Paint();
   }
}

void BM_RedrawProfileAndPaint(benchmark::State &state)
{
   std::ostringstream sink;
   std::streambuf *console = std::cout.rdbuf(sink.rdbuf());
   const TwoTumourPlan plan = MakeTwoTumourPlan();
   ProfilePlotter *plotter = plan.fPlotter;
   plotter->FindWeightsMatrix();
   RunRedraws(state, plan, [plotter] { plotter->RedrawProfile(); }, {plan.fCanvas});
   std::cout.rdbuf(console);
}

void BM_RedrawWithDvh(benchmark::State &state)
{
   std::ostringstream sink;
   std::streambuf *console = std::cout.rdbuf(sink.rdbuf());
   const TwoTumourPlan plan = MakeTwoTumourPlan();
   plan.fPlotter->FindWeightsMatrix();
   auto *evaluation = new PlanEvaluation(plan.fPlotter, TwoTumourOrgans(), 1.0);
   evaluation->Evaluate();
   TCanvas *dvh = new TCanvas("TPS_dvh", "DVH", 0, 100, 600, 500);
   evaluation->Draw();
   evaluation->SetCanvas(dvh);
   plan.fCanvas->cd();
   RunRedraws(state, plan, [evaluation, &sink] {
      evaluation->WeightsEdited();
      sink.str("");
   }, {plan.fCanvas, dvh});
   std::cout.rdbuf(console);
}

} // namespace

BENCHMARK(BM_RedrawProfileAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawWithDvh)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
