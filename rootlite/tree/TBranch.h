// A branch of a tree: one leaf made from a descriptor such as "date/D".
#ifndef ROOT_TBranch
#define ROOT_TBranch

#include "TNamed.h"

class TLeaf;
class TList;
class TTree;

class TBranch : public TNamed {
public:
   // name is the variable, leaflist its descriptor ("name/T"; without a
   // type, F). A descriptor of an unknown type makes a zombie branch.
   TBranch(TTree *tree, const char *name, void *address, const char *leaflist, Int_t basketsize = 32000);
   ~TBranch() override;
   TBranch(const TBranch &) = delete;
   TBranch &operator=(const TBranch &) = delete;

   const char *ClassName() const override { return "TBranch"; }
   TTree *GetTree() const { return fTree; }
   TBranch *GetMother() const { return const_cast<TBranch *>(this); }
   TList *GetListOfLeaves() const { return fLeaves; }
   // The sub-branches: a branch made from a descriptor has none.
   TList *GetListOfBranches() const { return fBranches; }
   Int_t GetNleaves() const;
   TLeaf *GetLeaf(const char *name) const;
   Bool_t IsZombie() const { return fZombie; }
   void SetAddress(void *) {}
   Long64_t GetEntries() const;

private:
   TTree *fTree;
   TList *fLeaves;
   TList *fBranches;
   Bool_t fZombie = kFALSE;
};

#endif
