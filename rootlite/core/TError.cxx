/*
 * Formats diagnostics and passes them to one replaceable handler. Info, Warning, Error, Break and
 * Fatal go through ErrorHandler, which expands the printf-style arguments; SysError does its own
 * expansion so that it can add the errno text. Both end in the function held by CurrentHandler, at
 * first DefaultErrorHandler, which filters by level, prints and may abort.
 */
#include "TError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

Int_t gErrorIgnoreLevel = kUnset;

namespace {
const char *LevelName(Int_t level)
{
   // Levels are ranges tested from the top down, so 3500 still counts as "Error" and anything
   // below kInfo is "Print".
   if (level >= kFatal) return "Fatal";
   if (level >= kSysError) return "SysError";
   if (level >= kBreak) return "\n *** Break ***";
   if (level >= kError) return "Error";
   if (level >= kWarning) return "Warning";
   if (level >= kInfo) return "Info";
   return "Print";
}

ErrorHandlerFunc_t &CurrentHandler()
{
   static ErrorHandlerFunc_t handler = DefaultErrorHandler;
   return handler;
}
} // namespace

ErrorHandlerFunc_t SetErrorHandler(ErrorHandlerFunc_t newhandler)
{
   // Null puts the default handler back. The previous handler is returned so that a caller can
   // restore it later.
   ErrorHandlerFunc_t old = CurrentHandler();
   CurrentHandler() = newhandler ? newhandler : DefaultErrorHandler;
   return old;
}

ErrorHandlerFunc_t GetErrorHandler() { return CurrentHandler(); }

////////////////////////////////////////////////////////////////////////////////
/// Prints "Level in <location>: message" on standard error unless the
/// level is below gErrorIgnoreLevel; a fatal message aborts.

void DefaultErrorHandler(Int_t level, Bool_t abort, const char *location, const char *msg)
{
   Int_t ignore = gErrorIgnoreLevel == kUnset ? kPrint : gErrorIgnoreLevel;
   // With gErrorIgnoreLevel at 2000, an Info (1000) is dropped and a Warning (2000) is printed.
   if (level < ignore) return;
   std::string line = LevelName(level);
   if (level >= kBreak && level < kSysError) {
      line += " ";
   } else if (location && *location) {
      line += " in <";
      line += location;
      line += ">: ";
   } else {
      line += ": ";
   }
   line += msg ? msg : "";
   line += "\n";
   std::fputs(line.c_str(), stderr);
   std::fflush(stderr);
   if (abort) std::abort();
}

void ErrorHandler(Int_t level, const char *location, const char *fmt, std::va_list va)
{
   // The first pass only measures and uses up the argument list it reads, so it works on a copy
   // and leaves va for the second. For "n=%d" with 12 it gives 4, and the buffer gets 5 bytes to
   // hold the terminator; a negative result leaves an empty message.
   std::va_list copy;
   va_copy(copy, va);
   int n = std::vsnprintf(nullptr, 0, fmt, copy);
   va_end(copy);
   std::vector<char> text(n > 0 ? n + 1 : 1, '\0');
   if (n > 0) std::vsnprintf(text.data(), text.size(), fmt, va);
   CurrentHandler()(level, level >= kFatal, location, text.data());
}

// Expects the enclosing function to call its parameters location and msgfmt. As a macro it keeps
// va_start and va_end in that same function, as the language requires.
#define ROOTLITE_FORWARD(level)                                              \
   std::va_list ap;                                                          \
   va_start(ap, msgfmt);                                                     \
   ErrorHandler(level, location, msgfmt, ap);                                \
   va_end(ap)

void Info(const char *location, const char *msgfmt, ...) { ROOTLITE_FORWARD(kInfo); }
void Warning(const char *location, const char *msgfmt, ...) { ROOTLITE_FORWARD(kWarning); }
void Error(const char *location, const char *msgfmt, ...) { ROOTLITE_FORWARD(kError); }
void Break(const char *location, const char *msgfmt, ...) { ROOTLITE_FORWARD(kBreak); }
void Fatal(const char *location, const char *msgfmt, ...) { ROOTLITE_FORWARD(kFatal); }

void SysError(const char *location, const char *msgfmt, ...)
{
   // Saved first, since the formatting calls below may change errno.
   const int error = errno;
   std::va_list ap;
   va_start(ap, msgfmt);
   std::va_list copy;
   va_copy(copy, ap);
   const int n = std::vsnprintf(nullptr, 0, msgfmt, copy);
   va_end(copy);
   std::vector<char> text(n > 0 ? n + 1 : 1, '\0');
   if (n > 0) std::vsnprintf(text.data(), text.size(), msgfmt, ap);
   va_end(ap);
   const std::string msg = std::string(text.data()) + " (" + std::strerror(error) + ")";
   CurrentHandler()(kSysError, kFALSE, location, msg.c_str());
}
