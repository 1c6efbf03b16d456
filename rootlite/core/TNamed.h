// An object with a name and a title.
#ifndef ROOT_TNamed
#define ROOT_TNamed

#include "TObject.h"
#include "TString.h"

// Holds both texts itself and makes objects sortable and hashable by name; the title plays no part
// in either.
class TNamed : public TObject {
public:
   TNamed() = default;
   TNamed(const char *name, const char *title) : fName(name), fTitle(title) {}
   TNamed(const TString &name, const TString &title) : fName(name), fTitle(title) {}
   TNamed(const TNamed &) = default;
   TNamed &operator=(const TNamed &) = default;
   ~TNamed() override = default;

   const char *ClassName() const override { return "TNamed"; }
   const char *GetName() const override { return fName.Data(); }
   const char *GetTitle() const override { return fTitle.Data(); }
   // Equal names hash alike, and SetName changes the hash, so a container that files objects by
   // hash needs the object taken out before it is renamed.
   ULong_t Hash() const override { return fName.Hash(); }
   TObject *Clone(const char *newname = "") const override;
   Int_t Compare(const TObject *obj) const override;
   // Goes with Compare, which gives these objects an order by name.
   Bool_t IsSortable() const override { return kTRUE; }
   void Print(Option_t *option = "") const override;

   virtual void SetName(const char *name) { fName = name; }
   virtual void SetNameTitle(const char *name, const char *title);
   virtual void SetTitle(const char *title = "") { fTitle = title; }

protected:
   TString fName;
   TString fTitle;
};

#endif
