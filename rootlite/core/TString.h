// The framework's string: byte-oriented text with ROOT's cutting, searching
// and conversion rules, plus the formatting helper Form.
#ifndef ROOT_TString
#define ROOT_TString

#include "RtypesCore.h"

#include <iosfwd>
#include <string>
#include <string_view>

class TRegexp;
class TString;

// A view of a part of a TString; assigning to it replaces that part.
class TSubString {
   friend class TString;

public:
   TSubString(const TSubString &) = default;

   TSubString &operator=(const char *s);
   TSubString &operator=(const TString &s);
   TSubString &operator=(const TSubString &s);
   char &operator[](Ssiz_t i);
   char operator[](Ssiz_t i) const;
   char &operator()(Ssiz_t i) { return (*this)[i]; }

   Ssiz_t Start() const { return fBegin; }
   Ssiz_t Length() const { return fExtent; }
   Bool_t IsNull() const { return fBegin == kNPOS; }
   int operator!() const { return fBegin == kNPOS; }
   void ToLower();
   void ToUpper();
   const TString &String() const { return fStr; }

private:
   TSubString(const TString &s, Ssiz_t start, Ssiz_t len);

   TString &fStr;
   Ssiz_t fBegin;
   Ssiz_t fExtent;
};

class TString {
   friend class TSubString;

public:
   enum EStripType { kLeading = 0x1, kTrailing = 0x2, kBoth = 0x3 };
   enum ECaseCompare { kExact, kIgnoreCase };

   TString() = default;
   explicit TString(Ssiz_t capacity) { fData.reserve(capacity > 0 ? capacity : 0); }
   TString(const char *s) : fData(s ? s : "") {}
   TString(const char *s, Ssiz_t n) : fData(s ? std::string(s, n > 0 ? n : 0) : std::string()) {}
   TString(const std::string &s) : fData(s) {}
   TString(std::string_view s) : fData(s) {}
   TString(char c) : fData(1, c) {}
   TString(char c, Ssiz_t n) : fData(n > 0 ? n : 0, c) {}
   TString(const TSubString &sub);
   TString(const TString &) = default;
   TString(TString &&) noexcept = default;
   virtual ~TString() = default;

   TString &operator=(const TString &) = default;
   TString &operator=(TString &&) noexcept = default;
   TString &operator=(const char *s);
   TString &operator=(char c);
   TString &operator=(const std::string &s);
   TString &operator=(const TSubString &s);

   // Access
   const char *Data() const { return fData.c_str(); }
   operator const char *() const { return fData.c_str(); }
   Ssiz_t Length() const { return (Ssiz_t)fData.size(); }
   Ssiz_t Capacity() const { return (Ssiz_t)fData.capacity(); }
   Bool_t IsNull() const { return fData.empty(); }
   char &operator[](Ssiz_t i) { return fData[i]; }
   char operator[](Ssiz_t i) const { return fData[i]; }
   char &operator()(Ssiz_t i) { return fData[i]; }
   char operator()(Ssiz_t i) const { return fData[i]; }
   // Cut by start and length: empty when start is not inside the text or
   // the length is not positive, clipped at the end otherwise.
   TSubString operator()(Ssiz_t start, Ssiz_t len) const;
   TSubString operator()(const TRegexp &re) const;
   TSubString operator()(const TRegexp &re, Ssiz_t start) const;
   TSubString SubString(const char *pat, Ssiz_t start = 0, ECaseCompare cmp = kExact) const;
   const std::string &View() const { return fData; }

   // Appending
   TString &operator+=(const char *s) { return Append(s); }
   TString &operator+=(const TString &s) { return Append(s); }
   TString &operator+=(char c) { return Append(c); }
   TString &operator+=(Short_t i);
   TString &operator+=(UShort_t i);
   TString &operator+=(Int_t i);
   TString &operator+=(UInt_t i);
   TString &operator+=(Long_t i);
   TString &operator+=(ULong_t i);
   TString &operator+=(Long64_t i);
   TString &operator+=(ULong64_t i);
   TString &Append(const char *s);
   TString &Append(const char *s, Ssiz_t n);
   TString &Append(const TString &s);
   TString &Append(const TString &s, Ssiz_t n);
   TString &Append(char c, Ssiz_t rep = 1);
   TString &Prepend(const char *s);
   TString &Prepend(const TString &s) { return Prepend(s.Data()); }
   TString &Prepend(char c, Ssiz_t rep = 1);
   TString &Insert(Ssiz_t pos, const char *s);
   TString &Insert(Ssiz_t pos, const TString &s) { return Insert(pos, s.Data()); }

   // Changing
   TString &Remove(Ssiz_t pos);
   TString &Remove(Ssiz_t pos, Ssiz_t n);
   TString &Remove(EStripType s, char c);
   TString &Replace(Ssiz_t pos, Ssiz_t n, const char *s);
   TString &Replace(Ssiz_t pos, Ssiz_t n, const char *s, Ssiz_t ns);
   TString &Replace(Ssiz_t pos, Ssiz_t n, const TString &s) { return Replace(pos, n, s.Data(), s.Length()); }
   TString &ReplaceAll(const char *s1, const char *s2);
   TString &ReplaceAll(const TString &s1, const TString &s2);
   TString &ReplaceAll(const TString &s1, const char *s2);
   TString &ReplaceAll(const char *s1, const TString &s2);
   TString &ReplaceAll(const char *s1, Ssiz_t ls1, const char *s2, Ssiz_t ls2);
   TString &Chop();
   void Clear() { fData.clear(); }
   void Resize(Ssiz_t n) { fData.resize(n > 0 ? n : 0, ' '); }
   TSubString Strip(EStripType s = kTrailing, char c = ' ') const;
   void ToLower();
   void ToUpper();
   // Replace the contents by a printf-style formatted text.
   void Form(const char *fmt, ...)
#if defined(__GNUC__)
      __attribute__((format(printf, 2, 3)))
#endif
      ;

   // Searching: positions count from 0; kNPOS (-1) when absent.
   Ssiz_t Index(const char *pat, Ssiz_t start = 0, ECaseCompare cmp = kExact) const;
   Ssiz_t Index(const TString &pat, Ssiz_t start = 0, ECaseCompare cmp = kExact) const;
   Ssiz_t Index(const char *pat, Ssiz_t patlen, Ssiz_t start, ECaseCompare cmp) const;
   Ssiz_t Index(char c, Ssiz_t start = 0) const;
   Ssiz_t Index(const TRegexp &re, Ssiz_t start = 0) const;
   Ssiz_t Index(const TRegexp &re, Ssiz_t *extent, Ssiz_t start = 0) const;
   // The next token from position from up to the next match of the regular
   // expression delim (a single character stands for a run of it); from
   // moves past the delimiter, to kNPOS after the last token. kFALSE when
   // no token is left.
   Bool_t Tokenize(TString &tok, Ssiz_t &from, const char *delim = " ") const;
   Ssiz_t First(char c) const;
   Ssiz_t First(const char *cs) const;
   Ssiz_t Last(char c) const;
   Bool_t Contains(const char *pat, ECaseCompare cmp = kExact) const { return Index(pat, 0, cmp) != kNPOS; }
   Bool_t Contains(const TString &pat, ECaseCompare cmp = kExact) const { return Index(pat, 0, cmp) != kNPOS; }
   Bool_t Contains(const TRegexp &re) const { return Index(re, 0) != kNPOS; }
   Bool_t Contains(const TRegexp &re, Ssiz_t start) const { return Index(re, start) != kNPOS; }
   Bool_t BeginsWith(const char *pat, ECaseCompare cmp = kExact) const;
   Bool_t BeginsWith(const TString &pat, ECaseCompare cmp = kExact) const { return BeginsWith(pat.Data(), cmp); }
   Bool_t EndsWith(const char *pat, ECaseCompare cmp = kExact) const;
   Bool_t EndsWith(const TString &pat, ECaseCompare cmp = kExact) const { return EndsWith(pat.Data(), cmp); }
   Int_t CountChar(Int_t c) const;

   // Comparing: byte-wise, as memcmp.
   int CompareTo(const char *cs, ECaseCompare cmp = kExact) const;
   int CompareTo(const TString &st, ECaseCompare cmp = kExact) const;
   Bool_t EqualTo(const char *cs, ECaseCompare cmp = kExact) const { return CompareTo(cs, cmp) == 0; }
   Bool_t EqualTo(const TString &st, ECaseCompare cmp = kExact) const { return CompareTo(st, cmp) == 0; }
   ULong_t Hash() const;

   // Conversion: blanks are dropped first; Atof reads the first comma as a point.
   Double_t Atof() const;
   Int_t Atoi() const;
   Long64_t Atoll() const;
   Bool_t IsAscii() const;
   Bool_t IsAlpha() const;
   Bool_t IsAlnum() const;
   Bool_t IsDigit() const;
   Bool_t IsFloat() const;
   Bool_t IsHex() const;
   Bool_t IsDec() const;
   Bool_t IsWhitespace() const;

   // Input: a line (the '\n' is consumed, a '\r' before it is kept), a token.
   std::istream &ReadLine(std::istream &str, Bool_t skipWhite = kTRUE);
   std::istream &ReadToken(std::istream &str);
   std::istream &ReadFile(std::istream &str);

   static TString Format(const char *fmt, ...)
#if defined(__GNUC__)
      __attribute__((format(printf, 1, 2)))
#endif
      ;
   static TString Itoa(Int_t value, Int_t base);

private:
   std::string fData;
};

TString operator+(const TString &s1, const TString &s2);
TString operator+(const TString &s, const char *cs);
TString operator+(const char *cs, const TString &s);
TString operator+(const TString &s, char c);
TString operator+(char c, const TString &s);

inline Bool_t operator==(const TString &s1, const TString &s2) { return s1.View() == s2.View(); }
inline Bool_t operator==(const TString &s1, const char *s2) { return s1.View() == (s2 ? s2 : ""); }
inline Bool_t operator==(const char *s1, const TString &s2) { return s2 == s1; }
inline Bool_t operator!=(const TString &s1, const TString &s2) { return !(s1 == s2); }
inline Bool_t operator!=(const TString &s1, const char *s2) { return !(s1 == s2); }
inline Bool_t operator!=(const char *s1, const TString &s2) { return !(s2 == s1); }
inline Bool_t operator<(const TString &s1, const TString &s2) { return s1.CompareTo(s2) < 0; }
inline Bool_t operator>(const TString &s1, const TString &s2) { return s1.CompareTo(s2) > 0; }
inline Bool_t operator<=(const TString &s1, const TString &s2) { return s1.CompareTo(s2) <= 0; }
inline Bool_t operator>=(const TString &s1, const TString &s2) { return s1.CompareTo(s2) >= 0; }
inline Bool_t operator<(const TString &s1, const char *s2) { return s1.CompareTo(s2) < 0; }
inline Bool_t operator>(const TString &s1, const char *s2) { return s1.CompareTo(s2) > 0; }

Bool_t operator==(const TSubString &s1, const char *s2);
Bool_t operator==(const TSubString &s1, const TString &s2);
Bool_t operator==(const TSubString &s1, const TSubString &s2);
inline Bool_t operator==(const TString &s1, const TSubString &s2) { return s2 == s1; }
inline Bool_t operator!=(const TSubString &s1, const char *s2) { return !(s1 == s2); }
inline Bool_t operator!=(const TSubString &s1, const TString &s2) { return !(s1 == s2); }
TString operator+(const TString &s1, const TSubString &s2);
TString operator+(const TSubString &s1, const TString &s2);
TString operator+(const TSubString &s1, const char *s2);

std::ostream &operator<<(std::ostream &os, const TString &s);
std::ostream &operator<<(std::ostream &os, const TSubString &s);
std::istream &operator>>(std::istream &is, TString &s);

TString ToLower(const TString &s);
TString ToUpper(const TString &s);

// printf-style formatting into a rotating pool of buffers: the text stays
// valid until many later calls have reused its buffer.
char *Form(const char *fmt, ...)
#if defined(__GNUC__)
   __attribute__((format(printf, 1, 2)))
#endif
   ;

namespace ROOT {
namespace RootLite {
// The text with every byte that starts no valid UTF-8 sequence replaced by
// U+FFFD, so that the readers of SVG and JSON files accept it.
std::string ValidUtf8(std::string_view text);
} // namespace RootLite
} // namespace ROOT

namespace std {
template <>
struct hash<TString> {
   size_t operator()(const TString &s) const noexcept { return std::hash<std::string>()(s.View()); }
};
} // namespace std

#endif
