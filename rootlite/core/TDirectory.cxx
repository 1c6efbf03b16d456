/*
 * Keeps a registry of objects, found by name or address, in a list that the directory creates and
 * deletes itself. Append marks each object for cleanup, so that its destructor goes through
 * gROOT->RecursiveRemove. A single current-directory pointer is shared by cd(), the contexts and
 * the gDirectory macro.
 */
#include "TDirectory.h"

#include "TList.h"
#include "TROOT.h"

TDirectory::TDirectory() : fList(new TList) {}

TDirectory::TDirectory(const char *name, const char *title) : TNamed(name, title), fList(new TList) {}

TDirectory::~TDirectory()
{
   // A destroyed directory must not stay current, or gDirectory would dangle; gROOT takes its
   // place.
   if (CurrentDirectory() == this) CurrentDirectory() = gROOT;
   delete fList;
}

void TDirectory::Append(TObject *obj, Bool_t replace)
{
   if (!obj) return;
   if (replace && obj->GetName() && obj->GetName()[0]) {
      while (TObject *old = fList->FindObject(obj->GetName())) {
         if (old == obj) break;
         Warning("Append", "Replacing existing %s: %s (Potential memory leak).", obj->ClassName(), obj->GetName());
         Remove(old);
      }
   }
   fList->Add(obj);
   obj->SetBit(kMustCleanup);
}

TObject *TDirectory::Remove(TObject *obj) { return fList->Remove(obj); }

TObject *TDirectory::Get(const char *name) { return fList->FindObject(name); }

TObject *TDirectory::FindObject(const char *name) const { return fList->FindObject(name); }

TObject *TDirectory::FindObject(const TObject *obj) const { return fList->FindObject(obj); }

void TDirectory::RecursiveRemove(TObject *obj)
{
   // An object may have been appended more than once, and Remove takes out one link at a time, so
   // repeat until none is left.
   while (fList->Remove(obj)) {
   }
}

Bool_t TDirectory::cd()
{
   CurrentDirectory() = this;
   return kTRUE;
}

TDirectory *&TDirectory::CurrentDirectory()
{
   // Set to gROOT on the first call only. Callers get a reference, so they can assign the pointer,
   // null included.
   static TDirectory *current = gROOT;
   return current;
}

Int_t TDirectory::WriteTObject(const TObject *obj, const char *name, Option_t *, Int_t)
{
   const char *objname = name ? name : (obj ? obj->GetName() : "no name specified");
   Error("WriteTObject", "The current directory (%s) is not associated with a file. The object (%s) has not been written.",
         GetName(), objname);
   return 0;
}

Int_t TDirectory::Write(const char *, Int_t, Int_t) const
{
   return 0;
}
