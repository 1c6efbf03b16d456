// The application object: takes the framework's options out of the command
// line and runs the event loop. gApplication is the one instance.
#ifndef ROOT_TApplication
#define ROOT_TApplication

#include "TList.h"
#include "TNamed.h"
#include "TQObject.h"

#include <vector>

class TApplication : public TObject, public TQObject {
public:
   TApplication(const char *appClassName, Int_t *argc, char **argv, void *options = nullptr, Int_t numOptions = 0);
   ~TApplication() override;

   const char *ClassName() const override { return "TApplication"; }
   const char *GetName() const override { return fAppName.Data(); }

   // Takes the framework's options out of the caller's argc/argv, wherever
   // they stand: -b (batch), -n, -q, -l, -x, -t, -splash, --web[=...],
   // -e EXPR, and "--" with everything after it; -?, -h..., --help...,
   // --version... and -config print and end the process. As ROOT does, the
   // first existing directory and every existing non-empty file are taken
   // as inputs and removed too, and so is every empty argument; other words
   // (unknown options included) stay, in their order.
   virtual void GetOptions(Int_t *argc, char **argv);

   void *GetSender() override { return this; }

   // Outside batch mode the window backend is loaded and started, as ROOT's
   // plugin manager loads its canvas GUI. No display, or one that cannot be
   // opened, means batch mode: nothing graphical is loaded then.
   virtual void InitializeGraphics();

   // Runs the event loop of the window backend. It returns only after
   // Terminate when retrn is kTRUE; with kFALSE, Terminate ends the
   // process. In batch mode, or without a backend, it returns at once.
   virtual void Run(Bool_t retrn = kFALSE);
   // Emits "Terminate(Int_t)", then leaves the loop (Run(kTRUE)) or ends
   // the process with the status.
   virtual void Terminate(Int_t status = 0);
   void SetReturnFromRun(Bool_t ret) { fReturnFromRun = ret; }
   Bool_t ReturnFromRun() const { return fReturnFromRun; }

   Int_t Argc() const { return (Int_t)fArgv.size(); }
   char **Argv() const { return const_cast<char **>(fArgvPtrs.data()); }
   char *Argv(Int_t index) const;
   Bool_t NoLogOpt() const { return fNoLog; }
   Bool_t NoLogoOpt() const { return fNoLogo; }
   Bool_t QuitOpt() const { return fQuit; }
   TList *InputFiles() const { return fFiles; }
   const char *WorkingDirectory() const { return fWorkDir.Data(); }

private:
   TString fAppName;
   std::vector<TString> fArgv;
   std::vector<char *> fArgvPtrs;
   Bool_t fReturnFromRun = kFALSE;
   Bool_t fNoLog = kFALSE;
   Bool_t fNoLogo = kFALSE;
   Bool_t fQuit = kFALSE;
   Int_t fExitStatus = 0;
   TList *fFiles;
   TString fWorkDir;
};

R__EXTERN TApplication *gApplication;

#endif
