// An output file written whole or not at all, the one way the framework
// writes a file. The bytes go to a temporary file beside the target, made by
// TSystem::TempFileName; Commit checks every write, flushes, syncs and closes
// it, and only then renames it onto the name. A file that is not committed,
// or whose commit fails, leaves nothing behind, and a file that had the name
// before stays untouched. An interrupt or a termination meanwhile removes
// the temporary and ends the process (TSystem::TempFileName), so that no cut
// file is ever left.
//
// A name that is a device or a pipe (/dev/stdout, /dev/full) is written
// directly: there is nothing to rename onto. A symbolic link is followed:
// the file it points to is replaced, the link stays.
//
//    TAtomicFile out(name);
//    if (!out.IsOpen()) ...              // could not even start: errno says why
//    out.Write(bytes, size);              // or fprintf(out.GetFile(), ...)
//    if (!out.Commit()) ...               // nothing written: errno says why
//
// The class prints nothing: the writer reports failures in its own words.
// Program code that must stay within ROOT's API does the same with
// gSystem->TempFileName(base, dir) and gSystem->Rename(temp, name).
#ifndef ROOT_TAtomicFile
#define ROOT_TAtomicFile

#include "TString.h"

#include <cstddef>
#include <cstdio>

class TAtomicFile {
public:
   explicit TAtomicFile(const char *name);
   ~TAtomicFile();
   TAtomicFile(const TAtomicFile &) = delete;
   TAtomicFile &operator=(const TAtomicFile &) = delete;

   Bool_t IsOpen() const { return fFile != nullptr; }
   // The stream to write to; its errors are seen by Commit.
   FILE *GetFile() const { return fFile; }
   // The name the file gets when committed, as given.
   const char *GetName() const { return fName.Data(); }
   // Writes size bytes; kFALSE (and every later write refused) when they
   // could not all be written.
   Bool_t Write(const void *data, std::size_t size);
   // Marks the contents as bad: Commit then removes the file.
   void SetFailed() { fFailed = kTRUE; }
   // Completes the file under its name. kFALSE, with errno set and nothing
   // left on disk, when any write, the flush, the sync, the close or the
   // rename failed.
   Bool_t Commit();

private:
   void Abandon();

   TString fName;
   TString fTarget;      // the file replaced: the name, or the end of its links
   TString fTemp;        // empty when writing directly
   FILE *fFile = nullptr;
   Bool_t fFailed = kFALSE;
   int fErrno = 0;
};

#endif
