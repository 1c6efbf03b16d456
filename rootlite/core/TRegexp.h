// Regular expressions with ROOT's small syntax (^ $ . [..] [^..] * + ?),
// and the wildcard mode of file-name patterns ("*.txt", "result-evt?????.txt").
#ifndef ROOT_TRegexp
#define ROOT_TRegexp

#include "RtypesCore.h"
#include "TString.h"

#include <memory>
#include <regex>

class TRegexp {
public:
   enum EStatVal { kOK = 0, kIllegal, kNomem, kToolong };

   TRegexp(const char *re, Bool_t wildcard = kFALSE);
   TRegexp(const TString &re);
   TRegexp(const TRegexp &r) = default;
   TRegexp &operator=(const TRegexp &r) = default;
   TRegexp &operator=(const TString &re);
   TRegexp &operator=(const char *re);
   virtual ~TRegexp() = default;

   // Leftmost match that begins at or after start: its position, and its
   // length in *len; kNPOS when there is none. A leading '^' anchors at start.
   Ssiz_t Index(const TString &str, Ssiz_t *len, Ssiz_t start = 0) const;
   EStatVal Status() { return fStat; }
   const TString &GetPattern() const { return fPattern; }

   // The ROOT pattern that a wildcard pattern stands for.
   static TString MakeWildcard(const char *re);

private:
   void Compile(const char *re);

   TString fPattern;
   EStatVal fStat = kOK;
   std::shared_ptr<const std::regex> fRegex;
};

#endif
