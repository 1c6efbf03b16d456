// The case report form: canvas layout, CT palettes, and the plots of the
// health examinations, CT images, contourings, treatment plans and protocol.

#include "CaseReport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <vector>

#include "TBox.h"
#include "TCanvas.h"
#include "TColor.h"
#include "TError.h"
#include "TGraph.h"
#include "TGraph2D.h"
#include "TH1D.h"
#include "TH1F.h"
#include "TH2D.h"
#include "TLine.h"
#include "TList.h"
#include "TPaletteAxis.h"
#include "TPaveText.h"
#include "TROOT.h"
#include "TStyle.h"
#include "TVirtualPad.h"

std::map<CT_Palette_t, int> colorPalettes;
CT_Palette_t activeCTpalette = kColorPalette;

namespace {

const int kPaletteColors = 1024;
/// The palette in force, as handed to the style.
Int_t ctPaletteIndices[kPaletteColors];

const double kTimeMargin = 14;   // days before the first and after the last date
const double kTimeBinWidth = 10; // days, roughly
const double kBoxHalfWidth = 1;  // days
const double kMaxTimeSpan = 1e5; // days of the image history, 10^4 time bins at most
const double kCTMinimum = 0;
const double kCTMaximum = 1023;

/// The 1024 colours between the stops of a palette.
int Create_Gradient(Int_t nstops, const Double_t* stops, const Double_t* red, const Double_t* green,
                    const Double_t* blue)
{
   return TColor::CreateGradientColorTable(nstops, const_cast<Double_t*>(stops), const_cast<Double_t*>(red),
                                           const_cast<Double_t*>(green), const_cast<Double_t*>(blue),
                                           kPaletteColors, 1.0);
}

/// Binning of the CT plots: the time axis spans the dates with a margin;
/// the depth axis and the box height come from the first record that has
/// two depths or more (the earliest one, normally), one bin per depth of
/// that record. Records without any depth are reported and left out.
struct CT_Binning {
   Int_t fNx = 1;
   Double_t fXmin = 0, fXmax = 1;
   Int_t fNy = 1;
   Double_t fYmin = 0, fYmax = 1;
   Double_t fHalf = 0.5;
   std::vector<std::pair<double, const CTImageData*>> fImages;
};

/// The dates that the time axis spans: the most records that fit in
/// kMaxTimeSpan days, the earliest such run on a tie. A date so large that
/// its margin vanishes fits in none.
std::pair<double, double> Time_Window(const DatedResults_t& results)
{
   std::vector<double> dates;
   for (const auto& dated : results)
      if (dated.first - kTimeMargin < dated.first)
         dates.push_back(dated.first);
   if (dates.empty())
      return {0, 0};
   size_t best = 0, bestCount = 0;
   for (size_t first = 0, last = 0; first < dates.size(); ++first) {
      last = std::max(last, first);
      while (last + 1 < dates.size() && dates[last + 1] - dates[first] <= kMaxTimeSpan)
         ++last;
      if (last - first + 1 > bestCount) {
         best = first;
         bestCount = last - first + 1;
      }
   }
   return {dates[best], dates[best + bestCount - 1]};
}

CT_Binning Make_CT_Binning(const DatedResults_t& results)
{
   CT_Binning b;
   const auto [first, last] = Time_Window(results);
   b.fXmin = first - kTimeMargin;
   b.fXmax = last + kTimeMargin;
   b.fNx = std::max(1, Int_t((b.fXmax - b.fXmin) / kTimeBinWidth));
   for (const auto& [date, handle] : results) {
      const CTImageData* image = static_cast<const CTImageData*>(handle);
      if (image->empty()) {
         std::cerr << "CT image of day " << date << " holds no depth: skipped." << std::endl;
         continue;
      }
      if (!(date >= first && date <= last)) {
         std::cerr << "CT image of day " << date << " lies beyond a span of " << kMaxTimeSpan
                   << " days with the other images: left out of the image history." << std::endl;
         continue;
      }
      b.fImages.emplace_back(date, image);
   }
   const CTImageData* reference = nullptr;
   for (const auto& [date, image] : b.fImages) {
      if (image->size() >= 2) {
         reference = image;
         break;
      }
   }
   if (reference) {
      const double d0 = reference->begin()->first;
      const double d1 = reference->rbegin()->first;
      const Int_t n = Int_t(reference->size());
      b.fHalf = (d1 - d0) / (n - 1) / 2;
      b.fYmin = d0 - b.fHalf;
      b.fYmax = d1 + b.fHalf;
      b.fNy = n;
   } else if (!b.fImages.empty()) {
      // single depths only: boxes one depth unit high
      const double d = b.fImages.front().second->begin()->first;
      b.fYmin = d - b.fHalf;
      b.fYmax = d + b.fHalf;
   }
   if (!std::isfinite(b.fYmin) || !std::isfinite(b.fYmax) || !(b.fYmax > b.fYmin)) {
      b.fYmin = 0;
      b.fYmax = 1;
      b.fNy = 1;
      b.fHalf = 0.5;
   }
   return b;
}

/// Deletes the object of that name that the framework knows, if any.
void Delete_Named(const char* name)
{
   if (TObject* old = ROOT::GetROOT()->FindObject(name))
      delete old;
}

/// Depth binning of a dose or EBR table: one bin per depth, each depth the
/// centre of its bin when evenly spaced; a single depth gets a bin of
/// width 1 centred on it.
void Table_Binning(const std::map<double, double>& table, Int_t& n, Double_t& low, Double_t& high)
{
   n = Int_t(table.size());
   const double d0 = table.begin()->first;
   const double d1 = table.rbegin()->first;
   const double step = n > 1 ? (d1 - d0) / (n - 1) : 1;
   low = d0 - step / 2;
   high = d1 + step / 2;
}

TH1D* Table_Histogram(const char* name, const char* title, const char* ytitle,
                      const std::map<double, double>& table)
{
   Int_t n;
   Double_t low, high;
   Table_Binning(table, n, low, high);
   TH1D* h = new TH1D(name, title, n, low, high);
   h->SetStats(kFALSE);
   for (const auto& [depth, value] : table)
      h->Fill(depth, value);
   h->GetXaxis()->SetTitle("Profondeur");
   h->GetYaxis()->SetTitle(ytitle);
   return h;
}

/// Linear interpolation in a table, its end values outside its depths.
double Interpolate(const std::map<double, double>& table, double depth)
{
   auto above = table.lower_bound(depth);
   if (above == table.end())
      return table.rbegin()->second;
   if (above == table.begin() || above->first == depth)
      return above->second;
   auto below = std::prev(above);
   const double t = (depth - below->first) / (above->first - below->first);
   return below->second + t * (above->second - below->second);
}

bool Same_Depths(const std::map<double, double>& a, const std::map<double, double>& b)
{
   if (a.size() != b.size())
      return false;
   for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
      if (i->first != j->first)
         return false;
   return true;
}

} // namespace

int CreateColorPalette()
{
   const Double_t stops[3] = {0.0, 0.94921875, 1.0};
   const Double_t red[3] = {1.0, 1.0, 0.0};
   const Double_t green[3] = {0.0, 1.0, 1.0};
   const Double_t blue[3] = {0.0, 0.0, 0.0};
   return Create_Gradient(3, stops, red, green, blue);
}

int CreateBlackWhitePalette()
{
   const Double_t stops[2] = {0.0, 1.0};
   const Double_t grey[2] = {0.0, 0.9};
   return Create_Gradient(2, stops, grey, grey, grey);
}

int CreateEnhancedBlackWhitePalette()
{
   const Double_t stops[3] = {0.0, 0.94921875, 1.0};
   const Double_t grey[3] = {0.0, 0.7, 0.9};
   return Create_Gradient(3, stops, grey, grey, grey);
}

void SetCTPalette(CT_Palette_t palette)
{
   int first = colorPalettes[palette];
   if (first == 0) {
      switch (palette) {
      case kEnhancedBlackWhitePalette: first = CreateEnhancedBlackWhitePalette(); break;
      case kBlackWhitePalette: first = CreateBlackWhitePalette(); break;
      case kColorPalette: first = CreateColorPalette(); break;
      }
      colorPalettes[palette] = first;
   }
   activeCTpalette = palette;
   for (int i = 0; i < kPaletteColors; ++i)
      ctPaletteIndices[i] = first + i;
   gStyle->SetPalette(kPaletteColors, ctPaletteIndices, 1.0);
}

void Plot_All_Results(TString resultDir, CT_Palette_t palette)
{
   SetCTPalette(palette);
   Plot_All_Results(Read_Results(resultDir));
}

void Plot_All_Results(WormResults_t results)
{
   if (!TVirtualPad::Pad())
      new TCanvas(kTRUE);
   TList* planning = static_cast<TList*>(Plot_Result(results, "PLANIFICATION_TRAITEMENT"));
   TCanvas* canvas = gPad->GetCanvas();
   canvas->Clear("");
   // plans whose tables were empty gave no histograms: then no third row
   const Int_t rows = planning && planning->GetSize() >= 3 ? 3 : 2;
   canvas->Divide(1, rows, 0.0001, 0.0001, 0);

   canvas->cd(1);
   Plot_Result(results, "EXAMEN_SANTE");
   TPaveText* box = static_cast<TPaveText*>(Plot_Result(results, "CHOIX_PROTOCOLE"));
   if (box) {
      // pad 1 still spans 0 to 1 here whatever the graph's axes: the
      // corners become fixed fractions of the pad
      box->ConvertNDCtoPad();
      box->Draw("");
   }

   canvas->cd(2);
   TH2D* ct = static_cast<TH2D*>(Plot_Result(results, "CT_IMAGE"));
   if (ct)
      ct->SetContour(1024, nullptr);
   Plot_Result(results, "CONTOURAGE");

   if (rows == 3) {
      TVirtualPad* pad3 = canvas->cd(3);
      pad3->Divide(3, 1, 0.0001, 0.0001, 0);
      for (Int_t i = 1; i <= 3; ++i) {
         pad3->cd(i);
         planning->At(i - 1)->Draw("hist");
      }
   }

   canvas->cd(0);
   gPad->Modified(kTRUE);
   gPad->Update();
}

TObject* Plot_Result(WormResults_t results, TString category)
{
   auto found = results.find(category);
   if (found == results.end() || found->second.empty())
      return nullptr;
   const DatedResults_t& dated = found->second;
   if (category == "EXAMEN_SANTE")
      return Plot_Examen_Sante(dated);
   if (category == "CT_IMAGE")
      return Plot_CT_Image_Boxes(dated);
   if (category == "CONTOURAGE")
      return Plot_RT_Image(dated);
   if (category == "PLANIFICATION_TRAITEMENT")
      return Plot_Planification(dated);
   if (category == "CHOIX_PROTOCOLE")
      return Plot_Protocole(dated);
   return nullptr;
}

TGraph* Plot_Examen_Sante(DatedResults_t results)
{
   TGraph* graph = new TGraph();
   for (const auto& [date, handle] : results) {
      SanteData* grade = static_cast<SanteData*>(handle);
      grade->ReplaceAll("GRADE_", "");
      graph->SetPoint(graph->GetN(), date, grade->Atof());
   }
   graph->SetMarkerStyle(20);
   graph->Draw("apl");
   graph->SetMinimum(-0.5);
   graph->SetMaximum(5.5);
   graph->GetHistogram()->GetXaxis()->SetTitle("Date (jours)");
   graph->GetHistogram()->GetYaxis()->SetTitle("Grade");
   return graph;
}

TH2D* Plot_CT_Image_Boxes(DatedResults_t results)
{
   const CT_Binning b = Make_CT_Binning(results);
   // the boxes of an earlier plot go with their histogram
   Delete_Named("hTMP");
   TH2D* frame = new TH2D("hTMP", "Historique des images", b.fNx, b.fXmin, b.fXmax, b.fNy, b.fYmin, b.fYmax);
   frame->SetMinimum(kCTMinimum);
   frame->SetMaximum(kCTMaximum);
   frame->SetContour(1024, nullptr);
   frame->SetStats(kFALSE);

   const int first = colorPalettes[activeCTpalette];
   TList* boxes = frame->GetListOfFunctions();
   for (const auto& [date, image] : b.fImages) {
      bool clamped = false;
      for (const auto& [depth, value] : *image) {
         const int index = std::clamp(value, 1, kPaletteColors);
         clamped = clamped || index != value;
         TBox* box = new TBox(date - kBoxHalfWidth, depth - b.fHalf, date + kBoxHalfWidth, depth + b.fHalf);
         box->SetFillColor(Color_t(first + index - 1));
         boxes->Add(box);
      }
      if (clamped)
         std::cerr << "CT image of day " << date << ": values beyond 1-" << kPaletteColors
                   << " clamped to the palette's ends." << std::endl;
   }
   frame->Draw("");
   frame->GetXaxis()->SetTitle("Date (jours)");
   frame->GetYaxis()->SetTitle("Profondeur");

   TPaletteAxis* palette = new TPaletteAxis();
   palette->SetX1NDC(0.905);
   palette->SetX2NDC(0.935);
   palette->SetY1NDC(0.1);
   palette->SetY2NDC(0.9);
   palette->SetHistogram(frame);
   palette->Draw("");
   return frame;
}

TH2D* Plot_CT_Image(DatedResults_t results)
{
   const CT_Binning b = Make_CT_Binning(results);
   Delete_Named("hIm");
   TH2D* image = new TH2D("hIm", "Historique des images", b.fNx, b.fXmin, b.fXmax, b.fNy, b.fYmin, b.fYmax);
   for (const auto& [date, values] : b.fImages)
      for (const auto& [depth, value] : *values)
         image->Fill(date, depth, value);
   image->SetMaximum(kCTMaximum);
   image->SetMinimum(kCTMinimum);
   image->SetContour(1024, nullptr);
   image->SetStats(kFALSE);
   image->GetXaxis()->SetTitle("Date (jours)");
   image->GetYaxis()->SetTitle("Profondeur");
   image->Draw("zcol");
   return image;
}

TGraph2D* Plot_CT_Image_Graph(DatedResults_t results)
{
   TGraph2D* graph = new TGraph2D();
   graph->SetName("gCT");
   for (const auto& [date, handle] : results)
      for (const auto& [depth, value] : *static_cast<CTImageData*>(handle))
         graph->SetPoint(graph->GetN(), date, depth, value);
   graph->SetMaximum(kCTMaximum);
   graph->SetMinimum(kCTMinimum);
   graph->Draw("zcol");
   graph->GetHistogram("")->SetContour(1024, nullptr);
   return graph;
}

TList* Plot_RT_Image(DatedResults_t results)
{
   TList* lines = new TList();
   for (const auto& [date, handle] : results) {
      for (const auto& [organ, ranges] : *static_cast<RTImageData*>(handle)) {
         const Color_t colour = organ.Contains("TUMEUR") ? 632 : 416;
         for (const auto& [xMin, xMax] : ranges) {
            TLine* line = new TLine(date, xMin, date, xMax);
            line->SetLineWidth(2);
            line->SetLineColor(colour);
            lines->Add(line);
         }
      }
   }
   lines->Draw("same");
   return lines;
}

TList* Plot_Planification(DatedResults_t results)
{
   TList* histograms = new TList();
   for (const auto& [date, handle] : results) {
      const RTDoseData* plan = static_cast<const RTDoseData*>(handle);
      const TString& machine = std::get<0>(*plan);
      const std::map<double, double>& dose = std::get<1>(*plan);
      const std::map<double, double>& ebr = std::get<2>(*plan);
      std::cout << "Planification du traitement a la date : " << date << std::endl;
      std::cout << "   Machine      : " << machine << std::endl;
      if (dose.empty() || ebr.empty()) {
         std::cerr << "Treatment plan of day " << date << " has an empty dose or EBR table: no histogram made."
                   << std::endl;
         continue;
      }
      TH1D* physical = Table_Histogram("hPlanifDose", "Planification dose", "Dose Physique (Gy)", dose);
      histograms->Add(physical);
      TH1D* relative = Table_Histogram("hPlanifEBR", "Planification EBR", "EBR", ebr);
      histograms->Add(relative);

      TH1D* biological = static_cast<TH1D*>(physical->Clone("hPlanificationDoseBio"));
      biological->SetTitle(Form("D_{bio} sur %s", machine.Data()));
      if (Same_Depths(dose, ebr)) {
         biological->Multiply(relative);
      } else {
         // the bins differ: the dose bins keep, the EBR is taken at each
         // dose depth from the EBR table
         std::cerr << "Treatment plan of day " << date
                   << ": the EBR table has other depths than the dose table; the EBR is interpolated at the dose depths."
                   << std::endl;
         biological->Reset();
         for (const auto& [depth, value] : dose)
            biological->Fill(depth, value * Interpolate(ebr, depth));
      }
      biological->GetXaxis()->SetTitle("Profondeur");
      biological->GetYaxis()->SetTitle("Dose Biologique (Gy)");
      histograms->Add(biological);
   }
   return histograms;
}

TPaveText* Plot_Protocole(DatedResults_t results)
{
   if (results.empty())
      return nullptr;
   TPaveText* box = new TPaveText(0.12, 0.35, 0.27, 0.88, "br");
   const ProtocoleData* protocol = static_cast<const ProtocoleData*>(results.begin()->second);
   box->AddText(Form("Machine      : %s", std::get<0>(*protocol).Data()));
   box->AddText(Form("Dose Tumeur  : %.2f Gy", std::get<1>(*protocol)));
   box->AddText(Form("Nb Fractions : %d", std::get<2>(*protocol)));
   box->AddText(Form("Delai inter fractions : %s", std::get<3>(*protocol).Data()));
   return box;
}

namespace {

/// Set when the picture writer announces its file: only a file that was
/// written is announced, a failure prints its error line instead.
bool gReportAnnounced = false;
ErrorHandlerFunc_t gOuterHandler = nullptr;

void Note_Announcement(Int_t level, Bool_t abort, const char* location, const char* msg)
{
   if (level == kInfo && msg && std::strstr(msg, " has been created"))
      gReportAnnounced = true;
   gOuterHandler(level, abort, location, msg);
}

} // namespace

/// Saves the canvas in the format of the file's extension (PDF, PNG, SVG,
/// EPS, PS, JSON) and tells whether the file was written. Any other
/// extension is refused here: ROOT would write PostScript under it.
bool Save_Report(TCanvas* canvas, const TString& fileName)
{
   bool known = false;
   for (const char* extension : {".pdf", ".png", ".svg", ".eps", ".ps", ".json", ".root"})
      known = known || fileName.EndsWith(extension);
   if (!known) {
      canvas->Error("SaveAs", "cannot save %s: unknown file format", fileName.Data());
      return false;
   }
   gReportAnnounced = false;
   gOuterHandler = SetErrorHandler(Note_Announcement);
   canvas->SaveAs(fileName);
   SetErrorHandler(gOuterHandler);
   return gReportAnnounced;
}
