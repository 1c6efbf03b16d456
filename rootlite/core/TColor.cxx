/*
 * Keeps one process-wide table of colours by index, together with the current palette, which is a
 * list of such indices. The public static functions call InitializeColors first where they need
 * the table, so the first use builds the standard colours, and a flag stops the constructors
 * called during that build from starting it again. Colours enter the table through Allocate,
 * either at a given index or just past the highest one. Gradients and transparent copies add
 * colours of the second kind, and SetPalette then records which indices to use. The TROOT and
 * TStyle colour methods at the end forward to the same table.
 */
#include "TColor.h"

#include "TROOT.h"
#include "TStyle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// The colour table, indexed by colour number; null where nothing is defined.
struct ColorTable {
   std::vector<TColor *> fColors;
   // Only ever rises: deleting a colour leaves it alone, so a freed index is not handed out again
   // as the next free one.
   Int_t fHighest = -1;
   std::vector<Int_t> fPalette;
   // 0 before any palette is set, 1 for the pad palette, 2 for the hue scan, 3 for an explicit
   // list or a shortened pad palette, and the palette number itself for numbered ones (above 50).
   Int_t fPaletteType = 0;
   // Written only with a numbered palette, and compared only when the type matches one.
   Float_t fPaletteAlpha = 1;
   Bool_t fInitialized = kFALSE;
   // Set while the table is being filled. The TColor constructor calls InitializeColors, which
   // would otherwise recurse without end.
   Bool_t fInitializing = kFALSE;
};

ColorTable &Table()
{
   // Allocated once and not deleted, so a TColor destroyed during program exit can still reach the
   // table.
   static auto *table = new ColorTable;
   return *table;
}

// ROOT's "pad" palette of 50 colours (SetPalette with ncolors <= 0).
const Int_t kPadPalette[50] = {19, 18, 17, 16, 15, 14, 13, 12, 11, 20, 21, 22, 23, 24, 25, 26, 27,
                               28, 29, 30, 8,  31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 9,  41, 42,
                               43, 44, 45, 47, 48, 49, 46, 50, 2,  7,  6,  5,  4,  3,  112, 1};

// One channel of the HLS conversion: rises from rn1 to rn2 over hue 0-60, holds rn2 to 180, falls
// back by 240 and then stays at rn1. With rn1 = 0 and rn2 = 1, hue 30 gives 0.5. The caller's hue
// is within -120 to 480, so one turn of correction is enough.
Float_t HLStoRGB1(Float_t rn1, Float_t rn2, Float_t huei)
{
   Float_t hue = huei;
   if (hue > 360) hue -= 360;
   if (hue < 0) hue += 360;
   if (hue < 60) return rn1 + (rn2 - rn1) * hue / 60;
   if (hue < 180) return rn2;
   if (hue < 240) return rn1 + (rn2 - rn1) * (240 - hue) / 60;
   return rn1;
}

// The wheel's colour base+offset, named "name" or "name+offset", unless
// that index is taken.
void CreateWheelColor(Int_t base, Int_t offset, const char *name, Int_t r, Int_t g, Int_t b)
{
   const Int_t n = base + offset;
   // Testing first avoids the constructor's "already defined" warning and leaves the existing
   // colour alone.
   if (gROOT->GetColor(n)) return;
   char cname[32];
   if (offset == 0)
      std::snprintf(cname, sizeof(cname), "%s", name);
   else
      std::snprintf(cname, sizeof(cname), "%s%+d", name, offset);
   // With %+d the sign is part of the name: base kRed (632) and offset -10 give index 622, named
   // "kRed-10".
   new TColor(n, r / 255.f, g / 255.f, b / 255.f, cname);
}

// The colour circles of the wheel: base-10 ... base+4. H is the level of
// the channels at full strength in the base colour, O of the others.
void CreateColorsCircle(Int_t base, const char *name, Bool_t r, Bool_t g, Bool_t b)
{
   static const Int_t kH[15] = {255, 255, 204, 255, 204, 153, 255, 204, 153, 102, 255, 204, 153, 102, 51};
   static const Int_t kO[15] = {204, 153, 153, 102, 102, 102, 51, 51, 51, 51, 0, 0, 0, 0, 0};
   // Entry 10 has offset 0, levels 255 and 0, so kRed itself is (255, 0, 0); entry 0 is the
   // palest, (255, 204, 204) at kRed-10, and entry 14 the darkest, (51, 0, 0) at kRed+4.
   for (Int_t i = 0; i < 15; i++)
      CreateWheelColor(base, i - 10, name, r ? kH[i] : kO[i], g ? kH[i] : kO[i], b ? kH[i] : kO[i]);
}

// The colour rectangles: base-9 ... base+10, one table of the orange
// family with its channels permuted for each hue.
void CreateColorsRectangle(Int_t base, const char *name, Int_t ir, Int_t ig, Int_t ib)
{
   static const Int_t kOrange[20][3] = {
      {255, 204, 153}, {204, 153, 102}, {153, 102, 51}, {153, 102, 0}, {204, 153, 51}, {255, 204, 102}, {255, 153, 0},
      {255, 204, 51},  {204, 153, 0},   {255, 204, 0},  {255, 153, 51}, {204, 102, 0},  {102, 51, 0},   {153, 51, 0},
      {204, 102, 51},  {255, 153, 102}, {255, 102, 0},  {255, 102, 51}, {204, 51, 0},   {255, 51, 0}};
   // Entry 9 is the base colour: (255, 204, 0) for kOrange, and with channels 1, 0, 2 it becomes
   // (204, 255, 0) for kSpring.
   for (Int_t i = 0; i < 20; i++) CreateWheelColor(base, i - 9, name, kOrange[i][ir], kOrange[i][ig], kOrange[i][ib]);
}

void CreateColorWheel()
{
   CreateColorsCircle(kMagenta, "kMagenta", kTRUE, kFALSE, kTRUE);
   CreateColorsCircle(kRed, "kRed", kTRUE, kFALSE, kFALSE);
   CreateColorsCircle(kYellow, "kYellow", kTRUE, kTRUE, kFALSE);
   CreateColorsCircle(kGreen, "kGreen", kFALSE, kTRUE, kFALSE);
   CreateColorsCircle(kCyan, "kCyan", kFALSE, kTRUE, kTRUE);
   CreateColorsCircle(kBlue, "kBlue", kFALSE, kFALSE, kTRUE);
   CreateColorsRectangle(kOrange, "kOrange", 0, 1, 2);
   CreateColorsRectangle(kSpring, "kSpring", 1, 0, 2);
   CreateColorsRectangle(kTeal, "kTeal", 2, 0, 1);
   CreateColorsRectangle(kAzure, "kAzure", 2, 1, 0);
   CreateColorsRectangle(kViolet, "kViolet", 1, 2, 0);
   CreateColorsRectangle(kPink, "kPink", 0, 2, 1);
   const Int_t greys[4] = {204, 153, 102, 51};
   for (Int_t i = 0; i < 4; i++) {
      if (gROOT->GetColor(kGray + i)) continue;
      char cname[16];
      std::snprintf(cname, sizeof(cname), i ? "kGray+%d" : "kGray", i);
      new TColor(kGray + i, greys[i] / 255.f, greys[i] / 255.f, greys[i] / 255.f, cname);
   }
}

void CreateBirdPalette(Float_t alpha)
{
   Double_t stops[9] = {0.0000, 0.1250, 0.2500, 0.3750, 0.5000, 0.6250, 0.7500, 0.8750, 1.0000};
   Double_t red[9] = {0.2082, 0.0592, 0.0780, 0.0232, 0.1802, 0.5301, 0.8186, 0.9956, 0.9764};
   Double_t green[9] = {0.1664, 0.3599, 0.5041, 0.6419, 0.7178, 0.7492, 0.7328, 0.7862, 0.9832};
   Double_t blue[9] = {0.5293, 0.8684, 0.8385, 0.7914, 0.6425, 0.4662, 0.3499, 0.1968, 0.0539};
   // The stops lie 1/8 apart, so 255 colours split into one segment of 31 and seven of 32. The
   // call also installs them as the palette, through the default setPalette argument.
   TColor::CreateGradientColorTable(9, stops, red, green, blue, 255, alpha);
}
} // namespace

TColor::TColor() = default;

TColor::TColor(Int_t color, Float_t r, Float_t g, Float_t b, const char *name, Float_t a)
   : TNamed(name ? name : "", "")
{
   // The standard colours must be in the table before the test below, or a caller's colour could
   // take one of their indices.
   InitializeColors();
   if (color < 0) color = 0;
   if (TColor *existing = GetColorByIndex(color)) {
      Warning("TColor", "color %d already defined", color);
      // This object copies the number and components of the colour in the table but does not
      // replace it; the destructor's identity test relies on that.
      fNumber = existing->GetNumber();
      fRed = existing->GetRed();
      fGreen = existing->GetGreen();
      fBlue = existing->GetBlue();
      fHue = existing->GetHue();
      fLight = existing->GetLight();
      fSaturation = existing->GetSaturation();
      fAlpha = existing->GetAlpha();
      return;
   }
   if (fName.IsNull()) fName.Form("Color%d", color);
   fAlpha = a;
   SetRGB(r, g, b);
   Allocate(color);
}

TColor::TColor(Float_t r, Float_t g, Float_t b, Float_t a)
{
   InitializeColors();
   // Read after InitializeColors, so the first colour made this way lands above the standard ones.
   Int_t color = Table().fHighest + 1;
   fName.Form("Color%d", color);
   fAlpha = a;
   SetRGB(r, g, b);
   Allocate(color);
}

TColor::~TColor()
{
   ColorTable &table = Table();
   // Clears the slot only if it points to this object. A duplicate carries the number of another
   // colour and must not remove that one.
   if (fNumber >= 0 && fNumber < (Int_t)table.fColors.size() && table.fColors[fNumber] == this)
      table.fColors[fNumber] = nullptr;
}

void TColor::Allocate(Int_t color)
{
   ColorTable &table = Table();
   fNumber = color;
   // The table only grows; indices skipped on the way become null, which is why the loops over
   // fColors test each pointer.
   if (color >= (Int_t)table.fColors.size()) table.fColors.resize(color + 1, nullptr);
   table.fColors[color] = this;
   table.fHighest = std::max(table.fHighest, color);
}

void TColor::SetRGB(Float_t r, Float_t g, Float_t b)
{
   fRed = r;
   fGreen = g;
   fBlue = b;
   // Hue, lightness and saturation are recomputed here to stay in step with RGB; ShadeOf reads
   // them directly.
   RGBtoHLS(r, g, b, fHue, fLight, fSaturation);
}

const char *TColor::AsHexString() const
{
   // One buffer serves all calls, so the returned text lasts only until the next call. Components
   // are truncated, not rounded: 0.5 gives 127, written 7f.
   static char hex[16];
   Int_t r = Int_t(255 * fRed), g = Int_t(255 * fGreen), b = Int_t(255 * fBlue);
   if (fAlpha < 1)
      std::snprintf(hex, sizeof(hex), "#%02x%02x%02x%02x", r, g, b, Int_t(255 * fAlpha));
   else
      std::snprintf(hex, sizeof(hex), "#%02x%02x%02x", r, g, b);
   return hex;
}

void TColor::HLStoRGB(Float_t hue, Float_t light, Float_t satur, Float_t &r, Float_t &g, Float_t &b)
{
   Float_t rh = 0, rl = 0, rs = 0;
   if (hue > 0) rh = std::min(hue, 360.f);
   if (light > 0) rl = std::min(light, 1.f);
   if (satur > 0) rs = std::min(satur, 1.f);
   // rm2 is the level of the strongest channel and rm1 that of the weakest: lightness 0.5 at
   // saturation 1 gives 1 and 0. Red, green and blue then read the same curve 120 degrees apart,
   // so hue 0 yields (1, 0, 0).
   Float_t rm2 = rl <= 0.5f ? rl * (1.0f + rs) : rl + rs - rl * rs;
   Float_t rm1 = 2.0f * rl - rm2;
   if (!rs) {
      r = g = b = rl;
      return;
   }
   r = HLStoRGB1(rm1, rm2, rh + 120.0f);
   g = HLStoRGB1(rm1, rm2, rh);
   b = HLStoRGB1(rm1, rm2, rh - 120.0f);
}

void TColor::RGBtoHLS(Float_t rr, Float_t gg, Float_t bb, Float_t &hue, Float_t &light, Float_t &satur)
{
   Float_t r = std::clamp(rr, 0.f, 1.f), g = std::clamp(gg, 0.f, 1.f), b = std::clamp(bb, 0.f, 1.f);
   Float_t minval = std::min({r, g, b});
   Float_t maxval = std::max({r, g, b});
   Float_t mdiff = maxval - minval;
   Float_t msum = maxval + minval;
   light = 0.5f * msum;
   // Greys leave here, since mdiff is 0 and would be a divisor below; hue and saturation are 0 by
   // convention.
   if (maxval == minval) {
      satur = hue = 0;
      return;
   }
   Float_t rnorm = (maxval - r) / mdiff;
   Float_t gnorm = (maxval - g) / mdiff;
   Float_t bnorm = (maxval - b) / mdiff;
   satur = light < 0.5f ? mdiff / msum : mdiff / (2.0f - msum);
   if (r == maxval)
      hue = 60.0f * (6.0f + bnorm - gnorm);
   else if (g == maxval)
      hue = 60.0f * (2.0f + rnorm - bnorm);
   else
      hue = 60.0f * (4.0f + gnorm - rnorm);
   // For (1, 0.5, 0) the formula gives 390, brought back to 30. Pure red gives exactly 360 and
   // keeps it, which HLStoRGB accepts as the same hue as 0.
   if (hue > 360) hue -= 360;
}

////////////////////////////////////////////////////////////////////////////////
/// The first colour (by index) within 1/255 of each component and of the
/// opacity, as ROOT finds it on a 24-bit display, or a new one named
/// "#rrggbb" after the highest index. A colour of that name is taken first.

Int_t TColor::GetColor(Int_t r, Int_t g, Int_t b, Float_t a)
{
   InitializeColors();
   // Clamping keeps each component to two hex digits, so the name has the fixed form "#rrggbb".
   r = std::clamp(r, 0, 255);
   g = std::clamp(g, 0, 255);
   b = std::clamp(b, 0, 255);
   char name[16];
   std::snprintf(name, sizeof(name), "#%02x%02x%02x", r, g, b);
   ColorTable &table = Table();
   // The name pass covers the whole table before any components are compared, so a colour made by
   // an earlier call is found even if a lower index is close to it.
   for (TColor *color : table.fColors)
      if (color && color->fName == name) return color->GetNumber();
   Float_t rr = r / 255.f, gg = g / 255.f, bb = b / 255.f;
   const Float_t thres = 1.0f / 255.0f;
   for (TColor *color : table.fColors) {
      if (!color) continue;
      if (std::abs(color->GetRed() - rr) > thres) continue;
      if (std::abs(color->GetGreen() - gg) > thres) continue;
      if (std::abs(color->GetBlue() - bb) > thres) continue;
      if (std::abs(color->GetAlpha() - a) > thres) continue;
      // The lowest matching index wins: (255, 0, 0) returns 2, the basic red, and not kRed, unless
      // a colour named "#ff0000" exists.
      return color->GetNumber();
   }
   auto *color = new TColor(table.fHighest + 1, rr, gg, bb, name, a);
   return color->GetNumber();
}

Int_t TColor::GetColor(Float_t r, Float_t g, Float_t b, Float_t a)
{
   // Adding 0.5 rounds to the nearest level: 0.5 becomes 128. Values outside 0-1 are clamped by
   // the integer form.
   return GetColor(Int_t(0.5f + 255 * r), Int_t(0.5f + 255 * g), Int_t(0.5f + 255 * b), a);
}

Int_t TColor::GetColor(const char *hexcolor)
{
   if (hexcolor && *hexcolor == '#') {
      // "#ff8000" parses to 0xff8000 and splits into 255, 128 and 0.
      unsigned long rgb = std::strtoul(hexcolor + 1, nullptr, 16);
      return GetColor(Int_t((rgb >> 16) & 0xff), Int_t((rgb >> 8) & 0xff), Int_t(rgb & 0xff));
   }
   InitializeColors();
   // Text without a leading '#' is looked up as a colour name; a null pointer or an unknown name
   // ends in index 0.
   for (TColor *color : Table().fColors)
      if (color && hexcolor && color->fName == hexcolor) return color->GetNumber();
   return 0;
}

namespace {
// The colour `offset` above `n`, made once: n's hue and saturation with its
// lightness scaled by `factor`.
Int_t ShadeOf(Int_t n, Int_t offset, Float_t factor, const char *suffix)
{
   TColor *color = TColor::GetColorByIndex(n);
   if (!color) return -1;
   const Int_t ns = n + offset;
   // Whatever already occupies the index is returned as it is, without comparing its colour.
   if (TColor::GetColorByIndex(ns)) return ns;
   Float_t r, g, b;
   // For colour 2, lightness 0.5 times 0.7 is 0.35, which makes (0.7, 0, 0) at index 102. HLStoRGB
   // caps a scaled lightness above 1.
   TColor::HLStoRGB(color->GetHue(), factor * color->GetLight(), color->GetSaturation(), r, g, b);
   TString name = TString(color->GetName()) + suffix;
   new TColor(ns, r, g, b, name.Data());
   return ns;
}
} // namespace

Int_t TColor::GetColorDark(Int_t n)
{
   return ShadeOf(n, 100, 0.7f, "_dark");
}

Int_t TColor::GetColorBright(Int_t n)
{
   return ShadeOf(n, 150, 1.2f, "_bright");
}

Int_t TColor::GetColorTransparent(Int_t n, Float_t a)
{
   TColor *color = GetColorByIndex(n);
   if (!color) return -1;
   TString name = TString(color->GetName()) + "_transparent";
   // Makes a new entry on each call, even for the same n and opacity; -1 above means n is not
   // defined.
   auto *colort = new TColor(Table().fHighest + 1, color->GetRed(), color->GetGreen(), color->GetBlue(), name.Data(),
                             a);
   return colort->GetNumber();
}

Int_t TColor::GetFreeColorIndex()
{
   InitializeColors();
   return Table().fHighest + 1;
}

Int_t TColor::GetHighestIndex()
{
   InitializeColors();
   return Table().fHighest;
}

TColor *TColor::GetColorByIndex(Int_t color)
{
   InitializeColors();
   const ColorTable &table = Table();
   // Null stands both for an index outside the table and for a gap within it.
   if (color < 0 || color >= (Int_t)table.fColors.size()) return nullptr;
   return table.fColors[color];
}

////////////////////////////////////////////////////////////////////////////////
/// Segment g of the gradient gets floor(NColors*Stops[g]) -
/// floor(NColors*Stops[g-1]) colours, colour c of k running from the start
/// colour by c/k of the way to the end colour. ROOT returns the highest
/// index + 1 - NColors: the first new colour when flooring made exactly
/// NColors, which it does whenever the last stop is 1 and the first 0.

Int_t TColor::CreateGradientColorTable(UInt_t Number, Double_t *Stops, Double_t *Red, Double_t *Green,
                                       Double_t *Blue, UInt_t NColors, Float_t alpha, Bool_t setPalette)
{
   InitializeColors();
   if (Number < 2 || NColors < 1) return -1;
   // All stops are checked before any colour is made, so a refused call leaves the table and
   // palette unchanged.
   for (UInt_t c = 0; c < Number; c++) {
      if (Red[c] < 0 || Red[c] > 1.0 || Green[c] < 0 || Green[c] > 1.0 || Blue[c] < 0 || Blue[c] > 1.0 ||
          Stops[c] < 0 || Stops[c] > 1.0)
         return -1;
      if (c >= 1 && Stops[c - 1] > Stops[c]) return -1;
   }
   std::vector<Int_t> made;
   for (UInt_t g = 1; g < Number; g++) {
      // Two equal stops give n = 0: the loop is skipped, there is no division by zero, and the
      // gradient jumps sharply at that point.
      Int_t n = Int_t(std::floor(NColors * Stops[g]) - std::floor(NColors * Stops[g - 1]));
      for (Int_t c = 0; c < n; c++) {
         // The Float_t casts select the constructor that takes the next free index; an integer
         // first argument would select the indexed one. With n = 4 the steps are 0, 1/4, 2/4 and
         // 3/4, so the end colour itself is left to the next segment.
         auto *color = new TColor(Float_t(Red[g - 1] + c * (Red[g] - Red[g - 1]) / n),
                                  Float_t(Green[g - 1] + c * (Green[g] - Green[g - 1]) / n),
                                  Float_t(Blue[g - 1] + c * (Blue[g] - Blue[g - 1]) / n), alpha);
         made.push_back(color->GetNumber());
      }
   }
   // An empty list must not be passed on, as a count of 0 would select the pad palette. The
   // opacity argument stays at 1 because the new colours already carry alpha.
   if (setPalette && !made.empty()) SetPalette((Int_t)made.size(), made.data());
   // SetPalette above made no colours, so the count still holds: 255 colours ending at index 1178
   // give 924.
   return Table().fHighest + 1 - (Int_t)NColors;
}

////////////////////////////////////////////////////////////////////////////////
/// ncolors <= 0: ROOT's 50-colour pad palette; 1 without colors: the hue
/// scan 51-99 ending in red; more than 50 without colors: a numbered
/// palette, of which this framework makes kBird (others fall back to it),
/// made anew unless it is the palette in force at the same opacity;
/// with colors: exactly those indices (transparent copies for alpha < 1).

void TColor::SetPalette(Int_t ncolors, Int_t *colors, Float_t alpha)
{
   InitializeColors();
   ColorTable &table = Table();
   if (ncolors <= 0) {
      table.fPalette.assign(kPadPalette, kPadPalette + 50);
      table.fPaletteType = 1;
      return;
   }
   if (ncolors == 1 && !colors) {
      table.fPalette.clear();
      for (Int_t i = 0; i < 49; i++) table.fPalette.push_back(51 + i);
      table.fPalette.push_back(kRed);
      table.fPaletteType = 2;
      return;
   }
   if (!colors && ncolors > 50) {
      // Asking again for the palette in force would otherwise add another 255 colours to the
      // table.
      if (ncolors == table.fPaletteType && alpha == table.fPaletteAlpha) return;
      CreateBirdPalette(alpha);
      // Must follow CreateBirdPalette, which comes back into SetPalette with an explicit list and
      // leaves the type at 3.
      table.fPaletteType = ncolors;
      table.fPaletteAlpha = alpha;
      return;
   }
   table.fPalette.clear();
   if (colors) {
      // The caller's array must hold at least ncolors indices; they are not checked against the
      // table.
      for (Int_t i = 0; i < ncolors; i++)
         table.fPalette.push_back(alpha < 1 ? GetColorTransparent(colors[i], alpha) : colors[i]);
   } else {
      table.fPalette.assign(kPadPalette, kPadPalette + std::min(50, ncolors));
   }
   table.fPaletteType = 3;
}

Int_t TColor::GetColorPalette(Int_t i)
{
   InitializeColors();
   const std::vector<Int_t> &palette = Table().fPalette;
   Int_t ncolors = (Int_t)palette.size();
   if (!ncolors) return 0;
   // Indices past the end wrap around: with 255 colours, 256 gives entry 1. A negative remainder
   // becomes entry 0.
   Int_t icol = i % ncolors;
   if (icol < 0) icol = 0;
   return palette[icol];
}

Int_t TColor::GetNumberOfColors()
{
   InitializeColors();
   return (Int_t)Table().fPalette.size();
}

const std::vector<Int_t> &TColor::GetPalette()
{
   InitializeColors();
   // Refers to the live palette, so a later SetPalette changes what the caller sees.
   return Table().fPalette;
}

////////////////////////////////////////////////////////////////////////////////
/// ROOT's start-up table: the basic colours, greys and custom colours up to
/// 50, the hue scan from 51, the x3d shades from 201, the colour wheel, then
/// the style's default palette kBird (indices 924-1178).

void TColor::InitializeColors()
{
   ColorTable &table = Table();
   // While the table is being built, callers return at once and work with what has been entered so
   // far.
   if (table.fInitialized || table.fInitializing) return;
   table.fInitializing = kTRUE;

   new TColor(kWhite, 1, 1, 1, "background");
   new TColor(kBlack, 0, 0, 0, "black");
   new TColor(2, 1, 0, 0, "red");
   new TColor(3, 0, 1, 0, "green");
   new TColor(4, 0, 0, 1, "blue");
   new TColor(5, 1, 1, 0, "yellow");
   new TColor(6, 1, 0, 1, "magenta");
   new TColor(7, 0, 1, 1, "cyan");
   new TColor(10, 0.999f, 0.999f, 0.999f, "white");
   new TColor(11, .754f, .715f, .676f, "editcol");
   GetColorDark(10);
   // GetColorDark made 110 at 0.7 times the lightness of colour 10; this sets it to the same
   // near-white as colour 10 and leaves its name.
   if (TColor *c110 = GetColorByIndex(110)) c110->SetRGB(0.999f, 0.999f, .999f);

   struct Custom {
      Int_t n;
      Float_t r, g, b;
   };
   static const Custom custom[] = {
      {20, 0.8f, 0.78f, 0.67f},  {31, 0.54f, 0.66f, 0.63f}, {41, 0.83f, 0.81f, 0.53f}, {30, 0.52f, 0.76f, 0.64f},
      {32, 0.51f, 0.62f, 0.55f}, {24, 0.70f, 0.65f, 0.59f}, {21, 0.8f, 0.78f, 0.67f},  {47, 0.67f, 0.56f, 0.58f},
      {35, 0.46f, 0.54f, 0.57f}, {33, 0.68f, 0.74f, 0.78f}, {39, 0.5f, 0.5f, 0.61f},   {37, 0.43f, 0.48f, 0.52f},
      {38, 0.49f, 0.6f, 0.82f},  {36, 0.41f, 0.51f, 0.59f}, {49, 0.58f, 0.41f, 0.44f}, {43, 0.74f, 0.62f, 0.51f},
      {22, 0.76f, 0.75f, 0.66f}, {45, 0.75f, 0.51f, 0.47f}, {44, 0.78f, 0.6f, 0.49f},  {26, 0.68f, 0.6f, 0.55f},
      {28, 0.53f, 0.4f, 0.34f},  {25, 0.72f, 0.64f, 0.61f}, {27, 0.61f, 0.56f, 0.51f}, {23, 0.73f, 0.71f, 0.64f},
      {42, 0.87f, 0.73f, 0.53f}, {46, 0.81f, 0.37f, 0.38f}, {48, 0.65f, 0.47f, 0.48f}, {34, 0.48f, 0.56f, 0.6f},
      {40, 0.67f, 0.65f, 0.75f}, {29, 0.69f, 0.81f, 0.78f}, {8, 0.35f, 0.83f, 0.33f},  {9, 0.35f, 0.33f, 0.85f},
      {50, 0.83f, 0.35f, 0.33f}};
   // The integer first argument picks the constructor with a fixed index, so the order of the
   // entries does not matter.
   for (const Custom &c : custom) new TColor(c.n, c.r, c.g, c.b);
   for (Int_t i = 12; i <= 18; i++) {
      Float_t grey = 0.3f + 0.1f * (i - 12);
      TString name = TString::Format("grey%d", i);
      new TColor(i, grey, grey, grey, name.Data());
   }
   new TColor(19, .95f, .95f, .95f, "grey19");

   // The hue scan, violet to red, at lightness 0.5 and full saturation.
   const Float_t maxHue = 280, minHue = 0;
   const Int_t maxPretty = 50;
   for (Int_t i = 0; i < maxPretty - 1; i++) {
      Float_t r, g, b;
      // The step is 280/50 = 5.6 degrees, so index 51 has hue 274.4 and index 99 has 5.6.
      HLStoRGB(maxHue - (i + 1) * ((maxHue - minHue) / maxPretty), 0.5f, 1, r, g, b);
      new TColor(i + 51, r, g, b);
   }

   // Shades of colours 1-7 for x3d.
   for (Int_t i = 1; i < 8; i++) {
      Float_t r, g, b, h, l, s;
      GetColorByIndex(i)->GetRGB(r, g, b);
      // Black has lightness 0, and scaling would leave all four shades black, so a 0.6 grey stands
      // in for it.
      if (i == 1) r = g = b = 0.6f;
      // Moving full and empty channels to 0.9 and 0.1 lowers the saturation: red becomes (0.9,
      // 0.1, 0.1), with lightness 0.5.
      r = r == 1 ? 0.9f : (r == 0 ? 0.1f : r);
      g = g == 1 ? 0.9f : (g == 0 ? 0.1f : g);
      b = b == 1 ? 0.9f : (b == 0 ? 0.1f : b);
      RGBtoHLS(r, g, b, h, l, s);
      const Float_t factors[4] = {0.6f, 0.8f, 1.2f, 1.4f};
      for (Int_t k = 0; k < 4; k++) {
         HLStoRGB(h, factors[k] * l, s, r, g, b);
         // Four indices per colour: 201-204 for colour 1, up to 225-228 for colour 7.
         new TColor(200 + 4 * i - 3 + k, r, g, b);
      }
   }

   CreateColorWheel();
   // Set before fInitializing is cleared and before SetPalette, which calls InitializeColors again
   // and would restart the build if both flags were off.
   table.fInitialized = kTRUE;
   table.fInitializing = kFALSE;
   // Comes after the wheel, whose highest index is 923, so the palette's colours start at 924.
   SetPalette(kBird, nullptr);
}

TColor *TROOT::GetColor(Int_t color) const { return TColor::GetColorByIndex(color); }

// The palette belongs to the shared table and not to the style object, so setting it through one
// TStyle changes it for all.
void TStyle::SetPalette(Int_t ncolors, Int_t *colors, Float_t alpha) { TColor::SetPalette(ncolors, colors, alpha); }

Int_t TStyle::GetColorPalette(Int_t i) const { return TColor::GetColorPalette(i); }

Int_t TStyle::GetNumberOfColors() const { return TColor::GetNumberOfColors(); }
