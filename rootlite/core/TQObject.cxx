#include "TQObject.h"

#include "TError.h"

#include <map>
#include <set>
#include <utility>

void *gTQSender = nullptr;

namespace {
// Signatures are compared without blanks, as "Modified()" or "Modified( )".
TString Normalised(const char *signature)
{
   TString s(signature ? signature : "");
   s.ReplaceAll(" ", "");
   return s;
}

std::map<std::pair<TString, TString>, std::function<void(void *)>> &SlotRegistry()
{
   static std::map<std::pair<TString, TString>, std::function<void(void *)>> registry;
   return registry;
}

std::set<TString> &DictionaryClasses()
{
   static std::set<TString> classes;
   return classes;
}
} // namespace

void TQObject::RegisterDictionaryClass(const char *receiver_class)
{
   DictionaryClasses().insert(Normalised(receiver_class));
}

void TQObject::RegisterSlot(const char *receiver_class, const char *slot, std::function<void(void *)> call)
{
   RegisterDictionaryClass(receiver_class);
   SlotRegistry()[{Normalised(receiver_class), Normalised(slot)}] = std::move(call);
}

////////////////////////////////////////////////////////////////////////////////
/// Connects a slot named by its class and signature. As ROOT's
/// CheckConnectArgs, a receiver class without a dictionary is looked up as a
/// global function, and a slot that is not found is refused with ROOT's line
/// ("slot Class::Slot() does not exist", without the class when the class has
/// no dictionary).

Bool_t TQObject::Connect(const char *signal, const char *receiver_class, void *receiver, const char *slot)
{
   const TString cls = Normalised(receiver_class);
   const TString name = Normalised(slot);
   const bool known = DictionaryClasses().count(cls) > 0;
   auto it = SlotRegistry().find({cls, name});
   if (!known || it == SlotRegistry().end()) {
      const Ssiz_t paren = name.Index("(");
      const TString method = paren == kNPOS ? name : TString(name(0, paren));
      const TString proto = paren == kNPOS ? TString() : TString(name(paren + 1, name.Length() - paren - 2));
      ::Error("TQObject::CheckConnectArgs", "slot %s(%s) does not exist",
              known ? Form("%s::%s", cls.Data(), method.Data()) : method.Data(), proto.Data());
      return kFALSE;
   }
   std::function<void(void *)> call = it->second;
   return Connect(signal, [call, receiver]() { call(receiver); });
}

Bool_t TQObject::Connect(const char *signal, std::function<void()> slot)
{
   if (!slot) return kFALSE;
   fConnections.push_back({Normalised(signal), std::move(slot)});
   return kTRUE;
}

Bool_t TQObject::Disconnect(const char *signal)
{
   size_t before = fConnections.size();
   if (!signal) {
      fConnections.clear();
   } else {
      TString s = Normalised(signal);
      std::vector<Connection> kept;
      for (auto &c : fConnections)
         if (c.fSignal != s) kept.push_back(c);
      fConnections.swap(kept);
   }
   return before != fConnections.size();
}

Bool_t TQObject::HasConnection(const char *signal) const
{
   TString s = Normalised(signal);
   for (const auto &c : fConnections)
      if (c.fSignal == s) return kTRUE;
   return kFALSE;
}

void TQObject::Emit(const char *signal)
{
   if (fSignalsBlocked) return;
   TString s = Normalised(signal);
   // A slot may connect or disconnect: iterate over a copy.
   std::vector<Connection> connections = fConnections;
   for (auto &c : connections) {
      if (c.fSignal != s) continue;
      gTQSender = GetSender();
      c.fSlot();
   }
}
