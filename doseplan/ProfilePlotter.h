// The profile set of doseplan: a library of pristine depth-dose profiles of
// one beam, one weight per profile, the weighted totals and the dose targets
// the weights are fitted to. XRaysPP is the photon variant.
#ifndef DOSEPLAN_ProfilePlotter
#define DOSEPLAN_ProfilePlotter

#include "Rtypes.h"
#include "TNamed.h"
#include "TString.h"

#include <iosfwd>
#include <map>
#include <set>
#include <string>

class TF1;
class TGraph;
class TH1F;

class ProfilePlotter : public TNamed {
public:
   enum weightMode { kPhys = 0, kBio = 1, kNorm = 2 };
   enum doseMode { kAbsoluteDose = 0, kRelativeDose = 1 };

   // Status bits: a writer whose file could not be written; a fit that
   // computed no weights or whose measures are not finite.
   enum EStatusBits { kFileWriteFailed = BIT(14), kFitFailed = BIT(15) };

   // MeV deposited per primary to Gy, for the absolute dose mode.
   static const double kGrayPerMeV;

protected:
   // Profiles ordered by the depth of their maximum, as LowerRange decides.
   typedef std::set<std::map<TString, TH1F *>, bool (*)(std::map<TString, TH1F *>, std::map<TString, TH1F *>)>
      OrderedProfiles_t;

   std::map<int, double> fWeights;                        // profile index -> weight
   std::map<int, std::map<TString, TGraph *>> fGraphs;    // index -> "Phys", "Bio", "Norm"
   TString fProjectile;                                    // also the profile file prefix
   TString fDirectory;                                     // where the profile files are
   TH1F *fDepot;                                           // biological total
   TH1F *fDepotPhys;                                       // physical total
   TH1F *fDepotNorm;                                       // normalised total
   weightMode fWeightMode;                                 // dose the fit works on
   doseMode fDoseMode;                                     // Gy or relative
   std::map<int, std::map<TString, TH1F *>> fProfiles;    // index -> "LET", "EBR"
   std::set<int> fSelectedProfiles;                        // profiles taking part in the fit
   std::set<double> fUsedDepths;                           // depths the fit is judged at
   std::set<TF1 *> fDoseFunctions;                         // targets, not owned
   int fFirstShownProfile;                                 // first point of the weights graph

public:
   ProfilePlotter();
   ~ProfilePlotter() override;

   virtual void Init();
   virtual TH1F *GetEvalHisto();
   virtual std::map<TString, TH1F *> LoadPristineBeamProfiles(const char *fileName);
   virtual std::map<TString, TH1F *> InvertProfile(std::map<TString, TH1F *> profile);
   virtual void LoadProfiles();
   virtual void ComputeProfile();
   virtual void SetProjectile(const char *projectile, const char *directory);
   virtual const char *GetProjectile();
   virtual const char *GetDirectory();
   virtual TGraph *GetGraph(int index);
   virtual void SetWeight(int index, double weight);
   virtual double GetWeight(int index);
   virtual void SetAllWeightsTo(double weight);
   virtual void DrawWithWeights(bool);
   // Slot of the weights pad's Modified(): takes the edited weights from
   // the pad that sent it (gTQSender) and redraws both pads. As in ROOT the
   // pad emits before it sets its flag, so everything the slot changes can
   // emit again: it ignores signals while it runs.
   virtual void RedrawProfile();
   virtual void WriteInFile(const char *fileName);
   virtual void ReadFromFile(const char *fileName);
   virtual void SetWeightMode(weightMode mode);
   virtual weightMode GetWeightMode();
   virtual void SetDoseMode(doseMode mode);
   virtual doseMode GetDoseMode();
   virtual TString GetModeString();
   virtual void GetScaleFactors(double &first, double &second);
   virtual double GetXbp(int index);
   virtual void AdjustRangeForDoseFunction(TF1 *f);
   virtual std::set<int> SelectProfilesForDoseFunction(TF1 *f);
   virtual std::set<double> SelectUsedDepthsForDoseFunction(TF1 *f);
   virtual void SelectProfiles();
   virtual void SelectUsedDepths();
   virtual void AddDoseFunction(TF1 *f);
   virtual void RemoveDoseFunction(TF1 *f);
   virtual void ClearDoseFunctions();
   virtual double ComputeChi2();
   virtual double ComputeMaxGap();
   virtual void FindWeightsMatrix();
   virtual void WriteDoseAndEBR(const char *fileName);

   void Draw(Option_t *option = "") override;

   // Number of loaded profiles, so that a caller can tell an empty library.
   Int_t GetNumberOfProfiles() const { return (Int_t)fWeights.size(); }
   // The physical total, beside the fitted one of GetEvalHisto.
   TH1F *GetPhysicalTotal() const { return fDepotPhys; }

   // Writes the text as the file, whole or not at all, reporting and
   // flagging a failure; the plan's other files are written through it too.
   Bool_t WriteWholeFile(const char *fileName, const std::string &text);

   static bool LowerRange(std::map<TString, TH1F *> a, std::map<TString, TH1F *> b);

protected:
   // Numbers the ordered profiles from 1 and builds their graphs and weights.
   void StoreOrderedProfiles(const OrderedProfiles_t &ordered);
   // Unit factor of the dose mode: Gy per MeV for absolute doses, else 1.
   double GetUnitFactor() const;
   // The profiles whose Bragg peak lies in the target's aligned range
   // widened by the margin (mm) on each side.
   std::set<int> SelectProfilesWithin(TF1 *f, double margin);

private:
   // Set while RedrawProfile runs: the pad it redraws emits Modified()
   // again before its flag is set.
   Bool_t fRedrawing = kFALSE; //!

   ClassDefOverride(ProfilePlotter, 0)
};

class XRaysPP : public ProfilePlotter {
public:
   XRaysPP();

   void LoadProfiles() override;
   std::set<int> SelectProfilesForDoseFunction(TF1 *f) override;
};

// A copy of the graph with the same x values and its y values reversed.
TGraph *InvertGraphY(TGraph *graph);

#endif
