// The planner as a run of doseplan IRRAD_P examples/tumour_two.txt sets it
// up: the shipped proton library, the plan canvas and the two tumours of that
// file, in batch, before the weights are found.
#ifndef TwoTumourPlan_h
#define TwoTumourPlan_h

#include "PlanEvaluation.h"
#include "ProfilePlotter.h"

#include "TCanvas.h"
#include "TF1.h"
#include "TROOT.h"

struct TwoTumourPlan {
   ProfilePlotter *fPlotter = nullptr;
   TCanvas *fCanvas = nullptr;
};

inline TwoTumourPlan MakeTwoTumourPlan()
{
   gROOT->SetBatch(kTRUE);
   TwoTumourPlan plan;
   plan.fPlotter = new ProfilePlotter();
   plan.fPlotter->SetProjectile("Proton", WORM_TPS_SOURCE_DIR "/data/Proton");
   plan.fCanvas = new TCanvas("TPS_res", "TPS", 600, 100, 1200, 900);
   TF1 *tumourTemplate = new TF1("ftest", "[DoseTumeur]", 0, 500);
   tumourTemplate->SetParameter("DoseTumeur", 1.0);
   tumourTemplate->SetNpx(4000);
   // The TUMEUR lines of examples/tumour_two.txt.
   const double ranges[2][2] = {{10, 20}, {60.5, 72}};
   for (int i = 0; i < 2; ++i) {
      TF1 *tumour = (TF1 *)tumourTemplate->Clone(Form("Tum%02d", i + 1));
      tumour->SetRange(ranges[i][0], ranges[i][1]);
      plan.fPlotter->AddDoseFunction(tumour);
   }
   return plan;
}

// The organ lines of examples/tumour_two.txt, as --dvh evaluates them.
inline std::vector<OrganRange> TwoTumourOrgans()
{
   return {{"TUMEUR", 10, 20}, {"MOELLE", 34, 42}, {"TUMEUR", 60.5, 72}};
}

#endif
