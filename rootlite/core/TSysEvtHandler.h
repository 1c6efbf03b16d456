// Handlers of system events. A file handler watches one file descriptor;
// the event loop calls its Notify when the descriptor is ready, so that a
// program can wait for input while the windows stay live. A signal handler
// is notified when its signal arrives: an asynchronous one at once (from
// the signal itself), a synchronous one from the event loop.
#ifndef ROOT_TSysEvtHandler
#define ROOT_TSysEvtHandler

#include "TObject.h"

// The signals in the framework's order (TUnixSystem's table follows it).
enum ESignals {
   kSigBus,
   kSigSegmentationViolation,
   kSigSystem,
   kSigPipe,
   kSigIllegalInstruction,
   kSigAbort,
   kSigQuit,
   kSigInterrupt,
   kSigWindowChanged,
   kSigAlarm,
   kSigChild,
   kSigUrgent,
   kSigFloatingException,
   kSigTermination,
   kSigUser1,
   kSigUser2
};

class TSysEvtHandler : public TObject {
public:
   const char *ClassName() const override { return "TSysEvtHandler"; }
   virtual void Add() = 0;
   virtual void Remove() = 0;
   virtual Bool_t Notify() = 0;
   void Activate() { fIsActive = kTRUE; }
   void DeActivate() { fIsActive = kFALSE; }
   Bool_t IsActive() const { return fIsActive; }

private:
   Bool_t fIsActive = kTRUE;
};

class TFileHandler : public TSysEvtHandler {
public:
   enum { kRead = 1, kWrite = 2 };

   TFileHandler(int fd, int mask) : fFd(fd), fMask(mask) {}
   ~TFileHandler() override { Remove(); }

   const char *ClassName() const override { return "TFileHandler"; }
   int GetFd() const { return fFd; }
   void SetFd(int fd) { fFd = fd; }
   // Called when the descriptor is ready; the default does nothing.
   Bool_t Notify() override { return kFALSE; }
   virtual Bool_t ReadNotify() { return Notify(); }
   virtual Bool_t WriteNotify() { return Notify(); }
   virtual Bool_t HasReadInterest() { return (fMask & kRead) != 0; }
   virtual Bool_t HasWriteInterest() { return (fMask & kWrite) != 0; }
   virtual void SetInterest(Int_t mask) { fMask = mask; }
   // Registers with gSystem, or takes the handler out again.
   void Add() override;
   void Remove() override;

private:
   int fFd;
   int fMask;
};

class TSignalHandler : public TSysEvtHandler {
public:
   TSignalHandler(ESignals sig, Bool_t sync = kTRUE) : fSignal(sig), fSync(sync) {}
   ~TSignalHandler() override { Remove(); }

   const char *ClassName() const override { return "TSignalHandler"; }
   ESignals GetSignal() const { return fSignal; }
   void SetSignal(ESignals sig) { fSignal = sig; }
   Bool_t IsSync() const { return fSync; }
   Bool_t IsAsync() const { return !fSync; }
   // Called when the signal arrived; the default does nothing.
   Bool_t Notify() override { return kFALSE; }
   // Registers with gSystem, which then traps the signal, or takes the
   // handler out again.
   void Add() override;
   void Remove() override;

private:
   ESignals fSignal;
   Bool_t fSync;
};

#endif
