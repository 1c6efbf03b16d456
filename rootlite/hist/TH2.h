// Base of the two-dimensional histograms: global bin = binx + (nx+2)*biny.
#ifndef ROOT_TH2
#define ROOT_TH2

#include "TH1.h"

class TH2 : public TH1 {
   friend class TBufferJSON; // writes the members in ROOT's JSON form

public:
   TH2(const TH2 &h) = default;
   ~TH2() override = default;

   const char *ClassName() const override { return "TH2"; }

   // Only Fill(x, y) and Fill(x, y, w) make sense for a 2-D histogram.
   Int_t Fill(Double_t x) override;
   Int_t Fill(Double_t x, Double_t y) override;
   virtual Int_t Fill(Double_t x, Double_t y, Double_t w);

   Int_t GetBin(Int_t binx, Int_t biny = 0, Int_t binz = 0) const override;
   Int_t GetDimension() const override { return 2; }
   void GetStats(Double_t *stats) const override;
   void PutStats(Double_t *stats) override;
   void Reset(Option_t *option = "") override;

protected:
   TH2() = default;
   TH2(const char *name, const char *title, Int_t nbinsx, Double_t xlow, Double_t xup, Int_t nbinsy, Double_t ylow,
       Double_t yup);

   Double_t fTsumwy = 0;
   Double_t fTsumwy2 = 0;
   Double_t fTsumwxy = 0;

private:
   Int_t DoFill(Double_t x, Double_t y, Double_t w, Bool_t weighted);
};

#endif
