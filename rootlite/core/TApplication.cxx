#include "TApplication.h"

#include "TROOT.h"
#include "TSystem.h"

#include "TError.h"

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <iostream>
#include <sys/stat.h>

TApplication *gApplication = nullptr;

namespace {
// The slots programs connect to, as ROOT's dictionary makes them known.
const bool gSlotsRegistered = [] {
   TQObject::RegisterSlot("TApplication", "Terminate()",
                          [](void *receiver) { static_cast<TApplication *>(receiver)->Terminate(0); });
   TQObject::RegisterSlot("TApplication", "Terminate(Int_t)",
                          [](void *receiver) { static_cast<TApplication *>(receiver)->Terminate(0); });
   return true;
}();

// The window backend: a module with one entry point that opens the display
// and registers the canvas window maker; it returns false when the display
// cannot be opened.
using GuiInit_t = bool (*)();

void PrintUsage(const char *program)
{
   std::cout << "Usage: " << program << " [-b] [-n] [-q] [-l] [-x] [-t] [-memstat] [--version] [-?|-h|--help]"
             << " [dir] [file1 file2 ...]\n"
             << "Options:\n"
             << "  -b : run in batch mode without graphics\n"
             << "  -n : do not execute logon and logoff macros\n"
             << "  -q : exit after processing command line macro files\n"
             << "  -l : do not show splash screen\n"
             << "  -x : exit on exception\n"
             << "  -t : enable thread-safety and implicit multi-threading\n"
             << "  -memstat : run with memory usage monitoring\n"
             << "  --version : print the framework version and exit\n"
             << "  -?, -h, --help : print this help and exit" << std::endl;
}
} // namespace

TApplication::TApplication(const char *appClassName, Int_t *argc, char **argv, void *, Int_t numOptions)
   : fAppName(appClassName), fFiles(new TList)
{
   if (argc && argv)
      for (Int_t i = 0; i < *argc; ++i) fArgv.emplace_back(argv[i] ? argv[i] : "");
   for (auto &a : fArgv) fArgvPtrs.push_back(const_cast<char *>(a.Data()));
   fArgvPtrs.push_back(nullptr);

   if (numOptions >= 0) GetOptions(argc, argv);
   gApplication = this;
   if (!gROOT->IsBatch()) InitializeGraphics();
}

void TApplication::InitializeGraphics()
{
   static Bool_t done = kFALSE;
   if (done) return;
   done = kTRUE;
   const char *display = gSystem->Getenv("DISPLAY");
   if (!display || !*display) {
      gROOT->SetBatch(kTRUE);
      return;
   }
   TString lib = ROOTLITE_GUI_MODULE;
   gSystem->FindDynamicLibrary(lib, kTRUE);
   void *module = ::dlopen(lib.Data(), RTLD_NOW | RTLD_GLOBAL);
   if (!module) {
      ::Error("TApplication::InitializeGraphics", "cannot load the canvas GUI: %s", ::dlerror());
      gROOT->SetBatch(kTRUE);
      return;
   }
   auto init = reinterpret_cast<GuiInit_t>(::dlsym(module, "RootliteGuiInit"));
   if (!init || !init()) gROOT->SetBatch(kTRUE);
}

TApplication::~TApplication()
{
   if (gApplication == this) gApplication = nullptr;
}

char *TApplication::Argv(Int_t index) const
{
   if (index < 0 || index >= Argc()) return nullptr;
   return fArgvPtrs[index];
}

void TApplication::GetOptions(Int_t *argc, char **argv)
{
   if (!argc || !argv) return;
   const char *program = *argc > 0 && argv[0] ? argv[0] : fAppName.Data();
   std::vector<char *> kept;
   if (*argc > 0) kept.push_back(argv[0]);
   Bool_t rest = kFALSE;
   for (Int_t i = 1; i < *argc; ++i) {
      char *arg = argv[i];
      if (!arg) continue;
      if (rest) {
         kept.push_back(arg);
         continue;
      }
      if (!std::strcmp(arg, "--")) {
         rest = kTRUE;
         continue;
      }
      if (!std::strcmp(arg, "-?") || !std::strncmp(arg, "-h", 2) || !std::strcmp(arg, "--help")) {
         PrintUsage(program);
         std::exit(0);
      }
      if (!std::strcmp(arg, "--version")) {
         std::cout << "ROOT Version: " << gROOT->GetVersion() << std::endl;
         std::exit(0);
      }
      if (!std::strcmp(arg, "-b")) {
         gROOT->SetBatch(kTRUE);
         continue;
      }
      if (!std::strcmp(arg, "-n")) {
         fNoLog = kTRUE;
         continue;
      }
      if (!std::strcmp(arg, "-q")) {
         fQuit = kTRUE;
         continue;
      }
      if (!std::strcmp(arg, "-l")) {
         fNoLogo = kTRUE;
         continue;
      }
      if (!std::strcmp(arg, "-x") || !std::strcmp(arg, "-t") || !std::strcmp(arg, "-memstat") ||
          !std::strcmp(arg, "-splash")) {
         continue;
      }
      if (arg[0] != '-' && arg[0] != '+') {
         struct stat st;
         if (::stat(arg, &st) == 0) {
            if (S_ISDIR(st.st_mode)) {
               fWorkDir = arg;
               continue;
            }
            if (S_ISREG(st.st_mode) && st.st_size > 0) {
               fFiles->Add(new TNamed(arg, ""));
               continue;
            }
         }
      }
      kept.push_back(arg);
   }
   for (size_t i = 0; i < kept.size(); ++i) argv[i] = kept[i];
   if ((Int_t)kept.size() < *argc) argv[kept.size()] = nullptr;
   *argc = (Int_t)kept.size();
}

void TApplication::Run(Bool_t retrn)
{
   fReturnFromRun = retrn;
   if (gROOT->IsBatch()) return;
   gSystem->Run();
}

void TApplication::Terminate(Int_t status)
{
   fExitStatus = status;
   Emit("Terminate(Int_t)");
   if (fReturnFromRun) gSystem->ExitLoop();
   else gSystem->Exit(status);
}
