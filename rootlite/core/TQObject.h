// Signals and slots. An object emits a named signal ("Modified()"); every
// slot connected to it runs, with gTQSender pointing at the sender.
//
// ROOT resolves slots given as text through its interpreter. Without one,
// a slot named as text must have been registered with RegisterSlot (the
// class name and the slot signature, as in ROOT's Connect), or the slot is
// given directly as a callable.
#ifndef ROOT_TQObject
#define ROOT_TQObject

#include "Rtypes.h"
#include "TString.h"

#include <functional>
#include <vector>

R__EXTERN void *gTQSender;

class TQObject {
public:
   TQObject() = default;
   TQObject(const TQObject &) : TQObject() {}
   TQObject &operator=(const TQObject &) { return *this; }
   virtual ~TQObject() = default;

   // The object that slots see as sender; classes derived from several
   // bases return their full object.
   virtual void *GetSender() { return this; }

   Bool_t Connect(const char *signal, const char *receiver_class, void *receiver, const char *slot);
   Bool_t Connect(const char *signal, std::function<void()> slot);
   Bool_t Disconnect(const char *signal = nullptr);
   Bool_t HasConnection(const char *signal) const;
   Int_t NumberOfConnections() const { return (Int_t)fConnections.size(); }

   void Emit(const char *signal);
   void BlockAllSignals(Bool_t b) { fSignalsBlocked = b; }
   Bool_t AreAllSignalsBlocked() const { return fSignalsBlocked; }

   // Makes a slot of a class callable by name.
   static void RegisterSlot(const char *receiver_class, const char *slot, std::function<void(void *)> call);

private:
   struct Connection {
      TString fSignal;
      std::function<void()> fSlot;
   };
   std::vector<Connection> fConnections;
   Bool_t fSignalsBlocked = kFALSE;
};

#endif
