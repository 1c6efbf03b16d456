// A .root file through TFile's reader: the header, the top directory, the
// list of keys, the StreamerInfo record and every key's record,
// decompressed, then its object rebuilt (canvases with all they hold,
// trees with their first entry).
// Corrupt files must give ROOT's errors and no object, never a read
// outside the file or an allocation sized by a corrupt length.
#include "FuzzScratch.h"

#include "TFile.h"
#include "TKey.h"
#include "TList.h"
#include "TROOT.h"
#include "TTree.h"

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
   for (TObject *obj : *file->GetListOfKeys()) {
      auto *key = static_cast<TKey *>(obj);
      if (!file->ReadObjectBuffer(*key, buffer)) continue;
      const std::unique_ptr<TObject> read(key->ReadObj());
      // A tree read back reads its first entry from its baskets.
      if (auto *tree = dynamic_cast<TTree *>(read.get()); tree && tree->GetEntries() > 0) tree->GetEntry(0);
   }
   return 0;
}
