// The report saved as ROOT JSON, read and drawn by JSROOT in node.

#include <string>

#include <gtest/gtest.h>

#include "CasechartRun.h"

namespace {

/// Runs JSROOT's drawing script on the file: what it drew, one line each.
std::string DrawWithJsroot(const std::string& json, const std::string& svg)
{
   // The paths are quoted for the shell, so blanks in them do no harm. Standard error is merged
   // into the output so that a failure of the script shows up in the text the test searches.
   return CommandOutput(std::string("'") + JSROOT_NODE + "' '" + JSROOT_DIR + "/draw.mjs' '" + json + "' '" + svg +
                        "' 2>&1");
}

} // namespace

TEST(CasechartJsroot, TheReportInJsonIsDrawnByJsroot)
{
   if (std::string(JSROOT_NODE).empty())
      GTEST_SKIP() << "node is not installed";
   ScratchDir out;
   const std::string json = out.File("crf.json");
   // The database path is relative, hence the run from the source directory; the JSON goes to an
   // absolute scratch path.
   CommandRun run = Casechart("examples/Worm_DB/Worm_0001 Col -b --save '" + json + "'", WORM_TPS_SOURCE_DIR);
   ASSERT_EQ(run.fStatus, 0) << run.fErr;
   const std::string drawn = DrawWithJsroot(json, out.File("crf.svg"));
   for (const char* expected :
        {"pad casechart_1", "TGraph \"\" option \"apl\"", "TPaveText \"\" option \"br\"", "pad casechart_2",
         "TH2D \"hTMP\" option \"\"", "TBox \"\" option \"\"", "TPaletteAxis \"\" option \"brNDC\"",
         "TLine \"\" option \"same\"", "pad casechart_3_1", "TH1D \"hPlanifDose\" option \"hist\"",
         "TH1D \"hPlanifEBR\" option \"hist\"", "TH1D \"hPlanificationDoseBio\" option \"hist\""})
      EXPECT_NE(drawn.find(expected), std::string::npos) << expected << "\n" << drawn.substr(0, 2000);
   // The expected lines could all be present although a later object failed, so errors are looked
   // for separately.
   EXPECT_EQ(drawn.find("Error"), std::string::npos) << drawn.substr(0, 2000);
}
