// The framework's root object: batch mode, the list of canvases, the
// maker of the default canvas, and the directory in memory where
// histograms and trees are registered (gDirectory at start-up). Reached
// through gROOT.
#ifndef ROOT_TROOT
#define ROOT_TROOT

#include "TDirectory.h"
#include "TList.h"
#include "TPluginManager.h"

class TColor;
class TVirtualPad;

class TROOT : public TDirectory {
public:
   TROOT();
   ~TROOT() override = default;

   const char *ClassName() const override { return "TROOT"; }

   // Batch mode: no window is ever opened. Set by the application option
   // -b, and from the start when no display is available.
   Bool_t IsBatch() const { return fBatch; }
   void SetBatch(Bool_t batch = kTRUE) { fBatch = batch; }

   TList *GetListOfCanvases() const { return fCanvases; }
   // A canvas of that name, else an object registered in the current
   // directory (or here), else a primitive of the current canvas.
   TObject *FindObject(const char *name) const override;
   TObject *FindObject(const TObject *obj) const override;
   // Takes a deleted object out of the pads and of this directory.
   void RecursiveRemove(TObject *obj) override;

   // The graphics library registers how a default canvas is made.
   static void SetMakeDefCanvas(VoidFuncPtr_t makecanvas);
   VoidFuncPtr_t GetMakeDefCanvas() const;
   void MakeDefCanvas() const;

   // The colour of the colour table with that index, or null.
   TColor *GetColor(Int_t color) const;

   TVirtualPad *GetSelectedPad() const { return fSelectPad; }
   void SetSelectedPad(TVirtualPad *pad) { fSelectPad = pad; }

   TPluginManager *GetPluginManager() const { return gPluginMgr; }

   static Bool_t Initialized() { return kTRUE; }
   const char *GetVersion() const { return "6.32/00-rootlite"; }

private:
   Bool_t fBatch = kFALSE;
   TList *fCanvases;
   TVirtualPad *fSelectPad = nullptr;
};

namespace ROOT {
TROOT *GetROOT();
}

#define gROOT (ROOT::GetROOT())

#endif
