// The plan's window: a "Plan" menu with "Save plan", also on Ctrl+P, which
// writes the weights as edited with the mouse and the table of the edited
// plan (and its DVH table when the plan is evaluated), then prints the new
// fit measures (and dose statistics).
#ifndef PlanWindow_h
#define PlanWindow_h

#include "Rtypes.h"
#include "TObject.h"
#include "TString.h"

class PlanEvaluation;
class ProfilePlotter;
class TCanvas;

class PlanWindow : public TObject {
public:
   PlanWindow(ProfilePlotter *plotter, const char *irradiation, TCanvas *canvas,
              PlanEvaluation *evaluation = nullptr);

   // Writes "Weights-<TYPE>.txt" and "DoseEBR-<TYPE>.txt", and
   // "DVH-<TYPE>.txt" with an evaluation.
   virtual void SavePlan();
   // Slot of the canvas's ProcessedEvent: Ctrl+P saves the plan.
   virtual void KeyPressed();

private:
   ProfilePlotter *fPlotter;
   TString fIrradiation;
   TCanvas *fCanvas;
   PlanEvaluation *fEvaluation;

   ClassDefOverride(PlanWindow, 0)
};

#endif
