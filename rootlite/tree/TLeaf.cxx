#include "TLeaf.h"

#include "TBranch.h"
#include "TList.h"

#include <cctype>
#include <charconv>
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

// Extraction in the wider type W, then kept as the leaf's type T holds it:
// TLeafB reads a short and stores its low byte.
template <class W, class T>
void ExtractNarrowed(std::istream &s, Double_t &value)
{
   W v{};
   s >> v;
   value = Double_t(T(v));
}

// A whole token in the type W, kept as the leaf's type T holds it; false
// unless the conversion took every character and fits W.
template <class W, class T = W>
Bool_t FromChars(const char *begin, const char *end, Double_t &value)
{
   W v{};
   const auto [ptr, ec] = std::from_chars(begin, end, v);
   if (ec != std::errc() || ptr != end) return kFALSE;
   value = Double_t(T(v));
   return kTRUE;
}

// The characters of a plain decimal number: the stream and from_chars read
// such a token alike (no "inf", "nan", hexadecimal or leading '+').
Bool_t IsPlainDecimal(const char *begin, const char *end)
{
   if (begin == end || !(std::isdigit((unsigned char)*begin) || *begin == '-' || *begin == '.')) return kFALSE;
   for (const char *p = begin; p != end; ++p) {
      switch (*p) {
      case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9':
      case '.': case 'e': case 'E': case '+': case '-': break;
      default: return kFALSE;
      }
   }
   return kTRUE;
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
   case 'B': ExtractNarrowed<Short_t, Char_t>(s, fValue); break;
   case 'b': ExtractNarrowed<UShort_t, UChar_t>(s, fValue); break;
   case 'O': Extract<Bool_t>(s, fValue); break;
   default: s.setstate(std::ios::failbit); break;
   }
}

Bool_t TLeaf::ReadPlainValue(const char *begin, const char *end)
{
   if (!IsPlainDecimal(begin, end)) return kFALSE;
   switch (fType) {
   case 'D': return FromChars<Double_t>(begin, end, fValue);
   case 'F': return FromChars<Float_t>(begin, end, fValue);
   case 'I': return FromChars<Int_t>(begin, end, fValue);
   case 'i': return FromChars<UInt_t>(begin, end, fValue);
   case 'L': return FromChars<Long64_t>(begin, end, fValue);
   case 'l': return FromChars<ULong64_t>(begin, end, fValue);
   case 'S': return FromChars<Short_t>(begin, end, fValue);
   case 's': return FromChars<UShort_t>(begin, end, fValue);
   case 'B': return FromChars<Short_t, Char_t>(begin, end, fValue);
   case 'b': return FromChars<UShort_t, UChar_t>(begin, end, fValue);
   default: return kFALSE;
   }
}

void TLeaf::Fill() { fValues.push_back(fValue); }

void TLeaf::LoadEntry(Long64_t entry)
{
   if (entry >= 0 && entry < GetEntries()) fValue = fValues[std::size_t(entry)];
}
