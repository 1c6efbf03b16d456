// The programs' canvases through our own TFile: each program saves its
// canvas as .root and as .json; the canvas read back from the .root file
// is the one saved, member for member (its JSON is the program's JSON),
// and it is a canvas like any other: it is drawn and saved again, as a
// picture the same as the program's and as the same JSON.
#include "CommandOutput.h"
#include "ScratchDir.h"

#include "TBox.h"
#include "TBufferJSON.h"
#include "TCanvas.h"
#include "TF1.h"
#include "TFile.h"
#include "TGraph.h"
#include "TGraph2D.h"
#include "TH1F.h"
#include "TKey.h"
#include "TLatex.h"
#include "TLegend.h"
#include "TLegendEntry.h"
#include "TLine.h"
#include "TList.h"
#include "TPaletteAxis.h"
#include "TPaveText.h"
#include "TROOT.h"
#include "TText.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

struct ProgramCase {
   const char *fName;
   const char *fCommand; // run in the scratch directory; OUT is replaced by the file
   const char *fCanvas;
   // What the program gives its canvas that a file does not keep, in ROOT
   // neither, made again before the picture (null: nothing).
   void (*fRestoreTransient)(TCanvas &canvas);
};

// The pad holding the first object of the class, depth first, and the object.
std::pair<TPad *, TObject *> FindInPads(TPad &pad, const char *className)
{
   for (TObject *obj : *pad.GetListOfPrimitives()) {
      if (std::string(obj->ClassName()) == className) return {&pad, obj};
      if (auto *sub = dynamic_cast<TPad *>(obj))
         if (auto found = FindInPads(*sub, className); found.second) return found;
   }
   return {nullptr, nullptr};
}

// The planner redraws the axes of the dose pad over its curves: a
// request of the paint (TPad::RedrawAxis), not a primitive.
void RedrawDoseAxes(TCanvas &canvas)
{
   auto *pad = dynamic_cast<TPad *>(canvas.FindObject("TPS_res_2"));
   ASSERT_NE(pad, nullptr);
   pad->RedrawAxis();
}

// The report's palette is drawn in the pad of the images with the frame
// histogram as its own (TPaletteAxis::SetHistogram), a pointer that ROOT
// does not stream.
void AttachPaletteToFrame(TCanvas &canvas)
{
   auto [pad, palette] = FindInPads(canvas, "TPaletteAxis");
   ASSERT_NE(palette, nullptr);
   auto *frame = dynamic_cast<TH1 *>(pad->FindObject("hTMP"));
   ASSERT_NE(frame, nullptr);
   static_cast<TPaletteAxis *>(palette)->SetHistogram(frame);
}

class ProgramCanvas : public testing::TestWithParam<ProgramCase> {};

std::string RunProgram(const ScratchDir &dir, const ProgramCase &c, const std::string &out)
{
   std::string command = std::string("cd '") + dir.Path() + "' && env -u DISPLAY WORM_TPS_DATA_DIR='" + SOURCE_DIR +
                         "/data' " + c.fCommand + " 2>&1";
   for (const auto &[from, to] : {std::pair<std::string, std::string>{"DOSEPLAN", DOSEPLAN_BIN},
                                  {"CASECHART", CASECHART_BIN}, {"SRC", SOURCE_DIR}, {"OUT", out}})
      for (std::size_t at; (at = command.find(from)) != std::string::npos;) command.replace(at, from.size(), to);
   int status = -1;
   const std::string output = CommandOutput(command, &status);
   EXPECT_EQ(status, 0) << output;
   return output;
}

// Where two texts part, with some of each from there ("" when equal).
std::string FirstDifference(const std::string &a, const std::string &b)
{
   std::size_t at = 0;
   while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
   if (at == a.size() && at == b.size()) return "";
   const std::size_t from = at > 80 ? at - 80 : 0;
   return "at " + std::to_string(at) + ":\n" + a.substr(from, 200) + "\n---\n" + b.substr(from, 200);
}

// The classes of the objects a JSON file holds.
std::set<std::string> TypeNames(const std::string &json)
{
   std::set<std::string> names;
   const std::regex type("\"_typename\" *: *\"([^\"]+)\"");
   for (auto it = std::sregex_iterator(json.begin(), json.end(), type); it != std::sregex_iterator(); ++it)
      names.insert((*it)[1]);
   return names;
}

TEST_P(ProgramCanvas, ReadBackEqualsTheSavedCanvas)
{
   const ProgramCase &c = GetParam();
   gROOT->SetBatch(kTRUE);
   ScratchDir dir;
   for (const char *out : {"out.root", "out.json", "out.png"}) RunProgram(dir, c, out);
   const std::string saved = ReadText(dir.File("out.json"));
   ASSERT_FALSE(saved.empty());

   TFile file(dir.File("out.root").c_str());
   ASSERT_TRUE(file.IsOpen());
   std::vector<std::string> keys;
   for (TObject *obj : *file.GetListOfKeys()) {
      const auto *key = static_cast<const TKey *>(obj);
      keys.push_back(std::string(key->GetClassName()) + " " + key->GetName() + ";" + std::to_string(key->GetCycle()));
   }
   EXPECT_EQ(keys, std::vector<std::string>{std::string("TCanvas ") + c.fCanvas + ";1"});
   std::set<std::string> infos;
   for (TObject *info : *file.GetStreamerInfoList()) infos.insert(info->GetName());
   for (const std::string &cls : TypeNames(saved)) EXPECT_EQ(infos.count(cls), 1u) << cls;

   std::unique_ptr<TCanvas> canvas(file.Get<TCanvas>(c.fCanvas));
   ASSERT_NE(canvas, nullptr);
   // The JSON's object references ("$ref") count the objects written, so
   // they are equal only if every object and every sharing came back.
   EXPECT_EQ(FirstDifference(TBufferJSON::ToJSON(canvas.get()).Data(), saved), "");

   // Drawn, it is a canvas of the session, saved again as the program saved it.
   canvas->Draw();
   canvas->Update();
   EXPECT_EQ(gROOT->GetListOfCanvases()->FindObject(c.fCanvas), canvas.get());
   testing::internal::CaptureStderr();
   canvas->SaveAs(dir.File("again.json").c_str());
   if (c.fRestoreTransient) c.fRestoreTransient(*canvas);
   canvas->SaveAs(dir.File("again.png").c_str());
   const std::string messages = testing::internal::GetCapturedStderr();
   EXPECT_NE(messages.find("again.png has been created"), std::string::npos) << messages;
   EXPECT_EQ(FirstDifference(ReadText(dir.File("again.json")), saved), "");
   const std::string picture = ReadText(dir.File("again.png"));
   EXPECT_GT(picture.size(), 1000u);
   EXPECT_TRUE(picture == ReadText(dir.File("out.png")));
}

// A canvas as the window saves it once painted (frames, title and
// statistics boxes made by the paint), with the classes the programs draw
// elsewhere: a legend whose entries refer to the objects in the pad, a
// pave of lines, texts, lines, boxes, a 2-D graph and a formula.
TEST(CanvasReadBack, PaintedCanvasOfEveryClassReadsBackEqual)
{
   gROOT->SetBatch(kTRUE);
   ScratchDir dir;
   TCanvas canvas("painted", "Every class", 700, 500);
   canvas.Divide(2, 1);
   canvas.cd(1);
   auto *h = new TH1F("dose", "Dose;depth;Gy", 20, 0, 10);
   h->SetBit(TObject::kCanDelete);
   for (Int_t i = 0; i < 50; ++i) h->Fill(0.2 * i, 1 + i % 3);
   h->Draw();
   auto *curve = new TGraph(3);
   curve->SetBit(TObject::kCanDelete);
   for (Int_t i = 0; i < 3; ++i) curve->SetPoint(i, 2 * i, 5 + i);
   curve->SetLineColor(kRed);
   curve->Draw("l");
   auto *target = new TF1("target", "[DoseTumeur]", 2, 6);
   target->SetBit(TObject::kCanDelete);
   target->SetParameter(0, 4);
   target->Draw("same");
   auto *legend = new TLegend(0.6, 0.6, 0.88, 0.88, "Legend");
   legend->SetBit(TObject::kCanDelete);
   legend->AddEntry(h, "dose", "l");
   legend->AddEntry(curve, "curve", "lp");
   legend->Draw();
   for (TObject *obj : std::initializer_list<TObject *>{new TText(1, 8, "text"), new TLatex(1, 7, "#beta^{2}"),
                                                         new TLine(0, 1, 10, 2), new TBox(6, 1, 7, 2)}) {
      obj->SetBit(TObject::kCanDelete);
      obj->Draw();
   }
   canvas.cd(2);
   auto *surface = new TGraph2D();
   surface->SetBit(TObject::kCanDelete);
   surface->SetName("surface");
   for (Int_t i = 0; i < 9; ++i) surface->SetPoint(i, i % 3, i / 3, (i % 3) * (i / 3));
   surface->Draw("colz");
   auto *notes = new TPaveText(0.1, 0.1, 0.5, 0.3, "NDC");
   notes->SetBit(TObject::kCanDelete);
   notes->AddText("first line");
   notes->AddLine(0, 0.5, 1, 0.5);
   notes->AddText("second line");
   notes->Draw();
   canvas.cd(0);
   testing::internal::CaptureStderr();
   canvas.SaveAs(dir.File("painted.png").c_str());
   canvas.SaveAs(dir.File("painted.root").c_str());
   testing::internal::GetCapturedStderr();
   const std::string saved = TBufferJSON::ToJSON(&canvas).Data();
   std::set<std::string> classes = TypeNames(saved);
   for (const char *cls : {"TFrame", "TPaveText", "TPaveStats", "TLegend", "TLegendEntry", "TText", "TLatex", "TLine",
                           "TBox", "TGraph2D", "TF1", "TH1F", "TGraph"})
      EXPECT_EQ(classes.count(cls), 1u) << cls;

   TFile file(dir.File("painted.root").c_str());
   std::unique_ptr<TCanvas> back(file.Get<TCanvas>("painted"));
   ASSERT_NE(back, nullptr);
   EXPECT_EQ(FirstDifference(TBufferJSON::ToJSON(back.get()).Data(), saved), "");
   // The legend's entries are the objects of the pad, not copies.
   auto *pad = dynamic_cast<TPad *>(back->GetListOfPrimitives()->First());
   ASSERT_NE(pad, nullptr);
   auto [legendPad, readLegend] = FindInPads(*back, "TLegend");
   ASSERT_EQ(legendPad, pad);
   std::vector<std::pair<std::string, TObject *>> entries;
   for (TObject *obj : *static_cast<TLegend *>(readLegend)->GetListOfPrimitives()) {
      auto *entry = static_cast<TLegendEntry *>(obj);
      entries.emplace_back(entry->GetLabel(), entry->GetObject());
   }
   const std::vector<std::pair<std::string, TObject *>> expected = {
      {"Legend", nullptr}, {"dose", pad->FindObject("dose")}, {"curve", pad->FindObject("Graph")}};
   EXPECT_EQ(entries, expected);
   EXPECT_NE(pad->FindObject("Graph"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
   Programs, ProgramCanvas,
   testing::Values(ProgramCase{"Plan", "DOSEPLAN IRRAD_P SRC/examples/tumour_two.txt non --save OUT", "TPS_res",
                               &RedrawDoseAxes},
                   ProgramCase{"CaseReport", "CASECHART SRC/examples/Worm_DB/Worm_0001 Col -b --save OUT",
                               "casechart", &AttachPaletteToFrame}),
   [](const testing::TestParamInfo<ProgramCase> &info) { return std::string(info.param.fName); });

} // namespace
