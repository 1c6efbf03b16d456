/*
 * Builds small sets of worm results in memory or as files in a scratch directory, passes them to
 * the plotting and reading functions, and checks the ROOT objects these leave behind. The fixture
 * supplies a canvas and selects the colour palette before each of its tests; the plots draw into
 * the current pad, and the tests read back primitives, draw options, axes and colours. Canvas,
 * named histograms, palettes and the map of worms already read are state of the whole process, so
 * several tests check what a second call replaces, reuses or frees. The database tests also change
 * the working directory and put it back.
 */
#include "CaseReport.h"
#include "ReportFixture.h"
#include "ScratchDir.h"

#include <filesystem>
#include <iostream>
#include <malloc.h>
#include <sstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "TBox.h"
#include "TColor.h"
#include "TGraph.h"
#include "TGraph2D.h"
#include "TH1D.h"
#include "TH1F.h"
#include "TH2D.h"
#include "TLatex.h"
#include "TLine.h"
#include "TList.h"
#include "TPaletteAxis.h"
#include "TPaveText.h"
#include "TStyle.h"
#include "TLeaf.h"
#include "TText.h"
#include "TTree.h"

namespace {

/// Standard error without the framework's warnings on histograms that
/// replace others of their name, as ROOT prints them.
std::string OwnMessages(const std::string& err)
{
   // Only lines that begin with the warning go: rfind with position 0 can match nowhere but at the
   // start. The kept lines are joined again with a newline each, so expected texts must end in
   // one.
   std::string kept, line;
   std::istringstream in(err);
   while (std::getline(in, line))
      if (line.rfind("Warning in <TROOT::Append>: Replacing existing", 0) != 0)
         kept += line + "\n";
   return kept;
}

/// The primitives of a pad as "class:name:option" entries.
std::vector<std::string> Scene(TVirtualPad* pad)
{
   // The walk goes over the links rather than the objects because the draw option belongs to the
   // link. Entries come in drawing order, and an unnamed object leaves its middle part empty, as
   // in "TGraph::apl".
   std::vector<std::string> entries;
   for (TObjLink* l = pad->GetListOfPrimitives()->FirstLink(); l; l = l->Next())
      entries.push_back(std::string(l->GetObject()->ClassName()) + ":" + l->GetObject()->GetName() + ":" +
                        l->GetOption());
   return entries;
}

// A worm with grades, images, contours and a protocol but no treatment plan, so that a test
// decides itself whether the report gets a third row. The values 1, 512 and 1024 on day 30 reach
// both ends of the palette and its middle; day 60 uses neighbouring low values, which must give
// neighbouring colours.
WormResults_t FullWorm()
{
   WormResults_t results;
   AddGrade(results, 0, "GRADE_1");
   AddGrade(results, 10, "GRADE_3");
   AddImage(results, 30, {{0.5, 1}, {1.5, 512}, {2.5, 1024}});
   AddImage(results, 60, {{0.5, 2}, {1.5, 3}, {2.5, 4}});
   AddContour(results, 30, "TUMEUR", 1, 2);
   AddContour(results, 30, "MOELLE", 0, 0.5);
   AddProtocol(results, 1, "Proton", 2, 3, "24 h");
   return results;
}

// GoogleTest makes a new fixture for each test, so no test sees primitives drawn by another. The
// canvas is a member and therefore exists before SetUp runs. The palette is selected anew each
// time because the choice is global, and the tests read its first colour index from colorPalettes.
class CaseReport : public testing::Test {
protected:
   void SetUp() override { SetCTPalette(kColorPalette); }
   ReportCanvas fCanvas;
};

} // namespace

TEST_F(CaseReport, WithoutPlanningTheReportHasTwoRows)
{
   Plot_All_Results(FullWorm());
   EXPECT_EQ(Scene(fCanvas.Get()), (std::vector<std::string>{"TPad:casechart_1:", "TPad:casechart_2:"}));
   EXPECT_EQ(Scene(fCanvas->GetPad(1)), (std::vector<std::string>{"TGraph::apl", "TPaveText::br"}));
   // The coloured boxes are missing from this list on purpose: they hang in the list of functions
   // of the frame hTMP. The two lines are the two contours of FullWorm.
   EXPECT_EQ(Scene(fCanvas->GetPad(2)),
             (std::vector<std::string>{"TH2D:hTMP:", "TPaletteAxis::brNDC", "TLine:TLine:same", "TLine:TLine:same"}));
   // The report moves through its pads while drawing and must end on the canvas, or whatever the
   // caller draws next would land in a pad of the report.
   EXPECT_EQ(gPad, fCanvas.Get());
   // the pads touch, with the canvas's fill
   EXPECT_NEAR(fCanvas->GetPad(1)->GetHNDC(), 0.5 - 0.0002, 1e-9);
}

TEST_F(CaseReport, PlanningAddsARowOfThreePadsWithTheEarliestPlan)
{
   WormResults_t results = FullWorm();
   // The later plan is added first. The printout must still run by date, and row three must show
   // day 5, so neither may depend on the order of insertion.
   AddPlan(results, 20, "Carbone", {{1, 2}, {2, 4}}, {{1, 1.5}, {2, 3}});
   AddPlan(results, 5, "Proton", {{1, 1}, {2, 2}}, {{1, 1.1}, {2, 1.2}});
   testing::internal::CaptureStdout();
   Plot_All_Results(results);
   EXPECT_EQ(testing::internal::GetCapturedStdout(),
             "Planification du traitement a la date : 5\n   Machine      : Proton\n"
             "Planification du traitement a la date : 20\n   Machine      : Carbone\n");
   ASSERT_EQ(fCanvas->GetListOfPrimitives()->GetSize(), 3);
   TVirtualPad* row3 = fCanvas->GetPad(3);
   ASSERT_EQ(row3->GetListOfPrimitives()->GetSize(), 3);
   const char* names[] = {"hPlanifDose", "hPlanifEBR", "hPlanificationDoseBio"};
   // Pads count from 1 and the array of names from 0, hence the i - 1.
   for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(Scene(row3->GetPad(i)), std::vector<std::string>{std::string("TH1D:") + names[i - 1] + ":hist"});
   }
   auto* bio = static_cast<TH1D*>(row3->GetPad(3)->GetListOfPrimitives()->First());
   EXPECT_STREQ(bio->GetTitle(), "D_{bio} sur Proton");
   // Dose times EBR at the second depth of the day 5 plan, 2 * 1.2 = 2.4. The plan of day 20 would
   // give 4 * 3 = 12.
   EXPECT_DOUBLE_EQ(bio->GetBinContent(2), 2 * 1.2);
}

TEST_F(CaseReport, AProtocolWithoutExaminationsStandsAtTheSameFractionsOfRowOne)
{
   WormResults_t results;
   // The protocol of day 1 is added first, but day 0.5 comes earlier and must be the one shown.
   // Its machine and its delay differ, so the text tells which was taken. With no grades there is
   // no graph, and the box is the pad's only primitive.
   AddProtocol(results, 1, "X", 2, 3, "24 h");
   AddProtocol(results, 0.5, "Proton", 2, 3, "48 h");
   Plot_All_Results(results);
   TVirtualPad* row1 = fCanvas->GetPad(1);
   ASSERT_EQ(row1->GetListOfPrimitives()->GetSize(), 1);
   auto* box = static_cast<TPaveText*>(row1->GetListOfPrimitives()->First());
   EXPECT_DOUBLE_EQ(box->GetX1NDC(), 0.12);
   EXPECT_DOUBLE_EQ(box->GetY1NDC(), 0.35);
   EXPECT_DOUBLE_EQ(box->GetX2NDC(), 0.27);
   EXPECT_DOUBLE_EQ(box->GetY2NDC(), 0.88);
   // converted while the pad spans 0 to 1: the same numbers in its coordinates
   EXPECT_DOUBLE_EQ(box->GetX1(), 0.12);
   EXPECT_DOUBLE_EQ(box->GetY1(), 0.35);
   EXPECT_DOUBLE_EQ(box->GetX2(), 0.27);
   EXPECT_DOUBLE_EQ(box->GetY2(), 0.88);
   EXPECT_STREQ(box->GetOption(), "br");
   // the earliest protocol
   const char* lines[] = {"Machine      : Proton", "Dose Tumeur  : 2.00 Gy", "Nb Fractions : 3",
                          "Delai inter fractions : 48 h"};
   ASSERT_EQ(box->GetSize(), 4);
   for (int i = 0; i < 4; ++i)
      EXPECT_STREQ(box->GetLine(i)->GetTitle(), lines[i]);
}

TEST_F(CaseReport, GradesLoseTheirPrefixCaseSensitively)
{
   WormResults_t results;
   AddGrade(results, 3, "GRADE_3");
   // The lower-case prefix is not recognised, so this text stays whole and its grade is drawn as
   // 0, not 2. It is the first point because day 1 comes before day 3.
   AddGrade(results, 1, "grade_2");
   TGraph* graph = Plot_Examen_Sante(results["EXAMEN_SANTE"]);
   ASSERT_EQ(graph->GetN(), 2);
   EXPECT_DOUBLE_EQ(graph->GetY()[0], 0);
   EXPECT_DOUBLE_EQ(graph->GetX()[1], 3);
   EXPECT_DOUBLE_EQ(graph->GetY()[1], 3);
   // The plot strips the prefix in the record itself, not in a copy: the caller's map holds "3"
   // afterwards instead of "GRADE_3".
   EXPECT_EQ(*static_cast<SanteData*>(results["EXAMEN_SANTE"][3]), "3");
   EXPECT_EQ(graph->GetMarkerStyle(), 20);
   // The axis leaves half a grade of room below 0 and above 5. It does not follow the data, whose
   // largest grade here is 3.
   EXPECT_DOUBLE_EQ(graph->GetHistogram()->GetMinimum(), -0.5);
   EXPECT_DOUBLE_EQ(graph->GetHistogram()->GetMaximum(), 5.5);
   EXPECT_STREQ(graph->GetHistogram()->GetXaxis()->GetTitle(), "Date (jours)");
   EXPECT_STREQ(graph->GetHistogram()->GetYaxis()->GetTitle(), "Grade");
}

TEST_F(CaseReport, CTBoxesTakeTheBinningAndTheColoursOfTheRecords)
{
   WormResults_t results = FullWorm();
   TH2D* frame = Plot_CT_Image_Boxes(results["CT_IMAGE"]);
   EXPECT_STREQ(frame->GetTitle(), "Historique des images");
   // The time axis reaches 14 days beyond the first and last image: 30 - 14 = 16 and 60 + 14 = 74.
   // These 58 days hold five whole tens, which is the number of bins.
   EXPECT_DOUBLE_EQ(frame->GetXaxis()->GetXmin(), 16);
   EXPECT_DOUBLE_EQ(frame->GetXaxis()->GetXmax(), 74);
   EXPECT_EQ(frame->GetXaxis()->GetNbins(), 5);
   // Depths 0.5, 1.5 and 2.5 are bin centres one unit apart, so the axis starts half a step below
   // the first and ends half a step above the last, from 0 to 3 in three bins.
   EXPECT_DOUBLE_EQ(frame->GetYaxis()->GetXmin(), 0);
   EXPECT_DOUBLE_EQ(frame->GetYaxis()->GetXmax(), 3);
   EXPECT_EQ(frame->GetYaxis()->GetNbins(), 3);
   EXPECT_DOUBLE_EQ(frame->GetMinimum(), 0);
   // The scale from 0 to 1023 with 1024 levels gives the palette axis one level per colour. The
   // frame itself is never filled, as its zero entries show; the picture comes from the boxes
   // alone.
   EXPECT_DOUBLE_EQ(frame->GetMaximum(), 1023);
   EXPECT_EQ(frame->GetContour(), 1024);
   EXPECT_TRUE(frame->TestBit(TH1::kNoStats));
   EXPECT_EQ(frame->GetEntries(), 0);
   EXPECT_STREQ(frame->GetXaxis()->GetTitle(), "Date (jours)");
   EXPECT_STREQ(frame->GetYaxis()->GetTitle(), "Profondeur");

   // The palette's 1024 colours have consecutive indices from here on. A CT value v takes colour
   // first + v - 1, so 1 gives the first colour and 1024 the last.
   const int first = colorPalettes[kColorPalette];
   TList* boxes = frame->GetListOfFunctions();
   ASSERT_EQ(boxes->GetSize(), 6);
   // Boxes stand by date, then by depth. Index 2 is day 30, depth 2.5, value 1024: one day to
   // either side and half a depth step up and down. Index 3 is then the first box of day 60, whose
   // value 2 takes the second colour.
   auto* box = static_cast<TBox*>(boxes->At(2));
   EXPECT_DOUBLE_EQ(box->GetX1(), 29);
   EXPECT_DOUBLE_EQ(box->GetX2(), 31);
   EXPECT_DOUBLE_EQ(box->GetY1(), 2);
   EXPECT_DOUBLE_EQ(box->GetY2(), 3);
   EXPECT_EQ(box->GetFillColor(), Color_t(first + 1024 - 1));
   EXPECT_EQ(static_cast<TBox*>(boxes->At(0))->GetFillColor(), Color_t(first));
   EXPECT_EQ(static_cast<TBox*>(boxes->At(3))->GetFillColor(), Color_t(first + 1));

   // The frame is the first primitive and the palette axis the second. It starts at 0.905 of the
   // pad's width and must refer to this very frame, from which it takes its scale.
   auto* palette = static_cast<TPaletteAxis*>(fCanvas->GetListOfPrimitives()->At(1));
   EXPECT_DOUBLE_EQ(palette->GetX1NDC(), 0.905);
   EXPECT_DOUBLE_EQ(palette->GetX2NDC(), 0.935);
   EXPECT_DOUBLE_EQ(palette->GetY1NDC(), 0.1);
   EXPECT_DOUBLE_EQ(palette->GetY2NDC(), 0.9);
   EXPECT_EQ(palette->GetHistogram(), frame);
}

TEST_F(CaseReport, ValuesOutsideThePaletteTakeItsEndsWithOneWarningPerImage)
{
   WormResults_t results;
   // Both ends of int are included because v - 1 would overflow for the smallest value if it were
   // computed before clamping. The value 40000 lies beyond a 16-bit colour number, so clamping has
   // to come before the conversion to Color_t. The smallest int is written as a difference because
   // 2147483648 does not fit an int.
   AddImage(results, 30, {{1, 0}, {2, 1025}, {3, 2147483647}, {4, -2147483647 - 1}, {5, 40000}, {6, 1024}});
   AddImage(results, 40, {{1, 1}, {2, 1024}});
   testing::internal::CaptureStderr();
   TH2D* frame = Plot_CT_Image_Boxes(results["CT_IMAGE"]);
   // Five of the six values of day 30 are out of range, yet one line is printed. Day 40 holds just
   // the limits 1 and 1024, which are valid and raise no warning.
   EXPECT_EQ(testing::internal::GetCapturedStderr(),
             "CT image of day 30: values beyond 1-1024 clamped to the palette's ends.\n");
   const int first = colorPalettes[kColorPalette];
   const Color_t expected[] = {Color_t(first), Color_t(first + 1023), Color_t(first + 1023), Color_t(first),
                               Color_t(first + 1023), Color_t(first + 1023), Color_t(first), Color_t(first + 1023)};
   TList* boxes = frame->GetListOfFunctions();
   ASSERT_EQ(boxes->GetSize(), 8);
   for (int i = 0; i < 8; ++i)
      EXPECT_EQ(static_cast<TBox*>(boxes->At(i))->GetFillColor(), expected[i]) << "box " << i;
}

// Dates far apart would make a time axis of billions of bins: the span
// holding the most images is kept, the others are left out with a line.
TEST_F(CaseReport, FarCTDatesAreLeftOutOfTheImageHistory)
{
   // Where two spans hold equally many images, as with days 0 and 3e9, the earlier one is kept.
   // With days -3e9, 0 and 5 the pair wins over the earlier single date, and the axis runs from 0
   // - 14 to 5 + 14. A gap of exactly 100000 days still fits. Day 1e308 is left out even when
   // alone, and the axis then falls back to -14 to 14 without boxes.
   struct Case {
      const char* fName;
      std::vector<double> fDates;
      double fXmin, fXmax;
      int fBoxes;
      const char* fErr;
   } cases[] = {
      {"0 and 3e9 days", {0, 3e9}, -14, 14, 1,
       "CT image of day 3e+09 lies beyond a span of 100000 days with the other images: left out of the image "
       "history.\n"},
      {"a far first date", {-3e9, 0, 5}, -14, 19, 2,
       "CT image of day -3e+09 lies beyond a span of 100000 days with the other images: left out of the image "
       "history.\n"},
      {"1e308 days", {1, 1e308}, -13, 15, 1,
       "CT image of day 1e+308 lies beyond a span of 100000 days with the other images: left out of the image "
       "history.\n"},
      {"1e308 days alone", {1e308}, -14, 14, 0,
       "CT image of day 1e+308 lies beyond a span of 100000 days with the other images: left out of the image "
       "history.\n"},
      {"100000 days apart", {0, 1e5}, -14, 100014, 2, ""},
   };
   for (const Case& c : cases) {
      SCOPED_TRACE(c.fName);
      WormResults_t results;
      for (double date : c.fDates)
         AddImage(results, date, {{1, 5}});
      testing::internal::CaptureStderr();
      TH2D* frame = Plot_CT_Image_Boxes(results["CT_IMAGE"]);
      EXPECT_EQ(testing::internal::GetCapturedStderr(), c.fErr);
      EXPECT_DOUBLE_EQ(frame->GetXaxis()->GetXmin(), c.fXmin);
      EXPECT_DOUBLE_EQ(frame->GetXaxis()->GetXmax(), c.fXmax);
      // The widest axis allowed is 100000 + 2 * 14 = 100028 days, which at ten days a bin makes
      // 10002 bins.
      EXPECT_LE(frame->GetXaxis()->GetNbins(), 10002);
      EXPECT_EQ(frame->GetListOfFunctions()->GetSize(), c.fBoxes);
   }
}

TEST_F(CaseReport, ASecondCTPlotReplacesTheFirstFrameAndItsBoxes)
{
   WormResults_t a, b;
   AddImage(a, 30, {{1, 5}, {2, 6}});
   AddImage(b, 40, {{1, 7}, {2, 8}, {3, 9}});
   Plot_CT_Image_Boxes(a["CT_IMAGE"]);
   TH2D* second = Plot_CT_Image_Boxes(b["CT_IMAGE"]);
   EXPECT_EQ(gROOT->FindObject("hTMP"), second);
   // Three boxes, not five: the two of the first plot went with their frame.
   EXPECT_EQ(second->GetListOfFunctions()->GetSize(), 3);
   // FindObject returns a single match and would hide a leftover frame of the same name, so the
   // whole list is counted.
   int frames = 0;
   for (TObject* obj : *gROOT->GetList())
      frames += TString(obj->GetName()) == "hTMP";
   EXPECT_EQ(frames, 1);
}

TEST_F(CaseReport, CTRecordsWithOneDepthOrNoneGiveFiniteAxes)
{
   struct Case {
      // In the first case day 10 has no depth step, so day 20 with depths 4 and 6 sets it: step 2,
      // axis from 4 - 1 to 6 + 1, two bins, and boxes two units high for day 10 too. In the second
      // case no record has a step; the axis surrounds depth 5 of the first record, while the image
      // at depth 6 still gets its box.
      std::map<double, std::map<double, int>> fImages;
      double fYmin, fYmax, fBoxHeight;
      int fNy, fBoxes;
      const char* fErr;
   } cases[] = {
      // the first record with two depths sets the depth axis and the boxes
      {{{10, {{5, 1}}}, {20, {{4, 1}, {6, 1}}}}, 3, 7, 2, 2, 3, ""},
      // single depths only: boxes one unit high
      {{{10, {{5, 1}}}, {20, {{6, 1}}}}, 4.5, 5.5, 1, 1, 2, ""},
      {{{10, {}}, {20, {{1, 1}, {2, 1}}}}, 0.5, 2.5, 1, 2, 2, "CT image of day 10 holds no depth: skipped.\n"},
      {{{10, {}}}, 0, 1, 1, 1, 0, "CT image of day 10 holds no depth: skipped.\n"},
   };
   for (const Case& c : cases) {
      WormResults_t results;
      for (const auto& [date, values] : c.fImages)
         AddImage(results, date, values);
      testing::internal::CaptureStderr();
      TH2D* frame = Plot_CT_Image_Boxes(results["CT_IMAGE"]);
      EXPECT_EQ(testing::internal::GetCapturedStderr(), c.fErr);
      EXPECT_DOUBLE_EQ(frame->GetYaxis()->GetXmin(), c.fYmin);
      EXPECT_DOUBLE_EQ(frame->GetYaxis()->GetXmax(), c.fYmax);
      EXPECT_EQ(frame->GetYaxis()->GetNbins(), c.fNy);
      ASSERT_EQ(frame->GetListOfFunctions()->GetSize(), c.fBoxes);
      // The last case leaves no box to measure, only a frame with a depth axis from 0 to 1, so its
      // expected height is not compared.
      if (c.fBoxes) {
         auto* box = static_cast<TBox*>(frame->GetListOfFunctions()->First());
         EXPECT_DOUBLE_EQ(box->GetY2() - box->GetY1(), c.fBoxHeight);
      }
   }
}

TEST_F(CaseReport, ContoursAreVerticalLinesRedForTumours)
{
   WormResults_t results;
   // Two contours of one organ on the same day must both be kept. TUMEUR_2 shows that more than
   // the exact name counts as a tumour, and Tumeur that the case of the letters matters.
   AddContour(results, 30, "TUMEUR", 1, 2);
   AddContour(results, 30, "TUMEUR", 3, 4);
   AddContour(results, 30, "TUMEUR_2", 5, 6);
   AddContour(results, 30, "Tumeur", 7, 8);
   TList* lines = Plot_RT_Image(results["CONTOURAGE"]);
   ASSERT_EQ(lines->GetSize(), 4);
   // organs in byte order: TUMEUR, TUMEUR_2, Tumeur
   const Color_t colours[] = {632, 632, 632, 416};
   for (int i = 0; i < 4; ++i) {
      auto* line = static_cast<TLine*>(lines->At(i));
      EXPECT_EQ(line->GetLineColor(), colours[i]) << i;
      EXPECT_EQ(line->GetLineWidth(), 2);
      EXPECT_DOUBLE_EQ(line->GetX1(), 30);
      EXPECT_DOUBLE_EQ(line->GetX2(), 30);
      // The returned list and the canvas hold the same line objects in the same order, with
      // nothing else drawn. Both ends of a line share the date, which makes it vertical.
      EXPECT_EQ(fCanvas->GetListOfPrimitives()->At(i), line);
      EXPECT_STREQ(fCanvas->GetListOfPrimitives()->GetOptionOf(line), "same");
   }
   EXPECT_DOUBLE_EQ(static_cast<TLine*>(lines->At(1))->GetY1(), 3);
   EXPECT_DOUBLE_EQ(static_cast<TLine*>(lines->At(1))->GetY2(), 4);
}

TEST_F(CaseReport, PlanningHistogramsFollowTheTables)
{
   WormResults_t results;
   // Depths 1 to 4 become bin centres, so the axis runs from 0.5 to 4.5. The biological dose is
   // the product bin by bin: 10 * 1, 20 * 1.5, 30 * 2 and 40 * 2.5 give 10, 30, 60 and 100.
   AddPlan(results, 2, "Proton", {{1, 10}, {2, 20}, {3, 30}, {4, 40}}, {{1, 1}, {2, 1.5}, {3, 2}, {4, 2.5}});
   testing::internal::CaptureStdout();
   TList* list = Plot_Planification(results["PLANIFICATION_TRAITEMENT"]);
   testing::internal::GetCapturedStdout();
   ASSERT_EQ(list->GetSize(), 3);
   const char* titles[][4] = {{"hPlanifDose", "Planification dose", "Profondeur", "Dose Physique (Gy)"},
                              {"hPlanifEBR", "Planification EBR", "Profondeur", "EBR"},
                              {"hPlanificationDoseBio", "D_{bio} sur Proton", "Profondeur", "Dose Biologique (Gy)"}};
   const double contents[][4] = {{10, 20, 30, 40}, {1, 1.5, 2, 2.5}, {10, 30, 60, 100}};
   for (int i = 0; i < 3; ++i) {
      auto* h = static_cast<TH1D*>(list->At(i));
      EXPECT_STREQ(h->GetName(), titles[i][0]);
      EXPECT_STREQ(h->GetTitle(), titles[i][1]);
      EXPECT_STREQ(h->GetXaxis()->GetTitle(), titles[i][2]);
      EXPECT_STREQ(h->GetYaxis()->GetTitle(), titles[i][3]);
      EXPECT_TRUE(h->TestBit(TH1::kNoStats));
      EXPECT_EQ(h->GetNbinsX(), 4);
      EXPECT_DOUBLE_EQ(h->GetXaxis()->GetXmin(), 0.5);
      EXPECT_DOUBLE_EQ(h->GetXaxis()->GetXmax(), 4.5);
      for (int bin = 1; bin <= 4; ++bin)
         EXPECT_DOUBLE_EQ(h->GetBinContent(bin), contents[i][bin - 1]) << h->GetName() << bin;
   }
   // Plot_Planification only makes the histograms and returns them in a list; placing them in pads
   // is left to the caller.
   EXPECT_EQ(fCanvas->GetListOfPrimitives()->GetSize(), 0);
}

TEST_F(CaseReport, PlansWithoutATableOrWithOtherEBRDepthsAreMended)
{
   WormResults_t results;
   // Each plan has a different gap: no dose table, a single depth, and EBR depths that differ from
   // those of the dose. All three are still announced on standard output, including the one that
   // yields no histogram.
   AddPlan(results, 1, "Proton", {}, {{1, 1}});
   AddPlan(results, 2, "Proton", {{5, 8}}, {{5, 2}});
   AddPlan(results, 3, "Carbone", {{1, 10}, {3, 10}}, {{0, 1}, {2, 2}, {4, 3}});
   testing::internal::CaptureStdout();
   testing::internal::CaptureStderr();
   TList* list = Plot_Planification(results["PLANIFICATION_TRAITEMENT"]);
   // The plans of days 2 and 3 use the same three histogram names, so ROOT may warn about
   // replacing the first set. Those lines are filtered out, and the comparison sees just the
   // messages about the plans.
   EXPECT_EQ(OwnMessages(testing::internal::GetCapturedStderr()),
             "Treatment plan of day 1 has an empty dose or EBR table: no histogram made.\n"
             "Treatment plan of day 3: the EBR table has other depths than the dose table; the EBR is interpolated "
             "at the dose depths.\n");
   EXPECT_EQ(testing::internal::GetCapturedStdout(),
             "Planification du traitement a la date : 1\n   Machine      : Proton\n"
             "Planification du traitement a la date : 2\n   Machine      : Proton\n"
             "Planification du traitement a la date : 3\n   Machine      : Carbone\n");
   // Three histograms for each of the two usable plans: indices 0 to 2 belong to day 2 and 3 to 5
   // to day 3, in the order dose, EBR, biological dose.
   ASSERT_EQ(list->GetSize(), 6);
   // one depth: one bin of width 1 centred on it
   auto* single = static_cast<TH1D*>(list->At(0));
   EXPECT_EQ(single->GetNbinsX(), 1);
   EXPECT_DOUBLE_EQ(single->GetXaxis()->GetXmin(), 4.5);
   EXPECT_DOUBLE_EQ(single->GetXaxis()->GetXmax(), 5.5);
   // The product at the single depth, 8 * 2.
   EXPECT_DOUBLE_EQ(static_cast<TH1D*>(list->At(2))->GetBinContent(1), 16);
   // the dose bins, the EBR interpolated at depths 1 and 3: 1.5 and 2.5
   auto* bio = static_cast<TH1D*>(list->At(5));
   EXPECT_EQ(bio->GetNbinsX(), 2);
   EXPECT_DOUBLE_EQ(bio->GetBinContent(1), 15);
   EXPECT_DOUBLE_EQ(bio->GetBinContent(2), 25);
}

TEST_F(CaseReport, NoRowThreeWhenNoPlanHasHistograms)
{
   WormResults_t results = FullWorm();
   // The plan is present as a record but yields no histogram. The third row must depend on the
   // histograms made, not on whether a plan was recorded.
   AddPlan(results, 1, "Proton", {}, {});
   testing::internal::CaptureStdout();
   testing::internal::CaptureStderr();
   Plot_All_Results(results);
   testing::internal::GetCapturedStderr();
   testing::internal::GetCapturedStdout();
   EXPECT_EQ(fCanvas->GetListOfPrimitives()->GetSize(), 2);
}

TEST_F(CaseReport, TheFilledImageAndTheGraphHoldTheCTValues)
{
   WormResults_t results;
   // The values lie on a plane, 100 + 10 * (date - 30) + 100 * (depth - 0.5): day 60 at depth 1.5
   // gives 100 + 300 + 100 = 500. The check of the interpolation at the end relies on this.
   AddImage(results, 30, {{0.5, 100}, {1.5, 200}, {2.5, 300}});
   AddImage(results, 60, {{0.5, 400}, {1.5, 500}, {2.5, 600}});
   TH2D* image = Plot_CT_Image(results["CT_IMAGE"]);
   EXPECT_STREQ(image->GetName(), "hIm");
   EXPECT_DOUBLE_EQ(image->GetBinContent(image->FindBin(60, 1.5)), 500);
   EXPECT_DOUBLE_EQ(image->GetMaximum(), 1023);
   EXPECT_EQ(image->GetContour(), 1024);
   EXPECT_EQ(Scene(fCanvas.Get()), std::vector<std::string>{"TH2D:hIm:zcol"});

   TGraph2D* graph = Plot_CT_Image_Graph(results["CT_IMAGE"]);
   EXPECT_STREQ(graph->GetName(), "gCT");
   EXPECT_EQ(graph->GetN(), 6);
   // The graph is now the only primitive: drawing it cleared the image from the canvas.
   EXPECT_EQ(Scene(fCanvas.Get()), std::vector<std::string>{"TGraph2D:gCT:zcol"});
   TH2D* h = graph->GetHistogram("");
   EXPECT_EQ(h->GetContour(), 1024);
   EXPECT_DOUBLE_EQ(h->GetMinimum(), 0);
   EXPECT_DOUBLE_EQ(h->GetMaximum(), 1023);
   // the values grow linearly in date and depth, and so does the
   // interpolation at every bin centre
   for (int bin : {h->FindBin(45, 1.5), h->FindBin(31, 0.6), h->FindBin(59, 2.4)}) {
      int bx, by, bz;
      h->GetBinXYZ(bin, bx, by, bz);
      const double x = h->GetXaxis()->GetBinCenter(bx), y = h->GetYaxis()->GetBinCenter(by);
      EXPECT_NEAR(h->GetBinContent(bin), 100 + 10 * (x - 30) + 100 * (y - 0.5), 1e-9);
   }
}

TEST(CTPalettes, EachPaletteIsMadeOnce)
{
   // The first selection may or may not create colours, depending on which tests ran before. The
   // highest index is therefore read after it, and later counts are relative to that.
   SetCTPalette(kBlackWhitePalette);
   const Int_t highest = TColor::GetHighestIndex();
   const int first = colorPalettes[kBlackWhitePalette];
   SetCTPalette(kBlackWhitePalette);
   EXPECT_EQ(TColor::GetHighestIndex(), highest);
   SetCTPalette(kEnhancedBlackWhitePalette);
   // A palette selected for the first time adds exactly 1024 colours. This holds only while
   // nothing earlier in the same process has selected the enhanced palette.
   EXPECT_EQ(TColor::GetHighestIndex(), highest + 1024);
   SetCTPalette(kBlackWhitePalette);
   EXPECT_EQ(TColor::GetHighestIndex(), highest + 1024);
   EXPECT_EQ(activeCTpalette, kBlackWhitePalette);
   // Going back to a palette made before creates no colours but must still make it the active one
   // in gStyle, with consecutive indices from its first colour.
   ASSERT_EQ(gStyle->GetNumberOfColors(), 1024);
   for (int i : {0, 511, 1023})
      EXPECT_EQ(gStyle->GetColorPalette(i), first + i);
   // black to light grey
   TColor* black = TColor::GetColorByIndex(first);
   TColor* grey = TColor::GetColorByIndex(first + 1023);
   EXPECT_FLOAT_EQ(black->GetRed(), 0);
   // The last colour stops one step short of the gradient's end, at about 0.9 * 1023 / 1024 =
   // 0.8991, which the tolerance of 0.001 admits.
   EXPECT_NEAR(grey->GetRed(), 0.9, 0.001);
}

TEST(WormDatabase, AWormIsReadOnceLabelledAndItsDirectoryNamedWithFourDigits)
{
   ScratchDir scratch;
   scratch.Write("Worm_DB/Worm_0007/result-evt00001.txt",
                 "|-- Type ID : WORM.MEDICINE.EXAMEN_SANTE.RESULT.R.INSTANCE\n|-- Date :  4 jours\n"
                 "`-- Data : Sante : GRADE_2\n");
   // The database is looked up relative to the working directory, which belongs to the whole
   // process. It is remembered here and restored once the worm is drawn.
   const std::string previous = std::filesystem::current_path().string();
   ASSERT_EQ(chdir(scratch.Path().c_str()), 0);
   ReportCanvas canvas;
   PlotWormResults(7, false);
   ASSERT_EQ(wormResults[7]["EXAMEN_SANTE"].size(), 1u);
   // With the files gone, the second call can only draw from the records kept in wormResults,
   // which proves that the worm is not read again.
   std::filesystem::remove_all(scratch.File("Worm_DB"));
   PlotWormResults(7, false);
   EXPECT_EQ(wormResults[7]["EXAMEN_SANTE"].size(), 1u);
   ASSERT_EQ(chdir(previous.c_str()), 0);

   TVirtualPad* row1 = canvas->GetPad(1);
   // The label is drawn after everything else in the first pad, hence the last primitive. The cast
   // gives null if another class stands there, and the assertion below then stops the test before
   // the pointer is used.
   TLatex* label = dynamic_cast<TLatex*>(row1->GetListOfPrimitives()->Last());
   ASSERT_NE(label, nullptr);
   EXPECT_STREQ(label->GetTitle(), "Worm_0007");
   EXPECT_DOUBLE_EQ(label->GetX(), 0.5);
   EXPECT_DOUBLE_EQ(label->GetY(), 0.95);
   EXPECT_EQ(label->GetTextAlign(), 22);
   EXPECT_FLOAT_EQ(label->GetTextSize(), 0.08);
   EXPECT_TRUE(label->GetNDC());
   EXPECT_EQ(gPad, canvas.Get());
}

TEST(WormDatabase, ARangeOfWormsLeavesNoRecordBehind)
{
   // one CT image of 4,000 depths: its records weigh some 200 kB
   std::string image = "|-- Type ID : WORM.MEDICINE.CT_IMAGE.RESULT.R.INSTANCE\n|-- Date :  4 jours\n";
   // Only the first depth carries the "Data" marker; the others follow as plain lines of the same
   // record.
   for (int depth = 0; depth < 4000; ++depth)
      image += std::string(depth ? "" : "`-- Data : ") + "Profondeur : " + std::to_string(depth) + " -> 7\n";
   ScratchDir scratch;
   for (const char* id : {"0001", "0002", "0003"}) {
      scratch.Write(std::string("Worm_DB/Worm_") + id + "/result-evt00001.txt", image);
      scratch.Write(std::string("Worm_DB/Worm_") + id + "/result-evt00002.txt",
                    "|-- Type ID : WORM.MEDICINE.EXAMEN_SANTE.RESULT.R.INSTANCE\n|-- Date :  4 jours\n"
                    "`-- Data : Sante : GRADE_2\n");
   }
   const std::string previous = std::filesystem::current_path().string();
   ASSERT_EQ(chdir(scratch.Path().c_str()), 0);
   ReportCanvas canvas;

   // In glibc uordblks counts the bytes currently allocated through malloc, so differences between
   // the readings show what the records take and give back.
   const size_t before = mallinfo2().uordblks;
   wormResults[2] = Read_Results("Worm_DB/Worm_0002");
   const size_t read = mallinfo2().uordblks;
   // The records must weigh enough for the next comparison to mean something, well above small
   // allocations made on the way.
   ASSERT_GT(read, before + 100000);
   Release_Worm_Results(2);
   // At least nine tenths must come back: if reading took 200 kB, less than 20 kB may remain. The
   // margin leaves room for small allocations that outlive the records.
   EXPECT_LT(mallinfo2().uordblks, before + (read - before) / 10);
   // Asked with count, since operator[] would itself insert an empty entry. The release that
   // follows then meets a worm that is no longer in the map and must cope with it.
   EXPECT_EQ(wormResults.count(2), 0u);
   Release_Worm_Results(2);

   // the range steps on at once at the end of input
   std::cin.setstate(std::ios::eofbit);
   testing::internal::CaptureStderr();
   PlotAllWormsResults(1, 3);
   testing::internal::GetCapturedStderr();
   // The end-of-input state set above is global and would otherwise make later reads from std::cin
   // fail.
   std::cin.clear();
   for (int id : {1, 2, 3})
      EXPECT_EQ(wormResults.count(id), 0u) << id;
   // a worm drawn alone stays read for the next call
   PlotWormResults(3, false);
   std::filesystem::remove_all(scratch.File("Worm_DB"));
   PlotWormResults(3, false);
   EXPECT_EQ(wormResults[3]["CT_IMAGE"].size(), 1u);
   ASSERT_EQ(chdir(previous.c_str()), 0);
}

TEST_F(CaseReport, ARecordReachesOnlyThePlotOfTheReaderThatMadeIt)
{
   // an examination whose later Type ID line names CT images: read as an
   // examination, it must not be drawn as a CT image
   ScratchDir worm;
   worm.Write("result-evt00001.txt", "|-- Type ID : WORM.MEDICINE.EXAMEN_SANTE.RESULT.R.INSTANCE\n"
                                     "|-- Date :  4 jours\n"
                                     "`-- Data : Sante : GRADE_2\n"
                                     "|-- Type ID : WORM.MEDICINE.CT_IMAGE.RESULT.R.INSTANCE\n");
   testing::internal::CaptureStderr();
   Plot_All_Results(Read_Results(worm.Path().c_str()));
   testing::internal::GetCapturedStderr();
   EXPECT_EQ(Scene(fCanvas->GetPad(1)), std::vector<std::string>{"TGraph::apl"});
   // The second pad exists, as in every report, but stays empty: no frame, no palette axis. The
   // first pad has the graph alone because the worm has no protocol.
   EXPECT_TRUE(Scene(fCanvas->GetPad(2)).empty());
}

TEST(WormDatabase, TreeBuildersReplaceTheCallersTree)
{
   ScratchDir dir;
   dir.Write("cells.txt", "0 1 900 200\n1.5 1 850 180\n");
   dir.Write("damage.txt", "3 1 3.7 1.35 227700 87309.1\n");
   TTree* tree = nullptr;
   // The builder receives the address of the pointer and stores its new tree there. It accepts a
   // null pointer at the start, when there is no earlier tree to delete.
   BuildNbCellsTree(&tree, dir.File("cells.txt").c_str());
   ASSERT_NE(tree, nullptr);
   EXPECT_STREQ(tree->GetName(), "cellEvol");
   EXPECT_STREQ(tree->GetTitle(), "Worm evol with date");
   EXPECT_EQ(tree->GetEntries(), 2);
   EXPECT_EQ(tree->GetMarkerStyle(), 20);
   EXPECT_STREQ(tree->GetLeaf("index")->GetTypeName(), "Int_t");
   EXPECT_EQ(gROOT->FindObject("cellEvol"), tree);

   // the builder deletes the tree it is given: it leaves the directory
   BuildDegIrradTree(&tree, dir.File("damage.txt").c_str());
   EXPECT_EQ(gROOT->FindObject("cellEvol"), nullptr);
   EXPECT_STREQ(tree->GetName(), "degIrrad");
   EXPECT_STREQ(tree->GetTitle(), "Irrad damages");
   EXPECT_EQ(tree->GetMarkerStyle(), 24);
   EXPECT_EQ(tree->GetListOfBranches()->GetSize(), 6);
   // The comma operator makes GetEntry load the first row before the leaf is read; without it the
   // leaf would not hold that row's value. The column nSurv is the last of the six.
   EXPECT_DOUBLE_EQ((tree->GetEntry(0), tree->GetLeaf("nSurv")->GetValue()), 87309.1);

   // a table that cannot be opened: ROOT's error and an empty tree
   testing::internal::CaptureStderr();
   BuildDegIrradTree(&tree, dir.File("missing.txt").c_str());
   EXPECT_EQ(testing::internal::GetCapturedStderr(),
             "Error in <TTree::ReadFile>: Cannot open file: " + dir.File("missing.txt") + "\n");
   // The failed read still replaces the previous tree, so the caller gets a usable tree with its
   // marker style set, not a dangling pointer or the old rows.
   EXPECT_EQ(tree->GetEntries(), 0);
   EXPECT_EQ(tree->GetMarkerStyle(), 24);
   // The two earlier trees were deleted by the builder calls that followed them; the last one is
   // left to the caller.
   delete tree;
}
