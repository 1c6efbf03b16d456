/*
 * Takes the framework's options out of the command line, chooses between batch and graphics, and
 * starts and ends the event loop. The constructor copies the arguments, lets GetOptions shorten
 * the caller's array, publishes gApplication and only then loads the window module, because -b
 * must be known by that time. Failures on the graphics path fall back to batch mode, in which Run
 * returns at once. Run and Terminate share fReturnFromRun, which decides whether Terminate leaves
 * the loop or ends the process.
 */
#include "TApplication.h"

#include "TROOT.h"
#include "TSystem.h"

#include "TError.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <iostream>
#include <sys/stat.h>

TApplication *gApplication = nullptr;

namespace {
// The slots programs connect to, as ROOT's dictionary makes them known.
const bool gSlotsRegistered = [] {
   // The receiver must be the address of the TApplication itself: a cast from void * cannot adjust
   // a pointer to its TQObject base.
   TQObject::RegisterSlot("TApplication", "Terminate()",
                          [](void *receiver) { static_cast<TApplication *>(receiver)->Terminate(0); });
   // The signal's argument does not reach the lambda, so this slot also terminates with status 0.
   TQObject::RegisterSlot("TApplication", "Terminate(Int_t)",
                          [](void *receiver) { static_cast<TApplication *>(receiver)->Terminate(0); });
   return true;
}();

// The window backend: a module with one entry point that opens the display
// and registers the canvas window maker; it returns false when the display
// cannot be opened.
using GuiInit_t = bool (*)();

// The framework's options, printed for -?, -h... and --help.
void PrintUsage(const char *program)
{
   std::fprintf(stderr,
                "Usage: %s [-b] [-n] [-q] [-l] [-x] [-t] [-e expression] [--web[=...]] [--version] [-config]\n"
                "       [-?|-h|--help] [dir] [file1 file2 ...] [-- macro arguments]\n"
                "Options:\n"
                "  -b : run in batch mode without graphics\n"
                "  -n : do not execute logon and logoff macros\n"
                "  -q : exit after processing command line macro files\n"
                "  -l : do not show splash screen\n"
                "  -x : exit on exception\n"
                "  -t : enable thread-safety and implicit multi-threading\n"
                "  -e expression : request execution of the given expression\n"
                "  --web : use the web display\n"
                "  --version : print the framework version and exit\n"
                "  -config : print the configuration options and exit\n"
                "  -?, -h, --help : print this help and exit\n",
                program);
}
} // namespace

TApplication::TApplication(const char *appClassName, Int_t *argc, char **argv, void *, Int_t numOptions)
   : fAppName(appClassName), fFiles(new TList)
{
   // Copied before GetOptions runs, so Argc and Argv keep the full command line, options included.
   if (argc && argv)
      for (Int_t i = 0; i < *argc; ++i) fArgv.emplace_back(argv[i] ? argv[i] : "");
   // The pointers are taken only once fArgv is complete, since a growing vector moves its strings
   // and would leave them dangling.
   for (auto &a : fArgv) fArgvPtrs.push_back(const_cast<char *>(a.Data()));
   // Ends the array as main's argv ends; Argc counts fArgv and so leaves this entry out.
   fArgvPtrs.push_back(nullptr);

   // A negative numOptions leaves the caller's arguments untouched, and then -b has no effect
   // either.
   if (numOptions >= 0) GetOptions(argc, argv);
   gApplication = this;
   if (!gROOT->IsBatch()) InitializeGraphics();
}

void TApplication::InitializeGraphics()
{
   // One attempt per process: a later call returns at once, even if the first one failed.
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
   // RTLD_NOW makes an unresolved symbol fail here rather than at its first use. The module is not
   // closed afterwards, so its code stays mapped for the windows it creates.
   void *module = ::dlopen(lib.Data(), RTLD_NOW | RTLD_GLOBAL);
   if (!module) {
      ::Error("TApplication::InitializeGraphics", "cannot load the canvas GUI: %s", ::dlerror());
      gROOT->SetBatch(kTRUE);
      return;
   }
   // Looked up by its plain name, so the module must export it without C++ name mangling.
   auto init = reinterpret_cast<GuiInit_t>(::dlsym(module, "RootliteGuiInit"));
   if (!init || !init()) gROOT->SetBatch(kTRUE);
}

TApplication::~TApplication()
{
   // A newer application may have taken the pointer over; it is then left alone.
   if (gApplication == this) gApplication = nullptr;
}

char *TApplication::Argv(Int_t index) const
{
   if (index < 0 || index >= Argc()) return nullptr;
   return fArgvPtrs[index];
}

// Works in two passes: handled arguments are first overwritten with an empty string, then the
// array is closed up. Indices thus stay stable while options are examined.
void TApplication::GetOptions(Int_t *argc, char **argv)
{
   if (!argc || !argv) return;
   // Static because entries beyond the shortened array may still point to it after the return.
   static char null[1] = {""};
   const char *program = *argc > 0 && argv[0] ? argv[0] : fAppName.Data();
   TString pwd;
   for (Int_t i = 1; i < *argc; ++i) {
      char *arg = argv[i];
      // A null entry becomes an empty string, so that the strcmp of the closing pass can read it.
      if (!arg) {
         argv[i] = null;
         continue;
      }
      // Prefix matches: -hist also prints the help and exits.
      if (!std::strcmp(arg, "-?") || !std::strncmp(arg, "-h", 2) || !std::strncmp(arg, "--help", 6)) {
         PrintUsage(program);
         std::exit(0);
      } else if (!std::strncmp(arg, "--version", 9)) {
         std::fprintf(stderr, "ROOT Version: %s\n", gROOT->GetVersion());
         std::exit(0);
      } else if (!std::strcmp(arg, "-config")) {
         std::fprintf(stderr, "ROOT ./configure options:\n\n");
         std::exit(0);
      } else if (!std::strcmp(arg, "-b")) {
         gROOT->SetBatch(kTRUE);
         argv[i] = null;
      } else if (!std::strcmp(arg, "-n")) {
         fNoLog = kTRUE;
         argv[i] = null;
      } else if (!std::strcmp(arg, "-q")) {
         fQuit = kTRUE;
         argv[i] = null;
      } else if (!std::strcmp(arg, "-l")) {
         fNoLogo = kTRUE;
         argv[i] = null;
      } else if (!std::strcmp(arg, "-x") || !std::strcmp(arg, "-t") || !std::strcmp(arg, "-splash") ||
                 !std::strncmp(arg, "--web", 5)) {
         argv[i] = null;
      } else if (!std::strcmp(arg, "-e")) {
         argv[i] = null;
         // The next word is consumed unseen, so in "-e -b" the -b is the expression and does not
         // select batch mode.
         if (++i < *argc) {
            // The title tells expressions from files, whose title is empty; the list keeps command
            // line order.
            fFiles->Add(new TNamed(argv[i], "expression"));
            argv[i] = null;
         } else {
            ::Warning("TApplication::GetOptions", "-e must be followed by an expression.");
         }
      } else if (!std::strcmp(arg, "--")) {
         // the arguments of a macro: without one they are dropped
         ::Warning("TApplication::GetOptions",
                   "no macro to pass arguments to was provided. Everything after the -- will be ignored.");
         // Advances the outer loop's own index to the end, so nothing after the -- is examined as
         // an option or file.
         for (; i < *argc; ++i) argv[i] = null;
      } else if (arg[0] != '-' && arg[0] != '+' && *arg) {
         struct stat st;
         // A word that names nothing on disk stays in argv for the program.
         if (::stat(arg, &st) == 0) {
            if (S_ISDIR(st.st_mode)) {
               // the first directory is the working directory while the
               // rest of the line is examined
               if (pwd.IsNull()) {
                  // A non-null pwd also marks that a directory was taken, so later ones stay in
                  // argv. In "prog data a.C" the file is looked up as data/a.C; in "prog a.C
                  // data", in the starting directory.
                  pwd = gSystem->WorkingDirectory();
                  fWorkDir = arg;
                  gSystem->ChangeDirectory(arg);
                  argv[i] = null;
               }
            } else if (st.st_size > 0) {
               fFiles->Add(new TNamed(arg, ""));
               argv[i] = null;
            } else {
               ::Warning("TApplication::GetOptions", "file %s has size 0, skipping", arg);
            }
         }
      }
   }
   if (!pwd.IsNull()) gSystem->ChangeDirectory(pwd);
   // what was handled, and every empty argument, goes
   Int_t kept = 0;
   // The program name stays even if empty. With x.C an existing non-empty file and foo unknown,
   // {prog, -b, x.C, foo} becomes {prog, foo} and *argc goes from 4 to 2.
   for (Int_t i = 0; i < *argc; ++i)
      if (i == 0 || std::strcmp(argv[i], "")) argv[kept++] = argv[i];
   if (kept < *argc) argv[kept] = nullptr;
   *argc = kept;
}

void TApplication::Run(Bool_t retrn)
{
   // Stored before the batch test, so Terminate follows the latest Run even when no loop was
   // started.
   fReturnFromRun = retrn;
   if (gROOT->IsBatch()) return;
   gSystem->Run();
}

void TApplication::Terminate(Int_t status)
{
   fExitStatus = status;
   // Emitted first, so that connected slots still run before the process may end.
   Emit("Terminate(Int_t)");
   if (fReturnFromRun) gSystem->ExitLoop();
   else gSystem->Exit(status);
}
