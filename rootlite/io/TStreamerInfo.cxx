/*
 * Writes the description of a class's layout in ROOT's binary form and works out the checksum
 * stored with it. TStreamerInfo::Streamer writes the class's own fields, then its elements as an
 * object array, handing each one to TStreamerElement::Streamer. Nested parts note their start and
 * have their byte count filled in once their content is written, so the place of each closing call
 * matters. The checksum looks up base classes in the list passed by the caller, so its value
 * depends on what that list holds.
 */
#include "TStreamerInfo.h"

#include "TBufferFile.h"

#include <cstring>

namespace {
// The versions of the StreamerInfo classes (their ClassDef in ROOT's
// core/meta/inc/TStreamerElement.h and TStreamerInfo.h).
constexpr Version_t kStreamerInfoVersion = 9;
constexpr Version_t kElementVersion = 4;

struct ElementClass {
   const char *fName;
   Version_t fVersion;
};

// The enum value is the index, so the rows must stay in the order of EKind: kKindSTL has the value
// 8 and picks the ninth row, TStreamerSTL with version 3. A new kind needs its row at the matching
// position.
const ElementClass &ClassOf(TStreamerElement::EKind kind)
{
   static const ElementClass kClasses[] = {
      {"TStreamerBase", 3},          {"TStreamerBasicType", 2},     {"TStreamerString", 2},
      {"TStreamerObject", 2},        {"TStreamerObjectPointer", 2}, {"TStreamerObjectAny", 2},
      {"TStreamerObjectAnyPointer", 1}, {"TStreamerBasicPointer", 2}, {"TStreamerSTL", 3},
   };
   return kClasses[kind];
}

// TNamed::Streamer of an object with no unique id and no bits.
void WriteNamed(TBufferFile &b, const char *name, const char *title)
{
   const Int_t cntpos = b.WriteVersion(1, kTRUE);
   b.WriteBareTObject();
   b.WriteString(name);
   b.WriteString(title);
   b.SetByteCount(cntpos);
}

// ROOT's typedefs resolved to the C++ types (TClassEdit::ResolveTypedef),
// Long64_t kept (TClassEdit::GetLong64_Name), as the checksum sees them.
TString NormalisedType(const char *typeName)
{
   static const struct {
      const char *fTypedef;
      const char *fType;
   } kTypedefs[] = {
      {"Char_t", "char"},   {"UChar_t", "unsigned char"}, {"Short_t", "short"},   {"UShort_t", "unsigned short"},
      {"Int_t", "int"},     {"UInt_t", "unsigned int"},   {"Long_t", "long"},     {"ULong_t", "unsigned long"},
      {"Float_t", "float"}, {"Double_t", "double"},       {"Bool_t", "bool"},     {"Color_t", "short"},
      {"Style_t", "short"}, {"Width_t", "short"},         {"Font_t", "short"},    {"Size_t", "float"},
      {"Version_t", "short"}, {"Long64_t", "Long64_t"},   {"ULong64_t", "ULong64_t"},
   };
   TString type = typeName;
   TString suffix;
   // Stars are set aside so that a pointer finds its typedef: "Double_t*" is looked up as
   // "Double_t" and comes back as "double*". A name missing from the table is returned as it came,
   // stars included.
   while (type.EndsWith("*")) {
      suffix += "*";
      type = type(0, type.Length() - 1);
   }
   for (const auto &entry : kTypedefs)
      if (type == entry.fTypedef) return TString(entry.fType) + suffix;
   return TString(typeName);
}

// A member of kInt type whose type is no basic type is an enum.
Bool_t IsEnum(const TStreamerElement &element)
{
   if (element.GetType() != TStreamerElement::kInt) return kFALSE;
   // "Int_t" turns into "int" and so differs from itself, while an enum's name is not in the table
   // and comes back unchanged.
   return NormalisedType(element.GetTypeName()) == element.GetTypeName();
}

void Mix(UInt_t &id, const char *text)
{
   // Order counts, because each character triples what came before: from 0, "ab" gives 97, then 97
   // * 3 + 98 = 389. The unsigned arithmetic wraps on overflow.
   for (const char *p = text; *p; ++p) id = id * 3 + UInt_t(Int_t(*p));
}
} // namespace

const char *TStreamerElement::GetClassName() const
{
   return ClassOf(fKind).fName;
}

void TStreamerElement::Streamer(TBufferFile &b) const
{
   const Int_t outer = b.WriteVersion(ClassOf(fKind).fVersion, kTRUE);
   // The part common to all elements is a counted record inside the subclass's record. It must be
   // closed before the switch, so that the subclass's own fields count only towards the outer one.
   const Int_t inner = b.WriteVersion(kElementVersion, kTRUE);
   // The counter of a C array is in the title, as in ROOT's "[fNpoints]".
   const TString title = fKind == kKindBasicPointer ? TString("[") + fCountName + "]" : TString();
   WriteNamed(b, fName.Data(), title.Data());
   b.WriteInt(fType);
   b.WriteInt(fSize);
   b.WriteInt(0); // fArrayLength
   b.WriteInt(0); // fArrayDim
   for (Int_t i = 0; i < 5; ++i) b.WriteInt(0); // fMaxIndex
   b.WriteString(fTypeName.Data());
   b.SetByteCount(inner);
   switch (fKind) {
   case kKindBase: b.WriteInt(fBaseVersion); break;
   case kKindBasicPointer:
      b.WriteInt(fCountVersion);
      b.WriteString(fCountName.Data());
      b.WriteString(fCountClass.Data());
      break;
   case kKindSTL:
      b.WriteInt(fSTLtype);
      b.WriteInt(fCtype);
      break;
   default: break;
   }
   b.SetByteCount(outer);
}

const TStreamerInfo *TStreamerInfo::Find(const TStreamerInfoList_t &infos, const char *className)
{
   for (const TStreamerInfo &info : infos)
      if (info.fName == className) return &info;
   return nullptr;
}

UInt_t TStreamerInfo::GetCheckSum(const TStreamerInfoList_t &infos) const
{
   UInt_t id = 0;
   Mix(id, fName.Data());
   for (const TStreamerElement &element : fElements) {
      // Bases are mixed in before any member, in a pass of their own, so the result does not
      // depend on how bases and members are interleaved in fElements.
      if (!element.IsBase()) continue;
      Mix(id, element.GetName());
      const TStreamerInfo *base = Find(infos, element.GetName());
      // The recursion takes in the base's own bases too. A base not found in infos adds 0, but the
      // tripling still takes place.
      id = id * 3 + (base ? base->GetCheckSum(infos) : 0);
   }
   for (const TStreamerElement &element : fElements) {
      if (element.IsBase()) continue;
      if (IsEnum(element)) id = id * 3 + 1;
      Mix(id, element.GetName());
      Mix(id, NormalisedType(element.GetTypeName()).Data());
      // The text between the brackets of the title: a C array's counter.
      if (element.GetKind() == TStreamerElement::kKindBasicPointer) Mix(id, element.GetCountName());
   }
   return id;
}

void TStreamerInfo::Streamer(TBufferFile &b, const TStreamerInfoList_t &infos) const
{
   const Int_t cntpos = b.WriteVersion(kStreamerInfoVersion, kTRUE);
   WriteNamed(b, fName.Data(), "");
   b.WriteUInt(GetCheckSum(infos));
   b.WriteInt(fClassVersion);
   // fElements: a TObjArray behind a pointer.
   const Int_t tagpos = b.Length();
   // Holds the place of the byte count, which SetByteCount(tagpos) overwrites once the whole array
   // is written.
   b.WriteUInt(0);
   b.WriteClass("TObjArray");
   const Int_t arraypos = b.WriteVersion(3, kTRUE);
   b.WriteBareTObject();
   b.WriteString("");
   // The number of elements, then the array's lower bound; a reader needs the number to know how
   // many objects follow.
   b.WriteInt(Int_t(fElements.size()));
   b.WriteInt(0);
   for (const TStreamerElement &element : fElements) {
      const Int_t elementpos = b.Length();
      b.WriteUInt(0);
      b.WriteClass(element.GetClassName());
      element.Streamer(b);
      b.SetByteCount(elementpos);
   }
   b.SetByteCount(arraypos);
   b.SetByteCount(tagpos);
   b.SetByteCount(cntpos);
}
