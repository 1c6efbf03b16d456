// What a window backend supplies for a canvas. The framework itself has
// none: a canvas without one is only a scene. A backend registers a maker
// with TCanvas::SetImpFactory; canvases made outside batch mode then get
// their window from it.
#ifndef ROOT_TCanvasImp
#define ROOT_TCanvasImp

#include "Rtypes.h"

class TCanvas;

class TCanvasImp {
public:
   explicit TCanvasImp(TCanvas *canvas) : fCanvas(canvas) {}
   virtual ~TCanvasImp() = default;
   TCanvasImp(const TCanvasImp &) = delete;
   TCanvasImp &operator=(const TCanvasImp &) = delete;

   TCanvas *Canvas() const { return fCanvas; }

   // Maps the window once the canvas is built.
   virtual void Show() = 0;
   // Removes the window; the canvas is being closed.
   virtual void Close() = 0;
   // Brings the window up to date. The pads changed since the last update
   // are still marked modified during the call. Returns kTRUE when the
   // window is up to date.
   virtual Bool_t PerformUpdate(Bool_t force) = 0;
   // The window's position on the screen and its outer size.
   virtual UInt_t GetWindowGeometry(Int_t &x, Int_t &y, UInt_t &w, UInt_t &h) = 0;
   virtual void SetWindowTitle(const char *newTitle) = 0;
   // Resizes the drawing area to w x h pixels.
   virtual void SetCanvasSize(UInt_t w, UInt_t h) = 0;
   // The drawing area's size as the window system has it.
   virtual void GetCanvasGeometry(UInt_t &w, UInt_t &h)
   {
      w = 0;
      h = 0;
   }
   // The event status bar: its four fields (object title, name, pointer,
   // object information) and whether it is shown.
   virtual void SetStatusText(const char *text = nullptr, Int_t partidx = 0) {}
   virtual void ShowStatusBar(Bool_t show = kTRUE) {}
   virtual Bool_t HasStatusBar() const { return kFALSE; }

protected:
   TCanvas *fCanvas;
};

#endif
