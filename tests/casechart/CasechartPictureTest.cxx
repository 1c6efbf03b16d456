// The report as a person sees it: pixels of the PNG that casechart saves.

#include <string>

#include <gtest/gtest.h>

#include "CasechartRun.h"
#include "PngImage.h"
#include "ResultFixture.h"

namespace {

/// The colour of one pixel.
Rgb Pixel(const std::string& png, int x, int y)
{
   const Png image(png);
   EXPECT_TRUE(image.IsValid()) << png;
   return image.IsValid() ? image.At(x, y) : Rgb{-1, -1, -1};
}

void ExpectNear(const Rgb& got, const Rgb& want, const std::string& what)
{
   EXPECT_NEAR(got.r, want.r, 2) << what;
   EXPECT_NEAR(got.g, want.g, 2) << what;
   EXPECT_NEAR(got.b, want.b, 2) << what;
}

// The 1200 x 900 canvas draws on 1196 x 872 pixels. Without a plan, row 2
// is the lower half; its frame spans 0.1 to 0.9 of the pad both ways. The
// one CT date (day 30) sits in the middle of its 16-44 axis; depths 1, 2,
// 3 are the centres of the depth bins from 0.5 to 3.5.
const int kDateX = 598;
const int kDepthY[3] = {770, 654, 538};
const int kPaletteX = 1100;

/// A worm with one CT image of three depths and the given values.
std::string SaveReport(const ScratchDir& dir, const char* palette, int v1, int v2, int v3)
{
   dir.Write("worm/result-evt00001.txt",
             ResultHeader("CT_IMAGE", "30") + "`-- Data : Profondeur : 1 -> " + std::to_string(v1) +
                "\nProfondeur : 2 -> " + std::to_string(v2) + "\nProfondeur : 3 -> " + std::to_string(v3) + "\n");
   CommandRun run = Casechart(std::string("worm ") + palette + " -b --save crf.png", dir.Path());
   EXPECT_EQ(run.fStatus, 0);
   return dir.File("crf.png");
}

} // namespace

TEST(CasechartPicture, BlackAndWhiteBoxesRunFromBlackToLightGrey)
{
   ScratchDir dir;
   const std::string png = SaveReport(dir, "BW", 1, 512, 1024);
   ExpectNear(Pixel(png, kDateX, kDepthY[0]), {0, 0, 0}, "value 1");
   // the last colour of a gradient stops one step short of its end
   ExpectNear(Pixel(png, kDateX, kDepthY[2]), {229, 229, 229}, "value 1024");
   ExpectNear(Pixel(png, kDateX, kDepthY[1]), {115, 115, 115}, "value 512");
   // outside the box, two days wide, the frame is white
   ExpectNear(Pixel(png, kDateX + 50, kDepthY[1]), {255, 255, 255}, "beside the box");
}

TEST(CasechartPicture, ColourBoxesFollowTheRedYellowGreenStops)
{
   ScratchDir dir;
   const std::string png = SaveReport(dir, "Col", 1, 972, 1024);
   ExpectNear(Pixel(png, kDateX, kDepthY[0]), {255, 0, 0}, "value 1: red");
   ExpectNear(Pixel(png, kDateX, kDepthY[1]), {255, 255, 0}, "value 972: the end of the yellow segment");
   ExpectNear(Pixel(png, kDateX, kDepthY[2]), {5, 255, 0}, "value 1024: green");
}

TEST(CasechartPicture, ThePaletteAxisStandsRightOfTheFrame)
{
   ScratchDir dir;
   const std::string png = SaveReport(dir, "BW", 1, 2, 3);
   // 0.905 to 0.935 of the pad's width (1082 to 1118), over the frame's height
   ExpectNear(Pixel(png, kPaletteX, 825), {0, 0, 0}, "bottom of the palette");
   ExpectNear(Pixel(png, kPaletteX, 481), {229, 229, 229}, "top of the palette");
   ExpectNear(Pixel(png, 1079, 654), {255, 255, 255}, "between the frame and the palette");
   ExpectNear(Pixel(png, 1121, 700), {255, 255, 255}, "right of the palette");
}
