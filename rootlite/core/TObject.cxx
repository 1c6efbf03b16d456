/*
 * Supplies the default behaviour that framework classes inherit or override. Drawing adds the
 * object to the primitives of the current pad, and the draw option is stored there rather than in
 * the object. An object put in a pad gets kMustCleanup, which makes its destructor call
 * gROOT->RecursiveRemove. Messages get the class name in front of their location and go to the
 * global ErrorHandler, while Write hands the object to gDirectory.
 */
#include "TObject.h"

#include "TDirectory.h"
#include "TError.h"
#include "TROOT.h"
#include "TString.h"
#include "TVirtualPad.h"
#include "TList.h"

#include <cstdarg>
#include <functional>
#include <iostream>

// An object that pads or directories list is taken out of them, as ROOT's
// list of cleanups does.
TObject::~TObject()
{
   // The derived parts are already destroyed here, so virtual calls on this object reach the
   // versions of TObject. Whoever receives the pointer should only compare its address.
   if (TestBit(kMustCleanup)) gROOT->RecursiveRemove(this);
}

// An object without a name of its own answers to its class name, so a lookup by name in a list can
// match on that.
const char *TObject::GetName() const { return ClassName(); }
const char *TObject::GetTitle() const { return ""; }

ULong_t TObject::Hash() const { return std::hash<const void *>()(this); }

// The new name is ignored, as there is no field for it; the copy gets the same status bits and
// unique ID.
TObject *TObject::Clone(const char *) const { return new TObject(*this); }

Int_t TObject::Compare(const TObject *) const { return 0; }

TObject *TObject::FindObject(const char *) const { return nullptr; }
TObject *TObject::FindObject(const TObject *) const { return nullptr; }

void TObject::AppendPad(Option_t *option)
{
   // Without a current pad a default canvas is requested; the second test covers the case where
   // there is still none.
   if (!gPad) gROOT->MakeDefCanvas();
   if (!gPad) {
      Error("AppendPad", "no pad to draw into");
      return;
   }
   // A pad that is not editable ignores the object without a message.
   if (!gPad->IsEditable()) return;
   // Without this bit the destructor would skip the cleanup and the pad would be left with a
   // dangling pointer.
   SetBit(kMustCleanup);
   gPad->GetListOfPrimitives()->Add(this, option);
   gPad->Modified(kTRUE);
}

void TObject::Draw(Option_t *option) { AppendPad(option); }

void TObject::Paint(Option_t *) {}

Option_t *TObject::GetDrawOption() const
{
   // The option lives with the pad that holds the object.
   if (!gPad || !gPad->GetListOfPrimitives()) return "";
   return gPad->GetListOfPrimitives()->GetOptionOf(this);
}

void TObject::SetDrawOption(Option_t *option)
{
   if (!gPad || !gPad->GetListOfPrimitives()) return;
   gPad->GetListOfPrimitives()->SetOptionOf(this, option);
}

Int_t TObject::DistancetoPrimitive(Int_t, Int_t) { return 999; }

void TObject::ExecuteEvent(Int_t, Int_t, Int_t) {}

char *TObject::GetObjectInfo(Int_t px, Int_t py) const
{
   if (!gPad) return (char *)"";
   return (char *)Form("x=%g, y=%g", gPad->PadtoX(gPad->AbsPixeltoX(px)), gPad->PadtoY(gPad->AbsPixeltoY(py)));
}

void TObject::SaveAs(const char *filename, Option_t *) const
{
   Error("SaveAs", "cannot save %s to %s", GetName(), filename ? filename : "");
}

void TObject::Print(Option_t *) const
{
   std::cout << "OBJ: " << ClassName() << "\t" << GetName() << "\t" << GetTitle() << std::endl;
}

void TObject::ls(Option_t *option) const { Print(option); }

void TObject::SetBit(UInt_t f, Bool_t set)
{
   if (set) SetBit(f);
   else ResetBit(f);
}

// A TList that calls Error("Write", ...) is reported as "Error in <TList::Write>: ...", because
// ClassName() is virtual.
#define ROOTLITE_OBJECT_MESSAGE(level)                                       \
   std::va_list ap;                                                          \
   va_start(ap, msgfmt);                                                     \
   ::ErrorHandler(level, Form("%s::%s", ClassName(), location), msgfmt, ap); \
   va_end(ap)

void TObject::Info(const char *location, const char *msgfmt, ...) const { ROOTLITE_OBJECT_MESSAGE(kInfo); }
void TObject::Warning(const char *location, const char *msgfmt, ...) const { ROOTLITE_OBJECT_MESSAGE(kWarning); }
void TObject::Error(const char *location, const char *msgfmt, ...) const { ROOTLITE_OBJECT_MESSAGE(kError); }
void TObject::Fatal(const char *location, const char *msgfmt, ...) const { ROOTLITE_OBJECT_MESSAGE(kFatal); }

Int_t TObject::Write(const char *name, Int_t, Int_t bufsize) const
{
   // WriteTObject is virtual, so the kind of directory decides the outcome; a plain TDirectory
   // reports an error and returns 0.
   if (gDirectory) return gDirectory->WriteTObject(this, name, "", bufsize);
   Error("Write", "The current directory (gDirectory) is null. The object (%s) has not been written.",
         name ? name : GetName());
   return 0;
}
