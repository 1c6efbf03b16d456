// Replays a corpus through a fuzz target: every file under the directories
// (or the files) named, in name order, one call each. Built in every build,
// so that each corpus is an ordinary test; a crash fails it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv)
{
   namespace fs = std::filesystem;
   std::vector<fs::path> inputs;
   for (int i = 1; i < argc; ++i) {
      if (fs::is_directory(argv[i])) {
         for (const auto &entry : fs::recursive_directory_iterator(argv[i]))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
      } else {
         inputs.emplace_back(argv[i]);
      }
   }
   std::sort(inputs.begin(), inputs.end());
   if (inputs.empty()) {
      std::fprintf(stderr, "No input to replay.\n");
      return 1;
   }
   for (const fs::path &path : inputs) {
      std::ifstream in(path, std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (!in.good() && !in.eof()) {
         std::fprintf(stderr, "Cannot read %s\n", path.c_str());
         return 1;
      }
      std::fprintf(stderr, "Replaying %s (%zu bytes)\n", path.c_str(), bytes.size());
      LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
   }
   std::fprintf(stderr, "%zu inputs replayed.\n", inputs.size());
   return 0;
}
