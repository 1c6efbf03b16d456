// The members of an object told one by one, in the order of its class's
// streamer, to a writer of one of ROOT's forms: TBufferJSON writes them as
// JSON, TBufferFile in ROOT's binary form (and, from the same calls, the
// StreamerInfo of each class). The calls of each class are made in one
// place, TBufferJSONStreamers.cxx, so both forms share one member order.
//
// The type names are ROOT's declared types of the members (Color_t, not
// short): the binary form records them in its StreamerInfo.
#ifndef ROOT_TMemberWriter
#define ROOT_TMemberWriter

#include "Rtypes.h"
#include "TString.h"

#include <functional>
#include <vector>

class TList;
class TObject;

class TMemberWriter {
public:
   using Body_t = std::function<void()>;

   virtual ~TMemberWriter() = default;

   // The part of a base class, written by body.
   virtual void Base(const char *className, const Body_t &body) = 0;

   virtual void Member(const char *name, Int_t value, const char *type = "Int_t") = 0;
   virtual void Member(const char *name, UInt_t value, const char *type = "UInt_t") = 0;
   virtual void Member(const char *name, Short_t value, const char *type = "Short_t") = 0;
   virtual void Member(const char *name, UShort_t value, const char *type = "UShort_t") = 0;
   virtual void Member(const char *name, Double_t value, const char *type = "Double_t") = 0;
   virtual void Member(const char *name, Float_t value, const char *type = "Float_t") = 0;
   virtual void Member(const char *name, Bool_t value, const char *type = "Bool_t") = 0;
   // A TString member.
   virtual void Member(const char *name, const char *text) = 0;
   void Member(const char *name, const TString &text) { Member(name, text.Data()); }

   // A TArrayD or TArrayF held by value (no counter), or a C array whose
   // length is the member named counter ("Double_t *fX; //[fNpoints]").
   virtual void MemberArray(const char *name, const Double_t *values, Int_t n, const char *counter = nullptr) = 0;
   virtual void MemberArray(const char *name, const Float_t *values, Int_t n, const char *counter = nullptr) = 0;
   void MemberArray(const char *name, const std::vector<Double_t> &values)
   {
      MemberArray(name, values.data(), Int_t(values.size()));
   }
   // std::vector<double> and std::vector<std::string> members.
   virtual void MemberVector(const char *name, const std::vector<Double_t> &values,
                             const char *type = "vector<double>") = 0;
   virtual void MemberStrings(const char *name, const std::vector<TString> &texts) = 0;
   // A formula's parameters, map<TString,int,TFormulaParamOrder>: name to index.
   virtual void MemberParameterMap(const char *name, const std::vector<TString> &names) = 0;

   // A null pointer member of the declared type ("TList*").
   virtual void MemberNull(const char *name, const char *type) = 0;
   // An object member held by value: always written, counted for references.
   virtual void MemberObject(const char *name, const TObject &obj) = 0;
   // A pointer member of the declared type: null, a reference to an object
   // written before, or the object. preallocated: ROOT's "//->", the object
   // always exists and is streamed in place.
   virtual void MemberPointer(const char *name, const TObject *obj, const char *type,
                              Bool_t preallocated = kFALSE) = 0;
   // A list member that ROOT declares "TList *name; //->" (a pad's
   // primitives), with the colour table at its end when withColors.
   virtual void MemberList(const char *name, const TList &list, Bool_t withColors) = 0;
   // An object written by body: held by value when typeName names a class
   // (TAttCanvas), behind a pointer when it ends in '*' ("TFormula*").
   virtual void MemberStruct(const char *name, const char *typeName, const Body_t &body) = 0;

   // The members of a TList as TList::Streamer writes them.
   virtual void ListMembers(const TList &list, Bool_t withColors) = 0;
};

#endif
