// A tree of entries in memory: branches made from a descriptor such as
// "date/D:index/I:nbS/D", filled from a text table with ReadFile, listed
// with Scan and drawn as a scatter graph with Draw("y:x"). A tree is
// registered in the directory that is current when it is made (gDirectory)
// and takes itself out when deleted.
#ifndef ROOT_TTree
#define ROOT_TTree

#include "TAttFill.h"
#include "TAttLine.h"
#include "TAttMarker.h"
#include "TDirectory.h"
#include "TNamed.h"

#include <iosfwd>
#include <string>

class TBranch;
class TFile;
class TKey;
class TLeaf;
class TList;

class TTree : public TNamed, public TAttLine, public TAttFill, public TAttMarker {
public:
   TTree();
   TTree(const char *name, const char *title, Int_t splitlevel = 99, TDirectory *dir = gDirectory);
   ~TTree() override;
   TTree(const TTree &) = delete;
   TTree &operator=(const TTree &) = delete;

   const char *ClassName() const override { return "TTree"; }

   // Branches from a descriptor "name/T:name2/T..." (used only while the
   // tree has no branches; empty: the first line of the file that is not a
   // comment), then one entry per line of blank- (or delim-) separated
   // values. Returns the number of entries filled. A file that cannot be
   // opened gives ROOT's error and 0.
   virtual Long64_t ReadFile(const char *filename, const char *branchDescriptor = "", char delimiter = ' ');
   virtual Long64_t ReadStream(std::istream &inputStream, const char *branchDescriptor = "", char delimiter = ' ');

   // Stores the current values of the leaves as a new entry.
   virtual Int_t Fill();
   // Makes entry the current values of the leaves.
   virtual Int_t GetEntry(Long64_t entry = 0, Int_t getall = 0);
   virtual Long64_t GetEntries() const { return fEntries; }
   virtual Long64_t GetEntriesFast() const { return fEntries; }
   Long64_t GetReadEntry() const { return fReadEntry; }

   TList *GetListOfBranches() const { return fBranches; }
   // Every leaf, branch by branch.
   TList *GetListOfLeaves() const { return fLeaves; }
   virtual TBranch *GetBranch(const char *name) const;
   virtual TLeaf *GetLeaf(const char *name) const;
   TDirectory *GetDirectory() const { return fDirectory; }
   virtual void SetDirectory(TDirectory *dir);

   // Prints the entries as ROOT's tree player does: columns of the leaves
   // named in varexp ("a:b", "*" all, "" the first eight), one row per
   // entry. After every GetScanField() rows it asks for <CR> on standard
   // input (0: never). Only an empty selection is supported; the player
   // closes with "==> N selected entries" only under a selection, so a
   // scan ends with its line of stars.
   virtual Long64_t Scan(const char *varexp = "", const char *selection = "", Option_t *option = "",
                         Long64_t nentries = kMaxEntries, Long64_t firstentry = 0);
   virtual Int_t GetScanField() const { return fScanField; }
   virtual void SetScanField(Int_t n = 50) { fScanField = n; }

   // "y:x" draws the graph "Graph" of y against x with the tree's marker,
   // line and fill attributes ("p") over an empty frame histogram "htemp"
   // binned over the values; "x" alone is not supported. Returns the
   // number of entries drawn, -1 on an expression that names no leaf.
   virtual Long64_t Draw(const char *varexp, const char *selection, Option_t *option = "",
                         Long64_t nentries = kMaxEntries, Long64_t firstentry = 0);
   void Draw(Option_t *option = "") override { Draw(option, "", "", kMaxEntries, 0); }

   static constexpr Long64_t kMaxEntries = 1000000000000000000LL;

   // How a file writes a tree (TFile::RegisterWriter): the baskets of
   // every branch as records of their own, then the tree with its
   // branches and leaves, as ROOT's TTree::Write does.
   static Int_t WriteToFile(TFile &file, const TObject &obj, const char *name);
   // ... and reads it back (TFile::RegisterReader): the tree record's
   // branches, then each branch's baskets, every entry checked.
   static TObject *ReadFromFile(TFile &file, const TKey &key, const std::string &record);

private:
   Long64_t fEntries = 0;
   Long64_t fReadEntry = -1;
   Int_t fScanField = 25;
   TList *fBranches;
   TList *fLeaves;
   TDirectory *fDirectory = nullptr;
};

#endif
