/*
 * Builds, writes and reads the header in front of a record, and turns a key back into its object.
 * The constructor settles the header's form and length, SetLengths supplies the sizes, and
 * FillBuffer then writes the fields in the order in which ReadHeader takes them back. ReadObj
 * works only on a key given its file by SetFile.
 */
#include "TKey.h"

#include "TBufferFile.h"
#include "TError.h"
#include "TFile.h"
#include "TMemberReader.h"

#include <iostream>
#include <cstring>
#include <ctime>


TKey::TKey(const char *name, const char *title, const char *className, Short_t cycle, Long64_t seekKey,
           Long64_t seekPdir, Int_t extraHeader)
   : TNamed(name, title), fDatime(Now()), fCycle(cycle), fSeekKey(seekKey), fSeekPdir(seekPdir),
     fClassName(className)
{
   // Either seek beyond the limit widens both, so the numbers take 18 + 16 = 34 bytes instead of
   // 18 + 8 = 26 before the strings.
   const Bool_t big = seekKey > kStartBigFile || seekPdir > kStartBigFile;
   fVersion = big ? 1004 : 4;
   fKeylen = Short_t(18 + (big ? 16 : 8) + TBufferFile::StringSize(fClassName) + TBufferFile::StringSize(fName) +
                     TBufferFile::StringSize(fTitle) +
                     extraHeader);
}

/// TDatime's packing: years since 1995, month, day, hour, minute, second.
UInt_t TKey::Now()
{
   const std::time_t now = std::time(nullptr);
   std::tm local{};
   localtime_r(&now, &local);
   // tm_mon counts from 0, hence the + 1. The year has the 6 bits from bit 26 up: 2024 is stored
   // as 29.
   return UInt_t(local.tm_year + 1900 - 1995) << 26 | UInt_t(local.tm_mon + 1) << 22 | UInt_t(local.tm_mday) << 17 |
          UInt_t(local.tm_hour) << 12 | UInt_t(local.tm_min) << 6 | UInt_t(local.tm_sec);
}

void TKey::FillBuffer(TBufferFile &b) const
{
   // Bytes counted through extraHeader are part of fKeylen but are not written here.
   b.WriteInt(fNbytes);
   b.WriteShort(fVersion);
   b.WriteInt(fObjlen);
   b.WriteUInt(fDatime);
   b.WriteShort(fKeylen);
   b.WriteShort(fCycle);
   if (fVersion > 1000) {
      b.WriteLong64(fSeekKey);
      b.WriteLong64(fSeekPdir);
   } else {
      b.WriteInt(Int_t(fSeekKey));
      b.WriteInt(Int_t(fSeekPdir));
   }
   b.WriteString(fClassName.Data());
   b.WriteString(fName.Data());
   b.WriteString(fTitle.Data());
}

Bool_t TKey::ReadHeader(const std::string &data, std::size_t pos)
{
   auto fits = [&](std::size_t n) { return pos + n <= data.size(); };
   if (!fits(18)) return kFALSE;
   fNbytes = Int_t(TBufferFile::ReadBig(data, pos, 4));
   fVersion = Version_t(TBufferFile::ReadBig(data, pos + 4, 2));
   fObjlen = Int_t(TBufferFile::ReadBig(data, pos + 6, 4));
   fDatime = TBufferFile::ReadBig(data, pos + 10, 4);
   fKeylen = Short_t(TBufferFile::ReadBig(data, pos + 14, 2));
   fCycle = Short_t(TBufferFile::ReadBig(data, pos + 16, 2));
   pos += 18;
   if (fVersion > 1000) {
      if (!fits(16)) return kFALSE;
      fSeekKey = TBufferFile::ReadSeek(data, pos, kTRUE);
      fSeekPdir = TBufferFile::ReadSeek(data, pos + 8, kTRUE);
      pos += 16;
   } else {
      if (!fits(8)) return kFALSE;
      fSeekKey = TBufferFile::ReadBig(data, pos, 4);
      fSeekPdir = TBufferFile::ReadBig(data, pos + 4, 4);
      pos += 8;
   }
   for (TString *text : {&fClassName, &fName, &fTitle})
      if (!TBufferFile::ReadString(data, pos, *text)) return kFALSE;
   // fNbytes covers the header as well, so it cannot be less than fKeylen. On false the fields
   // read so far keep their new values.
   return fNbytes >= fKeylen && fKeylen > 0 && fObjlen >= 0;
}

/// As ROOT lists a key: "KEY: class name;cycle title".
void TKey::ls(Option_t *) const
{
   std::cout << "  KEY: " << fClassName << "\t" << fName << ";" << fCycle << "\t" << fTitle << std::endl;
}

TObject *TKey::ReadObj()
{
   std::string buffer;
   if (!fFile || !fFile->ReadObjectBuffer(*this, buffer)) {
      Error("ReadObj", "the record of %s;%d in file %s is corrupted", GetName(), fCycle,
            fFile ? fFile->GetName() : "(none)");
      return nullptr;
   }
   // A registered reader goes before TMemberReader, whatever the class.
   if (TFile::Reader_t reader = TFile::FindReader(fClassName.Data())) return reader(*fFile, *this, buffer);
   // Tags inside the object count from the start of the record, so the reader needs the header's
   // length.
   TMemberReader reader(buffer, fKeylen);
   return reader.ReadObject(fClassName.Data());
}
