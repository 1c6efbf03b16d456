// A sequence of (x, y) points with line, fill and marker attributes, linear
// interpolation between them and the frame histogram its "a" drawing uses.
#ifndef ROOT_TGraph
#define ROOT_TGraph

#include "TAttFill.h"
#include "TAttLine.h"
#include "TAttMarker.h"
#include "TNamed.h"

#include <memory>
#include <vector>

class TAxis;
class TH1;
class TH1F;
class TList;
class TSpline;

class TGraph : public TNamed, public TAttLine, public TAttFill, public TAttMarker {
   friend class TBufferJSON; // writes the members in ROOT's JSON form
   friend class TMemberReader; // reads them back from a file

public:
   enum EStatusBits {
      kClipFrame = BIT(10),  // clip the points to the frame when painted
      kResetHisto = BIT(17), // points changed: the frame histogram is recomputed
      kNotEditable = BIT(18),
      kIsSortedX = BIT(19)   // x ascending: Eval may use a binary search
   };

   TGraph();
   explicit TGraph(Int_t n);
   TGraph(Int_t n, const Int_t *x, const Int_t *y);
   TGraph(Int_t n, const Float_t *x, const Float_t *y);
   TGraph(Int_t n, const Double_t *x, const Double_t *y);
   // One point per bin 1..N at (bin centre, content), empty bins included,
   // named "Graph_from_<name>", with the histogram's title and attributes.
   explicit TGraph(const TH1 *h);
   TGraph(const TGraph &gr);
   TGraph &operator=(const TGraph &gr);
   ~TGraph() override;

   const char *ClassName() const override { return "TGraph"; }
   TObject *Clone(const char *newname = "") const override;

   Int_t GetN() const { return fNpoints; }
   Double_t *GetX() const { return fNpoints > 0 ? const_cast<Double_t *>(fX.data()) : nullptr; }
   Double_t *GetY() const { return fNpoints > 0 ? const_cast<Double_t *>(fY.data()) : nullptr; }
   // -1 for an invalid point number, else the point number.
   virtual Int_t GetPoint(Int_t i, Double_t &x, Double_t &y) const;
   Double_t GetPointX(Int_t i) const;
   Double_t GetPointY(Int_t i) const;
   // Point i past the end extends the graph, with (0, 0) in between.
   virtual void SetPoint(Int_t i, Double_t x, Double_t y);
   virtual void AddPoint(Double_t x, Double_t y) { SetPoint(fNpoints, x, y); }
   // Keeps the first n points (or pads with (0, 0)).
   virtual void Set(Int_t n);

   // Linear interpolation between the nearest points below and above x,
   // extrapolation from the two nearest points outside the range; 0 for an
   // empty graph, the y of the only point for one point. Option "S" (a
   // cubic spline) and a spline argument are not available.
   virtual Double_t Eval(Double_t x, TSpline *spline = nullptr, Option_t *option = "") const;

   // The frame histogram of the "a" drawing, built from the point range
   // on first use and rebuilt after the points changed (titles kept).
   virtual TH1F *GetHistogram() const;
   void SetHistogram(TH1F *h);
   TAxis *GetXaxis() const;
   TAxis *GetYaxis() const;
   virtual Double_t GetMaximum() const { return fMaximum; }
   virtual Double_t GetMinimum() const { return fMinimum; }
   virtual void SetMaximum(Double_t maximum = -1111);
   virtual void SetMinimum(Double_t minimum = -1111);
   virtual void ComputeRange(Double_t &xmin, Double_t &ymin, Double_t &xmax, Double_t &ymax) const;
   TList *GetListOfFunctions() const { return fFunctions; }
   // Whether the points may be moved with the mouse.
   virtual void SetEditable(Bool_t editable = kTRUE) { SetBit(kNotEditable, !editable); }
   virtual Bool_t GetEditable() const { return !TestBit(kNotEditable); }

   void SetTitle(const char *title = "") override;
   // An option with "a" clears the pad first; "" is "alp" on a pad
   // without a frame.
   void Draw(Option_t *option = "") override;
   // Paints through the graph painter.
   void Paint(Option_t *option = "") override;

   // Mouse editing in a window, as ROOT's graph painter does it: the graph
   // is picked within 10 pixels of a point (|dx| + |dy|) or near a segment,
   // inside the frame; a point grabbed with button 1 takes the released
   // position, otherwise the whole graph is moved; the pad is then marked
   // modified. Esc during the drag leaves the graph as it was.
   Int_t DistancetoPrimitive(Int_t px, Int_t py) override;
   void ExecuteEvent(Int_t event, Int_t px, Int_t py) override;
   char *GetObjectInfo(Int_t px, Int_t py) const override { return (char *)""; }

protected:
   Int_t fNpoints = 0;
   std::vector<Double_t> fX;
   std::vector<Double_t> fY;
   TList *fFunctions = nullptr; // owned
   mutable std::unique_ptr<TH1F> fHistogram;
   Double_t fMinimum = -1111;
   Double_t fMaximum = -1111;
};

#endif
