#include "TApplication.h"
#include "TROOT.h"

#include <gtest/gtest.h>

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
