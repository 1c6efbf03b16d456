// Histograms in gROOT's directory, contour levels, rebinning, lists drawn
// entry by entry, and TGraph2D's interpolated grid.
#include "BatchCanvas.h"

#include "TDirectory.h"
#include "TGraph.h"
#include "TGraph2D.h"
#include "TH1D.h"
#include "TH1F.h"
#include "TH2D.h"
#include "TLine.h"
#include "TList.h"
#include "TROOT.h"

#include <gtest/gtest.h>

#include <memory>

// Pins down how histograms, graphs and lists behave towards the directory and the pad that refer
// to them, and the numbers they compute. The first tests follow a histogram's registration in
// gROOT and its removal from there and from a canvas on deletion. The later ones check contour
// levels, bin products and the triangle interpolation behind TGraph2D's grid against values
// reckoned by hand. The tests share gROOT, the current directory and TH1's static AddDirectory
// switch, so a test that changes one of these has to put it back.
TEST(Directory, NamedHistogramsAreFoundInGROOTUntilDeleted)
{
   auto *h = new TH2D("hFrameTest", "t", 2, 0, 1, 2, 0, 1);
   EXPECT_EQ(h->GetDirectory(), gROOT);
   EXPECT_EQ(gROOT->FindObject("hFrameTest"), h);
   EXPECT_EQ(gDirectory->Get("hFrameTest"), h);
   delete h;
   EXPECT_EQ(gROOT->FindObject("hFrameTest"), nullptr);
}

TEST(Directory, ANewHistogramReplacesOneOfItsNameWithRootsWarning)
{
   auto first = std::make_unique<TH1D>("hSameName", "1", 2, 0, 1);
   testing::internal::CaptureStderr();
   auto second = std::make_unique<TH1D>("hSameName", "2", 2, 0, 1);
   EXPECT_EQ(testing::internal::GetCapturedStderr(),
             "Warning in <TROOT::Append>: Replacing existing TH1: hSameName (Potential memory leak).\n");
   // Only the registration moves to the new histogram. The first is still owned by its unique_ptr,
   // so replacing it must not delete it.
   EXPECT_EQ(gROOT->FindObject("hSameName"), second.get());
   // a clone joins under its own name and replaces nothing
   testing::internal::CaptureStderr();
   std::unique_ptr<TH1D> clone(static_cast<TH1D *>(second->Clone("hCloneName")));
   EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
   EXPECT_EQ(gROOT->FindObject("hCloneName"), clone.get());
   EXPECT_EQ(gROOT->FindObject("hSameName"), second.get());
}

TEST(Directory, HistogramsMadeWithoutADirectoryAreNotRegistered)
{
   {
      // The context makes the current directory null until the end of this block, which is why the
      // block is needed before gDirectory is checked again.
      TDirectory::TContext context(nullptr);
      TH1D h("hNowhere", "", 2, 0, 1);
      EXPECT_EQ(h.GetDirectory(), nullptr);
      EXPECT_EQ(gROOT->FindObject("hNowhere"), nullptr);
   }
   EXPECT_EQ(gDirectory, gROOT);
   TH1::AddDirectory(kFALSE);
   TH1D h("hNotAdded", "", 2, 0, 1);
   // The switch is static and would otherwise stay off for the tests that run later in this
   // process.
   TH1::AddDirectory(kTRUE);
   EXPECT_EQ(gROOT->FindObject("hNotAdded"), nullptr);
   // a graph's frame belongs to the graph
   TGraph g;
   g.SetPoint(0, 1, 1);
   g.SetName("gOwnFrame");
   g.GetHistogram();
   // The search is for the object itself, not for a name.
   EXPECT_EQ(gROOT->GetList()->FindObject(static_cast<TObject *>(g.GetHistogram())), nullptr);
}

TEST(Directory, ADeletedObjectLeavesThePadsThatHeldIt)
{
   BatchCanvas canvas;
   auto *h = new TH1D("hDrawnThenDeleted", "", 2, 0, 1);
   h->Draw();
   auto *g = new TGraph;
   g->SetPoint(0, 1, 1);
   g->Draw("p");
   EXPECT_EQ(canvas.GetListOfPrimitives()->GetSize(), 2);
   // Nothing here tells the canvas about the deletion: the destructor itself has to take the
   // histogram off the pad's list, or the list would keep a dangling pointer.
   delete h;
   ASSERT_EQ(canvas.GetListOfPrimitives()->GetSize(), 1);
   EXPECT_EQ(canvas.GetListOfPrimitives()->First(), g);
   delete g;
   EXPECT_EQ(canvas.GetListOfPrimitives()->GetSize(), 0);
}

TEST(TH1Contour, LevelsAreEquidistantBetweenMinimumAndMaximumOrGiven)
{
   TH2D h("hContour", "", 2, 0, 1, 2, 0, 1);
   h.SetMinimum(0);
   h.SetMaximum(1023);
   // Without an array the levels are spread over the range set above, as the histogram is empty
   // and has no contents to take one from.
   h.SetContour(1024, nullptr);
   EXPECT_EQ(h.GetContour(), 1024);
   EXPECT_FALSE(h.TestBit(TH1::kUserContour));
   EXPECT_DOUBLE_EQ(h.GetContourLevel(0), 0);
   // Level i is minimum + i * (maximum - minimum) / n, so the last of the 1024 levels is about
   // 1022.001 and stays below the maximum.
   EXPECT_DOUBLE_EQ(h.GetContourLevel(1023), 1023.0 * 1023 / 1024);
   const Double_t given[3] = {1, 5, 7};
   h.SetContour(3, given);
   EXPECT_TRUE(h.TestBit(TH1::kUserContour));
   EXPECT_DOUBLE_EQ(h.GetContourLevel(1), 5);
   std::unique_ptr<TH2D> copy(static_cast<TH2D *>(h.Clone("hContourCopy")));
   EXPECT_EQ(copy->GetContour(), 3);
   h.SetContour(0);
   EXPECT_EQ(h.GetContour(), 0);
}

TEST(TH1Multiply, BinByBinProductOfTheClone)
{
   TH1D dose("hDoseM", "", 3, 0.5, 3.5);
   TH1D ebr("hEbrM", "", 3, 0.5, 3.5);
   for (int i = 1; i <= 3; ++i) {
      // The bin edges run from 0.5 to 3.5, so the value i falls in the middle of bin i.
      dose.Fill(i, 10 * i);
      ebr.Fill(i, 1 + 0.5 * i);
   }
   std::unique_ptr<TH1D> bio(static_cast<TH1D *>(dose.Clone("hBioM")));
   EXPECT_TRUE(bio->Multiply(&ebr));
   EXPECT_STREQ(bio->GetName(), "hBioM");
   // The products are 15, 40 and 75.
   for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(bio->GetBinContent(i), 10 * i * (1 + 0.5 * i));
}

TEST(TListDraw, EveryEntryIsDrawnWithTheOption)
{
   BatchCanvas canvas;
   TLine a(0, 0, 0, 1), b(1, 0, 1, 1);
   TList list;
   list.Add(&a);
   list.Add(&b);
   list.Draw("same");
   ASSERT_EQ(canvas.GetListOfPrimitives()->GetSize(), 2);
   EXPECT_STREQ(canvas.GetListOfPrimitives()->GetOptionOf(&a), "same");
   EXPECT_STREQ(canvas.GetListOfPrimitives()->GetOptionOf(&b), "same");
   // The canvas was declared first and is destroyed last, so its list has to drop the lines while
   // they still exist. They are on the stack, hence "nodelete".
   canvas.GetListOfPrimitives()->Clear("nodelete");
}

TEST(TGraph2D, TheGridInterpolatesInsideTheTrianglesAndHoldsZeroOutside)
{
   // a triangle: the plane z = x + 2y inside, 0 in the grid's other half
   const Double_t x[3] = {0, 4, 0}, y[3] = {0, 0, 4}, z[3] = {0, 4, 8};
   TGraph2D g(3, x, y, z);
   g.SetName("gTriangle");
   // Four bins over 0 to 4 are 1 wide, with centres at 0.5, 1.5, 2.5 and 3.5.
   g.SetNpx(4);
   g.SetNpy(4);
   TH2D *h = g.GetHistogram();
   EXPECT_STREQ(h->GetName(), "gTriangle");
   EXPECT_EQ(h->GetDirectory(), nullptr);
   EXPECT_TRUE(h->TestBit(TH1::kNoStats));
   EXPECT_EQ(h->GetNbinsX(), 4);
   EXPECT_DOUBLE_EQ(h->GetXaxis()->GetXmin(), 0);
   EXPECT_DOUBLE_EQ(h->GetXaxis()->GetXmax(), 4);
   EXPECT_DOUBLE_EQ(h->GetBinContent(1, 1), 0.5 + 2 * 0.5);
   EXPECT_DOUBLE_EQ(h->GetBinContent(2, 1), 1.5 + 2 * 0.5);
   // The centre (3.5, 3.5) lies beyond the triangle's long side x + y = 4.
   EXPECT_DOUBLE_EQ(h->GetBinContent(4, 4), 0);
   EXPECT_DOUBLE_EQ(g.Interpolate(1, 1), 3);
   EXPECT_DOUBLE_EQ(g.Interpolate(3.9, 3.9), 0);
   // the range set on the graph is the histogram's, built at once
   g.SetMinimum(0);
   g.SetMaximum(1023);
   EXPECT_DOUBLE_EQ(g.GetHistogram()->GetMaximum(), 1023);
   // a changed point gives a new grid
   g.SetPoint(0, 0, 0, 4);
   EXPECT_DOUBLE_EQ(g.GetHistogram()->GetMaximum(), 1023);
   EXPECT_GT(g.GetHistogram()->GetBinContent(1, 1), 2);
}

TEST(TGraph2D, PointsOnALineHaveNoTriangles)
{
   const Double_t x[3] = {0, 1, 2}, y[3] = {0, 1, 2}, z[3] = {1, 1, 1};
   TGraph2D g(3, x, y, z);
   // (1, 1) is one of the given points with z = 1, yet without a triangle around it the result is
   // 0.
   EXPECT_DOUBLE_EQ(g.Interpolate(1, 1), 0);
   EXPECT_EQ(g.GetHistogram()->GetSumOfWeights(), 0);
}

TEST(TGraph2D, TheGridKeepsFourToFiveHundredPointsEachWay)
{
   struct Case {
      Int_t fAsked, fKept;
      const char *fWarning;
   };
   // The limits 4 and 500 are themselves accepted silently; one step beyond either is clamped with
   // a warning. The two %s take the setter's and the member's name.
   const Case cases[] = {
      {3, 4, "Warning in <TGraph2D::%s>: Number of points must be >4 && < 500, %s set to 4\n"},
      {4, 4, ""},
      {500, 500, ""},
      {501, 500, "Warning in <TGraph2D::%s>: Number of points must be >4 && < 500, %s set to 500\n"},
   };
   for (const Case &c : cases) {
      // A fresh graph for each case keeps one case's setting from reaching the next.
      TGraph2D g;
      testing::internal::CaptureStderr();
      g.SetNpx(c.fAsked);
      const std::string errX = testing::internal::GetCapturedStderr();
      testing::internal::CaptureStderr();
      g.SetNpy(c.fAsked);
      const std::string errY = testing::internal::GetCapturedStderr();
      EXPECT_EQ(g.GetNpx(), c.fKept) << c.fAsked;
      EXPECT_EQ(g.GetNpy(), c.fKept) << c.fAsked;
      EXPECT_EQ(errX, Form(c.fWarning, "SetNpx", "fNpx")) << c.fAsked;
      EXPECT_EQ(errY, Form(c.fWarning, "SetNpy", "fNpy")) << c.fAsked;
   }
}
