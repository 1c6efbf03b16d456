// A painter that paints nothing and records every primitive with the
// attributes in force, in pad coordinates and in canvas pixels, so that
// tests can check what a paint produced. Text extents are estimated from
// the text size: half an em per character, and a height, ascent and descent
// of fixed fractions of the em (SetTextMetrics).
#ifndef TESTS_RecordingPainter
#define TESTS_RecordingPainter

#include "TString.h"
#include "TVirtualPad.h"
#include "TVirtualPadPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

struct Primitive {
   enum Kind { kLine, kPolyLine, kBox, kFillArea, kMarkers, kText };
   Kind fKind;
   std::vector<Double_t> fX, fY;   // pad coordinates
   std::vector<Double_t> fPx, fPy; // canvas pixels
   Bool_t fFilled = kFALSE;
   Bool_t fNDC = kFALSE; // drawn through an NDC call, converted to the pad's coordinates
   TString fText;
   Color_t fLineColor = 0, fFillColor = 0, fMarkerColor = 0, fTextColor = 0;
   Width_t fLineWidth = 0;
   Style_t fMarkerStyle = 0, fFillStyle = 0, fTextFont = 0;
   Short_t fTextAlign = 0;
   Float_t fTextSize = 0, fTextAngle = 0;
   Double_t fTextWidth = 0; // pixels, as GetTextExtent gave it
   TVirtualPad *fPad = nullptr;
};

class RecordingPainter : public TVirtualPadPainter {
public:
   void SetPad(TVirtualPad *pad) override { fPad = pad; }
   TVirtualPad *GetPad() const override { return fPad; }

   void DrawLine(Double_t x1, Double_t y1, Double_t x2, Double_t y2) override
   {
      const Double_t x[2] = {x1, x2}, y[2] = {y1, y2};
      Record(Primitive::kLine, 2, x, y);
   }
   void DrawLineNDC(Double_t u1, Double_t v1, Double_t u2, Double_t v2) override
   {
      DrawLine(FromU(u1), FromV(v1), FromU(u2), FromV(v2));
      fPrims.back().fNDC = kTRUE;
   }
   void DrawPolyLine(Int_t n, const Double_t *x, const Double_t *y) override { Record(Primitive::kPolyLine, n, x, y); }
   void DrawPolyLineNDC(Int_t n, const Double_t *u, const Double_t *v) override
   {
      std::vector<Double_t> x(n), y(n);
      for (Int_t i = 0; i < n; ++i) {
         x[i] = FromU(u[i]);
         y[i] = FromV(v[i]);
      }
      DrawPolyLine(n, x.data(), y.data());
      fPrims.back().fNDC = kTRUE;
   }
   void DrawBox(Double_t x1, Double_t y1, Double_t x2, Double_t y2, EBoxMode mode) override
   {
      const Double_t x[2] = {x1, x2}, y[2] = {y1, y2};
      Record(Primitive::kBox, 2, x, y).fFilled = mode == kFilled;
   }
   void DrawFillArea(Int_t n, const Double_t *x, const Double_t *y) override { Record(Primitive::kFillArea, n, x, y); }
   void DrawPolyMarker(Int_t n, const Double_t *x, const Double_t *y) override { Record(Primitive::kMarkers, n, x, y); }
   void DrawText(Double_t x, Double_t y, const char *text, ETextMode) override
   {
      Primitive &p = Record(Primitive::kText, 1, &x, &y);
      p.fText = text;
      UInt_t w = 0, h = 0;
      GetTextExtent(w, h, text);
      p.fTextWidth = w;
   }
   void DrawTextNDC(Double_t u, Double_t v, const char *text, ETextMode mode) override
   {
      DrawText(FromU(u), FromV(v), text, mode);
      fPrims.back().fNDC = kTRUE;
   }
   void GetTextExtent(UInt_t &w, UInt_t &h, const char *text) override
   {
      const Double_t em = EmPixels();
      w = UInt_t(0.5 * em * std::string(text).size() + 0.5);
      h = UInt_t(fHeight * em + 0.5);
   }
   void GetTextAscentDescent(UInt_t &a, UInt_t &d, const char *) override
   {
      a = UInt_t(fAscent * EmPixels() + 0.5);
      d = UInt_t(fDescent * EmPixels() + 0.5);
   }

   std::vector<Primitive> fPrims;

   // The text's height, ascent and descent as fractions of the em.
   void SetTextMetrics(Double_t height, Double_t ascent, Double_t descent)
   {
      fHeight = height;
      fAscent = ascent;
      fDescent = descent;
   }

   std::vector<const Primitive *> Select(const std::function<bool(const Primitive &)> &pred) const
   {
      std::vector<const Primitive *> out;
      for (const Primitive &p : fPrims)
         if (pred(p)) out.push_back(&p);
      return out;
   }
   std::vector<const Primitive *> Texts() const
   {
      return Select([](const Primitive &p) { return p.fKind == Primitive::kText; });
   }

   // A text as TLatex laid it out: its runs joined (scripts included), in
   // pixels from its start to its end along the text direction (x for
   // horizontal text, -y for text turned by 90 degrees), with the first
   // run's baseline across it.
   struct Word {
      TString fText;
      Double_t fStart = 0, fEnd = 0, fBase = 0;
      Float_t fAngle = 0;
      TVirtualPad *fPad = nullptr;
   };
   std::vector<Word> Words() const
   {
      std::vector<Word> words;
      for (const Primitive *t : Texts()) {
         const Bool_t turned = t->fTextAngle == 90;
         const Double_t start = turned ? -t->fPy[0] : t->fPx[0];
         const Double_t base = turned ? t->fPx[0] : t->fPy[0];
         if (!words.empty()) {
            Word &last = words.back();
            if (last.fPad == t->fPad && last.fAngle == t->fTextAngle && std::abs(start - last.fEnd) < 1.5 &&
                std::abs(base - last.fBase) < t->fTextSize * 1.5) {
               last.fText += t->fText;
               last.fEnd = start + t->fTextWidth;
               continue;
            }
         }
         Word w;
         w.fText = t->fText;
         w.fStart = start;
         w.fEnd = start + t->fTextWidth;
         w.fBase = base;
         w.fAngle = t->fTextAngle;
         w.fPad = t->fPad;
         words.push_back(w);
      }
      return words;
   }

private:
   Double_t FromU(Double_t u) const { return fPad->GetX1() + u * (fPad->GetX2() - fPad->GetX1()); }
   Double_t FromV(Double_t v) const { return fPad->GetY1() + v * (fPad->GetY2() - fPad->GetY1()); }
   Double_t EmPixels() const
   {
      if (!fPad) return GetTextSize();
      const Double_t w = fPad->GetAbsWNDC() * fPad->GetWw(), h = fPad->GetAbsHNDC() * fPad->GetWh();
      return (GetTextFont() % 10 == 3) ? GetTextSize() : GetTextSize() * std::min(w, h);
   }
   Primitive &Record(Primitive::Kind kind, Int_t n, const Double_t *x, const Double_t *y)
   {
      Primitive p;
      p.fKind = kind;
      p.fPad = fPad;
      for (Int_t i = 0; i < n; ++i) {
         p.fX.push_back(x[i]);
         p.fY.push_back(y[i]);
         if (!fPad) continue; // painted before any pad was set: no pixels
         p.fPx.push_back(PixelX(x[i]));
         p.fPy.push_back(PixelY(y[i]));
      }
      p.fLineColor = GetLineColor();
      p.fLineWidth = GetLineWidth();
      p.fFillColor = GetFillColor();
      p.fFillStyle = GetFillStyle();
      p.fMarkerColor = GetMarkerColor();
      p.fMarkerStyle = GetMarkerStyle();
      p.fTextColor = GetTextColor();
      p.fTextFont = GetTextFont();
      p.fTextAlign = GetTextAlign();
      p.fTextSize = GetTextSize();
      p.fTextAngle = GetTextAngle();
      fPrims.push_back(p);
      return fPrims.back();
   }
   // Unrounded pixels, to check geometry to a fraction of a pixel.
   Double_t PixelX(Double_t x) const
   {
      return (fPad->GetAbsXlowNDC() + (x - fPad->GetX1()) / (fPad->GetX2() - fPad->GetX1()) * fPad->GetAbsWNDC()) *
             fPad->GetWw();
   }
   Double_t PixelY(Double_t y) const
   {
      return (1 - fPad->GetAbsYlowNDC() - (y - fPad->GetY1()) / (fPad->GetY2() - fPad->GetY1()) * fPad->GetAbsHNDC()) *
             fPad->GetWh();
   }

   Double_t fHeight = 1, fAscent = 0.75, fDescent = 0.25;
   TVirtualPad *fPad = nullptr;
};

#endif
