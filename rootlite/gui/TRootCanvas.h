// The canvas window of the GUI, as programs see ROOT's TRootCanvas: a
// TCanvasImp with a menu bar that a program may add its own popup to
// (dynamic_cast<TRootCanvas *>(canvas->GetCanvasImp())), and the signal
// "CloseWindow()" of ROOT's main frames.
//
// As in ROOT, the window manager's close and File > Close Canvas emit
// "CloseWindow()" and then call CloseWindow(), which deletes the window and
// leaves the canvas cleared and without a window; TCanvas::Closed() is not
// emitted on that path. A popup added to the mapped menu bar shows only
// after the program's MapSubwindows() and Layout().
#ifndef ROOT_TRootCanvas
#define ROOT_TRootCanvas

#include "TCanvas.h"
#include "TCanvasImp.h"
#include "TGMenu.h"
#include "TList.h"
#include "TQObject.h"
#include "TROOT.h"

class TRootCanvas : public TCanvasImp, public TQObject {
public:
   explicit TRootCanvas(TCanvas *canvas) : TCanvasImp(canvas) {}
   ~TRootCanvas() override { delete fMenuBar; }

   void *GetSender() override { return this; }

   TGMenuBar *GetMenuBar() const { return fMenuBar; }

   // The window manager's close request, as ROOT's main frame handles it:
   // emits "CloseWindow()", then closes the window unless a slot ended the
   // process or closed (or deleted) the canvas, and this window with it.
   void SendCloseMessage()
   {
      TCanvas *canvas = fCanvas;
      const TCanvasImp *self = this;
      Emit("CloseWindow()");
      if (gROOT->GetListOfCanvases()->Contains(canvas) && canvas->GetCanvasImp() == self) CloseWindow();
   }

   // As ROOT's TRootCanvas::ReallyDelete: the canvas loses its window, is
   // cleared and unnamed, and stays in the list of canvases; the window is
   // deleted. "CloseWindow()" has been emitted before.
   virtual void CloseWindow()
   {
      TCanvas *canvas = fCanvas;
      canvas->SetCanvasImp(nullptr);
      canvas->Clear();
      canvas->SetName("");
      if (gPad && gPad->GetCanvas() == canvas) gPad = nullptr;
      delete this;
   }
   // Maps the frames added since the window was mapped ...
   virtual void MapSubwindows() = 0;
   // ... and gives the mapped ones their place, which makes them visible.
   virtual void Layout() = 0;

protected:
   TGMenuBar *fMenuBar = new TGMenuBar;
};

#endif
