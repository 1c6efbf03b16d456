// One result file of a worm's directory, read and drawn into the case
// report (the scene, without painting).
#include "CaseReport.h"
#include "FuzzScratch.h"

#include "TCanvas.h"
#include "TROOT.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
   gROOT->SetBatch(kTRUE);
   static TCanvas *canvas = new TCanvas("fuzz", "fuzz", 600, 100, 1200, 900);
   WriteFuzzInput("result-evt00001.txt", data, size);
   canvas->cd();
   SetCTPalette(kColorPalette);
   Plot_All_Results(Read_Results(FuzzScratchDir()));
   return 0;
}
