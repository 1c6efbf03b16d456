/*
 * Keeps the two registered painting hooks: a factory called once per request for a histogram
 * painter, and one graph painter shared by every caller.
 */
#include "TVirtualGraphPainter.h"
#include "TVirtualHistPainter.h"

namespace {
TVirtualHistPainter::Factory_t gHistPainterFactory = nullptr;
TVirtualGraphPainter *gGraphPainter = nullptr;
} // namespace

TVirtualHistPainter *TVirtualHistPainter::HistPainter(TH1 *obj)
{
   return gHistPainterFactory ? gHistPainterFactory(obj) : nullptr;
}

void TVirtualHistPainter::SetPainterFactory(Factory_t factory) { gHistPainterFactory = factory; }

TVirtualGraphPainter *TVirtualGraphPainter::GetPainter() { return gGraphPainter; }

// Only the pointer is stored; a painter set before is not deleted.
void TVirtualGraphPainter::SetPainter(TVirtualGraphPainter *painter) { gGraphPainter = painter; }
