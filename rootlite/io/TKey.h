// The header of a record of a ROOT file: its total and object lengths,
// the date, the header's own length, the cycle, where it is and which
// directory holds it, and the class, name and title of the object. The
// object follows it, compressed with ROOT's block header or as it is.
#ifndef ROOT_TKey
#define ROOT_TKey

#include "TNamed.h"

#include <string>

class TBufferFile;
class TFile;

class TKey : public TNamed {
public:
   // Seeks beyond this offset need the 64-bit form of the header.
   static constexpr Long64_t kStartBigFile = 2000000000;

   TKey() = default;
   TKey(const char *name, const char *title, const char *className, Short_t cycle, Long64_t seekKey,
        Long64_t seekPdir, Int_t extraHeader = 0);

   const char *ClassName() const override { return "TKey"; }
   const char *GetClassName() const { return fClassName.Data(); }
   Short_t GetCycle() const { return fCycle; }
   Int_t GetNbytes() const { return fNbytes; }
   Int_t GetObjlen() const { return fObjlen; }
   Int_t GetKeylen() const { return fKeylen; }
   UInt_t GetDatime() const { return fDatime; }
   Long64_t GetSeekKey() const { return fSeekKey; }
   Version_t GetVersion() const { return fVersion; }
   void SetLengths(Int_t nbytes, Int_t objlen)
   {
      fNbytes = nbytes;
      fObjlen = objlen;
   }

   // Writes the header as TKey::FillBuffer does.
   void FillBuffer(TBufferFile &b) const;
   // Reads a header at data[pos] (of size bytes); false when it does not fit.
   Bool_t ReadHeader(const std::string &data, std::size_t pos);
   void ls(Option_t *option = "") const override;

   // The file the key was read from, which ReadObj reads the object of.
   TFile *GetFile() const { return fFile; }
   void SetFile(TFile *file) { fFile = file; }
   // The object of the record, rebuilt (the caller owns it); null with
   // ROOT's error when its class cannot be read back or the record is corrupt.
   TObject *ReadObj();

   // The current local time in TDatime's packed form.
   static UInt_t Now();

private:
   Int_t fNbytes = 0;
   Version_t fVersion = 4;
   Int_t fObjlen = 0;
   UInt_t fDatime = 0;
   Short_t fKeylen = 0;
   Short_t fCycle = 1;
   Long64_t fSeekKey = 0;
   Long64_t fSeekPdir = 0;
   TString fClassName;
   TFile *fFile = nullptr;
};

#endif
