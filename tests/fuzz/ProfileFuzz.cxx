// A pristine profile file, and the same bytes as a weights file.
#include "FuzzScratch.h"
#include "ProfilePlotter.h"

#include "TH1F.h"
#include "TROOT.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
   gROOT->SetBatch(kTRUE);
   static ProfilePlotter *plotter = [] {
      auto *p = new ProfilePlotter();
      p->SetProjectile("X", WORM_TPS_DATA_DIR "/X");
      return p;
   }();
   const std::string file = WriteFuzzInput("Proton_fuzz.txt", data, size);
   for (auto &[name, histogram] : plotter->LoadPristineBeamProfiles(file.c_str())) delete histogram;
   plotter->ReadFromFile(file.c_str());
   return 0;
}
