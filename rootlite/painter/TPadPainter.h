// The one painter of the framework: TVirtualPadPainter on a cairo context,
// whatever surface is behind it (an image for PNG, PDF, SVG, PostScript,
// or the window's drawing area). Primitives come in the coordinates of the
// pad set with SetPad and are drawn in canvas pixels; the context's own
// transformation maps canvas pixels to the surface (points for the vector
// formats). Text goes through Pango with a Helvetica-metric font found by
// fontconfig (TeX Gyre Heros, else Liberation Sans).
//
// Fill styles as ROOT's TPad::PaintBox and PaintFillArea treat them: 0 is
// hollow (the outline in the line attributes), 1001 solid, 3004-3025 and
// 3100-3999 hatches, 4000-4100 transparent.
#ifndef ROOT_TPadPainter
#define ROOT_TPadPainter

#include "TVirtualPadPainter.h"

#include <cairo.h>

#include <string>

class TCanvas;

class TPadPainter : public TVirtualPadPainter {
public:
   // What the context draws on: line widths and marker shapes follow the
   // output, as ROOT's X11, TImageDump, TPDF, TSVG and TPostScript differ.
   enum ESurface { kImage, kWindow, kPDF, kSVG, kPS, kEPS };

   // Paints on a context owned by the caller (a file writer or a window)
   // whose user units are canvas pixels; pointsPerPixel says how large a
   // canvas pixel is on paper (vector surfaces), for line widths.
   TPadPainter(cairo_t *cr, ESurface surface, Double_t pointsPerPixel = 1.);
   ~TPadPainter() override;

   // Also clips what follows to the pad's rectangle.
   void SetPad(TVirtualPad *pad) override;
   TVirtualPad *GetPad() const override { return fPad; }

   void DrawLine(Double_t x1, Double_t y1, Double_t x2, Double_t y2) override;
   void DrawLineNDC(Double_t u1, Double_t v1, Double_t u2, Double_t v2) override;
   void DrawPolyLine(Int_t n, const Double_t *x, const Double_t *y) override;
   void DrawPolyLineNDC(Int_t n, const Double_t *u, const Double_t *v) override;
   void DrawBox(Double_t x1, Double_t y1, Double_t x2, Double_t y2, EBoxMode mode) override;
   void DrawFillArea(Int_t n, const Double_t *x, const Double_t *y) override;
   void DrawPolyMarker(Int_t n, const Double_t *x, const Double_t *y) override;
   void DrawText(Double_t x, Double_t y, const char *text, ETextMode mode) override;
   void DrawTextNDC(Double_t u, Double_t v, const char *text, ETextMode mode) override;
   void GetTextExtent(UInt_t &w, UInt_t &h, const char *text) override;
   void GetTextAscentDescent(UInt_t &a, UInt_t &d, const char *text) override;

   cairo_t *GetContext() const { return fCr; }
   // On SVG the texts are not drawn as glyph outlines but kept here as SVG
   // <text> elements (in the surface's points), for the writer to add to
   // the file, so that the file holds its texts as ROOT's TSVG writes them.
   const std::string &GetSvgTexts() const { return fSvgTexts; }
   ESurface GetSurface() const { return fSurface; }

   // Sets the fonts up in a thread of its own, for a window that will paint
   // soon: the first painter waits for it.
   static void PrepareFonts();
   // Paints the whole canvas onto a context of width x height pixels (a
   // window's drawing area), scaled when that is not the canvas's size.
   static void PaintCanvas(TCanvas *canvas, cairo_t *cr, UInt_t width, UInt_t height);
   // Paints a pad (a canvas, or one pad alone as TPad::Print writes it)
   // onto a context whose user units are canvas pixels of that pad.
   static void PaintPad(TVirtualPad *pad, cairo_t *cr, ESurface surface, Double_t pointsPerPixel = 1.,
                        std::string *svgTexts = nullptr);

private:
   Bool_t IsRaster() const;
   Double_t PadToPixelX(Double_t x) const;
   Double_t PadToPixelY(Double_t y) const;
   Double_t NDCToPixelX(Double_t u) const;
   Double_t NDCToPixelY(Double_t v) const;
   // On images, coordinates on whole pixels (stroke: pixel centres for odd
   // line widths), as X11 draws.
   Double_t Snap(Double_t p, Bool_t stroke) const;
   Double_t StrokeOffset() const;
   Bool_t ApplyLine();
   void ApplyColor(Color_t color);
   void StrokePolyline(Int_t n, const Double_t *px, const Double_t *py, Bool_t close);
   // Strokes the lines kept for one stroke on paper; called before anything
   // else is drawn, the clip changes or the painter ends.
   void FlushStroke();
   void FillCurrentPath();
   // The em of the current text size in pixels (precision 3: pixels, else a
   // fraction of the pad's smaller side), whole pixels on images.
   Double_t TextEm() const;
   void PaintText(Double_t px, Double_t py, const char *text);
   void AddSvgText(Double_t x, Double_t y, Double_t em, const char *text);

   cairo_t *fCr;
   struct _PangoContext *fContext = nullptr; // made with the first text painted
   ESurface fSurface;
   Double_t fPointsPerPixel;
   TVirtualPad *fPad = nullptr;
   Double_t fPadX = 0;      // left edge of the pad in canvas pixels
   Double_t fPadBottom = 0; // bottom edge, from the canvas top
   Double_t fPadW = 0;
   Double_t fPadH = 0;
   std::string fSvgTexts;
   Bool_t fStrokePending = kFALSE; // lines in the path, not yet stroked
   Color_t fPendingColor = 0;      // and their look
   Width_t fPendingWidth = 0;
   Style_t fPendingStyle = 0;
};

#endif
