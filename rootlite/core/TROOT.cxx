#include "TROOT.h"

#include "TError.h"

#include <cstdlib>

namespace {
VoidFuncPtr_t &MakeDefCanvasHook()
{
   static VoidFuncPtr_t hook = nullptr;
   return hook;
}
} // namespace

TROOT::TROOT() : TNamed("root", "The ROOT of EVERYTHING"), fCanvases(new TList)
{
   fCanvases->SetName("Canvases");
   const char *display = std::getenv("DISPLAY");
   fBatch = !display || !*display;
}

TObject *TROOT::FindObject(const char *name) const { return fCanvases->FindObject(name); }

void TROOT::SetMakeDefCanvas(VoidFuncPtr_t makecanvas) { MakeDefCanvasHook() = makecanvas; }

VoidFuncPtr_t TROOT::GetMakeDefCanvas() const { return MakeDefCanvasHook(); }

void TROOT::MakeDefCanvas() const
{
   if (MakeDefCanvasHook()) (*MakeDefCanvasHook())();
   else ::Error("TROOT::MakeDefCanvas", "no graphics library to make a canvas");
}

TROOT *ROOT::GetROOT()
{
   static TROOT *root = new TROOT;
   return root;
}
