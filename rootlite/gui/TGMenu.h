// The menus of a canvas window, as far as programs use ROOT's TGMenuBar and
// TGPopupMenu: a popup added to the window's menu bar, entries with an id,
// and the "Activated(Int_t)" signal when one is chosen. The window backend
// builds the real menus from these.
#ifndef ROOT_TGMenu
#define ROOT_TGMenu

#include "TObject.h"
#include "TQObject.h"
#include "TString.h"

#include <functional>
#include <vector>

class TGPicture;
class TGMenuEntry;

class TGPopupMenu : public TObject, public TQObject {
public:
   struct Entry {
      TString fLabel;
      Int_t fId;
   };

   void *GetSender() override { return this; }

   // A "\t" in the label separates the shortcut text shown on the right.
   virtual void AddEntry(const char *s, Int_t id, void *ud = nullptr, const TGPicture *p = nullptr,
                         TGMenuEntry *before = nullptr)
   {
      fEntries.push_back({s ? s : "", id});
      if (fEntryAdded) fEntryAdded(fEntries.back());
   }
   const std::vector<Entry> &GetEntries() const { return fEntries; }
   Int_t GetActivatedId() const { return fActivatedId; }

   virtual void Activated(Int_t id)
   {
      fActivatedId = id;
      Emit("Activated(Int_t)");
   }

   // Set by the window backend: told of every entry added.
   void SetEntryAddedHook(std::function<void(const Entry &)> hook) { fEntryAdded = std::move(hook); }

private:
   std::vector<Entry> fEntries;
   Int_t fActivatedId = -1;
   std::function<void(const Entry &)> fEntryAdded;
};

class TGMenuBar : public TObject {
public:
   ~TGMenuBar() override
   {
      for (auto &p : fPopups) delete p.fMenu;
   }

   // A new popup titled s ("&" marks the mnemonic) at the end of the bar.
   virtual TGPopupMenu *AddPopup(const TString &s, Int_t padleft = 4, Int_t padright = 0, Int_t padtop = 0,
                                 Int_t padbottom = 0)
   {
      auto *menu = new TGPopupMenu;
      fPopups.push_back({s, menu});
      if (fPopupAdded) fPopupAdded(s, menu);
      return menu;
   }

   void SetPopupAddedHook(std::function<void(const TString &, TGPopupMenu *)> hook) { fPopupAdded = std::move(hook); }

private:
   struct Popup {
      TString fTitle;
      TGPopupMenu *fMenu;
   };
   std::vector<Popup> fPopups;
   std::function<void(const TString &, TGPopupMenu *)> fPopupAdded;
};

#endif
