// The abstract pad: what the framework's objects need to know of the pad
// they are drawn into. gPad is the current pad (null before any canvas).
#ifndef ROOT_TVirtualPad
#define ROOT_TVirtualPad

#include "TAttFill.h"
#include "TAttLine.h"
#include "TObject.h"
#include "TQObject.h"

class TCanvas;
class TList;

class TVirtualPad : public TObject, public TAttLine, public TAttFill, public TQObject {
public:
   TVirtualPad() = default;
   ~TVirtualPad() override;

   const char *ClassName() const override { return "TVirtualPad"; }
   void *GetSender() override { return this; }

   virtual TVirtualPad *cd(Int_t subpadnumber = 0) = 0;
   void Clear(Option_t *option = "") override = 0;
   virtual void Divide(Int_t nx = 1, Int_t ny = 1, Float_t xmargin = 0.01, Float_t ymargin = 0.01, Int_t color = 0) = 0;
   virtual void Modified(Bool_t flag = kTRUE) = 0;
   virtual Bool_t IsModified() const = 0;
   virtual void Update() = 0;
   virtual TList *GetListOfPrimitives() const = 0;
   TObject *FindObject(const char *name) const override = 0;
   TObject *FindObject(const TObject *obj) const override = 0;
   virtual void RedrawAxis(Option_t *option = "") = 0;
   virtual TVirtualPad *GetMother() const = 0;
   virtual TCanvas *GetCanvas() const = 0;
   virtual TVirtualPad *GetPad(Int_t subpadnumber) const = 0;
   virtual Int_t GetNumber() const = 0;
   virtual Bool_t IsEditable() const = 0;
   virtual void SetEditable(Bool_t mode = kTRUE) = 0;

   // The current pad.
   static TVirtualPad *&Pad();
};

#define gPad (TVirtualPad::Pad())

#endif
