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
   static Int_t lastCanvasID = 0;
   fCanvasID = ++lastCanvasID;
   fCanvas = this;
   fMother = this;
   gPad = this;
   gROOT->GetListOfCanvases()->Add(this);

   SetFillColor(gStyle->GetCanvasColor());
   SetFillStyle(1001);
   SetBottomMargin(gStyle->GetPadBottomMargin());
   SetTopMargin(gStyle->GetPadTopMargin());
   SetLeftMargin(gStyle->GetPadLeftMargin());
   SetRightMargin(gStyle->GetPadRightMargin());
   SetPad(0, 0, 1, 1);
   Range(0, 0, 1, 1);
}

////////////////////////////////////////////////////////////////////////////////
/// Deletes what the canvas holds and takes it out of the list of canvases.
/// When the current pad was in this canvas, the first remaining canvas (or
/// none) becomes current. Emits "Closed()".

TCanvas::~TCanvas()
{
   Close();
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
   if (fCanvasID != -1) Modified();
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
