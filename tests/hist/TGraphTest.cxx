/*
 * Checks graphs made from a histogram, from arrays or point by point, then evaluated, framed,
 * drawn and cloned. Evaluation is linear between neighbouring points and beyond the ends, and the
 * choice of the two points depends on whether the graph is marked as sorted. The frame histogram
 * is derived from the points and carries the axis titles, so the tests follow it across a change
 * of points. Drawing is checked through the list of primitives of a batch canvas.
 */
#include "BatchCanvas.h"
#include "TGraph.h"
#include "TH1F.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(TGraph, FromHistogramHasOnePointPerBinAtTheCentres)
{
   TH1F h("hLET", "LET profile", 50, 0, 100);
   h.SetLineColor(4);
   h.SetLineWidth(3);
   h.SetMarkerStyle(20);
   h.Fill(11, 2.5);
   h.Fill(99, 1.0);
   h.Fill(150, 7.0); // overflow: not a point

   TGraph g(&h);
   ASSERT_EQ(g.GetN(), 50);
   for (Int_t i = 0; i < 50; ++i) {
      // Point i stands for bin i + 1, since bin 0 is the underflow. The fill at 11 lands in bin 6,
      // hence point 5, and the one at 99 in bin 50, hence point 49.
      EXPECT_DOUBLE_EQ(g.GetX()[i], 1 + 2 * i);
      EXPECT_DOUBLE_EQ(g.GetY()[i], h.GetBinContent(i + 1));
   }
   EXPECT_DOUBLE_EQ(g.GetY()[5], 2.5);
   EXPECT_DOUBLE_EQ(g.GetY()[49], 1.0);
   EXPECT_DOUBLE_EQ(g.GetY()[0], 0.0); // empty bins are points too
   EXPECT_STREQ(g.GetName(), "Graph_from_hLET");
   EXPECT_STREQ(g.GetTitle(), "LET profile");
   EXPECT_EQ(g.GetLineColor(), 4);
   EXPECT_EQ(g.GetLineWidth(), 3);
   EXPECT_EQ(g.GetMarkerStyle(), 20);
   EXPECT_EQ(g.GetFillColor(), h.GetFillColor());
}

TEST(TGraph, FromNoHistogramIsEmptyWithAnError)
{
   testing::internal::CaptureStderr();
   // The cast names the histogram constructor, as a bare null pointer has no type to choose by.
   TGraph g(static_cast<const TH1 *>(nullptr));
   EXPECT_NE(testing::internal::GetCapturedStderr().find("Error in <TGraph::TGraph>: Pointer to histogram is null"),
             std::string::npos);
   EXPECT_EQ(g.GetN(), 0);
   EXPECT_DOUBLE_EQ(g.Eval(3), 0);
}

struct EvalCase {
   const char *what;
   Double_t x;
   Double_t y;
};

class EvalUnsorted : public ::testing::TestWithParam<EvalCase> {};

// Points of y = x*x, stored out of order.
TEST_P(EvalUnsorted, InterpolatesAndExtrapolatesLinearly)
{
   const Double_t xs[] = {2, 0, 3, 1};
   const Double_t ys[] = {4, 0, 9, 1};
   TGraph g(4, xs, ys);
   EXPECT_DOUBLE_EQ(g.Eval(GetParam().x, nullptr, ""), GetParam().y) << GetParam().what;
}

// At 2.25 the result is 4 + 0.25 * (9 - 4) = 5.25, and at 4 the last slope of 5 gives 9 + 5 = 14.
// At -1 the line through (0, 0) and (2, 4) has slope 2, hence -2.
INSTANTIATE_TEST_SUITE_P(Cases, EvalUnsorted,
                         ::testing::Values(EvalCase{"exact point", 2, 4}, EvalCase{"exact first", 0, 0},
                                           EvalCase{"between 1 and 2", 1.5, 2.5},
                                           EvalCase{"between 2 and 3", 2.25, 5.25},
                                           EvalCase{"beyond the last two points", 4, 14},
                                           // the scan keeps (2, 4) as the second point below
                                           // x = 0, as ROOT's does
                                           EvalCase{"before the first point", -1, -2}));

TEST(TGraph, EvalOfSmallGraphs)
{
   TGraph empty;
   EXPECT_DOUBLE_EQ(empty.Eval(1), 0);

   TGraph one;
   // With a single point there is no slope, so its y is returned for an x as far away as -100.
   one.SetPoint(0, 5, 7);
   EXPECT_DOUBLE_EQ(one.Eval(-100), 7);

   // two points at the same x: the y of the one the scan keeps as lower
   const Double_t xs[] = {1, 1};
   const Double_t ys[] = {3, 8};
   TGraph same(2, xs, ys);
   EXPECT_DOUBLE_EQ(same.Eval(2), 8);
}

TEST(TGraph, EvalOnSortedGraphUsesTheSameRule)
{
   const Double_t xs[] = {0, 1, 2, 3};
   const Double_t ys[] = {0, 1, 4, 9};
   TGraph g(4, xs, ys);
   // The bit is a promise that x ascends, which these arrays keep. At -1 the two lowest points (0,
   // 0) and (1, 1) are now used, giving -1 where the unsorted scan gives -2.
   g.SetBit(TGraph::kIsSortedX);
   EXPECT_DOUBLE_EQ(g.Eval(1.5), 2.5);
   EXPECT_DOUBLE_EQ(g.Eval(3), 9);
   EXPECT_DOUBLE_EQ(g.Eval(4), 14);
   EXPECT_DOUBLE_EQ(g.Eval(-1), -1);
}

TEST(TGraph, SetPointExtendsWithZeros)
{
   TGraph g;
   EXPECT_STREQ(g.GetName(), "");
   // Setting index 2 on an empty graph makes three points, the skipped ones at (0, 0).
   g.SetPoint(2, 3, 30);
   ASSERT_EQ(g.GetN(), 3);
   EXPECT_DOUBLE_EQ(g.GetX()[0], 0);
   EXPECT_DOUBLE_EQ(g.GetY()[1], 0);
   EXPECT_DOUBLE_EQ(g.GetY()[2], 30);
   // A negative index changes nothing.
   g.SetPoint(-1, 1, 1);
   EXPECT_EQ(g.GetN(), 3);
   Double_t x = 0, y = 0;
   EXPECT_EQ(g.GetPoint(5, x, y), -1);
}

TEST(TGraph, FrameHistogramSpansThePointsWithMargins)
{
   TGraph g;
   for (Int_t i = 0; i < 5; ++i) g.SetPoint(i, 1 + i, 2.5 * i); // x 1..5, y 0..10
   TH1F *frame = g.GetHistogram();
   ASSERT_NE(frame, nullptr);
   EXPECT_STREQ(frame->GetName(), "Graph");
   EXPECT_EQ(frame->GetNbinsX(), 100);
   // The margin is a tenth of the span on either side: x covers 4, hence 0.4, and y covers 10,
   // hence the maximum of 11.
   EXPECT_DOUBLE_EQ(frame->GetXaxis()->GetXmin(), 1 - 0.4);
   EXPECT_DOUBLE_EQ(frame->GetXaxis()->GetXmax(), 5 + 0.4);
   EXPECT_DOUBLE_EQ(frame->GetMinimum(), 0);  // 0.9 * ymin, not negative
   EXPECT_DOUBLE_EQ(frame->GetMaximum(), 11);
   EXPECT_TRUE(frame->TestBit(TH1::kNoStats));

   frame->GetXaxis()->SetTitle("Profile number");
   frame->GetYaxis()->SetTitle("Weight");
   EXPECT_EQ(g.GetHistogram(), frame);
   // Adding a point makes the frame out of date. The next request spans 1 to 20, with a margin of
   // 1.9, and must carry over the titles set by the user. Only the newly returned pointer is read
   // afterwards.
   g.SetPoint(5, 20, 1);
   TH1F *rebuilt = g.GetHistogram();
   EXPECT_DOUBLE_EQ(rebuilt->GetXaxis()->GetXmax(), 20 + 1.9);
   EXPECT_STREQ(rebuilt->GetXaxis()->GetTitle(), "Profile number");
   EXPECT_STREQ(rebuilt->GetYaxis()->GetTitle(), "Weight");
}

TEST(TGraph, DrawWithAxesClearsThePad)
{
   BatchCanvas pad;
   TH1F h("h", "", 5, 0, 1);
   h.Draw();
   TGraph g;
   g.SetPoint(0, 1, 1);
   // Option "a" asks for axes, so the pad is cleared and the histogram drawn before is gone. The
   // later "l" has no axes and is added to what is there.
   g.Draw("apl");
   ASSERT_EQ(pad.GetListOfPrimitives()->GetSize(), 1);
   EXPECT_STREQ(pad.GetListOfPrimitives()->GetOptionOf(&g), "apl");
   TGraph curve;
   curve.Draw("l");
   EXPECT_EQ(pad.GetListOfPrimitives()->GetSize(), 2);
   g.GetHistogram()->GetXaxis()->SetTitle("x");
   EXPECT_STREQ(g.GetXaxis()->GetTitle(), "x");
}

TEST(TGraph, CloneCopiesPointsAndAttributes)
{
   TGraph g;
   g.SetPoint(0, 1, 2);
   g.SetMarkerStyle(20);
   std::unique_ptr<TGraph> copy(static_cast<TGraph *>(g.Clone("copy")));
   // Moving the original's point after cloning shows that the copy has its own arrays.
   g.SetPoint(0, 5, 5);
   EXPECT_STREQ(copy->GetName(), "copy");
   EXPECT_DOUBLE_EQ(copy->GetY()[0], 2);
   EXPECT_EQ(copy->GetMarkerStyle(), 20);
}

} // namespace
