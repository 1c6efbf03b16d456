// A text with ROOT's LaTeX-like markup: x^{a}, x_{b}, #greek letters,
// #bf{}, #it{}, #minus, #times, #circ and the other escapes of the source.
// Laid out in pixels from the painter's text metrics and painted as runs
// of plain text (fonts of precision 3, sizes in pixels).
#ifndef ROOT_TLatex
#define ROOT_TLatex

#include "TAttLine.h"
#include "TText.h"

class TLatex : public TText, public TAttLine {
public:
   TLatex() = default;
   TLatex(Double_t x, Double_t y, const char *text);
   TLatex(const TLatex &latex) = default;
   TLatex &operator=(const TLatex &latex) = default;
   ~TLatex() override = default;

   TObject *Clone(const char *newname = "") const override { return new TLatex(*this); }
   virtual TLatex *DrawLatex(Double_t x, Double_t y, const char *text);
   virtual TLatex *DrawLatexNDC(Double_t x, Double_t y, const char *text);
   void Paint(Option_t *option = "") override;
   // Paints text at (x,y) of the pad with this object's font, colour and
   // alignment, at the given angle and size (the size as for SetTextSize).
   virtual void PaintLatex(Double_t x, Double_t y, Double_t angle, Double_t size, const char *text);

   // Size of the laid-out text with this object's attributes: in pixels
   // (bounding box, unrotated unless angle is set), in pad coordinates
   // (GetXsize, GetYsize), and its height in pixels of the pad.
   virtual void GetBoundingBox(UInt_t &w, UInt_t &h, Bool_t angle = kFALSE);
   virtual Double_t GetXsize();
   virtual Double_t GetYsize();
   Double_t GetHeight() const;
   void GetTextExtent(UInt_t &w, UInt_t &h, const char *text) const override;

   ClassDefOverride(TLatex, 2)
};

namespace ROOT {
namespace RootLite {
// The axis painter's and the statistics box's texts: painted through a
// TLatex with the given font, colour and alignment, and measured as it
// lays them out (width in pixels).
void PaintLatexText(Double_t x, Double_t y, Double_t angle, Double_t size, Int_t font, Int_t color, Int_t align,
                    const char *text);
Double_t LatexTextWidth(Double_t size, Int_t font, const char *text);
} // namespace RootLite
} // namespace ROOT

#endif
