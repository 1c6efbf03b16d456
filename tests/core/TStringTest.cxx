/*
 * Exercises the string class through small inputs with known results: cutting and replacing parts,
 * searching, reading numbers and lines, ordering and formatting. Most tests build a string, change
 * or query it and compare the text left. The line-reading tests also follow the stream's state
 * from one read to the next.
 */
#include "TString.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(TString, CutByStartAndLength)
{
   TString s("abcdef");
   EXPECT_EQ(TString(s(1, 3)), "bcd");
   EXPECT_EQ(TString(s(4, 10)), "ef");  // clipped at the end
   EXPECT_EQ(TString(s(6, 2)), "");     // start at the end
   EXPECT_EQ(TString(s(2, 0)), "");     // no length
   EXPECT_EQ(TString(s(2, -3)), "");
   EXPECT_EQ(TString(s(-1, 3)), "");    // before the text
   EXPECT_TRUE(s(9, 1).IsNull());
}

TEST(TString, SubStringAssignmentReplacesPart)
{
   TString s("Dose a la tumeur");
   // The cut can be assigned to and writes through to s: the four characters "a la" make way for
   // seven, so the text grows and its tail moves.
   s(5, 4) = "pour la";
   EXPECT_EQ(s, "Dose pour la tumeur");
}

TEST(TString, Index)
{
   TString s("xMin = 1, xMax = 2 ==> Organe : TUMEUR");
   EXPECT_EQ(s.Index("="), 5);
   // The first "=" is at 5, so a search from 6 passes it and finds the one at 15.
   EXPECT_EQ(s.Index("=", 6), 15);
   EXPECT_EQ(s.Index("missing"), kNPOS);
   EXPECT_EQ(s.Index(""), 0);
   EXPECT_EQ(s.Index("", 4), 4);
   EXPECT_EQ(s.Index("tumeur"), kNPOS);
   EXPECT_EQ(s.Index("tumeur", 0, TString::kIgnoreCase), 32);
   EXPECT_EQ(s.Index("R", 100), kNPOS);
}

TEST(TString, AtofAndAtoi)
{
   // A comma counts as the decimal sign and blanks between digits are dropped, so "1 000,5" gives
   // 1000.5. In "1,000.5" the number is therefore 1.000 and ends at the point. Atoi stops at
   // either sign, which makes "-2.5e2" -2 and not -250.
   struct Case {
      const char *text;
      double f;
      int i;
   } cases[] = {
      {"1,5", 1.5, 1},        {"1 000,5", 1000.5, 1000}, {"1,000.5", 1.0, 1}, {"12abc", 12, 12},
      {" 3.7", 3.7, 3},       {"abc", 0, 0},             {"", 0, 0},         {"-2.5e2", -250, -2},
      {" 12.5 jours", 12.5, 12},
   };
   for (const auto &c : cases) {
      EXPECT_DOUBLE_EQ(TString(c.text).Atof(), c.f) << c.text;
      EXPECT_EQ(TString(c.text).Atoi(), c.i) << c.text;
   }
}

TEST(TString, ReplaceAllDoesNotRescanInsertedText)
{
   TString s("aaa");
   // Each "a" of the original text is replaced once; searching the inserted "aa" again would never
   // end.
   s.ReplaceAll("a", "aa");
   EXPECT_EQ(s, "aaaaaa");
   TString m("Machine : Irradiateur_P");
   m.ReplaceAll(":", "").ReplaceAll(" ", "").ReplaceAll("Irradiateur", "");
   EXPECT_EQ(m, "Machine_P");
   TString e("x");
   e.ReplaceAll("", "y");
   EXPECT_EQ(e, "x");
}

// Overlapping matches follow the left-to-right rule: a match starts only
// after the end of the one replaced before it.
TEST(TString, ReplaceAllTakesMatchesLeftToRight)
{
   struct Case {
      const char *text, *from, *to, *result;
   };
   // In "ababa" the match at 0 is replaced and the search goes on at 3, where only "ba" is left,
   // hence "xba"; the overlapping match at 2 is lost.
   const Case cases[] = {
      {"aaa", "aa", "b", "ba"},       {"aaaa", "aa", "a", "aa"},   {"ababa", "aba", "x", "xba"},
      {"abcabc", "abc", "", ""},      {"xyz", "y", "", "xz"},      {"a b  c", " ", "", "abc"},
      {"::", ":", "::", "::::"},      {"abc", "abcd", "x", "abc"}, {"", "a", "b", ""},
      {"Dose a la tumeur : 2 Gy", "Dose a la tumeur", "", " : 2 Gy"},
   };
   for (const Case &c : cases) {
      TString s(c.text);
      s.ReplaceAll(c.from, c.to);
      EXPECT_EQ(s, c.result) << c.text << " / " << c.from;
   }
   // NULs are bytes like any other.
   TString n("a\0b\0c", 5);
   // The length has to be given, since a constructor taking only a C string would stop at the
   // first NUL.
   n.ReplaceAll(TString("\0", 1), TString("--"));
   EXPECT_EQ(n, "a--b--c");
}

TEST(TString, ReadLineKeepsCarriageReturnAndSkipsBlankLines)
{
   std::istringstream in("  first\r\n\n\n   second\nlast");
   TString line;
   line.ReadLine(in);
   // Only the "\n" is taken as the line end. The next read skips the two empty lines and the
   // blanks before "second".
   EXPECT_EQ(line, "first\r");
   line.ReadLine(in);
   EXPECT_EQ(line, "second");
   line.ReadLine(in);
   EXPECT_EQ(line, "last");
   // The last line has no "\n", so reading it meets the end of the stream but still succeeds. Only
   // the next read fails, and it empties the string.
   EXPECT_TRUE(in.eof());
   EXPECT_FALSE(in.fail());
   line.ReadLine(in);
   EXPECT_TRUE(in.fail());
   EXPECT_EQ(line, "");
}

TEST(TString, ReadLineWithoutSkippingGivesEmptyLines)
{
   std::istringstream in("a\n\nb\n");
   TString line;
   line.ReadLine(in, kFALSE);
   EXPECT_EQ(line, "a");
   line.ReadLine(in, kFALSE);
   EXPECT_EQ(line, "");
}

TEST(TString, CaseAndTests)
{
   TString s("irrad_x");
   s.ToUpper();
   EXPECT_EQ(s, "IRRAD_X");
   EXPECT_TRUE(TString("NOUI").Contains("OUI"));
   EXPECT_TRUE(TString("abc.txt").EndsWith(".txt"));
   EXPECT_FALSE(TString("txt").EndsWith(".txt"));
   EXPECT_TRUE(TString("abc").BeginsWith(""));
   EXPECT_TRUE(TString("abc").Contains(""));
}

TEST(TString, OrderingIsByteWise)
{
   EXPECT_LT(TString("CHOIX_PROTOCOLE"), TString("CONTOURAGE"));
   EXPECT_LT(TString("CONTOURAGE"), TString("CT_IMAGE"));
   EXPECT_LT(TString("Z"), TString("a"));
   // The names differ first at '9' against 'a', and digits come before letters in ASCII.
   EXPECT_LT(TString("result-evt00009.txt"), TString("result-evt0000a.txt"));
}

TEST(TString, FormRingKeepsRecentResults)
{
   const char *a = Form("%s_%d", "Tum", 1);
   const char *b = Form("Tum%02d", 2);
   // The first result is checked after the second call, so both must be held in separate places.
   EXPECT_STREQ(a, "Tum_1");
   EXPECT_STREQ(b, "Tum02");
   EXPECT_EQ(TString::Format("%04d", 7), "0007");
   TString f;
   f.Form("Dose_%04d_%s", 12, "Bio");
   EXPECT_EQ(f, "Dose_0012_Bio");
}

TEST(TString, StripAndStreams)
{
   EXPECT_EQ(TString(TString("  a b  ").Strip(TString::kBoth)), "a b");
   EXPECT_EQ(TString(TString("TUMEUR  ").Strip()), "TUMEUR");
   std::ostringstream out;
   out << TString("x") << TString("abc")(1, 1);
   EXPECT_EQ(out.str(), "xb");
   std::istringstream in("  word rest");
   TString w;
   in >> w;
   EXPECT_EQ(w, "word");
}
