// The members of each class as ROOT's streamer writes them: bases first,
// then the class's own persistent members in declaration order, with the
// class version whose layout is written named above each function. Members
// that ROOT keeps and this framework has no use for are written with the
// value ROOT gives them by default. One table for both of ROOT's forms:
// TBufferJSON writes these calls as JSON, TBufferFile as ROOT's binary
// streaming with a StreamerInfo per class.
//
// Where the facts come from: the versions are those of the ClassDef lines
// of ROOT 6's headers (ClassDef(TH1,8) in hist/hist/inc/TH1.h, ...), the
// members and their declared types those of the same headers in
// declaration order, with "//->" marking a pointer ROOT streams in place;
// JSROOT's JSON and binary readers (modules/io.mjs) check the order.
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
// The range 924 to 1178 holds exactly the 255 palette colours, both ends included. A colour index
// above this one cannot belong to the table as it starts.
constexpr Int_t kLastStandardColor = 1178;

// As TColor::DefinedColors in ROOT: colours were made or the palette was
// changed after the table's start, so a reader needs the table to see
// them.
Bool_t ColorsDefined()
{
   // An index past the standard table means a colour was added, so the answer is settled without
   // looking at the palette.
   if (TColor::GetHighestIndex() > kLastStandardColor) return kTRUE;
   const std::vector<Int_t> &palette = TColor::GetPalette();
   // The size has to be checked before the entries: a shorter palette with the right first colours
   // would pass the loop below. The expected size is 1178 - 924 + 1 = 255.
   if (palette.size() != std::size_t(kLastStandardColor - kFirstPaletteColor + 1)) return kTRUE;
   // The default palette is a plain run of indices: entry 0 must be 924, entry 1 must be 925 and
   // entry 254 must be 1178. One entry out of place, as in a reversed palette, counts as a change.
   for (std::size_t i = 0; i < palette.size(); ++i)
      if (palette[i] != kFirstPaletteColor + Int_t(i)) return kTRUE;
   // Here no index lies above the standard range and the palette is the default one, so a reader's
   // own table is enough to resolve the indices.
   return kFALSE;
}
} // namespace

// TObject v1
void TBufferJSON::StreamTObject(TMemberWriter &b, const TObject &obj)
{
   // The members are written in the order of these calls. Nothing sorts them later, so swapping
   // two lines changes the layout for a reader that goes by position.
   b.Member("fUniqueID", obj.GetUniqueID());
   // A mask with every bit set returns the whole bit word, so flags such as an axis's range bit
   // travel with the object. The cast selects the UInt_t overload and with it the recorded type.
   b.Member("fBits", UInt_t(obj.TestBits(~0u)));
}

// TNamed v1
void TBufferJSON::StreamTNamed(TMemberWriter &b, const TNamed &obj)
{
   // The base's members are handed over as a callback, so the writer decides what to put around
   // them, and the same call can serve JSON and binary. The lambda captures by reference and is a
   // temporary: it has to be run before Base returns, not kept for later.
   b.Base("TObject", [&] { StreamTObject(b, obj); });
   b.Member("fName", obj.GetName());
   b.Member("fTitle", obj.GetTitle());
}

// Adapter with the signature the class table needs. The cast is unchecked, so the object must
// really be a TNamed; FindStreamer makes sure of that either by the class name or by a
// dynamic_cast.
void TBufferJSON::StreamTNamedOnly(TMemberWriter &b, const TObject &obj)
{
   StreamTNamed(b, static_cast<const TNamed &>(obj));
}

// TAttLine v2
void TBufferJSON::StreamTAttLine(TMemberWriter &b, const TAttLine &att)
{
   // The overload is chosen by the C++ type, which cannot tell a typedef from the number type
   // behind it. The third argument therefore carries the declared name, here Color_t instead of
   // plain Short_t.
   b.Member("fLineColor", att.GetLineColor(), "Color_t");
   b.Member("fLineStyle", att.GetLineStyle(), "Style_t");
   b.Member("fLineWidth", att.GetLineWidth(), "Width_t");
}

// TAttFill v2
void TBufferJSON::StreamTAttFill(TMemberWriter &b, const TAttFill &att)
{
   b.Member("fFillColor", att.GetFillColor(), "Color_t");
   b.Member("fFillStyle", att.GetFillStyle(), "Style_t");
}

// TAttMarker v3
void TBufferJSON::StreamTAttMarker(TMemberWriter &b, const TAttMarker &att)
{
   b.Member("fMarkerColor", att.GetMarkerColor(), "Color_t");
   b.Member("fMarkerStyle", att.GetMarkerStyle(), "Style_t");
   b.Member("fMarkerSize", att.GetMarkerSize(), "Size_t");
}

// TAttText v2
void TBufferJSON::StreamTAttText(TMemberWriter &b, const TAttText &att)
{
   b.Member("fTextAngle", att.GetTextAngle(), "Float_t");
   b.Member("fTextSize", att.GetTextSize(), "Float_t");
   // No type name is given here, so the default of the chosen overload is recorded. That is right
   // only while the getter returns the type ROOT declares for the member.
   b.Member("fTextAlign", att.GetTextAlign());
   b.Member("fTextColor", att.GetTextColor(), "Color_t");
   b.Member("fTextFont", att.GetTextFont(), "Font_t");
}

// TAttAxis v4
void TBufferJSON::StreamTAttAxis(TMemberWriter &b, const TAttAxis &att)
{
   b.Member("fNdivisions", att.GetNdivisions());
   b.Member("fAxisColor", att.GetAxisColor(), "Color_t");
   b.Member("fLabelColor", att.GetLabelColor(), "Color_t");
   b.Member("fLabelFont", att.GetLabelFont(), "Style_t");
   b.Member("fLabelOffset", att.GetLabelOffset());
   b.Member("fLabelSize", att.GetLabelSize());
   b.Member("fTickLength", att.GetTickLength());
   b.Member("fTitleOffset", att.GetTitleOffset());
   b.Member("fTitleSize", att.GetTitleSize());
   b.Member("fTitleColor", att.GetTitleColor(), "Color_t");
   b.Member("fTitleFont", att.GetTitleFont(), "Style_t");
}

// TAttPad v4
void TBufferJSON::StreamTAttPad(TMemberWriter &b, const TAttPad &att)
{
   b.Member("fLeftMargin", att.GetLeftMargin());
   b.Member("fRightMargin", att.GetRightMargin());
   b.Member("fBottomMargin", att.GetBottomMargin());
   b.Member("fTopMargin", att.GetTopMargin());
   // These six have no getter here and are written as constants. They still have to stand between
   // the margins and the frame attributes, because the layout has no gaps. The Float_t casts
   // matter too: a bare 2 would pick the Int_t overload.
   b.Member("fXfile", Float_t(2));
   b.Member("fYfile", Float_t(2));
   b.Member("fAfile", Float_t(1));
   b.Member("fXstat", Float_t(0.99f));
   b.Member("fYstat", Float_t(0.99f));
   b.Member("fAstat", Float_t(2));
   b.Member("fFrameFillColor", att.GetFrameFillColor(), "Color_t");
   b.Member("fFrameLineColor", att.GetFrameLineColor(), "Color_t");
   b.Member("fFrameFillStyle", att.GetFrameFillStyle(), "Style_t");
   b.Member("fFrameLineStyle", att.GetFrameLineStyle(), "Style_t");
   b.Member("fFrameLineWidth", att.GetFrameLineWidth(), "Width_t");
   b.Member("fFrameBorderSize", att.GetFrameBorderSize(), "Width_t");
   b.Member("fFrameBorderMode", att.GetFrameBorderMode());
}

// TAxis v10
void TBufferJSON::StreamTAxis(TMemberWriter &b, const TObject &obj)
{
   const auto &axis = static_cast<const TAxis &>(obj);
   b.Base("TNamed", [&] { StreamTNamed(b, axis); });
   b.Base("TAttAxis", [&] { StreamTAttAxis(b, axis); });
   const Int_t nbins = axis.GetNbins();
   b.Member("fNbins", nbins);
   b.Member("fXmin", axis.GetXmin());
   b.Member("fXmax", axis.GetXmax());
   // Stays empty for equal bins, and a zero-length array is written. A reader then works out the
   // edges from fNbins, fXmin and fXmax.
   std::vector<Double_t> edges;
   if (axis.IsVariableBinSize()) {
      // n bins have n + 1 edges. GetLowEdge fills the n lower ones and the last slot takes the
      // upper edge of the last bin. With 3 bins and edges 0, 1, 3, 10 the call gives 0, 1, 3 and
      // the line after it adds 10.
      edges.resize(std::size_t(nbins) + 1);
      axis.GetLowEdge(edges.data());
      edges[std::size_t(nbins)] = axis.GetBinUpEdge(nbins);
   }
   b.MemberArray("fXbins", edges);
   // Without a range ROOT keeps 0 in both.
   const Bool_t ranged = axis.TestBit(TAxis::kAxisRange);
   // The range bit decides, not the values the getters return. The same bit goes out in fBits with
   // the TNamed part, so the flag and the two bin numbers agree for the reader.
   b.Member("fFirst", ranged ? axis.GetFirst() : 0);
   b.Member("fLast", ranged ? axis.GetLast() : 0);
   b.Member("fBits2", UShort_t(0));
   b.Member("fTimeDisplay", kFALSE);
   b.Member("fTimeFormat", "");
   // A null pointer still takes its place in the layout, and the type string says what it would
   // have pointed to.
   b.MemberNull("fLabels", "THashList*");
   b.MemberNull("fModLabs", "TList*");
}

// TH1 v8
void TBufferJSON::StreamTH1(TMemberWriter &b, const TH1 &h)
{
   b.Base("TNamed", [&] { StreamTNamed(b, h); });
   b.Base("TAttLine", [&] { StreamTAttLine(b, h); });
   b.Base("TAttFill", [&] { StreamTAttFill(b, h); });
   b.Base("TAttMarker", [&] { StreamTAttMarker(b, h); });
   // The cell count includes underflow and overflow: 100 bins in one dimension make 102 cells. The
   // content array that TH1F and the other concrete classes write afterwards has this same length.
   b.Member("fNcells", h.fNcells);
   // The axes are part of the histogram and not pointers, so they go through MemberObject and
   // there is no null case. All three are written for a one-dimensional histogram as well.
   b.MemberObject("fXaxis", h.fXaxis);
   b.MemberObject("fYaxis", h.fYaxis);
   b.MemberObject("fZaxis", h.fZaxis);
   // The casts on the constants choose the overload. A bare 0 would be written as Int_t, which in
   // a binary layout takes more bytes than the Short_t declared here.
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
   // The final kTRUE marks a pointer that ROOT streams in place, the "//->" of its header.
   // TGraph's fFunctions has no such mark and leaves the argument at its default, so the two calls
   // are not interchangeable.
   b.MemberPointer("fFunctions", h.fFunctions, "TList*", kTRUE);
   // The size comes first because fBuffer names it as its counter. Both say 0, and they would have
   // to change together.
   b.Member("fBufferSize", Int_t(0));
   // The cast is needed to compile: a bare nullptr fits the Double_t and the Float_t overload
   // equally well.
   b.MemberArray("fBuffer", static_cast<const Double_t *>(nullptr), 0, "fBufferSize");
   b.Member("fBinStatErrOpt", Int_t(0), "TH1::EBinErrorOpt");
   // EStatOverflows::kNeutral: the global setting decides.
   b.Member("fStatOverflows", Int_t(2), "TH1::EStatOverflows");
}

// TH2 v5
void TBufferJSON::StreamTH2(TMemberWriter &b, const TH2 &h)
{
   // Bases nest: this body writes the whole TH1 part, which opens its own bases in turn. TH2's own
   // members may follow only after that.
   b.Base("TH1", [&] { StreamTH1(b, h); });
   b.Member("fScalefactor", Double_t(1));
   b.Member("fTsumwy", h.fTsumwy);
   b.Member("fTsumwy2", h.fTsumwy2);
   b.Member("fTsumwxy", h.fTsumwxy);
}

// TH1F v3 (TH1 and TArrayF)
void TBufferJSON::StreamTH1F(TMemberWriter &b, const TObject &obj)
{
   const auto &h = static_cast<const TH1F &>(obj);
   // StreamTH1 takes a TH1 and has no row of its own in the class table. It is reached through
   // functions like this one, which know the concrete type and add the array base that holds the
   // bin contents.
   b.Base("TH1", [&] { StreamTH1(b, h); });
   // The array is a second base after TH1, as in the class's declaration. No counter name is
   // passed, so its length is not tied to a member written earlier. For 10 bins it holds 12
   // values, with underflow first and overflow last.
   b.Base("TArrayF", [&] { b.MemberArray("fArray", h.GetArray(), h.GetNcells()); });
}

// TH1D v3 (TH1 and TArrayD)
void TBufferJSON::StreamTH1D(TMemberWriter &b, const TObject &obj)
{
   const auto &h = static_cast<const TH1D &>(obj);
   b.Base("TH1", [&] { StreamTH1(b, h); });
   b.Base("TArrayD", [&] { b.MemberArray("fArray", h.GetArray(), h.GetNcells()); });
}

// TH2D v4 (TH2 and TArrayD)
void TBufferJSON::StreamTH2D(TMemberWriter &b, const TObject &obj)
{
   const auto &h = static_cast<const TH2D &>(obj);
   b.Base("TH2", [&] { StreamTH2(b, h); });
   // The length covers the border cells of both axes: 10 by 5 bins give 12 * 7 = 84 values.
   b.Base("TArrayD", [&] { b.MemberArray("fArray", h.GetArray(), h.GetNcells()); });
}

// TH2F v3 (TH2 and TArrayF)
void TBufferJSON::StreamTH2F(TMemberWriter &b, const TObject &obj)
{
   const auto &h = static_cast<const TH2F &>(obj);
   b.Base("TH2", [&] { StreamTH2(b, h); });
   b.Base("TArrayF", [&] { b.MemberArray("fArray", h.GetArray(), h.GetNcells()); });
}

// THStack v2; the frame histogram is written as ROOT has it once painted.
void TBufferJSON::StreamTHStack(TMemberWriter &b, const TObject &obj)
{
   const auto &stack = static_cast<const THStack &>(obj);
   b.Base("TNamed", [&] { StreamTNamed(b, stack); });
   b.MemberPointer("fHists", stack.fHists, "TList*");
   // get() lends the pointer for the call and the stack remains the owner. The pointer may be null
   // when no frame histogram has been made, which is why this is MemberPointer and not
   // MemberObject.
   b.MemberPointer("fHistogram", stack.fHistogram.get(), "TH1*");
   b.Member("fMaximum", stack.fMaximum);
   b.Member("fMinimum", stack.fMinimum);
}

// TGraph v4
void TBufferJSON::StreamTGraph(TMemberWriter &b, const TObject &obj)
{
   const auto &gr = static_cast<const TGraph &>(obj);
   b.Base("TNamed", [&] { StreamTNamed(b, gr); });
   b.Base("TAttLine", [&] { StreamTAttLine(b, gr); });
   b.Base("TAttFill", [&] { StreamTAttFill(b, gr); });
   b.Base("TAttMarker", [&] { StreamTAttMarker(b, gr); });
   // The count has to precede fX and fY, which name it as their counter. Both arrays are written
   // with this same number, so each vector must hold at least fNpoints values.
   b.Member("fNpoints", gr.fNpoints);
   b.MemberArray("fX", gr.fX.data(), gr.fNpoints, "fNpoints");
   b.MemberArray("fY", gr.fY.data(), gr.fNpoints, "fNpoints");
   b.MemberPointer("fFunctions", gr.fFunctions, "TList*");
   b.MemberPointer("fHistogram", gr.fHistogram.get(), "TH1F*");
   // The minimum comes before the maximum here, while TH1 and THStack write the maximum first.
   // Bringing them into line would swap the two values for a reader that goes by position.
   b.Member("fMinimum", gr.fMinimum);
   b.Member("fMaximum", gr.fMaximum);
}

// TGraph2D v1; the interpolating histogram is transient, as in ROOT.
void TBufferJSON::StreamTGraph2D(TMemberWriter &b, const TObject &obj)
{
   const auto &gr = static_cast<const TGraph2D &>(obj);
   b.Base("TNamed", [&] { StreamTNamed(b, gr); });
   b.Base("TAttLine", [&] { StreamTAttLine(b, gr); });
   b.Base("TAttFill", [&] { StreamTAttFill(b, gr); });
   b.Base("TAttMarker", [&] { StreamTAttMarker(b, gr); });
   // Read once, so that the written count and the lengths of the three arrays cannot differ.
   const Int_t n = gr.GetN();
   b.Member("fNpoints", n);
   b.Member("fNpx", gr.GetNpx());
   b.Member("fNpy", gr.GetNpy());
   b.Member("fMaxIter", Int_t(100000));
   b.MemberArray("fX", gr.GetX(), n, "fNpoints");
   b.MemberArray("fY", gr.GetY(), n, "fNpoints");
   b.MemberArray("fZ", gr.GetZ(), n, "fNpoints");
   b.Member("fMinimum", gr.GetMinimum());
   b.Member("fMaximum", gr.GetMaximum());
   b.Member("fMargin", Double_t(0));
   b.Member("fZout", Double_t(0));
   b.MemberPointer("fFunctions", gr.GetListOfFunctions(), "TList*");
   b.Member("fUserHisto", kFALSE);
}

// TF1 v12. fSave holds the function sampled at fNpx + 1 equidistant points
// of its range followed by the range, so that a reader without the
// function (JSROOT, for a compiled C++ function) draws it from the samples.
// A formula goes into fFormula as a TFormula with its parameters, which
// JSROOT evaluates itself; other functions carry theirs in fParams.
void TBufferJSON::StreamTF1(TMemberWriter &b, const TObject &obj)
{
   const auto &f = static_cast<const TF1 &>(obj);
   b.Base("TNamed", [&] { StreamTNamed(b, f); });
   b.Base("TAttLine", [&] { StreamTAttLine(b, f); });
   b.Base("TAttFill", [&] { StreamTAttFill(b, f); });
   b.Base("TAttMarker", [&] { StreamTAttMarker(b, f); });
   const Int_t npar = f.GetNpar();
   const TString formula = f.GetExpFormula();
   // This one flag steers the rest of the function: it sets fType and decides which of fFormula
   // and fParams is filled in at the end. A function without formula text takes the other branch.
   const Bool_t isFormula = formula.Length() > 0;
   std::vector<Double_t> params;
   std::vector<TString> names;
   // Values and names are collected in parallel, so index i means the same parameter in both
   // vectors whichever branch writes them below.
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
   b.Member("fType", Int_t(isFormula ? 0 : 1), "TF1::EFType");
   b.Member("fNpfits", Int_t(0));
   b.Member("fNDF", Int_t(0));
   b.Member("fChisquare", Double_t(0));
   b.Member("fMinimum", f.GetMinimumStored());
   b.Member("fMaximum", f.GetMaximumStored());
   // Errors and limits are not taken from the function. The three vectors are zeros, but they have
   // one entry per parameter so that their lengths match fNpar.
   const std::vector<Double_t> zeros(std::size_t(npar), 0.0);
   b.MemberVector("fParErrors", zeros);
   b.MemberVector("fParMin", zeros);
   b.MemberVector("fParMax", zeros);
   std::vector<Double_t> save;
   // A point count of zero or less falls back to 100, which keeps the division for dx from
   // dividing by zero.
   const Int_t npx = f.GetNpx() > 0 ? f.GetNpx() : 100;
   const Double_t dx = (f.GetXmax() - f.GetXmin()) / npx;
   // The loop includes i == npx, so both ends of the range are sampled. For the range 0 to 10 with
   // npx = 100, dx is 0.1 and the samples run from x = 0 to x = 10. That is 101 values, or 103
   // once the two limits are appended. Multiplying i by dx avoids the error that repeated adding
   // would build up.
   for (Int_t i = 0; i <= npx; ++i) save.push_back(f.Eval(f.GetXmin() + i * dx));
   // The limits must be the last two entries, lower before upper: a reader takes them from the end
   // of the vector and treats what precedes them as samples.
   save.push_back(f.GetXmin());
   save.push_back(f.GetXmax());
   b.MemberVector("fSave", save);
   b.MemberNull("fParent", "TObject*");
   b.Member("fNormalized", kFALSE);
   b.Member("fNormIntegral", Double_t(0));
   // Exactly one of the two members is a structure and the other is null, and fFormula comes
   // before fParams in both branches. The type recorded in fType above has to match the branch
   // taken.
   if (isFormula) {
      // TFormula v13: the parameters by name in fParams, their values in fClingParameters.
      b.MemberStruct("fFormula", "TFormula*", [&] {
         // There is no TFormula object to stream here, so its base part is spelled out by hand: no
         // unique ID, no bits, the function's name, and the formula text as title.
         b.Base("TNamed", [&] {
            b.Base("TObject", [&] {
               b.Member("fUniqueID", UInt_t(0));
               b.Member("fBits", UInt_t(0));
            });
            b.Member("fName", f.GetName());
            b.Member("fTitle", formula);
         });
         // The values go by position and fParams below gets the names in the same order. For
         // parameters named A and B with values 3 and 5, this vector is 3, 5 and the names are A,
         // B.
         b.MemberVector("fClingParameters", params);
         b.Member("fAllParametersSetted", kTRUE);
         b.MemberParameterMap("fParams", names);
         b.Member("fFormula", formula);
         b.Member("fNdim", f.GetNdim());
         b.Member("fNumber", Int_t(0));
         // The empty braces make a vector of Double_t, while the type string says
         // vector<TObject*>. This works because there are no elements whose type could disagree.
         b.MemberVector("fLinearParts", {}, "vector<TObject*>");
         b.Member("fVectorized", kFALSE);
      });
      b.MemberNull("fParams", "TF1Parameters*");
   } else {
      b.MemberNull("fFormula", "TFormula*");
      // Without a formula the parameters travel in this structure. Values and names again match by
      // index, and both vectors are empty for a function without parameters.
      b.MemberStruct("fParams", "TF1Parameters*", [&] {
         b.MemberVector("fParameters", params);
         b.MemberStrings("fParNames", names);
      });
   }
   b.MemberNull("fComposition", "TF1AbsComposition*");
}

// TList v5: written as ROOT writes a collection.
void TBufferJSON::StreamTList(TMemberWriter &b, const TObject &obj)
{
   // The colour flag is off for a list written on its own; colours are asked for only by
   // StreamTCanvas.
   b.ListMembers(static_cast<const TList &>(obj), kFALSE);
}

// TPad v13: the pixel conversion factors are those of ROOT's ResizePad for
// the canvas's current size.
void TBufferJSON::StreamTPadMembers(TMemberWriter &b, const TPad &pad, Bool_t withColors)
{
   // The pad has no TNamed part, so its name and title are members of its own and come near the
   // end of this function.
   b.Base("TObject", [&] { StreamTObject(b, pad); });
   b.Base("TAttLine", [&] { StreamTAttLine(b, pad); });
   b.Base("TAttFill", [&] { StreamTAttFill(b, pad); });
   b.Base("TAttPad", [&] { StreamTAttPad(b, pad); });
   const Double_t x1 = pad.GetX1(), x2 = pad.GetX2(), y1 = pad.GetY1(), y2 = pad.GetY2();
   const Double_t ww = pad.GetWw(), wh = pad.GetWh();
   // The pad's place in canvas pixels. pxlow is its left edge and pylow its bottom edge, measured
   // from the top because pixel rows grow downwards. A pad filling the upper half of an 800 by 600
   // canvas has pxlow 0, pylow (1 - 0.5) * 600 = 300 and pxrange 800.
   const Double_t pxlow = pad.GetAbsXlowNDC() * ww;
   const Double_t pylow = (1 - pad.GetAbsYlowNDC()) * wh;
   const Double_t pxrange = pad.GetAbsWNDC() * ww;
   // Negative because y grows upwards and pixel rows downwards. For the upper half of a 600 pixel
   // high canvas this is -300, and pylow + pyrange = 0 is the pad's top edge.
   const Double_t pyrange = -pad.GetAbsHNDC() * wh;
   const Double_t rounding = 0.00005;
   // A pad whose limits coincide gets a width of 1, so that the scale factors below stay finite.
   const Double_t dx = (x2 != x1) ? x2 - x1 : 1, dy = (y2 != y1) ? y2 - y1 : 1;
   const Double_t xtopixel = pxrange / dx, ytopixel = pyrange / dy;
   b.Member("fX1", x1);
   b.Member("fY1", y1);
   b.Member("fX2", x2);
   b.Member("fY2", y2);
   // Each conversion is pixel = k + factor * coordinate. The Abs constants count from the canvas
   // corner and the others from the pad's own. With pxlow 400, pxrange 400 and x from 0 to 10, the
   // factor is 40 and x = 5 lands on pixel 400 + 200 = 600, or 200 within the pad, plus the small
   // rounding term.
   b.Member("fXtoAbsPixelk", rounding + pxlow - xtopixel * x1);
   b.Member("fXtoPixelk", rounding - xtopixel * x1);
   b.Member("fXtoPixel", xtopixel);
   b.Member("fYtoAbsPixelk", rounding + pylow - ytopixel * y1);
   // Within the pad, y1 has to land on the bottom row. The two ytopixel terms cancel there and
   // leave -pyrange, the pad's height in pixels.
   b.Member("fYtoPixelk", rounding - pyrange - ytopixel * y1);
   b.Member("fYtoPixel", ytopixel);
   b.Member("fUtoAbsPixelk", rounding + pxlow);
   b.Member("fUtoPixelk", rounding);
   b.Member("fUtoPixel", pxrange);
   b.Member("fVtoAbsPixelk", rounding + pylow);
   // The V coordinate runs from 0 at the bottom to 1 at the top. V = 0 gives the full pad height
   // and V = 1 gives -pyrange + pyrange = 0, the top row.
   b.Member("fVtoPixelk", -pyrange);
   b.Member("fVtoPixel", pyrange);
   // The inverse of the absolute conversion. With pxlow 400 and a factor of 40 for x from 0, the
   // constant is 0 - 10 = -10, so pixel 600 gives -10 + 600 / 40 = 5. A pad without width has a
   // zero factor; the test avoids dividing by it and leaves x1.
   b.Member("fAbsPixeltoXk", pxrange != 0 ? x1 - pxlow / xtopixel : x1);
   b.Member("fPixeltoXk", x1);
   b.Member("fPixeltoX", pxrange != 0 ? 1 / xtopixel : 0.0);
   b.Member("fAbsPixeltoYk", pyrange != 0 ? y1 - pylow / ytopixel : y1);
   // Pixel row 0 of the pad is its top edge. pyrange / ytopixel gives back dy, so for a pad with
   // distinct limits this constant equals y2.
   b.Member("fPixeltoYk", pyrange != 0 ? y1 + pyrange / ytopixel : y1);
   b.Member("fPixeltoY", pyrange != 0 ? 1 / ytopixel : 0.0);
   b.Member("fXlowNDC", pad.GetXlowNDC());
   b.Member("fYlowNDC", pad.GetYlowNDC());
   // The upper corner is derived from the lower one and the size, so the three written values stay
   // consistent.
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
   // The primitives carry the pad's contents, including pads drawn inside it. This is the one
   // place where withColors has an effect; without a list there is nothing to attach the colours
   // to and the member is null.
   if (const TList *primitives = pad.GetListOfPrimitives())
      b.MemberList("fPrimitives", *primitives, withColors);
   else
      b.MemberNull("fPrimitives", "TList*");
   b.MemberNull("fExecs", "TList*");
   b.Member("fName", pad.GetName());
   b.Member("fTitle", pad.GetTitle());
   b.Member("fNumPaletteColor", Int_t(0));
   b.Member("fNextPaletteColor", Int_t(0));
}

// A pad on its own, or one inside a canvas, is written without the colour table, so subpads do not
// repeat what the canvas carries.
void TBufferJSON::StreamTPad(TMemberWriter &b, const TObject &obj)
{
   StreamTPadMembers(b, static_cast<const TPad &>(obj), kFALSE);
}

// TCanvas v8, as TCanvas::Streamer writes it for JSON.
void TBufferJSON::StreamTCanvas(TMemberWriter &b, const TObject &obj)
{
   const auto &canvas = static_cast<const TCanvas &>(obj);
   // Calls the pad function directly instead of StreamTPad, which would fix the colour flag at
   // false. ColorsDefined is asked while the canvas is being written, so it sees the colours and
   // palette as they are at that moment.
   b.Base("TPad", [&] { StreamTPadMembers(b, canvas, ColorsDefined()); });
   const UInt_t cw = canvas.GetWw(), ch = canvas.GetWh();
   b.Member("fDISPLAY", "$DISPLAY");
   b.Member("fDoubleBuffer", Int_t(0));
   b.Member("fRetained", kTRUE);
   b.Member("fXsizeUser", Float_t(0), "Size_t");
   b.Member("fYsizeUser", Float_t(0), "Size_t");
   // ROOT's canvas is 20 cm wide on paper, as high as its aspect says.
   b.Member("fXsizeReal", Float_t(20), "Size_t");
   // An 800 by 600 canvas gives 20 * 600 / 800 = 15. The leading 20.0 makes the whole expression
   // floating point; ch / cw as integers would give 0. A canvas without width is written as a
   // square.
   b.Member("fYsizeReal", Float_t(cw > 0 ? 20.0 * ch / cw : 20.0), "Size_t");
   b.Member("fWindowTopX", Int_t(0));
   b.Member("fWindowTopY", Int_t(0));
   b.Member("fWindowWidth", canvas.GetWindowWidth());
   b.Member("fWindowHeight", canvas.GetWindowHeight());
   b.Member("fCw", cw);
   b.Member("fCh", ch);
   // A structure held by value, with no class function behind it, so its members are listed in the
   // body. TAttCanvas has a row in the class table for its version alone.
   b.MemberStruct("fCatt", "TAttCanvas", [&] {
      b.Member("fXBetween", Float_t(2), "Size_t");
      b.Member("fYBetween", Float_t(2), "Size_t");
      b.Member("fTitleFromTop", Float_t(1.2f), "Size_t");
      b.Member("fXdate", Float_t(0.2f), "Size_t");
      b.Member("fYdate", Float_t(0.3f), "Size_t");
      b.Member("fAdate", Float_t(1), "Size_t");
   });
   b.Member("kMoveOpaque", kTRUE);
   b.Member("kResizeOpaque", kTRUE);
   b.Member("fHighLightColor", Short_t(2), "Color_t");
   b.Member("fBatch", kTRUE);
   b.Member("kShowEventStatus", kFALSE);
   b.Member("kAutoExec", kTRUE);
   b.Member("kMenuBar", kTRUE);
}

// TColor v2
void TBufferJSON::StreamTColor(TMemberWriter &b, const TObject &obj)
{
   const auto &color = static_cast<const TColor &>(obj);
   b.Base("TNamed", [&] { StreamTNamed(b, color); });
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
void TBufferJSON::StreamTBoxMembers(TMemberWriter &b, const TBox &box)
{
   // Takes a TBox and not a TObject, so that TWbox and TPave can call it from inside their own
   // Base bodies. StreamTBox is the adapter for the class table.
   b.Base("TObject", [&] { StreamTObject(b, box); });
   b.Base("TAttLine", [&] { StreamTAttLine(b, box); });
   b.Base("TAttFill", [&] { StreamTAttFill(b, box); });
   b.Member("fX1", box.GetX1());
   b.Member("fY1", box.GetY1());
   b.Member("fX2", box.GetX2());
   b.Member("fY2", box.GetY2());
}

void TBufferJSON::StreamTBox(TMemberWriter &b, const TObject &obj)
{
   StreamTBoxMembers(b, static_cast<const TBox &>(obj));
}

// TWbox v1, and TFrame v1 that adds nothing to it.
void TBufferJSON::StreamTWbox(TMemberWriter &b, const TObject &obj)
{
   // Also runs for a TFrame, passed on by StreamTFrame. The cast holds there because a TFrame is a
   // TWbox.
   const auto &box = static_cast<const TWbox &>(obj);
   b.Base("TBox", [&] { StreamTBoxMembers(b, box); });
   b.Member("fBorderSize", box.GetBorderSize());
   b.Member("fBorderMode", box.GetBorderMode());
}

// TLine v3
void TBufferJSON::StreamTLine(TMemberWriter &b, const TObject &obj)
{
   const auto &line = static_cast<const TLine &>(obj);
   b.Base("TObject", [&] { StreamTObject(b, line); });
   b.Base("TAttLine", [&] { StreamTAttLine(b, line); });
   b.Member("fX1", line.GetX1());
   b.Member("fY1", line.GetY1());
   b.Member("fX2", line.GetX2());
   b.Member("fY2", line.GetY2());
}

// TText v3 (NDC is the bit kTextNDC of fBits)
void TBufferJSON::StreamTTextMembers(TMemberWriter &b, const TText &text)
{
   // Shared by TText and TLatex: for the first these are the top-level members, for the second
   // they sit inside its TText base.
   b.Base("TNamed", [&] { StreamTNamed(b, text); });
   b.Base("TAttText", [&] { StreamTAttText(b, text); });
   b.Member("fX", text.GetX());
   b.Member("fY", text.GetY());
}

void TBufferJSON::StreamTText(TMemberWriter &b, const TObject &obj)
{
   StreamTTextMembers(b, static_cast<const TText &>(obj));
}

// TLatex v2; fOriginSize is the text size, as a painted TLatex keeps it.
void TBufferJSON::StreamTLatex(TMemberWriter &b, const TObject &obj)
{
   const auto &latex = static_cast<const TLatex &>(obj);
   b.Base("TText", [&] { StreamTTextMembers(b, latex); });
   b.Base("TAttLine", [&] { StreamTAttLine(b, latex); });
   b.Member("fLimitFactorSize", Int_t(3));
   // The same size is already written as a Float_t in the TAttText part. The cast makes this
   // second copy the Double_t that the member is declared as.
   b.Member("fOriginSize", Double_t(latex.GetTextSize()));
}

// TPave v3
void TBufferJSON::StreamTPaveMembers(TMemberWriter &b, const TPave &pave)
{
   b.Base("TBox", [&] { StreamTBoxMembers(b, pave); });
   // The pave has two sets of corners: those of the TBox part above and these NDC ones. Both are
   // written as stored, with no conversion between them here.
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

void TBufferJSON::StreamTPave(TMemberWriter &b, const TObject &obj)
{
   StreamTPaveMembers(b, static_cast<const TPave &>(obj));
}

// TPaveText v2
void TBufferJSON::StreamTPaveTextMembers(TMemberWriter &b, const TPaveText &pave)
{
   // The nesting runs pave text, pave, box, and each level finishes its bases before its own
   // members. TPaveStats puts one more level around this.
   b.Base("TPave", [&] { StreamTPaveMembers(b, pave); });
   b.Base("TAttText", [&] { StreamTAttText(b, pave); });
   b.Member("fLabel", pave.fLabel);
   b.Member("fLongest", pave.fLongest);
   b.Member("fMargin", pave.fMargin);
   b.MemberPointer("fLines", pave.fLines, "TList*");
}

void TBufferJSON::StreamTPaveText(TMemberWriter &b, const TObject &obj)
{
   StreamTPaveTextMembers(b, static_cast<const TPaveText &>(obj));
}

// TPaveStats v5; the parent histogram is transient.
void TBufferJSON::StreamTPaveStats(TMemberWriter &b, const TObject &obj)
{
   const auto &stats = static_cast<const TPaveStats &>(obj);
   b.Base("TPaveText", [&] { StreamTPaveTextMembers(b, stats); });
   b.Member("fOptFit", stats.GetOptFit());
   b.Member("fOptStat", stats.GetOptStat());
   b.Member("fFitFormat", "5.4g");
   b.Member("fStatFormat", stats.GetStatFormat());
}

// TLegend v3
void TBufferJSON::StreamTLegend(TMemberWriter &b, const TObject &obj)
{
   const auto &legend = static_cast<const TLegend &>(obj);
   b.Base("TPave", [&] { StreamTPaveMembers(b, legend); });
   b.Base("TAttText", [&] { StreamTAttText(b, legend); });
   // The entries are written through this list. Each one comes back to StreamTLegendEntry by its
   // class name.
   b.MemberPointer("fPrimitives", legend.fPrimitives, "TList*");
   b.Member("fEntrySeparation", legend.fEntrySeparation);
   b.Member("fMargin", legend.fMargin);
   b.Member("fNColumns", legend.fNColumns);
   b.Member("fColumnSeparation", legend.fColumnSeparation);
}

// TLegendEntry v1; the object is a reference to the one drawn in the pad.
void TBufferJSON::StreamTLegendEntry(TMemberWriter &b, const TObject &obj)
{
   const auto &entry = static_cast<const TLegendEntry &>(obj);
   b.Base("TObject", [&] { StreamTObject(b, entry); });
   b.Base("TAttText", [&] { StreamTAttText(b, entry); });
   b.Base("TAttLine", [&] { StreamTAttLine(b, entry); });
   b.Base("TAttFill", [&] { StreamTAttFill(b, entry); });
   b.Base("TAttMarker", [&] { StreamTAttMarker(b, entry); });
   // In JSON an object that has already been written becomes a reference. One that the legend
   // meets first is written out in full at this point, so the order of the primitives decides
   // where its data stands.
   b.MemberPointer("fObject", entry.fObject, "TObject*");
   b.Member("fLabel", entry.fLabel);
   b.Member("fOption", entry.fOption);
}

// TGaxis v6: a TLine, the text attributes, then the axis's own members.
void TBufferJSON::StreamTGaxis(TMemberWriter &b, const TObject &obj)
{
   const auto &axis = static_cast<const TGaxis &>(obj);
   b.Base("TObject", [&] { StreamTObject(b, axis); });
   b.Base("TAttLine", [&] { StreamTAttLine(b, axis); });
   // The line's coordinates are written directly, with no Base call for TLine, and they come
   // before TAttText. Moving the TAttText call up to the other bases would change the order of the
   // layout.
   b.Member("fX1", axis.fX1);
   b.Member("fY1", axis.fY1);
   b.Member("fX2", axis.fX2);
   b.Member("fY2", axis.fY2);
   b.Base("TAttText", [&] { StreamTAttText(b, axis); });
   b.Member("fWmin", axis.fWmin);
   b.Member("fWmax", axis.fWmax);
   // The cast selects the Float_t overload, whatever type the axis itself uses for the grid
   // length.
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
   b.MemberNull("fModLabs", "TList*");
}

// TPaletteAxis v4: the pave and its axis; the histogram is transient.
void TBufferJSON::StreamTPaletteAxis(TMemberWriter &b, const TObject &obj)
{
   const auto &palette = static_cast<const TPaletteAxis &>(obj);
   b.Base("TPave", [&] { StreamTPaveMembers(b, palette); });
   // The axis is held by value, so it is embedded here with its own class name and members and has
   // no null case.
   b.MemberObject("fAxis", palette.fAxis);
}

// TFrame v1: a TWbox that adds nothing to it.
void TBufferJSON::StreamTFrame(TMemberWriter &b, const TObject &obj)
{
   b.Base("TWbox", [&] { StreamTWbox(b, obj); });
}

/// Every class written, its version (ClassDef in ROOT's header) and its
/// member function; bases and structures have no function of their own.
const TBufferJSON::ClassEntry *TBufferJSON::FindClass(const char *className)
{
   // Names are unique and compared exactly. A row with a null function supplies a version to
   // ClassVersion and nothing else, as for bases and nested structures. A version has to change
   // together with the function that writes its layout, since a reader picks the layout by that
   // number.
   static const ClassEntry kClasses[] = {
      {"TObject", 1, &StreamTObject},
      {"TNamed", 1, &StreamTNamedOnly},
      {"TList", 5, &StreamTList},
      {"TAxis", 10, &StreamTAxis},
      {"TH1F", 3, &StreamTH1F},
      {"TH1D", 3, &StreamTH1D},
      {"TH2D", 4, &StreamTH2D},
      {"TH2F", 3, &StreamTH2F},
      {"THStack", 2, &StreamTHStack},
      {"TGraph", 4, &StreamTGraph},
      {"TGraph2D", 1, &StreamTGraph2D},
      {"TF1", 12, &StreamTF1},
      {"TPad", 13, &StreamTPad},
      {"TCanvas", 8, &StreamTCanvas},
      {"TColor", 2, &StreamTColor},
      {"TBox", 3, &StreamTBox},
      {"TWbox", 1, &StreamTWbox},
      {"TFrame", 1, &StreamTFrame},
      {"TLine", 3, &StreamTLine},
      {"TText", 3, &StreamTText},
      {"TLatex", 2, &StreamTLatex},
      {"TPave", 3, &StreamTPave},
      {"TPaveText", 2, &StreamTPaveText},
      {"TPaveStats", 5, &StreamTPaveStats},
      {"TLegend", 3, &StreamTLegend},
      {"TLegendEntry", 1, &StreamTLegendEntry},
      {"TGaxis", 6, &StreamTGaxis},
      {"TPaletteAxis", 4, &StreamTPaletteAxis},
      {"TAttLine", 2, nullptr},
      {"TAttFill", 2, nullptr},
      {"TAttMarker", 3, nullptr},
      {"TAttText", 2, nullptr},
      {"TAttAxis", 4, nullptr},
      {"TAttPad", 4, nullptr},
      {"TAttCanvas", 1, nullptr},
      {"TH1", 8, nullptr},
      {"TH2", 5, nullptr},
      {"TArrayF", 1, nullptr},
      {"TArrayD", 1, nullptr},
      {"TObjArray", 3, nullptr},
      {"TFormula", 13, nullptr},
      {"TF1Parameters", 1, nullptr},
      {"TLeaf", 2, nullptr},
   };
   // A linear search with strcmp, so className must not be null. The result points into the static
   // table: it stays valid for the whole run and must not be freed.
   for (const auto &entry : kClasses)
      if (std::strcmp(entry.fClass, className) == 0) return &entry;
   // No match is a normal outcome, and both callers test for it.
   return nullptr;
}

/// The streamer of the object's class; a class without one is written with
/// the members of its TNamed or TObject part, under its own type name.
TBufferJSON::Streamer_t TBufferJSON::FindStreamer(const TObject &obj)
{
   // Only the class's own name is looked up, not its parents. An unlisted class derived from TH1F
   // therefore gets the TNamed part and not the histogram members.
   const ClassEntry *entry = FindClass(obj.ClassName());
   // Both tests are needed: a row may be missing, or it may be there with a version and no
   // function. Either way the choice falls through to the TNamed test.
   if (entry && entry->fStreamer) return entry->fStreamer;
   // TNamed is tried before TObject because it is the richer layout. The dynamic_cast is also what
   // makes the unchecked cast in StreamTNamedOnly valid.
   if (dynamic_cast<const TNamed *>(&obj)) return &StreamTNamedOnly;
   return &StreamTObject;
}

// A class without a row gets version 1. Rows without a function answer here as well, so the
// version of a base such as TH1 can be asked for by name.
Version_t TBufferJSON::ClassVersion(const char *className)
{
   const ClassEntry *entry = FindClass(className);
   return entry ? entry->fVersion : Version_t(1);
}

// Entry point for both writers. It emits the members alone: the type name, braces or binary
// framing around them are up to the caller. Nested objects come back through the writer's own
// member calls.
void TBufferJSON::StreamMembers(TMemberWriter &b, const TObject &obj)
{
   FindStreamer(obj)(b, obj);
}
