/*
 * Holds the state behind gROOT: one TROOT object made on first use, and the hook through which a
 * graphics library supplies the default canvas. Lookups and removals go through the canvases, the
 * current directory and this directory, and a lookup by name ends with the current canvas.
 */
#include "TROOT.h"

#include "TError.h"
#include "TVirtualPad.h"

#include <cstdlib>

namespace {
VoidFuncPtr_t &MakeDefCanvasHook()
{
   // Being local, the hook exists by the first call, even from another file's static initialiser.
   static VoidFuncPtr_t hook = nullptr;
   return hook;
}
} // namespace

TROOT::TROOT() : TDirectory("root", "The ROOT of EVERYTHING"), fCanvases(new TList)
{
   fCanvases->SetName("Canvases");
   const char *display = std::getenv("DISPLAY");
   // An empty DISPLAY counts as no display.
   fBatch = !display || !*display;
}

TObject *TROOT::FindObject(const char *name) const
{
   if (TObject *canvas = fCanvases->FindObject(name)) return canvas;
   TDirectory *dir = gDirectory;
   // If this is the current directory, the next step searches it.
   if (dir && dir != this)
      if (TObject *obj = dir->FindObject(name)) return obj;
   if (TObject *obj = TDirectory::FindObject(name)) return obj;
   // the current canvas: the top of the current pad's tree
   TVirtualPad *top = gPad;
   while (top && top->GetMother() && top->GetMother() != top) top = top->GetMother();
   if (top && fCanvases->FindObject(static_cast<TObject *>(top))) return top->FindObject(name);
   return nullptr;
}

TObject *TROOT::FindObject(const TObject *obj) const
{
   if (TObject *canvas = fCanvases->FindObject(obj)) return canvas;
   return TDirectory::FindObject(obj);
}

void TROOT::RecursiveRemove(TObject *obj)
{
   for (TObject *canvas : *fCanvases) canvas->RecursiveRemove(obj);
   TDirectory::RecursiveRemove(obj);
   TDirectory *dir = gDirectory;
   if (dir && dir != this) dir->RecursiveRemove(obj);
}

void TROOT::SetMakeDefCanvas(VoidFuncPtr_t makecanvas) { MakeDefCanvasHook() = makecanvas; }

VoidFuncPtr_t TROOT::GetMakeDefCanvas() const { return MakeDefCanvasHook(); }

void TROOT::MakeDefCanvas() const
{
   if (MakeDefCanvasHook()) (*MakeDefCanvasHook())();
   else ::Error("TROOT::MakeDefCanvas", "no graphics library to make a canvas");
}

TROOT *ROOT::GetROOT()
{
   // Never deleted, so it outlives static objects that still use gROOT.
   static TROOT *root = new TROOT;
   return root;
}
