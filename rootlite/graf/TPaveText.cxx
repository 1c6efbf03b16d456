/*
 * Keeps the entries of a text pave in one owned list and paints them from top to bottom. The
 * AddText and AddLine calls append to fLines, and list order decides which row a text takes and
 * where a line without coordinates falls. Paint draws the frame, then PaintPrimitives measures the
 * texts to choose a size and walks the list again to place them. Attributes it lends to an entry
 * or to the pave during that walk are put back before it returns.
 */
#include "TPaveText.h"

#include "TLatex.h"
#include "TLine.h"
#include "TList.h"
#include "TStyle.h"
#include "TVirtualPad.h"

#include <cstring>

TPaveText::TPaveText() : TAttText(22, 0, 1, 62, 0), fLines(new TList) {}

TPaveText::TPaveText(Double_t x1, Double_t y1, Double_t x2, Double_t y2, Option_t *option)
   : TPave(x1, y1, x2, y2, 4, option),
     TAttText(22, 0, gStyle->GetTextColor(), gStyle->GetTextFont(), 0),
     fLines(new TList)
{
}

TPaveText::TPaveText(const TPaveText &pavetext)
   : TPave(pavetext), TAttText(pavetext), fLines(new TList), fLabel(pavetext.fLabel),
     fLongest(pavetext.fLongest), fMargin(pavetext.fMargin)
{
   // Clones, because each pave deletes its own lines; shared pointers would be deleted twice.
   for (TObject *line : *pavetext.fLines) fLines->Add(line->Clone(), "");
}

TPaveText &TPaveText::operator=(const TPaveText &pavetext)
{
   // Without this test DeleteText would empty the list that is about to be cloned.
   if (this == &pavetext) return *this;
   TPave::operator=(pavetext);
   TAttText::operator=(pavetext);
   DeleteText();
   for (TObject *line : *pavetext.fLines) fLines->Add(line->Clone(), "");
   fLabel = pavetext.fLabel;
   fLongest = pavetext.fLongest;
   fMargin = pavetext.fMargin;
   return *this;
}

TPaveText::~TPaveText()
{
   DeleteText();
   delete fLines;
}

////////////////////////////////////////////////////////////////////////////////
/// The line's alignment, colour, font and size are 0: it takes the pave's
/// at paint time.

TText *TPaveText::AddText(Double_t x1, Double_t y1, const char *label)
{
   auto *text = new TLatex(x1, y1, label);
   text->SetTextAlign(0);
   text->SetTextColor(0);
   text->SetTextFont(0);
   text->SetTextSize(0);
   fLines->Add(text, "");
   return text;
}

// Zero is outside the open interval (0,1), so the text takes the next row and the alignment's x.
TText *TPaveText::AddText(const char *label) { return AddText(0, 0, label); }

TLine *TPaveText::AddLine(Double_t x1, Double_t y1, Double_t x2, Double_t y2)
{
   auto *line = new TLine(x1, y1, x2, y2);
   fLines->Add(line, "");
   return line;
}

void TPaveText::Clear(Option_t *) { DeleteText(); }

void TPaveText::DeleteText()
{
   for (TObject *line : *fLines) delete line;
   // The objects are already gone, so the list must only drop its pointers.
   fLines->Clear("nodelete");
}

void TPaveText::Draw(Option_t *option) { AppendPad(option && *option ? option : GetOption()); }

TText *TPaveText::GetLine(Int_t number) const
{
   Int_t n = 0;
   for (TObject *obj : *fLines) {
      auto *text = dynamic_cast<TText *>(obj);
      if (!text) continue;
      if (n == number) return text;
      n++;
   }
   return nullptr;
}

TText *TPaveText::GetLineWith(const char *text) const
{
   for (TObject *obj : *fLines) {
      auto *line = dynamic_cast<TText *>(obj);
      if (line && std::strstr(line->GetTitle(), text)) return line;
   }
   return nullptr;
}

Int_t TPaveText::GetSize() const
{
   Int_t n = 0;
   for (TObject *obj : *fLines)
      if (dynamic_cast<TText *>(obj)) n++;
   return n;
}

void TPaveText::Paint(Option_t *option)
{
   // Must come first: the frame and the contents both read the corners it sets.
   ConvertNDCtoPad();
   PaintPave(fX1, fY1, fX2, fY2, GetBorderSize(), option);
   PaintPrimitives(0);
}

////////////////////////////////////////////////////////////////////////////////
/// Text lines share the height evenly, line k centred at k+1/2 pitches
/// below the top; with a text size of 0 the size is 0.85 of a pitch (in
/// fraction of the pad height), reduced so that the widest line fits in
/// 92 % of the pave. Lines take the pave's text attributes where their own
/// are 0; a line placed with x or y in (0,1) sits at that fraction of the
/// pave. Lines and boxes count in pave fractions (0,0 meaning the full
/// width at the current text line).

void TPaveText::PaintPrimitives(Int_t)
{
   if (!gPad) return;
   const Double_t dx = fX2 - fX1;
   const Double_t dy = fY2 - fY1;
   Int_t nlines = GetSize();
   // A pave without text still needs a pitch for its lines, and this avoids dividing by zero.
   if (nlines == 0) nlines = 5;
   const Double_t margin = fMargin * dx;
   const Double_t yspace = dy / Double_t(nlines);
   const Float_t textsave = GetTextSize();
   Double_t textsize = textsave;
   if (textsize == 0) {
      textsize = 0.85 * yspace / (gPad->GetY2() - gPad->GetY1());
      Double_t longest = 0;
      for (TObject *obj : *fLines) {
         auto *latex = dynamic_cast<TLatex *>(obj);
         if (!latex || latex->GetTextSize() != 0) continue;
         // Measures a copy laid flat, so the stored text keeps its own size, angle and font.
         TLatex probe(*latex);
         probe.SetTextSize(textsize);
         probe.SetTextAngle(0);
         if (probe.GetTextFont() == 0) probe.SetTextFont(GetTextFont());
         const Double_t w = probe.GetXsize();
         if (w > longest) longest = w;
      }
      // Width is taken to scale with size: with dx = 1 and longest = 1.15 the size shrinks by 0.92
      // / 1.15 = 0.8.
      if (longest > 0.92 * dx) textsize *= 0.92 * dx / longest;
      // Lent to the pave so the loop below can read it; the last statement restores 0, and so the
      // next paint fits anew.
      SetTextSize(textsize);
   }

   // Half a pitch above the top, since each text steps down before painting: fY2 = 1 and yspace =
   // 0.2 give 1.1, then 0.9 for the first.
   Double_t ytext = fY2 + 0.5 * yspace;
   for (TObject *obj : *fLines) {
      if (auto *line = dynamic_cast<TLine *>(obj)) {
         Double_t x1 = line->GetX1(), x2 = line->GetX2(), y1 = line->GetY1(), y2 = line->GetY2();
         if (x1 == 0 && x2 == 0) {
            x1 = fX1;
            x2 = fX2;
         } else {
            x1 = fX1 + x1 * dx;
            x2 = fX1 + x2 * dx;
         }
         if (y1 == 0 && y2 == 0) {
            // The lower edge of the row last painted, or the top of the pave when no text came
            // before.
            y1 = y2 = ytext - 0.5 * yspace;
         } else {
            y1 = fY1 + y1 * dy;
            y2 = fY1 + y2 * dy;
         }
         line->PaintLine(x1, y1, x2, y2);
         continue;
      }
      auto *text = dynamic_cast<TText *>(obj);
      if (!text) continue;
      ytext -= yspace;
      const Double_t xl = text->GetX(), yl = text->GetY();
      // Saved so that the zeros return after painting and later changes to the pave's attributes
      // still reach this text.
      const Short_t talign = text->GetTextAlign();
      const Color_t tcolor = text->GetTextColor();
      const Font_t tfont = text->GetTextFont();
      const Float_t tsize = text->GetTextSize();
      if (talign == 0) text->SetTextAlign(GetTextAlign());
      if (tcolor == 0) text->SetTextColor(GetTextColor());
      if (tfont == 0) text->SetTextFont(GetTextFont());
      if (tsize == 0) text->SetTextSize(GetTextSize());
      Double_t xtext = 0.5 * (fX1 + fX2);
      if (xl > 0 && xl < 1) {
         xtext = fX1 + xl * dx;
      } else {
         // The tens digit is the horizontal alignment: 12 gives 1 (left), 32 gives 3 (right), and
         // 22 keeps the centre.
         const Int_t halign = text->GetTextAlign() / 10;
         if (halign == 1) xtext = fX1 + margin;
         if (halign == 3) xtext = fX2 - margin;
      }
      Double_t y = ytext;
      if (yl > 0 && yl < 1) y = fY1 + yl * dy;
      if (auto *latex = dynamic_cast<TLatex *>(text))
         latex->PaintLatex(xtext, y, latex->GetTextAngle(), latex->GetTextSize(), latex->GetTitle());
      else
         text->PaintText(xtext, y, text->GetTitle());
      text->SetTextAlign(talign);
      text->SetTextColor(tcolor);
      text->SetTextFont(tfont);
      text->SetTextSize(tsize);
   }
   SetTextSize(textsave);
}
