// The canvas window of the GUI, as programs see ROOT's TRootCanvas: a
// TCanvasImp with a menu bar that a program may add its own popup to
// (dynamic_cast<TRootCanvas *>(canvas->GetCanvasImp())).
#ifndef ROOT_TRootCanvas
#define ROOT_TRootCanvas

#include "TCanvasImp.h"
#include "TGMenu.h"

class TRootCanvas : public TCanvasImp {
public:
   explicit TRootCanvas(TCanvas *canvas) : TCanvasImp(canvas) {}
   ~TRootCanvas() override { delete fMenuBar; }

   TGMenuBar *GetMenuBar() const { return fMenuBar; }

protected:
   TGMenuBar *fMenuBar = new TGMenuBar;
};

#endif
