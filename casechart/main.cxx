// casechart: the case report form of one worm of the study.
//
//   casechart DIR [Col|BW|Enhanced [-b] [--save FILE]]
//   casechart --worm ID [-b] [--save]
//   casechart --worms FIRST LAST [-b] [--save]
//   casechart --cells-tree FILE [-b] [--save OUT]
//   casechart --damage-tree FILE [-b] [--save OUT]
//   casechart --headers DIR
//
// The report is shown in a window until it is closed; with -b, or without a
// display, nothing is shown and the command ends once drawn and saved.

#include <iostream>
#include <vector>

#include "CaseReport.h"
#include "TApplication.h"
#include "TCanvas.h"
#include "TFile.h"
#include "TList.h"
#include "TROOT.h"
#include "TString.h"
#include "TTree.h"
#include "WormResults.h"

namespace {

const char* const kUsage =
   "Usage: casechart DIR [Col|BW|Enhanced [-b] [--save FILE]]\n"
   "       casechart --worm ID [-b] [--save]\n"
   "       casechart --worms FIRST LAST [-b] [--save]\n"
   "       casechart --cells-tree FILE [-b] [--save OUT]\n"
   "       casechart --damage-tree FILE [-b] [--save OUT]\n"
   "       casechart --headers RESULT_DIR";

int Usage()
{
   std::cerr << kUsage << std::endl;
   return 2;
}

/// The options after a form's own arguments: -b, and --save with a file
/// name or without one.
struct Options {
   bool fSave = false;
   TString fSaveFile;
};

bool Read_Options(int argc, char** argv, int start, bool saveTakesFile, Options& options)
{
   for (int i = start; i < argc; ++i) {
      const TString arg = argv[i];
      if (arg == "-b")
         continue;
      if (arg == "--save" && !options.fSave) {
         options.fSave = true;
         if (saveTakesFile) {
            if (i + 1 >= argc)
               return false;
            options.fSaveFile = argv[++i];
         }
         continue;
      }
      return false;
   }
   return !saveTakesFile || !options.fSave || !options.fSaveFile.IsNull();
}

/// A worm id: digits only.
bool Read_Id(const char* text, int& id)
{
   const TString s = text;
   if (s.IsNull() || !s.IsDigit() || s.Length() > 9)
      return false;
   id = s.Atoi();
   return true;
}

/// The canvas of the report: 1200 x 900 pixels at (600, 100).
TCanvas* Report_Canvas(const TString& title)
{
   return new TCanvas("casechart", Form("%s's CRF", title.Data()), 600, 100, 1200, 900);
}

/// Shows the canvas until its window is closed; in batch nothing is shown.
int Show(TApplication& app, TCanvas* canvas)
{
   if (gROOT->IsBatch())
      return 0;
   canvas->Connect("Closed()", "TApplication", &app, "Terminate()");
   app.Run(kFALSE);
   return 0;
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

int Tree_Command(int argc, char** argv, bool cells)
{
   Options options;
   if (argc < 3 || !Read_Options(argc, argv, 3, true, options))
      return Usage();
   const TString fileName = argv[2];
   TApplication app("casechart", &argc, argv);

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
   if (options.fSave && options.fSaveFile.EndsWith(".root")) {
      if (!Save_Tree_File(tree, canvas, options.fSaveFile))
         return 1;
   } else if (options.fSave) {
      canvas->SaveAs(options.fSaveFile);
   }
   return Show(app, canvas);
}

int Worm_Command(int argc, char** argv)
{
   int id;
   Options options;
   if (argc < 3 || !Read_Id(argv[2], id) || !Read_Options(argc, argv, 3, false, options))
      return Usage();
   TApplication app("casechart", &argc, argv);
   TCanvas* canvas = Report_Canvas(Form("Worm_%04d", id));
   // the database's palette, as for a range of worms: without a selection
   // the boxes would take the first colours of the colour table
   SetCTPalette(kBlackWhitePalette);
   PlotWormResults(id, options.fSave);
   return Show(app, canvas);
}

int Worms_Command(int argc, char** argv)
{
   int first, last;
   Options options;
   if (argc < 4 || !Read_Id(argv[2], first) || !Read_Id(argv[3], last) ||
       !Read_Options(argc, argv, 4, false, options))
      return Usage();
   TApplication app("casechart", &argc, argv);
   TCanvas* canvas = Report_Canvas("Worm_DB");
   // closing the window while a worm waits for Enter quits
   if (!gROOT->IsBatch())
      canvas->Connect("Closed()", "TApplication", &app, "Terminate()");
   PlotAllWormsResults(first, last, options.fSave);
   return 0;
}

int Report_Command(int argc, char** argv)
{
   const TString directory = argv[1];
   TString paletteName = "BW";
   if (argc > 2)
      paletteName = argv[2];
   Options options;
   if (directory.IsNull() || directory.BeginsWith("-") || !Read_Options(argc, argv, 3, true, options))
      return Usage();

   TApplication app("casechart", &argc, argv);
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
   TCanvas* canvas = Report_Canvas(directory);
   Plot_All_Results(directory, palette);
   if (options.fSave)
      canvas->SaveAs(options.fSaveFile);
   return Show(app, canvas);
}

} // namespace

int main(int argc, char** argv)
{
   if (argc < 2)
      return Usage();
   const TString form = argv[1];
   if (form == "--headers") {
      if (argc != 3)
         return Usage();
      Show_Result_Headers(Read_Results(argv[2]));
      return 0;
   }
   if (form == "--worm")
      return Worm_Command(argc, argv);
   if (form == "--worms")
      return Worms_Command(argc, argv);
   if (form == "--cells-tree")
      return Tree_Command(argc, argv, true);
   if (form == "--damage-tree")
      return Tree_Command(argc, argv, false);
   return Report_Command(argc, argv);
}
