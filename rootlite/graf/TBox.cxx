/*
 * Keeps a rectangle in user coordinates and draws it through the current pad's painter; Paint
 * converts the corners to pad coordinates, PaintBox expects them converted, and without a pad
 * nothing is drawn.
 */
#include "TBox.h"

#include "TVirtualPad.h"
#include "TVirtualPadPainter.h"


TBox::TBox() = default;

TBox::TBox(Double_t x1, Double_t y1, Double_t x2, Double_t y2) : fX1(x1), fY1(y1), fX2(x2), fY2(y2) {}

// This box lends only its attributes, not its corners; kCanDelete marks the new box as one the pad
// may delete.
TBox *TBox::DrawBox(Double_t x1, Double_t y1, Double_t x2, Double_t y2)
{
   auto *box = new TBox(x1, y1, x2, y2);
   TAttLine::Copy(*box);
   TAttFill::Copy(*box);
   box->SetBit(kCanDelete);
   box->AppendPad();
   return box;
}

void TBox::Paint(Option_t *option)
{
   if (!gPad) return;
   PaintBox(gPad->XtoPad(fX1), gPad->YtoPad(fY1), gPad->XtoPad(fX2), gPad->YtoPad(fY2), option);
}

////////////////////////////////////////////////////////////////////////////////
/// The corners are in pad coordinates. A hollow fill (style 0) gives the
/// outline; any other fill gets an outline only with option "l".

void TBox::PaintBox(Double_t x1, Double_t y1, Double_t x2, Double_t y2, Option_t *option)
{
   TVirtualPadPainter *painter = gPad ? gPad->GetPainter() : nullptr;
   if (!painter) return;
   // The painter draws with its own current attributes, so they are set before DrawBox.
   TAttLine::Copy(*painter);
   TAttFill::Copy(*painter);
   const Bool_t outline = option && (option[0] == 'l' || option[0] == 'L');
   if (GetFillStyle() == 0) {
      painter->DrawBox(x1, y1, x2, y2, TVirtualPadPainter::kHollow);
      return;
   }
   painter->DrawBox(x1, y1, x2, y2, TVirtualPadPainter::kFilled);
   if (outline) painter->DrawBox(x1, y1, x2, y2, TVirtualPadPainter::kHollow);
}
