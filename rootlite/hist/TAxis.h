// One axis of a histogram: its binning (fixed or variable bins), the user
// range of bins to show, its title and its drawing attributes.
#ifndef ROOT_TAxis
#define ROOT_TAxis

#include "TAttAxis.h"
#include "TNamed.h"

#include <vector>

class TAxis : public TNamed, public TAttAxis {
public:
   enum EStatusBits {
      kCenterTitle = BIT(12),
      kCenterLabels = BIT(14),
      kRotateTitle = BIT(15),
      kNoExponent = BIT(17),
      kIsInteger = BIT(22),  // the variable on this axis takes whole values
      kMoreLogLabels = BIT(23)
   };
   // Set while a user range restricts the bins.
   enum { kAxisRange = BIT(11) };

   TAxis();
   TAxis(Int_t nbins, Double_t xmin, Double_t xmax);
   TAxis(Int_t nbins, const Double_t *xbins);
   ~TAxis() override = default;

   const char *ClassName() const override { return "TAxis"; }

   virtual void Set(Int_t nbins, Double_t xmin, Double_t xmax);
   virtual void Set(Int_t nbins, const Double_t *xbins);
   virtual void SetLimits(Double_t xmin, Double_t xmax);

   // Bin 0 is the underflow, nbins+1 the overflow; x == xmax and NaN
   // belong to the overflow. The axes cannot extend, so FindBin and
   // FindFixBin agree.
   virtual Int_t FindBin(Double_t x);
   virtual Int_t FindFixBin(Double_t x) const;

   virtual Double_t GetBinCenter(Int_t bin) const;
   virtual Double_t GetBinLowEdge(Int_t bin) const;
   virtual Double_t GetBinUpEdge(Int_t bin) const;
   virtual Double_t GetBinWidth(Int_t bin) const;
   virtual void GetLowEdge(Double_t *edge) const;
   Int_t GetNbins() const { return fNbins; }
   Double_t GetXmin() const { return fXmin; }
   Double_t GetXmax() const { return fXmax; }
   Bool_t IsVariableBinSize() const { return !fXbins.empty(); }

   // The user range, in bins or in axis coordinates.
   virtual void SetRange(Int_t first = 0, Int_t last = 0);
   virtual void SetRangeUser(Double_t ufirst, Double_t ulast);
   Int_t GetFirst() const;
   Int_t GetLast() const;

   virtual void CenterTitle(Bool_t center = kTRUE) { SetBit(kCenterTitle, center); }
   Bool_t GetCenterTitle() const { return TestBit(kCenterTitle); }
   virtual void RotateTitle(Bool_t rotate = kTRUE) { SetBit(kRotateTitle, rotate); }
   Bool_t GetRotateTitle() const { return TestBit(kRotateTitle); }
   virtual void SetNoExponent(Bool_t noExponent = kTRUE) { SetBit(kNoExponent, noExponent); }
   Bool_t GetNoExponent() const { return TestBit(kNoExponent); }
   virtual void SetMoreLogLabels(Bool_t more = kTRUE) { SetBit(kMoreLogLabels, more); }
   Bool_t GetMoreLogLabels() const { return TestBit(kMoreLogLabels); }

   // The histogram (or other object) that owns the axis.
   TObject *GetParent() const { return fParent; }
   void SetParent(TObject *obj) { fParent = obj; }

private:
   Int_t fNbins = 1;
   Double_t fXmin = 0;
   Double_t fXmax = 1;
   std::vector<Double_t> fXbins; // bin edges of variable bins, empty for fixed bins
   Int_t fFirst = 0;
   Int_t fLast = 0;
   TObject *fParent = nullptr;
};

#endif
