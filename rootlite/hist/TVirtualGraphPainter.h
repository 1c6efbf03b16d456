// What a graph paints through; the painter library registers the one
// painter (ROOT's TVirtualGraphPainter::GetPainter).
#ifndef ROOT_TVirtualGraphPainter
#define ROOT_TVirtualGraphPainter

#include "TObject.h"

class TGraph;
class TF1;

class TVirtualGraphPainter : public TObject {
public:
   ~TVirtualGraphPainter() override = default;

   const char *ClassName() const override { return "TVirtualGraphPainter"; }

   virtual void PaintHelper(TGraph *theGraph, Option_t *option) = 0;
   // A function drawn on its own or with "same", sampled at its Npx points.
   virtual void PaintFunction(TF1 *f, Option_t *option) = 0;

   // The registered painter, or null when no painter library is linked in.
   static TVirtualGraphPainter *GetPainter();
   static void SetPainter(TVirtualGraphPainter *painter);
};

#endif
