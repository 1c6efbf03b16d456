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

#include "TCanvasImp.h"
#include "TGMenu.h"
#include "TQObject.h"

class TRootCanvas : public TCanvasImp, public TQObject {
public:
   explicit TRootCanvas(TCanvas *canvas) : TCanvasImp(canvas) {}
   ~TRootCanvas() override { delete fMenuBar; }

   void *GetSender() override { return this; }

   TGMenuBar *GetMenuBar() const { return fMenuBar; }

   // Deletes the window; "CloseWindow()" has been emitted before.
   virtual void CloseWindow() = 0;
   // Maps the frames added since the window was mapped ...
   virtual void MapSubwindows() = 0;
   // ... and gives the mapped ones their place, which makes them visible.
   virtual void Layout() = 0;

protected:
   TGMenuBar *fMenuBar = new TGMenuBar;
};

#endif
