// What a histogram paints through. The painter library registers its
// maker here, as ROOT's plugin manager loads its histogram painter; the
// histogram classes know no more of painting than this interface.
#ifndef ROOT_TVirtualHistPainter
#define ROOT_TVirtualHistPainter

#include "TObject.h"

class TH1;

class TVirtualHistPainter : public TObject {
public:
   using Factory_t = TVirtualHistPainter *(*)(TH1 *obj);

   ~TVirtualHistPainter() override = default;

   const char *ClassName() const override { return "TVirtualHistPainter"; }

   void Paint(Option_t *option = "") override = 0;
   virtual void SetHistogram(TH1 *h) = 0;

   // A painter for obj, or null when no painter library is linked in.
   static TVirtualHistPainter *HistPainter(TH1 *obj);
   static void SetPainterFactory(Factory_t factory);
};

#endif
