// The plan's window: a "Plan" menu with "Save plan", also on Ctrl+P, which
// writes the weights as edited with the mouse and the table of the edited
// plan, then prints the new fit measures.
#ifndef PlanWindow_h
#define PlanWindow_h

#include "Rtypes.h"
#include "TObject.h"
#include "TString.h"

class ProfilePlotter;
class TCanvas;

class PlanWindow : public TObject {
public:
   PlanWindow(ProfilePlotter *plotter, const char *irradiation, TCanvas *canvas);

   // Writes "Weights-<TYPE>.txt" and "DoseEBR-<TYPE>.txt".
   virtual void SavePlan();
   // Slot of the canvas's ProcessedEvent: Ctrl+P saves the plan.
   virtual void KeyPressed();

private:
   ProfilePlotter *fPlotter;
   TString fIrradiation;
   TCanvas *fCanvas;

   ClassDefOverride(PlanWindow, 0)
};

#endif
