// The plan window of doseplan on a private X server, driven as a person
// would: with keys, the window's close request, the mouse, and checked on
// screenshots.
#include <gtest/gtest.h>

#include "CommandOutput.h"
#include "PngImage.h"
#include "XvfbSession.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const std::string kSource = std::getenv("WORM_TPS_SOURCE_DIR") ? std::getenv("WORM_TPS_SOURCE_DIR") : ".";

// One doseplan run showing its plan on the test's X server.
class PlanWindow : public XvfbSession {
public:
   PlanWindow() : XvfbSession("doseplan-window") {}

   void Start(const std::vector<std::string> &args = {"IRRAD_P", kSource + "/examples/tumour_two.txt"})
   {
      Launch(args, fX.Name());
      fWindow = fX.WaitForWindow("TPS");
      ASSERT_NE(fWindow, 0u) << ReadText(fWork.File(".stderr"));
      // The window is mapped when the canvas is made; the plan is in it
      // once the fit is printed, and on screen a moment later.
      for (int i = 0; i < 200 && Out().find("Chi2/ndf=") == std::string::npos; ++i)
         std::this_thread::sleep_for(std::chrono::milliseconds(50));
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      Focus();
   }

   // Keys reach the canvas, as in ROOT, only once the pointer has selected
   // something on it.
   void PointAtCanvas() { fX.Run("xdotool mousemove 1200 550 sleep 0.2"); }

   // Waits for the file Save plan writes last.
   bool WaitForFile(const std::string &name)
   {
      for (int i = 0; i < 100 && !fs::exists(name); ++i)
         std::this_thread::sleep_for(std::chrono::milliseconds(50));
      return fs::exists(name);
   }

   void Launch(const std::vector<std::string> &args, const std::string &display)
   {
      // The file chooser keeps its settings in memory, not in dconf.
      XvfbSession::Launch(DOSEPLAN_BIN, args, display,
                          {{"GSETTINGS_BACKEND", "memory"},
                           {"NO_AT_BRIDGE", "1"},
                           {"WORM_TPS_DATA_DIR", kSource + "/data"}});
   }
};

// A screenshot cropped to the window, read back as a PNG.
struct Picture {
   std::shared_ptr<const Png> fPng;
   bool Valid() const { return fPng && fPng->IsValid(); }
   bool Black(int x, int y) const
   {
      if (!Valid()) return false;
      const Rgb c = fPng->At(x, y);
      return c.r < 60 && c.g < 60 && c.b < 60;
   }
   // Whether the rows [y1, y2) hold different pixels in the two pictures.
   bool RowsDiffer(const Picture &other, int y1, int y2) const
   {
      if (!Valid() || !other.Valid()) return false;
      for (int y = y1; y < y2; ++y)
         for (int x = 0; x < fPng->Width(); ++x)
            if (!(fPng->At(x, y) == other.fPng->At(x, y))) return true;
      return false;
   }
};

Picture Capture(const XServer &x, const ScratchDir &dir, const std::string &name, int left, int top, int w, int h)
{
   const std::string png = dir.File(name + ".png"), crop = dir.File(name + "-crop.png");
   x.Screenshot(png);
   std::system(("convert '" + png + "' -crop " + std::to_string(w) + "x" + std::to_string(h) + "+" +
                std::to_string(left) + "+" + std::to_string(top) + " +repage '" + crop + "'")
                  .c_str());
   return {std::make_shared<const Png>(crop)};
}

// The plan window's place and size on the screen.
const int kPlanLeft = 600, kPlanTop = 100, kPlanWidth = 1200, kPlanHeight = 900;

// The highest weight marker of the plan window (a full circle: a black
// 5 x 5 square at its centre in the upper half, once painted) and the row
// of the lowest ones, which sit on the frame's bottom (weight 0). `before`
// is the screenshot they were found on.
struct Marker {
   int fX = -1, fY = 0, fZeroY = -1;
};

Marker FindHighestMarker(const XServer &x, const ScratchDir &dir, Picture &before)
{
   Marker m;
   for (int attempt = 0; attempt < 20 && m.fX < 0; ++attempt) {
      if (attempt) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      before = Capture(x, dir, "before", kPlanLeft, kPlanTop, kPlanWidth, kPlanHeight);
      m.fY = kPlanHeight;
      m.fZeroY = -1;
      for (int y = 2; y < kPlanHeight / 2; ++y)
         for (int px = 2; px < kPlanWidth - 2; ++px) {
            bool full = true;
            for (int dy = -2; dy <= 2 && full; ++dy)
               for (int dx = -2; dx <= 2 && full; ++dx) full = before.Black(px + dx, y + dy);
            if (!full) continue;
            if (y < m.fY) {
               m.fX = px;
               m.fY = y;
            }
            m.fZeroY = std::max(m.fZeroY, y);
         }
   }
   return m;
}

// Drags the marker with button 1 to 25 pixels below the frame's bottom.
void DragBelowZero(const XServer &x, const Marker &m)
{
   const std::string at = std::to_string(kPlanLeft + m.fX) + " ", down = std::to_string(kPlanTop + m.fZeroY + 25);
   x.Run("xdotool mousemove " + at + std::to_string(kPlanTop + m.fY) + " mousedown 1 mousemove " + at +
         std::to_string(kPlanTop + (m.fY + m.fZeroY) / 2) + " mousemove " + at + down + " mouseup 1");
}

// The weights written by Save plan, profile number to weight.
std::map<int, double> Weights(const std::string &fileName)
{
   std::map<int, double> weights;
   std::ifstream in(fileName);
   std::string line;
   while (std::getline(in, line)) {
      const auto eq = line.find("profile_number=");
      if (eq != std::string::npos) weights[std::stoi(line.substr(eq + 15))] = std::stod(line);
   }
   return weights;
}

TEST_F(PlanWindow, OpensAtTheCanvasPlaceAndSizeWithItsTitle)
{
   Start();
   const std::string info = fX.Run("xwininfo -id " + Id());
   EXPECT_NE(info.find("\"TPS\""), std::string::npos) << info;
   EXPECT_EQ(Field(info, "Absolute upper-left X"), 600);
   EXPECT_EQ(Field(info, "Absolute upper-left Y"), 100);
   EXPECT_EQ(Field(info, "Width"), 1200);
   EXPECT_EQ(Field(info, "Height"), 900);
   EXPECT_EQ(fX.Run("xdotool search --name '^DVH$'"), "") << "a DVH window without --dvh";
   Key("q");
   EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(PlanWindow, QuittingAndClosingEndTheProcessWithStatusZero)
{
   struct Case {
      const char *name;
      std::function<void(PlanWindow &)> act;
   };
   const Case cases[] = {
      {"q", [](PlanWindow &t) { t.Key("q"); }},
      {"Ctrl+Q", [](PlanWindow &t) { t.Key("ctrl+q"); }},
      {"close request", [](PlanWindow &t) { EXPECT_TRUE(t.fX.SendDelete(t.fWindow)); }},
      // File > Close Canvas, the second entry: it emits CloseWindow() too.
      {"Close Canvas", [](PlanWindow &t) { t.fX.Run("xdotool mousemove 618 112 click 1 sleep 0.3 key Down Down Return"); }},
   };
   for (const Case &c : cases) {
      SCOPED_TRACE(c.name);
      Start();
      c.act(*this);
      EXPECT_EQ(WaitForExit(), 0);
   }
}

// Save plan by its key with the pointer on the canvas, and from the Plan
// menu, which the program added to the mapped window.
TEST_F(PlanWindow, CtrlPAndThePlanMenuSaveThePlan)
{
   struct Case {
      const char *name;
      std::function<void(PlanWindow &)> act;
   };
   const Case cases[] = {
      {"Ctrl+P", [](PlanWindow &t) {
          t.PointAtCanvas();
          t.Key("ctrl+p");
       }},
      {"Plan > Save plan", [](PlanWindow &t) {
          // the third title of the menu bar, after File and View
          t.fX.Run("xdotool mousemove 710 112 click 1 sleep 0.3 key Down Return");
       }},
   };
   for (const Case &c : cases) {
      SCOPED_TRACE(c.name);
      Start();
      ASSERT_FALSE(fs::exists(fWork.File("Weights-IRRAD_P.txt")));
      fs::remove(fWork.File("DoseEBR-IRRAD_P.txt"));
      c.act(*this);
      EXPECT_TRUE(WaitForFile(fWork.File("DoseEBR-IRRAD_P.txt")));
      EXPECT_TRUE(fs::exists(fWork.File("Weights-IRRAD_P.txt")));
      Focus();
      Key("q");
      EXPECT_EQ(WaitForExit(), 0);
      const std::string out = Out();
      const auto first = out.find("Chi2/ndf=");
      ASSERT_NE(first, std::string::npos);
      EXPECT_NE(out.find("Chi2/ndf=", first + 1), std::string::npos) << "no second fit line after Save plan";
      fs::remove(fWork.File("Weights-IRRAD_P.txt"));
   }
}

// The largest weight's marker (a full circle, the highest one in the upper
// pad) is dragged below the frame: on release that weight is 0, the dose
// curves of the lower pad follow, and Save plan writes the edited weights.
TEST_F(PlanWindow, DraggingAWeightBelowZeroEditsThePlan)
{
   Start();
   PointAtCanvas();
   Key("ctrl+p");
   const std::string weightsFile = fWork.File("Weights-IRRAD_P.txt");
   for (int i = 0; i < 100 && !fs::exists(weightsFile); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
   const std::map<int, double> fitted = Weights(weightsFile);
   ASSERT_FALSE(fitted.empty());
   int largest = fitted.begin()->first;
   for (const auto &[profile, weight] : fitted)
      if (weight > fitted.at(largest)) largest = profile;

   const int left = kPlanLeft, top = kPlanTop, width = kPlanWidth, height = kPlanHeight;
   Picture before;
   const Marker marker = FindHighestMarker(fX, fWork, before);
   ASSERT_GT(marker.fX, 0) << "no marker found";
   ASSERT_GT(marker.fZeroY, marker.fY);
   DragBelowZero(fX, marker);
   Picture after;
   for (int attempt = 0; attempt < 20; ++attempt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      after = Capture(fX, fWork, "after", left, top, width, height);
      if (before.RowsDiffer(after, height / 2 + 60, height - 60)) break;
   }
   EXPECT_FALSE(before.RowsDiffer(after, 0, 20)) << "the menu bar changed";
   EXPECT_TRUE(before.RowsDiffer(after, height / 2 + 60, height - 60)) << "the dose curves did not follow";

   fs::remove(weightsFile);
   Key("ctrl+p");
   for (int i = 0; i < 100 && !fs::exists(weightsFile); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
   std::map<int, double> edited = Weights(weightsFile);
   // A weight of 0 has no line; every other weight is kept as fitted.
   EXPECT_EQ(edited.count(largest), 0u);
   std::map<int, double> expected = fitted;
   expected.erase(largest);
   EXPECT_EQ(edited, expected);
   Key("q");
   EXPECT_EQ(WaitForExit(), 0);
}

// With --dvh the DVH opens in its own window beside the plan's; a weight
// dragged in the plan window repaints it at once and prints the statistics
// again, and Save plan writes the DVH table too.
TEST_F(PlanWindow, DvhWindowFollowsADraggedWeight)
{
   Start({"IRRAD_P", kSource + "/examples/tumour_two.txt", "--dvh"});
   const unsigned long dvh = fX.WaitForWindow("DVH");
   ASSERT_NE(dvh, 0u) << Err();
   const std::string info = fX.Run("xwininfo -id " + std::to_string(dvh));
   EXPECT_NE(info.find("\"DVH\""), std::string::npos) << info;
   EXPECT_EQ(Field(info, "Absolute upper-left X"), 0);
   EXPECT_EQ(Field(info, "Absolute upper-left Y"), 100);
   EXPECT_EQ(Field(info, "Width"), 600);
   EXPECT_EQ(Field(info, "Height"), 500);

   auto dvhLines = [&] {
      std::vector<std::string> lines;
      std::istringstream out(Out());
      for (std::string line; std::getline(out, line);)
         if (line.rfind("DVH ", 0) == 0) lines.push_back(line);
      return lines;
   };
   const std::vector<std::string> fitted = dvhLines();
   ASSERT_EQ(fitted.size(), 3u) << Out();
   // The curves are painted once the tumours' cyan is in the window.
   auto painted = [](const Picture &p) {
      for (int y = 0; p.Valid() && y < p.fPng->Height(); ++y)
         for (int x = 0; x < p.fPng->Width(); ++x)
            if (Is(p.fPng->At(x, y), 0, 204, 204, 20)) return true;
      return false;
   };
   Picture dvhBefore;
   for (int attempt = 0; attempt < 20 && !painted(dvhBefore); ++attempt) {
      if (attempt) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      dvhBefore = Capture(fX, fWork, "dvh-before", 0, 100, 600, 500);
   }
   ASSERT_TRUE(painted(dvhBefore));

   Picture plan;
   const Marker marker = FindHighestMarker(fX, fWork, plan);
   ASSERT_GT(marker.fX, 0) << "no marker found";
   DragBelowZero(fX, marker);
   for (int i = 0; i < 100 && dvhLines().size() < 6; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
   const std::vector<std::string> edited = dvhLines();
   ASSERT_EQ(edited.size(), 6u) << Out();
   // One weight less: the statistics of some organ change.
   EXPECT_NE(std::vector<std::string>(edited.begin() + 3, edited.end()), fitted);
   Picture dvhAfter;
   for (int attempt = 0; attempt < 20; ++attempt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      dvhAfter = Capture(fX, fWork, "dvh-after", 0, 100, 600, 500);
      if (dvhBefore.RowsDiffer(dvhAfter, 30, 490)) break;
   }
   EXPECT_TRUE(dvhBefore.RowsDiffer(dvhAfter, 30, 490)) << "the DVH window did not follow";
   EXPECT_FALSE(dvhBefore.RowsDiffer(dvhAfter, 0, 20)) << "the menu bar changed";

   const std::string table = fWork.File("DVH-IRRAD_P.txt");
   ASSERT_TRUE(fs::exists(table));
   fs::remove(table);
   Focus();
   Key("ctrl+p");
   for (int i = 0; i < 100 && !fs::exists(table); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
   EXPECT_TRUE(fs::exists(table));
   for (int i = 0; i < 100 && dvhLines().size() < 9; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
   EXPECT_EQ(dvhLines().size(), 9u) << "Save plan prints the statistics after its fit line";

   // Closing the DVH window leaves the plan, whose drags still print the
   // statistics.
   EXPECT_TRUE(fX.SendDelete(dvh));
   for (int i = 0; i < 50 && fX.Run("xdotool search --name '^DVH$'") != ""; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
   EXPECT_EQ(fX.Run("xdotool search --name '^DVH$'"), "");
   const Marker next = FindHighestMarker(fX, fWork, plan);
   ASSERT_GT(next.fX, 0) << "no marker found";
   DragBelowZero(fX, next);
   for (int i = 0; i < 100 && dvhLines().size() < 12; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
   EXPECT_EQ(dvhLines().size(), 12u) << Out();
   Focus();
   Key("q");
   EXPECT_EQ(WaitForExit(), 0);
}

// The chooser's name decides the format: a PDF, or a ROOT file that JSROOT
// reads with the canvas under its name.
TEST_F(PlanWindow, SaveAsWritesTheFileNamedInTheChooser)
{
   struct Case {
      const char *fFile;
      const char *fInfo; // the Info line printed once the file is complete
      std::function<void(const std::string &file)> fCheck;
   };
   const std::vector<Case> cases = {
      {"saved.pdf", "Info in <TCanvas::Print>: pdf file %s has been created",
       [](const std::string &file) { EXPECT_EQ(ReadText(file).substr(0, 5), "%PDF-"); }},
      {"saved.root", "Info in <TCanvas::SaveAs>: ROOT file %s has been created",
       [](const std::string &file) {
          EXPECT_EQ(ReadText(file).substr(0, 4), "root");
          if (std::string(JSROOT_NODE).empty()) return; // no node: JSROOT cannot be run
          int status = -1;
          const std::string dump = CommandOutput(
             std::string("'") + JSROOT_NODE + "' '" + JSROOT_DIR + "/dump.mjs' '" + file + "'", &status);
          EXPECT_EQ(status, 0);
          EXPECT_EQ(dump.substr(0, dump.find('\n')), "key TCanvas TPS_res;1 TPS") << dump;
          // As painted in the window: the pads have their frames.
          EXPECT_NE(dump.find("\ncanvas TPS_res\n  TPad \"TPS_res_1\" option \"\"\n    TFrame \"\" option \"\"\n"
                              "    TGraph \"profilesWeights\" option \"apl\"\n"),
                    std::string::npos)
             << dump;
       }},
   };
   for (const Case &c : cases) {
      SCOPED_TRACE(c.fFile);
      Start();
      const std::string file = fWork.File(c.fFile);
      Key("ctrl+s");
      ASSERT_NE(fX.WaitForWindow("Save As"), 0u);
      Key("ctrl+a");
      fX.Run("xdotool type --delay 5 '" + file + "'");
      Key("Return");
      // The file may exist before it is complete; it is once the Info line is printed.
      char info[512];
      std::snprintf(info, sizeof info, c.fInfo, file.c_str());
      for (int i = 0; i < 100 && Err().find(info) == std::string::npos; ++i)
         std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ASSERT_TRUE(fs::exists(file)) << Err();
      EXPECT_NE(Err().find(info), std::string::npos) << Err();
      c.fCheck(file);
      fX.Run("xdotool windowfocus --sync " + Id());
      Key("q");
      EXPECT_EQ(WaitForExit(), 0);
   }
}

// A display is there, but the run may not or cannot use it.
TEST_F(PlanWindow, NoWindowInBatchModeOrOnADisplayThatCannotBeOpened)
{
   struct Case {
      const char *name;
      std::vector<std::string> args;
      std::string display;
   };
   const std::string tumours = kSource + "/examples/tumour_two.txt";
   const Case cases[] = {
      {"-b", {"IRRAD_P", tumours, "OUI", "-b"}, fX.Name()},
      {"display without a server", {"IRRAD_P", tumours}, ":59999"},
   };
   for (const Case &c : cases) {
      SCOPED_TRACE(c.name);
      Launch(c.args, c.display);
      EXPECT_EQ(WaitForExit(), 0);
      EXPECT_EQ(Err(), "No display available: the plan is not shown.\n");
      EXPECT_TRUE(fs::exists(fWork.File("DoseEBR-IRRAD_P.txt")));
      EXPECT_EQ(fX.Run("xdotool search --name '^TPS$'"), "");
   }
}

} // namespace
