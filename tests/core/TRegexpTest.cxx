/*
 * Checks the regular expression that a wildcard is turned into, and where Index finds matches.
 * Index gives the start of a match, or the negative kNPOS, and puts its length in len. The last
 * test covers a pattern that cannot be compiled.
 */
#include "TRegexp.h"

#include <gtest/gtest.h>

TEST(TRegexp, WildcardConversion)
{
   EXPECT_EQ(TRegexp::MakeWildcard("X_*.txt"), "^X_[^/]*\\.txt$");
   // Each ? turns into one [^/], so exactly five characters are wanted: evt00012 fits, while
   // evt0012 with four and evt000123 with six do not.
   EXPECT_EQ(TRegexp::MakeWildcard("result-evt?????.txt"), "^result-evt[^/][^/][^/][^/][^/]\\.txt$");
}

TEST(TRegexp, WildcardMatchesWholeNames)
{
   TRegexp x("X_*.txt", kTRUE);
   TRegexp evt("result-evt?????.txt", kTRUE);
   struct Case {
      const TRegexp &re;
      const char *name;
      bool match;
   } cases[] = {
      {x, "X_6MV.txt", true},           {x, "X_.txt", true},               {x, "AX_6MV.txt", false},
      {x, "X6MV.txt", false},           {x, "X_6MV.txt.bak", false},       {x, "X_a/b.txt", false},
      {x, "X_6MVxtxt", false},          {evt, "result-evt00012.txt", true}, {evt, "result-evtabcde.txt", true},
      {evt, "result-evt0012.txt", false}, {evt, "result-evt000123.txt", false},
      {evt, "result-evt00012.txt.old", false},
   };
   for (const auto &c : cases) {
      Ssiz_t len = 0;
      EXPECT_EQ(c.re.Index(c.name, &len) >= 0, c.match) << c.name;
   }
}

TEST(TRegexp, PlainPatterns)
{
   Ssiz_t len = 0;
   EXPECT_EQ(TRegexp("b+").Index("aabbbc", &len), 2);
   EXPECT_EQ(len, 3);
   EXPECT_EQ(TRegexp("^a").Index("ba", &len), kNPOS);
   EXPECT_EQ(TRegexp("^a").Index("ba", &len, 1), 1);  // '^' anchors at the start given
   EXPECT_EQ(TRegexp("[0-9]+$").Index("evt123", &len), 3);
   EXPECT_EQ(TRegexp("a(b)").Index("a(b)", &len), 0); // parentheses are plain characters
   EXPECT_EQ(TString("x.y").Index(TRegexp("\\.")), 1);
   EXPECT_TRUE(TString("abc").Contains(TRegexp("b.")));
}

TEST(TRegexp, LeadingClosureIsIllegal)
{
   TRegexp bad("*abc");
   EXPECT_EQ(bad.Status(), TRegexp::kIllegal);
   Ssiz_t len = 0;
   testing::internal::CaptureStderr();
   // The constructor only records the status; the message captured here comes from using the bad
   // pattern in Index, which then finds nothing.
   EXPECT_EQ(bad.Index("abc", &len), kNPOS);
   EXPECT_NE(testing::internal::GetCapturedStderr().find("Bad Regular Expression"), std::string::npos);
}
