// The result store, the header scan and the payload readers of casechart.

#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ResultFixture.h"
#include "WormResults.h"

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

namespace {

// Collects the output arguments of ReadHeader. The date starts at -1, a value the tests never
// expect, so a 0 afterwards shows that ReadHeader stored it. The type behind fRecord follows from
// fType, and a test must cast accordingly.
struct HeaderResult {
   TString fType;
   TString fCategory;
   double fDate = -1;
   bool fPassed = false;
   void* fRecord = nullptr;
};

// The file name is the same on each call, so a test can loop over its cases in one directory and
// still know the path that messages will quote. `passed` seeds the flag before the call, which
// makes a flag left alone distinguishable from one that was written.
HeaderResult ReadOne(const ScratchDir& dir, const std::string& text, bool passed = false)
{
   dir.Write("result-evt00001.txt", text);
   HeaderResult r;
   r.fPassed = passed;
   ReadHeader(dir.Path().c_str(), "result-evt00001.txt", r.fType, r.fCategory, r.fDate, r.fPassed,
              r.fRecord);
   return r;
}

/// Runs a payload reader on `payload` (the lines after the Data line).
template <class Reader>
auto ReadPayload(const ScratchDir& dir, const std::string& payload, Reader reader)
{
   // The Data line is not part of this file: the caller's lambda hands it to the reader as a
   // separate argument, and the stream starts at the line after it. The stream is local, so the
   // reader must be done with it when it returns.
   dir.Write("payload.txt", payload);
   std::ifstream in(dir.File("payload.txt"));
   return reader(in);
}

// Uses at() rather than operator[], so a missing category or date throws and fails the test
// instead of inserting a null handle that would then be dereferenced. The date is an exact double
// key.
SanteData Grade(const WormResults_t& results, double date)
{
   return *static_cast<SanteData*>(results.at("EXAMEN_SANTE").at(date));
}

std::string SanteFile(const std::string& date, const std::string& grade)
{
   return ResultHeader("EXAMEN_SANTE", date) + "`-- Data : Sante : " + grade + "\n";
}

} // namespace

// ---------------------------------------------------------------- header

TEST(ReadHeader, DateIsCutFromTheThirdCharacterAfterTheColonToTheNextBlank)
{
   // In "|-- Date : 12.5 jours" the three characters after the colon are a blank, '1' and '2', so
   // the value starts at '2' and reads 2.5. The value also needs a blank behind it: without one
   // nothing is cut out and the date is 0.
   struct Case {
      const char* fLine;
      double fDate;
   } cases[] = {
      {"|-- Date :  12.5 jours", 12.5},  // two blanks: the number
      {"|-- Date : 12.5 jours", 2.5},    // one blank: loses its first character
      {"|-- Date :   12.5 jours", 0},    // three blanks: empty value
      {"|-- Date :  12.5", 0},           // nothing after the number
      {"|-- Date :  3,25 jours", 3.25},  // decimal comma
      {"|-- Date:  7 j", 7},             // no blank before the colon
   };
   ScratchDir dir;
   for (const Case& c : cases) {
      HeaderResult r = ReadOne(dir, std::string("|-- Type ID : EXAMEN_SANTE\n") + c.fLine +
                                        "\n`-- Data : Sante : GRADE_1\n");
      EXPECT_EQ(r.fDate, c.fDate) << c.fLine;
      // A date that reads as 0 does not stop the payload: the record is still made.
      EXPECT_NE(r.fRecord, nullptr) << c.fLine;
   }
   // With no Date line at all the result is 0, not the -1 that HeaderResult started with.
   EXPECT_EQ(ReadOne(dir, "|-- Type ID : EXAMEN_SANTE\n`-- Data : GRADE_1\n").fDate, 0);
}

TEST(ReadHeader, TypeIdMustNameACategoryBeforeTheDataMarker)
{
   // fType is reported as cut from the line even when no reader knows it, while a record needs an
   // exact, case-sensitive category that is already known when the Data line is met. In the case
   // with the two lines swapped the type is therefore filled in but the record stays null. Without
   // a Type ID line the type is "Unknown". An empty payload still gives a record, as the
   // CONTOURAGE case shows.
   struct Case {
      const char* fText;
      const char* fType;
      bool fRecord;
   } cases[] = {
      {"|-- Type ID : WORM.MEDICINE.CT_IMAGE.RESULT.R.INSTANCE\n`-- Data : P : 1 -> 2\n", "CT_IMAGE",
       true},
      {"|-- Type ID : CONTOURAGE\n`-- Data\n", "CONTOURAGE", true},
      {"|-- Type ID : WORM.MEDICINE.ct_image.RESULT.R.INSTANCE\n`-- Data\n", "ct_image", false},
      {"|-- Type ID : WORM.MEDICINE.BIOPSIE.RESULT.R.INSTANCE\n`-- Data\n", "BIOPSIE", false},
      // a CR that does not end the line stays in the value
      {"|-- Type ID : WORM.MEDICINE.CT_IMAGE\r.RESULT.R.INSTANCE\n`-- Data\n", "CT_IMAGE\r", false},
      {"`-- Data : Sante : GRADE_1\n|-- Type ID : EXAMEN_SANTE\n", "EXAMEN_SANTE", false},
      {"|-- Type ID : EXAMEN_SANTE\n|-- Date :  1 j\n", "EXAMEN_SANTE", false},
      {"|-- Date :  1 j\n`-- Data : Sante : GRADE_1\n", "Unknown", false},
   };
   ScratchDir dir;
   for (const Case& c : cases) {
      HeaderResult r = ReadOne(dir, c.fText);
      EXPECT_EQ(r.fType, c.fType) << c.fText;
      EXPECT_EQ(r.fRecord != nullptr, c.fRecord) << c.fText;
   }
}

TEST(ReadHeader, CategoryAndPassedAreReportedAsWritten)
{
   ScratchDir dir;
   HeaderResult r = ReadOne(dir, ResultHeader("EXAMEN_SANTE", "4") + "`-- Data : GRADE_0\n");
   EXPECT_EQ(r.fCategory, "EXAMEN_SANTE");
   EXPECT_TRUE(r.fPassed);
   EXPECT_EQ(r.fDate, 4);

   // Only the exact text TRUE counts as passed. The flag is seeded with true here, so the false
   // that comes back proves that the lower-case line overwrote it.
   r = ReadOne(dir, "|-- Passed : true\n", true);
   EXPECT_FALSE(r.fPassed);
   EXPECT_EQ(r.fCategory, "Unknown");
   // without a Passed line the flag is left as it was
   EXPECT_TRUE(ReadOne(dir, "|-- Type ID : X\n", true).fPassed);
}

// The Sante reader takes its value from the Data line alone and leaves the following lines in the
// stream, so the header scan goes on and meets the second Data line, which makes a new record.
TEST(ReadHeader, SecondSanteDataLineReplacesTheFirst)
{
   ScratchDir dir;
   HeaderResult r = ReadOne(dir, ResultHeader("EXAMEN_SANTE", "2") +
                                     "`-- Data : Sante : GRADE_1\n`-- Data : Sante : GRADE_3\n");
   ASSERT_NE(r.fRecord, nullptr);
   EXPECT_EQ(*static_cast<SanteData*>(r.fRecord), "GRADE_3");
}

// Writes the same five results, one for each category, into two directories that differ only in
// their line ends, then compares what is read from both, partly with each other and partly with
// literal values.
TEST(ReadHeader, CrLfFileReadsLikeLfFile)
{
   const std::vector<std::string> files = {
      SanteFile("1", "GRADE_2"),
      ResultHeader("CT_IMAGE", "3") +
         "`-- Data : Profondeur : 0.5 -> 512\nProfondeur : 1.5 -> 300\nProfondeur : 2.5 -> 7\n",
      ResultHeader("CONTOURAGE", "3") + "`-- Data\nxMin = 12.5, xMax = 18 ==> Organe : TUMEUR\n",
      ResultHeader("CHOIX_PROTOCOLE", "5") +
         "`-- Data\nMachine             : Irradiateur C12\nDelai inter fractions : 24 h\n",
      // a CR left in the file name would make the table unopenable
      ResultHeader("PLANIFICATION_TRAITEMENT", "6") + "`-- Data\nFichier d'irradiation : table.txt\n",
   };
   ScratchDir lf;
   ScratchDir crlf;
   for (size_t i = 0; i < files.size(); ++i) {
      // The index supplies the fifth character that the result name pattern asks for, so this
      // naming holds for up to ten files.
      std::string name = "result-evt0000" + std::to_string(i) + ".txt";
      lf.Write(name, files[i]);
      crlf.Write(name, WithCrLf(files[i]));
   }
   // The table lies beside the results because the plan's file name is looked up in the result
   // directory. Its own name does not match the result pattern, so it is not taken for a result.
   lf.Write("table.txt", "1 0.5 1.1\n3 0.75 1.2\n");
   crlf.Write("table.txt", WithCrLf("1 0.5 1.1\n3 0.75 1.2\n"));
   // The plan and protocol readers print to standard output; the text is captured and dropped
   // because other tests check it.
   CaptureStdout();
   WormResults_t a = Read_Results(lf.Path().c_str());
   WormResults_t b = Read_Results(crlf.Path().c_str());
   GetCapturedStdout();

   // Stops the test if a category is missing: the operator[] lookups below would otherwise insert
   // null handles and dereference them.
   ASSERT_EQ(b.size(), 5u);
   EXPECT_EQ(Grade(b, 1), "GRADE_2");
   EXPECT_EQ(*static_cast<CTImageData*>(b["CT_IMAGE"][3]), *static_cast<CTImageData*>(a["CT_IMAGE"][3]));
   EXPECT_EQ(*static_cast<RTImageData*>(b["CONTOURAGE"][3]),
             *static_cast<RTImageData*>(a["CONTOURAGE"][3]));
   // The payload has no dose line and no fractions line, so both numbers stay 0. A delay that kept
   // its CR would read "24 h\r" and fail here.
   EXPECT_EQ(*static_cast<ProtocoleData*>(b["CHOIX_PROTOCOLE"][5]),
             ProtocoleData("C12", 0, 0, "24 h"));
   const RTDoseData& plan = *static_cast<RTDoseData*>(b["PLANIFICATION_TRAITEMENT"][6]);
   // The first column of the table is the key of both maps: row "3 0.75 1.2" gives 3 -> 0.75 in
   // the dose map and 3 -> 1.2 in the other.
   EXPECT_EQ(std::get<1>(plan), (std::map<double, double>{{1, 0.5}, {3, 0.75}}));
   EXPECT_EQ(std::get<2>(plan), std::get<2>(*static_cast<RTDoseData*>(a["PLANIFICATION_TRAITEMENT"][6])));
}

// Reading a final line without LF sets the end-of-file state although text was delivered. A loop
// that tests for the end before using the line would lose it, so both the header scan and a
// payload reader are tried.
TEST(ReadHeader, LastLineWithoutLineEndIsRead)
{
   ScratchDir dir;
   HeaderResult r = ReadOne(dir, ResultHeader("EXAMEN_SANTE", "1") + "`-- Data : Sante : GRADE_4");
   ASSERT_NE(r.fRecord, nullptr);
   EXPECT_EQ(*static_cast<SanteData*>(r.fRecord), "GRADE_4");

   // The last payload line is the unterminated one here, so it is the CT reader's own loop that
   // must keep depth 2.
   r = ReadOne(dir, ResultHeader("CT_IMAGE", "1") + "`-- Data : P : 1 -> 10\nP : 2 -> 20");
   ASSERT_NE(r.fRecord, nullptr);
   EXPECT_EQ(*static_cast<CTImageData*>(r.fRecord), (CTImageData{{1, 10}, {2, 20}}));
}

// Calls ReadHeader directly, because ReadOne would create the file first. The outputs must hold
// their defaults even though nothing could be read, and the 0 replaces the starting -1.
TEST(ReadHeader, UnopenableFileIsNamedOnStandardError)
{
   ScratchDir dir;
   HeaderResult r;
   CaptureStderr();
   ReadHeader(dir.Path().c_str(), "result-evt00009.txt", r.fType, r.fCategory, r.fDate, r.fPassed,
              r.fRecord);
   EXPECT_EQ(GetCapturedStderr(),
             "Cannot open result file \"" + dir.File("result-evt00009.txt") + "\".\n");
   EXPECT_EQ(r.fType, "Unknown");
   EXPECT_EQ(r.fDate, 0);
   EXPECT_EQ(r.fRecord, nullptr);
}

// ---------------------------------------------------------------- directory

TEST(Read_Results, OnlyNamesMatchingTheResultPatternAreRead)
{
   // A result name is "result-evt", exactly five characters of which letters are allowed too, and
   // ".txt", with nothing before or after and the case respected.
   struct Case {
      const char* fName;
      bool fRead;
   } cases[] = {
      {"result-evt00001.txt", true},   {"result-evtabcde.txt", true},
      {"result-evt0001.txt", false},   {"result-evt000001.txt", false},
      {"result-evt00002.txt.bak", false}, {"xresult-evt00003.txt", false},
      {"Result-evt00004.txt", false},
   };
   ScratchDir dir;
   // Each file is dated by its index in the table, so the dates cannot collide and count(i) tells
   // whether that very file was read.
   for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
      dir.Write(cases[i].fName, SanteFile(std::to_string(i), "GRADE_1"));
   WormResults_t results = Read_Results(dir.Path().c_str());
   for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
      EXPECT_EQ(results["EXAMEN_SANTE"].count(i), cases[i].fRead ? 1u : 0u) << cases[i].fName;
}

// Files are handled in byte order of their names, and a later one replaces an earlier one of the
// same category and date. In that order digits come before capitals and capitals before small
// letters, so evtA0000 beats evt99999 and evta0000 beats evtZ0000.
TEST(Read_Results, SameTypeAndDateKeepsTheFileWhoseNameSortsLast)
{
   struct Case {
      std::vector<std::string> fNames; // written in this order, graded 1, 2, ...
      // The winner is never the file written last, so neither the order of creation nor a listing
      // in that order can give the expected grade by chance.
      const char* fWinner;
   } cases[] = {
      {{"result-evt00010.txt", "result-evt00002.txt"}, "GRADE_1"},
      {{"result-evtA0000.txt", "result-evt99999.txt"}, "GRADE_1"},
      {{"result-evt00002.txt", "result-evta0000.txt", "result-evtZ0000.txt"}, "GRADE_2"},
   };
   for (const Case& c : cases) {
      // A fresh directory for each case keeps the files of the previous one out of the contest,
      // since all of them carry date 6.
      ScratchDir dir;
      for (size_t i = 0; i < c.fNames.size(); ++i)
         dir.Write(c.fNames[i], SanteFile("6", "GRADE_" + std::to_string(i + 1)));
      WormResults_t results = Read_Results(dir.Path().c_str());
      EXPECT_EQ(results["EXAMEN_SANTE"].size(), 1u);
      EXPECT_EQ(Grade(results, 6), c.fWinner) << c.fNames[0];
   }
}

// The two CONTOURAGE files have no Date line, so both land on key 0 and one entry is left. The
// category NOTHING has no reader, makes no record and must not appear as a key. Iterating the map
// gives the categories sorted, whatever order the files came in.
TEST(Read_Results, CategoriesComeInByteOrderAndFilesWithoutDateCollideAtZero)
{
   ScratchDir dir;
   dir.Write("result-evt00001.txt", ResultHeader("EXAMEN_SANTE", "1") + "`-- Data : GRADE_1\n");
   dir.Write("result-evt00002.txt", "|-- Type ID : CONTOURAGE\n`-- Data\n");
   dir.Write("result-evt00003.txt", "|-- Type ID : CONTOURAGE\n`-- Data\n");
   dir.Write("result-evt00004.txt", "|-- Type ID : CHOIX_PROTOCOLE\n|-- Date :  9 j\n`-- Data\n");
   dir.Write("result-evt00005.txt", "|-- Type ID : NOTHING\n`-- Data\n");
   CaptureStdout();
   WormResults_t results = Read_Results(dir.Path().c_str());
   GetCapturedStdout();

   std::vector<TString> keys;
   for (const auto& category : results)
      keys.push_back(category.first);
   EXPECT_EQ(keys, (std::vector<TString>{"CHOIX_PROTOCOLE", "CONTOURAGE", "EXAMEN_SANTE"}));
   EXPECT_EQ(results["CONTOURAGE"].size(), 1u);
   EXPECT_EQ(results["CONTOURAGE"].count(0), 1u);
}

// Reads one directory under three names: its absolute path, its last component from the parent,
// and the empty string from inside it. The plan in it makes each call print the path it built for
// the table, which shows how the directory name was joined.
TEST(Read_Results, RelativeAbsoluteAndEmptyDirectoryNames)
{
   ScratchDir dir;
   dir.Write("result-evt00001.txt", SanteFile("1", "GRADE_1"));
   dir.Write("result-evt00002.txt", ResultHeader("PLANIFICATION_TRAITEMENT", "2") +
                                       "`-- Data\nFichier d'irradiation : table.txt\n");
   dir.Write("table.txt", "1 0.5 1.1\n");
   // With a null buffer getcwd allocates the string itself, so it has to be freed below. It is
   // needed to come back after the two changes of directory.
   char* cwd = getcwd(nullptr, 0);
   CaptureStdout();

   // absolute: read where it is
   EXPECT_EQ(Read_Results(dir.Path().c_str()).size(), 2u);

   // relative to the working directory, and empty: the working directory
   std::string parent = dir.Path().substr(0, dir.Path().rfind('/'));
   // The +1 skips the slash between the parent and the last component.
   std::string leaf = dir.Path().substr(parent.size() + 1);
   ASSERT_EQ(chdir(parent.c_str()), 0);
   WormResults_t relative = Read_Results(leaf.c_str());
   ASSERT_EQ(chdir(dir.Path().c_str()), 0);
   CaptureStderr();
   WormResults_t here = Read_Results("");
   std::string errors = GetCapturedStderr();
   // The working directory belongs to the whole process, so it is restored before the checks and
   // before the scratch directory goes out of scope.
   ASSERT_EQ(chdir(cwd), 0);
   free(cwd);

   // One capture spans all three reads. The directory is prefixed as it was given, and an empty
   // name adds no slash: "/table.txt" would point to the root of the file system.
   EXPECT_EQ(GetCapturedStdout(), "Fichier d'irradiation : " + dir.File("table.txt") + "\n" +
                                     "Fichier d'irradiation : " + leaf + "/table.txt\n" +
                                     "Fichier d'irradiation : table.txt\n");
   EXPECT_EQ(Grade(relative, 1), "GRADE_1");
   EXPECT_EQ(Grade(here, 1), "GRADE_1");
   // One row proves that the table was really opened under the bare name, not only that its path
   // was printed.
   EXPECT_EQ(std::get<1>(*static_cast<RTDoseData*>(here["PLANIFICATION_TRAITEMENT"][2])).size(), 1u);
   EXPECT_EQ(errors, "");
}

// A directory that cannot be listed gives a message and an empty store, not an exception. A single
// file that cannot be opened gives a message too, and the files after it are still read.
TEST(Read_Results, MissingDirectoryAndUnopenableFileAreNamedOnStandardError)
{
   ScratchDir dir;
   CaptureStderr();
   WormResults_t none = Read_Results((dir.Path() + "/absent").c_str());
   EXPECT_EQ(GetCapturedStderr(),
             "Cannot list result directory \"" + dir.Path() + "/absent\".\n");
   EXPECT_TRUE(none.empty());

   // a dangling link is listed but cannot be opened, even by root
   ASSERT_EQ(symlink("nowhere", dir.File("result-evt00001.txt").c_str()), 0);
   // Sorts after the broken link, so its grade is present only if reading went on past the
   // failure.
   dir.Write("result-evt00002.txt", SanteFile("2", "GRADE_2"));
   CaptureStderr();
   WormResults_t results = Read_Results(dir.Path().c_str());
   EXPECT_EQ(GetCapturedStderr(),
             "Cannot open result file \"" + dir.File("result-evt00001.txt") + "\".\n");
   EXPECT_EQ(Grade(results, 2), "GRADE_2");
}

TEST(Show_Result_Headers, ListsCategoriesDatesAndHandles)
{
   CaptureStdout();
   Show_Result_Headers(WormResults_t());
   EXPECT_EQ(GetCapturedStdout(), "");

   // The handles point to plain ints, so the listing may print their addresses but must not look
   // at them as records.
   int a = 0, b = 0, c = 0;
   WormResults_t results;
   results["EXAMEN_SANTE"][12.5] = &b;
   // Inserted after 12.5 but expected before it, since the map orders the dates. The default six
   // significant digits print it as 0.333333 and turn 1234567 into 1.23457e+06.
   results["EXAMEN_SANTE"][1.0 / 3] = &a;
   results["CT_IMAGE"][1234567] = &c;
   std::ostringstream expected;
   // The addresses go through the same kind of stream insertion as in the listing, because the
   // text form of a pointer depends on the platform.
   expected << "Results with ID CT_IMAGE\n  1.23457e+06 " << static_cast<void*>(&c) << "\n\n"
            << "Results with ID EXAMEN_SANTE\n  0.333333 " << static_cast<void*>(&a) << "\n  12.5 "
            << static_cast<void*>(&b) << "\n\n";
   CaptureStdout();
   Show_Result_Headers(results);
   EXPECT_EQ(GetCapturedStdout(), expected.str());
}

// Looking up a worm with operator[] creates its empty entry, so a mere query changes the map. The
// map is global, hence the clear() at the end, which keeps the entry out of other tests.
TEST(wormResults, UnknownWormIsEmptyAndGetsAnEntry)
{
   EXPECT_TRUE(wormResults[42].empty());
   EXPECT_EQ(wormResults.count(42), 1u);
   wormResults.clear();
}

// ---------------------------------------------------------------- payloads

TEST(Get_Sante_Data, GradeFromTheSecondCharacterAfterTheFirstColon)
{
   // The value starts two places after the first colon, and each "Sante : " is then removed from
   // it. In ":GRADE_4" the blank is missing, so the G is skipped instead. With no colon the start
   // is -1 + 2 = 1, which drops only the first character of the line. Trailing blanks are kept.
   struct Case {
      const char* fDataLine;
      const char* fGrade;
   } cases[] = {
      {"`-- Data : Sante : GRADE_2", "GRADE_2"},
      {"`-- Data : GRADE_4", "GRADE_4"},
      {"`-- Data :GRADE_4", "RADE_4"},
      {"`-- Data : Sante : Sante : GRADE_1 ", "GRADE_1 "},
      {"`-- Data", "-- Data"},
   };
   ScratchDir dir;
   for (const Case& c : cases) {
      // The payload offers another grade, GRADE_9, that must be ignored: only the Data line
      // counts.
      SanteData* grade = ReadPayload(dir, "Sante : GRADE_9\n",
                                     [&](std::ifstream& in) { return Get_Sante_Data(in, c.fDataLine); });
      EXPECT_EQ(*grade, c.fGrade) << c.fDataLine;
   }
}

// The Data line itself carries the first pair, 0.5 -> 512, and the lines of the stream add theirs
// to the same map. Indentation before the label does no harm. The empty line adds nothing: stored
// as depth 0 it would have replaced the 700, because a later value wins.
TEST(Get_CTImage_Data, EachLineIsCutAtTheColonOfTheCutBeforeIt)
{
   ScratchDir dir;
   CTImageData* image = ReadPayload(dir,
                                    "Profondeur : 7 700\n"
                                    "Profondeur : 1.5 -> 300\n"
                                    "  Profondeur : 10.5 -> 3\n"
                                    "\n"
                                    "Profondeur : 1.5 -> 301\n",
                                    [](std::ifstream& in) {
                                       return Get_CTImage_Data(in, "`-- Data : Profondeur : 0.5 -> 512");
                                    });
   // the repeated depth keeps its later value; the line without an arrow
   // gives depth 0 and the number of its cut text from its second character
   EXPECT_EQ(*image, (CTImageData{{0, 700}, {0.5, 512}, {1.5, 301}, {10.5, 3}}));
}

// Ranges are collected in one set for each organ, so the repeated 12.5 to 18 appears once. A line
// without an organ is dropped. A line with only one of the two bounds still gives a range, with 0
// as the first value and the number found as the second, as for FOIE and REIN.
TEST(Get_RTImage_Data, RangesPerOrganFromContourLines)
{
   ScratchDir dir;
   RTImageData* contours =
      ReadPayload(dir,
                  "xMin = 12.5, xMax = 18 ==> Organe : TUMEUR\n"
                  "xMin = 30, xMax = 40 ==> Organe : TUMEUR\n"
                  "xMin = 12.5, xMax = 18 ==> Organe : TUMEUR\n"
                  "xMin = 2, xMax = 8 without organ\n"
                  "xMin = 50, xMax = 60 ==> Organe : COEUR\n"
                  "xMin = 5 ==> Organe : FOIE\n"
                  "Bord, xMax = 9 ==> Organe : REIN\n"
                  "xMin = 1, xMax = 2 ==> Organe : TUMEUR\r",
                  [](std::ifstream& in) {
                     return Get_RTImage_Data(in, "`-- Data : xMin = 70, xMax = 80 ==> Organe : GONADE");
                  });
   RTImageData expected;
   // the Data line is the first line handled
   expected["GONADE"] = {std::make_tuple(70.0, 80.0)};
   expected["TUMEUR"] = {std::make_tuple(12.5, 18.0), std::make_tuple(30.0, 40.0)};
   expected["COEUR"] = {std::make_tuple(50.0, 60.0)};
   expected["FOIE"] = {std::make_tuple(0.0, 5.0)};
   expected["REIN"] = {std::make_tuple(0.0, 9.0)};
   // a CR at the very end of the file ends no line and stays in the name
   expected["TUMEUR\r"] = {std::make_tuple(1.0, 2.0)};
   EXPECT_EQ(*contours, expected);
}

// Several irradiation files feed the same pair of maps, and a later row replaces an earlier one of
// the same depth: depth 1 ends with 0.25 and 1.3. A last row without line end, leading blanks, CR
// LF and empty lines are all accepted.
TEST(Get_RTDose_Data, MachineAndIrradiationTables)
{
   ScratchDir dir;
   dir.Write("DoseEBR-IRRAD_P.txt", "1 0.5 1.1\n3 0.75 1.2\n1 0.25 1.3\n5 1 1.25");
   dir.Write("second.txt", "  7 2 1.5\r\n\n9 3 1.6\n");
   CaptureStdout();
   RTDoseData* plan = ReadPayload(dir,
                                  "Machine             : Irradiateur Proton\n"
                                  "Fichier d'irradiation : DoseEBR-IRRAD_P.txt\n"
                                  "Machine (ancienne) : Irradiateur X : bis\n"
                                  "Machine Fichier d'irradiation : nothing.txt\n"
                                  "Fichier d'irradiation : second.txt\n",
                                  [&](std::ifstream& in) {
                                     return Get_RTDose_Data(in, "`-- Data : Planification",
                                                            dir.Path().c_str());
                                  });
   // Only two paths are printed. The line that starts with Machine and also names nothing.txt is
   // not followed as a file.
   EXPECT_EQ(GetCapturedStdout(), "Fichier d'irradiation : " + dir.File("DoseEBR-IRRAD_P.txt") +
                                     "\nFichier d'irradiation : " + dir.File("second.txt") + "\n");
   // the later machine line wins; its marker is incomplete, so the name
   // starts at the 22nd character, and the line naming a file too is a
   // machine line only
   EXPECT_EQ(std::get<0>(*plan), "adiationnothing.txt");
   // Depths 1 to 5 come from the first file, 7 and 9 from the second.
   std::map<double, double> dose = {{1, 0.25}, {3, 0.75}, {5, 1}, {7, 2}, {9, 3}};
   std::map<double, double> ebr = {{1, 1.3}, {3, 1.2}, {5, 1.25}, {7, 1.5}, {9, 1.6}};
   EXPECT_EQ(std::get<1>(*plan), dose);
   EXPECT_EQ(std::get<2>(*plan), ebr);
}

// The full marker is missing, so the name is cut from index 21, which leaves "Irradiateur X :
// bis". Removing "Irradiateur " and then " : " from it gives "Xbis".
TEST(Get_RTDose_Data, MachineNameWithoutFullMarker)
{
   ScratchDir dir;
   RTDoseData* plan = ReadPayload(dir, "Machine (ancienne) : Irradiateur X : bis\n",
                                  [](std::ifstream& in) { return Get_RTDose_Data(in, "`-- Data", ""); });
   EXPECT_EQ(std::get<0>(*plan), "Xbis");
   EXPECT_TRUE(std::get<1>(*plan).empty());
}

// A missing file is reported and the next one is still tried. A token that is not a number ends
// the reading of its file only: the rows before it stay, the broken row is not stored by halves,
// and the rows after it are not read.
TEST(Get_RTDose_Data, UnreadableIrradiationFilesKeepTheRowsReadSoFar)
{
   ScratchDir dir;
   dir.Write("good.txt", "1 0.5 1.1\n");
   dir.Write("bad.txt", "3 0.75 1.2\n5 n/a 1.3\n7 1 1\n");
   CaptureStdout();
   CaptureStderr();
   RTDoseData* plan = ReadPayload(dir,
                                  "Fichier d'irradiation : good.txt\n"
                                  "Fichier d'irradiation : absent.txt\n"
                                  "Fichier d'irradiation : bad.txt\n",
                                  [&](std::ifstream& in) {
                                     return Get_RTDose_Data(in, "`-- Data", dir.Path().c_str());
                                  });
   std::string errors = GetCapturedStderr();
   GetCapturedStdout();
   EXPECT_EQ(errors, "Cannot open irradiation file \"" + dir.File("absent.txt") +
                        "\".\nIrradiation file \"" + dir.File("bad.txt") +
                        "\": row 2 holds a token that is not a number; reading stopped.\n");
   // Depth 3 is row 1 of bad.txt. Depth 5 belongs to the broken row and depth 7 comes after it, so
   // neither may appear.
   EXPECT_EQ(std::get<1>(*plan), (std::map<double, double>{{1, 0.5}, {3, 0.75}}));
   EXPECT_EQ(std::get<2>(*plan), (std::map<double, double>{{1, 1.1}, {3, 1.2}}));
}

// The reader prints machine, dose, fractions and delay separated by blanks, and an empty text
// leaves its blank standing, hence the lines that start or end with one. A decimal comma is
// accepted in the dose. The fractions line that starts with "|-- " is not taken, so the count
// stays 0.
TEST(Get_Protocole_Data, ProtocolLinesAndTheirConsoleLine)
{
   struct Case {
      const char* fPayload;
      ProtocoleData fProtocol;
      const char* fOutput;
   } cases[] = {
      {"Machine             : Irradiateur Proton\n"
       "Dose a la tumeur : 45 Gy\n"
       "Nombre de fractions : 5\n"
       "Delai inter fractions : 24 h\n",
       ProtocoleData("Proton", 45, 5, "24 h"), "Lecture protocole...\nProton 45 5 24 h\n"},
      {"Dose a la tumeur : 2,5 Gy\n|-- Nombre de fractions : 3\n",
       ProtocoleData("", 2.5, 0, ""), "Lecture protocole...\n 2.5 0 \n"},
      {"", ProtocoleData("", 0, 0, ""), "Lecture protocole...\n 0 0 \n"},
   };
   ScratchDir dir;
   for (const Case& c : cases) {
      CaptureStdout();
      ProtocoleData* protocol = ReadPayload(
         dir, c.fPayload, [](std::ifstream& in) { return Get_Protocole_Data(in, "`-- Data : Protocole"); });
      EXPECT_EQ(GetCapturedStdout(), c.fOutput);
      EXPECT_EQ(*protocol, c.fProtocol) << c.fPayload;
   }
}

// The header scan continues on the same stream after a payload reader returns, so what a reader
// leaves there matters. The protocol reader runs to the end of the file, while the Sante reader
// leaves the next line for the scan.
TEST(Payload, OnlyTheSanteReaderLeavesLinesInTheStream)
{
   ScratchDir dir;
   CaptureStdout();
   ReadPayload(dir, "a\nb\n", [](std::ifstream& in) {
      Get_Protocole_Data(in, "`-- Data");
      EXPECT_TRUE(in.eof());
      return 0;
   });
   GetCapturedStdout();
   ReadPayload(dir, "Sante : GRADE_1\n", [](std::ifstream& in) {
      Get_Sante_Data(in, "`-- Data : GRADE_2");
      TString next;
      next.ReadLine(in);
      EXPECT_EQ(next, "Sante : GRADE_1");
      return 0;
   });
}

// ---------------------------------------------------------------- hostile input

// A record stays under the category of the reader that made it: a Type ID
// line after the data changes nothing and is named once.
TEST(ReadHeader, TypeIdAfterTheDataIsIgnored)
{
   // The second case has two late Type ID lines but still one message. In the third the ignored
   // line does not switch readers, so the CT-like Data line is read as a grade and its text "P : 1
   // -> 2" becomes the value.
   struct Case {
      const char* fName;
      std::string fText;
      const char* fGrade;
   } cases[] = {
      {"CT_IMAGE after a grade",
       SanteFile("3", "GRADE_1") + "|-- Type ID : WORM.MEDICINE.CT_IMAGE.RESULT.R.INSTANCE\n", "GRADE_1"},
      {"invented category", SanteFile("3", "GRADE_1") + "|-- Type ID : FOO\n|-- Type ID : BAR\n", "GRADE_1"},
      {"then a second grade",
       SanteFile("3", "GRADE_1") + "|-- Type ID : CT_IMAGE\n`-- Data : P : 1 -> 2\n", "P : 1 -> 2"},
   };
   for (const Case& c : cases) {
      SCOPED_TRACE(c.fName);
      ScratchDir dir;
      CaptureStderr();
      HeaderResult r = ReadOne(dir, c.fText);
      EXPECT_EQ(GetCapturedStderr(), "Result file \"" + dir.File("result-evt00001.txt") +
                                        "\": Type ID line after the data ignored.\n");
      EXPECT_EQ(r.fType, "EXAMEN_SANTE");
      ASSERT_NE(r.fRecord, nullptr);
      EXPECT_EQ(*static_cast<SanteData*>(r.fRecord), c.fGrade);

      // The same file is read again through the directory scan, to check that the store files the
      // record under EXAMEN_SANTE and makes no second category. The message appears again and is
      // only drained.
      CaptureStderr();
      WormResults_t results = Read_Results(dir.Path().c_str());
      GetCapturedStderr();
      EXPECT_EQ(results.size(), 1u);
      EXPECT_EQ(Grade(results, 3), c.fGrade);
   }
}

// Dates that are not numbers are named and their results skipped; the
// other results of the worm are all kept, in date order.
TEST(Read_Results, ResultsWithoutFiniteDateAreSkipped)
{
   // These words parse as doubles without error, so they must be rejected by value. NaN compares
   // false with every number, which a map takes as equal to whatever key it meets, and a single
   // such key would spoil the lookup of the others.
   for (const char* bad : {"nan", "inf", "-inf"}) {
      SCOPED_TRACE(bad);
      ScratchDir dir;
      dir.Write("result-evt00001.txt", SanteFile(bad, "GRADE_0"));
      // File i gets date 6 - i and grade i, so the dates arrive in falling order, from 4 for file
      // 2 to 1 for file 5. Date d must then hold grade 6 - d.
      for (int i = 2; i <= 5; ++i)
         dir.Write("result-evt0000" + std::to_string(i) + ".txt",
                   SanteFile(std::to_string(6 - i), "GRADE_" + std::to_string(i)));
      CaptureStderr();
      WormResults_t results = Read_Results(dir.Path().c_str());
      const std::string errors = GetCapturedStderr();
      // rfind with position 0 matches only at the start of the text, so this checks the prefix.
      // The way the date itself is printed is left open.
      EXPECT_EQ(errors.rfind("Result file \"" + dir.File("result-evt00001.txt") + "\": date ", 0), 0u) << errors;
      EXPECT_NE(errors.find(" is not finite: skipped.\n"), std::string::npos) << errors;
      ASSERT_EQ(results["EXAMEN_SANTE"].size(), 4u);
      for (int d = 1; d <= 4; ++d)
         EXPECT_EQ(Grade(results, d), "GRADE_" + std::to_string(6 - d));
   }
}

// The bad depths stand between good ones, so the test fails if a skipped line ends the reading or
// disturbs the pairs stored around it. The message quotes the whole line.
TEST(Get_CTImage_Data, DepthsThatAreNotFiniteAreSkipped)
{
   ScratchDir dir;
   CaptureStderr();
   CTImageData* image = ReadPayload(dir,
                                    "P : nan -> 100\n"
                                    "P : 3 -> 30\n"
                                    "P : inf -> 7\n"
                                    "P : 5 -> 50\n",
                                    [](std::ifstream& in) { return Get_CTImage_Data(in, "`-- Data : P : 1 -> 10"); });
   EXPECT_EQ(GetCapturedStderr(), "CT image line \"P : nan -> 100\": depth nan is not finite: skipped.\n"
                                  "CT image line \"P : inf -> 7\": depth inf is not finite: skipped.\n");
   EXPECT_EQ(*image, (CTImageData{{1, 10}, {3, 30}, {5, 50}}));
}

// One bound that is not finite is enough to drop the range. MOELLE has no other range and must not
// appear at all, so its key may not be created before the range has been checked.
TEST(Get_RTImage_Data, RangesThatAreNotFiniteAreSkipped)
{
   ScratchDir dir;
   CaptureStderr();
   RTImageData* contours = ReadPayload(dir,
                                       "xMin = nan, xMax = nan ==> Organe : TUMEUR\n"
                                       "xMin = 12, xMax = 18 ==> Organe : TUMEUR\n"
                                       "xMin = 3, xMax = inf ==> Organe : MOELLE\n",
                                       [](std::ifstream& in) { return Get_RTImage_Data(in, "`-- Data"); });
   EXPECT_EQ(GetCapturedStderr(),
             "Contour line \"xMin = nan, xMax = nan ==> Organe : TUMEUR\": range (nan, nan) is not finite: skipped.\n"
             "Contour line \"xMin = 3, xMax = inf ==> Organe : MOELLE\": range (3, inf) is not finite: skipped.\n");
   RTImageData expected;
   expected["TUMEUR"] = {std::make_tuple(12.0, 18.0)};
   EXPECT_EQ(*contours, expected);
}

// Each irradiation file that cannot be read says what is wrong with it;
// none blocks the reading.
TEST(Get_RTDose_Data, IrradiationFilesThatCannotBeRead)
{
   // fDose holds the rows expected to survive: those before the point where reading stopped, or
   // those around a skipped row.
   struct Case {
      const char* fName;
      std::string fLine;   // the line of the plan naming the file
      std::string fError;  // after the path
      std::map<double, double> fDose;
   };
   ScratchDir dir;
   // Written only so that "table" exists as a directory.
   dir.Write("table/keep.txt", "");
   // 1e400 is too large for a double, so the text is a number that cannot be represented. That
   // stops the reading, and the valid row with depth 5 is lost as well.
   dir.Write("huge.txt", "1 0.5 1.1\n3 1e400 1.2\n5 1 1\n");
   dir.Write("tiny.txt", "1 0.5 1.1\n3 -1e400 1.2\n");
   // 1e308 fits a double but not a float, whose limit is about 3.4e38. Such a depth costs only its
   // own row, so depth 5 after it is still read.
   dir.Write("deep.txt", "1 0.5 1.1\n1e308 2 1\n-1e308 3 1\n5 1 1\n");
   // Opening a FIFO for reading waits until something opens it for writing. The file type must
   // therefore be checked before the open, or this test would hang.
   ASSERT_EQ(::mkfifo(dir.File("pipe.txt").c_str(), 0600), 0);
   ASSERT_EQ(symlink("table", dir.File("link").c_str()), 0);
   const std::string path = dir.Path() + "/";
   const Case cases[] = {
      {"directory", "Fichier d'irradiation : table",
       "Irradiation file \"" + path + "table\" is not a regular file: skipped.\n", {}},
      {"link to a directory", "Fichier d'irradiation : link",
       "Irradiation file \"" + path + "link\" is not a regular file: skipped.\n", {}},
      {"FIFO", "Fichier d'irradiation : pipe.txt",
       "Irradiation file \"" + path + "pipe.txt\" is not a regular file: skipped.\n", {}},
      {"no name", "Fichier d'irradiation : ",
       "Treatment plan in \"" + dir.Path() + "\": no irradiation file named.\n", {}},
      {"number beyond double", "Fichier d'irradiation : huge.txt",
       "Irradiation file \"" + path + "huge.txt\": row 2 holds a number that is out of range; reading stopped.\n",
       {{1, 0.5}}},
      {"negative number beyond double", "Fichier d'irradiation : tiny.txt",
       "Irradiation file \"" + path + "tiny.txt\": row 2 holds a number that is out of range; reading stopped.\n",
       {{1, 0.5}}},
      {"depths beyond float range", "Fichier d'irradiation : deep.txt",
       "Irradiation file \"" + path + "deep.txt\": row 2 holds depth 1e+308, beyond float range: skipped.\n"
       "Irradiation file \"" + path + "deep.txt\": row 3 holds depth -1e+308, beyond float range: skipped.\n",
       {{1, 0.5}, {5, 1}}},
   };
   for (const Case& c : cases) {
      SCOPED_TRACE(c.fName);
      CaptureStdout();
      CaptureStderr();
      RTDoseData* plan = ReadPayload(dir, c.fLine + "\n", [&](std::ifstream& in) {
         return Get_RTDose_Data(in, "`-- Data", dir.Path().c_str());
      });
      EXPECT_EQ(GetCapturedStderr(), c.fError);
      GetCapturedStdout();
      EXPECT_EQ(std::get<1>(*plan), c.fDose);
   }
}

// A directory and a FIFO bear names that match the result pattern, so the name alone does not make
// a file readable. Each is reported, in the order of the names, and the regular file after them is
// still read.
TEST(Read_Results, ResultNamesThatAreNotRegularFilesAreSkipped)
{
   ScratchDir dir;
   dir.Write("result-evt00001.txt/inner.txt", "");
   ASSERT_EQ(::mkfifo(dir.File("result-evt00002.txt").c_str(), 0600), 0);
   dir.Write("result-evt00003.txt", SanteFile("3", "GRADE_3"));
   CaptureStderr();
   WormResults_t results = Read_Results(dir.Path().c_str());
   EXPECT_EQ(GetCapturedStderr(),
             "Result file \"" + dir.File("result-evt00001.txt") + "\" is not a regular file: skipped.\n"
             "Result file \"" + dir.File("result-evt00002.txt") + "\" is not a regular file: skipped.\n");
   ASSERT_EQ(results["EXAMEN_SANTE"].size(), 1u);
   EXPECT_EQ(Grade(results, 3), "GRADE_3");
}

// 4294967301 is 2^32 + 5, so cutting it down to 32 bits would give a plausible 5 instead of an
// error. -2147483649 lies one below the smallest int, and the twenty nines exceed 64 bits too.
// 2147483647 is the largest int and passes without a message. Text after the digits, as in "12
// fois", is ignored.
TEST(Get_Protocole_Data, NumberOfFractionsBeyondIntIsReported)
{
   struct Case {
      const char* fLine;
      int fFractions;
      const char* fError;
   } cases[] = {
      {"Nombre de fractions : 4294967301", 0, "Number of fractions 4294967301 is out of range: read as 0.\n"},
      {"Nombre de fractions : -2147483649", 0, "Number of fractions -2147483649 is out of range: read as 0.\n"},
      {"Nombre de fractions : 99999999999999999999", 0,
       "Number of fractions 99999999999999999999 is out of range: read as 0.\n"},
      {"Nombre de fractions : 2147483647", 2147483647, ""},
      {"Nombre de fractions : 12 fois", 12, ""},
   };
   ScratchDir dir;
   for (const Case& c : cases) {
      SCOPED_TRACE(c.fLine);
      CaptureStdout();
      CaptureStderr();
      ProtocoleData* protocol = ReadPayload(dir, std::string(c.fLine) + "\n", [](std::ifstream& in) {
         return Get_Protocole_Data(in, "`-- Data : Protocole");
      });
      EXPECT_EQ(GetCapturedStderr(), c.fError);
      GetCapturedStdout();
      EXPECT_EQ(std::get<2>(*protocol), c.fFractions);
   }
}

// Markers are found anywhere in a line, every one of them on every line;
// the Type ID value loses ".RESULT.R.INSTANCE" before "WORM.MEDICINE.".
TEST(ReadHeader, MarkersAnywhereAndTogether)
{
   // In the last case, removing ".RESULT.R.INSTANCE" first leaves "WORM.MEDICINE.EXAMEN_SANTE" and
   // then EXAMEN_SANTE. The other order would leave "RESULT.R.INSTANCE.EXAMEN_SANTE", where the
   // dot that starts the suffix is gone, and no category would be recognised. Cases without a
   // Passed line keep the false of HeaderResult.
   struct Case {
      const char* fName;
      const char* fText;
      const char* fType;
      double fDate;
      bool fPassed;
      bool fRecord;
   } cases[] = {
      {"two markers on one line",
       "|-- Type ID : EXAMEN_SANTE\n|-- Date :  7 j |-- Passed : TRUE\n`-- Data : GRADE_1\n", "EXAMEN_SANTE", 7,
       true, true},
      {"markers after other text",
       "note |-- Type ID : WORM.MEDICINE.EXAMEN_SANTE.RESULT.R.INSTANCE\nnote |-- Date :  5 j\n"
       "note `-- Data : GRADE_2\n",
       "EXAMEN_SANTE", 5, false, true},
      {"removal order", "|-- Type ID : WORM.MEDICINE.RESULT.R.INSTANCE.EXAMEN_SANTE\n`-- Data : GRADE_3\n",
       "EXAMEN_SANTE", 0, false, true},
   };
   ScratchDir dir;
   for (const Case& c : cases) {
      SCOPED_TRACE(c.fName);
      HeaderResult r = ReadOne(dir, c.fText);
      EXPECT_EQ(r.fType, c.fType);
      EXPECT_EQ(r.fDate, c.fDate);
      EXPECT_EQ(r.fPassed, c.fPassed);
      EXPECT_EQ(r.fRecord != nullptr, c.fRecord);
   }
}

// Contour lines are taken when they hold "Organe" (exact case) anywhere,
// with or without the full organ marker.
TEST(Get_RTImage_Data, LinesAreChosenByTheWordOrgane)
{
   // The two lines with "organe" and "ORGANE" are dropped although they are otherwise complete,
   // and so is the Data line, which names no organ.
   ScratchDir dir;
   RTImageData* contours = ReadPayload(dir,
                                       "xMin = 5, xMax = 6 Organe REIN\n"
                                       "xMin = 1, xMax = 2 ==> organe : FOIE\n"
                                       "xMin = 3, xMax = 4 ==> ORGANE : COEUR\n"
                                       "xMin = 7, xMax = 8 ==> Organe : TUMEUR\n",
                                       [](std::ifstream& in) { return Get_RTImage_Data(in, "`-- Data : xMin"); });
   RTImageData expected;
   // without "==> Organe : " the name is cut from position 12
   expected["ax = 6 Organe REIN"] = {std::make_tuple(5.0, 0.0)};
   expected["TUMEUR"] = {std::make_tuple(7.0, 8.0)};
   EXPECT_EQ(*contours, expected);
}
