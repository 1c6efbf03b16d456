// Worm directories of a given number of result files, a quarter of them CT
// images of 100 depths, written by wormdb on first use into a temporary
// directory removed at exit; all share the irradiation table of the first
// shipped worm.

#ifndef GeneratedWorms_h
#define GeneratedWorms_h

#include <filesystem>
#include <map>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>


/// The shipped table that every generated worm copies.
inline std::string SharedTable()
{
   const std::filesystem::path worm = std::filesystem::path(WORM_TPS_SOURCE_DIR) / "examples" / "Worm_DB" / "Worm_0001";
   for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(worm))
      if (entry.path().filename().string().rfind("DoseEBR-", 0) == 0)
         return entry.path().string();
   return "";
}

/// One generated worm directory per number of files, removed at exit.
class GeneratedWorms {
public:
   GeneratedWorms()
   {
      std::string pattern = (std::filesystem::temp_directory_path() / "bench-casechart-XXXXXX").string();
      if (mkdtemp(pattern.data()))
         fRoot = pattern;
   }
   ~GeneratedWorms()
   {
      if (!fRoot.empty())
         std::filesystem::remove_all(fRoot);
   }

   /// The directory of a worm with `files` result files, written on first use; empty on failure.
   std::string Worm(int files)
   {
      auto known = fWorms.find(files);
      if (known != fWorms.end())
         return known->second;
      const std::string out = fRoot + "/n" + std::to_string(files);
      const std::string count = std::to_string(files);
      const std::string table = SharedTable();
      const char* argv[] = {WORMDB_PROGRAM, "--files-per-worm", count.c_str(), "--ct-depths", "100",
                            "--table", table.c_str(), out.c_str(), "1", "1", nullptr};
      const pid_t pid = fork();
      if (pid == 0) {
         const int null = open("/dev/null", O_WRONLY);
         dup2(null, 1);
         execv(WORMDB_PROGRAM, const_cast<char* const*>(argv));
         _exit(127);
      }
      int status = -1;
      waitpid(pid, &status, 0);
      const bool ok = !fRoot.empty() && !table.empty() && WIFEXITED(status) && WEXITSTATUS(status) == 0;
      return fWorms[files] = ok ? out + "/Worm_0001" : "";
   }

private:
   std::string fRoot;
   std::map<int, std::string> fWorms;
};

inline GeneratedWorms& Worms()
{
   static GeneratedWorms worms;
   return worms;
}

#endif
