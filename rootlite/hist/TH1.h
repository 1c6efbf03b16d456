// Base of the histograms: binning on up to three axes, bin contents held by
// the concrete classes (TH1F in floats, TH1D in doubles), optional sums of
// squared weights, statistics, value range, contour levels and drawing
// attributes.
//
// As in ROOT, a histogram made with a name (and every copy) is registered
// in the current directory (gDirectory, gROOT at start-up) unless
// TH1::AddDirectory(kFALSE); a new one replaces a registered histogram of
// the same name there, and a deleted one takes itself out.
#ifndef ROOT_TH1
#define ROOT_TH1

#include "TAttFill.h"
#include "TAttLine.h"
#include "TAttMarker.h"
#include "TAxis.h"
#include "TNamed.h"
#include "TString.h"

#include <cfloat>
#include <vector>

class TDirectory;
class TList;
class TVirtualHistPainter;

class TH1 : public TNamed, public TAttLine, public TAttFill, public TAttMarker {
   friend class TBufferJSON; // writes the members in ROOT's JSON form
   friend class TMemberReader; // reads them back from a file

public:
   enum EStatusBits {
      kNoStats = BIT(9),     // no statistics box when painted
      kUserContour = BIT(10),
      kIsZoomed = BIT(16),
      kNoTitle = BIT(17),
      kIsAverage = BIT(18),
      kIsNotW = BIT(19)      // weighted fills do not create the sums of squared weights
   };
   // Size of the statistics array of GetStats/PutStats.
   enum { kNstat = 13 };

   TH1(const TH1 &h);
   TH1 &operator=(const TH1 &) = delete;
   ~TH1() override;

   const char *ClassName() const override { return "TH1"; }

   // Entries count every call, also into under- and overflow; a weight other
   // than 1 creates the sums of squared weights. Returns the bin, or -1 for
   // under- and overflow.
   virtual Int_t Fill(Double_t x);
   virtual Int_t Fill(Double_t x, Double_t w);
   virtual void AddBinContent(Int_t bin) = 0;
   virtual void AddBinContent(Int_t bin, Double_t w) = 0;

   // Bin-by-bin operations over all cells, under- and overflow included.
   virtual Bool_t Add(const TH1 *h1, Double_t c1 = 1);
   virtual Bool_t Multiply(const TH1 *h1);
   // Creates the sums of squared weights unless option has "nosw2";
   // "width" also divides each bin by its width.
   virtual void Scale(Double_t c1 = 1, Option_t *option = "");
   // Zeroes contents, errors, statistics and entries, keeps binning and
   // attributes; "M" also resets SetMinimum/SetMaximum, "ICE" keeps the
   // statistics, "ICES" the attached functions.
   virtual void Reset(Option_t *option = "");
   virtual void Sumw2(Bool_t flag = kTRUE);
   Int_t GetSumw2N() const { return Int_t(fSumw2.size()); }

   // Global bin numbers: bin 0 is the underflow, nbins+1 the overflow.
   virtual Int_t GetBin(Int_t binx, Int_t biny = 0, Int_t binz = 0) const;
   // The bin numbers on each axis of a global bin.
   virtual void GetBinXYZ(Int_t binglobal, Int_t &binx, Int_t &biny, Int_t &binz) const;
   virtual Double_t GetBinContent(Int_t bin) const;
   virtual Double_t GetBinContent(Int_t binx, Int_t biny) const { return GetBinContent(GetBin(binx, biny)); }
   virtual void SetBinContent(Int_t bin, Double_t content);
   virtual void SetBinContent(Int_t binx, Int_t biny, Double_t content)
   {
      SetBinContent(GetBin(binx, biny), content);
   }
   virtual Double_t GetBinError(Int_t bin) const;
   virtual void SetBinError(Int_t bin, Double_t error);
   virtual Int_t FindBin(Double_t x, Double_t y = 0, Double_t z = 0);
   virtual Int_t FindFixBin(Double_t x, Double_t y = 0, Double_t z = 0) const;
   virtual Double_t GetBinCenter(Int_t bin) const { return fXaxis.GetBinCenter(bin); }
   virtual Double_t GetBinLowEdge(Int_t bin) const { return fXaxis.GetBinLowEdge(bin); }
   virtual Double_t GetBinWidth(Int_t bin) const { return fXaxis.GetBinWidth(bin); }

   virtual Int_t GetDimension() const { return 1; }
   virtual Int_t GetNbinsX() const { return fXaxis.GetNbins(); }
   virtual Int_t GetNbinsY() const { return fYaxis.GetNbins(); }
   virtual Int_t GetNbinsZ() const { return fZaxis.GetNbins(); }
   virtual Int_t GetNcells() const { return fNcells; }
   TAxis *GetXaxis() { return &fXaxis; }
   TAxis *GetYaxis() { return &fYaxis; }
   TAxis *GetZaxis() { return &fZaxis; }
   const TAxis *GetXaxis() const { return &fXaxis; }
   const TAxis *GetYaxis() const { return &fYaxis; }
   const TAxis *GetZaxis() const { return &fZaxis; }

   virtual Double_t GetEntries() const { return fEntries; }
   virtual void SetEntries(Double_t n) { fEntries = n; }
   // Sums over the bins of the user range; "width" weights by bin width.
   virtual Double_t Integral(Option_t *option = "") const;
   virtual Double_t Integral(Int_t binx1, Int_t binx2, Option_t *option = "") const;
   virtual Double_t GetSumOfWeights() const;

   // The SetMaximum/SetMinimum value when one is set, else the extreme
   // content of the bins in the user range of every axis.
   virtual Double_t GetMaximum(Double_t maxval = FLT_MAX) const;
   virtual Double_t GetMinimum(Double_t minval = -FLT_MAX) const;
   // Global bin of the extreme content in the user range, the first on ties.
   virtual Int_t GetMaximumBin() const;
   virtual Int_t GetMinimumBin() const;
   virtual Double_t GetMaximumStored() const { return fMaximum; }
   virtual Double_t GetMinimumStored() const { return fMinimum; }
   virtual void SetMaximum(Double_t maximum = -1111) { fMaximum = maximum; }
   virtual void SetMinimum(Double_t minimum = -1111) { fMinimum = minimum; }

   // stats: sum of weights, sum of squared weights, sum of w*x, of w*x*x
   // (then the y terms of 2-D histograms). Recomputed from the bins while a
   // user range is set or after SetBinContent.
   virtual void GetStats(Double_t *stats) const;
   virtual void PutStats(Double_t *stats);
   virtual void ResetStats();
   virtual Double_t GetMean(Int_t axis = 1) const;
   virtual Double_t GetStdDev(Int_t axis = 1) const;
   virtual Double_t GetRMS(Int_t axis = 1) const { return GetStdDev(axis); }

   // The option that painting uses when the object is drawn with "".
   Option_t *GetOption() const override { return fOption.Data(); }
   virtual void SetOption(Option_t *option = " ") { fOption = option; }
   virtual void SetStats(Bool_t stats = kTRUE);
   // "title;x title;y title;z title" also sets the axis titles.
   void SetTitle(const char *title) override;
   // Moves the histogram to dir (null: no directory).
   virtual void SetDirectory(TDirectory *dir);
   TDirectory *GetDirectory() const { return fDirectory; }
   // Whether histograms made from now on register in gDirectory.
   static void AddDirectory(Bool_t add = kTRUE);
   static Bool_t AddDirectoryStatus();
   // Objects painted with the histogram (functions, boxes, the stats box);
   // the histogram owns and deletes them.
   TList *GetListOfFunctions() const { return fFunctions; }

   // Contour levels: nlevels of them, given, or equidistant between the
   // minimum and the maximum (kUserContour tells which).
   virtual void SetContour(Int_t nlevels, const Double_t *levels = nullptr);
   virtual void SetContourLevel(Int_t level, Double_t value);
   // The number of levels; with levels, also copies them (20 equidistant
   // ones are made first when none are set).
   virtual Int_t GetContour(Double_t *levels = nullptr);
   virtual Double_t GetContourLevel(Int_t level) const;
   virtual Double_t GetContourLevelPad(Int_t level) const;

   // New binning; the contents are reset.
   virtual void SetBins(Int_t nx, Double_t xmin, Double_t xmax);
   virtual void SetBins(Int_t nx, Double_t xmin, Double_t xmax, Int_t ny, Double_t ymin, Double_t ymax);

   // Clears the pad unless option has "same" (dropped on an empty pad),
   // then appends the histogram to it.
   void Draw(Option_t *option = "") override;
   // Paints through the histogram painter (option "" takes GetOption()).
   void Paint(Option_t *option = "") override;
   virtual TVirtualHistPainter *GetPainter(Option_t *option = "");

protected:
   TH1();
   TH1(const char *name, const char *title, Int_t nbinsx, Double_t xlow, Double_t xup);
   TH1(const char *name, const char *title, Int_t nbinsx, const Double_t *xbins);

   virtual Double_t RetrieveBinContent(Int_t bin) const = 0;
   virtual void UpdateBinContent(Int_t bin, Double_t content) = 0;
   // Sets every cell to zero.
   virtual void ResetBinContents() = 0;
   // Gives the contents n cells, all zero.
   virtual void SetBinsLength(Int_t n) = 0;
   // Registers in gDirectory (replacing a histogram of the same name when
   // asked) if histograms are added to directories.
   void AddToCurrentDirectory(Bool_t replace);

   Double_t GetBinErrorSqUnchecked(Int_t bin) const
   {
      return fSumw2.empty() ? RetrieveBinContent(bin) : fSumw2[bin];
   }
   Bool_t CheckConsistency(const TH1 *h, const char *location, const char *verb) const;

   // Copy with a new name unless newname is empty: the Clone of every
   // concrete histogram.
   template <class Hist>
   static TObject *CloneAs(const Hist &h, const char *newname)
   {
      Hist *copy = new Hist(h);
      if (newname && *newname) copy->SetName(newname);
      return copy;
   }

   Int_t fNcells = 0;
   TAxis fXaxis;
   TAxis fYaxis;
   TAxis fZaxis;
   Double_t fEntries = 0;
   Double_t fTsumw = 0;
   Double_t fTsumw2 = 0;
   Double_t fTsumwx = 0;
   Double_t fTsumwx2 = 0;
   Double_t fMaximum = -1111;
   Double_t fMinimum = -1111;
   std::vector<Double_t> fSumw2; // sums of squared weights, empty until needed
   TString fOption;
   TList *fFunctions = nullptr;  // owned: attached functions and boxes
   std::vector<Double_t> fContour;
   TDirectory *fDirectory = nullptr;
   TVirtualHistPainter *fPainter = nullptr; // owned, made at the first paint

private:
   void Build();
   void UseCurrentStyle();
};

#endif
