// The histogram painter: what TH1::Paint does with its option, as ROOT's
// THistPainter does it. 1-D: the value range, frame, step outline ("hist")
// or centre line ("l"), error bars, markers, the attached functions and
// boxes, axes, title box and statistics box. 2-D: colour cells ("col"),
// proportional boxes ("box") and the palette ("z"). Also the axis redraw
// that TPad::RedrawAxis asks for.
#ifndef ROOT_THistPainter
#define ROOT_THistPainter

#include "TVirtualHistPainter.h"

class TAxis;
class TH1;
class TList;
class TVirtualPad;
class TVirtualPadPainter;

class THistPainter : public TVirtualHistPainter {
public:
   explicit THistPainter(TH1 *h = nullptr) : fH(h) {}
   ~THistPainter() override = default;

   const char *ClassName() const override { return "THistPainter"; }

   void Paint(Option_t *option = "") override;
   void SetHistogram(TH1 *h) override { fH = h; }

   // The request of TPad::RedrawAxis met in a pad's list: the axes of the
   // pad's first histogram (or of the first graph's or stack's frame
   // histogram) painted again, ticks only.
   static void PaintRedrawAxis(TVirtualPad *pad, Option_t *option);

   // A polyline in pad coordinates cut at the rectangle (the frame):
   // pieces outside are left out, a piece that re-enters starts anew.
   static void PaintPolyLineClipped(TVirtualPadPainter *painter, Int_t n, const Double_t *x, const Double_t *y,
                                    Double_t xmin, Double_t ymin, Double_t xmax, Double_t ymax);

   // What an option asks for (ROOT's Hoption), exposed for tests.
   struct Hoption_t {
      Int_t Axis = 0;     // 1: no axes ('A')
      Int_t AxisOnly = 0; // "AXIS": frame, axes and title only
      Int_t Same = 0;     // 1: "SAME", 2: "SAMES" (keeps the stats box)
      Int_t Hist = 0;     // 1: step outline, 2: "HIST" forced
      Int_t Line = 0;     // "L": line through the bin centres
      Int_t Error = 0;
      Int_t Mark = 0;     // "P": markers at the bin centres
      Int_t Star = 0;
      Int_t Color = 0;    // "COL"
      Int_t Box = 0;      // "BOX"
      Int_t Zscale = 0;   // "Z": palette
   };
   static Hoption_t MakeChopt(const char *option, Int_t dimension, Bool_t sumw2);

private:
   // Value range of the painting, in pad coordinates.
   struct Hparam_t {
      Double_t xmin = 0, xmax = 1, ymin = 0, ymax = 1, zmin = 0, zmax = 1;
      Int_t xfirst = 1, xlast = 1, yfirst = 1, ylast = 1;
   };

   Bool_t PaintInit();
   Bool_t TableInit();
   void RecalculateRange();
   void PaintFrame();
   void PaintHist();
   void PaintLine();
   void PaintErrors();
   void PaintMarkers();
   void PaintFunctions();
   void PaintAxis(Bool_t ticksOnly);
   void PaintTitle();
   void PaintStat(Int_t dimension);
   void PaintColorLevels();
   void PaintBoxes();
   void PaintPalette();
   // Palette colour of a value, -1 when the cell is not painted.
   Int_t CellColor(Double_t z, Int_t ncolors) const;

   TH1 *fH = nullptr;
   Hoption_t fOpt;
   Hparam_t fPar;
};

#endif
