// Handlers of system events that the event loop dispatches. A file
// handler watches one file descriptor; the loop calls its Notify when the
// descriptor is ready, so that a program can wait for input while the
// windows stay live.
#ifndef ROOT_TSysEvtHandler
#define ROOT_TSysEvtHandler

#include "TObject.h"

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

#endif
