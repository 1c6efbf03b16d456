// doseplan: plans one irradiation. Loads the beam's pristine profiles, makes
// one dose target per tumour of the tumour file, fits the profile weights,
// writes the dose and EBR table and optionally keeps the plan on screen.
#include "PlanEvaluation.h"
#include "PlanWindow.h"
#include "ProfilePlotter.h"

#include "Buttons.h"
#include "TApplication.h"
#include "TAxis.h"
#include "TCanvas.h"
#include "TError.h"
#include "TH1F.h"
#include "TPluginManager.h"
#include "TF1.h"
#include "TGMenu.h"
#include "TROOT.h"
#include "TRootCanvas.h"
#include "TString.h"
#include "TSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <vector>

namespace {

const char *const kUsage =
   "Usage: doseplan IRRAD_P|IRRAD_C|IRRAD_X tumourFile [display: OUI (default) or NON] [--save FILE]";

const char *const kHelp =
   "Plans one irradiation: fits the weights of the beam's pristine depth-dose profiles so that the\n"
   "biological dose is flat over the tumours of the tumour file, prints the fit quality and writes\n"
   "the dose and EBR table DoseEBR-<TYPE>.txt into the working directory.\n"
   "\n"
   "  IRRAD_P|IRRAD_C|IRRAD_X  the beam, any case: protons, carbon-12 ions, X-rays; the profiles are\n"
   "                           read from $WORM_TPS_DATA_DIR/Proton, /C12 or /X (asked when unset)\n"
   "  tumourFile               lines such as \"xMin = 12.5, xMax = 18 ==> Organe : TUMEUR\"\n"
   "  display                  OUI or YES (any case) keeps the plan on screen; anything else does not\n"
   "  --save FILE              also saves the plan as .pdf, .png, .svg, .eps, .ps or .json\n"
   "  --dvh                    also prints the dose statistics of every organ line, writes their\n"
   "                           dose-volume histograms DVH-<TYPE>.txt and shows them (with --save\n"
   "                           plan.png, also saved as plan-dvh.png)\n"
   "  -b                       the framework's batch mode: no window (its other options: -n -q -l -x)\n"
   "  -h, --help               prints this help\n"
   "  --version                prints the version";

// Usage to standard output with status 0 for -h and --help, the version
// for --version; -1 when neither was asked. Asked before the framework
// sees the command line, which would answer with its own.
int AnswerHelpOrVersion(int argc, char **argv)
{
   for (int i = 1; i < argc; ++i) {
      if (!std::strcmp(argv[i], "-h") || !std::strcmp(argv[i], "--help")) {
         std::cout << kUsage << "\n\n" << kHelp << std::endl;
         return 0;
      }
      if (!std::strcmp(argv[i], "--version")) {
         std::cout << "doseplan " << WORM_TPS_VERSION << std::endl;
         return 0;
      }
   }
   return -1;
}

// Lets the framework take its options (-b, -n, -q, ...) out of the command
// line wherever they stand, and returns what is left: the program's own
// arguments. The framework is shown only the words that start with '-':
// it would take an existing file or directory as an input of its own too.
std::vector<char *> TakeFrameworkOptions(TApplication *&app, int argc, char **argv)
{
   std::vector<char *> options{argv[0]};
   for (int i = 1; i < argc; ++i)
      if (argv[i][0] == '-')
         options.push_back(argv[i]);
   int nOptions = (int)options.size();
   options.push_back(nullptr);
   app = new TApplication("doseplan", &nOptions, options.data());
   const std::set<char *> left(options.begin(), options.begin() + nOptions);
   std::vector<char *> arguments{argv[0]};
   for (int i = 1; i < argc; ++i)
      if (argv[i][0] != '-' || left.count(argv[i]))
         arguments.push_back(argv[i]);
   arguments.push_back(nullptr);
   return arguments;
}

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

// Takes every copy of the flag out of the arguments, wherever it stands
// after the program name; returns whether there was one.
bool TakeFlag(int &argc, char **argv, const char *flag)
{
   bool found = false;
   int kept = 1;
   for (int i = 1; i < argc; ++i) {
      if (std::strcmp(argv[i], flag) == 0) {
         found = true;
         continue;
      }
      argv[kept++] = argv[i];
   }
   argv[kept] = nullptr;
   argc = kept;
   return found;
}

// The name of the DVH picture beside the plan's: "plan.png" gives
// "plan-dvh.png".
TString DvhPictureName(const TString &fileName)
{
   const Ssiz_t dot = fileName.Last('.');
   const Ssiz_t slash = fileName.Last('/');
   TString name = fileName;
   if (dot == kNPOS || (slash != kNPOS && dot < slash))
      return name + "-dvh";
   return name.Insert(dot, "-dvh");
}

// Has the plugin that writes the picture file loaded while the profiles are
// read and the plan is fitted (.json needs none).
void LoadPictureWriter(const TString &fileName)
{
   TPluginManager *plugins = gROOT->GetPluginManager();
   TPluginHandler *handler = nullptr;
   if (fileName.EndsWith(".png"))
      handler = plugins->FindHandler("TImage");
   else if (fileName.EndsWith(".pdf") || fileName.EndsWith(".svg") || fileName.EndsWith(".ps"))
      handler = plugins->FindHandler("TVirtualPS", TString(fileName(fileName.Last('.') + 1, fileName.Length())));
   if (handler)
      handler->LoadPlugin();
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
   static const char *const kExtensions[] = {".pdf", ".png", ".svg", ".eps", ".ps", ".json", ".root"};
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

// Longest tumour-file line read: a file without line ends (a device such as
// /dev/zero) must not fill the memory.
const std::streamsize kMaxLineLength = 1 << 20;

enum ELineRead { kLineRead, kEndOfFile, kLineTooLong, kReadFailed };

// Reads one line without its line end into `line`, using `buffer` (of
// kMaxLineLength + 2 bytes) for the bytes.
ELineRead ReadBoundedLine(std::istream &in, std::vector<char> &buffer, TString &line)
{
   in.getline(buffer.data(), (std::streamsize)buffer.size());
   const std::streamsize got = in.gcount();
   if (in.bad())
      return kReadFailed;
   if (in.eof() && got == 0)
      return kEndOfFile;
   // Without eof, a failure means the buffer filled before a line end.
   if (in.fail())
      return kLineTooLong;
   const std::streamsize length = in.eof() ? got : got - 1;
   if (length > kMaxLineLength)
      return kLineTooLong;
   line = TString(buffer.data(), (Ssiz_t)length);
   return kLineRead;
}

// Removes the blanks that end an organ name.
void StripTrailingBlanks(TString &text)
{
   while (text.EndsWith(" ") || text.EndsWith("\t"))
      text.Remove(text.Length() - 1);
}

// A depth bound as typed, without the blanks around it.
TString BoundText(const TString &text)
{
   TString bound = text;
   bound.Remove(TString::kBoth, ' ');
   bound.Remove(TString::kBoth, '\t');
   return bound;
}

// Whether Atof finds a number at the start of the text: it skips the
// blanks and reads the first comma as a decimal point.
bool StartsWithNumber(TString text)
{
   text.ReplaceAll(" ", "");
   const Ssiz_t comma = text.Index(",");
   if (comma != kNPOS)
      text.Replace(comma, 1, ".");
   char *end = nullptr;
   std::strtod(text.Data(), &end);
   return end != text.Data();
}

// One tumour to plan: its depth range and the file lines it comes from.
struct Tumour {
   Int_t fLine;       // first line of the file that gives it
   double fMin, fMax; // depth range, mm
   double fFirst, fLast; // first and last depth at which the fit sees it
};

// Reads the tumour file: prints every organ line and keeps the range of
// every tumour that can be planned, and of every organ line with a range
// that can, clamped to the depth grid. Returns false, after saying why, when
// the file cannot be read to its end.
bool ReadTumours(const TString &fileName, double gridMin, double gridMax, std::vector<Tumour> &tumours,
                 std::vector<OrganRange> &organs)
{
   // a FIFO without a writer would block the opening for ever
   FileStat_t st;
   if (gSystem->GetPathInfo(fileName, st) == 0 && R_ISFIFO(st.fMode)) {
      std::cerr << "Tumour file \"" << fileName << "\" is a FIFO: not read." << std::endl;
      return false;
   }
   std::ifstream in(fileName.Data());
   if (!in) {
      std::cerr << "Cannot read tumour file \"" << fileName << "\"." << std::endl;
      return false;
   }

   std::vector<char> buffer(kMaxLineLength + 2);
   Int_t lineNumber = 0;
   TString line;
   // Lines are read without skipping blank ones so that their numbers are
   // those of the file.
   for (;;) {
      const ELineRead read = ReadBoundedLine(in, buffer, line);
      if (read == kEndOfFile)
         break;
      ++lineNumber;
      if (read == kReadFailed) {
         std::cerr << "Cannot read tumour file \"" << fileName << "\"." << std::endl;
         return false;
      }
      if (read == kLineTooLong) {
         std::cerr << "Line " << lineNumber << " of \"" << fileName << "\" is too long." << std::endl;
         return false;
      }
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
      const TString minText = line(p1 + 1, p2 - p1 - 1);
      const TString maxText = line(p3 + 1, p4 - p3 - 1);
      const double xMin = minText.Atof();
      const double xMax = maxText.Atof();
      TString organ = line(p5 + 2, line.Length() - p5 - 2);
      StripTrailingBlanks(organ);
      std::cout << organ << " [" << xMin << ", " << xMax << "]" << std::endl;

      // A range the depth grid cannot hold gives no dose target.
      const bool numeric = StartsWithNumber(minText) && StartsWithNumber(maxText);
      const bool plannable =
         numeric && !std::isnan(xMin) && !std::isnan(xMax) && xMin <= xMax && xMax > gridMin && xMin < gridMax;
      if (plannable)
         organs.push_back({organ, std::max(xMin, gridMin), std::min(xMax, gridMax)});
      if (organ != "TUMEUR")
         continue;
      if (!plannable) {
         std::cout << "Line " << lineNumber << " of \"" << fileName << "\": tumour range " << BoundText(minText) << "-"
                   << BoundText(maxText) << " mm cannot be planned: skipped." << std::endl;
         continue;
      }
      Tumour tumour{lineNumber, std::max(xMin, gridMin), std::min(xMax, gridMax), 0, 0};
      if (tumour.fMin != xMin || tumour.fMax != xMax)
         std::cout << "Line " << lineNumber << " of \"" << fileName << "\": tumour range " << BoundText(minText) << "-"
                   << BoundText(maxText) << " mm clamped to " << tumour.fMin << "-" << tumour.fMax << " mm."
                   << std::endl;
      tumours.push_back(tumour);
   }
   return true;
}

// Merges the tumours that share a depth of the fit, where their doses would
// add up, into one each; the result is in file order.
std::vector<Tumour> MergeOverlapping(std::vector<Tumour> tumours, const TString &fileName)
{
   std::sort(tumours.begin(), tumours.end(), [](const Tumour &a, const Tumour &b) {
      return a.fFirst < b.fFirst || (a.fFirst == b.fFirst && a.fLine < b.fLine);
   });
   std::vector<Tumour> merged;
   for (const Tumour &t : tumours) {
      if (merged.empty() || t.fFirst > merged.back().fLast) {
         merged.push_back(t);
         continue;
      }
      Tumour &m = merged.back();
      m.fMin = std::min(m.fMin, t.fMin);
      m.fMax = std::max(m.fMax, t.fMax);
      m.fLast = std::max(m.fLast, t.fLast);
      std::cout << "Lines " << std::min(m.fLine, t.fLine) << " and " << std::max(m.fLine, t.fLine) << " of \""
                << fileName << "\": overlapping tumour ranges merged into " << m.fMin << "-" << m.fMax << " mm."
                << std::endl;
      m.fLine = std::min(m.fLine, t.fLine);
   }
   std::sort(merged.begin(), merged.end(), [](const Tumour &a, const Tumour &b) { return a.fLine < b.fLine; });
   return merged;
}

} // namespace

PlanWindow::PlanWindow(ProfilePlotter *plotter, const char *irradiation, TCanvas *canvas,
                       PlanEvaluation *evaluation)
   : fPlotter(plotter), fIrradiation(irradiation), fCanvas(canvas), fEvaluation(evaluation)
{
   if (auto *window = dynamic_cast<TRootCanvas *>(canvas->GetCanvasImp())) {
      TGPopupMenu *menu = window->GetMenuBar()->AddPopup("&Plan");
      menu->AddEntry("&Save plan\tCtrl+P", 1);
      menu->Connect("Activated(Int_t)", "PlanWindow", this, "SavePlan()");
      // A frame added to a mapped window shows once mapped and laid out.
      window->MapSubwindows();
      window->Layout();
   }
   canvas->Connect("ProcessedEvent(Int_t,Int_t,Int_t,TObject*)", "PlanWindow", this, "KeyPressed()");
}

void PlanWindow::SavePlan()
{
   fPlotter->WriteInFile(Form("Weights-%s.txt", fIrradiation.Data()));
   fPlotter->WriteDoseAndEBR(Form("DoseEBR-%s.txt", fIrradiation.Data()));
   if (fEvaluation)
      fEvaluation->WriteTable(Form("DVH-%s.txt", fIrradiation.Data()));
   std::cout << "Chi2/ndf=" << fPlotter->ComputeChi2() << ", GapMax=" << fPlotter->ComputeMaxGap() << " %"
             << std::endl;
   if (fEvaluation)
      fEvaluation->PrintStatistics(std::cout);
}

void PlanWindow::KeyPressed()
{
   // Ctrl+P arrives as the control character of P, as ROOT's canvas passes
   // keys on: only while the pointer is over the canvas (something is
   // selected).
   if (fCanvas->GetEvent() == kKeyPress && fCanvas->GetEventX() == ('P' & 0x1f))
      SavePlan();
}

int main(int argc, char **argv)
{
   const int answered = AnswerHelpOrVersion(argc, argv);
   if (answered >= 0)
      return answered;
   for (int i = 0; i < argc; ++i)
      std::cout << i << " -> " << argv[i] << std::endl;

   TApplication *app = nullptr;
   std::vector<char *> arguments = TakeFrameworkOptions(app, argc, argv);
   int nArguments = (int)arguments.size() - 1;
   TString saveFile;
   const bool evaluate = TakeFlag(nArguments, arguments.data(), "--dvh");
   if (!TakeSaveOption(nArguments, arguments.data(), saveFile) || nArguments < 3) {
      std::cerr << kUsage << std::endl;
      return 2;
   }

   TString irradiation = arguments[1];
   const TString tumourFile = arguments[2];
   TString display = nArguments > 3 ? arguments[3] : "OUI";
   const TString typed = irradiation;
   std::cout << "Irradiation     : " << irradiation << std::endl;
   std::cout << "fichier tumeurs : " << tumourFile << std::endl;
   std::cout << "display         : " << display << std::endl;

   irradiation.ToUpper();
   display.ToUpper();
   const bool keepDisplay = display.Contains("OUI") || display.Contains("YES");
   // Without display no window may ever open.
   if (!keepDisplay)
      gROOT->SetBatch(kTRUE);
   if (!saveFile.IsNull())
      LoadPictureWriter(saveFile);

   const char *env = gSystem->Getenv("WORM_TPS_DATA_DIR");
   TString dataDir = env ? env : "";
   if (dataDir.IsNull()) {
      std::cout << "Veuillez indiquer le repertoire dans lequel se trouvent les profils "
                << "des faisceaux ." << std::endl;
      dataDir.ReadLine(std::cin);
      if (dataDir.IsNull()) {
         std::cerr << "No data directory given." << std::endl;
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
      std::cerr << "Unknown irradiation type \"" << typed << "\": use IRRAD_P, IRRAD_C or IRRAD_X." << std::endl;
      return 1;
   }
   plotter->SetProjectile(projectile, directory);
   if (plotter->GetNumberOfProfiles() == 0) {
      std::cerr << "No profile loaded from \"" << directory << "\"." << std::endl;
      return 1;
   }

   TCanvas *canvas = new TCanvas("TPS_res", "TPS", 600, 100, 1200, 900);

   TF1 *tumourTemplate = new TF1("ftest", "[DoseTumeur]", 0, 500);
   tumourTemplate->SetParameter("DoseTumeur", 1.0);
   tumourTemplate->SetNpx(4000);

   const TAxis *grid = plotter->GetEvalHisto()->GetXaxis();
   std::vector<Tumour> tumours;
   std::vector<OrganRange> organs;
   if (!ReadTumours(tumourFile, grid->GetXmin(), grid->GetXmax(), tumours, organs))
      return 1;

   // The depths at which the fit sees each tumour decide what overlaps.
   TF1 *span = (TF1 *)tumourTemplate->Clone("tumourSpan");
   for (Tumour &t : tumours) {
      span->SetRange(t.fMin, t.fMax);
      const std::set<double> depths = plotter->SelectUsedDepthsForDoseFunction(span);
      t.fFirst = *depths.begin();
      t.fLast = *depths.rbegin();
   }
   tumours = MergeOverlapping(tumours, tumourFile);
   if (tumours.empty()) {
      std::cerr << "No tumour to plan in \"" << tumourFile << "\"." << std::endl;
      return 1;
   }

   Int_t nReached = 0;
   for (size_t i = 0; i < tumours.size(); ++i) {
      TF1 *tumour = (TF1 *)tumourTemplate->Clone(Form("Tum%02d", (Int_t)i + 1));
      tumour->SetRange(tumours[i].fMin, tumours[i].fMax);
      plotter->AddDoseFunction(tumour);
      if (!plotter->SelectProfilesForDoseFunction(tumour).empty())
         ++nReached;
      else
         std::cout << "Line " << tumours[i].fLine << " of \"" << tumourFile << "\": no profile of "
                   << plotter->GetProjectile() << " can reach tumour " << tumour->GetName() << "." << std::endl;
   }
   if (nReached == 0) {
      std::cerr << "No profile of " << plotter->GetProjectile() << " can reach the tumours of \"" << tumourFile
                << "\"." << std::endl;
      return 1;
   }

   plotter->FindWeightsMatrix();
   if (plotter->TestBit(ProfilePlotter::kFitFailed)) {
      std::cerr << "The fit of \"" << tumourFile << "\" failed: no table written." << std::endl;
      return 1;
   }
   plotter->WriteDoseAndEBR(Form("DoseEBR-%s.txt", irradiation.Data()));
   if (plotter->TestBit(ProfilePlotter::kFileWriteFailed))
      return 1;

   PlanEvaluation *evaluation = nullptr;
   TCanvas *dvhCanvas = nullptr;
   if (evaluate) {
      evaluation = new PlanEvaluation(plotter, organs, tumourTemplate->GetParameter("DoseTumeur"));
      evaluation->Evaluate();
      evaluation->PrintStatistics(std::cout);
      evaluation->WriteTable(Form("DVH-%s.txt", irradiation.Data()));
      if (plotter->TestBit(ProfilePlotter::kFileWriteFailed))
         return 1;
      dvhCanvas = new TCanvas("TPS_dvh", "DVH", 0, 100, 600, 500);
      evaluation->Draw();
      evaluation->SetCanvas(dvhCanvas);
      dvhCanvas->Update();
      canvas->cd();
   }

   if (!saveFile.IsNull() && !SaveCanvas(canvas, saveFile))
      return 1;
   if (dvhCanvas && !saveFile.IsNull() && !SaveCanvas(dvhCanvas, DvhPictureName(saveFile)))
      return 1;

   if (!keepDisplay)
      return 0;
   // In batch mode the event loop would never end: there is no window to
   // quit from.
   if (gROOT->IsBatch()) {
      std::cerr << "No display available: the plan is not shown." << std::endl;
      return 0;
   }
   // Closing the window ends the program, ROOT's way: the window's own
   // signal, as TCanvas::Closed() is not emitted on a window close.
   if (auto *window = dynamic_cast<TRootCanvas *>(canvas->GetCanvasImp()))
      window->Connect("CloseWindow()", "TApplication", gApplication, "Terminate()");
   if (TVirtualPad *weightsPad = canvas->GetPad(1)) {
      if (evaluation)
         weightsPad->Connect("Modified()", "PlanEvaluation", evaluation, "WeightsEdited()");
      else
         weightsPad->Connect("Modified()", "ProfilePlotter", plotter, "RedrawProfile()");
   }
   // Closing the DVH window leaves the plan; the curves are no longer drawn.
   if (dvhCanvas)
      if (auto *window = dynamic_cast<TRootCanvas *>(dvhCanvas->GetCanvasImp()))
         window->Connect("CloseWindow()", "PlanEvaluation", evaluation, "CanvasClosed()");
   new PlanWindow(plotter, irradiation, canvas, evaluation);
   app->Run(kFALSE);
   return 0;
}
