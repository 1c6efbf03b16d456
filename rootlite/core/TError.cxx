#include "TError.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

Int_t gErrorIgnoreLevel = kUnset;

namespace {
const char *LevelName(Int_t level)
{
   if (level >= kFatal) return "Fatal";
   if (level >= kSysError) return "SysError";
   if (level >= kBreak) return "*** Break ***";
   if (level >= kError) return "Error";
   if (level >= kWarning) return "Warning";
   if (level >= kInfo) return "Info";
   return "Print";
}
} // namespace

void ErrorHandler(Int_t level, const char *location, const char *fmt, std::va_list va)
{
   Int_t ignore = gErrorIgnoreLevel == kUnset ? kPrint : gErrorIgnoreLevel;
   if (level < ignore) return;

   std::va_list copy;
   va_copy(copy, va);
   int n = std::vsnprintf(nullptr, 0, fmt, copy);
   va_end(copy);
   std::vector<char> text(n > 0 ? n + 1 : 1, '\0');
   if (n > 0) std::vsnprintf(text.data(), text.size(), fmt, va);

   std::string line = LevelName(level);
   if (location && *location) {
      line += " in <";
      line += location;
      line += ">";
   }
   line += ": ";
   line += text.data();
   line += "\n";
   std::fputs(line.c_str(), stderr);
   std::fflush(stderr);
   if (level >= kFatal) std::abort();
}

#define ROOTLITE_FORWARD(level)                                              \
   std::va_list ap;                                                          \
   va_start(ap, msgfmt);                                                     \
   ErrorHandler(level, location, msgfmt, ap);                                \
   va_end(ap)

void Info(const char *location, const char *msgfmt, ...) { ROOTLITE_FORWARD(kInfo); }
void Warning(const char *location, const char *msgfmt, ...) { ROOTLITE_FORWARD(kWarning); }
void Error(const char *location, const char *msgfmt, ...) { ROOTLITE_FORWARD(kError); }
void Fatal(const char *location, const char *msgfmt, ...) { ROOTLITE_FORWARD(kFatal); }
