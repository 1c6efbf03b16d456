// One-dimensional histogram with one double per bin.
#ifndef ROOT_TH1D
#define ROOT_TH1D

#include "TH1.h"

#include <vector>

// Backs the TH1 bin interface with a vector of doubles, one slot per global bin, which the
// filling, reading, resetting and resizing overrides share. No override checks the bin index, so a
// caller must keep it within the length set by construction or SetBinsLength.
class TH1D : public TH1 {
public:
   TH1D() = default;
   TH1D(const char *name, const char *title, Int_t nbinsx, Double_t xlow, Double_t xup);
   TH1D(const char *name, const char *title, Int_t nbinsx, const Float_t *xbins);
   TH1D(const char *name, const char *title, Int_t nbinsx, const Double_t *xbins);
   TH1D(const TH1D &h) = default;
   ~TH1D() override = default;

   const char *ClassName() const override { return "TH1D"; }
   TObject *Clone(const char *newname = "") const override { return CloneAs(*this, newname); }

   void AddBinContent(Int_t bin) override { ++fArray[bin]; }
   void AddBinContent(Int_t bin, Double_t w) override { fArray[bin] += Double_t(w); }

   // The contents, under- and overflow included.
   const Double_t *GetArray() const { return fArray.data(); }
   Double_t *GetArray() { return fArray.data(); }

protected:
   Double_t RetrieveBinContent(Int_t bin) const override { return Double_t(fArray[bin]); }
   void UpdateBinContent(Int_t bin, Double_t content) override { fArray[bin] = Double_t(content); }
   void ResetBinContents() override { fArray.assign(fArray.size(), 0); }
   void SetBinsLength(Int_t n) override { fArray.assign(std::size_t(n), 0); }

private:
   // fNcells is a base member, set by the TH1 constructor before this initializer runs; the copy
   // constructor copies h's vector instead.
   std::vector<Double_t> fArray = std::vector<Double_t>(std::size_t(fNcells));
};

#endif
