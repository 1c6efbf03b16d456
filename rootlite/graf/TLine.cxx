/*
 * Makes segments for the current pad and turns them into painter calls. Paint goes by the NDC bit:
 * NDC values reach the painter as they are, user values pass through the pad's conversion first.
 * The Draw methods use this object only as a template for line attributes.
 */
#include "TLine.h"

#include "TVirtualPad.h"
#include "TVirtualPadPainter.h"

TLine::TLine(Double_t x1, Double_t y1, Double_t x2, Double_t y2) : fX1(x1), fY1(y1), fX2(x2), fY2(y2) {}

TLine *TLine::DrawLine(Double_t x1, Double_t y1, Double_t x2, Double_t y2)
{
   auto *line = new TLine(x1, y1, x2, y2);
   TAttLine::Copy(*line);
   // The pad may delete the line when it is cleared, so the caller does not own the result.
   line->SetBit(kCanDelete);
   line->AppendPad();
   return line;
}

TLine *TLine::DrawLineNDC(Double_t x1, Double_t y1, Double_t x2, Double_t y2)
{
   TLine *line = DrawLine(x1, y1, x2, y2);
   // Setting the bit after AppendPad is enough, since Paint tests it at each call.
   line->SetNDC();
   return line;
}

void TLine::Paint(Option_t *)
{
   if (!gPad) return;
   if (GetNDC())
      PaintLineNDC(fX1, fY1, fX2, fY2);
   else
      PaintLine(gPad->XtoPad(fX1), gPad->YtoPad(fY1), gPad->XtoPad(fX2), gPad->YtoPad(fY2));
}

void TLine::PaintLine(Double_t x1, Double_t y1, Double_t x2, Double_t y2)
{
   TVirtualPadPainter *painter = gPad ? gPad->GetPainter() : nullptr;
   if (!painter) return;
   TAttLine::Copy(*painter);
   painter->DrawLine(x1, y1, x2, y2);
}

void TLine::PaintLineNDC(Double_t u1, Double_t v1, Double_t u2, Double_t v2)
{
   TVirtualPadPainter *painter = gPad ? gPad->GetPainter() : nullptr;
   if (!painter) return;
   TAttLine::Copy(*painter);
   painter->DrawLineNDC(u1, v1, u2, v2);
}

Bool_t TLine::IsHorizontal() { return fY1 == fY2; }

Bool_t TLine::IsVertical() { return fX1 == fX2; }
