// The scratch directory of a fuzz target: made once per process, removed
// at exit; each input is written into it as a file, since the readers
// under test read files.
#ifndef TESTS_FUZZ_FuzzScratch
#define TESTS_FUZZ_FuzzScratch

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

inline const std::string &FuzzScratchDir()
{
   static const struct Dir {
      std::string fPath;
      Dir()
      {
         std::string pattern = (std::filesystem::temp_directory_path() / "worm-tps-fuzz-XXXXXX").string();
         if (!::mkdtemp(pattern.data())) std::abort();
         fPath = pattern;
      }
      ~Dir()
      {
         std::error_code ec;
         std::filesystem::remove_all(fPath, ec);
      }
   } dir;
   return dir.fPath;
}

// Writes the bytes into the scratch file `name` and returns its path.
inline std::string WriteFuzzInput(const std::string &name, const uint8_t *data, size_t size)
{
   const std::string path = FuzzScratchDir() + "/" + name;
   std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char *>(data),
                                                                  std::streamsize(size));
   return path;
}

#endif
