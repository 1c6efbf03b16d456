/*
 * Runs gSystem against the real environment, file system and signals of the process. The tests
 * make their files in temporary directories, query them through gSystem and compare with what was
 * made. The signal test raises its signals in child processes and looks at the directory
 * afterwards.
 */
#include "ScratchDir.h"
#include "TSystem.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

TEST(TSystem, Environment)
{
   // Removed first, so that a value inherited from the shell cannot decide the next check.
   gSystem->Unsetenv("ROOTLITE_TEST_VAR");
   EXPECT_EQ(gSystem->Getenv("ROOTLITE_TEST_VAR"), nullptr);
   gSystem->Setenv("ROOTLITE_TEST_VAR", "a");
   gSystem->Setenv("ROOTLITE_TEST_VAR", "b");
   EXPECT_STREQ(gSystem->Getenv("ROOTLITE_TEST_VAR"), "b");
}

TEST(TSystem, DirectoryListingIncludesDotEntries)
{
   // mkdtemp writes the final name over the X's, so this must be a writable array and not a
   // pointer to a literal.
   char tmpl[] = "/tmp/rootlite-dirXXXXXX";
   ASSERT_NE(mkdtemp(tmpl), nullptr);
   std::string dir = tmpl;
   std::ofstream(dir + "/a.txt") << "x\n";
   std::ofstream(dir + "/b.dat") << "y\n";

   void *d = gSystem->OpenDirectory(dir.c_str());
   ASSERT_NE(d, nullptr);
   std::set<std::string> names;
   while (const char *e = gSystem->GetDirEntry(d)) names.insert(e);
   gSystem->FreeDirectory(d);
   EXPECT_EQ(names, (std::set<std::string>{".", "..", "a.txt", "b.dat"}));

   EXPECT_EQ(gSystem->OpenDirectory((dir + "/a.txt").c_str()), nullptr);
   EXPECT_EQ(gSystem->OpenDirectory((dir + "/missing").c_str()), nullptr);
   EXPECT_EQ(gSystem->GetDirEntry(nullptr), nullptr);
   // The result is inverted: false means that the path can be reached, true that it cannot.
   EXPECT_FALSE(gSystem->AccessPathName((dir + "/a.txt").c_str()));
   EXPECT_TRUE(gSystem->AccessPathName((dir + "/missing").c_str()));

   // rmdir removes only an empty directory, so the files go first.
   std::remove((dir + "/a.txt").c_str());
   std::remove((dir + "/b.dat").c_str());
   rmdir(dir.c_str());
}

TEST(TSystem, PathInfoFollowsLinks)
{
   const ScratchDir scratch("rootlite-stat");
   const std::string &dir = scratch.Path();
   std::ofstream(dir + "/file") << "abc";
   ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0600), 0);
   // A relative target is resolved from the link's own directory, so "file" means the one made
   // above.
   ASSERT_EQ(::symlink("file", (dir + "/link").c_str()), 0);
   ASSERT_EQ(::symlink("absent", (dir + "/dangling").c_str()), 0);

   FileStat_t st;
   ASSERT_EQ(gSystem->GetPathInfo((dir + "/file").c_str(), st), 0);
   EXPECT_TRUE(R_ISREG(st.fMode));
   EXPECT_FALSE(st.fIsLink);
   EXPECT_EQ(st.fSize, 3);
   ASSERT_EQ(gSystem->GetPathInfo((dir + "/link").c_str(), st), 0);
   EXPECT_TRUE(R_ISREG(st.fMode));
   // The mode describes the target, while fIsLink tells of the path itself; both are needed to
   // recognise a link to a regular file.
   EXPECT_TRUE(st.fIsLink);
   ASSERT_EQ(gSystem->GetPathInfo((dir + "/fifo").c_str(), st), 0);
   EXPECT_TRUE(R_ISFIFO(st.fMode));
   ASSERT_EQ(gSystem->GetPathInfo(dir.c_str(), st), 0);
   EXPECT_TRUE(R_ISDIR(st.fMode));
   // The link exists but its target does not, and following it gives the same result of 1 as a
   // path that is absent.
   EXPECT_EQ(gSystem->GetPathInfo((dir + "/dangling").c_str(), st), 1);
   EXPECT_EQ(gSystem->GetPathInfo((dir + "/absent").c_str(), st), 1);
}

// The run-time modules are looked for beside the program first (its
// directory's ../lib/<package>), then on LD_LIBRARY_PATH; a library on
// neither is reported with ROOT's line.
TEST(TSystem, DynamicPathStartsRelativeToTheProgram)
{
   ScratchDir dir("dynamic-path");
   std::ofstream(dir.File("libProbe.so")) << "";
   gSystem->Setenv("LD_LIBRARY_PATH", dir.Path().c_str());
   char exe[4096] = {};
   // readlink adds no terminating NUL; the zeroed buffer and the byte held back supply it.
   ASSERT_GT(readlink("/proc/self/exe", exe, sizeof exe - 1), 0);
   const std::string program = exe;
   const std::string expected =
      program.substr(0, program.rfind('/')) + "/" ROOTLITE_MODULE_DIR ":" + dir.Path();
   EXPECT_EQ(gSystem->GetDynamicPath(), expected);

   TString found = "libProbe.so";
   EXPECT_STREQ(gSystem->FindDynamicLibrary(found, kTRUE), dir.File("libProbe.so").c_str());
   TString missing = "libNoSuchModule.so";
   testing::internal::CaptureStderr();
   EXPECT_EQ(gSystem->FindDynamicLibrary(missing), nullptr);
   EXPECT_EQ(testing::internal::GetCapturedStderr(),
             "Error in <TSystem::FindDynamicLibrary>: libNoSuchModule.so does not exist in " + expected + "\n");
   // A failed search leaves the caller's name as it was.
   EXPECT_EQ(missing, "libNoSuchModule.so");
}

// A temporary of TempFileName is the output file in the making: an interrupt
// or a termination removes it and ends the process with the framework's
// break line and 128 + the signal's number; a renamed one stays.
TEST(TSystem, SignalsRemoveTheTemporariesNotYetRenamed)
{
   struct Case {
      int fSignal;
      int fStatus;
      const char *fLine;
   };
   // The status is 128 plus the signal's number: SIGINT is 2 and gives 130, SIGTERM is 15 and
   // gives 143. The lines are matched as regular expressions, hence the escaped stars.
   const Case cases[] = {{SIGINT, 130, "\n \\*\\*\\* Break \\*\\*\\* keyboard interrupt\n"},
                         {SIGTERM, 143, "\n \\*\\*\\* Break \\*\\*\\* termination signal\n"}};
   for (const Case &c : cases) {
      ScratchDir dir;
      // The statement runs in a child process. The signal ends only that child, and the parent can
      // then list what it left in dir.
      EXPECT_EXIT(
         {
            TString kept = "kept.";
            std::fclose(gSystem->TempFileName(kept, dir.Path().c_str()));
            gSystem->Rename(kept, dir.File("kept.txt").c_str());
            TString cut = "cut.";
            std::fputs("half", gSystem->TempFileName(cut, dir.Path().c_str()));
            std::raise(c.fSignal);
         },
         testing::ExitedWithCode(c.fStatus), c.fLine);
      std::set<std::string> names;
      void *d = gSystem->OpenDirectory(dir.Path().c_str());
      while (const char *name = gSystem->GetDirEntry(d))
         names.insert(name);
      gSystem->FreeDirectory(d);
      EXPECT_EQ(names, (std::set<std::string>{".", "..", "kept.txt"})) << c.fSignal;
   }
}
