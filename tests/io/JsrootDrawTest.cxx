// Our JSON canvases read and drawn by JSROOT in node (tests/jsroot/draw.mjs):
// the file must parse, every reference must resolve to the object it
// stands for, and JSROOT must find the objects, options and texts of the
// scene that was saved.
#include "CommandOutput.h"
#include "PlanScene.h"
#include "ScratchDir.h"

#include "TBox.h"
#include "TBufferJSON.h"
#include "TCanvas.h"
#include "TColor.h"
#include "TF1.h"
#include "TGraph.h"
#include "TH1F.h"
#include "TH2D.h"
#include "THStack.h"
#include "TLatex.h"
#include "TLine.h"
#include "TPaveText.h"
#include "TROOT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct DrawResult {
   int fStatus = -1;
   std::vector<std::string> fLines;
   std::string fPicture;
};

Bool_t HaveNode()
{
   return std::string(JSROOT_NODE).size() > 0;
}

// Runs the JSROOT script on the file; its listing and the picture it
// wrote (SVG, or PNG for an output name ending in .png).
DrawResult DrawWithJsroot(const ScratchDir &dir, const std::string &json, const std::string &output = "jsroot.svg")
{
   DrawResult result;
   const std::string picture = dir.File(output);
   const std::string command = std::string("'") + JSROOT_NODE + "' '" + JSROOT_DIR + "/draw.mjs' '" +
                               json + "' '" + picture + "'";
   std::istringstream lines(CommandOutput(command, &result.fStatus));
   for (std::string line; std::getline(lines, line);) result.fLines.push_back(line);
   result.fPicture = ReadText(picture);
   return result;
}

std::vector<std::string> Objects(const DrawResult &r)
{
   std::vector<std::string> objects;
   for (const std::string &line : r.fLines)
      if (line.rfind("text ", 0) != 0) objects.push_back(line);
   return objects;
}

Bool_t HasText(const DrawResult &r, const std::string &text)
{
   for (const std::string &line : r.fLines)
      if (line == "text " + text) return kTRUE;
   return kFALSE;
}

// The planner's canvas in small: weights above as a graph with markers,
// dose curves below as a stack of line histograms, targets as functions
// drawn twice (once by the plan, once by the fit), a total drawn again.
class PlanCanvas : public testing::Test {
protected:
   void SetUp() override
   {
      gROOT->SetBatch(kTRUE);
      fCanvas = new TCanvas("c1", "Plan", 1200, 900);
      fCanvas->Divide(1, 2, 0.01, 0.01, 0);
      fCanvas->cd(1);
      auto *weights = new TGraph(5);
      for (int i = 0; i < 5; ++i) weights->SetPoint(i, 10 + i, 0.5 + 0.3 * i);
      DrawPlanWeights(weights);

      fCanvas->cd(2);
      fDose = new TH1F("hDose", "Dose", 50, 0, 250);
      fPhys = new TH1F("hPhys", "Phys", 50, 0, 250);
      for (int b = 1; b <= 50; ++b) {
         fDose->SetBinContent(b, b < 40 ? 50 + b : 10);
         fPhys->SetBinContent(b, b < 40 ? 40 + b : 5);
      }
      DrawPlanStack({fDose, fPhys});
      auto *curve = new TGraph(3);
      curve->SetBit(TObject::kCanDelete);
      for (int i = 0; i < 3; ++i) curve->SetPoint(i, 50 * (i + 1), 20 + 5 * i);
      curve->SetLineColor(632);
      curve->Draw("l");
      fTarget = new TF1("Tum01", "[DoseTumeur]", 100, 180);
      fTarget->SetParameter(0, 80);
      fTarget->Draw("same");
      fTarget->SetLineColor(433);
      fTarget->SetLineWidth(5);
      fTarget->Draw("same");
      fDose->Draw("l,hist,same");
      auto *limit = new TLine(100, 30, 180, 30);
      limit->SetBit(TObject::kCanDelete);
      limit->SetLineStyle(2);
      limit->Draw();
      auto *zone = new TBox(190, 0, 210, 15);
      zone->SetBit(TObject::kCanDelete);
      zone->SetFillColor(920);
      zone->Draw();
      auto *note = new TLatex(0.15, 0.8, "#alpha_{1} #times 10^{3}");
      note->SetBit(TObject::kCanDelete);
      note->SetNDC();
      note->Draw();
      gPad->RedrawAxis();
      fCanvas->cd(0);
   }
   void TearDown() override
   {
      delete fCanvas;
      delete fTarget;
      delete fDose;
      delete fPhys;
   }

   TCanvas *fCanvas = nullptr;
   TH1F *fDose = nullptr;
   TH1F *fPhys = nullptr;
   TF1 *fTarget = nullptr;
};

const std::vector<std::string> kPlanObjects = {
   "pad c1",
   "  pad c1_1",
   "    (TFramePainter)",
   "    TH1F \"profilesWeights\" option \" \"",
   "    TPaveText \"title\" option \"\"",
   "    TGraph \"profilesWeights\" option \"apl\"",
   "  pad c1_2",
   "    (TFramePainter)",
   "    TH1F \"\" option \";hmin:0;hmax:93.45\"",
   "    TPaveText \"title\" option \"\"",
   "    TH1F \"hDose\" option \"l,hist same nostat\"",
   "    TH1F \"hPhys\" option \"l,hist same nostat\"",
   "    THStack \"\" option \"nostack\"",
   "    TGraph \"Graph\" option \"l\"",
   "    TF1 \"Tum01\" option \"same\"",
   "    TF1 \"Tum01\" option \"same\"",
   "    TH1F \"hDose\" option \"l,hist,same\"",
   "    TLine \"\" option \"\"",
   "    TBox \"\" option \"\"",
   "    TLatex \"\" option \"\"",
};

TEST_F(PlanCanvas, JsrootDrawsThePlan)
{
   if (!HaveNode()) GTEST_SKIP() << "node is not installed: JSROOT cannot be run";
   ScratchDir dir;
   for (const char *compact : {"0", "3"}) {
      SCOPED_TRACE(compact);
      const std::string json = dir.File("plan.json");
      ASSERT_GT(TBufferJSON::ExportToFile(json.c_str(), fCanvas, compact), 0);
      const DrawResult r = DrawWithJsroot(dir, json);
      ASSERT_EQ(r.fStatus, 0);
      EXPECT_EQ(Objects(r), kPlanObjects);
      for (const char *text : {"Profile number", "Depth in water (mm)", "Relative Dose (%)", "Fluency (Proton/mm"})
         EXPECT_TRUE(HasText(r, text)) << text;
      // TLatex markup read as such: a Greek letter and the times sign.
      EXPECT_NE(r.fPicture.find("\u03b1"), std::string::npos);
      EXPECT_NE(r.fPicture.find("\u00d7"), std::string::npos);
      // The superscript of mm^{2} is a text of its own, as JSROOT sets it.
      EXPECT_NE(r.fPicture.find(">2</text><text fill=\"black\" font-size=\"15\" x=\""), std::string::npos);
      // The target's colour 433 (cyan) at width 5, the curve's 632 (red), markers of style 20.
      EXPECT_NE(r.fPicture.find("stroke: rgb(0, 205, 205); stroke-width: 5;"), std::string::npos);
      EXPECT_NE(r.fPicture.find("stroke: rgb(255, 0, 0)"), std::string::npos);
      EXPECT_NE(r.fPicture.find("a4,4,0,1,0,8,0"), std::string::npos);
   }
}

// Compressed arrays and references read back as the plain file does.
TEST_F(PlanCanvas, CompressedFileDrawsTheSame)
{
   if (!HaveNode()) GTEST_SKIP() << "node is not installed: JSROOT cannot be run";
   ScratchDir dir;
   const std::string plain = dir.File("plain.json"), packed = dir.File("packed.json");
   ASSERT_GT(TBufferJSON::ExportToFile(plain.c_str(), fCanvas), 0);
   std::ofstream(packed) << TBufferJSON::ToJSON(fCanvas, TBufferJSON::kNoSpaces + TBufferJSON::kSameSuppression);
   const DrawResult a = DrawWithJsroot(dir, plain);
   const std::string svgPlain = a.fPicture;
   const DrawResult b = DrawWithJsroot(dir, packed);
   ASSERT_EQ(a.fStatus, 0);
   ASSERT_EQ(b.fStatus, 0);
   EXPECT_EQ(a.fLines, b.fLines);
   EXPECT_EQ(svgPlain, b.fPicture);
}

// The case report in small: a CT-like TH2D in COL with a palette of our
// own, boxes filled with palette colours, contour lines, the protocol box
// and an NDC label.
class ReportCanvas : public testing::Test {
protected:
   void SetUp() override
   {
      gROOT->SetBatch(kTRUE);
      fCanvas = new TCanvas("crf", "W's CRF", 1200, 900);
      fCanvas->Divide(2, 1);
      fCanvas->cd(1);
      Double_t stops[3] = {0, 0.5, 1}, red[3] = {1, 1, 0}, green[3] = {0, 1, 1}, blue[3] = {0, 0, 0};
      fFirstColor = TColor::CreateGradientColorTable(3, stops, red, green, blue, 50);
      fImage = new TH2D("hCT", "Historique des images", 10, 0, 10, 5, 0, 5);
      for (int i = 1; i <= 10; ++i)
         for (int j = 1; j <= 5; ++j) fImage->SetBinContent(i, j, i * j);
      fImage->SetStats(0);
      fImage->Draw("colz");
      auto *box = new TBox(2, 1, 4, 2);
      box->SetBit(TObject::kCanDelete);
      box->SetFillColor(fFirstColor + 10);
      box->SetLineColor(632);
      box->Draw();
      auto *contour = new TLine(0, 0, 10, 5);
      contour->SetBit(TObject::kCanDelete);
      contour->SetLineColor(416);
      contour->SetLineWidth(2);
      contour->Draw();
      fCanvas->cd(2);
      auto *protocol = new TPaveText(0.1, 0.1, 0.9, 0.8, "br");
      protocol->SetBit(TObject::kCanDelete);
      protocol->AddText("Machine      : IRRAD");
      protocol->AddText("Dose 2.5 Gy");
      protocol->Draw();
      auto *label = new TLatex(0.5, 0.9, "Worm_0007");
      label->SetBit(TObject::kCanDelete);
      label->SetNDC();
      label->SetTextAlign(22);
      label->Draw();
      fCanvas->cd(0);
   }
   void TearDown() override
   {
      delete fCanvas;
      delete fImage;
   }

   TCanvas *fCanvas = nullptr;
   TH2D *fImage = nullptr;
   Int_t fFirstColor = -1;
};

// "rgb(r, g, b)" of a colour of our table, as JSROOT writes it in SVG.
std::string SvgColour(Int_t index)
{
   const TColor *c = TColor::GetColorByIndex(index);
   auto level = [](Float_t v) { return std::to_string(Int_t(v * 255 + 0.5)); };
   return "rgb(" + level(c->GetRed()) + ", " + level(c->GetGreen()) + ", " + level(c->GetBlue()) + ")";
}

TEST_F(ReportCanvas, JsrootDrawsTheReportWithOurColours)
{
   if (!HaveNode()) GTEST_SKIP() << "node is not installed: JSROOT cannot be run";
   ScratchDir dir;
   const std::string json = dir.File("crf.json");
   // Painted first, as a window or a picture would have it: the palette
   // axis the painter made is then one of the histogram's functions.
   testing::internal::CaptureStderr();
   fCanvas->SaveAs(dir.File("crf.png").c_str());
   fCanvas->SaveAs(json.c_str());
   testing::internal::GetCapturedStderr();
   const DrawResult r = DrawWithJsroot(dir, json);
   ASSERT_EQ(r.fStatus, 0);
   EXPECT_EQ(Objects(r), std::vector<std::string>({
                            "pad crf",
                            "  pad crf_1",
                            "    TFrame \"\" option \"\"",
                            "    TH2D \"hCT\" option \"colz\"",
                            "    TPaletteAxis \"palette\" option \"\"",
                            "    TBox \"\" option \"\"",
                            "    TLine \"\" option \"\"",
                            "    TPaveText \"title\" option \"\"",
                            "  pad crf_2",
                            "    TPaveText \"\" option \"br\"",
                            "    TLatex \"\" option \"\"",
                         }));
   for (const char *text : {"Historique des images", "Machine      : IRRAD", "Dose 2.5 Gy", "Worm_0007"})
      EXPECT_TRUE(HasText(r, text)) << text;
   // The box in a colour of our gradient, cells in the palette's ends.
   EXPECT_NE(r.fPicture.find(SvgColour(fFirstColor + 10)), std::string::npos) << SvgColour(fFirstColor + 10);
   EXPECT_NE(r.fPicture.find(SvgColour(fFirstColor + 49)), std::string::npos) << SvgColour(fFirstColor + 49);
}

std::size_t Count(const std::string &text, const std::string &what)
{
   std::size_t n = 0;
   for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
   return n;
}

// The case report reader's own picture of a sample worm, saved as JSON by
// the program: JSROOT draws all of it, every CT box included.
TEST(JsrootDraw, CaseReportSavedByTheProgram)
{
   if (!HaveNode()) GTEST_SKIP() << "node is not installed: JSROOT cannot be run";
   ScratchDir dir;
   const std::string json = dir.File("Worm_0001.json");
   const std::string command = std::string("'") + CASECHART_BIN + "' '" + SOURCE_DIR +
                               "/examples/Worm_DB/Worm_0001' Col -b --save '" + json + "' >/dev/null 2>&1";
   ASSERT_EQ(std::system(command.c_str()), 0);
   std::ifstream in(json);
   std::stringstream text;
   text << in.rdbuf();
   const DrawResult r = DrawWithJsroot(dir, json);
   ASSERT_EQ(r.fStatus, 0);
   const std::vector<std::string> objects = Objects(r);
   auto has = [&](const std::string &line) {
      return std::find(objects.begin(), objects.end(), line) != objects.end();
   };
   for (const char *line : {"  pad casechart_1", "  pad casechart_2", "    pad casechart_3_1",
                            "    TH2D \"hTMP\" option \"\"", "    TPaletteAxis \"\" option \"brNDC\"",
                            "      TH1D \"hPlanifDose\" option \"hist\""})
      EXPECT_TRUE(has(line)) << line;
   std::size_t boxes = 0;
   for (const std::string &line : objects) boxes += line.rfind("    TBox ", 0) == 0;
   EXPECT_EQ(boxes, Count(text.str(), "\"_typename\" : \"TBox\""));
   EXPECT_GT(boxes, 100u);
   for (const char *t : {"Historique des images", "Planification dose", "Planification EBR"})
      EXPECT_TRUE(HasText(r, t)) << t;
}

namespace {

// doseplan IRRAD_P examples/tumour_two.txt non with the options, in batch,
// in the directory; its exit status.
int RunPlanner(const ScratchDir &dir, const std::string &options)
{
   const std::string command = std::string("cd '") + dir.Path() + "' && env -u DISPLAY WORM_TPS_DATA_DIR='" +
                               SOURCE_DIR + "/data' '" + DOSEPLAN_BIN + "' IRRAD_P '" + SOURCE_DIR +
                               "/examples/tumour_two.txt' non " + options + " >/dev/null 2>&1";
   return std::system(command.c_str());
}

} // namespace

// The planner's own canvas, saved by `doseplan --save plan.json`.
TEST(JsrootDraw, PlanSavedByThePlanner)
{
   if (!HaveNode()) GTEST_SKIP() << "node is not installed: JSROOT cannot be run";
   ScratchDir dir;
   const std::string json = dir.File("plan.json");
   ASSERT_EQ(RunPlanner(dir, "--save '" + json + "'"), 0);
   const DrawResult r = DrawWithJsroot(dir, json);
   ASSERT_EQ(r.fStatus, 0);
   const std::vector<std::string> objects = Objects(r);
   auto count = [&](const std::string &line) { return std::count(objects.begin(), objects.end(), line); };
   EXPECT_EQ(count("  pad TPS_res_1"), 1);
   EXPECT_EQ(count("  pad TPS_res_2"), 1);
   EXPECT_EQ(count("    TGraph \"profilesWeights\" option \"apl\""), 1);
   EXPECT_EQ(count("    THStack \"\" option \"nostack\""), 1);
   // Each target twice: drawn with the plan, and again by the fit.
   EXPECT_EQ(count("    TF1 \"Tum01\" option \"same\""), 2);
   EXPECT_EQ(count("    TF1 \"Tum02\" option \"same\""), 2);
   EXPECT_GT(count("    TGraph \"Graph\" option \"l\""), 0);
   for (const char *t : {"Profile number", "Depth in water (mm)", "Dose (Gy)", "Fluency (Proton/mm"})
      EXPECT_TRUE(HasText(r, t)) << t;
}

// The planner's DVH canvas, saved beside the plan with --dvh: JSROOT finds
// the curves, the legend and its labels, the frame's titles.
TEST(JsrootDraw, DvhSavedByThePlanner)
{
   if (!HaveNode()) GTEST_SKIP() << "node is not installed: JSROOT cannot be run";
   ScratchDir dir;
   ASSERT_EQ(RunPlanner(dir, "--dvh --save plan.json"), 0);
   const DrawResult r = DrawWithJsroot(dir, dir.File("plan-dvh.json"));
   ASSERT_EQ(r.fStatus, 0);
   const std::vector<std::string> objects = Objects(r);
   auto count = [&](const std::string &line) { return std::count(objects.begin(), objects.end(), line); };
   EXPECT_EQ(count("pad TPS_dvh"), 1);
   EXPECT_EQ(count("  TGraph \"DVH01\" option \"al\""), 1);
   EXPECT_EQ(count("  TGraph \"DVH02\" option \"l\""), 1);
   EXPECT_EQ(count("  TGraph \"DVH03\" option \"l\""), 1);
   EXPECT_EQ(count("  TLegend \"\" option \"\""), 1);
   for (const char *t : {"TUMEUR 10-20 mm", "MOELLE 34-42 mm", "TUMEUR 60.5-72 mm", "Biological dose (Gy)",
                         "Volume (%)", "Cumulative dose-volume histograms"})
      EXPECT_TRUE(HasText(r, t)) << t;
}

// The side-by-side pictures: a PNG at the canvas's size.
TEST_F(PlanCanvas, JsrootPictureAsPng)
{
   if (!HaveNode()) GTEST_SKIP() << "node is not installed: JSROOT cannot be run";
   ScratchDir dir;
   const std::string json = dir.File("plan.json");
   ASSERT_GT(TBufferJSON::ExportToFile(json.c_str(), fCanvas), 0);
   const DrawResult r = DrawWithJsroot(dir, json, "plan.png");
   ASSERT_EQ(r.fStatus, 0);
   ASSERT_GT(r.fPicture.size(), 24u);
   EXPECT_EQ(r.fPicture.substr(0, 8), "\x89PNG\r\n\x1a\n");
   auto be32 = [&](std::size_t at) {
      return (UInt_t(UChar_t(r.fPicture[at])) << 24) | (UInt_t(UChar_t(r.fPicture[at + 1])) << 16) |
             (UInt_t(UChar_t(r.fPicture[at + 2])) << 8) | UInt_t(UChar_t(r.fPicture[at + 3]));
   };
   EXPECT_EQ(be32(16), fCanvas->GetWw());
   EXPECT_EQ(be32(20), fCanvas->GetWh());
}

TEST(JsrootDraw, BrokenFileIsAnErrorNotAPicture)
{
   if (!HaveNode()) GTEST_SKIP() << "node is not installed: JSROOT cannot be run";
   ScratchDir dir;
   dir.Write("broken.json", "{\"_typename\" : \"TCanvas\", ");
   const DrawResult r = DrawWithJsroot(dir, dir.File("broken.json"));
   EXPECT_EQ(r.fStatus, 1);
   EXPECT_TRUE(r.fPicture.empty());
}

} // namespace
