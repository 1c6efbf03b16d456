#include "THistPainter.h"

#include "TColor.h"
#include "TF1.h"
#include "TGaxis.h"
#include "TGraph.h"
#include "TH1.h"
#include "TH1F.h"
#include "THStack.h"
#include "TLatex.h"
#include "TList.h"
#include "TPadRedrawAxis.h"
#include "TPaletteAxis.h"
#include "TPaveStats.h"
#include "TPaveText.h"
#include "TStyle.h"
#include "TVirtualPad.h"
#include "TVirtualPadPainter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace {
TVirtualHistPainter *MakeHistPainter(TH1 *h) { return new THistPainter(h); }

// The painter library registers itself when it is linked in.
struct Registration {
   Registration()
   {
      TVirtualHistPainter::SetPainterFactory(&MakeHistPainter);
      TPadRedrawAxis::SetPainter(&THistPainter::PaintRedrawAxis);
   }
} gRegistration;

// Removes every occurrence of word from opt; true when there was one.
Bool_t TakeWord(TString &opt, const char *word)
{
   if (opt.Index(word) == kNPOS) return kFALSE;
   opt.ReplaceAll(word, "");
   return kTRUE;
}

void SetLine(TVirtualPadPainter *painter, const TAttLine &att)
{
   painter->SetLineColor(att.GetLineColor());
   painter->SetLineStyle(att.GetLineStyle());
   painter->SetLineWidth(att.GetLineWidth());
}
} // namespace

////////////////////////////////////////////////////////////////////////////////
/// Parses a paint option as ROOT does: case-insensitive words and letters.
/// An empty option paints a 1-D histogram as its step outline, or with
/// error bars when it has sums of squared weights; a 2-D one as colour
/// cells.

THistPainter::Hoption_t THistPainter::MakeChopt(const char *option, Int_t dimension, Bool_t sumw2)
{
   Hoption_t h;
   TString opt = option ? option : "";
   opt.ToUpper();
   opt.ReplaceAll(" ", "");
   opt.ReplaceAll(",", "");
   if (TakeWord(opt, "SAMES")) h.Same = 2;
   if (TakeWord(opt, "SAME")) h.Same = 1;
   if (TakeWord(opt, "AXIS") || TakeWord(opt, "AXIG")) h.AxisOnly = 1;
   if (TakeWord(opt, "HIST")) h.Hist = 2;
   if (TakeWord(opt, "COLZ") || TakeWord(opt, "ZCOL")) {
      h.Color = 1;
      h.Zscale = 1;
   }
   if (TakeWord(opt, "COL")) h.Color = 1;
   if (TakeWord(opt, "BOX")) h.Box = 1;
   if (dimension > 1 && TakeWord(opt, "Z")) h.Zscale = 1;
   if (TakeWord(opt, "A")) h.Axis = 1;
   if (TakeWord(opt, "L") || TakeWord(opt, "C")) h.Line = 1;
   if (TakeWord(opt, "E")) h.Error = 1;
   if (TakeWord(opt, "P")) h.Mark = 1;
   if (TakeWord(opt, "*")) h.Star = 1;

   if (dimension > 1) {
      if (!h.Color && !h.Box && !h.AxisOnly) h.Color = 1;
      return h;
   }
   if (h.Hist == 2) {
      h.Error = 0;
      return h;
   }
   if (h.AxisOnly || h.Error || h.Mark || h.Star) return h;
   // a histogram with sums of squared weights shows its errors, also
   // instead of a line asked for without "hist"
   if (sumw2) {
      h.Error = 1;
      h.Line = 0;
   } else if (!h.Line) {
      h.Hist = 1;
   }
   return h;
}

void THistPainter::Paint(Option_t *option)
{
   if (!fH || !gPad || !gPad->GetPainter()) return;
   fOpt = MakeChopt(option, fH->GetDimension(), fH->GetSumw2N() > 0);

   if (fH->GetDimension() > 1) {
      if (!TableInit()) return;
      if (!fOpt.Same) {
         RecalculateRange();
         PaintFrame();
      }
      if (!fOpt.AxisOnly && fH->GetEntries() != 0) {
         if (fOpt.Color) PaintColorLevels();
         else if (fOpt.Box) PaintBoxes();
      }
      if (fOpt.Zscale && !fOpt.AxisOnly) PaintPalette();
      else if (TObject *palette = fH->GetListOfFunctions()->FindObject("palette")) {
         fH->GetListOfFunctions()->Remove(palette);
         delete palette;
      }
      if (!fOpt.Same) PaintTitle();
      if (!fOpt.Axis && (!fOpt.Same || fOpt.AxisOnly)) PaintAxis(fOpt.Same && fOpt.AxisOnly);
      if (fOpt.Same != 1 && !fOpt.AxisOnly) PaintStat(2);
      if (!fOpt.AxisOnly) PaintFunctions();
      return;
   }

   if (!PaintInit()) return;
   if (!fOpt.Same) {
      RecalculateRange();
      PaintFrame();
   }
   if (!fOpt.AxisOnly) {
      if (fOpt.Line) PaintLine();
      else if (fOpt.Hist) PaintHist();
      if (fOpt.Error) PaintErrors();
      if (fOpt.Mark || fOpt.Star) PaintMarkers();
      if (fOpt.Hist != 2) PaintFunctions();
   }
   if (!fOpt.Axis && (!fOpt.Same || fOpt.AxisOnly)) PaintAxis(fOpt.Same && fOpt.AxisOnly);
   if (!fOpt.Same) PaintTitle();
   if (fOpt.Same != 1 && !fOpt.AxisOnly) PaintStat(1);
}

////////////////////////////////////////////////////////////////////////////////
/// The range of a 1-D paint: the bins of the x user range, and in y the
/// extreme contents (with their errors when error bars are drawn), 5 %
/// more on top and 5 % below unless that crosses 0; SetMinimum/SetMaximum
/// values exactly. With "same" the range is the frame's.

Bool_t THistPainter::PaintInit()
{
   const TAxis *xaxis = fH->GetXaxis();
   fPar.xfirst = xaxis->GetFirst();
   fPar.xlast = xaxis->GetLast();
   if (fOpt.Same) {
      fPar.xmin = gPad->GetUxmin();
      fPar.xmax = gPad->GetUxmax();
      fPar.ymin = gPad->GetUymin();
      fPar.ymax = gPad->GetUymax();
      return fPar.xmin < fPar.xmax;
   }
   Double_t xmin = xaxis->GetBinLowEdge(fPar.xfirst);
   Double_t xmax = xaxis->GetBinUpEdge(fPar.xlast);
   if (gPad->GetLogx()) {
      if (xmax <= 0) {
         Error("PaintInit", "cannot set X axis to log scale");
         return kFALSE;
      }
      if (xmin <= 0) xmin = xaxis->GetBinUpEdge(fPar.xfirst);
      xmin = std::log10(xmin);
      xmax = std::log10(xmax);
   }
   fPar.xmin = xmin;
   fPar.xmax = xmax;

   // contents that are not finite are left out of the range (an empty
   // or all-NaN histogram gets 0..1)
   Double_t ymin = 0, ymax = 0;
   Bool_t any = kFALSE;
   for (Int_t i = fPar.xfirst; i <= fPar.xlast; ++i) {
      const Double_t c = fH->GetBinContent(i);
      const Double_t e = fOpt.Error ? fH->GetBinError(i) : 0;
      if (!std::isfinite(c + e) || !std::isfinite(c - e)) continue;
      ymax = any ? std::max(ymax, c + e) : c + e;
      ymin = any ? std::min(ymin, c - e) : c - e;
      any = kTRUE;
   }
   const Bool_t userMax = fH->GetMaximumStored() != -1111;
   const Bool_t userMin = fH->GetMinimumStored() != -1111;
   if (userMax) ymax = fH->GetMaximumStored();
   if (userMin) ymin = fH->GetMinimumStored();
   // the axes divide ranges of float size (THLimitsFinder): larger
   // contents are cut there, so that no overflow reaches the painter
   const Double_t largest = FLT_MAX / 8;
   ymin = std::min(std::max(ymin, -largest), largest);
   ymax = std::min(std::max(ymax, -largest), largest);
   if (ymin >= ymax) {
      if (ymax > 0) {
         ymin = 0;
         ymax = 2 * ymax;
      } else if (ymax < 0) {
         ymax = 0;
         ymin = 2 * ymin;
      } else {
         ymin = 0;
         ymax = 1;
      }
   } else if (!gPad->GetLogy()) {
      const Double_t margin = gStyle->GetHistTopMargin();
      if (!userMin) {
         if (ymin >= 0 && ymin - margin * (ymax - ymin) <= 0) ymin = 0;
         else ymin -= margin * (ymax - ymin);
      }
      if (!userMax) ymax += margin * (ymax - ymin);
   }
   if (gPad->GetLogy()) {
      if (ymax <= 0) {
         Error("PaintInit", "log scale is requested but maximum is less or equal 0 (%f)", ymax);
         return kFALSE;
      }
      if (ymin <= 0) ymin = 0.001 * ymax;
      ymin = std::log10(ymin);
      ymax = std::log10(ymax) + 0.05 * (std::log10(ymax) - ymin);
   }
   fPar.ymin = ymin;
   fPar.ymax = ymax;
   return kTRUE;
}

////////////////////////////////////////////////////////////////////////////////
/// The range of a 2-D paint: the bins of both user ranges; z from
/// SetMinimum/SetMaximum, else the extreme contents, widened by 10 % of
/// the value when they are equal.

Bool_t THistPainter::TableInit()
{
   const TAxis *xaxis = fH->GetXaxis();
   const TAxis *yaxis = fH->GetYaxis();
   fPar.xfirst = xaxis->GetFirst();
   fPar.xlast = xaxis->GetLast();
   fPar.yfirst = yaxis->GetFirst();
   fPar.ylast = yaxis->GetLast();
   if (fOpt.Same) {
      fPar.xmin = gPad->GetUxmin();
      fPar.xmax = gPad->GetUxmax();
      fPar.ymin = gPad->GetUymin();
      fPar.ymax = gPad->GetUymax();
   } else {
      fPar.xmin = xaxis->GetBinLowEdge(fPar.xfirst);
      fPar.xmax = xaxis->GetBinUpEdge(fPar.xlast);
      fPar.ymin = yaxis->GetBinLowEdge(fPar.yfirst);
      fPar.ymax = yaxis->GetBinUpEdge(fPar.ylast);
   }
   if (!(fPar.xmin < fPar.xmax) || !(fPar.ymin < fPar.ymax) || !std::isfinite(fPar.xmax - fPar.xmin) ||
       !std::isfinite(fPar.ymax - fPar.ymin))
      return kFALSE;

   Double_t zmin = 1e300, zmax = -1e300;
   for (Int_t j = fPar.yfirst; j <= fPar.ylast; ++j) {
      for (Int_t i = fPar.xfirst; i <= fPar.xlast; ++i) {
         const Double_t z = fH->GetBinContent(fH->GetBin(i, j));
         zmin = std::min(zmin, z);
         zmax = std::max(zmax, z);
      }
   }
   if (fH->GetMaximumStored() != -1111) zmax = fH->GetMaximumStored();
   if (fH->GetMinimumStored() != -1111) zmin = fH->GetMinimumStored();
   if (zmax <= zmin) {
      const Double_t d = zmin != 0 ? 0.1 * std::abs(zmin) : 1;
      zmin -= d;
      zmax += d;
   }
   fPar.zmin = zmin;
   fPar.zmax = zmax;
   return kTRUE;
}

////////////////////////////////////////////////////////////////////////////////
/// The pad's range: the frame spans the histogram's range, the margins the
/// rest of the pad.

void THistPainter::RecalculateRange()
{
   const Double_t lm = gPad->GetLeftMargin(), rm = gPad->GetRightMargin();
   const Double_t bm = gPad->GetBottomMargin(), tm = gPad->GetTopMargin();
   const Double_t dx = fPar.xmax - fPar.xmin;
   const Double_t dy = fPar.ymax - fPar.ymin;
   const Double_t wx = 1 - lm - rm;
   const Double_t wy = 1 - bm - tm;
   if (wx <= 0 || wy <= 0) return;
   gPad->Range(fPar.xmin - dx * lm / wx, fPar.ymin - dy * bm / wy, fPar.xmax + dx * rm / wx,
               fPar.ymax + dy * tm / wy);
   gPad->RangeAxis(fPar.xmin, fPar.ymin, fPar.xmax, fPar.ymax);
}

// The pad's frame, made on first use and kept at the head of its list.
void THistPainter::PaintFrame()
{
   gPad->PaintPadFrame(fPar.xmin, fPar.ymin, fPar.xmax, fPar.ymax);
}

////////////////////////////////////////////////////////////////////////////////
/// The step outline along the bin tops. Contents outside the frame are
/// brought to its edges; the vertical end lines are drawn only where the
/// histogram's first or last edge lies inside the frame.

void THistPainter::PaintHist()
{
   TVirtualPadPainter *painter = gPad->GetPainter();
   const TAxis *xaxis = fH->GetXaxis();
   const Double_t uxmin = gPad->GetUxmin(), uxmax = gPad->GetUxmax();
   const Double_t uymin = gPad->GetUymin(), uymax = gPad->GetUymax();
   const Double_t baseline = std::min(std::max(gPad->GetLogy() ? uymin : 0., uymin), uymax);
   std::vector<Double_t> x, y;
   for (Int_t i = fPar.xfirst; i <= fPar.xlast; ++i) {
      // outside the frame (NaN included) goes to its nearest edge
      Double_t c = gPad->YtoPad(fH->GetBinContent(i));
      c = std::isnan(c) ? uymin : std::min(std::max(c, uymin), uymax);
      const Double_t lo = gPad->XtoPad(xaxis->GetBinLowEdge(i));
      const Double_t up = gPad->XtoPad(xaxis->GetBinUpEdge(i));
      if (x.empty() && lo > uxmin) {
         x.push_back(lo);
         y.push_back(baseline);
      }
      x.push_back(lo);
      y.push_back(c);
      x.push_back(up);
      y.push_back(c);
   }
   if (x.empty()) return;
   if (x.back() < uxmax) {
      x.push_back(x.back());
      y.push_back(baseline);
   }
   if (fH->GetFillColor() != 0 && fH->GetFillStyle() != 0) {
      std::vector<Double_t> fx(x), fy(y);
      fx.push_back(x.back());
      fy.push_back(baseline);
      fx.push_back(x.front());
      fy.push_back(baseline);
      painter->SetFillColor(fH->GetFillColor());
      painter->SetFillStyle(fH->GetFillStyle());
      painter->DrawFillArea(Int_t(fx.size()), fx.data(), fy.data());
   }
   SetLine(painter, *fH);
   if (fOpt.Same) PaintPolyLineClipped(painter, Int_t(x.size()), x.data(), y.data(), uxmin, uymin, uxmax, uymax);
   else painter->DrawPolyLine(Int_t(x.size()), x.data(), y.data());
}

////////////////////////////////////////////////////////////////////////////////
/// A line through the bin centres, cut at the frame.

void THistPainter::PaintLine()
{
   TVirtualPadPainter *painter = gPad->GetPainter();
   std::vector<Double_t> x, y;
   for (Int_t i = fPar.xfirst; i <= fPar.xlast; ++i) {
      x.push_back(gPad->XtoPad(fH->GetBinCenter(i)));
      y.push_back(gPad->YtoPad(fH->GetBinContent(i)));
   }
   SetLine(painter, *fH);
   PaintPolyLineClipped(painter, Int_t(x.size()), x.data(), y.data(), gPad->GetUxmin(), gPad->GetUymin(),
                        gPad->GetUxmax(), gPad->GetUymax());
}

////////////////////////////////////////////////////////////////////////////////
/// Error bars: the bin's error up and down and its width across, at the
/// bin centre, cut at the frame.

void THistPainter::PaintErrors()
{
   TVirtualPadPainter *painter = gPad->GetPainter();
   SetLine(painter, *fH);
   const Double_t uxmin = gPad->GetUxmin(), uxmax = gPad->GetUxmax();
   const Double_t uymin = gPad->GetUymin(), uymax = gPad->GetUymax();
   for (Int_t i = fPar.xfirst; i <= fPar.xlast; ++i) {
      const Double_t c = fH->GetBinContent(i);
      const Double_t e = fH->GetBinError(i);
      const Double_t xc = gPad->XtoPad(fH->GetBinCenter(i));
      const Double_t yc = gPad->YtoPad(c);
      const Double_t vx[2] = {xc, xc};
      const Double_t vy[2] = {gPad->YtoPad(c - e), gPad->YtoPad(c + e)};
      PaintPolyLineClipped(painter, 2, vx, vy, uxmin, uymin, uxmax, uymax);
      const Double_t hx[2] = {gPad->XtoPad(fH->GetBinLowEdge(i)), gPad->XtoPad(fH->GetBinLowEdge(i) + fH->GetBinWidth(i))};
      const Double_t hy[2] = {yc, yc};
      PaintPolyLineClipped(painter, 2, hx, hy, uxmin, uymin, uxmax, uymax);
   }
}

////////////////////////////////////////////////////////////////////////////////
/// Markers at the bin centres whose centre lies inside the frame.

void THistPainter::PaintMarkers()
{
   TVirtualPadPainter *painter = gPad->GetPainter();
   std::vector<Double_t> x, y;
   for (Int_t i = fPar.xfirst; i <= fPar.xlast; ++i) {
      const Double_t xc = gPad->XtoPad(fH->GetBinCenter(i));
      const Double_t yc = gPad->YtoPad(fH->GetBinContent(i));
      if (xc < gPad->GetUxmin() || xc > gPad->GetUxmax() || yc < gPad->GetUymin() || yc > gPad->GetUymax()) continue;
      x.push_back(xc);
      y.push_back(yc);
   }
   if (x.empty()) return;
   painter->SetMarkerColor(fH->GetMarkerColor());
   painter->SetMarkerStyle(fOpt.Star ? 3 : fH->GetMarkerStyle());
   painter->SetMarkerSize(fH->GetMarkerSize());
   painter->DrawPolyMarker(Int_t(x.size()), x.data(), y.data());
}

////////////////////////////////////////////////////////////////////////////////
/// The objects attached to the histogram, each with its list option:
/// functions as curves over the frame, boxes, lines and texts as they are.
/// The statistics box is painted by PaintStat.

void THistPainter::PaintFunctions()
{
   for (TObjLink *lnk = fH->GetListOfFunctions()->FirstLink(); lnk; lnk = lnk->Next()) {
      TObject *obj = lnk->GetObject();
      if (dynamic_cast<TPaveStats *>(obj)) continue;
      if (dynamic_cast<TF1 *>(obj)) obj->Paint("lsame");
      else obj->Paint(lnk->GetOption());
   }
}

////////////////////////////////////////////////////////////////////////////////
/// Both axes along the frame's low edges; "sameaxis" gives the ticks
/// without labels or titles. The pad's SetTickx/SetTicky add ticks on the
/// opposite edges.

void THistPainter::PaintAxis(Bool_t ticksOnly)
{
   const Double_t uxmin = gPad->GetUxmin(), uxmax = gPad->GetUxmax();
   const Double_t uymin = gPad->GetUymin(), uymax = gPad->GetUymax();
   TAxis *axes[2] = {fH->GetXaxis(), fH->GetYaxis()};
   const Bool_t logs[2] = {gPad->GetLogx() != 0, gPad->GetLogy() != 0};
   for (Int_t k = 0; k < 2; ++k) {
      TAxis *axis = axes[k];
      TGaxis gaxis;
      gaxis.ImportAxisAttributes(axis);
      if (ticksOnly) {
         gaxis.SetLabelSize(0);
         gaxis.SetTitle("");
      }
      Int_t ndiv = axis->GetNdivisions();
      TString chopt = "SDH";
      if (ndiv < 0) {
         chopt += "N";
         ndiv = -ndiv;
      }
      if (logs[k]) chopt += "G";
      const Double_t lo = k == 0 ? uxmin : uymin;
      const Double_t hi = k == 0 ? uxmax : uymax;
      Double_t wmin = logs[k] ? std::pow(10., lo) : lo;
      Double_t wmax = logs[k] ? std::pow(10., hi) : hi;
      Int_t nd = ndiv;
      if (k == 0) gaxis.PaintAxis(uxmin, uymin, uxmax, uymin, wmin, wmax, nd, chopt.Data());
      else gaxis.PaintAxis(uxmin, uymin, uxmin, uymax, wmin, wmax, nd, chopt.Data());
      const Bool_t opposite = k == 0 ? gPad->GetTickx() : gPad->GetTicky();
      if (opposite) {
         gaxis.SetTitle("");
         wmin = logs[k] ? std::pow(10., lo) : lo;
         wmax = logs[k] ? std::pow(10., hi) : hi;
         nd = ndiv;
         const TString other = chopt + (k == 0 ? "-U" : "+U");
         if (k == 0) gaxis.PaintAxis(uxmin, uymax, uxmax, uymax, wmin, wmax, nd, other.Data());
         else gaxis.PaintAxis(uxmax, uymin, uxmax, uymax, wmin, wmax, nd, other.Data());
      }
   }
}

////////////////////////////////////////////////////////////////////////////////
/// The title box at the top of the pad, centred, as wide as the title
/// needs; kept in the pad as "title" and reused by later paints.

void THistPainter::PaintTitle()
{
   if (gStyle->GetOptTitle() <= 0 || fH->TestBit(TH1::kNoTitle)) return;
   TPaveText *title = dynamic_cast<TPaveText *>(gPad->GetListOfPrimitives()->FindObject("title"));
   const TString text = fH->GetTitle();
   if (text.IsNull()) {
      if (title) {
         gPad->GetListOfPrimitives()->Remove(title);
         delete title;
      }
      return;
   }
   if (title) {
      title->Clear();
      title->AddText(text.Data());
      return;
   }
   Double_t ht = gStyle->GetTitleH();
   if (ht <= 0) ht = gStyle->GetTitleFontSize() > 0 ? 1.1 * gStyle->GetTitleFontSize() : 0.05;
   Double_t wt = gStyle->GetTitleW();
   if (wt <= 0) {
      // measured as ROOT does, with a TLatex of the style's text font: a
      // title whose descenders or scripts need more than the height gets a
      // taller box (and so a larger text)
      TLatex latex(0, 0, text.Data());
      latex.SetTextSize(ht);
      ht = std::max(ht, 1.2 * latex.GetYsize() / (gPad->GetY2() - gPad->GetY1()));
      wt = std::min(0.7, 0.02 + latex.GetXsize() / (gPad->GetX2() - gPad->GetX1()));
   }
   // the box is placed by the style's alignment around (TitleX, TitleY)
   const Int_t align = gStyle->GetTitleAlign();
   const Int_t talh = align / 10, talv = align % 10;
   Double_t xlow = gStyle->GetTitleX(), ylow = gStyle->GetTitleY();
   if (talh == 2) xlow -= 0.5 * wt;
   else if (talh == 3) xlow -= wt;
   if (talv == 3) ylow -= ht;
   else if (talv == 2) ylow -= 0.5 * ht;
   auto *pave = new TPaveText(xlow, ylow, xlow + wt, ylow + ht, "blNDC");
   pave->SetName("title");
   pave->SetFillColor(gStyle->GetTitleFillColor());
   pave->SetFillStyle(gStyle->GetTitleStyle());
   pave->SetTextFont(gStyle->GetTitleFont(""));
   pave->SetTextColor(gStyle->GetTitleTextColor());
   pave->SetBorderSize(gStyle->GetTitleBorderSize());
   pave->AddText(text.Data());
   pave->SetBit(kCanDelete);
   // appended to the pad, which paints it in its turn (painting it here as
   // well would paint its text twice in this paint)
   gPad->GetListOfPrimitives()->Add(pave);
}

////////////////////////////////////////////////////////////////////////////////
/// The statistics box at the style's corner, kept in the histogram's
/// list of functions as "stats" and refilled at every paint.

void THistPainter::PaintStat(Int_t dimension)
{
   const Int_t optstat = gStyle->GetOptStat();
   if (optstat == 0 || fH->TestBit(TH1::kNoStats)) return;
   TList *functions = fH->GetListOfFunctions();
   auto *stats = dynamic_cast<TPaveStats *>(functions->FindObject("stats"));
   std::vector<TString> lines;
   const Int_t print_name = optstat % 10;
   const Int_t print_entries = (optstat / 10) % 10;
   const Int_t print_mean = (optstat / 100) % 10;
   const Int_t print_stddev = (optstat / 1000) % 10;
   const TString fmt = TString("%") + gStyle->GetStatFormat();
   if (print_name) lines.emplace_back(fH->GetName());
   if (print_entries) lines.push_back(TString::Format("%s = %-7d", "Entries", Int_t(fH->GetEntries() + 0.5)));
   if (dimension == 1) {
      if (print_mean) lines.push_back(TString::Format(("Mean  = " + fmt).Data(), fH->GetMean(1)));
      if (print_stddev) lines.push_back(TString::Format(("Std Dev   = " + fmt).Data(), fH->GetStdDev(1)));
   } else {
      if (print_mean) {
         lines.push_back(TString::Format(("Mean x = " + fmt).Data(), fH->GetMean(1)));
         lines.push_back(TString::Format(("Mean y = " + fmt).Data(), fH->GetMean(2)));
      }
      if (print_stddev) {
         lines.push_back(TString::Format(("Std Dev x = " + fmt).Data(), fH->GetStdDev(1)));
         lines.push_back(TString::Format(("Std Dev y = " + fmt).Data(), fH->GetStdDev(2)));
      }
   }
   if (lines.empty()) return;
   if (!stats) {
      const Double_t statw = gStyle->GetStatW();
      Double_t stath = gStyle->GetStatFontSize() > 0 ? lines.size() * gStyle->GetStatFontSize()
                                                     : 0.25 * lines.size() * gStyle->GetStatH();
      const Double_t x2 = gStyle->GetStatX(), y2 = gStyle->GetStatY();
      stats = new TPaveStats(x2 - statw, y2 - stath, x2, y2, "brNDC");
      stats->SetParent(fH);
      stats->SetOptStat(optstat);
      stats->SetFillColor(gStyle->GetStatColor());
      stats->SetFillStyle(1001);
      stats->SetBorderSize(gStyle->GetStatBorderSize());
      stats->SetTextFont(gStyle->GetStatFont());
      stats->SetTextAlign(12);
      stats->SetName("stats");
      functions->Add(stats);
   }
   stats->Clear();
   for (const TString &line : lines) stats->AddText(line.Data());
   stats->Paint();
}

////////////////////////////////////////////////////////////////////////////////
/// Palette slot of a value: its contour level, spread over the palette's
/// colours; -1 below the range, or for an empty cell of a non-negative
/// range (empty cells show the frame).

Int_t THistPainter::CellColor(Double_t z, Int_t ncolors) const
{
   const Double_t zmin = fPar.zmin, zmax = fPar.zmax;
   if (z == 0 && zmin >= 0) return -1;
   if (z < zmin) return -1;
   if (z > zmax) z = zmax;
   Int_t ndiv = fH->GetContour();
   if (ndiv <= 0) ndiv = gStyle->GetNumberContours();
   Int_t level;
   if (fH->TestBit(TH1::kUserContour) && fH->GetContour() > 0) {
      level = 0;
      for (Int_t k = 0; k < ndiv; ++k)
         if (z >= fH->GetContourLevel(k)) level = k;
   } else {
      level = Int_t(0.01 + (z - zmin) * ndiv / (zmax - zmin));
   }
   const Int_t slot = std::min(Int_t((level + 0.99) * ncolors / ndiv), ncolors - 1);
   return TColor::GetColorPalette(std::max(slot, 0));
}

////////////////////////////////////////////////////////////////////////////////
/// One solid box per painted cell in its palette colour, cut at the frame.

void THistPainter::PaintColorLevels()
{
   const Int_t ncolors = TColor::GetNumberOfColors();
   if (ncolors <= 0) return;
   TVirtualPadPainter *painter = gPad->GetPainter();
   const TAxis *xaxis = fH->GetXaxis();
   const TAxis *yaxis = fH->GetYaxis();
   const Double_t uxmin = gPad->GetUxmin(), uxmax = gPad->GetUxmax();
   const Double_t uymin = gPad->GetUymin(), uymax = gPad->GetUymax();
   painter->SetFillStyle(1001);
   for (Int_t j = fPar.yfirst; j <= fPar.ylast; ++j) {
      const Double_t y1 = std::max(gPad->YtoPad(yaxis->GetBinLowEdge(j)), uymin);
      const Double_t y2 = std::min(gPad->YtoPad(yaxis->GetBinUpEdge(j)), uymax);
      if (y1 >= y2) continue;
      for (Int_t i = fPar.xfirst; i <= fPar.xlast; ++i) {
         const Int_t color = CellColor(fH->GetBinContent(fH->GetBin(i, j)), ncolors);
         if (color < 0) continue;
         const Double_t x1 = std::max(gPad->XtoPad(xaxis->GetBinLowEdge(i)), uxmin);
         const Double_t x2 = std::min(gPad->XtoPad(xaxis->GetBinUpEdge(i)), uxmax);
         if (x1 >= x2) continue;
         painter->SetFillColor(color);
         painter->DrawBox(x1, y1, x2, y2, TVirtualPadPainter::kFilled);
      }
   }
}

////////////////////////////////////////////////////////////////////////////////
/// A box per cell centred in it, its sides in proportion to the content
/// over the largest absolute content; outlined in the histogram's line.

void THistPainter::PaintBoxes()
{
   TVirtualPadPainter *painter = gPad->GetPainter();
   const TAxis *xaxis = fH->GetXaxis();
   const TAxis *yaxis = fH->GetYaxis();
   const Double_t zscale = std::max(std::abs(fPar.zmin), std::abs(fPar.zmax));
   if (zscale <= 0) return;
   SetLine(painter, *fH);
   const Bool_t filled = fH->GetFillColor() != 0 && fH->GetFillStyle() != 0;
   painter->SetFillColor(fH->GetFillColor());
   painter->SetFillStyle(fH->GetFillStyle());
   for (Int_t j = fPar.yfirst; j <= fPar.ylast; ++j) {
      for (Int_t i = fPar.xfirst; i <= fPar.xlast; ++i) {
         const Double_t z = fH->GetBinContent(fH->GetBin(i, j));
         if (z == 0 || z < fPar.zmin) continue;
         const Double_t f = 0.5 * std::min(std::abs(z), zscale) / zscale;
         const Double_t xc = 0.5 * (xaxis->GetBinLowEdge(i) + xaxis->GetBinUpEdge(i));
         const Double_t yc = 0.5 * (yaxis->GetBinLowEdge(j) + yaxis->GetBinUpEdge(j));
         const Double_t hx = f * xaxis->GetBinWidth(i), hy = f * yaxis->GetBinWidth(j);
         if (filled) painter->DrawBox(xc - hx, yc - hy, xc + hx, yc + hy, TVirtualPadPainter::kFilled);
         painter->DrawBox(xc - hx, yc - hy, xc + hx, yc + hy, TVirtualPadPainter::kHollow);
      }
   }
}

////////////////////////////////////////////////////////////////////////////////
/// The palette right of the frame, made at the first paint with "z" and
/// kept first in the list of functions (which paints it).

void THistPainter::PaintPalette()
{
   TList *functions = fH->GetListOfFunctions();
   if (auto *palette = dynamic_cast<TPaletteAxis *>(functions->FindObject("palette"))) {
      palette->SetHistogram(fH);
      return;
   }
   const Double_t xr = 0.05 * (gPad->GetX2() - gPad->GetX1());
   const Double_t xmin = gPad->GetUxmax() + 0.1 * xr;
   Double_t xmax = gPad->GetUxmax() + xr;
   if (xmax > gPad->GetX2()) xmax = gPad->GetX2() - 0.01 * xr;
   auto *palette = new TPaletteAxis(xmin, gPad->GetUymin(), xmax, gPad->GetUymax(), fH);
   functions->AddFirst(palette);
}

////////////////////////////////////////////////////////////////////////////////
/// Liang-Barsky clipping of each segment; consecutive visible pieces are
/// joined into one polyline.

void THistPainter::PaintPolyLineClipped(TVirtualPadPainter *painter, Int_t n, const Double_t *x, const Double_t *y,
                                        Double_t xmin, Double_t ymin, Double_t xmax, Double_t ymax)
{
   std::vector<Double_t> px, py;
   auto flush = [&]() {
      if (px.size() >= 2) painter->DrawPolyLine(Int_t(px.size()), px.data(), py.data());
      px.clear();
      py.clear();
   };
   for (Int_t i = 0; i + 1 < n; ++i) {
      const Double_t x0 = x[i], y0 = y[i], dx = x[i + 1] - x[i], dy = y[i + 1] - y[i];
      Double_t t0 = 0, t1 = 1;
      const Double_t p[4] = {-dx, dx, -dy, dy};
      const Double_t q[4] = {x0 - xmin, xmax - x0, y0 - ymin, ymax - y0};
      Bool_t visible = kTRUE;
      // both ends inside: nothing to cut (the loop below would keep 0 and 1)
      const Double_t xe = x[i + 1], ye = y[i + 1];
      const Bool_t inside = x0 >= xmin && x0 <= xmax && y0 >= ymin && y0 <= ymax && xe >= xmin && xe <= xmax &&
                            ye >= ymin && ye <= ymax;
      for (Int_t k = 0; k < 4 && visible && !inside; ++k) {
         if (p[k] == 0) {
            if (q[k] < 0) visible = kFALSE;
         } else {
            const Double_t t = q[k] / p[k];
            if (p[k] < 0) t0 = std::max(t0, t);
            else t1 = std::min(t1, t);
            if (t0 > t1) visible = kFALSE;
         }
      }
      if (!std::isfinite(x0 + dx) || !std::isfinite(y0 + dy)) visible = kFALSE;
      if (!visible) {
         flush();
         continue;
      }
      const Double_t ax = x0 + t0 * dx, ay = y0 + t0 * dy;
      const Double_t bx = x0 + t1 * dx, by = y0 + t1 * dy;
      if (px.empty() || t0 > 0 || px.back() != ax || py.back() != ay) {
         flush();
         px.push_back(ax);
         py.push_back(ay);
      }
      px.push_back(bx);
      py.push_back(by);
      if (t1 < 1) flush();
   }
   flush();
}

////////////////////////////////////////////////////////////////////////////////
/// ROOT's RedrawAxis draws a copy of the pad's first histogram with
/// "sameaxis"; here the histogram itself is painted that way, which paints
/// the same ticks and leaves the scene untouched.

void THistPainter::PaintRedrawAxis(TVirtualPad *pad, Option_t *option)
{
   if (!pad) return;
   TH1 *h = nullptr;
   for (TObject *obj : *pad->GetListOfPrimitives()) {
      if ((h = dynamic_cast<TH1 *>(obj))) break;
      if (auto *g = dynamic_cast<TGraph *>(obj)) {
         h = g->GetHistogram();
         break;
      }
      if (auto *s = dynamic_cast<THStack *>(obj)) {
         h = s->GetHistogram();
         break;
      }
   }
   if (!h) return;
   TString opt = option ? option : "";
   h->Paint(opt.Contains("g") ? "sameaxig" : "sameaxis");
}
