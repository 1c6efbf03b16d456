/*
 * Keeps a ROOT file whole in memory, in fData, for writing and for reading alike. When writing,
 * the constructor reserves room for the header and top directory, WriteTObject and WriteRecord
 * append one record after another, and Close adds the StreamerInfo, key list and free segment
 * records, fills the reserved room and hands the bytes to a TAtomicFile. When reading, ReadFile
 * loads the bytes and builds the keys, and ReadObjectBuffer unpacks an object's data only when
 * asked. fKeys holds the records the directory lists, fRecords the others. Nothing written reaches
 * the file's final name before Close.
 */
#include "TFile.h"

#include "TAtomicFile.h"
#include "TBufferFile.h"
#include "TBufferJSON.h"
#include "TError.h"
#include "TList.h"
#include "TROOT.h"
#include "TSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <future>
#include <iostream>
#include <random>

#include <zlib.h>

namespace {
// ROOT's compression blocks hold at most this many bytes each.
constexpr std::size_t kMaxZipBuf = 0xffffff;
// ROOT's ZLIB block header: "ZL", the method, two three-byte lengths.
constexpr std::size_t kZipHeader = 9;
// Deflate makes at most this many bytes of each compressed byte.
constexpr std::size_t kMaxDeflateRatio = 1032;
// Objects this small are never compressed (TKey::TKey).
constexpr std::size_t kMinZip = 256;
constexpr Version_t kDirectoryVersion = 5;
// The bytes that follow the name and title: version 2, two dates 8, two lengths 8, three seeks 12,
// UUID version 2, UUID 16 and padding 12 make 60. With 8-byte seeks the seeks take 24 and there is
// no padding, again 60.
constexpr Int_t kDirectoryRecord = 60; // TDirectoryFile::Sizeof

// Functions that write a class's objects themselves (TTree), by class name.
std::vector<std::pair<TString, TFile::Writer_t>> &Writers()
{
   // Being local to the function, the table is built on the first call, so other sources may
   // register during their own static initialization, in whatever order that runs.
   static std::vector<std::pair<TString, TFile::Writer_t>> writers;
   return writers;
}

std::vector<std::pair<TString, TFile::Reader_t>> &Readers()
{
   static std::vector<std::pair<TString, TFile::Reader_t>> readers;
   return readers;
}
} // namespace

TFile::TFile() : fKeys(new TList), fRecords(new TList) {}

// Any failure leaves a zombie that is not open; the later steps are skipped by an early return.
// The option's case does not matter, and an empty or null one means READ.
TFile::TFile(const char *fname, Option_t *option, const char *ftitle, Int_t compress)
   : TDirectory(fname, ftitle), fOption(option ? option : ""), fCompress(compress), fKeys(new TList),
     fRecords(new TList)
{
   fOption.ToUpper();
   if (fOption == "") fOption = "READ";
   if (fOption == "CREATE") fOption = "NEW";
   if (!fname || !*fname) {
      Error("TFile", "file name is not specified");
      fZombie = kTRUE;
      return;
   }
   if (fOption == "READ") {
      fZombie = !ReadFile();
      fOpen = !fZombie;
      // Only a file that was read successfully becomes the current directory; a failed one leaves
      // gDirectory as it was.
      if (fOpen) cd();
      return;
   }
   if (fOption != "RECREATE" && fOption != "NEW") {
      Error("TFile", "option %s is not supported for file %s", fOption.Data(), fname);
      fZombie = kTRUE;
      return;
   }
   // AccessPathName returns false when the path can be accessed, so the negation means that the
   // file exists.
   if (fOption == "NEW" && !gSystem->AccessPathName(fname)) {
      Error("TFile", "file %s already exists", fname);
      fZombie = kTRUE;
      return;
   }
   // The file is made whole at Close; its temporary, made now, proves
   // that the directory can take it.
   fOut = std::make_unique<TAtomicFile>(fname);
   if (!fOut->IsOpen()) {
      Error("TFile", "file %s can not be opened for writing (%s)", fname, std::strerror(errno));
      fZombie = kTRUE;
      return;
   }
   // Replaces the raw value set in the initializer list, so that the header written at Close names
   // an algorithm this code can produce. A file being read takes its setting from its own header
   // instead.
   SetCompressionSettings(compress);
   fWritable = kTRUE;
   fOpen = kTRUE;
   fDatimeC = TKey::Now();
   std::random_device random;
   for (unsigned char &byte : fUUID) byte = static_cast<unsigned char>(random());
   fUUID[6] = static_cast<unsigned char>((fUUID[6] & 0x0f) | 0x40); // a random (version 4) UUID
   // The UUID variant: the top two bits become 10, so a random 0xff turns into 0xbf.
   fUUID[8] = static_cast<unsigned char>((fUUID[8] & 0x3f) | 0x80);
   // Room for the header and the top directory's record, filled at Close.
   const TKey top(GetName(), GetTitle(), "TFile", 1, kBEGIN, 0);
   // The distance from kBEGIN to the directory's fixed record, which ReadFile uses to find it
   // again. The name and title must keep their lengths until Close, because the reserved room is
   // overwritten in place there.
   fNbytesName = top.GetKeylen() + TBufferFile::StringSize(GetName()) + TBufferFile::StringSize(GetTitle());
   fData.assign(std::size_t(kBEGIN + fNbytesName + kDirectoryRecord), '\0');
   cd();
}

TFile::~TFile()
{
   // Close must come before the lists are deleted, since it writes the key list out of fKeys.
   // Deleting a writable file that is still open therefore also writes it.
   if (IsOpen()) Close();
   fKeys->Delete();
   fRecords->Delete();
   delete fKeys;
   delete fRecords;
   if (fInfoList) {
      fInfoList->Delete();
      delete fInfoList;
   }
}

// The caller owns the returned file. Unlike the constructor, which leaves a zombie, this returns
// null on failure.
TFile *TFile::Open(const char *name, Option_t *option, const char *ftitle, Int_t compress)
{
   auto *file = new TFile(name, option, ftitle, compress);
   if (file->IsZombie()) {
      delete file;
      return nullptr;
   }
   return file;
}

void TFile::RegisterWriter(const char *className, Writer_t writer)
{
   // The lookup in WriteTObject stops at the first match, so a second writer for the same class
   // name has no effect.
   Writers().emplace_back(className, writer);
}

void TFile::SetCompressionSettings(Int_t settings)
{
   // A setting is 100 times the algorithm plus the level: 505 is algorithm 5 at level 5, and ends
   // up as 105 after the warning. A negative setting is kept as it is, and Compress takes it as no
   // compression.
   const Int_t algorithm = settings / 100, level = settings % 100;
   // ROOT's numbering: 0 the global setting (zlib), 1 zlib, 2 LZMA, 3 the
   // old ROOT algorithm, 4 LZ4, 5 ZSTD; level 0 is no compression at all.
   if (settings < 0 || level == 0 || algorithm <= 1) {
      fCompress = settings;
      return;
   }
   static const char *const kNames[] = {"LZMA", "the old ROOT algorithm", "LZ4", "ZSTD"};
   // The names start at algorithm 2, since 0 and 1 have returned above; the test against 5 keeps
   // the index inside the array.
   Warning("SetCompressionSettings", "compression algorithm %d (%s) is not available: ZLIB is used instead (%d)",
           algorithm, algorithm <= 5 ? kNames[algorithm - 2] : "undefined", 100 + level);
   fCompress = 100 + level;
}

void TFile::RegisterReader(const char *className, Reader_t reader)
{
   Readers().emplace_back(className, reader);
}

TFile::Reader_t TFile::FindReader(const char *className)
{
   // The first reader registered for a class wins; null tells the caller that the class has none.
   for (const auto &reader : Readers())
      if (reader.first == className) return reader.second;
   return nullptr;
}

Bool_t TFile::cd()
{
   return TDirectory::cd();
}

// One more than the highest cycle in use, not the number of keys: cycles 1 and 3 give 4, and a new
// name gives 1.
Short_t TFile::NextCycle(const char *name) const
{
   Short_t cycle = 0;
   for (TObject *obj : *fKeys) {
      const auto *key = static_cast<const TKey *>(obj);
      if (std::strcmp(key->GetName(), name) == 0 && key->GetCycle() > cycle) cycle = key->GetCycle();
   }
   return Short_t(cycle + 1);
}

Int_t TFile::GetKeyLength(const char *className, const char *name, const char *title) const
{
   // A throwaway key at the present end of the file, where WriteRecord would put the real one. The
   // answer holds only until another record is appended, so ask for it just before filling the
   // buffer.
   return TKey(name, title, className, 1, GetEND(), kBEGIN).GetKeylen();
}

namespace {
// Blocks larger than two of these are deflated in pieces side by side.
constexpr std::size_t kZipPiece = 1 << 20;
// Deflate's window: each piece starts with the previous one's last bytes
// as its dictionary, so that splitting costs almost no compression.
constexpr std::size_t kZipWindow = 1 << 15;

// One piece of a zlib stream: raw deflate of in[start, start + n), ended
// on a byte boundary (full flush) unless it is the last piece.
Bool_t DeflatePiece(const char *in, std::size_t start, std::size_t n, Bool_t last, int level, std::string &out)
{
   // The zeroed structure matters: null allocator fields make zlib use its own allocation
   // functions.
   z_stream z{};
   // Negative window bits ask for raw deflate without a zlib header or checksum, which is what
   // lets the pieces be joined end to end.
   if (deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return kFALSE;
   const std::unique_ptr<z_stream, int (*)(z_stream *)> guard(&z, deflateEnd);
   if (start > 0) {
      // The inflater will already have produced these bytes when it reaches this piece, so matches
      // may point back into them. Nothing of the dictionary itself is written to the output.
      const std::size_t window = std::min(start, kZipWindow);
      if (deflateSetDictionary(&z, reinterpret_cast<const Bytef *>(in + start - window), uInt(window)) != Z_OK)
         return kFALSE;
   }
   // The extra bytes leave room for the flush marker that ends a piece other than the last.
   out.resize(deflateBound(&z, uLong(n)) + 16);
   z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in + start));
   z.avail_in = uInt(n);
   z.next_out = reinterpret_cast<Bytef *>(&out[0]);
   z.avail_out = uInt(out.size());
   const int ret = deflate(&z, last ? Z_FINISH : Z_FULL_FLUSH);
   // The last piece must reach the end of the stream. Another piece must have used up its input
   // and still have output room left, because a full buffer can mean that the flush was cut short.
   if (last ? ret != Z_STREAM_END : ret != Z_OK || z.avail_in != 0 || z.avail_out == 0) return kFALSE;
   out.resize(out.size() - z.avail_out);
   return kTRUE;
}

// A zlib stream of in[0, n) at level into out (from its position 'at' on):
// one compress2 for a small block, else pieces deflated in threads and
// joined under one zlib header and the Adler-32 of the whole; zlib's
// inflate (ROOT's and JSROOT's) reads both alike.
Bool_t Deflate(const char *in, std::size_t n, int level, std::string &out, std::size_t at)
{
   if (n <= 2 * kZipPiece) {
      // compress2 reads this as the room available and replaces it with the length written, hence
      // the second resize.
      uLongf zipped = compressBound(uLong(n));
      out.resize(at + zipped);
      if (compress2(reinterpret_cast<Bytef *>(&out[at]), &zipped, reinterpret_cast<const Bytef *>(in), uLong(n),
                    level) != Z_OK)
         return kFALSE;
      out.resize(at + zipped);
      return kTRUE;
   }
   // A block of 3000000 bytes gives pieces of 1048576, 1048576 and 902848 bytes. The tasks hold
   // only a pointer to the input; the futures wait for them even when this function is left early,
   // so none outlives the caller's buffer.
   std::vector<std::future<std::pair<Bool_t, std::string>>> pieces;
   for (std::size_t start = 0; start < n; start += kZipPiece)
      pieces.push_back(std::async(std::launch::async, [=] {
         std::pair<Bool_t, std::string> piece;
         piece.first = DeflatePiece(in, start, std::min(kZipPiece, n - start), start + kZipPiece >= n, level,
                                    piece.second);
         return piece;
      }));
   // The zlib header as deflate's own: 32 kB window, the level's flags.
   const unsigned flags = level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
   // At level 6 this is 0x7880, or 30848, which leaves 3 when divided by 31; the next line adds 28
   // and gives 0x789c. A zlib header must be a multiple of 31.
   unsigned header = (Z_DEFLATED + ((MAX_WBITS - 8) << 4)) << 8 | flags << 6;
   header += 31 - header % 31;
   out.resize(at);
   out += char(header >> 8);
   out += char(header & 0xff);
   Bool_t ok = kTRUE;
   for (auto &piece : pieces) {
      // The futures are taken in the order of the input, whichever thread ends first, since the
      // pieces only make sense in that order.
      const auto done = piece.get();
      ok = ok && done.first;
      out += done.second;
   }
   // The checksum covers the uncompressed bytes and is stored high byte first, as zlib requires.
   const uLong adler = adler32_z(adler32(0, nullptr, 0), reinterpret_cast<const Bytef *>(in), n);
   for (int shift = 24; shift >= 0; shift -= 8) out += char((adler >> shift) & 0xff);
   return ok;
}
} // namespace

/// ROOT's compression of an object: blocks of at most kMaxZipBuf bytes,
/// each with its ZLIB header, compressed side by side; false (store it as
/// it is) when compression is off, the object small, or a block would not
/// shrink.
Bool_t TFile::Compress(const std::string &in, std::string &out) const
{
   // Only the level matters here, since the algorithm is zlib by now. Levels above 9 are cut to 9
   // when a block is deflated.
   const Int_t level = fCompress % 100;
   if (level <= 0 || in.size() <= kMinZip) return kFALSE;
   auto block = [&](std::size_t start) {
      const std::size_t n = std::min(kMaxZipBuf, in.size() - start);
      std::string zip;
      // Deflate leaves the first kZipHeader bytes free, because the compressed length they hold is
      // known only afterwards. The header counts in the comparison, and an empty string reports
      // that the block did not shrink.
      if (!Deflate(in.data() + start, n, std::min(level, 9), zip, kZipHeader) || zip.size() >= n) return std::string();
      const std::size_t zipped = zip.size() - kZipHeader;
      zip[0] = 'Z';
      zip[1] = 'L';
      zip[2] = Z_DEFLATED;
      // Both lengths are stored low byte first, unlike the other numbers in the file: 300000
      // (0x0493e0) becomes e0 93 04. Three bytes hold at most 0xffffff, which is why blocks are no
      // larger.
      for (int i = 0; i < 3; ++i) {
         zip[std::size_t(3 + i)] = char((zipped >> (8 * i)) & 0xff);
         zip[std::size_t(6 + i)] = char((n >> (8 * i)) & 0xff);
      }
      return zip;
   };
   // The first block is deferred, so it runs in the calling thread once the others have started,
   // and an object of one block needs no thread here. An object of 40000000 bytes makes three
   // blocks.
   std::vector<std::future<std::string>> blocks;
   for (std::size_t start = 0; start < in.size(); start += kMaxZipBuf)
      blocks.push_back(std::async(blocks.empty() ? std::launch::deferred : std::launch::async, block, start));
   out.clear();
   Bool_t shrunk = kTRUE;
   for (auto &zipped : blocks) {
      const std::string zip = zipped.get();
      // After one failure the rest is still waited for but no longer appended, so out may hold a
      // partial result; use it only when true is returned.
      shrunk = shrunk && !zip.empty();
      if (shrunk) out += zip;
   }
   return shrunk && out.size() < in.size();
}

const TKey *TFile::WriteRecord(const char *className, const char *name, const char *title, const std::string &buffer,
                               Bool_t listed, const std::string &header, Bool_t compress)
{
   if (!IsWritable()) return nullptr;
   std::string zipped;
   const Bool_t isZipped = compress && Compress(buffer, zipped);
   return WriteRecord(className, name, title, buffer, listed, header, zipped, isZipped);
}

// Takes data that may have been compressed beforehand. A listed record gets the next cycle of its
// name and goes into fKeys; another gets cycle 1 and goes into fRecords. The list owns the
// returned key, and the result is null when the file is not writable.
const TKey *TFile::WriteRecord(const char *className, const char *name, const char *title, const std::string &buffer,
                               Bool_t listed, const std::string &header, const std::string &zipped, Bool_t isZipped)
{
   if (!IsWritable()) return nullptr;
   // The key must be made before anything is appended, because the present end of the file becomes
   // its position.
   auto *key = new TKey(name, title, className, listed ? NextCycle(name) : Short_t(1), GetEND(), kBEGIN,
                        Int_t(header.size()));
   const std::string &data = isZipped ? zipped : buffer;
   // The first length is what the record takes in the file, the second the object's size
   // uncompressed. ReadObjectBuffer recognizes compressed data by the second being larger than the
   // stored bytes.
   key->SetLengths(key->GetKeylen() + Int_t(data.size()), Int_t(buffer.size()));
   TBufferFile head(0, nullptr);
   key->FillBuffer(head);
   fData += head.Buffer();
   fData += header;
   fData += data;
   (listed ? fKeys : fRecords)->Add(key);
   return key;
}

// Returns the bytes the record takes, key included, or 0 for a null object or a file that is not
// writable. A registered writer takes over completely and its own result is returned.
Int_t TFile::WriteTObject(const TObject *obj, const char *name, Option_t *, Int_t)
{
   if (!obj) return 0;
   if (!IsWritable()) {
      Error("WriteTObject", "Directory %s is not writable", GetName());
      return 0;
   }
   const char *keyname = name && *name ? name : obj->GetName();
   for (const auto &writer : Writers())
      if (writer.first == obj->ClassName()) return writer.second(*this, *obj, keyname);
   // References inside a record count from the start of its key, so the key's length has to be
   // known before the object is streamed. fInfos is handed over here and becomes the StreamerInfo
   // list at Close.
   TBufferFile b(GetKeyLength(obj->ClassName(), keyname, obj->GetTitle()), &fInfos);
   b.StreamObject(*obj);
   const TKey *key = WriteRecord(obj->ClassName(), keyname, obj->GetTitle(), b.Buffer(), kTRUE);
   return key ? key->GetNbytes() : 0;
}

// Writes what is in fList at the moment. A second call does not replace the earlier records of
// streamed objects but adds new cycles.
Int_t TFile::Write(const char *, Int_t, Int_t) const
{
   Int_t nbytes = 0;
   auto *self = const_cast<TFile *>(this);
   for (TObject *obj : *fList) nbytes += self->WriteTObject(obj);
   return nbytes;
}

/// The top directory: its TNamed and TDirectoryFile::FillBuffer's record.
std::string TFile::DirectoryRecord() const
{
   // Depends on where the key list starts, so fSeekKeys and fNbytesKeys must be set before this is
   // called.
   const Bool_t big = fSeekKeys > TKey::kStartBigFile;
   TBufferFile b(0, nullptr);
   b.WriteString(GetName());
   b.WriteString(GetTitle());
   b.WriteShort(Short_t(big ? kDirectoryVersion + 1000 : kDirectoryVersion));
   b.WriteUInt(fDatimeC);
   b.WriteUInt(TKey::Now());
   b.WriteInt(fNbytesKeys);
   b.WriteInt(fNbytesName);
   if (big) {
      b.WriteLong64(kBEGIN);
      b.WriteLong64(0);
      b.WriteLong64(fSeekKeys);
   } else {
      b.WriteInt(kBEGIN);
      b.WriteInt(0);
      b.WriteInt(Int_t(fSeekKeys));
   }
   b.WriteShort(1);
   for (unsigned char byte : fUUID) b.WriteUChar(byte);
   // Twelve bytes of padding make up for the narrower seeks, so that both forms fill exactly the
   // kDirectoryRecord bytes reserved by the constructor.
   if (!big)
      for (Int_t i = 0; i < 3; ++i) b.WriteInt(0);
   return b.Buffer();
}

/// ROOT's file header (TFile::WriteHeader), 64-bit seeks beyond 2 GB.
void TFile::WriteHeader(std::string &out) const
{
   const Bool_t big = GetEND() > TKey::kStartBigFile;
   TBufferFile b(0, nullptr);
   b.WriteUChar('r');
   b.WriteUChar('o');
   b.WriteUChar('o');
   b.WriteUChar('t');
   // The added million tells a reader that the seeks are 8 bytes wide; ReadFile takes it off
   // again.
   b.WriteInt(big ? fVersion + 1000000 : fVersion);
   b.WriteInt(kBEGIN);
   if (big) {
      b.WriteLong64(GetEND());
      b.WriteLong64(fSeekFree);
   } else {
      b.WriteInt(Int_t(GetEND()));
      b.WriteInt(Int_t(fSeekFree));
   }
   b.WriteInt(fNbytesFree);
   b.WriteInt(1); // one free segment: from the end on
   b.WriteInt(fNbytesName);
   b.WriteUChar(big ? 8 : 4);
   b.WriteInt(fCompress);
   if (big)
      b.WriteLong64(fSeekInfo);
   else
      b.WriteInt(Int_t(fSeekInfo));
   b.WriteInt(fNbytesInfo);
   b.WriteShort(1);
   for (unsigned char byte : fUUID) b.WriteUChar(byte);
   // Overwrites the reserved bytes without moving what follows. The header takes 63 bytes, or 75
   // with wide seeks, and must end before kBEGIN, where the top directory's key starts.
   out.replace(0, std::size_t(b.Length()), b.Buffer());
}

void TFile::Close(Option_t *)
{
   // Makes a second call harmless, such as the destructor's after an explicit Close.
   if (!IsOpen()) return;
   if (gDirectory == this) gDirectory = gROOT;
   if (!fWritable) {
      fOpen = kFALSE;
      return;
   }

   // The StreamerInfo list: a TList of TStreamerInfo, not a key of the directory.
   const char *infoName = "StreamerInfo", *infoTitle = "Doubly linked list";
   TBufferFile info(GetKeyLength("TList", infoName, infoTitle), nullptr);
   const Int_t cntpos = info.WriteVersion(TBufferJSON::ClassVersion("TList"), kTRUE);
   info.WriteBareTObject();
   info.WriteString("");
   info.WriteInt(Int_t(fInfos.size()));
   for (const TStreamerInfo &si : fInfos) {
      // The zero written next holds the place of the byte count, which SetByteCount fills in once
      // the entry's length is known. GetStreamerInfoList uses that count to jump over the
      // elements.
      const Int_t tagpos = info.Length();
      info.WriteUInt(0);
      info.WriteClass("TStreamerInfo");
      si.Streamer(info, fInfos);
      info.SetByteCount(tagpos);
      info.WriteString("");
   }
   info.SetByteCount(cntpos);
   const TKey *infoKey = WriteRecord("TList", infoName, infoTitle, info.Buffer(), kFALSE);
   fSeekInfo = infoKey->GetSeekKey();
   fNbytesInfo = infoKey->GetNbytes();

   // The keys of the top directory, as they are.
   TBufferFile keys(0, nullptr);
   keys.WriteInt(fKeys->GetSize());
   for (TObject *obj : *fKeys) static_cast<const TKey *>(obj)->FillBuffer(keys);
   // Stored uncompressed, because ReadFile parses the key list straight from fData.
   const TKey *keysKey = WriteRecord("TFile", GetName(), GetTitle(), keys.Buffer(), kFALSE, std::string(), kFALSE);
   fSeekKeys = keysKey->GetSeekKey();
   fNbytesKeys = keysKey->GetNbytes();

   // The free segments: one, from the end of the file on.
   const Int_t freeKeylen = GetKeyLength("TFile", GetName(), GetTitle());
   const Bool_t bigFree = GetEND() + freeKeylen + 10 > TKey::kStartBigFile;
   const Long64_t first = GetEND() + freeKeylen + (bigFree ? 18 : 10);
   TBufferFile segments(0, nullptr);
   segments.WriteShort(bigFree ? 1001 : 1);
   if (bigFree) {
      segments.WriteLong64(first);
      segments.WriteLong64(first + TKey::kStartBigFile);
   } else {
      segments.WriteInt(Int_t(first));
      segments.WriteInt(Int_t(TKey::kStartBigFile));
   }
   const TKey *freeKey =
      WriteRecord("TFile", GetName(), GetTitle(), segments.Buffer(), kFALSE, std::string(), kFALSE);
   fSeekFree = freeKey->GetSeekKey();
   fNbytesFree = freeKey->GetNbytes();
   // Cleared only after the last WriteRecord, which returns null for a file that is not writable,
   // while the keys it returned are used above.
   fWritable = kFALSE;
   fOpen = kFALSE;

   // The top directory's record at fBEGIN, then the header.
   TKey top(GetName(), GetTitle(), "TFile", 1, kBEGIN, 0);
   const std::string directory = DirectoryRecord();
   top.SetLengths(top.GetKeylen() + Int_t(directory.size()), Int_t(directory.size()));
   TBufferFile head(0, nullptr);
   top.FillBuffer(head);
   fData.replace(std::size_t(kBEGIN), std::size_t(head.Length()), head.Buffer());
   fData.replace(std::size_t(kBEGIN + head.Length()), directory.size(), directory);
   WriteHeader(fData);

   fOut->Write(fData.data(), fData.size());
   // The file already counts as closed here, so a failed commit leaves a zombie and the destructor
   // does not try again.
   if (!fOut->Commit()) {
      Error("Close", "file %s could not be written (%s)", GetName(), std::strerror(errno));
      fZombie = kTRUE;
   }
   fOut.reset();
}

// ---------------------------------------------------------------- reading

Bool_t TFile::ReadFile()
{
   std::ifstream in(GetName(), std::ios::binary);
   if (!in) {
      Error("TFile", "file %s does not exist", GetName());
      return kFALSE;
   }
   fData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
   // The minimum size is checked first, so that the header fields read below exist.
   if (fData.size() < std::size_t(kBEGIN) || fData.compare(0, 4, "root") != 0) {
      Error("Init", "%s not a ROOT file", GetName());
      return kFALSE;
   }
   const Int_t version = Int_t(TBufferFile::ReadBig(fData, 4, 4));
   // Version 1062400 means 62400 with 8-byte seeks.
   const Bool_t big = version > 1000000;
   fVersion = version % 1000000;
   const Long64_t begin = TBufferFile::ReadBig(fData, 8, 4);
   const Long64_t end = TBufferFile::ReadSeek(fData, 12, big);
   const std::size_t w = big ? 8 : 4;
   // The offsets mirror WriteHeader. From pos on come the free record's length, the number of free
   // segments, fNbytesName at 8, one byte for the seek width at 12, the compression at 13 and the
   // StreamerInfo seek at 17.
   std::size_t pos = 12 + 2 * w; // after fEND and fSeekFree
   fNbytesFree = Int_t(TBufferFile::ReadBig(fData, pos, 4));
   fNbytesName = Int_t(TBufferFile::ReadBig(fData, pos + 8, 4));
   fCompress = Int_t(TBufferFile::ReadBig(fData, pos + 13, 4));
   fSeekInfo = TBufferFile::ReadSeek(fData, pos + 17, big);
   fNbytesInfo = Int_t(TBufferFile::ReadBig(fData, pos + 17 + w, 4));
   const Long64_t size = Long64_t(fData.size());
   // Also makes sure that the whole directory record lies inside the data before it is read below.
   if (begin < kBEGIN || fNbytesName <= 0 || begin + fNbytesName + kDirectoryRecord > size || end < begin) {
      Error("Init", "file %s has an incorrect header length (%lld) or incorrect end of file length (%lld)",
            GetName(), begin + fNbytesName, end);
      return kFALSE;
   }
   // Not recovered as ROOT tries to: the keys of a cut file are not trusted.
   if (end > size) {
      Error("Init", "file %s is truncated at %lld bytes: should be %lld", GetName(), size, end);
      return kFALSE;
   }
   const std::size_t dir = std::size_t(begin + fNbytesName);
   const Bool_t bigDir = TBufferFile::ReadBig(fData, dir, 2) > 1000;
   fNbytesKeys = Int_t(TBufferFile::ReadBig(fData, dir + 10, 4));
   // The key list's position comes after 18 bytes of version, dates and lengths and after two
   // other seeks, the directory's own and its parent's.
   fSeekKeys = TBufferFile::ReadSeek(fData, dir + 18 + 2 * (bigDir ? 8 : 4), bigDir);
   TKey header;
   if (fSeekKeys <= 0 || !header.ReadHeader(fData, std::size_t(fSeekKeys))) {
      Error("Init", "file %s has no keys", GetName());
      return kFALSE;
   }
   pos = std::size_t(fSeekKeys) + std::size_t(header.GetKeylen());
   if (pos + 4 > fData.size()) {
      Error("ReadKeys", "file %s has a corrupted list of keys", GetName());
      return kFALSE;
   }
   const Int_t nkeys = Int_t(TBufferFile::ReadBig(fData, pos, 4));
   pos += 4;
   for (Int_t i = 0; i < nkeys; ++i) {
      auto *key = new TKey;
      if (!key->ReadHeader(fData, pos)) {
         delete key;
         Error("ReadKeys", "file %s has a corrupted list of keys", GetName());
         return kFALSE;
      }
      // The list holds only key headers, packed one after another, so each key's length leads to
      // the next.
      pos += std::size_t(key->GetKeylen());
      key->SetFile(this);
      // From here the list owns the key. If a later one is corrupt, those already added stay in
      // the list until the destructor deletes them.
      fKeys->Add(key);
   }
   return kTRUE;
}

Bool_t TFile::ReadObjectBuffer(const TKey &key, std::string &buffer) const
{
   const Long64_t size = Long64_t(fData.size());
   // Compares with the bytes that remain rather than adding position and length, so a huge length
   // cannot overflow the sum.
   if (key.GetSeekKey() < 0 || key.GetSeekKey() > size || key.GetNbytes() > size - key.GetSeekKey()) return kFALSE;
   const std::size_t start = std::size_t(key.GetSeekKey()) + std::size_t(key.GetKeylen());
   const std::size_t stored = std::size_t(key.GetNbytes() - key.GetKeylen());
   const std::size_t objlen = std::size_t(key.GetObjlen());
   // Stored as it is: Compress accepts only a result smaller than the object, so compressed data
   // is shorter than objlen.
   if (objlen <= stored) {
      buffer = fData.substr(start, objlen);
      return kTRUE;
   }
   // The blocks' headers are checked before the object's room is made, so
   // that a corrupt length cannot ask for more than the blocks can hold.
   struct Block {
      std::size_t fIn, fZipped, fUnzipped;
   };
   std::vector<Block> blocks;
   std::size_t total = 0;
   // Each round moves forward by at least the block header, even if a block claims to unpack to
   // nothing, so the loop ends at the latest when the stored bytes run out.
   for (std::size_t in = start; total < objlen;) {
      if (in + kZipHeader > start + stored || fData[in] != 'Z' || fData[in + 1] != 'L' || fData[in + 2] != Z_DEFLATED)
         return kFALSE;
      Block block{in + kZipHeader, 0, 0};
      for (int i = 0; i < 3; ++i) {
         block.fZipped |= std::size_t(static_cast<unsigned char>(fData[in + 3 + std::size_t(i)])) << (8 * i);
         block.fUnzipped |= std::size_t(static_cast<unsigned char>(fData[in + 6 + std::size_t(i)])) << (8 * i);
      }
      // The remainders cannot wrap below zero: the header was found to fit, and total never passes
      // objlen. By the ratio, 10 compressed bytes may claim at most 10320.
      if (block.fZipped > start + stored - block.fIn || block.fUnzipped > objlen - total ||
          block.fUnzipped > block.fZipped * kMaxDeflateRatio)
         return kFALSE;
      total += block.fUnzipped;
      in = block.fIn + block.fZipped;
      blocks.push_back(block);
   }
   buffer.assign(objlen, '\0');
   std::size_t out = 0;
   for (const Block &block : blocks) {
      uLongf length = uLongf(block.fUnzipped);
      // length goes in as the room available and comes back as the bytes produced; a block that
      // yields fewer than its header says is refused.
      if (uncompress(reinterpret_cast<Bytef *>(&buffer[out]), &length,
                     reinterpret_cast<const Bytef *>(fData.data() + block.fIn), uLong(block.fZipped)) != Z_OK ||
          length != block.fUnzipped)
         return kFALSE;
      out += length;
   }
   return kTRUE;
}

// Reads a key by its position in the file, whether or not the directory lists it. False means that
// the position is outside the records or that no key could be read there.
Bool_t TFile::ReadKey(Long64_t seek, TKey &key) const
{
   if (seek < kBEGIN || std::size_t(seek) >= fData.size() || !key.ReadHeader(fData, std::size_t(seek))) return kFALSE;
   key.SetFile(const_cast<TFile *>(this));
   return kTRUE;
}

TKey *TFile::FindKey(const char *namecycle) const
{
   TString name = namecycle ? namecycle : "";
   // Acts as an upper limit, so a name without a cycle finds its highest one. With cycles 1 and 3
   // in the file, "h" gives 3 and "h;2" gives 1.
   Int_t cycle = 9999;
   // The last semicolon separates the cycle, so the name itself may contain others.
   const Ssiz_t semicolon = name.Last(';');
   if (semicolon >= 0) {
      cycle = TString(name(semicolon + 1, name.Length())).Atoi();
      name = name(0, semicolon);
   }
   TKey *found = nullptr;
   for (TObject *obj : *fKeys) {
      auto *key = static_cast<TKey *>(obj);
      if (name != key->GetName() || key->GetCycle() > cycle) continue;
      if (!found || key->GetCycle() > found->GetCycle()) found = key;
   }
   return found;
}

/// The StreamerInfo record of a file opened for reading: for each class,
/// its name and, as the title, "version V checksum C".
TList *TFile::GetStreamerInfoList()
{
   if (fInfoList) return fInfoList;
   // Set before parsing, so a missing or unreadable record gives an empty or partial list that
   // later calls return without trying again. The file owns the list.
   fInfoList = new TList;
   TKey key;
   std::string buffer;
   if (fSeekInfo <= 0 || !key.ReadHeader(fData, std::size_t(fSeekInfo)) || !ReadObjectBuffer(key, buffer))
      return fInfoList;
   // The list: byte count and version, TObject, name, count; then each
   // TStreamerInfo behind its class tag, and its option.
   std::size_t pos = 6 + 10;
   auto fits = [&](std::size_t n) { return pos + n <= buffer.size(); };
   TString text;
   auto skipString = [&]() { return TBufferFile::ReadString(buffer, pos, text); };
   if (!skipString() || !fits(4)) return fInfoList;
   const Int_t n = Int_t(TBufferFile::ReadBig(buffer, pos, 4));
   pos += 4;
   for (Int_t i = 0; i < n && fits(8); ++i) {
      // The count covers what follows its own four bytes; the flag bits it carries are masked out
      // first.
      const std::size_t end = pos + 4 + (TBufferFile::ReadBig(buffer, pos, 4) & ~TBufferFile::kByteCountMask);
      pos += 4;
      // A class's first appearance spells out its name, ended by a zero byte; later entries hold
      // only a four-byte reference to it.
      if (TBufferFile::ReadBig(buffer, pos, 4) == TBufferFile::kNewClassTag) {
         pos += 4;
         while (fits(1) && buffer[pos] != '\0') ++pos;
         ++pos;
      } else {
         pos += 4;
      }
      // TStreamerInfo: byte count, version; TNamed: byte count, version, TObject.
      pos += 6 + 6 + 10;
      if (!fits(1)) break;
      if (!skipString()) break;
      const TString className = text;
      if (!skipString() || !fits(8)) break;
      const UInt_t checksum = TBufferFile::ReadBig(buffer, pos, 4);
      const Int_t version = Int_t(TBufferFile::ReadBig(buffer, pos + 4, 4));
      fInfoList->Add(new TNamed(className.Data(), Form("version %d checksum %u", version, checksum)));
      // Skips the rest of the entry by its byte count, so the elements need not be understood.
      // Only the entry's option string is left before the next one.
      pos = end;
      if (!skipString()) break;
   }
   return fInfoList;
}

/// As ROOT lists a file: the file twice, then its keys.
void TFile::ls(Option_t *) const
{
   std::cout << "TFile**\t\t" << GetName() << "\t" << GetTitle() << std::endl;
   std::cout << " TFile*\t\t" << GetName() << "\t" << GetTitle() << std::endl;
   for (TObject *key : *fKeys) key->ls();
}

TObject *TFile::Get(const char *namecycle)
{
   TKey *key = FindKey(namecycle);
   // Null means that no key matches the name and cycle, or comes from ReadObj itself.
   return key ? key->ReadObj() : nullptr;
}
