// Nice axis limits: the binning that TTree::Draw gives its automatic
// histograms, and the rounding of an axis range to round tick steps.
#ifndef ROOT_THLimitsFinder
#define ROOT_THLimitsFinder

#include "TObject.h"

class TH1;

class THLimitsFinder : public TObject {
public:
   THLimitsFinder() = default;
   ~THLimitsFinder() override = default;

   const char *ClassName() const override { return "THLimitsFinder"; }

   // Rebins h (contents reset) over rounded limits that contain the given
   // ranges; an axis marked kIsInteger also gets whole-number bins.
   virtual Int_t FindGoodLimits(TH1 *h, Double_t xmin, Double_t xmax);
   virtual Int_t FindGoodLimits(TH1 *h, Double_t xmin, Double_t xmax, Double_t ymin, Double_t ymax);

   // Rounds [A1, A2] to nbins steps of 1, 2 or 5 times a power of ten, as
   // near as possible to nold of them ("t": time steps are not supported).
   static void Optimize(Double_t A1, Double_t A2, Int_t nold, Double_t &BinLow, Double_t &BinHigh, Int_t &nbins,
                        Double_t &BinWidth, Option_t *option = "");
   // Widens [xmin, xmax] by a tenth on each side (not across zero) and
   // rounds it; isInteger makes the bins a whole number wide.
   static void OptimizeLimits(Int_t nbins, Int_t &newbins, Double_t &xmin, Double_t &xmax, Bool_t isInteger);

   static THLimitsFinder *GetLimitsFinder();
   static void SetLimitsFinder(THLimitsFinder *finder);
};

#endif
