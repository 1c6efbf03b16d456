// The case report form of a worm (its canvas, the CT palettes and the plot
// of every category of result) and the worm database tools built on it.
//
// The canvas holds one column of rows: 1 the grades with the protocol box,
// 2 the CT image history as boxes of the palette's colours with the
// contoured organs over it, 3 (when the worm has a treatment plan) the
// planned physical dose, EBR and biological dose side by side.

#ifndef CaseReport_h
#define CaseReport_h

#include <map>

#include "TString.h"
#include "WormResults.h"

class TCanvas;
class TGraph;
class TGraph2D;
class TH2D;
class TList;
class TObject;
class TPaveText;
class TTree;

/// The CT palettes, each of 1024 colours.
enum CT_Palette_t { kColorPalette = 0, kEnhancedBlackWhitePalette = 1, kBlackWhitePalette = 2 };

/// First colour index of each palette made so far (0: not made yet).
extern std::map<CT_Palette_t, int> colorPalettes;
/// The palette in force.
extern CT_Palette_t activeCTpalette;

int CreateColorPalette();
int CreateBlackWhitePalette();
int CreateEnhancedBlackWhitePalette();
void SetCTPalette(CT_Palette_t palette);

void Plot_All_Results(TString resultDir, CT_Palette_t palette);
void Plot_All_Results(WormResults_t results);
TObject* Plot_Result(WormResults_t results, TString category);

TGraph* Plot_Examen_Sante(DatedResults_t results);
TH2D* Plot_CT_Image_Boxes(DatedResults_t results);
TH2D* Plot_CT_Image(DatedResults_t results);
TGraph2D* Plot_CT_Image_Graph(DatedResults_t results);
TList* Plot_RT_Image(DatedResults_t results);
TList* Plot_Planification(DatedResults_t results);
TPaveText* Plot_Protocole(DatedResults_t results);

/// The canvas saved in the format of the file's extension; false, after
/// the writer's error line, when the file could not be written.
bool Save_Report(TCanvas* canvas, const TString& fileName);

bool PlotWormResults(int id, bool save);
/// With save, each worm's report is also written as its PDF file; each
/// worm's records are dropped once its report is done.
bool PlotAllWormsResults(int first, int last, bool save = false);
/// Writes the CRFs of worms first..last as PDF files with `jobs` processes
/// (0: one per core), each taking the next worm from a shared counter, and
/// waits for none of them on standard input. The number of worms whose
/// directory was missing or whose file was not written.
int Export_Worms_Results(int first, int last, int jobs);
void BuildNbCellsTree(TTree** tree, TString fileName);
void BuildDegIrradTree(TTree** tree, TString fileName);

#endif
