// An irradiation table named by a treatment plan, read and drawn into the
// case report's third row (the scene, without painting).
#include "CaseReport.h"
#include "FuzzScratch.h"

#include "TCanvas.h"
#include "TROOT.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
   gROOT->SetBatch(kTRUE);
   static TCanvas *canvas = new TCanvas("fuzz", "fuzz", 600, 100, 1200, 900);
   static const bool planWritten = [] {
      const char plan[] = "|-- Type ID : WORM.MEDICINE.PLANIFICATION_TRAITEMENT.RESULT.R.INSTANCE\n"
                          "|-- Date :  2 jours\n"
                          "`-- Data : Plan de traitement\n"
                          "    Machine             : Irradiateur Proton\n"
                          "    Fichier d'irradiation : DoseEBR-IRRAD_P.txt\n";
      WriteFuzzInput("result-evt00001.txt", reinterpret_cast<const uint8_t *>(plan), sizeof(plan) - 1);
      return true;
   }();
   (void)planWritten;
   WriteFuzzInput("DoseEBR-IRRAD_P.txt", data, size);
   canvas->cd();
   Plot_All_Results(Read_Results(FuzzScratchDir()));
   return 0;
}
