// The axis painter: an axis line from (xmin,ymin) to (xmax,ymax) in pad
// coordinates, carrying the values wmin..wmax, with ROOT's nice primary,
// secondary and tertiary tick marks, numeric labels (with a common
// "#times10^{n}" factor when they would be too long) and a title.
// Histograms paint their axes through it; it can also be drawn on its own.
#ifndef ROOT_TGaxis
#define ROOT_TGaxis

#include "TAttLine.h"
#include "TAttText.h"
#include "TObject.h"
#include "TString.h"

class TAxis;

class TGaxis : public TObject, public TAttLine, public TAttText {
   friend class TBufferJSON; // writes the members in ROOT's JSON form
   friend class TMemberReader; // reads them back from a file

public:
   TGaxis();
   TGaxis(Double_t xmin, Double_t ymin, Double_t xmax, Double_t ymax, Double_t wmin, Double_t wmax,
          Int_t ndiv = 510, Option_t *chopt = "", Double_t gridlength = 0);
   ~TGaxis() override = default;

   const char *ClassName() const override { return "TGaxis"; }

   // Nice edges and width of about nold bins covering [A1, A2], the first
   // and last edges inside the range (THLimitsFinder's rounding).
   static void Optimize(Double_t A1, Double_t A2, Int_t nold, Double_t &BinLow, Double_t &BinHigh, Int_t &nbins,
                        Double_t &BinWidth, Option_t *option = "");

   // Options: "S" tick length relative to the axis length, "+"/"-" the
   // side of the ticks (both: "+-"), "N" no optimisation of the divisions,
   // "G" logarithmic, "U" no labels, "L" left-aligned labels, "W" grid
   // lines of gridlength (NDC) across the pad.
   void Paint(Option_t *option = "") override;
   virtual void PaintAxis(Double_t xmin, Double_t ymin, Double_t xmax, Double_t ymax, Double_t &wmin, Double_t &wmax,
                          Int_t &ndiv, Option_t *chopt = "", Double_t gridlength = 0, Bool_t drawGridOnly = kFALSE);
   // Takes the colours, fonts, sizes, offsets, title and flags of a
   // histogram axis.
   virtual void ImportAxisAttributes(TAxis *axis);

   Int_t GetNdiv() const { return fNdiv; }
   Double_t GetWmin() const { return fWmin; }
   Double_t GetWmax() const { return fWmax; }
   Float_t GetLabelOffset() const { return fLabelOffset; }
   Float_t GetLabelSize() const { return fLabelSize; }
   Int_t GetLabelFont() const { return fLabelFont; }
   Int_t GetLabelColor() const { return fLabelColor; }
   Float_t GetTickSize() const { return fTickSize; }
   Float_t GetTitleOffset() const { return fTitleOffset; }
   Float_t GetTitleSize() const { return fTitleSize; }
   const char *GetTitle() const override { return fTitle.Data(); }
   Option_t *GetOption() const override { return fChopt.Data(); }

   void SetLabelOffset(Float_t labeloffset) { fLabelOffset = labeloffset; }
   void SetLabelSize(Float_t labelsize) { fLabelSize = labelsize; }
   void SetLabelFont(Int_t labelfont) { fLabelFont = labelfont; }
   void SetLabelColor(Int_t labelcolor) { fLabelColor = labelcolor; }
   void SetTickSize(Float_t ticksize) { fTickSize = ticksize; }
   void SetTickLength(Float_t ticklength) { fTickSize = ticklength; }
   void SetTitleOffset(Float_t titleoffset = 1) { fTitleOffset = titleoffset; }
   void SetTitleSize(Float_t titlesize) { fTitleSize = titlesize; }
   void SetTitleFont(Int_t titlefont) { SetTextFont(titlefont); }
   void SetTitleColor(Int_t titlecolor) { SetTextColor(titlecolor); }
   void SetTitle(const char *title = "") { fTitle = title ? title : ""; }
   void SetOption(Option_t *option = "") { fChopt = option ? option : ""; }
   void SetNdivisions(Int_t ndiv) { fNdiv = ndiv; }
   void SetWmin(Double_t wmin) { fWmin = wmin; }
   void SetWmax(Double_t wmax) { fWmax = wmax; }
   void SetNoExponent(Bool_t noExponent = kTRUE) { fNoExponent = noExponent; }
   void CenterTitle(Bool_t center = kTRUE) { fCenterTitle = center; }
   void RotateTitle(Bool_t rotate = kTRUE) { fRotateTitle = rotate; }
   // Digits a label may have before the common factor is used (0: the
   // style's, 5 in ROOT).
   void SetMaxDigits(Int_t maxd = 5) { fMaxDigits = maxd; }

private:
   Double_t fX1 = 0;
   Double_t fY1 = 0;
   Double_t fX2 = 0;
   Double_t fY2 = 0;
   Double_t fWmin = 0;
   Double_t fWmax = 0;
   Int_t fNdiv = 510;
   Double_t fGridLength = 0;
   Float_t fTickSize = 0.03f;
   Float_t fLabelOffset = 0.005f;
   Float_t fLabelSize = 0.04f;
   Float_t fTitleOffset = 1;
   Float_t fTitleSize = 0.04f;
   Int_t fLabelColor = 1;
   Int_t fLabelFont = 62;
   Int_t fMaxDigits = 0;
   Double_t fWidestLabel = 0; // of the last paint, NDC across a vertical axis
   Bool_t fNoExponent = kFALSE;
   Bool_t fCenterTitle = kFALSE;
   Bool_t fRotateTitle = kFALSE;
   TString fChopt;
   TString fTitle;
};

#endif
