// ROOT's binary streaming of objects, as TBufferFile writes them into a
// key: big-endian numbers, strings with a one-byte length, a version with
// a byte count (kByteCountMask) before every object's members, class tags
// on an object's first class and references to classes and objects met
// before (kNewClassTag, kClassMask, offsets + kMapOffset counted from the
// start of the key). The members come from the one member table that the
// JSON writer uses; while writing, the StreamerInfo of each class met is
// recorded from the same calls.
#ifndef ROOT_TBufferFile
#define ROOT_TBufferFile

#include "TMemberWriter.h"
#include "TStreamerInfo.h"

#include <map>
#include <string>

class TBufferFile : public TMemberWriter {
public:
   enum { kMapOffset = 2 };
   static constexpr UInt_t kByteCountMask = 0x40000000;
   static constexpr UInt_t kNewClassTag = 0xFFFFFFFF;
   static constexpr UInt_t kClassMask = 0x80000000;

   // tagOffset: the length of the key header in front of the buffer, from
   // which ROOT counts the tags; infos (may be null) collects the
   // StreamerInfo of every class written.
   TBufferFile(Int_t tagOffset, TStreamerInfoList_t *infos);

   const std::string &Buffer() const { return fBuffer; }
   Int_t Length() const { return Int_t(fBuffer.size()); }
   void Reserve(std::size_t n) { fBuffer.reserve(n); }

   void WriteUChar(UChar_t value) { fBuffer.push_back(char(value)); }
   void WriteChar(Char_t value) { fBuffer.push_back(value); }
   void WriteBool(Bool_t value) { WriteUChar(value ? 1 : 0); }
   void WriteShort(Short_t value) { WriteBig(UShort_t(value)); }
   void WriteUShort(UShort_t value) { WriteBig(value); }
   void WriteInt(Int_t value) { WriteBig(UInt_t(value)); }
   void WriteUInt(UInt_t value) { WriteBig(value); }
   void WriteLong64(Long64_t value) { WriteBig(ULong64_t(value)); }
   void WriteULong64(ULong64_t value) { WriteBig(value); }
   void WriteFloat(Float_t value);
   void WriteDouble(Double_t value);
   // A TString (and std::string): length in one byte, 255 and four bytes
   // beyond 254 characters, then the characters.
   void WriteString(const char *text);
   void WriteFastArray(const Double_t *values, Int_t n);
   void WriteFastArray(const Float_t *values, Int_t n);
   void WriteFastArray(const Int_t *values, Int_t n);
   void WriteFastArray(const Long64_t *values, Int_t n);
   // Overwrites four bytes at pos (a length known only later).
   void PutUInt(Int_t pos, UInt_t value);

   // Reading what was written: n (at most 4) big-endian bytes at pos; a
   // seek of 4 or 8 bytes; a string at pos, moving pos past it (false when
   // it does not fit in data); the bytes a string takes.
   static UInt_t ReadBig(const std::string &data, std::size_t pos, std::size_t n);
   static Long64_t ReadSeek(const std::string &data, std::size_t pos, Bool_t big);
   static Bool_t ReadString(const std::string &data, std::size_t &pos, TString &text);
   static Int_t StringSize(const char *text);

   // The TObject part of an object with no unique id and no bits, as
   // TObject::Streamer writes it (a version without byte count).
   void WriteBareTObject()
   {
      WriteShort(1);
      WriteUInt(0);
      WriteUInt(0);
   }
   // A version, with room for the byte count before it when useBcnt; the
   // position to give SetByteCount.
   Int_t WriteVersion(Version_t version, Bool_t useBcnt);
   void SetByteCount(Int_t cntpos);
   // The class tag: the class's name on its first use, later a reference.
   void WriteClass(const char *className);
   // A pointer as ROOT writes TObject*: 0, a reference, or the class and the object.
   void WriteObjectAny(const TObject *obj);
   // The object's Streamer: version and byte count, then its members.
   void StreamObject(const TObject &obj);

   // StreamerInfo recording: a class's layout is recorded the first time
   // its members are written (Enter .. Leave).
   void EnterClass(const char *className, Version_t version);
   void LeaveClass();
   // The StreamerInfo of a collection (TList, TObjArray) and its bases.
   void RecordCollection(const char *className);

   void Base(const char *className, const Body_t &body) override;
   void Member(const char *name, Int_t value, const char *type = "Int_t") override;
   void Member(const char *name, UInt_t value, const char *type = "UInt_t") override;
   void Member(const char *name, Short_t value, const char *type = "Short_t") override;
   void Member(const char *name, UShort_t value, const char *type = "UShort_t") override;
   void Member(const char *name, Double_t value, const char *type = "Double_t") override;
   void Member(const char *name, Float_t value, const char *type = "Float_t") override;
   void Member(const char *name, Bool_t value, const char *type = "Bool_t") override;
   void Member(const char *name, const char *text) override;
   using TMemberWriter::Member;
   void MemberArray(const char *name, const Double_t *values, Int_t n, const char *counter = nullptr) override;
   void MemberArray(const char *name, const Float_t *values, Int_t n, const char *counter = nullptr) override;
   using TMemberWriter::MemberArray;
   void MemberVector(const char *name, const std::vector<Double_t> &values,
                     const char *type = "vector<double>") override;
   void MemberStrings(const char *name, const std::vector<TString> &texts) override;
   void MemberParameterMap(const char *name, const std::vector<TString> &names) override;
   void MemberNull(const char *name, const char *type) override;
   void MemberObject(const char *name, const TObject &obj) override;
   void MemberPointer(const char *name, const TObject *obj, const char *type, Bool_t preallocated = kFALSE) override;
   void MemberList(const char *name, const TList &list, Bool_t withColors) override;
   void MemberStruct(const char *name, const char *typeName, const Body_t &body) override;
   void ListMembers(const TList &list, Bool_t withColors) override;

   // Members that only binary writers of their own classes (TTree) have.
   void Member(const char *name, Long64_t value, const char *type = "Long64_t");
   void Member(const char *name, UChar_t value, const char *type = "UChar_t");
   void MemberArray(const char *name, const Int_t *values, Int_t n, const char *counter = nullptr);
   void MemberArray(const char *name, const Long64_t *values, Int_t n, const char *counter);
   // A TObjArray held by value, its n items written by item(i) (with
   // WriteObjectAny or WriteObject).
   void MemberObjArray(const char *name, Int_t n, const std::function<void(Int_t)> &item);
   // An object of a class outside the member table: as WriteObjectAny,
   // its members written by body under the class's name and version.
   void WriteObject(const TObject *obj, const char *className, Version_t version, const Body_t &body);

private:
   template <class Unsigned>
   void WriteBig(Unsigned value)
   {
      char bytes[sizeof(Unsigned)];
      for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
         bytes[i] = char((value >> (8 * (sizeof(Unsigned) - 1 - i))) & 0xff);
      fBuffer.append(bytes, sizeof(Unsigned));
   }
   void AddElement(const TStreamerElement &element);
   void BasicMember(const char *name, Int_t type, const char *typeName, Int_t size);
   void WriteColors();
   Int_t Tag(Int_t pos) const { return fTagOffset + pos + kMapOffset; }

   std::string fBuffer;
   Int_t fTagOffset;
   std::map<std::string, UInt_t> fClassTags;
   std::map<const void *, UInt_t> fObjectTags;
   TStreamerInfoList_t *fInfos;
   struct Frame {
      TString fClass;
      Version_t fVersion;
      TStreamerInfo *fRecording; // null when the class is known already
   };
   std::vector<Frame> fFrames;
};

#endif
