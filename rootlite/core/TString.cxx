/*
 * Keeps all text in one std::string and builds cutting, editing, searching, conversion and
 * printf-style formatting on it. Searches give a position or kNPOS, and a cut made from kNPOS is a
 * null TSubString, so a failed search passes through assignment, comparison and copying as
 * "nothing". A TSubString holds a reference to its string plus a start and a length, so it must
 * not outlive that string, and it does not follow later shifts of the text. Many overloads only
 * work out lengths and hand over to one worker version of Index, Replace or ReplaceAll.
 */
#include "TString.h"

#include "TRegexp.h"

#include <array>
#include <pthread.h>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <ostream>
#include <vector>

namespace {
// Formats in two passes: the first vsnprintf only measures, the second writes. A formatting error
// and an empty result both come back as an empty string.
std::string VFormat(const char *fmt, std::va_list va)
{
   // A va_list is used up by the call that reads it, so the measuring pass works on a copy and
   // leaves va for the writing pass.
   std::va_list copy;
   va_copy(copy, va);
   int n = std::vsnprintf(nullptr, 0, fmt, copy);
   va_end(copy);
   if (n <= 0) return std::string();
   std::string out(n, '\0');
   // The size n + 1 makes room for the terminator: "abc" gives n = 3, and the fourth byte written
   // is the '\0' the string already holds at out[3].
   std::vsnprintf(&out[0], n + 1, fmt, va);
   return out;
}

// Compares lower-cased bytes over the common length; when these agree the shorter text sorts
// first, so "ab" against "ABC" gives -1. The casts to unsigned char are needed because tolower is
// undefined for negative values other than EOF.
int CompareIgnoreCase(const std::string &a, const char *b, size_t nb)
{
   size_t n = std::min(a.size(), nb);
   for (size_t i = 0; i < n; ++i) {
      int ca = std::tolower((unsigned char)a[i]);
      int cb = std::tolower((unsigned char)b[i]);
      if (ca != cb) return ca < cb ? -1 : 1;
   }
   if (a.size() == nb) return 0;
   return a.size() < nb ? -1 : 1;
}
} // namespace

// ---------------------------------------------------------------- TSubString

TSubString::TSubString(const TString &s, Ssiz_t start, Ssiz_t len)
   : fStr(const_cast<TString &>(s)), fBegin(start), fExtent(len)
{
}

// Edits the owning string through Replace; a null cut leaves it untouched. The view keeps its old
// start and length even if the new text is longer or shorter.
TSubString &TSubString::operator=(const char *s)
{
   if (!IsNull()) fStr.Replace(fBegin, fExtent, s);
   return *this;
}

TSubString &TSubString::operator=(const TString &s)
{
   if (!IsNull()) fStr.Replace(fBegin, fExtent, s.Data(), s.Length());
   return *this;
}

// Copies the source text first, since both cuts may view the same string. A null source becomes an
// empty text and so deletes the target range.
TSubString &TSubString::operator=(const TSubString &s)
{
   return *this = TString(s);
}

// The index counts from the start of the cut, not of the string; the caller must keep it inside a
// cut that is not null.
char &TSubString::operator[](Ssiz_t i) { return fStr.fData[fBegin + i]; }
char TSubString::operator[](Ssiz_t i) const { return fStr.fData[fBegin + i]; }

void TSubString::ToLower()
{
   for (Ssiz_t i = 0; !IsNull() && i < fExtent; ++i)
      fStr.fData[fBegin + i] = (char)std::tolower((unsigned char)fStr.fData[fBegin + i]);
}

void TSubString::ToUpper()
{
   for (Ssiz_t i = 0; !IsNull() && i < fExtent; ++i)
      fStr.fData[fBegin + i] = (char)std::toupper((unsigned char)fStr.fData[fBegin + i]);
}

Bool_t operator==(const TSubString &s1, const char *s2)
{
   // A null cut equals a null pointer or an empty text. It has to be settled here, because kNPOS
   // used as a position would make std::string::compare throw.
   if (s1.IsNull()) return !s2 || !*s2;
   return s1.String().View().compare(s1.Start(), s1.Length(), s2 ? s2 : "") == 0;
}

// These compare text and not positions: both sides become TString copies, so a null cut equals an
// empty string.
Bool_t operator==(const TSubString &s1, const TString &s2) { return TString(s1) == s2; }
Bool_t operator==(const TSubString &s1, const TSubString &s2) { return TString(s1) == TString(s2); }
TString operator+(const TString &s1, const TSubString &s2) { return s1 + TString(s2); }
TString operator+(const TSubString &s1, const TString &s2) { return TString(s1) + s2; }
TString operator+(const TSubString &s1, const char *s2) { return TString(s1) + s2; }

std::ostream &operator<<(std::ostream &os, const TSubString &s) { return os << TString(s); }

// ---------------------------------------------------------------- TString

TString::TString(const TSubString &sub)
{
   // A null cut gives an empty string; its kNPOS start must not reach assign, which throws for a
   // position beyond the text.
   if (!sub.IsNull()) fData.assign(sub.fStr.fData, sub.fBegin, sub.fExtent);
}

TString &TString::operator=(const char *s)
{
   fData = s ? s : "";
   return *this;
}

TString &TString::operator=(char c)
{
   fData.assign(1, c);
   return *this;
}

TString &TString::operator=(const std::string &s)
{
   fData = s;
   return *this;
}

TString &TString::operator=(const TSubString &s)
{
   // The substring may view this very string: copy first.
   TString copy(s);
   fData.swap(copy.fData);
   return *this;
}

TSubString TString::operator()(Ssiz_t start, Ssiz_t len) const
{
   // A start before the text would read outside it: such a cut is empty.
   if (start >= 0 && start < Length() && len > 0) {
      // Clips at the end: start 3 and length 10 on "abcde" give length 2.
      if (start + len > Length()) len = Length() - start;
   } else {
      start = kNPOS;
      len = 0;
   }
   return TSubString(*this, start, len);
}

TSubString TString::operator()(const TRegexp &re) const { return (*this)(re, 0); }

TSubString TString::operator()(const TRegexp &re, Ssiz_t start) const
{
   Ssiz_t len = 0;
   Ssiz_t pos = re.Index(*this, &len, start);
   // The length counts only when there was a match. An empty match still gives a cut that is not
   // null, so assigning to it inserts at that position.
   return TSubString(*this, pos, pos == kNPOS ? 0 : len);
}

TSubString TString::SubString(const char *pat, Ssiz_t start, ECaseCompare cmp) const
{
   // A null pattern counts as an empty one, which Index finds at start itself as long as start is
   // not past the end.
   Ssiz_t len = pat ? (Ssiz_t)std::strlen(pat) : 0;
   Ssiz_t i = Index(pat, len, start, cmp);
   return TSubString(*this, i, i == kNPOS ? 0 : len);
}

// The integer overloads append decimal digits; only the char overload appends a character.
TString &TString::operator+=(Short_t i) { return Append(std::to_string(i).c_str()); }
TString &TString::operator+=(UShort_t i) { return Append(std::to_string(i).c_str()); }
TString &TString::operator+=(Int_t i) { return Append(std::to_string(i).c_str()); }
TString &TString::operator+=(UInt_t i) { return Append(std::to_string(i).c_str()); }
TString &TString::operator+=(Long_t i) { return Append(std::to_string(i).c_str()); }
TString &TString::operator+=(ULong_t i) { return Append(std::to_string(i).c_str()); }
TString &TString::operator+=(Long64_t i) { return Append(std::to_string(i).c_str()); }
TString &TString::operator+=(ULong64_t i) { return Append(std::to_string(i).c_str()); }

TString &TString::Append(const char *s)
{
   if (s) fData.append(s);
   return *this;
}

TString &TString::Append(const char *s, Ssiz_t n)
{
   // Copies exactly n bytes, '\0' included, so s must hold at least that many.
   if (s && n > 0) fData.append(s, n);
   return *this;
}

TString &TString::Append(const TString &s)
{
   fData.append(s.fData);
   return *this;
}

TString &TString::Append(const TString &s, Ssiz_t n)
{
   // Here n is clipped to the length of s, unlike in the pointer version.
   if (n > 0) fData.append(s.fData, 0, n);
   return *this;
}

TString &TString::Append(char c, Ssiz_t rep)
{
   if (rep > 0) fData.append(rep, c);
   return *this;
}

TString &TString::Prepend(const char *s)
{
   if (s) fData.insert(0, s);
   return *this;
}

TString &TString::Prepend(char c, Ssiz_t rep)
{
   if (rep > 0) fData.insert(0, rep, c);
   return *this;
}

TString &TString::Insert(Ssiz_t pos, const char *s)
{
   // A position equal to the length is allowed and appends. Other positions outside the text
   // change nothing, where std::string would throw.
   if (s && pos >= 0 && pos <= Length()) fData.insert(pos, s);
   return *this;
}

TString &TString::Remove(Ssiz_t pos)
{
   if (pos >= 0 && pos < Length()) fData.erase(pos);
   return *this;
}

TString &TString::Remove(Ssiz_t pos, Ssiz_t n)
{
   if (pos >= 0 && pos < Length() && n > 0) fData.erase(pos, n);
   return *this;
}

// Strip returns a view into this very string, and the assignment from a TSubString copies it
// before the contents change. If every character is stripped, the null cut leaves an empty string.
TString &TString::Remove(EStripType st, char c)
{
   *this = Strip(st, c);
   return *this;
}

TString &TString::Replace(Ssiz_t pos, Ssiz_t n, const char *s)
{
   return Replace(pos, n, s, s ? (Ssiz_t)std::strlen(s) : 0);
}

TString &TString::Replace(Ssiz_t pos, Ssiz_t n, const char *s, Ssiz_t ns)
{
   // A position equal to the length appends. A negative n counts as 0, a pure insertion:
   // Replace(2, 0, "x") turns "abcd" into "abxcd". An n reaching past the end is clipped by
   // std::string::replace.
   if (pos < 0 || pos > Length()) return *this;
   if (n < 0) n = 0;
   fData.replace(pos, n, s ? s : "", ns > 0 ? ns : 0);
   return *this;
}

TString &TString::ReplaceAll(const char *s1, Ssiz_t ls1, const char *s2, Ssiz_t ls2)
{
   // Left to right, without looking again at what was just inserted. The
   // result is built in one pass: replacing in place would move the rest of
   // the text once per match.
   if (!s1 || ls1 <= 0) return *this;
   // Pattern and replacement are copied, and fData stays unchanged until the final swap, so both
   // arguments may point into this string.
   const std::string pattern(s1, ls1);
   size_t found = fData.find(pattern);
   if (found == std::string::npos) return *this;
   const std::string replacement(s2 ? s2 : "", s2 && ls2 > 0 ? ls2 : 0);
   std::string result;
   result.reserve(fData.size());
   size_t from = 0;
   // Each round copies the text before the match, then the replacement, and resumes behind the
   // match. With "aa" replaced by "b", "aaa" matches at 0, goes on from 2 and ends as "ba".
   for (; found != std::string::npos; found = fData.find(pattern, from)) {
      result.append(fData, from, found - from);
      result += replacement;
      from = found + pattern.size();
   }
   result.append(fData, from, std::string::npos);
   fData.swap(result);
   return *this;
}

TString &TString::ReplaceAll(const char *s1, const char *s2)
{
   return ReplaceAll(s1, s1 ? (Ssiz_t)std::strlen(s1) : 0, s2, s2 ? (Ssiz_t)std::strlen(s2) : 0);
}

TString &TString::ReplaceAll(const TString &s1, const TString &s2)
{
   return ReplaceAll(s1.Data(), s1.Length(), s2.Data(), s2.Length());
}

// The mixed overloads measure both texts with strlen and stop at a '\0' byte, whereas the version
// with two TStrings uses the stored lengths.
TString &TString::ReplaceAll(const TString &s1, const char *s2) { return ReplaceAll(s1.Data(), s2); }
TString &TString::ReplaceAll(const char *s1, const TString &s2) { return ReplaceAll(s1, s2.Data()); }

TString &TString::Chop()
{
   if (!fData.empty()) fData.pop_back();
   return *this;
}

// Moves the two ends inward and returns a view without changing the string: "  ab " with kBoth
// gives start 2 and length 2. The trailing loop stops at start, so a text made only of c ends with
// both equal and gives a null cut.
TSubString TString::Strip(EStripType st, char c) const
{
   Ssiz_t end = Length();
   Ssiz_t start = 0;
   if (st & kLeading)
      while (start < end && fData[start] == c) ++start;
   if (st & kTrailing)
      while (end > start && fData[end - 1] == c) --end;
   if (end == start) return TSubString(*this, kNPOS, 0);
   return TSubString(*this, start, end - start);
}

void TString::ToLower()
{
   for (char &c : fData) c = (char)std::tolower((unsigned char)c);
}

void TString::ToUpper()
{
   for (char &c : fData) c = (char)std::toupper((unsigned char)c);
}

void TString::Form(const char *fmt, ...)
{
   std::va_list ap;
   va_start(ap, fmt);
   // The new text is complete before fData is assigned, so an argument may point into this string,
   // as in s.Form("%s!", s.Data()).
   fData = VFormat(fmt, ap);
   va_end(ap);
}

TString TString::Format(const char *fmt, ...)
{
   std::va_list ap;
   va_start(ap, fmt);
   TString s(VFormat(fmt, ap));
   va_end(ap);
   return s;
}

TString TString::Itoa(Int_t value, Int_t base)
{
   // The digit table covers bases 2 to 36; any other base gives an empty string.
   if (base < 2 || base > 36) return TString();
   const char *digits = "0123456789abcdefghijklmnopqrstuvwxyz";
   std::string out;
   // The wider type lets the smallest Int_t be negated without overflow.
   long long v = value;
   bool neg = v < 0;
   if (neg) v = -v;
   // Digits come out lowest first and are inserted at the front. The body runs at least once, so 0
   // gives "0"; -5 in base 2 gives "-101".
   do {
      out.insert(out.begin(), digits[v % base]);
      v /= base;
   } while (v);
   if (neg) out.insert(out.begin(), '-');
   return TString(out);
}

// The worker behind the text searches. A negative start counts as 0, and an empty pattern is found
// at start if that is not past the end; this is decided before pat is read, so a null pat with
// length 0 is fine.
Ssiz_t TString::Index(const char *pat, Ssiz_t patlen, Ssiz_t start, ECaseCompare cmp) const
{
   if (start < 0) start = 0;
   Ssiz_t slen = Length();
   if (slen < start + patlen) return kNPOS;
   if (patlen == 0) return start;
   if (cmp == kExact) {
      size_t pos = fData.find(pat, start, patlen);
      return pos == std::string::npos ? kNPOS : (Ssiz_t)pos;
   }
   // Ignoring case, each possible position is tried in turn, comparing lower-cased bytes until the
   // whole pattern has matched.
   for (Ssiz_t i = start; i + patlen <= slen; ++i) {
      Ssiz_t j = 0;
      while (j < patlen && std::tolower((unsigned char)fData[i + j]) == std::tolower((unsigned char)pat[j])) ++j;
      if (j == patlen) return i;
   }
   return kNPOS;
}

Ssiz_t TString::Index(const char *pat, Ssiz_t start, ECaseCompare cmp) const
{
   return Index(pat, pat ? (Ssiz_t)std::strlen(pat) : 0, start, cmp);
}

Ssiz_t TString::Index(const TString &pat, Ssiz_t start, ECaseCompare cmp) const
{
   return Index(pat.Data(), pat.Length(), start, cmp);
}

Ssiz_t TString::Index(char c, Ssiz_t start) const
{
   if (start < 0) start = 0;
   size_t pos = fData.find(c, start);
   return pos == std::string::npos ? kNPOS : (Ssiz_t)pos;
}

Ssiz_t TString::Index(const TRegexp &re, Ssiz_t start) const
{
   Ssiz_t len = 0;
   return re.Index(*this, &len, start);
}

Ssiz_t TString::Index(const TRegexp &re, Ssiz_t *extent, Ssiz_t start) const
{
   return re.Index(*this, extent, start);
}

Ssiz_t TString::First(char c) const { return Index(c, 0); }

Ssiz_t TString::First(const char *cs) const
{
   // Finds the first byte that is any one of those in cs; a null or empty set finds nothing.
   size_t pos = fData.find_first_of(cs ? cs : "");
   return pos == std::string::npos ? kNPOS : (Ssiz_t)pos;
}

Ssiz_t TString::Last(char c) const
{
   size_t pos = fData.rfind(c);
   return pos == std::string::npos ? kNPOS : (Ssiz_t)pos;
}

// A null or empty pattern is found at 0, so both count as a beginning. EndsWith accepts the empty
// pattern but not null.
Bool_t TString::BeginsWith(const char *pat, ECaseCompare cmp) const
{
   return Index(pat, pat ? (Ssiz_t)std::strlen(pat) : 0, 0, cmp) == 0;
}

Bool_t TString::EndsWith(const char *pat, ECaseCompare cmp) const
{
   if (!pat) return kFALSE;
   Ssiz_t l = (Ssiz_t)std::strlen(pat);
   // Without this test a longer pattern would give a negative start. The search then begins at the
   // only place where the pattern still fits.
   if (l > Length()) return kFALSE;
   return Index(pat, l, Length() - l, cmp) == Length() - l;
}

Int_t TString::CountChar(Int_t c) const
{
   Int_t n = 0;
   for (char ch : fData)
      if (ch == (char)c) ++n;
   return n;
}

// The result is reduced to -1, 0 or 1, and a null cs compares as an empty text.
int TString::CompareTo(const char *cs, ECaseCompare cmp) const
{
   if (!cs) cs = "";
   if (cmp == kIgnoreCase) return CompareIgnoreCase(fData, cs, std::strlen(cs));
   int r = fData.compare(cs);
   return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int TString::CompareTo(const TString &st, ECaseCompare cmp) const
{
   if (cmp == kIgnoreCase) return CompareIgnoreCase(fData, st.Data(), st.Length());
   int r = fData.compare(st.fData);
   return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Uses the same function as std::hash<TString>, so both agree. The standard promises equal values
// only within one run of the program.
ULong_t TString::Hash() const { return std::hash<std::string>()(fData); }

// "1 234,5" is read as 1234.5. Only the first comma becomes a point; reading stops at the first
// character that does not fit, and a text without a number gives 0.
Double_t TString::Atof() const
{
   std::string tmp = fData;
   size_t comma = tmp.find(',');
   if (comma != std::string::npos) tmp[comma] = '.';
   std::string compact;
   compact.reserve(tmp.size());
   for (char c : tmp)
      if (c != ' ') compact.push_back(c);
   return std::atof(compact.c_str());
}

// Spaces are dropped wherever they stand, so "12 34" gives 1234.
Int_t TString::Atoi() const
{
   std::string compact;
   compact.reserve(fData.size());
   for (char c : fData)
      if (c != ' ') compact.push_back(c);
   return std::atoi(compact.c_str());
}

Long64_t TString::Atoll() const
{
   std::string compact;
   for (char c : fData)
      if (c != ' ') compact.push_back(c);
   return std::atoll(compact.c_str());
}

// True for an empty string, unlike IsAlpha, IsAlnum, IsHex and IsDec.
Bool_t TString::IsAscii() const
{
   for (char c : fData)
      if ((unsigned char)c & 0x80) return kFALSE;
   return kTRUE;
}

Bool_t TString::IsAlpha() const
{
   if (fData.empty()) return kFALSE;
   for (char c : fData)
      if (!std::isalpha((unsigned char)c)) return kFALSE;
   return kTRUE;
}

Bool_t TString::IsAlnum() const
{
   if (fData.empty()) return kFALSE;
   for (char c : fData)
      if (!std::isalnum((unsigned char)c)) return kFALSE;
   return kTRUE;
}

Bool_t TString::IsDigit() const
{
   // Digits and blanks, at least one digit.
   bool digit = false;
   for (char c : fData) {
      if (c == ' ') continue;
      if (!std::isdigit((unsigned char)c)) return kFALSE;
      digit = true;
   }
   return digit;
}

// Applies the rules of Atof, then requires strtod to consume the whole text: "1,5e3" passes,
// "1.5x" does not. Other forms strtod knows, such as "inf" and "nan", pass too.
Bool_t TString::IsFloat() const
{
   if (IsDigit()) return kTRUE;
   TString tmp(*this);
   tmp.ReplaceAll(" ", "");
   Ssiz_t comma = tmp.Index(',');
   if (comma != kNPOS) tmp.Replace(comma, 1, ".");
   if (tmp.IsNull()) return kFALSE;
   char *end = nullptr;
   std::strtod(tmp.Data(), &end);
   return end && *end == '\0' && end != tmp.Data();
}

// Takes bare hexadecimal digits only; "0x1F" fails because of the x.
Bool_t TString::IsHex() const
{
   if (fData.empty()) return kFALSE;
   for (char c : fData)
      if (!std::isxdigit((unsigned char)c)) return kFALSE;
   return kTRUE;
}

// Takes one optional sign followed by digits. A lone sign fails, and so do blanks, which IsDigit
// allows.
Bool_t TString::IsDec() const
{
   if (fData.empty()) return kFALSE;
   size_t i = (fData[0] == '+' || fData[0] == '-') ? 1 : 0;
   if (i == fData.size()) return kFALSE;
   for (; i < fData.size(); ++i)
      if (!std::isdigit((unsigned char)fData[i])) return kFALSE;
   return kTRUE;
}

// Only spaces and tabs count, so a newline gives kFALSE; an empty string gives kTRUE.
Bool_t TString::IsWhitespace() const
{
   for (char c : fData)
      if (c != ' ' && c != '\t') return kFALSE;
   return kTRUE;
}

std::istream &TString::ReadLine(std::istream &strm, Bool_t skipWhite)
{
   fData.clear();
   // std::ws also skips newlines, so empty lines before the text are passed over. With skipWhite
   // off an empty line is returned as an empty string.
   if (skipWhite) strm >> std::ws;
   std::getline(strm, fData);
   return strm;
}

std::istream &TString::ReadToken(std::istream &strm)
{
   // Clearing first leaves the string empty if the stream has already failed.
   fData.clear();
   strm >> fData;
   return strm;
}

std::istream &TString::ReadFile(std::istream &strm)
{
   // Stream buffer iterators take the raw bytes up to the end, whitespace and newlines included.
   fData.assign(std::istreambuf_iterator<char>(strm), std::istreambuf_iterator<char>());
   return strm;
}

TString operator+(const TString &s1, const TString &s2)
{
   TString r(s1);
   return r.Append(s2);
}

TString operator+(const TString &s, const char *cs)
{
   TString r(s);
   return r.Append(cs);
}

TString operator+(const char *cs, const TString &s)
{
   TString r(cs);
   return r.Append(s);
}

TString operator+(const TString &s, char c)
{
   TString r(s);
   return r.Append(c);
}

TString operator+(char c, const TString &s)
{
   // A char argument selects the one-character constructor and not the one taking a capacity.
   TString r(c);
   return r.Append(s);
}

std::ostream &operator<<(std::ostream &os, const TString &s) { return os << s.View(); }

std::istream &operator>>(std::istream &is, TString &s) { return s.ReadToken(is); }

TString ToLower(const TString &s)
{
   TString r(s);
   r.ToLower();
   return r;
}

TString ToUpper(const TString &s)
{
   TString r(s);
   r.ToUpper();
   return r;
}

namespace {
// The buffers of one thread for Form, with the index of the one to use next.
struct FormRing {
   std::array<std::vector<char>, 32> fBuffers;
   size_t fNext = 0;
};

// The calling thread's ring, freed when the thread ends. It is held by a
// plain pointer and a thread key rather than by a thread_local object: the
// first use of such an object registers its destructor under the dynamic
// loader's lock, so a thread's first Form would wait for a library being
// loaded meanwhile by another thread (the painter, loaded ahead).
FormRing &ThreadFormRing()
{
   static thread_local FormRing *ring = nullptr;
   if (!ring) {
      // The key is created once for the whole process; each thread stores its own ring under it.
      static const pthread_key_t key = [] {
         pthread_key_t k;
         // Runs on the ending thread, so ring is that thread's own pointer. Resetting it lets a
         // Form called later in the thread's clean-up build a new ring instead of using the
         // deleted one.
         pthread_key_create(&k, [](void *r) {
            delete static_cast<FormRing *>(r);
            ring = nullptr;
         });
         return k;
      }();
      ring = new FormRing;
      // The clean-up function runs only for threads with a non-null value under the key, so
      // without this call the ring would not be freed.
      pthread_setspecific(key, ring);
   }
   return *ring;
}
} // namespace

// The returned pointer belongs to the ring: with 32 buffers, the 32nd later call on the same
// thread overwrites the text, and the end of the thread frees it.
char *Form(const char *fmt, ...)
{
   // A ring of buffers per thread, so that a few results can be used
   // together (as in Form("%s/%s", Form(...), name)).
   FormRing &ring = ThreadFormRing();
   std::vector<char> &buf = ring.fBuffers[ring.fNext];
   ring.fNext = (ring.fNext + 1) % ring.fBuffers.size();

   std::va_list ap;
   va_start(ap, fmt);
   // Formatting goes into a separate string before the buffer is touched, so an argument may even
   // be an old result held in that same buffer.
   std::string text = VFormat(fmt, ap);
   va_end(ap);
   buf.assign(text.begin(), text.end());
   buf.push_back('\0');
   return buf.data();
}

namespace {
// Whether the pattern is a class of plain characters, "[abc]" or "[abc]+"
// (no range, negation or escape): its characters and whether it matches a
// run. Such delimiters, the usual ones, are searched without a regexp.
Bool_t PlainCharClass(const TString &re, std::string &chars, Bool_t &run)
{
   const std::string p = re.Data();
   run = p.size() > 2 && p.back() == '+';
   // The index where ']' must stand: 4 for "[abc]+", giving "abc", and 2 for "[a]". For an empty
   // pattern the subtraction wraps around, so the size test has to come first in the next
   // condition.
   const std::size_t close = p.size() - (run ? 2 : 1);
   if (p.size() < 3 || p[0] != '[' || p[close] != ']' || close < 2) return kFALSE;
   chars = p.substr(1, close - 1);
   return chars.find_first_of("[]^-\\") == std::string::npos;
}
} // namespace

Bool_t TString::Tokenize(TString &tok, Ssiz_t &from, const char *delim) const
{
   tok = "";
   const Ssiz_t len = Length();
   // Ends the caller's loop, either on the kNPOS left by the last token or when a delimiter closed
   // the text. For "a," the first call gives "a" and sets from to 2, and the second returns kFALSE
   // without an empty token.
   if (len <= 0 || from > len - 1 || from < 0) return kFALSE;
   TString rdelim(delim ? delim : " ");
   // With ",", "a,,b" gives "a" and "b". The class "[,]" without '+' takes one comma at a time and
   // gives an empty token between them.
   if (rdelim.Length() == 1) rdelim = "[" + rdelim + "]+";
   Ssiz_t ext = 0;
   Ssiz_t pos = kNPOS;
   std::string chars;
   Bool_t run = kFALSE;
   if (PlainCharClass(rdelim, chars, run)) {
      const std::size_t at = fData.find_first_of(chars, std::size_t(from));
      if (at != std::string::npos) {
         const std::size_t end = run ? fData.find_first_not_of(chars, at) : at + 1;
         pos = Ssiz_t(at);
         ext = Ssiz_t((end == std::string::npos ? fData.size() : end) - at);
      }
   } else {
      pos = Index(TRegexp(rdelim), &ext, from);
   }
   // A delimiter right at from leaves tok empty but still counts as a token, so ",a" yields "" and
   // then "a".
   if (pos == kNPOS || pos > from) {
      // Without a delimiter the length comes out one too large, and the cut operator clips it at
      // the end of the text.
      const Ssiz_t last = pos != kNPOS ? pos - 1 : len;
      tok = (*this)(from, last - from + 1);
   }
   if (pos == kNPOS) {
      from = kNPOS;
      return !tok.IsNull();
   }
   from = pos + ext;
   return kTRUE;
}

// Reads the sequence length from the first byte, checks the bytes that follow, and copies the
// sequence whole or replaces one byte.
std::string ROOT::RootLite::ValidUtf8(std::string_view text)
{
   std::string out;
   out.reserve(text.size());
   // Past the end this gives 0, which is no continuation byte, so a sequence cut off by the end of
   // the text is invalid.
   const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
   for (std::size_t i = 0; i < text.size();) {
      const unsigned c = byte(i);
      std::size_t n = 0;
      unsigned lo = 0x80, hi = 0xBF; // range of the second byte
      if (c < 0x80) n = 1;
      else if (c >= 0xC2 && c <= 0xDF) n = 2;
      else if (c >= 0xE0 && c <= 0xEF) {
         n = 3;
         if (c == 0xE0) lo = 0xA0; // no overlong form
         if (c == 0xED) hi = 0x9F; // no surrogate
      } else if (c >= 0xF0 && c <= 0xF4) {
         n = 4;
         if (c == 0xF0) lo = 0x90;
         if (c == 0xF4) hi = 0x8F; // nothing beyond U+10FFFF
      }
      // n is still 0 for bytes that cannot start a sequence: stray continuation bytes, 0xC0, 0xC1
      // and those above 0xF4.
      Bool_t valid = n > 0;
      for (std::size_t k = 1; valid && k < n; ++k) {
         const unsigned b = byte(i + k);
         valid = k == 1 ? (b >= lo && b <= hi) : (b >= 0x80 && b <= 0xBF);
      }
      if (valid) {
         out.append(text.substr(i, n));
         i += n;
      } else {
         // These are the three UTF-8 bytes of U+FFFD. Only one input byte is skipped, so valid
         // text right behind is kept: E2 82 41 gives two replacements and then "A".
         out += "\xEF\xBF\xBD";
         ++i;
      }
   }
   return out;
}
