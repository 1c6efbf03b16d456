// A ROOT file: ROOT's header ("root", version, fBEGIN = 100, fEND, the
// free segments, the StreamerInfo record, the UUID), the top directory's
// record and its keys, each object a record of its own (TKey, then the
// object streamed by TBufferFile and compressed with ROOT's ZLIB block
// header), and at Close the StreamerInfo list, the list of keys and the
// free segments. ROOT and JSROOT read what it writes as their own.
//
// A file opened for writing is built in memory and written at Close
// through TAtomicFile (a temporary beside it, renamed once complete): the
// file is there whole, or not at all. Opened for reading, it reads the keys and the
// StreamerInfo list, and rebuilds the objects it holds: the programs'
// canvases with all they draw, histograms, graphs and trees (TKey::ReadObj).
#ifndef ROOT_TFile
#define ROOT_TFile

#include "TDirectory.h"
#include "TKey.h"
#include "TStreamerInfo.h"

#include <memory>
#include <string>

class TAtomicFile;
class TBufferFile;
class TList;

class TFile : public TDirectory {
public:
   // ROOT's version number of the file format written (ROOT 6.28/06).
   static constexpr Int_t kFileVersion = 62806;
   static constexpr Int_t kBEGIN = 100;

   TFile();
   // option: "RECREATE" (or "NEW", "CREATE": refused when the file exists)
   // to write, "READ" or "" to read. compress: ROOT's algorithm * 100 +
   // level (101: zlib level 1; 0: none).
   TFile(const char *fname, Option_t *option = "", const char *ftitle = "", Int_t compress = 101);
   ~TFile() override;
   TFile(const TFile &) = delete;
   TFile &operator=(const TFile &) = delete;

   // The file, or null (with ROOT's error) when it cannot be opened.
   static TFile *Open(const char *name, Option_t *option = "", const char *ftitle = "", Int_t compress = 101);

   const char *ClassName() const override { return "TFile"; }
   Bool_t IsZombie() const { return fZombie; }
   Bool_t IsOpen() const { return !fZombie && fOpen; }
   Bool_t IsWritable() const { return IsOpen() && fWritable; }
   Option_t *GetOption() const override { return fOption.Data(); }
   Int_t GetVersion() const { return fVersion; }
   Long64_t GetEND() const { return Long64_t(fData.size()); }

   Int_t GetCompressionSettings() const { return fCompress; }
   Int_t GetCompressionLevel() const { return fCompress % 100; }
   // ROOT's algorithm * 100 + level. Only zlib is written: LZMA, LZ4,
   // ZSTD and ROOT's old algorithm are replaced by zlib at the same level,
   // with a warning.
   void SetCompressionSettings(Int_t settings = 101);

   Bool_t cd() override;
   Int_t WriteTObject(const TObject *obj, const char *name = nullptr, Option_t *option = "",
                      Int_t bufsize = 0) override;
   Int_t Write(const char *name = nullptr, Int_t option = 0, Int_t bufsize = 0) const override;
   // Writes the StreamerInfo, the keys and the free segments, then the
   // file itself. A failure is reported with ROOT's error; the file is
   // not there then (an older one of the name stays as it was) and this
   // TFile is a zombie.
   void Close(Option_t *option = "");

   // The keys of the top directory (TKey), in the order written.
   TList *GetListOfKeys() const { return fKeys; }
   TKey *FindKey(const char *namecycle) const;
   // The object of "name" or "name;cycle" (the highest cycle by default),
   // rebuilt from its record (TKey::ReadObj; the caller owns it); null
   // when there is no such key or the object cannot be read back.
   TObject *Get(const char *namecycle) override;
   // As ROOT's TDirectory::Get<T>: the object as a T, null when it is of
   // another class (the object read is deleted then).
   template <class T>
   T *Get(const char *namecycle)
   {
      TObject *obj = Get(namecycle);
      T *typed = dynamic_cast<T *>(obj);
      if (!typed) delete obj;
      return typed;
   }
   template <class T>
   void GetObject(const char *namecycle, T *&ptr)
   {
      ptr = Get<T>(namecycle);
   }
   // The classes of the StreamerInfo record (TNamed: class name, title
   // "version N checksum C"), read from a file opened for reading.
   TList *GetStreamerInfoList();
   void ls(Option_t *option = "") const override;

   // For writers of their own objects (TTree and its baskets): the
   // StreamerInfo list they record into, the length of a key header for
   // these strings, and the record written at the end of the file from a
   // buffer streamed with that key length in front. listed: a key of the
   // directory (an object); otherwise a record only (a basket). header:
   // bytes that follow the key's own in its header (a basket's). Returns
   // the record's key, which the file keeps; null on failure.
   TStreamerInfoList_t &GetStreamerInfoCache() { return fInfos; }
   Int_t GetKeyLength(const char *className, const char *name, const char *title) const;
   const TKey *WriteRecord(const char *className, const char *name, const char *title, const std::string &buffer,
                           Bool_t listed, const std::string &header = std::string(), Bool_t compress = kTRUE);
   // The same with the buffer's compressed form made beforehand (by
   // Compress, perhaps in another thread): zipped is used when compress
   // returned true for it.
   const TKey *WriteRecord(const char *className, const char *name, const char *title, const std::string &buffer,
                           Bool_t listed, const std::string &header, const std::string &zipped, Bool_t isZipped);
   // ROOT's compression of a record's object with the file's setting;
   // false when it is to be stored as it is. Safe to call from threads.
   Bool_t Compress(const std::string &in, std::string &out) const;

   // A class that writes its objects itself (TTree, with its baskets):
   // WriteTObject hands its objects to writer.
   using Writer_t = Int_t (*)(TFile &file, const TObject &obj, const char *name);
   static void RegisterWriter(const char *className, Writer_t writer);
   // ... and reads them back itself (TKey::ReadObj hands it the key and
   // the record's decompressed object); null, with ROOT's error, on failure.
   using Reader_t = TObject *(*)(TFile &file, const TKey &key, const std::string &record);
   static void RegisterReader(const char *className, Reader_t reader);
   static Reader_t FindReader(const char *className);
   // The header of the record at seek (a basket's); false when it does not fit.
   Bool_t ReadKey(Long64_t seek, TKey &key) const;

   // The object's bytes of a key, decompressed; false when corrupt.
   Bool_t ReadObjectBuffer(const TKey &key, std::string &buffer) const;

private:
   Bool_t ReadFile();
   void WriteHeader(std::string &out) const;
   std::string DirectoryRecord() const;
   Short_t NextCycle(const char *name) const;
   Bool_t BigFile() const { return Long64_t(fData.size()) > TKey::kStartBigFile; }

   TString fOption;
   Bool_t fZombie = kFALSE;
   Bool_t fOpen = kFALSE;
   Bool_t fWritable = kFALSE;
   Int_t fVersion = kFileVersion;
   Int_t fCompress = 101;
   std::string fData;        // the file's bytes
   std::unique_ptr<TAtomicFile> fOut; // the file, written whole at Close
   TList *fKeys;
   TList *fRecords;          // every record's key, listed or not
   TStreamerInfoList_t fInfos;
   TList *fInfoList = nullptr;
   Long64_t fSeekKeys = 0;
   Int_t fNbytesKeys = 0;
   Long64_t fSeekInfo = 0;
   Int_t fNbytesInfo = 0;
   Long64_t fSeekFree = 0;
   Int_t fNbytesFree = 0;
   Int_t fNbytesName = 0;
   UInt_t fDatimeC = 0;
   unsigned char fUUID[16] = {};
};

#endif
