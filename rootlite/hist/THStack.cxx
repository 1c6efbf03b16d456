/*
 * Draws a list of histograms either cumulated or superimposed over a common frame. Draw puts the
 * stack into the pad; Paint then derives the frame and, when stacking, the running sums from the
 * member list. Sums and frame are caches, built on first need and dropped by Modified, which Add
 * calls, while the user limits live beside them and survive. Member histograms are referenced,
 * never deleted here.
 */
#include "THStack.h"

#include "TDirectory.h"
#include "TH1.h"
#include "TH1F.h"
#include "TList.h"
#include "TMath.h"
#include "TROOT.h"
#include "TString.h"
#include "TStyle.h"
#include "TVirtualPad.h"

#include <algorithm>

THStack::THStack() : fHists(new TList) {}

THStack::THStack(const char *name, const char *title) : TNamed(name, title), fHists(new TList) {}

// The copy refers to the same histograms with their options and takes over the user limits; sums
// and frame start empty and are rebuilt on demand.
THStack::THStack(const THStack &hstack)
   : TNamed(hstack), fHists(new TList), fMaximum(hstack.fMaximum), fMinimum(hstack.fMinimum)
{
   for (TObjLink *lnk = hstack.fHists->FirstLink(); lnk; lnk = lnk->Next())
      fHists->Add(lnk->GetObject(), lnk->GetOption());
}

THStack::~THStack()
{
   fHists->Clear("nodelete");
   delete fHists;
}

TObject *THStack::Clone(const char *newname) const
{
   auto *copy = new THStack(*this);
   if (newname && *newname) copy->SetName(newname);
   return copy;
}

void THStack::Add(TH1 *h, Option_t *option)
{
   if (!h) return;
   if (h->GetDimension() > 2) {
      Error("Add", "THStack supports only 1-d and 2-d histograms");
      return;
   }
   fHists->Add(h, option);
   Modified();
}

Int_t THStack::GetNhists() const
{
   return fHists->GetSize();
}

void THStack::BuildStack()
{
   // A non-empty fStack is taken as current, so after a change to a member's contents Modified
   // must be called before the sums are used again.
   if (!fStack.empty() || fHists->GetSize() == 0) return;
   for (TObject *obj : *fHists) {
      // Summing into a clone leaves the member untouched. Bin values 2, 3 and 4 in three members
      // give sums 2, 5 and 9.
      std::unique_ptr<TH1> sum(static_cast<TH1 *>(obj->Clone()));
      if (!fStack.empty()) sum->Add(fStack.back().get());
      fStack.push_back(std::move(sum));
   }
}

Double_t THStack::GetMaximum(Option_t *option)
{
   TString opt = option;
   opt.ToLower();
   if (fHists->GetSize() == 0) return 0;
   Double_t themax = -1e300;
   if (!opt.Contains("nostack")) {
      BuildStack();
      themax = fStack.back()->GetMaximum();
   } else {
      for (TObject *obj : *fHists) themax = std::max(themax, static_cast<TH1 *>(obj)->GetMaximum());
   }
   // Errors come from the members themselves, also in stacked mode, where the sum's maximum can
   // still be the larger.
   if (opt.Contains("e")) {
      for (TObject *obj : *fHists) {
         const TH1 *h = static_cast<TH1 *>(obj);
         for (Int_t j = h->GetXaxis()->GetFirst(); j <= h->GetXaxis()->GetLast(); ++j)
            themax = std::max(themax, h->GetBinContent(j) + h->GetBinError(j));
      }
   }
   return themax;
}

Double_t THStack::GetMinimum(Option_t *option)
{
   TString opt = option;
   opt.ToLower();
   if (fHists->GetSize() == 0) return 0;
   Double_t themin = 1e300;
   if (!opt.Contains("nostack")) {
      BuildStack();
      themin = fStack.back()->GetMinimum();
   } else {
      for (TObject *obj : *fHists) {
         const TH1 *h = static_cast<TH1 *>(obj);
         Double_t them = h->GetMinimum();
         // A logarithmic axis cannot show 0 or less, so the smallest positive bin is asked for
         // instead.
         if (them <= 0 && gPad && gPad->GetLogy()) them = h->GetMinimum(0);
         themin = std::min(themin, them);
      }
   }
   if (opt.Contains("e")) {
      for (TObject *obj : *fHists) {
         const TH1 *h = static_cast<TH1 *>(obj);
         for (Int_t j = h->GetXaxis()->GetFirst(); j <= h->GetXaxis()->GetLast(); ++j)
            themin = std::min(themin, h->GetBinContent(j) - h->GetBinError(j));
      }
   }
   return themin;
}

void THStack::SetMaximum(Double_t maximum)
{
   // Stored for frames built later; an existing frame is changed at once. The default argument
   // -1111 marks the limit as unset.
   fMaximum = maximum;
   if (fHistogram) fHistogram->SetMaximum(maximum);
}

void THStack::SetMinimum(Double_t minimum)
{
   fMinimum = minimum;
   if (fHistogram) fHistogram->SetMinimum(minimum);
}

TH1 *THStack::GetHistogram() const
{
   if (fHistogram) return fHistogram.get();
   if (!gPad) return nullptr;
   // Needed when the stack has not been painted yet; the draw option tells whether the range is
   // for sums or single members. With no members the result stays null.
   BuildHistogram(GetDrawOption());
   return fHistogram.get();
}

TAxis *THStack::GetXaxis() const
{
   TH1 *h = GetHistogram();
   return h ? h->GetXaxis() : nullptr;
}

TAxis *THStack::GetYaxis() const
{
   TH1 *h = GetHistogram();
   return h ? h->GetYaxis() : nullptr;
}

void THStack::Modified()
{
   fStack.clear();
   fHistogram.reset();
}

void THStack::Draw(Option_t *option)
{
   TString opt = option;
   opt.ToLower();
   if (gPad) {
      if (!gPad->IsEditable()) gROOT->MakeDefCanvas();
      if (!opt.Contains("same")) {
         // a temporary stack may already be in the pad
         if (TestBit(kCanDelete)) gPad->GetListOfPrimitives()->Remove(this);
         gPad->Clear();
      }
   }
   AppendPad(opt.Data());
}

////////////////////////////////////////////////////////////////////////////////
/// Paints the frame histogram (frame, axes and the stack's title), then the
/// members over it: with "nostack" each with "same" and its own option, in
/// the order they were added; stacked, the running sums from the top one
/// down, so that each hides the one below only where it is higher. Without
/// an 'a' in the option the axes are painted again over the members.

void THStack::Paint(Option_t *option)
{
   if (fHists->GetSize() == 0) return;
   // The frame needs the full option, nostack included, because its value range depends on it.
   BuildHistogram(option);
   TString opt = option;
   opt.ToLower();
   const Bool_t nostack = opt.Contains("nostack");
   TString hopt = opt;
   hopt.ReplaceAll("nostack", "");
   const Bool_t same = hopt.Contains("same");
   // The word is cut here and put back for the members below: "hist" plus a member option "e"
   // becomes "histsamee".
   hopt.ReplaceAll("same", "");
   if (!same) fHistogram->Paint(hopt.Data());

   if (nostack) {
      for (TObjLink *lnk = fHists->FirstLink(); lnk; lnk = lnk->Next()) {
         TString member = TString::Format("%ssame%s", hopt.Data(), lnk->GetOption());
         static_cast<TH1 *>(lnk->GetObject())->Paint(member.Data());
      }
   } else {
      BuildStack();
      std::vector<TObjLink *> links;
      // fStack follows list order, so links[i] gives the option of the member added last to
      // fStack[i].
      for (TObjLink *lnk = fHists->FirstLink(); lnk; lnk = lnk->Next()) links.push_back(lnk);
      for (Int_t i = Int_t(fStack.size()) - 1; i >= 0; --i) {
         TString member = TString::Format("%ssame%s", hopt.Data(), links[i]->GetOption());
         fStack[i]->Paint(member.Data());
      }
   }
   if (!same && !hopt.Contains("a")) fHistogram->Paint("axissame");
}

// The value range follows THStack::Paint of ROOT: on a linear pad the user
// maximum exactly or 5 % (the style's histogram top margin) above the
// largest value, and a positive minimum lowered to 0; on a logarithmic one
// margins that grow with the decades spanned.
void THStack::BuildHistogram(Option_t *option) const
{
   if (fHists->GetSize() == 0) return;
   TString opt = option;
   opt.ToLower();
   opt.ReplaceAll(" ", "");
   const Bool_t nostack = opt.Contains("nostack");

   // GetMaximum and GetMinimum may build fStack, which this const method could not do itself.
   auto *self = const_cast<THStack *>(this);
   const Double_t themax = (fMaximum == -1111) ? self->GetMaximum(opt.Data()) : fMaximum;
   const Bool_t logy = gPad && gPad->GetLogy();
   Double_t themin = fMinimum;
   if (fMinimum == -1111) {
      themin = self->GetMinimum(opt.Data());
      // The logarithm needs a positive minimum: 5 becomes 4.5, while 0 under a maximum of 1000
      // becomes 1.
      if (logy) themin = (themin > 0) ? 0.9 * themin : 1.e-3 * themax;
      else if (themin > 0) themin = 0;
   }

   // An existing frame keeps its bins; later calls refresh title and limits until Modified drops
   // it.
   if (!fHistogram) {
      Double_t xmin = 1e100;
      Double_t xmax = -1e100;
      for (TObject *obj : *fHists) {
         const TAxis *axis = static_cast<TH1 *>(obj)->GetXaxis();
         xmin = std::min(xmin, axis->GetXmin());
         xmax = std::max(xmax, axis->GetXmax());
      }
      const TAxis *xaxis = static_cast<TH1 *>(fHists->First())->GetXaxis();
      // the frame is the stack's own, not registered anywhere
      TDirectory::TContext context(nullptr);
      if (xaxis->IsVariableBinSize()) {
         std::vector<Double_t> edges(xaxis->GetNbins() + 1);
         xaxis->GetLowEdge(edges.data());
         // GetLowEdge fills one edge per bin, so the closing upper edge is added by hand.
         edges.back() = xaxis->GetXmax();
         fHistogram = std::make_unique<TH1F>(GetName(), GetTitle(), xaxis->GetNbins(), edges.data());
      } else {
         fHistogram = std::make_unique<TH1F>(GetName(), GetTitle(), xaxis->GetNbins(), xmin, xmax);
      }
      fHistogram->SetStats(kFALSE);
   } else {
      fHistogram->SetTitle(GetTitle());
   }

   // A zoomed frame keeps the value range it has.
   if (!fHistogram->TestBit(TH1::kIsZoomed)) {
      // On a logarithmic pad, 1 to 1000 spans three decades: the top becomes 1000 * 1.6 = 1600 and
      // the bottom 1 / 2.5 = 0.4. With nostack, user limits are taken exactly.
      if (nostack && fMaximum != -1111) fHistogram->SetMaximum(fMaximum);
      else if (logy) fHistogram->SetMaximum(themax * (1 + 0.2 * TMath::Log10(themax / themin)));
      else if (fMaximum != -1111) fHistogram->SetMaximum(themax);
      else fHistogram->SetMaximum((1 + gStyle->GetHistTopMargin()) * themax);
      if (nostack && fMinimum != -1111) fHistogram->SetMinimum(fMinimum);
      else if (logy) fHistogram->SetMinimum(themin / (1 + 0.5 * TMath::Log10(themax / themin)));
      else fHistogram->SetMinimum(themin);
   }
}
