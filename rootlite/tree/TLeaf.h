// One variable of a branch: its type (from the branch descriptor: D, F, I,
// ...) and its value in every entry of the tree, stored in that type.
#ifndef ROOT_TLeaf
#define ROOT_TLeaf

#include "TNamed.h"

#include <iosfwd>
#include <vector>

class TBranch;

class TLeaf : public TNamed {
public:
   // type is the descriptor letter; IsValid tells whether it is known.
   TLeaf(TBranch *parent, const char *name, char type);
   ~TLeaf() override = default;

   const char *ClassName() const override;
   // ROOT's name of the type: "Double_t", "Float_t", "Int_t", ...
   const char *GetTypeName() const;
   char GetType() const { return fType; }
   Bool_t IsValid() const;
   Bool_t IsInteger() const;
   TBranch *GetBranch() const { return fBranch; }
   Int_t GetLen() const { return 1; }
   Int_t GetMaximum() const { return 0; }

   // The value of the entry last read (TTree::GetEntry).
   Double_t GetValue(Int_t i = 0) const;
   // Reads the value to be filled next with the stream's extraction of
   // the leaf's type; the stream's state tells how it went.
   void ReadValue(std::istream &s, char delim = ' ');
   // rootlite: reads a token that is a plain decimal number, [-]digits for
   // the integer types and [-]digits[.digits][e[+-]digits] for the others,
   // without a stream: such a token reads exactly as ReadValue reads it.
   // False, nothing read, for any other token (ReadValue's rules apply).
   Bool_t ReadPlainValue(const char *begin, const char *end);
   // Stores the value read as the next entry.
   void Fill();
   // Makes entry the current value.
   void LoadEntry(Long64_t entry);
   Long64_t GetEntries() const { return Long64_t(fValues.size()); }

private:
   friend class TTree; // writes fValues into baskets

   TBranch *fBranch;
   char fType;
   Double_t fValue = 0;
   std::vector<Double_t> fValues; // every entry, each exactly of the leaf's type
};

#endif
