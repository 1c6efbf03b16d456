// What a pad paints through: a handful of primitives in the coordinates of
// the pad being painted (its X1..X2, Y1..Y2 range, logarithms already
// taken), drawn with the painter's current line, fill, marker and text
// attributes. Every class paints itself through this interface in its
// Paint(); only the painter library knows which surface is behind it.
#ifndef ROOT_TVirtualPadPainter
#define ROOT_TVirtualPadPainter

#include "TAttFill.h"
#include "TAttLine.h"
#include "TAttMarker.h"
#include "TAttText.h"

class TVirtualPad;

class TVirtualPadPainter : public TAttLine, public TAttFill, public TAttMarker, public TAttText {
public:
   enum EBoxMode { kHollow, kFilled };
   enum ETextMode { kClear, kOpaque };

   TVirtualPadPainter() = default;
   ~TVirtualPadPainter() override = default;
   TVirtualPadPainter(const TVirtualPadPainter &) = delete;
   TVirtualPadPainter &operator=(const TVirtualPadPainter &) = delete;

   // The pad whose coordinates the primitives are given in. A pad sets
   // itself here before it paints its primitives.
   virtual void SetPad(TVirtualPad *pad) = 0;
   virtual TVirtualPad *GetPad() const = 0;

   // Lines and polylines in pad coordinates or in NDC of the pad.
   virtual void DrawLine(Double_t x1, Double_t y1, Double_t x2, Double_t y2) = 0;
   virtual void DrawLineNDC(Double_t u1, Double_t v1, Double_t u2, Double_t v2) = 0;
   virtual void DrawPolyLine(Int_t n, const Double_t *x, const Double_t *y) = 0;
   virtual void DrawPolyLineNDC(Int_t n, const Double_t *u, const Double_t *v) = 0;

   // Boxes and filled polygons, with the current fill (kFilled) or the
   // current line (kHollow).
   virtual void DrawBox(Double_t x1, Double_t y1, Double_t x2, Double_t y2, EBoxMode mode) = 0;
   virtual void DrawFillArea(Int_t n, const Double_t *x, const Double_t *y) = 0;

   // Markers of the current marker style, colour and size.
   virtual void DrawPolyMarker(Int_t n, const Double_t *x, const Double_t *y) = 0;

   // Text at a point, with the current text attributes (font, size,
   // alignment, angle, colour). The text is plain: markup is TLatex's job.
   virtual void DrawText(Double_t x, Double_t y, const char *text, ETextMode mode) = 0;
   virtual void DrawTextNDC(Double_t u, Double_t v, const char *text, ETextMode mode) = 0;

   // Size in pixels of a plain text with the current text attributes, and
   // its ascent (pixels above the baseline), for layout.
   virtual void GetTextExtent(UInt_t &w, UInt_t &h, const char *text) = 0;
   virtual void GetTextAscentDescent(UInt_t &a, UInt_t &d, const char *text) = 0;
};

#endif
