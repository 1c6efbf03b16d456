// Results of a worm built in memory, record by record, for the plots.

#ifndef ReportFixture_h
#define ReportFixture_h

#include <map>
#include <string>

#include "TCanvas.h"
#include "TROOT.h"
#include "WormResults.h"

// The category key fixes the type behind the void pointer: code that reads an EXAMEN_SANTE handle
// casts it to SanteData, so key and record type must change together, here and in the functions
// below.
inline void AddGrade(WormResults_t& results, double date, const char* grade)
{
   results["EXAMEN_SANTE"][date] = new SanteData(grade);
}

inline void AddImage(WormResults_t& results, double date, std::map<double, int> values)
{
   results["CT_IMAGE"][date] = new CTImageData(std::move(values));
}

inline void AddContour(WormResults_t& results, double date, const char* organ, double xMin, double xMax)
{
   // The reference lets the first call for a date fill the null handle that operator[] inserts.
   // Later calls add to the same record, so several organs, or several ranges of one organ, can
   // share a date.
   void*& handle = results["CONTOURAGE"][date];
   if (!handle)
      handle = new RTImageData;
   (*static_cast<RTImageData*>(handle))[organ].insert({xMin, xMax});
}

inline void AddPlan(WormResults_t& results, double date, const char* machine, std::map<double, double> dose,
                    std::map<double, double> ebr)
{
   results["PLANIFICATION_TRAITEMENT"][date] = new RTDoseData(machine, std::move(dose), std::move(ebr));
}

inline void AddProtocol(WormResults_t& results, double date, const char* machine, double dose, int fractions,
                        const char* delay)
{
   results["CHOIX_PROTOCOLE"][date] = new ProtocoleData(machine, dose, fractions, delay);
}

/// A batch canvas of the report's size, the current pad, deleted at the
/// end of the test.
class ReportCanvas {
public:
   ReportCanvas()
   {
      // Batch mode is set before the canvas exists, so that no window is opened for it.
      gROOT->SetBatch(kTRUE);
      fCanvas = new TCanvas("casechart", "test's CRF", 600, 100, 1200, 900);
   }
   ~ReportCanvas() { delete fCanvas; }
   // A copy would delete the same canvas a second time.
   ReportCanvas(const ReportCanvas&) = delete;
   ReportCanvas& operator=(const ReportCanvas&) = delete;
   TCanvas* operator->() const { return fCanvas; }
   TCanvas* Get() const { return fCanvas; }

private:
   TCanvas* fCanvas;
};

#endif
