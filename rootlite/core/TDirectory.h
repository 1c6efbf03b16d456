// A directory of objects in memory. gDirectory is the current one; at
// start-up it is gROOT itself, where histograms and trees are registered
// by name when they are made (so that FindObject finds them) and from
// which they take themselves out when they are deleted.
#ifndef ROOT_TDirectory
#define ROOT_TDirectory

#include "TNamed.h"

class TList;

class TDirectory : public TNamed {
public:
   // Makes dir the current directory for the life of the context (null:
   // no directory, so that new histograms register nowhere) and restores
   // the directory that was current before.
   class TContext {
   public:
      TContext() : fPrevious(CurrentDirectory()) {}
      explicit TContext(TDirectory *dir) : fPrevious(CurrentDirectory()) { CurrentDirectory() = dir; }
      ~TContext() { CurrentDirectory() = fPrevious; }
      TContext(const TContext &) = delete;
      TContext &operator=(const TContext &) = delete;

   private:
      TDirectory *fPrevious;
   };

   TDirectory();
   TDirectory(const char *name, const char *title);
   ~TDirectory() override;
   TDirectory(const TDirectory &) = delete;
   TDirectory &operator=(const TDirectory &) = delete;

   const char *ClassName() const override { return "TDirectory"; }

   // With replace, objects of the same name are taken out first, each
   // with ROOT's "Replacing existing" warning.
   virtual void Append(TObject *obj, Bool_t replace = kFALSE);
   virtual void Add(TObject *obj, Bool_t replace = kFALSE) { Append(obj, replace); }
   virtual TObject *Remove(TObject *obj);
   virtual TList *GetList() const { return fList; }
   virtual TObject *Get(const char *name);
   TObject *FindObject(const char *name) const override;
   TObject *FindObject(const TObject *obj) const override;
   void RecursiveRemove(TObject *obj) override;
   virtual Bool_t cd();
   // Writes obj under name (its own name when null) as a key of the file
   // of this directory; a directory in memory has no file and refuses.
   virtual Int_t WriteTObject(const TObject *obj, const char *name = nullptr, Option_t *option = "",
                              Int_t bufsize = 0);
   // Writes every object of the directory's list (a file's); 0 in memory.
   virtual Int_t Write(const char *name = nullptr, Int_t option = 0, Int_t bufsize = 0) const override;

   static TDirectory *&CurrentDirectory();

protected:
   TList *fList;
};

#define gDirectory (TDirectory::CurrentDirectory())

#endif
