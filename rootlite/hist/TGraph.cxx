#include "TGraph.h"

#include "TDirectory.h"
#include "TH1.h"
#include "TH1F.h"
#include "TList.h"
#include "TROOT.h"
#include "TString.h"
#include "Buttons.h"
#include "TVirtualX.h"
#include "TVirtualGraphPainter.h"
#include "TVirtualPad.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {
// The body of the array constructors: n points converted to Double_t, none
// when an array is missing.
template <typename T>
void SetArrayPoints(TGraph &g, Int_t n, const T *x, const T *y)
{
   g.SetNameTitle("Graph", "Graph");
   if (!x || !y) return;
   g.Set(n);
   std::copy(x, x + g.GetN(), g.GetX());
   std::copy(y, y + g.GetN(), g.GetY());
}
} // namespace

// Graphs are hollow by default: fill colour 0, style 1000.
TGraph::TGraph() : TAttFill(0, 1000), fFunctions(new TList)
{
   SetBit(kClipFrame);
}

TGraph::TGraph(Int_t n) : TGraph()
{
   SetNameTitle("Graph", "Graph");
   Set(n);
}

TGraph::TGraph(Int_t n, const Int_t *x, const Int_t *y) : TGraph() { SetArrayPoints(*this, n, x, y); }

TGraph::TGraph(Int_t n, const Float_t *x, const Float_t *y) : TGraph() { SetArrayPoints(*this, n, x, y); }

TGraph::TGraph(Int_t n, const Double_t *x, const Double_t *y) : TGraph() { SetArrayPoints(*this, n, x, y); }

TGraph::TGraph(const TH1 *h) : TGraph()
{
   SetNameTitle("Graph", "Graph");
   if (!h) {
      Error("TGraph", "Pointer to histogram is null");
      return;
   }
   if (h->GetDimension() != 1) {
      Error("TGraph", "Histogram must be 1-D; h %s is %d-D", h->GetName(), h->GetDimension());
      return;
   }
   Set(h->GetXaxis()->GetNbins());
   for (Int_t i = 0; i < fNpoints; ++i) {
      fX[i] = h->GetXaxis()->GetBinCenter(i + 1);
      fY[i] = h->GetBinContent(i + 1);
   }
   h->TAttLine::Copy(*this);
   h->TAttFill::Copy(*this);
   h->TAttMarker::Copy(*this);
   SetName((std::string("Graph_from_") + h->GetName()).c_str());
   SetTitle(h->GetTitle());
}

TGraph::TGraph(const TGraph &gr)
   : TNamed(gr), TAttLine(gr), TAttFill(gr), TAttMarker(gr), fNpoints(gr.fNpoints), fX(gr.fX), fY(gr.fY),
     fFunctions(new TList), fMinimum(gr.fMinimum), fMaximum(gr.fMaximum)
{
   if (gr.fHistogram) {
      TDirectory::TContext context(nullptr);
      fHistogram.reset(new TH1F(*gr.fHistogram));
   }
   for (TObjLink *lnk = gr.fFunctions->FirstLink(); lnk; lnk = lnk->Next())
      fFunctions->Add(lnk->GetObject()->Clone(), lnk->GetOption());
}

TGraph &TGraph::operator=(const TGraph &gr)
{
   if (this == &gr) return *this;
   TGraph copy(gr);
   TNamed::operator=(copy);
   TAttLine::operator=(copy);
   TAttFill::operator=(copy);
   TAttMarker::operator=(copy);
   fNpoints = copy.fNpoints;
   fX.swap(copy.fX);
   fY.swap(copy.fY);
   std::swap(fFunctions, copy.fFunctions);
   fHistogram.swap(copy.fHistogram);
   fMinimum = copy.fMinimum;
   fMaximum = copy.fMaximum;
   return *this;
}

TGraph::~TGraph()
{
   fFunctions->Delete();
   delete fFunctions;
}

TObject *TGraph::Clone(const char *newname) const
{
   auto *copy = new TGraph(*this);
   if (newname && *newname) copy->SetName(newname);
   return copy;
}

Int_t TGraph::GetPoint(Int_t i, Double_t &x, Double_t &y) const
{
   if (i < 0 || i >= fNpoints) return -1;
   x = fX[i];
   y = fY[i];
   return i;
}

Double_t TGraph::GetPointX(Int_t i) const
{
   if (i < 0 || i >= fNpoints) return -1.;
   return fX[i];
}

Double_t TGraph::GetPointY(Int_t i) const
{
   if (i < 0 || i >= fNpoints) return -1.;
   return fY[i];
}

void TGraph::SetPoint(Int_t i, Double_t x, Double_t y)
{
   if (i < 0) return;
   if (fHistogram) SetBit(kResetHisto);
   if (i >= fNpoints) Set(i + 1);
   fX[i] = x;
   fY[i] = y;
   if (gPad) gPad->Modified();
}

void TGraph::Set(Int_t n)
{
   if (n < 0) n = 0;
   fNpoints = n;
   fX.resize(n, 0.0);
   fY.resize(n, 0.0);
}

Double_t TGraph::Eval(Double_t x, TSpline *spline, Option_t *option) const
{
   if (spline) {
      Error("Eval", "spline interpolation is not available");
      return 0;
   }
   if (fNpoints == 0) return 0;
   if (fNpoints == 1) return fY[0];
   if (option && *option && TString(option).Contains("s", TString::kIgnoreCase)) {
      Error("Eval", "spline interpolation is not available");
      return 0;
   }

   Int_t low = -1;
   Int_t up = -1;
   if (TestBit(kIsSortedX)) {
      // Evenly spaced points (graphs made from histograms, evaluated at the
      // bin centres) are found at once; the search below gives the same point.
      const Double_t first = fX[0];
      const Double_t last = fX[fNpoints - 1];
      if (last > first) {
         const Double_t guess = (x - first) / (last - first) * (fNpoints - 1) + 0.5;
         if (guess >= 0 && guess < fNpoints) {
            const Int_t i = Int_t(guess);
            if (fX[i] == x && (i == fNpoints - 1 || fX[i + 1] != x)) return fY[i];
         }
      }
      // last point with fX <= x
      low = Int_t(std::upper_bound(fX.begin(), fX.begin() + fNpoints, x) - fX.begin()) - 1;
      if (low == -1) low = 0; // extrapolate from the first two points
      if (fX[low] == x) return fY[low];
      if (low == fNpoints - 1) low--;
      up = low + 1;
   } else {
      // The points need not be sorted: find the nearest points on both
      // sides of x, and the next ones for extrapolation.
      Int_t low2 = -1;
      Int_t up2 = -1;
      for (Int_t i = 0; i < fNpoints; ++i) {
         if (fX[i] < x) {
            if (low == -1 || fX[i] > fX[low]) {
               low2 = low;
               low = i;
            } else if (low2 == -1) {
               low2 = i;
            }
         } else if (fX[i] > x) {
            if (up == -1 || fX[i] < fX[up]) {
               up2 = up;
               up = i;
            } else if (up2 == -1) {
               up2 = i;
            }
         } else {
            return fY[i];
         }
      }
      if (up == -1) {
         up = low;
         low = low2;
      }
      if (low == -1) {
         low = up;
         up = up2;
      }
   }
   if (fX[low] == fX[up]) return fY[low];
   return fY[up] + (x - fX[up]) * (fY[low] - fY[up]) / (fX[low] - fX[up]);
}

void TGraph::ComputeRange(Double_t &xmin, Double_t &ymin, Double_t &xmax, Double_t &ymax) const
{
   if (fNpoints <= 0) {
      xmin = xmax = ymin = ymax = 0;
      return;
   }
   xmin = xmax = fX[0];
   ymin = ymax = fY[0];
   // smallest positive values, for logarithmic pad axes
   Double_t xminl = 0;
   Double_t yminl = 0;
   for (Int_t i = 1; i < fNpoints; ++i) {
      xmin = std::min(xmin, fX[i]);
      xmax = std::max(xmax, fX[i]);
      ymin = std::min(ymin, fY[i]);
      ymax = std::max(ymax, fY[i]);
      if (ymin > 0 && (yminl == 0 || ymin < yminl)) yminl = ymin;
      if (xmin > 0 && (xminl == 0 || xmin < xminl)) xminl = xmin;
   }
   if (gPad && gPad->GetLogy() && yminl > 0) ymin = yminl;
   if (gPad && gPad->GetLogx() && xminl > 0) xmin = xminl;
}

// 10 % margins around the points; no negative lower limit when all values
// are non-negative (0 for x, 0.9 * ymin for y); on logarithmic pad axes the
// limits stay positive.
TH1F *TGraph::GetHistogram() const
{
   Double_t rwxmin, rwxmax, rwymin, rwymax;
   ComputeRange(rwxmin, rwymin, rwxmax, rwymax);
   const Bool_t logx = gPad && gPad->GetLogx();
   const Bool_t logy = gPad && gPad->GetLogy();

   if (fHistogram) {
      if (!TestBit(kResetHisto)) {
         // limits computed for a linear axis may cut points on a log one
         if (logx) {
            if (rwxmin <= 0 || fHistogram->GetXaxis()->GetXmin() != 0) return fHistogram.get();
         } else if (logy) {
            if (rwymin <= 0 || fHistogram->GetMinimum() != 0) return fHistogram.get();
         } else {
            return fHistogram.get();
         }
      } else {
         const_cast<TGraph *>(this)->ResetBit(kResetHisto);
      }
   }

   if (rwxmin == rwxmax) rwxmax += 1.;
   if (rwymin == rwymax) rwymax += 1.;
   const Double_t dx = 0.1 * (rwxmax - rwxmin);
   const Double_t dy = 0.1 * (rwymax - rwymin);
   Double_t uxmin = rwxmin - dx;
   Double_t uxmax = rwxmax + dx;
   Double_t minimum = rwymin - dy;
   Double_t maximum = rwymax + dy;
   if (fMinimum != -1111) minimum = fMinimum;
   if (fMaximum != -1111) maximum = fMaximum;
   if (uxmin < 0 && rwxmin >= 0) uxmin = logx ? 0.9 * rwxmin : 0;
   if (uxmax > 0 && rwxmax <= 0) uxmax = logx ? 1.1 * rwxmax : 0;
   if (minimum < 0 && rwymin >= 0) minimum = 0.9 * rwymin;
   if (minimum <= 0 && logy) minimum = 0.001 * maximum;
   if (uxmin <= 0 && logx) uxmin = (uxmax > 1000) ? 1 : 0.001 * uxmax;

   const Int_t npt = std::max(100, fNpoints);
   const char *gname = GetName();
   if (!gname[0]) gname = "Graph";
   std::unique_ptr<TH1F> previous = std::move(fHistogram);
   {
      // the frame belongs to the graph, not to a directory
      TDirectory::TContext context(nullptr);
      fHistogram = std::make_unique<TH1F>(gname, GetTitle(), npt, uxmin, uxmax);
   }
   fHistogram->SetMinimum(minimum);
   fHistogram->SetBit(TH1::kNoStats);
   fHistogram->SetMaximum(maximum);
   fHistogram->GetYaxis()->SetLimits(minimum, maximum);
   if (previous) {
      // The axis titles and attributes set by the user survive a rebuild.
      TAxis *axes[2] = {fHistogram->GetXaxis(), fHistogram->GetYaxis()};
      const TAxis *old[2] = {previous->GetXaxis(), previous->GetYaxis()};
      for (Int_t i = 0; i < 2; ++i) {
         axes[i]->SetTitle(old[i]->GetTitle());
         axes[i]->CenterTitle(old[i]->GetCenterTitle());
         axes[i]->RotateTitle(old[i]->GetRotateTitle());
         axes[i]->SetNoExponent(old[i]->GetNoExponent());
         old[i]->TAttAxis::Copy(*axes[i]);
      }
   }
   return fHistogram.get();
}

void TGraph::SetHistogram(TH1F *h)
{
   fHistogram.reset(h);
}

TAxis *TGraph::GetXaxis() const
{
   TH1 *h = GetHistogram();
   return h ? h->GetXaxis() : nullptr;
}

TAxis *TGraph::GetYaxis() const
{
   TH1 *h = GetHistogram();
   return h ? h->GetYaxis() : nullptr;
}

void TGraph::SetMaximum(Double_t maximum)
{
   fMaximum = maximum;
   GetHistogram()->SetMaximum(maximum);
}

void TGraph::SetMinimum(Double_t minimum)
{
   fMinimum = minimum;
   GetHistogram()->SetMinimum(minimum);
}

void TGraph::SetTitle(const char *title)
{
   TNamed::SetTitle(title);
   if (fHistogram) fHistogram->SetTitle(title);
}

void TGraph::Draw(Option_t *option)
{
   TString opt = option;
   opt.ToLower();
   if (opt.Contains("same")) opt.ReplaceAll("same", "");
   // "*" means markers drawn as stars
   const Ssiz_t pos = opt.Index("*");
   if (pos != kNPOS) {
      SetMarkerStyle(3);
      opt.Replace(pos, 1, "p");
   }
   if (!option || !*option) {
      if (!gPad || !gPad->GetListOfPrimitives()->FindObject("TFrame")) opt = "alp";
   }
   if (gPad) {
      if (!gPad->IsEditable()) gROOT->MakeDefCanvas();
      if (opt.Contains("a")) gPad->Clear();
   }
   AppendPad(opt.Data());
}

namespace {
const Int_t kMaxDiff = 10;

// A drag in progress: the point held (-1: the whole graph) and the pixels
// of the press and of the last clamped motion.
struct GraphDrag {
   const TGraph *fGraph = nullptr;
   Int_t fPoint = -1;
   Int_t fPx0 = 0;
   Int_t fPy0 = 0;
   Int_t fPx = 0;
   Int_t fPy = 0;
};
GraphDrag gDrag;

Int_t DistanceToSegment(Int_t px, Int_t py, Double_t x1, Double_t y1, Double_t x2, Double_t y2)
{
   const Double_t dx = x2 - x1, dy = y2 - y1;
   const Double_t len2 = dx * dx + dy * dy;
   Double_t t = len2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / len2 : 0;
   t = std::clamp(t, 0.0, 1.0);
   const Double_t ex = x1 + t * dx - px, ey = y1 + t * dy - py;
   return (Int_t)std::lround(std::sqrt(ex * ex + ey * ey));
}

// The rubber band of a drag, drawn inverted as ROOT draws it: a square
// of 4 pixels around a point, the segments from the held point's
// neighbours to the pointer.
void InvertedSquare(Int_t px, Int_t py)
{
   gVirtualX->DrawBox(px - 4, py - 4, px + 4, py + 4, TVirtualX::kHollow);
}

void InvertedBand(const TGraph &g, Int_t point, Int_t px, Int_t py)
{
   for (Int_t i : {point - 1, point + 1}) {
      if (i < 0 || i >= g.GetN()) continue;
      gVirtualX->DrawLine(gPad->XtoAbsPixel(gPad->XtoPad(g.GetPointX(i))),
                          gPad->YtoAbsPixel(gPad->YtoPad(g.GetPointY(i))), px, py);
   }
   InvertedSquare(px, py);
}

// The pointer kept inside the pad's pixel area.
void ClampToPad(Int_t &px, Int_t &py)
{
   const Int_t pxmin = gPad->UtoAbsPixel(0), pxmax = gPad->UtoAbsPixel(1);
   const Int_t pymin = gPad->VtoAbsPixel(1), pymax = gPad->VtoAbsPixel(0);
   px = std::clamp(px, pxmin, pxmax);
   py = std::clamp(py, pymin, pymax);
}
} // namespace

Int_t TGraph::DistancetoPrimitive(Int_t px, Int_t py)
{
   if (!gPad || fNpoints <= 0) return 9999;
   const Int_t fx1 = gPad->XtoAbsPixel(gPad->GetUxmin()), fx2 = gPad->XtoAbsPixel(gPad->GetUxmax());
   const Int_t fy1 = gPad->YtoAbsPixel(gPad->GetUymax()), fy2 = gPad->YtoAbsPixel(gPad->GetUymin());
   if (px < std::min(fx1, fx2) || px > std::max(fx1, fx2) || py < std::min(fy1, fy2) || py > std::max(fy1, fy2))
      return 9999;
   Int_t distance = 9999;
   for (Int_t i = 0; i < fNpoints; ++i) {
      const Int_t d = std::abs(px - gPad->XtoAbsPixel(gPad->XtoPad(fX[i]))) +
                      std::abs(py - gPad->YtoAbsPixel(gPad->YtoPad(fY[i])));
      distance = std::min(distance, d);
   }
   // Near a point counts as on the graph, so that the pick takes it.
   if (distance < kMaxDiff) return 0;
   for (Int_t i = 0; i + 1 < fNpoints; ++i) {
      const Int_t d = DistanceToSegment(px, py, gPad->XtoAbsPixel(gPad->XtoPad(fX[i])),
                                        gPad->YtoAbsPixel(gPad->YtoPad(fY[i])),
                                        gPad->XtoAbsPixel(gPad->XtoPad(fX[i + 1])),
                                        gPad->YtoAbsPixel(gPad->YtoPad(fY[i + 1])));
      distance = std::min(distance, d);
   }
   return distance;
}

////////////////////////////////////////////////////////////////////////////////
/// Nothing changes while the button moves (Esc gives the drag up); on
/// release the held point gets
/// the pad coordinates of the last clamped pixel (a click alone rounds it
/// to its pixel), or every point moves by the pointer's travel, and
/// gPad->Modified() runs before the canvas repaints.

void TGraph::ExecuteEvent(Int_t event, Int_t px, Int_t py)
{
   if (!gPad || !gPad->IsEditable() || TestBit(kNotEditable)) return;
   switch (event) {
   case kButton1Down: {
      gDrag = GraphDrag();
      gDrag.fGraph = this;
      for (Int_t i = 0; i < fNpoints; ++i) {
         const Int_t d = std::abs(px - gPad->XtoAbsPixel(gPad->XtoPad(fX[i]))) +
                         std::abs(py - gPad->YtoAbsPixel(gPad->YtoPad(fY[i])));
         if (d < kMaxDiff) {
            gDrag.fPoint = i;
            break;
         }
      }
      ClampToPad(px, py);
      gDrag.fPx0 = gDrag.fPx = px;
      gDrag.fPy0 = gDrag.fPy = py;
      gVirtualX->SetDrawMode(TVirtualX::kInvert);
      for (Int_t i = 0; i < fNpoints; ++i)
         InvertedSquare(gPad->XtoAbsPixel(gPad->XtoPad(fX[i])), gPad->YtoAbsPixel(gPad->YtoPad(fY[i])));
      if (gDrag.fPoint >= 0) InvertedBand(*this, gDrag.fPoint, px, py);
      break;
   }
   case kButton1Motion:
      if (gDrag.fGraph != this) return;
      ClampToPad(px, py);
      if (gDrag.fPoint >= 0) {
         // The band at its last place goes, the one at the pointer comes.
         InvertedBand(*this, gDrag.fPoint, gDrag.fPx, gDrag.fPy);
         InvertedBand(*this, gDrag.fPoint, px, py);
      }
      gDrag.fPx = px;
      gDrag.fPy = py;
      break;
   case kButton1Up: {
      if (gDrag.fGraph != this) return;
      ClampToPad(px, py);
      if (gDrag.fPoint >= 0 && gDrag.fPoint < fNpoints) {
         SetPoint(gDrag.fPoint, gPad->PadtoX(gPad->AbsPixeltoX(px)), gPad->PadtoY(gPad->AbsPixeltoY(py)));
      } else {
         const Int_t dpx = px - gDrag.fPx0, dpy = py - gDrag.fPy0;
         for (Int_t i = 0; i < fNpoints; ++i)
            SetPoint(i, gPad->PadtoX(gPad->AbsPixeltoX(gPad->XtoAbsPixel(gPad->XtoPad(fX[i])) + dpx)),
                     gPad->PadtoY(gPad->AbsPixeltoY(gPad->YtoAbsPixel(gPad->YtoPad(fY[i])) + dpy)));
      }
      gDrag = GraphDrag();
      gVirtualX->SetDrawMode(TVirtualX::kCopy);
      // The canvas update that follows repaints the band away.
      gPad->Modified(kTRUE);
      break;
   }
   case kKeyPress:
      // Esc gives the drag up: the points stay where they were.
      if (px != 27 || gDrag.fGraph != this) return;
      gDrag = GraphDrag();
      gVirtualX->SetDrawMode(TVirtualX::kCopy);
      gPad->Update();
      break;
   default:
      break;
   }
}

void TGraph::Paint(Option_t *option)
{
   if (TVirtualGraphPainter *painter = TVirtualGraphPainter::GetPainter()) painter->PaintHelper(this, option);
}
