// doseplan: plans one irradiation. Loads the beam's pristine profiles, makes
// one dose target per tumour of the tumour file, fits the profile weights,
// writes the dose and EBR table and optionally keeps the plan on screen.
#include "PlanWindow.h"
#include "ProfilePlotter.h"

#include "Buttons.h"
#include "TApplication.h"
#include "TCanvas.h"
#include "TError.h"
#include "TF1.h"
#include "TGMenu.h"
#include "TROOT.h"
#include "TRootCanvas.h"
#include "TString.h"
#include "TSystem.h"

#include <cstring>
#include <fstream>
#include <iostream>

namespace {

const char *const kUsage =
   "Usage: doseplan IRRAD_P|IRRAD_C|IRRAD_X tumourFile [display: OUI (default) or NON] [--save FILE]";

// Takes "--save FILE" out of the arguments, wherever it stands after the
// program name. Returns false when "--save" has no file name after it.
bool TakeSaveOption(int &argc, char **argv, TString &saveFile)
{
   int kept = 1;
   for (int i = 1; i < argc; ++i) {
      if (std::strcmp(argv[i], "--save") == 0) {
         if (i + 1 >= argc)
            return false;
         saveFile = argv[++i];
         continue;
      }
      argv[kept++] = argv[i];
   }
   argv[kept] = nullptr;
   argc = kept;
   return true;
}

// Whether a save announced the file it created ("... file X has been
// created"): a file that cannot be written is reported instead.
bool gFileCreated = false;
ErrorHandlerFunc_t gPreviousHandler = nullptr;

void WatchSaveMessages(Int_t level, Bool_t abort, const char *location, const char *msg)
{
   if (level == kInfo && msg && std::strstr(msg, " has been created"))
      gFileCreated = true;
   gPreviousHandler(level, abort, location, msg);
}

// Saves the result canvas in the format of the file's extension.
bool SaveCanvas(TCanvas *canvas, const TString &fileName)
{
   static const char *const kExtensions[] = {".pdf", ".png", ".svg", ".eps", ".ps", ".json"};
   bool known = false;
   for (const char *ext : kExtensions)
      known = known || fileName.EndsWith(ext);
   if (!known) {
      canvas->Error("SaveAs", "cannot save %s: unknown file format", fileName.Data());
      return false;
   }
   gFileCreated = false;
   gPreviousHandler = SetErrorHandler(WatchSaveMessages);
   canvas->SaveAs(fileName);
   SetErrorHandler(gPreviousHandler);
   return gFileCreated;
}

// Removes the blanks that end an organ name.
void StripTrailingBlanks(TString &text)
{
   while (text.EndsWith(" ") || text.EndsWith("\t"))
      text.Remove(text.Length() - 1);
}

// Reads the tumour file: prints every organ line and registers one target
// per tumour, cloned from the template. Returns false when the file cannot
// be read to its end.
bool ReadTumours(const TString &fileName, TF1 *tumourTemplate, ProfilePlotter *plotter)
{
   std::ifstream in(fileName.Data());
   if (!in)
      return false;

   Int_t nTumours = 0;
   Int_t lineNumber = 0;
   TString line;
   // Lines are read without skipping blank ones so that their numbers are
   // those of the file.
   while (line.ReadLine(in, kFALSE)) {
      ++lineNumber;
      if (line.EndsWith("\r"))
         line.Remove(line.Length() - 1);
      if (!line.Contains("xMin") || !line.Contains("xMax") || !line.Contains("Organe"))
         continue;

      const Ssiz_t p1 = line.Index("=");
      const Ssiz_t p2 = line.Index(",");
      const Ssiz_t p3 = p2 == kNPOS ? kNPOS : line.Index("=", p2 + 1);
      const Ssiz_t p4 = p3 == kNPOS ? kNPOS : line.Index("=", p3 + 1);
      const Ssiz_t p5 = p4 == kNPOS ? kNPOS : line.Index(":", p4 + 1);
      if (p1 == kNPOS || p2 == kNPOS || p3 == kNPOS || p4 == kNPOS || p5 == kNPOS) {
         std::cout << "Line " << lineNumber << " of \"" << fileName << "\" lacks a delimiter: skipped." << std::endl;
         continue;
      }
      const double xMin = TString(line(p1 + 1, p2 - p1 - 1)).Atof();
      const double xMax = TString(line(p3 + 1, p4 - p3 - 1)).Atof();
      TString organ = line(p5 + 2, line.Length() - p5 - 2);
      StripTrailingBlanks(organ);
      std::cout << organ << " [" << xMin << ", " << xMax << "]" << std::endl;

      if (organ == "TUMEUR") {
         ++nTumours;
         TF1 *tumour = (TF1 *)tumourTemplate->Clone(Form("Tum%02d", nTumours));
         tumour->SetRange(xMin, xMax);
         plotter->AddDoseFunction(tumour);
      }
   }
   return !in.bad() && in.eof();
}

} // namespace

PlanWindow::PlanWindow(ProfilePlotter *plotter, const char *irradiation, TCanvas *canvas)
   : fPlotter(plotter), fIrradiation(irradiation), fCanvas(canvas)
{
   if (auto *window = dynamic_cast<TRootCanvas *>(canvas->GetCanvasImp())) {
      TGPopupMenu *menu = window->GetMenuBar()->AddPopup("&Plan");
      menu->AddEntry("&Save plan\tCtrl+P", 1);
      menu->Connect("Activated(Int_t)", "PlanWindow", this, "SavePlan()");
   }
   canvas->Connect("ProcessedEvent(Int_t,Int_t,Int_t,TObject*)", "PlanWindow", this, "KeyPressed()");
}

void PlanWindow::SavePlan()
{
   fPlotter->WriteInFile(Form("Weights-%s.txt", fIrradiation.Data()));
   fPlotter->WriteDoseAndEBR(Form("DoseEBR-%s.txt", fIrradiation.Data()));
   std::cout << "Chi2/ndf=" << fPlotter->ComputeChi2() << ", GapMax=" << fPlotter->ComputeMaxGap() << " %"
             << std::endl;
}

void PlanWindow::KeyPressed()
{
   // Ctrl+P arrives as the control character of P.
   if (fCanvas->GetEvent() == kKeyPress && fCanvas->GetEventX() == ('P' & 0x1f))
      SavePlan();
}

int main(int argc, char **argv)
{
   for (int i = 0; i < argc; ++i)
      std::cout << i << " -> " << argv[i] << std::endl;
   TString saveFile;
   if (!TakeSaveOption(argc, argv, saveFile)) {
      std::cout << kUsage << std::endl;
      return 2;
   }
   if (argc < 3) {
      std::cout << kUsage << std::endl;
      return 2;
   }

   TString irradiation = argv[1];
   const TString tumourFile = argv[2];
   TString display = argc > 3 ? argv[3] : "OUI";
   const TString typed = irradiation;
   std::cout << "Irradiation     : " << irradiation << std::endl;
   std::cout << "fichier tumeurs : " << tumourFile << std::endl;
   std::cout << "display         : " << display << std::endl;

   irradiation.ToUpper();
   display.ToUpper();
   const bool keepDisplay = display.Contains("OUI") || display.Contains("YES");
   // Without display no window may ever open, and nothing graphical is
   // loaded when the application starts.
   if (!keepDisplay)
      gROOT->SetBatch(kTRUE);
   TApplication app("doseplan", &argc, argv);

   const char *env = gSystem->Getenv("WORM_TPS_DATA_DIR");
   TString dataDir = env ? env : "";
   if (dataDir.IsNull()) {
      std::cout << "Veuillez indiquer le repertoire dans lequel se trouvent les profils "
                << "des faisceaux ." << std::endl;
      dataDir.ReadLine(std::cin);
      if (dataDir.IsNull()) {
         std::cout << "No data directory given." << std::endl;
         return 1;
      }
      gSystem->Setenv("WORM_TPS_DATA_DIR", dataDir);
   }

   ProfilePlotter *plotter = nullptr;
   TString directory = dataDir;
   const char *projectile = nullptr;
   if (irradiation == "IRRAD_P") {
      plotter = new ProfilePlotter();
      directory += "/Proton";
      projectile = "Proton";
   } else if (irradiation == "IRRAD_C") {
      plotter = new ProfilePlotter();
      directory += "/C12";
      projectile = "C12";
   } else if (irradiation == "IRRAD_X") {
      plotter = new XRaysPP();
      directory += "/X";
      projectile = "X";
   } else {
      std::cout << "Unknown irradiation type \"" << typed << "\": use IRRAD_P, IRRAD_C or IRRAD_X." << std::endl;
      return 1;
   }
   plotter->SetProjectile(projectile, directory);
   if (plotter->GetNumberOfProfiles() == 0) {
      std::cout << "No profile loaded from \"" << directory << "\"." << std::endl;
      return 1;
   }

   TCanvas *canvas = new TCanvas("TPS_res", "TPS", 600, 100, 1200, 900);

   TF1 *tumourTemplate = new TF1("ftest", "[DoseTumeur]", 0, 500);
   tumourTemplate->SetParameter("DoseTumeur", 1.0);
   tumourTemplate->SetNpx(4000);

   if (!ReadTumours(tumourFile, tumourTemplate, plotter)) {
      std::cout << "Cannot read tumour file \"" << tumourFile << "\"." << std::endl;
      return 1;
   }

   plotter->FindWeightsMatrix();
   plotter->WriteDoseAndEBR(Form("DoseEBR-%s.txt", irradiation.Data()));
   if (plotter->TestBit(ProfilePlotter::kFileWriteFailed))
      return 1;

   if (!saveFile.IsNull() && !SaveCanvas(canvas, saveFile))
      return 1;

   if (!keepDisplay)
      return 0;
   // In batch mode the event loop would never end: there is no window to
   // quit from.
   if (gROOT->IsBatch()) {
      std::cerr << "No display available: the plan is not shown." << std::endl;
      return 0;
   }
   canvas->Connect("Closed()", "TApplication", gApplication, "Terminate()");
   if (TVirtualPad *weightsPad = canvas->GetPad(1))
      weightsPad->Connect("Modified()", "ProfilePlotter", plotter, "RedrawProfile()");
   new PlanWindow(plotter, irradiation, canvas);
   app.Run(kFALSE);
   return 0;
}
