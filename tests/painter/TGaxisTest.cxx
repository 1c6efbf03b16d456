/*
 * Checks how an axis chooses its divisions and what it then paints. The first test calls the
 * division arithmetic directly with a table of ranges; the others draw a TGaxis on the fixture's
 * canvas, call Paint() and inspect what fPainter recorded. Words carry pixel positions on a 696 by
 * 472 area, while line primitives carry pad fractions, so the two need different scaling. The axes
 * are local variables, so they are taken off the canvas's list before they go out of scope.
 */
#include "PaintFixture.h"

#include "TGaxis.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The first three fields are inputs to Optimize, the rest its expected results.
struct OptimizeCase {
   Double_t a1, a2;
   Int_t nold;
   Double_t low, high, width;
   Int_t nbins;
};

TEST(TGaxisOptimize, NiceEdgesInsideTheRange)
{
   // Edges move inward to multiples of the width: 0.3..9.7 becomes 1..9 with eight bins of 1. The
   // requested count is not a promise: 1023 / 10 = 102.3 exceeds a width of 100, so 200 is
   // expected, giving five bins up to 1000.
   const OptimizeCase cases[] = {
      {0, 1, 10, 0, 1, 0.1, 10},        {0, 500, 10, 0, 500, 50, 10},   {0, 2e6, 10, 0, 2e6, 2e5, 10},
      {-1, 1, 10, -1, 1, 0.2, 10},      {0.3, 9.7, 10, 1, 9, 1, 8},     {0, 100, 5, 0, 100, 20, 5},
      {-0.5, 5.5, 10, 0, 5, 1, 5},      {16, 74, 10, 20, 70, 10, 5},    {0, 1023, 10, 0, 1000, 200, 5},
   };
   for (const OptimizeCase &c : cases) {
      Double_t low, high, width;
      Int_t nbins;
      TGaxis::Optimize(c.a1, c.a2, c.nold, low, high, nbins, width);
      EXPECT_NEAR(low, c.low, 1e-9) << c.a1 << ".." << c.a2;
      EXPECT_NEAR(high, c.high, 1e-9) << c.a1 << ".." << c.a2;
      EXPECT_NEAR(width, c.width, 1e-12) << c.a1 << ".." << c.a2;
      EXPECT_EQ(nbins, c.nbins) << c.a1 << ".." << c.a2;
   }
}

class AxisPaint : public PaintTest {
protected:
   // A horizontal axis across the middle of a pad spanning 0..1: the texts
   // on the labels' baseline, and the one on the axis line (the exponent).
   std::vector<TString> HorizontalLabels(Double_t wmin, Double_t wmax, TString &exponent)
   {
      // 510 asks for 10 primary divisions with 5 secondary ones in each.
      TGaxis axis(0.1, 0.5, 0.9, 0.5, wmin, wmax, 510, "S");
      axis.SetLabelSize(0.035f);
      axis.SetLabelFont(42);
      axis.Draw();
      Paint();
      std::vector<TString> labels;
      exponent = "";
      // The label baseline lies 0.533 of the height down, at 251.576 pixels, against 236 for the
      // axis line, so the 1e-3 windows below cannot confuse labels with the exponent.
      const Double_t baseline = (0.5 + 0.005 + 0.8 * 0.035) * 472;
      for (const RecordingPainter::Word &w : fPainter.Words()) {
         if (std::abs(w.fBase - baseline) < 1e-3) labels.push_back(w.fText);
         if (std::abs(w.fBase - 0.5 * 472) < 1e-3) {
            exponent = w.fText;
            // just right of the axis end
            EXPECT_NEAR(w.fStart, (0.9 + 0.1 * 0.035) * 696, 1e-3);
         }
      }
      // Draw() put a pointer to this local object in the canvas's list; it must go before the
      // function returns, also because the caller paints several axes in turn on one canvas.
      fCanvas->GetListOfPrimitives()->Remove(&axis);
      return labels;
   }
};

TEST_F(AxisPaint, LabelTextsForRanges)
{
   struct Case {
      Double_t wmin, wmax;
      std::vector<const char *> labels;
      const char *exponent;
   };
   // Label times exponent gives the axis value: 2000 with 10^3 is 2e6, and 0.25 with 10^-6 is
   // 2.5e-7. The range 1..100 starts at 10, the first multiple of its step inside the range.
   const Case cases[] = {
      {0, 1, {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}, nullptr},
      {0, 500, {"0", "50", "100", "150", "200", "250", "300", "350", "400", "450", "500"}, nullptr},
      {0, 2e6, {"0", "200", "400", "600", "800", "1000", "1200", "1400", "1600", "1800", "2000"}, "#times10^{3}"},
      {-1, 1, {"#minus1", "#minus0.8", "#minus0.6", "#minus0.4", "#minus0.2", "0", "0.2", "0.4", "0.6", "0.8", "1"},
       nullptr},
      {0, 2.5e-7, {"0", "0.05", "0.1", "0.15", "0.2", "0.25"}, "#times10^{-6}"},
      {1, 100, {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}, nullptr},
      // five digits still need no exponent
      {0, 50000, {"0", "5000", "10000", "15000", "20000", "25000", "30000", "35000", "40000", "45000", "50000"},
       nullptr},
      // the label at zero, computed as a tiny negative step sum, reads "0"
      {-0.1, 0.1,
       {"#minus0.1", "#minus0.08", "#minus0.06", "#minus0.04", "#minus0.02", "0", "0.02", "0.04", "0.06", "0.08",
        "0.1"},
       nullptr},
   };
   for (const Case &c : cases) {
      TString exponent;
      const std::vector<TString> labels = HorizontalLabels(c.wmin, c.wmax, exponent);
      // Stops here on a mismatch, since the loop below indexes both lists by the same i.
      ASSERT_EQ(labels.size(), c.labels.size()) << c.wmin << ".." << c.wmax;
      for (std::size_t i = 0; i < labels.size(); ++i) {
         TString expected = c.labels[i];
         expected.ReplaceAll("#minus", "\u2212");
         EXPECT_EQ(labels[i], expected) << c.wmax;
      }
      // The recorded word has no markup, so "#times10^{-6}" is reduced to a multiplication sign,
      // "10", a true minus sign and "6". A null exponent expects the empty string that
      // HorizontalLabels leaves when it finds none.
      TString expected = c.exponent ? c.exponent : "";
      expected.ReplaceAll("#times10^{", "\u00d710");
      expected.ReplaceAll("}", "");
      expected.ReplaceAll("-", "\u2212");
      EXPECT_EQ(exponent, expected) << c.wmax;
   }
}

TEST_F(AxisPaint, TicksAlongTheAxisWithSecondariesUpToTheEnds)
{
   // 0..498 with 510: primaries every 50 up to 450, secondaries every 10
   // on to the axis end
   TGaxis axis(0.1, 0.5, 0.9, 0.5, 0, 498, 510, "SU");
   axis.Draw();
   Paint();
   std::vector<Double_t> primary, secondary;
   const Double_t axisLength = 0.8;
   for (const Primitive &p : fPainter.fPrims) {
      // Ticks are the vertical lines; this drops the horizontal axis line.
      if (p.fKind != Primitive::kLine || p.fX[0] != p.fX[1]) continue;
      const Double_t len = p.fY[1] - p.fY[0];
      // Inverts the axis mapping, from x = 0.1..0.9 back to 0..498.
      const Double_t value = (p.fX[0] - 0.1) / axisLength * 498;
      if (std::abs(len - 0.03 * axisLength) < 1e-9) primary.push_back(value);
      else if (std::abs(len - 0.015 * axisLength) < 1e-9) secondary.push_back(value);
      else ADD_FAILURE() << "tick of length " << len;
      EXPECT_EQ(p.fY[0], 0.5); // upward from the axis line
   }
   ASSERT_EQ(primary.size(), 10u);
   // Relies on ticks being recorded in ascending order, as does the back() check below.
   for (std::size_t i = 0; i < primary.size(); ++i) EXPECT_NEAR(primary[i], 50. * i, 1e-9);
   ASSERT_EQ(secondary.size(), 40u); // 4 in each of 9 primary bins, then 460..490
   EXPECT_NEAR(secondary.back(), 490, 1e-9);
   EXPECT_TRUE(fPainter.Texts().empty()); // "U": no labels
   fCanvas->GetListOfPrimitives()->Remove(&axis);
}

} // namespace

namespace {

TEST_F(AxisPaint, LogarithmicAxisLabelsTheDecades)
{
   TGaxis axis(0.1, 0.5, 0.9, 0.5, 1, 1000, 510, "SG");
   axis.SetLabelSize(0.035f);
   axis.SetLabelFont(42);
   axis.Draw();
   Paint();
   std::vector<TString> labels;
   // No baseline filter here, so a stray exponent word would break the count of four.
   for (const RecordingPainter::Word &w : fPainter.Words()) labels.push_back(w.fText);
   ASSERT_EQ(labels.size(), 4u);
   EXPECT_EQ(labels[0], "1");
   EXPECT_EQ(labels[1], "10");
   EXPECT_EQ(labels[2], "102"); // 10 with a superscript 2
   EXPECT_EQ(labels[3], "103");
   // decades get full ticks, 2..9 half ones: 4 + 3 * 8
   const auto ticks = fPainter.Select([](const Primitive &p) { return p.fKind == Primitive::kLine && p.fX[0] == p.fX[1]; });
   EXPECT_EQ(ticks.size(), 28u);
   fCanvas->GetListOfPrimitives()->Remove(&axis);
}

} // namespace
