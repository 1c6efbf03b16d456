// Our JSON canvases read and drawn by JSROOT in node (tests/jsroot/draw.mjs):
// the file must parse, every reference must resolve to the object it
// stands for, and JSROOT must find the objects, options and texts of the
// scene that was saved.
#include "ScratchDir.h"

#include "TBufferJSON.h"
#include "TCanvas.h"
#include "TF1.h"
#include "TGraph.h"
#include "TH1F.h"
#include "THStack.h"
#include "TROOT.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct DrawResult {
   int fStatus = -1;
   std::vector<std::string> fLines;
   std::string fSvg;
};

Bool_t HaveNode()
{
   return std::string(JSROOT_NODE).size() > 0;
}

// Runs the JSROOT script on the file; its listing and the SVG it wrote.
DrawResult DrawWithJsroot(const ScratchDir &dir, const std::string &json)
{
   DrawResult result;
   const std::string svg = dir.File("jsroot.svg");
   const std::string command = std::string("'") + JSROOT_NODE + "' '" + JSROOT_DIR + "/draw.mjs' '" +
                               json + "' '" + svg + "'";
   FILE *pipe = popen(command.c_str(), "r");
   if (!pipe) return result;
   std::string out;
   std::array<char, 4096> buffer;
   while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
   const int raw = pclose(pipe);
   result.fStatus = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
   std::istringstream lines(out);
   for (std::string line; std::getline(lines, line);) result.fLines.push_back(line);
   std::ifstream in(svg);
   std::stringstream text;
   text << in.rdbuf();
   result.fSvg = text.str();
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
      weights->SetBit(TObject::kCanDelete);
      for (int i = 0; i < 5; ++i) weights->SetPoint(i, 10 + i, 0.5 + 0.3 * i);
      weights->SetName("profilesWeights");
      weights->SetMarkerStyle(20);
      weights->Draw("apl");
      weights->GetHistogram()->GetXaxis()->SetTitle("Profile number");
      weights->GetHistogram()->GetYaxis()->SetTitle("Fluency (Proton/mm^{2})");

      fCanvas->cd(2);
      fDose = new TH1F("hDose", "Dose", 50, 0, 250);
      fPhys = new TH1F("hPhys", "Phys", 50, 0, 250);
      for (int b = 1; b <= 50; ++b) {
         fDose->SetBinContent(b, b < 40 ? 50 + b : 10);
         fPhys->SetBinContent(b, b < 40 ? 40 + b : 5);
      }
      auto *stack = new THStack();
      stack->SetBit(TObject::kCanDelete);
      stack->Add(fDose, "l,hist");
      stack->Add(fPhys, "l,hist");
      stack->Draw("nostack");
      stack->GetHistogram()->GetXaxis()->SetTitle("Depth in water (mm)");
      stack->GetHistogram()->GetYaxis()->SetTitle("Relative Dose (%)");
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
      // The superscript of mm^{2} is a text of its own, as JSROOT sets it.
      EXPECT_NE(r.fSvg.find(">2</text><text fill=\"black\" font-size=\"15\" x=\""), std::string::npos);
      // The target's colour 433 (cyan) at width 5, the curve's 632 (red), markers of style 20.
      EXPECT_NE(r.fSvg.find("stroke: rgb(0, 205, 205); stroke-width: 5;"), std::string::npos);
      EXPECT_NE(r.fSvg.find("stroke: rgb(255, 0, 0)"), std::string::npos);
      EXPECT_NE(r.fSvg.find("a4,4,0,1,0,8,0"), std::string::npos);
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
   const std::string svgPlain = a.fSvg;
   const DrawResult b = DrawWithJsroot(dir, packed);
   ASSERT_EQ(a.fStatus, 0);
   ASSERT_EQ(b.fStatus, 0);
   EXPECT_EQ(a.fLines, b.fLines);
   EXPECT_EQ(svgPlain, b.fSvg);
}

TEST(JsrootDraw, BrokenFileIsAnErrorNotAPicture)
{
   if (!HaveNode()) GTEST_SKIP() << "node is not installed: JSROOT cannot be run";
   ScratchDir dir;
   dir.Write("broken.json", "{\"_typename\" : \"TCanvas\", ");
   const DrawResult r = DrawWithJsroot(dir, dir.File("broken.json"));
   EXPECT_EQ(r.fStatus, 1);
   EXPECT_TRUE(r.fSvg.empty());
}

} // namespace
