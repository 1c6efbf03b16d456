// Two-dimensional histogram with one double per bin.
#ifndef ROOT_TH2D
#define ROOT_TH2D

#include "TH2.h"

#include <vector>

// Stores a two-dimensional histogram's cells in one vector of doubles, row after row of x bins,
// flow bins included. TH2 computes the global bin and the overrides here use it as a direct,
// unchecked index.
class TH2D : public TH2 {
public:
   TH2D() = default;
   TH2D(const char *name, const char *title, Int_t nbinsx, Double_t xlow, Double_t xup, Int_t nbinsy, Double_t ylow,
        Double_t yup)
      : TH2(name, title, nbinsx, xlow, xup, nbinsy, ylow, yup)
   {
   }
   TH2D(const TH2D &h) = default;
   ~TH2D() override = default;

   const char *ClassName() const override { return "TH2D"; }
   TObject *Clone(const char *newname = "") const override { return CloneAs(*this, newname); }

   void AddBinContent(Int_t bin) override { ++fArray[bin]; }
   void AddBinContent(Int_t bin, Double_t w) override { fArray[bin] += w; }

   // Resizing through SetBinsLength can reallocate, which invalidates this pointer.
   const Double_t *GetArray() const { return fArray.data(); }
   Double_t *GetArray() { return fArray.data(); }

protected:
   Double_t RetrieveBinContent(Int_t bin) const override { return fArray[bin]; }
   void UpdateBinContent(Int_t bin, Double_t content) override { fArray[bin] = content; }
   void ResetBinContents() override { fArray.assign(fArray.size(), 0); }
   void SetBinsLength(Int_t n) override { fArray.assign(std::size_t(n), 0); }

private:
   // When binning is given, the TH2 constructor has already extended fNcells to both axes here.
   std::vector<Double_t> fArray = std::vector<Double_t>(std::size_t(fNcells));
};

#endif
