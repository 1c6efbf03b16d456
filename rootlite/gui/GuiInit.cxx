// Entry point of the canvas GUI module, which TApplication loads outside
// batch mode: opens the display, makes canvases get GTK windows and hands
// the event loop to GTK.
#include "TCanvas.h"
#include "TGtkCanvas.h"
#include "TSystem.h"

#include <gtk/gtk.h>

namespace {
TCanvasImp *MakeWindow(TCanvas *canvas, const char *title, Int_t x, Int_t y, UInt_t w, UInt_t h)
{
   return new TGtkCanvas(canvas, title, x, y, w, h);
}

// Handles every pending GTK event; the system's loop calls it between its
// waits on file handlers.
Bool_t ProcessGtkEvents()
{
   Bool_t any = kFALSE;
   while (gtk_events_pending()) {
      gtk_main_iteration_do(FALSE);
      any = kTRUE;
   }
   return any;
}
} // namespace

extern "C" bool RootliteGuiInit()
{
   if (!gtk_init_check(nullptr, nullptr)) return false;
   TCanvas::SetImpFactory(MakeWindow);
   TSystem::SetGuiEventProcessor(ProcessGtkEvents);
   return true;
}
