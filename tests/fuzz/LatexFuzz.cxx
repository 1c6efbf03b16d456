// A text laid out and painted by TLatex, as titles and labels are.
#include "TCanvas.h"
#include "TLatex.h"
#include "TPadPainter.h"
#include "TROOT.h"

#include <cairo.h>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
   gROOT->SetBatch(kTRUE);
   static TCanvas *canvas = new TCanvas("fuzz", "fuzz", 300, 200);
   // The 300 by 200 window less 4 pixels in width and 28 in height, the drawing area a batch
   // canvas gets.
   static cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 296, 172);
   const std::string text(reinterpret_cast<const char *>(data), size);
   canvas->Clear();
   canvas->cd();
   TLatex latex(0.1, 0.5, text.c_str());
   latex.SetTextFont(42);
   latex.SetTextSize(0.1);
   latex.Draw();
   cairo_t *cr = cairo_create(surface);
   TPadPainter::PaintCanvas(canvas, cr, 296, 172);
   cairo_destroy(cr);
   UInt_t w = 0, h = 0;
   latex.GetBoundingBox(w, h);
   // The static canvas outlives this call but latex is a local, so its address must leave the list
   // before the next input's Clear() walks it.
   canvas->GetListOfPrimitives()->Remove(&latex);
   return 0;
}
