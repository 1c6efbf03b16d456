// End-to-end runs of "casechart --headers DIR".

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "CasechartRun.h"
#include "ResultFixture.h"

namespace {

/// Record handles are addresses: they differ from run to run.
std::string MaskHandles(const std::string& text)
{
   // Gives all handles the same text, so the output can be compared whole; dates are decimal
   // without "0x" and stay as they are.
   return std::regex_replace(text, std::regex("0x[0-9a-f]+"), "HANDLE");
}

} // namespace

TEST(CasechartHeaders, ListsEveryCategoryWithItsDates)
{
   ScratchDir worm;
   // Files are numbered in an order that differs from the listing's, so that the expected text
   // shows the sorting: examinations come first here but fourth in the output.
   worm.Write("result-evt00001.txt", ResultHeader("EXAMEN_SANTE", "0") + "`-- Data : Sante : GRADE_0\n");
   worm.Write("result-evt00002.txt", ResultHeader("EXAMEN_SANTE", "14.5") + "`-- Data : Sante : GRADE_2\n");
   worm.Write("result-evt00003.txt",
              ResultHeader("CT_IMAGE", "1") + "`-- Data : Profondeur : 1 -> 100\nProfondeur : 3 -> 900\n");
   worm.Write("result-evt00004.txt", ResultHeader("CONTOURAGE", "2") +
                                        "`-- Data : Contourage\nxMin = 12.5, xMax = 18 ==> Organe : TUMEUR\n");
   worm.Write("result-evt00005.txt", ResultHeader("PLANIFICATION_TRAITEMENT", "3") +
                                        "`-- Data : Planification\n"
                                        "Machine             : Irradiateur Proton\n"
                                        "Fichier d'irradiation : DoseEBR-IRRAD_P.txt\n");
   // Read because the treatment plan above names it, not because of its own name; the path printed
   // is the worm directory joined with the name in the plan.
   worm.Write("DoseEBR-IRRAD_P.txt", "1 0.5 1.1\n3 0.75 1.2\n");
   worm.Write("result-evt00006.txt", ResultHeader("CHOIX_PROTOCOLE", "4") +
                                        "`-- Data : Protocole\n"
                                        "Machine             : Irradiateur Proton\n"
                                        "Dose a la tumeur : 45 Gy\n"
                                        "Nombre de fractions : 5\n"
                                        "Delai inter fractions : 24 h\n");
   // A name unlike those of the result files: it must leave no trace in the listing and no message
   // on standard error.
   worm.Write("notes.txt", "not a result\n");

   CommandRun run = Casechart("--headers '" + worm.Path() + "'");
   EXPECT_EQ(run.fStatus, 0);
   EXPECT_EQ(run.fErr, "");
   // Lines printed while reading come first, in file order: the plan's table (file 5), then the
   // protocol (file 6), whose machine "Irradiateur Proton" is shortened to "Proton". The listing
   // follows, with categories in alphabetical order and dates ascending inside each, as in 0
   // before 14.5.
   EXPECT_EQ(MaskHandles(run.fOut),
             "Fichier d'irradiation : " + worm.File("DoseEBR-IRRAD_P.txt") + "\n"
             "Lecture protocole...\n"
             "Proton 45 5 24 h\n"
             "Results with ID CHOIX_PROTOCOLE\n  4 HANDLE\n\n"
             "Results with ID CONTOURAGE\n  2 HANDLE\n\n"
             "Results with ID CT_IMAGE\n  1 HANDLE\n\n"
             "Results with ID EXAMEN_SANTE\n  0 HANDLE\n  14.5 HANDLE\n\n"
             "Results with ID PLANIFICATION_TRAITEMENT\n  3 HANDLE\n\n");
}

TEST(CasechartHeaders, MissingDirectoryIsNamedAndListsNothing)
{
   ScratchDir scratch;
   // The parent directory exists and only its last part does not, so the failure is surely due to
   // the missing directory, and the message must repeat the path as it was given.
   CommandRun run = Casechart("--headers '" + scratch.Path() + "/absent'");
   EXPECT_EQ(run.fStatus, 1);
   EXPECT_EQ(run.fOut, "");
   EXPECT_EQ(run.fErr, "Cannot list result directory \"" + scratch.Path() + "/absent\".\n");
}

TEST(CasechartHeaders, OtherArgumentsGiveTheUsage)
{
   // No argument at all, --headers without a directory, one directory too many, and an unknown
   // option.
   for (const char* args : {"", "--headers", "--headers a b", "--list a"}) {
      CommandRun run = Casechart(args);
      EXPECT_EQ(run.fStatus, 2) << args;
      EXPECT_EQ(run.fOut, "") << args;
      // The usage is written out again here because the copy in the other tests is local to their
      // source file; a new option has to be added to both.
      EXPECT_EQ(run.fErr, "Usage: casechart DIR [Col|BW|Enhanced [-b] [--save FILE]]\n"
                          "       casechart --worm ID [-b] [--save]\n"
                          "       casechart --worms FIRST LAST [-b] [--save [--jobs N]]\n"
                          "       casechart --cells-tree FILE [-b] [--save OUT]\n"
                          "       casechart --damage-tree FILE [-b] [--save OUT]\n"
                          "       casechart --headers RESULT_DIR\n")
         << args;
   }
}

TEST(CasechartHeaders, ShippedWormListsAllFiveCategories)
{
   // Run from the source directory with a relative path, so the path of the irradiation file in
   // the output is relative too and the same everywhere.
   CommandRun run = Casechart("--headers examples/Worm_DB/Worm_0001", WORM_TPS_SOURCE_DIR);
   EXPECT_EQ(run.fStatus, 0);
   EXPECT_EQ(run.fErr, "");
   // Fixes the content of the shipped worm: CT images every 7 days from 0 to 84, contours every
   // 21, and one protocol and one plan. Here the protocol's lines precede the plan's, the reverse
   // of the first test. Adding or redating a result file in Worm_0001 means changing this list.
   EXPECT_EQ(MaskHandles(run.fOut),
             "Lecture protocole...\n"
             "Proton 50 10 12 h\n"
             "Fichier d'irradiation : examples/Worm_DB/Worm_0001/DoseEBR-IRRAD_P.txt\n"
             "Results with ID CHOIX_PROTOCOLE\n  1 HANDLE\n\n"
             "Results with ID CONTOURAGE\n  0 HANDLE\n  21 HANDLE\n  42 HANDLE\n  63 HANDLE\n  84 HANDLE\n\n"
             "Results with ID CT_IMAGE\n"
             "  0 HANDLE\n  7 HANDLE\n  14 HANDLE\n  21 HANDLE\n  28 HANDLE\n  35 HANDLE\n  42 HANDLE\n"
             "  49 HANDLE\n  56 HANDLE\n  63 HANDLE\n  70 HANDLE\n  77 HANDLE\n  84 HANDLE\n\n"
             "Results with ID EXAMEN_SANTE\n"
             "  0 HANDLE\n  2.75 HANDLE\n  5.5 HANDLE\n  8.25 HANDLE\n  10.75 HANDLE\n  13.5 HANDLE\n  16.25 HANDLE\n  19 HANDLE\n"
             "  21.75 HANDLE\n  24.5 HANDLE\n  27 HANDLE\n  29.75 HANDLE\n  32.5 HANDLE\n  35.25 HANDLE\n  38 HANDLE\n  40.75 HANDLE\n"
             "  43.25 HANDLE\n  46 HANDLE\n  48.75 HANDLE\n  51.5 HANDLE\n  54.25 HANDLE\n  57 HANDLE\n  59.5 HANDLE\n  62.25 HANDLE\n"
             "  65 HANDLE\n  67.75 HANDLE\n  70.5 HANDLE\n  73.25 HANDLE\n  75.75 HANDLE\n  78.5 HANDLE\n  81.25 HANDLE\n  84 HANDLE\n\n"
             "Results with ID PLANIFICATION_TRAITEMENT\n  2 HANDLE\n\n");
}
