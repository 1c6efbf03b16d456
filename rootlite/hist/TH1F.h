// One-dimensional histogram with one 32-bit float per bin: weights
// accumulate in float precision, as in ROOT.
#ifndef ROOT_TH1F
#define ROOT_TH1F

#include "TH1.h"

#include <vector>

// Backs the TH1 bin interface with a vector of 32-bit floats: values arrive and leave as doubles
// but are narrowed when stored, so a read can differ from what was written. The bin index goes
// unchecked to the vector.
class TH1F : public TH1 {
public:
   TH1F() = default;
   TH1F(const char *name, const char *title, Int_t nbinsx, Double_t xlow, Double_t xup);
   TH1F(const char *name, const char *title, Int_t nbinsx, const Float_t *xbins);
   TH1F(const char *name, const char *title, Int_t nbinsx, const Double_t *xbins);
   TH1F(const TH1F &h) = default;
   ~TH1F() override = default;

   const char *ClassName() const override { return "TH1F"; }
   TObject *Clone(const char *newname = "") const override { return CloneAs(*this, newname); }

   // Counting stops at 16777216 (2^24), where adding 1 to a float rounds back to the same value.
   void AddBinContent(Int_t bin) override { ++fArray[bin]; }
   void AddBinContent(Int_t bin, Double_t w) override { fArray[bin] += Float_t(w); }

   // The contents, under- and overflow included.
   const Float_t *GetArray() const { return fArray.data(); }
   Float_t *GetArray() { return fArray.data(); }

protected:
   Double_t RetrieveBinContent(Int_t bin) const override { return Double_t(fArray[bin]); }
   void UpdateBinContent(Int_t bin, Double_t content) override { fArray[bin] = Float_t(content); }
   void ResetBinContents() override { fArray.assign(fArray.size(), 0); }
   void SetBinsLength(Int_t n) override { fArray.assign(std::size_t(n), 0); }

private:
   // Sized from fNcells, which the base constructor sets first; a copy takes h's vector.
   std::vector<Float_t> fArray = std::vector<Float_t>(std::size_t(fNcells));
};

#endif
