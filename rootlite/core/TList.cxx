/*
 * Maintains a doubly linked chain in which each link points at an object and carries its option
 * text. The add methods create links and Unlink destroys them, and together they keep fFirst,
 * fLast and fSize in step. Remove, After, Before and the option methods find their place through
 * FindLink, a linear scan by address that stops at the first match. TIter walks the same chain
 * from either end and remembers its place as a link pointer.
 */
#include "TList.h"

#include <iostream>
#include <vector>

TList::~TList() { Clear(); }

void TList::AddFirst(TObject *obj, Option_t *opt)
{
   if (!obj) return;
   TObjLink *link = new TObjLink(obj, opt);
   link->fNext = fFirst;
   if (fFirst) fFirst->fPrev = link;
   else fLast = link;
   fFirst = link;
   ++fSize;
}

void TList::AddLast(TObject *obj, Option_t *opt)
{
   if (!obj) return;
   TObjLink *link = new TObjLink(obj, opt);
   link->fPrev = fLast;
   if (fLast) fLast->fNext = link;
   else fFirst = link;
   fLast = link;
   ++fSize;
}

void TList::AddAfter(const TObject *after, TObject *obj)
{
   TObjLink *at = FindLink(after);
   // A missing neighbour or one at the end makes this a plain append; past this test at->fNext
   // cannot be null.
   if (!at || at == fLast) {
      AddLast(obj);
      return;
   }
   TObjLink *link = new TObjLink(obj, "");
   link->fPrev = at;
   link->fNext = at->fNext;
   at->fNext->fPrev = link;
   at->fNext = link;
   ++fSize;
}

void TList::AddBefore(const TObject *before, TObject *obj)
{
   TObjLink *at = FindLink(before);
   // The same for the front: below this test at->fPrev cannot be null.
   if (!at || at == fFirst) {
      AddFirst(obj);
      return;
   }
   TObjLink *link = new TObjLink(obj, "");
   link->fNext = at;
   link->fPrev = at->fPrev;
   at->fPrev->fNext = link;
   at->fPrev = link;
   ++fSize;
}

// Joins the neighbours of link, moving fFirst or fLast when it sits at an end, then deletes the
// link but not its object. The link must belong to this list and is invalid afterwards.
void TList::Unlink(TObjLink *link)
{
   if (link->fPrev) link->fPrev->fNext = link->fNext;
   else fFirst = link->fNext;
   if (link->fNext) link->fNext->fPrev = link->fPrev;
   else fLast = link->fPrev;
   delete link;
   --fSize;
}

TObject *TList::Remove(TObject *obj)
{
   TObjLink *link = FindLink(obj);
   if (!link) return nullptr;
   Unlink(link);
   return obj;
}

TObject *TList::RemoveLast()
{
   if (!fLast) return nullptr;
   // Read the object first, because Unlink deletes the link that holds it.
   TObject *obj = fLast->GetObject();
   Unlink(fLast);
   return obj;
}

void TList::Clear(Option_t *)
{
   // Objects are deleted only after the list is empty, because a destructor may call back into the
   // list through RecursiveRemove and must not meet a chain that is still being walked.
   std::vector<TObject *> owned;
   while (fFirst) {
      if (fOwner) owned.push_back(fFirst->GetObject());
      Unlink(fFirst);
   }
   for (TObject *obj : owned) delete obj;
}

void TList::Delete(Option_t *)
{
   // Same order as in Clear, but the objects are deleted whatever fOwner says.
   std::vector<TObject *> objects;
   while (fFirst) {
      objects.push_back(fFirst->GetObject());
      Unlink(fFirst);
   }
   for (TObject *obj : objects) delete obj;
}

TObject *TList::FindObject(const char *name) const
{
   if (!name) return nullptr;
   for (TObjLink *l = fFirst; l; l = l->fNext) {
      const char *n = l->GetObject()->GetName();
      if (n && TString(n) == name) return l->GetObject();
   }
   return nullptr;
}

TObject *TList::FindObject(const TObject *obj) const
{
   TObjLink *l = FindLink(obj);
   return l ? l->GetObject() : nullptr;
}

TObjLink *TList::FindLink(const TObject *obj) const
{
   for (TObjLink *l = fFirst; l; l = l->fNext)
      if (l->GetObject() == obj) return l;
   return nullptr;
}

TObject *TList::At(Int_t idx) const
{
   // An index below 0 or past the end matches no position and gives null.
   Int_t i = 0;
   for (TObjLink *l = fFirst; l; l = l->fNext, ++i)
      if (i == idx) return l->GetObject();
   return nullptr;
}

Int_t TList::IndexOf(const TObject *obj) const
{
   Int_t i = 0;
   for (TObjLink *l = fFirst; l; l = l->fNext, ++i)
      if (l->GetObject() == obj) return i;
   return -1;
}

TObject *TList::After(const TObject *obj) const
{
   TObjLink *l = FindLink(obj);
   return l && l->fNext ? l->fNext->GetObject() : nullptr;
}

TObject *TList::Before(const TObject *obj) const
{
   TObjLink *l = FindLink(obj);
   return l && l->fPrev ? l->fPrev->GetObject() : nullptr;
}

Option_t *TList::GetOptionOf(const TObject *obj) const
{
   // For an object listed twice, this is the option of its first link.
   TObjLink *l = FindLink(obj);
   return l ? l->GetOption() : "";
}

void TList::SetOptionOf(const TObject *obj, Option_t *option)
{
   if (TObjLink *l = FindLink(obj)) l->SetOption(option);
}

void TList::Print(Option_t *option) const
{
   for (TObjLink *l = fFirst; l; l = l->fNext) l->GetObject()->Print(option);
}

void TCollection::Draw(Option_t *option)
{
   TIter next(this);
   while (TObject *obj = next()) obj->Draw(option);
}

// A null collection, or one that is not a TList, leaves fList null, and Next() then ends at once.
TIter::TIter(const TCollection *col, Bool_t dir) : fList(dynamic_cast<const TList *>(col)), fDirection(dir) {}

TObject *TIter::Next()
{
   if (!fList) return nullptr;
   // fCurrent is null both before the first step and after the last; fStarted tells the two apart,
   // so a finished iterator keeps returning null until Reset(). The link last returned must still
   // be in the list at the next call, since the step reads its neighbour pointer.
   if (!fStarted) {
      fCurrent = fDirection ? fList->FirstLink() : fList->LastLink();
      fStarted = kTRUE;
   } else if (fCurrent) {
      fCurrent = fDirection ? fCurrent->Next() : fCurrent->Prev();
   }
   return fCurrent ? fCurrent->GetObject() : nullptr;
}

void TIter::Reset()
{
   fCurrent = nullptr;
   fStarted = kFALSE;
}
