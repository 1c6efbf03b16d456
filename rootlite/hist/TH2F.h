// Two-dimensional histogram with one 32-bit float per bin.
#ifndef ROOT_TH2F
#define ROOT_TH2F

#include "TH2.h"

#include <vector>

// Stores a two-dimensional histogram's cells as 32-bit floats in one vector indexed by TH2's
// global bin. Doubles passed in are narrowed on storing and widened on reading, which halves the
// memory of double cells at the cost of precision.
class TH2F : public TH2 {
public:
   TH2F() = default;
   TH2F(const char *name, const char *title, Int_t nbinsx, Double_t xlow, Double_t xup, Int_t nbinsy, Double_t ylow,
        Double_t yup)
      : TH2(name, title, nbinsx, xlow, xup, nbinsy, ylow, yup)
   {
   }
   TH2F(const TH2F &h) = default;
   ~TH2F() override = default;

   const char *ClassName() const override { return "TH2F"; }
   TObject *Clone(const char *newname = "") const override { return CloneAs(*this, newname); }

   void AddBinContent(Int_t bin) override { ++fArray[bin]; }
   // The weight is rounded to float before the addition, so 0.1 goes in as about 0.100000001.
   void AddBinContent(Int_t bin, Double_t w) override { fArray[bin] += Float_t(w); }

   const Float_t *GetArray() const { return fArray.data(); }
   Float_t *GetArray() { return fArray.data(); }

protected:
   Double_t RetrieveBinContent(Int_t bin) const override { return fArray[bin]; }
   void UpdateBinContent(Int_t bin, Double_t content) override { fArray[bin] = Float_t(content); }
   void ResetBinContents() override { fArray.assign(fArray.size(), 0); }
   void SetBinsLength(Int_t n) override { fArray.assign(std::size_t(n), 0); }

private:
   // Runs after TH2 has set fNcells for both axes.
   std::vector<Float_t> fArray = std::vector<Float_t>(std::size_t(fNcells));
};

#endif
