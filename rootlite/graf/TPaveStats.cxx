/*
 * Paints a statistics box as a table: a centred name line with a rule below it, then one row per
 * line, split at "=" into a key on the left and a value on the right. Paint places and draws the
 * pave first, then settles the text sizes in one pass over the lines and draws them in a second,
 * so that all rows share one size.
 */
#include "TPaveStats.h"

#include "TLatex.h"
#include "TList.h"
#include "TVirtualPad.h"
#include "TVirtualPadPainter.h"

#include <algorithm>
#include <vector>

using ROOT::RootLite::LatexTextWidth;
using ROOT::RootLite::PaintLatexText;

TPaveStats::TPaveStats() = default;

TPaveStats::TPaveStats(Double_t x1, Double_t y1, Double_t x2, Double_t y2, Option_t *option)
   : TPaveText(x1, y1, x2, y2, option)
{
}

// A histogram's copy takes its statistics box along as one.
TObject *TPaveStats::Clone(const char *newname) const
{
   auto *copy = new TPaveStats(*this);
   if (newname && *newname) copy->SetName(newname);
   return copy;
}

////////////////////////////////////////////////////////////////////////////////
/// The lines share the height equally. Without a text size of its own the
/// box takes 0.92 of a line's height, made smaller when the widest line
/// would not fit in the box with its margins; the name line is fitted on
/// its own.

void TPaveStats::Paint(Option_t *)
{
   if (!gPad || !gPad->GetPainter()) return;
   // Must come first: the corners read below are only valid for the pad's present range after this
   // call.
   ConvertNDCtoPad();
   PaintPave(GetX1(), GetY1(), GetX2(), GetY2(), GetBorderSize(), GetOption());
   TList *lines = GetListOfLines();
   std::vector<TString> texts;
   for (TObject *obj : *lines) texts.emplace_back(obj->GetTitle());
   const Int_t n = Int_t(texts.size());
   // A box without lines still shows its pave; leaving here also keeps n from dividing by zero
   // below.
   if (n == 0) return;

   TVirtualPadPainter *painter = gPad->GetPainter();
   const Double_t x1 = GetX1(), x2 = GetX2(), y1 = GetY1(), y2 = GetY2();
   const Double_t dy = (y2 - y1) / n;
   const Double_t wpx = gPad->GetAbsWNDC() * gPad->GetWw();
   const Double_t hpx = gPad->GetAbsHNDC() * gPad->GetWh();
   const Double_t minpx = std::max(1.0, std::min(wpx, hpx));
   const Double_t boxw = (x2 - x1) / (gPad->GetX2() - gPad->GetX1()) * wpx;
   const Double_t lineh = dy / (gPad->GetY2() - gPad->GetY1()) * hpx;
   const Double_t margin = 0.05 * (x2 - x1);
   const Int_t font = GetTextFont();

   Double_t size = GetTextSize() > 0 ? GetTextSize() : 0.92 * lineh / minpx;
   Double_t nameSize = size;
   if (GetTextSize() <= 0) {
      Double_t widest = 0;
      for (Int_t k = 1; k < n; ++k) {
         const Ssiz_t eq = texts[k].Index("=");
         const TString key = eq == kNPOS ? texts[k] : TString(texts[k](0, eq));
         const TString value = eq == kNPOS ? TString() : TString(texts[k](eq + 1, texts[k].Length()));
         widest = std::max<Double_t>(widest, LatexTextWidth(size, font, key.Data()) +
                                             LatexTextWidth(size, font, value.Data()));
      }
      // Leaves 0.88 of the box's width for key and value together. In a box 200 pixels wide that
      // is 176, so a widest row of 220 scales the size by 0.8.
      const Double_t room = 0.98 * boxw - 2 * 0.05 * boxw;
      if (widest > room && widest > 0) size *= room / widest;
      const Double_t namew = LatexTextWidth(nameSize, font, texts[0].Data());
      if (namew > 0.98 * boxw) nameSize *= 0.98 * boxw / namew;
   }

   for (Int_t k = 0; k < n; ++k) {
      const Double_t y = y2 - (k + 0.5) * dy;
      if (k == 0) {
         PaintLatexText(0.5 * (x1 + x2), y, 0, nameSize, font, GetTextColor(), 22, texts[0].Data());
         painter->SetLineColor(GetLineColor());
         painter->SetLineStyle(1);
         painter->SetLineWidth(1);
         painter->DrawLine(x1, y2 - dy, x2, y2 - dy);
         continue;
      }
      // Splits at the first "=": "Mean = 2.5" becomes "Mean" and "2.5" once the blanks are
      // stripped.
      const Ssiz_t eq = texts[k].Index("=");
      if (eq == kNPOS) {
         PaintLatexText(x1 + margin, y, 0, size, font, GetTextColor(), 12, texts[k].Data());
         continue;
      }
      TString key = texts[k](0, eq);
      TString value = texts[k](eq + 1, texts[k].Length());
      key = key.Strip(TString::kBoth);
      value = value.Strip(TString::kBoth);
      // LaTeX markup draws a proper minus sign; the hyphen of an exponent such as 1e-05 is
      // replaced as well.
      value.ReplaceAll("-", "#minus");
      PaintLatexText(x1 + margin, y, 0, size, font, GetTextColor(), 12, key.Data());
      PaintLatexText(x2 - margin, y, 0, size, font, GetTextColor(), 32, value.Data());
   }
}
