#include "TQObject.h"

#include "TError.h"

#include <map>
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
} // namespace

void TQObject::RegisterSlot(const char *receiver_class, const char *slot, std::function<void(void *)> call)
{
   SlotRegistry()[{Normalised(receiver_class), Normalised(slot)}] = std::move(call);
}

Bool_t TQObject::Connect(const char *signal, const char *receiver_class, void *receiver, const char *slot)
{
   auto it = SlotRegistry().find({Normalised(receiver_class), Normalised(slot)});
   if (it == SlotRegistry().end()) {
      ::Error("TQObject::Connect", "slot %s of class %s is not known", slot ? slot : "", receiver_class ? receiver_class : "");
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
