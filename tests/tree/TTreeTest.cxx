/*
 * Checks TTree's table reading, scanning, drawing and directory registration against exact
 * expected values. Most tests hand a few lines of text to ReadTable, which writes them to a
 * scratch directory and gives back a heap tree that the test inspects and deletes. Where messages
 * or printed tables matter, stderr or stdout is captured around the call and compared character
 * for character, so a changed blank or full stop fails the test. The drawing tests switch gROOT to
 * batch mode before making a canvas, then look for the frame histogram and graph in its list of
 * primitives.
 */
#include "ScratchDir.h"

#include "TBranch.h"
#include "TCanvas.h"
#include "TGraph.h"
#include "TH2F.h"
#include "TLeaf.h"
#include "TList.h"
#include "TROOT.h"
#include "TTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
const char *const kCells = "date/D:index/I:nbS/D:nbT/D";

// The caller owns the returned tree and must delete it. The file name is fixed, so calls that
// share one directory depend on the new text replacing the old. The row count goes out through
// `rows` when that pointer is given.
TTree *ReadTable(const ScratchDir &dir, const std::string &text, const char *desc = kCells, Long64_t *rows = nullptr)
{
   dir.Write("table.txt", text);
   auto *tree = new TTree("t", "a table");
   const Long64_t n = tree->ReadFile(dir.File("table.txt").c_str(), desc, ' ');
   if (rows) *rows = n;
   return tree;
}
} // namespace

TEST(TTree, ReadFileMakesOneBranchPerColumnWithItsType)
{
   ScratchDir dir;
   Long64_t rows = 0;
   // Two of these lines hold data, hence two rows: the comment and the blank line are skipped.
   // Leading blanks, a tab and a run of blanks separate fields just as a single blank does.
   TTree *tree = ReadTable(dir, "# comment\n1 2 3.5 4\n\n  2.5\t7   8 9\n", kCells, &rows);
   EXPECT_EQ(rows, 2);
   EXPECT_EQ(tree->GetEntries(), 2);
   ASSERT_EQ(tree->GetListOfBranches()->GetSize(), 4);
   const char *types[][2] = {{"date", "Double_t"}, {"index", "Int_t"}, {"nbS", "Double_t"}, {"nbT", "Double_t"}};
   for (auto &t : types) {
      ASSERT_NE(tree->GetLeaf(t[0]), nullptr) << t[0];
      EXPECT_STREQ(tree->GetLeaf(t[0])->GetTypeName(), t[1]);
      // The expected title is rebuilt from the first letter of the type name, so Int_t gives
      // "index/I" and Double_t gives "date/D".
      EXPECT_STREQ(tree->GetBranch(t[0])->GetTitle(), (std::string(t[0]) + "/" + (t[1][0] == 'I' ? "I" : "D")).c_str());
   }
   // Leaves report the entry loaded last, so the values below belong to the second data row, 2.5 7
   // 8 9.
   tree->GetEntry(1);
   EXPECT_DOUBLE_EQ(tree->GetLeaf("date")->GetValue(), 2.5);
   EXPECT_DOUBLE_EQ(tree->GetLeaf("index")->GetValue(), 7);
   EXPECT_DOUBLE_EQ(tree->GetLeaf("nbT")->GetValue(), 9);
   delete tree;
}

TEST(TTree, ReadFileReportsBadLinesAsRootDoes)
{
   ScratchDir dir;
   // Pairs an input with the rows kept and the exact text on stderr. An unreadable or missing
   // field costs the whole line, whereas surplus text such as ".7" or " 5" is reported and the row
   // stays. A last line without a newline gives no row, and CRLF line ends pass silently.
   struct Case {
      const char *fText;
      Long64_t fRows;
      const char *fWarning;
   } cases[] = {
      {"1 2 3 4\nabc 2 3 4\n", 1,
       "Warning in <TTree::ReadStream>: Couldn't read formatted data in \"abc\" for branch date on line 2; ignoring line\n"},
      {"1 2 3\n", 0, "Warning in <TTree::ReadStream>: Read too few columns (3 < 4) in line 1; ignoring line\n"},
      {"1 2.7 3 4\n", 1,
       "Warning in <TTree::ReadStream>: Ignoring trailing \".7\" while reading data for branch index on line 1\n"},
      {"1 2 3 4 5\n", 1, "Warning in <TTree::ReadStream>: Ignoring trailing \" 5\" while reading line 1\n"},
      {"1 2 3 4", 0, "Error in <TTree::ReadStream>: Error reading stream: no newline found.\n"},
      {"1 2 3 4\r\n5 6 7 8\r\n", 2, ""},
   };
   for (const Case &c : cases) {
      testing::internal::CaptureStderr();
      // Starts at a value that no case expects, so a count left unset cannot pass for 0 rows.
      Long64_t rows = -1;
      TTree *tree = ReadTable(dir, c.fText, kCells, &rows);
      EXPECT_EQ(testing::internal::GetCapturedStderr(), c.fWarning) << c.fText;
      EXPECT_EQ(rows, c.fRows) << c.fText;
      EXPECT_EQ(tree->GetEntries(), c.fRows) << c.fText;
      delete tree;
   }
}

// Tables found by fuzzing: each is read without undefined behaviour or a
// read outside its buffers (the sanitizer build replays them too).
TEST(TTree, HostileTablesGiveRootsConversionsAndErrors)
{
   ScratchDir dir;
   // The byte cases follow from the low eight bits: 300 is 0x12C, whose low byte 0x2C is 44. For
   // -300 that byte is 0xD4, read as -44 when signed, and -1 becomes 255 when unsigned. An empty
   // fErr demands silence on stderr.
   struct Case {
      const char *fName;
      const char *fDesc;
      const char *fText;
      Long64_t fRows;
      const char *fErr;
      std::vector<double> fFirstRow; // the values of entry 0, leaf by leaf
   } cases[] = {
      {"a descriptor that makes no branch", "x[3]/F", "1 2 3\n", 0,
       "Warning in <TTree::ReadStream>: Illegal branch definition: x[3]/F\n"
       "Error in <TTree::ReadStream>: No branch could be made from the descriptor \"x[3]/F\"\n",
       {}},
      // TLeafB reads a short and keeps its low byte
      {"300 in /B and /b leaves", "a/B:b/b", "300 300\n", 1, "", {44, 44}},
      {"-300 in /B, -1 in /b", "a/B:b/b", "-300 -1\n", 1, "", {-44, 255}},
      {"an index of 2e9", kCells, "0 2000000000 1 1\n1 -2000000000 1 1\n", 2, "", {0, 2e9, 1, 1}},
   };
   for (const Case &c : cases) {
      SCOPED_TRACE(c.fName);
      testing::internal::CaptureStderr();
      Long64_t rows = -1;
      TTree *tree = ReadTable(dir, c.fText, c.fDesc, &rows);
      EXPECT_EQ(testing::internal::GetCapturedStderr(), c.fErr);
      EXPECT_EQ(rows, c.fRows);
      // The length of fFirstRow is also the expected number of leaves, zero for the descriptor
      // that makes no branch. It has to match before the loop, which casts the result of At()
      // without a null check.
      ASSERT_EQ(tree->GetListOfLeaves()->GetSize(), Int_t(c.fFirstRow.size()));
      tree->GetEntry(0);
      for (size_t i = 0; i < c.fFirstRow.size(); ++i)
         EXPECT_DOUBLE_EQ(static_cast<TLeaf *>(tree->GetListOfLeaves()->At(Int_t(i)))->GetValue(), c.fFirstRow[i]);
      delete tree;
   }
}

// The frame of whole numbers beyond int range keeps its limits in doubles.
TEST(TTree, DrawOfAnIndexBeyondIntRangeGetsAFrameAroundIt)
{
   ScratchDir dir;
   TTree *tree = ReadTable(dir, "0 2000000000 1 1\n1 -2000000000 1 1\n");
   gROOT->SetBatch(kTRUE);
   auto *canvas = new TCanvas("cbig", "big", 700, 500);
   EXPECT_EQ(tree->Draw("index:date", ""), 2);
   auto *htemp = dynamic_cast<TH2F *>(canvas->GetListOfPrimitives()->At(0));
   ASSERT_NE(htemp, nullptr);
   // The two index values lie 4e9 apart, more than a 32-bit int can hold, so limits or a span
   // computed in int would overflow.
   EXPECT_LE(htemp->GetYaxis()->GetXmin(), -2e9);
   EXPECT_GE(htemp->GetYaxis()->GetXmax(), 2e9);
   // One bin per whole number would need about four billion bins, too many for an Int_t, so a
   // positive count is the whole demand here.
   EXPECT_GE(htemp->GetYaxis()->GetNbins(), 1);
   delete canvas;
   delete tree;
}

TEST(TTree, ReadFileOfAMissingFileGivesRootsErrorAndNoEntry)
{
   TTree tree("t", "t");
   testing::internal::CaptureStderr();
   // A failed open returns 0, not a negative code, and the valid descriptor must not leave
   // branches behind.
   EXPECT_EQ(tree.ReadFile("/no/such/table.txt", kCells, ' '), 0);
   EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error in <TTree::ReadFile>: Cannot open file: /no/such/table.txt\n");
   EXPECT_EQ(tree.GetEntries(), 0);
   EXPECT_EQ(tree.GetListOfBranches()->GetSize(), 0);
}

TEST(TTree, ScanPrintsRootsTable)
{
   ScratchDir dir;
   TTree *tree = ReadTable(dir, "1 2 3.5 4\n2.5 17 12345678901 0.1\n");
   // Zero turns off paging, so Scan does not stop to wait for a key.
   tree->SetScanField(0);
   testing::internal::CaptureStdout();
   EXPECT_EQ(tree->Scan(), 2);
   const std::string stars = "*************************************************************\n";
   // Values are cut to the nine-character column, not rounded: 12345678901 appears as 1.234e+10,
   // where rounding would give 1.235e+10.
   EXPECT_EQ(testing::internal::GetCapturedStdout(),
             stars.substr(1) + "*    Row   *      date *     index *       nbS *       nbT *\n" + stars.substr(1) +
                "*        0 *         1 *         2 *       3.5 *         4 *\n"
                "*        1 *       2.5 *        17 * 1.234e+10 *       0.1 *\n" +
                stars.substr(1));
   testing::internal::CaptureStdout();
   // Columns follow the order of the expression, so nbT comes before date although its branch was
   // made last.
   EXPECT_EQ(tree->Scan("nbT:date"), 2);
   EXPECT_EQ(testing::internal::GetCapturedStdout(), "************************************\n"
                                                      "*    Row   *       nbT *      date *\n"
                                                      "************************************\n"
                                                      "*        0 *         4 *         1 *\n"
                                                      "*        1 *       0.1 *       2.5 *\n"
                                                      "************************************\n");
   delete tree;
}

TEST(TTree, MarkerAttributesStartFromTheStyle)
{
   TTree tree("t", "t");
   EXPECT_EQ(tree.GetMarkerStyle(), 1);
   tree.SetMarkerStyle(24);
   EXPECT_EQ(tree.GetMarkerStyle(), 24);
}

TEST(TTree, DrawYXGivesRootsGraphOverAFrameHistogram)
{
   ScratchDir dir;
   TTree *tree = ReadTable(dir, "1 1 5 6\n10 3 7 8\n4 2 9 10\n");
   // Set before Draw because the graph takes its marker from the tree, as the checks on style 20
   // and colour 4 confirm.
   tree->SetMarkerStyle(20);
   tree->SetMarkerColor(4);
   gROOT->SetBatch(kTRUE);
   auto *canvas = new TCanvas("cdraw", "draw", 700, 500);
   // The expression reads y:x, so index runs up the vertical axis and date along the horizontal
   // one. The empty selection keeps the three rows.
   EXPECT_EQ(tree->Draw("index:date", ""), 3);
   TList *prims = canvas->GetListOfPrimitives();
   // Order matters in this list: primitives are painted from first to last, so the frame has to
   // precede the graph.
   ASSERT_EQ(prims->GetSize(), 2);
   auto *htemp = dynamic_cast<TH2F *>(prims->At(0));
   auto *graph = dynamic_cast<TGraph *>(prims->At(1));
   ASSERT_NE(htemp, nullptr);
   ASSERT_NE(graph, nullptr);
   EXPECT_STREQ(htemp->GetName(), "htemp");
   EXPECT_STREQ(htemp->GetTitle(), "index:date");
   EXPECT_STREQ(htemp->GetXaxis()->GetTitle(), "date");
   EXPECT_STREQ(htemp->GetYaxis()->GetTitle(), "index");
   EXPECT_TRUE(htemp->TestBit(TH1::kNoStats));
   EXPECT_EQ(htemp->GetDirectory(), nullptr);
   // date 1..10 widened by a tenth and rounded to steps of 0.5, in the 40
   // bins asked for; the whole-number index 1..3: 4 bins of 1 from 0
   EXPECT_EQ(htemp->GetXaxis()->GetNbins(), 40);
   EXPECT_DOUBLE_EQ(htemp->GetXaxis()->GetXmin(), 0.5);
   EXPECT_DOUBLE_EQ(htemp->GetXaxis()->GetXmax(), 10.5);
   EXPECT_EQ(htemp->GetYaxis()->GetNbins(), 4);
   EXPECT_DOUBLE_EQ(htemp->GetYaxis()->GetXmin(), 0);
   EXPECT_DOUBLE_EQ(htemp->GetYaxis()->GetXmax(), 4);
   // The histogram supplies axes alone; the points live in the graph and are not filled into it.
   EXPECT_EQ(htemp->GetEntries(), 0);
   EXPECT_STREQ(prims->GetOptionOf(htemp), "");
   EXPECT_STREQ(graph->GetName(), "Graph");
   EXPECT_STREQ(prims->GetOptionOf(graph), "p");
   EXPECT_EQ(graph->GetN(), 3);
   // Point 1 is the second row, 10 3 7 8. The points keep the row order 1, 10, 4 instead of being
   // sorted by date.
   EXPECT_DOUBLE_EQ(graph->GetX()[1], 10);
   EXPECT_DOUBLE_EQ(graph->GetY()[1], 3);
   EXPECT_EQ(graph->GetMarkerStyle(), 20);
   EXPECT_EQ(graph->GetMarkerColor(), 4);
   EXPECT_FALSE(graph->GetEditable());
   // This bit lets the pad delete the objects along with its list, which is why the test deletes
   // neither of them itself.
   EXPECT_TRUE(htemp->TestBit(TObject::kCanDelete) && graph->TestBit(TObject::kCanDelete));
   delete canvas;
   delete tree;
}

TEST(TTree, IsRegisteredInTheCurrentDirectoryUntilDeleted)
{
   auto *first = new TTree("cellEvol", "first");
   EXPECT_EQ(first->GetDirectory(), gROOT);
   EXPECT_EQ(gROOT->FindObject("cellEvol"), first);
   delete first;
   // The destructor has to take the tree out of the directory, or this lookup would return a
   // dangling pointer. Reusing the name below then finds the second tree.
   EXPECT_EQ(gROOT->FindObject("cellEvol"), nullptr);
   auto *second = new TTree("cellEvol", "second");
   EXPECT_EQ(gROOT->FindObject("cellEvol"), second);
   delete second;
}
