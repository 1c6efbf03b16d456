// The statistics box of a histogram: a text pave whose first line (the
// name) is centred over a rule, the other lines "key = value" with the key
// at the left and the value at the right. The histogram painter fills it.
#ifndef ROOT_TPaveStats
#define ROOT_TPaveStats

#include "TPaveText.h"

class TPaveStats : public TPaveText {
public:
   TPaveStats();
   TPaveStats(Double_t x1, Double_t y1, Double_t x2, Double_t y2, Option_t *option = "br");
   ~TPaveStats() override = default;

   const char *ClassName() const override { return "TPaveStats"; }
   TObject *Clone(const char *newname = "") const override;

   Int_t GetOptStat() const { return fOptStat; }
   Int_t GetOptFit() const { return fOptFit; }
   void SetOptStat(Int_t stat = 1) { fOptStat = stat; }
   void SetOptFit(Int_t fit = 1) { fOptFit = fit; }
   const char *GetStatFormat() const { return fStatFormat.Data(); }
   void SetStatFormat(const char *format = "6.4g") { fStatFormat = format; }
   TObject *GetParent() const { return fParent; }
   void SetParent(TObject *parent) { fParent = parent; }

   void Paint(Option_t *option = "") override;

private:
   Int_t fOptStat = 1111;
   Int_t fOptFit = 0;
   TString fStatFormat = "6.4g";
   TObject *fParent = nullptr; // the histogram, not owned
};

#endif
