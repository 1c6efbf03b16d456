/*
 * Rebuilds objects from a record's bytes by walking the same member table that writes them:
 * TBufferJSON::StreamMembers calls the Member functions here, and each reads a value from the
 * buffer and files it under its member name. Once an object's members are read, the setter for its
 * class in Fill checks them and copies them into a fresh object. Objects sit in fPool until
 * another object adopts them, and ReadObject settles what is left at the end. A malformed record
 * raises Failure, which unwinds to ReadObject, where what was read is deleted and null is
 * returned. The current value table and name prefix are shared state that nested reads swap and
 * put back.
 */
#include "TMemberReader.h"

#include "TBufferFile.h"
#include "TBufferJSON.h"
#include "TBox.h"
#include "TCanvas.h"
#include "TColor.h"
#include "TError.h"
#include "TF1.h"
#include "TFrame.h"
#include "TGaxis.h"
#include "TGraph.h"
#include "TGraph2D.h"
#include "TH1D.h"
#include "TH1F.h"
#include "TH2D.h"
#include "THStack.h"
#include "TLatex.h"
#include "TLegend.h"
#include "TLegendEntry.h"
#include "TLine.h"
#include "TList.h"
#include "TPaletteAxis.h"
#include "TPaveStats.h"
#include "TPaveText.h"
#include "TROOT.h"
#include "TText.h"
#include "TWbox.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>

namespace {
using Values_t = TMemberReader::Values_t;

// A name that was not read gives 0, so a setter cannot tell a missing member from a zero one. The
// double holds every 32-bit integer exactly, so the casts in the setters get counts and colour
// numbers back unchanged.
Double_t Num(const Values_t &v, const std::string &name)
{
   const auto it = v.find(name);
   return it == v.end() ? 0 : it->second.fNumber;
}

// The text stays the table entry's own: the pointer is good only while the entry lives and is not
// changed.
const char *Text(const Values_t &v, const std::string &name)
{
   const auto it = v.find(name);
   return it == v.end() ? "" : it->second.fText.Data();
}

// The shared empty vector gives a missing member something to refer to, so callers can bind the
// result to a reference and find size 0.
const std::vector<Double_t> &Array(const Values_t &v, const std::string &name)
{
   static const std::vector<Double_t> kNone;
   const auto it = v.find(name);
   return it == v.end() ? kNone : it->second.fArray;
}

// Null stands for a missing member, a null pointer in the record and an object of a class that is
// not rebuilt. No ownership passes: the object stays in the pool until Adopt takes it for a
// holder.
TObject *Pointer(const Values_t &v, const std::string &name)
{
   const auto it = v.find(name);
   return it == v.end() ? nullptr : it->second.fObject;
}

// The prefix p is the path of a nested object in the table: "fXaxis." finds "fXaxis.fBits", while
// an empty one finds the members of the object being read.
void FillTObject(TObject &obj, const Values_t &v, const std::string &p)
{
   obj.SetUniqueID(UInt_t(Num(v, p + "fUniqueID")));
   obj.SetBit(UInt_t(Num(v, p + "fBits")));
}

void FillTNamed(TNamed &obj, const Values_t &v, const std::string &p)
{
   FillTObject(obj, v, p);
   obj.SetName(Text(v, p + "fName"));
   // The qualified call stores the title just as it was read, whatever a derived class does in a
   // SetTitle of its own.
   obj.TNamed::SetTitle(Text(v, p + "fTitle"));
}

void FillTAttLine(TAttLine &line, const Values_t &v, const std::string &p = "")
{
   line.SetLineColor(Color_t(Num(v, p + "fLineColor")));
   line.SetLineStyle(Style_t(Num(v, p + "fLineStyle")));
   line.SetLineWidth(Width_t(Num(v, p + "fLineWidth")));
}

void FillTAttFill(TAttFill &fill, const Values_t &v, const std::string &p = "")
{
   fill.SetFillColor(Color_t(Num(v, p + "fFillColor")));
   fill.SetFillStyle(Style_t(Num(v, p + "fFillStyle")));
}

void FillTAttMarker(TAttMarker &marker, const Values_t &v, const std::string &p = "")
{
   marker.SetMarkerColor(Color_t(Num(v, p + "fMarkerColor")));
   marker.SetMarkerStyle(Style_t(Num(v, p + "fMarkerStyle")));
   marker.SetMarkerSize(Size_t(Num(v, p + "fMarkerSize")));
}

// Callers pass one object three times, as in (gr, gr, gr, v), and each argument converts to a
// different attribute base.
void FillAttributes(TAttLine &line, TAttFill &fill, TAttMarker &marker, const Values_t &v)
{
   FillTAttLine(line, v);
   FillTAttFill(fill, v);
   FillTAttMarker(marker, v);
}

void FillTAttText(TAttText &text, const Values_t &v, const std::string &p = "")
{
   text.SetTextAngle(Float_t(Num(v, p + "fTextAngle")));
   text.SetTextSize(Float_t(Num(v, p + "fTextSize")));
   text.SetTextAlign(Short_t(Num(v, p + "fTextAlign")));
   text.SetTextColor(Color_t(Num(v, p + "fTextColor")));
   text.SetTextFont(Font_t(Num(v, p + "fTextFont")));
}

// The binning was set by the histogram; the edges of variable bins, the
// range, the title and the attributes follow.
const char *FillTAxis(TAxis &axis, const Values_t &v, const std::string &p)
{
   const Int_t nbins = Int_t(Num(v, p + "fNbins"));
   // A returned phrase completes the message in ReadNew, "object of class TH1F has an axis without
   // bins"; null means success. The setters below keep the same convention.
   if (nbins < 1) return "an axis without bins";
   const std::vector<Double_t> &edges = Array(v, p + "fXbins");
   if (!edges.empty()) {
      // Variable bins need one edge more than bins: 3 bins take 4 edges. Set is given only the
      // pointer, so the length has to be checked here.
      if (edges.size() != std::size_t(nbins) + 1) return "variable bins that do not match the bin count";
      axis.Set(nbins, edges.data());
   } else {
      // The limits of an axis beyond the histogram's dimension (the y axis
      // of a graph's frame holds the range drawn).
      axis.Set(nbins, Num(v, p + "fXmin"), Num(v, p + "fXmax"));
   }
   FillTNamed(axis, v, p);
   axis.SetNdivisions(Int_t(Num(v, p + "fNdivisions")));
   axis.SetAxisColor(Color_t(Num(v, p + "fAxisColor")));
   axis.SetLabelColor(Color_t(Num(v, p + "fLabelColor")));
   axis.SetLabelFont(Style_t(Num(v, p + "fLabelFont")));
   axis.SetLabelOffset(Float_t(Num(v, p + "fLabelOffset")));
   axis.SetLabelSize(Float_t(Num(v, p + "fLabelSize")));
   axis.SetTickLength(Float_t(Num(v, p + "fTickLength")));
   axis.SetTitleOffset(Float_t(Num(v, p + "fTitleOffset")));
   axis.SetTitleSize(Float_t(Num(v, p + "fTitleSize")));
   axis.SetTitleColor(Color_t(Num(v, p + "fTitleColor")));
   axis.SetTitleFont(Style_t(Num(v, p + "fTitleFont")));
   const Int_t first = Int_t(Num(v, p + "fFirst")), last = Int_t(Num(v, p + "fLast"));
   // 0 and 0 mean that no range was chosen; the axis then keeps the full range.
   if (first || last) axis.SetRange(first, last);
   return nullptr;
}

// The items of a list member with their options, each added to list; the
// list takes the objects read here that it owns.
void TakeItems(TMemberReader &r, const TObject &holder, TList &list, const TMemberReader::Value &items, Bool_t owns)
{
   for (std::size_t i = 0; i < items.fItems.size(); ++i) {
      TObject *item = items.fItems[i];
      // A null item is a null pointer in the record or an object of a class that is not rebuilt;
      // its option is dropped with it. fItems and fOptions run in parallel, since ListMembers
      // appends to both for each item.
      if (!item) continue;
      if (owns && !r.Adopt(holder, item)) continue; // owned elsewhere: not deleted twice
      list.Add(item, items.fOptions[i].Data());
   }
}

// The items of a list read behind a pointer (a TList of this reader),
// moved into list.
void MoveItems(TMemberReader &r, const TObject &holder, TObject *from, TList &list, Bool_t owns)
{
   auto *source = dynamic_cast<TList *>(from);
   // A TObjArray is held as a TList too, so the cast alone would let one through.
   if (!source || r.IsObjArray(source)) return;
   // The walk goes by links because the draw option belongs to the link. With owns set, an object
   // that cannot be adopted is left out of the new list.
   for (TObjLink *link = source->FirstLink(); link; link = link->Next())
      if (!owns || r.Adopt(holder, link->GetObject())) list.Add(link->GetObject(), link->GetOption());
   // The source list must forget its objects before Discard deletes it, because they now belong to
   // the holder or to the pool.
   source->Clear("nodelete");
   r.Discard(holder, *source);
}
} // namespace

/// Binning first, then the contents, then what SetBinContent changes
/// (entries, statistics).
const char *TMemberReader::FillHistogram(TH1 &h, Values_t &v)
{
   const std::vector<Double_t> &cells = Array(v, "fArray");
   const Int_t nx = Int_t(Num(v, "fXaxis.fNbins")), ny = Int_t(Num(v, "fYaxis.fNbins"));
   const Int_t ncells = Int_t(Num(v, "fNcells"));
   if (nx < 1 || ny < 1) return "an axis without bins";
   const Bool_t twoD = h.GetDimension() == 2;
   // Each axis has an underflow and an overflow cell: 10 bins make 12 cells, and 10 by 5 bins make
   // 12 * 7 = 84. The product is formed in doubles, so that large bin counts cannot overflow an
   // Int_t. With fArray of the same length, the loop over the contents below stays within it.
   if (Double_t(ncells) != (twoD ? (nx + 2.0) * (ny + 2.0) : nx + 2.0) || cells.size() != std::size_t(ncells))
      return "a bin count that does not match its axes";
   const std::vector<Double_t> &sumw2 = Array(v, "fSumw2");
   // The squared errors are optional: either there are none, or there is one for every cell,
   // under- and overflow included.
   if (!sumw2.empty() && sumw2.size() != cells.size()) return "errors that do not match its bins";
   if (twoD)
      h.SetBins(nx, Num(v, "fXaxis.fXmin"), Num(v, "fXaxis.fXmax"), ny, Num(v, "fYaxis.fXmin"),
                Num(v, "fYaxis.fXmax"));
   else
      h.SetBins(nx, Num(v, "fXaxis.fXmin"), Num(v, "fXaxis.fXmax"));
   // SetBins has given equal bins over the limits; FillTAxis now puts in the variable edges where
   // the record has them. It must come after SetBins, which would undo them.
   for (auto [axis, prefix] : {std::pair<TAxis *, const char *>{h.GetXaxis(), "fXaxis."},
                               {h.GetYaxis(), "fYaxis."}, {h.GetZaxis(), "fZaxis."}})
      if (const char *fault = FillTAxis(*axis, v, prefix)) return fault;
   FillTNamed(h, v, "");
   FillAttributes(h, h, h, v);
   for (Int_t bin = 0; bin < ncells; ++bin) h.SetBinContent(bin, cells[std::size_t(bin)]);
   // Taken over only after the contents are in, so that the errors are those of the record
   // whatever the filling did to them.
   h.fSumw2 = sumw2;
   h.fContour = Array(v, "fContour");
   h.SetEntries(Num(v, "fEntries"));
   Double_t stats[TH1::kNstat] = {Num(v, "fTsumw"),  Num(v, "fTsumw2"),  Num(v, "fTsumwx"), Num(v, "fTsumwx2"),
                                  Num(v, "fTsumwy"), Num(v, "fTsumwy2"), Num(v, "fTsumwxy")};
   h.PutStats(stats);
   h.SetMaximum(Num(v, "fMaximum"));
   h.SetMinimum(Num(v, "fMinimum"));
   h.SetOption(Text(v, "fOption"));
   if (TList *functions = h.GetListOfFunctions()) {
      // ListMembers filed the entries as "items" while the prefix was "fFunctions.". When the
      // record had no such list, the lookup makes an empty entry and nothing is added.
      TakeItems(*this, h, *functions, v["fFunctions.items"], kTRUE);
      // The parent of its palette and statistics box, which the file does
      // not keep, is the histogram whose functions hold them.
      for (TObject *obj : *functions) {
         if (auto *palette = dynamic_cast<TPaletteAxis *>(obj)) palette->SetHistogram(&h);
         if (auto *stats = dynamic_cast<TPaveStats *>(obj)) stats->SetParent(&h);
      }
   }
   return nullptr;
}

// The setters of each class from the values read; members that ROOT
// writes and this framework does not keep are read and left. A setter may
// put another object in place of the fresh one (obj).
namespace {
// Gives the default constructors one signature, so that the class table can hold them as plain
// function pointers.
template <class T>
TObject *New()
{
   return new T;
}
} // namespace

// What is needed to read each class: a maker and a setter, found by class name. A setter gets the
// reader, the object and its values, and returns null or the phrase that says what is wrong. It
// runs after all members of the object are read, so any object its record holds is complete by
// then.
struct TMemberReader::Fill {
   using Fill_t = const char *(*)(TMemberReader &r, TObject *&obj, Values_t &v);
   // fNew comes into play before any member is read, since the member table needs an object of the
   // class to be walked on; fFill does so afterwards.
   struct Kind {
      const char *fClass;
      TObject *(*fNew)();
      Fill_t fFill;
   };
   static const Kind *Find(const std::string &className);

   template <class Hist>
   static const char *Histogram(TMemberReader &r, TObject *&obj, Values_t &v)
   {
      // The cast holds because obj was made by the fNew of the same table row.
      return r.FillHistogram(static_cast<Hist &>(*obj), v);
   }

   static const char *Graph(TMemberReader &r, TObject *&obj, Values_t &v)
   {
      auto &gr = static_cast<TGraph &>(*obj);
      const Int_t n = Int_t(Num(v, "fNpoints"));
      const std::vector<Double_t> &x = Array(v, "fX"), &y = Array(v, "fY");
      // This also refuses a negative count: -1 becomes the largest size_t, which no array has.
      if (x.size() != std::size_t(n) || y.size() != std::size_t(n)) return "points that do not match their count";
      FillTNamed(gr, v, "");
      FillAttributes(gr, gr, gr, v);
      gr.Set(n);
      for (Int_t i = 0; i < n; ++i) gr.SetPoint(i, x[std::size_t(i)], y[std::size_t(i)]);
      // Not SetMaximum: that makes the frame histogram, which the record may not have.
      gr.fMaximum = Num(v, "fMaximum");
      gr.fMinimum = Num(v, "fMinimum");
      TObject *histogram = Pointer(v, "fHistogram");
      // The type is tested before Adopt, so that an object of another class stays in the pool
      // instead of being released with nobody to take it. A frame that was read outside this
      // graph's record is not taken either.
      if (auto *frame = dynamic_cast<TH1F *>(histogram); frame && r.Adopt(gr, frame)) gr.SetHistogram(frame);
      if (gr.GetListOfFunctions()) MoveItems(r, gr, Pointer(v, "fFunctions"), *gr.GetListOfFunctions(), kTRUE);
      return nullptr;
   }

   static const char *Graph2D(TMemberReader &r, TObject *&obj, Values_t &v)
   {
      auto &gr = static_cast<TGraph2D &>(*obj);
      const Int_t n = Int_t(Num(v, "fNpoints"));
      const std::vector<Double_t> &x = Array(v, "fX"), &y = Array(v, "fY"), &z = Array(v, "fZ");
      if (n < 0 || x.size() != std::size_t(n) || y.size() != std::size_t(n) || z.size() != std::size_t(n))
         return "points that do not match their count";
      FillTNamed(gr, v, "");
      FillAttributes(gr, gr, gr, v);
      for (Int_t i = 0; i < n; ++i) gr.SetPoint(i, x[std::size_t(i)], y[std::size_t(i)], z[std::size_t(i)]);
      gr.SetNpx(Int_t(Num(v, "fNpx")));
      gr.SetNpy(Int_t(Num(v, "fNpy")));
      gr.fMaximum = Num(v, "fMaximum");
      gr.fMinimum = Num(v, "fMinimum");
      if (gr.GetListOfFunctions()) MoveItems(r, gr, Pointer(v, "fFunctions"), *gr.GetListOfFunctions(), kTRUE);
      return nullptr;
   }

   // Only formulas are read back: a function of compiled code is not in the file.
   static const char *Function(TMemberReader &, TObject *&obj, Values_t &v)
   {
      // The member table was walked on a formula, so the values have a formula's layout; any other
      // fType is refused.
      if (Num(v, "fType") != 0) return "a function of compiled code, which a file does not hold";
      const TString formula = Text(v, "fFormula.fFormula");
      const std::vector<Double_t> &params = Array(v, "fFormula.fClingParameters");
      const std::vector<TString> &names = v["fFormula.fParams"].fOptions;
      // The function is built anew because its formula has to be parsed from the text read. Until
      // the end it belongs to the unique_ptr, so each early return with a fault deletes it.
      auto f = std::make_unique<TF1>(Text(v, "fName"), formula.Data(), Num(v, "fXmin"), Num(v, "fXmax"));
      if (!f->IsValid()) return "a formula that cannot be evaluated here";
      // The parsed formula decides how many parameters there are: "[0]+[1]*x" needs two values and
      // two names. With both lengths equal to that number, the loop below can index either of
      // them.
      if (params.size() != std::size_t(f->GetNpar()) || names.size() != params.size())
         return "parameters that do not match its formula";
      FillTNamed(*f, v, "");
      FillAttributes(*f, *f, *f, v);
      for (std::size_t i = 0; i < params.size(); ++i) {
         // The position of a name in the stored map is taken as its parameter's number; the
         // integer stored with it was dropped in MemberParameterMap.
         f->SetParName(Int_t(i), names[i].Data());
         f->SetParameter(Int_t(i), params[i]);
      }
      f->SetNpx(Int_t(Num(v, "fNpx")));
      f->SetMaximum(Num(v, "fMaximum"));
      f->SetMinimum(Num(v, "fMinimum"));
      // ReadNew sees that the pointer has changed, puts the new function in its pool and retires
      // the object the members were read on.
      obj = f.release();
      return nullptr;
   }

   static const char *Stack(TMemberReader &r, TObject *&obj, Values_t &v)
   {
      auto &stack = static_cast<THStack &>(*obj);
      FillTNamed(stack, v, "");
      // The members are not the stack's: nothing is adopted.
      if (stack.fHists) MoveItems(r, stack, Pointer(v, "fHists"), *stack.fHists, kFALSE);
      // The frame, unlike the stacked histograms, becomes the stack's own: Adopt takes it out of
      // the pool and reset gives it to the stack, so it has one owner throughout.
      if (auto *frame = dynamic_cast<TH1 *>(Pointer(v, "fHistogram")); frame && r.Adopt(stack, frame))
         stack.fHistogram.reset(frame);
      stack.fMaximum = Num(v, "fMaximum");
      stack.fMinimum = Num(v, "fMinimum");
      return nullptr;
   }

   // The list refers to its objects; the one that holds the list decides
   // who owns them (a list read on its own owns them, see SettleOwnership).
   static const char *List(TMemberReader &, TObject *&obj, Values_t &v)
   {
      auto &list = static_cast<TList &>(*obj);
      list.SetName(Text(v, "fName"));
      const Value &items = v["items"];
      for (std::size_t i = 0; i < items.fItems.size(); ++i)
         if (items.fItems[i]) list.Add(items.fItems[i], items.fOptions[i].Data());
      return nullptr;
   }

   // Fills only this object. The colours in use change later, and only for a canvas, in
   // RestoreColors.
   static const char *Color(TMemberReader &, TObject *&obj, Values_t &v)
   {
      auto &color = static_cast<TColor &>(*obj);
      FillTNamed(color, v, "");
      color.fNumber = Int_t(Num(v, "fNumber"));
      color.fRed = Float_t(Num(v, "fRed"));
      color.fGreen = Float_t(Num(v, "fGreen"));
      color.fBlue = Float_t(Num(v, "fBlue"));
      color.fHue = Float_t(Num(v, "fHue"));
      color.fLight = Float_t(Num(v, "fLight"));
      color.fSaturation = Float_t(Num(v, "fSaturation"));
      color.fAlpha = Float_t(Num(v, "fAlpha"));
      return nullptr;
   }

   // The part shared by boxes, wboxes, frames and all paves; their setters call it first and then
   // add their own members.
   static void BoxPart(TBox &box, const Values_t &v)
   {
      FillTObject(box, v, "");
      FillTAttLine(box, v);
      FillTAttFill(box, v);
      box.fX1 = Num(v, "fX1");
      box.fY1 = Num(v, "fY1");
      box.fX2 = Num(v, "fX2");
      box.fY2 = Num(v, "fY2");
   }

   static const char *Box(TMemberReader &, TObject *&obj, Values_t &v)
   {
      BoxPart(static_cast<TBox &>(*obj), v);
      return nullptr;
   }

   // Serves TFrame as well, which has no values of its own to set here.
   static const char *Wbox(TMemberReader &, TObject *&obj, Values_t &v)
   {
      auto &box = static_cast<TWbox &>(*obj);
      BoxPart(box, v);
      box.SetBorderSize(Short_t(Num(v, "fBorderSize")));
      box.SetBorderMode(Short_t(Num(v, "fBorderMode")));
      return nullptr;
   }

   static const char *Line(TMemberReader &, TObject *&obj, Values_t &v)
   {
      auto &line = static_cast<TLine &>(*obj);
      FillTObject(line, v, "");
      FillTAttLine(line, v);
      line.SetX1(Num(v, "fX1"));
      line.SetY1(Num(v, "fY1"));
      line.SetX2(Num(v, "fX2"));
      line.SetY2(Num(v, "fY2"));
      return nullptr;
   }

   // A TText draws its title, so the text itself arrives with FillTNamed.
   static void TextPart(TText &text, const Values_t &v)
   {
      FillTNamed(text, v, "");
      FillTAttText(text, v);
      text.SetX(Num(v, "fX"));
      text.SetY(Num(v, "fY"));
   }

   static const char *Text_(TMemberReader &, TObject *&obj, Values_t &v)
   {
      TextPart(static_cast<TText &>(*obj), v);
      return nullptr;
   }

   static const char *Latex(TMemberReader &, TObject *&obj, Values_t &v)
   {
      auto &latex = static_cast<TLatex &>(*obj);
      TextPart(latex, v);
      FillTAttLine(latex, v);
      return nullptr;
   }

   // The NDC corners are taken as read, next to the user coordinates set by BoxPart; neither is
   // worked out from the other.
   static void PavePart(TPave &pave, const Values_t &v)
   {
      BoxPart(pave, v);
      pave.fX1NDC = Num(v, "fX1NDC");
      pave.fY1NDC = Num(v, "fY1NDC");
      pave.fX2NDC = Num(v, "fX2NDC");
      pave.fY2NDC = Num(v, "fY2NDC");
      pave.fBorderSize = Int_t(Num(v, "fBorderSize"));
      pave.fInit = Int_t(Num(v, "fInit"));
      pave.fShadowColor = Int_t(Num(v, "fShadowColor"));
      pave.fCornerRadius = Num(v, "fCornerRadius");
      pave.fOption = Text(v, "fOption");
      pave.fName = Text(v, "fName");
   }

   static const char *Pave(TMemberReader &, TObject *&obj, Values_t &v)
   {
      PavePart(static_cast<TPave &>(*obj), v);
      return nullptr;
   }

   static void PaveTextPart(TMemberReader &r, TPaveText &pave, Values_t &v)
   {
      PavePart(pave, v);
      FillTAttText(pave, v);
      pave.fLabel = Text(v, "fLabel");
      pave.fLongest = Int_t(Num(v, "fLongest"));
      pave.fMargin = Float_t(Num(v, "fMargin"));
      // The lines were read inside the pave's record and become its own; the list that carried
      // them is emptied and, unless something refers to it, deleted.
      if (pave.fLines) MoveItems(r, pave, Pointer(v, "fLines"), *pave.fLines, kTRUE);
   }

   static const char *PaveText(TMemberReader &r, TObject *&obj, Values_t &v)
   {
      PaveTextPart(r, static_cast<TPaveText &>(*obj), v);
      return nullptr;
   }

   static const char *PaveStats(TMemberReader &r, TObject *&obj, Values_t &v)
   {
      auto &stats = static_cast<TPaveStats &>(*obj);
      PaveTextPart(r, stats, v);
      stats.SetOptFit(Int_t(Num(v, "fOptFit")));
      stats.SetOptStat(Int_t(Num(v, "fOptStat")));
      stats.SetStatFormat(Text(v, "fStatFormat"));
      return nullptr;
   }

   static const char *Legend(TMemberReader &r, TObject *&obj, Values_t &v)
   {
      auto &legend = static_cast<TLegend &>(*obj);
      PavePart(legend, v);
      FillTAttText(legend, v);
      // The entries pass to the legend, while the objects they point to do not (see LegendEntry).
      if (legend.fPrimitives) MoveItems(r, legend, Pointer(v, "fPrimitives"), *legend.fPrimitives, kTRUE);
      legend.fEntrySeparation = Float_t(Num(v, "fEntrySeparation"));
      legend.fMargin = Float_t(Num(v, "fMargin"));
      legend.SetNColumns(Int_t(Num(v, "fNColumns"))); // ROOT's warning for fewer than one
      legend.fColumnSeparation = Float_t(Num(v, "fColumnSeparation"));
      return nullptr;
   }

   // The entry's object is the one drawn in the pad: referred to, not owned.
   static const char *LegendEntry(TMemberReader &, TObject *&obj, Values_t &v)
   {
      auto &entry = static_cast<TLegendEntry &>(*obj);
      FillTObject(entry, v, "");
      FillTAttText(entry, v);
      FillTAttLine(entry, v);
      FillTAttFill(entry, v);
      FillTAttMarker(entry, v);
      // Null when the entry names no object or one of a class that is not rebuilt.
      entry.fObject = Pointer(v, "fObject");
      entry.fLabel = Text(v, "fLabel");
      entry.fOption = Text(v, "fOption");
      return nullptr;
   }

   // The prefix lets one function fill an axis of its own, with "", and the one inside a palette,
   // where "fAxis." finds "fAxis.fWmin".
   static void GaxisPart(TGaxis &axis, const Values_t &v, const std::string &p)
   {
      FillTObject(axis, v, p);
      FillTAttLine(axis, v, p);
      axis.fX1 = Num(v, p + "fX1");
      axis.fY1 = Num(v, p + "fY1");
      axis.fX2 = Num(v, p + "fX2");
      axis.fY2 = Num(v, p + "fY2");
      FillTAttText(axis, v, p);
      axis.fWmin = Num(v, p + "fWmin");
      axis.fWmax = Num(v, p + "fWmax");
      axis.fGridLength = Num(v, p + "fGridLength");
      axis.fTickSize = Float_t(Num(v, p + "fTickSize"));
      axis.fLabelOffset = Float_t(Num(v, p + "fLabelOffset"));
      axis.fLabelSize = Float_t(Num(v, p + "fLabelSize"));
      axis.fTitleOffset = Float_t(Num(v, p + "fTitleOffset"));
      axis.fTitleSize = Float_t(Num(v, p + "fTitleSize"));
      axis.fNdiv = Int_t(Num(v, p + "fNdiv"));
      axis.fLabelColor = Int_t(Num(v, p + "fLabelColor"));
      axis.fLabelFont = Int_t(Num(v, p + "fLabelFont"));
      axis.fChopt = Text(v, p + "fChopt");
      axis.fTitle = Text(v, p + "fTitle");
   }

   static const char *Gaxis(TMemberReader &, TObject *&obj, Values_t &v)
   {
      GaxisPart(static_cast<TGaxis &>(*obj), v, "");
      return nullptr;
   }

   // The histogram it belongs to is not known yet; FillHistogram sets it once the palette is among
   // the histogram's functions.
   static const char *PaletteAxis(TMemberReader &, TObject *&obj, Values_t &v)
   {
      auto &palette = static_cast<TPaletteAxis &>(*obj);
      PavePart(palette, v);
      GaxisPart(palette.fAxis, v, "fAxis.");
      return nullptr;
   }

   // The pad's own members and its primitives; a sub-pad's mother is the
   // pad it is drawn in.
   static void PadPart(TMemberReader &r, TPad &pad, Values_t &v)
   {
      FillTObject(pad, v, "");
      FillTAttLine(pad, v);
      FillTAttFill(pad, v);
      // In ROOT a margin setter ignores a value that reaches 1 together with the opposite margin.
      // Clearing top and right first keeps the margins of the fresh pad from getting in the way: a
      // saved bottom of 0.95 would be lost against a top of 0.1.
      pad.SetTopMargin(0);
      pad.SetRightMargin(0);
      pad.SetBottomMargin(Float_t(Num(v, "fBottomMargin")));
      pad.SetTopMargin(Float_t(Num(v, "fTopMargin")));
      pad.SetLeftMargin(Float_t(Num(v, "fLeftMargin")));
      pad.SetRightMargin(Float_t(Num(v, "fRightMargin")));
      pad.SetFrameFillColor(Color_t(Num(v, "fFrameFillColor")));
      pad.SetFrameLineColor(Color_t(Num(v, "fFrameLineColor")));
      pad.SetFrameFillStyle(Style_t(Num(v, "fFrameFillStyle")));
      pad.SetFrameLineStyle(Style_t(Num(v, "fFrameLineStyle")));
      pad.SetFrameLineWidth(Width_t(Num(v, "fFrameLineWidth")));
      pad.SetFrameBorderSize(Width_t(Num(v, "fFrameBorderSize")));
      pad.SetFrameBorderMode(Int_t(Num(v, "fFrameBorderMode")));
      pad.fX1 = Num(v, "fX1");
      pad.fY1 = Num(v, "fY1");
      pad.fX2 = Num(v, "fX2");
      pad.fY2 = Num(v, "fY2");
      pad.fUxmin = Num(v, "fUxmin");
      pad.fUymin = Num(v, "fUymin");
      pad.fUxmax = Num(v, "fUxmax");
      pad.fUymax = Num(v, "fUymax");
      pad.fXlowNDC = Num(v, "fXlowNDC");
      pad.fYlowNDC = Num(v, "fYlowNDC");
      pad.fXUpNDC = Num(v, "fXUpNDC");
      pad.fYUpNDC = Num(v, "fYUpNDC");
      pad.fWNDC = Num(v, "fWNDC");
      pad.fHNDC = Num(v, "fHNDC");
      pad.fNumber = Int_t(Num(v, "fNumber"));
      pad.fTickx = Int_t(Num(v, "fTickx"));
      pad.fTicky = Int_t(Num(v, "fTicky"));
      pad.fLogx = Int_t(Num(v, "fLogx"));
      pad.fLogy = Int_t(Num(v, "fLogy"));
      pad.fLogz = Int_t(Num(v, "fLogz"));
      pad.fBorderSize = Short_t(Num(v, "fBorderSize"));
      pad.fBorderMode = Short_t(Num(v, "fBorderMode"));
      pad.fModified = Num(v, "fModified") != 0;
      pad.fGridx = Num(v, "fGridx") != 0;
      pad.fGridy = Num(v, "fGridy") != 0;
      pad.fEditable = Num(v, "fEditable") != 0;
      pad.fName = Text(v, "fName");
      pad.fTitle = Text(v, "fTitle");
      const Value &items = v["fPrimitives.items"];
      for (std::size_t i = 0; i < items.fItems.size(); ++i) {
         TObject *item = items.fItems[i];
         // The colour table and the palette travel in the same list of primitives; RestoreColors
         // picks them up from there.
         if (!item || r.IsObjArray(item)) continue;
         if (auto *sub = dynamic_cast<TPad *>(item)) {
            // A pad is drawn in the one pad whose record holds it.
            if (!r.ReadInside(pad, sub) || sub->fMother) continue;
            sub->fMother = &pad;
         }
         // The first frame in the list becomes the pad's frame; it stays a primitive as well, as
         // do any later ones.
         if (auto *frame = dynamic_cast<TFrame *>(item); frame && !pad.fFrame) pad.fFrame = frame;
         // The pad only refers to its primitives for now. They remain in the pool until
         // SettleOwnership, once the whole record has been read.
         pad.fPrimitives->Add(item, items.fOptions[i].Data());
      }
      // A sub-pad is complete before the pad that holds it, so inner pads come before outer ones
      // in fPads.
      r.fPads.push_back(&pad);
   }

   static const char *Pad(TMemberReader &r, TObject *&obj, Values_t &v)
   {
      PadPart(r, static_cast<TPad &>(*obj), v);
      return nullptr;
   }

   // Goes down only into sub-pads whose mother is this pad. PadPart gives a pad one mother and
   // lists it there once, so each is reached once and the recursion ends.
   static void SetCanvas(TPad &pad, TCanvas *canvas)
   {
      pad.fCanvas = canvas;
      for (TObject *obj : *pad.fPrimitives)
         if (auto *sub = dynamic_cast<TPad *>(obj); sub && sub->fMother == &pad) SetCanvas(*sub, canvas);
   }

   // As TCanvas::Streamer reads: the colours saved with the canvas are
   // defined again (those of the same number take the saved RGB), the
   // saved palette becomes the current one, and the two arrays are not
   // primitives.
   static void RestoreColors(TMemberReader &r, const Value &items)
   {
      TList *colors = nullptr, *palette = nullptr;
      // The two arrays are told apart by name: "ListOfColors" is the table, and any other array
      // counts as the palette, the last one if there are several.
      for (TObject *item : items.fItems)
         if (r.IsObjArray(item)) (std::strcmp(item->GetName(), "ListOfColors") == 0 ? colors : palette) =
                                    static_cast<TList *>(item);
      if (!colors) return;
      for (TObject *obj : *colors) {
         // The table holds each colour at its number, as ROOT's list of
         // colours does; one elsewhere is a corrupt record's (whose number
         // would size the colour table).
         auto *saved = dynamic_cast<TColor *>(obj);
         // A colour met first in the table and again in the palette keeps its slot in the table.
         // Number 632 at slot 632 is accepted; the same number at slot 5 is passed over.
         const auto slot = r.fObjArraySlots.find(obj);
         if (!saved || slot == r.fObjArraySlots.end() || slot->second != saved->GetNumber()) continue;
         if (TColor *current = TColor::GetColorByIndex(saved->GetNumber()))
            current->SetRGB(saved->GetRed(), saved->GetGreen(), saved->GetBlue());
         else
            new TColor(saved->GetNumber(), saved->GetRed(), saved->GetGreen(), saved->GetBlue(), saved->GetName(),
                       saved->GetAlpha());
      }
      if (palette && palette->GetSize() > 0) {
         std::vector<Int_t> numbers;
         // The palette refers to colours by number. If one of the numbers has no colour after the
         // step above, the current palette stays as it is.
         Bool_t defined = kTRUE;
         for (TObject *obj : *palette)
            if (auto *saved = dynamic_cast<TColor *>(obj)) {
               numbers.push_back(saved->GetNumber());
               defined = defined && TColor::GetColorByIndex(saved->GetNumber());
            }
         if (!numbers.empty() && defined) TColor::SetPalette(Int_t(numbers.size()), numbers.data());
      }
   }

   static const char *Canvas(TMemberReader &r, TObject *&obj, Values_t &v)
   {
      auto &canvas = static_cast<TCanvas &>(*obj);
      PadPart(r, canvas, v);
      canvas.fCw = UInt_t(Num(v, "fCw"));
      canvas.fCh = UInt_t(Num(v, "fCh"));
      canvas.fWindowWidth = UInt_t(Num(v, "fWindowWidth"));
      canvas.fWindowHeight = UInt_t(Num(v, "fWindowHeight"));
      // Comes from the running session, not from the record.
      canvas.fBatch = gROOT->IsBatch();
      // A canvas is its own mother, as in ROOT.
      canvas.fMother = &canvas;
      // Must follow PadPart, which has linked the sub-pads to their mothers by now.
      SetCanvas(canvas, &canvas);
      RestoreColors(r, v["fPrimitives.items"]);
      return nullptr;
   }
};

// The classes read back: the fresh object that the member table is walked
// on (a formula, for TF1, whose members follow the formula's layout), and
// its setter.
const TMemberReader::Fill::Kind *TMemberReader::Fill::Find(const std::string &className)
{
   using F = TMemberReader::Fill;
   // A new class needs a row here and an entry in TBufferJSON's member table, whose version
   // ReadVersion compares with the record's. TObjArray has no row because ReadObjectAny handles it
   // itself.
   static const Kind kKinds[] = {
      {"TH1F", &New<TH1F>, &F::Histogram<TH1F>},
      {"TH1D", &New<TH1D>, &F::Histogram<TH1D>},
      {"TH2D", &New<TH2D>, &F::Histogram<TH2D>},
      {"TGraph", &New<TGraph>, &F::Graph},
      {"TGraph2D", &New<TGraph2D>, &F::Graph2D},
      {"TF1", [] { return static_cast<TObject *>(new TF1("", "0", 0, 1)); }, &F::Function},
      {"THStack", &New<THStack>, &F::Stack},
      {"TList", &New<TList>, &F::List},
      {"TColor", &New<TColor>, &F::Color},
      {"TBox", &New<TBox>, &F::Box},
      {"TWbox", &New<TWbox>, &F::Wbox},
      {"TFrame", &New<TFrame>, &F::Wbox},
      {"TLine", &New<TLine>, &F::Line},
      {"TText", &New<TText>, &F::Text_},
      {"TLatex", &New<TLatex>, &F::Latex},
      {"TPave", &New<TPave>, &F::Pave},
      {"TPaveText", &New<TPaveText>, &F::PaveText},
      {"TPaveStats", &New<TPaveStats>, &F::PaveStats},
      {"TLegend", [] { return static_cast<TObject *>(new TLegend(0, 0, 1, 1)); }, &F::Legend},
      {"TLegendEntry", &New<TLegendEntry>, &F::LegendEntry},
      {"TGaxis", &New<TGaxis>, &F::Gaxis},
      {"TPaletteAxis", &New<TPaletteAxis>, &F::PaletteAxis},
      {"TPad", &New<TPad>, &F::Pad},
      {"TCanvas", [] { return static_cast<TObject *>(new TCanvas(kFALSE)); }, &F::Canvas},
   };
   for (const Kind &kind : kKinds)
      if (className == kind.fClass) return &kind;
   return nullptr;
}

// tagOffset is added to positions in the buffer when tags are worked out: ROOT counts them from
// the start of the record, while the buffer may begin after the key's header.
TMemberReader::TMemberReader(const std::string &buffer, Int_t tagOffset) : fBuffer(buffer), fTagOffset(tagOffset) {}

TMemberReader::~TMemberReader()
{
   // After a successful ReadObject the pool and the list of pads are empty, so the objects handed
   // to the caller are not touched.
   DeleteAll();
}

Bool_t TMemberReader::CanRead(const char *className)
{
   return Fill::Find(className) != nullptr;
}

// The caller owns the result. Null comes with an error already reported: here for a class without
// a setter, by Fail for a malformed record.
TObject *TMemberReader::ReadObject(const char *className)
{
   if (!Fill::Find(className)) {
      Error("TKey::ReadObj", "Cannot create new object of class %s", className);
      return nullptr;
   }
   TObject *obj = nullptr;
   try {
      // The key's object has no tag of its own: a reference to it is not
      // written by ROOT's WriteObjectAny.
      obj = ReadNew(className, 0);
   } catch (const Failure &) {
      DeleteAll();
      return nullptr;
   }
   // Reached only when the whole record was read; until then the reader itself owns every object
   // that no holder has taken.
   SettleOwnership(*obj);
   return obj;
}

/// Only an object read inside the holder's record (after the holder
/// began) is taken: ownership then follows the nesting of the records,
/// and no reference, however corrupt, makes an object own itself or its
/// owner.
Bool_t TMemberReader::Adopt(const TObject &holder, TObject *obj)
{
   // The nesting is tested first, so a refused object stays in the pool. The result is also false
   // for an object that has an owner already, since Release no longer finds it.
   return ReadInside(holder, obj) && Release(obj);
}

Bool_t TMemberReader::Release(TObject *obj)
{
   // Searches from the end, where the objects read last are. An object that is not found has been
   // taken already or was never read here.
   for (auto it = fPool.rbegin(); it != fPool.rend(); ++it)
      if (it->get() == obj) {
         it->release();
         // A reverse iterator's base() points one element further on, so next(it).base() is the
         // element just found. release() came first, so erasing the empty pointer deletes nothing.
         fPool.erase(std::next(it).base());
         return kTRUE;
      }
   return kFALSE;
}

/// An object that served its holder's reading only (a list whose objects
/// went to the holder) is deleted, unless something refers to it: a
/// later reference to it gives null.
void TMemberReader::Discard(const TObject &holder, TObject &obj)
{
   if (fReferenced.count(&obj) || !Adopt(holder, &obj)) return;
   // The tag is kept with a null object instead of being erased: ReadObjectAny treats an unknown
   // tag as a corrupt record.
   for (auto &tagged : fObjectTags)
      if (tagged.second == &obj) tagged.second = nullptr;
   // Both tables go by address, and a later object may be given the same one, so the entries must
   // go before the delete.
   fReadOrder.erase(&obj);
   fObjArrays.erase(std::remove(fObjArrays.begin(), fObjArrays.end(), &obj), fObjArrays.end());
   delete &obj;
}

Bool_t TMemberReader::ReadInside(const TObject &holder, const TObject *obj) const
{
   // Numbers are given out when the reading of an object begins. With a canvas at 1, its sub-pad
   // at 2 and a box in that at 3, the box lies inside both, and the canvas not inside the pad.
   // While a setter runs, its object is the last one finished, so each higher number belongs to
   // something read within it. An object is not inside itself.
   const auto inner = fReadOrder.find(obj), outer = fReadOrder.find(&holder);
   return inner != fReadOrder.end() && outer != fReadOrder.end() && inner->second > outer->second;
}

// The arrays are kept as plain TLists, so fObjArrays is the one thing that tells them from real
// lists.
Bool_t TMemberReader::IsObjArray(const TObject *obj) const
{
   return obj && std::find(fObjArrays.begin(), fObjArrays.end(), obj) != fObjArrays.end();
}

/// The pads delete the primitives marked kCanDelete, as in ROOT; the
/// colour arrays of a canvas are done with; whatever else no object took
/// goes with a canvas. Outside a canvas it is left, as ROOT leaves it.
void TMemberReader::SettleOwnership(TObject &top)
{
   // A primitive that its pad would delete (kCanDelete, or a sub-pad) but
   // that the pad's record does not hold, or that another object owns, is
   // only a corrupt record's: it is taken out of the pad, so that nothing
   // is deleted twice and no pad outlives its mother.
   for (TPad *pad : fPads) {
      std::vector<TObject *> own, foreign;
      for (TObject *obj : *pad->GetListOfPrimitives()) {
         auto *sub = dynamic_cast<TPad *>(obj);
         // Other primitives are only referred to by the pad; those nobody owns are dealt with at
         // the end of this function.
         if (!obj->TestBit(TObject::kCanDelete) && !sub) continue;
         // An object drawn twice in the pad was adopted at its first entry. A second Adopt would
         // fail and wrongly count it as foreign.
         if (std::find(own.begin(), own.end(), obj) != own.end()) continue;
         if (obj->TestBit(TObject::kCanDelete) && Adopt(*pad, obj))
            own.push_back(obj);
         else
            foreign.push_back(obj);
      }
      // Removal waits until the walk over the list is over, so that the list does not change under
      // its iterator.
      for (TObject *obj : foreign) {
         // Repeats until nothing is removed, as the object may be listed more than once.
         while (pad->GetListOfPrimitives()->Remove(obj)) {
         }
         // The frame is a second pointer to a primitive and would outlive its entry in the list.
         if (pad->fFrame == obj) pad->fFrame = nullptr;
         if (auto *sub = dynamic_cast<TPad *>(obj); sub && sub->fMother == pad) sub->fMother = nullptr;
      }
   }
   // Has to come before the loop over the pool below, which would otherwise hand a canvas to
   // itself.
   Release(&top);
   // A list read on its own owns its objects, and the lists among them
   // theirs (unless one is owned by another of them).
   if (auto *list = dynamic_cast<TList *>(&top)) OwnItems(*list);
   for (const TObject *array : fObjArrays) {
      auto *list = const_cast<TList *>(static_cast<const TList *>(array));
      // The arrays let go of their entries first, since both the arrays and the colours are
      // deleted with the pool.
      list->Clear("nodelete");
   }
   auto *canvas = dynamic_cast<TCanvas *>(&top);
   for (auto &obj : fPool) {
      // These stay in the pool and are deleted by fPool.clear() below; RestoreColors has already
      // used what they hold.
      if (IsObjArray(obj.get()) || dynamic_cast<TColor *>(obj.get())) continue;
      if (canvas)
         canvas->fReadObjects.push_back(std::move(obj));
      else
         obj.release();
   }
   fObjArrays.clear();
   fObjArraySlots.clear();
   fPads.clear();
   fPool.clear();
   fReadOrder.clear();
   fReferenced.clear();
}

void TMemberReader::OwnItems(TList &list)
{
   Bool_t all = kTRUE;
   for (TObject *obj : list) {
      const Bool_t taken = Adopt(list, obj);
      // Goes down only into a list that was taken just now, so one that can be reached in two ways
      // is handled once.
      if (auto *inner = dynamic_cast<TList *>(obj); taken && inner) OwnItems(*inner);
      all = all && taken;
   }
   // Ownership holds for the whole list or not at all: with one item that belongs elsewhere, the
   // list must not delete its items.
   list.SetOwner(all);
}

/// After a failure: the pads let go of their primitives (each object is
/// deleted once, by the reader or by the object that took it), then what
/// was read is deleted, the latest first.
void TMemberReader::DeleteAll()
{
   for (TPad *pad : fPads) pad->GetListOfPrimitives()->Clear("nodelete");
   for (const TObject *array : fObjArrays) const_cast<TList *>(static_cast<const TList *>(array))->Clear("nodelete");
   fPads.clear();
   fObjArrays.clear();
   fObjArraySlots.clear();
   while (!fPool.empty()) fPool.pop_back();
   fObjectTags.clear();
   fReadOrder.clear();
   fReferenced.clear();
}

// Reports the error and then throws, so it never returns and callers need no return after it.
// Failure carries no text because the message is out already.
void TMemberReader::Fail(const char *location, const char *fmt, ...)
{
   std::va_list va;
   va_start(va, fmt);
   ErrorHandler(kError, location, fmt, va);
   va_end(va);
   throw Failure{};
}

// Lets a caller use the Read functions directly and get false where they would throw. Unlike
// ReadObject, it leaves the pool as it is.
Bool_t TMemberReader::Guard(const std::function<void()> &body)
{
   try {
      body();
   } catch (const Failure &) {
      return kFALSE;
   }
   return kTRUE;
}

void TMemberReader::Need(std::size_t n)
{
   // Compares with what is left instead of adding to fPos, so a huge n cannot wrap around. This
   // relies on fPos never passing the end: with 100 bytes and fPos at 97, Need(4) fails because
   // only 3 remain.
   if (n > fBuffer.size() - fPos)
      Fail("TBufferFile::CheckCount", "buffer offset too large (larger than %d)", Int_t(fBuffer.size()));
}

UInt_t TMemberReader::ReadUInt()
{
   Need(4);
   const UInt_t value = TBufferFile::ReadBig(fBuffer, fPos, 4);
   fPos += 4;
   return value;
}

UShort_t TMemberReader::ReadUShort()
{
   Need(2);
   const UShort_t value = UShort_t(TBufferFile::ReadBig(fBuffer, fPos, 2));
   fPos += 2;
   return value;
}

UChar_t TMemberReader::ReadUChar()
{
   Need(1);
   return static_cast<UChar_t>(fBuffer[fPos++]);
}

Double_t TMemberReader::ReadDouble()
{
   Need(8);
   // ReadSeek in its 64-bit form serves as a plain reader of 8 bytes; memcpy then takes the same
   // bits as a double.
   const ULong64_t bits = ULong64_t(TBufferFile::ReadSeek(fBuffer, fPos, kTRUE));
   fPos += 8;
   Double_t value;
   std::memcpy(&value, &bits, sizeof(value));
   return value;
}

Long64_t TMemberReader::ReadLong64()
{
   Need(8);
   const Long64_t value = TBufferFile::ReadSeek(fBuffer, fPos, kTRUE);
   fPos += 8;
   return value;
}

// The count is a word with a flag bit, and its other bits give the bytes that follow the word: the
// flag plus 16 skips 16 bytes.
void TMemberReader::SkipCounted()
{
   const UInt_t count = ReadUInt();
   if (!(count & TBufferFile::kByteCountMask)) Fail("TBufferFile::ReadVersion", "no byte count where one belongs");
   Need(count & ~TBufferFile::kByteCountMask);
   fPos += count & ~TBufferFile::kByteCountMask;
}

// Returns the class of the object passed over, or an empty string for a null pointer or a
// reference, which have no body to skip.
std::string TMemberReader::SkipObjectAny()
{
   const UInt_t tag = ReadUInt();
   if (tag == 0 || !(tag & TBufferFile::kByteCountMask)) return std::string();
   const std::size_t end = fPos + (tag & ~TBufferFile::kByteCountMask);
   if (end > fBuffer.size())
      Fail("TBufferFile::CheckCount", "buffer offset too large (larger than %d)", Int_t(fBuffer.size()));
   // The class tag is read and not skipped, because the name may stand here in full and later tags
   // refer back to it.
   std::string className = ReadClassTag(end);
   fPos = end;
   return className;
}

/// A class tag: the class's name on its first use, later a reference.
std::string TMemberReader::ReadClassTag(std::size_t end)
{
   // A class is known by the position of its first tag word, so this is worked out before the word
   // is read: offset 60 and position 40 give 100 plus kMapOffset.
   const UInt_t classTag = UInt_t(fTagOffset) + UInt_t(fPos) + TBufferFile::kMapOffset;
   const UInt_t clTag = ReadUInt();
   if (clTag == TBufferFile::kNewClassTag) {
      const std::size_t nul = fBuffer.find('\0', fPos);
      // The name has to end within its own object; a zero byte found further on belongs to
      // something else.
      if (nul == std::string::npos || nul >= end)
         Fail("TBufferFile::ReadClass", "class name runs past the object's end");
      std::string className = fBuffer.substr(fPos, nul - fPos);
      fPos = nul + 1;
      fClassTags[classTag] = className;
      return className;
   }
   // A later use holds the class flag and the number under which the name was filed. Without the
   // flag, or with a number not filed, the record is corrupt.
   const auto known = fClassTags.find(clTag & ~TBufferFile::kClassMask);
   if (!(clTag & TBufferFile::kClassMask) || known == fClassTags.end())
      Fail("TBufferFile::ReadClass", "got wrong class tag: %u", clTag);
   return known->second;
}

Float_t TMemberReader::ReadFloat()
{
   const UInt_t bits = ReadUInt();
   Float_t value;
   std::memcpy(&value, &bits, sizeof(value));
   return value;
}

TString TMemberReader::ReadTString()
{
   TString text;
   if (!TBufferFile::ReadString(fBuffer, fPos, text))
      Fail("TBufferFile::ReadTString", "string longer than the buffer (larger than %d)", Int_t(fBuffer.size()));
   return text;
}

// Returns the position where the object must end, or 0 without a byte count, which CheckByteCount
// takes as nothing to check. The count starts after its own word and includes the version: a word
// at 20 that says 30 gives 24 + 30 = 54.
std::size_t TMemberReader::ReadVersion(const char *className, Bool_t withCount)
{
   std::size_t end = 0;
   if (withCount) {
      const UInt_t count = ReadUInt();
      if (!(count & TBufferFile::kByteCountMask))
         Fail("TBufferFile::ReadVersion", "no byte count for an object of class %s", className);
      end = fPos + (count & ~TBufferFile::kByteCountMask);
      if (end > fBuffer.size())
         Fail("TBufferFile::CheckCount", "buffer offset too large (larger than %d)", Int_t(fBuffer.size()));
   }
   const Version_t version = Version_t(ReadUShort());
   // Without a class name any version passes, as for collections and structs.
   const Version_t known = className ? TBufferJSON::ClassVersion(className) : version;
   // The member table knows one layout per class, so an older or a newer version would be read at
   // the wrong offsets and is refused.
   if (version != known)
      Fail("TBufferFile::ReadClassBuffer", "Could not find the StreamerInfo for version %d of the class %s", version,
           className);
   return end;
}

void TMemberReader::CheckByteCount(std::size_t end, const char *className)
{
   if (end == 0 || fPos == end) return;
   Fail("TBufferFile::CheckByteCount", "object of class %s read too %s bytes: %d instead of %d", className,
        fPos < end ? "few" : "many", Int_t(fPos), Int_t(end));
}

// Base adds nothing to the prefix, so the members of an object and of its bases lie on one level,
// and a number read later replaces an earlier one of the same name.
TMemberReader::Value &TMemberReader::Put(const char *name)
{
   return (*fValues)[fPrefix + name];
}

// The counter is looked up under the current prefix, so it has to come before its array in the
// member table; one not read yet counts as 0.
Double_t TMemberReader::Counter(const char *counter) const
{
   const auto it = fValues->find(fPrefix + counter);
   return it == fValues->end() ? 0 : it->second.fNumber;
}

// obj only selects the layout: the Member functions here ignore the values passed to them, and the
// setter fills the object later. The outer table and prefix are not put back after a Failure,
// since ReadObject then gives up the whole record.
void TMemberReader::StreamIn(TObject &obj, Values_t &values, const std::string &prefix)
{
   Values_t *const outer = fValues;
   const std::string outerPrefix = fPrefix;
   fValues = &values;
   fPrefix = prefix;
   const std::size_t end = ReadVersion(obj.ClassName(), kTRUE);
   TBufferJSON::StreamMembers(*this, obj);
   CheckByteCount(end, obj.ClassName());
   fValues = outer;
   fPrefix = outerPrefix;
}

TObject *TMemberReader::ReadObjectAny()
{
   // Later references name an object by the position of its first word, so that is kept before
   // anything is read.
   const std::size_t start = fPos;
   // The word has three meanings: 0 is a null pointer, a number without the count flag refers to
   // an object read before, and one with the flag begins a new object.
   const UInt_t tag = ReadUInt();
   if (tag == 0) return nullptr;
   if (!(tag & TBufferFile::kByteCountMask)) {
      const auto known = fObjectTags.find(tag);
      if (known == fObjectTags.end())
         Fail("TBufferFile::ReadObjectAny", "reference to an object not read before (tag %u)", tag);
      // An object that is referred to must outlive its first use; Discard and ReadNew look here
      // before they delete one.
      if (known->second) fReferenced.insert(known->second);
      return known->second;
   }
   const std::size_t end = fPos + (tag & ~TBufferFile::kByteCountMask);
   if (end > fBuffer.size())
      Fail("TBufferFile::CheckCount", "buffer offset too large (larger than %d)", Int_t(fBuffer.size()));
   const std::string className = ReadClassTag(end);
   const UInt_t objectTag = UInt_t(fTagOffset) + UInt_t(start) + TBufferFile::kMapOffset;
   // Each object inside another is read by a call inside the other's: a
   // record nested past any scene's depth is refused before the stack ends.
   if (fDepth >= kMaxDepth)
      Fail("TBufferFile::ReadObjectAny", "objects nested deeper than %d in the record", kMaxDepth);
   // The destructor lowers the depth on every way out, a thrown Failure included.
   struct Level {
      Int_t &fDepth;
      explicit Level(Int_t &depth) : fDepth(depth) { ++fDepth; }
      ~Level() { --fDepth; }
   } level(fDepth);
   TObject *obj = nullptr;
   if (className == "TObjArray") {
      obj = ReadObjArray(end, objectTag);
   } else if (Fill::Find(className)) {
      obj = ReadNew(className, objectTag);
   } else {
      // A class not rebuilt here: skipped whole by its byte count.
      fObjectTags[objectTag] = nullptr;
      // The null filed for its tag makes a later reference to this object give null, where an
      // unknown tag would fail the whole record.
      fPos = end;
      return nullptr;
   }
   CheckByteCount(end, className.c_str());
   return obj;
}

TObject *TMemberReader::ReadNew(const std::string &className, UInt_t objectTag)
{
   const Fill::Kind *kind = Fill::Find(className);
   // The object goes into the pool before anything is read, so a Failure further on finds it there
   // and deletes it.
   fPool.emplace_back(kind->fNew());
   TObject *obj = fPool.back().get();
   // Numbered before its members are read, so everything nested in it gets a higher number; Adopt
   // depends on that.
   fReadOrder[obj] = ++fReadCount;
   // Filed before the members too, since an object inside may refer back to the one that holds it.
   // Tag 0 marks the key's own object, which has none.
   if (objectTag) fObjectTags[objectTag] = obj;
   Values_t values;
   StreamIn(*obj, values, "");
   TObject *filled = obj;
   const char *fault = kind->fFill(*this, filled, values);
   if (filled != obj) {
      // The setter made the object anew: it takes the fresh one's place,
      // and the fresh one goes unless something refers to it already.
      fPool.emplace_back(filled);
      // The new object inherits the number of the old one, so it ranks the same against its holder
      // and its contents.
      fReadOrder[filled] = fReadOrder[obj];
      if (objectTag) fObjectTags[objectTag] = filled;
      if (!fReferenced.count(obj)) {
         fReadOrder.erase(obj);
         Release(obj);
         delete obj;
      }
   }
   // Checked only after the swap, so that an object made by the setter is already in the pool when
   // Fail throws. The message reads, for example, "object of class TGraph has points that do not
   // match their count".
   if (fault) Fail("TBufferFile::ReadClassBuffer", "object of class %s has %s", className.c_str(), fault);
   return filled;
}

/// The TObject part (no byte count), the name, the count, the lower
/// bound, then the objects.
TObject *TMemberReader::ReadObjArray(std::size_t end, UInt_t objectTag)
{
   // The end is not needed from here, because ReadObjectAny checks the array's byte count after
   // the call.
   ReadVersion("TObjArray", kTRUE);
   fPool.emplace_back(new TList);
   auto *list = static_cast<TList *>(fPool.back().get());
   fReadOrder[list] = ++fReadCount;
   fObjArrays.push_back(list);
   fObjectTags[objectTag] = list;
   ReadVersion("TObject", kFALSE);
   // The unique ID and the bits of the array are passed over.
   ReadUInt();
   ReadUInt();
   list->SetName(ReadTString().Data());
   const Int_t n = Int_t(ReadUInt());
   ReadUInt();
   // Each entry takes at least a 4-byte tag, so 10 remaining bytes hold 2 entries at most. The
   // product is formed in doubles, so it cannot overflow.
   if (n < 0 || Double_t(n) * 4 > Double_t(end - fPos))
      Fail("TObjArray::Streamer", "array of %d objects longer than its byte count", n);
   // The index counts null entries too, although the list leaves them out, so the slots recorded
   // are positions in the array as it was written.
   for (Int_t i = 0; i < n; ++i)
      if (TObject *obj = ReadObjectAny()) {
         list->Add(obj);
         fObjArraySlots.emplace(obj, i); // the first array's slot of the object
      }
   return list;
}

// ---------------------------------------------------------------- members

void TMemberReader::Base(const char *className, const Body_t &body)
{
   // A TArray base is streamed without a version or a byte count, so its body starts at once.
   if (std::strncmp(className, "TArray", 6) == 0) {
      body();
      return;
   }
   // TObject has a version but no byte count; the end is then 0 and the check after the body
   // passes.
   const Bool_t isTObject = std::strcmp(className, "TObject") == 0;
   const std::size_t end = ReadVersion(className, !isTObject);
   body();
   CheckByteCount(end, className);
}

// In all these overloads the value passed in is ignored and only its type matters, as it selects
// how many bytes are read. The cast restores the sign: four bytes of all ones are stored as -1
// here and as 4294967295 by the UInt_t overload.
void TMemberReader::Member(const char *name, Int_t, const char *)
{
   Put(name).fNumber = Int_t(ReadUInt());
}

void TMemberReader::Member(const char *name, UInt_t, const char *)
{
   Put(name).fNumber = ReadUInt();
}

void TMemberReader::Member(const char *name, Short_t, const char *)
{
   Put(name).fNumber = Short_t(ReadUShort());
}

void TMemberReader::Member(const char *name, UShort_t, const char *)
{
   Put(name).fNumber = ReadUShort();
}

void TMemberReader::Member(const char *name, Double_t, const char *)
{
   Put(name).fNumber = ReadDouble();
}

void TMemberReader::Member(const char *name, Float_t, const char *)
{
   Put(name).fNumber = ReadFloat();
}

void TMemberReader::Member(const char *name, Bool_t, const char *)
{
   Put(name).fNumber = ReadUChar() != 0;
}

void TMemberReader::Member(const char *name, const char *)
{
   Put(name).fText = ReadTString();
}

/// A TArray: its length, then the values; a C array: whether it exists,
/// then as many values as its counter says. Floats are kept as doubles.
void TMemberReader::ReadArray(const char *name, const char *counter, Bool_t floats)
{
   // When the byte for a C array is 0, no values follow and the array is empty, whatever its
   // counter says.
   const Double_t n = counter ? (ReadUChar() ? Counter(counter) : 0) : Int_t(ReadUInt());
   // Tested before the resize, so that a corrupt length cannot ask for memory the record could
   // never fill: 1000 doubles need 8000 bytes still to come.
   if (n < 0 || n * (floats ? 4 : 8) > Double_t(fBuffer.size() - fPos))
      Fail("TBufferFile::ReadFastArray", "array %s of %g values longer than the buffer", name, n);
   std::vector<Double_t> &values = Put(name).fArray;
   values.resize(std::size_t(n));
   for (Double_t &value : values) value = floats ? ReadFloat() : ReadDouble();
}

void TMemberReader::MemberArray(const char *name, const Double_t *, Int_t, const char *counter)
{
   ReadArray(name, counter, kFALSE);
}

void TMemberReader::MemberArray(const char *name, const Float_t *, Int_t, const char *counter)
{
   ReadArray(name, counter, kTRUE);
}

void TMemberReader::MemberVector(const char *name, const std::vector<Double_t> &, const char *type)
{
   const std::size_t end = ReadVersion(nullptr, kTRUE);
   const Int_t n = Int_t(ReadUInt());
   // Only doubles are decoded here, so a vector of any other type is accepted only when it is
   // empty.
   if (n < 0 || (n > 0 && std::strcmp(type, "vector<double>") != 0) || Double_t(n) * 8 > Double_t(end - fPos))
      Fail("TBufferFile::ReadFastArray", "collection %s of %d values does not fit its byte count", name, n);
   std::vector<Double_t> &values = Put(name).fArray;
   values.resize(std::size_t(n));
   for (Double_t &value : values) value = ReadDouble();
   CheckByteCount(end, type);
}

void TMemberReader::MemberStrings(const char *name, const std::vector<TString> &)
{
   const std::size_t end = ReadVersion(nullptr, kTRUE);
   const Int_t n = Int_t(ReadUInt());
   // Even an empty string takes its length byte, so there cannot be more strings than bytes left.
   if (n < 0 || Double_t(n) > Double_t(end - fPos))
      Fail("TBufferFile::ReadFastArray", "collection %s of %d strings does not fit its byte count", name, n);
   Value &value = Put(name);
   for (Int_t i = 0; i < n; ++i) value.fOptions.push_back(ReadTString());
   CheckByteCount(end, "vector<string>");
}

void TMemberReader::MemberParameterMap(const char *name, const std::vector<TString> &)
{
   const std::size_t end = ReadVersion(nullptr, kTRUE);
   const Int_t n = Int_t(ReadUInt());
   // A pair takes at least 5 bytes, one for the length of the name and four for the integer.
   if (n < 0 || Double_t(n) * 5 > Double_t(end - fPos))
      Fail("TBufferFile::ReadFastArray", "collection %s of %d pairs does not fit its byte count", name, n);
   Value &value = Put(name);
   for (Int_t i = 0; i < n; ++i) {
      value.fOptions.push_back(ReadTString());
      ReadUInt();
   }
   CheckByteCount(end, "map<TString,int,TFormulaParamOrder>");
}

void TMemberReader::MemberNull(const char *name, const char *)
{
   // The writer puts null here, but a record may hold an object, so the pointer is read in full.
   Put(name).fObject = ReadObjectAny();
}

void TMemberReader::MemberObject(const char *name, const TObject &obj)
{
   // The nested object shares the table of its holder under a longer prefix: the bin count of
   // fXaxis becomes "fXaxis.fNbins".
   StreamIn(const_cast<TObject &>(obj), *fValues, fPrefix + name + ".");
}

// An ordinary pointer is read with its tag and class name and may be null or a reference. A
// preallocated one has neither: the object follows directly, and its values go into the holder's
// table under the member's name.
void TMemberReader::MemberPointer(const char *name, const TObject *obj, const char *, Bool_t preallocated)
{
   if (!preallocated) {
      Put(name).fObject = ReadObjectAny();
      return;
   }
   // When the fresh object has nothing there to walk on, an empty list supplies the layout.
   TList empty;
   StreamIn(obj ? const_cast<TObject &>(*obj) : empty, *fValues, fPrefix + name + ".");
}

void TMemberReader::MemberList(const char *name, const TList &list, Bool_t withColors)
{
   const std::string outer = fPrefix;
   fPrefix += std::string(name) + ".";
   const std::size_t end = ReadVersion("TList", kTRUE);
   ListMembers(list, withColors);
   CheckByteCount(end, "TList");
   fPrefix = outer;
}

void TMemberReader::MemberStruct(const char *name, const char *typeName, const Body_t &body)
{
   // A type name ending in '*' means that a count word and a class tag come before the struct
   // itself.
   const Bool_t pointer = typeName[std::strlen(typeName) - 1] == '*';
   std::size_t outerEnd = 0;
   if (pointer) {
      const UInt_t count = ReadUInt();
      // A null pointer leaves nothing in the table, so its members later read as 0 or empty. The
      // prefix is not changed yet and needs no restoring.
      if (count == 0) return;
      outerEnd = fPos + (count & ~TBufferFile::kByteCountMask);
      if (outerEnd > fBuffer.size())
         Fail("TBufferFile::CheckCount", "buffer offset too large (larger than %d)", Int_t(fBuffer.size()));
      // The name is not used, but the call records it for later tags that refer back to it.
      ReadClassTag(outerEnd);
   }
   const std::string outer = fPrefix;
   fPrefix += std::string(name) + ".";
   const std::size_t end = ReadVersion(nullptr, kTRUE);
   body();
   CheckByteCount(end, typeName);
   // For a struct held by value outerEnd is still 0, and this check passes.
   CheckByteCount(outerEnd, typeName);
   fPrefix = outer;
}

/// As TList::Streamer reads: the TObject part, the name, the count, then
/// each object with its option.
void TMemberReader::ListMembers(const TList &, Bool_t)
{
   Base("TObject", [&] {
      Member("fUniqueID", UInt_t(0));
      Member("fBits", UInt_t(0));
   });
   Put("fName").fText = ReadTString();
   const Int_t n = Int_t(ReadUInt());
   // An item takes at least 5 bytes: a 4-byte tag and the length byte of its option.
   if (n < 0 || Double_t(n) * 5 > Double_t(fBuffer.size() - fPos))
      Fail("TList::Streamer", "list of %d objects longer than the buffer", n);
   // The reference stays good while the items are read, as each object among them is read into a
   // table of its own.
   Value &items = Put("items");
   for (Int_t i = 0; i < n; ++i) {
      items.fItems.push_back(ReadObjectAny());
      items.fOptions.push_back(ReadTString());
   }
}
