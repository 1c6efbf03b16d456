// One member (or base class) of a class as a StreamerInfo describes it:
// its name, ROOT's type code and declared type name, and for the kinds
// that need them the base version, the counter of a C array or the kind
// of an STL container. Written as the TStreamerElement subclass that ROOT
// uses for its kind.
#ifndef ROOT_TStreamerElement
#define ROOT_TStreamerElement

#include "Rtypes.h"
#include "TString.h"

class TBufferFile;

class TStreamerElement {
public:
   // ROOT's type codes (TVirtualStreamerInfo::EReadWrite).
   enum EType {
      kBase = 0, kChar = 1, kShort = 2, kInt = 3, kLong = 4, kFloat = 5, kCounter = 6, kDouble = 8,
      kUChar = 11, kUShort = 12, kUInt = 13, kULong = 14, kLong64 = 16, kULong64 = 17, kBool = 18,
      kOffsetP = 40, kObject = 61, kAny = 62, kObjectp = 63, kObjectP = 64, kTString = 65,
      kTObject = 66, kTNamed = 67, kAnyp = 68, kAnyP = 69, kStreamer = 500
   };
   // The TStreamerElement subclass.
   enum EKind { kKindBase, kKindBasicType, kKindString, kKindObject, kKindObjectPointer, kKindObjectAny,
                kKindObjectAnyPointer, kKindBasicPointer, kKindSTL };
   // ROOT's STL container codes.
   enum ESTLType { kSTLvector = 1, kSTLmap = 4 };

   TStreamerElement() = default;
   TStreamerElement(EKind kind, const char *name, Int_t type, const char *typeName, Int_t size)
      : fKind(kind), fName(name), fType(type), fTypeName(typeName), fSize(size) {}

   EKind GetKind() const { return fKind; }
   const char *GetName() const { return fName.Data(); }
   const char *GetTypeName() const { return fTypeName.Data(); }
   Int_t GetType() const { return fType; }
   Bool_t IsBase() const { return fKind == kKindBase; }
   // The class name of the TStreamerElement subclass ("TStreamerBase", ...).
   const char *GetClassName() const;

   void SetBaseVersion(Int_t version) { fBaseVersion = version; }
   Int_t GetBaseVersion() const { return fBaseVersion; }
   const char *GetCountName() const { return fCountName.Data(); }
   void SetCounter(const char *name, const char *className, Int_t classVersion)
   {
      fCountName = name;
      fCountClass = className;
      fCountVersion = classVersion;
   }
   void SetSTL(Int_t stlType, Int_t ctype)
   {
      fSTLtype = stlType;
      fCtype = ctype;
   }

   // Writes the element as its subclass's streamer does.
   void Streamer(TBufferFile &b) const;

private:
   EKind fKind = kKindBasicType;
   TString fName;
   Int_t fType = 0;
   TString fTypeName;
   Int_t fSize = 0;
   Int_t fBaseVersion = 0;
   TString fCountName;
   TString fCountClass;
   Int_t fCountVersion = 0;
   Int_t fSTLtype = 0;
   Int_t fCtype = 0;
};

#endif
