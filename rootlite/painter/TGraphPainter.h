// The graph painter: TGraph with "a" (the frame histogram's frame, axes
// and title), "l"/"c" (a line through the points, cut at the frame), "p"
// and "*" (markers whose centre lies inside the frame), "f" (filled), and
// TF1 curves through their Npx samples, as ROOT's TGraphPainter and TF1
// paint them.
#ifndef ROOT_TGraphPainter
#define ROOT_TGraphPainter

#include "TVirtualGraphPainter.h"

class TGraphPainter : public TVirtualGraphPainter {
public:
   TGraphPainter() = default;
   ~TGraphPainter() override = default;

   const char *ClassName() const override { return "TGraphPainter"; }

   void PaintHelper(TGraph *theGraph, Option_t *option) override;
   void PaintFunction(TF1 *f, Option_t *option) override;

   // The points of a graph in pad coordinates, painted with its
   // attributes as the option letters ask.
   virtual void PaintGraph(TGraph *theGraph, Int_t npoints, const Double_t *x, const Double_t *y, Option_t *chopt);
};

#endif
