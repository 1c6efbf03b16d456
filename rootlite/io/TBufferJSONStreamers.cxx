// The members of each class as ROOT's streamer writes them: bases first,
// then the class's own persistent members in declaration order, with the
// class version whose layout is written named above each function. Members
// that ROOT keeps and this framework has no use for are written with the
// value ROOT gives them by default.
#include "TBufferJSON.h"

#include "TAttAxis.h"
#include "TAttFill.h"
#include "TAttLine.h"
#include "TAttMarker.h"
#include "TAttPad.h"
#include "TAttText.h"
#include "TAxis.h"
#include "TBox.h"
#include "TCanvas.h"
#include "TColor.h"
#include "TF1.h"
#include "TFrame.h"
#include "TGaxis.h"
#include "TGraph.h"
#include "TGraph2D.h"
#include "TH1D.h"
#include "TH1F.h"
#include "TH2D.h"
#include "TH2F.h"
#include "THStack.h"
#include "TLatex.h"
#include "TLegend.h"
#include "TLegendEntry.h"
#include "TLine.h"
#include "TList.h"
#include "TNamed.h"
#include "TPad.h"
#include "TPaletteAxis.h"
#include "TPave.h"
#include "TPaveStats.h"
#include "TPaveText.h"
#include "TText.h"
#include "TWbox.h"

#include <cstring>

namespace {
// ROOT's colour table as it starts: the basic colours and the colour wheel
// up to 923, then the 255 colours of the default palette (kBird) from 924.
constexpr Int_t kFirstPaletteColor = 924;
constexpr Int_t kLastStandardColor = 1178;

// As TColor::DefinedColors in ROOT: colours were made or the palette was
// changed after the table's start, so a reader needs the table to see
// them.
Bool_t ColorsDefined()
{
   if (TColor::GetHighestIndex() > kLastStandardColor) return kTRUE;
   const std::vector<Int_t> &palette = TColor::GetPalette();
   if (palette.size() != std::size_t(kLastStandardColor - kFirstPaletteColor + 1)) return kTRUE;
   for (std::size_t i = 0; i < palette.size(); ++i)
      if (palette[i] != kFirstPaletteColor + Int_t(i)) return kTRUE;
   return kFALSE;
}
} // namespace

// TObject v1
void TBufferJSON::StreamTObject(TBufferJSON &b, const TObject &obj)
{
   b.Member("fUniqueID", obj.GetUniqueID());
   b.Member("fBits", UInt_t(obj.TestBits(~0u)));
}

// TNamed v1
void TBufferJSON::StreamTNamed(TBufferJSON &b, const TNamed &obj)
{
   StreamTObject(b, obj);
   b.Member("fName", obj.GetName());
   b.Member("fTitle", obj.GetTitle());
}

void TBufferJSON::StreamTNamedOnly(TBufferJSON &b, const TObject &obj)
{
   StreamTNamed(b, static_cast<const TNamed &>(obj));
}

// TAttLine v2
void TBufferJSON::StreamTAttLine(TBufferJSON &b, const TAttLine &att)
{
   b.Member("fLineColor", att.GetLineColor());
   b.Member("fLineStyle", att.GetLineStyle());
   b.Member("fLineWidth", att.GetLineWidth());
}

// TAttFill v2
void TBufferJSON::StreamTAttFill(TBufferJSON &b, const TAttFill &att)
{
   b.Member("fFillColor", att.GetFillColor());
   b.Member("fFillStyle", att.GetFillStyle());
}

// TAttMarker v3
void TBufferJSON::StreamTAttMarker(TBufferJSON &b, const TAttMarker &att)
{
   b.Member("fMarkerColor", att.GetMarkerColor());
   b.Member("fMarkerStyle", att.GetMarkerStyle());
   b.Member("fMarkerSize", att.GetMarkerSize());
}

// TAttText v2
void TBufferJSON::StreamTAttText(TBufferJSON &b, const TAttText &att)
{
   b.Member("fTextAngle", att.GetTextAngle());
   b.Member("fTextSize", att.GetTextSize());
   b.Member("fTextAlign", att.GetTextAlign());
   b.Member("fTextColor", att.GetTextColor());
   b.Member("fTextFont", att.GetTextFont());
}

// TAttAxis v4
void TBufferJSON::StreamTAttAxis(TBufferJSON &b, const TAttAxis &att)
{
   b.Member("fNdivisions", att.GetNdivisions());
   b.Member("fAxisColor", att.GetAxisColor());
   b.Member("fLabelColor", att.GetLabelColor());
   b.Member("fLabelFont", att.GetLabelFont());
   b.Member("fLabelOffset", att.GetLabelOffset());
   b.Member("fLabelSize", att.GetLabelSize());
   b.Member("fTickLength", att.GetTickLength());
   b.Member("fTitleOffset", att.GetTitleOffset());
   b.Member("fTitleSize", att.GetTitleSize());
   b.Member("fTitleColor", att.GetTitleColor());
   b.Member("fTitleFont", att.GetTitleFont());
}

// TAttPad v4
void TBufferJSON::StreamTAttPad(TBufferJSON &b, const TAttPad &att)
{
   b.Member("fLeftMargin", att.GetLeftMargin());
   b.Member("fRightMargin", att.GetRightMargin());
   b.Member("fBottomMargin", att.GetBottomMargin());
   b.Member("fTopMargin", att.GetTopMargin());
   b.Member("fXfile", Float_t(2));
   b.Member("fYfile", Float_t(2));
   b.Member("fAfile", Float_t(1));
   b.Member("fXstat", Float_t(0.99f));
   b.Member("fYstat", Float_t(0.99f));
   b.Member("fAstat", Float_t(2));
   b.Member("fFrameFillColor", att.GetFrameFillColor());
   b.Member("fFrameLineColor", att.GetFrameLineColor());
   b.Member("fFrameFillStyle", att.GetFrameFillStyle());
   b.Member("fFrameLineStyle", att.GetFrameLineStyle());
   b.Member("fFrameLineWidth", att.GetFrameLineWidth());
   b.Member("fFrameBorderSize", att.GetFrameBorderSize());
   b.Member("fFrameBorderMode", att.GetFrameBorderMode());
}

// TAxis v10
void TBufferJSON::StreamTAxis(TBufferJSON &b, const TObject &obj)
{
   const auto &axis = static_cast<const TAxis &>(obj);
   StreamTNamed(b, axis);
   StreamTAttAxis(b, axis);
   const Int_t nbins = axis.GetNbins();
   b.Member("fNbins", nbins);
   b.Member("fXmin", axis.GetXmin());
   b.Member("fXmax", axis.GetXmax());
   std::vector<Double_t> edges;
   if (axis.IsVariableBinSize()) {
      edges.resize(std::size_t(nbins) + 1);
      axis.GetLowEdge(edges.data());
      edges[std::size_t(nbins)] = axis.GetBinUpEdge(nbins);
   }
   b.MemberArray("fXbins", edges);
   // Without a range ROOT keeps 0 in both.
   const Bool_t ranged = axis.TestBit(TAxis::kAxisRange);
   b.Member("fFirst", ranged ? axis.GetFirst() : 0);
   b.Member("fLast", ranged ? axis.GetLast() : 0);
   b.Member("fBits2", Int_t(0));
   b.Member("fTimeDisplay", kFALSE);
   b.Member("fTimeFormat", "");
   b.MemberNull("fLabels");
   b.MemberNull("fModLabs");
}

// TH1 v8
void TBufferJSON::StreamTH1(TBufferJSON &b, const TH1 &h)
{
   StreamTNamed(b, h);
   StreamTAttLine(b, h);
   StreamTAttFill(b, h);
   StreamTAttMarker(b, h);
   b.Member("fNcells", h.fNcells);
   b.MemberObject("fXaxis", h.fXaxis);
   b.MemberObject("fYaxis", h.fYaxis);
   b.MemberObject("fZaxis", h.fZaxis);
   b.Member("fBarOffset", Short_t(0));
   b.Member("fBarWidth", Short_t(1000));
   b.Member("fEntries", h.fEntries);
   b.Member("fTsumw", h.fTsumw);
   b.Member("fTsumw2", h.fTsumw2);
   b.Member("fTsumwx", h.fTsumwx);
   b.Member("fTsumwx2", h.fTsumwx2);
   b.Member("fMaximum", h.fMaximum);
   b.Member("fMinimum", h.fMinimum);
   b.Member("fNormFactor", Double_t(0));
   b.MemberArray("fContour", h.fContour);
   b.MemberArray("fSumw2", h.fSumw2);
   b.Member("fOption", h.fOption);
   b.MemberPointer("fFunctions", h.fFunctions);
   b.Member("fBufferSize", Int_t(0));
   b.MemberArray("fBuffer", static_cast<const Double_t *>(nullptr), 0);
   b.Member("fBinStatErrOpt", Int_t(0));
   // EStatOverflows::kNeutral: the global setting decides.
   b.Member("fStatOverflows", Int_t(2));
}

// TH2 v5
void TBufferJSON::StreamTH2(TBufferJSON &b, const TH2 &h)
{
   StreamTH1(b, h);
   b.Member("fScalefactor", Double_t(1));
   b.Member("fTsumwy", h.fTsumwy);
   b.Member("fTsumwy2", h.fTsumwy2);
   b.Member("fTsumwxy", h.fTsumwxy);
}

// TH1F v3 (TH1 and TArrayF)
void TBufferJSON::StreamTH1F(TBufferJSON &b, const TObject &obj)
{
   const auto &h = static_cast<const TH1F &>(obj);
   StreamTH1(b, h);
   b.MemberArray("fArray", h.GetArray(), h.GetNcells());
}

// TH1D v3 (TH1 and TArrayD)
void TBufferJSON::StreamTH1D(TBufferJSON &b, const TObject &obj)
{
   const auto &h = static_cast<const TH1D &>(obj);
   StreamTH1(b, h);
   b.MemberArray("fArray", h.GetArray(), h.GetNcells());
}

// TH2D v4 (TH2 and TArrayD)
void TBufferJSON::StreamTH2D(TBufferJSON &b, const TObject &obj)
{
   const auto &h = static_cast<const TH2D &>(obj);
   StreamTH2(b, h);
   b.MemberArray("fArray", h.GetArray(), h.GetNcells());
}

// TH2F v3 (TH2 and TArrayF)
void TBufferJSON::StreamTH2F(TBufferJSON &b, const TObject &obj)
{
   const auto &h = static_cast<const TH2F &>(obj);
   StreamTH2(b, h);
   b.MemberArray("fArray", h.GetArray(), h.GetNcells());
}

// THStack v2; the frame histogram is written as ROOT has it once painted.
void TBufferJSON::StreamTHStack(TBufferJSON &b, const TObject &obj)
{
   const auto &stack = static_cast<const THStack &>(obj);
   StreamTNamed(b, stack);
   b.MemberPointer("fHists", stack.fHists);
   b.MemberPointer("fHistogram", stack.fHistogram.get());
   b.Member("fMaximum", stack.fMaximum);
   b.Member("fMinimum", stack.fMinimum);
}

// TGraph v4
void TBufferJSON::StreamTGraph(TBufferJSON &b, const TObject &obj)
{
   const auto &gr = static_cast<const TGraph &>(obj);
   StreamTNamed(b, gr);
   StreamTAttLine(b, gr);
   StreamTAttFill(b, gr);
   StreamTAttMarker(b, gr);
   b.Member("fNpoints", gr.fNpoints);
   b.MemberArray("fX", gr.fX.data(), gr.fNpoints);
   b.MemberArray("fY", gr.fY.data(), gr.fNpoints);
   b.MemberPointer("fFunctions", gr.fFunctions);
   b.MemberPointer("fHistogram", gr.fHistogram.get());
   b.Member("fMinimum", gr.fMinimum);
   b.Member("fMaximum", gr.fMaximum);
}

// TGraph2D v1; the interpolating histogram is transient, as in ROOT.
void TBufferJSON::StreamTGraph2D(TBufferJSON &b, const TObject &obj)
{
   const auto &gr = static_cast<const TGraph2D &>(obj);
   StreamTNamed(b, gr);
   StreamTAttLine(b, gr);
   StreamTAttFill(b, gr);
   StreamTAttMarker(b, gr);
   const Int_t n = gr.GetN();
   b.Member("fNpoints", n);
   b.Member("fNpx", gr.GetNpx());
   b.Member("fNpy", gr.GetNpy());
   b.Member("fMaxIter", Int_t(100000));
   b.MemberArray("fX", gr.GetX(), n);
   b.MemberArray("fY", gr.GetY(), n);
   b.MemberArray("fZ", gr.GetZ(), n);
   b.Member("fMinimum", gr.GetMinimum());
   b.Member("fMaximum", gr.GetMaximum());
   b.Member("fMargin", Double_t(0));
   b.Member("fZout", Double_t(0));
   b.MemberPointer("fFunctions", gr.GetListOfFunctions());
   b.Member("fUserHisto", kFALSE);
}

// TF1 v12. fSave holds the function sampled at fNpx + 1 equidistant points
// of its range followed by the range, so that a reader without the
// function (JSROOT, for a compiled C++ function) draws it from the samples.
// A formula goes into fFormula as a TFormula with its parameters, which
// JSROOT evaluates itself; other functions carry theirs in fParams.
void TBufferJSON::StreamTF1(TBufferJSON &b, const TObject &obj)
{
   const auto &f = static_cast<const TF1 &>(obj);
   StreamTNamed(b, f);
   StreamTAttLine(b, f);
   StreamTAttFill(b, f);
   StreamTAttMarker(b, f);
   const Int_t npar = f.GetNpar();
   const TString formula = f.GetExpFormula();
   const Bool_t isFormula = formula.Length() > 0;
   std::vector<Double_t> params;
   std::vector<TString> names;
   for (Int_t i = 0; i < npar; ++i) {
      params.push_back(f.GetParameter(i));
      names.emplace_back(f.GetParName(i));
   }
   b.Member("fXmin", f.GetXmin());
   b.Member("fXmax", f.GetXmax());
   b.Member("fNpar", npar);
   b.Member("fNdim", f.GetNdim());
   b.Member("fNpx", f.GetNpx());
   // EFType: kFormula = 0, kPtrScalarFreeFcn = 1.
   b.Member("fType", Int_t(isFormula ? 0 : 1));
   b.Member("fNpfits", Int_t(0));
   b.Member("fNDF", Int_t(0));
   b.Member("fChisquare", Double_t(0));
   b.Member("fMinimum", f.GetMinimumStored());
   b.Member("fMaximum", f.GetMaximumStored());
   const std::vector<Double_t> zeros(std::size_t(npar), 0.0);
   b.MemberArray("fParErrors", zeros);
   b.MemberArray("fParMin", zeros);
   b.MemberArray("fParMax", zeros);
   std::vector<Double_t> save;
   const Int_t npx = f.GetNpx() > 0 ? f.GetNpx() : 100;
   const Double_t dx = (f.GetXmax() - f.GetXmin()) / npx;
   for (Int_t i = 0; i <= npx; ++i) save.push_back(f.Eval(f.GetXmin() + i * dx));
   save.push_back(f.GetXmin());
   save.push_back(f.GetXmax());
   b.MemberArray("fSave", save);
   b.MemberNull("fParent");
   b.Member("fNormalized", kFALSE);
   b.Member("fNormIntegral", Double_t(0));
   if (isFormula) {
      // TFormula v13: the parameters by name in fParams, their values in fClingParameters.
      b.MemberStruct("fFormula", "TFormula", [&] {
         b.Member("fUniqueID", UInt_t(0));
         b.Member("fBits", UInt_t(0));
         b.Member("fName", f.GetName());
         b.Member("fTitle", formula);
         b.MemberArray("fClingParameters", params);
         b.Member("fAllParametersSetted", kTRUE);
         b.Key("fParams");
         b.BeginArray();
         for (Int_t i = 0; i < npar; ++i) {
            b.NextElement(i);
            // A pair is no object for JSROOT's numbering: written without BeginObject.
            const char *colon = (b.fCompact % 10 >= kNoSpaces) ? ":" : " : ";
            b.fOut += "{\"$pair\"";
            b.fOut += colon;
            b.WriteString("pair<TString,int,TFormulaParamOrder>");
            b.fOut += ",\"first\"";
            b.fOut += colon;
            b.WriteString(names[std::size_t(i)].Data());
            b.fOut += ",\"second\"";
            b.fOut += colon;
            b.fOut += std::to_string(i);
            b.fOut += '}';
         }
         b.EndArray();
         b.Member("fFormula", formula);
         b.Member("fNdim", f.GetNdim());
         b.Member("fNumber", Int_t(0));
         b.MemberArray("fLinearParts", static_cast<const Double_t *>(nullptr), 0);
         b.Member("fVectorized", kFALSE);
      });
      b.MemberNull("fParams");
   } else {
      b.MemberNull("fFormula");
      b.MemberStruct("fParams", "TF1Parameters", [&] {
         b.MemberArray("fParameters", params);
         b.MemberStrings("fParNames", names);
      });
   }
   b.MemberNull("fComposition");
}

// TList v5: written as ROOT writes a collection.
void TBufferJSON::StreamTList(TBufferJSON &b, const TObject &obj)
{
   b.WriteList(static_cast<const TList &>(obj));
}

// TPad v13: the pixel conversion factors are those of ROOT's ResizePad for
// the canvas's current size.
void TBufferJSON::StreamTPadMembers(TBufferJSON &b, const TPad &pad, Bool_t withColors)
{
   StreamTObject(b, pad);
   StreamTAttLine(b, pad);
   StreamTAttFill(b, pad);
   StreamTAttPad(b, pad);
   const Double_t x1 = pad.GetX1(), x2 = pad.GetX2(), y1 = pad.GetY1(), y2 = pad.GetY2();
   const Double_t ww = pad.GetWw(), wh = pad.GetWh();
   const Double_t pxlow = pad.GetAbsXlowNDC() * ww;
   const Double_t pylow = (1 - pad.GetAbsYlowNDC()) * wh;
   const Double_t pxrange = pad.GetAbsWNDC() * ww;
   const Double_t pyrange = -pad.GetAbsHNDC() * wh;
   const Double_t rounding = 0.00005;
   const Double_t dx = (x2 != x1) ? x2 - x1 : 1, dy = (y2 != y1) ? y2 - y1 : 1;
   const Double_t xtopixel = pxrange / dx, ytopixel = pyrange / dy;
   b.Member("fX1", x1);
   b.Member("fY1", y1);
   b.Member("fX2", x2);
   b.Member("fY2", y2);
   b.Member("fXtoAbsPixelk", rounding + pxlow - xtopixel * x1);
   b.Member("fXtoPixelk", rounding - xtopixel * x1);
   b.Member("fXtoPixel", xtopixel);
   b.Member("fYtoAbsPixelk", rounding + pylow - ytopixel * y1);
   b.Member("fYtoPixelk", rounding - pyrange - ytopixel * y1);
   b.Member("fYtoPixel", ytopixel);
   b.Member("fUtoAbsPixelk", rounding + pxlow);
   b.Member("fUtoPixelk", rounding);
   b.Member("fUtoPixel", pxrange);
   b.Member("fVtoAbsPixelk", rounding + pylow);
   b.Member("fVtoPixelk", -pyrange);
   b.Member("fVtoPixel", pyrange);
   b.Member("fAbsPixeltoXk", pxrange != 0 ? x1 - pxlow / xtopixel : x1);
   b.Member("fPixeltoXk", x1);
   b.Member("fPixeltoX", pxrange != 0 ? 1 / xtopixel : 0.0);
   b.Member("fAbsPixeltoYk", pyrange != 0 ? y1 - pylow / ytopixel : y1);
   b.Member("fPixeltoYk", pyrange != 0 ? y1 + pyrange / ytopixel : y1);
   b.Member("fPixeltoY", pyrange != 0 ? 1 / ytopixel : 0.0);
   b.Member("fXlowNDC", pad.GetXlowNDC());
   b.Member("fYlowNDC", pad.GetYlowNDC());
   b.Member("fXUpNDC", pad.GetXlowNDC() + pad.GetWNDC());
   b.Member("fYUpNDC", pad.GetYlowNDC() + pad.GetHNDC());
   b.Member("fWNDC", pad.GetWNDC());
   b.Member("fHNDC", pad.GetHNDC());
   b.Member("fAbsXlowNDC", pad.GetAbsXlowNDC());
   b.Member("fAbsYlowNDC", pad.GetAbsYlowNDC());
   b.Member("fAbsWNDC", pad.GetAbsWNDC());
   b.Member("fAbsHNDC", pad.GetAbsHNDC());
   b.Member("fUxmin", pad.GetUxmin());
   b.Member("fUymin", pad.GetUymin());
   b.Member("fUxmax", pad.GetUxmax());
   b.Member("fUymax", pad.GetUymax());
   b.Member("fTheta", Double_t(30));
   b.Member("fPhi", Double_t(30));
   b.Member("fAspectRatio", Double_t(0));
   b.Member("fNumber", pad.GetNumber());
   b.Member("fTickx", pad.GetTickx());
   b.Member("fTicky", pad.GetTicky());
   b.Member("fLogx", pad.GetLogx());
   b.Member("fLogy", pad.GetLogy());
   b.Member("fLogz", pad.GetLogz());
   b.Member("fPadPaint", Int_t(0));
   b.Member("fCrosshair", Int_t(0));
   b.Member("fCrosshairPos", Int_t(0));
   b.Member("fBorderSize", pad.GetBorderSize());
   b.Member("fBorderMode", pad.GetBorderMode());
   b.Member("fModified", pad.IsModified());
   b.Member("fGridx", pad.GetGridx());
   b.Member("fGridy", pad.GetGridy());
   b.Member("fAbsCoord", kFALSE);
   b.Member("fEditable", pad.IsEditable());
   b.Member("fFixedAspectRatio", kFALSE);
   if (const TList *primitives = pad.GetListOfPrimitives()) {
      b.Key("fPrimitives");
      b.BeginObject(primitives->ClassName(), primitives);
      b.WriteList(*primitives, withColors);
      b.EndObject();
   } else {
      b.MemberNull("fPrimitives");
   }
   b.MemberNull("fExecs");
   b.Member("fName", pad.GetName());
   b.Member("fTitle", pad.GetTitle());
   b.Member("fNumPaletteColor", Int_t(0));
   b.Member("fNextPaletteColor", Int_t(0));
}

void TBufferJSON::StreamTPad(TBufferJSON &b, const TObject &obj)
{
   StreamTPadMembers(b, static_cast<const TPad &>(obj), kFALSE);
}

// TCanvas v8, as TCanvas::Streamer writes it for JSON.
void TBufferJSON::StreamTCanvas(TBufferJSON &b, const TObject &obj)
{
   const auto &canvas = static_cast<const TCanvas &>(obj);
   StreamTPadMembers(b, canvas, ColorsDefined());
   const UInt_t cw = canvas.GetWw(), ch = canvas.GetWh();
   b.Member("fDISPLAY", "$DISPLAY");
   b.Member("fDoubleBuffer", Int_t(0));
   b.Member("fRetained", kTRUE);
   b.Member("fXsizeUser", Float_t(0));
   b.Member("fYsizeUser", Float_t(0));
   // ROOT's canvas is 20 cm wide on paper, as high as its aspect says.
   b.Member("fXsizeReal", Float_t(20));
   b.Member("fYsizeReal", Float_t(cw > 0 ? 20.0 * ch / cw : 20.0));
   b.Member("fWindowTopX", Int_t(0));
   b.Member("fWindowTopY", Int_t(0));
   b.Member("fWindowWidth", canvas.GetWindowWidth());
   b.Member("fWindowHeight", canvas.GetWindowHeight());
   b.Member("fCw", cw);
   b.Member("fCh", ch);
   b.MemberStruct("fCatt", "TAttCanvas", [&] {
      b.Member("fXBetween", Float_t(2));
      b.Member("fYBetween", Float_t(2));
      b.Member("fTitleFromTop", Float_t(1.2f));
      b.Member("fXdate", Float_t(0.2f));
      b.Member("fYdate", Float_t(0.3f));
      b.Member("fAdate", Float_t(1));
   });
   b.Member("kMoveOpaque", kTRUE);
   b.Member("kResizeOpaque", kTRUE);
   b.Member("fHighLightColor", Short_t(2));
   b.Member("fBatch", kTRUE);
   b.Member("kShowEventStatus", kFALSE);
   b.Member("kAutoExec", kTRUE);
   b.Member("kMenuBar", kTRUE);
}

// TColor v2
void TBufferJSON::StreamTColor(TBufferJSON &b, const TObject &obj)
{
   const auto &color = static_cast<const TColor &>(obj);
   StreamTNamed(b, color);
   b.Member("fNumber", color.GetNumber());
   b.Member("fRed", color.GetRed());
   b.Member("fGreen", color.GetGreen());
   b.Member("fBlue", color.GetBlue());
   b.Member("fHue", color.GetHue());
   b.Member("fLight", color.GetLight());
   b.Member("fSaturation", color.GetSaturation());
   b.Member("fAlpha", color.GetAlpha());
}

// TBox v3
void TBufferJSON::StreamTBoxMembers(TBufferJSON &b, const TBox &box)
{
   StreamTObject(b, box);
   StreamTAttLine(b, box);
   StreamTAttFill(b, box);
   b.Member("fX1", box.GetX1());
   b.Member("fY1", box.GetY1());
   b.Member("fX2", box.GetX2());
   b.Member("fY2", box.GetY2());
}

void TBufferJSON::StreamTBox(TBufferJSON &b, const TObject &obj)
{
   StreamTBoxMembers(b, static_cast<const TBox &>(obj));
}

// TWbox v1, and TFrame v1 that adds nothing to it.
void TBufferJSON::StreamTWbox(TBufferJSON &b, const TObject &obj)
{
   const auto &box = static_cast<const TWbox &>(obj);
   StreamTBoxMembers(b, box);
   b.Member("fBorderSize", box.GetBorderSize());
   b.Member("fBorderMode", box.GetBorderMode());
}

// TLine v3
void TBufferJSON::StreamTLine(TBufferJSON &b, const TObject &obj)
{
   const auto &line = static_cast<const TLine &>(obj);
   StreamTObject(b, line);
   StreamTAttLine(b, line);
   b.Member("fX1", line.GetX1());
   b.Member("fY1", line.GetY1());
   b.Member("fX2", line.GetX2());
   b.Member("fY2", line.GetY2());
}

// TText v3 (NDC is the bit kTextNDC of fBits)
void TBufferJSON::StreamTTextMembers(TBufferJSON &b, const TText &text)
{
   StreamTNamed(b, text);
   StreamTAttText(b, text);
   b.Member("fX", text.GetX());
   b.Member("fY", text.GetY());
}

void TBufferJSON::StreamTText(TBufferJSON &b, const TObject &obj)
{
   StreamTTextMembers(b, static_cast<const TText &>(obj));
}

// TLatex v2; fOriginSize is the text size, as a painted TLatex keeps it.
void TBufferJSON::StreamTLatex(TBufferJSON &b, const TObject &obj)
{
   const auto &latex = static_cast<const TLatex &>(obj);
   StreamTTextMembers(b, latex);
   StreamTAttLine(b, latex);
   b.Member("fLimitFactorSize", Int_t(3));
   b.Member("fOriginSize", Double_t(latex.GetTextSize()));
}

// TPave v3
void TBufferJSON::StreamTPaveMembers(TBufferJSON &b, const TPave &pave)
{
   StreamTBoxMembers(b, pave);
   b.Member("fX1NDC", pave.fX1NDC);
   b.Member("fY1NDC", pave.fY1NDC);
   b.Member("fX2NDC", pave.fX2NDC);
   b.Member("fY2NDC", pave.fY2NDC);
   b.Member("fBorderSize", pave.fBorderSize);
   b.Member("fInit", pave.fInit);
   b.Member("fShadowColor", pave.fShadowColor);
   b.Member("fCornerRadius", pave.fCornerRadius);
   b.Member("fOption", pave.fOption);
   b.Member("fName", pave.fName);
}

void TBufferJSON::StreamTPave(TBufferJSON &b, const TObject &obj)
{
   StreamTPaveMembers(b, static_cast<const TPave &>(obj));
}

// TPaveText v2
void TBufferJSON::StreamTPaveTextMembers(TBufferJSON &b, const TPaveText &pave)
{
   StreamTPaveMembers(b, pave);
   StreamTAttText(b, pave);
   b.Member("fLabel", pave.fLabel);
   b.Member("fLongest", pave.fLongest);
   b.Member("fMargin", pave.fMargin);
   b.MemberPointer("fLines", pave.fLines);
}

void TBufferJSON::StreamTPaveText(TBufferJSON &b, const TObject &obj)
{
   StreamTPaveTextMembers(b, static_cast<const TPaveText &>(obj));
}

// TPaveStats v5; the parent histogram is transient.
void TBufferJSON::StreamTPaveStats(TBufferJSON &b, const TObject &obj)
{
   const auto &stats = static_cast<const TPaveStats &>(obj);
   StreamTPaveTextMembers(b, stats);
   b.Member("fOptFit", stats.GetOptFit());
   b.Member("fOptStat", stats.GetOptStat());
   b.Member("fFitFormat", "5.4g");
   b.Member("fStatFormat", stats.GetStatFormat());
}

// TLegend v3
void TBufferJSON::StreamTLegend(TBufferJSON &b, const TObject &obj)
{
   const auto &legend = static_cast<const TLegend &>(obj);
   StreamTPaveMembers(b, legend);
   StreamTAttText(b, legend);
   b.MemberPointer("fPrimitives", legend.fPrimitives);
   b.Member("fEntrySeparation", legend.fEntrySeparation);
   b.Member("fMargin", legend.fMargin);
   b.Member("fNColumns", legend.fNColumns);
   b.Member("fColumnSeparation", legend.fColumnSeparation);
}

// TLegendEntry v1; the object is a reference to the one drawn in the pad.
void TBufferJSON::StreamTLegendEntry(TBufferJSON &b, const TObject &obj)
{
   const auto &entry = static_cast<const TLegendEntry &>(obj);
   StreamTObject(b, entry);
   StreamTAttText(b, entry);
   StreamTAttLine(b, entry);
   StreamTAttFill(b, entry);
   StreamTAttMarker(b, entry);
   b.MemberPointer("fObject", entry.fObject);
   b.Member("fLabel", entry.fLabel);
   b.Member("fOption", entry.fOption);
}

// TGaxis v6: a TLine, the text attributes, then the axis's own members.
void TBufferJSON::StreamTGaxis(TBufferJSON &b, const TObject &obj)
{
   const auto &axis = static_cast<const TGaxis &>(obj);
   StreamTObject(b, axis);
   StreamTAttLine(b, axis);
   b.Member("fX1", axis.fX1);
   b.Member("fY1", axis.fY1);
   b.Member("fX2", axis.fX2);
   b.Member("fY2", axis.fY2);
   StreamTAttText(b, axis);
   b.Member("fWmin", axis.fWmin);
   b.Member("fWmax", axis.fWmax);
   b.Member("fGridLength", Float_t(axis.fGridLength));
   b.Member("fTickSize", axis.fTickSize);
   b.Member("fLabelOffset", axis.fLabelOffset);
   b.Member("fLabelSize", axis.fLabelSize);
   b.Member("fTitleOffset", axis.fTitleOffset);
   b.Member("fTitleSize", axis.fTitleSize);
   b.Member("fNdiv", axis.fNdiv);
   b.Member("fLabelColor", axis.fLabelColor);
   b.Member("fLabelFont", axis.fLabelFont);
   b.Member("fNModLabs", Int_t(0));
   b.Member("fChopt", axis.fChopt);
   b.Member("fName", "");
   b.Member("fTitle", axis.fTitle);
   b.Member("fTimeFormat", "");
   b.Member("fFunctionName", "");
   b.MemberNull("fModLabs");
}

// TPaletteAxis v4: the pave and its axis; the histogram is transient.
void TBufferJSON::StreamTPaletteAxis(TBufferJSON &b, const TObject &obj)
{
   const auto &palette = static_cast<const TPaletteAxis &>(obj);
   StreamTPaveMembers(b, palette);
   b.MemberObject("fAxis", palette.fAxis);
}

/// The streamer of the object's class; a class without one is written with
/// the members of its TNamed or TObject part, under its own type name.
TBufferJSON::Streamer_t TBufferJSON::FindStreamer(const TObject &obj)
{
   static const struct {
      const char *fClass;
      Streamer_t fStreamer;
   } kStreamers[] = {
      {"TObject", &StreamTObject},
      {"TNamed", &StreamTNamedOnly},
      {"TList", &StreamTList},
      {"TAxis", &StreamTAxis},
      {"TH1F", &StreamTH1F},
      {"TH1D", &StreamTH1D},
      {"TH2D", &StreamTH2D},
      {"TH2F", &StreamTH2F},
      {"THStack", &StreamTHStack},
      {"TGraph", &StreamTGraph},
      {"TGraph2D", &StreamTGraph2D},
      {"TF1", &StreamTF1},
      {"TPad", &StreamTPad},
      {"TCanvas", &StreamTCanvas},
      {"TColor", &StreamTColor},
      {"TBox", &StreamTBox},
      {"TWbox", &StreamTWbox},
      {"TFrame", &StreamTWbox},
      {"TLine", &StreamTLine},
      {"TText", &StreamTText},
      {"TLatex", &StreamTLatex},
      {"TPave", &StreamTPave},
      {"TPaveText", &StreamTPaveText},
      {"TPaveStats", &StreamTPaveStats},
      {"TLegend", &StreamTLegend},
      {"TLegendEntry", &StreamTLegendEntry},
      {"TGaxis", &StreamTGaxis},
      {"TPaletteAxis", &StreamTPaletteAxis},
   };
   for (const auto &entry : kStreamers)
      if (std::strcmp(entry.fClass, obj.ClassName()) == 0) return entry.fStreamer;
   if (dynamic_cast<const TNamed *>(&obj)) return &StreamTNamedOnly;
   return &StreamTObject;
}
