/*
 * Turns marked-up text into a flat list of plain runs with pixel offsets, then paints or measures
 * that list. LayOut converts the text size to pixels and hands the text to Layout, a parser that
 * measures pieces through the pad's painter and merges their boxes with Append into one Box.
 * PaintLatex aligns, turns and draws the runs of that Box, and the size methods read the same Box.
 * Measuring changes the painter's font, size and angle, so these must be set again after a layout
 * and before drawing.
 */
#include "TLatex.h"

#include "TVirtualPad.h"
#include "TVirtualPadPainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
// One run of plain text of the laid-out formula: font (precision 3), size
// in pixels, colour, and its place relative to the start of the baseline
// (x to the right, y upwards, in pixels).
struct Run {
   std::string fText;
   Font_t fFont;
   Double_t fSize;
   Color_t fColor;
   Double_t fX;
   Double_t fY;
};

// A laid-out piece: its runs and its box around the baseline.
struct Box {
   std::vector<Run> fRuns;
   Double_t fWidth = 0;
   Double_t fAscent = 0;
   Double_t fDescent = 0;
   Bool_t fTooDeep = kFALSE; // groups nested beyond kMaxDepth, drawn plain

   // Merges a piece shifted by (dx,dy) and grows the box to cover it; fWidth is left to the
   // caller, since stacked scripts share one x. A piece with ascent 10 and descent 3 raised by 12
   // reaches 22 above the baseline, and its descent of 3 - 12 = -9 changes nothing.
   void Append(const Box &other, Double_t dx, Double_t dy)
   {
      for (Run run : other.fRuns) {
         run.fX += dx;
         run.fY += dy;
         fRuns.push_back(run);
      }
      fTooDeep = fTooDeep || other.fTooDeep;
      fAscent = std::max(fAscent, other.fAscent + dy);
      fDescent = std::max(fDescent, other.fDescent - dy);
   }
};

// Text attributes handed down the recursion. A nested change works on a copy, so it ends with its
// group.
struct Style {
   Int_t fFamily; // font / 10
   Double_t fSize;
   Double_t fMinSize;
   Color_t fColor;
};

// One escape: its name after the '#' and the UTF-8 text drawn instead, in the surrounding font.
// Whole names are compared, so "in" does not catch "int".
struct Symbol {
   const char *fName;
   const char *fUtf8;
};

// The escapes drawn with ROOT's Symbol font, as Unicode characters.
const Symbol kSymbols[] = {
   {"alpha", "\u03b1"},   {"beta", "\u03b2"},     {"chi", "\u03c7"},      {"delta", "\u03b4"},
   {"varepsilon", "\u03b5"}, {"epsilon", "\u03f5"}, {"phi", "\u03c6"},    {"varphi", "\u03d5"},
   {"gamma", "\u03b3"},   {"eta", "\u03b7"},      {"iota", "\u03b9"},     {"kappa", "\u03ba"},
   {"lambda", "\u03bb"},  {"mu", "\u03bc"},       {"nu", "\u03bd"},       {"omicron", "\u03bf"},
   {"pi", "\u03c0"},      {"theta", "\u03b8"},    {"vartheta", "\u03d1"}, {"rho", "\u03c1"},
   {"sigma", "\u03c3"},   {"varsigma", "\u03c2"}, {"tau", "\u03c4"},      {"upsilon", "\u03c5"},
   {"omega", "\u03c9"},   {"varomega", "\u03d6"}, {"xi", "\u03be"},       {"psi", "\u03c8"},
   {"zeta", "\u03b6"},    {"Alpha", "\u0391"},    {"Beta", "\u0392"},     {"Chi", "\u03a7"},
   {"Delta", "\u0394"},   {"Epsilon", "\u0395"},  {"Phi", "\u03a6"},      {"Gamma", "\u0393"},
   {"Eta", "\u0397"},     {"Iota", "\u0399"},     {"Kappa", "\u039a"},    {"Lambda", "\u039b"},
   {"Mu", "\u039c"},      {"Nu", "\u039d"},       {"Omicron", "\u039f"},  {"Pi", "\u03a0"},
   {"Theta", "\u0398"},   {"Rho", "\u03a1"},      {"Sigma", "\u03a3"},    {"Tau", "\u03a4"},
   {"Upsilon", "\u03a5"}, {"varUpsilon", "\u03d2"}, {"Omega", "\u03a9"},  {"Xi", "\u039e"},
   {"Psi", "\u03a8"},     {"Zeta", "\u0396"},     {"minus", "\u2212"},    {"times", "\u00d7"},
   {"circ", "\u00b0"},    {"pm", "\u00b1"},       {"leq", "\u2264"},      {"geq", "\u2265"},
   {"infty", "\u221e"},   {"cdot", "\u22c5"},     {"approx", "\u2248"},   {"neq", "\u2260"},
   {"sim", "\u223c"},     {"propto", "\u221d"},   {"partial", "\u2202"},  {"nabla", "\u2207"},
   {"sum", "\u2211"},     {"int", "\u222b"},      {"rightarrow", "\u2192"}, {"leftarrow", "\u2190"},
   {"downarrow", "\u2193"}, {"uparrow", "\u2191"}, {"bullet", "\u2022"},  {"AA", "\u00c5"},
   {"hbar", "\u210f"},    {"ell", "\u2113"},      {"void", ""},           {"dagger", "\u2020"},
   {"perp", "\u22a5"},    {"odot", "\u2299"},     {"oplus", "\u2295"},    {"otimes", "\u2297"},
   {"in", "\u2208"},      {"notin", "\u2209"},    {"subset", "\u2282"},   {"cup", "\u222a"},
   {"cap", "\u2229"},     {"forall", "\u2200"},   {"exists", "\u2203"},   {"degree", "\u00b0"},
   {"divide", "\u00f7"},  {"wedge", "\u2227"},    {"vee", "\u2228"},      {"LT", "<"},
   {"GT", ">"},           {"{", "{"},             {"}", "}"},             {"#", "#"}};

const Int_t kMaxDepth = 100;      // nested groups laid out; deeper text is plain
const Double_t kFactorSize = 1.5; // script size reduction
const Double_t kFactorPos = 0.6;  // script shift in ascents of the base

// Families not listed stay as they are. With ItalicFamily the nesting order does not matter:
// family 4 becomes 6 and then 7 for italic inside bold, or 5 and then 7 for bold inside italic.
Int_t BoldFamily(Int_t family)
{
   switch (family) {
   case 1: return 3;
   case 4: return 6;
   case 5: return 7;
   case 8: return 10;
   case 9: return 11;
   case 13: return 2;
   default: return family;
   }
}

Int_t ItalicFamily(Int_t family)
{
   switch (family) {
   case 2: return 3;
   case 4: return 5;
   case 6: return 7;
   case 8: return 9;
   case 10: return 11;
   case 13: return 1;
   case 12: return 15;
   default: return family;
   }
}

// Recursive-descent layout of the markup, measuring runs with the painter.
class Layout {
public:
   explicit Layout(TVirtualPadPainter *painter) : fPainter(painter) {}

   Box Parse(const char *text, const Style &style)
   {
      fText = text;
      fPos = 0;
      return ParseSequence(style, kFALSE);
   }

private:
   // Makes a one-run box from the painter's metrics. Precision 3 has the painter take the size as
   // pixels, the unit of the whole layout. Empty text gives a box without runs or size.
   Box Measure(const std::string &text, const Style &style)
   {
      Box box;
      if (text.empty()) return box;
      const Font_t font = Font_t(style.fFamily * 10 + 3);
      UInt_t w = 0, h = 0, a = 0, d = 0;
      fPainter->SetTextFont(font);
      fPainter->SetTextSize(Float_t(style.fSize));
      fPainter->SetTextAngle(0);
      fPainter->GetTextExtent(w, h, text.c_str());
      fPainter->GetTextAscentDescent(a, d, text.c_str());
      box.fRuns.push_back({text, font, style.fSize, style.fColor, 0, 0});
      box.fWidth = w;
      box.fAscent = a;
      box.fDescent = d;
      return box;
   }

   Bool_t AtEnd() const { return fPos >= fText.size(); }

   // "{}" before a script: an empty base, for scripts ahead of a symbol.
   Bool_t IsEmptyBase() const
   {
      return fText.compare(fPos, 4, "{}^{") == 0 || fText.compare(fPos, 4, "{}_{") == 0;
   }

   // '^' and '_' are operators only before a brace ("x^{2}"); "Worm_0003"
   // keeps its underscore, as in ROOT.
   Bool_t IsScript() const
   {
      return fPos + 1 < fText.size() && (fText[fPos] == '^' || fText[fPos] == '_') && fText[fPos + 1] == '{';
   }

   // A brace group {...} or the next single character (or escape).
   Box ParseArgument(const Style &style)
   {
      if (AtEnd()) return Box();
      // Without a brace the argument is a single atom: in "#it12" only the 1 turns italic. This
      // path also counts as a level, since "#bf#it#bf" recurses without opening a brace.
      if (fText[fPos] != '{') return Nested(style, [this](const Style &s) { return ParseAtom(s); });
      fPos++;
      return ParseGroup(style);
   }

   // The group after its opening brace.
   Box ParseGroup(const Style &style)
   {
      return Nested(style, [this](const Style &s) { return ParseSequence(s, kTRUE); });
   }

   // One level deeper. Past kMaxDepth levels the rest of the text is one
   // plain run: the layout's stack and time stay bounded.
   template <class Parse>
   Box Nested(const Style &style, Parse parse)
   {
      // The remaining text is consumed here, so the enclosing sequences find the end of the text
      // and return. The flag travels up through Append for PaintLatex to report.
      if (fDepth >= kMaxDepth) {
         Box rest = Measure(fText.substr(fPos), style);
         rest.fTooDeep = kTRUE;
         fPos = fText.size();
         return rest;
      }
      ++fDepth;
      Box box = parse(style);
      --fDepth;
      return box;
   }

   // Takes as many letters as follow, so "#alpha2" is the symbol and a 2, while "#alphax" is
   // looked up as one name, not found, and drawn as typed.
   std::string ReadName()
   {
      size_t start = fPos;
      while (!AtEnd() && std::isalpha((unsigned char)fText[fPos])) fPos++;
      return fText.substr(start, fPos - start);
   }

   Box ParseAtom(const Style &style)
   {
      const char c = fText[fPos];
      if (c == '#') {
         fPos++;
         // An escaped brace or '#' stands for itself. It is tested before ReadName, which accepts
         // only letters and would return an empty name.
         if (!AtEnd() && std::strchr("{}#", fText[fPos])) return Measure(std::string(1, fText[fPos++]), style);
         std::string name = ReadName();
         if (name == "bf" || name == "it") {
            Style inner = style;
            inner.fFamily = name == "bf" ? BoldFamily(style.fFamily) : ItalicFamily(style.fFamily);
            return ParseArgument(inner);
         }
         if (name == "color" && !AtEnd() && fText[fPos] == '[') {
            // In "#color[2]{x}" the text between the brackets becomes the colour index and parsing
            // resumes at the brace. Without a closing bracket the colour is kept and the '['
            // itself becomes the argument.
            size_t close = fText.find(']', fPos);
            Style inner = style;
            if (close != std::string::npos) {
               inner.fColor = Color_t(std::atoi(fText.substr(fPos + 1, close - fPos - 1).c_str()));
               fPos = close + 1;
            }
            return ParseArgument(inner);
         }
         for (const Symbol &symbol : kSymbols)
            if (name == symbol.fName) return Measure(symbol.fUtf8, style);
         return Measure("#" + name, style);
      }
      // One UTF-8 character.
      size_t len = 1;
      while (fPos + len < fText.size() && (fText[fPos + len] & 0xC0) == 0x80) len++;
      Box box = Measure(fText.substr(fPos, len), style);
      fPos += len;
      return box;
   }

   // A script is 1.5 times smaller than its base, down to the floor set in LayOut. From 27 pixels
   // the floor is 27 / 3.375 = 8, so nested scripts get 18, 12, 8 and then stay at 8.
   Style ScriptStyle(const Style &style) const
   {
      Style script = style;
      script.fSize = std::max(style.fSize / kFactorSize, style.fMinSize);
      return script;
   }

   // Scripts after a base: ^{} raised, _{} lowered, both stacked.
   void AttachScripts(Box &line, const Box &base, Double_t baseX, const Style &style)
   {
      Box sup, sub;
      Bool_t hasSup = kFALSE, hasSub = kFALSE;
      while (IsScript()) {
         const Bool_t isSup = fText[fPos] == '^';
         fPos++;
         Box script = ParseArgument(ScriptStyle(style));
         (isSup ? sup : sub) = script;
         (isSup ? hasSup : hasSub) = kTRUE;
      }
      // Both scripts start at the right edge of the base, and the line advances by the wider one,
      // not by their sum.
      const Double_t x = baseX + base.fWidth;
      Double_t width = 0;
      if (hasSup) {
         // Adding sup.fDescent puts the script's bottom at 0.6 of the base's ascent: base ascent
         // 20 and script descent 3 give 12 + 3 = 15. An empty base has no ascent to scale, so the
         // script's own is used.
         const Double_t up = base.fAscent > 0 ? kFactorPos * base.fAscent + sup.fDescent : 1.5 * sup.fAscent;
         line.Append(sup, x, up);
         width = std::max(width, sup.fWidth);
      }
      if (hasSub) {
         // Base descent 5 and script ascent 10 lower the script by 5 + 6 = 11 pixels.
         const Double_t down = base.fDescent + kFactorPos * sub.fAscent;
         line.Append(sub, x, -down);
         width = std::max(width, sub.fWidth);
      }
      line.fWidth = std::max(line.fWidth, x + width);
   }

   // Lays out text up to its end or, in a group, up to the closing brace, which is consumed.
   // Ordinary characters collect in plain and are measured as one run, which a script or an escape
   // ends. plainX is where the pending run starts; line.fWidth is where the next piece goes.
   Box ParseSequence(const Style &style, Bool_t inGroup)
   {
      Box line;
      std::string plain;
      Double_t plainX = 0;
      auto flush = [&]() {
         if (plain.empty()) return;
         Box run = Measure(plain, style);
         line.Append(run, plainX, 0);
         line.fWidth = plainX + run.fWidth;
         plain.clear();
      };
      while (!AtEnd()) {
         const char c = fText[fPos];
         if (c == '}' && inGroup) {
            fPos++;
            break;
         }
         if (IsScript()) {
            // The scripts attach to the plain text before them.
            Box base;
            Double_t baseX = line.fWidth;
            // The whole pending run is the base: in "abc^{2}" the height of abc, not of c alone,
            // sets the shift.
            if (!plain.empty()) {
               base = Measure(plain, style);
               line.Append(base, plainX, 0);
               baseX = plainX;
               line.fWidth = plainX + base.fWidth;
               plain.clear();
            } else {
               // After an escape there is no pending text and its box is already in the line, so
               // it is not appended again. The copy is needed because parsing the scripts can
               // overwrite fLast.
               base = fLast;
               baseX = fLastX;
            }
            AttachScripts(line, base, baseX, style);
            plainX = line.fWidth;
            continue;
         }
         if (c == '{' && !IsEmptyBase()) {
            // a brace that opens no operator's argument is a character
            if (plain.empty()) plainX = line.fWidth;
            plain += c;
            fPos++;
            continue;
         }
         if (c == '{' || c == '#') {
            flush();
            Box atom = c == '{' ? (fPos++, ParseGroup(style)) : ParseAtom(style);
            line.Append(atom, line.fWidth, 0);
            // Set only after the parse, which may store inner pieces in fLast. fLastX has to be
            // taken before the width advances, as it marks where this piece starts.
            fLast = atom;
            fLastX = line.fWidth;
            line.fWidth += atom.fWidth;
            plainX = line.fWidth;
            continue;
         }
         if (plain.empty()) plainX = line.fWidth;
         plain += c;
         fPos++;
      }
      flush();
      return line;
   }

   TVirtualPadPainter *fPainter;
   std::string fText;
   size_t fPos = 0;
   Int_t fDepth = 0;
   Box fLast;
   Double_t fLastX = 0;
};

// Size in pixels of a text size for the pad being painted: precision 3 is
// pixels, the others a fraction of the pad's smaller side.
Double_t SizeInPixels(Font_t font, Double_t size)
{
   if (font % 10 == 3) return size;
   // A size of 0.04 in a pad of 800 by 600 pixels gives 0.04 * 600 = 24 pixels.
   const Double_t w = gPad->GetAbsWNDC() * gPad->GetWw();
   const Double_t h = gPad->GetAbsHNDC() * gPad->GetWh();
   return size * std::min(w, h);
}

Double_t PixelWidthInPad(Double_t w)
{
   return w * (gPad->GetX2() - gPad->GetX1()) / (gPad->GetAbsWNDC() * gPad->GetWw());
}

Double_t PixelHeightInPad(Double_t h)
{
   return h * (gPad->GetY2() - gPad->GetY1()) / (gPad->GetAbsHNDC() * gPad->GetWh());
}

Box LayOut(TVirtualPadPainter *painter, const TAttText &att, Double_t size, const char *text)
{
   Style style;
   Int_t family = att.GetTextFont() / 10;
   style.fFamily = family > 0 ? family : 4;
   style.fSize = SizeInPixels(att.GetTextFont(), size);
   style.fMinSize = style.fSize / std::pow(kFactorSize, 3);
   style.fColor = att.GetTextColor();
   if (att.GetTextFont() % 10 < 2) {
      // Low precisions are not parsed.
      Box box;
      // Markup characters are drawn as they stand, in one run. The run still gets precision 3,
      // because its size is already in pixels: font 40 becomes 43.
      std::string plain = text ? text : "";
      UInt_t w = 0, h = 0, a = 0, d = 0;
      painter->SetTextFont(Font_t(style.fFamily * 10 + 3));
      painter->SetTextSize(Float_t(style.fSize));
      painter->SetTextAngle(0);
      painter->GetTextExtent(w, h, plain.c_str());
      painter->GetTextAscentDescent(a, d, plain.c_str());
      box.fRuns.push_back({plain, Font_t(style.fFamily * 10 + 3), style.fSize, style.fColor, 0, 0});
      box.fWidth = w;
      box.fAscent = a;
      box.fDescent = d;
      return box;
   }
   Layout layout(painter);
   return layout.Parse(text ? text : "", style);
}
} // namespace

TLatex::TLatex(Double_t x, Double_t y, const char *text) : TText(x, y, text) {}

// The new object takes over this one's text and line attributes and its NDC mode. kCanDelete lets
// the pad delete it when the pad is cleared, so the caller must not delete the returned pointer.
TLatex *TLatex::DrawLatex(Double_t x, Double_t y, const char *text)
{
   auto *latex = new TLatex(x, y, text);
   TAttText::Copy(*latex);
   TAttLine::Copy(*latex);
   latex->SetBit(kCanDelete);
   if (TestBit(kTextNDC)) latex->SetNDC();
   latex->AppendPad();
   return latex;
}

TLatex *TLatex::DrawLatexNDC(Double_t x, Double_t y, const char *text)
{
   TLatex *latex = DrawLatex(x, y, text);
   latex->SetNDC();
   return latex;
}

void TLatex::Paint(Option_t *)
{
   if (!gPad) return;
   Double_t x = fX, y = fY;
   if (GetNDC()) {
      x = gPad->GetX1() + fX * (gPad->GetX2() - gPad->GetX1());
      y = gPad->GetY1() + fY * (gPad->GetY2() - gPad->GetY1());
   } else {
      x = gPad->XtoPad(fX);
      y = gPad->YtoPad(fY);
   }
   PaintLatex(x, y, GetTextAngle(), GetTextSize(), GetTitle());
}

////////////////////////////////////////////////////////////////////////////////
/// Lays the text out in pixels, aligns its box on (x,y) as TLatex does
/// (v=1 baseline, v=2 box centre one pixel lower, v=3 box top; h=2,3 shift
/// by half or all of the width), turns it by the angle and paints each run
/// as plain text on its own baseline.

void TLatex::PaintLatex(Double_t x, Double_t y, Double_t angle, Double_t size, const char *text)
{
   TVirtualPadPainter *painter = gPad ? gPad->GetPainter() : nullptr;
   if (!painter || !text || !*text || size <= 0) return;
   const Box box = LayOut(painter, *this, size, text);
   if (box.fTooDeep)
      Warning("PaintLatex", "More than %d nested levels: the rest is drawn as plain text\n==> %s", kMaxDepth, text);

   const Int_t halign = GetTextAlign() / 10;
   const Int_t valign = GetTextAlign() % 10;
   // Offsets in unrotated pixels from (x,y) to the start of the baseline. With width 100, ascent
   // 20 and descent 6, alignment 22 gives u0 = -50 and w0 = -7 - 1 = -8, so the box runs from 14
   // below the point to 12 above.
   Double_t u0 = 0, w0 = 0;
   if (halign == 2) u0 = -box.fWidth / 2;
   if (halign == 3) u0 = -box.fWidth;
   if (valign == 2) w0 = -(box.fAscent - box.fDescent) / 2 - 1;
   if (valign == 3) w0 = -box.fAscent;

   const Double_t pw = gPad->GetAbsWNDC() * gPad->GetWw();
   const Double_t ph = gPad->GetAbsHNDC() * gPad->GetWh();
   if (pw <= 0 || ph <= 0) return;
   // Pad units per pixel in each direction. The rotation works in pixels and is scaled afterwards,
   // so the angle holds on screen even when the axes have different ranges.
   const Double_t kx = (gPad->GetX2() - gPad->GetX1()) / pw;
   const Double_t ky = (gPad->GetY2() - gPad->GetY1()) / ph;
   const Double_t rad = angle * M_PI / 180;
   const Double_t c = std::cos(rad), s = std::sin(rad);

   // Measuring left the painter at angle 0, so the angle can be set only now. Alignment 11 is left
   // and baseline, because the offsets already contain the requested alignment.
   painter->SetTextAlign(11);
   painter->SetTextAngle(Float_t(angle));
   for (const Run &run : box.fRuns) {
      const Double_t u = u0 + run.fX, w = w0 + run.fY;
      // At 90 degrees a run at u = 50, w = 10 moves to dxp = -10, dyp = 50, so the text climbs.
      const Double_t dxp = u * c - w * s;
      const Double_t dyp = u * s + w * c;
      painter->SetTextFont(run.fFont);
      painter->SetTextSize(Float_t(run.fSize));
      painter->SetTextColor(run.fColor);
      painter->DrawText(x + dxp * kx, y + dyp * ky, run.fText.c_str(), TVirtualPadPainter::kClear);
   }
}

void TLatex::GetBoundingBox(UInt_t &w, UInt_t &h, Bool_t angle)
{
   w = h = 0;
   TVirtualPadPainter *painter = gPad ? gPad->GetPainter() : nullptr;
   if (!painter) return;
   const Box box = LayOut(painter, *this, GetTextSize(), GetTitle());
   Double_t bw = box.fWidth, bh = box.fAscent + box.fDescent;
   if (angle) {
      const Double_t rad = GetTextAngle() * M_PI / 180;
      const Double_t c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
      // Sides of the upright rectangle around the turned box: 100 by 20 at 90 degrees becomes 20
      // by 100. Absolute values keep them positive at any angle.
      const Double_t rw = bw * c + bh * s, rh = bw * s + bh * c;
      bw = rw;
      bh = rh;
   }
   w = UInt_t(bw + 0.5);
   h = UInt_t(bh + 0.5);
}

Double_t TLatex::GetXsize()
{
   TVirtualPadPainter *painter = gPad ? gPad->GetPainter() : nullptr;
   if (!painter) return 0;
   return PixelWidthInPad(LayOut(painter, *this, GetTextSize(), GetTitle()).fWidth);
}

Double_t TLatex::GetYsize()
{
   TVirtualPadPainter *painter = gPad ? gPad->GetPainter() : nullptr;
   if (!painter) return 0;
   const Box box = LayOut(painter, *this, GetTextSize(), GetTitle());
   return PixelHeightInPad(box.fAscent + box.fDescent);
}

// The font size in pixels, from the attributes alone: the text is not laid out, so scripts do not
// change it.
Double_t TLatex::GetHeight() const
{
   if (!gPad) return 0;
   return SizeInPixels(GetTextFont(), GetTextSize());
}

void TLatex::GetTextExtent(UInt_t &w, UInt_t &h, const char *text) const
{
   w = h = 0;
   TVirtualPadPainter *painter = gPad ? gPad->GetPainter() : nullptr;
   if (!painter) return;
   const Box box = LayOut(painter, *this, GetTextSize(), text);
   w = UInt_t(box.fWidth + 0.5);
   h = UInt_t(box.fAscent + box.fDescent + 0.5);
}

void ROOT::RootLite::PaintLatexText(Double_t x, Double_t y, Double_t angle, Double_t size, Int_t font, Int_t color,
                                    Int_t align, const char *text)
{
   TLatex latex;
   latex.SetTextFont(font);
   latex.SetTextColor(color);
   latex.SetTextAlign(align);
   latex.PaintLatex(x, y, angle, size, text);
}

// Unrotated width rounded to whole pixels, 0 without a pad. The size is in pixels for a font of
// precision 3, otherwise a fraction of the pad's smaller side.
Double_t ROOT::RootLite::LatexTextWidth(Double_t size, Int_t font, const char *text)
{
   TLatex latex(0, 0, text);
   latex.SetTextFont(font);
   latex.SetTextSize(size);
   UInt_t w = 0, h = 0;
   latex.GetBoundingBox(w, h);
   return w;
}
