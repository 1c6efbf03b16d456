// Our TFile reading back what it wrote: the keys with their classes and
// cycles, the StreamerInfo of every class written, the records whole
// after compression; and a file that cannot be written is not there.
#include "ScratchDir.h"

#include "TCanvas.h"
#include "TFile.h"
#include "TH1F.h"
#include "TKey.h"
#include "TList.h"
#include "TROOT.h"
#include "TSystem.h"
#include "TTree.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace {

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
   h.Draw();
   std::istringstream table("1 2\n3 4\n");
   TTree tree("t", "A tree", 99, nullptr);
   tree.ReadStream(table, "a/D:b/I");
   for (Int_t compress : {101, 0}) {
      SCOPED_TRACE(compress);
      {
         TFile out(name.c_str(), "RECREATE", "", compress);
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
         EXPECT_EQ(Int_t(record.size()), key->GetObjlen());
         // Compressed only when asked for and worth it.
         EXPECT_EQ(key->GetNbytes() - key->GetKeylen() < key->GetObjlen(), compress != 0 && key->GetObjlen() > 256)
            << key->GetName();
      }
      EXPECT_EQ(keys, (std::vector<std::string>{"TCanvas c1;1 A canvas", "TH1F h;1 A histogram",
                                                "TH1F h;2 A histogram", "TTree t;1 A tree"}));
      EXPECT_EQ(in.FindKey("h")->GetCycle(), 2);
      EXPECT_EQ(in.FindKey("h;1")->GetCycle(), 1);
      EXPECT_EQ(in.FindKey("nothing"), nullptr);
      const std::set<std::string> classes = ClassesIn(in);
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
   h.SetDirectory(nullptr);
   for (Int_t bin = 1; bin <= bins; bin += 3) h.SetBinContent(bin, Double_t(bin % 1009) * 0.5);
   std::string plain;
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
         TH1F h(file, "h", 5, 0, 1);
         out.WriteTObject(&h);
         out.Close();
      }
      TFile in(name.c_str());
      for (TObject *info : *in.GetStreamerInfoList())
         if (std::string(info->GetName()) == "TH1") titles.push_back(info->GetTitle());
   }
   ASSERT_EQ(titles.size(), 2u);
   EXPECT_EQ(titles[0], titles[1]);
   EXPECT_EQ(titles[0].rfind("version 8 checksum ", 0), 0u);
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
      EXPECT_EQ(out.WriteTObject(&h), 0);
   }
   EXPECT_TRUE(gSystem->AccessPathName(dir.File("missing/dir/x.root").c_str()));
   dir.Write("text.root", "not a ROOT file, but long enough to have a header of one, ........................"
                          "..............................\n");
   TFile text(dir.File("text.root").c_str());
   EXPECT_TRUE(text.IsZombie());
   EXPECT_EQ(TFile::Open(dir.File("absent.root").c_str()), nullptr);
   {
      TFile first(dir.File("new.root").c_str(), "NEW");
      EXPECT_TRUE(first.IsWritable());
   }
   TFile second(dir.File("new.root").c_str(), "NEW");
   EXPECT_TRUE(second.IsZombie());
   // Nothing but the files themselves is left in the directory.
   const std::string listing = dir.Path();
   for (const auto &entry : std::filesystem::directory_iterator(listing))
      EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

} // namespace
