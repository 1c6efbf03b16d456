// Mother of all framework objects: identity, drawing into the current pad,
// diagnostics and status bits.
#ifndef ROOT_TObject
#define ROOT_TObject

#include "Rtypes.h"

class TObject {
public:
   // Status bits, as ROOT numbers them.
   enum EStatusBits {
      kCanDelete = BIT(0),     // the pad that holds it may delete it
      kMustCleanup = BIT(3),
      kCannotPick = BIT(6),
      kNoContextMenu = BIT(8),
      kInvalidObject = BIT(13)
   };

   TObject() = default;
   TObject(const TObject &) = default;
   TObject &operator=(const TObject &) = default;
   virtual ~TObject();

   virtual const char *ClassName() const { return "TObject"; }
   virtual const char *GetName() const;
   virtual const char *GetTitle() const;
   virtual const char *GetIconName() const { return GetName(); }
   virtual ULong_t Hash() const;

   // A full copy; classes with state of their own override it.
   virtual TObject *Clone(const char *newname = "") const;
   virtual Int_t Compare(const TObject *obj) const;
   virtual Bool_t IsEqual(const TObject *obj) const { return obj == this; }
   virtual Bool_t IsSortable() const { return kFALSE; }
   virtual TObject *FindObject(const char *name) const;
   virtual TObject *FindObject(const TObject *obj) const;

   // Drawing appends the object to the current pad; painting is separate.
   virtual void AppendPad(Option_t *option = "");
   virtual void Draw(Option_t *option = "");
   virtual void Paint(Option_t *option = "");
   virtual void Pop() {}
   virtual Option_t *GetDrawOption() const;
   virtual void SetDrawOption(Option_t *option = "");
   virtual Option_t *GetOption() const { return ""; }

   // Interaction in a canvas window: the distance in pixels from the
   // pointer to the object (999 when it cannot be picked), the reaction to
   // an event (EEventType) and the status-bar text for the pointer.
   virtual Int_t DistancetoPrimitive(Int_t px, Int_t py);
   virtual void ExecuteEvent(Int_t event, Int_t px, Int_t py);
   virtual char *GetObjectInfo(Int_t px, Int_t py) const;

   // Writes the object to a file whose format follows the extension; pads
   // and canvases know how.
   virtual void SaveAs(const char *filename = "", Option_t *option = "") const;
   // Writes the object into the current directory (gDirectory), which
   // must be a file; returns the bytes written, 0 on failure.
   virtual Int_t Write(const char *name = nullptr, Int_t option = 0, Int_t bufsize = 0) const;

   // Takes obj out of whatever this object refers to; called for every
   // object marked kMustCleanup when it is deleted.
   virtual void RecursiveRemove(TObject *) {}

   virtual void Clear(Option_t * = "") {}
   virtual void Delete(Option_t * = "") {}
   virtual void Print(Option_t *option = "") const;
   virtual void ls(Option_t *option = "") const;

   // Diagnostics as "Warning in <Class::location>: message" on standard error.
   virtual void Info(const char *location, const char *msgfmt, ...) const;
   virtual void Warning(const char *location, const char *msgfmt, ...) const;
   virtual void Error(const char *location, const char *msgfmt, ...) const;
   virtual void Fatal(const char *location, const char *msgfmt, ...) const;

   void SetBit(UInt_t f, Bool_t set);
   void SetBit(UInt_t f) { fBits |= f; }
   void ResetBit(UInt_t f) { fBits &= ~f; }
   Bool_t TestBit(UInt_t f) const { return (fBits & f) != 0; }
   Int_t TestBits(UInt_t f) const { return (Int_t)(fBits & f); }
   void InvertBit(UInt_t f) { fBits ^= f; }
   UInt_t GetUniqueID() const { return fUniqueID; }
   void SetUniqueID(UInt_t uid) { fUniqueID = uid; }

private:
   UInt_t fUniqueID = 0;
   UInt_t fBits = 0;
};

#endif
