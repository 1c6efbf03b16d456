// Base of the framework's containers of object pointers.
#ifndef ROOT_TCollection
#define ROOT_TCollection

#include "TObject.h"
#include "TString.h"

class TObjLink;
class TList;

class TCollection : public TObject {
public:
   const char *ClassName() const override { return "TCollection"; }
   const char *GetName() const override { return fName.Data(); }
   void SetName(const char *name) { fName = name; }

   virtual void Add(TObject *obj) = 0;
   virtual TObject *Remove(TObject *obj) = 0;
   virtual Int_t GetSize() const = 0;
   virtual Int_t GetEntries() const { return GetSize(); }
   Bool_t IsEmpty() const { return GetSize() == 0; }
   Bool_t Contains(const TObject *obj) const { return FindObject(obj) != nullptr; }
   Bool_t Contains(const char *name) const { return FindObject(name) != nullptr; }

   // Whether Clear/Delete of the collection also deletes its objects.
   void SetOwner(Bool_t enable = kTRUE) { fOwner = enable; }

   // Draws every object of the collection with the option, in order.
   void Draw(Option_t *option = "") override;
   Bool_t IsOwner() const { return fOwner; }

protected:
   TString fName;
   Bool_t fOwner = kFALSE;
};

#endif
