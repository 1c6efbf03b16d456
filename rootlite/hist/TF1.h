// A one-dimensional function of x with parameters, over a range [xmin, xmax].
//
// Formulas are limited to what this framework's programs use: a single named
// parameter "[name]" (the value is that parameter) or a numeric constant.
// Any other expression is reported as an error; general functions are
// written in C++ and given as a function pointer or callable.
#ifndef ROOT_TF1
#define ROOT_TF1

#include "TAttFill.h"
#include "TAttLine.h"
#include "TAttMarker.h"
#include "TNamed.h"
#include "TString.h"

#include <functional>
#include <memory>
#include <vector>

class TH1;

class TF1 : public TNamed, public TAttLine, public TAttFill, public TAttMarker {
public:
   TF1();
   TF1(const char *name, const char *formula, Double_t xmin = 0, Double_t xmax = 1, Option_t *option = "");
   TF1(const char *name, Double_t (*fcn)(Double_t *, Double_t *), Double_t xmin = 0, Double_t xmax = 1,
       Int_t npar = 0, Int_t ndim = 1);
   // Any callable taking (Double_t *x, Double_t *params).
   template <typename Func>
   TF1(const char *name, Func f, Double_t xmin, Double_t xmax, Int_t npar, Int_t ndim = 1)
      : TF1(name, std::function<Double_t(Double_t *, Double_t *)>(f), xmin, xmax, npar, ndim)
   {
   }
   TF1(const TF1 &f);
   TF1 &operator=(const TF1 &) = delete;
   ~TF1() override;

   const char *ClassName() const override { return "TF1"; }
   TObject *Clone(const char *newname = "") const override;

   // Value at x with the current parameters; NaN for an unusable formula.
   virtual Double_t Eval(Double_t x, Double_t y = 0, Double_t z = 0, Double_t t = 0) const;
   virtual Double_t EvalPar(const Double_t *x, const Double_t *params = nullptr);
   virtual Double_t operator()(Double_t x, Double_t y = 0, Double_t z = 0, Double_t t = 0) const
   {
      return Eval(x, y, z, t);
   }

   virtual Int_t GetNpar() const { return Int_t(fParams.size()); }
   virtual Int_t GetNdim() const { return fNdim; }
   // Out-of-range indices are ignored (Set) or give 0 (Get).
   virtual Double_t GetParameter(Int_t ipar) const;
   // An unknown name reports "Parameter <name> is not defined." and gives NaN.
   virtual Double_t GetParameter(const TString &name) const;
   virtual Double_t *GetParameters() const { return const_cast<Double_t *>(fParams.data()); }
   virtual const char *GetParName(Int_t ipar) const;
   virtual Int_t GetParNumber(const char *name) const;
   virtual void SetParameter(Int_t param, Double_t value);
   // An unknown name is ignored.
   virtual void SetParameter(const TString &name, Double_t value);
   virtual void SetParameters(const Double_t *params);
   virtual void SetParName(Int_t ipar, const char *name);

   // Number of points used when the function is sampled for drawing,
   // clamped to [4, 10000000] with a warning.
   virtual void SetNpx(Int_t npx = 100);
   virtual Int_t GetNpx() const { return fNpx; }
   virtual void GetRange(Double_t &xmin, Double_t &xmax) const;
   virtual void SetRange(Double_t xmin, Double_t xmax);
   virtual Double_t GetXmin() const { return fXmin; }
   virtual Double_t GetXmax() const { return fXmax; }
   virtual TString GetExpFormula(Option_t * = "") const { return fFormula; }
   Bool_t IsValid() const { return fValid; }

   virtual Double_t GetMaximumStored() const { return fMaximum; }
   virtual Double_t GetMinimumStored() const { return fMinimum; }
   virtual void SetMaximum(Double_t maximum = -1111) { fMaximum = maximum; }
   virtual void SetMinimum(Double_t minimum = -1111) { fMinimum = minimum; }

   // The function sampled at the centres of Npx equal bins over its range,
   // a TH1D named "Func" carrying the function's attributes.
   virtual TH1 *GetHistogram() const;

   // Clears the pad unless option has "same", then appends the function.
   void Draw(Option_t *option = "") override;
   // Paints through the graph painter, as a curve through its Npx samples.
   void Paint(Option_t *option = "") override;

private:
   TF1(const char *name, std::function<Double_t(Double_t *, Double_t *)> fcn, Double_t xmin, Double_t xmax,
       Int_t npar, Int_t ndim);
   void SetDefaults(Double_t xmin, Double_t xmax);
   Bool_t ParseFormula(const char *formula);
   // Cached sampling becomes stale when parameters or range change.
   void Update();

   Double_t fXmin = 0;
   Double_t fXmax = 0;
   Int_t fNdim = 1;
   Int_t fNpx = 100;
   std::vector<Double_t> fParams;
   std::vector<TString> fParNames;
   TString fFormula;
   Double_t fConstant = 0;    // value of a constant formula
   Int_t fValueParam = -1;    // parameter that is the value of a "[name]" formula
   std::function<Double_t(Double_t *, Double_t *)> fFunction;
   Bool_t fValid = kTRUE;
   Double_t fMinimum = -1111;
   Double_t fMaximum = -1111;
   mutable std::unique_ptr<TH1> fHistogram;
};

#endif
