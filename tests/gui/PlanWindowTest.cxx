// The plan window of doseplan on a private X server, driven as a person
// would: with keys, the window's close request, the mouse, and checked on
// screenshots.
#include <gtest/gtest.h>

#include "ScratchDir.h"
#include "XServer.h"

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const std::string kSource = std::getenv("WORM_TPS_SOURCE_DIR") ? std::getenv("WORM_TPS_SOURCE_DIR") : ".";

std::string ReadText(const std::string &fileName)
{
   std::ifstream in(fileName, std::ios::binary);
   std::ostringstream text;
   text << in.rdbuf();
   return text.str();
}

// One doseplan run showing its plan on the test's X server.
class PlanWindow : public ::testing::Test {
public:
   void Start(const std::vector<std::string> &args = {"IRRAD_P", kSource + "/examples/tumour_two.txt"})
   {
      Launch(args, fX.Name());
      fWindow = fX.WaitForWindow("TPS");
      ASSERT_NE(fWindow, 0u) << ReadText(fWork.File(".stderr"));
      // The plan is drawn once the window is mapped and painted.
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      fX.Run("xdotool windowfocus --sync " + std::to_string(fWindow));
   }

   void Launch(const std::vector<std::string> &args, const std::string &display)
   {
      fPid = fork();
      if (fPid == 0) {
         if (chdir(fWork.Path().c_str()) != 0) _exit(126);
         const int out = open(".stdout", O_WRONLY | O_CREAT | O_TRUNC, 0644);
         const int err = open(".stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
         dup2(out, 1);
         dup2(err, 2);
         setenv("DISPLAY", display.c_str(), 1);
         // The file chooser keeps its settings in memory, not in dconf.
         setenv("GSETTINGS_BACKEND", "memory", 1);
         setenv("WORM_TPS_DATA_DIR", (kSource + "/data").c_str(), 1);
         std::vector<char *> argv{const_cast<char *>(DOSEPLAN_BIN)};
         for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
         argv.push_back(nullptr);
         execv(DOSEPLAN_BIN, argv.data());
         _exit(127);
      }
   }

   // The exit status, or -1 if the process did not end within 10 s.
   int WaitForExit()
   {
      for (int i = 0; i < 200; ++i) {
         int status = 0;
         if (waitpid(fPid, &status, WNOHANG) == fPid) {
            fPid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
         }
         std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      return -1;
   }

   void TearDown() override
   {
      if (fPid > 0) {
         kill(fPid, SIGKILL);
         waitpid(fPid, nullptr, 0);
      }
   }

   void Key(const std::string &keys) { fX.Run("xdotool key --clearmodifiers " + keys); }
   std::string Out() const { return ReadText(fWork.File(".stdout")); }
   std::string Err() const { return ReadText(fWork.File(".stderr")); }
   std::string Id() const { return std::to_string(fWindow); }

   XServer fX;
   ScratchDir fWork{"doseplan-window"};
   pid_t fPid = -1;
   unsigned long fWindow = 0;
};

int Field(const std::string &text, const std::string &name)
{
   std::smatch m;
   if (!std::regex_search(text, m, std::regex(name + ":\\s+(-?\\d+)"))) return -1;
   return std::stoi(m[1]);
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
   };
   for (const Case &c : cases) {
      SCOPED_TRACE(c.name);
      Start();
      c.act(*this);
      EXPECT_EQ(WaitForExit(), 0);
   }
}

TEST_F(PlanWindow, CtrlPSavesThePlan)
{
   Start();
   ASSERT_FALSE(fs::exists(fWork.File("Weights-IRRAD_P.txt")));
   fs::remove(fWork.File("DoseEBR-IRRAD_P.txt"));
   Key("ctrl+p");
   for (int i = 0; i < 100 && !fs::exists(fWork.File("DoseEBR-IRRAD_P.txt")); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
   EXPECT_TRUE(fs::exists(fWork.File("Weights-IRRAD_P.txt")));
   EXPECT_TRUE(fs::exists(fWork.File("DoseEBR-IRRAD_P.txt")));
   Key("q");
   EXPECT_EQ(WaitForExit(), 0);
   const std::string out = Out();
   const auto first = out.find("Chi2/ndf=");
   ASSERT_NE(first, std::string::npos);
   EXPECT_NE(out.find("Chi2/ndf=", first + 1), std::string::npos) << "no second fit line after Save plan";
}

TEST_F(PlanWindow, SaveAsWritesTheFileNamedInTheChooser)
{
   Start();
   const std::string pdf = fWork.File("saved.pdf");
   Key("ctrl+s");
   ASSERT_NE(fX.WaitForWindow("Save As"), 0u);
   Key("ctrl+a");
   fX.Run("xdotool type --delay 5 '" + pdf + "'");
   Key("Return");
   // the file is complete once its Info line is out
   const std::string info = "Info in <TCanvas::Print>: pdf file " + pdf + " has been created";
   for (int i = 0; i < 200 && Err().find(info) == std::string::npos; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
   ASSERT_TRUE(fs::exists(pdf));
   EXPECT_EQ(ReadText(pdf).substr(0, 5), "%PDF-");
   EXPECT_NE(Err().find("Info in <TCanvas::Print>: pdf file " + pdf + " has been created"), std::string::npos);
   fX.Run("xdotool windowfocus --sync " + Id());
   Key("q");
   EXPECT_EQ(WaitForExit(), 0);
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
