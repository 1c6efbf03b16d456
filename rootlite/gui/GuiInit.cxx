// Entry point of the canvas GUI module, which TApplication loads outside
// batch mode: opens the display, makes canvases get GTK windows and hands
// the event loop to GTK.
#include "TCanvas.h"
#include "TGtkCanvas.h"
#include "TGtkX.h"
#include "TPadPainter.h"
#include "TSystem.h"

#include <gtk/gtk.h>

namespace {
TCanvasImp *MakeWindow(TCanvas *canvas, const char *title, Int_t x, Int_t y, UInt_t w, UInt_t h)
{
   return new TGtkCanvas(canvas, title, x, y, w, h);
}

// One GTK event for the system's loop: waits for one unless pendingOnly,
// which takes only an event that is there already (the loop calls it so
// between its waits on file handlers).
Bool_t DispatchGtkEvent(Bool_t pendingOnly)
{
   if (pendingOnly && !gtk_events_pending()) return kFALSE;
   gtk_main_iteration_do(TRUE);
   return kTRUE;
}
} // namespace

extern "C" bool RootliteGuiInit()
{
   if (!gtk_init_check(nullptr, nullptr)) return false;
   TCanvas::SetImpFactory(MakeWindow);
   static TGtkX gtkX;
   gVirtualX = &gtkX;
   gSystem->SetEventDispatcher(DispatchGtkEvent);
   // the window paints soon: its fonts are set up meanwhile
   TPadPainter::PrepareFonts();
   return true;
}
