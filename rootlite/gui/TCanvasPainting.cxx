#include "TCanvasPainting.h"

#include "TCanvas.h"

// Until the cairo pad painter is there, the drawing area shows the canvas
// background only.
void PaintCanvasOnCairo(TCanvas *canvas, cairo_t *cr)
{
   cairo_set_source_rgb(cr, 1, 1, 1);
   cairo_paint(cr);
}
