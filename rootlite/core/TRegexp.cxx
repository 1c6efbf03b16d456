/*
 * Runs ROOT's small regular expression syntax on std::regex. A pattern, first expanded if it is a
 * wildcard, is kept as given, translated character by character to ECMAScript and compiled; the
 * outcome is left in the status, which Index checks before it searches. Copies of a TRegexp share
 * one compiled, constant regex.
 */
#include "TRegexp.h"

#include "TError.h"

#include <cctype>
#include <cstring>

namespace {
bool IsEcmaSpecial(char c) { return std::strchr("^$\\.*+?()[]{}|/", c) != nullptr; }

void AppendLiteral(std::string &out, char c)
{
   if (IsEcmaSpecial(c)) out.push_back('\\');
   out.push_back(c);
}

// Reads a backslash escape of ROOT's syntax at re[i] (the character after
// the backslash) and returns the character it stands for.
char ReadEscape(const char *re, size_t &i)
{
   // On return i is at the last character used, so the caller's own ++i moves past the escape.
   char c = re[i];
   switch (c) {
   case 'n': return '\n';
   case 't': return '\t';
   case 's': return ' ';
   case 'b': return '\b';
   case 'r': return '\r';
   case 'f': return '\f';
   case 'e': return '\033';
   case 'x': {
      int v = 0, n = 0;
      // Takes at most two hex digits: "\x41" gives 4 * 16 + 1 = 65, 'A'. The terminating null is
      // no digit, so the loop stops at the end of the pattern.
      while (n < 2 && std::isxdigit((unsigned char)re[i + 1])) {
         char h = re[++i];
         v = v * 16 + (std::isdigit((unsigned char)h) ? h - '0' : std::tolower((unsigned char)h) - 'a' + 10);
         ++n;
      }
      return (char)v;
   }
   default:
      if (c >= '0' && c <= '7') {
         int v = c - '0', n = 1;
         // Up to three octal digits in all: "\101" gives (1 * 8 + 0) * 8 + 1 = 65.
         while (n < 3 && re[i + 1] >= '0' && re[i + 1] <= '7') {
            v = v * 8 + (re[++i] - '0');
            ++n;
         }
         return (char)v;
      }
      return c;
   }
}

// Translates ROOT's syntax to an ECMAScript pattern; false on a pattern
// that ROOT rejects (a closure with nothing before it).
bool Translate(const char *re, std::string &out)
{
   size_t n = std::strlen(re);
   // True when a closure may follow. It is false at the start, after a leading '^' and after a
   // closure, so "*a" and "a**" are refused.
   bool atomBefore = false;
   for (size_t i = 0; i < n; ++i) {
      char c = re[i];
      // '^' is an anchor only in first place and '$' only in last; elsewhere they fall to the
      // default case and match themselves.
      if (c == '^' && i == 0) {
         out += '^';
         continue;
      }
      if (c == '$' && i == n - 1) {
         out += '$';
         continue;
      }
      switch (c) {
      case '.':
         out += "[^\\n]";
         atomBefore = true;
         break;
      case '*':
      case '+':
      case '?':
         if (!atomBefore) return false;
         out += c;
         atomBefore = false;
         break;
      case '\\':
         if (i + 1 < n) {
            ++i;
            AppendLiteral(out, ReadEscape(re, i));
         } else {
            out += "\\\\";
         }
         atomBefore = true;
         break;
      case '[': {
         out += '[';
         ++i;
         if (i < n && re[i] == '^') {
            out += '^';
            ++i;
         }
         // A ']' in first place is a member of the class, not its end: "[]a]" matches ']' or 'a'.
         bool first = true;
         while (i < n && (re[i] != ']' || first)) {
            char k = re[i];
            if (k == '\\' && i + 1 < n) {
               ++i;
               k = ReadEscape(re, i);
            }
            // These have a meaning inside an ECMAScript class and are escaped; '-' is left alone
            // so that ranges such as "a-z" work.
            if (k == '\\' || k == ']' || k == '[' || k == '^') out += '\\';
            out += k;
            first = false;
            ++i;
         }
         if (i >= n) return false;
         out += ']';
         atomBefore = true;
         break;
      }
      default:
         AppendLiteral(out, c);
         atomBefore = true;
      }
   }
   return true;
}
} // namespace

TRegexp::TRegexp(const char *re, Bool_t wildcard)
{
   if (!re) re = "";
   if (wildcard) Compile(MakeWildcard(re).Data());
   else Compile(re);
}

TRegexp::TRegexp(const TString &re) { Compile(re.Data()); }

TRegexp &TRegexp::operator=(const TString &re)
{
   Compile(re.Data());
   return *this;
}

TRegexp &TRegexp::operator=(const char *re)
{
   Compile(re ? re : "");
   return *this;
}

TString TRegexp::MakeWildcard(const char *re)
{
   std::string out;
   size_t n = std::strlen(re);
   // Both ends are anchored, so a wildcard must match the whole text: "*.txt" becomes
   // "^[^/]*\.txt$". Neither '*' nor '?' crosses a '/'.
   if (n == 0 || re[0] != '^') out += '^';
   for (size_t i = 0; i < n; ++i) {
      char c = re[i];
      if (c == '*') out += "[^/]*";
      else if (c == '?') out += "[^/]";
      else if (c == '.') out += "\\.";
      else out += c;
   }
   if (n == 0 || re[n - 1] != '$') out += '$';
   return TString(out);
}

void TRegexp::Compile(const char *re)
{
   fPattern = re;
   // Drops the old regex first, so a refused pattern leaves none behind.
   fRegex.reset();
   std::string ecma;
   if (!Translate(re, ecma)) {
      fStat = kIllegal;
      return;
   }
   try {
      fRegex = std::make_shared<const std::regex>(ecma, std::regex::ECMAScript | std::regex::optimize);
      fStat = kOK;
   } catch (const std::regex_error &) {
      fStat = kIllegal;
   }
}

Ssiz_t TRegexp::Index(const TString &str, Ssiz_t *len, Ssiz_t start) const
{
   if (len) *len = 0;
   if (fStat != kOK || !fRegex) {
      ::Error("TRegexp::Index", "Bad Regular Expression");
      return kNPOS;
   }
   if (start < 0) start = 0;
   if (start > str.Length()) return kNPOS;
   const char *begin = str.Data() + start;
   const char *end = str.Data() + str.Length();
   std::cmatch m;
   if (!std::regex_search(begin, end, m, *fRegex)) return kNPOS;
   if (len) *len = (Ssiz_t)m.length(0);
   // The match position counts from start, so start is added back: "b+" in "aabb" from 1 is found
   // at 1 and gives 2.
   return start + (Ssiz_t)m.position(0);
}
