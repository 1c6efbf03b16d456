// A painter that records what it is asked to draw, with text metrics that
// are easy to reckon with: every character 10 pixels wide per 20 pixels of
// text size, ascent 0.7 and descent 0.2 of the size.
#ifndef GRAF_TESTS_RecordingPainter
#define GRAF_TESTS_RecordingPainter

#include "TVirtualPad.h"
#include "TVirtualPadPainter.h"

#include <cmath>
#include <string>
#include <vector>

// Stands in for a real painter so that a test can compare the drawing calls it caused. Each Draw
// override turns its arguments into coordinate vectors and passes them to Record, which appends a
// PaintCall with a copy of the painter's attributes at that moment. Calls stay in drawing order in
// fCalls, and Of picks out those of one kind. The text metrics are computed from the text size,
// which Pixels converts with the help of the current pad, so SetPad and the text attributes must
// be set before measuring.
struct PaintCall {
   std::string fWhat; // "line", "box", "hollow", "fill", "polyline", "marker", "text"
   std::vector<double> fX;
   std::vector<double> fY;
   std::string fText;
   TVirtualPad *fPad;
   Color_t fFillColor;
   Style_t fFillStyle;
   Color_t fLineColor;
   Font_t fFont;
   // The size attribute as it was set, not converted by Pixels().
   Float_t fSize;
   Short_t fAlign;
   Float_t fAngle;
   Color_t fTextColor;
};

class RecordingPainter : public TVirtualPadPainter {
public:
   std::vector<PaintCall> fCalls;

   void SetPad(TVirtualPad *pad) override { fPad = pad; }
   TVirtualPad *GetPad() const override { return fPad; }
   void DrawLine(Double_t x1, Double_t y1, Double_t x2, Double_t y2) override { Record("line", {x1, x2}, {y1, y2}); }
   void DrawLineNDC(Double_t u1, Double_t v1, Double_t u2, Double_t v2) override
   {
      Record("linendc", {u1, u2}, {v1, v2});
   }
   void DrawPolyLine(Int_t n, const Double_t *x, const Double_t *y) override
   {
      Record("polyline", std::vector<double>(x, x + n), std::vector<double>(y, y + n));
   }
   void DrawPolyLineNDC(Int_t n, const Double_t *u, const Double_t *v) override
   {
      Record("polylinendc", std::vector<double>(u, u + n), std::vector<double>(v, v + n));
   }
   void DrawBox(Double_t x1, Double_t y1, Double_t x2, Double_t y2, EBoxMode mode) override
   {
      Record(mode == kFilled ? "box" : "hollow", {x1, x2}, {y1, y2});
   }
   void DrawFillArea(Int_t n, const Double_t *x, const Double_t *y) override
   {
      Record("fill", std::vector<double>(x, x + n), std::vector<double>(y, y + n));
   }
   void DrawPolyMarker(Int_t n, const Double_t *x, const Double_t *y) override
   {
      Record("marker", std::vector<double>(x, x + n), std::vector<double>(y, y + n));
   }
   void DrawText(Double_t x, Double_t y, const char *text, ETextMode) override
   {
      Record("text", {x}, {y}, text);
   }
   void DrawTextNDC(Double_t u, Double_t v, const char *text, ETextMode) override
   {
      Record("textndc", {u}, {v}, text);
   }
   void GetTextExtent(UInt_t &w, UInt_t &h, const char *text) override
   {
      w = UInt_t(std::string(text).size() * Pixels() / 2 + 0.5);
      // Rounded on its own, so it can differ from ascent plus descent: at 12 pixels the height is
      // 11, but the ascent is 8 and the descent 2.
      h = UInt_t(0.9 * Pixels() + 0.5);
   }
   void GetTextAscentDescent(UInt_t &a, UInt_t &d, const char *) override
   {
      a = UInt_t(0.7 * Pixels() + 0.5);
      d = UInt_t(0.2 * Pixels() + 0.5);
   }

   // The match is exact, so "line" does not return the "linendc" calls. The result holds copies
   // that stay valid when fCalls grows.
   std::vector<PaintCall> Of(const std::string &what) const
   {
      std::vector<PaintCall> calls;
      for (const PaintCall &call : fCalls)
         if (call.fWhat == what) calls.push_back(call);
      return calls;
   }

private:
   double Pixels() const
   {
      // Fonts of precision 3 give their size in pixels. Other sizes are fractions of the pad's
      // smaller side: 0.04 on a pad of 700 x 500 pixels gives 20.
      if (GetTextFont() % 10 == 3 || !fPad) return GetTextSize();
      double w = fPad->GetAbsWNDC() * fPad->GetWw(), h = fPad->GetAbsHNDC() * fPad->GetWh();
      return GetTextSize() * (w < h ? w : h);
   }
   void Record(const char *what, std::vector<double> x, std::vector<double> y, const char *text = "")
   {
      // The values must follow the order of PaintCall's fields, since the aggregate is filled by
      // position.
      fCalls.push_back({what, x, y, text, fPad, GetFillColor(), GetFillStyle(), GetLineColor(), GetTextFont(),
                        GetTextSize(), GetTextAlign(), GetTextAngle(), GetTextColor()});
   }
   TVirtualPad *fPad = nullptr;
};

#endif
