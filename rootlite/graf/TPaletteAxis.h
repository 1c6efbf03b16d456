// The colour scale of a 2-D paint: one box per contour level of its
// histogram, in the palette's colours, and a z axis on its right. Made by
// the histogram painter for "colz" right of the frame, or placed by hand
// in NDC (default constructor, SetX1NDC..., SetHistogram).
#ifndef ROOT_TPaletteAxis
#define ROOT_TPaletteAxis

#include "TGaxis.h"
#include "TPave.h"

class TH1;

class TPaletteAxis : public TPave {
   friend class TBufferJSON; // writes the members in ROOT's JSON form
   friend class TMemberReader; // reads them back from a file

public:
   TPaletteAxis();
   TPaletteAxis(Double_t x1, Double_t y1, Double_t x2, Double_t y2, TH1 *h);
   ~TPaletteAxis() override = default;

   const char *ClassName() const override { return "TPaletteAxis"; }
   TObject *Clone(const char *newname = "") const override;

   TGaxis *GetAxis() { return &fAxis; }
   TH1 *GetHistogram() const { return fH; }
   void SetHistogram(TH1 *h) { fH = h; }
   // The palette colour of a value in the histogram's range.
   Int_t GetValueColor(Double_t zc) const;

   void Paint(Option_t *option = "") override;

private:
   TGaxis fAxis;
   TH1 *fH = nullptr; // not owned
};

#endif
