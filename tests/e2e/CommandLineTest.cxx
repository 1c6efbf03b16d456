// Both programs as a person at a shell meets them: the exit status and
// what goes to each stream in every command form, a full file system, and
// Ctrl+C in the middle of a long export.
#include <gtest/gtest.h>

#include "CommandOutput.h"
#include "ResultFixture.h"
#include "ScratchDir.h"

#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kSource = WORM_TPS_SOURCE_DIR;
const std::string kData = kSource + "/tests/doseplan/fixtures/data";

struct ShellRun {
   int fStatus = -1;
   std::string fOut, fErr;
};

std::string LastLine(const std::string& text)
{
   std::istringstream in(text);
   std::string line, last;
   while (std::getline(in, line))
      last = line;
   return last;
}

/// Runs a command line in `cwd`, without a display and with no input.
ShellRun Shell(const std::string& cwd, const std::string& command)
{
   ScratchDir streams("command-line-streams");
   const std::string line = "cd '" + cwd + "' && env -u DISPLAY WORM_TPS_DATA_DIR='" + kData + "' timeout 60 " +
                            command + " </dev/null >'" + streams.File("out") + "' 2>'" + streams.File("err") + "'";
   ShellRun run;
   const int raw = std::system(line.c_str());
   run.fStatus = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
   run.fOut = ReadText(streams.File("out"));
   run.fErr = ReadText(streams.File("err"));
   return run;
}

/// A working directory with what both programs read: a tumour file, a worm
/// database of worms 1 and 9, an empty result directory, the measurement
/// tables; and files that are a full device.
class Workdir : public ScratchDir {
public:
   Workdir() : ScratchDir("command-line-e2e")
   {
      fs::copy_file(kSource + "/tests/doseplan/fixtures/tumour_mixed.txt", File("tumour_mixed.txt"));
      fs::create_directories(File("Worm_DB"));
      for (const char* worm : {"Worm_0001", "Worm_0009"})
         fs::copy(kSource + "/examples/Worm_DB/Worm_0001", File("Worm_DB/") + worm, fs::copy_options::recursive);
      fs::create_directory(File("empty"));
      for (const char* table : {"cellEvol.txt", "degIrrad.txt"})
         fs::copy_file(kSource + "/examples/" + table, File(table));
      for (const char* full : {"full.pdf", "full.png", "CRF_Worm_0009.pdf"})
         fs::create_symlink("/dev/full", File(full));
   }
};

const std::string kDoseplan = std::string("'") + DOSEPLAN_BIN + "' ";
const std::string kCasechart = std::string("'") + CASECHART_BIN + "' ";

} // namespace

// Every form: its status, a line it prints on standard output, and the last
// line on standard error (empty: nothing there). Help and version are
// answered on standard output; the line that explains a non-zero status is
// on standard error; -b is the framework's wherever it stands.
TEST(CommandLine, StatusAndStreamsOfEveryForm)
{
   struct Case {
      std::string fCommand;
      int fStatus;
      std::string fOutHas; // empty: nothing on standard output
      std::string fErrLast;
   };
   const std::string planUsage =
      "Usage: doseplan IRRAD_P|IRRAD_C|IRRAD_X tumourFile [display: OUI (default) or NON] [--save FILE]";
   const std::string noPlanDisplay = "No display available: the plan is not shown.";
   const std::string noReportDisplay = "No display available: the case report is not shown.";
   const Case cases[] = {
      {kDoseplan + "--help", 0, planUsage, ""},
      {kDoseplan + "IRRAD_P -h", 0, planUsage, ""},
      {kDoseplan + "--version", 0, "doseplan " WORM_TPS_VERSION "\n", ""},
      {kDoseplan, 2, "0 -> ", planUsage},
      {kDoseplan + "IRRAD_P tumour_mixed.txt non --save", 2, "0 -> ", planUsage},
      {kDoseplan + "-b IRRAD_P tumour_mixed.txt", 0, "Irradiation     : IRRAD_P\n", noPlanDisplay},
      {kDoseplan + "IRRAD_P -b tumour_mixed.txt non", 0, "display         : non\n", ""},
      {kDoseplan + "IRRAD_Z tumour_mixed.txt non", 1, "Irradiation     : IRRAD_Z\n",
       "Unknown irradiation type \"IRRAD_Z\": use IRRAD_P, IRRAD_C or IRRAD_X."},
      {kDoseplan + "IRRAD_P absent.txt non", 1, "fichier tumeurs : absent.txt\n",
       "Cannot read tumour file \"absent.txt\"."},
      {kDoseplan + "IRRAD_P tumour_mixed.txt non --save plan.xyz", 1, "Chi2/ndf=",
       "Error in <TCanvas::SaveAs>: cannot save plan.xyz: unknown file format"},
      {kDoseplan + "IRRAD_P tumour_mixed.txt non --save none/plan.pdf", 1, "Chi2/ndf=",
       "ERROR in TPDF::Open: Cannot open file:none/plan.pdf"},
      {kDoseplan + "IRRAD_P tumour_mixed.txt non --save full.pdf", 1, "Chi2/ndf=",
       "SysError in <TPDF::Close>: error writing file full.pdf (No space left on device)"},

      {kCasechart + "--help", 0, "Usage: casechart DIR", ""},
      {kCasechart + "--worm 1 -h", 0, "Usage: casechart DIR", ""},
      {kCasechart + "--version", 0, "casechart " WORM_TPS_VERSION "\n", ""},
      {kCasechart + "--bogus", 2, "", "       casechart --headers RESULT_DIR"},
      {kCasechart + "Worm_DB/Worm_0001 -b", 0, "Color palette : BW\n", ""},
      {kCasechart + "-b Worm_DB/Worm_0001 Col", 0, "Color palette : Col\n", ""},
      {kCasechart + "Worm_DB/Worm_0001", 0, "Color palette : BW\n", noReportDisplay},
      {kCasechart + "absent -b", 1, "Color palette : BW\n", "Cannot list result directory \"absent\"."},
      {kCasechart + "empty -b", 0, "Color palette : BW\n", "No result file in \"empty\"."},
      {kCasechart + "Worm_DB/Worm_0001 Col -b --save x.xyz", 1, "Color palette : Col\n",
       "Error in <TCanvas::SaveAs>: cannot save x.xyz: unknown file format"},
      {kCasechart + "Worm_DB/Worm_0001 Col -b --save /nonexistent/x.pdf", 1, "Color palette : Col\n",
       "ERROR in TPDF::Open: Cannot open file:/nonexistent/x.pdf"},
      {kCasechart + "Worm_DB/Worm_0001 Col -b --save full.pdf", 1, "Color palette : Col\n",
       "SysError in <TPDF::Close>: error writing file full.pdf (No space left on device)"},
      {kCasechart + "--worm 1 -b --save", 0, "Lecture protocole...\n",
       "Info in <TCanvas::Print>: pdf file CRF_Worm_0001.pdf has been created"},
      {kCasechart + "--worm 9 --save -b", 1, "Lecture protocole...\n",
       "SysError in <TPDF::Close>: error writing file CRF_Worm_0009.pdf (No space left on device)"},
      {kCasechart + "--worm 2 --save -b", 1, "", "Cannot list result directory \"Worm_DB/Worm_0002\"."},
      {kCasechart + "--worm 2", 1, "", noReportDisplay},
      {kCasechart + "--worms 1 2 --save -b", 1, "Lecture protocole...\n",
       "Cannot list result directory \"Worm_DB/Worm_0002\"."},
      {kCasechart + "-b --cells-tree cellEvol.txt", 0, "*    Row   *", ""},
      {kCasechart + "--cells-tree cellEvol.txt -b --save full.png", 1, "*    Row   *",
       "Error in <TASImage::WriteImage>: error writing file full.png"},
      {kCasechart + "--damage-tree degIrrad.txt -b --save d.json", 0, "*    Row   *",
       "Info in <TCanvas::SaveAs>: ROOT file d.json has been created"},
      {kCasechart + "--headers absent", 1, "", "Cannot list result directory \"absent\"."},
      {kCasechart + "--headers Worm_DB/Worm_0001 -b", 0, "Results with ID CT_IMAGE\n", ""},

      {std::string("'") + WORMDB_BIN + "' --help", 0, "usage: wormdb", ""},
      {std::string("'") + PROFILEGEN_BIN + "' --help", 0, "usage: profilegen OUTDIR", ""},
      {std::string("'") + PROFILEGEN_BIN + "' --version", 0, "profilegen " WORM_TPS_VERSION "\n", ""},
   };
   for (const Case& c : cases) {
      SCOPED_TRACE(c.fCommand);
      Workdir work;
      const ShellRun run = Shell(work.Path(), c.fCommand);
      EXPECT_EQ(run.fStatus, c.fStatus) << run.fErr;
      if (c.fOutHas.empty())
         EXPECT_EQ(run.fOut, "");
      else
         EXPECT_NE(run.fOut.find(c.fOutHas), std::string::npos) << run.fOut;
      EXPECT_EQ(LastLine(run.fErr), c.fErrLast) << run.fErr;
      // help is not an output folder
      EXPECT_FALSE(fs::exists(work.File("--help")));
   }
}

namespace {

/// A small tmpfs mounted over a scratch directory, for as long as it lives.
class SmallFileSystem : public ScratchDir {
public:
   explicit SmallFileSystem(const char* size) : ScratchDir("full-fs")
   {
      const std::string options = std::string("size=") + size;
      fMounted = ::mount("tmpfs", Path().c_str(), "tmpfs", 0, options.c_str()) == 0;
      if (!fMounted)
         fError = std::strerror(errno);
   }
   ~SmallFileSystem()
   {
      if (fMounted)
         ::umount(Path().c_str());
   }
   bool Mounted() const { return fMounted; }
   const std::string& Error() const { return fError; }
   /// Takes all of the space but `free` bytes.
   void Fill(std::size_t free) const
   {
      const std::string zeros(4096, '\0');
      std::ofstream filler(File("filler"), std::ios::binary);
      while (filler.write(zeros.data(), zeros.size()))
         ;
      filler.close();
      fs::resize_file(File("filler"), fs::file_size(File("filler")) - free);
   }
   std::vector<std::string> Names() const
   {
      std::vector<std::string> names;
      for (const auto& entry : fs::directory_iterator(Path()))
         names.push_back(entry.path().filename().string());
      std::sort(names.begin(), names.end());
      return names;
   }

private:
   bool fMounted = false;
   std::string fError;
};

} // namespace

// A full disk: whatever cannot be written whole is not written at all, the
// run says why on standard error, announces nothing, and exits 1; a file of
// that name written before stays as it was; no temporary is left.
TEST(CommandLine, AFullFileSystemLeavesNoCutFile)
{
   struct Case {
      std::string fCommand;
      std::size_t fFree;              // bytes left free
      std::vector<std::string> fKept; // the files written before the failure
      std::string fErrLast;
   };
   const std::string plan = kDoseplan + "IRRAD_P '" + kSource + "/tests/doseplan/fixtures/tumour_mixed.txt' non ";
   const Case cases[] = {
      {plan, 0, {}, "Cannot write file \"DoseEBR-IRRAD_P.txt\"."},
      {plan + "--save plan.pdf", 8192, {"DoseEBR-IRRAD_P.txt"},
       "SysError in <TPDF::Close>: error writing file plan.pdf (No space left on device)"},
      {plan + "--save plan.png", 8192, {"DoseEBR-IRRAD_P.txt"},
       "Error in <TASImage::WriteImage>: error writing file plan.png"},
      {plan + "--save plan.svg", 8192, {"DoseEBR-IRRAD_P.txt"},
       "SysError in <TSVG::Close>: error writing file plan.svg (No space left on device)"},
      {plan + "--save plan.eps", 8192, {"DoseEBR-IRRAD_P.txt"},
       "SysError in <TPostScript::Close>: error writing file plan.eps (No space left on device)"},
      {plan + "--save plan.ps", 8192, {"DoseEBR-IRRAD_P.txt"},
       "SysError in <TPostScript::Close>: error writing file plan.ps (No space left on device)"},
      {plan + "--save plan.json", 8192, {"DoseEBR-IRRAD_P.txt"},
       "SysError in <TBufferJSON::ExportToFile>: error writing file plan.json (No space left on device)"},
      {kCasechart + "--worms 1 3 --save -b", 0, {},
       "SysError in <TPDF::Close>: error writing file CRF_Worm_0003.pdf (No space left on device)"},
   };
   for (const Case& c : cases) {
      SCOPED_TRACE(c.fCommand);
      SmallFileSystem disk("64k");
      if (!disk.Mounted())
         GTEST_SKIP() << "no tmpfs can be mounted here (" << disk.Error() << "): needs root or CAP_SYS_ADMIN";
      // the earlier picture of that name, which a failed save must keep
      std::ofstream(disk.File("plan.pdf")) << "the earlier plan\n";
      fs::create_directory_symlink(kSource + "/examples/Worm_DB", disk.File("Worm_DB"));
      disk.Fill(c.fFree);
      const ShellRun run = Shell(disk.Path(), c.fCommand);
      EXPECT_EQ(run.fStatus, 1) << run.fErr;
      EXPECT_EQ(run.fErr.find("has been created"), std::string::npos) << run.fErr;
      EXPECT_EQ(LastLine(run.fErr), c.fErrLast) << run.fErr;
      std::vector<std::string> names = c.fKept;
      names.insert(names.end(), {"Worm_DB", "filler", "plan.pdf"});
      std::sort(names.begin(), names.end());
      EXPECT_EQ(disk.Names(), names);
      EXPECT_EQ(ReadText(disk.File("plan.pdf")), "the earlier plan\n");
   }
}

// Ctrl+C while a large report is exported: the file being written goes,
// the break line is printed, and the status is 130.
TEST(CommandLine, AnInterruptDuringAnExportLeavesNoCutFile)
{
   ScratchDir dir;
   std::string ct;
   for (int depth = 1; depth <= 40; ++depth)
      ct += (depth == 1 ? "`-- Data : Profondeur : " : "Profondeur : ") + std::to_string(depth) + " -> " +
            std::to_string(10 * depth) + "\n";
   char name[64];
   for (int i = 1; i <= 4000; ++i) {
      std::snprintf(name, sizeof(name), "Worm_DB/Worm_0001/result-evt%05d.txt", i);
      dir.Write(name, ResultHeader("CT_IMAGE", std::to_string(i * 0.25)) + ct);
   }
   const std::string err = dir.File("err");
   const pid_t pid = fork();
   ASSERT_GE(pid, 0);
   if (pid == 0) {
      if (chdir(dir.Path().c_str()) != 0)
         _exit(127);
      freopen("/dev/null", "w", stdout);
      freopen(err.c_str(), "w", stderr);
      unsetenv("DISPLAY");
      execl(CASECHART_BIN, CASECHART_BIN, "--worm", "1", "--save", "-b", static_cast<char*>(nullptr));
      _exit(127);
   }
   // the temporary beside the report's name shows the export under way
   bool writing = false;
   for (int i = 0; i < 60000 && !writing; ++i) {
      for (const auto& entry : fs::directory_iterator(dir.Path()))
         writing = writing || entry.path().filename().string().rfind(".CRF_Worm_0001.pdf.", 0) == 0;
      if (!writing)
         std::this_thread::sleep_for(std::chrono::microseconds(500));
   }
   ASSERT_TRUE(writing);
   ASSERT_EQ(kill(pid, SIGINT), 0);
   int status = 0;
   ASSERT_EQ(waitpid(pid, &status, 0), pid);
   ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
   EXPECT_EQ(WEXITSTATUS(status), 130);
   EXPECT_EQ(LastLine(ReadText(err)), " *** Break *** keyboard interrupt");
   for (const auto& entry : fs::directory_iterator(dir.Path()))
      EXPECT_EQ(entry.path().filename().string().find("CRF_Worm_0001"), std::string::npos) << entry.path();
}

// At a terminal each wait of a range asks for Enter; the end of input
// (Ctrl+D) ends the waiting, and no more is asked. Input that is not a
// terminal is never asked (see the table above).
TEST(CommandLine, AtATerminalEachWaitOfARangeAsksForEnter)
{
   if (std::system("command -v script >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "no script(1) to run casechart on a terminal";
   struct Case {
      const char* fInput;
      std::size_t fPrompts;
   };
   const Case cases[] = {{"\\n\\n\\n", 3}, {"\\n", 2}, {"", 1}};
   ScratchDir work;
   fs::create_directory_symlink(kSource + "/examples/Worm_DB", work.File("Worm_DB"));
   for (const Case& c : cases) {
      SCOPED_TRACE(c.fPrompts);
      const std::string command = "printf '" + std::string(c.fInput) + "' | env -u DISPLAY timeout 60 script -qec \"" +
                                  kCasechart + "--worms 1 3 -b\" /dev/null";
      int status = -1;
      const std::string terminal = CommandOutput("cd '" + work.Path() + "' && " + command, &status);
      EXPECT_EQ(status, 0) << terminal;
      std::size_t prompts = 0;
      for (std::size_t at = terminal.find("Press Enter for the next worm (Ctrl+D ends)."); at != std::string::npos;
           at = terminal.find("Press Enter", at + 1))
         ++prompts;
      EXPECT_EQ(prompts, c.fPrompts) << terminal;
   }
}
