// casechart: the case report form of one worm of the study.
//
//   casechart DIR [Col|BW|Enhanced [-b] [--save FILE]]
//   casechart --worm ID [-b] [--save]
//   casechart --worms FIRST LAST [-b] [--save [--jobs N]]
//   casechart --cells-tree FILE [-b] [--save OUT]
//   casechart --damage-tree FILE [-b] [--save OUT]
//   casechart --headers DIR
//
// The report is shown in a window until it is closed; with -b, or without a
// display, nothing is shown and the command ends once drawn and saved.

#include <iostream>
#include <set>
#include <vector>

#include "CaseReport.h"
#include "TApplication.h"
#include "TCanvas.h"
#include "TFile.h"
#include "TList.h"
#include "TPluginManager.h"
#include "TROOT.h"
#include "TRootCanvas.h"
#include "TString.h"
#include "TTree.h"
#include "WormResults.h"

namespace {

const char* const kUsage =
   "Usage: casechart DIR [Col|BW|Enhanced [-b] [--save FILE]]\n"
   "       casechart --worm ID [-b] [--save]\n"
   "       casechart --worms FIRST LAST [-b] [--save [--jobs N]]\n"
   "       casechart --cells-tree FILE [-b] [--save OUT]\n"
   "       casechart --damage-tree FILE [-b] [--save OUT]\n"
   "       casechart --headers RESULT_DIR";

const char* const kHelp =
   "Draws the case report form (CRF) of a worm of the study: grades and protocol, CT image history\n"
   "with the contoured organs, and the planned dose, EBR and biological dose.\n"
   "\n"
   "  DIR [PALETTE]           the report of the worm's result directory, palette Col, BW (default) or\n"
   "                          Enhanced; --save FILE also writes it as .pdf, .png, .svg, .eps, .ps or .json\n"
   "  --worm ID               the report of Worm_DB/Worm_<ID>; --save writes CRF_Worm_<ID>.pdf\n"
   "  --worms FIRST LAST      the reports of a range of worms, one after the other (Enter steps on,\n"
   "                          the end of standard input runs through); --save writes each one's PDF;\n"
   "                          with -b, --jobs N writes them with N processes (0: one per core)\n"
   "  --cells-tree FILE       the cell-count table FILE as the tree cellEvol: its Scan and its leaves\n"
   "  --damage-tree FILE      the damage table FILE as the tree degIrrad; --save OUT writes the picture\n"
   "  --headers RESULT_DIR    lists the results read from a worm's result directory\n"
   "  -b                      the framework's batch mode: no window (its other options: -n -q -l -x)\n"
   "  -h, --help              prints this help\n"
   "  --version               prints the version";

int Usage()
{
   std::cerr << kUsage << std::endl;
   return 2;
}

/// Usage and help on standard output for -h and --help, the version for
/// --version; false when neither was asked. Asked before the framework sees
/// the command line, which would answer with its own.
bool Answer_Help_Or_Version(int argc, char** argv)
{
   for (int i = 1; i < argc; ++i) {
      const TString arg = argv[i];
      if (arg == "-h" || arg == "--help") {
         std::cout << kUsage << "\n\n" << kHelp << std::endl;
         return true;
      }
      if (arg == "--version") {
         std::cout << "casechart " << WORM_TPS_VERSION << std::endl;
         return true;
      }
   }
   return false;
}

/// The command line once the framework has taken its options (-b, -n, -q,
/// ...) out of it, wherever they stood.
struct Command_Line {
   std::vector<TString> fArgs; // the program's own arguments, its name first
   bool fBatchAsked = false;   // -b was among the framework's options
};

/// Creates the application, which takes the framework's options out of the
/// command line. It is shown only the words that start with '-': it would
/// take an existing file or directory as an input of its own too.
Command_Line Take_Framework_Options(TApplication*& app, int argc, char** argv)
{
   std::vector<char*> options{argv[0]};
   for (int i = 1; i < argc; ++i)
      if (argv[i][0] == '-')
         options.push_back(argv[i]);
   int nOptions = int(options.size());
   options.push_back(nullptr);
   app = new TApplication("casechart", &nOptions, options.data());
   const std::set<char*> left(options.begin(), options.begin() + nOptions);
   Command_Line line;
   line.fArgs.push_back(argv[0]);
   for (int i = 1; i < argc; ++i) {
      if (argv[i][0] != '-' || left.count(argv[i]))
         line.fArgs.push_back(argv[i]);
      else if (TString(argv[i]) == "-b")
         line.fBatchAsked = true;
   }
   return line;
}

/// The option after a form's own arguments: --save, with a file name or
/// without one.
struct Options {
   bool fSave = false;
   TString fSaveFile;
};

bool Read_Options(const std::vector<TString>& args, size_t start, bool saveTakesFile, Options& options)
{
   for (size_t i = start; i < args.size(); ++i) {
      if (args[i] == "--save" && !options.fSave) {
         options.fSave = true;
         if (saveTakesFile) {
            if (i + 1 >= args.size())
               return false;
            options.fSaveFile = args[++i];
         }
         continue;
      }
      return false;
   }
   return !saveTakesFile || !options.fSave || !options.fSaveFile.IsNull();
}

/// A worm id: digits only.
bool Read_Id(const TString& text, int& id)
{
   if (text.IsNull() || !text.IsDigit() || text.Length() > 9)
      return false;
   id = text.Atoi();
   return true;
}

/// Has the plugin that writes pictures of the format of `file` (by its
/// extension; none for .json) loaded while the results are read.
void Load_Writer(const TString& file)
{
   const Ssiz_t dot = file.Last('.');
   const TString format = dot == kNPOS ? TString() : TString(file(dot + 1, file.Length()));
   TPluginHandler* handler = format == "png" ? gROOT->GetPluginManager()->FindHandler("TImage")
                             : format == "pdf" || format == "svg" || format.EndsWith("ps")
                                ? gROOT->GetPluginManager()->FindHandler("TVirtualPS", format)
                                : nullptr;
   if (handler)
      handler->LoadPlugin();
}

/// The canvas of the report: 1200 x 900 pixels at (600, 100).
TCanvas* Report_Canvas(const TString& title)
{
   return new TCanvas("casechart", Form("%s's CRF", title.Data()), 600, 100, 1200, 900);
}

/// A window was wanted (no -b) but the framework runs in batch: there is no
/// display to show it on.
void Tell_When_Not_Shown(const Command_Line& line)
{
   if (gROOT->IsBatch() && !line.fBatchAsked)
      std::cerr << "No display available: the case report is not shown." << std::endl;
}

/// The tree and the canvas of its leaves in one ROOT file, under their
/// names, with the message SaveAs gives for a file; false on failure.
bool Save_Tree_File(TTree* tree, TCanvas* canvas, const TString& fileName)
{
   TDirectory::TContext context;
   TFile file(fileName, "RECREATE");
   if (file.IsZombie())
      return false;
   const bool written = tree->Write() > 0 && canvas->Write() > 0;
   file.Close();
   if (!written || file.IsZombie())
      return false;
   canvas->Info("SaveAs", "ROOT file %s has been created", fileName.Data());
   return true;
}

/// Closing the canvas's window terminates the application, ROOT's way: the
/// window's own signal, as TCanvas::Closed() is not emitted on a window close.
void Quit_On_Window_Close(TApplication* app, TCanvas* canvas)
{
   if (auto* window = dynamic_cast<TRootCanvas*>(canvas->GetCanvasImp()))
      window->Connect("CloseWindow()", "TApplication", app, "Terminate()");
}

/// Shows the canvas until its window is closed; in batch nothing is shown.
/// The status is the one of the run so far.
int Show(TApplication* app, TCanvas* canvas, int status)
{
   if (gROOT->IsBatch())
      return status;
   Quit_On_Window_Close(app, canvas);
   app->Run(kFALSE);
   return status;
}

int Tree_Command(TApplication* app, const Command_Line& line, bool cells)
{
   Options options;
   if (line.fArgs.size() < 3 || !Read_Options(line.fArgs, 3, true, options))
      return Usage();
   const TString fileName = line.fArgs[2];
   if (options.fSave)
      Load_Writer(options.fSaveFile);

   TTree* tree = nullptr;
   if (cells)
      BuildNbCellsTree(&tree, fileName);
   else
      BuildDegIrradTree(&tree, fileName);
   if (tree->GetEntries() == 0) {
      std::cerr << "Nothing read from \"" << fileName << "\": no entry in tree " << tree->GetName() << "."
                << std::endl;
      return 1;
   }
   tree->SetScanField(0);
   tree->Scan();

   std::vector<TString> leaves;
   for (TObject* leaf : *tree->GetListOfLeaves())
      if (TString(leaf->GetName()) != "date")
         leaves.push_back(leaf->GetName());
   TCanvas* canvas = new TCanvas("casechart", tree->GetTitle(), 600, 100, 1200, 900);
   const int columns = leaves.size() > 3 ? 2 : 1;
   const int rows = (int(leaves.size()) + columns - 1) / columns;
   canvas->Divide(columns, rows);
   for (size_t i = 0; i < leaves.size(); ++i) {
      canvas->cd(int(i) + 1);
      tree->Draw(Form("%s:date", leaves[i].Data()), "", "");
   }
   canvas->cd(0);
   canvas->Modified();
   canvas->Update();
   int status = 0;
   if (options.fSave && options.fSaveFile.EndsWith(".root"))
      status = Save_Tree_File(tree, canvas, options.fSaveFile) ? 0 : 1;
   else if (options.fSave)
      status = Save_Report(canvas, options.fSaveFile) ? 0 : 1;
   Tell_When_Not_Shown(line);
   return Show(app, canvas, status);
}

int Worm_Command(TApplication* app, const Command_Line& line)
{
   int id;
   Options options;
   if (line.fArgs.size() < 3 || !Read_Id(line.fArgs[2], id) || !Read_Options(line.fArgs, 3, false, options))
      return Usage();
   if (options.fSave)
      Load_Writer("CRF.pdf");
   TCanvas* canvas = Report_Canvas(Form("Worm_%04d", id));
   // the database's palette, as for a range of worms: without a selection
   // the boxes would take the first colours of the colour table
   SetCTPalette(kBlackWhitePalette);
   const int status = PlotWormResults(id, options.fSave) ? 0 : 1;
   Tell_When_Not_Shown(line);
   return Show(app, canvas, status);
}

int Worms_Command(TApplication* app, const Command_Line& line)
{
   int first, last;
   Options options;
   // --jobs N after the range: an export by N processes (a second --jobs
   // is left to the options, which refuse it)
   int jobs = -1;
   std::vector<TString> args = line.fArgs;
   for (size_t i = 4; i < args.size(); ++i) {
      if (args[i] != "--jobs")
         continue;
      if (i + 1 >= args.size() || !Read_Id(args[i + 1], jobs))
         return Usage();
      args.erase(args.begin() + i, args.begin() + i + 2);
      break;
   }
   if (args.size() < 4 || !Read_Id(args[2], first) || !Read_Id(args[3], last) ||
       !Read_Options(args, 4, false, options) || (jobs >= 0 && !options.fSave))
      return Usage();
   // the workers draw in batch only: a window cannot be shared by processes
   if (jobs >= 0 && !gROOT->IsBatch())
      return Usage();
   if (options.fSave)
      Load_Writer("CRF.pdf");
   TCanvas* canvas = Report_Canvas("Worm_DB");
   if (jobs >= 0)
      return Export_Worms_Results(first, last, jobs) > 0 ? 1 : 0;
   Tell_When_Not_Shown(line);
   // closing the window while a worm waits for Enter quits
   if (!gROOT->IsBatch())
      Quit_On_Window_Close(app, canvas);
   return PlotAllWormsResults(first, last, options.fSave) ? 0 : 1;
}

int Report_Command(TApplication* app, const Command_Line& line)
{
   const TString directory = line.fArgs[1];
   TString paletteName = "BW";
   if (line.fArgs.size() > 2)
      paletteName = line.fArgs[2];
   Options options;
   if (directory.IsNull() || directory.BeginsWith("-") || !Read_Options(line.fArgs, 3, true, options))
      return Usage();

   if (options.fSave)
      Load_Writer(options.fSaveFile);
   std::cout << "Color palette : " << paletteName << std::endl;
   CT_Palette_t palette;
   if (paletteName == "Col") {
      palette = kColorPalette;
   } else if (paletteName == "BW") {
      palette = kBlackWhitePalette;
   } else if (paletteName == "Enhanced") {
      palette = kEnhancedBlackWhitePalette;
   } else {
      std::cerr << "Unknown palette \"" << paletteName << "\": use Col, BW or Enhanced." << std::endl;
      return 2;
   }
   if (!Can_List_Results(directory))
      return 1;
   TCanvas* canvas = Report_Canvas(directory);
   Plot_All_Results(directory, palette);
   const int status = options.fSave && !Save_Report(canvas, options.fSaveFile) ? 1 : 0;
   Tell_When_Not_Shown(line);
   return Show(app, canvas, status);
}

int Headers_Command(const Command_Line& line)
{
   if (line.fArgs.size() != 3)
      return Usage();
   if (!Can_List_Results(line.fArgs[2]))
      return 1;
   Show_Result_Headers(Read_Results(line.fArgs[2]));
   return 0;
}

} // namespace

int main(int argc, char** argv)
{
   if (Answer_Help_Or_Version(argc, argv))
      return 0;
   TApplication* app = nullptr;
   const Command_Line line = Take_Framework_Options(app, argc, argv);
   if (line.fArgs.size() < 2)
      return Usage();
   const TString& form = line.fArgs[1];
   if (form == "--headers")
      return Headers_Command(line);
   if (form == "--worm")
      return Worm_Command(app, line);
   if (form == "--worms")
      return Worms_Command(app, line);
   if (form == "--cells-tree")
      return Tree_Command(app, line, true);
   if (form == "--damage-tree")
      return Tree_Command(app, line, false);
   return Report_Command(app, line);
}
