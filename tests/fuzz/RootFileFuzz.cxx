// A .root file through TFile's reader: the header, the top directory, the
// list of keys, the StreamerInfo record and every key's record,
// decompressed. Corrupt files must give ROOT's errors, never a read outside
// the file or an allocation sized by a corrupt length.
#include "FuzzScratch.h"

#include "TFile.h"
#include "TKey.h"
#include "TList.h"
#include "TROOT.h"

#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
   gROOT->SetBatch(kTRUE);
   const std::string path = WriteFuzzInput("fuzz.root", data, size);
   const std::unique_ptr<TFile> file(TFile::Open(path.c_str()));
   if (!file) return 0;
   file->GetStreamerInfoList();
   std::string buffer;
   for (TObject *obj : *file->GetListOfKeys()) file->ReadObjectBuffer(*static_cast<const TKey *>(obj), buffer);
   return 0;
}
