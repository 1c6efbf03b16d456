// A measurement table through TTree::ReadStream and the frame of a drawing.
// An input whose first byte is '!' gives its first line as the branch
// descriptor; the others are read as cellEvol tables.
#include "TTree.h"

#include "TROOT.h"

#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
   gROOT->SetBatch(kTRUE);
   std::string text(reinterpret_cast<const char *>(data), size);
   std::string descriptor = "date/D:index/I:nbS/D:nbT/D";
   if (!text.empty() && text[0] == '!') {
      const std::size_t end = text.find('\n');
      descriptor = text.substr(1, end == std::string::npos ? std::string::npos : end - 1);
      text = end == std::string::npos ? std::string() : text.substr(end + 1);
   }
   TTree tree("cellEvol", "fuzz", 99, nullptr);
   std::istringstream in(text);
   tree.ReadStream(in, descriptor.c_str(), ' ');
   TObject *first = tree.GetListOfLeaves()->First();
   TObject *last = tree.GetListOfLeaves()->Last();
   if (first && last) tree.Draw(Form("%s:%s", last->GetName(), first->GetName()), "", "goff");
   return 0;
}
