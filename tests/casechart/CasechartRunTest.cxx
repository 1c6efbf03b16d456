// End-to-end runs of casechart's report, worm database and tree commands.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "CasechartRun.h"
#include "ResultFixture.h"

namespace {

// Runs the built casechart binary on files written to a scratch directory or on the shipped
// examples, and compares exit status, console output and saved files with what is expected.
// WriteWorm lays down a small worm under Worm_DB, Casechart runs the program from that scratch
// directory, and PdfText, Undated or searches in JSON and SVG text look into the result. The tests
// share only these helpers and the usage text, so their order does not matter. The test that feeds
// standard input step by step forks the program itself, since Casechart returns only once the
// program has ended.
const std::string kUsage = "Usage: casechart DIR [Col|BW|Enhanced [-b] [--save FILE]]\n"
                           "       casechart --worm ID [-b] [--save]\n"
                           "       casechart --worms FIRST LAST [-b] [--save [--jobs N]]\n"
                           "       casechart --cells-tree FILE [-b] [--save OUT]\n"
                           "       casechart --damage-tree FILE [-b] [--save OUT]\n"
                           "       casechart --headers RESULT_DIR\n";

/// A worm directory Worm_DB/Worm_<id> with one examination, one CT image
/// and one protocol.
void WriteWorm(const ScratchDir& dir, const std::string& id)
{
   // The path is relative because casechart looks for Worm_DB in its working directory; `id` must
   // already be the directory's form of the number, "0007" and not "7".
   const std::string worm = "Worm_DB/Worm_" + id + "/";
   // The second argument of ResultHeader is the date, so this worm has an examination on day 3, a
   // CT image on day 7 and its protocol on day 1.
   dir.Write(worm + "result-evt00001.txt", ResultHeader("EXAMEN_SANTE", "3") + "`-- Data : Sante : GRADE_2\n");
   dir.Write(worm + "result-evt00002.txt", ResultHeader("CT_IMAGE", "7") +
                                               "`-- Data : Profondeur : 1 -> 10\n"
                                               "Profondeur : 2 -> 1000\n");
   // These values come back on the console as "Proton 2 3 24 h": machine, dose, number of
   // fractions, delay. Tests that compare standard output rely on them, so a change here has to be
   // made there too.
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
   // The file is looked for before each pause, so one that is already there costs no wait; 200
   // pauses of 25 ms give up after about 5 seconds.
   for (int i = 0; i < 200 && !Exists(path); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
   // Looks once more, since the loop also ends when its count runs out, and the file may have come
   // during the last pause.
   return Exists(path);
}

/// A PDF file's bytes without its creation date.
std::string Undated(const std::string& pdf)
{
   // Two runs can fall in different seconds, and their PDFs would then differ in this entry alone.
   // Only a date of digits ending in "Z" is taken out; one written in another form would stay and
   // make the comparison fail.
   return std::regex_replace(ReadText(pdf), std::regex("/CreationDate \\(D:[0-9]+Z\\)"), "");
}

} // namespace

TEST(CasechartReport, ShippedWormIsDrawnAndSavedAsPdf)
{
   ScratchDir out;
   // The worm is named relative to the source directory, so the messages below hold the same path
   // on every machine, while the PDF goes to an absolute path in the scratch directory and leaves
   // the source tree untouched.
   CommandRun run = Casechart("examples/Worm_DB/Worm_0001 Col -b --save '" + out.File("crf.pdf") + "'",
                              WORM_TPS_SOURCE_DIR);
   EXPECT_EQ(run.fStatus, 0);
   // The whole of standard output is compared, so an added, missing or reordered line fails the
   // test, as does a change to the shipped worm's protocol or treatment plan.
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
   // The palette's name is echoed before it is checked, so this line appears even though the run
   // is refused with status 2.
   EXPECT_EQ(run.fOut, "Color palette : Grey\n");
   EXPECT_EQ(run.fErr, "Unknown palette \"Grey\": use Col, BW or Enhanced.\n");
   EXPECT_FALSE(Exists(out.File("crf.png")));
}

TEST(CasechartReport, OtherCommandLinesGiveTheUsage)
{
   // Covers missing values, a number with trailing letters ("7x"), surplus and unknown arguments,
   // and repeated options. It also fixes how options combine: --save takes a file after DIR but
   // none after --worms, and --jobs needs --save.
   for (const char* args : {"", "--worm", "--worm 7x", "--worm 7 extra", "--worms 1", "--worms 1 2 --save f.pdf",
                            "--worms 1 2 -b --jobs 2", "--worms 1 2 --save -b --jobs", "--worms 1 2 --save -b --jobs x",
                            "--worms 1 2 --save -b --jobs 2 --jobs 2",
                            "--cells-tree", "--damage-tree t.txt --save", "DIR Col --save", "DIR Col -z",
                            "DIR BW --save a.pdf --save b.pdf", "--bogus"}) {
      // With empty standard input, a command line that was wrongly accepted would not sit waiting
      // for a line and hang the test.
      CommandRun run = Casechart(std::string(args) + " </dev/null");
      EXPECT_EQ(run.fStatus, 2) << args;
      EXPECT_EQ(run.fOut, "") << args;
      // Standard error must be the usage and nothing else: "DIR" does not exist here, yet no
      // complaint about it may appear, so the arguments are judged before the directory is
      // touched.
      EXPECT_EQ(run.fErr, kUsage) << args;
   }
}

TEST(CasechartWorm, TheWormOfTheDatabaseIsLabelledAndSavedUnderItsNumber)
{
   // Numbers are padded with zeros to four digits and longer ones are kept whole: 7 becomes
   // Worm_0007, while 12345 stays Worm_12345.
   struct Case {
      const char* fId;
      const char* fDirectory;
      const char* fLabel;
   } cases[] = {{"7", "0007", "Worm_0007"}, {"12345", "12345", "Worm_12345"}};
   for (const Case& c : cases) {
      ScratchDir dir;
      WriteWorm(dir, c.fDirectory);
      // The working directory serves twice: Worm_DB is found in it, and the PDF, whose name has no
      // directory part, is written to it.
      CommandRun run = Casechart(std::string("--worm ") + c.fId + " --save -b", dir.Path());
      EXPECT_EQ(run.fStatus, 0) << c.fId;
      EXPECT_EQ(run.fOut, "Lecture protocole...\nProton 2 3 24 h\n") << c.fId;
      const std::string pdf = std::string("CRF_") + c.fLabel + ".pdf";
      EXPECT_EQ(run.fErr, "Info in <TCanvas::Print>: pdf file " + pdf + " has been created\n") << c.fId;
      const std::string text = PdfText(dir.File(pdf));
      // "Nb Fractions : 3" comes from the line "Nombre de fractions : 3" of the protocol file, so
      // it shows that the data reached the page and not just the fixed titles.
      for (const char* expected : {"Historique des images", "Date (jours)", "Nb Fractions : 3"})
         EXPECT_NE(text.find(expected), std::string::npos) << c.fId << " " << expected;
      // without braces the "_" of the label is a plain character, as in ROOT
      EXPECT_NE(text.find(c.fLabel), std::string::npos) << c.fId;
   }
}

// Forks the program instead of calling Casechart, because the test has to act while it is still
// running: watch for a PDF, check that the program waits, then send one line.
TEST(CasechartWorms, EachWormWaitsForOneLineOfInput)
{
   ScratchDir dir;
   for (const char* id : {"0003", "0004", "0005"})
      WriteWorm(dir, id);
   // input[0] is the read end, which becomes the child's standard input; input[1] is the write
   // end, which the parent keeps.
   int input[2];
   ASSERT_EQ(pipe(input), 0);
   const pid_t pid = fork();
   ASSERT_GE(pid, 0);
   if (pid == 0) {
      dup2(input[0], 0);
      // A pipe reports its end only when all write ends are closed, so a copy left open in the
      // child would keep it from ever seeing the end of its own input.
      close(input[1]);
      // Worm_DB and the PDFs are relative paths, so the child has to be in the scratch directory
      // before the program starts.
      if (chdir(dir.Path().c_str()) != 0)
         _exit(127);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      execl(CASECHART_BIN, CASECHART_BIN, "--worms", "3", "5", "-b", "--save", static_cast<char*>(nullptr));
      // Reached only if execl fails. _exit ends the child without running the exit handlers or
      // flushing the buffers it inherited from the test process; 127 then fails the status check
      // at the end.
      _exit(127);
   }
   close(input[0]);
   const char* pdfs[] = {"CRF_Worm_0003.pdf", "CRF_Worm_0004.pdf", "CRF_Worm_0005.pdf"};
   int status = 0;
   for (int i = 0; i < 3; ++i) {
      // Stops the test if a PDF never comes, as the checks after it mean nothing without it.
      ASSERT_TRUE(Appears(dir.File(pdfs[i]))) << pdfs[i];
      // Gives a program that does not wait the time to go on to the next worm; without this pause
      // the checks below could pass merely because they came too early.
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      // drawn, and waiting: the next worm is not there yet
      if (i < 2) {
         EXPECT_FALSE(Exists(dir.File(pdfs[i + 1]))) << pdfs[i];
      }
      // With WNOHANG, waitpid returns 0 while the child is still running and its pid once it has
      // ended. This holds after the third worm too, so three worms take three lines of input.
      EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "not waiting after " << pdfs[i];
      ASSERT_EQ(write(input[1], "\n", 1), 1);
   }
   close(input[1]);
   // Waits for the end this time, which also reaps the child and fills `status`; WEXITSTATUS has a
   // meaning only if WIFEXITED is true, hence the order of the test below.
   ASSERT_EQ(waitpid(pid, &status, 0), pid);
   EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(CasechartWorms, AtTheEndOfInputTheWormsFollowWithoutWaiting)
{
   ScratchDir dir;
   WriteWorm(dir, "0001");
   WriteWorm(dir, "0003");
   // Worm 2 has no directory. /dev/null gives end of input at the first read, so no worm holds up
   // the next.
   CommandRun run = Casechart("--worms 1 3 --save -b </dev/null", dir.Path());
   // a missing worm directory is said, gets no PDF, and fails the run
   // once the others are done
   EXPECT_EQ(run.fStatus, 1);
   EXPECT_TRUE(Exists(dir.File("CRF_Worm_0001.pdf")));
   EXPECT_FALSE(Exists(dir.File("CRF_Worm_0002.pdf")));
   EXPECT_TRUE(Exists(dir.File("CRF_Worm_0003.pdf")));
   EXPECT_EQ(run.fOut, "Lecture protocole...\nProton 2 3 24 h\nLecture protocole...\nProton 2 3 24 h\n");
   // The progress line comes before the worm's own messages, and a missing worm still counts in
   // "of 3" and is announced with the PDF name it would have had.
   EXPECT_EQ(run.fErr, "Worm 1 of 3: CRF_Worm_0001.pdf\n"
                       "Info in <TCanvas::Print>: pdf file CRF_Worm_0001.pdf has been created\n"
                       "Worm 2 of 3: CRF_Worm_0002.pdf\n"
                       "Cannot list result directory \"Worm_DB/Worm_0002\".\n"
                       "Worm 3 of 3: CRF_Worm_0003.pdf\n"
                       "Info in <TCanvas::Print>: pdf file CRF_Worm_0003.pdf has been created\n");
}

TEST(CasechartWorms, WorkersWriteTheSamePdfsAsOneProcess)
{
   const char* ids[] = {"0001", "0002", "0003", "0004", "0005", "0006", "0007"};
   // Both directories get the same seven worms, so any difference between the PDFs can only come
   // from the way they were produced. Seven worms for four jobs also means more work than can be
   // under way at once.
   ScratchDir one, four;
   for (const char* id : ids) {
      WriteWorm(one, id);
      WriteWorm(four, id);
   }
   CommandRun sequential = Casechart("--worms 1 7 --save -b --jobs 1", one.Path());
   CommandRun parallel = Casechart("--worms 1 7 --save -b --jobs 4", four.Path());
   EXPECT_EQ(sequential.fStatus, 0);
   EXPECT_EQ(parallel.fStatus, 0);
   for (int k = 1; k <= 7; ++k) {
      const std::string pdf = std::string("CRF_Worm_") + ids[k - 1] + ".pdf";
      const std::string progress = "Worm " + std::to_string(k) + " of 7: " + pdf + "\n";
      // Searched for anywhere in the text, since workers may finish in any order; the sequential
      // run is the one whose first line is checked by position.
      EXPECT_NE(parallel.fErr.find(progress), std::string::npos) << parallel.fErr;
      EXPECT_NE(parallel.fErr.find("pdf file " + pdf + " has been created\n"), std::string::npos) << pdf;
      ASSERT_TRUE(Exists(four.File(pdf))) << pdf;
      // The line ends on both sides make the count exact: "Pages: 1" matches, "Pages: 12" does
      // not.
      EXPECT_TRUE(std::regex_search(CommandOutput("pdfinfo '" + four.File(pdf) + "'"), std::regex("\nPages: +1\n")))
         << pdf;
      // The text is compared before the bytes, because a difference in words is readable in the
      // failure message while one in PDF bytes hardly is.
      EXPECT_EQ(PdfText(four.File(pdf)), PdfText(one.File(pdf))) << pdf;
      EXPECT_EQ(Undated(four.File(pdf)), Undated(one.File(pdf))) << pdf;
   }
   // Eight entries are Worm_DB and the seven PDFs, so a temporary file left behind by a worker
   // would be noticed.
   EXPECT_EQ(std::distance(std::filesystem::directory_iterator(four.Path()), {}), 8);
   EXPECT_EQ(sequential.fErr.find("Worm 1 of 7: CRF_Worm_0001.pdf\n"), 0u);
   // each worm's console lines stay together
   std::string out = parallel.fOut;
   for (int k = 0; k < 7; ++k) {
      const std::string lines = "Lecture protocole...\nProton 2 3 24 h\n";
      // Searching backwards from position 0 tests for a prefix. Each pass cuts one worm's two
      // lines off the front, so output of two workers mixed line by line fails at the first block
      // out of step.
      ASSERT_EQ(out.rfind(lines, 0), 0u) << parallel.fOut;
      out.erase(0, lines.size());
   }
}

TEST(CasechartWorms, AWormThatFailsFailsTheRunAndTheOthersAreWritten)
{
   struct Case {
      const char* fWhat;
      const char* fWorms[2];
      bool fUnwritable;
   } cases[] = {{"an unwritable target", {"0002", "0003"}, true}, {"a missing worm", {"0001", "0003"}, false}};
   for (const Case& c : cases) {
      ScratchDir dir;
      WriteWorm(dir, "0001");
      for (const char* id : c.fWorms)
         WriteWorm(dir, id);
      // A directory under the PDF's name cannot be opened for writing as a file, which makes just
      // the second worm fail, whatever the user's permissions.
      if (c.fUnwritable)
         std::filesystem::create_directory(dir.File("CRF_Worm_0002.pdf"));
      for (const char* jobs : {"1", "3"}) {
         CommandRun run = Casechart(std::string("--worms 1 3 --save -b --jobs ") + jobs, dir.Path());
         EXPECT_EQ(run.fStatus, 1) << c.fWhat << ", " << jobs;
         for (const char* pdf : {"CRF_Worm_0001.pdf", "CRF_Worm_0003.pdf"})
            EXPECT_TRUE(std::filesystem::is_regular_file(dir.File(pdf))) << c.fWhat << ", " << jobs << ": " << pdf;
         // The same directory serves for both job counts, so the PDFs of the first pass have to
         // go, or the second pass would find them and prove nothing.
         std::filesystem::remove(dir.File("CRF_Worm_0001.pdf"));
         std::filesystem::remove(dir.File("CRF_Worm_0003.pdf"));
      }
   }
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

// The picture: one pad per leaf but the date, each leaf drawn against the
// date, as its JSON tells.
TEST(CasechartTrees, EachLeafIsDrawnAgainstTheDateInItsOwnPad)
{
   ScratchDir dir;
   // Four columns, of which the first is the date: this leaves three leaves to draw, and so three
   // frames and three pads below.
   dir.Write("cells.txt", "0 1 900 200\n1.5 1 850 180\n");
   CommandRun run = Casechart("--cells-tree cells.txt -b --save cells.json", dir.Path());
   ASSERT_EQ(run.fStatus, 0) << run.fErr;
   const std::string json = ReadText(dir.File("cells.json"));
   // every frame (TH2F "htemp") with its title and its x and y axis titles
   std::vector<std::string> frames;
   const std::regex title("\"fTitle\" : \"([^\"]*)\"");
   for (std::size_t at = json.find("\"_typename\" : \"TH2F\""); at != std::string::npos;
        at = json.find("\"_typename\" : \"TH2F\"", at + 1)) {
      std::string titles;
      // Takes the first three "fTitle" values after the frame's type name: its own title, then
      // those of the x and y axes. This depends on the order in which the JSON is written.
      auto it = std::sregex_iterator(json.begin() + at, json.end(), title);
      for (int i = 0; i < 3 && it != std::sregex_iterator(); ++i, ++it)
         titles += (i ? " " : "") + (*it)[1].str();
      frames.push_back(titles);
   }
   // ROOT names a drawing "y:x", so "index:date" has the date along x, and the axis titles after
   // it confirm this.
   EXPECT_EQ(frames, (std::vector<std::string>{"index:date date index", "nbS:date date nbS", "nbT:date date nbT"}));
   int pads = 0;
   for (std::size_t at = json.find("\"_typename\" : \"TPad\""); at != std::string::npos;
        at = json.find("\"_typename\" : \"TPad\"", at + 1))
      ++pads;
   // The closing quote in the search text keeps longer type names out of the count, and the canvas
   // has a type name of its own.
   EXPECT_EQ(pads, 3);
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
   // Without --save no picture file is reported, so standard error stays empty.
   EXPECT_EQ(run.fErr, "");
}

// Tables that cannot be read end with status 1 and say why: a FIFO would
// block the opening, a device without line ends would never end a line.
TEST(CasechartTrees, ATableThatCannotBeReadEndsWithStatusOne)
{
   ScratchDir dir;
   // Nobody writes to this FIFO, so a plain open for reading would never return.
   ASSERT_EQ(::mkfifo(dir.File("fifo.txt").c_str(), 0600), 0);
   // The second line has 1,048,577 digits, one more than 1 MiB. The first is a good row, yet the
   // expected messages say that nothing was read: one line too long discards the whole table.
   dir.Write("long.txt", "0 1 2 3\n" + std::string((1 << 20) + 1, '7') + "\n");
   struct Case {
      const char* fFile;
      std::string fErr;
   } cases[] = {
      {"missing.txt", "Error in <TTree::ReadFile>: Cannot open file: missing.txt\n"},
      {"/dev/zero", "Line 1 of \"/dev/zero\" is too long.\n"},
      {"long.txt", "Line 2 of \"long.txt\" is too long.\n"},
      {"fifo.txt", "Table file \"fifo.txt\" is a FIFO: not read.\n"},
   };
   for (const Case& c : cases) {
      SCOPED_TRACE(c.fFile);
      CommandRun run = Casechart(std::string("--cells-tree ") + c.fFile + " -b", dir.Path());
      EXPECT_EQ(run.fStatus, 1);
      EXPECT_EQ(run.fOut, "");
      EXPECT_EQ(run.fErr, c.fErr + "Nothing read from \"" + c.fFile + "\": no entry in tree cellEvol.\n");
   }
}

// Result files found by fuzzing: each gives a normal report, the lines that
// say what was left out or mended, and SVG and JSON files that every reader
// opens (no control character, no invalid UTF-8, no "nan").
TEST(CasechartReport, HostileResultFilesGiveANormalReport)
{
   // "table.txt" has no directory, so it is looked for beside the result file; the message about
   // depth 1e+308 therefore names "w/table.txt".
   const std::string plan = "`-- Data : Plan de traitement\n"
                            "    Machine             : Irradiateur Proton\n"
                            "    Fichier d'irradiation : table.txt\n";
   struct Case {
      const char* fName;
      std::vector<std::pair<std::string, std::string>> fFiles; // name in the worm directory, text
      std::string fErr;                                        // a line of standard error, if any
   } cases[] = {
      {"CT dates of 0 and 3e9 days",
       {{"result-evt00001.txt", ResultHeader("CT_IMAGE", "0") + "`-- Data : Profondeur : 1 -> 10\n"},
        {"result-evt00002.txt", ResultHeader("CT_IMAGE", "3000000000") + "`-- Data : Profondeur : 1 -> 10\n"}},
       "CT image of day 3e+09 lies beyond a span of 100000 days with the other images: left out of the image "
       "history."},
      {"a CT date of 1e308",
       {{"result-evt00001.txt", ResultHeader("CT_IMAGE", "0") + "`-- Data : Profondeur : 1 -> 10\n"},
        {"result-evt00002.txt", ResultHeader("CT_IMAGE", "1e308") + "`-- Data : Profondeur : 1 -> 10\n"}},
       "CT image of day 1e+308 lies beyond a span of 100000 days with the other images: left out of the image "
       "history."},
      {"CT values beyond the palette",
       {{"result-evt00001.txt", ResultHeader("CT_IMAGE", "0") + "`-- Data : Profondeur : 1 -> 2147483647\n"
                                                               "Profondeur : 2 -> 1025\nProfondeur : 3 -> 0\n"}},
       "CT image of day 0: values beyond 1-1024 clamped to the palette's ends."},
      {"irradiation depths of 1e308",
       {{"result-evt00001.txt", ResultHeader("PLANIFICATION_TRAITEMENT", "2") + plan},
        {"table.txt", "1 1 1\n1e308 1 1\n-1e308 1 1\n3 1 1\n"}},
       "Irradiation file \"w/table.txt\": row 2 holds depth 1e+308, beyond float range: skipped."},
      {"irradiation doses of 1e308",
       {{"result-evt00001.txt", ResultHeader("PLANIFICATION_TRAITEMENT", "2") + plan},
        {"table.txt", "1 1e308 1\n3 -1e308 1\n"}},
       ""},
      {"a control character and a byte that is not UTF-8 in the machine",
       {{"result-evt00001.txt",
         ResultHeader("PLANIFICATION_TRAITEMENT", "2") +
            "`-- Data : Plan de traitement\n    Machine             : Pro\001ton\xff & <b>\n"
            "    Fichier d'irradiation : table.txt\n"},
        {"table.txt", "1 1 1\n3 2 1\n"}},
       ""},
      {"a protocol of 100,000 nested superscripts",
       {{"result-evt00001.txt", ResultHeader("CHOIX_PROTOCOLE", "1") + "`-- Data\nDelai inter fractions : " +
                                   [] {
                                      std::string t;
                                      // Makes 300,000 characters with 100,000 braces opened and
                                      // none closed, far beyond the 100 levels named in the
                                      // expected warning.
                                      for (int i = 0; i < 100000; ++i) t += "a^{";
                                      return t;
                                   }() + "\n"}},
       "Warning in <TLatex::PaintLatex>: More than 100 nested levels: the rest is drawn as plain text"},
   };
   for (const Case& c : cases) {
      SCOPED_TRACE(c.fName);
      ScratchDir dir;
      for (const auto& [name, text] : c.fFiles)
         dir.Write("w/" + name, text);
      // The fifth character of the name tells the formats apart below: 's' in crf.svg, 'j' in
      // crf.json.
      for (const char* file : {"crf.svg", "crf.json"}) {
         CommandRun run = Casechart(std::string("w Col -b --save ") + file, dir.Path());
         EXPECT_EQ(run.fStatus, 0) << run.fErr;
         // JSON is written without painting: no painter's warning
         if (!c.fErr.empty() && (file[4] == 's' || c.fErr.rfind("Warning", 0) != 0)) {
            // The added line end means that the message must run to the end of its line, while
            // other lines may stand before and after it.
            EXPECT_NE(run.fErr.find(c.fErr + "\n"), std::string::npos) << run.fErr;
         }
         EXPECT_NE(run.fErr.find(std::string(" file ") + file + " has been created"), std::string::npos) << run.fErr;
      }
      int status = -1;
      const std::string svg = ReadText(dir.File("crf.svg"));
      EXPECT_EQ(svg.find("nan"), std::string::npos);
      // The quote ties the search to the end of an attribute value such as an infinite coordinate,
      // so that "inf" inside a word does no harm.
      EXPECT_EQ(svg.find("inf\""), std::string::npos);
      // A strict XML parser rejects raw control characters, invalid UTF-8 and an unescaped "&" or
      // "<", which the machine name above contains.
      CommandOutput("xmllint --noout '" + dir.File("crf.svg") + "' 2>&1", &status);
      EXPECT_EQ(status, 0);
      // JSON: UTF-8 throughout, no raw control character but line ends
      CommandOutput("iconv -f UTF-8 -t UTF-8 '" + dir.File("crf.json") + "' >/dev/null 2>&1", &status);
      EXPECT_EQ(status, 0);
      const std::string json = ReadText(dir.File("crf.json"));
      // Where char is signed, the bytes of a UTF-8 sequence are negative and would count as below
      // 0x20 without the cast.
      EXPECT_EQ(std::count_if(json.begin(), json.end(),
                              [](char ch) { return static_cast<unsigned char>(ch) < 0x20 && ch != '\n'; }),
                0);
   }
}
