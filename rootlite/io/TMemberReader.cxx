/*
 * Rebuilds histograms, graphs and lists from the decompressed bytes of a record, in two steps.
 * StreamIn has TBufferJSON::StreamMembers walk the members of a fresh object, and the callbacks it
 * makes (Base, Member, MemberArray and the like) read each value from the buffer into a map keyed
 * by prefix and member name. The fill function of the class then checks these values and sets them
 * on the object through its own methods. The read position, the current map and prefix, and the
 * tables of class and object tags are shared by all the methods. A fault is reported by Fail,
 * whose exception ends the whole read.
 */
#include "TMemberReader.h"

#include "TBufferFile.h"
#include "TBufferJSON.h"
#include "TError.h"
#include "TGraph.h"
#include "TH1D.h"
#include "TH1F.h"
#include "TH2D.h"
#include "TList.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

namespace {
using Values_t = TMemberReader::Values_t;

// A member that was not read counts as 0, so the fill functions need no test for its presence.
Double_t Num(const Values_t &v, const std::string &name)
{
   const auto it = v.find(name);
   return it == v.end() ? 0 : it->second.fNumber;
}

const char *Text(const Values_t &v, const std::string &name)
{
   const auto it = v.find(name);
   // The pointer belongs to the map's entry and is good only while that entry stays unchanged.
   return it == v.end() ? "" : it->second.fText.Data();
}

const std::vector<Double_t> &Array(const Values_t &v, const std::string &name)
{
   // Static, so that the reference returned for a missing array outlives the call.
   static const std::vector<Double_t> kNone;
   const auto it = v.find(name);
   return it == v.end() ? kNone : it->second.fArray;
}

void FillTObject(TObject &obj, const Values_t &v, const std::string &p)
{
   obj.SetUniqueID(UInt_t(Num(v, p + "fUniqueID")));
   obj.SetBit(UInt_t(Num(v, p + "fBits")));
}

void FillTNamed(TNamed &obj, const Values_t &v, const std::string &p)
{
   FillTObject(obj, v, p);
   obj.SetName(Text(v, p + "fName"));
   // The qualified call runs TNamed's own SetTitle even where a derived class overrides it, so the
   // stored title is set as it is.
   obj.TNamed::SetTitle(Text(v, p + "fTitle"));
}

// The three references are usually one object seen through its three attribute bases, as in
// FillAttributes(h, h, h, v).
void FillAttributes(TAttLine &line, TAttFill &fill, TAttMarker &marker, const Values_t &v)
{
   line.SetLineColor(Color_t(Num(v, "fLineColor")));
   line.SetLineStyle(Style_t(Num(v, "fLineStyle")));
   line.SetLineWidth(Width_t(Num(v, "fLineWidth")));
   fill.SetFillColor(Color_t(Num(v, "fFillColor")));
   fill.SetFillStyle(Style_t(Num(v, "fFillStyle")));
   marker.SetMarkerColor(Color_t(Num(v, "fMarkerColor")));
   marker.SetMarkerStyle(Style_t(Num(v, "fMarkerStyle")));
   marker.SetMarkerSize(Size_t(Num(v, "fMarkerSize")));
}

// The binning was set by the histogram; the edges of variable bins, the
// range, the title and the attributes follow.
const char *FillTAxis(TAxis &axis, const Values_t &v, const std::string &p)
{
   const Int_t nbins = Int_t(Num(v, p + "fNbins"));
   const std::vector<Double_t> &edges = Array(v, p + "fXbins");
   if (!edges.empty()) {
      // n bins have n + 1 edges: 3 bins need 4. The test comes first because Set is given only a
      // pointer and reads the edges by the bin count.
      if (edges.size() != std::size_t(nbins) + 1) return "variable bins that do not match the bin count";
      axis.Set(nbins, edges.data());
   }
   FillTNamed(axis, v, p);
   axis.SetNdivisions(Int_t(Num(v, p + "fNdivisions")));
   axis.SetAxisColor(Color_t(Num(v, p + "fAxisColor")));
   axis.SetLabelColor(Color_t(Num(v, p + "fLabelColor")));
   axis.SetLabelFont(Style_t(Num(v, p + "fLabelFont")));
   axis.SetLabelOffset(Float_t(Num(v, p + "fLabelOffset")));
   axis.SetLabelSize(Float_t(Num(v, p + "fLabelSize")));
   axis.SetTickLength(Float_t(Num(v, p + "fTickLength")));
   axis.SetTitleOffset(Float_t(Num(v, p + "fTitleOffset")));
   axis.SetTitleSize(Float_t(Num(v, p + "fTitleSize")));
   axis.SetTitleColor(Color_t(Num(v, p + "fTitleColor")));
   axis.SetTitleFont(Style_t(Num(v, p + "fTitleFont")));
   const Int_t first = Int_t(Num(v, p + "fFirst")), last = Int_t(Num(v, p + "fLast"));
   // Both zero means that no range was stored, and the axis keeps the one it has.
   if (first || last) axis.SetRange(first, last);
   return nullptr;
}

// Hands the objects over to the list, each with the option at the same index. Null entries, left
// by classes that are not rebuilt or by references, are dropped together with their options.
void TakeItems(TList &list, TMemberReader::Value &items)
{
   for (std::size_t i = 0; i < items.fItems.size(); ++i)
      if (items.fItems[i]) list.Add(items.fItems[i].release(), items.fOptions[i].Data());
}
} // namespace

/// Binning first, then the contents, then what SetBinContent changes
/// (entries, statistics).
const char *TMemberReader::FillHistogram(TH1 &h, Values_t &v)
{
   const std::vector<Double_t> &cells = Array(v, "fArray");
   {
      const Int_t nx = Int_t(Num(v, "fXaxis.fNbins")), ny = Int_t(Num(v, "fYaxis.fNbins"));
      const Int_t ncells = Int_t(Num(v, "fNcells"));
      // The y axis is tested for a one-dimensional histogram too, as its stored axis has a bin as
      // well.
      if (nx < 1 || ny < 1) return "an axis without bins";
      const Bool_t twoD = h.GetDimension() == 2;
      // Each axis has an underflow and an overflow bin: 100 bins make 102 cells, and 10 by 20 bins
      // make 12 * 22 = 264. The product is taken in doubles so that large bin counts cannot
      // overflow an Int_t.
      if (Double_t(ncells) != (twoD ? (nx + 2.0) * (ny + 2.0) : nx + 2.0) || cells.size() != std::size_t(ncells))
         return "a bin count that does not match its axes";
      const std::vector<Double_t> &sumw2 = Array(v, "fSumw2");
      // Empty means that no squared errors were stored; otherwise there is one for each cell.
      if (!sumw2.empty() && sumw2.size() != cells.size()) return "errors that do not match its bins";
      if (twoD)
         h.SetBins(nx, Num(v, "fXaxis.fXmin"), Num(v, "fXaxis.fXmax"), ny, Num(v, "fYaxis.fXmin"),
                   Num(v, "fYaxis.fXmax"));
      else
         h.SetBins(nx, Num(v, "fXaxis.fXmin"), Num(v, "fXaxis.fXmax"));
      for (auto [axis, prefix] : {std::pair<TAxis *, const char *>{h.GetXaxis(), "fXaxis."},
                                  {h.GetYaxis(), "fYaxis."}, {h.GetZaxis(), "fZaxis."}})
         if (const char *fault = FillTAxis(*axis, v, prefix)) return fault;
      FillTNamed(h, v, "");
      FillAttributes(h, h, h, v);
      for (Int_t bin = 0; bin < ncells; ++bin) h.SetBinContent(bin, cells[std::size_t(bin)]);
      // Assigned only after the loop, so that the stored errors are what remains, whatever
      // SetBinContent does to them.
      h.fSumw2 = sumw2;
      h.fContour = Array(v, "fContour");
      h.SetEntries(Num(v, "fEntries"));
      Double_t stats[TH1::kNstat] = {Num(v, "fTsumw"),  Num(v, "fTsumw2"),  Num(v, "fTsumwx"), Num(v, "fTsumwx2"),
                                     Num(v, "fTsumwy"), Num(v, "fTsumwy2"), Num(v, "fTsumwxy")};
      h.PutStats(stats);
      h.SetMaximum(Num(v, "fMaximum"));
      h.SetMinimum(Num(v, "fMinimum"));
      h.SetOption(Text(v, "fOption"));
      // The key is the one ListMembers makes when the list is read under the prefix "fFunctions.".
      if (TList *functions = h.GetListOfFunctions()) TakeItems(*functions, v["fFunctions.items"]);
      return nullptr;
   }
}

namespace {
// Gives FillHistogram the signature that Kind needs. The cast is unchecked and relies on the table
// pairing each fNew with the fill function of the same class.
template <class Hist>
const char *FillHist(TObject &obj, Values_t &v)
{
   return TMemberReader::FillHistogram(static_cast<Hist &>(obj), v);
}

const char *FillTGraph(TObject &obj, Values_t &v)
{
   auto &gr = static_cast<TGraph &>(obj);
   const Int_t n = Int_t(Num(v, "fNpoints"));
   const std::vector<Double_t> &x = Array(v, "fX"), &y = Array(v, "fY");
   // A negative count turns into a huge std::size_t here and so fails the comparison as well.
   if (x.size() != std::size_t(n) || y.size() != std::size_t(n)) return "points that do not match their count";
   FillTNamed(gr, v, "");
   FillAttributes(gr, gr, gr, v);
   gr.Set(n);
   for (Int_t i = 0; i < n; ++i) gr.SetPoint(i, x[std::size_t(i)], y[std::size_t(i)]);
   gr.SetMaximum(Num(v, "fMaximum"));
   gr.SetMinimum(Num(v, "fMinimum"));
   std::unique_ptr<TObject> &histogram = v["fHistogram"].fObject;
   // Ownership passes to the graph only if the object is a TH1F; anything else stays in the map
   // and is deleted with it.
   if (auto *frame = dynamic_cast<TH1F *>(histogram.get())) {
      histogram.release();
      gr.SetHistogram(frame);
   }
   auto *functions = dynamic_cast<TList *>(v["fFunctions"].fObject.get());
   if (functions && gr.GetListOfFunctions())
      while (TObject *f = functions->First()) {
         // The option belongs to the link, so it has to be read before Remove takes the link away.
         // Removing the function also keeps the temporary list, which owns its contents, from
         // deleting it later.
         gr.GetListOfFunctions()->Add(f, functions->FirstLink()->GetOption());
         functions->Remove(f);
      }
   return nullptr;
}

const char *FillTList(TObject &obj, Values_t &v)
{
   auto &list = static_cast<TList &>(obj);
   list.SetName(Text(v, "fName"));
   // The objects come from ReadObjectAny with no other owner, so the list must delete them.
   list.SetOwner();
   TakeItems(list, v["items"]);
   return nullptr;
}

// What is needed to rebuild a class: its exact name, a function that makes an empty object, and
// one that fills it. fFill returns null on success, or the end of an error sentence ("object of
// class TH1F has ...").
struct Kind {
   const char *fClass;
   TObject *(*fNew)();
   const char *(*fFill)(TObject &obj, Values_t &values);
};

// The table is static, so the pointer returned stays good. A new class needs a row here, and a
// fill function that looks its values up by the member names streamed.
const Kind *FindKind(const std::string &className)
{
   static const Kind kKinds[] = {
      {"TH1F", [] { return static_cast<TObject *>(new TH1F); }, &FillHist<TH1F>},
      {"TH1D", [] { return static_cast<TObject *>(new TH1D); }, &FillHist<TH1D>},
      {"TH2D", [] { return static_cast<TObject *>(new TH2D); }, &FillHist<TH2D>},
      {"TGraph", [] { return static_cast<TObject *>(new TGraph); }, &FillTGraph},
      {"TList", [] { return static_cast<TObject *>(new TList); }, &FillTList},
   };
   for (const Kind &kind : kKinds)
      if (className == kind.fClass) return &kind;
   return nullptr;
}
} // namespace

TMemberReader::TMemberReader(const std::string &buffer, Int_t tagOffset) : fBuffer(buffer), fTagOffset(tagOffset) {}

TMemberReader::~TMemberReader() = default;

Bool_t TMemberReader::CanRead(const char *className)
{
   return FindKind(className) != nullptr;
}

// Reads the record's outermost object, which has no class tag in front: the class comes from the
// key. The caller owns the result.
TObject *TMemberReader::ReadObject(const char *className)
{
   const Kind *kind = FindKind(className);
   if (!kind) {
      Error("TKey::ReadObj", "Cannot create new object of class %s", className);
      return nullptr;
   }
   std::unique_ptr<TObject> obj(kind->fNew());
   try {
      Values_t values;
      StreamIn(*obj, values, "");
      if (const char *fault = kind->fFill(*obj, values))
         Fail("TBufferFile::ReadClassBuffer", "object of class %s has %s", className, fault);
   } catch (const Failure &) {
      // Fail has already reported the error. The half-built object and whatever is still in the
      // map are freed by their owners.
      return nullptr;
   }
   return obj.release();
}

// Never returns: it reports the error, then throws Failure, so callers need no code for the case
// after it.
void TMemberReader::Fail(const char *location, const char *fmt, ...)
{
   std::va_list va;
   va_start(va, fmt);
   ErrorHandler(kError, location, fmt, va);
   va_end(va);
   throw Failure{};
}

// Lets code outside the class use the reading methods without handling Failure itself. Other
// exceptions pass through.
Bool_t TMemberReader::Guard(const std::function<void()> &body)
{
   try {
      body();
   } catch (const Failure &) {
      return kFALSE;
   }
   return kTRUE;
}

void TMemberReader::Need(std::size_t n)
{
   // Comparing with what remains, rather than adding n to fPos, cannot overflow. It relies on fPos
   // never being beyond the end, which is why byte counts are tested before fPos moves by them.
   if (n > fBuffer.size() - fPos)
      Fail("TBufferFile::CheckCount", "buffer offset too large (larger than %d)", Int_t(fBuffer.size()));
}

UInt_t TMemberReader::ReadUInt()
{
   Need(4);
   const UInt_t value = TBufferFile::ReadBig(fBuffer, fPos, 4);
   fPos += 4;
   return value;
}

UShort_t TMemberReader::ReadUShort()
{
   Need(2);
   const UShort_t value = UShort_t(TBufferFile::ReadBig(fBuffer, fPos, 2));
   fPos += 2;
   return value;
}

UChar_t TMemberReader::ReadUChar()
{
   Need(1);
   return static_cast<UChar_t>(fBuffer[fPos++]);
}

Double_t TMemberReader::ReadDouble()
{
   Need(8);
   const ULong64_t bits = ULong64_t(TBufferFile::ReadSeek(fBuffer, fPos, kTRUE));
   fPos += 8;
   Double_t value;
   // Copies the bit pattern; a cast would convert the integer's value instead.
   std::memcpy(&value, &bits, sizeof(value));
   return value;
}

Long64_t TMemberReader::ReadLong64()
{
   Need(8);
   const Long64_t value = TBufferFile::ReadSeek(fBuffer, fPos, kTRUE);
   fPos += 8;
   return value;
}

void TMemberReader::SkipCounted()
{
   const UInt_t count = ReadUInt();
   // A flag bit marks the word as a byte count. The count does not include its own four bytes, so
   // it is applied from the position after them.
   if (!(count & TBufferFile::kByteCountMask)) Fail("TBufferFile::ReadVersion", "no byte count where one belongs");
   Need(count & ~TBufferFile::kByteCountMask);
   fPos += count & ~TBufferFile::kByteCountMask;
}

// Steps over an object of any class and returns its class name, or an empty string for a null
// pointer or a reference, which have no body to skip.
std::string TMemberReader::SkipObjectAny()
{
   const UInt_t tag = ReadUInt();
   if (tag == 0 || !(tag & TBufferFile::kByteCountMask)) return std::string();
   const std::size_t end = fPos + (tag & ~TBufferFile::kByteCountMask);
   if (end > fBuffer.size())
      Fail("TBufferFile::CheckCount", "buffer offset too large (larger than %d)", Int_t(fBuffer.size()));
   // The class name has to be read even though the body is skipped, because a later object may
   // refer to this class tag.
   std::string className = ReadClassTag(end);
   fPos = end;
   return className;
}

/// A class tag: the class's name on its first use, later a reference.
std::string TMemberReader::ReadClassTag(std::size_t end)
{
   // Taken before the tag is read, since a class is known by the position of its tag. With a key
   // of 60 bytes and the tag at position 20, the number is 80 + kMapOffset, and a later reference
   // holds this number with kClassMask set.
   const UInt_t classTag = UInt_t(fTagOffset) + UInt_t(fPos) + TBufferFile::kMapOffset;
   const UInt_t clTag = ReadUInt();
   if (clTag == TBufferFile::kNewClassTag) {
      const std::size_t nul = fBuffer.find('\0', fPos);
      // The terminating zero must lie inside the object; otherwise the name would take in bytes of
      // whatever follows.
      if (nul == std::string::npos || nul >= end)
         Fail("TBufferFile::ReadClass", "class name runs past the object's end");
      std::string className = fBuffer.substr(fPos, nul - fPos);
      fPos = nul + 1;
      fClassTags[classTag] = className;
      return className;
   }
   const auto known = fClassTags.find(clTag & ~TBufferFile::kClassMask);
   if (!(clTag & TBufferFile::kClassMask) || known == fClassTags.end())
      Fail("TBufferFile::ReadClass", "got wrong class tag: %u", clTag);
   return known->second;
}

Float_t TMemberReader::ReadFloat()
{
   const UInt_t bits = ReadUInt();
   Float_t value;
   std::memcpy(&value, &bits, sizeof(value));
   return value;
}

TString TMemberReader::ReadTString()
{
   TString text;
   if (!TBufferFile::ReadString(fBuffer, fPos, text))
      Fail("TBufferFile::ReadTString", "string longer than the buffer (larger than %d)", Int_t(fBuffer.size()));
   return text;
}

// Returns the position where the object must end, or 0 when it has no byte count. A counted end is
// at least 4, so 0 cannot be mistaken for one.
std::size_t TMemberReader::ReadVersion(const char *className, Bool_t withCount)
{
   std::size_t end = 0;
   if (withCount) {
      const UInt_t count = ReadUInt();
      if (!(count & TBufferFile::kByteCountMask))
         Fail("TBufferFile::ReadVersion", "no byte count for an object of class %s", className);
      end = fPos + (count & ~TBufferFile::kByteCountMask);
      if (end > fBuffer.size())
         Fail("TBufferFile::CheckCount", "buffer offset too large (larger than %d)", Int_t(fBuffer.size()));
   }
   const Version_t version = Version_t(ReadUShort());
   // With a null className any version is accepted. Otherwise it must equal the version that
   // TBufferJSON streams, because the members are read in that layout and an older one would be
   // misread.
   const Version_t known = className ? TBufferJSON::ClassVersion(className) : version;
   if (version != known)
      Fail("TBufferFile::ReadClassBuffer", "Could not find the StreamerInfo for version %d of the class %s", version,
           className);
   return end;
}

// Shows that the layout walked matches the bytes stored: stopping short of the end is as much an
// error as passing it.
void TMemberReader::CheckByteCount(std::size_t end, const char *className)
{
   if (end == 0 || fPos == end) return;
   Fail("TBufferFile::CheckByteCount", "object of class %s read too %s bytes: %d instead of %d", className,
        fPos < end ? "few" : "many", Int_t(fPos), Int_t(end));
}

// The entry for a member under the current prefix, made if missing. With prefix "fXaxis." and name
// "fNbins" it is "fXaxis.fNbins", the key FillHistogram looks up.
TMemberReader::Value &TMemberReader::Put(const char *name)
{
   return (*fValues)[fPrefix + name];
}

Double_t TMemberReader::Counter(const char *counter) const
{
   // Looks only at values already read under the same prefix, so a counter has to be streamed
   // before its array.
   const auto it = fValues->find(fPrefix + counter);
   return it == fValues->end() ? 0 : it->second.fNumber;
}

// Reads one object with its version header into values. obj supplies the class and the order of
// its members; the callbacks ignore the current values they are handed.
void TMemberReader::StreamIn(TObject &obj, Values_t &values, const std::string &prefix)
{
   // Objects nest, and an inner one may use another map or prefix, so the outer ones are put back
   // before the enclosing object goes on.
   Values_t *const outer = fValues;
   const std::string outerPrefix = fPrefix;
   fValues = &values;
   fPrefix = prefix;
   const std::size_t end = ReadVersion(obj.ClassName(), kTRUE);
   TBufferJSON::StreamMembers(*this, obj);
   CheckByteCount(end, obj.ClassName());
   fValues = outer;
   fPrefix = outerPrefix;
}

// Reads a pointer in one of three forms: 0 is null, a tag without the count flag refers to an
// earlier object, and a byte count starts a new one. Only a new object is returned, and the caller
// owns it; an earlier one is given through ref, without ownership.
std::unique_ptr<TObject> TMemberReader::ReadObjectAny(TObject *&ref)
{
   ref = nullptr;
   // An object is known by the position of its byte count, so this is noted before anything is
   // read.
   const std::size_t start = fPos;
   const UInt_t tag = ReadUInt();
   if (tag == 0) return nullptr;
   if (!(tag & TBufferFile::kByteCountMask)) {
      const auto known = fObjectTags.find(tag);
      if (known == fObjectTags.end())
         Fail("TBufferFile::ReadObjectAny", "reference to an object not read before (tag %u)", tag);
      ref = known->second;
      return nullptr;
   }
   const std::size_t end = fPos + (tag & ~TBufferFile::kByteCountMask);
   if (end > fBuffer.size())
      Fail("TBufferFile::CheckCount", "buffer offset too large (larger than %d)", Int_t(fBuffer.size()));
   const std::string className = ReadClassTag(end);
   const UInt_t objectTag = UInt_t(fTagOffset) + UInt_t(start) + TBufferFile::kMapOffset;
   const Kind *kind = FindKind(className);
   if (!kind) {
      // A class not rebuilt here: skipped whole by its byte count.
      fObjectTags[objectTag] = nullptr;
      fPos = end;
      return nullptr;
   }
   std::unique_ptr<TObject> obj(kind->fNew());
   // Entered before the members are read, so that a member can refer back to the object that
   // contains it.
   fObjectTags[objectTag] = obj.get();
   // A map of its own, so its fName and the rest do not overwrite those of the enclosing object.
   Values_t values;
   StreamIn(*obj, values, "");
   if (const char *fault = kind->fFill(*obj, values))
      Fail("TBufferFile::ReadClassBuffer", "object of class %s has %s", className.c_str(), fault);
   CheckByteCount(end, className.c_str());
   return obj;
}

// ---------------------------------------------------------------- members

void TMemberReader::Base(const char *className, const Body_t &body)
{
   // The TArray classes have no version header, only the length and the values.
   if (std::strncmp(className, "TArray", 6) == 0) {
      body();
      return;
   }
   const Bool_t isTObject = std::strcmp(className, "TObject") == 0;
   // TObject has a version but no byte count; the end is then 0 and CheckByteCount has nothing to
   // test.
   const std::size_t end = ReadVersion(className, !isTObject);
   body();
   CheckByteCount(end, className);
}

void TMemberReader::Member(const char *name, Int_t, const char *)
{
   // The cast restores the sign: the bits 0xFFFFFFFF become -1, not 4294967295. A double holds
   // each 32-bit integer exactly.
   Put(name).fNumber = Int_t(ReadUInt());
}

void TMemberReader::Member(const char *name, UInt_t, const char *)
{
   Put(name).fNumber = ReadUInt();
}

void TMemberReader::Member(const char *name, Short_t, const char *)
{
   Put(name).fNumber = Short_t(ReadUShort());
}

void TMemberReader::Member(const char *name, UShort_t, const char *)
{
   Put(name).fNumber = ReadUShort();
}

void TMemberReader::Member(const char *name, Double_t, const char *)
{
   Put(name).fNumber = ReadDouble();
}

void TMemberReader::Member(const char *name, Float_t, const char *)
{
   Put(name).fNumber = ReadFloat();
}

void TMemberReader::Member(const char *name, Bool_t, const char *)
{
   Put(name).fNumber = ReadUChar() != 0;
}

void TMemberReader::Member(const char *name, const char *)
{
   Put(name).fText = ReadTString();
}

/// A TArray: its length, then the values; a C array: whether it exists,
/// then as many values as its counter says. Floats are kept as doubles.
void TMemberReader::ReadArray(const char *name, const char *counter, Bool_t floats)
{
   const Double_t n = counter ? (ReadUChar() ? Counter(counter) : 0) : Int_t(ReadUInt());
   // Tested before the resize, so a corrupt length cannot ask for more memory than the buffer
   // accounts for: 10 doubles need 80 bytes still unread.
   if (n < 0 || n * (floats ? 4 : 8) > Double_t(fBuffer.size() - fPos))
      Fail("TBufferFile::ReadFastArray", "array %s of %g values longer than the buffer", name, n);
   std::vector<Double_t> &values = Put(name).fArray;
   values.resize(std::size_t(n));
   for (Double_t &value : values) value = floats ? ReadFloat() : ReadDouble();
}

// The length comes from the buffer; the pointer and size of the fresh object's own array are not
// used.
void TMemberReader::MemberArray(const char *name, const Double_t *, Int_t, const char *counter)
{
   ReadArray(name, counter, kFALSE);
}

void TMemberReader::MemberArray(const char *name, const Float_t *, Int_t, const char *counter)
{
   ReadArray(name, counter, kTRUE);
}

void TMemberReader::MemberVector(const char *name, const std::vector<Double_t> &, const char *type)
{
   const std::size_t end = ReadVersion(nullptr, kTRUE);
   const Int_t n = Int_t(ReadUInt());
   // An empty collection may be of any type, as there is nothing to interpret. Elements are read
   // as 8-byte doubles, so a collection with values must be a vector<double>.
   if (n < 0 || (n > 0 && std::strcmp(type, "vector<double>") != 0) || Double_t(n) * 8 > Double_t(end - fPos))
      Fail("TBufferFile::ReadFastArray", "collection %s of %d values does not fit its byte count", name, n);
   std::vector<Double_t> &values = Put(name).fArray;
   values.resize(std::size_t(n));
   for (Double_t &value : values) value = ReadDouble();
   CheckByteCount(end, type);
}

void TMemberReader::MemberStrings(const char *name, const std::vector<TString> &)
{
   const std::size_t end = ReadVersion(nullptr, kTRUE);
   const Int_t n = Int_t(ReadUInt());
   // Even an empty string takes one byte for its length, so n strings need at least n bytes.
   if (n < 0 || Double_t(n) > Double_t(end - fPos))
      Fail("TBufferFile::ReadFastArray", "collection %s of %d strings does not fit its byte count", name, n);
   Value &value = Put(name);
   // The strings are kept in fOptions, the list of strings that a Value has.
   for (Int_t i = 0; i < n; ++i) value.fOptions.push_back(ReadTString());
   CheckByteCount(end, "vector<string>");
}

void TMemberReader::MemberParameterMap(const char *name, const std::vector<TString> &)
{
   const std::size_t end = ReadVersion(nullptr, kTRUE);
   const Int_t n = Int_t(ReadUInt());
   // A pair takes at least 5 bytes: one for the string's length and four for the integer.
   if (n < 0 || Double_t(n) * 5 > Double_t(end - fPos))
      Fail("TBufferFile::ReadFastArray", "collection %s of %d pairs does not fit its byte count", name, n);
   Value &value = Put(name);
   for (Int_t i = 0; i < n; ++i) {
      value.fOptions.push_back(ReadTString());
      // The integer is read only to move past it; just the names are kept.
      ReadUInt();
   }
   CheckByteCount(end, "map<TString,int,TFormulaParamOrder>");
}

void TMemberReader::MemberNull(const char *name, const char *)
{
   TObject *ref = nullptr;
   // An object stored here is read and kept all the same. ref is dropped, so a reference leaves
   // the member null.
   Put(name).fObject = ReadObjectAny(ref);
}

void TMemberReader::MemberObject(const char *name, const TObject &obj)
{
   // An embedded object has no class tag. Its values go into the same map under a longer prefix,
   // as "fXaxis.fNbins" does.
   StreamIn(const_cast<TObject &>(obj), *fValues, fPrefix + name + ".");
}

void TMemberReader::MemberPointer(const char *name, const TObject *obj, const char *, Bool_t preallocated)
{
   // A preallocated pointer is stored like an embedded object, with neither tag nor null form; any
   // other goes through ReadObjectAny.
   if (!preallocated) {
      TObject *ref = nullptr;
      Put(name).fObject = ReadObjectAny(ref);
      return;
   }
   TList empty;
   // Without an object to give the layout, an empty TList stands in, so a null obj is right only
   // for a list.
   StreamIn(obj ? const_cast<TObject &>(*obj) : empty, *fValues, fPrefix + name + ".");
}

void TMemberReader::MemberList(const char *name, const TList &list, Bool_t withColors)
{
   const std::string outer = fPrefix;
   // The members go under this prefix ("fFunctions.items"), which is put back at the end for the
   // members that follow.
   fPrefix += std::string(name) + ".";
   const std::size_t end = ReadVersion("TList", kTRUE);
   ListMembers(list, withColors);
   CheckByteCount(end, "TList");
   fPrefix = outer;
}

void TMemberReader::MemberStruct(const char *name, const char *typeName, const Body_t &body)
{
   // A type name ending in '*' is stored as a pointer, with a byte count and a class tag in front.
   // The name must not be empty.
   const Bool_t pointer = typeName[std::strlen(typeName) - 1] == '*';
   std::size_t outerEnd = 0;
   if (pointer) {
      const UInt_t count = ReadUInt();
      // A null pointer: no value is stored, and the fill functions see zeros and empty arrays.
      if (count == 0) return;
      outerEnd = fPos + (count & ~TBufferFile::kByteCountMask);
      if (outerEnd > fBuffer.size())
         Fail("TBufferFile::CheckCount", "buffer offset too large (larger than %d)", Int_t(fBuffer.size()));
      // The name is not needed, but the call moves past the tag and records the class for later
      // references.
      ReadClassTag(outerEnd);
   }
   const std::string outer = fPrefix;
   fPrefix += std::string(name) + ".";
   const std::size_t end = ReadVersion(nullptr, kTRUE);
   body();
   CheckByteCount(end, typeName);
   // For a struct held by value outerEnd is still 0, and this test does nothing.
   CheckByteCount(outerEnd, typeName);
   fPrefix = outer;
}

/// As TList::Streamer reads: the TObject part, the name, the count, then
/// each object with its option.
void TMemberReader::ListMembers(const TList &, Bool_t)
{
   // The zeros only select the UInt_t overload of Member; the values come from the buffer.
   Base("TObject", [&] {
      Member("fUniqueID", UInt_t(0));
      Member("fBits", UInt_t(0));
   });
   Put("fName").fText = ReadTString();
   const Int_t n = Int_t(ReadUInt());
   // An entry takes at least 5 bytes, four for the object's tag and one for the length of its
   // option, so 100 entries need 500.
   if (n < 0 || Double_t(n) * 5 > Double_t(fBuffer.size() - fPos))
      Fail("TList::Streamer", "list of %d objects longer than the buffer", n);
   // The reference holds through the loop, because ReadObjectAny reads each object into another
   // map.
   Value &items = Put("items");
   for (Int_t i = 0; i < n; ++i) {
      TObject *ref = nullptr;
      // Null results are stored too, so that fItems and fOptions keep the same index for
      // TakeItems.
      items.fItems.push_back(ReadObjectAny(ref));
      items.fOptions.push_back(ReadTString());
   }
}
