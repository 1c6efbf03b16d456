/*
 * Draws a text through the pad's painter, or measures it there. Paint picks the coordinate system
 * from the NDC bit and passes on to PaintText or PaintTextNDC, which can also be called directly
 * with another position or string. Painting and measuring first copy this object's attributes to
 * the painter; without a current pad or painter they draw nothing or give zero sizes.
 */
#include "TText.h"

#include "TVirtualPad.h"
#include "TVirtualPadPainter.h"

TText::TText(Double_t x, Double_t y, const char *text) : TNamed("", text), fX(x), fY(y) {}

TText *TText::DrawText(Double_t x, Double_t y, const char *text)
{
   auto *newtext = new TText(x, y, text);
   TAttText::Copy(*newtext);
   // Lets the pad delete the new text when it is cleared.
   newtext->SetBit(kCanDelete);
   if (TestBit(kTextNDC)) newtext->SetNDC();
   newtext->AppendPad();
   return newtext;
}

TText *TText::DrawTextNDC(Double_t x, Double_t y, const char *text)
{
   TText *newtext = DrawText(x, y, text);
   // Setting the bit after the text joined the pad is enough, since Paint reads it each time.
   newtext->SetNDC();
   return newtext;
}

void TText::Paint(Option_t *)
{
   if (!gPad) return;
   if (GetNDC())
      PaintTextNDC(fX, fY, GetTitle());
   else
      PaintText(gPad->XtoPad(fX), gPad->YtoPad(fY), GetTitle());
}

void TText::PaintText(Double_t x, Double_t y, const char *text)
{
   TVirtualPadPainter *painter = gPad ? gPad->GetPainter() : nullptr;
   if (!painter) return;
   TAttText::Copy(*painter);
   painter->DrawText(x, y, text, TVirtualPadPainter::kClear);
}

void TText::PaintTextNDC(Double_t u, Double_t v, const char *text)
{
   TVirtualPadPainter *painter = gPad ? gPad->GetPainter() : nullptr;
   if (!painter) return;
   TAttText::Copy(*painter);
   painter->DrawTextNDC(u, v, text, TVirtualPadPainter::kClear);
}

void TText::GetTextExtent(UInt_t &w, UInt_t &h, const char *text) const
{
   w = h = 0;
   TVirtualPadPainter *painter = gPad ? gPad->GetPainter() : nullptr;
   if (!painter) return;
   TAttText::Copy(*painter);
   painter->GetTextExtent(w, h, text);
}

void TText::GetTextAscentDescent(UInt_t &a, UInt_t &d, const char *text) const
{
   a = d = 0;
   TVirtualPadPainter *painter = gPad ? gPad->GetPainter() : nullptr;
   if (!painter) return;
   TAttText::Copy(*painter);
   painter->GetTextAscentDescent(a, d, text);
}
