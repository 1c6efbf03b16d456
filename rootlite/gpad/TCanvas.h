// The top pad of a pad tree, standing for a window on the screen. Canvases
// are listed in gROOT->GetListOfCanvases(); a new canvas becomes the
// current pad. The window itself comes from a backend (TCanvasImp); in
// batch mode, or without a backend, a canvas is only its scene.
#ifndef ROOT_TCanvas
#define ROOT_TCanvas

#include "Buttons.h"
#include "TPad.h"

#include <memory>
#include <vector>

class TCanvasImp;
class TVirtualPadPainter;

class TCanvas : public TPad {
   friend class TMemberReader; // sets the members read back from a file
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
   // Detaches the window (which deletes itself); the canvas stays a scene.
   void SetCanvasImp(TCanvasImp *i) { fCanvasImp = i; }
   Int_t GetWindowTopX();
   Int_t GetWindowTopY();
   UInt_t GetWindowWidth() const { return fWindowWidth; }
   UInt_t GetWindowHeight() const { return fWindowHeight; }
   UInt_t GetWw() const override { return fCw; }
   UInt_t GetWh() const override { return fCh; }
   void SetCanvasSize(UInt_t ww, UInt_t wh);
   // Takes the drawing area's size from the window after it changed and
   // marks every pad for a repaint at the new scale.
   virtual void Resize(Option_t *option = "");

   // Interaction: the window hands every pointer and key event here, with
   // the pointer in pixels of the drawing area (for a key, px is the
   // character and py the key symbol).
   virtual void HandleInput(EEventType button, Int_t x, Int_t y);
   Int_t GetEvent() const { return fEvent; }
   Int_t GetEventX() const { return fEventX; }
   Int_t GetEventY() const { return fEventY; }
   TObject *GetSelected() const { return fSelected; }
   TVirtualPad *GetSelectedPad() const { return fSelectedPad; }
   virtual void Picked(TPad *selpad, TObject *selected, Int_t event);
   virtual void Selected(TVirtualPad *pad, TObject *obj, Int_t event);
   virtual void ProcessedEvent(Int_t event, Int_t x, Int_t y, TObject *selected);
   // The event status bar of the window (View > Event Statusbar).
   virtual void ToggleEventStatus();
   Bool_t GetShowEventStatus() const { return fShowEventStatus; }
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
   // Lists the canvas and makes it current (Build, and Draw of a canvas read from a file).
   void Register();
   // Sets the status bar fields for the object under the pointer.
   void EventInfo(Int_t event, Int_t px, Int_t py, TObject *selected);

   Int_t fWindowTopX = 0;
   Int_t fWindowTopY = 0;
   UInt_t fWindowWidth = 0;
   UInt_t fWindowHeight = 0;
   UInt_t fCw = 0;
   UInt_t fCh = 0;
   Int_t fCanvasID = -1;
   Bool_t fBatch = kTRUE;
   Bool_t fUpdating = kFALSE;
   Bool_t fShowEventStatus = kFALSE;
   Int_t fEvent = kNoEvent;
   Int_t fEventX = 0;
   Int_t fEventY = 0;
   TObject *fSelected = nullptr;
   TPad *fSelectedPad = nullptr;
   TCanvasImp *fCanvasImp = nullptr;
   TVirtualPadPainter *fPainter = nullptr;
   // Objects read from a file with the canvas that no primitive owns
   // (ROOT leaves them to the user): deleted with the canvas.
   std::vector<std::unique_ptr<TObject>> fReadObjects;

   ClassDefOverride(TCanvas, 8)
};

#endif
