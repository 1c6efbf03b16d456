// The tumour file through the planner's reader and the merging of the
// tumours that share a depth of the fit, on the X-ray profiles.
#include "FuzzScratch.h"

#define main DoseplanMain
#include "main.cxx"
#undef main

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
   gROOT->SetBatch(kTRUE);
   static ProfilePlotter *plotter = [] {
      auto *p = new XRaysPP();
      p->SetProjectile("X", WORM_TPS_DATA_DIR "/X");
      return p;
   }();
   static TF1 *span = new TF1("fuzzSpan", "[DoseTumeur]", 0, 500);
   const std::string file = WriteFuzzInput("tumours.txt", data, size);
   const TAxis *grid = plotter->GetEvalHisto()->GetXaxis();
   std::vector<Tumour> tumours;
   std::vector<OrganRange> organs;
   if (!ReadTumours(file.c_str(), grid->GetXmin(), grid->GetXmax(), tumours, organs)) return 0;
   for (Tumour &t : tumours) {
      span->SetRange(t.fMin, t.fMax);
      const std::set<double> depths = plotter->SelectUsedDepthsForDoseFunction(span);
      t.fFirst = *depths.begin();
      t.fLast = *depths.rbegin();
   }
   MergeOverlapping(tumours, file.c_str());
   return 0;
}
