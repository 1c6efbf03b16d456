// A fresh temporary directory for one test, removed with everything in it.
#ifndef TESTS_ScratchDir
#define TESTS_ScratchDir

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

class ScratchDir {
public:
   explicit ScratchDir(const std::string &prefix = "worm-tps-test")
   {
      std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
      if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a directory like " + pattern);
      fPath = pattern;
   }
   ~ScratchDir()
   {
      std::error_code ignored;
      std::filesystem::remove_all(fPath, ignored);
   }
   ScratchDir(const ScratchDir &) = delete;
   ScratchDir &operator=(const ScratchDir &) = delete;

   const std::string &Path() const { return fPath; }
   std::string File(const std::string &name) const { return fPath + "/" + name; }
   // Writes the text byte for byte (line ends are what the text holds),
   // making the directories on the way.
   void Write(const std::string &name, const std::string &text) const
   {
      std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
      std::ofstream(File(name), std::ios::binary) << text;
   }

private:
   std::string fPath;
};

#endif
