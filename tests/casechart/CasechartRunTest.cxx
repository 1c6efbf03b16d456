// End-to-end runs of casechart's report, worm database and tree commands.

#include <chrono>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "CasechartRun.h"
#include "ResultFixture.h"

namespace {

const std::string kUsage = "Usage: casechart DIR [Col|BW|Enhanced [-b] [--save FILE]]\n"
                           "       casechart --worm ID [-b] [--save]\n"
                           "       casechart --worms FIRST LAST [-b] [--save]\n"
                           "       casechart --cells-tree FILE [-b] [--save OUT]\n"
                           "       casechart --damage-tree FILE [-b] [--save OUT]\n"
                           "       casechart --headers RESULT_DIR\n";

/// A worm directory Worm_DB/Worm_<id> with one examination, one CT image
/// and one protocol.
void WriteWorm(const ScratchDir& dir, const std::string& id)
{
   const std::string worm = "Worm_DB/Worm_" + id + "/";
   dir.Write(worm + "result-evt00001.txt", ResultHeader("EXAMEN_SANTE", "3") + "`-- Data : Sante : GRADE_2\n");
   dir.Write(worm + "result-evt00002.txt", ResultHeader("CT_IMAGE", "7") +
                                               "`-- Data : Profondeur : 1 -> 10\n"
                                               "Profondeur : 2 -> 1000\n");
   dir.Write(worm + "result-evt00003.txt", ResultHeader("CHOIX_PROTOCOLE", "1") +
                                               "`-- Data\n"
                                               "Machine             : Proton\n"
                                               "Delai inter fractions : 24 h\n"
                                               "Nombre de fractions : 3\n"
                                               "Dose a la tumeur : 2 Gy\n");
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

/// Waits up to a few seconds for the file to appear.
bool Appears(const std::string& path)
{
   for (int i = 0; i < 200 && !Exists(path); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
   return Exists(path);
}

} // namespace

TEST(CasechartReport, ShippedWormIsDrawnAndSavedAsPdf)
{
   ScratchDir out;
   CommandRun run = Casechart("examples/Worm_DB/Worm_0001 Col -b --save '" + out.File("crf.pdf") + "'",
                              WORM_TPS_SOURCE_DIR);
   EXPECT_EQ(run.fStatus, 0);
   EXPECT_EQ(run.fOut, "Color palette : Col\n"
                       "Lecture protocole...\n"
                       "Proton 50 10 12 h\n"
                       "Fichier d'irradiation : examples/Worm_DB/Worm_0001/DoseEBR-IRRAD_P.txt\n"
                       "Planification du traitement a la date : 2\n"
                       "   Machine      : Proton\n");
   EXPECT_EQ(run.fErr, "Info in <TCanvas::Print>: pdf file " + out.File("crf.pdf") + " has been created\n");
   const std::string text = PdfText(out.File("crf.pdf"));
   for (const char* expected : {"Historique des images", "Date (jours)", "Profondeur", "Grade", "Planification dose",
                                "Planification EBR", "Dose Physique (Gy)", "Dose Biologique (Gy)", "Delai inter fractions : 12 h"})
      EXPECT_NE(text.find(expected), std::string::npos) << expected;
   // pdftotext lays the blanks of "Machine      : " out by their width
   EXPECT_TRUE(std::regex_search(text, std::regex("Machine +: Proton")));
}

TEST(CasechartReport, AnUnknownPaletteIsRefusedBeforeAnyWindow)
{
   ScratchDir out;
   CommandRun run = Casechart("examples/Worm_DB/Worm_0001 Grey -b --save '" + out.File("crf.png") + "'",
                              WORM_TPS_SOURCE_DIR);
   EXPECT_EQ(run.fStatus, 2);
   EXPECT_EQ(run.fOut, "Color palette : Grey\n");
   EXPECT_EQ(run.fErr, "Unknown palette \"Grey\": use Col, BW or Enhanced.\n");
   EXPECT_FALSE(Exists(out.File("crf.png")));
}

TEST(CasechartReport, OtherCommandLinesGiveTheUsage)
{
   for (const char* args : {"", "--worm", "--worm 7x", "--worm 7 extra", "--worms 1", "--worms 1 2 --save f.pdf",
                            "--cells-tree", "--damage-tree t.txt --save", "DIR Col --save", "DIR Col -z",
                            "DIR BW --save a.pdf --save b.pdf", "--bogus"}) {
      CommandRun run = Casechart(std::string(args) + " </dev/null");
      EXPECT_EQ(run.fStatus, 2) << args;
      EXPECT_EQ(run.fOut, "") << args;
      EXPECT_EQ(run.fErr, kUsage) << args;
   }
}

TEST(CasechartWorm, TheWormOfTheDatabaseIsLabelledAndSavedUnderItsNumber)
{
   struct Case {
      const char* fId;
      const char* fDirectory;
      const char* fLabel;
   } cases[] = {{"7", "0007", "Worm_0007"}, {"12345", "12345", "Worm_12345"}};
   for (const Case& c : cases) {
      ScratchDir dir;
      WriteWorm(dir, c.fDirectory);
      CommandRun run = Casechart(std::string("--worm ") + c.fId + " --save -b", dir.Path());
      EXPECT_EQ(run.fStatus, 0) << c.fId;
      EXPECT_EQ(run.fOut, "Lecture protocole...\nProton 2 3 24 h\n") << c.fId;
      const std::string pdf = std::string("CRF_") + c.fLabel + ".pdf";
      EXPECT_EQ(run.fErr, "Info in <TCanvas::Print>: pdf file " + pdf + " has been created\n") << c.fId;
      const std::string text = PdfText(dir.File(pdf));
      for (const char* expected : {"Historique des images", "Date (jours)", "Nb Fractions : 3"})
         EXPECT_NE(text.find(expected), std::string::npos) << c.fId << " " << expected;
      // without braces the "_" of the label is a plain character, as in ROOT
      EXPECT_NE(text.find(c.fLabel), std::string::npos) << c.fId;
   }
}

TEST(CasechartWorms, EachWormWaitsForOneLineOfInput)
{
   ScratchDir dir;
   for (const char* id : {"0003", "0004", "0005"})
      WriteWorm(dir, id);
   int input[2];
   ASSERT_EQ(pipe(input), 0);
   const pid_t pid = fork();
   ASSERT_GE(pid, 0);
   if (pid == 0) {
      dup2(input[0], 0);
      close(input[1]);
      if (chdir(dir.Path().c_str()) != 0)
         _exit(127);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      execl(CASECHART_BIN, CASECHART_BIN, "--worms", "3", "5", "-b", "--save", static_cast<char*>(nullptr));
      _exit(127);
   }
   close(input[0]);
   const char* pdfs[] = {"CRF_Worm_0003.pdf", "CRF_Worm_0004.pdf", "CRF_Worm_0005.pdf"};
   int status = 0;
   for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(Appears(dir.File(pdfs[i]))) << pdfs[i];
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      // drawn, and waiting: the next worm is not there yet
      if (i < 2) {
         EXPECT_FALSE(Exists(dir.File(pdfs[i + 1]))) << pdfs[i];
      }
      EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "not waiting after " << pdfs[i];
      ASSERT_EQ(write(input[1], "\n", 1), 1);
   }
   close(input[1]);
   ASSERT_EQ(waitpid(pid, &status, 0), pid);
   EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(CasechartWorms, AtTheEndOfInputTheWormsFollowWithoutWaiting)
{
   ScratchDir dir;
   WriteWorm(dir, "0001");
   WriteWorm(dir, "0003");
   CommandRun run = Casechart("--worms 1 3 --save -b </dev/null", dir.Path());
   // a missing worm directory is said, gets no PDF, and fails the run
   // once the others are done
   EXPECT_EQ(run.fStatus, 1);
   EXPECT_TRUE(Exists(dir.File("CRF_Worm_0001.pdf")));
   EXPECT_FALSE(Exists(dir.File("CRF_Worm_0002.pdf")));
   EXPECT_TRUE(Exists(dir.File("CRF_Worm_0003.pdf")));
   EXPECT_EQ(run.fOut, "Lecture protocole...\nProton 2 3 24 h\nLecture protocole...\nProton 2 3 24 h\n");
   EXPECT_EQ(run.fErr, "Worm 1 of 3: CRF_Worm_0001.pdf\n"
                       "Info in <TCanvas::Print>: pdf file CRF_Worm_0001.pdf has been created\n"
                       "Worm 2 of 3: CRF_Worm_0002.pdf\n"
                       "Cannot list result directory \"Worm_DB/Worm_0002\".\n"
                       "Worm 3 of 3: CRF_Worm_0003.pdf\n"
                       "Info in <TCanvas::Print>: pdf file CRF_Worm_0003.pdf has been created\n");
}

TEST(CasechartTrees, TheCellsTableIsScannedAndDrawn)
{
   ScratchDir dir;
   dir.Write("cells.txt", "0 1 900 200\n1.5 1 850 180\n3 2 800.5 150\n");
   CommandRun run = Casechart("--cells-tree cells.txt -b --save cells.png", dir.Path());
   EXPECT_EQ(run.fStatus, 0);
   EXPECT_EQ(run.fOut, "************************************************************\n"
                       "*    Row   *      date *     index *       nbS *       nbT *\n"
                       "************************************************************\n"
                       "*        0 *         0 *         1 *       900 *       200 *\n"
                       "*        1 *       1.5 *         1 *       850 *       180 *\n"
                       "*        2 *         3 *         2 *     800.5 *       150 *\n"
                       "************************************************************\n");
   EXPECT_EQ(run.fErr, "Info in <TCanvas::Print>: png file cells.png has been created\n");
   EXPECT_TRUE(Exists(dir.File("cells.png")));
}

TEST(CasechartTrees, TheDamageTableHasSixColumns)
{
   ScratchDir dir;
   dir.Write("damage.txt", "3 1 3.7 1.35 227700 87309.1\n");
   CommandRun run = Casechart("--damage-tree damage.txt -b", dir.Path());
   EXPECT_EQ(run.fStatus, 0);
   EXPECT_EQ(run.fOut, "************************************************************************************\n"
                       "*    Row   *      date *     index *      dose *       ebr *     nCell *     nSurv *\n"
                       "************************************************************************************\n"
                       "*        0 *         3 *         1 *       3.7 *      1.35 *    227700 *   87309.1 *\n"
                       "************************************************************************************\n");
   EXPECT_EQ(run.fErr, "");
}

TEST(CasechartTrees, ATableThatCannotBeOpenedEndsWithStatusOne)
{
   ScratchDir dir;
   CommandRun run = Casechart("--cells-tree missing.txt -b", dir.Path());
   EXPECT_EQ(run.fStatus, 1);
   EXPECT_EQ(run.fOut, "");
   EXPECT_EQ(run.fErr, "Error in <TTree::ReadFile>: Cannot open file: missing.txt\n"
                       "Nothing read from \"missing.txt\": no entry in tree cellEvol.\n");
}
