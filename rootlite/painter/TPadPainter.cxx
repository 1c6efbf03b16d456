#include "TPadPainter.h"

#include "TCanvas.h"
#include "TColor.h"
#include "TROOT.h"
#include "TVirtualPad.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace {
// FreeType's em for a text size in pixels (TTF::SetTextSize, kScale).
const Double_t kTTFScale = 0.93376068;

// ROOT's dash patterns (gStyle line styles 1-10), given in units of a
// quarter pixel as TGX11 reads them and kept in pixels.
const std::vector<Double_t> &DashPattern(Int_t style)
{
   static const std::vector<std::vector<Double_t>> patterns = [] {
      std::vector<std::vector<Double_t>> quarters = {{},
                                                     {},
                                                     {12, 12},
                                                     {4, 8},
                                                     {12, 16, 4, 16},
                                                     {20, 12, 4, 12},
                                                     {20, 12, 4, 12, 4, 12, 4, 12},
                                                     {20, 20},
                                                     {20, 12, 4, 12, 4, 12},
                                                     {80, 20},
                                                     {80, 40, 4, 40}};
      for (auto &pattern : quarters)
         for (Double_t &d : pattern) d /= 4;
      return quarters;
   }();
   return patterns[(style >= 1 && style <= 10) ? style : 1];
}

// The painter's own fontconfig configuration: the directories of its fonts
// (found through the system's configuration when the framework was built),
// read from the system's font cache, and none of the system's rules: the
// system's set-up parses dozens of files for fonts a picture never uses.
// Null when a directory is gone or the default font is not among them,
// and the painter takes the system's configuration.
FcConfig *PainterFontConfig()
{
   const std::string dirs = ROOTLITE_FONT_DIRS;
   if (dirs.empty()) return nullptr;
   FcConfig *config = FcConfigCreate();
   const std::string caches = std::string("<fontconfig><cachedir>") + ROOTLITE_FONT_CACHEDIR +
                              "</cachedir><cachedir prefix=\"xdg\">fontconfig</cachedir></fontconfig>";
   Bool_t ok = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(caches.c_str()), FcFalse);
   for (size_t start = 0; ok && start < dirs.size();) {
      const size_t end = std::min(dirs.find(':', start), dirs.size());
      const std::string dir = dirs.substr(start, end - start);
      ok = FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8 *>(dir.c_str()));
      start = end + 1;
   }
   if (ok) {
      FcPattern *heros = FcNameParse(reinterpret_cast<const FcChar8 *>("TeX Gyre Heros"));
      FcObjectSet *family = FcObjectSetBuild(FC_FAMILY, nullptr);
      FcFontSet *found = FcFontList(config, heros, family);
      ok = found && found->nfont > 0;
      if (found) FcFontSetDestroy(found);
      FcObjectSetDestroy(family);
      FcPatternDestroy(heros);
   }
   if (!ok) {
      FcConfigDestroy(config);
      return nullptr;
   }
   return config;
}

// One Pango font map for the process, made with the first painter (or
// ahead, by RootlitePreparePainter).
PangoFontMap *FontMap()
{
   static PangoFontMap *fontmap = [] {
      // In batch the configuration is the process's too: Pango's and
      // cairo's own set-up would otherwise load the system's. With a window
      // the toolkit's fonts need the system's.
      FcConfig *config = PainterFontConfig();
      if (config && gROOT->IsBatch()) FcConfigSetCurrent(config);
      PangoFontMap *map = pango_cairo_font_map_new();
      if (config && PANGO_IS_FC_FONT_MAP(map)) pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
      if (config) FcConfigDestroy(config);
      return map;
   }();
   return fontmap;
}

// The family and style of ROOT's font number font/10.
void FontFace(Int_t family, const char *&name, PangoStyle &style, PangoWeight &weight)
{
   style = PANGO_STYLE_NORMAL;
   weight = PANGO_WEIGHT_NORMAL;
   switch (family) {
   case 1: case 2: case 3: case 13:
      name = "TeX Gyre Termes,Liberation Serif,serif";
      break;
   case 8: case 9: case 10: case 11:
      name = "TeX Gyre Cursor,Liberation Mono,monospace";
      break;
   default:
      name = "TeX Gyre Heros,Liberation Sans,sans-serif";
      break;
   }
   if (family == 1 || family == 3 || family == 5 || family == 7 || family == 9 || family == 11 || family == 15)
      style = PANGO_STYLE_ITALIC;
   if (family == 2 || family == 3 || family == 6 || family == 7 || family == 10 || family == 11)
      weight = PANGO_WEIGHT_BOLD;
}

// A Pango context with the painter's font options: the same metrics on
// every surface, no hinting of positions.
PangoContext *MakeContext()
{
   PangoContext *context = pango_font_map_create_context(FontMap());
   cairo_font_options_t *options = cairo_font_options_create();
   cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
   cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
   cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
   pango_cairo_context_set_font_options(context, options);
   cairo_font_options_destroy(options);
   return context;
}

// The font description of ROOT's font number at em pixels, made once per
// (font, em) and kept: a picture's texts come in a few sizes.
const PangoFontDescription *FontDescription(Font_t font, Double_t em)
{
   static std::map<std::pair<Font_t, Double_t>, PangoFontDescription *> descriptions;
   PangoFontDescription *&desc = descriptions[{font, em}];
   if (!desc) {
      const char *name;
      PangoStyle style;
      PangoWeight weight;
      FontFace(font / 10, name, style, weight);
      desc = pango_font_description_from_string(name);
      pango_font_description_set_style(desc, style);
      pango_font_description_set_weight(desc, weight);
      pango_font_description_set_absolute_size(desc, std::max(em, 1.0) * PANGO_SCALE);
   }
   return desc;
}

// A Pango layout of a text in ROOT's font number at em pixels.
PangoLayout *MakeLayout(PangoContext *context, Font_t font, Double_t em, const char *text)
{
   PangoLayout *layout = pango_layout_new(context);
   pango_layout_set_font_description(layout, FontDescription(font, em));
   // Pango takes UTF-8 only: other bytes are drawn as U+FFFD
   pango_layout_set_text(layout, ROOT::RootLite::ValidUtf8(text).c_str(), -1);
   return layout;
}

// What the painter needs of a text's layout, in Pango units.
struct TextMetrics {
   PangoRectangle fInk;
   PangoRectangle fLogical;
   Int_t fBaseline;
};

TextMetrics Measure(PangoLayout *layout)
{
   TextMetrics m;
   pango_layout_get_extents(layout, &m.fInk, &m.fLogical);
   m.fBaseline = pango_layout_get_baseline(layout);
   return m;
}

// A text laid out outside a paint of its own (GetTextExtent may come
// before anything is drawn), on a context of its own with canvas pixels as
// units, kept with its metrics per (font, em, text): axis labels and TLatex
// measure the same texts again and again, and images draw them from here.
struct MeasuredLayout {
   PangoLayout *fLayout;
   TextMetrics fMetrics;
};

const MeasuredLayout &MeasuredText(Font_t font, Double_t em, const char *text)
{
   static PangoContext *context = [] {
      cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
      cairo_t *cr = cairo_create(surface);
      PangoContext *c = MakeContext();
      pango_cairo_update_context(cr, c);
      cairo_destroy(cr);
      cairo_surface_destroy(surface);
      return c;
   }();
   static std::map<std::tuple<Font_t, Double_t, std::string>, MeasuredLayout> cache;
   auto key = std::make_tuple(font, em, std::string(text));
   auto it = cache.find(key);
   if (it == cache.end()) {
      PangoLayout *layout = MakeLayout(context, font, em, text);
      it = cache.emplace(std::move(key), MeasuredLayout{layout, Measure(layout)}).first;
   }
   return it->second;
}

// On paper (PDF, SVG, PostScript) texts come in any size: each size of a
// font would cost Pango a font set matched anew by fontconfig. Without
// hinting, metrics and outlines scale linearly, so there a text is laid out
// once at this em, in canvas pixels as the surface is painted in, and
// scaled; images keep the layout at their whole-pixel em.
const Double_t kPaperEm = 100;

// A measured text and the factor from its layout to the em asked for.
struct ScaledLayout {
   const MeasuredLayout &fMeasured;
   Double_t fScale;
};

ScaledLayout SurfaceText(Bool_t raster, Font_t font, Double_t em, const char *text)
{
   if (raster) return {MeasuredText(font, em, text), 1.};
   return {MeasuredText(font, kPaperEm, text), em / kPaperEm};
}

// The metrics of a layout scaled by s, in Pango units.
TextMetrics Scaled(const TextMetrics &m, Double_t s)
{
   if (s == 1) return m;
   auto scale = [s](int v) { return int(std::lround(v * s)); };
   TextMetrics r;
   r.fInk = {scale(m.fInk.x), scale(m.fInk.y), scale(m.fInk.width), scale(m.fInk.height)};
   r.fLogical = {scale(m.fLogical.x), scale(m.fLogical.y), scale(m.fLogical.width), scale(m.fLogical.height)};
   r.fBaseline = scale(m.fBaseline);
   return r;
}

// The ascent and descent of a text's ink from its baseline, in whole
// pixels (none for a text without ink).
void AscentDescent(const TextMetrics &m, UInt_t &a, UInt_t &d)
{
   a = d = 0;
   const PangoRectangle &ink = m.fInk;
   if (ink.height <= 0) return;
   const Double_t baseline = m.fBaseline / Double_t(PANGO_SCALE);
   const Double_t top = ink.y / Double_t(PANGO_SCALE);
   const Double_t bottom = (ink.y + ink.height) / Double_t(PANGO_SCALE);
   a = UInt_t(std::max(0., baseline - top) + 0.5);
   d = UInt_t(std::max(0., bottom - baseline) + 0.5);
}

// Whether the context draws in canvas pixels unscaled and unturned (an
// image at the canvas's size), where a measured layout draws as one made
// for the context would.
Bool_t IsPixelSpace(cairo_t *cr)
{
   cairo_matrix_t m;
   cairo_get_matrix(cr, &m);
   return m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0;
}
} // namespace

////////////////////////////////////////////////////////////////////////////////
/// Sets up what the first text needs before any paint (the font map,
/// fontconfig's configuration and the fonts of ROOT's default font), so
/// that a program can have it done while it computes.

extern "C" void RootlitePreparePainter()
{
   MeasuredText(42, kPaperEm, "0");
}

namespace {
// The fonts' set-up ahead of a window's first paint, in a thread of its own;
// the first painter waits for it, and so does the end of a program that
// never painted.
struct Preparation {
   std::thread fThread;
   void Join()
   {
      if (fThread.joinable()) fThread.join();
   }
   ~Preparation() { Join(); }
};

Preparation &FontPreparation()
{
   static Preparation preparation;
   return preparation;
}
} // namespace

void TPadPainter::PrepareFonts()
{
   Preparation &preparation = FontPreparation();
   if (!preparation.fThread.joinable()) preparation.fThread = std::thread(RootlitePreparePainter);
}

TPadPainter::TPadPainter(cairo_t *cr, ESurface surface, Double_t pointsPerPixel)
   : fCr(cr), fSurface(surface), fPointsPerPixel(pointsPerPixel > 0 ? pointsPerPixel : 1.)
{
   FontPreparation().Join();
   cairo_save(fCr);
   FontMap();
}

TPadPainter::~TPadPainter()
{
   FlushStroke();
   if (fContext) g_object_unref(fContext);
   cairo_restore(fCr);
}

Bool_t TPadPainter::IsRaster() const { return fSurface == kImage || fSurface == kWindow; }

void TPadPainter::SetPad(TVirtualPad *pad)
{
   FlushStroke();
   fPad = pad;
   if (!pad) return;
   // The pad's place on the canvas does not change while it paints (its
   // range may: the histogram painters set it).
   fPadX = pad->GetAbsXlowNDC() * pad->GetWw();
   fPadW = pad->GetAbsWNDC() * pad->GetWw();
   fPadH = pad->GetAbsHNDC() * pad->GetWh();
   fPadBottom = (1 - pad->GetAbsYlowNDC()) * pad->GetWh();
   // Each pad paints inside its own rectangle, as into ROOT's pad pixmaps.
   cairo_reset_clip(fCr);
   const Double_t y = fPadBottom - fPadH;
   if (IsRaster())
      cairo_rectangle(fCr, std::round(fPadX), std::round(y), std::round(fPadX + fPadW) - std::round(fPadX),
                      std::round(fPadBottom) - std::round(y));
   else
      cairo_rectangle(fCr, fPadX, y, fPadW, fPadH);
   cairo_clip(fCr);
}

Double_t TPadPainter::PadToPixelX(Double_t x) const
{
   return fPadX + (x - fPad->GetX1()) / (fPad->GetX2() - fPad->GetX1()) * fPadW;
}

Double_t TPadPainter::PadToPixelY(Double_t y) const
{
   return fPadBottom - (y - fPad->GetY1()) / (fPad->GetY2() - fPad->GetY1()) * fPadH;
}

Double_t TPadPainter::NDCToPixelX(Double_t u) const { return fPadX + u * fPadW; }

Double_t TPadPainter::NDCToPixelY(Double_t v) const { return fPadBottom - v * fPadH; }

namespace {
// Snap's rule, for a surface and an offset from the pixel's edge (0, or
// 0.5 for the centre) looked up once: on images whole pixels, else as is.
Double_t SnapTo(Double_t p, Bool_t raster, Double_t offset)
{
   return raster ? std::floor(p + 0.5) + offset : p;
}
} // namespace

// The offset of a stroke's coordinates: pixel centres for odd line widths.
Double_t TPadPainter::StrokeOffset() const { return (std::max<Int_t>(1, GetLineWidth()) % 2) ? 0.5 : 0; }

Double_t TPadPainter::Snap(Double_t p, Bool_t stroke) const
{
   return SnapTo(p, IsRaster(), stroke ? StrokeOffset() : 0);
}

void TPadPainter::ApplyColor(Color_t color)
{
   TColor *c = gROOT->GetColor(color);
   if (!c) c = gROOT->GetColor(1);
   // Components on 8 bits, as ROOT hands them to its outputs.
   auto byte = [](Float_t v) { return std::floor(std::clamp(v, 0.f, 1.f) * 255 + 0.5) / 255; };
   cairo_set_source_rgba(fCr, byte(c->GetRed()), byte(c->GetGreen()), byte(c->GetBlue()), c->GetAlpha());
}

////////////////////////////////////////////////////////////////////////////////
/// Line width: whole pixels on images and windows; on paper 3/4 point per
/// unit of width for PDF and PostScript (ROOT's LineScalePS), a point for
/// SVG. Dashes follow ROOT's line style table.

Bool_t TPadPainter::ApplyLine()
{
   const Width_t width = GetLineWidth();
   if (width <= 0) return kFALSE;
   ApplyColor(GetLineColor());
   Double_t w = width;
   if (fSurface == kPDF || fSurface == kPS || fSurface == kEPS) w = 0.75 * width / fPointsPerPixel;
   if (fSurface == kSVG) w = width / fPointsPerPixel;
   cairo_set_line_width(fCr, w);
   // A 1-px line on the pixel grid covers its end pixels whole, as ROOT's
   // raster lines do (from the centre of one end pixel to the other, a butt
   // end would leave half of each grey).
   cairo_set_line_cap(fCr, IsRaster() && width == 1 ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_BUTT);
   cairo_set_line_join(fCr, CAIRO_LINE_JOIN_MITER);
   const std::vector<Double_t> &pattern = DashPattern(GetLineStyle());
   cairo_set_dash(fCr, pattern.data(), (Int_t)pattern.size(), 0);
   return kTRUE;
}

void TPadPainter::StrokePolyline(Int_t n, const Double_t *px, const Double_t *py, Bool_t close)
{
   if (n < 2) return;
   const Bool_t raster = IsRaster();
   // On paper, lines of one look that follow one another (an axis's ticks)
   // are stroked together, as one path of several pieces, when something
   // else is drawn or the look changes.
   const Bool_t joinable = !raster && n == 2 && !close;
   const Bool_t joins = joinable && fStrokePending && fPendingColor == GetLineColor() &&
                        fPendingWidth == GetLineWidth() && fPendingStyle == GetLineStyle();
   if (!joins) {
      FlushStroke();
      if (!ApplyLine()) return;
      cairo_new_path(fCr);
   }
   // Snap(p, kTRUE) for every point, with the surface and width looked up once
   const Double_t offset = StrokeOffset();
   auto snap = [raster, offset](Double_t p) { return SnapTo(p, raster, offset); };
   Double_t lastX = snap(px[0]), lastY = snap(py[0]);
   cairo_move_to(fCr, lastX, lastY);
   // A point inside a horizontal or vertical run that goes on in the same
   // direction adds nothing: cairo would merge its two segments into one
   // anyway, so the path is the one cairo would make, without the calls
   // (a function sampled at thousands of points over a flat stretch).
   Double_t x = snap(px[1]), y = snap(py[1]);
   for (Int_t i = 1; i < n; i++) {
      const Bool_t more = i + 1 < n;
      const Double_t nx = more ? snap(px[i + 1]) : 0, ny = more ? snap(py[i + 1]) : 0;
      const Bool_t inside = more && ((y == lastY && ny == y && (x - lastX) * (nx - x) >= 0) ||
                                     (x == lastX && nx == x && (y - lastY) * (ny - y) >= 0));
      if (!inside) {
         cairo_line_to(fCr, x, y);
         lastX = x;
         lastY = y;
      }
      x = nx;
      y = ny;
   }
   if (close) cairo_close_path(fCr);
   if (!joinable) {
      cairo_stroke(fCr);
      return;
   }
   fStrokePending = kTRUE;
   fPendingColor = GetLineColor();
   fPendingWidth = GetLineWidth();
   fPendingStyle = GetLineStyle();
}

void TPadPainter::FlushStroke()
{
   if (!fStrokePending) return;
   fStrokePending = kFALSE;
   cairo_stroke(fCr);
}

void TPadPainter::DrawLine(Double_t x1, Double_t y1, Double_t x2, Double_t y2)
{
   if (!fPad) return;
   Double_t px[2] = {PadToPixelX(x1), PadToPixelX(x2)};
   Double_t py[2] = {PadToPixelY(y1), PadToPixelY(y2)};
   StrokePolyline(2, px, py, kFALSE);
}

void TPadPainter::DrawLineNDC(Double_t u1, Double_t v1, Double_t u2, Double_t v2)
{
   if (!fPad) return;
   Double_t px[2] = {NDCToPixelX(u1), NDCToPixelX(u2)};
   Double_t py[2] = {NDCToPixelY(v1), NDCToPixelY(v2)};
   StrokePolyline(2, px, py, kFALSE);
}

void TPadPainter::DrawPolyLine(Int_t n, const Double_t *x, const Double_t *y)
{
   if (!fPad || n < 2) return;
   // PadToPixelX/Y with the pad's range read once
   const Double_t x1 = fPad->GetX1(), dx = fPad->GetX2() - x1;
   const Double_t y1 = fPad->GetY1(), dy = fPad->GetY2() - y1;
   std::unique_ptr<Double_t[]> px(new Double_t[2 * std::size_t(n)]);
   Double_t *py = px.get() + n;
   for (Int_t i = 0; i < n; i++) {
      px[i] = fPadX + (x[i] - x1) / dx * fPadW;
      py[i] = fPadBottom - (y[i] - y1) / dy * fPadH;
   }
   StrokePolyline(n, px.get(), py, kFALSE);
}

void TPadPainter::DrawPolyLineNDC(Int_t n, const Double_t *u, const Double_t *v)
{
   if (!fPad || n < 2) return;
   std::vector<Double_t> px(n), py(n);
   for (Int_t i = 0; i < n; i++) {
      px[i] = NDCToPixelX(u[i]);
      py[i] = NDCToPixelY(v[i]);
   }
   StrokePolyline(n, px.data(), py.data(), kFALSE);
}

////////////////////////////////////////////////////////////////////////////////
/// Fills the current path with the fill attributes: solid, hatched
/// (3004-3025 simple hatches and stipples, 3100-3999 ROOT's ijk hatches:
/// spacing i, angles j and k in tens of degrees, 5 for none), nothing for
/// the transparent styles.

void TPadPainter::FillCurrentPath()
{
   const Style_t style = GetFillStyle();
   if (style >= 4000 && style <= 4100) {
      if (style > 4000) {
         TColor *c = gROOT->GetColor(GetFillColor());
         if (c) cairo_set_source_rgba(fCr, c->GetRed(), c->GetGreen(), c->GetBlue(), (style - 4000) / 100.);
         cairo_fill(fCr);
      }
      cairo_new_path(fCr);
      return;
   }
   if (style < 3000 || style >= 4000) {
      ApplyColor(GetFillColor());
      cairo_fill(fCr);
      return;
   }
   // Hatches: clip to the path and rule lines across its extent. ROOT's
   // ijk styles give the spacing i (0.003 of the pad per unit) and the
   // angles j in 0-90 and k in 90-180 degrees (5: no lines); the simple
   // styles 3004-3007 are single hatches, the other stipples cross-hatches.
   static const Double_t kAngleJ[10] = {0, 10, 20, 30, 45, -1, 60, 70, 80, 90};
   static const Double_t kAngleK[10] = {180, 170, 160, 150, 135, -1, 120, 110, 100, 90};
   Int_t spacing = 1;
   Double_t angles[2] = {45, 135};
   if (style >= 3100) {
      spacing = (style / 100) % 10;
      angles[0] = kAngleJ[(style / 10) % 10];
      angles[1] = kAngleK[style % 10];
   } else if (style == 3004 || style == 3005 || style == 3006 || style == 3007) {
      angles[0] = style == 3004 ? 45 : style == 3005 ? 135 : style == 3006 ? 90 : 0;
      angles[1] = -1;
   }
   cairo_save(fCr);
   cairo_clip_preserve(fCr);
   double ex1, ey1, ex2, ey2;
   cairo_fill_extents(fCr, &ex1, &ey1, &ex2, &ey2);
   cairo_new_path(fCr);
   ApplyColor(GetFillColor());
   cairo_set_dash(fCr, nullptr, 0, 0);
   cairo_set_line_width(fCr, IsRaster() ? 1 : 0.5);
   const Double_t step = std::max(3., 0.003 * std::max(spacing, 1) * std::min(fPadW, fPadH));
   const Double_t diag = std::hypot(ex2 - ex1, ey2 - ey1);
   const Double_t cx = 0.5 * (ex1 + ex2), cy = 0.5 * (ey1 + ey2);
   for (Double_t degrees : angles) {
      if (degrees < 0) continue;
      const Double_t angle = degrees * M_PI / 180;
      const Double_t dx = std::cos(angle), dy = -std::sin(angle);
      for (Double_t t = -diag; t <= diag; t += step) {
         const Double_t ox = cx - dy * t, oy = cy + dx * t;
         cairo_move_to(fCr, ox - dx * diag, oy - dy * diag);
         cairo_line_to(fCr, ox + dx * diag, oy + dy * diag);
      }
   }
   cairo_stroke(fCr);
   cairo_restore(fCr);
   cairo_new_path(fCr);
}

////////////////////////////////////////////////////////////////////////////////
/// kFilled paints the box with the fill attributes, hollow (fill style 0)
/// boxes included as outlines, as TPad::PaintBox does; kHollow the
/// outline in the line attributes.

void TPadPainter::DrawBox(Double_t x1, Double_t y1, Double_t x2, Double_t y2, EBoxMode mode)
{
   FlushStroke();
   if (!fPad) return;
   Double_t px1 = PadToPixelX(x1), px2 = PadToPixelX(x2);
   Double_t py1 = PadToPixelY(y1), py2 = PadToPixelY(y2);
   if (px1 > px2) std::swap(px1, px2);
   if (py1 > py2) std::swap(py1, py2);
   if (mode == kHollow || GetFillStyle() == 0) {
      if (!ApplyLine()) return;
      cairo_new_path(fCr);
      if (IsRaster()) {
         // The outline on the pixel columns and rows of both corners, as
         // X11's rectangle of width px2-px1 draws it.
         const Double_t l = Snap(px1, kTRUE), r = Snap(px2, kTRUE);
         const Double_t t = Snap(py1, kTRUE), b = Snap(py2, kTRUE);
         cairo_rectangle(fCr, l, t, r - l, b - t);
      } else {
         cairo_rectangle(fCr, px1, py1, px2 - px1, py2 - py1);
      }
      cairo_stroke(fCr);
      return;
   }
   cairo_new_path(fCr);
   const Double_t l = Snap(px1, kFALSE), r = Snap(px2, kFALSE), t = Snap(py1, kFALSE), b = Snap(py2, kFALSE);
   cairo_rectangle(fCr, l, t, r - l, b - t);
   FillCurrentPath();
}

void TPadPainter::DrawFillArea(Int_t n, const Double_t *x, const Double_t *y)
{
   FlushStroke();
   if (!fPad || n < 3) return;
   std::vector<Double_t> px(n), py(n);
   for (Int_t i = 0; i < n; i++) {
      px[i] = PadToPixelX(x[i]);
      py[i] = PadToPixelY(y[i]);
   }
   if (GetFillStyle() == 0) {
      StrokePolyline(n, px.data(), py.data(), kTRUE);
      return;
   }
   cairo_new_path(fCr);
   cairo_move_to(fCr, Snap(px[0], kFALSE), Snap(py[0], kFALSE));
   for (Int_t i = 1; i < n; i++) cairo_line_to(fCr, Snap(px[i], kFALSE), Snap(py[i], kFALSE));
   cairo_close_path(fCr);
   FillCurrentPath();
}

////////////////////////////////////////////////////////////////////////////////
/// Markers of ROOT's styles, size 1 being 8 canvas pixels wide (a radius
/// of 4 pixels for the circles of images, as TImageDump draws them);
/// styles 1, 6 and 7 are dots of fixed size. Filled styles are filled in
/// the marker colour, the others stroked one pixel wide.

namespace {
// Adds the path of one marker of ROOT's style, centred on (cx, cy) with
// radius r, to the context; true when it is filled, false when stroked.
Bool_t MarkerPath(cairo_t *cr, Style_t style, Double_t cx, Double_t cy, Double_t r, Double_t stroke)
{
   Bool_t fill = kFALSE;
   auto polygon = [&](std::initializer_list<std::pair<Double_t, Double_t>> pts) {
      Bool_t first = kTRUE;
      for (const auto &p : pts) {
         if (first)
            cairo_move_to(cr, cx + p.first * r, cy - p.second * r);
         else
            cairo_line_to(cr, cx + p.first * r, cy - p.second * r);
         first = kFALSE;
      }
      cairo_close_path(cr);
   };
   auto segment = [&](Double_t ax, Double_t ay, Double_t bx, Double_t by) {
      cairo_move_to(cr, cx + ax * r, cy - ay * r);
      cairo_line_to(cr, cx + bx * r, cy - by * r);
   };
   const Double_t k = 0.3; // arm width of crosses
   switch (style) {
   case 1:
      cairo_rectangle(cr, cx - 0.5 * stroke, cy - 0.5 * stroke, stroke, stroke);
      fill = kTRUE;
      break;
   case 6:
      cairo_rectangle(cr, cx - 1, cy - 1, 2, 2);
      fill = kTRUE;
      break;
   case 7:
      cairo_rectangle(cr, cx - 1.5, cy - 1.5, 3, 3);
      fill = kTRUE;
      break;
   case 2:
      segment(-1, 0, 1, 0);
      segment(0, -1, 0, 1);
      break;
   case 3:
   case 31:
      segment(-1, 0, 1, 0);
      segment(0, -1, 0, 1);
      segment(-0.7, -0.7, 0.7, 0.7);
      segment(-0.7, 0.7, 0.7, -0.7);
      break;
   case 5:
      segment(-0.7, -0.7, 0.7, 0.7);
      segment(-0.7, 0.7, 0.7, -0.7);
      break;
   case 8:
   case 20:
      cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
      fill = kTRUE;
      break;
   case 4:
   case 24:
      cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
      break;
   case 21:
   case 25:
      cairo_rectangle(cr, cx - r, cy - r, 2 * r, 2 * r);
      fill = style == 21;
      break;
   case 22:
   case 26:
      polygon({{-1, -1}, {1, -1}, {0, 1}});
      fill = style == 22;
      break;
   case 23:
   case 32:
      polygon({{-1, 1}, {1, 1}, {0, -1}});
      fill = style == 23;
      break;
   case 27:
   case 33:
      polygon({{0, -1}, {0.6, 0}, {0, 1}, {-0.6, 0}});
      fill = style == 33;
      break;
   case 28:
   case 34:
      polygon({{-k, 1}, {k, 1}, {k, k}, {1, k}, {1, -k}, {k, -k}, {k, -1}, {-k, -1}, {-k, -k}, {-1, -k},
               {-1, k}, {-k, k}});
      fill = style == 34;
      break;
   case 29:
   case 30: {
      const Double_t ro = 1, ri = 0.38;
      for (Int_t j = 0; j < 10; j++) {
         const Double_t a = M_PI / 2 + j * M_PI / 5;
         const Double_t rr = (j % 2 ? ri : ro) * r;
         if (j == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy - rr * std::sin(a));
         else
            cairo_line_to(cr, cx + rr * std::cos(a), cy - rr * std::sin(a));
      }
      cairo_close_path(cr);
      fill = style == 29;
      break;
   }
   default:
      cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
      fill = kTRUE;
      break;
   }
   return fill;
}

// The mask of k markers composited on one pixel, from the coverage of one:
// each pass leaves (1 - coverage) of what was below.
cairo_surface_t *RepeatedMask(cairo_surface_t *single, Int_t k)
{
   const int w = cairo_image_surface_get_width(single), h = cairo_image_surface_get_height(single);
   cairo_surface_t *mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
   cairo_surface_flush(single);
   const unsigned char *from = cairo_image_surface_get_data(single);
   unsigned char *to = cairo_image_surface_get_data(mask);
   const int stride = cairo_image_surface_get_stride(single);
   for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
         const double left = std::pow(1 - from[j * stride + i] / 255.0, k);
         to[j * stride + i] = (unsigned char)std::lround(255 * (1 - left));
      }
   cairo_surface_mark_dirty(mask);
   return mask;
}
} // namespace

void TPadPainter::DrawPolyMarker(Int_t n, const Double_t *x, const Double_t *y)
{
   FlushStroke();
   if (!fPad || n <= 0) return;
   const Style_t style = GetMarkerStyle() % 1000;
   const Double_t size = GetMarkerSize();
   Double_t r = 4 * size;
   if (IsRaster()) r = std::max(1., std::floor(4 * size));
   const Double_t stroke = IsRaster() ? 1 : 0.75 / fPointsPerPixel;
   ApplyColor(GetMarkerColor());
   cairo_set_dash(fCr, nullptr, 0, 0);
   cairo_set_line_width(fCr, stroke);
   cairo_set_line_cap(fCr, CAIRO_LINE_CAP_BUTT);
   cairo_set_line_join(fCr, CAIRO_LINE_JOIN_MITER);
   auto draw = [&](Double_t cx, Double_t cy) {
      cairo_new_path(fCr);
      if (MarkerPath(fCr, style, cx, cy, r, stroke))
         cairo_fill(fCr);
      else
         cairo_stroke(fCr);
   };
   // On an image a marker sits on a pixel centre, and opaque markers of one
   // colour composite alike in any order: the markers on one pixel are
   // drawn at once, through the mask of their repeated coverage (a tree's
   // graph of 10^6 points covers a few thousand pixels).
   const TColor *color = gROOT->GetColor(GetMarkerColor());
   cairo_matrix_t matrix;
   cairo_get_matrix(fCr, &matrix);
   const Bool_t pixels = matrix.xx == 1 && matrix.yy == 1 && matrix.xy == 0 && matrix.yx == 0 &&
                         matrix.x0 == std::floor(matrix.x0) && matrix.y0 == std::floor(matrix.y0);
   if (!IsRaster() || !pixels || (color && color->GetAlpha() < 1)) {
      for (Int_t i = 0; i < n; i++) draw(PadToPixelX(x[i]), PadToPixelY(y[i]));
      return;
   }
   struct Spot {
      Double_t fX, fY;
      Int_t fCount;
   };
   std::vector<Spot> spots;
   // the spot of each pixel of the surface, those beyond it by position
   cairo_surface_t *target = cairo_get_target(fCr);
   const Long64_t width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
   std::vector<Int_t> onSurface(std::size_t(width * height), -1);
   std::unordered_map<Long64_t, std::size_t> beyond;
   for (Int_t i = 0; i < n; i++) {
      const Double_t cx = std::floor(PadToPixelX(x[i]) + 0.5) + 0.5;
      const Double_t cy = std::floor(PadToPixelY(y[i]) + 0.5) + 0.5;
      if (!(std::abs(cx) < 1e9 && std::abs(cy) < 1e9)) continue;
      const Long64_t px = Long64_t(std::floor(cx + matrix.x0)), py = Long64_t(std::floor(cy + matrix.y0));
      std::size_t at;
      if (px >= 0 && px < width && py >= 0 && py < height) {
         Int_t &spot = onSurface[std::size_t(py * width + px)];
         if (spot < 0) {
            spot = Int_t(spots.size());
            spots.push_back({cx, cy, 0});
         }
         at = std::size_t(spot);
      } else {
         at = beyond.emplace(Long64_t(cx) * 4000000000LL + Long64_t(cy), spots.size()).first->second;
         if (at == spots.size()) spots.push_back({cx, cy, 0});
      }
      ++spots[at].fCount;
   }
   // one marker's coverage, centred on a pixel centre of a small mask
   const int half = int(std::ceil(r + stroke)) + 2;
   cairo_surface_t *single = nullptr;
   std::map<Int_t, cairo_surface_t *> masks;
   for (const Spot &spot : spots) {
      if (spot.fCount == 1) {
         draw(spot.fX, spot.fY);
         continue;
      }
      if (!single) {
         single = cairo_image_surface_create(CAIRO_FORMAT_A8, 2 * half + 1, 2 * half + 1);
         cairo_t *cr = cairo_create(single);
         cairo_set_antialias(cr, cairo_get_antialias(fCr));
         cairo_set_line_width(cr, stroke);
         cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
         cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
         if (MarkerPath(cr, style, half + 0.5, half + 0.5, r, stroke))
            cairo_fill(cr);
         else
            cairo_stroke(cr);
         cairo_destroy(cr);
      }
      cairo_surface_t *&mask = masks[spot.fCount];
      if (!mask) mask = RepeatedMask(single, spot.fCount);
      cairo_mask_surface(fCr, mask, spot.fX - 0.5 - half, spot.fY - 0.5 - half);
   }
   for (auto &[count, mask] : masks) cairo_surface_destroy(mask);
   if (single) cairo_surface_destroy(single);
}

Double_t TPadPainter::TextEm() const
{
   Double_t px = GetTextSize();
   if (GetTextFont() % 10 != 3 && fPad) px *= std::min(fPadW, fPadH);
   const Double_t em = px * kTTFScale;
   return IsRaster() ? std::floor(em + 0.5) : em;
}

////////////////////////////////////////////////////////////////////////////////
/// Plain text with ROOT's alignment of TTF text: vertically the baseline
/// (1), half the ascent below the point (2) or the ascent below it (3),
/// the ascent being the tallest glyph's; horizontally the advance, all
/// turned with the text.

void TPadPainter::PaintText(Double_t px, Double_t py, const char *text)
{
   if (!text || !*text) return;
   const Double_t em = TextEm();
   if (em <= 0) return;
   // Images at the canvas's size and paper draw the measured layout; a
   // window, or an image of another size, lays the text out on a context
   // that follows it and the transformation in force before the text's
   // turn.
   const Bool_t measured = !IsRaster() || (fSurface == kImage && IsPixelSpace(fCr));
   PangoLayout *layout;
   TextMetrics m;
   Double_t scale = 1;
   if (measured) {
      const ScaledLayout sl = SurfaceText(IsRaster(), GetTextFont(), em, text);
      layout = sl.fMeasured.fLayout;
      m = Scaled(sl.fMeasured.fMetrics, sl.fScale);
      scale = sl.fScale;
   } else {
      if (!fContext) fContext = MakeContext();
      pango_cairo_update_context(fCr, fContext);
      layout = MakeLayout(fContext, GetTextFont(), em, text);
      m = Measure(layout);
   }
   const PangoRectangle &ink = m.fInk, &logical = m.fLogical;
   const Double_t baseline = m.fBaseline / Double_t(PANGO_SCALE);
   const Double_t advance = logical.width / Double_t(PANGO_SCALE);
   const Double_t ascent = std::max(0., baseline - ink.y / Double_t(PANGO_SCALE));
   const Int_t halign = GetTextAlign() / 10, valign = GetTextAlign() % 10;
   Double_t dx = 0, dy = 0;
   if (halign == 2) dx = -advance / 2;
   if (halign == 3) dx = -advance;
   if (valign == 2) dy = ascent / 2;
   if (valign == 3) dy = ascent;
   cairo_save(fCr);
   cairo_translate(fCr, px, py);
   cairo_rotate(fCr, -GetTextAngle() * M_PI / 180);
   if (fSurface == kSVG) {
      AddSvgText(dx, dy, em, text);
   } else {
      cairo_move_to(fCr, dx - logical.x / Double_t(PANGO_SCALE), dy - baseline);
      cairo_scale(fCr, scale, scale);
      ApplyColor(GetTextColor());
      pango_cairo_show_layout(fCr, layout);
   }
   cairo_restore(fCr);
   if (!measured) g_object_unref(layout);
}

////////////////////////////////////////////////////////////////////////////////
/// An SVG <text> at (x,y) of the current (text-aligned, rotated) user space
/// on its baseline: the position and angle in the surface's points, the
/// font as TSVG names it (Helvetica, Times, Courier; bold, italic).

void TPadPainter::AddSvgText(Double_t x, Double_t y, Double_t em, const char *text)
{
   double dx = x, dy = y, ux = 1, uy = 0;
   cairo_user_to_device(fCr, &dx, &dy);
   cairo_user_to_device_distance(fCr, &ux, &uy);
   const Double_t scale = std::hypot(ux, uy);
   const Double_t angle = std::atan2(uy, ux) * 180 / M_PI;
   const Int_t family = GetTextFont() / 10;
   const char *name;
   PangoStyle style;
   PangoWeight weight;
   FontFace(family, name, style, weight);
   const char *svgFamily = "Helvetica, 'TeX Gyre Heros', 'Liberation Sans', Arial, sans-serif";
   if (std::strstr(name, "Termes")) svgFamily = "Times, 'TeX Gyre Termes', 'Liberation Serif', serif";
   if (std::strstr(name, "Cursor")) svgFamily = "Courier, 'TeX Gyre Cursor', 'Liberation Mono', monospace";
   TColor *c = gROOT->GetColor(GetTextColor());
   if (!c) c = gROOT->GetColor(1);
   char buf[512];
   std::snprintf(buf, sizeof(buf),
                 "<text x=\"%.3f\" y=\"%.3f\" font-family=\"%s\" font-size=\"%.3f\"%s%s fill=\"rgb(%d,%d,%d)\"",
                 dx, dy, svgFamily, em * scale, weight == PANGO_WEIGHT_BOLD ? " font-weight=\"bold\"" : "",
                 style == PANGO_STYLE_ITALIC ? " font-style=\"italic\"" : "", Int_t(255 * c->GetRed() + 0.5),
                 Int_t(255 * c->GetGreen() + 0.5), Int_t(255 * c->GetBlue() + 0.5));
   fSvgTexts += buf;
   if (c->GetAlpha() < 1) {
      std::snprintf(buf, sizeof(buf), " fill-opacity=\"%.3f\"", c->GetAlpha());
      fSvgTexts += buf;
   }
   if (std::abs(angle) > 1e-6) {
      std::snprintf(buf, sizeof(buf), " transform=\"rotate(%.3f %.3f %.3f)\"", angle, dx, dy);
      fSvgTexts += buf;
   }
   fSvgTexts += " xml:space=\"preserve\">";
   // XML 1.0 allows no control character but tab and line ends, and no
   // invalid UTF-8: both become U+FFFD
   for (char ch : ROOT::RootLite::ValidUtf8(text)) {
      switch (ch) {
      case '<': fSvgTexts += "&lt;"; break;
      case '>': fSvgTexts += "&gt;"; break;
      case '&': fSvgTexts += "&amp;"; break;
      case '"': fSvgTexts += "&quot;"; break;
      default:
         if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t' && ch != '\n' && ch != '\r')
            fSvgTexts += "\xEF\xBF\xBD";
         else
            fSvgTexts += ch;
      }
   }
   fSvgTexts += "</text>\n";
}

void TPadPainter::DrawText(Double_t x, Double_t y, const char *text, ETextMode)
{
   // SVG texts are kept apart, for the end of the file: lines go on
   if (fSurface != kSVG) FlushStroke();
   if (!fPad) return;
   PaintText(PadToPixelX(x), PadToPixelY(y), text);
}

void TPadPainter::DrawTextNDC(Double_t u, Double_t v, const char *text, ETextMode)
{
   // SVG texts are kept apart, for the end of the file: lines go on
   if (fSurface != kSVG) FlushStroke();
   if (!fPad) return;
   PaintText(NDCToPixelX(u), NDCToPixelY(v), text);
}

////////////////////////////////////////////////////////////////////////////////
/// Width: the advance of the text; height: its ink from the tallest
/// ascent to the deepest descent, in canvas pixels.

void TPadPainter::GetTextExtent(UInt_t &w, UInt_t &h, const char *text)
{
   w = h = 0;
   const Double_t em = TextEm();
   if (!text || !*text || em <= 0) return;
   const ScaledLayout sl = SurfaceText(IsRaster(), GetTextFont(), em, text);
   const TextMetrics m = Scaled(sl.fMeasured.fMetrics, sl.fScale);
   UInt_t a = 0, d = 0;
   AscentDescent(m, a, d);
   w = UInt_t(m.fLogical.width / Double_t(PANGO_SCALE) + 0.5);
   h = a + d;
}

void TPadPainter::GetTextAscentDescent(UInt_t &a, UInt_t &d, const char *text)
{
   a = d = 0;
   const Double_t em = TextEm();
   if (!text || !*text || em <= 0) return;
   const ScaledLayout sl = SurfaceText(IsRaster(), GetTextFont(), em, text);
   AscentDescent(Scaled(sl.fMeasured.fMetrics, sl.fScale), a, d);
}

void TPadPainter::PaintPad(TVirtualPad *pad, cairo_t *cr, ESurface surface, Double_t pointsPerPixel,
                           std::string *svgTexts)
{
   TCanvas *canvas = pad ? pad->GetCanvas() : nullptr;
   if (!canvas) return;
   TPadPainter painter(cr, surface, pointsPerPixel);
   TVirtualPadPainter *saved = canvas->GetPainter();
   canvas->SetPainter(&painter);
   pad->Paint();
   canvas->SetPainter(saved);
   if (svgTexts) *svgTexts = painter.GetSvgTexts();
}

void TPadPainter::PaintCanvas(TCanvas *canvas, cairo_t *cr, UInt_t width, UInt_t height)
{
   if (!canvas || !cr || !canvas->GetWw() || !canvas->GetWh()) return;
   cairo_save(cr);
   if (width != canvas->GetWw() || height != canvas->GetWh())
      cairo_scale(cr, Double_t(width) / canvas->GetWw(), Double_t(height) / canvas->GetWh());
   PaintPad(canvas, cr, kWindow);
   cairo_restore(cr);
}
