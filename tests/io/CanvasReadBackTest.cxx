// The programs' canvases through our own TFile: each program saves its
// canvas as .root and as .json; the canvas read back from the .root file
// is the one saved, member for member (its JSON is the program's JSON),
// and it is a canvas like any other: it is drawn and saved again, as a
// picture the same as the program's and as the same JSON.
#include "CommandOutput.h"
#include "ScratchDir.h"

#include "TBufferJSON.h"
#include "TCanvas.h"
#include "TFile.h"
#include "TKey.h"
#include "TList.h"
#include "TROOT.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

struct ProgramCase {
   const char *fName;
   const char *fCommand; // run in the scratch directory; OUT is replaced by the file
   const char *fCanvas;
};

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
   EXPECT_TRUE(std::string(TBufferJSON::ToJSON(canvas.get()).Data()) == saved);

   canvas->Draw();
   canvas->Update();
   EXPECT_EQ(gROOT->GetListOfCanvases()->FindObject(c.fCanvas), canvas.get());
   testing::internal::CaptureStderr();
   canvas->SaveAs(dir.File("again.json").c_str());
   canvas->SaveAs(dir.File("again.png").c_str());
   const std::string messages = testing::internal::GetCapturedStderr();
   EXPECT_NE(messages.find("again.png has been created"), std::string::npos) << messages;
   EXPECT_TRUE(ReadText(dir.File("again.json")) == saved);std::system(("cp " + dir.File("again.json") + " /tmp/i14r/" + c.fName + ".back.json; cp " + dir.File("out.json") + " /tmp/i14r/" + c.fName + ".json").c_str());
   const std::string picture = ReadText(dir.File("again.png"));
   EXPECT_GT(picture.size(), 1000u);
   EXPECT_TRUE(picture == ReadText(dir.File("out.png")));
}

INSTANTIATE_TEST_SUITE_P(
   Programs, ProgramCanvas,
   testing::Values(ProgramCase{"Plan", "DOSEPLAN IRRAD_P SRC/examples/tumour_two.txt non --save OUT", "TPS_res"},
                   ProgramCase{"CaseReport", "CASECHART SRC/examples/Worm_DB/Worm_0001 Col -b --save OUT",
                               "casechart"}),
   [](const testing::TestParamInfo<ProgramCase> &info) { return std::string(info.param.fName); });

} // namespace
