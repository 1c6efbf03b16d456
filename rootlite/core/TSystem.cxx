/*
 * Wraps POSIX calls for the environment, files, paths, library search, signals and the event loop.
 * Handlers register through gSystem in two lists. A trapped signal runs its asynchronous handlers
 * at once and only flags the synchronous ones, which DispatchOneEvent calls later, before it
 * serves window events and polls the file handlers. Names of temporary files stay in a list from
 * TempFileName until Rename or Unlink, so that an interrupt or termination signal can delete the
 * leftovers; the list is changed only with both signals blocked.
 */
#include "TSystem.h"

#include "TError.h"
#include "TList.h"
#include "TSysEvtHandler.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <poll.h>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
TSystem gUnixSystem;
}

// The address is known before any constructor runs, so a non-null gSystem does not prove that the
// object is already built.
TSystem *gSystem = &gUnixSystem;

// ---------------------------------------------------------------- signals

namespace {
// One row per ESignals value, found by index: kSigInterrupt is 7 and row 7 holds SIGINT. A new
// signal must go in at the same place in both.
struct SignalEntry {
   int fCode;
   const char *fName;
};

// In the order of ESignals, with the system layer's wording.
const SignalEntry kSignalMap[] = {{SIGBUS, "bus error"},
                                  {SIGSEGV, "segmentation violation"},
                                  {SIGSYS, "bad argument to system call"},
                                  {SIGPIPE, "write on a pipe with no one to read it"},
                                  {SIGILL, "illegal instruction"},
                                  {SIGABRT, "abort"},
                                  {SIGQUIT, "quit"},
                                  {SIGINT, "interrupt"},
                                  {SIGWINCH, "window size change"},
                                  {SIGALRM, "alarm clock"},
                                  {SIGCHLD, "death of a child"},
                                  {SIGURG, "urgent data arrived on an I/O channel"},
                                  {SIGFPE, "floating point exception"},
                                  {SIGTERM, "termination signal"},
                                  {SIGUSR1, "user-defined signal 1"},
                                  {SIGUSR2, "user-defined signal 2"}};
constexpr int kNSignals = sizeof(kSignalMap) / sizeof(kSignalMap[0]);

// An entry is meaningful only while gTrapped is true for the same index; it is what
// RemoveSignalHandler puts back.
struct sigaction gOldActions[kNSignals];
bool gTrapped[kNSignals] = {};
// Written inside a signal and read by the event loop, hence volatile sig_atomic_t. It is a flag,
// not a count: two arrivals before the loop looks give one notification.
volatile sig_atomic_t gPending[kNSignals] = {};

// Runs in signal context and turns the system's number back into the table index that
// DispatchSignals expects.
void UnixSigHandler(int code)
{
   for (int i = 0; i < kNSignals; ++i)
      if (kSignalMap[i].fCode == code && gSystem) gSystem->DispatchSignals(ESignals(i));
}

// Blocks the signals that remove temporaries while their list changes.
class TempListGuard {
public:
   // The old mask is saved and later restored, not simply unblocked, so guards can nest and a
   // signal the caller had blocked stays blocked. A signal arriving meanwhile waits for the
   // destructor.
   TempListGuard()
   {
      sigset_t block;
      sigemptyset(&block);
      sigaddset(&block, SIGINT);
      sigaddset(&block, SIGTERM);
      pthread_sigmask(SIG_BLOCK, &block, &fOld);
   }
   ~TempListGuard() { pthread_sigmask(SIG_SETMASK, &fOld, nullptr); }

private:
   sigset_t fOld;
};

// The temporaries of TempFileName not yet renamed or removed.
std::vector<std::string> &PendingTemps()
{
   static std::vector<std::string> temps;
   return temps;
}

// The name must be spelled exactly as TempFileName returned it; another path to the same file
// leaves the entry in place. Erasing invalidates the iterator, so the loop returns at once.
void ForgetTemp(const char *name)
{
   if (!name) return;
   TempListGuard guard;
   auto &temps = PendingTemps();
   for (auto it = temps.begin(); it != temps.end(); ++it)
      if (*it == name) {
         temps.erase(it);
         return;
      }
}

// Removes the pending temporaries and ends the process, from the signal
// itself: only calls that are safe there (unlink, write, _exit).
class TTempFileRemover : public TSignalHandler {
public:
   // The kFALSE makes the handler asynchronous, so Notify runs inside the signal and does not wait
   // for an event loop.
   explicit TTempFileRemover(ESignals sig) : TSignalHandler(sig, kFALSE) {}
   Bool_t Notify() override
   {
      for (const std::string &temp : PendingTemps()) ::unlink(temp.c_str());
      // the interactive framework's words for Ctrl+C, the signal's name else
      const char *what = GetSignal() == kSigInterrupt ? "keyboard interrupt" : TSystem::SigName(GetSignal());
      char line[128] = "\n *** Break *** ";
      // The 2 reserves room for the newline and the terminator: the prefix has 16 characters, so
      // at most 110 are added, and the newline then lands at index 126.
      std::strncat(line, what, sizeof(line) - std::strlen(line) - 2);
      std::strcat(line, "\n");
      const ssize_t ignored = ::write(STDERR_FILENO, line, std::strlen(line));
      (void)ignored;
      // Follows the shell convention: 130 for SIGINT (2) and 143 for SIGTERM (15). The kFALSE
      // skips exit handlers and static destructors, which must not run inside a signal.
      gSystem->Exit(128 + kSignalMap[GetSignal()].fCode, kFALSE);
      return kTRUE;
   }
};

void InstallTempFileRemovers()
{
   // The pointer doubles as the once-only flag. Installation waits for the first temporary file,
   // so a program that makes none keeps its own reaction to both signals. The handlers are not
   // deleted, as their destructor would unregister them.
   static TTempFileRemover *interrupt = nullptr;
   if (interrupt) return;
   interrupt = new TTempFileRemover(kSigInterrupt);
   interrupt->Add();
   (new TTempFileRemover(kSigTermination))->Add();
}
} // namespace


namespace {
// How long a wait for a file handler may keep window events waiting.
const int kGuiPollMilliSec = 10;
} // namespace

TSystem::TSystem(const char *name, const char *title)
   : TNamed(name, title), fFileHandlers(new TList), fSignalHandlers(new TList)
{
}

const char *TSystem::Getenv(const char *env) { return env ? std::getenv(env) : nullptr; }

void TSystem::Setenv(const char *name, const char *value)
{
   // A null value stores an empty string and does not remove the variable; the 1 overwrites an
   // existing value.
   if (name) ::setenv(name, value ? value : "", 1);
}

void TSystem::Unsetenv(const char *name)
{
   if (name) ::unsetenv(name);
}

// Returns null for anything but a directory; stat follows links, so a link to a directory is
// accepted. The caller must hand the result to FreeDirectory.
void *TSystem::OpenDirectory(const char *name)
{
   struct stat finfo;
   if (!name || ::stat(name, &finfo) < 0 || !S_ISDIR(finfo.st_mode)) return nullptr;
   return ::opendir(name);
}

void TSystem::FreeDirectory(void *dirp)
{
   if (dirp) ::closedir(static_cast<DIR *>(dirp));
}

// The name belongs to the directory stream and may be overwritten by the next call. Null means the
// end or an error, and "." and ".." are reported too.
const char *TSystem::GetDirEntry(void *dirp)
{
   if (!dirp) return nullptr;
   struct dirent *dp = ::readdir(static_cast<DIR *>(dirp));
   return dp ? dp->d_name : nullptr;
}

int TSystem::MakeDirectory(const char *name) { return ::mkdir(name, 0755); }

int TSystem::mkdir(const char *name, Bool_t recursive)
{
   if (!recursive) return MakeDirectory(name);
   TString path(name);
   // Creates each prefix that is missing: "a/b/c" gives "a", "a/b", then "a/b/c". Starting at 1
   // keeps a leading slash from yielding an empty part. A failure leaves the directories made so
   // far.
   for (Ssiz_t i = 1; i <= path.Length(); ++i) {
      if (i == path.Length() || path[i] == '/') {
         TString part = path(0, i);
         if (AccessPathName(part) && MakeDirectory(part) != 0) return -1;
      }
   }
   return 0;
}

const char *TSystem::WorkingDirectory()
{
   char buf[4096];
   if (!::getcwd(buf, sizeof(buf))) return nullptr;
   // The result points into this member, so the next call changes it.
   fWdpath = buf;
   return fWdpath.Data();
}

Bool_t TSystem::ChangeDirectory(const char *path) { return path && ::chdir(path) == 0; }

// The result is inverted: kTRUE means the path can not be accessed, and a null path counts as
// such.
Bool_t TSystem::AccessPathName(const char *path, EAccessMode mode)
{
   return !path || ::access(path, mode) != 0;
}

// Returns 0 on success and 1 on failure. lstat detects the link, then stat overwrites st, so the
// other fields describe the target. A dangling link gives 1 with fIsLink already set.
int TSystem::GetPathInfo(const char *path, FileStat_t &buf)
{
   struct stat st;
   if (!path || ::lstat(path, &st) != 0) return 1;
   buf.fIsLink = S_ISLNK(st.st_mode);
   if (buf.fIsLink && ::stat(path, &st) != 0) return 1;
   buf.fDev = (Long_t)st.st_dev;
   buf.fIno = (Long_t)st.st_ino;
   buf.fMode = (Int_t)st.st_mode;
   buf.fUid = (Int_t)st.st_uid;
   buf.fGid = (Int_t)st.st_gid;
   buf.fSize = (Long64_t)st.st_size;
   buf.fMtime = (Long_t)st.st_mtime;
   buf.fUrl = path;
   return 0;
}

int TSystem::Unlink(const char *name)
{
   if (!name) return -1;
   const int result = ::unlink(name);
   // The name is dropped even when unlink failed, unlike in Rename.
   ForgetTemp(name);
   return result;
}

// Trailing slashes are cut first, so "/a/b//" gives "b", while "/" stays "/". The result lives in
// fBaseName until the next call.
const char *TSystem::BaseName(const char *pathname)
{
   if (!pathname) return nullptr;
   TString p(pathname);
   while (p.Length() > 1 && p.EndsWith("/")) p.Chop();
   Ssiz_t slash = p.Last('/');
   fBaseName = slash == kNPOS || p == "/" ? p : TString(p(slash + 1, p.Length()));
   return fBaseName.Data();
}

// Trailing slashes count here, unlike in BaseName: "/a/b" gives "/a" but "/a/b/" gives "/a/b". A
// bare name gives "." and "/file" gives "/".
TString TSystem::GetDirName(const char *pathname)
{
   TString p(pathname ? pathname : "");
   Ssiz_t slash = p.Last('/');
   if (slash == kNPOS) return ".";
   if (slash == 0) return "/";
   return p(0, slash);
}

const char *TSystem::GetDynamicPath()
{
   // Built once and then kept, so later changes to LD_LIBRARY_PATH go unnoticed once the path is
   // not empty. The module directory beside the executable comes first and wins.
   if (fDynamicPath.IsNull()) {
      std::vector<char> exe(4096);
      // readlink writes no terminator, so the length n must be passed on.
      const ssize_t n = ::readlink("/proc/self/exe", exe.data(), exe.size() - 1);
      if (n > 0) fDynamicPath = GetDirName(TString(exe.data(), n)) + "/" + ROOTLITE_MODULE_DIR;
      const char *ld = Getenv("LD_LIBRARY_PATH");
      if (ld && *ld) fDynamicPath += TString(fDynamicPath.IsNull() ? "" : ":") + ld;
   }
   return fDynamicPath.Data();
}

// The name is tried as given, with no extension added. On success lib itself becomes the full path
// and the result points into it; on failure lib is unchanged.
const char *TSystem::FindDynamicLibrary(TString &lib, Bool_t quiet)
{
   const TString path = GetDynamicPath();
   Ssiz_t from = 0;
   TString dir;
   while (path.Tokenize(dir, from, ":")) {
      if (dir.IsNull()) continue;
      const TString candidate = dir + "/" + lib;
      if (!AccessPathName(candidate)) {
         lib = candidate;
         return lib.Data();
      }
   }
   if (!quiet) ::Error("TSystem::FindDynamicLibrary", "%s does not exist in %s", lib.Data(), path.Data());
   return nullptr;
}

// The caller owns the result and must free it with delete[]. An empty or null dir gives the name
// alone.
char *TSystem::ConcatFileName(const char *dir, const char *name)
{
   TString path = dir && *dir ? TString(dir) + "/" + name : TString(name);
   char *out = new char[path.Length() + 1];
   std::strcpy(out, path.Data());
   return out;
}

Bool_t TSystem::IsAbsoluteFileName(const char *dir) { return dir && dir[0] == '/'; }

Int_t TSystem::GetPid() { return ::getpid(); }

void TSystem::Sleep(UInt_t milliSec) { std::this_thread::sleep_for(std::chrono::milliseconds(milliSec)); }

void TSystem::Exit(int code, Bool_t mode)
{
   // std::exit runs exit handlers and static destructors; std::_Exit, reached only when mode is
   // false, runs neither.
   if (mode) std::exit(code);
   std::_Exit(code);
}

void TFileHandler::Add()
{
   if (gSystem) gSystem->AddFileHandler(this);
}

void TFileHandler::Remove()
{
   if (gSystem) gSystem->RemoveFileHandler(this);
}

void TSystem::AddFileHandler(TFileHandler *h)
{
   // The search keeps a handler from being listed twice and so notified twice for one event.
   if (h && !fFileHandlers->FindObject(h)) fFileHandlers->Add(h);
}

TFileHandler *TSystem::RemoveFileHandler(TFileHandler *h)
{
   return static_cast<TFileHandler *>(fFileHandlers->Remove(h));
}

Bool_t TSystem::ProcessEvents()
{
   // Runs until nothing is pending, so a file handler must consume its input: a descriptor left
   // readable is reported again and the loop goes on.
   while (DispatchOneEvent(kTRUE)) {
   }
   return kFALSE;
}

void TSystem::Run()
{
   // Cleared on entry, so a stop requested before Run has no effect. The loop also ends when
   // DispatchOneEvent returns kFALSE, as it does with neither file handlers nor a dispatcher.
   fDone = kFALSE;
   while (!fDone && DispatchOneEvent()) {
   }
}

Bool_t TSystem::DispatchOneEvent(Bool_t pendingOnly)
{
   // the synchronous signal handlers whose signal came meanwhile
   for (int sig = 0; sig < kNSignals; ++sig) {
      if (!gPending[sig]) continue;
      // Cleared before the handlers run, so that a signal arriving during Notify sets it again and
      // is served on the next call.
      gPending[sig] = 0;
      for (TObject *obj : *fSignalHandlers) {
         auto *h = static_cast<TSignalHandler *>(obj);
         if (h->GetSignal() == sig && h->IsSync() && h->IsActive()) h->Notify();
      }
   }
   if (fFileHandlers->GetSize() == 0) return fDispatcher ? fDispatcher(pendingOnly) : kFALSE;
   const Bool_t gui = fDispatcher != nullptr;
   while (true) {
      Bool_t dispatched = kFALSE;
      if (gui)
         while (fDispatcher(kTRUE)) dispatched = kTRUE;

      // Rebuilt each round because handlers may change interests or activity; both vectors share
      // one index.
      std::vector<TFileHandler *> handlers;
      std::vector<struct pollfd> fds;
      for (TObject *obj : *fFileHandlers) {
         auto *h = static_cast<TFileHandler *>(obj);
         short events = 0;
         if (h->IsActive() && h->HasReadInterest()) events |= POLLIN;
         if (h->IsActive() && h->HasWriteInterest()) events |= POLLOUT;
         if (!events) continue;
         handlers.push_back(h);
         fds.push_back({h->GetFd(), events, 0});
      }
      // With no descriptor and no windows there is nothing to wait for, and an endless poll would
      // hang.
      if (fds.empty() && !gui) return dispatched;
      // No wait when only pending events are wanted or a window event was served; 10 ms with
      // windows, so they are looked at again soon; otherwise no limit.
      const int timeout = pendingOnly || dispatched ? 0 : (gui ? kGuiPollMilliSec : -1);
      // Without descriptors poll merely sleeps, and the comma makes ready 0. An interrupted poll
      // gives -1, which skips the loop below.
      const int ready = fds.empty() ? (::poll(nullptr, 0, timeout), 0) : ::poll(fds.data(), fds.size(), timeout);
      for (size_t i = 0; ready > 0 && i < fds.size(); ++i) {
         // a handler may take others out of the list while it runs
         if (!fFileHandlers->FindObject(handlers[i])) continue;
         // Hang-up and error go to ReadNotify even for a handler that only writes, since poll
         // reports them unasked. If a descriptor is also writable, WriteNotify waits for a later
         // round.
         if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) {
            handlers[i]->ReadNotify();
            dispatched = kTRUE;
         } else if (fds[i].revents & POLLOUT) {
            handlers[i]->WriteNotify();
            dispatched = kTRUE;
         }
      }
      if (dispatched || pendingOnly) return dispatched;
   }
}

const char *TSystem::SigName(ESignals sig)
{
   return sig >= 0 && sig < kNSignals ? kSignalMap[sig].fName : "";
}

void TSignalHandler::Add()
{
   if (gSystem) gSystem->AddSignalHandler(this);
}

void TSignalHandler::Remove()
{
   if (gSystem) gSystem->RemoveSignalHandler(this);
}

void TSystem::AddSignalHandler(TSignalHandler *h)
{
   if (!h || fSignalHandlers->FindObject(h)) return;
   fSignalHandlers->Add(h);
   const int sig = h->GetSignal();
   // Trapping twice would save UnixSigHandler itself as the old action, and the original could not
   // be restored.
   if (sig < 0 || sig >= kNSignals || gTrapped[sig]) return;
   struct sigaction action;
   std::memset(&action, 0, sizeof(action));
   action.sa_handler = UnixSigHandler;
   sigemptyset(&action.sa_mask);
   // Interrupted calls such as read resume by themselves; poll still fails with EINTR.
   action.sa_flags = SA_RESTART;
   if (::sigaction(kSignalMap[sig].fCode, &action, &gOldActions[sig]) == 0) gTrapped[sig] = true;
}

TSignalHandler *TSystem::RemoveSignalHandler(TSignalHandler *h)
{
   if (!h || !fSignalHandlers->Remove(h)) return nullptr;
   // Read from the handler again, so its signal must not change while it is registered. The old
   // action returns only when no other handler shares the signal.
   const int sig = h->GetSignal();
   for (TObject *obj : *fSignalHandlers)
      if (static_cast<TSignalHandler *>(obj)->GetSignal() == sig) return h;
   if (sig >= 0 && sig < kNSignals && gTrapped[sig]) {
      ::sigaction(kSignalMap[sig].fCode, &gOldActions[sig], nullptr);
      gTrapped[sig] = false;
   }
   return h;
}

void TSystem::DispatchSignals(ESignals sig)
{
   if (sig < 0 || sig >= kNSignals) return;
   for (TObject *obj : *fSignalHandlers) {
      auto *h = static_cast<TSignalHandler *>(obj);
      if (h->GetSignal() != sig || !h->IsActive()) continue;
      if (h->IsAsync())
         h->Notify();
      else
         gPending[sig] = 1;
   }
}

// ------------------------------------------------------------ temporaries

int TSystem::Rename(const char *from, const char *to)
{
   if (!from || !to) return -1;
   const int result = ::rename(from, to);
   // Only a successful rename ends the tracking; otherwise the file still has its temporary name
   // and must stay removable.
   if (result == 0) ForgetTemp(from);
   return result;
}

int TSystem::Chmod(const char *file, UInt_t mode) { return file ? ::chmod(file, mode) : -1; }

int TSystem::Umask(Int_t mask) { return (int)::umask((mode_t)mask); }

// Describes the latest errno, so ask right after the failing call.
const char *TSystem::GetError() { return std::strerror(errno); }

const char *TSystem::TempDirectory() const
{
   const char *dir = std::getenv("TMPDIR");
   return dir && *dir ? dir : "/tmp";
}

// On entry base is a name prefix, on return the full path: "plot" with suffix ".png" and no dir or
// TMPDIR becomes "/tmp/plotXXXXXX.png" with the X's replaced. The caller closes the stream and
// ends the tracking with Rename or Unlink.
FILE *TSystem::TempFileName(TString &base, const char *dir, const char *suffix)
{
   char *path = ConcatFileName(dir ? dir : TempDirectory(), base);
   base = path;
   delete[] path;
   base += "XXXXXX";
   const int suffixLength = suffix ? (int)std::strlen(suffix) : 0;
   if (suffixLength) base += suffix;
   // mkstemp fills in the X's in place, so it needs a writable copy including the terminator.
   std::vector<char> name(base.Data(), base.Data() + base.Length() + 1);
   InstallTempFileRemovers();
   int fd;
   {
      // Creation and listing share one guard: a signal between them would leave a file that no one
      // removes.
      TempListGuard guard;
      fd = suffixLength ? ::mkstemps(name.data(), suffixLength) : ::mkstemp(name.data());
      if (fd >= 0) PendingTemps().push_back(name.data());
   }
   base = name.data();
   if (fd < 0) {
      ::SysError("TSystem::TempFileName", "%s", base.Data());
      return nullptr;
   }
   FILE *file = ::fdopen(fd, "w+");
   if (!file) {
      ::SysError("TSystem::TempFileName", "converting filedescriptor (%d)", fd);
      ::close(fd);
      // The member function, not the system call, so the name leaves the pending list too.
      Unlink(base);
   }
   return file;
}
