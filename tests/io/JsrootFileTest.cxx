// Our ROOT files read by JSROOT in node (tests/jsroot/dump.mjs and
// draw.mjs), which decodes every object through the file's StreamerInfo:
// the keys, the canvases' primitives with their options and contents, and
// the trees' entries must be the scene and the tables that were saved.
#include "CommandOutput.h"
#include "PlanScene.h"
#include "ScratchDir.h"

#include "TBufferJSON.h"
#include "TCanvas.h"
#include "TF1.h"
#include "TFile.h"
#include "TGraph.h"
#include "TH1F.h"
#include "TH2D.h"
#include "TLeaf.h"
#include "TList.h"
#include "TROOT.h"
#include "TTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The build supplies JSROOT_NODE as a string, and an empty one means there is no node to run. The
// tests below ask this first and skip, so a machine without node doesn't report failures.
Bool_t HaveNode()
{
   return std::string(JSROOT_NODE).size() > 0;
}

// Splits at newlines. A newline at the very end adds no empty last line, and empty text gives an
// empty vector, which is why callers check for emptiness or compare sizes before indexing.
std::vector<std::string> Lines(const std::string &text)
{
   std::vector<std::string> lines;
   std::istringstream in(text);
   for (std::string line; std::getline(in, line);) lines.push_back(line);
   return lines;
}

// JSROOT's listing of a ROOT file (dump.mjs); status in `status`.
std::vector<std::string> DumpWithJsroot(const std::string &file, int *status)
{
   // The single quotes keep a path with spaces as one shell argument. The lines come back even
   // when the script fails, so callers assert on the status before they trust the listing.
   return Lines(CommandOutput(std::string("'") + JSROOT_NODE + "' '" + JSROOT_DIR + "/dump.mjs' '" + file + "'",
                              status));
}

// The numbers of a listing line after its first word (a Bool_t leaf's
// values are JavaScript's true and false).
std::vector<Double_t> Numbers(const std::string &line)
{
   // Cuts at the first space, so the line must come without its indent: "bins 0 1.5 2" gives 0,
   // 1.5, 2. With no space at all, find returns npos, npos + 1 wraps to 0, and the whole line is
   // parsed.
   std::istringstream in(line.substr(line.find(' ') + 1));
   std::vector<Double_t> values;
   // A word that is no number becomes 0 through strtod, without an error. Labels therefore have to
   // be checked separately by the caller.
   for (std::string word; in >> word;)
      values.push_back(word == "true" ? 1 : word == "false" ? 0 : std::strtod(word.c_str(), nullptr));
   return values;
}

// Our scene as dump.mjs lists a canvas: each primitive with its option,
// a histogram's cells, a graph's points; numbers kept apart.
struct SceneLine {
   // The line's text, indent included. For cells and points it is only the label, "bins" or
   // "points", and the values go to fNumbers, to be compared as doubles and not by their printed
   // form.
   std::string fText;
   std::vector<Double_t> fNumbers;
};

// Walks the pad's primitives in drawing order and appends to `out`, going into a sub-pad right
// after its own line. Depth 1 means two spaces of indent, depth 2 four. The order matters, since
// ExpectDumpIsScene compares by position.
void ListScene(const TPad &pad, Int_t depth, std::vector<SceneLine> &out)
{
   const std::string indent(std::size_t(2 * depth), ' ');
   for (const TObjLink *link = pad.GetListOfPrimitives()->FirstLink(); link; link = link->Next()) {
      const TObject *obj = link->GetObject();
      // Objects that the JSON writer leaves out are not expected in the file's listing either.
      // Keeping them would shift the lines after them.
      if (!TBufferJSON::IsWritten(obj)) continue;
      out.push_back({indent + obj->ClassName() + " \"" + obj->GetName() + "\" option \"" + link->GetOption() + "\"", {}});
      if (const auto *sub = dynamic_cast<const TPad *>(obj)) {
         ListScene(*sub, depth + 1, out);
      } else if (const auto *h = dynamic_cast<const TH1 *>(obj)) {
         SceneLine bins{indent + "bins", {}};
         // GetNcells counts underflow and overflow too: 22 cells for a TH1F of 20 bins, 6 x 5 = 30
         // for a TH2D of 4 x 3. The loop starts at cell 0 for the same reason.
         for (Int_t i = 0; i < h->GetNcells(); ++i) bins.fNumbers.push_back(h->GetBinContent(i));
         out.push_back(bins);
      } else if (const auto *g = dynamic_cast<const TGraph *>(obj)) {
         SceneLine points{indent + "points", {}};
         for (Int_t i = 0; i < g->GetN(); ++i) {
            // x and y alternate in one flat list, so a graph of 4 points gives 8 numbers.
            points.fNumbers.push_back(g->GetX()[i]);
            points.fNumbers.push_back(g->GetY()[i]);
         }
         out.push_back(points);
      }
   }
}

// The canvas part of a dump compared with the scene, line by line.
void ExpectDumpIsScene(const std::vector<std::string> &dump, const TCanvas &canvas)
{
   std::vector<SceneLine> scene;
   ListScene(canvas, 1, scene);
   std::vector<std::string> lines;
   Bool_t inCanvas = kFALSE;
   // Only indented lines after the canvas heading are taken; key lines and others that start at
   // the margin are passed over. The flag is never reset, so the dump should hold one canvas.
   for (const std::string &line : dump) {
      if (line == std::string("canvas ") + canvas.GetName()) inCanvas = kTRUE;
      else if (inCanvas && line.rfind("  ", 0) == 0) lines.push_back(line);
   }
   // The loop below indexes both vectors with the same i and needs equal sizes. A failed ASSERT
   // leaves only this helper; the calling test goes on.
   ASSERT_EQ(lines.size(), scene.size());
   for (std::size_t i = 0; i < scene.size(); ++i) {
      // The label is looked at as well as the numbers, because a graph without points has an empty
      // fNumbers and is still a "points" line.
      if (scene[i].fNumbers.empty() && scene[i].fText.find("bins") == std::string::npos &&
          scene[i].fText.find("points") == std::string::npos) {
         EXPECT_EQ(lines[i], scene[i].fText);
      } else {
         // The label and indent are compared as a prefix, then the indent is stripped so that
         // Numbers cuts after the label and not at a leading space. The values must match exactly,
         // with no tolerance.
         EXPECT_EQ(lines[i].substr(0, scene[i].fText.size()), scene[i].fText);
         EXPECT_EQ(Numbers(lines[i].substr(lines[i].find_first_not_of(' '))), scene[i].fNumbers) << scene[i].fText;
      }
   }
}

// A plan-like and a report-like canvas in one process: what JSROOT reads
// from the file is our scene.
TEST(JsrootRootFile, CanvasesReadAsTheScene)
{
   if (!HaveNode()) GTEST_SKIP() << "node is not installed: JSROOT cannot be run";
   gROOT->SetBatch(kTRUE);
   ScratchDir dir;
   TCanvas plan("c1", "Plan", 1200, 900);
   plan.Divide(1, 2);
   plan.cd(1);
   auto *weights = new TGraph(4);
   for (int i = 0; i < 4; ++i) weights->SetPoint(i, 10 + i, 0.25 + 0.3 * i);
   DrawPlanWeights(weights);
   plan.cd(2);
   TH1F dose("hDose", "Dose", 20, 0, 100), phys("hPhys", "Phys", 20, 0, 100);
   // Bins 0 and 21 are the underflow and overflow of the 20-bin histograms. They are filled so
   // that a reader that loses or shifts them is noticed. TH1F rounds 0.1 * b to a float, and the
   // comparison uses that stored float.
   for (int b = 0; b <= 21; ++b) {
      dose.SetBinContent(b, 0.1 * b);
      phys.SetBinContent(b, 1e-3 * b * b);
   }
   DrawPlanStack({&dose, &phys});
   TF1 target("Tum01", "[DoseTumeur]", 30, 60);
   target.SetParameter(0, 2);
   target.Draw("same");
   dose.Draw("l,hist,same");
   plan.cd(0);
   TCanvas report("crf", "W's CRF", 800, 600);
   TH2D image("hCT", "Historique des images", 4, 0, 4, 3, 0, 3);
   // Each value names its cell: 23 is column 2, row 3. A listing with the axes swapped would not
   // match.
   for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 3; ++j) image.SetBinContent(i, j, i * 10 + j);
   image.Draw("colz");
   for (TCanvas *canvas : {&plan, &report}) {
      SCOPED_TRACE(canvas->GetName());
      const std::string file = dir.File(std::string(canvas->GetName()) + ".root");
      canvas->SaveAs(file.c_str());
      int status = -1;
      const std::vector<std::string> dump = DumpWithJsroot(file, &status);
      ASSERT_EQ(status, 0);
      ASSERT_FALSE(dump.empty());
      // The first key must be the canvas at cycle 1, for example "key TCanvas c1;1 Plan". Each
      // canvas has a file of its own, so no earlier cycle exists.
      EXPECT_EQ(dump[0], std::string("key TCanvas ") + canvas->GetName() + ";1 " + canvas->GetTitle());
      ExpectDumpIsScene(dump, *canvas);
   }
}

// The programs' own canvases: JSROOT draws the file's canvas exactly as it
// draws the JSON of the same canvas.
struct ProgramCase {
   // Ends the test's name through the lambda of the instantiation, so it must be unique and made
   // of letters, digits or underscores.
   const char *fName;
   const char *fCommand; // run in the scratch directory; OUT is replaced by the file
   // Start of the key line after "key TCanvas ". It is matched as a prefix, so a title may be
   // given in full or left open.
   const char *fKey;
};

class ProgramFiles : public testing::TestWithParam<ProgramCase> {};

// Runs the same command twice, changing only the extension of the saved file, has draw.mjs turn
// both files into SVG, and compares the two pictures as text.
TEST_P(ProgramFiles, FileCanvasDrawsAsItsJson)
{
   if (!HaveNode()) GTEST_SKIP() << "node is not installed: JSROOT cannot be run";
   const ProgramCase &c = GetParam();
   ScratchDir dir;
   std::vector<std::string> pictures;
   for (const char *ext : {".root", ".json"}) {
      std::string command = std::string("cd '") + dir.Path() + "' && env -u DISPLAY WORM_TPS_DATA_DIR='" +
                            SOURCE_DIR + "/data' " + c.fCommand;
      // Fills in the placeholders one name at a time; OUT becomes out.root in the first pass and
      // out.json in the second. Each search restarts at the beginning of the command, so a
      // replacement must not contain its own placeholder.
      for (const auto &[from, to] : {std::pair<std::string, std::string>{"DOSEPLAN", DOSEPLAN_BIN},
                                     {"CASECHART", CASECHART_BIN}, {"SRC", SOURCE_DIR}, {"OUT", std::string("out") + ext}})
         for (std::size_t at; (at = command.find(from)) != std::string::npos;) command.replace(at, from.size(), to);
      int status = -1;
      const std::string output = CommandOutput(command + " 2>&1", &status);
      ASSERT_EQ(status, 0) << output;
      EXPECT_NE(output.find(std::string("Info in <TCanvas::SaveAs>: ROOT file out") + ext + " has been created"),
                std::string::npos)
         << output;
      // The full file name is kept in the picture's name (out.root.svg, out.json.svg), so the
      // second pass doesn't overwrite the first.
      const std::string svg = dir.File(std::string("out") + ext + ".svg");
      CommandOutput(std::string("'") + JSROOT_NODE + "' '" + JSROOT_DIR + "/draw.mjs' '" + dir.File("out") + ext +
                       "' '" + svg + "' >/dev/null",
                    &status);
      ASSERT_EQ(status, 0);
      pictures.push_back(ReadText(svg));
   }
   // Two empty pictures would be equal too; the size check rules that out before the comparison.
   EXPECT_GT(pictures[0].size(), 1000u);
   EXPECT_EQ(pictures[0], pictures[1]);
   int status = -1;
   const std::vector<std::string> dump = DumpWithJsroot(dir.File("out.root"), &status);
   ASSERT_EQ(status, 0);
   EXPECT_NE(std::find_if(dump.begin(), dump.end(),
                          [&](const std::string &line) { return line.rfind(std::string("key TCanvas ") + c.fKey, 0) == 0; }),
             dump.end());
}

INSTANTIATE_TEST_SUITE_P(
   Programs, ProgramFiles,
   testing::Values(ProgramCase{"Plan", "DOSEPLAN IRRAD_P SRC/examples/tumour_two.txt non --save OUT", "TPS_res;1 TPS"},
                   ProgramCase{"CaseReport", "CASECHART SRC/examples/Worm_DB/Worm_0001 Col -b --save OUT",
                               "casechart;1 "}),
   [](const testing::TestParamInfo<ProgramCase> &info) { return std::string(info.param.fName); });

// The text table's rows as the tree holds them (each leaf in its type).
std::vector<std::vector<Double_t>> TreeRows(TTree &tree)
{
   std::vector<std::vector<Double_t>> rows;
   for (Long64_t i = 0; i < tree.GetEntries(); ++i) {
      // Loads entry i into the leaves' buffers. GetValue below reads those buffers, so it has to
      // come after this call.
      tree.GetEntry(i);
      std::vector<Double_t> row;
      // Each leaf type is widened to Double_t, the type Numbers returns. The largest integer used
      // in these tests, 999999 * 1000003, is about 1e12 and fits a double exactly.
      for (TObject *leaf : *tree.GetListOfLeaves()) row.push_back(static_cast<TLeaf *>(leaf)->GetValue());
      rows.push_back(row);
   }
   return rows;
}

// Trees written by the program: every entry JSROOT reads is the table's.
TEST(JsrootRootFile, ProgramTreesReadAsTheirTables)
{
   if (!HaveNode()) GTEST_SKIP() << "node is not installed: JSROOT cannot be run";
   const struct {
      const char *fOption, *fTable, *fTree, *fTitle, *fDescriptor;
   } kCases[] = {{"--cells-tree", "cellEvol.txt", "cellEvol", "Worm evol with date", "date/D:index/I:nbS/D:nbT/D"},
                 {"--damage-tree", "degIrrad.txt", "degIrrad", "Irrad damages",
                  "date/D:index/I:dose/D:ebr/D:nCell/D:nSurv/D"}};
   for (const auto &c : kCases) {
      SCOPED_TRACE(c.fTree);
      ScratchDir dir;
      const std::string table = std::string(SOURCE_DIR) + "/examples/" + c.fTable;
      int status = -1;
      const std::string output = CommandOutput(std::string("cd '") + dir.Path() + "' && env -u DISPLAY '" +
                                                  CASECHART_BIN + "' " + c.fOption + " '" + table +
                                                  "' -b --save t.root 2>&1",
                                               &status);
      ASSERT_EQ(status, 0) << output;
      EXPECT_NE(output.find("Info in <TCanvas::SaveAs>: ROOT file t.root has been created"), std::string::npos);
      // The expected rows come from reading the text table here with the same column types, not
      // from the program's output.
      TTree expected("expected", "");
      expected.ReadFile(table.c_str(), c.fDescriptor);
      const std::vector<std::string> dump = DumpWithJsroot(dir.File("t.root"), &status);
      ASSERT_EQ(status, 0);
      // The heading carries the entry count, so a tree with missing or extra entries fails at this
      // search. From here `at` walks the dump: the leaves in tree order first, then one line per
      // entry.
      auto at = std::find(dump.begin(), dump.end(), std::string("tree ") + c.fTree + " " +
                                                       std::to_string(expected.GetEntries()));
      ASSERT_NE(at, dump.end());
      for (TObject *leaf : *expected.GetListOfLeaves()) {
         ++at;
         ASSERT_NE(at, dump.end());
         EXPECT_EQ(*at, std::string("leaf ") + leaf->GetName() + " " + leaf->ClassName() + " 0");
      }
      for (const std::vector<Double_t> &row : TreeRows(expected)) {
         ++at;
         ASSERT_NE(at, dump.end());
         // A row line holds only values, while Numbers drops the first word; the added "row " is
         // what gets dropped.
         EXPECT_EQ(Numbers("row " + *at), row);
      }
      EXPECT_NE(std::find(dump.begin(), dump.end(), std::string("key TCanvas casechart;1 ") + c.fTitle), dump.end());
   }
}

// Trees of every size through TTree::Write, with compression on and off:
// JSROOT reads the entries (every value, every leaf type) back.
TEST(JsrootRootFile, TreesOfEverySizeAndCompression)
{
   if (!HaveNode()) GTEST_SKIP() << "node is not installed: JSROOT cannot be run";
   const struct {
      const char *fName;
      // 9000 values of 8 bytes make 72000 bytes for one branch, more than ROOT's usual basket of
      // 32000, so entries must be read across basket borders.
      Long64_t fRows;
   } kSizes[] = {{"empty", 0}, {"one row", 1}, {"more than one basket", 9000}, {"a million rows", 1000000}};
   // Algorithms not written here fall back to zlib at their level, with a warning.
   const struct {
      // A setting is 100 times the algorithm plus the level: 207 is algorithm 2 at level 7, and
      // its fallback 107 is algorithm 1 at the same level. A null fWarning means that nothing may
      // be printed.
      Int_t fAsked, fWritten;
      const char *fWarning;
   } kSettings[] = {
      {101, 101, nullptr},
      {0, 0, nullptr},
      {109, 109, nullptr},
      {207, 107, "Warning in <TFile::SetCompressionSettings>: compression algorithm 2 (LZMA) is not available: "
                 "ZLIB is used instead (107)"},
      {404, 104, "Warning in <TFile::SetCompressionSettings>: compression algorithm 4 (LZ4) is not available: "
                 "ZLIB is used instead (104)"},
      {505, 105, "Warning in <TFile::SetCompressionSettings>: compression algorithm 5 (ZSTD) is not available: "
                 "ZLIB is used instead (105)"},
   };
   for (const auto &size : kSizes) {
      for (const auto &setting : kSettings) {
         const Int_t compress = setting.fAsked;
         SCOPED_TRACE(std::string(size.fName) + ", compression " + std::to_string(compress));
         // The million rows run with one setting only, to keep the test's time down; the smaller
         // sizes go through all six.
         if (size.fRows > 10000 && compress != 101) continue;
         ScratchDir dir;
         // The branches from the descriptor, then the values leaf by leaf
         // (as ReadStream reads them, without its tokenizing of lines).
         TTree tree("t", "sizes", 99, nullptr);
         // A stream with just a comment line makes ReadStream create the branches and add no
         // entry, so the size 0 case still has its six leaves.
         std::istringstream comment("# no entries\n");
         tree.ReadStream(comment, "x/D:n/I:f/F:big/L:flag/O:c/B");
         std::stringstream text;
         // The columns reach the edges of their types: n starts negative, big passes 32 bits from
         // i = 2148, and c runs from -100 to 99 within a signed byte. The stream prints doubles
         // with six digits, so later checks compare with the tree's own rows, not with these
         // formulas.
         for (Long64_t i = 0; i < size.fRows; ++i)
            text << i * 0.5 << ' ' << i - 3 << ' ' << (i % 7) * 0.25 << ' ' << i * 1000003 << ' ' << i % 2 << ' '
                 << (i % 200) - 100 << '\n';
         for (Long64_t i = 0; i < size.fRows; ++i) {
            // The leaves must be read in the order in which the text was written, all six before
            // Fill stores them as one entry.
            for (TObject *leaf : *tree.GetListOfLeaves()) static_cast<TLeaf *>(leaf)->ReadValue(text);
            tree.Fill();
         }
         ASSERT_EQ(tree.GetEntries(), size.fRows);
         const std::string file = dir.File("t.root");
         {
            // The capture has to begin before the constructor, which is where the fallback warning
            // is printed.
            testing::internal::CaptureStderr();
            TFile out(file.c_str(), "RECREATE", "", compress);
            const std::string warning = testing::internal::GetCapturedStderr();
            EXPECT_EQ(warning, setting.fWarning ? std::string(setting.fWarning) + "\n" : std::string());
            ASSERT_FALSE(out.IsZombie());
            EXPECT_EQ(out.GetCompressionSettings(), setting.fWritten);
            // The tree was made without a directory, so it is written to the current one, which is
            // the file just opened.
            EXPECT_GT(tree.Write(), 0);
            out.Close();
            ASSERT_FALSE(out.IsZombie());
         }
         // Opened again from disk, to show that the setting was stored in the file and not just
         // held by the object that wrote it.
         EXPECT_EQ(TFile(file.c_str()).GetCompressionSettings(), setting.fWritten);
         int status = -1;
         const std::vector<std::string> dump = DumpWithJsroot(file, &status);
         ASSERT_EQ(status, 0);
         auto at = std::find(dump.begin(), dump.end(), "tree t " + std::to_string(size.fRows));
         ASSERT_NE(at, dump.end());
         const std::vector<std::string> leaves = {"leaf x TLeafD 0", "leaf n TLeafI 0", "leaf f TLeafF 0",
                                                  "leaf big TLeafL 0", "leaf flag TLeafO 0", "leaf c TLeafB 0"};
         // Checks once that the heading, the leaves and all rows are there, because the iterator
         // steps below have no end check of their own.
         ASSERT_GE(std::size_t(dump.end() - at), leaves.size() + 1 + std::size_t(size.fRows));
         EXPECT_EQ(std::vector<std::string>(at + 1, at + 1 + Long64_t(leaves.size())), leaves);
         at += Long64_t(leaves.size());
         // Mismatches are counted and reported once; an expectation per row could print up to a
         // million failures.
         std::size_t wrong = 0;
         // `at` stands on the last leaf line here, so the increment comes before the read.
         for (const std::vector<Double_t> &row : TreeRows(tree)) wrong += Numbers("row " + *++at) != row;
         EXPECT_EQ(wrong, 0u);
      }
   }
}

} // namespace
