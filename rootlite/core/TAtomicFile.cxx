#include "TAtomicFile.h"

#include "TSystem.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

TAtomicFile::TAtomicFile(const char *name) : fName(name ? name : ""), fTarget(fName)
{
   if (fName.IsNull()) {
      fErrno = ENOENT;
      errno = fErrno;
      return;
   }
   struct stat st;
   const Bool_t exists = ::stat(fName.Data(), &st) == 0;
   char resolved[PATH_MAX];
   if (exists && ::realpath(fName.Data(), resolved)) fTarget = resolved;
   if (exists && !S_ISREG(st.st_mode)) {
      fFile = std::fopen(fTarget.Data(), "w");
      if (!fFile) fErrno = errno;
      return;
   }
   const TString dir = gSystem->GetDirName(fTarget.Data());
   // a directory that cannot take the file is refused before a temporary is
   // tried, so that only the writer speaks
   if (gSystem->AccessPathName(dir.Data(), kWritePermission)) {
      fErrno = errno;
      return;
   }
   fTemp = TString(".") + gSystem->BaseName(fTarget.Data()) + ".";
   fFile = gSystem->TempFileName(fTemp, dir.Data());
   if (!fFile) {
      fErrno = errno;
      fTemp = "";
      return;
   }
   // the permissions a plain fopen would give, or those of the file replaced
   mode_t mode;
   if (exists) {
      mode = st.st_mode & 07777;
   } else {
      const mode_t mask = ::umask(0);
      ::umask(mask);
      mode = 0666 & ~mask;
   }
   ::fchmod(::fileno(fFile), mode);
}

TAtomicFile::~TAtomicFile()
{
   if (fFile || !fTemp.IsNull()) Abandon();
}

Bool_t TAtomicFile::Write(const void *data, std::size_t size)
{
   if (!fFile || fFailed) return kFALSE;
   if (size == 0 || std::fwrite(data, 1, size, fFile) == size) return kTRUE;
   fErrno = errno ? errno : EIO;
   fFailed = kTRUE;
   return kFALSE;
}

Bool_t TAtomicFile::Commit()
{
   if (!fFile) {
      errno = fErrno ? fErrno : EBADF;
      return kFALSE;
   }
   Bool_t ok = !fFailed;
   if (ok && (std::fflush(fFile) != 0 || std::ferror(fFile))) ok = kFALSE;
   // a device or a pipe cannot be synced; a file must be on disk before it
   // takes the name
   if (ok && !fTemp.IsNull() && ::fsync(::fileno(fFile)) != 0) ok = kFALSE;
   if (!ok && !fErrno) fErrno = errno ? errno : EIO;
   FILE *file = fFile;
   fFile = nullptr;
   if (std::fclose(file) != 0 && ok) {
      fErrno = errno;
      ok = kFALSE;
   }
   if (ok && !fTemp.IsNull()) {
      if (gSystem->Rename(fTemp.Data(), fTarget.Data()) == 0)
         fTemp = "";
      else {
         fErrno = errno;
         ok = kFALSE;
      }
   }
   if (!ok) Abandon();
   errno = ok ? 0 : fErrno;
   return ok;
}

void TAtomicFile::Abandon()
{
   if (fFile) std::fclose(fFile);
   fFile = nullptr;
   if (!fTemp.IsNull()) gSystem->Unlink(fTemp.Data());
   fTemp = "";
}
