// A full repaint of the case report window: the canvas of 1200 x 900
// (a 1196 x 872 drawing area) painted by the window's painter onto an
// image of that size, for a worm of 500 results (125 CT images of 100
// depths, 12,500 boxes) and for the first shipped worm.

#include <iostream>
#include <string>

#include <benchmark/benchmark.h>
#include <cairo.h>

#include "CaseReport.h"
#include "GeneratedWorms.h"
#include "TCanvas.h"
#include "TPadPainter.h"
#include "TROOT.h"

namespace {

/// Swallows the readers' console lines.
class NullBuffer : public std::streambuf {
protected:
   int overflow(int c) override { return c; }
};

void Repaint(benchmark::State& state, const std::string& worm)
{
   if (worm.empty()) {
      state.SkipWithError("no worm directory");
      return;
   }
   gROOT->SetBatch(kTRUE);
   NullBuffer null;
   std::streambuf* console = std::cout.rdbuf(&null);
   TCanvas* canvas = new TCanvas("casechart", "bench's CRF", 600, 100, 1200, 900);
   Plot_All_Results(worm.c_str(), kBlackWhitePalette);
   std::cout.rdbuf(console);
   const int width = int(canvas->GetWw()), height = int(canvas->GetWh());
   cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
   cairo_t* cr = cairo_create(surface);
   for (auto _ : state) {
      TPadPainter::PaintCanvas(canvas, cr, width, height);
      cairo_surface_flush(surface);
   }
   cairo_destroy(cr);
   cairo_surface_destroy(surface);
   delete canvas;
}

void BM_Repaint_500_Results(benchmark::State& state) { Repaint(state, Worms().Worm(500)); }

void BM_Repaint_Shipped_Worm(benchmark::State& state)
{
   Repaint(state, std::string(WORM_TPS_SOURCE_DIR) + "/examples/Worm_DB/Worm_0001");
}

} // namespace

BENCHMARK(BM_Repaint_500_Results)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repaint_Shipped_Worm)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
