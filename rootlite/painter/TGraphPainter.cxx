#include "TGraphPainter.h"

#include "TF1.h"
#include "TGraph.h"
#include "TH1.h"
#include "TH1F.h"
#include "THistPainter.h"
#include "TVirtualPad.h"
#include "TVirtualPadPainter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {
// The painter library registers its graph painter when it is linked in.
struct Registration {
   Registration()
   {
      static TGraphPainter painter;
      TVirtualGraphPainter::SetPainter(&painter);
   }
} gRegistration;
} // namespace

void TGraphPainter::PaintHelper(TGraph *theGraph, Option_t *option)
{
   if (!theGraph || !gPad || !gPad->GetPainter()) return;
   PaintGraph(theGraph, theGraph->GetN(), theGraph->GetX(), theGraph->GetY(), option);
}

////////////////////////////////////////////////////////////////////////////////
/// With "a" the graph's frame histogram paints the frame, axes and title
/// first (its limits are kept once made, so a moved point does not rescale
/// them). Then the line or fill, then the markers.

void TGraphPainter::PaintGraph(TGraph *theGraph, Int_t npoints, const Double_t *x, const Double_t *y, Option_t *chopt)
{
   TString opt = chopt ? chopt : "";
   opt.ToUpper();
   opt.ReplaceAll("SAME", "");
   if (opt.IsNull()) opt = "L";
   const Bool_t optionAxis = opt.Contains("A");
   const Bool_t optionLine = opt.Contains("L") || opt.Contains("C");
   const Bool_t optionFill = opt.Contains("F");
   const Bool_t optionMark = opt.Contains("P");
   const Bool_t optionStar = opt.Contains("*");

   if (optionAxis) {
      TH1F *frame = theGraph->GetHistogram();
      TString hopt = "AXIS";
      if (opt.Contains("X+")) hopt += "X+";
      if (opt.Contains("Y+")) hopt += "Y+";
      frame->Paint(hopt.Data());
   }
   if (npoints <= 0) return;

   TVirtualPadPainter *painter = gPad->GetPainter();
   const Double_t uxmin = gPad->GetUxmin(), uxmax = gPad->GetUxmax();
   const Double_t uymin = gPad->GetUymin(), uymax = gPad->GetUymax();
   const Bool_t clip = theGraph->TestBit(TGraph::kClipFrame);
   std::vector<Double_t> px(npoints), py(npoints);
   for (Int_t i = 0; i < npoints; ++i) {
      px[i] = gPad->XtoPad(x[i]);
      py[i] = gPad->YtoPad(y[i]);
   }

   if (optionFill && npoints > 2) {
      painter->SetFillColor(theGraph->GetFillColor());
      painter->SetFillStyle(theGraph->GetFillStyle());
      painter->DrawFillArea(npoints, px.data(), py.data());
   }
   if (optionLine && npoints > 1) {
      painter->SetLineColor(theGraph->GetLineColor());
      painter->SetLineStyle(theGraph->GetLineStyle());
      painter->SetLineWidth(theGraph->GetLineWidth());
      if (clip) THistPainter::PaintPolyLineClipped(painter, npoints, px.data(), py.data(), uxmin, uymin, uxmax, uymax);
      else painter->DrawPolyLine(npoints, px.data(), py.data());
   }
   if (optionMark || optionStar) {
      std::vector<Double_t> mx, my;
      for (Int_t i = 0; i < npoints; ++i) {
         if (clip && (px[i] < uxmin || px[i] > uxmax || py[i] < uymin || py[i] > uymax)) continue;
         mx.push_back(px[i]);
         my.push_back(py[i]);
      }
      if (!mx.empty()) {
         painter->SetMarkerColor(theGraph->GetMarkerColor());
         painter->SetMarkerStyle(optionStar ? 3 : theGraph->GetMarkerStyle());
         painter->SetMarkerSize(theGraph->GetMarkerSize());
         painter->DrawPolyMarker(Int_t(mx.size()), mx.data(), my.data());
      }
   }
}

////////////////////////////////////////////////////////////////////////////////
/// A function is sampled at the centres of Npx equal bins. With "same" (or
/// over an existing frame) it spans the part of its range inside the pad's
/// x range and leaves the axes alone; drawn alone, its sampled histogram
/// paints the frame and axes first.

void TGraphPainter::PaintFunction(TF1 *f, Option_t *option)
{
   if (!f || !gPad || !gPad->GetPainter()) return;
   TString opt = option ? option : "";
   opt.ToLower();
   Double_t xmin = f->GetXmin(), xmax = f->GetXmax();
   if (!opt.Contains("same")) {
      f->GetHistogram()->Paint("axis");
   } else {
      xmin = std::max(xmin, gPad->PadtoX(gPad->GetUxmin()));
      xmax = std::min(xmax, gPad->PadtoX(gPad->GetUxmax()));
      if (xmin >= xmax) return;
   }
   const Int_t npx = f->GetNpx();
   const Double_t dx = (xmax - xmin) / npx;
   std::vector<Double_t> x(npx), y(npx);
   for (Int_t i = 0; i < npx; ++i) {
      const Double_t xc = xmin + (i + 0.5) * dx;
      x[i] = gPad->XtoPad(xc);
      y[i] = gPad->YtoPad(f->Eval(xc));
   }
   TVirtualPadPainter *painter = gPad->GetPainter();
   painter->SetLineColor(f->GetLineColor());
   painter->SetLineStyle(f->GetLineStyle());
   painter->SetLineWidth(f->GetLineWidth());
   THistPainter::PaintPolyLineClipped(painter, npx, x.data(), y.data(), gPad->GetUxmin(), gPad->GetUymin(),
                                      gPad->GetUxmax(), gPad->GetUymax());
}
