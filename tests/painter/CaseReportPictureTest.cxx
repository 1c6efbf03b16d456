// The CT history of a case report in small, saved as PNG: coloured boxes
// attached to an empty frame histogram, a palette axis placed by hand at
// 0.905-0.935 of the pad, and a 2-D graph painted "zcol" above it.
#include "PngImage.h"
#include "ScratchDir.h"

#include "TBox.h"
#include "TCanvas.h"
#include "TColor.h"
#include "TGraph2D.h"
#include "TH2D.h"
#include "TList.h"
#include "TPaletteAxis.h"
#include "TROOT.h"
#include "TStyle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

class CaseReportPicture : public testing::Test {
protected:
   void SetUp() override
   {
      gROOT->SetBatch(kTRUE);
      // the black-and-white CT palette: 1024 colours from black to 0.9 grey
      Double_t stops[2] = {0, 1}, grey[2] = {0, 0.9};
      fFirst = TColor::CreateGradientColorTable(2, stops, grey, grey, grey, 1024, 1);
      std::vector<Int_t> colors(1024);
      for (Int_t i = 0; i < 1024; ++i) colors[i] = fFirst + i;
      gStyle->SetPalette(1024, colors.data(), 1);

      fCanvas = new TCanvas("casechart", "W's CRF", 600, 100, 1200, 900);
      fCanvas->Divide(1, 2, 0.0001, 0.0001, 0);
      fCanvas->cd(1);
      fGraph = new TGraph2D();
      fGraph->SetName("gCT");
      for (Int_t i = 0; i < 5; ++i)
         for (Int_t j = 0; j < 5; ++j) fGraph->SetPoint(fGraph->GetN(), 30 + 10 * i, j, 1 + 255 * j);
      fGraph->SetMaximum(1023);
      fGraph->SetMinimum(0);
      fGraph->Draw("zcol");
      fGraph->GetHistogram("")->SetContour(1024);

      fCanvas->cd(2);
      fFrame = new TH2D("hTMP", "Historique des images", 5, 16, 74, 3, 0, 3);
      fFrame->SetMinimum(0);
      fFrame->SetMaximum(1023);
      fFrame->SetContour(1024);
      fFrame->SetStats(kFALSE);
      const Double_t days[2] = {30, 60};
      const Int_t values[3] = {1, 512, 1024};
      for (Double_t day : days) {
         for (Int_t k = 0; k < 3; ++k) {
            auto *box = new TBox(day - 1, k, day + 1, k + 1);
            box->SetFillColor(Color_t(fFirst + values[k] - 1));
            fFrame->GetListOfFunctions()->Add(box);
         }
      }
      fFrame->Draw();
      fFrame->GetXaxis()->SetTitle("Date (jours)");
      fFrame->GetYaxis()->SetTitle("Profondeur");
      fPalette = new TPaletteAxis();
      fPalette->SetX1NDC(0.905);
      fPalette->SetX2NDC(0.935);
      fPalette->SetY1NDC(0.1);
      fPalette->SetY2NDC(0.9);
      fPalette->SetHistogram(fFrame);
      fPalette->Draw();
      fCanvas->cd(0);
   }
   void TearDown() override
   {
      delete fCanvas;
      delete fPalette;
      delete fFrame;
      delete fGraph;
   }

   TCanvas *fCanvas = nullptr;
   TGraph2D *fGraph = nullptr;
   TH2D *fFrame = nullptr;
   TPaletteAxis *fPalette = nullptr;
   Int_t fFirst = 0;
};

TEST_F(CaseReportPicture, BoxesAndPalettesInTheirColours)
{
   ScratchDir dir;
   const std::string file = dir.File("crf.png");
   fCanvas->SaveAs(file.c_str());
   if (const char *keep = std::getenv("CRF_PICTURE")) fCanvas->SaveAs(keep);
   Png png(file);
   ASSERT_TRUE(png.IsValid());
   TVirtualPad *ct = fCanvas->GetPad(2);
   auto at = [&png](TVirtualPad *pad, Double_t x, Double_t y) {
      return png.At(pad->XtoAbsPixel(x), pad->YtoAbsPixel(y));
   };
   // CT value 1 is the palette's first colour (black), 1024 its last (0.9 grey)
   EXPECT_TRUE(Is(at(ct, 30, 0.5), 0, 0, 0, 3));
   EXPECT_TRUE(Is(at(ct, 60, 2.5), 230, 230, 230, 3));
   EXPECT_TRUE(Is(at(ct, 60, 1.5), 115, 115, 115, 4));
   // between the boxes, the frame's white
   EXPECT_TRUE(Is(at(ct, 45, 1.5), 255, 255, 255, 0));

   // the hand-placed palette spans 0.905-0.935 of the pad, dark at the
   // bottom, light at the top, white beside it
   const Double_t padw = ct->GetAbsWNDC() * 1196, padh = ct->GetAbsHNDC() * 872;
   const Int_t x0 = Int_t(ct->GetAbsXlowNDC() * 1196);
   const Int_t ybottom = Int_t((1 - ct->GetAbsYlowNDC()) * 872 - 0.11 * padh);
   const Int_t ytop = Int_t((1 - ct->GetAbsYlowNDC()) * 872 - 0.89 * padh);
   EXPECT_LT(png.At(x0 + Int_t(0.92 * padw), ybottom).r, 30);
   EXPECT_GT(png.At(x0 + Int_t(0.92 * padw), ytop).r, 200);
   EXPECT_TRUE(Is(png.At(x0 + Int_t(0.9 * padw) + 2, ytop), 255, 255, 255, 0));
   EXPECT_LT(png.At(x0 + Int_t(0.907 * padw), ybottom).r, 30);
   EXPECT_TRUE(Is(png.At(x0 + Int_t(0.938 * padw), ybottom + 10), 255, 255, 255, 0));

   // the graph's cells: interpolated values in the palette's greys,
   // increasing with y; its own palette right of the frame
   TVirtualPad *top = fCanvas->GetPad(1);
   const Rgb low = at(top, 40, 0.5), high = at(top, 40, 3.5);
   EXPECT_GT(high.r, low.r + 100);
   EXPECT_EQ(low.r, low.g);
   const Double_t topw = top->GetAbsWNDC() * 1196;
   EXPECT_GT(png.At(Int_t(0.915 * topw), top->YtoAbsPixel(3.9)).r, 200);
   EXPECT_LT(png.At(Int_t(0.915 * topw), top->YtoAbsPixel(0.1)).r, 40);
}

} // namespace
