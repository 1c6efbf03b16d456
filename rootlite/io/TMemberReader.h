// The reading counterpart of TBufferFile: an object's record in ROOT's
// binary streaming, read back through the one member table. The table is
// walked on a fresh object of the record's class, so the members are read
// in the order they were written; each value read is kept under its
// member's name, and the object is then set from them. Every read is
// checked against the record's end and every byte count against what was
// read: a short or corrupt record gives ROOT's error and no object.
//
// Objects behind pointers are kept by the reader until one that owns them
// takes them (a histogram its functions, a pave its lines, a pad the
// primitives marked kCanDelete); a later reference to an object read
// before gives the same object. What no object of the record owns goes
// with a canvas read back (ROOT leaves it to the user).
#ifndef ROOT_TMemberReader
#define ROOT_TMemberReader

#include "TMemberWriter.h"

#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

class TH1;
class TPad;

class TMemberReader : public TMemberWriter {
public:
   // buffer: the record's object, decompressed; tagOffset: the length of
   // its key's header, from which the class and object tags count.
   TMemberReader(const std::string &buffer, Int_t tagOffset);
   ~TMemberReader() override;
   TMemberReader(const TMemberReader &) = delete;
   TMemberReader &operator=(const TMemberReader &) = delete;

   // The object of class className that the record holds (the caller
   // owns it); null, with ROOT's error, for a class that cannot be read
   // back or a corrupt record.
   TObject *ReadObject(const char *className);
   // Whether objects of the class are rebuilt.
   static Bool_t CanRead(const char *className);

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

   // What was read of one member: a number, a text, an array, an object
   // (read here or before; the reader's until taken) or the items of a
   // list with their options.
   struct Value {
      Double_t fNumber = 0;
      TString fText;
      std::vector<Double_t> fArray;
      TObject *fObject = nullptr;
      std::vector<TObject *> fItems;
      std::vector<TString> fOptions;
   };
   // The members of one object by name, those of an object held by value
   // as "fXaxis.fTitle".
   using Values_t = std::map<std::string, Value>;

   // Sets a histogram from its values; a fault found in them, or null.
   const char *FillHistogram(TH1 &h, Values_t &values);
   // An object read by this reader passes to holder, which deletes it
   // from now on; false for one that is not the reader's (already taken,
   // or null) or was not read inside holder's record.
   Bool_t Adopt(const TObject &holder, TObject *obj);
   // Deletes obj, read inside holder's record for holder's use only,
   // unless something refers to it.
   void Discard(const TObject &holder, TObject &obj);
   // Whether obj was read inside holder's record (after holder began).
   Bool_t ReadInside(const TObject &holder, const TObject *obj) const;
   // Whether obj was read from a TObjArray (held as a TList here).
   Bool_t IsObjArray(const TObject *obj) const;

   // For readers of their own classes (TTree): reads that stay inside
   // the record, run by Guard, which is false once one has failed (ROOT's
   // error given by Fail).
   Bool_t Guard(const std::function<void()> &body);
   [[noreturn]] void Fail(const char *location, const char *fmt, ...);
   UInt_t ReadUInt();
   UShort_t ReadUShort();
   UChar_t ReadUChar();
   Long64_t ReadLong64();
   Double_t ReadDouble();
   Float_t ReadFloat();
   TString ReadTString();
   // A version with its byte count (when there is one): the end it gives.
   // className (null: any version) names the class whose version it must be.
   std::size_t ReadVersion(const char *className, Bool_t withCount);
   void CheckByteCount(std::size_t end, const char *className);
   // Past a part that starts with its byte count (a base, an object).
   void SkipCounted();
   // Past an object behind a pointer; its class name, or "" for null or
   // a reference.
   std::string SkipObjectAny();
   // A class tag, inside an object ending at end: the class's name.
   std::string ReadClassTag(std::size_t end);
   std::size_t Position() const { return fPos; }

private:
   struct Failure {};
   struct Fill; // the setters of each class from its values
   void Need(std::size_t n);
   // An object behind a TObject pointer: null, a reference or a new object
   // (the reader's until adopted).
   TObject *ReadObjectAny();
   // A new object of the class, streamed and set; the reader's.
   TObject *ReadNew(const std::string &className, UInt_t objectTag);
   // TObjArray::Streamer's form, read into a TList of the same name.
   TObject *ReadObjArray(std::size_t end, UInt_t objectTag);
   // The pads read get the primitives they may delete; the rest stays the
   // reader's. On failure nothing is taken and everything is deleted.
   void SettleOwnership(TObject &top);
   // The objects read inside the list, and inside the lists among them.
   void OwnItems(TList &list);
   // Out of the pool: the caller owns obj (false if the pool had it not).
   Bool_t Release(TObject *obj);
   void DeleteAll();
   // The members of obj's class (version and byte count first), into values.
   void StreamIn(TObject &obj, Values_t &values, const std::string &prefix);
   Value &Put(const char *name);
   Double_t Counter(const char *counter) const;
   void ReadArray(const char *name, const char *counter, Bool_t floats);

   const std::string &fBuffer;
   std::size_t fPos = 0;
   Int_t fTagOffset;
   std::map<UInt_t, std::string> fClassTags;
   std::map<UInt_t, TObject *> fObjectTags;
   std::vector<std::unique_ptr<TObject>> fPool; // read, not yet adopted
   std::map<const TObject *, std::size_t> fReadOrder; // of every object read
   std::size_t fReadCount = 0;
   std::set<const TObject *> fReferenced; // objects met again through a reference
   static constexpr Int_t kMaxDepth = 1000; // objects inside objects
   Int_t fDepth = 0;
   std::vector<TPad *> fPads;
   std::vector<const TObject *> fObjArrays;
   std::map<const TObject *, Int_t> fObjArraySlots;
   Values_t *fValues = nullptr;
   std::string fPrefix;
};

#endif
