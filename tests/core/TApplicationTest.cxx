#include "TApplication.h"
#include "TROOT.h"
#include "TSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

TEST(TApplication, TakesFrameworkOptionsOutOfTheCommandLine)
{
   std::string file = testing::TempDir() + "rootlite_app_input.txt";
   std::ofstream(file) << "content\n";
   std::vector<std::string> args = {"prog", "-b", "IRRAD_P", file, "non", "-unknown"};
   std::vector<char *> argv;
   for (auto &a : args) argv.push_back(&a[0]);
   argv.push_back(nullptr);
   int argc = (int)args.size();

   gROOT->SetBatch(kFALSE);
   TApplication app("doseplan", &argc, argv.data());
   EXPECT_TRUE(gROOT->IsBatch());
   ASSERT_EQ(argc, 4);
   EXPECT_STREQ(argv[1], "IRRAD_P");
   EXPECT_STREQ(argv[2], "non");
   EXPECT_STREQ(argv[3], "-unknown");
   EXPECT_EQ(app.InputFiles()->GetSize(), 1);
   // The original command line stays available.
   EXPECT_EQ(app.Argc(), 6);
   EXPECT_STREQ(app.Argv(3), file.c_str());
   EXPECT_EQ(gApplication, &app);
   // Without a window backend the loop returns at once.
   app.Run(kTRUE);
}

// The framework's options go wherever they stand; the program's own words
// stay, in their order.
TEST(TApplication, OptionsTakenOutOfTheCommandLine)
{
   const std::string dir = testing::TempDir() + "rootlite_app_dir";
   const std::string empty = testing::TempDir() + "rootlite_app_empty.txt";
   std::filesystem::create_directories(dir);
   std::ofstream{empty};
   struct Case {
      std::vector<std::string> fBefore, fAfter;
      bool fBatch;
   };
   const Case cases[] = {
      {{"doseplan", "-b", "IRRAD_P", "f", "non"}, {"doseplan", "IRRAD_P", "f", "non"}, true},
      {{"casechart", "DIR", "Col", "-b", "--save", "x.pdf"}, {"casechart", "DIR", "Col", "--save", "x.pdf"}, true},
      {{"p", "-n", "-q", "-l", "-x", "-t", "-splash", "--web=off", "a"}, {"p", "a"}, false},
      {{"p", "-e", "gROOT->ls()", "a"}, {"p", "a"}, false},
      {{"p", "a", "--", "-b", "c"}, {"p", "a"}, false},
      {{"p", "-unknown", "+x", "--worm", "7"}, {"p", "-unknown", "+x", "--worm", "7"}, false},
      {{"p", "", "a", ""}, {"p", "a"}, false},
      {{"p", dir, "a", dir}, {"p", "a", dir}, false},
      {{"p", empty, "a"}, {"p", empty, "a"}, false},
   };
   int argc0 = 1;
   char name[] = "prog";
   char *argv0[] = {name, nullptr};
   gROOT->SetBatch(kTRUE);
   TApplication app("prog", &argc0, argv0);
   for (const Case &c : cases) {
      std::vector<std::string> words = c.fBefore;
      std::vector<char *> argv;
      for (auto &w : words) argv.push_back(&w[0]);
      argv.push_back(nullptr);
      int argc = (int)words.size();
      gROOT->SetBatch(kFALSE);
      app.GetOptions(&argc, argv.data());
      EXPECT_EQ(gROOT->IsBatch(), c.fBatch) << c.fBefore[1];
      EXPECT_EQ(std::vector<std::string>(argv.begin(), argv.begin() + argc), c.fAfter) << c.fBefore[1];
      EXPECT_EQ(argv[argc], nullptr);
   }
   gROOT->SetBatch(kTRUE);
   // help and version end the process, before the program reads a word
   for (const char *option : {"-h", "-?", "--help", "-help", "--version"}) {
      std::string word = option;
      char *argv[] = {name, &word[0], nullptr};
      int argc = 2;
      EXPECT_EXIT(app.GetOptions(&argc, argv), testing::ExitedWithCode(0), "") << option;
   }
}

namespace {
int gDispatches = 0;
// A window toolkit whose first event asks the application to quit.
Bool_t QuitOnFirstEvents(Bool_t)
{
   if (++gDispatches == 1) gApplication->Terminate(0);
   return kTRUE;
}
} // namespace

// Run(kTRUE) hands over to the event loop and comes back after Terminate,
// which tells its listeners first; Run(kFALSE) never comes back: Terminate
// ends the process with its status.
TEST(TApplication, TerminateLeavesTheLoopOrEndsTheProcess)
{
   int argc = 1;
   char name[] = "prog";
   char *argv[] = {name, nullptr};
   gROOT->SetBatch(kTRUE);
   TApplication app("prog", &argc, argv);
   gROOT->SetBatch(kFALSE);
   gSystem->SetEventDispatcher(QuitOnFirstEvents);
   int terminated = 0;
   app.Connect("Terminate(Int_t)", [&terminated] { ++terminated; });
   app.Run(kTRUE);
   EXPECT_EQ(gDispatches, 1);
   EXPECT_EQ(terminated, 1);
   EXPECT_EXIT(
      {
         app.SetReturnFromRun(kFALSE);
         app.Terminate(3);
      },
      testing::ExitedWithCode(3), "");
   gSystem->SetEventDispatcher(nullptr);
   gROOT->SetBatch(kTRUE);
}
