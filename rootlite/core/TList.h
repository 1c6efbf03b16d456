// A doubly linked list of object pointers, each with its own option text
// (the pads keep their primitives and draw options in one).
#ifndef ROOT_TList
#define ROOT_TList

#include "TCollection.h"

#include <iterator>

// One node of a TList: it points at an object, never deletes it, and holds the option text for
// that entry. The constructor is private and TList is the friend that makes links, so one object
// can sit in several lists with a different option in each.
class TObjLink {
   friend class TList;

public:
   TObject *GetObject() const { return fObject; }
   Option_t *GetOption() const { return fOption.Data(); }
   // Null is stored as empty text, as in the constructor.
   void SetOption(Option_t *option) { fOption = option ? option : ""; }
   TObjLink *Next() const { return fNext; }
   TObjLink *Prev() const { return fPrev; }

private:
   TObjLink(TObject *obj, Option_t *option) : fObject(obj), fOption(option ? option : "") {}

   TObject *fObject;
   TString fOption;
   // Null in the last link, just as fPrev is null in the first.
   TObjLink *fNext = nullptr;
   TObjLink *fPrev = nullptr;
};

class TList : public TCollection {
public:
   // Lets a range-based for run over the object pointers. Stepping reads the current link, so the
   // loop body must not remove the current object from the list; collect such objects and remove
   // them after the loop.
   class Iterator {
   public:
      using iterator_category = std::forward_iterator_tag;
      using value_type = TObject *;
      using difference_type = std::ptrdiff_t;
      using pointer = TObject **;
      using reference = TObject *;

      explicit Iterator(TObjLink *link) : fLink(link) {}
      TObject *operator*() const { return fLink->GetObject(); }
      Iterator &operator++()
      {
         fLink = fLink->Next();
         return *this;
      }
      bool operator!=(const Iterator &other) const { return fLink != other.fLink; }
      bool operator==(const Iterator &other) const { return fLink == other.fLink; }

   private:
      TObjLink *fLink;
   };

   TList() = default;
   // A member-wise copy would leave two lists deleting the same links.
   TList(const TList &) = delete;
   TList &operator=(const TList &) = delete;
   ~TList() override;

   const char *ClassName() const override { return "TList"; }

   // Appends with an empty option; the overload below stores the one it is given.
   void Add(TObject *obj) override { AddLast(obj); }
   virtual void Add(TObject *obj, Option_t *opt) { AddLast(obj, opt); }
   virtual void AddFirst(TObject *obj, Option_t *opt = "");
   virtual void AddLast(TObject *obj, Option_t *opt = "");
   virtual void AddAfter(const TObject *after, TObject *obj);
   virtual void AddBefore(const TObject *before, TObject *obj);
   TObject *Remove(TObject *obj) override;
   virtual TObject *RemoveLast();
   // Empties the list; an owning list deletes its objects.
   void Clear(Option_t *option = "") override;
   // Empties the list and deletes every object.
   void Delete(Option_t *option = "") override;

   TObject *FindObject(const char *name) const override;
   TObject *FindObject(const TObject *obj) const override;
   // Compares addresses, not names, and returns null when obj is not listed. The link is valid
   // only until it is taken out of the list.
   TObjLink *FindLink(const TObject *obj) const;
   virtual TObject *At(Int_t idx) const;
   virtual Int_t IndexOf(const TObject *obj) const;
   virtual TObject *First() const { return fFirst ? fFirst->GetObject() : nullptr; }
   virtual TObject *Last() const { return fLast ? fLast->GetObject() : nullptr; }
   virtual TObject *After(const TObject *obj) const;
   virtual TObject *Before(const TObject *obj) const;
   TObjLink *FirstLink() const { return fFirst; }
   TObjLink *LastLink() const { return fLast; }
   Int_t GetSize() const override { return fSize; }

   // The option stored with an object ("" when it is not in the list).
   Option_t *GetOptionOf(const TObject *obj) const;
   void SetOptionOf(const TObject *obj, Option_t *option);

   void Print(Option_t *option = "") const override;
   void ls(Option_t *option = "") const override { Print(option); }

   Iterator begin() const { return Iterator(fFirst); }
   // The last link has a null fNext, so a null link marks the end, and begin() equals end() in an
   // empty list.
   Iterator end() const { return Iterator(nullptr); }

private:
   void Unlink(TObjLink *link);

   // Both ends are null in an empty list and point to the same link when there is one entry.
   TObjLink *fFirst = nullptr;
   TObjLink *fLast = nullptr;
   // Updated wherever a link is added or unlinked, so GetSize() needs no walk.
   Int_t fSize = 0;
};

// Iteration in ROOT's style: while ((obj = next())) ...
class TIter {
public:
   // With dir kTRUE the walk starts at the first link; with kFALSE it starts at the last and goes
   // backwards.
   TIter(const TCollection *col, Bool_t dir = kTRUE);
   TObject *Next();
   TObject *operator()() { return Next(); }
   // Belongs to the object that Next() last returned; "" before the first call and after the end.
   Option_t *GetOption() const { return fCurrent ? fCurrent->GetOption() : ""; }
   void Reset();

private:
   const TList *fList = nullptr;
   TObjLink *fCurrent = nullptr;
   Bool_t fDirection = kTRUE;
   Bool_t fStarted = kFALSE;
};

#endif
