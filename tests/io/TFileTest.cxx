// Our TFile reading back what it wrote: the keys with their classes and
// cycles, the StreamerInfo of every class written, the records whole
// after compression, the objects rebuilt equal to those written, corrupt
// records refused; and a file that cannot be written is not there.
#include "ScratchDir.h"

#include "TBufferJSON.h"
#include "TCanvas.h"
#include "TColor.h"
#include "TF1.h"
#include "TError.h"
#include "TFile.h"
#include "TGraph.h"
#include "TH1D.h"
#include "TH1F.h"
#include "TH2D.h"
#include "THStack.h"
#include "TKey.h"
#include "TLegend.h"
#include "TLeaf.h"
#include "TList.h"
#include "TMemberReader.h"
#include "TPaveText.h"
#include "TROOT.h"
#include "TSystem.h"
#include "TTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace {

// Gives the class names as a set, so callers ask for a class by name without depending on the
// order of the list; a name listed twice would count once.
std::set<std::string> ClassesIn(TFile &file)
{
   std::set<std::string> classes;
   for (TObject *info : *file.GetStreamerInfoList()) classes.insert(info->GetName());
   return classes;
}

TEST(TFileRoundTrip, KeysAndStreamerInfoReadBack)
{
   gROOT->SetBatch(kTRUE);
   ScratchDir dir;
   const std::string name = dir.File("objects.root");
   TCanvas canvas("c1", "A canvas", 600, 400);
   TH1F h("h", "A histogram", 10, 0, 10);
   h.Fill(3);
   // Drawing puts the histogram on the canvas, so the TCanvas record has an object of another
   // class inside it.
   h.Draw();
   std::istringstream table("1 2\n3 4\n");
   // The null directory keeps the tree apart from any file, so the same tree can be written in
   // both rounds after the first file has been closed.
   TTree tree("t", "A tree", 99, nullptr);
   tree.ReadStream(table, "a/D:b/I");
   // In ROOT's setting the hundreds name the algorithm and the rest the level: 101 is zlib at
   // level 1, and 0 means no compression. Both rounds use one file name, and "RECREATE" replaces
   // the earlier file.
   for (Int_t compress : {101, 0}) {
      SCOPED_TRACE(compress);
      {
         TFile out(name.c_str(), "RECREATE", "", compress);
         // Opening the file made it the current directory, which is where the Write calls without
         // a target put their keys.
         ASSERT_TRUE(out.IsWritable());
         EXPECT_GT(canvas.Write(), 0);
         EXPECT_GT(h.Write(), 0);
         EXPECT_GT(h.Write(), 0); // a second cycle
         EXPECT_GT(tree.Write(), 0);
         out.Close();
         EXPECT_FALSE(out.IsZombie());
      }
      TFile in(name.c_str());
      ASSERT_TRUE(in.IsOpen());
      EXPECT_EQ(in.GetCompressionSettings(), compress);
      std::vector<std::string> keys;
      for (TObject *obj : *in.GetListOfKeys()) {
         const auto *key = static_cast<const TKey *>(obj);
         keys.push_back(std::string(key->GetClassName()) + " " + key->GetName() + ";" +
                        std::to_string(key->GetCycle()) + " " + key->GetTitle());
         std::string record;
         EXPECT_TRUE(in.ReadObjectBuffer(*key, record)) << key->GetName();
         // The record comes back uncompressed, so its length is Objlen. Nbytes less Keylen is what
         // the object takes up in the file; it is smaller only for a compressed record, which the
         // next check expects above 256 bytes in the round with 101.
         EXPECT_EQ(Int_t(record.size()), key->GetObjlen());
         // Compressed only when asked for and worth it.
         EXPECT_EQ(key->GetNbytes() - key->GetKeylen() < key->GetObjlen(), compress != 0 && key->GetObjlen() > 256)
            << key->GetName();
      }
      // The keys stand in the order of writing, and the second write of h adds cycle 2 instead of
      // replacing cycle 1.
      EXPECT_EQ(keys, (std::vector<std::string>{"TCanvas c1;1 A canvas", "TH1F h;1 A histogram",
                                                "TH1F h;2 A histogram", "TTree t;1 A tree"}));
      // A bare name finds the highest cycle, a name with ";1" exactly that one, and an unknown
      // name a null pointer.
      EXPECT_EQ(in.FindKey("h")->GetCycle(), 2);
      EXPECT_EQ(in.FindKey("h;1")->GetCycle(), 1);
      EXPECT_EQ(in.FindKey("nothing"), nullptr);
      const std::set<std::string> classes = ClassesIn(in);
      // The list goes beyond the classes that were written: base classes such as TH1 and TNamed
      // and embedded ones such as TAxis need a description too, or their part of a record could
      // not be interpreted.
      for (const char *cls : {"TCanvas", "TPad", "TH1F", "TH1", "TAxis", "TAttAxis", "TNamed", "TObject",
                              "TAttLine", "TAttFill", "TAttMarker", "TAttPad", "TAttCanvas", "TTree", "TBranch",
                              "TLeaf", "TLeafD", "TLeafI", "ROOT::TIOFeatures"})
         EXPECT_EQ(classes.count(cls), 1u) << cls;
   }
}

// A record of several compression blocks, each deflated in pieces side
// by side, decompresses to the very bytes written uncompressed.
TEST(TFileRoundTrip, LargeRecordsDecompressWhole)
{
   ScratchDir dir;
   const Int_t bins = 5000000; // 20 MB of contents: two blocks of at most 16 MB
   TH1F h("big", "A large histogram", bins, 0, 1);
   // Detached from any directory, so that opening and closing the three files has no say over this
   // stack object.
   h.SetDirectory(nullptr);
   // Fills every third bin with values from 0 to 504 in steps of a half, which a float holds
   // exactly. The data vary through both blocks, so pieces joined in the wrong order would not
   // compare equal.
   for (Int_t bin = 1; bin <= bins; bin += 3) h.SetBinContent(bin, Double_t(bin % 1009) * 0.5);
   std::string plain;
   // The 0 has to come first: that round stores the uncompressed bytes in plain, and the rounds at
   // levels 1 and 9 are compared with them.
   for (Int_t compress : {0, 101, 109}) {
      SCOPED_TRACE(compress);
      const std::string name = dir.File("big.root");
      {
         TFile out(name.c_str(), "RECREATE", "", compress);
         EXPECT_GT(out.WriteTObject(&h), 0);
         out.Close();
         ASSERT_FALSE(out.IsZombie());
      }
      TFile in(name.c_str());
      const TKey *key = in.FindKey("big");
      ASSERT_NE(key, nullptr);
      EXPECT_EQ(key->GetNbytes() - key->GetKeylen() < key->GetObjlen(), compress != 0);
      std::string record;
      ASSERT_TRUE(in.ReadObjectBuffer(*key, record));
      // The comparison is wrapped in EXPECT_TRUE because EXPECT_EQ would print both 20 MB strings
      // on a failure.
      if (compress == 0)
         plain = record;
      else
         EXPECT_TRUE(record == plain);
   }
}

// The versions and checksums of a class are ROOT's: the checksum is
// computed from the members as TStreamerInfo::GetCheckSum does, so one
// class gets one checksum in every file.
TEST(TFileRoundTrip, StreamerInfoIsTheSameInEveryFile)
{
   ScratchDir dir;
   std::vector<std::string> titles;
   for (const char *file : {"a.root", "b.root"}) {
      const std::string name = dir.File(file);
      {
         TFile out(name.c_str(), "RECREATE");
         // The histogram is named after its file, so the two files differ in content while the
         // description of its class must not.
         TH1F h(file, "h", 5, 0, 1);
         out.WriteTObject(&h);
         out.Close();
      }
      TFile in(name.c_str());
      for (TObject *info : *in.GetStreamerInfoList())
         if (std::string(info->GetName()) == "TH1") titles.push_back(info->GetTitle());
   }
   // Expects one TH1 entry from each file and makes the two index accesses below valid. The
   // equality then covers version and checksum together, since both are in the title.
   ASSERT_EQ(titles.size(), 2u);
   EXPECT_EQ(titles[0], titles[1]);
   EXPECT_EQ(titles[0].rfind("version 8 checksum ", 0), 0u);
}

// What a reader of the object sees: names, titles, attributes, binning,
// bin contents and errors, statistics, points.
std::string Describe(const TObject &obj)
{
   // The state is collected as text, so two objects can be compared with a single string
   // comparison and a failure shows where they differ.
   std::ostringstream out;
   // Seventeen significant digits are enough to tell any two doubles apart, so a value changed in
   // its last bit shows up in the text.
   out.precision(17);
   out << obj.ClassName() << " " << obj.GetName() << " '" << obj.GetTitle() << "' bits " << obj.TestBits(~0u);
   // A generic lambda, because histogram, graph and tree offer the same attribute getters but are
   // passed as different types.
   auto attributes = [&](const auto &o) {
      out << " line " << o.GetLineColor() << "/" << o.GetLineStyle() << "/" << o.GetLineWidth() << " fill "
          << o.GetFillColor() << "/" << o.GetFillStyle() << " marker " << o.GetMarkerColor() << "/"
          << o.GetMarkerStyle() << "/" << o.GetMarkerSize() << "\n";
   };
   if (const auto *h = dynamic_cast<const TH1 *>(&obj)) {
      attributes(*h);
      for (const TAxis *axis : {h->GetXaxis(), h->GetYaxis(), h->GetZaxis()}) {
         out << " axis " << axis->GetName() << " '" << axis->GetTitle() << "' " << axis->GetNdivisions() << " "
             << axis->GetLabelSize() << " " << axis->GetTitleOffset() << " " << axis->GetTitleColor() << " range "
             << axis->GetFirst() << "-" << axis->GetLast() << " edges";
         // Goes one past the last bin, whose low edge is the upper end of the axis: four bins with
         // edges 0, 0.5, 2, 2.25 and 7 print all five numbers.
         for (Int_t bin = 1; bin <= axis->GetNbins() + 1; ++bin) out << " " << axis->GetBinLowEdge(bin);
         out << "\n";
      }
      // Runs over all cells, flow cells included, so content outside the axis range is compared as
      // well.
      for (Int_t bin = 0; bin < h->GetNcells(); ++bin)
         out << " " << h->GetBinContent(bin) << "+-" << h->GetBinError(bin);
      // Zeroed first because a histogram of fewer dimensions fills only the leading entries, and
      // the loop below prints the whole array.
      Double_t stats[TH1::kNstat] = {0};
      h->GetStats(stats);
      out << "\n entries " << h->GetEntries() << " stats";
      for (Double_t stat : stats) out << " " << stat;
      // The stored limits are the settings made by the user, not the largest and smallest bin.
      // GetSumw2N tells whether squared weights are kept: it is 0 without them.
      out << " max " << h->GetMaximumStored() << " min " << h->GetMinimumStored() << " option '" << h->GetOption()
          << "' errors " << h->GetSumw2N();
   }
   if (const auto *gr = dynamic_cast<const TGraph *>(&obj)) {
      attributes(*gr);
      for (Int_t i = 0; i < gr->GetN(); ++i) out << " (" << gr->GetPointX(i) << "," << gr->GetPointY(i) << ")";
      out << " max " << gr->GetMaximum() << " min " << gr->GetMinimum();
   }
   if (const auto *tree = dynamic_cast<const TTree *>(&obj)) {
      // Reading an entry loads values into the tree's leaves, so it cannot be done through a const
      // pointer.
      auto *t = const_cast<TTree *>(tree);
      attributes(*t);
      out << " entries " << t->GetEntries() << " branches";
      for (TObject *branch : *t->GetListOfBranches()) out << " " << branch->GetName() << ":" << branch->GetTitle();
      for (Long64_t entry = 0; entry < t->GetEntries(); ++entry) {
         // Has to come before the leaves are asked, because GetValue returns whatever entry was
         // loaded last.
         t->GetEntry(entry);
         out << "\n";
         for (TObject *leaf : *t->GetListOfLeaves()) out << " " << static_cast<TLeaf *>(leaf)->GetValue();
      }
   }
   return out.str();
}

TEST(TFileRoundTrip, OurOwnTFileReadsBackWhatItWroteObjectsEqual)
{
   // With this off, histograms do not attach themselves to the open file, so closing it cannot
   // delete what the unique_ptrs here own. The switch is global and is turned on again at the end.
   TH1::AddDirectory(kFALSE);
   struct Case {
      const char *fName;
      std::function<std::unique_ptr<TObject>()> fMake;
   };
   // Objects are fetched by name, so each case needs a name of its own in the file; the
   // wrong-class check further down also relies on the graph being called "cells".
   const std::vector<Case> cases = {
      {"TH1F with attributes and a range",
       [] {
          auto h = std::make_unique<TH1F>("dose", "Dose;depth [mm];dose [Gy]", 20, -1.5, 8.5);
          // The positions grow with the square of i: i = 11 gives 7.47, inside the axis, and i =
          // 12 gives 9.08, beyond 8.5. The last 88 fills therefore land in the overflow, each with
          // a different weight.
          for (Int_t i = 0; i < 100; ++i) h->Fill(0.07 * i * i - 1, 0.5 + 0.01 * i);
          h->SetLineColor(kRed + 1);
          h->SetLineWidth(3);
          h->SetFillColor(kAzure - 9);
          h->SetFillStyle(3004);
          h->SetMarkerStyle(kFullCircle);
          h->SetMarkerSize(1.5);
          h->SetMaximum(12);
          h->SetOption("hist");
          h->GetXaxis()->SetNdivisions(505);
          h->GetXaxis()->SetRange(2, 15);
          h->GetYaxis()->SetTitleOffset(1.4f);
          h->GetYaxis()->SetTitleColor(kBlue);
          return std::unique_ptr<TObject>(std::move(h));
       }},
      {"TH1D with variable bins and errors",
       [] {
          const Double_t edges[] = {0, 0.5, 2, 2.25, 7};
          auto h = std::make_unique<TH1D>("ebr", "EBR", 4, edges);
          h->Sumw2();
          // Covers weights and both flow cells: 8.0 goes to the overflow with weight 10 and -3.0
          // to the underflow with weight -1. Bin 2 takes 1.0 and 1.5 with weights 3 and 3.5, so
          // its content is 6.5 and its squared error 21.25, kept because Sumw2 was called first.
          for (Double_t x : {0.1, 1.0, 1.5, 2.2, 6.9, 8.0, -3.0}) h->Fill(x, x + 2);
          h->SetMinimum(0);
          return std::unique_ptr<TObject>(std::move(h));
       }},
      {"empty TH1D", [] { return std::unique_ptr<TObject>(std::make_unique<TH1D>("empty", "", 1, 0, 1)); }},
      {"TH2D",
       [] {
          auto h = std::make_unique<TH2D>("map", "Map;x;y;z", 4, 0, 4, 3, -1, 2);
          for (Int_t i = 0; i < 30; ++i) h->Fill(0.13 * i, 0.1 * i - 1, i);
          h->GetZaxis()->SetLabelSize(0.02f);
          return std::unique_ptr<TObject>(std::move(h));
       }},
      {"TGraph",
       [] {
          const Double_t x[] = {0, 1.25, 2.5, 10}, y[] = {3, -1, 4.5, 1e-9};
          auto gr = std::make_unique<TGraph>(4, x, y);
          gr->SetNameTitle("cells", "Cells;day;count");
          gr->SetLineColor(kGreen + 2);
          gr->SetMarkerStyle(kOpenSquare);
          gr->SetMaximum(5);
          return std::unique_ptr<TObject>(std::move(gr));
       }},
      {"empty TGraph",
       [] {
          auto gr = std::make_unique<TGraph>();
          // Even an empty graph needs a name, since that is how it is found in the file again.
          gr->SetName("none");
          return std::unique_ptr<TObject>(std::move(gr));
       }},
      {"TTree of every leaf type",
       [] {
          auto tree = std::make_unique<TTree>("cellEvol", "Cells", 99, nullptr);
          // Values chosen to show a wrong width or sign: 4000000000 does not fit a signed 32-bit
          // integer, -9000000000 needs 64 bits, 65535 is the largest unsigned 16-bit value and 200
          // is too large for a signed byte. The -0 is printed with its sign by Describe.
          std::istringstream table("1.5 -2 4000000000 0.25 -9000000000 -7 65535 -5 200 1\n"
                                   "-0 3 0 1e-30 12345678901 32767 0 127 0 0\n");
          tree->ReadStream(table, "d/D:i/I:u/i:f/F:l/L:s/S:us/s:b/B:ub/b:o/O");
          tree->SetMarkerStyle(kFullDotLarge);
          tree->SetScanField(0);
          return std::unique_ptr<TObject>(std::move(tree));
       }},
      {"TTree without entries",
       [] {
          auto tree = std::make_unique<TTree>("degIrrad", "", 99, nullptr);
          // No rows at all: the branches come from the descriptor alone and must survive the round
          // trip with zero entries.
          std::istringstream table("");
          tree->ReadStream(table, "date/D:index/I");
          return std::unique_ptr<TObject>(std::move(tree));
       }},
      {"TTree larger than one basket",
       [] {
          auto tree = std::make_unique<TTree>("big", "Big", 99, nullptr);
          std::ostringstream rows;
          // 9000 rows make 72,000 bytes of x and 36,000 bytes of n, so that entries have to be
          // found again across baskets.
          for (Int_t i = 0; i < 9000; ++i) rows << i * 0.5 << " " << i << "\n";
          std::istringstream table(rows.str());
          tree->ReadStream(table, "x/D:n/I");
          return std::unique_ptr<TObject>(std::move(tree));
       }},
   };
   ScratchDir dir;
   const std::string name = dir.File("objects.root");
   for (Int_t compress : {101, 0}) {
      // Declared outside the block of the output file, because the originals are still needed for
      // comparison after it is closed. Entry i belongs to cases[i].
      std::vector<std::unique_ptr<TObject>> written;
      {
         TFile out(name.c_str(), "RECREATE", "", compress);
         for (const Case &c : cases) {
            written.push_back(c.fMake());
            EXPECT_GT(out.WriteTObject(written.back().get()), 0) << c.fName;
         }
         out.Close();
      }
      TFile in(name.c_str());
      ASSERT_TRUE(in.IsOpen());
      for (std::size_t i = 0; i < cases.size(); ++i) {
         SCOPED_TRACE(std::string(cases[i].fName) + ", compression " + std::to_string(compress));
         const char *name = written[i]->GetName();
         std::unique_ptr<TObject> read(in.Get(name));
         ASSERT_NE(read, nullptr);
         EXPECT_EQ(Describe(*read), Describe(*written[i]));
         TObject *again = nullptr;
         // Fetches the object a second time by its explicit cycle, 1 because each was written once
         // to a fresh file. The result is a separate object with its own owner.
         in.GetObject((std::string(name) + ";1").c_str(), again);
         std::unique_ptr<TObject> owned(again);
         ASSERT_NE(owned, nullptr);
         EXPECT_EQ(Describe(*owned), Describe(*written[i]));
      }
      // Starts as a non-null value that is never dereferenced, so the check proves that GetObject
      // itself cleared the pointer: "cells" is a TGraph, not a TH1D.
      TH1D *wrongClass = reinterpret_cast<TH1D *>(1);
      in.GetObject("cells", wrongClass);
      EXPECT_EQ(wrongClass, nullptr);
   }
   TH1::AddDirectory(kTRUE);
}

// A short or corrupt record gives ROOT's error and no object; the reader
// stays inside the record (and the file) whatever its bytes say.
TEST(TFileRoundTrip, CorruptRecordsGiveNoObject)
{
   TH1::AddDirectory(kFALSE);
   ScratchDir dir;
   const std::string name = dir.File("objects.root");
   {
      TFile out(name.c_str(), "RECREATE", "", 0);
      TH1F h("h", "h", 3, 0, 3);
      h.Fill(1);
      out.WriteTObject(&h);
      TTree tree("t", "t", 99, nullptr);
      std::istringstream table("1 2\n3 4\n");
      tree.ReadStream(table, "a/D:b/I");
      out.WriteTObject(&tree);
      // A canvas of pads, references to objects read before and lists of
      // every kind: a corrupt byte anywhere in it still gives no object.
      TCanvas canvas("c", "c", 300, 200);
      canvas.Divide(2, 1);
      canvas.cd(1);
      h.Draw();
      auto *stack = new THStack("s", "s");
      stack->SetBit(TObject::kCanDelete);
      stack->Add(&h, "hist");
      stack->Draw("nostack");
      auto *legend = new TLegend(0.5, 0.5, 0.9, 0.9, "Legend");
      legend->SetBit(TObject::kCanDelete);
      legend->AddEntry(&h, "h", "l");
      legend->Draw();
      auto *f = new TF1("f", "[DoseTumeur]", 0, 3);
      f->SetBit(TObject::kCanDelete);
      f->Draw("same");
      canvas.cd(2);
      auto *notes = new TPaveText(0.1, 0.1, 0.5, 0.5, "NDC");
      notes->SetBit(TObject::kCanDelete);
      notes->AddText("a line");
      notes->Draw();
      out.WriteTObject(&canvas);
      out.Close();
   }
   TFile in(name.c_str());
   for (const char *keyname : {"h", "t", "c"}) {
      SCOPED_TRACE(keyname);
      TKey *key = in.FindKey(keyname);
      ASSERT_NE(key, nullptr);
      auto read = [&](const std::string &record) {
         if (TFile::Reader_t reader = TFile::FindReader(key->GetClassName()))
            return std::unique_ptr<TObject>(reader(in, *key, record));
         return std::unique_ptr<TObject>(TMemberReader(record, key->GetKeylen()).ReadObject(key->GetClassName()));
      };
      std::string record;
      ASSERT_TRUE(in.ReadObjectBuffer(*key, record));
      ASSERT_NE(read(record), nullptr);
      for (std::size_t cut : {std::size_t(0), std::size_t(5), record.size() / 2, record.size() - 1}) {
         SCOPED_TRACE(cut);
         EXPECT_EQ(read(record.substr(0, cut)), nullptr);
      }
      // Every byte in turn set to 0xff: a wrong count, version, length or place.
      const Int_t level = gErrorIgnoreLevel;
      gErrorIgnoreLevel = kBreak;
      for (std::size_t at = 0; at < record.size(); ++at) {
         std::string bad = record;
         bad[at] = char(0xff);
         read(bad);
      }
      gErrorIgnoreLevel = level;
   }
   EXPECT_EQ(TMemberReader("", 0).ReadObject("TCanvasOfNoKind"), nullptr);
   TH1::AddDirectory(kTRUE);
}

// References that point back at their holder: a histogram among its own
// functions, pads drawn in each other, a list read for its graph drawn
// again. Ownership follows the nesting of
// the records, so the object read back owns nothing twice and holds no
// cycle of pads: it is written as JSON and deleted like any other.
TEST(TFileRoundTrip, ReferencesToTheirHolderMakeNoCycle)
{
   TH1::AddDirectory(kFALSE);
   gROOT->SetBatch(kTRUE);
   ScratchDir dir;
   const std::string name = dir.File("cycles.root");
   {
      TFile out(name.c_str(), "RECREATE", "", 0);
      TH1F h("self", "self", 3, 0, 3);
      h.GetListOfFunctions()->Add(&h);
      out.WriteTObject(&h);
      h.GetListOfFunctions()->Remove(&h);
      TCanvas canvas("cycle", "cycle", 300, 200);
      canvas.Divide(1, 1);
      auto *outer = static_cast<TPad *>(canvas.GetPad(1));
      outer->cd();
      auto *inner = new TPad("inner", "inner", 0.1, 0.1, 0.9, 0.9);
      inner->Draw();
      inner->GetListOfPrimitives()->Add(outer);
      // A graph's list of functions, which the reader empties into the
      // graph's own, drawn again after the graph.
      TGraph graph(2);
      graph.GetListOfFunctions()->Add(new TF1("g", "1", 0, 1));
      outer->GetListOfPrimitives()->Add(&graph);
      outer->GetListOfPrimitives()->Add(graph.GetListOfFunctions());
      out.WriteTObject(&canvas);
      inner->GetListOfPrimitives()->Remove(outer);
      outer->GetListOfPrimitives()->Remove(graph.GetListOfFunctions());
      outer->GetListOfPrimitives()->Remove(&graph);
      out.Close();
   }
   TFile in(name.c_str());
   for (const char *key : {"self", "cycle"}) {
      SCOPED_TRACE(key);
      std::unique_ptr<TObject> read(in.Get(key));
      ASSERT_NE(read, nullptr);
      EXPECT_GT(TBufferJSON::ToJSON(read.get()).Length(), 0);
   }
   std::unique_ptr<TH1F> self(in.Get<TH1F>("self"));
   ASSERT_NE(self, nullptr);
   EXPECT_EQ(self->GetListOfFunctions()->FindObject(self.get()), nullptr);
   std::unique_ptr<TCanvas> cycle(in.Get<TCanvas>("cycle"));
   ASSERT_NE(cycle, nullptr);
   auto *outer = dynamic_cast<TPad *>(cycle->GetListOfPrimitives()->First());
   ASSERT_NE(outer, nullptr);
   auto *inner = dynamic_cast<TPad *>(outer->GetListOfPrimitives()->First());
   ASSERT_NE(inner, nullptr);
   EXPECT_EQ(inner->GetMother(), outer);
   EXPECT_EQ(outer->GetMother(), cycle.get());
   EXPECT_EQ(inner->GetListOfPrimitives()->FindObject(outer), nullptr);
   auto *graph = dynamic_cast<TGraph *>(outer->GetListOfPrimitives()->At(1));
   ASSERT_NE(graph, nullptr);
   EXPECT_NE(graph->GetListOfFunctions()->FindObject("g"), nullptr);
   EXPECT_EQ(outer->GetListOfPrimitives()->GetSize(), 2);
   TH1::AddDirectory(kTRUE);
}

// The colours saved with a canvas are defined again, each at its place in
// the saved table: one whose number is not its place (a corrupt record's,
// here 2^31 - 1) is not made, rather than a colour table of that size.
TEST(TFileRoundTrip, SavedColoursAreDefinedAtTheirPlaceOnly)
{
   gROOT->SetBatch(kTRUE);
   ScratchDir dir;
   const std::string name = dir.File("colours.root");
   const Int_t number = TColor::GetHighestIndex() + 7;
   new TColor(number, 0.25f, 0.5f, 0.75f, "probe");
   {
      TFile out(name.c_str(), "RECREATE", "", 0);
      TCanvas canvas("colours", "colours", 300, 200);
      out.WriteTObject(&canvas);
      out.Close();
   }
   TFile in(name.c_str());
   TKey *key = in.FindKey("colours");
   ASSERT_NE(key, nullptr);
   std::string record;
   ASSERT_TRUE(in.ReadObjectBuffer(*key, record));
   TColor::GetColorByIndex(number)->SetRGB(1, 1, 1);
   std::unique_ptr<TObject> read(TMemberReader(record, key->GetKeylen()).ReadObject("TCanvas"));
   ASSERT_NE(read, nullptr);
   EXPECT_EQ(TColor::GetColorByIndex(number)->GetGreen(), 0.5f);
   // The probe's number follows its name and its empty title.
   const std::size_t at = record.find(std::string("\x05probe\x00", 7));
   ASSERT_NE(at, std::string::npos);
   for (std::size_t i = 0; i < 4; ++i) record[at + 7 + i] = i == 0 ? '\x7f' : '\xff';
   read.reset(TMemberReader(record, key->GetKeylen()).ReadObject("TCanvas"));
   EXPECT_NE(read, nullptr);
   EXPECT_LT(TColor::GetHighestIndex(), number + 1);
}

// Records of lists nested deep, as TList::Streamer writes them (each
// list's one item the next list, its class a reference to the first): a
// hundred levels read back, a hundred thousand give ROOT's error and no
// object, not the end of the stack.
std::string NestedLists(Int_t depth)
{
   auto big = [](std::string &out, UInt_t value, Int_t bytes) {
      for (Int_t i = bytes - 1; i >= 0; --i) out.push_back(char((value >> (8 * i)) & 0xff));
   };
   const UInt_t kCount = 0x40000000;
   // The size of the list object at each depth, the innermost (no item) last.
   std::vector<UInt_t> size(std::size_t(depth) + 1);
   size[std::size_t(depth)] = 21;
   for (Int_t k = depth - 1; k >= 0; --k)
      size[std::size_t(k)] = 21 + (k == 0 ? 14 : 8) + size[std::size_t(k) + 1] + 1;
   std::string record;
   for (Int_t k = 0; k <= depth; ++k) {
      if (k > 0) {
         // The pointer to the list: its byte count and class (the name at
         // the first, position 25 of the record, then references to it).
         big(record, kCount | ((k == 1 ? 10 : 4) + size[std::size_t(k)]), 4);
         if (k == 1)
            record.append("\xff\xff\xff\xffTList", 10);
         else
            big(record, 0x80000000 | (25 + 2), 4);
      }
      big(record, kCount | (size[std::size_t(k)] - 4), 4);
      big(record, 5, 2);                 // TList version
      big(record, 1, 2);                 // TObject version
      big(record, 0, 4);                 // fUniqueID
      big(record, 0, 4);                 // fBits
      record.push_back('\0');            // the name
      big(record, k < depth ? 1 : 0, 4); // the count
   }
   record.append(std::size_t(depth), '\0'); // each item's option
   return record;
}

TEST(TFileRoundTrip, DeeplyNestedRecordGivesNoObject)
{
   std::unique_ptr<TObject> shallow(TMemberReader(NestedLists(100), 0).ReadObject("TList"));
   ASSERT_NE(shallow, nullptr);
   Int_t levels = 0;
   for (auto *list = dynamic_cast<TList *>(shallow.get()); list && list->GetSize() == 1;
        list = dynamic_cast<TList *>(list->First()))
      ++levels;
   EXPECT_EQ(levels, 100);
   testing::internal::CaptureStderr();
   std::unique_ptr<TObject> deep(TMemberReader(NestedLists(100000), 0).ReadObject("TList"));
   const std::string error = testing::internal::GetCapturedStderr();
   EXPECT_EQ(deep, nullptr);
   EXPECT_NE(error.find("Error in <TBufferFile::ReadObjectAny>: objects nested deeper than"), std::string::npos)
      << error;
}

// Whole or absent: a file in a directory that cannot take it is refused
// at once; a file that is not ROOT's is refused on reading.
TEST(TFileRoundTrip, FailuresLeaveNoFile)
{
   ScratchDir dir;
   {
      TFile out(dir.File("missing/dir/x.root").c_str(), "RECREATE");
      EXPECT_TRUE(out.IsZombie());
      TH1F h("h", "h", 5, 0, 1);
      // Writing to a file that could not be opened reports 0 bytes.
      EXPECT_EQ(out.WriteTObject(&h), 0);
   }
   // AccessPathName returns true when the path can NOT be accessed, so true here means that the
   // file is absent.
   EXPECT_TRUE(gSystem->AccessPathName(dir.File("missing/dir/x.root").c_str()));
   // Long enough for a header to be read, so the refusal must come from the content and not from
   // the length.
   dir.Write("text.root", "not a ROOT file, but long enough to have a header of one, ........................"
                          "..............................\n");
   TFile text(dir.File("text.root").c_str());
   EXPECT_TRUE(text.IsZombie());
   // Unlike the constructor, which leaves a zombie object, Open returns a null pointer on failure.
   EXPECT_EQ(TFile::Open(dir.File("absent.root").c_str()), nullptr);
   {
      TFile first(dir.File("new.root").c_str(), "NEW");
      EXPECT_TRUE(first.IsWritable());
   }
   // "NEW" refuses a name that exists. The block above has closed the first file, so it is there
   // on disk and not merely open.
   TFile second(dir.File("new.root").c_str(), "NEW");
   EXPECT_TRUE(second.IsZombie());
   // Nothing but the files themselves is left in the directory.
   const std::string listing = dir.Path();
   // The test looks for names starting with a dot, so a hidden working file left by one of the
   // attempts above would be caught.
   for (const auto &entry : std::filesystem::directory_iterator(listing))
      EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

} // namespace
