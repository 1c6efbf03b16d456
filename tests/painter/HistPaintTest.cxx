/*
 * Checks how histograms, stacks, palettes and their boxes are painted, from the parsing of draw
 * options to the pixels of single tick marks. A test draws objects on the fixture's canvas, calls
 * Paint and then searches the recorded primitives and words by kind, colour or position. Pixel
 * values derive from a canvas of 696 by 472 with y growing downwards, and from margins of 0.1.
 * Histograms are mostly locals, so tests take them off the canvas before they go out of scope.
 */
#include "PaintFixture.h"

#include "TColor.h"
#include "TGraph.h"
#include "TH1F.h"
#include "TH2D.h"
#include "THStack.h"
#include "THistPainter.h"
#include "TPaletteAxis.h"
#include "TPaveStats.h"
#include "TPaveText.h"
#include "TStyle.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

TEST(HistOptions, OptionTable)
{
   struct Case {
      const char *option;
      Int_t dimension;
      Bool_t sumw2;
      Int_t hist, line, error, same, color, zscale, box;
   };
   // Hist is 1 when it is the default and 2 when asked for by name. Same is 1 for "same" and 2 for
   // "sames", and "samel" has to be read as "same" plus "l". A 2-D histogram without an option
   // falls back to Color.
   const Case cases[] = {
      {"", 1, kFALSE, 1, 0, 0, 0, 0, 0, 0},        {"", 1, kTRUE, 0, 0, 1, 0, 0, 0, 0},
      {"hist", 1, kTRUE, 2, 0, 0, 0, 0, 0, 0},     {"l,hist", 1, kTRUE, 2, 1, 0, 0, 0, 0, 0},
      {"l", 1, kTRUE, 0, 0, 1, 0, 0, 0, 0},        {"l", 1, kFALSE, 0, 1, 0, 0, 0, 0, 0},
      {"samel,hist", 1, kFALSE, 2, 1, 0, 1, 0, 0, 0}, {"SAMES", 1, kFALSE, 1, 0, 0, 2, 0, 0, 0},
      {"", 2, kFALSE, 0, 0, 0, 0, 1, 0, 0},        {"colz", 2, kFALSE, 0, 0, 0, 0, 1, 1, 0},
      {"zcol", 2, kFALSE, 0, 0, 0, 0, 1, 1, 0},    {"col z", 2, kFALSE, 0, 0, 0, 0, 1, 1, 0},
      {"box", 2, kFALSE, 0, 0, 0, 0, 0, 0, 1},
   };
   for (const Case &c : cases) {
      const THistPainter::Hoption_t h = THistPainter::MakeChopt(c.option, c.dimension, c.sumw2);
      EXPECT_EQ(h.Hist, c.hist) << '"' << c.option << '"' << c.sumw2;
      EXPECT_EQ(h.Line, c.line) << '"' << c.option << '"' << c.sumw2;
      EXPECT_EQ(h.Error, c.error) << '"' << c.option << '"' << c.sumw2;
      EXPECT_EQ(h.Same, c.same) << '"' << c.option << '"';
      EXPECT_EQ(h.Color, c.color) << '"' << c.option << '"';
      EXPECT_EQ(h.Zscale, c.zscale) << '"' << c.option << '"';
      EXPECT_EQ(h.Box, c.box) << '"' << c.option << '"';
   }
}

class HistPaint : public PaintTest {
protected:
   void SetUp() override
   {
      // This override replaces the base version, which therefore has to be called by hand.
      PaintTest::SetUp();
      // With just three palette colours, a fill colour of 2, 3 or 4 tells which third of the range
      // a cell or palette box belongs to.
      Int_t colors[3] = {2, 3, 4};
      TColor::SetPalette(3, colors);
   }
   std::vector<const Primitive *> Kind(Primitive::Kind kind) const
   {
      return fPainter.Select([kind](const Primitive &p) { return p.fKind == kind; });
   }
};

TEST_F(HistPaint, YRangeRule)
{
   struct Case {
      std::vector<Double_t> contents;
      Double_t minimum, maximum; // -1111: not set
      Double_t ymin, ymax;
   };
   // The lower limit comes first: the minimum less 5 % of the span, but not below 0 for
   // non-negative contents. The upper limit then adds 5 % of the distance from there to the
   // maximum: 1 to 4 gives 1 - 0.15 = 0.85 and 4 + 0.05 * 3.15. Equal contents have no span, so
   // they get a range that includes 0, and limits set by hand are taken without a margin.
   const Case cases[] = {
      {{1, 2, 3, 4}, -1111, -1111, 0.85, 4 + 0.05 * 3.15},
      {{0.1, 10}, -1111, -1111, 0, 10.5},
      {{-2, 3}, -1111, -1111, -2.25, 3 + 0.05 * 5.25},
      {{0, 0}, -1111, -1111, 0, 1},
      {{5, 5}, -1111, -1111, 0, 10},
      {{-5, -5}, -1111, -1111, -10, 0},
      {{1, 2}, -1, 7, -1, 7},
   };
   for (const Case &c : cases) {
      TH1F h("h", "", Int_t(c.contents.size()), 0, 1);
      h.SetStats(kFALSE);
      for (std::size_t i = 0; i < c.contents.size(); ++i) h.SetBinContent(Int_t(i + 1), c.contents[i]);
      if (c.minimum != -1111) h.SetMinimum(c.minimum);
      if (c.maximum != -1111) h.SetMaximum(c.maximum);
      h.Draw();
      Paint();
      EXPECT_NEAR(fCanvas->GetUymin(), c.ymin, 1e-9) << c.contents[0];
      // The frame takes 0.8 of the pad's height, so a margin of 0.1 is 0.1 / 0.8 = 0.125 of the y
      // range. For -1 to 7 the pad starts at -1 - 0.125 * 8 = -2.
      EXPECT_NEAR(fCanvas->GetUymax(), c.ymax, 1e-9) << c.contents[0];
      // the frame fills the pad inside its margins
      EXPECT_NEAR(fCanvas->GetY1(), c.ymin - 0.125 * (c.ymax - c.ymin), 1e-6);
      fCanvas->GetListOfPrimitives()->Remove(&h);
   }
}

TEST_F(HistPaint, FrameAndStepOutline)
{
   TH1F h("h", "", 4, 0, 4);
   h.SetStats(kFALSE);
   const Double_t contents[4] = {1, 3, 2, 4};
   for (Int_t i = 0; i < 4; ++i) h.SetBinContent(i + 1, contents[i]);
   h.Draw();
   Paint();
   // after the pad's own fill, the frame: filled, then its outline, at
   // the margins
   ASSERT_GE(fPainter.fPrims.size(), 4u);
   EXPECT_NEAR(fPainter.fPrims[0].fPx[1], 696, 1e-3);
   const Primitive &fill = fPainter.fPrims[1];
   const Primitive &outline = fPainter.fPrims[2];
   EXPECT_EQ(fill.fKind, Primitive::kBox);
   EXPECT_TRUE(fill.fFilled);
   EXPECT_EQ(outline.fKind, Primitive::kBox);
   EXPECT_FALSE(outline.fFilled);
   EXPECT_EQ(outline.fLineColor, 1);
   // The margins in pixels are 0.1 * 696 = 69.6 and 0.9 * 696 = 626.4. In y the lower edge comes
   // first and has the larger value, 0.9 * 472 = 424.8.
   EXPECT_NEAR(outline.fPx[0], 69.6, 1e-3);
   EXPECT_NEAR(outline.fPx[1], 626.4, 1e-3);
   EXPECT_NEAR(outline.fPy[0], 424.8, 1e-3);
   EXPECT_NEAR(outline.fPy[1], 47.2, 1e-3);
   // the outline spans the frame: no end lines down to the baseline
   const Primitive &step = fPainter.fPrims[3];
   ASSERT_EQ(step.fKind, Primitive::kPolyLine);
   EXPECT_EQ(step.fLineColor, 602);
   // Each bin gives two points, its left and right edge at the height of its content, so four bins
   // make eight points and the risers join neighbouring bins.
   ASSERT_EQ(step.fX.size(), 8u);
   const Double_t xs[8] = {0, 1, 1, 2, 2, 3, 3, 4};
   const Double_t ys[8] = {1, 1, 3, 3, 2, 2, 4, 4};
   for (Int_t i = 0; i < 8; ++i) {
      EXPECT_DOUBLE_EQ(step.fX[i], xs[i]);
      EXPECT_DOUBLE_EQ(step.fY[i], ys[i]);
   }
   fCanvas->GetListOfPrimitives()->Remove(&h);
}

TEST_F(HistPaint, AxisGeometryOnTheCanvasAndOnAThirdWidePad)
{
   // Size and position of a pad in pixels; bottom is the y pixel of the lower edge, so it is
   // larger than that of the top.
   struct Geometry {
      Double_t padw, padh, left, bottom;
   };
   // Expected lengths and distances are fractions of the pad's own size, so the same check serves
   // for the whole canvas and for a narrow pad.
   auto check = [this](TVirtualPad *pad, const Geometry &g) {
      TH1F h("h", "", 10, 0, 500);
      h.SetStats(kFALSE);
      h.SetBinContent(3, 7);
      h.GetXaxis()->SetTitle("Depth in water (mm)");
      h.GetYaxis()->SetTitle("Dose (Gy)");
      pad->cd();
      h.Draw();
      Paint();
      const Double_t frameLeft = g.left + 0.1 * g.padw;
      const Double_t frameBottom = g.bottom - 0.1 * g.padh;
      Int_t xticks = 0, yticks = 0;
      for (const Primitive &p : fPainter.fPrims) {
         // The recording covers the whole canvas, so lines that belong to other pads are left out.
         if (p.fKind != Primitive::kLine || p.fPad != pad) continue;
         const Double_t dx = std::abs(p.fPx[1] - p.fPx[0]), dy = std::abs(p.fPy[1] - p.fPy[0]);
         // An x tick is a vertical line whose lower end stands on the frame's bottom edge. The
         // length limit keeps out taller lines, such as a frame side.
         if (dx == 0 && Near(std::max(p.fPy[0], p.fPy[1]), frameBottom, 1e-3) && dy < 0.1 * g.padh) {
            // Long ticks are 0.024 of the pad's height. Whatever else passed the test above must
            // be a short tick of half that length.
            if (std::abs(dy - 0.024 * g.padh) < 1e-3) ++xticks;
            else EXPECT_NEAR(dy, 0.012 * g.padh, 1e-3);
         }
         if (dy == 0 && Near(std::min(p.fPx[0], p.fPx[1]), frameLeft, 1e-3) && dx < 0.1 * g.padw) {
            if (std::abs(dx - 0.024 * g.padw) < 1e-3) ++yticks;
            else EXPECT_NEAR(dx, 0.012 * g.padw, 1e-3);
         }
      }
      // 0 to 500 in steps of 50 makes 11 long ticks, each with a label.
      EXPECT_EQ(xticks, 11);
      EXPECT_GE(yticks, 5);
      Int_t xlabels = 0, ylabels = 0, titles = 0;
      // Text size follows the smaller side: the height on the canvas, the width on the third-wide
      // pad.
      const Double_t em = 0.035 * std::min(g.padw, g.padh);
      for (const RecordingPainter::Word &w : fPainter.Words()) {
         if (w.fPad != pad) continue;
         if (w.fText == "Depth in water (mm)") {
            // right-aligned at the frame's end, centred 0.056 of the pad below
            ++titles;
            EXPECT_NEAR(w.fEnd, g.left + 0.9 * g.padw, 1e-3);
            EXPECT_GT(w.fBase, frameBottom + 0.056 * g.padh);
            EXPECT_LT(w.fBase, frameBottom + 0.056 * g.padh + em);
         } else if (w.fText == "Dose (Gy)") {
            // turned, reading upwards, ending at the frame top, left of the labels
            ++titles;
            EXPECT_EQ(w.fAngle, 90);
            // For text turned by 90 degrees the end is measured along the reading direction, which
            // runs against the y pixels, hence the minus sign.
            EXPECT_NEAR(-w.fEnd, g.bottom - 0.9 * g.padh, 1e-3);
            EXPECT_LT(w.fBase, frameLeft - 0.035 * g.padw);
         } else if (std::abs(w.fBase - (frameBottom + 0.033 * g.padh)) < 1e-3) {
            // Labels are told apart by position: those on x share a baseline below the frame,
            // those on y share a right edge just left of it.
            ++xlabels;
         } else if (std::abs(w.fEnd - (frameLeft - 0.005 * g.padw)) < 1e-3) {
            ++ylabels;
         } else {
            // A word that fits no group fails the test, so a stray or misplaced label cannot go
            // unnoticed.
            ADD_FAILURE() << "unexpected text " << w.fText;
         }
      }
      EXPECT_EQ(titles, 2);
      EXPECT_EQ(xlabels, 11);
      EXPECT_GE(ylabels, 5);
      pad->GetListOfPrimitives()->Remove(&h);
   };
   check(fCanvas, {696, 472, 0, 472});
   fCanvas->Divide(3, 1);
   TVirtualPad *pad = fCanvas->GetPad(2);
   // NDC heights count from the bottom and pixels from the top, so the lower edge is at (1 - ylow)
   // * 472.
   check(pad, {pad->GetAbsWNDC() * 696, pad->GetAbsHNDC() * 472, pad->GetAbsXlowNDC() * 696,
               (1 - pad->GetAbsYlowNDC()) * 472});
}

TEST_F(HistPaint, LineSameIsCutAtTheFrame)
{
   TH1F frame("frame", "", 10, 0, 10);
   frame.SetStats(kFALSE);
   frame.SetMaximum(5);
   frame.SetMinimum(0);
   frame.Draw("axis");
   TH1F h("h", "", 4, 0, 4);
   h.SetLineColor(632);
   const Double_t contents[4] = {1, 9, 1, 1}; // bin 2 rises above the frame
   for (Int_t i = 0; i < 4; ++i) h.SetBinContent(i + 1, contents[i]);
   h.Draw("l,hist,same");
   Paint();
   const auto lines = fPainter.Select(
      [](const Primitive &p) { return p.fKind == Primitive::kPolyLine && p.fLineColor == 632; });
   // The line joins bin centres. From (0.5, 1) to (1.5, 9) it meets the frame's top of 5 halfway,
   // at x = 1; it comes back in on the way to (2.5, 1), which starts the second piece.
   ASSERT_EQ(lines.size(), 2u);
   EXPECT_DOUBLE_EQ(lines[0]->fX.front(), 0.5);
   EXPECT_DOUBLE_EQ(lines[0]->fY.back(), 5);
   EXPECT_DOUBLE_EQ(lines[0]->fX.back(), 0.5 + 0.5);
   EXPECT_DOUBLE_EQ(lines[1]->fY.front(), 5);
   EXPECT_DOUBLE_EQ(lines[1]->fX.back(), 3.5);
   // "same" paints no frame, axes, title or statistics of its own
   EXPECT_EQ(Kind(Primitive::kBox).size(), 3u); // the pad, the frame and its outline
   fCanvas->GetListOfPrimitives()->Remove(&h);
   fCanvas->GetListOfPrimitives()->Remove(&frame);
}

TEST_F(HistPaint, TitleAndStatisticsBoxes)
{
   TH1F h("hdose", "Dose", 10, 0, 10);
   // Entries at 2 and 3 have mean 2.5 and standard deviation 0.5, the values expected in the box
   // below.
   h.Fill(2);
   h.Fill(3);
   h.Draw();
   Paint();
   // The two boxes live in different lists: the title among the pad's primitives, the statistics
   // among the histogram's functions.
   auto *title = dynamic_cast<TPaveText *>(fCanvas->GetListOfPrimitives()->FindObject("title"));
   ASSERT_NE(title, nullptr);
   EXPECT_NEAR(title->GetY2NDC(), 0.995, 1e-3);
   // The recorder's text of size 0.055 is 25 px high in 472 px (ascent and
   // descent), more than the box's 0.055: the box takes 1.2 times that.
   EXPECT_NEAR(title->GetY1NDC(), 0.995 - 1.2 * 25 / 472, 1e-3);
   // The edges add up to 1 when the box is centred on the pad.
   EXPECT_NEAR(title->GetX1NDC() + title->GetX2NDC(), 1, 1e-3);
   EXPECT_LT(title->GetX2NDC() - title->GetX1NDC(), 0.7);
   auto *stats = dynamic_cast<TPaveStats *>(h.GetListOfFunctions()->FindObject("stats"));
   ASSERT_NE(stats, nullptr);
   EXPECT_NEAR(stats->GetX1NDC(), 0.78, 1e-3);
   EXPECT_NEAR(stats->GetY1NDC(), 0.775, 1e-3);
   EXPECT_NEAR(stats->GetX2NDC(), 0.98, 1e-3);
   EXPECT_NEAR(stats->GetY2NDC(), 0.935, 1e-3);
   std::vector<TString> keys, values;
   for (const RecordingPainter::Word &w : fPainter.Words()) {
      // Turned words are skipped, as their start and end do not measure x.
      if (w.fAngle != 0) continue;
      // Names start 0.01 of the pad inside the box's left edge, at 0.79 * 696 = 549.84, and values
      // end 0.01 inside its right edge. Sorting by these positions also checks the alignment.
      if (std::abs(w.fStart - (0.78 + 0.01) * 696) < 1e-3) keys.push_back(w.fText);
      if (std::abs(w.fEnd - (0.98 - 0.01) * 696) < 1e-3) values.push_back(w.fText);
   }
   ASSERT_EQ(keys.size(), 3u);
   EXPECT_EQ(keys[0], "Entries");
   EXPECT_EQ(keys[1], "Mean");
   EXPECT_EQ(keys[2], "Std Dev");
   ASSERT_EQ(values.size(), 3u);
   EXPECT_EQ(values[0], "2");
   EXPECT_EQ(values[1], "2.5");
   EXPECT_EQ(values[2], "0.5");

   // a second paint reuses both boxes (the pad holds its frame, the
   // histogram and the title); SetStats(kFALSE) removes the statistics
   Paint();
   EXPECT_EQ(fCanvas->GetListOfPrimitives()->GetSize(), 3);
   EXPECT_STREQ(fCanvas->GetListOfPrimitives()->First()->ClassName(), "TFrame");
   h.SetStats(kFALSE);
   // The box is checked after another paint, which is where the changed setting takes effect.
   Paint();
   EXPECT_EQ(h.GetListOfFunctions()->FindObject("stats"), nullptr);
   fCanvas->GetListOfPrimitives()->Remove(&h);
}

TEST_F(HistPaint, NostackFrameAndMembers)
{
   TH1F a("a", "", 10, 0, 100), b("b", "", 10, 0, 100);
   a.SetBinContent(3, 4);
   b.SetBinContent(5, 8);
   b.SetLineColor(632);
   THStack stack;
   stack.Add(&a, "l,hist");
   stack.Add(&b, "l,hist");
   stack.Draw("nostack");
   Paint();
   // The frame must hold the tallest member: 8 plus 5 % is 8.4, and the lower limit stays at 0.
   EXPECT_NEAR(fCanvas->GetUymax(), 8.4, 1e-3);
   EXPECT_NEAR(fCanvas->GetUymin(), 0, 1e-12);
   EXPECT_NEAR(fCanvas->GetUxmax(), 100, 1e-12);
   const auto lines = Kind(Primitive::kPolyLine);
   // frame histogram outline (empty: on the frame bottom), then a, then b
   ASSERT_EQ(lines.size(), 3u);
   EXPECT_EQ(lines[1]->fLineColor, 602);
   // A line through bin centres has one point per bin, so 10 points here; a step outline would
   // have 20.
   EXPECT_EQ(lines[1]->fX.size(), 10u);
   EXPECT_EQ(lines[2]->fLineColor, 632);
   // the axes are painted again at the end: ticks, no labels
   const Primitive &last = fPainter.fPrims.back();
   EXPECT_EQ(last.fKind, Primitive::kLine);
   // Finds the last text and the last member by index. With no text after the member, the axis
   // painted at the end can have added only its lines.
   std::size_t lastText = 0, lastMember = 0;
   for (std::size_t i = 0; i < fPainter.fPrims.size(); ++i) {
      if (fPainter.fPrims[i].fKind == Primitive::kText) lastText = i;
      if (&fPainter.fPrims[i] == lines[2]) lastMember = i;
   }
   EXPECT_LT(lastText, lastMember);
   fCanvas->GetListOfPrimitives()->Remove(&stack);
}

TEST_F(HistPaint, ColourCellsSkipEmptyCellsOfANonNegativeRange)
{
   struct Case {
      Double_t minimum;
      Bool_t filled;
      std::size_t cells;
   };
   // From 0 upwards, the two empty cells are skipped. With a minimum of -1 a content of 0 is a
   // value like others, so all four cells are painted. A histogram without entries paints none
   // from 0 upwards.
   const Case cases[] = {{0, kTRUE, 2}, {-1, kTRUE, 4}, {0, kFALSE, 0}};
   for (const Case &c : cases) {
      TH2D h("h2", "Cells", 2, 0, 2, 2, 0, 2);
      h.SetStats(kFALSE);
      if (c.filled) {
         h.SetBinContent(2, 1, 5);
         h.SetBinContent(1, 2, 10);
      }
      h.SetMinimum(c.minimum);
      h.SetMaximum(10);
      h.Draw("col");
      Paint();
      // Cells are recognised by a palette colour, which leaves out the fills of the pad and the
      // frame.
      const auto cells = fPainter.Select([](const Primitive &p) {
         return p.fKind == Primitive::kBox && p.fFilled && p.fFillColor >= 2 && p.fFillColor <= 4;
      });
      EXPECT_EQ(cells.size(), c.cells) << c.minimum;
      // Content 5 lies in the middle third of the range and 10 at its top. That 5 comes first also
      // shows the order: the lower row is painted before the upper one.
      if (c.cells == 2) {
         // 20 contours over 0..10 on three colours
         EXPECT_EQ(cells[0]->fFillColor, 3);
         EXPECT_EQ(cells[1]->fFillColor, 4);
      }
      fCanvas->GetListOfPrimitives()->Remove(&h);
   }
}

TEST_F(HistPaint, PaletteAxisPlacedInNdc)
{
   TH2D h("hTMP", "Historique des images", 5, 16, 74, 3, 0, 3);
   h.SetMinimum(0);
   h.SetMaximum(1023);
   // Three contours on three colours give one box per colour, each a third of the palette's
   // height.
   h.SetContour(3);
   h.SetStats(kFALSE);
   h.Draw();
   TPaletteAxis palette;
   palette.SetX1NDC(0.905);
   palette.SetX2NDC(0.935);
   palette.SetY1NDC(0.1);
   palette.SetY2NDC(0.9);
   // This palette is drawn on the pad by itself, so it has to be told whose range and contours it
   // shows.
   palette.SetHistogram(&h);
   palette.Draw();
   Paint();
   // The palette starts at 0.905 * 696, about 630, while the fills of pad and frame start left of
   // 600.
   const auto boxes = fPainter.Select([](const Primitive &p) {
      return p.fKind == Primitive::kBox && p.fFilled && p.fPx[0] > 600;
   });
   ASSERT_EQ(boxes.size(), 3u);
   for (const Primitive *b : boxes) {
      EXPECT_NEAR(b->fPx[0], 0.905 * 696, 1e-3);
      EXPECT_NEAR(b->fPx[1], 0.935 * 696, 1e-3);
   }
   // Boxes are painted from the bottom up: the first stands on pixel 0.9 * 472 with the lowest
   // colour, and the last ends at 0.1 * 472.
   EXPECT_NEAR(boxes.front()->fPy[0], 0.9 * 472, 1e-3);
   EXPECT_NEAR(boxes.back()->fPy[1], 0.1 * 472, 1e-3);
   EXPECT_EQ(boxes[0]->fFillColor, 2);
   EXPECT_EQ(boxes[2]->fFillColor, 4);
   // labels to the right of the box, left-aligned
   Int_t labels = 0;
   for (const RecordingPainter::Word &w : fPainter.Words())
      if (std::abs(w.fStart - (0.935 + 0.005) * 696) < 1e-3) ++labels;
   EXPECT_EQ(labels, 6); // 0, 200, ..., 1000
   fCanvas->GetListOfPrimitives()->Remove(&palette);
   fCanvas->GetListOfPrimitives()->Remove(&h);
}

TEST_F(HistPaint, RedrawAxisPaintsTicksOverWhatCameBefore)
{
   TH1F h("h", "", 10, 0, 10);
   h.SetStats(kFALSE);
   h.SetBinContent(2, 3);
   h.Draw();
   fCanvas->RedrawAxis();
   Paint();
   // firstText starts beyond the last index so that the first text found lowers it.
   std::size_t firstText = fPainter.fPrims.size(), lastText = 0, lastLine = 0;
   for (std::size_t i = 0; i < fPainter.fPrims.size(); ++i) {
      if (fPainter.fPrims[i].fKind == Primitive::kText) {
         firstText = std::min(firstText, i);
         lastText = i;
      }
      if (fPainter.fPrims[i].fKind == Primitive::kLine) lastLine = i;
   }
   EXPECT_GT(lastLine, lastText);
   // the redraw repeats the tick marks, not the labels
   std::size_t ticksBefore = 0, ticksAfter = 0;
   // Splits the lines at the labels: those after the last text come from the redraw, the others
   // from the first pass.
   for (std::size_t i = 0; i < fPainter.fPrims.size(); ++i) {
      if (fPainter.fPrims[i].fKind != Primitive::kLine) continue;
      (i < firstText ? ticksBefore : i > lastText ? ticksAfter : ticksBefore)++;
   }
   EXPECT_GT(ticksAfter, 20u);
   fCanvas->GetListOfPrimitives()->Remove(&h);
}

} // namespace

namespace {

// Degenerate input paints something sensible, never a non-finite
// coordinate.
TEST_F(HistPaint, DegenerateInputGivesFiniteCoordinates)
{
   const Double_t nan = std::nan("");
   TH1F empty("empty", "", 10, 0, 10);
   // Bin 3 stays at 0, so this histogram still has finite contents to take a range from; allNan
   // has none.
   TH1F withNan("withNan", "", 3, 0, 3);
   withNan.SetBinContent(1, 1);
   withNan.SetBinContent(2, nan);
   TH1F allNan("allNan", "", 2, 0, 2);
   allNan.SetBinContent(1, nan);
   allNan.SetBinContent(2, std::numeric_limits<Double_t>::infinity());
   // A single bin leaves no spread of contents, and its negative value puts the range below zero.
   TH1F oneBin("oneBin", "", 1, 5, 5.5);
   oneBin.SetBinContent(1, -3);
   TGraph noPoints;
   const Double_t x1[1] = {4}, y1[1] = {4};
   // One point spans neither x nor y, so margins taken from the span alone would leave a range of
   // zero width.
   TGraph onePoint(1, x1, y1);
   TH2D flat("flat", "", 3, 0, 3, 3, 0, 3);
   flat.SetBinContent(2, 2, 7);
   flat.SetBinContent(1, 1, 7);
   struct Case {
      TObject *obj;
      const char *option;
   };
   const Case cases[] = {{&empty, ""},        {&withNan, "l,hist"}, {&allNan, ""},       {&oneBin, ""},
                         {&noPoints, "apl"},  {&onePoint, "apl"},   {&flat, "colz"}};
   for (const Case &c : cases) {
      // Starts each case on an empty canvas, so a bad coordinate can be blamed on the object named
      // in the message.
      fCanvas->Clear();
      c.obj->Draw(c.option);
      Paint();
      for (const Primitive &p : fPainter.fPrims)
         for (std::size_t i = 0; i < p.fPx.size(); ++i)
            ASSERT_TRUE(std::isfinite(p.fPx[i]) && std::isfinite(p.fPy[i])) << c.obj->GetName() << " " << p.fKind;
      fCanvas->GetListOfPrimitives()->Remove(c.obj);
   }
}

} // namespace

namespace {

// A copy of a painted histogram carries its statistics box and palette as
// such: painting the copy reuses them instead of piling up new ones.
TEST_F(HistPaint, CopiesKeepTheirBoxesOfTheRightKind)
{
   TH1F h("h", "", 10, 0, 10);
   h.Fill(3);
   h.Draw();
   // The statistics box is made by painting, so the histogram has to be painted before it is
   // cloned.
   Paint();
   TH2D h2("h2", "", 2, 0, 2, 2, 0, 2);
   h2.SetBinContent(1, 1, 4);
   // Without statistics the palette is the single entry in the function list, which the size check
   // on the copy relies on.
   h2.SetStats(kFALSE);
   fCanvas->Clear();
   h2.Draw("colz");
   Paint();
   std::unique_ptr<TH1F> copy(static_cast<TH1F *>(h.Clone("copy")));
   std::unique_ptr<TH2D> copy2(static_cast<TH2D *>(h2.Clone("copy2")));
   // The cast checks the copy's real type; a plain box that kept only the name "stats" would fail
   // here.
   EXPECT_NE(dynamic_cast<TPaveStats *>(copy->GetListOfFunctions()->FindObject("stats")), nullptr);
   auto *palette = dynamic_cast<TPaletteAxis *>(copy2->GetListOfFunctions()->FindObject("palette"));
   ASSERT_NE(palette, nullptr);
   fCanvas->Clear();
   copy2->Draw("colz");
   Paint();
   // The palette found before painting must now serve the copy and not the histogram it was cloned
   // from.
   EXPECT_EQ(palette->GetHistogram(), copy2.get());
   // A size of 2 would mean that painting had added a second palette next to the copied one.
   EXPECT_EQ(copy2->GetListOfFunctions()->GetSize(), 1);
   fCanvas->Clear();
   copy->Draw();
   Paint();
   EXPECT_EQ(copy->GetListOfFunctions()->GetSize(), 1);
   // The copy is deleted at the end of the test, before the fixture is torn down, so the canvas
   // must let go of it here.
   fCanvas->GetListOfPrimitives()->Remove(copy.get());
}

} // namespace
