// Plan evaluation: the dose statistics and the cumulative dose-volume
// histograms (DVH) of every organ line of the tumour file, their table
// "DVH-<TYPE>.txt" and their canvas, kept up to date while weights are
// dragged in the plan window.
#ifndef DOSEPLAN_PlanEvaluation
#define DOSEPLAN_PlanEvaluation

#include "TObject.h"
#include "TString.h"

#include <iosfwd>
#include <vector>

class ProfilePlotter;
class TCanvas;
class TH1;

// An organ line of the tumour file that can be evaluated, its range
// clamped to the depth grid.
struct OrganRange {
   TString fOrgan;
   double fMin, fMax; // mm
   bool IsTumour() const { return fOrgan == "TUMEUR"; }
};

// Statistics of the dose over an organ's samples (Gy). fV95 (percent of
// the samples at 95 % of the target dose or more) and fHI, the homogeneity
// index (D2 - D98) / D50, are reported for tumours.
struct DoseStatistics {
   double fMin = 0, fMean = 0, fMax = 0;
   double fD98 = 0, fD95 = 0, fD50 = 0, fD2 = 0;
   double fV95 = 0, fHI = 0;
};

// The dose at the samples of [a, b], z_k = a + (k + 1/2)(b - a)/N with
// N = max(1, round((b - a) / 0.01 mm)), sorted ascending. The dose runs
// linearly between the depth points (ascending) and is constant beyond
// the first and the last.
std::vector<double> SampleOrganDose(const std::vector<double> &depths, const std::vector<double> &doses, double a,
                                    double b);
// Statistics of sorted samples; Dx = s_j with j = min(N - 1, floor(N (1 - x/100))).
DoseStatistics ComputeDoseStatistics(const std::vector<double> &sorted, double targetDose);
// Percentage of the sorted samples that receive at least the dose.
double VolumeAtDose(const std::vector<double> &sorted, double dose);

class PlanEvaluation : public TObject {
public:
   // Rows of the DVH table and points of each curve.
   static constexpr int kDoseSteps = 201;

   PlanEvaluation(ProfilePlotter *plotter, const std::vector<OrganRange> &organs, double targetDose);

   // Samples the plan's current fitted (biological) total over every organ.
   void Evaluate();
   // One "DVH <organ> <a>-<b> mm: ..." line per organ, in file order.
   void PrintStatistics(std::ostream &out) const;
   // The table of cumulative DVHs, biological and physical; a failure is
   // reported and flagged on the profile set, as for its own files.
   void WriteTable(const char *fileName);
   // One graph of the biological DVH per organ and their legend, in the
   // current pad.
   void Draw(Option_t *option = "") override;
   // The canvas the curves are shown in, drawn again after each edit.
   void SetCanvas(TCanvas *canvas) { fCanvas = canvas; }

   const std::vector<OrganRange> &GetOrgans() const { return fOrgans; }
   const DoseStatistics &GetStatistics(size_t organ) const { return fStatistics[organ]; }
   // Dose of row i of the table and of point i of the curves.
   double GetDoseStep(int i) const;

   // Slot of the weights pad's "Modified()": the plan takes the dragged
   // weights (RedrawProfile), then the statistics are printed and the
   // curves repainted.
   virtual void WeightsEdited();
   // Slot of the DVH window's "CloseWindow()": the curves are no longer
   // shown.
   virtual void CanvasClosed();

private:
   ProfilePlotter *fPlotter;
   std::vector<OrganRange> fOrgans;
   double fTargetDose;
   std::vector<std::vector<double>> fBio; // sorted samples per organ
   std::vector<DoseStatistics> fStatistics;
   double fDoseRange = 0;   // last dose step: 1.2 times the largest Dmax
   TCanvas *fCanvas = nullptr;
   bool fEditing = false; // within WeightsEdited: drawing re-emits the signal

   ClassDefOverride(PlanEvaluation, 0)
};

#endif
