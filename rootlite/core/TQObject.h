// Signals and slots. An object emits a named signal ("Modified()"); every
// slot connected to it runs, with gTQSender pointing at the sender.
//
// As in ROOT, a slot named as text belongs to a class with a dictionary: the
// class has ClassDef and is listed in a LinkDef.h, and the dictionary that
// ROOT_GENERATE_DICTIONARY makes from it registers the class and its slots
// here (ROOT's interpreter finds them through TClass). A class without one
// is refused with ROOT's error line. A slot may also be given directly as a
// callable.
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

   // Called by generated dictionaries only: makes a class known, and a slot
   // of it callable by name.
   static void RegisterDictionaryClass(const char *receiver_class);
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
