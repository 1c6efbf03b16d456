// Pieces of a canvas drawn as the planner draws its plan, for tests of
// what the painter and the JSON writer make of it.
#ifndef TESTS_PlanScene
#define TESTS_PlanScene

#include "TAxis.h"
#include "TGraph.h"
#include "TH1F.h"
#include "THStack.h"

#include <initializer_list>

// The upper pad: the weights as a graph with full circles, owned by the pad.
inline void DrawPlanWeights(TGraph *weights)
{
   weights->SetBit(TObject::kCanDelete);
   weights->SetName("profilesWeights");
   weights->SetMarkerStyle(20);
   weights->Draw("apl");
   weights->GetHistogram()->GetXaxis()->SetTitle("Profile number");
   weights->GetHistogram()->GetYaxis()->SetTitle("Fluency (Proton/mm^{2})");
}

// The lower pad: the dose histograms as lines, not stacked.
inline THStack *DrawPlanStack(std::initializer_list<TH1 *> histograms)
{
   auto *stack = new THStack();
   stack->SetBit(TObject::kCanDelete);
   for (TH1 *h : histograms) stack->Add(h, "l,hist");
   stack->Draw("nostack");
   stack->GetHistogram()->GetXaxis()->SetTitle("Depth in water (mm)");
   stack->GetHistogram()->GetYaxis()->SetTitle("Relative Dose (%)");
   return stack;
}

#endif
