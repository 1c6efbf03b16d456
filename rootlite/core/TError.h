// Global diagnostics: "Error in <location>: message" on standard error.
#ifndef ROOT_TError
#define ROOT_TError

#include "RtypesCore.h"
#include <cstdarg>

constexpr Int_t kUnset = -1;
constexpr Int_t kPrint = 0;
constexpr Int_t kInfo = 1000;
constexpr Int_t kWarning = 2000;
constexpr Int_t kError = 3000;
constexpr Int_t kBreak = 4000;
constexpr Int_t kSysError = 5000;
constexpr Int_t kFatal = 6000;

// Messages below this level are suppressed.
R__EXTERN Int_t gErrorIgnoreLevel;

// Where every message goes; a program may put its own handler in front of
// the default one (which applies gErrorIgnoreLevel and prints).
typedef void (*ErrorHandlerFunc_t)(Int_t level, Bool_t abort, const char *location, const char *msg);
ErrorHandlerFunc_t SetErrorHandler(ErrorHandlerFunc_t newhandler);
ErrorHandlerFunc_t GetErrorHandler();
void DefaultErrorHandler(Int_t level, Bool_t abort, const char *location, const char *msg);

void ErrorHandler(Int_t level, const char *location, const char *fmt, std::va_list va);
void Info(const char *location, const char *msgfmt, ...);
void Warning(const char *location, const char *msgfmt, ...);
void Error(const char *location, const char *msgfmt, ...);
// A break (" *** Break *** message", no location), as the framework reports
// a signal; a system error adds the text of errno: "(No space left on device)".
void Break(const char *location, const char *msgfmt, ...);
void SysError(const char *location, const char *msgfmt, ...);
void Fatal(const char *location, const char *msgfmt, ...);

#endif
