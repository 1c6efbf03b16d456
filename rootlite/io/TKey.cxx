#include "TKey.h"

#include "TBufferFile.h"

#include <iostream>
#include <cstring>
#include <ctime>

namespace {
Int_t StringSize(const TString &text)
{
   return text.Length() > 254 ? 5 + text.Length() : 1 + text.Length();
}

UInt_t ReadBig(const std::string &data, std::size_t pos, std::size_t n)
{
   UInt_t value = 0;
   for (std::size_t i = 0; i < n; ++i) value = (value << 8) | UInt_t(static_cast<unsigned char>(data[pos + i]));
   return value;
}
} // namespace

TKey::TKey(const char *name, const char *title, const char *className, Short_t cycle, Long64_t seekKey,
           Long64_t seekPdir, Int_t extraHeader)
   : TNamed(name, title), fDatime(Now()), fCycle(cycle), fSeekKey(seekKey), fSeekPdir(seekPdir),
     fClassName(className)
{
   const Bool_t big = seekKey > kStartBigFile || seekPdir > kStartBigFile;
   fVersion = big ? 1004 : 4;
   fKeylen = Short_t(18 + (big ? 16 : 8) + StringSize(fClassName) + StringSize(fName) + StringSize(fTitle) +
                     extraHeader);
}

/// TDatime's packing: years since 1995, month, day, hour, minute, second.
UInt_t TKey::Now()
{
   const std::time_t now = std::time(nullptr);
   std::tm local{};
   localtime_r(&now, &local);
   return UInt_t(local.tm_year + 1900 - 1995) << 26 | UInt_t(local.tm_mon + 1) << 22 | UInt_t(local.tm_mday) << 17 |
          UInt_t(local.tm_hour) << 12 | UInt_t(local.tm_min) << 6 | UInt_t(local.tm_sec);
}

void TKey::FillBuffer(TBufferFile &b) const
{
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
   fNbytes = Int_t(ReadBig(data, pos, 4));
   fVersion = Version_t(ReadBig(data, pos + 4, 2));
   fObjlen = Int_t(ReadBig(data, pos + 6, 4));
   fDatime = ReadBig(data, pos + 10, 4);
   fKeylen = Short_t(ReadBig(data, pos + 14, 2));
   fCycle = Short_t(ReadBig(data, pos + 16, 2));
   pos += 18;
   if (fVersion > 1000) {
      if (!fits(16)) return kFALSE;
      fSeekKey = Long64_t(ReadBig(data, pos, 4)) << 32 | ReadBig(data, pos + 4, 4);
      fSeekPdir = Long64_t(ReadBig(data, pos + 8, 4)) << 32 | ReadBig(data, pos + 12, 4);
      pos += 16;
   } else {
      if (!fits(8)) return kFALSE;
      fSeekKey = ReadBig(data, pos, 4);
      fSeekPdir = ReadBig(data, pos + 4, 4);
      pos += 8;
   }
   TString *strings[] = {&fClassName, &fName, &fTitle};
   for (TString *text : strings) {
      if (!fits(1)) return kFALSE;
      std::size_t n = static_cast<unsigned char>(data[pos++]);
      if (n == 255) {
         if (!fits(4)) return kFALSE;
         n = ReadBig(data, pos, 4);
         pos += 4;
      }
      if (!fits(n)) return kFALSE;
      *text = TString(data.substr(pos, n).c_str());
      pos += n;
   }
   return fNbytes >= fKeylen && fKeylen > 0 && fObjlen >= 0;
}

/// As ROOT lists a key: "KEY: class name;cycle title".
void TKey::ls(Option_t *) const
{
   std::cout << "  KEY: " << fClassName << "\t" << fName << ";" << fCycle << "\t" << fTitle << std::endl;
}
