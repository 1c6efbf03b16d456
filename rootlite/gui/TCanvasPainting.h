// Paints a whole canvas on a cairo context that the window lends for the
// time of one expose.
#ifndef ROOT_TCanvasPainting
#define ROOT_TCanvasPainting

#include <cairo.h>

class TCanvas;

void PaintCanvasOnCairo(TCanvas *canvas, cairo_t *cr);

#endif
