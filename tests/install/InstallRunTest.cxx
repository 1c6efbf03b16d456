// cmake --install into a scratch prefix gives a working installation: the
// programs, the run-time modules and the shipped data in place, nothing
// that points back into the build tree, and the programs saving pictures
// and showing their window with the build tree out of sight (a private
// mount namespace lays an empty directory over it).
#include <gtest/gtest.h>

#include "CommandOutput.h"
#include "XvfbSession.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class Installation : public XvfbSession {
public:
   Installation() : XvfbSession("install-run") {}

   static void SetUpTestSuite()
   {
      fgPrefix = new ScratchDir("install-prefix");
      int status = -1;
      fgLog = CommandOutput(std::string(CMAKE_COMMAND_PATH) + " --install '" BUILD_TREE "' --prefix '" +
                               fgPrefix->File("staged") + "' 2>&1",
                            &status);
      // The installation may be moved as a whole.
      if (status == 0) fs::rename(fgPrefix->File("staged"), fgPrefix->File("moved"));
      fgStatus = status;
   }
   static void TearDownTestSuite()
   {
      delete fgPrefix;
      fgPrefix = nullptr;
   }

   static std::string Prefix() { return fgPrefix->File("moved"); }
   static std::string Data() { return Prefix() + "/" DATA_DIR; }

   // The command line that runs argv with the build tree hidden.
   static std::vector<std::string> Hidden(const std::vector<std::string> &argv)
   {
      std::vector<std::string> all{"-rm", "sh", "-c", "mount -t tmpfs none '" BUILD_TREE "' && exec \"$@\"", "sh"};
      all.insert(all.end(), argv.begin(), argv.end());
      return all;
   }
   static std::string Quoted(const std::vector<std::string> &argv)
   {
      std::string line;
      for (const std::string &a : argv) line += " '" + a + "'";
      return line;
   }

   static ScratchDir *fgPrefix;
   static std::string fgLog;
   static int fgStatus;
};

ScratchDir *Installation::fgPrefix = nullptr;
std::string Installation::fgLog;
int Installation::fgStatus = -1;

TEST_F(Installation, PutsProgramsModulesAndDataInPlaceWithNoPathIntoTheBuildTree)
{
   ASSERT_EQ(fgStatus, 0) << fgLog;
   for (const char *program : {"doseplan", "casechart", "wormdb", "profilegen"})
      EXPECT_TRUE(fs::is_regular_file(Prefix() + "/bin/" + program)) << program;
   for (const char *module : {"libRootlitePainter.so", "libGuiGtk.so"})
      EXPECT_TRUE(fs::is_regular_file(Prefix() + "/" MODULE_DIR "/" + module)) << module;
   for (const char *data : {"data/Proton", "data/C12", "data/X", "examples/Worm_DB/Worm_0001"})
      EXPECT_TRUE(fs::is_directory(Data() + "/" + data)) << data;
   EXPECT_TRUE(fs::is_regular_file(Data() + "/examples/tumour_two.txt"));
   EXPECT_EQ(CommandOutput("grep -rlF '" BUILD_TREE "' '" + Prefix() + "/bin' '" + Prefix() + "/lib'"), "");
}

TEST_F(Installation, SavesPicturesWithTheBuildTreeHidden)
{
   ASSERT_EQ(fgStatus, 0) << fgLog;
   const struct {
      const char *name;
      std::vector<std::string> argv;
      const char *file, *magic;
   } runs[] = {
      {"doseplan --save png",
       {Prefix() + "/bin/doseplan", "IRRAD_P", Data() + "/examples/tumour_two.txt", "non", "--save", "plan.png"},
       "plan.png", "\x89PNG"},
      {"casechart --save pdf",
       {Prefix() + "/bin/casechart", Data() + "/examples/Worm_DB/Worm_0001", "BW", "-b", "--save", "crf.pdf"},
       "crf.pdf", "%PDF"},
   };
   for (const auto &run : runs) {
      SCOPED_TRACE(run.name);
      int status = -1;
      const std::string out = CommandOutput("cd '" + fWork.Path() + "' && WORM_TPS_DATA_DIR='" + Data() +
                                               "/data' unshare" + Quoted(Hidden(run.argv)) + " 2>&1",
                                            &status);
      EXPECT_EQ(status, 0) << out;
      EXPECT_EQ(ReadText(fWork.File(run.file)).rfind(run.magic, 0), 0u) << out;
   }
}

TEST_F(Installation, ShowsThePlanWindowWithTheBuildTreeHidden)
{
   ASSERT_EQ(fgStatus, 0) << fgLog;
   Launch("/usr/bin/unshare",
          Hidden({Prefix() + "/bin/doseplan", "IRRAD_P", Data() + "/examples/tumour_two.txt"}), fX.Name(),
          {{"WORM_TPS_DATA_DIR", Data() + "/data"}, {"NO_AT_BRIDGE", "1"}});
   fWindow = fX.WaitForWindow("TPS");
   ASSERT_NE(fWindow, 0u) << Err();
   // The window is mapped with the canvas; it quits on a close once the
   // plan is in it.
   for (int i = 0; i < 200 && Out().find("Chi2/ndf=") == std::string::npos; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
   std::this_thread::sleep_for(std::chrono::milliseconds(300));
   EXPECT_TRUE(fX.SendDelete(fWindow));
   EXPECT_EQ(WaitForExit(), 0) << Err();
   EXPECT_EQ(Err().find("cannot load"), std::string::npos) << Err();
}

} // namespace
