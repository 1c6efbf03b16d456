#include "TAttAxis.h"

#include <cstring>

TAttAxis::TAttAxis()
{
   ResetAttAxis();
}

void TAttAxis::Copy(TAttAxis &attaxis) const
{
   attaxis = *this;
}

// The style holds no per-axis attributes, so the Modern style's values are
// set here; only the title offset differs between the axes (0 = automatic
// for y in current ROOT releases).
void TAttAxis::ResetAttAxis(Option_t *option)
{
   fNdivisions = 510;
   fAxisColor = 1;
   fLabelColor = 1;
   fLabelFont = 42;
   fLabelOffset = 0.005f;
   fLabelSize = 0.035f;
   fTickLength = 0.03f;
   fTitleOffset = (option && (std::strchr(option, 'y') || std::strchr(option, 'Y'))) ? 0.0f : 1.0f;
   fTitleSize = 0.035f;
   fTitleColor = 1;
   fTitleFont = 42;
}

void TAttAxis::SetNdivisions(Int_t n, Bool_t optim)
{
   fNdivisions = optim ? n : -n;
}

void TAttAxis::SetNdivisions(Int_t n1, Int_t n2, Int_t n3, Bool_t optim)
{
   SetNdivisions(n1 + 100 * n2 + 10000 * n3, optim);
}
