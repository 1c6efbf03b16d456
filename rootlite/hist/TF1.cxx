/*
 * Evaluates a function from one of three sources: a callable, one parameter, or a constant. The
 * constructors settle which source applies, and EvalPar picks it on each call, with Eval as a
 * wrapper. Drawing goes through GetHistogram, which samples Eval once and keeps the result until
 * Update drops it. Parameter values and names live in two parallel vectors that must stay the same
 * length, since GetNpar counts only the values.
 */
#include "TF1.h"

#include "TDirectory.h"
#include "TError.h"
#include "TH1D.h"
#include "TROOT.h"
#include "TStyle.h"
#include "TVirtualGraphPainter.h"
#include "TVirtualPad.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

TF1::TF1()
{
   SetFillStyle(0);
}

TF1::TF1(const char *name, const char *formula, Double_t xmin, Double_t xmax, Option_t *)
   : TNamed(name, formula), fFormula(formula)
{
   SetDefaults(xmin, xmax);
   if (!ParseFormula(formula)) {
      fValid = kFALSE;
      Error("TF1", "Formula \"%s\" is not supported: only a parameter \"[name]\" or a number",
            formula ? formula : "");
   }
}

// A null pointer wrapped in std::function gives an empty one, so the null check in the delegated
// constructor still catches it.
TF1::TF1(const char *name, Double_t (*fcn)(Double_t *, Double_t *), Double_t xmin, Double_t xmax, Int_t npar,
         Int_t ndim)
   : TF1(name, std::function<Double_t(Double_t *, Double_t *)>(fcn), xmin, xmax, npar, ndim)
{
}

TF1::TF1(const char *name, std::function<Double_t(Double_t *, Double_t *)> fcn, Double_t xmin, Double_t xmax,
         Int_t npar, Int_t ndim)
   : TNamed(name, name), fNdim(ndim), fFunction(std::move(fcn))
{
   SetDefaults(xmin, xmax);
   if (!fFunction) {
      fValid = kFALSE;
      Error("TF1", "Function pointer is null");
   }
   for (Int_t i = 0; i < npar; ++i) {
      fParams.push_back(0);
      fParNames.push_back(TString::Format("p%d", i));
   }
}

// The sampled histogram is left out, so the copy builds its own on demand and the two never share
// a cache.
TF1::TF1(const TF1 &f)
   : TNamed(f), TAttLine(f), TAttFill(f), TAttMarker(f), fXmin(f.fXmin), fXmax(f.fXmax), fNdim(f.fNdim),
     fNpx(f.fNpx), fParams(f.fParams), fParNames(f.fParNames), fFormula(f.fFormula), fConstant(f.fConstant),
     fValueParam(f.fValueParam), fFunction(f.fFunction), fValid(f.fValid), fMinimum(f.fMinimum),
     fMaximum(f.fMaximum)
{
}

TF1::~TF1() = default;

TObject *TF1::Clone(const char *newname) const
{
   auto *copy = new TF1(*this);
   if (newname && *newname) copy->SetName(newname);
   return copy;
}

// Range given in either order; line attributes are the style's function
// defaults; functions are not filled.
void TF1::SetDefaults(Double_t xmin, Double_t xmax)
{
   fXmin = xmin < xmax ? xmin : xmax;
   fXmax = xmin < xmax ? xmax : xmin;
   SetLineColor(gStyle->GetFuncColor());
   SetLineWidth(gStyle->GetFuncWidth());
   SetLineStyle(gStyle->GetFuncStyle());
   SetFillStyle(0);
}

// Surrounding blanks are dropped first. For example, "[2]" sets fValueParam to 2 and creates p0,
// p1 and p2, all zero, while "[mean]" creates a single parameter at index 0.
Bool_t TF1::ParseFormula(const char *formula)
{
   std::string text = formula ? formula : "";
   const std::size_t first = text.find_first_not_of(" \t");
   if (first == std::string::npos) return kFALSE;
   text = text.substr(first, text.find_last_not_of(" \t") - first + 1);

   if (text.size() > 2 && text.front() == '[' && text.back() == ']') {
      const std::string name = text.substr(1, text.size() - 2);
      if (name.find_first_of("[]") != std::string::npos) return kFALSE;
      // "[k]" is parameter number k, named "pk"
      if (name.find_first_not_of("0123456789") == std::string::npos) {
         fValueParam = std::atoi(name.c_str());
         for (Int_t i = 0; i <= fValueParam; ++i) fParNames.push_back(TString::Format("p%d", i));
      } else {
         fValueParam = 0;
         fParNames.push_back(name.c_str());
      }
      // Sized from the names, to keep both vectors in step.
      fParams.assign(fParNames.size(), 0.0);
      return kTRUE;
   }

   char *end = nullptr;
   fConstant = std::strtod(text.c_str(), &end);
   // The whole text must be consumed, so "2.5" is accepted but "2.5*x" is rejected.
   return end && *end == '\0';
}

Double_t TF1::Eval(Double_t x, Double_t y, Double_t z, Double_t t) const
{
   Double_t xx[4] = {x, y, z, t};
   return const_cast<TF1 *>(this)->EvalPar(xx, nullptr);
}

// Null params means the stored ones. For a callable, x must hold at least fNdim values (at most 4
// are read); they go into a local array, so the callable cannot change the caller's x.
Double_t TF1::EvalPar(const Double_t *x, const Double_t *params)
{
   if (!fValid) return std::numeric_limits<Double_t>::quiet_NaN();
   const Double_t *p = params ? params : fParams.data();
   if (fFunction) {
      Double_t xx[4] = {0, 0, 0, 0};
      for (Int_t i = 0; i < fNdim && i < 4; ++i) xx[i] = x[i];
      return fFunction(xx, const_cast<Double_t *>(p));
   }
   // fValueParam stays -1 for a constant formula.
   if (fValueParam >= 0) return p[fValueParam];
   return fConstant;
}

Double_t TF1::GetParameter(Int_t ipar) const
{
   if (ipar < 0 || ipar >= GetNpar()) return 0;
   return fParams[ipar];
}

Double_t TF1::GetParameter(const TString &name) const
{
   const Int_t ipar = GetParNumber(name.Data());
   // With a callable, an unknown name passes on as -1 and yields 0 instead of NaN.
   if (ipar < 0 && !fFunction) {
      ::Error("TFormula::GetParameter", "Parameter %s is not defined.", name.Data());
      return std::numeric_limits<Double_t>::quiet_NaN();
   }
   return GetParameter(ipar);
}

const char *TF1::GetParName(Int_t ipar) const
{
   if (ipar < 0 || ipar >= GetNpar()) return "";
   return fParNames[ipar].Data();
}

Int_t TF1::GetParNumber(const char *name) const
{
   for (Int_t i = 0; i < GetNpar(); ++i)
      if (fParNames[i] == name) return i;
   return -1;
}

void TF1::SetParameter(Int_t param, Double_t value)
{
   if (param < 0 || param >= GetNpar()) return;
   fParams[param] = value;
   Update();
}

void TF1::SetParameter(const TString &name, Double_t value)
{
   // An unknown name becomes -1, which the index overload ignores.
   SetParameter(GetParNumber(name.Data()), value);
}

// The array must hold at least GetNpar() values.
void TF1::SetParameters(const Double_t *params)
{
   if (!params) return;
   for (Int_t i = 0; i < GetNpar(); ++i) fParams[i] = params[i];
   Update();
}

void TF1::SetParName(Int_t ipar, const char *name)
{
   if (ipar < 0 || ipar >= GetNpar()) return;
   fParNames[ipar] = name;
}

void TF1::SetNpx(Int_t npx)
{
   const Int_t minPx = 4;
   // Functions of more than one dimension get a lower limit.
   const Int_t maxPx = fNdim > 1 ? 10000 : 10000000;
   if (npx >= minPx && npx <= maxPx) {
      fNpx = npx;
   } else {
      fNpx = npx < minPx ? minPx : maxPx;
      Warning("SetNpx", "Number of points must be >=%d && <= %d, fNpx set to %d", minPx, maxPx, fNpx);
   }
   Update();
}

void TF1::Update()
{
   fHistogram.reset();
}

void TF1::GetRange(Double_t &xmin, Double_t &xmax) const
{
   xmin = fXmin;
   xmax = fXmax;
}

void TF1::SetRange(Double_t xmin, Double_t xmax)
{
   fXmin = xmin;
   fXmax = xmax;
   Update();
}

// The function owns the returned histogram, and the pointer dies at the next Update. With 100
// points over [0, 1], the first sample is taken at 0.005.
TH1 *TF1::GetHistogram() const
{
   if (fHistogram) return fHistogram.get();
   // No directory is current while the histogram is created, as fHistogram is to be its only
   // owner.
   TDirectory::TContext context(nullptr);
   auto h = std::make_unique<TH1D>("Func", GetTitle(), fNpx, fXmin, fXmax);
   for (Int_t i = 1; i <= fNpx; ++i) h->SetBinContent(i, Eval(h->GetBinCenter(i)));
   TAttLine::Copy(*h);
   TAttFill::Copy(*h);
   TAttMarker::Copy(*h);
   h->SetStats(kFALSE);
   // -1111 marks a limit that was not set.
   if (fMinimum != -1111) h->SetMinimum(fMinimum);
   if (fMaximum != -1111) h->SetMaximum(fMaximum);
   fHistogram = std::move(h);
   return fHistogram.get();
}

void TF1::Draw(Option_t *option)
{
   TString opt = option;
   opt.ToLower();
   if (gPad) {
      // A pad that is not editable must not be drawn into, so a default canvas is made first.
      if (!gPad->IsEditable()) gROOT->MakeDefCanvas();
      if (!opt.Contains("same")) gPad->Clear();
   }
   AppendPad(option);
}

void TF1::Paint(Option_t *option)
{
   // Without a painter nothing is drawn.
   if (TVirtualGraphPainter *painter = TVirtualGraphPainter::GetPainter()) painter->PaintFunction(this, option);
}
