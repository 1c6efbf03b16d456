// The GTK 3 window of a canvas: a menu bar (File: Save As, Close Canvas,
// Quit ROOT; View: Event Statusbar), a drawing area painted through the
// cairo pad painter, and the event status bar, hidden by default. Pointer
// and key events go to TCanvas::HandleInput.
#ifndef ROOT_TGtkCanvas
#define ROOT_TGtkCanvas

#include "TRootCanvas.h"

#include <gtk/gtk.h>

#include <vector>

class TGtkCanvas final : public TRootCanvas {
public:
   TGtkCanvas(TCanvas *canvas, const char *title, Int_t x, Int_t y, UInt_t w, UInt_t h);
   ~TGtkCanvas() override;

   void Show() override;
   void Close() override;
   Bool_t PerformUpdate(Bool_t force) override;
   UInt_t GetWindowGeometry(Int_t &x, Int_t &y, UInt_t &w, UInt_t &h) override;
   void SetWindowTitle(const char *newTitle) override;
   void SetCanvasSize(UInt_t w, UInt_t h) override;
   void GetCanvasGeometry(UInt_t &w, UInt_t &h) override;
   void SetStatusText(const char *text = nullptr, Int_t partidx = 0) override;
   void ShowStatusBar(Bool_t show = kTRUE) override;
   Bool_t HasStatusBar() const override;

   void MapSubwindows() override;
   void Layout() override;

   // The File menu's actions; Ctrl+S saves, q and Ctrl+Q quit.
   void SaveAsDialog();
   void CloseCanvas();
   void QuitRoot();

   // What moves with the pointer, drawn inverted over the painted canvas
   // until the next update. Drawing a shape that is there already takes it
   // away (XOR drawing).
   struct Shape {
      Bool_t fBox;
      Int_t fX1, fY1, fX2, fY2;
      bool operator==(const Shape &o) const
      {
         return fBox == o.fBox && fX1 == o.fX1 && fY1 == o.fY1 && fX2 == o.fX2 && fY2 == o.fY2;
      }
   };
   void ToggleShape(const Shape &shape);
   void AddShape(const Shape &shape);

private:
   static gboolean OnDraw(GtkWidget *, cairo_t *cr, gpointer self);
   static void OnSizeAllocate(GtkWidget *, GdkRectangle *, gpointer self);
   static gboolean OnButton(GtkWidget *, GdkEventButton *event, gpointer self);
   static gboolean OnMotion(GtkWidget *, GdkEventMotion *event, gpointer self);
   static gboolean OnCrossing(GtkWidget *, GdkEventCrossing *event, gpointer self);
   static gboolean OnScroll(GtkWidget *, GdkEventScroll *event, gpointer self);
   static gboolean OnKey(GtkWidget *, GdkEventKey *event, gpointer self);
   static gboolean OnDelete(GtkWidget *, GdkEvent *, gpointer self);
   static void OnStatusToggled(GtkCheckMenuItem *item, gpointer self);

   void BuildMenuBar();
   // Builds the GTK menu of a popup a program added to the menu bar.
   void AddProgramPopup(const TString &title, TGPopupMenu *popup);

   GtkWidget *fWindow = nullptr;
   GtkWidget *fMenu = nullptr;
   GtkWidget *fArea = nullptr;
   GtkWidget *fStatusBar = nullptr;
   GtkWidget *fStatusItem = nullptr;
   GtkWidget *fStatusFields[4] = {};
   GtkAccelGroup *fAccel = nullptr;
   UInt_t fWidth;
   UInt_t fHeight;
   std::vector<Shape> fShapes;
   // Program popups added to the mapped bar, and those mapped since.
   std::vector<GtkWidget *> fUnmapped;
   std::vector<GtkWidget *> fMapped;
};

#endif
