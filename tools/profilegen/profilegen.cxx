// profilegen OUTDIR: writes the pristine depth-dose libraries OUTDIR/Proton,
// OUTDIR/C12 and OUTDIR/X that the planner loads.
#include "ProfileModel.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using ProfileGen::DepthProfile;

namespace {

// create_directories also returns false for a folder that already exists, so success is read from
// the error code instead; missing parents are created on the way.
bool MakeDirectory(const fs::path &dir)
{
   std::error_code ec;
   fs::create_directories(dir, ec);
   if (ec)
      std::cerr << "profilegen: cannot create " << dir.string() << ": " << ec.message() << "\n";
   return !ec;
}

// Writes one library; fails on a file it cannot write and on a stray ".txt"
// file, which the planner would load as one more profile.
bool WriteLibrary(const fs::path &dir, const std::vector<DepthProfile> &profiles)
{
   std::error_code ec;
   // Names written in this run, by which the scan below tells the library's own files from stray
   // ones.
   std::set<std::string> names;
   for (const DepthProfile &profile : profiles) {
      const fs::path file = dir / profile.fName;
      // Binary mode keeps the line ends the same on platforms that would translate them.
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << profile.Format();
      out.close();
      // Tested after close, which flushes the buffer, so that a failed last write is caught as
      // well as a file that did not open.
      if (!out) {
         std::cerr << "profilegen: cannot write " << file.string() << "\n";
         return false;
      }
      names.insert(profile.fName);
   }
   bool clean = true;
   // The scan goes on past a stray file so that one run names them all. It removes nothing, and
   // the library's own files are already written by then.
   for (const fs::directory_entry &entry : fs::directory_iterator(dir, ec)) {
      const std::string name = entry.path().filename().string();
      // The length test must come first: size() is unsigned, so for a three-letter name size() - 4
      // would wrap round and make compare throw.
      if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".txt") == 0 && !names.count(name)) {
         std::cerr << "profilegen: " << entry.path().string()
                   << " is not part of the library; remove it\n";
         clean = false;
      }
   }
   if (ec) {
      std::cerr << "profilegen: cannot list " << dir.string() << ": " << ec.message() << "\n";
      return false;
   }
   return clean;
}

// An empty string from CheckMaxima means that it found no fault; otherwise the text is reported
// under the library's name.
bool Check(const char *library, const std::vector<DepthProfile> &profiles, bool withMirrors)
{
   const std::string fault = ProfileGen::CheckMaxima(profiles, withMirrors);
   if (!fault.empty())
      std::cerr << "profilegen: " << library << ": " << fault << "\n";
   return fault.empty();
}

const char *const kUsage = "usage: profilegen OUTDIR\n"
                           "       profilegen -h | --help | --version\n"
                           "  writes the pristine depth-dose profile libraries OUTDIR/Proton (41 files),\n"
                           "  OUTDIR/C12 (41) and OUTDIR/X (4) that doseplan loads\n";

} // namespace

// Returns 0 on success or after -h, --help or --version, 1 when a folder, check, write or
// exception fails the run, and 2 for wrong arguments.
int main(int argc, char **argv)
{
   if (argc == 2 && (!std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "--help"))) {
      std::cout << kUsage;
      return 0;
   }
   if (argc == 2 && !std::strcmp(argv[1], "--version")) {
      std::cout << "profilegen " << WORM_TPS_VERSION << "\n";
      return 0;
   }
   // an option is not an output folder
   if (argc != 2 || argv[1][0] == '\0' || argv[1][0] == '-') {
      std::cerr << kUsage;
      return 2;
   }
   try {
      const fs::path out(argv[1]);
      // Fail on an unusable output place before the computing.
      if (!MakeDirectory(out / "Proton") || !MakeDirectory(out / "C12") || !MakeDirectory(out / "X"))
         return 1;
      const std::vector<DepthProfile> protons = ProfileGen::IonLibrary(ProfileGen::kProton);
      const std::vector<DepthProfile> carbons = ProfileGen::IonLibrary(ProfileGen::kCarbon12);
      const std::vector<DepthProfile> xrays = ProfileGen::XRayLibrary();
      // All three libraries are checked before the first is written, so a fault in X also leaves
      // the Proton and C12 files as they were.
      if (!Check("Proton", protons, false) || !Check("C12", carbons, false) ||
          !Check("X", xrays, true))
         return 1;
      if (!WriteLibrary(out / "Proton", protons) || !WriteLibrary(out / "C12", carbons) ||
          !WriteLibrary(out / "X", xrays))
         return 1;
      std::cout << protons.size() << " proton, " << carbons.size() << " carbon-12 and "
                << xrays.size() << " X-ray profiles written to " << out.string() << "\n";
   } catch (const std::exception &e) {
      std::cerr << "profilegen: " << e.what() << "\n";
      return 1;
   }
   return 0;
}
