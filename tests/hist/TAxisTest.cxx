/*
 * Pins down how an axis turns a coordinate into a bin number, a bin number back into edges and
 * centres, and a user range into a first and last bin. Two tables of cases run through one test
 * body apiece, and a fresh axis is built per case, so no range leaks from one case to the next.
 * Bin 0 is the underflow and bin n+1 the overflow throughout.
 */
#include "TAxis.h"
#include "TH1F.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct FindBinCase {
   Double_t x;
   Int_t bin;
};

class FixedBinsFindBin : public ::testing::TestWithParam<FindBinCase> {};

// 50 bins of 2 over [0, 100], the depth grid of the planner.
TEST_P(FixedBinsFindBin, FollowsEdgeRules)
{
   TAxis axis(50, 0, 100);
   EXPECT_EQ(axis.FindBin(GetParam().x), GetParam().bin) << "x = " << GetParam().x;
   EXPECT_EQ(axis.FindFixBin(GetParam().x), GetParam().bin);
}

// A low edge belongs to its bin and an upper edge to the next one: 10 / 2 = 5 full bins lie below
// 10, so it falls in bin 6, and 100 is already overflow. NaN has no place on the axis and is
// expected in the overflow bin.
INSTANTIATE_TEST_SUITE_P(Edges, FixedBinsFindBin,
                         ::testing::Values(FindBinCase{-1e-9, 0}, FindBinCase{0, 1}, FindBinCase{1.999, 1},
                                           FindBinCase{2, 2}, FindBinCase{10, 6}, FindBinCase{99.999, 50},
                                           FindBinCase{100, 51}, FindBinCase{1e9, 51},
                                           FindBinCase{-std::numeric_limits<Double_t>::infinity(), 0},
                                           FindBinCase{std::numeric_limits<Double_t>::quiet_NaN(), 51}));

TEST(TAxis, VariableBinsUseTheEdges)
{
   const Double_t edges[] = {0, 1, 3, 6};
   TAxis axis(3, edges);
   EXPECT_EQ(axis.FindBin(-0.5), 0);
   EXPECT_EQ(axis.FindBin(0.5), 1);
   EXPECT_EQ(axis.FindBin(1), 2);
   EXPECT_EQ(axis.FindBin(5.9), 3);
   EXPECT_EQ(axis.FindBin(6), 4);
   EXPECT_DOUBLE_EQ(axis.GetBinCenter(3), 4.5);
   EXPECT_DOUBLE_EQ(axis.GetBinWidth(2), 2);
   EXPECT_DOUBLE_EQ(axis.GetBinLowEdge(3), 3);
   EXPECT_DOUBLE_EQ(axis.GetBinUpEdge(3), 6);
}

TEST(TAxis, BinGeometryExtrapolatesOutsideTheAxis)
{
   TAxis axis(50, 0, 100);
   EXPECT_DOUBLE_EQ(axis.GetBinCenter(1), 1);
   EXPECT_DOUBLE_EQ(axis.GetBinCenter(50), 99);
   // Outside the axis the width of 2 carries on: bin 0 spans -2 to 0 and bin 51 spans 100 to 102.
   EXPECT_DOUBLE_EQ(axis.GetBinCenter(0), -1);
   EXPECT_DOUBLE_EQ(axis.GetBinCenter(51), 101);
   EXPECT_DOUBLE_EQ(axis.GetBinLowEdge(6), 10);
   EXPECT_DOUBLE_EQ(axis.GetBinUpEdge(6), 12);
   EXPECT_DOUBLE_EQ(axis.GetBinWidth(7), 2);
}

// When ranged is false, first and last are the full axis.
struct RangeCase {
   Double_t ufirst;
   Double_t ulast;
   Int_t first;
   Int_t last;
   Bool_t ranged;
};

class SetRangeUserOnX : public ::testing::TestWithParam<RangeCase> {};

TEST_P(SetRangeUserOnX, SelectsBins)
{
   TAxis axis(50, 0, 100);
   axis.SetName("xaxis");
   const RangeCase &c = GetParam();
   axis.SetRangeUser(c.ufirst, c.ulast);
   EXPECT_EQ(axis.GetFirst(), c.first);
   EXPECT_EQ(axis.GetLast(), c.last);
   EXPECT_EQ(axis.TestBit(TAxis::kAxisRange), c.ranged);
}

// An upper bound inside a bin keeps that bin, so 20.5 selects bin 11. An empty or reversed range
// selects nothing and leaves the axis unranged.
INSTANTIATE_TEST_SUITE_P(
   Bounds, SetRangeUserOnX,
   ::testing::Values(RangeCase{10, 20, 6, 10, kTRUE},     // 20 is the low edge of bin 11: excluded
                     RangeCase{10.5, 20.5, 6, 11, kTRUE}, RangeCase{11.9, 12, 6, 6, kTRUE},
                     RangeCase{0, 150, 1, 51, kTRUE},     // beyond the axis: the overflow bin
                     RangeCase{-5, 50, 0, 25, kTRUE},     // below the axis: the underflow bin
                     RangeCase{0, 100, 1, 50, kTRUE}, RangeCase{0, 0, 1, 50, kFALSE},
                     RangeCase{30, 20, 1, 50, kFALSE}));

TEST(TAxis, SetRangeClampsAndResets)
{
   TAxis axis(10, 0, 1);
   axis.SetRange(-3, 4);
   EXPECT_EQ(axis.GetFirst(), 0);
   EXPECT_EQ(axis.GetLast(), 4);
   axis.SetRange(5, 99);
   EXPECT_EQ(axis.GetLast(), 11);
   // Zero for both ends means no range, not the underflow bin alone.
   axis.SetRange(0, 0);
   EXPECT_FALSE(axis.TestBit(TAxis::kAxisRange));
   EXPECT_EQ(axis.GetFirst(), 1);
   EXPECT_EQ(axis.GetLast(), 10);
}

TEST(TAxis, YRangeOfAOneDimensionalHistogramIsItsMinimumAndMaximum)
{
   TH1F h("h", "", 10, 0, 10);
   // Here the bounds limit bin contents, so no bins are selected on the axis.
   h.GetYaxis()->SetRangeUser(-1, 7);
   EXPECT_DOUBLE_EQ(h.GetMinimum(), -1);
   EXPECT_DOUBLE_EQ(h.GetMaximum(), 7);
   EXPECT_FALSE(h.GetYaxis()->TestBit(TAxis::kAxisRange));
}

} // namespace
