// Texts of the scene (a histogram's title, a pave's line) written as ROOT
// JSON: the output must be UTF-8 without raw control characters, so that
// every JSON reader opens it.
#include "TBufferJSON.h"
#include "TH1F.h"
#include "TPaveText.h"
#include "TROOT.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
   gROOT->SetBatch(kTRUE);
   const std::string text(reinterpret_cast<const char *>(data), size);
   TH1F histogram("fuzz", text.c_str(), 3, 0, 3);
   histogram.SetDirectory(nullptr);
   TPaveText pave(0, 0, 1, 1);
   pave.AddText(text.c_str());
   for (const TObject *object : {static_cast<const TObject *>(&histogram), static_cast<const TObject *>(&pave)}) {
      const std::string json = TBufferJSON::ToJSON(object).Data();
      if (ROOT::RootLite::ValidUtf8(json) != json) std::abort();
      for (char c : json)
         if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != ' ') std::abort();
   }
   return 0;
}
