/*
 * Builds a branch around one leaf whose type letter is cut from the descriptor, and frees that
 * leaf together with both lists.
 */
#include "TBranch.h"

#include "TLeaf.h"
#include "TList.h"
#include "TString.h"

TBranch::TBranch(TTree *tree, const char *name, void *, const char *leaflist, Int_t)
   : TNamed(name, leaflist), fTree(tree), fLeaves(new TList), fBranches(new TList)
{
   TString desc = leaflist ? leaflist : "";
   const Ssiz_t slash = desc.Index("/");
   char type = 'F';
   if (slash != kNPOS) {
      // Exactly one letter may follow the slash: "x/D" gives 'D', while "x/" or "x/Int" gives '?',
      // a code without a leaf type, which makes the branch a zombie.
      type = desc.Length() == slash + 2 ? desc[slash + 1] : '?';
   }
   auto *leaf = new TLeaf(this, name, type);
   fZombie = !leaf->IsValid() || !name || !*name;
   fLeaves->Add(leaf);
}

TBranch::~TBranch()
{
   fLeaves->Delete();
   delete fLeaves;
   delete fBranches;
}

Int_t TBranch::GetNleaves() const { return fLeaves->GetSize(); }

TLeaf *TBranch::GetLeaf(const char *name) const { return static_cast<TLeaf *>(fLeaves->FindObject(name)); }

Long64_t TBranch::GetEntries() const
{
   auto *leaf = static_cast<TLeaf *>(fLeaves->First());
   return leaf ? leaf->GetEntries() : 0;
}
