// Painting of the pad and the graphics primitives, seen through a painter
// that records its calls: order, coordinates, attributes, text layout.
#include "RecordingPainter.h"

#include "TBox.h"
#include "TCanvas.h"
#include "TFrame.h"
#include "TLatex.h"
#include "TLegend.h"
#include "TLegendEntry.h"
#include "TLine.h"
#include "TList.h"
#include "TPaveText.h"
#include "TROOT.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <new>
#include <string>

namespace {
// A primitive by the painter call that drew it: "line", "box", "hollow",
// "fill", "polyline", "marker", "text", with "ndc" after those drawn in NDC.
std::string What(const Primitive &p)
{
   static const char *const kNames[] = {"line", "polyline", "box", "fill", "marker", "text"};
   std::string what = p.fKind == Primitive::kBox && !p.fFilled ? "hollow" : kNames[p.fKind];
   return p.fNDC ? what + "ndc" : what;
}

// A batch canvas of 700 x 500 (a 696 x 472 drawing area) painted with a
// recording painter whose text is 0.9 em high, 0.7 em above and 0.2 em
// below its baseline.
class GrafPaint : public ::testing::Test {
protected:
   void SetUp() override
   {
      gROOT->SetBatch(kTRUE);
      fCanvas = new TCanvas("graf_test", "", 700, 500);
      fCanvas->cd();
      fPainter.SetTextMetrics(0.9, 0.7, 0.2);
   }
   void TearDown() override { delete fCanvas; }

   void Paint()
   {
      fCanvas->SetPainter(&fPainter);
      fCanvas->Paint();
      fCanvas->SetPainter(nullptr);
   }

   // The primitives drawn by one kind of call, in order.
   std::vector<Primitive> Of(const std::string &what) const
   {
      std::vector<Primitive> prims;
      for (const Primitive &p : fPainter.fPrims)
         if (What(p) == what) prims.push_back(p);
      return prims;
   }

   std::string Texts() const
   {
      std::string all;
      for (const Primitive &p : Of("text")) all += p.fText.Data();
      return all;
   }

   TCanvas *fCanvas = nullptr;
   RecordingPainter fPainter;
};

template <class T>
T *Owned(T *obj)
{
   obj->SetBit(TObject::kCanDelete);
   return obj;
}
} // namespace

TEST_F(GrafPaint, PadFillComesFirstThenPrimitivesInOrderSubPadsInTheirPlace)
{
   fCanvas->SetFillColor(5);
   Owned(new TLine(0, 0, 1, 1))->Draw();
   fCanvas->Divide(1, 2);
   fCanvas->cd(2);
   Owned(new TBox(0.2, 0.2, 0.4, 0.4))->Draw();
   fCanvas->cd();
   Owned(new TLine(0, 1, 1, 0))->Draw();
   TVirtualPad *pad1 = fCanvas->GetPad(1);
   TVirtualPad *pad2 = fCanvas->GetPad(2);

   Paint();

   const std::vector<std::pair<std::string, TVirtualPad *>> expected = {
      {"box", fCanvas}, {"line", fCanvas}, {"box", pad1}, {"box", pad2}, {"box", pad2}, {"line", fCanvas}};
   ASSERT_EQ(fPainter.fPrims.size(), expected.size());
   for (size_t i = 0; i < expected.size(); i++) {
      EXPECT_EQ(What(fPainter.fPrims[i]), expected[i].first) << i;
      EXPECT_EQ(fPainter.fPrims[i].fPad, expected[i].second) << i;
   }
   // The canvas's own fill covers its range in its colour; sub-pads take it.
   EXPECT_EQ(fPainter.fPrims[0].fFillColor, 5);
   EXPECT_EQ(fPainter.fPrims[2].fFillColor, 5);
   EXPECT_EQ(gPad, fCanvas);
   EXPECT_FALSE(pad1->IsModified());
   EXPECT_FALSE(fCanvas->IsModified());
}

TEST_F(GrafPaint, PaintModifiedRepaintsOnlyTheModifiedPads)
{
   fCanvas->Divide(2, 1);
   fCanvas->cd(1);
   Owned(new TLine(0, 0, 1, 1))->Draw();
   fCanvas->cd(2);
   Owned(new TLine(0, 1, 1, 0))->Draw();
   Paint();
   fPainter.fPrims.clear();

   fCanvas->GetPad(2)->Modified();
   fCanvas->SetPainter(&fPainter);
   fCanvas->PaintModified();
   fCanvas->SetPainter(nullptr);

   ASSERT_EQ(fPainter.fPrims.size(), 2u);
   EXPECT_EQ(fPainter.fPrims[0].fPad, fCanvas->GetPad(2));
   EXPECT_EQ(What(fPainter.fPrims[1]), "line");
   EXPECT_FALSE(fCanvas->GetPad(2)->IsModified());
}

TEST_F(GrafPaint, TheFrameTakesThePadFrameAttributesAndGoesToTheHead)
{
   fCanvas->SetFillColor(7);
   Owned(new TLine(0, 0, 1, 1))->Draw();
   TFrame *frame = fCanvas->GetFrame();
   EXPECT_EQ(frame->GetFillColor(), 7); // frame fill colour 0 means the pad's
   EXPECT_EQ(frame->GetFillStyle(), 1001);
   EXPECT_EQ(frame->GetLineColor(), 1);
   EXPECT_EQ(frame->GetBorderMode(), 0);
   EXPECT_EQ(frame->GetBorderSize(), 1);

   fCanvas->SetPainter(&fPainter);
   fCanvas->PaintPadFrame(0.1, 0.2, 0.9, 0.8);
   fCanvas->PaintPadFrame(0.1, 0.2, 0.9, 0.8);
   fCanvas->SetPainter(nullptr);
   EXPECT_EQ(fCanvas->GetListOfPrimitives()->First(), frame);
   EXPECT_EQ(fCanvas->GetListOfPrimitives()->GetSize(), 2);
   EXPECT_EQ(fCanvas->GetFrame(), frame);
   // Filled box, then its outline.
   ASSERT_GE(fPainter.fPrims.size(), 2u);
   EXPECT_EQ(What(fPainter.fPrims[0]), "box");
   EXPECT_EQ(What(fPainter.fPrims[1]), "hollow");
   EXPECT_DOUBLE_EQ(fPainter.fPrims[1].fX[0], 0.1);
   EXPECT_DOUBLE_EQ(fPainter.fPrims[1].fY[1], 0.8);
}

TEST_F(GrafPaint, BoxesAreOutlinedOnlyWhenHollowOrAskedFor)
{
   struct Case {
      Style_t fStyle;
      const char *fOption;
      std::vector<std::string> fCalls;
   };
   const Case cases[] = {{1001, "", {"box"}}, {1001, "l", {"box", "hollow"}}, {0, "", {"hollow"}},
                         {3004, "", {"box"}}};
   for (const Case &c : cases) {
      fCanvas->Clear();
      auto *box = Owned(new TBox(0.1, 0.1, 0.5, 0.5));
      box->SetFillStyle(c.fStyle);
      box->Draw(c.fOption);
      fPainter.fPrims.clear();
      Paint();
      std::vector<std::string> calls;
      for (size_t i = 1; i < fPainter.fPrims.size(); i++) calls.push_back(What(fPainter.fPrims[i]));
      EXPECT_EQ(calls, c.fCalls) << c.fStyle << " " << c.fOption;
   }
}

TEST_F(GrafPaint, LinesInUserCoordinatesOrNDC)
{
   fCanvas->Range(0, 0, 10, 20);
   auto *line = Owned(new TLine(1, 2, 3, 4));
   line->SetLineColor(433);
   line->Draw();
   TLine *ndc = line->DrawLineNDC(0.1, 0.2, 0.3, 0.4);
   Paint();
   ASSERT_EQ(Of("line").size(), 1u);
   EXPECT_EQ(Of("line")[0].fX, (std::vector<double>{1, 3}));
   EXPECT_EQ(Of("line")[0].fLineColor, 433);
   ASSERT_EQ(Of("linendc").size(), 1u);
   // NDC 0.2 and 0.4 of the range 0..20
   EXPECT_EQ(Of("linendc")[0].fY, (std::vector<double>{4, 8}));
   EXPECT_EQ(Of("linendc")[0].fLineColor, 433);
   EXPECT_TRUE(ndc->GetNDC());
}

TEST_F(GrafPaint, LatexMarkupBecomesRunsOfPlainText)
{
   struct Case {
      const char *fMarkup;
      std::vector<std::string> fRuns;
   };
   const Case cases[] = {
      {"Fluency (Proton/mm^{2})", {"Fluency (Proton/mm", "2", ")"}},
      {"H_{2}O", {"H", "2", "O"}},
      {"#alpha#beta", {"\u03b1", "\u03b2"}},
      {"#minus1 #times 5#circ", {"\u2212", "1 ", "\u00d7", " 5", "\u00b0"}},
      {"#bf{B}#it{I}", {"B", "I"}},
      {"10^{-3}", {"10", "-3"}},
      {"{}^{14}C", {"14", "C"}},
      // without a brace '_' and '^' are plain characters
      {"Worm_0003", {"Worm_0003"}},
      {"x^2 a_b_{c}", {"x^2 a_b", "c"}},
      // so are braces that open no argument
      {"a{b}c", {"a{b}c"}},
   };
   for (const Case &c : cases) {
      fCanvas->Clear();
      Owned(new TLatex(0.5, 0.5, c.fMarkup))->Draw();
      fPainter.fPrims.clear();
      Paint();
      std::vector<std::string> runs;
      for (const Primitive &p : Of("text")) runs.push_back(p.fText.Data());
      EXPECT_EQ(runs, c.fRuns) << c.fMarkup;
   }
}

// Nesting beyond 100 levels would exhaust the stack (a protocol text of
// 100,000 "a^{", and take time quadratic in the depth): past the limit
// the rest is one plain run, with ROOT's TLatex warning.
TEST_F(GrafPaint, LatexNestedBeyondTheLimitIsDrawnPlainPastIt)
{
   const std::string warning = "Warning in <TLatex::PaintLatex>: More than 100 nested levels: the rest is drawn as "
                               "plain text\n==> ";
   auto repeat = [](const std::string &piece, int n) {
      std::string text;
      for (int i = 0; i < n; ++i) text += piece;
      return text;
   };
   struct Case {
      const char *fName;
      std::string fMarkup;
      size_t fRuns;      // runs painted
      std::string fLast; // the last run
      bool fWarned;
   } cases[] = {
      {"100 levels", repeat("a^{", 100) + "b" + repeat("}", 100), 101, "b", false},
      {"101 levels", repeat("a^{", 101) + "b", 102, "b", true},
      {"100,000 levels", repeat("a^{", 100000), 102, repeat("a^{", 99899), true},
      {"#bf without braces", repeat("#bf", 50000) + "x", 1, repeat("#bf", 49899) + "x", true},
   };
   for (const Case &c : cases) {
      SCOPED_TRACE(c.fName);
      fCanvas->Clear();
      Owned(new TLatex(0.1, 0.5, c.fMarkup.c_str()))->Draw();
      fPainter.fPrims.clear();
      testing::internal::CaptureStderr();
      Paint();
      const std::string err = testing::internal::GetCapturedStderr();
      EXPECT_EQ(err, c.fWarned ? warning + c.fMarkup + "\n" : "");
      const std::vector<Primitive> runs = Of("text");
      ASSERT_EQ(runs.size(), c.fRuns);
      EXPECT_EQ(runs.back().fText.Data(), c.fLast);
   }
}

TEST_F(GrafPaint, ScriptsAreSmallerAndRaisedOrLowered)
{
   auto *latex = Owned(new TLatex(0.2, 0.5, "mm^{2}H_{2}"));
   latex->SetTextFont(42);
   latex->SetTextSize(0.05);
   latex->Draw();
   Paint();
   const std::vector<Primitive> runs = Of("text");
   ASSERT_EQ(runs.size(), 4u);
   const double base = 0.05 * 472; // precision 2: a fraction of the smaller side
   EXPECT_NEAR(runs[0].fTextSize, base, 1e-4);
   EXPECT_NEAR(runs[1].fTextSize, base / 1.5, 1e-4);
   EXPECT_EQ(runs[0].fTextFont, 43); // runs are painted in pixels
   EXPECT_GT(runs[1].fY[0], runs[0].fY[0]);
   EXPECT_LT(runs[3].fY[0], runs[2].fY[0]);
   // The superscript starts where "mm" ends (2 characters of base/2 pixels).
   EXPECT_NEAR((runs[1].fX[0] - runs[0].fX[0]) * 696, 2 * base / 2, 1.0);
   EXPECT_DOUBLE_EQ(runs[0].fY[0], 0.5);
}

TEST_F(GrafPaint, LatexFontsOfBoldAndItalic)
{
   auto *latex = Owned(new TLatex(0.2, 0.5, "a#bf{b}#it{c}#it{#bf{d}}"));
   latex->SetTextFont(42);
   latex->Draw();
   Paint();
   std::vector<Font_t> fonts;
   for (const Primitive &p : Of("text")) fonts.push_back(p.fTextFont);
   EXPECT_EQ(fonts, (std::vector<Font_t>{43, 63, 53, 73}));
}

TEST_F(GrafPaint, CentredNDCLatexSitsOnItsPoint)
{
   // Bold, centred on (0.5, 0.95) NDC of a pad whose range is not 0..1.
   fCanvas->Range(-10, -10, 10, 10);
   auto *latex = Owned(new TLatex(0.5, 0.95, "AB"));
   latex->SetNDC();
   latex->SetTextAlign(22);
   latex->SetTextSize(0.08);
   latex->Draw();
   Paint();
   const std::vector<Primitive> runs = Of("text");
   ASSERT_EQ(runs.size(), 1u);
   EXPECT_EQ(runs[0].fTextFont, 63);
   const double px = 0.08 * 472, width = 2 * px / 2;
   const int ascent = int(0.7 * px + 0.5), descent = int(0.2 * px + 0.5);
   EXPECT_NEAR(runs[0].fX[0], -10 + 20 * (0.5 - width / 2 / 696), 20 * 0.5 / 696); // whole pixels
   // Box centred on the point, one pixel lower: baseline (a-d)/2+1 px below.
   EXPECT_NEAR(runs[0].fY[0], -10 + 20 * (0.95 - ((ascent - descent) / 2. + 1) / 472), 1e-9);
   EXPECT_EQ(runs[0].fTextAlign, 11);
}

TEST_F(GrafPaint, RotatedTextTurnsItsRunsAroundThePoint)
{
   auto *latex = Owned(new TLatex(0.5, 0.5, "ab^{2}"));
   latex->SetTextAngle(90);
   latex->Draw();
   Paint();
   const std::vector<Primitive> runs = Of("text");
   ASSERT_EQ(runs.size(), 2u);
   EXPECT_FLOAT_EQ(runs[0].fTextAngle, 90);
   // Along the text is upwards: the script is above the base, raised to the left.
   EXPECT_GT(runs[1].fY[0], runs[0].fY[0]);
   EXPECT_LT(runs[1].fX[0], runs[0].fX[0]);
}

TEST_F(GrafPaint, PaveTextLinesShareTheHeightAndTakeThePaveAttributes)
{
   auto *pave = Owned(new TPaveText(0.1, 0.2, 0.5, 0.6, "br"));
   pave->AddText("ab");
   pave->AddText("cd");
   pave->AddText("ef");
   pave->AddText("gh");
   pave->Draw();
   EXPECT_STREQ(fCanvas->GetListOfPrimitives()->GetOptionOf(pave), "br");
   Paint();

   const std::vector<Primitive> runs = Of("text");
   ASSERT_EQ(runs.size(), 4u);
   const double pitch = 0.4 / 4;
   const double px = 0.85 * pitch * 472; // automatic size: 0.85 of a pitch
   const int ascent = int(0.7 * px + 0.5), descent = int(0.2 * px + 0.5);
   for (int k = 0; k < 4; k++) {
      EXPECT_EQ(runs[k].fTextFont, 63) << k;
      EXPECT_NEAR(runs[k].fTextSize, px, 1e-3) << k;
      EXPECT_NEAR(runs[k].fX[0], 0.3 - px / 2 / 696, 0.5 / 696) << k;
      const double centre = 0.6 - (k + 0.5) * pitch;
      EXPECT_NEAR(runs[k].fY[0], centre - ((ascent - descent) / 2. + 1) / 472, 1e-6) << k;
   }
   // Box in the style's fill (19), then the shadow (line colour) and the outline.
   const std::vector<Primitive> boxes = Of("box");
   ASSERT_EQ(boxes.size(), 2u);
   EXPECT_EQ(boxes[1].fFillColor, 19);
   ASSERT_EQ(Of("fill").size(), 1u);
   const Primitive shadow = Of("fill")[0];
   EXPECT_EQ(shadow.fFillColor, 1);
   const double wy = 4.0 / 472, wx = 4.0 / 696;
   EXPECT_NEAR(shadow.fX[0], 0.1 + 1.5 * wx, 1e-9);
   EXPECT_NEAR(shadow.fY[1], 0.2 - wy, 1e-9);
   EXPECT_NEAR(shadow.fX[2], 0.5 + wx, 1e-9);
   EXPECT_EQ(Of("polyline").size(), 1u);
   // The lines keep their own (unset) attributes afterwards.
   EXPECT_EQ(pave->GetLine(0)->GetTextFont(), 0);
   EXPECT_EQ(pave->GetTextSize(), 0);
}

TEST_F(GrafPaint, LongPaveLinesShrinkTheTextToFit)
{
   auto *pave = Owned(new TPaveText(0.1, 0.2, 0.3, 0.6, "NDC"));
   pave->AddText("a rather long line of text");
   pave->Draw();
   EXPECT_STREQ(pave->GetOption(), "brNDC");
   Paint();
   const std::vector<Primitive> runs = Of("text");
   ASSERT_EQ(runs.size(), 1u);
   const double width = runs[0].fText.Length() * runs[0].fTextSize / 2;
   EXPECT_NEAR(width, 0.92 * 0.2 * 696, 1.0);
}

TEST_F(GrafPaint, PaveCornersInNDCOrUserCoordinates)
{
   fCanvas->Range(0, 0, 10, 20);
   TPave ndc(0.1, 0.2, 0.3, 0.4, 4, "brNDC");
   ndc.ConvertNDCtoPad();
   EXPECT_DOUBLE_EQ(ndc.GetX1(), 1);
   EXPECT_DOUBLE_EQ(ndc.GetY2(), 8);
   TPave user(1, 2, 3, 4, 4, "br");
   user.ConvertNDCtoPad();
   EXPECT_DOUBLE_EQ(user.GetX2NDC(), 0.3);
   EXPECT_DOUBLE_EQ(user.GetY1NDC(), 0.1);
   // Later the pave keeps its NDC place in a new range.
   fCanvas->Range(0, 0, 100, 100);
   user.ConvertNDCtoPad();
   EXPECT_DOUBLE_EQ(user.GetX2(), 30);
   EXPECT_DOUBLE_EQ(user.GetY1(), 10);
}

TEST_F(GrafPaint, AbsolutePixelsMapBackWithoutRoundingThePadCorner)
{
   // The lower pad of a 1 x 2 division starts at 0.01 * 696 = 6.96 px and
   // ends at 0.99 * 472 = 467.28 px from the top.
   fCanvas->Divide(1, 2);
   TVirtualPad *pad = fCanvas->GetPad(2);
   const double w = 0.98 * 696, h = 0.48 * 472;
   EXPECT_NEAR(pad->AbsPixeltoX(7), (7 - 6.96) / w, 1e-8); // Divide takes Float_t margins
   EXPECT_NEAR(pad->AbsPixeltoY(467), (467.28 - 467) / h, 1e-8);
   EXPECT_EQ(pad->XtoAbsPixel(0.5), 348);
   EXPECT_EQ(pad->YtoAbsPixel(0.5), 354); // 467.28 - 0.5 * 226.56
}

// A legend of a header and three entries in 0.1-0.5 x 0.2-0.6 (NDC): four
// rows of 0.1, labels at the margin (a quarter of the width) in the style's
// font 42, sized to 0.9 of a row and then to the text's height; each
// entry's symbol in the middle of the margin with its object's attributes.
TEST_F(GrafPaint, LegendRowsSymbolsAndLabels)
{
   auto *line = Owned(new TLine(0, 0, 1, 1));
   line->SetLineColor(632);
   line->SetLineWidth(3);
   auto *box = Owned(new TBox(0, 0, 1, 1));
   box->SetFillColor(600);
   auto *legend = Owned(new TLegend(0.1, 0.2, 0.5, 0.6, "Organs"));
   legend->AddEntry(line, "TUMEUR", "l");
   legend->AddEntry(box, "MOELLE", "f");
   legend->AddEntry(nullptr, "note", "");
   EXPECT_STREQ(legend->GetHeader(), "Organs");
   EXPECT_EQ(legend->GetNRows(), 4);
   legend->Draw();
   Paint();

   // The pave: filled in colour 0, outlined (border 1), no shadow.
   const std::vector<Primitive> boxes = Of("box");
   ASSERT_EQ(boxes.size(), 2u);
   EXPECT_EQ(boxes[0].fFillColor, 0);
   EXPECT_EQ(Of("hollow").size(), 1u);

   const std::vector<Primitive> texts = Of("text");
   ASSERT_EQ(texts.size(), 4u);
   const char *labels[] = {"Organs", "TUMEUR", "MOELLE", "note"};
   const double size = 0.9 * 0.1 * 0.9 * 472; // a row, less the separation; the text's height
   for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(labels[k]);
      EXPECT_EQ(texts[k].fText, labels[k]);
      EXPECT_EQ(texts[k].fTextFont, 43);
      EXPECT_NEAR(texts[k].fTextSize, size, 1.5);
      // Left aligned: the header at a tenth of the margin, entries at it.
      EXPECT_NEAR(texts[k].fX[0], k == 0 ? 0.11 : 0.2, 1e-9);
   }
   // The entries' symbols, centred on their rows (0.45, 0.35): a line of
   // 0.7 of the margin, a box of that width and 0.7 of the row high.
   std::vector<Primitive> symbols;
   for (const Primitive &p : Of("linendc"))
      if (p.fLineColor == 632) symbols.push_back(p);
   ASSERT_EQ(symbols.size(), 1u);
   EXPECT_EQ(symbols[0].fLineWidth, 3);
   EXPECT_NEAR(symbols[0].fX[0], 0.115, 1e-9);
   EXPECT_NEAR(symbols[0].fX[1], 0.185, 1e-9);
   EXPECT_NEAR(symbols[0].fY[0], 0.45, 1e-9);
   const std::vector<Primitive> fills = Of("fill");
   ASSERT_EQ(fills.size(), 1u);
   EXPECT_EQ(fills[0].fFillColor, 600);
   EXPECT_NEAR(fills[0].fY[0], 0.35 - 0.035, 1e-9);
   EXPECT_NEAR(fills[0].fY[2], 0.35 + 0.035, 1e-9);
   // The entries keep their own unset text attributes.
   EXPECT_EQ(static_cast<TLegendEntry *>(legend->GetListOfPrimitives()->At(1))->GetTextSize(), 0);
   EXPECT_EQ(legend->GetTextSize(), 0);

   // An entry whose object is deleted keeps its label.
   legend->RecursiveRemove(line);
   auto *entry = static_cast<TLegendEntry *>(legend->GetListOfPrimitives()->At(1));
   EXPECT_EQ(entry->GetObject(), nullptr);
   EXPECT_STREQ(entry->GetLabel(), "TUMEUR");
   // With two columns the header keeps its row: 1 + ceil(3 / 2) rows.
   legend->SetNColumns(2);
   EXPECT_EQ(legend->GetNRows(), 3);
}

// An object deleted while a legend of its pad stands for it is taken out
// of the legend (its entry keeps the label), as of the pad.
TEST_F(GrafPaint, DeletedObjectsLeaveTheLegendsOfTheirPad)
{
   auto *line = new TLine(0, 0, 1, 1);
   line->Draw();
   auto *legend = Owned(new TLegend(0.1, 0.2, 0.5, 0.6));
   auto *entry = legend->AddEntry(line, "line", "l");
   legend->Draw();
   delete line;
   EXPECT_EQ(entry->GetObject(), nullptr);
   EXPECT_STREQ(entry->GetLabel(), "line");
   EXPECT_EQ(fCanvas->GetListOfPrimitives()->GetSize(), 1);
   Paint();
   EXPECT_EQ(Of("text").size(), 1u);
}

// A column count far beyond the entries (as a corrupt file may hold) lays
// the entries out on one row, left to right, at no cost of its own.
TEST_F(GrafPaint, LegendWithFarMoreColumnsThanEntries)
{
   auto *line = Owned(new TLine(0, 0, 1, 1));
   auto *legend = Owned(new TLegend(0.1, 0.2, 0.9, 0.6));
   legend->AddEntry(line, "left", "l");
   legend->AddEntry(line, "right", "l");
   legend->SetNColumns(1 << 30);
   EXPECT_EQ(legend->GetNRows(), 1);
   legend->Draw();
   // a width per column would need 8 GB: the address space is held to
   // 1 GB more than the process has
   long pages = 0;
   std::ifstream("/proc/self/statm") >> pages;
   rlimit saved{};
   ASSERT_EQ(getrlimit(RLIMIT_AS, &saved), 0);
   rlimit limited = saved;
   limited.rlim_cur = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(1) << 30);
   if (saved.rlim_cur != RLIM_INFINITY && saved.rlim_cur < limited.rlim_cur) limited.rlim_cur = saved.rlim_cur;
   ASSERT_EQ(setrlimit(RLIMIT_AS, &limited), 0);
   bool painted = false;
   try {
      Paint();
      painted = true;
   } catch (const std::bad_alloc &) {
   }
   setrlimit(RLIMIT_AS, &saved);
   ASSERT_TRUE(painted);
   const std::vector<Primitive> texts = Of("text");
   ASSERT_EQ(texts.size(), 2u);
   EXPECT_EQ(texts[0].fText, "left");
   EXPECT_EQ(texts[1].fText, "right");
   EXPECT_EQ(texts[0].fY[0], texts[1].fY[0]);
   EXPECT_LT(texts[0].fX[0], texts[1].fX[0]);
}
