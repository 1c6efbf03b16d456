/*
 * Runs a canvas window on GTK: it builds the widgets, feeds mouse and key events to the canvas and
 * repaints on demand. The static callbacks get the TGtkCanvas as their user pointer and turn GTK
 * events into HandleInput codes. PerformUpdate and the shape calls do not paint but queue a draw,
 * and OnDraw later paints the canvas and then the overlay kept in fShapes. Menus that a program
 * adds arrive through hooks and, once the window is mapped, stay hidden until MapSubwindows and
 * then Layout are called. The constructor only builds the widgets, so Show must follow.
 */
#include "TGtkCanvas.h"

#include "Buttons.h"
#include "TApplication.h"
#include "TCanvas.h"
#include "TList.h"
#include "TPadPainter.h"
#include "TROOT.h"
#include "TSystem.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
// GTK writes mnemonics with "_", ROOT with "&"; a "\t" starts the shortcut
// text, which the menu shows as the item's accelerator label.
TString MnemonicLabel(const TString &label)
{
   TString text = label;
   const Ssiz_t tab = text.Index("\t");
   if (tab != kNPOS) text.Remove(tab);
   // Underscores are doubled before "&" becomes "_", or the new mnemonic mark would be doubled
   // too: "&Fit_all\tCtrl+F" becomes "_Fit__all".
   text.ReplaceAll("_", "__");
   text.ReplaceAll("&", "_");
   return text;
}

GtkWidget *MenuItem(const TString &label)
{
   const Ssiz_t tab = label.Index("\t");
   GtkWidget *item = gtk_menu_item_new_with_mnemonic(MnemonicLabel(label).Data());
   if (tab != kNPOS) {
      // Shown only: the key itself reaches the program as a key event.
      GtkWidget *child = gtk_bin_get_child(GTK_BIN(item));
      // A menu item holds one child, so its ready-made label must leave before the box goes in.
      gtk_container_remove(GTK_CONTAINER(item), child);
      GtkWidget *box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 24);
      GtkWidget *name = gtk_label_new_with_mnemonic(MnemonicLabel(label).Data());
      GtkWidget *keys = gtk_label_new(TString(label(tab + 1, label.Length())).Data());
      gtk_style_context_add_class(gtk_widget_get_style_context(keys), "accelerator");
      gtk_box_pack_start(GTK_BOX(box), name, FALSE, FALSE, 0);
      gtk_box_pack_end(GTK_BOX(box), keys, FALSE, FALSE, 0);
      gtk_container_add(GTK_CONTAINER(item), box);
   }
   return item;
}

// ROOT's key event: the character (a control character with Ctrl held)
// and the key symbol.
Int_t KeyCharacter(const GdkEventKey *event)
{
   const guint32 uc = gdk_keyval_to_unicode(event->keyval);
   // Keys without an ASCII character, such as the arrows, give 0, which OnKey treats as not
   // handled.
   if (uc == 0 || uc > 0x7f) return 0;
   // Keeps the low five bits of the upper-case letter: Ctrl+C is 0x43 & 0x1f = 3.
   if ((event->state & GDK_CONTROL_MASK) && std::isalpha((int)uc)) return std::toupper((int)uc) & 0x1f;
   return (Int_t)uc;
}
} // namespace

TGtkCanvas::TGtkCanvas(TCanvas *canvas, const char *title, Int_t x, Int_t y, UInt_t w, UInt_t h)
   : TRootCanvas(canvas), fWidth(w), fHeight(h)
{
   fWindow = gtk_window_new(GTK_WINDOW_TOPLEVEL);
   gtk_window_set_title(GTK_WINDOW(fWindow), title ? title : "");
   gtk_window_set_default_size(GTK_WINDOW(fWindow), (gint)w, (gint)h);
   gtk_window_move(GTK_WINDOW(fWindow), x, y);
   // Made before BuildMenuBar, which attaches the shortcuts to it. The window takes its own
   // reference; the one held here is dropped in the destructor.
   fAccel = gtk_accel_group_new();
   gtk_window_add_accel_group(GTK_WINDOW(fWindow), fAccel);

   GtkWidget *box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
   gtk_container_add(GTK_CONTAINER(fWindow), box);
   BuildMenuBar();
   gtk_box_pack_start(GTK_BOX(box), fMenu, FALSE, FALSE, 0);

   fArea = gtk_drawing_area_new();
   gtk_widget_set_can_focus(fArea, TRUE);
   gtk_widget_add_events(fArea, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                   GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK | GDK_SCROLL_MASK);
   gtk_box_pack_start(GTK_BOX(box), fArea, TRUE, TRUE, 0);

   // The status bar's four fields, 33/10/10/47 % of the width.
   fStatusBar = gtk_grid_new();
   // Equal columns make the spans act as percentages: they add up to 100, with the fields starting
   // at columns 0, 33, 43 and 53.
   gtk_grid_set_column_homogeneous(GTK_GRID(fStatusBar), TRUE);
   const int spans[4] = {33, 10, 10, 47};
   int column = 0;
   for (int i = 0; i < 4; ++i) {
      GtkWidget *frame = gtk_frame_new(nullptr);
      gtk_frame_set_shadow_type(GTK_FRAME(frame), GTK_SHADOW_IN);
      fStatusFields[i] = gtk_label_new("");
      gtk_label_set_xalign(GTK_LABEL(fStatusFields[i]), 0);
      gtk_label_set_ellipsize(GTK_LABEL(fStatusFields[i]), PANGO_ELLIPSIZE_END);
      gtk_container_add(GTK_CONTAINER(frame), fStatusFields[i]);
      gtk_grid_attach(GTK_GRID(fStatusBar), frame, column, 0, spans[i], 1);
      column += spans[i];
   }
   gtk_box_pack_end(GTK_BOX(box), fStatusBar, FALSE, FALSE, 0);

   // The callbacks hold a raw pointer to this object, so the widgets must not outlive it; the
   // destructor destroys the window accordingly.
   g_signal_connect(fArea, "draw", G_CALLBACK(OnDraw), this);
   g_signal_connect(fArea, "size-allocate", G_CALLBACK(OnSizeAllocate), this);
   g_signal_connect(fArea, "button-press-event", G_CALLBACK(OnButton), this);
   g_signal_connect(fArea, "button-release-event", G_CALLBACK(OnButton), this);
   g_signal_connect(fArea, "motion-notify-event", G_CALLBACK(OnMotion), this);
   g_signal_connect(fArea, "enter-notify-event", G_CALLBACK(OnCrossing), this);
   g_signal_connect(fArea, "leave-notify-event", G_CALLBACK(OnCrossing), this);
   g_signal_connect(fArea, "scroll-event", G_CALLBACK(OnScroll), this);
   g_signal_connect(fWindow, "key-press-event", G_CALLBACK(OnKey), this);
   g_signal_connect(fWindow, "delete-event", G_CALLBACK(OnDelete), this);

   fMenuBar->SetPopupAddedHook([this](const TString &t, TGPopupMenu *popup) { AddProgramPopup(t, popup); });
}

TGtkCanvas::~TGtkCanvas()
{
   // Null after Close, so the window is not destroyed a second time.
   if (fWindow) gtk_widget_destroy(fWindow);
   if (fAccel) g_object_unref(fAccel);
}

void TGtkCanvas::BuildMenuBar()
{
   fMenu = gtk_menu_bar_new();
   // The swapped connection passes this object as the action's first argument, so a plain function
   // of one TGtkCanvas pointer is enough. A key of 0 means no shortcut.
   auto addItem = [this](GtkWidget *menu, const char *label, guint key, GdkModifierType mods, GCallback action) {
      GtkWidget *item = gtk_menu_item_new_with_mnemonic(label);
      if (key) gtk_widget_add_accelerator(item, "activate", fAccel, key, mods, GTK_ACCEL_VISIBLE);
      g_signal_connect_swapped(item, "activate", action, this);
      gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
      return item;
   };
   using Action = void (*)(TGtkCanvas *);
   GtkWidget *file = gtk_menu_new();
   addItem(file, "Save _As...", GDK_KEY_s, GDK_CONTROL_MASK,
           G_CALLBACK(static_cast<Action>([](TGtkCanvas *c) { c->SaveAsDialog(); })));
   gtk_menu_shell_append(GTK_MENU_SHELL(file), gtk_separator_menu_item_new());
   addItem(file, "_Close Canvas", 0, GdkModifierType(0),
           G_CALLBACK(static_cast<Action>([](TGtkCanvas *c) { c->CloseCanvas(); })));
   gtk_menu_shell_append(GTK_MENU_SHELL(file), gtk_separator_menu_item_new());
   addItem(file, "_Quit ROOT", GDK_KEY_q, GDK_CONTROL_MASK,
           G_CALLBACK(static_cast<Action>([](TGtkCanvas *c) { c->QuitRoot(); })));
   GtkWidget *fileItem = gtk_menu_item_new_with_mnemonic("_File");
   gtk_menu_item_set_submenu(GTK_MENU_ITEM(fileItem), file);
   gtk_menu_shell_append(GTK_MENU_SHELL(fMenu), fileItem);

   GtkWidget *view = gtk_menu_new();
   fStatusItem = gtk_check_menu_item_new_with_mnemonic("Event _Statusbar");
   g_signal_connect(fStatusItem, "toggled", G_CALLBACK(OnStatusToggled), this);
   gtk_menu_shell_append(GTK_MENU_SHELL(view), fStatusItem);
   GtkWidget *viewItem = gtk_menu_item_new_with_mnemonic("_View");
   gtk_menu_item_set_submenu(GTK_MENU_ITEM(viewItem), view);
   gtk_menu_shell_append(GTK_MENU_SHELL(fMenu), viewItem);
}

void TGtkCanvas::AddProgramPopup(const TString &title, TGPopupMenu *popup)
{
   GtkWidget *menu = gtk_menu_new();
   GtkWidget *top = gtk_menu_item_new_with_mnemonic(MnemonicLabel(title).Data());
   gtk_menu_item_set_submenu(GTK_MENU_ITEM(top), menu);
   gtk_menu_shell_append(GTK_MENU_SHELL(fMenu), top);
   // New widgets start hidden. Once the window is on screen the title waits in fUnmapped for
   // MapSubwindows and Layout; before that it can be shown at once.
   if (gtk_widget_get_mapped(fWindow)) fUnmapped.push_back(top);
   else gtk_widget_show(top);
   // AddPopup runs this before it returns the popup, so the hook is in place before the program
   // can add an entry.
   popup->SetEntryAddedHook([menu, popup](const TGPopupMenu::Entry &entry) {
      GtkWidget *item = MenuItem(entry.fLabel);
      // The id travels on the item itself, so one handler serves each entry and gives Activated
      // the right number.
      g_object_set_data(G_OBJECT(item), "entry-id", GINT_TO_POINTER(entry.fId));
      g_signal_connect(item, "activate", G_CALLBACK(+[](GtkMenuItem *it, gpointer p) {
                          static_cast<TGPopupMenu *>(p)->Activated(
                             GPOINTER_TO_INT(g_object_get_data(G_OBJECT(it), "entry-id")));
                       }),
                       popup);
      gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
      gtk_widget_show_all(item);
   });
}

////////////////////////////////////////////////////////////////////////////////
/// Maps the window and waits until the drawing area has its size, which the
/// canvas then takes (as ROOT reads the drawable size back after creation).

void TGtkCanvas::Show()
{
   gtk_widget_show_all(fWindow);
   // Showing the whole window revealed the status bar too; it stays hidden until ShowStatusBar.
   gtk_widget_hide(fStatusBar);
   // An unallocated widget reports a width of 1. The iterations do not block and stop after 2000,
   // so a window that never gets its size cannot hold the program in this loop.
   for (int i = 0; i < 2000 && gtk_widget_get_allocated_width(fArea) <= 1; ++i) gtk_main_iteration_do(FALSE);
   while (gtk_events_pending()) gtk_main_iteration();
   fCanvas->Resize();
}

void TGtkCanvas::Close()
{
   if (fWindow) gtk_widget_destroy(fWindow);
   fWindow = nullptr;
}

Bool_t TGtkCanvas::PerformUpdate(Bool_t)
{
   // The overlay belonged to the old picture; the repaint itself happens in OnDraw when the event
   // loop gets to it.
   fShapes.clear();
   if (fArea) gtk_widget_queue_draw(fArea);
   return kTRUE;
}

UInt_t TGtkCanvas::GetWindowGeometry(Int_t &x, Int_t &y, UInt_t &w, UInt_t &h)
{
   gint gx = 0, gy = 0, gw = (gint)fWidth, gh = (gint)fHeight;
   if (fWindow) {
      gtk_window_get_position(GTK_WINDOW(fWindow), &gx, &gy);
      gtk_window_get_size(GTK_WINDOW(fWindow), &gw, &gh);
   }
   x = gx;
   y = gy;
   w = (UInt_t)gw;
   h = (UInt_t)gh;
   return 0;
}

void TGtkCanvas::SetWindowTitle(const char *newTitle)
{
   if (fWindow) gtk_window_set_title(GTK_WINDOW(fWindow), newTitle ? newTitle : "");
}

void TGtkCanvas::SetCanvasSize(UInt_t w, UInt_t h)
{
   // This is a minimum size: the window grows to hold it, and the area cannot then be made smaller
   // than it.
   if (fArea) gtk_widget_set_size_request(fArea, (gint)w, (gint)h);
}

void TGtkCanvas::GetCanvasGeometry(UInt_t &w, UInt_t &h)
{
   w = fArea ? (UInt_t)gtk_widget_get_allocated_width(fArea) : 0;
   h = fArea ? (UInt_t)gtk_widget_get_allocated_height(fArea) : 0;
}

void TGtkCanvas::SetStatusText(const char *text, Int_t partidx)
{
   if (partidx < 0 || partidx > 3 || !fStatusFields[partidx]) return;
   gtk_label_set_text(GTK_LABEL(fStatusFields[partidx]), text ? text : "");
}

void TGtkCanvas::ShowStatusBar(Bool_t show)
{
   if (!fStatusBar) return;
   if (show) gtk_widget_show_all(fStatusBar);
   else gtk_widget_hide(fStatusBar);
   // Setting the check mark emits "toggled", which would run OnStatusToggled and could toggle the
   // canvas state again. Function and data must match those of the connection for the block to
   // find it.
   g_signal_handlers_block_by_func(fStatusItem, (gpointer)OnStatusToggled, this);
   gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(fStatusItem), show);
   g_signal_handlers_unblock_by_func(fStatusItem, (gpointer)OnStatusToggled, this);
}

Bool_t TGtkCanvas::HasStatusBar() const { return fStatusBar && gtk_widget_get_visible(fStatusBar); }

////////////////////////////////////////////////////////////////////////////////
/// The file chooser of File > Save As; the format follows the extension
/// typed, as TCanvas::SaveAs chooses it.

void TGtkCanvas::SaveAsDialog()
{
   GtkWidget *dialog = gtk_file_chooser_dialog_new("Save As", GTK_WINDOW(fWindow), GTK_FILE_CHOOSER_ACTION_SAVE,
                                                   "_Cancel", GTK_RESPONSE_CANCEL, "_Save", GTK_RESPONSE_ACCEPT,
                                                   nullptr);
   GtkFileChooser *chooser = GTK_FILE_CHOOSER(dialog);
   gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
   gtk_file_chooser_set_current_name(chooser, Form("%s.pdf", fCanvas->GetName()));
   const char *patterns[] = {"*.pdf", "*.png", "*.svg", "*.eps", "*.ps", "*.json", "*.root"};
   for (const char *pattern : patterns) {
      GtkFileFilter *filter = gtk_file_filter_new();
      gtk_file_filter_set_name(filter, pattern);
      gtk_file_filter_add_pattern(filter, pattern);
      gtk_file_chooser_add_filter(chooser, filter);
   }
   GtkFileFilter *all = gtk_file_filter_new();
   gtk_file_filter_set_name(all, "All files");
   gtk_file_filter_add_pattern(all, "*");
   gtk_file_chooser_add_filter(chooser, all);
   // Starts with no restriction; the patterns narrow the listing and do not change the name typed.
   gtk_file_chooser_set_filter(chooser, all);
   if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
      // The name is fetched while the chooser still exists and must be freed here; it is null when
      // the choice has no local path.
      char *name = gtk_file_chooser_get_filename(chooser);
      gtk_widget_destroy(dialog);
      if (name) fCanvas->SaveAs(name);
      g_free(name);
      return;
   }
   gtk_widget_destroy(dialog);
}

////////////////////////////////////////////////////////////////////////////////
/// File > Close Canvas, as the window manager's close.

void TGtkCanvas::CloseCanvas() { SendCloseMessage(); }

void TGtkCanvas::MapSubwindows()
{
   // First half of showing new menus: the waiting titles move to fMapped, and Layout shows them.
   // Layout alone would find that list empty and show nothing.
   fMapped.insert(fMapped.end(), fUnmapped.begin(), fUnmapped.end());
   fUnmapped.clear();
}

void TGtkCanvas::Layout()
{
   for (GtkWidget *w : fMapped) gtk_widget_show(w);
   fMapped.clear();
}

////////////////////////////////////////////////////////////////////////////////
/// Quit ROOT: the application terminates with status 0; when Run would not
/// return that ends the process, so the window needs no closing first.

void TGtkCanvas::QuitRoot()
{
   // Exit must not return, as the next line uses gApplication.
   if (!gApplication) gSystem->Exit(0);
   gApplication->Terminate(0);
}

void TGtkCanvas::ToggleShape(const Shape &shape)
{
   // Giving the same shape twice removes it, so a caller can erase a rubber band by repeating it.
   // The loop returns right after the erase because the iterator is no longer valid.
   for (auto it = fShapes.begin(); it != fShapes.end(); ++it)
      if (*it == shape) {
         fShapes.erase(it);
         if (fArea) gtk_widget_queue_draw(fArea);
         return;
      }
   AddShape(shape);
}

void TGtkCanvas::AddShape(const Shape &shape)
{
   fShapes.push_back(shape);
   if (fArea) gtk_widget_queue_draw(fArea);
}

gboolean TGtkCanvas::OnDraw(GtkWidget *widget, cairo_t *cr, gpointer self)
{
   auto *imp = static_cast<TGtkCanvas *>(self);
   imp->fCanvas->Resize();
   TPadPainter::PaintCanvas(imp->fCanvas, cr, (UInt_t)gtk_widget_get_allocated_width(widget),
                            (UInt_t)gtk_widget_get_allocated_height(widget));
   if (!imp->fShapes.empty()) {
      cairo_save(cr);
      // White under DIFFERENCE inverts what is below: a channel of 1 becomes 0 and 0.2 becomes
      // 0.8, so the shapes show on light and dark backgrounds.
      cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_set_line_width(cr, 1);
      for (const Shape &sh : imp->fShapes) {
         if (sh.fBox) {
            // The half pixel puts a one-pixel line on pixel centres, so it stays sharp. The
            // corners may come in either order: x from 50 to 20 gives a left edge at 20.5 and a
            // width of 30.
            cairo_rectangle(cr, std::min(sh.fX1, sh.fX2) + 0.5, std::min(sh.fY1, sh.fY2) + 0.5,
                            std::abs(sh.fX2 - sh.fX1), std::abs(sh.fY2 - sh.fY1));
         } else {
            cairo_move_to(cr, sh.fX1 + 0.5, sh.fY1 + 0.5);
            cairo_line_to(cr, sh.fX2 + 0.5, sh.fY2 + 0.5);
         }
         cairo_stroke(cr);
      }
      cairo_restore(cr);
   }
   // For the start-up benchmark: the wall-clock time of every paint and
   // what the canvas held then.
   if (gSystem->Getenv("ROOTLITE_GUI_TRACE")) {
      timespec ts;
      clock_gettime(CLOCK_REALTIME, &ts);
      std::fprintf(stderr, "paint %.6f %d\n", ts.tv_sec + ts.tv_nsec * 1e-9,
                   imp->fCanvas->GetListOfPrimitives()->GetSize());
   }
   return TRUE;
}

void TGtkCanvas::OnSizeAllocate(GtkWidget *, GdkRectangle *, gpointer self)
{
   auto *imp = static_cast<TGtkCanvas *>(self);
   // Read before Resize, so the comparison shows whether this allocation changed the size; Update
   // is skipped when it did not.
   const UInt_t w = imp->fCanvas->GetWw(), h = imp->fCanvas->GetWh();
   imp->fCanvas->Resize();
   if (w != imp->fCanvas->GetWw() || h != imp->fCanvas->GetWh()) imp->fCanvas->Update();
}

gboolean TGtkCanvas::OnButton(GtkWidget *widget, GdkEventButton *event, gpointer self)
{
   auto *imp = static_cast<TGtkCanvas *>(self);
   const Int_t px = (Int_t)event->x, py = (Int_t)event->y;
   if (event->type == GDK_BUTTON_PRESS) gtk_widget_grab_focus(widget);
   EEventType code = kNoEvent;
   // On a double click GTK sends the second press as well, so the canvas gets a Down code before
   // the Double one.
   if (event->type == GDK_BUTTON_PRESS) {
      code = event->button == 1 ? kButton1Down : event->button == 2 ? kButton2Down : kButton3Down;
   } else if (event->type == GDK_2BUTTON_PRESS) {
      code = event->button == 1 ? kButton1Double : event->button == 2 ? kButton2Double : kButton3Double;
   } else if (event->type == GDK_BUTTON_RELEASE) {
      code = event->button == 1 ? kButton1Up : event->button == 2 ? kButton2Up : kButton3Up;
   }
   // Buttons above 3 fall into the last case of the choices above and must be turned away here.
   // Triple clicks leave kNoEvent.
   if (event->button > 3 || code == kNoEvent) return FALSE;
   imp->fCanvas->HandleInput(code, px, py);
   return TRUE;
}

gboolean TGtkCanvas::OnMotion(GtkWidget *, GdkEventMotion *event, gpointer self)
{
   auto *imp = static_cast<TGtkCanvas *>(self);
   EEventType code = kMouseMotion;
   if (event->state & GDK_BUTTON1_MASK) code = kButton1Motion;
   else if (event->state & GDK_BUTTON2_MASK) code = kButton2Motion;
   else if (event->state & GDK_BUTTON3_MASK) code = kButton3Motion;
   imp->fCanvas->HandleInput(code, (Int_t)event->x, (Int_t)event->y);
   return TRUE;
}

gboolean TGtkCanvas::OnCrossing(GtkWidget *, GdkEventCrossing *event, gpointer self)
{
   auto *imp = static_cast<TGtkCanvas *>(self);
   imp->fCanvas->HandleInput(event->type == GDK_ENTER_NOTIFY ? kMouseEnter : kMouseLeave, (Int_t)event->x,
                             (Int_t)event->y);
   return FALSE;
}

gboolean TGtkCanvas::OnScroll(GtkWidget *, GdkEventScroll *event, gpointer self)
{
   auto *imp = static_cast<TGtkCanvas *>(self);
   // Sideways scrolling sends nothing to the canvas but still counts as handled.
   if (event->direction == GDK_SCROLL_UP) imp->fCanvas->HandleInput(kWheelUp, (Int_t)event->x, (Int_t)event->y);
   else if (event->direction == GDK_SCROLL_DOWN)
      imp->fCanvas->HandleInput(kWheelDown, (Int_t)event->x, (Int_t)event->y);
   return TRUE;
}

gboolean TGtkCanvas::OnKey(GtkWidget *, GdkEventKey *event, gpointer self)
{
   auto *imp = static_cast<TGtkCanvas *>(self);
   // Drops Num Lock and Caps Lock from the state, so a plain q is recognised with Num Lock on.
   const GdkModifierType mods = GdkModifierType(event->state & gtk_accelerator_get_default_mod_mask());
   // Tested ahead of the menus and the canvas, so a plain q quits instead of reaching them.
   if (mods == 0 && event->keyval == GDK_KEY_q) {
      imp->QuitRoot();
      return TRUE;
   }
   // The menus' own keys (Ctrl+S, Ctrl+Q) and mnemonics come first.
   if (gtk_window_activate_key(GTK_WINDOW(imp->fWindow), event)) return TRUE;
   const Int_t ch = KeyCharacter(event);
   if (ch == 0) return FALSE;
   // For a key the two coordinates carry the character and the key symbol.
   imp->fCanvas->HandleInput(kKeyPress, ch, (Int_t)event->keyval);
   return TRUE;
}

gboolean TGtkCanvas::OnDelete(GtkWidget *, GdkEvent *, gpointer self)
{
   static_cast<TGtkCanvas *>(self)->SendCloseMessage();
   // TRUE keeps GTK from destroying the window by itself; closing is left to the close message.
   return TRUE;
}

void TGtkCanvas::OnStatusToggled(GtkCheckMenuItem *item, gpointer self)
{
   auto *imp = static_cast<TGtkCanvas *>(self);
   // Acts only when menu and canvas disagree, so a check mark that merely follows the canvas state
   // does not flip it back.
   if ((Bool_t)gtk_check_menu_item_get_active(item) != imp->fCanvas->GetShowEventStatus())
      imp->fCanvas->ToggleEventStatus();
}
