#include "TSystem.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

TEST(TSystem, Environment)
{
   gSystem->Unsetenv("ROOTLITE_TEST_VAR");
   EXPECT_EQ(gSystem->Getenv("ROOTLITE_TEST_VAR"), nullptr);
   gSystem->Setenv("ROOTLITE_TEST_VAR", "a");
   gSystem->Setenv("ROOTLITE_TEST_VAR", "b");
   EXPECT_STREQ(gSystem->Getenv("ROOTLITE_TEST_VAR"), "b");
}

TEST(TSystem, DirectoryListingIncludesDotEntries)
{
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
   EXPECT_FALSE(gSystem->AccessPathName((dir + "/a.txt").c_str()));
   EXPECT_TRUE(gSystem->AccessPathName((dir + "/missing").c_str()));

   std::remove((dir + "/a.txt").c_str());
   std::remove((dir + "/b.dat").c_str());
   rmdir(dir.c_str());
}
