// What the peers of the picture benchmarks draw from (run_peers.sh).
//
//   peer_inputs plan OUTDIR        the plan of doseplan IRRAD_P
//                                  examples/tumour_two.txt, fitted as doseplan
//                                  fits it: its dose and EBR table and its
//                                  weights file as doseplan writes them, the
//                                  physical dose of each weighted profile per
//                                  depth bin (one block per profile: the red
//                                  curves, which no file of doseplan holds),
//                                  and the plan picture's primitives
//   peer_inputs worm ID OUTDIR     the primitives of the CRF of worm ID of
//                                  Worm_DB in the working directory
//
// The primitives (OUTDIR/primitives.txt) are what the painter is handed, in
// canvas pixels, one per line, for the bare-cairo limit to draw again:
//   L r g b width n x1 y1 ... xn yn     a line or polyline
//   B r g b x y w h                     a filled box
//   R r g b width x y w h               a hollow box
//   F r g b n x1 y1 ... xn yn           a filled area
//   M r g b size n x1 y1 ... xn yn      markers (discs)
//   T r g b em angle align x y text     a text, em in pixels

#include "CaseReport.h"
#include "RecordingPainter.h"
#include "TwoTumourPlan.h"

#include "TColor.h"
#include "TGraph.h"
#include "TList.h"
#include "TVirtualPad.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

void Colour(std::ofstream &out, Color_t index)
{
   TColor *c = gROOT->GetColor(index);
   if (!c) c = gROOT->GetColor(1);
   out << c->GetRed() << " " << c->GetGreen() << " " << c->GetBlue();
}

void Points(std::ofstream &out, const Primitive &p)
{
   out << " " << p.fPx.size();
   for (size_t i = 0; i < p.fPx.size(); ++i) out << " " << p.fPx[i] << " " << p.fPy[i];
}

bool WritePrimitives(TCanvas *canvas, const TString &file)
{
   RecordingPainter recorder;
   TVirtualPadPainter *saved = canvas->GetPainter();
   canvas->SetPainter(&recorder);
   canvas->Paint();
   canvas->SetPainter(saved);
   std::ofstream out(file.Data());
   for (const Primitive &p : recorder.fPrims) {
      if (p.fPx.empty()) continue;
      switch (p.fKind) {
      case Primitive::kLine:
      case Primitive::kPolyLine:
         if (p.fLineWidth <= 0) break;
         out << "L ";
         Colour(out, p.fLineColor);
         out << " " << p.fLineWidth;
         Points(out, p);
         out << "\n";
         break;
      case Primitive::kBox:
         out << (p.fFilled && p.fFillStyle != 0 ? "B " : "R ");
         Colour(out, p.fFilled && p.fFillStyle != 0 ? p.fFillColor : p.fLineColor);
         if (!(p.fFilled && p.fFillStyle != 0)) out << " " << std::max<int>(1, p.fLineWidth);
         out << " " << std::min(p.fPx[0], p.fPx[1]) << " " << std::min(p.fPy[0], p.fPy[1]) << " "
             << std::abs(p.fPx[1] - p.fPx[0]) << " " << std::abs(p.fPy[1] - p.fPy[0]) << "\n";
         break;
      case Primitive::kFillArea:
         out << "F ";
         Colour(out, p.fFillColor);
         Points(out, p);
         out << "\n";
         break;
      case Primitive::kMarkers:
         out << "M ";
         Colour(out, p.fMarkerColor);
         out << " " << 4;
         Points(out, p);
         out << "\n";
         break;
      case Primitive::kText: {
         const Double_t w = p.fPad->GetAbsWNDC() * p.fPad->GetWw(), h = p.fPad->GetAbsHNDC() * p.fPad->GetWh();
         const Double_t em = (p.fTextFont % 10 == 3 ? p.fTextSize : p.fTextSize * std::min(w, h)) * 0.93376068;
         out << "T ";
         Colour(out, p.fTextColor);
         out << " " << em << " " << p.fTextAngle << " " << p.fTextAlign << " " << p.fPx[0] << " " << p.fPy[0] << " "
             << p.fText << "\n";
         break;
      }
      }
   }
   return static_cast<bool>(out);
}

} // namespace

int main(int argc, char **argv)
{
   const TString what = argc > 1 ? argv[1] : "";
   if (!((what == "plan" && argc == 3) || (what == "worm" && argc == 4))) {
      std::fprintf(stderr, "usage: peer_inputs plan OUTDIR | peer_inputs worm ID OUTDIR\n");
      return 2;
   }
   const TString dir = argv[argc - 1];
   if (what == "worm") {
      gROOT->SetBatch(kTRUE);
      TCanvas *canvas = new TCanvas("casechart", "Worm_DB's CRF", 600, 100, 1200, 900);
      SetCTPalette(kBlackWhitePalette);
      PlotWormResults(std::atoi(argv[2]), false);
      return WritePrimitives(canvas, dir + "/primitives.txt") ? 0 : 1;
   }
   TwoTumourPlan plan = MakeTwoTumourPlan();
   plan.fPlotter->FindWeightsMatrix();
   plan.fPlotter->WriteDoseAndEBR(dir + "/DoseEBR-IRRAD_P.txt");
   plan.fPlotter->WriteInFile(dir + "/Weights-IRRAD_P.txt");
   plan.fCanvas->cd();
   plan.fPlotter->DrawWithWeights(true);
   std::ofstream profiles((dir + "/Profiles-IRRAD_P.txt").Data());
   for (TObject *object : *plan.fCanvas->GetPad(2)->GetListOfPrimitives()) {
      TGraph *curve = dynamic_cast<TGraph *>(object);
      if (!curve) continue;
      for (Int_t i = 0; i < curve->GetN(); ++i) profiles << curve->GetX()[i] << " " << curve->GetY()[i] << "\n";
      profiles << "\n\n";
   }
   return profiles && WritePrimitives(plan.fCanvas, dir + "/primitives.txt") ? 0 : 1;
}
