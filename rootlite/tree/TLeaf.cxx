#include "TLeaf.h"

#include "TBranch.h"
#include "TList.h"

#include <cstring>
#include <istream>

namespace {
struct LeafType {
   char fCode;
   const char *fName;
   const char *fClass;
   Bool_t fInteger;
};

const LeafType kLeafTypes[] = {
   {'D', "Double_t", "TLeafD", kFALSE},  {'F', "Float_t", "TLeafF", kFALSE},   {'I', "Int_t", "TLeafI", kTRUE},
   {'i', "UInt_t", "TLeafI", kTRUE},     {'L', "Long64_t", "TLeafL", kTRUE},   {'l', "ULong64_t", "TLeafL", kTRUE},
   {'S', "Short_t", "TLeafS", kTRUE},    {'s', "UShort_t", "TLeafS", kTRUE},   {'B', "Char_t", "TLeafB", kTRUE},
   {'b', "UChar_t", "TLeafB", kTRUE},    {'O', "Bool_t", "TLeafO", kTRUE}};

const LeafType *Find(char code)
{
   for (const LeafType &t : kLeafTypes)
      if (t.fCode == code) return &t;
   return nullptr;
}

// Extraction in the type T, kept exactly as that type holds it.
template <class T>
void Extract(std::istream &s, Double_t &value)
{
   T v{};
   s >> v;
   value = Double_t(v);
}
} // namespace

TLeaf::TLeaf(TBranch *parent, const char *name, char type) : TNamed(name, name), fBranch(parent), fType(type) {}

const char *TLeaf::ClassName() const
{
   const LeafType *t = Find(fType);
   return t ? t->fClass : "TLeaf";
}

const char *TLeaf::GetTypeName() const
{
   const LeafType *t = Find(fType);
   return t ? t->fName : "";
}

Bool_t TLeaf::IsValid() const { return Find(fType) != nullptr; }

Bool_t TLeaf::IsInteger() const
{
   const LeafType *t = Find(fType);
   return t && t->fInteger;
}

Double_t TLeaf::GetValue(Int_t) const { return fValue; }

void TLeaf::ReadValue(std::istream &s, char)
{
   switch (fType) {
   case 'D': Extract<Double_t>(s, fValue); break;
   case 'F': Extract<Float_t>(s, fValue); break;
   case 'I': Extract<Int_t>(s, fValue); break;
   case 'i': Extract<UInt_t>(s, fValue); break;
   case 'L': Extract<Long64_t>(s, fValue); break;
   case 'l': Extract<ULong64_t>(s, fValue); break;
   case 'S': Extract<Short_t>(s, fValue); break;
   case 's': Extract<UShort_t>(s, fValue); break;
   // characters and flags are read as numbers, as ROOT's leaves read them
   case 'B': Extract<Short_t>(s, fValue); fValue = Double_t(Char_t(fValue)); break;
   case 'b': Extract<UShort_t>(s, fValue); fValue = Double_t(UChar_t(fValue)); break;
   case 'O': Extract<Bool_t>(s, fValue); break;
   default: s.setstate(std::ios::failbit); break;
   }
}

void TLeaf::Fill() { fValues.push_back(fValue); }

void TLeaf::LoadEntry(Long64_t entry)
{
   if (entry >= 0 && entry < GetEntries()) fValue = fValues[std::size_t(entry)];
}
