// The worm database tools: the report of one worm of "Worm_DB" (shown, and
// saved as its PDF), the reports of a range of worms one after the other,
// and the summary trees of the measurement tables.

#include "CaseReport.h"

#include <iostream>

#include "TCanvas.h"
#include "TLatex.h"
#include "TROOT.h"
#include "TSysEvtHandler.h"
#include "TSystem.h"
#include "TTree.h"
#include "TVirtualPad.h"

#include <unistd.h>

namespace {

/// Waits for one character of standard input while the event loop keeps
/// the windows live (repaints, menus, quitting).
class Step_Handler : public TFileHandler {
public:
   Step_Handler() : TFileHandler(0, TFileHandler::kRead) {}
   Bool_t Notify() override
   {
      // one byte at a time, so that nothing typed ahead waits in a buffer
      // the next wait cannot see
      char c;
      if (::read(GetFd(), &c, 1) <= 0)
         fEnd = true;
      fStepped = true;
      return kTRUE;
   }
   bool Stepped() const { return fStepped; }
   bool AtEnd() const { return fEnd; }
   void Rearm() { fStepped = false; }

private:
   bool fStepped = false;
   bool fEnd = false;
};

/// Asks for Enter when a person is there to press it.
void Prompt_For_Step()
{
   if (::isatty(0))
      std::cerr << "Press Enter for the next worm (Ctrl+D ends)." << std::endl;
}

/// Waits for Enter: with std::cin.get() in batch, else through the event
/// loop. At the end of standard input it returns at once.
void Wait_For_Step()
{
   if (gROOT->IsBatch()) {
      if (std::cin.eof())
         return;
      Prompt_For_Step();
      std::cin.get();
      return;
   }
   static Step_Handler handler;
   if (handler.AtEnd())
      return;
   Prompt_For_Step();
   handler.Rearm();
   handler.Add();
   while (!handler.Stepped())
      gSystem->DispatchOneEvent(kFALSE);
   handler.Remove();
}

void Build_Tree(TTree** tree, TString fileName, const char* name, const char* title, const char* descriptor,
                Style_t markerStyle)
{
   if (*tree)
      delete *tree;
   *tree = new TTree(name, title);
   (*tree)->ReadFile(fileName, descriptor, ' ');
   (*tree)->SetMarkerStyle(markerStyle);
}

} // namespace

bool PlotWormResults(int id, bool save)
{
   WormResults_t results = wormResults[id];
   bool listed = true;
   if (results.empty()) {
      const TString directory = Form("Worm_DB/Worm_%04d", id);
      listed = Can_List_Results(directory);
      if (listed)
         results = Read_Results(directory);
      wormResults[id] = results;
   }
   Plot_All_Results(results);

   gPad->GetCanvas()->cd(1);
   TLatex* label = new TLatex(0.5, 0.95, Form("Worm_%04d", id));
   label->SetTextAlign(22);
   label->SetTextSize(0.08);
   label->SetNDC();
   label->Draw();
   gPad->Modified();
   gPad->Update();

   gPad->GetCanvas()->cd(0);
   // a worm without its directory gets no report file
   if (!listed)
      return false;
   if (save)
      return Save_Report(gPad->GetCanvas(), Form("CRF_Worm_%04d.pdf", id));
   return true;
}

bool PlotAllWormsResults(int first, int last, bool save)
{
   SetCTPalette(kBlackWhitePalette);
   bool complete = true;
   for (int id = first; id <= last; ++id) {
      if (save)
         std::cerr << "Worm " << id - first + 1 << " of " << last - first + 1 << ": "
                   << Form("CRF_Worm_%04d.pdf", id) << std::endl;
      complete = PlotWormResults(id, save) && complete;
      Wait_For_Step();
   }
   return complete;
}

void BuildNbCellsTree(TTree** tree, TString fileName)
{
   Build_Tree(tree, fileName, "cellEvol", "Worm evol with date", "date/D:index/I:nbS/D:nbT/D", 20);
}

void BuildDegIrradTree(TTree** tree, TString fileName)
{
   Build_Tree(tree, fileName, "degIrrad", "Irrad damages", "date/D:index/I:dose/D:ebr/D:nCell/D:nSurv/D", 24);
}
