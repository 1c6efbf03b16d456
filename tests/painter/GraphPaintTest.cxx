/*
 * Draws graphs and a function on a canvas, paints it and checks the primitives that the fixture's
 * recording painter collected, along with the axis limits of the pad. Draw only registers an
 * object and Paint does the work, so settings made between the two still count. The selected
 * pointers lead into the painter's own list, which lets a test compare the order of painting.
 */
#include "PaintFixture.h"

#include "TF1.h"
#include "TGraph.h"
#include "TH1F.h"

#include <gtest/gtest.h>

namespace {

class GraphPaint : public PaintTest {
protected:
   std::vector<const Primitive *> Kind(Primitive::Kind kind) const
   {
      return fPainter.Select([kind](const Primitive &p) { return p.fKind == kind; });
   }
};

TEST_F(GraphPaint, AplFramesThePointsAndMarksEach)
{
   const Double_t x[5] = {1, 2, 3, 4, 5};
   const Double_t y[5] = {0, 4, 2, 3, 1};
   TGraph g(5, x, y);
   g.SetMarkerStyle(20);
   g.Draw("apl");
   Paint();
   // 10 % margins; the lower y limit stays at 0.9 * ymin for non-negative y
   EXPECT_NEAR(fCanvas->GetUxmin(), 0.6, 1e-9);
   // x spans 4, so 0.4 is added on both sides of 1 to 5. In y, 4 + 0.4 gives 4.4, while the lower
   // limit stays at 0 instead of going to -0.4.
   EXPECT_NEAR(fCanvas->GetUxmax(), 5.4, 1e-9);
   EXPECT_NEAR(fCanvas->GetUymin(), 0, 1e-9);
   EXPECT_NEAR(fCanvas->GetUymax(), 4.4, 1e-9);
   const auto markers = Kind(Primitive::kMarkers);
   ASSERT_EQ(markers.size(), 1u);
   EXPECT_EQ(markers[0]->fMarkerStyle, 20);
   EXPECT_EQ(markers[0]->fX.size(), 5u);
   const auto lines = Kind(Primitive::kPolyLine);
   ASSERT_EQ(lines.size(), 1u);
   EXPECT_EQ(lines[0]->fX.size(), 5u);
   // the graph's own title heads the pad
   Bool_t titled = kFALSE;
   for (const Primitive *t : fPainter.Texts()) titled |= t->fText == "Graph";
   EXPECT_TRUE(titled);
   // the markers come after the line
   EXPECT_GT(markers[0], lines[0]);
}

TEST_F(GraphPaint, PointsOutsideTheFrameAreNotMarkedAndTheLineIsCut)
{
   // the middle point is above the frame; the last lies on its bottom edge
   const Double_t x[3] = {1, 2, 3};
   const Double_t y[3] = {1, 5, 0};
   TGraph g(3, x, y);
   g.SetMarkerStyle(20);
   g.Draw("apl");
   // The limits are set after Draw and must still shape the frame.
   g.SetMaximum(3);
   g.SetMinimum(0);
   Paint();
   EXPECT_NEAR(fCanvas->GetUymax(), 3, 1e-12);
   const auto markers = Kind(Primitive::kMarkers);
   ASSERT_EQ(markers.size(), 1u);
   // A point exactly on the frame's edge counts as inside, so the first and last points keep their
   // markers.
   ASSERT_EQ(markers[0]->fX.size(), 2u);
   EXPECT_DOUBLE_EQ(markers[0]->fY[1], 0);
   const auto lines = Kind(Primitive::kPolyLine);
   // Leaving the frame ends one polyline and coming back starts another. From (1, 1) to (2, 5) the
   // line reaches 3 halfway, at x = 1.5; from (2, 5) to (3, 0) it is back at 3 after 2 / 5 of the
   // step.
   ASSERT_EQ(lines.size(), 2u);
   EXPECT_DOUBLE_EQ(lines[0]->fY.back(), 3);
   EXPECT_DOUBLE_EQ(lines[0]->fX.back(), 1.5);
   EXPECT_DOUBLE_EQ(lines[1]->fX.front(), 2 + 2. / 5);
}

TEST_F(GraphPaint, FunctionSameSampledInsideThePadRange)
{
   TH1F frame("frame", "", 50, 0, 100);
   frame.SetStats(kFALSE);
   frame.SetMaximum(2);
   frame.SetMinimum(0);
   frame.Draw("axis");
   struct Case {
      Double_t xmin, xmax;
      Double_t first, last;
   };
   // The 100 samples sit in the middle of equal steps. From 20 to 40 the step is 0.2 and the first
   // sample 20.1; -50 to 50 is first cut to 0 to 50, so the step is 0.5 and the first sample 0.25.
   const Case cases[] = {{20, 40, 20.1, 39.9}, {-50, 50, 0.25, 49.75}};
   for (const Case &c : cases) {
      TF1 f("target", "[DoseTumeur]", c.xmin, c.xmax);
      f.SetParameter("DoseTumeur", 1);
      f.SetLineColor(433);
      f.SetLineWidth(5);
      f.Draw("same");
      Paint();
      const auto lines = fPainter.Select(
         [](const Primitive &p) { return p.fKind == Primitive::kPolyLine && p.fLineColor == 433; });
      ASSERT_EQ(lines.size(), 1u) << c.xmin;
      EXPECT_EQ(lines[0]->fX.size(), 100u);
      EXPECT_EQ(lines[0]->fLineWidth, 5);
      EXPECT_NEAR(lines[0]->fX.front(), c.first, 1e-9);
      EXPECT_NEAR(lines[0]->fX.back(), c.last, 1e-9);
      EXPECT_DOUBLE_EQ(lines[0]->fY.front(), 1);
      // f ends with this pass of the loop, so it has to leave the canvas before the next Paint.
      fCanvas->GetListOfPrimitives()->Remove(&f);
   }
   fCanvas->GetListOfPrimitives()->Remove(&frame);
}

} // namespace
