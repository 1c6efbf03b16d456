// The top pad of a pad tree, standing for a window on the screen. Canvases
// are listed in gROOT->GetListOfCanvases(); a new canvas becomes the
// current pad. The window itself comes from a backend (TCanvasImp); in
// batch mode, or without a backend, a canvas is only its scene.
#ifndef ROOT_TCanvas
#define ROOT_TCanvas

#include "TPad.h"

class TCanvasImp;
class TVirtualPadPainter;

class TCanvas : public TPad {
public:
   // Makes the window of a canvas built outside batch mode.
   using ImpFactory_t = TCanvasImp *(*)(TCanvas *canvas, const char *title, Int_t wtopx, Int_t wtopy, UInt_t ww,
                                        UInt_t wh);

   TCanvas(Bool_t build = kTRUE);
   TCanvas(const char *name, const char *title = "", Int_t form = 1);
   TCanvas(const char *name, const char *title, Int_t ww, Int_t wh);
   TCanvas(const char *name, const char *title, Int_t wtopx, Int_t wtopy, Int_t ww, Int_t wh);
   ~TCanvas() override;

   TVirtualPad *cd(Int_t subpadnumber = 0) override;
   void Clear(Option_t *option = "") override;
   void Close(Option_t *option = "") override;
   void Draw(Option_t *option = "") override;
   void Update() override;
   void SetTitle(const char *title = "") override;

   Int_t GetCanvasID() const { return fCanvasID; }
   TCanvasImp *GetCanvasImp() const { return fCanvasImp; }
   Int_t GetWindowTopX();
   Int_t GetWindowTopY();
   UInt_t GetWindowWidth() const { return fWindowWidth; }
   UInt_t GetWindowHeight() const { return fWindowHeight; }
   UInt_t GetWw() const override { return fCw; }
   UInt_t GetWh() const override { return fCh; }
   void SetCanvasSize(UInt_t ww, UInt_t wh);
   Bool_t IsBatch() const override { return fBatch; }
   // The painter of the paint in progress: set by whoever paints the
   // canvas onto a surface (a file or the window) for the time of the paint.
   TVirtualPadPainter *GetPainter() override { return fPainter; }
   void SetPainter(TVirtualPadPainter *painter) { fPainter = painter; }

   // A canvas "c1" (or "c1_n<k>" when taken) of the style's default size,
   // as made when something is drawn with no current pad.
   static TCanvas *MakeDefCanvas();

   // The window backend's registration point; none is registered by the
   // framework itself.
   static void SetImpFactory(ImpFactory_t factory);
   static ImpFactory_t GetImpFactory();

private:
   void Constructor(const char *name, const char *title, Int_t form);
   void Constructor(const char *name, const char *title, Int_t wtopx, Int_t wtopy, Int_t ww, Int_t wh);
   void Build();

   Int_t fWindowTopX = 0;
   Int_t fWindowTopY = 0;
   UInt_t fWindowWidth = 0;
   UInt_t fWindowHeight = 0;
   UInt_t fCw = 0;
   UInt_t fCh = 0;
   Int_t fCanvasID = -1;
   Bool_t fBatch = kTRUE;
   Bool_t fUpdating = kFALSE;
   TCanvasImp *fCanvasImp = nullptr;
   TVirtualPadPainter *fPainter = nullptr;

   ClassDefOverride(TCanvas, 8)
};

#endif
