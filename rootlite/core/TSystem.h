// Access to the operating system: environment, directories, files, the
// event loop. gSystem is the one instance.
#ifndef ROOT_TSystem
#define ROOT_TSystem

#include "TNamed.h"
#include "TSysEvtHandler.h"

#include <cstdio>

class TFileHandler;
class TSignalHandler;
class TList;

enum EAccessMode { kFileExists = 0, kExecutePermission = 1, kWritePermission = 2, kReadPermission = 4 };

// File type bits of FileStat_t::fMode.
enum EFileModeMask {
   kS_IFMT = 0170000,
   kS_IFSOCK = 0140000,
   kS_IFLNK = 0120000,
   kS_IFREG = 0100000,
   kS_IFBLK = 0060000,
   kS_IFDIR = 0040000,
   kS_IFCHR = 0020000,
   kS_IFIFO = 0010000
};

inline Bool_t R_ISDIR(Int_t mode) { return ((mode & kS_IFMT) == kS_IFDIR); }
inline Bool_t R_ISCHR(Int_t mode) { return ((mode & kS_IFMT) == kS_IFCHR); }
inline Bool_t R_ISBLK(Int_t mode) { return ((mode & kS_IFMT) == kS_IFBLK); }
inline Bool_t R_ISREG(Int_t mode) { return ((mode & kS_IFMT) == kS_IFREG); }
inline Bool_t R_ISLNK(Int_t mode) { return ((mode & kS_IFMT) == kS_IFLNK); }
inline Bool_t R_ISFIFO(Int_t mode) { return ((mode & kS_IFMT) == kS_IFIFO); }
inline Bool_t R_ISSOCK(Int_t mode) { return ((mode & kS_IFMT) == kS_IFSOCK); }

// What GetPathInfo reports of a path; a link is described by its target.
struct FileStat_t {
   Long_t fDev = 0;
   Long_t fIno = 0;
   Int_t fMode = 0;
   Int_t fUid = 0;
   Int_t fGid = 0;
   Long64_t fSize = 0;
   Long_t fMtime = 0;
   Bool_t fIsLink = kFALSE;
   TString fUrl;
};

class TSystem : public TNamed {
public:
   TSystem(const char *name = "Unix", const char *title = "Unix System");
   ~TSystem() override = default;

   const char *ClassName() const override { return "TSystem"; }

   // Environment
   virtual const char *Getenv(const char *env);
   virtual void Setenv(const char *name, const char *value);
   virtual void Unsetenv(const char *name);

   // Directories: OpenDirectory is null unless the path is a directory;
   // GetDirEntry gives the names in file-system order, "." and ".." included,
   // and null at the end.
   virtual void *OpenDirectory(const char *name);
   virtual void FreeDirectory(void *dirp);
   virtual const char *GetDirEntry(void *dirp);
   virtual int MakeDirectory(const char *name);
   virtual int mkdir(const char *name, Bool_t recursive = kFALSE);
   virtual const char *WorkingDirectory();
   virtual Bool_t ChangeDirectory(const char *path);

   // Files: AccessPathName is kTRUE when the path can NOT be accessed.
   virtual Bool_t AccessPathName(const char *path, EAccessMode mode = kFileExists);
   // 0 and buf filled when the path (a link: its target) exists, else 1.
   virtual int GetPathInfo(const char *path, FileStat_t &buf);
   virtual int Unlink(const char *name);
   virtual int Rename(const char *from, const char *to);
   virtual int Chmod(const char *file, UInt_t mode);
   // Sets the file-creation mask; returns the previous one.
   virtual int Umask(Int_t mask);
   // The text of the last system error (errno).
   virtual const char *GetError();
   virtual const char *TempDirectory() const;
   // Creates and opens (mode "w+") a new file named base followed by six
   // random characters and suffix, in dir (the temporary directory when
   // null); base becomes its path. Null, after a SysError, on failure.
   //
   // Written whole or not at all: a temporary made here is the one way this
   // framework writes an output file (see TAtomicFile). Until it is renamed
   // (Rename) or removed (Unlink), an interrupt (SIGINT) or termination
   // (SIGTERM) removes it, prints the break line (" *** Break *** keyboard
   // interrupt", or the signal's name) and ends the process with status
   // 128 + the signal's number (130, 143): no cut file is ever left, and
   // files already renamed stay.
   virtual FILE *TempFileName(TString &base, const char *dir = nullptr, const char *suffix = nullptr);
   virtual const char *BaseName(const char *pathname);
   virtual TString GetDirName(const char *pathname);
   virtual char *ConcatFileName(const char *dir, const char *name);
   virtual Bool_t IsAbsoluteFileName(const char *dir);

   // Where the framework's run-time modules (the painter, the window) are
   // looked for: their directory relative to the running program, the same
   // in the build tree and in an installation (from /proc/self/exe), then
   // LD_LIBRARY_PATH, colon-separated.
   virtual const char *GetDynamicPath();
   // The full name of the library lib (a file name) found on the dynamic
   // path, also left in lib; nullptr when it is on none (with an error
   // unless quiet), and the caller leaves the search to the dynamic linker
   // (the program's RUNPATH).
   virtual const char *FindDynamicLibrary(TString &lib, Bool_t quiet = kFALSE);

   // File handlers: the event loop calls a handler when its descriptor is
   // ready.
   virtual void AddFileHandler(TFileHandler *h);
   virtual TFileHandler *RemoveFileHandler(TFileHandler *h);
   TList *GetListOfFileHandlers() const { return fFileHandlers; }

   // Signals: an added handler traps its signal. When the signal arrives
   // the asynchronous handlers of that signal are notified at once, the
   // synchronous ones from the event loop (DispatchOneEvent).
   virtual void AddSignalHandler(TSignalHandler *sh);
   virtual TSignalHandler *RemoveSignalHandler(TSignalHandler *sh);
   TList *GetListOfSignalHandlers() const { return fSignalHandlers; }
   virtual void DispatchSignals(ESignals sig);
   // The signal's name as the framework's system layer words it
   // ("interrupt", "termination signal").
   static const char *SigName(ESignals sig);

   // Process and event loop
   virtual Int_t GetPid();
   virtual void Sleep(UInt_t milliSec);
   virtual void Exit(int code, Bool_t mode = kTRUE);
   // Dispatches what is pending, without waiting.
   virtual Bool_t ProcessEvents();
   // Runs the event loop until ExitLoop; returns at once when no event
   // source (a window backend) is installed.
   virtual void Run();
   virtual void ExitLoop() { fDone = kTRUE; }
   // Dispatches one event of the window backend (waiting for one unless
   // pendingOnly). With file handlers registered, dispatches the window's
   // pending events, then the handlers whose descriptor is ready, waiting
   // for one unless pendingOnly (at most a few milliseconds while a window
   // backend is there, so that its windows stay live). Returns kFALSE when
   // there is nothing to wait for.
   virtual Bool_t DispatchOneEvent(Bool_t pendingOnly = kFALSE);
   // The window backend's event source: dispatches one event (waiting for
   // one unless pendingOnly) and tells whether one was dispatched.
   using EventDispatcher_t = Bool_t (*)(Bool_t pendingOnly);
   void SetEventDispatcher(EventDispatcher_t dispatcher) { fDispatcher = dispatcher; }

protected:
   Bool_t fDone = kFALSE;
   EventDispatcher_t fDispatcher = nullptr;
   TList *fFileHandlers;
   TList *fSignalHandlers;

private:
   TString fWdpath;
   TString fDynamicPath;
   TString fBaseName;
};

R__EXTERN TSystem *gSystem;

#endif
