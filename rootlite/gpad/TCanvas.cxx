#include "TCanvas.h"

#include "TCanvasImp.h"
#include "TError.h"
#include "TList.h"
#include "TROOT.h"
#include "TStyle.h"

#include <algorithm>
#include <cstdlib>

namespace {
// ROOT's default canvas name (gROOT->GetDefCanvasName()).
const char *const kDefCanvasName = "c1";

TCanvas::ImpFactory_t &ImpFactory()
{
   static TCanvas::ImpFactory_t factory = nullptr;
   return factory;
}

// "c1", or "c1_n<k>" with the first k from the number of canvases + 1
// that names no canvas yet.
TString DefaultCanvasName()
{
   TList *canvases = gROOT->GetListOfCanvases();
   TString name = kDefCanvasName;
   Int_t n = canvases->GetSize() + 1;
   while (canvases->FindObject(name.Data())) name.Form("%s_n%d", kDefCanvasName, n++);
   return name;
}

// Whether the pad tree still lists obj: what was picked may have been
// deleted since by a slot that cleared its pad.
bool Holds(const TPad *pad, const TObject *obj)
{
   if (obj == pad) return true;
   for (TObject *o : *pad->GetListOfPrimitives()) {
      if (o == obj) return true;
      if (auto *sub = dynamic_cast<TPad *>(o))
         if (Holds(sub, obj)) return true;
   }
   return false;
}

// An object drawn while no pad is current gets a default canvas.
const bool gDefCanvasMakerRegistered = [] {
   TROOT::SetMakeDefCanvas([] { TCanvas::MakeDefCanvas(); });
   return true;
}();
} // namespace

////////////////////////////////////////////////////////////////////////////////
/// TCanvas(kTRUE) builds a default canvas (see MakeDefCanvas, which also
/// reports it); TCanvas(kFALSE) only makes the object, not listed, not
/// current and unusable as a pad until rebuilt.

TCanvas::TCanvas(Bool_t build)
{
   if (!build) return;
   TString name = DefaultCanvasName();
   Constructor(name.Data(), name.Data(), 1);
}

////////////////////////////////////////////////////////////////////////////////
/// A canvas of a predefined size: form 1 is the style's default (700x500
/// at 10,10), forms 2 to 5 are 500x500 at 20,20 ... 50,50.

TCanvas::TCanvas(const char *name, const char *title, Int_t form)
{
   Constructor(name, title, form);
}

void TCanvas::Constructor(const char *name, const char *title, Int_t form)
{
   form = std::abs(form);
   if (!gROOT->IsBatch() && (form < 1 || form > 5)) form = 1;
   if (form == 1)
      Constructor(name, title, gStyle->GetCanvasDefX(), gStyle->GetCanvasDefY(), gStyle->GetCanvasDefW(),
                  gStyle->GetCanvasDefH());
   else
      Constructor(name, title, 10 * form, 10 * form, 500, 500);
}

////////////////////////////////////////////////////////////////////////////////
/// A canvas whose window is ww x wh pixels, placed by the window system.

TCanvas::TCanvas(const char *name, const char *title, Int_t ww, Int_t wh)
{
   if (wh <= 0) {
      Error("Constructor", "Invalid canvas height: %d", wh);
      return;
   }
   Constructor(name, title, 0, 0, std::abs(ww), wh);
}

////////////////////////////////////////////////////////////////////////////////
/// A canvas whose window has its top-left corner at (wtopx, wtopy) of the
/// screen and is ww x wh pixels, decorations included (a negative wtopx
/// hides the menu bar in ROOT; its size counts here).

TCanvas::TCanvas(const char *name, const char *title, Int_t wtopx, Int_t wtopy, Int_t ww, Int_t wh)
{
   Constructor(name, title, std::abs(wtopx), wtopy, ww, wh);
}

////////////////////////////////////////////////////////////////////////////////
/// A canvas already listed under the same name is deleted first, with
/// ROOT's warning (one made on the stack is left alone, as in ROOT). In
/// batch mode the window is at (0,0); the drawing area is the window less
/// the decorations a window system would take, (ww - 4) x (wh - 28), as
/// ROOT sets it in batch mode. With a backend, the window's position and
/// size are read back from it (GetWindowTopX, GetWindowTopY).

void TCanvas::Constructor(const char *name, const char *title, Int_t wtopx, Int_t wtopy, Int_t ww, Int_t wh)
{
   auto *old = dynamic_cast<TCanvas *>(gROOT->GetListOfCanvases()->FindObject(name));
   if (old && old->IsOnHeap()) {
      Warning("Constructor", "Deleting canvas with same name: %s", name);
      delete old;
   }

   fName = name;
   fTitle = title;
   fWindowWidth = std::max(ww, 0);
   fWindowHeight = std::max(wh, 0);
   fCw = std::max(ww - 4, 0);
   fCh = std::max(wh - 28, 0);
   fBatch = gROOT->IsBatch();
   if (fBatch) {
      fWindowTopX = fWindowTopY = 0;
   } else {
      fWindowTopX = wtopx;
      fWindowTopY = wtopy;
      if (ImpFactory()) fCanvasImp = ImpFactory()(this, title, wtopx, wtopy, fWindowWidth, fWindowHeight);
   }
   Build();
   if (fCanvasImp) fCanvasImp->Show();
}

void TCanvas::Build()
{
   Register();
   SetFillColor(gStyle->GetCanvasColor());
   SetFillStyle(1001);
   SetBottomMargin(gStyle->GetPadBottomMargin());
   SetTopMargin(gStyle->GetPadTopMargin());
   SetLeftMargin(gStyle->GetPadLeftMargin());
   SetRightMargin(gStyle->GetPadRightMargin());
   SetPad(0, 0, 1, 1);
   Range(0, 0, 1, 1);
}

void TCanvas::Register()
{
   static Int_t lastCanvasID = 0;
   fCanvasID = ++lastCanvasID;
   fCanvas = this;
   fMother = this;
   gPad = this;
   gROOT->GetListOfCanvases()->Add(this);
}

////////////////////////////////////////////////////////////////////////////////
/// Deletes what the canvas holds and takes it out of the list of canvases.
/// When the current pad was in this canvas, the first remaining canvas (or
/// none) becomes current. Emits "Closed()".

TCanvas::~TCanvas()
{
   Close();
   // A canvas read from a file and never drawn: the pads let go of their
   // primitives before the objects read with them are deleted.
   TPad::Close();
   fReadObjects.clear();
}

void TCanvas::Close(Option_t *option)
{
   if (fCanvasID == -1) return;
   TVirtualPad *padsave = gPad;
   TCanvas *cansave = padsave ? padsave->GetCanvas() : nullptr;
   TPad::Close(option);
   if (fCanvasImp) fCanvasImp->Close();
   delete fCanvasImp;
   fCanvasImp = nullptr;
   fCanvasID = -1;
   fBatch = kTRUE;
   gROOT->GetListOfCanvases()->Remove(this);
   if (cansave == this)
      gPad = dynamic_cast<TVirtualPad *>(gROOT->GetListOfCanvases()->First());
   else
      gPad = padsave;
   Closed();
}

////////////////////////////////////////////////////////////////////////////////
/// As TPad::cd; a canvas that is not built selects nothing.

TVirtualPad *TCanvas::cd(Int_t subpadnumber)
{
   if (fCanvasID == -1) return nullptr;
   return TPad::cd(subpadnumber);
}

////////////////////////////////////////////////////////////////////////////////
/// Removes everything from the canvas, sub-pads included (see TPad::Clear).
/// With option "D" the direct sub-pads stay and are cleared instead.

void TCanvas::Clear(Option_t *option)
{
   if (fCanvasID == -1) return;
   TString opt(option ? option : "");
   opt.ToLower();
   if (!opt.Contains("d")) {
      TPad::Clear(option);
      return;
   }
   for (TObject *obj : *fPrimitives) obj->Clear(option);
}

////////////////////////////////////////////////////////////////////////////////
/// A canvas is not drawn into another pad: drawing it asks for a repaint.

void TCanvas::Draw(Option_t *)
{
   if (fCanvasID == -1) {
      if (fMother != this) return; // closed
      // As ROOT draws a canvas read from a file: it replaces a listed
      // canvas of the same name, gets its window (none in batch mode) and
      // keeps the attributes it was saved with.
      auto *old = dynamic_cast<TCanvas *>(gROOT->GetListOfCanvases()->FindObject(GetName()));
      if (old && old != this && old->IsOnHeap()) delete old;
      fBatch = gROOT->IsBatch();
      if (!fBatch && ImpFactory())
         fCanvasImp = ImpFactory()(this, GetTitle(), fWindowTopX, fWindowTopY, fWindowWidth, fWindowHeight);
      Register();
      if (fCanvasImp) fCanvasImp->Show();
   }
   Modified();
}

////////////////////////////////////////////////////////////////////////////////
/// Brings the window up to date with what changed (through the backend, if
/// there is one) and marks every pad of the canvas clean, so that the next
/// change emits "Modified()" again.

void TCanvas::Update()
{
   if (fCanvasID == -1 || fUpdating) return;
   fUpdating = kTRUE;
   if (fCanvasImp) fCanvasImp->PerformUpdate(kFALSE);
   ResetModified();
   fUpdating = kFALSE;
}

void TCanvas::SetTitle(const char *title)
{
   TPad::SetTitle(title);
   if (fCanvasImp) fCanvasImp->SetWindowTitle(title);
}

Int_t TCanvas::GetWindowTopX()
{
   if (fCanvasImp) fCanvasImp->GetWindowGeometry(fWindowTopX, fWindowTopY, fWindowWidth, fWindowHeight);
   return fWindowTopX;
}

Int_t TCanvas::GetWindowTopY()
{
   if (fCanvasImp) fCanvasImp->GetWindowGeometry(fWindowTopX, fWindowTopY, fWindowWidth, fWindowHeight);
   return fWindowTopY;
}

////////////////////////////////////////////////////////////////////////////////
/// Sets the size of the drawing area exactly, in pixels.

void TCanvas::SetCanvasSize(UInt_t ww, UInt_t wh)
{
   if (fCanvasImp) fCanvasImp->SetCanvasSize(ww, wh);
   fCw = ww;
   fCh = wh;
   Modified();
}

TCanvas *TCanvas::MakeDefCanvas()
{
   TString name = DefaultCanvasName();
   auto *canvas = new TCanvas(name.Data(), name.Data(), 1);
   ::Info("TCanvas::MakeDefCanvas", " created default TCanvas with name %s", name.Data());
   return canvas;
}

void TCanvas::SetImpFactory(ImpFactory_t factory) { ImpFactory() = factory; }

TCanvas::ImpFactory_t TCanvas::GetImpFactory() { return ImpFactory(); }

////////////////////////////////////////////////////////////////////////////////
/// The window's drawing area changed size: the canvas takes it, and every
/// pad keeps its NDC place, so it is repainted at the new pixel scale by
/// the Update that follows.

void TCanvas::Resize(Option_t *)
{
   if (fCanvasID == -1 || !fCanvasImp) return;
   UInt_t w = 0, h = 0;
   fCanvasImp->GetCanvasGeometry(w, h);
   if (w == 0 || h == 0) return;
   if (w == fCw && h == fCh) return;
   fCw = w;
   fCh = h;
   MarkModified();
}

////////////////////////////////////////////////////////////////////////////////
/// One event of the window, as ROOT's TCanvas::HandleInput handles it: the
/// object under the pointer is picked (its pad becomes current), it gets
/// the event through ExecuteEvent, a button-1 release updates the canvas,
/// and "ProcessedEvent(Int_t,Int_t,Int_t,TObject*)" closes every event but
/// a key pressed while nothing is selected.
/// While button 1 is down the object picked at the press keeps the events.

void TCanvas::HandleInput(EEventType event, Int_t px, Int_t py)
{
   if (fCanvasID == -1) return;
   fEvent = event;
   fEventX = px;
   fEventY = py;
   if (fSelected && !Holds(this, fSelected)) fSelected = nullptr;
   if (fSelectedPad && !Holds(this, fSelectedPad)) fSelectedPad = nullptr;

   auto pick = [this](Int_t x, Int_t y) {
      TObject *selected = nullptr;
      TPad *pad = Pick(x, y, selected);
      if (!pad) {
         pad = this;
         selected = this;
      }
      if (selected != fSelected) {
         if (fSelected) {
            fSelected->ExecuteEvent(kMouseLeave, x, y);
            fEvent = kMouseLeave;
         }
         fSelected = selected;
         fSelectedPad = pad;
         Picked(pad, selected, fEvent);
         fSelected->ExecuteEvent(kMouseEnter, x, y);
      }
      fSelectedPad = pad;
      gPad = pad;
   };
   auto toSelectedPad = [this] {
      if (fSelectedPad) gPad = fSelectedPad;
   };

   switch (event) {
   case kMouseMotion:
   case kMouseEnter:
      pick(px, py);
      fEvent = event;
      fSelected->ExecuteEvent(kMouseMotion, px, py);
      break;
   case kMouseLeave:
      if (fSelected) fSelected->ExecuteEvent(kMouseLeave, px, py);
      fSelected = nullptr;
      fSelectedPad = nullptr;
      return;
   case kButton1Down:
   case kButton2Down:
   case kButton3Down:
      pick(px, py);
      fEvent = event;
      Selected(fSelectedPad, fSelected, event);
      fSelected->ExecuteEvent(event, px, py);
      break;
   case kButton1Motion:
   case kButton2Motion:
   case kButton3Motion:
      if (!fSelected) return;
      toSelectedPad();
      fSelected->ExecuteEvent(event, px, py);
      break;
   case kButton1Up:
   case kButton2Up:
   case kButton3Up:
      if (!fSelected) return;
      toSelectedPad();
      fSelected->ExecuteEvent(event, px, py);
      if (fCanvasID == -1) return;
      Update();
      break;
   case kKeyPress:
      // As ROOT: a key reaches the object under the pointer only, and
      // without one nothing (not even ProcessedEvent) sees it.
      if (!fSelectedPad || !fSelected) return;
      toSelectedPad();
      fSelected->ExecuteEvent(event, px, py);
      break;
   case kWheelUp:
   case kWheelDown:
      if (!fSelected) {
         fSelected = this;
         fSelectedPad = this;
      }
      toSelectedPad();
      fSelected->ExecuteEvent(event, px, py);
      break;
   default:
      break;
   }
   if (fCanvasID == -1) return;
   ProcessedEvent(event, px, py, fSelected);
   if (fShowEventStatus && event != kKeyPress) EventInfo(event, px, py, fSelected);
}

void TCanvas::Picked(TPad *, TObject *, Int_t) { Emit("Picked(TPad*,TObject*,Int_t)"); }

void TCanvas::Selected(TVirtualPad *, TObject *, Int_t) { Emit("Selected(TVirtualPad*,TObject*,Int_t)"); }

void TCanvas::ProcessedEvent(Int_t, Int_t, Int_t, TObject *) { Emit("ProcessedEvent(Int_t,Int_t,Int_t,TObject*)"); }

void TCanvas::ToggleEventStatus()
{
   fShowEventStatus = !fShowEventStatus;
   if (fCanvasImp) fCanvasImp->ShowStatusBar(fShowEventStatus);
}

////////////////////////////////////////////////////////////////////////////////
/// The four status fields: title and name of the object, the pointer in
/// pixels and what the object says about that place.

void TCanvas::EventInfo(Int_t, Int_t px, Int_t py, TObject *selected)
{
   if (!fCanvasImp || !selected) return;
   fCanvasImp->SetStatusText(selected->GetTitle(), 0);
   fCanvasImp->SetStatusText(selected->GetName(), 1);
   fCanvasImp->SetStatusText(Form("%d,%d", px, py), 2);
   TVirtualPad *padsave = gPad;
   if (fSelectedPad) gPad = fSelectedPad;
   fCanvasImp->SetStatusText(selected->GetObjectInfo(px, py), 3);
   gPad = padsave;
}
