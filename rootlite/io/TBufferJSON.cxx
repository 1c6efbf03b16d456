#include "TBufferJSON.h"

#include "TAtomicFile.h"
#include "TColor.h"
#include "TList.h"
#include "TNamed.h"
#include "TObject.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include <zlib.h>

TBufferJSON::TBufferJSON(Int_t compact) : fCompact(compact < 0 ? 0 : compact) {}

/// The object and everything it points to as ROOT's JSON text; `compact`
/// as ROOT's: the units digit for the white space, the tens digit for the
/// compression of arrays (see EJsonCompact).
TString TBufferJSON::ToJSON(const TObject *obj, Int_t compact)
{
   TBufferJSON b(compact);
   b.WriteObject(obj);
   return TString(b.fOut.c_str());
}

/// Writes ToJSON(obj) to the file, as ROOT's TBufferJSON::ExportToFile,
/// whole or not at all (TAtomicFile); 0 when nothing was written.
Int_t TBufferJSON::ExportToFile(const char *filename, const TObject *obj, Option_t *option)
{
   if (!obj || !filename || !*filename) return 0;
   const Bool_t gzipped = TString(filename).EndsWith(".json.gz");
   Int_t compact = gzipped ? kNoSpaces : kNoCompact;
   if (option && *option >= '0' && *option <= '3') compact = TString(option).Atoi();
   const TString json = ToJSON(obj, compact);
   TAtomicFile out(filename);
   if (!out.IsOpen()) return 0;
   if (gzipped) {
      // zlib writes through its own descriptor; the file's stream has
      // written nothing, so the commit only syncs, closes and renames
      const int fd = ::dup(::fileno(out.GetFile()));
      gzFile gz = fd >= 0 ? gzdopen(fd, "wb") : nullptr;
      if (!gz) {
         if (fd >= 0) ::close(fd);
         return 0;
      }
      const int written = json.Length() > 0 ? gzwrite(gz, json.Data(), unsigned(json.Length())) : 0;
      if (gzclose(gz) != Z_OK || written != json.Length()) out.SetFailed();
   } else {
      out.Write(json.Data(), std::size_t(json.Length()));
   }
   return out.Commit() ? Int_t(json.Length()) : 0;
}

// ---------------------------------------------------------------- the text

void TBufferJSON::Newline()
{
   const Int_t spaces = fCompact % 10;
   if (spaces >= kNoNewLine) return;
   fOut += '\n';
   if (spaces == kNoCompact) fOut.append(std::size_t(2 * fLevel), ' ');
}

void TBufferJSON::Key(const char *name)
{
   if (!fFirst.back()) fOut += ',';
   fFirst.back() = kFALSE;
   Newline();
   fOut += '"';
   fOut += name;
   fOut += (fCompact % 10 >= kNoSpaces) ? "\":" : "\" : ";
}

/// Opens an object; JSROOT numbers every object it meets in the order of
/// the text, so each one counts, whether a TObject or a plain structure.
void TBufferJSON::BeginObject(const char *typeName, const TObject *obj)
{
   fOut += '{';
   ++fLevel;
   fFirst.push_back(kTRUE);
   if (obj) fRefs[obj] = fCount;
   ++fCount;
   if (typeName) {
      Key("_typename");
      WriteString(typeName);
   }
}

void TBufferJSON::EndObject()
{
   --fLevel;
   fFirst.pop_back();
   Newline();
   fOut += '}';
}

void TBufferJSON::BeginArray()
{
   fOut += '[';
}

void TBufferJSON::NextElement(Int_t index)
{
   if (index > 0) fOut += (fCompact % 10 >= kNoSpaces) ? "," : ", ";
}

void TBufferJSON::EndArray()
{
   fOut += ']';
}

void TBufferJSON::WriteString(const char *text)
{
   fOut += '"';
   // JSON is UTF-8: a byte that is not is written as U+FFFD
   for (char ch : ROOT::RootLite::ValidUtf8(text ? text : "")) {
      const unsigned char c = static_cast<unsigned char>(ch);
      switch (c) {
      case '"': fOut += "\\\""; break;
      case '\\': fOut += "\\\\"; break;
      case '\n': fOut += "\\n"; break;
      case '\t': fOut += "\\t"; break;
      case '\r': fOut += "\\r"; break;
      case '\b': fOut += "\\b"; break;
      case '\f': fOut += "\\f"; break;
      default:
         if (c < 0x20) {
            char code[8];
            std::snprintf(code, sizeof(code), "\\u%04x", c);
            fOut += code;
         } else {
            fOut += char(c);
         }
      }
   }
   fOut += '"';
}

// Numbers are written in their shortest form that reads back to the same
// value, so 0.005f stays 0.005 and 1 stays 1. JSON has no NaN or infinity:
// those become null, which JSROOT reads as no value.
namespace {
template <class Number>
void AppendNumber(std::string &out, Number value)
{
   if (!std::isfinite(value)) {
      out += "null";
      return;
   }
   char text[32];
   const auto res = std::to_chars(text, text + sizeof(text), value);
   out.append(text, res.ptr);
}
} // namespace

void TBufferJSON::WriteDouble(Double_t value)
{
   AppendNumber(fOut, value);
}

void TBufferJSON::WriteFloat(Float_t value)
{
   AppendNumber(fOut, value);
}

// ---------------------------------------------------------------- members

/// Bases are written in line: JSON has one object with all members.
void TBufferJSON::Base(const char *, const Body_t &body)
{
   body();
}

void TBufferJSON::Member(const char *name, Int_t value, const char *)
{
   Key(name);
   fOut += std::to_string(value);
}

void TBufferJSON::Member(const char *name, UInt_t value, const char *)
{
   Key(name);
   fOut += std::to_string(value);
}

void TBufferJSON::Member(const char *name, Short_t value, const char *)
{
   Member(name, Int_t(value));
}

void TBufferJSON::Member(const char *name, UShort_t value, const char *)
{
   Member(name, Int_t(value));
}

void TBufferJSON::Member(const char *name, Double_t value, const char *)
{
   Key(name);
   WriteDouble(value);
}

void TBufferJSON::Member(const char *name, Float_t value, const char *)
{
   Key(name);
   WriteFloat(value);
}

void TBufferJSON::Member(const char *name, Bool_t value, const char *)
{
   Key(name);
   fOut += value ? "true" : "false";
}

void TBufferJSON::Member(const char *name, const char *text)
{
   Key(name);
   WriteString(text);
}

void TBufferJSON::MemberNull(const char *name, const char *)
{
   Key(name);
   fOut += "null";
}

namespace {
const char *ArrayTypeName(const Double_t *) { return "Float64"; }
const char *ArrayTypeName(const Float_t *) { return "Float32"; }
} // namespace

/// ROOT's compressed array: {"$arr":type,"len":n} and then sections, each
/// an optional start "p", the values "v" and, for one value repeated, its
/// count "n"; zeros outside the sections are implied. Numbered keys ("p1",
/// "v1", ...) keep the sections' keys apart.
template <class Number>
void TBufferJSON::CompressedArray(const Number *values, Int_t n, const char *typeName)
{
   const Bool_t sameRuns = fCompact / 10 >= 2;
   const char *colon = (fCompact % 10 >= kNoSpaces) ? "\":" : "\" : ";
   auto key = [&](const char *base, Int_t section) {
      fOut += ',';
      fOut += '"';
      fOut += base;
      if (section > 0) fOut += std::to_string(section);
      fOut += colon;
   };
   fOut += "{\"$arr\"";
   fOut += colon + 1;
   WriteString(typeName);
   fOut += ",\"len\"";
   fOut += colon + 1;
   fOut += std::to_string(n);

   Int_t section = 0;
   Int_t pos = 0;     // where the reader stands
   Int_t i = 0;
   // Runs of this many equal values are written as value and count.
   const Int_t kMinRun = 5;
   while (i < n) {
      if (values[i] == 0) {
         ++i;
         continue;
      }
      Int_t run = 1;
      while (i + run < n && values[i + run] == values[i]) ++run;
      if (i != pos) {
         key("p", section);
         fOut += std::to_string(i);
      }
      if (sameRuns && run >= kMinRun) {
         key("v", section);
         AppendNumber(fOut, values[i]);
         key("n", section);
         fOut += std::to_string(run);
         i += run;
      } else {
         // Values up to the next long run of one value or two zeros in a row.
         Int_t end = i;
         while (end < n) {
            if (values[end] == 0 && (end + 1 >= n || values[end + 1] == 0)) break;
            Int_t same = 1;
            while (end + same < n && values[end + same] == values[end]) ++same;
            if (sameRuns && same >= kMinRun) break;
            end += same;
         }
         key("v", section);
         BeginArray();
         for (Int_t k = i; k < end; ++k) {
            NextElement(k - i);
            AppendNumber(fOut, values[k]);
         }
         EndArray();
         i = end;
      }
      pos = i;
      ++section;
   }
   fOut += '}';
}

// Each value in its own type's shortest form.
template <class Number>
void TBufferJSON::NumberArray(const char *name, const Number *values, Int_t n)
{
   Key(name);
   if (fCompact / 10 >= 1 && n > 0) {
      CompressedArray(values, n, ArrayTypeName(values));
      return;
   }
   BeginArray();
   for (Int_t i = 0; i < n; ++i) {
      NextElement(i);
      AppendNumber(fOut, values[i]);
   }
   EndArray();
}

void TBufferJSON::MemberArray(const char *name, const Double_t *values, Int_t n, const char *)
{
   NumberArray(name, values, n);
}

void TBufferJSON::MemberArray(const char *name, const Float_t *values, Int_t n, const char *)
{
   NumberArray(name, values, n);
}

void TBufferJSON::MemberVector(const char *name, const std::vector<Double_t> &values, const char *)
{
   NumberArray(name, values.data(), Int_t(values.size()));
}

/// The map as ROOT's JSON writes a map: an array of pairs, each no object
/// for JSROOT's numbering and so written without BeginObject.
void TBufferJSON::MemberParameterMap(const char *name, const std::vector<TString> &names)
{
   Key(name);
   BeginArray();
   const char *colon = (fCompact % 10 >= kNoSpaces) ? ":" : " : ";
   for (std::size_t i = 0; i < names.size(); ++i) {
      NextElement(Int_t(i));
      fOut += "{\"$pair\"";
      fOut += colon;
      WriteString("pair<TString,int,TFormulaParamOrder>");
      fOut += ",\"first\"";
      fOut += colon;
      WriteString(names[i].Data());
      fOut += ",\"second\"";
      fOut += colon;
      fOut += std::to_string(i);
      fOut += '}';
   }
   EndArray();
}

void TBufferJSON::MemberStrings(const char *name, const std::vector<TString> &texts)
{
   Key(name);
   BeginArray();
   for (std::size_t i = 0; i < texts.size(); ++i) {
      NextElement(Int_t(i));
      WriteString(texts[i].Data());
   }
   EndArray();
}

void TBufferJSON::MemberObject(const char *name, const TObject &obj)
{
   Key(name);
   BeginObject(obj.ClassName(), &obj);
   FindStreamer(obj)(*this, obj);
   EndObject();
}

void TBufferJSON::MemberPointer(const char *name, const TObject *obj, const char *, Bool_t)
{
   Key(name);
   WriteObject(obj);
}

void TBufferJSON::MemberList(const char *name, const TList &list, Bool_t withColors)
{
   Key(name);
   BeginObject(list.ClassName(), &list);
   ListMembers(list, withColors);
   EndObject();
}

/// A structure (a TAttCanvas, a TFormula): written in place, by value or
/// behind a pointer alike, counted as JSROOT counts every object.
void TBufferJSON::MemberStruct(const char *name, const char *typeName, const Body_t &body)
{
   Key(name);
   const TString type = TString(typeName).Strip(TString::kTrailing, '*');
   BeginObject(type.Data(), nullptr);
   body();
   EndObject();
}

/// An object behind a pointer: null, {"$ref":n} when it was written
/// before, else the object itself.
void TBufferJSON::WriteObject(const TObject *obj)
{
   if (!obj) {
      fOut += "null";
      return;
   }
   const auto ref = fRefs.find(obj);
   if (ref != fRefs.end()) {
      fOut += (fCompact % 10 >= kNoSpaces) ? "{\"$ref\":" : "{\"$ref\" : ";
      fOut += std::to_string(ref->second);
      fOut += '}';
      return;
   }
   BeginObject(obj->ClassName(), obj);
   FindStreamer(*obj)(*this, *obj);
   EndObject();
}

/// The members of a TList as ROOT writes a collection: its name (the class
/// name when it has none, as TCollection::GetName answers in ROOT), the
/// objects and, beside them, the option each was added with. A canvas's
/// list carries the colour table and the palette at its end, as
/// TCanvas::Streamer adds them.
void TBufferJSON::ListMembers(const TList &list, Bool_t withColors)
{
   Member("name", *list.GetName() ? list.GetName() : list.ClassName());
   std::vector<const TObjLink *> links;
   for (const TObjLink *link = list.FirstLink(); link; link = link->Next())
      if (IsWritten(link->GetObject())) links.push_back(link);
   Key("arr");
   BeginArray();
   for (std::size_t i = 0; i < links.size(); ++i) {
      NextElement(Int_t(i));
      WriteObject(links[i]->GetObject());
   }
   if (withColors) {
      NextElement(Int_t(links.size()));
      WriteColors();
   }
   EndArray();
   Key("opt");
   BeginArray();
   for (std::size_t i = 0; i < links.size(); ++i) {
      NextElement(Int_t(i));
      WriteString(links[i]->GetOption());
   }
   if (withColors)
      for (Int_t i = 0; i < 2; ++i) {
         NextElement(Int_t(links.size()) + i);
         WriteString("");
      }
   EndArray();
}

/// ROOT's "ListOfColors" (the colour table indexed by colour number, null
/// where no colour is defined) and "CurrentColorPalette" (the palette's
/// colours, references into the table), as two TObjArray.
void TBufferJSON::WriteColors()
{
   BeginObject("TObjArray", nullptr);
   Member("name", "ListOfColors");
   Key("arr");
   BeginArray();
   const Int_t highest = TColor::GetHighestIndex();
   for (Int_t i = 0; i <= highest; ++i) {
      NextElement(i);
      WriteObject(TColor::GetColorByIndex(i));
   }
   EndArray();
   EndObject();
   NextElement(1);
   BeginObject("TObjArray", nullptr);
   Member("name", "CurrentColorPalette");
   Key("arr");
   BeginArray();
   const std::vector<Int_t> &palette = TColor::GetPalette();
   for (std::size_t i = 0; i < palette.size(); ++i) {
      NextElement(Int_t(i));
      WriteObject(TColor::GetColorByIndex(palette[i]));
   }
   EndArray();
   EndObject();
}

/// The RedrawAxis request is ROOT's paint-time call kept in the list, not
/// an object of the scene.
Bool_t TBufferJSON::IsWritten(const TObject *obj)
{
   return obj && std::strcmp(obj->ClassName(), "TPadRedrawAxis") != 0;
}
