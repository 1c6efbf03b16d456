/*
 * Exercises histograms from filling and arithmetic to ranges, titles and drawing, in one and two
 * dimensions. Fills feed three things that are checked apart: cell contents including underflow
 * and overflow, the entry count, and the statistics behind the mean. A sum of squared weights
 * appears only when an operation needs it, and bin errors depend on whether it exists. An axis
 * range or a stored maximum changes what later queries return without changing the contents, so
 * the order of calls within a test matters.
 */
#include "BatchCanvas.h"
#include "TH1D.h"
#include "TH1F.h"
#include "TH2D.h"
#include "TList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

TEST(TH1, FloatBinsAccumulateInFloatDoubleBinsInDouble)
{
   TH1F hf("hf", "", 10, 0, 10);
   TH1D hd("hd", "", 10, 0, 10);
   // The expected sums are built by the same repeated addition in the same precision, so they can
   // be compared exactly.
   Float_t floatSum = 0;
   Double_t doubleSum = 0;
   for (Int_t i = 0; i < 10; ++i) {
      hf.Fill(5.5, 0.1);
      hd.Fill(5.5, 0.1);
      floatSum += Float_t(0.1);
      doubleSum += 0.1;
   }
   EXPECT_EQ(hf.GetBinContent(6), Double_t(floatSum));
   EXPECT_EQ(hd.GetBinContent(6), doubleSum);
   EXPECT_NE(hf.GetBinContent(6), hd.GetBinContent(6));

   // 2^24 + 1 has no float representation
   hf.Fill(1.5, 16777216.0);
   // Floats are spaced 2 apart from 2^24 upward, so adding 1 is lost in the float bin and kept in
   // the double one.
   hf.Fill(1.5, 1.0);
   hd.Fill(1.5, 16777216.0);
   hd.Fill(1.5, 1.0);
   EXPECT_EQ(hf.GetBinContent(2), 16777216.0);
   EXPECT_EQ(hd.GetBinContent(2), 16777217.0);
}

TEST(TH1, FillCountsEveryEntryButReturnsMinusOneOutsideTheAxis)
{
   TH1F h("h", "", 50, 0, 100);
   // Bins are 2 wide, so 10 falls in bin 6 and 50 in bin 26. The two fills outside return -1 but
   // still reach cells 0 and 51 and count as entries.
   EXPECT_EQ(h.Fill(10.0, 2.0), 6);
   EXPECT_EQ(h.Fill(-1.0, 3.0), -1);
   EXPECT_EQ(h.Fill(100.0, 4.0), -1);
   EXPECT_EQ(h.Fill(50.0), 26);
   EXPECT_DOUBLE_EQ(h.GetEntries(), 4);
   EXPECT_DOUBLE_EQ(h.GetBinContent(0), 3);
   EXPECT_DOUBLE_EQ(h.GetBinContent(51), 4);
   // statistics count in-range fills only
   EXPECT_DOUBLE_EQ(h.GetSumOfWeights(), 3);
   EXPECT_DOUBLE_EQ(h.GetMean(), (2.0 * 10 + 50) / 3);
}

TEST(TH1, WeightedFillCreatesSumw2)
{
   TH1D unit("unit", "", 10, 0, 10);
   unit.Fill(1.5);
   // An explicit weight of 1 is no different from a plain fill, so no sum of squares is needed and
   // the error is the root of the content.
   unit.Fill(1.5, 1.0);
   EXPECT_EQ(unit.GetSumw2N(), 0);
   EXPECT_DOUBLE_EQ(unit.GetBinError(2), std::sqrt(2.0));

   TH1D weighted("weighted", "", 10, 0, 10);
   weighted.Fill(1.5);
   weighted.Fill(1.5, 3.0);
   // One slot per cell: 10 bins plus underflow and overflow.
   EXPECT_EQ(weighted.GetSumw2N(), 12);
   // the first unit fill is carried over into the new sum of squares
   EXPECT_DOUBLE_EQ(weighted.GetBinError(2), std::sqrt(1.0 + 9.0));
}

TEST(TH1, CloneAndResetKeepBinningAndAttributes)
{
   TH1F h("hDepot", "Depot total", 50, 0, 100);
   h.SetStats(kFALSE);
   h.SetLineColor(1);
   h.SetLineWidth(2);
   h.SetOption("hist");
   h.SetMaximum(7);
   h.GetXaxis()->SetTitle("depth");
   h.Fill(11, 2.5);

   std::unique_ptr<TH1F> copy(static_cast<TH1F *>(h.Clone("hLET_a")));
   // Clears contents, errors and entries but keeps the stored maximum. Only option "M", used
   // further down, drops that too, back to -1111, the value for none set.
   copy->Reset("");
   EXPECT_STREQ(copy->GetName(), "hLET_a");
   EXPECT_STREQ(copy->GetTitle(), "Depot total");
   EXPECT_EQ(copy->GetNbinsX(), 50);
   EXPECT_DOUBLE_EQ(copy->GetXaxis()->GetXmin(), 0);
   EXPECT_DOUBLE_EQ(copy->GetXaxis()->GetXmax(), 100);
   EXPECT_STREQ(copy->GetXaxis()->GetTitle(), "depth");
   EXPECT_EQ(copy->GetLineColor(), 1);
   EXPECT_EQ(copy->GetLineWidth(), 2);
   EXPECT_STREQ(copy->GetOption(), "hist");
   EXPECT_TRUE(copy->TestBit(TH1::kNoStats));
   EXPECT_DOUBLE_EQ(copy->GetMaximumStored(), 7);
   EXPECT_DOUBLE_EQ(copy->GetEntries(), 0);
   EXPECT_DOUBLE_EQ(copy->GetBinContent(6), 0);
   EXPECT_DOUBLE_EQ(copy->GetBinError(6), 0);
   // The copied axis must refer to the copy; a link to the original would tie it to another
   // histogram's lifetime.
   EXPECT_EQ(copy->GetXaxis()->GetParent(), copy.get());

   // the original is untouched
   EXPECT_DOUBLE_EQ(h.GetBinContent(6), 2.5);
   EXPECT_DOUBLE_EQ(h.GetEntries(), 1);

   copy->Reset("M");
   EXPECT_DOUBLE_EQ(copy->GetMaximumStored(), -1111);
}

TEST(TH1, NewHistogramsTakeTheStyleDefaults)
{
   TH1F h("h", "", 5, 0, 1);
   EXPECT_EQ(h.GetLineColor(), 602);
   EXPECT_EQ(h.GetLineWidth(), 1);
   EXPECT_EQ(h.GetFillColor(), 0);
   EXPECT_EQ(h.GetFillStyle(), 1001);
   EXPECT_FALSE(h.TestBit(TH1::kNoStats));
   EXPECT_STREQ(h.GetOption(), "");
}

TEST(TH1, MultiplyIsBinByBinWithUnderAndOverflow)
{
   TH1F a("a", "", 3, 0, 3);
   TH1F b("b", "", 3, 0, 3);
   const Double_t ca[] = {1, 2, 3, 4, 5};
   const Double_t cb[] = {2, 0.5, 1.1, 3, 10};
   // Indices 0 and 4 are the underflow and overflow of three bins, so these cells are multiplied
   // as well.
   for (Int_t i = 0; i < 5; ++i) {
      a.SetBinContent(i, ca[i]);
      b.SetBinContent(i, cb[i]);
   }
   a.SetMaximum(3);
   // Gives b a sum of squares, and the product must then have one too. For bin 1, with contents 2
   // and 0.5, the squared error becomes 2 * 0.25 + 0.5 * 4 = 2.5.
   b.Sumw2();
   ASSERT_TRUE(a.Multiply(&b));
   // The factor is rounded to float on storage and the product once more, so the expected value
   // repeats both roundings to allow an exact match.
   for (Int_t i = 0; i < 5; ++i) EXPECT_EQ(a.GetBinContent(i), Double_t(Float_t(ca[i] * Float_t(cb[i])))) << i;
   EXPECT_EQ(a.GetSumw2N(), 5);
   EXPECT_DOUBLE_EQ(a.GetMaximumStored(), -1111);
   // e^2 = e0^2 c1^2 + e1^2 c0^2 with Poisson errors e^2 = |c| before
   EXPECT_NEAR(a.GetBinError(1), std::sqrt(2 * 0.25 + 0.5 * 4), 1e-6);
}

TEST(TH1, MultiplyRefusesDifferentBinCounts)
{
   TH1F a("a", "", 3, 0, 3);
   TH1F b("b", "", 4, 0, 3);
   // A known content shows that the refused call leaves the histogram as it was.
   a.SetBinContent(1, 2);
   testing::internal::CaptureStderr();
   EXPECT_FALSE(a.Multiply(&b));
   EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "Error in <TH1F::Multiply>: Attempt to multiply histograms with different number of bins"),
             std::string::npos);
   EXPECT_DOUBLE_EQ(a.GetBinContent(1), 2);
}

TEST(TH1, ScaleCreatesSumw2AndDropsTheStoredMaximum)
{
   TH1F h("h", "", 10, 0, 10);
   h.Fill(2.5);
   h.Fill(2.5);
   h.Fill(7.5);
   h.SetMaximum(100);
   // Bin 3 goes from 2 to 1 while its error goes from sqrt(2) to half of that. Without the sum of
   // squares the error would be recomputed as sqrt(1). The stored maximum of 100 no longer applies
   // afterwards.
   h.Scale(0.5);
   EXPECT_EQ(h.GetSumw2N(), 12);
   EXPECT_DOUBLE_EQ(h.GetBinContent(3), 1);
   EXPECT_DOUBLE_EQ(h.GetBinError(3), std::sqrt(2.0) * 0.5);
   EXPECT_DOUBLE_EQ(h.GetMaximum(), 1);

   TH1F plain("plain", "", 10, 0, 10);
   plain.Fill(2.5);
   plain.Scale(2, "nosw2");
   EXPECT_EQ(plain.GetSumw2N(), 0);
}

TEST(TH1, ScaleByTheInverseMaximumNormalises)
{
   TH1F h("h", "", 50, 0, 100);
   // The weights peak at bins 25 and 26 with 0.37 * 650 = 240.5. Dividing float contents by such a
   // value rounds, hence the comparison in float precision.
   for (Int_t i = 1; i <= 50; ++i) h.Fill(h.GetBinCenter(i), 0.37 * i * (51 - i));
   h.Scale(1. / h.GetMaximum(), "");
   EXPECT_FLOAT_EQ(Float_t(h.GetMaximum()), 1.0f);
}

TEST(TH1, MaximumHonoursTheUserRangeAndSetMaximum)
{
   TH1F h("h", "", 10, 0, 10);
   for (Int_t i = 1; i <= 10; ++i) h.SetBinContent(i, i);
   h.SetBinContent(11, 50); // overflow
   EXPECT_DOUBLE_EQ(h.GetMaximum(), 10);
   // The argument is an upper limit: the largest content below 9.5 is 9.
   EXPECT_DOUBLE_EQ(h.GetMaximum(9.5), 9);
   // 5 is the low edge of bin 6, so bins 3 to 5 are selected and their contents are the minimum
   // and maximum.
   h.GetXaxis()->SetRangeUser(2, 5);
   EXPECT_DOUBLE_EQ(h.GetMaximum(), 5);
   EXPECT_DOUBLE_EQ(h.GetMinimum(), 3);
   EXPECT_EQ(h.GetMaximumBin(), 5);
   // The overflow counts towards the maximum only when the range includes it explicitly.
   h.GetXaxis()->SetRange(1, 11);
   EXPECT_DOUBLE_EQ(h.GetMaximum(), 50);
   h.SetMaximum(4);
   EXPECT_DOUBLE_EQ(h.GetMaximum(), 4);
   EXPECT_EQ(h.GetMaximumBin(), 11); // SetMaximum does not change the bin
}

TEST(TH1, MaximumBinTakesTheFirstOfEqualBins)
{
   TH1F h("h", "", 10, 0, 10);
   h.SetBinContent(4, 3);
   h.SetBinContent(7, 3);
   EXPECT_EQ(h.GetMaximumBin(), 4);
   TH1F empty("empty", "", 10, 0, 10);
   // With all contents at 0 the first bin wins, and the underflow is not considered.
   EXPECT_EQ(empty.GetMaximumBin(), 1);
}

TEST(TH1, RangeRestrictsTheStatistics)
{
   TH1D h("h", "", 10, 0, 10);
   h.Fill(1.5, 1);
   h.Fill(8.5, 1);
   EXPECT_DOUBLE_EQ(h.GetMean(), 5);
   // The fill at 8.5 lies in bin 9, outside the range, so only the one at 1.5 counts in the mean
   // and the integral.
   h.GetXaxis()->SetRange(1, 5);
   EXPECT_DOUBLE_EQ(h.GetMean(), 1.5);
   EXPECT_DOUBLE_EQ(h.Integral(), 1);
   h.GetXaxis()->SetRange();
   EXPECT_DOUBLE_EQ(h.Integral(), 2);
   // The bins are 1 wide, so weighting by width leaves the sum at 2.
   EXPECT_DOUBLE_EQ(h.Integral("width"), 2);
}

TEST(TH1, TitleWithSemicolonsSetsAxisTitles)
{
   TH1F h("h", "main;depth (mm);dose", 5, 0, 1);
   EXPECT_STREQ(h.GetTitle(), "main");
   EXPECT_STREQ(h.GetXaxis()->GetTitle(), "depth (mm)");
   EXPECT_STREQ(h.GetYaxis()->GetTitle(), "dose");
   // "#;" stands for a literal semicolon and does not start an axis title.
   h.SetTitle("a#;b");
   EXPECT_STREQ(h.GetTitle(), "a;b");
}

TEST(TH1, DrawAppendsToThePadAndClearsItUnlessSame)
{
   BatchCanvas pad;
   TH1F first("first", "", 5, 0, 1);
   TH1F second("second", "", 5, 0, 1);
   second.SetOption("hist");

   first.Draw("same");
   ASSERT_EQ(pad.GetListOfPrimitives()->GetSize(), 1);
   EXPECT_STREQ(pad.GetListOfPrimitives()->GetOptionOf(&first), ""); // "same" on an empty pad is dropped

   second.Draw("l,hist,same");
   EXPECT_EQ(pad.GetListOfPrimitives()->GetSize(), 2);
   EXPECT_STREQ(pad.GetListOfPrimitives()->GetOptionOf(&second), "l,hist,same");

   // Drawing again without "same" removes both earlier entries, including its own, and adds it
   // once.
   second.Draw();
   EXPECT_EQ(pad.GetListOfPrimitives()->GetSize(), 1);
   EXPECT_EQ(pad.GetListOfPrimitives()->First(), &second);
   EXPECT_STREQ(second.GetOption(), "hist");
}

TEST(TH2D, BinsAndMaximumCoverBothAxes)
{
   TH2D h("h2", "", 4, 0, 4, 3, 0, 3);
   // Both axes have two extra bins, so a cell number is x bin + 6 * y bin. The point (1.5, 2.5)
   // lies in x bin 2 and y bin 3, which is cell 20.
   EXPECT_EQ(h.GetNcells(), 6 * 5);
   EXPECT_EQ(h.Fill(1.5, 2.5, 4.0), 2 + 6 * 3);
   EXPECT_EQ(h.FindBin(1.5, 2.5), 2 + 6 * 3);
   EXPECT_DOUBLE_EQ(h.GetBinContent(2, 3), 4);
   EXPECT_DOUBLE_EQ(h.GetMaximum(), 4);
   EXPECT_EQ(h.GetMaximumBin(), h.GetBin(2, 3));
   // Axis 2 is y, where the single fill lies at 2.5.
   EXPECT_DOUBLE_EQ(h.GetMean(2), 2.5);
   std::unique_ptr<TH2D> copy(static_cast<TH2D *>(h.Clone("copy")));
   copy->Reset();
   EXPECT_DOUBLE_EQ(copy->GetBinContent(2, 3), 0);
   EXPECT_EQ(copy->GetNbinsY(), 3);
}

} // namespace
