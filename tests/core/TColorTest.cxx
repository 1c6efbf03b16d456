// The colour table, the allocation of new colours and the palette, as
// ROOT's start-up leaves them: each test runs in a fresh process.
#include "TColor.h"
#include "TROOT.h"
#include "TStyle.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct Rgb {
   Int_t fIndex;
   Float_t fR, fG, fB;
};

// A missing colour ends only this helper, before the null pointer is used; the calling test goes
// on to its next colour.
void ExpectRgb(const Rgb &c)
{
   TColor *color = gROOT->GetColor(c.fIndex);
   ASSERT_NE(color, nullptr) << c.fIndex;
   EXPECT_NEAR(color->GetRed(), c.fR, 1e-6) << c.fIndex;
   EXPECT_NEAR(color->GetGreen(), c.fG, 1e-6) << c.fIndex;
   EXPECT_NEAR(color->GetBlue(), c.fB, 1e-6) << c.fIndex;
}
} // namespace

TEST(TColor, BasicAndNamedColours)
{
   const Rgb colours[] = {
      {0, 1, 1, 1},          {1, 0, 0, 0},          {2, 1, 0, 0},          {8, 0.35f, 0.83f, 0.33f},
      {10, 0.999f, 0.999f, 0.999f}, {19, 0.95f, 0.95f, 0.95f}, {kRed, 1, 0, 0}, {kGreen, 0, 1, 0},
      {kBlue + 2, 0, 0, 0.6f}, {kCyan + 1, 0, 0.8f, 0.8f}, {kCyan + 4, 0, 0.2f, 0.2f}, {kRed - 10, 1, 0.8f, 0.8f},
      {kYellow, 1, 1, 0},    {kMagenta - 4, 1, 0.2f, 1}, {kOrange, 1, 0.8f, 0}, {kOrange + 7, 1, 0.4f, 0},
      {kOrange - 9, 1, 0.8f, 0.6f}, {kGray, 0.8f, 0.8f, 0.8f}, {kGray + 3, 0.2f, 0.2f, 0.2f}};
   for (const Rgb &c : colours) ExpectRgb(c);
   EXPECT_EQ(gROOT->GetColor(kRed)->GetNumber(), 632);
   EXPECT_EQ(gROOT->GetColor(5000), nullptr);
}

TEST(TColor, StartUpPaletteIsBirdAndTheFirstFreeIndexFollowsIt)
{
   // The 255 palette entries run from 924 to 1178 (924 + 254), which leaves 1179 as the first free
   // index; the tests below count from it.
   EXPECT_EQ(TColor::GetNumberOfColors(), 255);
   EXPECT_EQ(TColor::GetColorPalette(0), 924);
   EXPECT_EQ(TColor::GetColorPalette(254), 1178);
   ExpectRgb({924, 0.2082f, 0.1664f, 0.5293f});
   EXPECT_EQ(TColor::GetFreeColorIndex(), 1179);
   // Asking for kBird again while it is in force makes no colours.
   gStyle->SetPalette(57);
   EXPECT_EQ(TColor::GetFreeColorIndex(), 1179);
}

TEST(TColor, GradientTablesTakeConsecutiveIndicesAndBecomeThePalette)
{
   // A CT palette: red to yellow over 972 of 1024 colours, then to green.
   Double_t stops[3] = {0.0, 0.94921875, 1.0};
   Double_t red[3] = {1, 1, 0}, green[3] = {0, 1, 1}, blue[3] = {0, 0, 0};
   // The middle stop falls on a whole colour, 0.94921875 * 1024 = 972, which leaves 52 colours for
   // the second segment.
   const Int_t first = TColor::CreateGradientColorTable(3, stops, red, green, blue, 1024, 1.0);
   EXPECT_EQ(first, 1179);
   EXPECT_EQ(TColor::GetNumberOfColors(), 1024);
   EXPECT_EQ(TColor::GetColorPalette(0), 1179);
   EXPECT_EQ(TColor::GetColorPalette(1023), 1179 + 1023);
   EXPECT_EQ(TColor::GetColorPalette(1024), 1179); // wraps
   ExpectRgb({first, 1, 0, 0});
   // Halfway through the first segment: 486 of 972 steps give green 0.5.
   ExpectRgb({first + 486, 1, Float_t(486.0 / 972), 0});
   ExpectRgb({first + 972, 1, 1, 0}); // start of the second segment
   // The last colour is 51 steps into a segment of 52, so red ends at 1/52 and does not reach 0.
   ExpectRgb({first + 1023, Float_t(1 - 51.0 / 52), 1, 0});
   // The same arguments again reuse nothing: the second table starts after the 1024 colours of the
   // first, at 2203.
   EXPECT_EQ(TColor::CreateGradientColorTable(3, stops, red, green, blue, 1024, 1.0), 1179 + 1024);
}

TEST(TColor, GradientArgumentsOutOfRangeAreRefused)
{
   Double_t stops[2] = {0, 1}, bad[2] = {1, 0}, one[2] = {0, 1}, over[2] = {0, 1.5};
   // Each call breaks one argument: a single stop, no colours, stops that fall from 1 to 0, a red
   // component of 1.5.
   EXPECT_EQ(TColor::CreateGradientColorTable(1, stops, one, one, one, 10), -1);
   EXPECT_EQ(TColor::CreateGradientColorTable(2, stops, one, one, one, 0), -1);
   EXPECT_EQ(TColor::CreateGradientColorTable(2, bad, one, one, one, 10), -1);
   EXPECT_EQ(TColor::CreateGradientColorTable(2, stops, over, one, one, 10), -1);
   // The refused calls used up no index and left the palette at its size.
   EXPECT_EQ(TColor::GetFreeColorIndex(), 1179);
   EXPECT_EQ(TColor::GetNumberOfColors(), 255);
}

TEST(TColor, StylePaletteFromAnArrayOfIndices)
{
   std::vector<Int_t> indices = {2, 3, 4, 632};
   gStyle->SetPalette(4, indices.data(), 1.0);
   EXPECT_EQ(gStyle->GetNumberOfColors(), 4);
   EXPECT_EQ(gStyle->GetColorPalette(3), 632);
   // Lookups wrap at the palette's size: 5 % 4 = 1, the second entry, which is 3.
   EXPECT_EQ(TColor::GetColorPalette(5), 3);
   // The array names existing colours, so setting it allocates none.
   EXPECT_EQ(TColor::GetFreeColorIndex(), 1179);
   // Back to kBird: made anew, after the existing colours.
   gStyle->SetPalette(57);
   EXPECT_EQ(TColor::GetColorPalette(0), 1179);
}

TEST(TColor, GetColorFindsAnExistingColourOrMakesOne)
{
   // Both 2 and kRed (632) hold pure red; the search answers with the lower index.
   EXPECT_EQ(TColor::GetColor(255, 0, 0), 2);
   EXPECT_EQ(TColor::GetColor(0, 204, 204), kCyan + 1);
   EXPECT_EQ(TColor::GetColor(255, 255, 255), 0);
   const Int_t made = TColor::GetColor(1, 2, 3);
   EXPECT_EQ(made, 1179);
   EXPECT_STREQ(gROOT->GetColor(made)->GetName(), "#010203");
   EXPECT_EQ(TColor::GetColor(1, 2, 3), made);
   EXPECT_EQ(TColor::GetColor(2, 2, 3), made); // within 1/255
   EXPECT_EQ(TColor::GetColor("#010203"), made);
}

TEST(TColor, DarkAndBrightCompanions)
{
   // For colour 2 the companions are at 2 + 100 and 2 + 150: red falls from 1 to 0.7 in the dark
   // one, green rises from 0 to 0.2 in the bright one.
   const Int_t dark = TColor::GetColorDark(2), bright = TColor::GetColorBright(2);
   EXPECT_EQ(dark, 102);
   EXPECT_EQ(bright, 152);
   EXPECT_NEAR(gROOT->GetColor(dark)->GetRed(), 0.7f, 1e-6);
   EXPECT_NEAR(gROOT->GetColor(bright)->GetGreen(), 0.2f, 1e-6);
   EXPECT_EQ(TColor::GetColorDark(2), 102);
}
