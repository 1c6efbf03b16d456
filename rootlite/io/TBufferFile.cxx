/*
 * Writes objects in ROOT's binary file form, appending big-endian values to one byte string, and
 * can describe the layout of the classes it meets in a StreamerInfo list. StreamObject writes a
 * version and byte count, opens a frame for the class and hands the buffer to
 * TBufferJSON::StreamMembers; the Member functions write one value each and add its description to
 * the innermost frame. Byte counts are reserved as zero words and patched once the content behind
 * them is complete. Objects and class names already written are replaced by tags, so one buffer
 * has to serve all parts that refer to each other.
 */
#include "TBufferFile.h"

#include "TBufferJSON.h"
#include "TColor.h"
#include "TList.h"
#include "TObject.h"

#include <cstring>
#include <functional>
#include <type_traits>

namespace {
// Classes whose Streamer ROOT writes by hand (no StreamerInfo is read for
// them): their layout is not recorded.
Bool_t HasCustomStreamer(const char *className)
{
   // A class listed here still gets a frame in EnterClass, but one without a recording, so its
   // members are written and their descriptions dropped. The match is on the full name.
   static const char *const kCustom[] = {"TList", "TObjArray", "TArrayD", "TArrayF"};
   for (const char *name : kCustom)
      if (std::strcmp(name, className) == 0) return kTRUE;
   return kFALSE;
}

// Pointer types whose class does not derive from TObject.
Bool_t IsTObjectType(const char *type)
{
   // Prefixes are compared, so "TF1Parameters" and "TF1Parameters*" give the same answer and
   // callers may pass a type with or without its star.
   return std::strncmp(type, "TF1Parameters", 13) != 0 && std::strncmp(type, "TAttCanvas", 10) != 0;
}

// TBits that ROOT never writes: kIsOnHeap and kNotDeleted.
constexpr UInt_t kNotWrittenBits = 0x01000000 | 0x02000000;

// The version ROOT gives an STL collection written as a member.
constexpr Version_t kCollectionVersion = 6;
} // namespace

// With infos null nothing is described, and the bytes written stay the same.
TBufferFile::TBufferFile(Int_t tagOffset, TStreamerInfoList_t *infos) : fTagOffset(tagOffset), fInfos(infos) {}

void TBufferFile::WriteFloat(Float_t value)
{
   // Copying the bytes gives the IEEE bit pattern as an integer; a cast would convert the value
   // instead, and reading through a cast pointer would break the aliasing rules.
   UInt_t bits;
   std::memcpy(&bits, &value, sizeof(bits));
   WriteBig(bits);
}

void TBufferFile::WriteDouble(Double_t value)
{
   ULong64_t bits;
   std::memcpy(&bits, &value, sizeof(bits));
   WriteBig(bits);
}

void TBufferFile::WriteString(const char *text)
{
   // A length up to 254 fits in the first byte; 255 there announces a four-byte length. So 254
   // characters take 255 bytes, and 255 characters take 260. A null text is written as an empty
   // one.
   const std::size_t n = text ? std::strlen(text) : 0;
   if (n > 254) {
      WriteUChar(255);
      WriteInt(Int_t(n));
   } else {
      WriteUChar(UChar_t(n));
   }
   if (n) fBuffer.append(text, n);
}

namespace {
// The values appended to out big-endian in one pass over the array,
// instead of a call per value.
template <class Number>
void AppendBigEndian(std::string &out, const Number *values, Int_t n)
{
   // A negative n must stop here, since its conversion to size_t below would ask for an enormous
   // buffer.
   if (n <= 0) return;
   static_assert(sizeof(Number) == 4 || sizeof(Number) == 8, "4- or 8-byte numbers");
   using Word = std::conditional_t<sizeof(Number) == 4, UInt_t, ULong64_t>;
   const std::size_t start = out.size();
   // The string grows once, before dest is taken into it; growing it inside the loop could move
   // the storage and leave dest dangling.
   out.resize(start + std::size_t(n) * sizeof(Number));
   char *dest = &out[start];
   for (Int_t i = 0; i < n; ++i, dest += sizeof(Number)) {
      Word word;
      std::memcpy(&word, &values[i], sizeof(Number));
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
      // Only little-endian hosts swap; on a big-endian host the word already has the file's byte
      // order.
      if constexpr (sizeof(Number) == 4)
         word = __builtin_bswap32(word);
      else
         word = __builtin_bswap64(word);
#endif
      // The output position follows whatever was written before and may be unaligned, so the word
      // is copied bytewise rather than stored through a cast pointer.
      std::memcpy(dest, &word, sizeof(Number));
   }
}
} // namespace

void TBufferFile::WriteFastArray(const Double_t *values, Int_t n)
{
   AppendBigEndian(fBuffer, values, n);
}

void TBufferFile::WriteFastArray(const Float_t *values, Int_t n)
{
   AppendBigEndian(fBuffer, values, n);
}

void TBufferFile::WriteFastArray(const Int_t *values, Int_t n)
{
   AppendBigEndian(fBuffer, values, n);
}

void TBufferFile::WriteFastArray(const Long64_t *values, Int_t n)
{
   AppendBigEndian(fBuffer, values, n);
}

void TBufferFile::PutUInt(Int_t pos, UInt_t value)
{
   // Overwrites four bytes that must already be in the buffer, most significant first: 0x40000012
   // becomes 40 00 00 12. The length does not change, so positions taken earlier stay valid.
   for (Int_t i = 0; i < 4; ++i) fBuffer[std::size_t(pos + i)] = char((value >> (8 * (3 - i))) & 0xff);
}

UInt_t TBufferFile::ReadBig(const std::string &data, std::size_t pos, std::size_t n)
{
   UInt_t value = 0;
   // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended over the others.
   // Bytes 01 02 give 258. The caller guarantees that pos + n lies within data, and n is at most
   // 4, as the result has 32 bits.
   for (std::size_t i = 0; i < n; ++i) value = (value << 8) | UInt_t(static_cast<unsigned char>(data[pos + i]));
   return value;
}

Long64_t TBufferFile::ReadSeek(const std::string &data, std::size_t pos, Bool_t big)
{
   if (!big) return ReadBig(data, pos, 4);
   // The high word comes first and is widened before the shift, because shifting a 32-bit value by
   // 32 is undefined.
   return Long64_t(ReadBig(data, pos, 4)) << 32 | ReadBig(data, pos + 4, 4);
}

Bool_t TBufferFile::ReadString(const std::string &data, std::size_t &pos, TString &text)
{
   // The counterpart of WriteString. Each length is checked against the data before it is used,
   // and a truncated string gives kFALSE with text untouched; pos may by then have moved past the
   // length, so it is meaningful only after kTRUE.
   if (pos + 1 > data.size()) return kFALSE;
   std::size_t n = static_cast<unsigned char>(data[pos++]);
   if (n == 255) {
      if (pos + 4 > data.size()) return kFALSE;
      n = ReadBig(data, pos, 4);
      pos += 4;
   }
   if (pos + n > data.size()) return kFALSE;
   text = TString(data.substr(pos, n).c_str());
   pos += n;
   return kTRUE;
}

Int_t TBufferFile::StringSize(const char *text)
{
   // Has to follow the length rule of WriteString exactly, so that sizes computed ahead match the
   // bytes written: 254 characters give 255, 255 give 260.
   const Int_t n = text ? Int_t(std::strlen(text)) : 0;
   return n > 254 ? 5 + n : 1 + n;
}

Int_t TBufferFile::WriteVersion(Version_t version, Bool_t useBcnt)
{
   // The returned position is that of the reserved count word, to be passed to SetByteCount after
   // the content. Without a count it is the position of the version itself and must not be
   // patched.
   const Int_t cntpos = Length();
   if (useBcnt) WriteUInt(0);
   WriteShort(version);
   return cntpos;
}

void TBufferFile::SetByteCount(Int_t cntpos)
{
   // The count leaves out its own four bytes but includes the version behind it: with cntpos 100
   // and a length of 130 it is 26. The mask bit marks the word as a byte count.
   PutUInt(cntpos, UInt_t(Length() - cntpos - 4) | kByteCountMask);
}

void TBufferFile::WriteClass(const char *className)
{
   // The first use of a class writes its name in full, and later ones a tag pointing back to that
   // place, marked with kClassMask to tell it from an object tag.
   const auto known = fClassTags.find(className);
   if (known != fClassTags.end()) {
      WriteUInt(known->second | kClassMask);
      return;
   }
   // The position is taken before the marker is written, because references point at the marker
   // word, not at the name.
   fClassTags[className] = UInt_t(Tag(Length()));
   WriteUInt(kNewClassTag);
   // The added one includes the terminating zero, by which a reader finds the end of the name.
   fBuffer.append(className, std::strlen(className) + 1);
}

void TBufferFile::WriteObjectAny(const TObject *obj)
{
   if (!obj) {
      WriteUInt(0);
      return;
   }
   // Objects are recognised by address, so one that has been written must stay alive while the
   // buffer is in use; another object at the same address would be taken for it.
   const auto known = fObjectTags.find(obj);
   if (known != fObjectTags.end()) {
      WriteUInt(known->second);
      return;
   }
   const Int_t cntpos = Length();
   WriteUInt(0);
   WriteClass(obj->ClassName());
   // The tag is stored before the members are streamed: an object that refers back to itself,
   // directly or through its members, then meets its own tag instead of recursing without end.
   fObjectTags[obj] = UInt_t(Tag(cntpos));
   StreamObject(*obj);
   SetByteCount(cntpos);
}

void TBufferFile::WriteObject(const TObject *obj, const char *className, Version_t version, const Body_t &body)
{
   // Here obj serves just as the key for later references; the class name, version and members
   // come from the caller, which suits objects that StreamObject cannot write by itself.
   const auto known = fObjectTags.find(obj);
   if (known != fObjectTags.end()) {
      WriteUInt(known->second);
      return;
   }
   const Int_t tagpos = Length();
   WriteUInt(0);
   WriteClass(className);
   fObjectTags[obj] = UInt_t(Tag(tagpos));
   const Int_t cntpos = WriteVersion(version, kTRUE);
   EnterClass(className, version);
   body();
   LeaveClass();
   // Two counts are open at this point: the inner one covers version and members, the outer one
   // also the class tag. Both end at the current length, so nothing may be written between the two
   // calls.
   SetByteCount(cntpos);
   SetByteCount(tagpos);
}

void TBufferFile::StreamObject(const TObject &obj)
{
   // Writes neither a class tag nor an object tag; WriteObjectAny adds those around it. Members
   // held by value use this function directly.
   const Version_t version = TBufferJSON::ClassVersion(obj.ClassName());
   const Int_t cntpos = WriteVersion(version, kTRUE);
   EnterClass(obj.ClassName(), version);
   TBufferJSON::StreamMembers(*this, obj);
   LeaveClass();
   SetByteCount(cntpos);
}

// ---------------------------------------------------------------- StreamerInfo

/// The collections stream themselves, but ROOT lists them in the file's
/// StreamerInfo as they are declared (TList v5 and TObjArray v3 derive
/// from TSeqCollection v0, itself a TCollection v3: TObject, fName, fSize;
/// TObjArray adds fLowerBound and fLast), with the bases they need.
void TBufferFile::RecordCollection(const char *className)
{
   // The search makes repeated calls harmless, so every place that writes a collection can call
   // this without checking first.
   if (!fInfos || TStreamerInfo::Find(*fInfos, className)) return;
   auto base = [](const char *name, Int_t type, Int_t version) {
      TStreamerElement element(TStreamerElement::kKindBase, name, type, "BASE", 0);
      element.SetBaseVersion(version);
      return element;
   };
   auto integer = [](const char *name) {
      return TStreamerElement(TStreamerElement::kKindBasicType, name, TStreamerElement::kInt, "Int_t", 4);
   };
   // TCollection and TSeqCollection are added together, so finding the first implies the second is
   // there too.
   if (!TStreamerInfo::Find(*fInfos, "TCollection")) {
      TStreamerInfo collection("TCollection", 3);
      collection.AddElement(base("TObject", TStreamerElement::kTObject, TBufferJSON::ClassVersion("TObject")));
      collection.AddElement(
         TStreamerElement(TStreamerElement::kKindString, "fName", TStreamerElement::kTString, "TString", 24));
      collection.AddElement(integer("fSize"));
      fInfos->push_back(collection);
      TStreamerInfo sequence("TSeqCollection", 0);
      sequence.AddElement(base("TCollection", TStreamerElement::kBase, 3));
      fInfos->push_back(sequence);
   }
   TStreamerInfo info(className, TBufferJSON::ClassVersion(className));
   info.AddElement(base("TSeqCollection", TStreamerElement::kBase, 0));
   if (std::strcmp(className, "TObjArray") == 0) {
      info.AddElement(integer("fLowerBound"));
      info.AddElement(integer("fLast"));
   }
   fInfos->push_back(info);
}

void TBufferFile::EnterClass(const char *className, Version_t version)
{
   // TList counts as a custom streamer and would get no description below, so it is listed here.
   // TObjArray is written without entering a class, and its writers call RecordCollection
   // themselves.
   if (std::strcmp(className, "TList") == 0) RecordCollection(className);
   TStreamerInfo *recording = nullptr;
   // A class is described on its first entry. The new entry is found even while that first
   // description is still being filled, so a nested object of the same class does not add its
   // elements twice.
   if (fInfos && !HasCustomStreamer(className) && !TStreamerInfo::Find(*fInfos, className)) {
      fInfos->emplace_back(className, version);
      // Nested classes append further entries while this pointer is in use, so the list type must
      // keep its elements in place when it grows.
      recording = &fInfos->back();
   }
   // The frame is pushed even without a recording: LeaveClass pops unconditionally, and the array
   // members take the class name and version for their counter from it.
   fFrames.push_back({className, version, recording});
}

void TBufferFile::LeaveClass()
{
   fFrames.pop_back();
}

void TBufferFile::AddElement(const TStreamerElement &element)
{
   // Without an active recording the description is dropped; the caller writes its bytes
   // regardless.
   if (!fFrames.empty() && fFrames.back().fRecording) fFrames.back().fRecording->AddElement(element);
}

// Describes a number without writing it. The calls must follow the order in which the values are
// written, since a reader matches the elements to the bytes by position.
void TBufferFile::BasicMember(const char *name, Int_t type, const char *typeName, Int_t size)
{
   AddElement(TStreamerElement(TStreamerElement::kKindBasicType, name, type, typeName, size));
}

// ---------------------------------------------------------------- members

/// A base's part: TObject writes its version without a byte count, a
/// TArray base (TH1F's TArrayF) no version at all, every other base its
/// version and byte count.
void TBufferFile::Base(const char *className, const Body_t &body)
{
   const Version_t version = TBufferJSON::ClassVersion(className);
   const Bool_t isTObject = std::strcmp(className, "TObject") == 0;
   Int_t type = TStreamerElement::kBase;
   if (isTObject) type = TStreamerElement::kTObject;
   else if (std::strcmp(className, "TNamed") == 0) type = TStreamerElement::kTNamed;
   TStreamerElement element(TStreamerElement::kKindBase, className, type, "BASE", 0);
   element.SetBaseVersion(version);
   // Must come before EnterClass: the base is an element of the derived class, whose frame is
   // still the innermost one here.
   AddElement(element);
   const Bool_t isArray = std::strncmp(className, "TArray", 6) == 0;
   const Int_t cntpos = isArray ? -1 : WriteVersion(version, !isTObject);
   EnterClass(className, version);
   body();
   LeaveClass();
   // TObject has a position but no reserved word there, so patching it would overwrite its version
   // and the bytes after it.
   if (cntpos >= 0 && !isTObject) SetByteCount(cntpos);
}

void TBufferFile::Member(const char *name, Int_t value, const char *type)
{
   BasicMember(name, TStreamerElement::kInt, type, 4);
   WriteInt(value);
}

void TBufferFile::Member(const char *name, UInt_t value, const char *type)
{
   // TObject's fBits is of ROOT's kBits type, written without the heap bits.
   const Bool_t bits = std::strcmp(name, "fBits") == 0 && !fFrames.empty() && fFrames.back().fClass == "TObject";
   BasicMember(name, bits ? 15 : TStreamerElement::kUInt, type, 4);
   // For TObject the two memory-state bits are cleared, so 0x03000008 is written as 0x00000008. A
   // member named fBits in another class keeps its value.
   WriteUInt(bits ? value & ~kNotWrittenBits : value);
}

void TBufferFile::Member(const char *name, Short_t value, const char *type)
{
   BasicMember(name, TStreamerElement::kShort, type, 2);
   WriteShort(value);
}

void TBufferFile::Member(const char *name, UShort_t value, const char *type)
{
   BasicMember(name, TStreamerElement::kUShort, type, 2);
   WriteUShort(value);
}

void TBufferFile::Member(const char *name, Double_t value, const char *type)
{
   BasicMember(name, TStreamerElement::kDouble, type, 8);
   WriteDouble(value);
}

void TBufferFile::Member(const char *name, Float_t value, const char *type)
{
   BasicMember(name, TStreamerElement::kFloat, type, 4);
   WriteFloat(value);
}

void TBufferFile::Member(const char *name, Bool_t value, const char *type)
{
   BasicMember(name, TStreamerElement::kBool, type, 1);
   WriteBool(value);
}

void TBufferFile::Member(const char *name, const char *text)
{
   // The 24 is the size recorded for the TString member, not the number of bytes the text takes in
   // the buffer.
   AddElement(TStreamerElement(TStreamerElement::kKindString, name, TStreamerElement::kTString, "TString", 24));
   WriteString(text);
}

namespace {
// Left undefined on purpose of the lookup: a number type without a specialisation below fails to
// compile instead of being described wrongly.
template <class Number>
struct ArrayTraits;
template <>
struct ArrayTraits<Double_t> {
   static constexpr Int_t kType = TStreamerElement::kDouble;
   static constexpr const char *kPointer = "Double_t*";
   static constexpr const char *kArray = "TArrayD";
};
template <>
struct ArrayTraits<Float_t> {
   static constexpr Int_t kType = TStreamerElement::kFloat;
   static constexpr const char *kPointer = "Float_t*";
   static constexpr const char *kArray = "TArrayF";
};

/// A TArray by value: its length, then the values; a C array: a byte
/// saying whether it exists, then the values.
template <class Number>
void WriteArray(TBufferFile &b, TStreamerElement &element, const char *name, const Number *values, Int_t n,
                const char *counter)
{
   using Traits = ArrayTraits<Number>;
   // A counted array does not store its length here; the reader takes it from the member named by
   // counter, which therefore has to be written earlier. Three doubles take 25 bytes in this form
   // and 28 as a TArrayD.
   if (counter) {
      element = TStreamerElement(TStreamerElement::kKindBasicPointer, name, TStreamerElement::kOffsetP + Traits::kType,
                                 Traits::kPointer, 8);
      b.WriteUChar(values ? 1 : 0);
   } else {
      element = TStreamerElement(TStreamerElement::kKindObjectAny, name, TStreamerElement::kAny, Traits::kArray, 24);
      // The length is written whether or not values is null, so a null pointer must come with n
      // equal to 0 in this form.
      b.WriteInt(n);
   }
   if (values) b.WriteFastArray(values, n);
}
} // namespace

void TBufferFile::MemberArray(const char *name, const Double_t *values, Int_t n, const char *counter)
{
   TStreamerElement element;
   WriteArray(*this, element, name, values, n, counter);
   // The counter is described as a member of the class now being written, so a frame must be open.
   // This is also why the element is added here and not inside WriteArray.
   if (counter) element.SetCounter(counter, fFrames.back().fClass.Data(), fFrames.back().fVersion);
   AddElement(element);
}

void TBufferFile::MemberArray(const char *name, const Float_t *values, Int_t n, const char *counter)
{
   TStreamerElement element;
   WriteArray(*this, element, name, values, n, counter);
   if (counter) element.SetCounter(counter, fFrames.back().fClass.Data(), fFrames.back().fVersion);
   AddElement(element);
}

void TBufferFile::MemberVector(const char *name, const std::vector<Double_t> &values, const char *type)
{
   TStreamerElement element(TStreamerElement::kKindSTL, name, TStreamerElement::kStreamer, type, 24);
   const Bool_t numbers = std::strcmp(type, "vector<double>") == 0;
   // Any type name other than "vector<double>" is described as a vector of object pointers,
   // although the values written are doubles; bytes and description then agree for an empty
   // vector.
   element.SetSTL(TStreamerElement::kSTLvector, numbers ? TStreamerElement::kDouble : TStreamerElement::kObjectp);
   AddElement(element);
   // The collection has its own version and byte count. Two values take 26 bytes: 4 for the count
   // word, 2 for the version, 4 for the size and 16 for the doubles.
   const Int_t cntpos = WriteVersion(kCollectionVersion, kTRUE);
   WriteInt(Int_t(values.size()));
   WriteFastArray(values.data(), Int_t(values.size()));
   SetByteCount(cntpos);
}

void TBufferFile::MemberStrings(const char *name, const std::vector<TString> &texts)
{
   TStreamerElement element(TStreamerElement::kKindSTL, name, TStreamerElement::kStreamer, "vector<string>", 24);
   element.SetSTL(TStreamerElement::kSTLvector, TStreamerElement::kObject);
   AddElement(element);
   const Int_t cntpos = WriteVersion(kCollectionVersion, kTRUE);
   WriteInt(Int_t(texts.size()));
   // Each text carries its own length, so {"a", "bc"} adds 2 and 3 bytes after the size.
   for (const TString &text : texts) WriteString(text.Data());
   SetByteCount(cntpos);
}

/// Written object-wise: the count, then each pair's name and index.
void TBufferFile::MemberParameterMap(const char *name, const std::vector<TString> &names)
{
   TStreamerElement element(TStreamerElement::kKindSTL, name, TStreamerElement::kStreamer,
                            "map<TString,int,TFormulaParamOrder>", 48);
   element.SetSTL(TStreamerElement::kSTLmap, TStreamerElement::kObject);
   AddElement(element);
   const Int_t cntpos = WriteVersion(kCollectionVersion, kTRUE);
   WriteInt(Int_t(names.size()));
   for (std::size_t i = 0; i < names.size(); ++i) {
      WriteString(names[i].Data());
      // The index is the name's position in the vector: {"p0", "p1"} is written as p0, 0, p1, 1.
      // The order of names therefore decides which parameter each one denotes.
      WriteInt(Int_t(i));
   }
   SetByteCount(cntpos);
}

void TBufferFile::MemberNull(const char *name, const char *type)
{
   // A null pointer is the same zero word for either kind, but the description must say whether
   // the class derives from TObject, as the two kinds of pointer have different element types.
   const Bool_t object = IsTObjectType(type);
   AddElement(TStreamerElement(object ? TStreamerElement::kKindObjectPointer : TStreamerElement::kKindObjectAnyPointer,
                               name, object ? TStreamerElement::kObjectP : TStreamerElement::kAnyP, type, 8));
   WriteUInt(0);
}

void TBufferFile::MemberObject(const char *name, const TObject &obj)
{
   AddElement(TStreamerElement(TStreamerElement::kKindObject, name, TStreamerElement::kObject, obj.ClassName(), 0));
   // An object held by value gets no object tag, so a later pointer to the same object writes it
   // in full again.
   StreamObject(obj);
}

void TBufferFile::MemberPointer(const char *name, const TObject *obj, const char *type, Bool_t preallocated)
{
   AddElement(TStreamerElement(TStreamerElement::kKindObjectPointer, name,
                               preallocated ? TStreamerElement::kObjectp : TStreamerElement::kObjectP, type, 8));
   // An ordinary pointer may be null or a reference, so it needs the tagged form. A preallocated
   // one has a class fixed by its declaration and is streamed bare, without a class tag or a null
   // marker.
   if (!preallocated) {
      WriteObjectAny(obj);
   } else if (obj) {
      StreamObject(*obj);
   } else {
      // ROOT's "//->" pointer always points to an object: an empty list.
      const TList empty;
      StreamObject(empty);
   }
}

void TBufferFile::MemberList(const char *name, const TList &list, Bool_t withColors)
{
   AddElement(TStreamerElement(TStreamerElement::kKindObjectPointer, name, TStreamerElement::kObjectp, "TList*", 8));
   // Produces the framing of StreamObject by hand, because the content has to be written by
   // ListMembers with the withColors choice.
   const Int_t cntpos = WriteVersion(TBufferJSON::ClassVersion("TList"), kTRUE);
   EnterClass("TList", TBufferJSON::ClassVersion("TList"));
   ListMembers(list, withColors);
   LeaveClass();
   SetByteCount(cntpos);
}

/// A structure by value (TAttCanvas: its version and members) or behind a
/// pointer (a TFormula: its class tag first, as WriteObjectAny writes it).
void TBufferFile::MemberStruct(const char *name, const char *typeName, const Body_t &body)
{
   const TString type = typeName;
   const Bool_t pointer = type.EndsWith("*");
   // Drops the star to get the class name for the tag and the version: "TFormula*" gives
   // "TFormula".
   const TString className = pointer ? TString(type(0, type.Length() - 1)) : type;
   const Bool_t object = IsTObjectType(typeName);
   if (pointer)
      AddElement(TStreamerElement(object ? TStreamerElement::kKindObjectPointer
                                         : TStreamerElement::kKindObjectAnyPointer,
                                  name, object ? TStreamerElement::kObjectP : TStreamerElement::kAnyP, typeName, 8));
   else
      AddElement(TStreamerElement(TStreamerElement::kKindObjectAny, name, TStreamerElement::kAny, typeName, 0));
   // Used for the pointer form alone, which has an outer count around the class tag. No object tag
   // is stored, so every call writes the structure in full.
   const Int_t tagpos = Length();
   if (pointer) {
      WriteUInt(0);
      WriteClass(className.Data());
   }
   const Version_t version = TBufferJSON::ClassVersion(className.Data());
   const Int_t cntpos = WriteVersion(version, kTRUE);
   EnterClass(className.Data(), version);
   body();
   LeaveClass();
   SetByteCount(cntpos);
   if (pointer) SetByteCount(tagpos);
}

/// As TList::Streamer: the TObject part, the name, the count, then each
/// object with the option it was added with. A canvas's list carries the
/// colour table and the palette at its end, as TCanvas::Streamer adds them.
void TBufferFile::ListMembers(const TList &list, Bool_t withColors)
{
   // Going through Base and Member gives the list the same TObject version and bit masking as
   // other objects.
   Base("TObject", [&] {
      Member("fUniqueID", list.GetUniqueID());
      Member("fBits", UInt_t(list.TestBits(~0u)));
   });
   WriteString(list.GetName());
   // The count precedes the objects, so those that are not written must be filtered out first.
   // With three links, one of them skipped, the count is 2, or 4 with the two colour arrays.
   std::vector<const TObjLink *> links;
   for (const TObjLink *link = list.FirstLink(); link; link = link->Next())
      if (TBufferJSON::IsWritten(link->GetObject())) links.push_back(link);
   WriteInt(Int_t(links.size()) + (withColors ? 2 : 0));
   for (const TObjLink *link : links) {
      WriteObjectAny(link->GetObject());
      // The option follows every object, also one written as a reference; leaving out an empty
      // option would shift everything read after it.
      WriteString(link->GetOption());
   }
   if (withColors) WriteColors();
}

/// ROOT's "ListOfColors" (the colour table indexed by colour number, null
/// where no colour is defined) and "CurrentColorPalette" (references into
/// it), two TObjArray as TObjArray::Streamer writes them.
void TBufferFile::WriteColors()
{
   const std::vector<Int_t> &palette = TColor::GetPalette();
   RecordCollection("TObjArray");
   // The colour table goes first, so that the palette's colours found in it already have object
   // tags and are written as references, not as second copies.
   for (Int_t which = 0; which < 2; ++which) {
      const Int_t tagpos = Length();
      WriteUInt(0);
      WriteClass("TObjArray");
      const Int_t cntpos = WriteVersion(TBufferJSON::ClassVersion("TObjArray"), kTRUE);
      WriteBareTObject();
      WriteString(which == 0 ? "ListOfColors" : "CurrentColorPalette");
      // Colour numbers start at 0, so the table needs one slot more than the highest number; the
      // palette has one slot for each of its entries.
      const Int_t n = which == 0 ? TColor::GetHighestIndex() + 1 : Int_t(palette.size());
      WriteInt(n);
      WriteInt(0);
      for (Int_t i = 0; i < n; ++i)
         WriteObjectAny(TColor::GetColorByIndex(which == 0 ? i : palette[std::size_t(i)]));
      SetByteCount(cntpos);
      SetByteCount(tagpos);
      // The arrays are entries of the enclosing list and need its option string too. Exactly two
      // of them must be written, to match the 2 that ListMembers added to its count.
      WriteString("");
   }
}

void TBufferFile::Member(const char *name, Long64_t value, const char *type)
{
   BasicMember(name, TStreamerElement::kLong64, type, 8);
   WriteLong64(value);
}

void TBufferFile::Member(const char *name, UChar_t value, const char *type)
{
   BasicMember(name, TStreamerElement::kUChar, type, 1);
   WriteUChar(value);
}

void TBufferFile::MemberArray(const char *name, const Int_t *values, Int_t n, const char *counter)
{
   // The same two forms as WriteArray, spelled out because ArrayTraits has no entry for Int_t. The
   // TArrayI description stands unless a counter replaces it.
   TStreamerElement element(TStreamerElement::kKindObjectAny, name, TStreamerElement::kAny, "TArrayI", 24);
   if (counter) {
      element = TStreamerElement(TStreamerElement::kKindBasicPointer, name,
                                 TStreamerElement::kOffsetP + TStreamerElement::kInt, "Int_t*", 8);
      element.SetCounter(counter, fFrames.back().fClass.Data(), fFrames.back().fVersion);
      WriteUChar(values ? 1 : 0);
   } else {
      WriteInt(n);
   }
   AddElement(element);
   if (values) WriteFastArray(values, n);
}

void TBufferFile::MemberArray(const char *name, const Long64_t *values, Int_t n, const char *counter)
{
   TStreamerElement element(TStreamerElement::kKindBasicPointer, name,
                            TStreamerElement::kOffsetP + TStreamerElement::kLong64, "Long64_t*", 8);
   // There is no TArray form for this type, so the caller has to name a counter member.
   element.SetCounter(counter, fFrames.back().fClass.Data(), fFrames.back().fVersion);
   AddElement(element);
   WriteUChar(values ? 1 : 0);
   if (values) WriteFastArray(values, n);
}

/// As TObjArray::Streamer: the TObject part, the name, the count, the
/// lower bound, then the items.
void TBufferFile::MemberObjArray(const char *name, Int_t n, const std::function<void(Int_t)> &item)
{
   AddElement(TStreamerElement(TStreamerElement::kKindObject, name, TStreamerElement::kObject, "TObjArray", 64));
   RecordCollection("TObjArray");
   const Int_t cntpos = WriteVersion(TBufferJSON::ClassVersion("TObjArray"), kTRUE);
   WriteBareTObject();
   WriteString("");
   WriteInt(n);
   WriteInt(0);
   // The count n is already written, so each call of item must write exactly one object, a null
   // included, and no option string after it, unlike a TList. No frame is opened for the array: a
   // Member call made directly by item would be described as part of the enclosing class.
   for (Int_t i = 0; i < n; ++i) item(i);
   SetByteCount(cntpos);
}
