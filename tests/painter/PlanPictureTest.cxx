// A plan-like canvas saved as PNG through the cairo painter, checked at
// the pixels a person would look at: the frame edges at the margins, the
// per-profile curve in red, the weight markers, the target line and the
// title box.
#include "PngImage.h"
#include "PlanScene.h"
#include "ScratchDir.h"

#include "TCanvas.h"
#include "TF1.h"
#include "TGraph.h"
#include "TH1F.h"
#include "THStack.h"
#include "TROOT.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

class PlanPicture : public testing::Test {
protected:
   void SetUp() override
   {
      gROOT->SetBatch(kTRUE);
      fCanvas = new TCanvas("plan", "Plan", 1200, 900);
      fCanvas->Divide(1, 2, 0.01, 0.01, 0);
      fCanvas->cd(1);
      fWeights = new TGraph(8);
      for (Int_t i = 0; i < 8; ++i) fWeights->SetPoint(i, 10 + i, i == 0 || i == 7 ? 0 : 1 + 0.25 * i);
      DrawPlanWeights(fWeights);

      fCanvas->cd(2);
      fDose = new TH1F("hDose", "Dose", 50, 0, 100);
      fDose->SetStats(kFALSE);
      fDose->SetLineWidth(2);
      for (Int_t b = 1; b <= 50; ++b) fDose->SetBinContent(b, b < 30 ? 0.5 + b / 60. : (b < 38 ? 1 : 0.05));
      DrawPlanStack({fDose});
      auto *curve = new TGraph(50);
      curve->SetBit(TObject::kCanDelete);
      for (Int_t b = 0; b < 50; ++b) curve->SetPoint(b, 1 + 2 * b, b < 36 ? 0.3 + 0.01 * b : 0.02);
      curve->SetLineColor(632);
      curve->Draw("l");
      fTarget = new TF1("Tum01", "[DoseTumeur]", 60, 74);
      fTarget->SetParameter(0, 1);
      fTarget->SetLineColor(433);
      fTarget->SetLineWidth(5);
      fTarget->Draw("same");
      gPad->RedrawAxis();
      fCanvas->cd(0);
   }
   void TearDown() override
   {
      delete fCanvas;
      delete fTarget;
      delete fDose;
   }

   // Canvas pixel of a user point of sub-pad n.
   void Pixel(Int_t n, Double_t x, Double_t y, Int_t &px, Int_t &py)
   {
      TVirtualPad *pad = fCanvas->GetPad(n);
      px = pad->XtoAbsPixel(pad->XtoPad(x));
      py = pad->YtoAbsPixel(pad->YtoPad(y));
   }

   TCanvas *fCanvas = nullptr;
   TGraph *fWeights = nullptr;
   TH1F *fDose = nullptr;
   TF1 *fTarget = nullptr;
};

TEST_F(PlanPicture, PngShowsThePlanAsRootDrawsIt)
{
   ScratchDir dir;
   const std::string file = dir.File("plan.png");
   fCanvas->SaveAs(file.c_str());
   if (const char *keep = std::getenv("PLAN_PICTURE")) fCanvas->SaveAs(keep);
   Png png(file);
   ASSERT_TRUE(png.IsValid());
   ASSERT_EQ(png.Width(), 1196);
   ASSERT_EQ(png.Height(), 872);

   // the lower frame: black outline at the pad's margins, white inside
   TVirtualPad *lower = fCanvas->GetPad(2);
   const Double_t padw = lower->GetAbsWNDC() * 1196, padh = lower->GetAbsHNDC() * 872;
   const Int_t left = Int_t(lower->GetAbsXlowNDC() * 1196 + 0.1 * padw + 0.5);
   const Int_t right = Int_t(lower->GetAbsXlowNDC() * 1196 + 0.9 * padw + 0.5);
   const Int_t top = Int_t((1 - lower->GetAbsYlowNDC()) * 872 - 0.9 * padh + 0.5);
   const Int_t bottom = Int_t((1 - lower->GetAbsYlowNDC()) * 872 - 0.1 * padh + 0.5);
   const Int_t midy = (top + bottom) / 2 + 7;
   auto darkNear = [&png](Int_t x, Int_t y, Bool_t alongX) {
      for (Int_t d = -1; d <= 1; ++d) {
         const Rgb c = alongX ? png.At(x + d, y) : png.At(x, y + d);
         if (c.r < 100 && c.g < 100 && c.b < 100) return kTRUE;
      }
      return kFALSE;
   };
   EXPECT_TRUE(darkNear(left, midy, kTRUE));
   EXPECT_TRUE(darkNear(right, midy, kTRUE));
   EXPECT_TRUE(darkNear((left + right) / 2 + 5, top, kFALSE));
   EXPECT_TRUE(darkNear((left + right) / 2 + 5, bottom, kFALSE));
   EXPECT_TRUE(Is(png.At(left - 40, top + 3), 255, 255, 255, 5)); // the margin stays white

   Int_t px, py;
   // the red per-profile curve
   Pixel(2, 21, 0.3 + 0.01 * 10, px, py);
   EXPECT_TRUE(Is(png.At(px, py), 255, 0, 0, 60));
   // the target line: colour 433, 5 pixels wide
   Pixel(2, 67, 1, px, py);
   for (Int_t d = -2; d <= 2; ++d) EXPECT_TRUE(Is(png.At(px, py + d), 0, 204, 204, 30)) << d;
   EXPECT_FALSE(Is(png.At(px, py + 5), 0, 204, 204, 60));
   // the dose total in 602 (0, 0, 153)
   Pixel(2, 41, 0.5 + 21 / 60., px, py);
   EXPECT_TRUE(Is(png.At(px, py), 0, 0, 153, 60));
   // a weight marker: a filled black circle about 8 pixels wide
   Pixel(1, 13, 1 + 0.25 * 3, px, py);
   for (Int_t d : {-2, 0, 2}) {
      EXPECT_TRUE(Is(png.At(px + d, py), 0, 0, 0, 60)) << d;
      EXPECT_TRUE(Is(png.At(px, py + d), 0, 0, 0, 60)) << d;
   }
   EXPECT_TRUE(Is(png.At(px + 7, py - 6), 255, 255, 255, 30));
   // the title box: the graph's title, "Graph", centred at the top of the
   // upper pad: dark text pixels there and none beside it
   TVirtualPad *upper = fCanvas->GetPad(1);
   const Int_t uy1 = Int_t((1 - upper->GetAbsYlowNDC() - 0.995 * upper->GetAbsHNDC()) * 872);
   const Int_t uy2 = Int_t((1 - upper->GetAbsYlowNDC() - 0.94 * upper->GetAbsHNDC()) * 872);
   Int_t darkInTitle = 0, darkBesideTitle = 0;
   for (Int_t y = uy1; y <= uy2; ++y) {
      for (Int_t x = 560; x < 640; ++x) darkInTitle += png.At(x, y).r < 100;
      for (Int_t x = 200; x < 280; ++x) darkBesideTitle += png.At(x, y).r < 100;
   }
   EXPECT_GT(darkInTitle, 20);
   EXPECT_EQ(darkBesideTitle, 0);
}

} // namespace
