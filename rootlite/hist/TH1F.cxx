/*
 * Hands the binning of a float histogram on to the TH1 constructors.
 */
#include "TH1F.h"

TH1F::TH1F(const char *name, const char *title, Int_t nbinsx, Double_t xlow, Double_t xup)
   : TH1(name, title, nbinsx, xlow, xup)
{
}

// The widened edges last until the TH1 constructor returns.
TH1F::TH1F(const char *name, const char *title, Int_t nbinsx, const Float_t *xbins)
   : TH1(name, title, nbinsx, xbins ? std::vector<Double_t>(xbins, xbins + nbinsx + 1).data() : nullptr)
{
}

TH1F::TH1F(const char *name, const char *title, Int_t nbinsx, const Double_t *xbins) : TH1(name, title, nbinsx, xbins)
{
}
