/*
 * Runs the planner as a child process in a throwaway directory and turns the table it leaves there
 * into a scaled one at the caller's destination. Plan writes the tumour file, RunIn forks and
 * waits, and the wait status is examined before the table is looked for. The planner's output goes
 * to a log in the same directory, and LogTail copies its end into the error text before the
 * directory is removed.
 */
#include "DosePlanRunner.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "IrradiationTable.h"
#include "ResultFileWriter.h"

namespace fs = std::filesystem;

namespace {

const char* const kTumourFile = "tumeurs.txt";
const char* const kLogFile = "doseplan.log";

/// A fresh directory under the system's temporary directory, removed with its content.
class ScratchDirectory {
public:
   ScratchDirectory()
   {
      // mkdtemp replaces the six X in place, hence the writable string. On failure fPath stays
      // empty, which Plan tests.
      std::string pattern = (fs::temp_directory_path() / "wormdb-XXXXXX").string();
      if (mkdtemp(pattern.data()))
         fPath = pattern;
   }
   ~ScratchDirectory()
   {
      if (!fPath.empty()) {
         std::error_code ignored;
         fs::remove_all(fPath, ignored);
      }
   }
   // A copy would hold the same path and delete the directory while the other object still uses
   // it.
   ScratchDirectory(const ScratchDirectory&) = delete;
   ScratchDirectory& operator=(const ScratchDirectory&) = delete;

   const std::string& Path() const { return fPath; }

private:
   std::string fPath;
};

/// The last lines of doseplan's output, for the error report.
std::string LogTail(const std::string& path)
{
   std::ifstream in(path);
   std::deque<std::string> lines;
   for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
      if (lines.size() > 15)
         lines.pop_front();
   }
   std::string tail;
   for (const std::string& line : lines)
      tail += "\n  | " + line;
   return tail.empty() ? "\n  (doseplan wrote nothing)" : "\n  doseplan's last output:" + tail;
}

/// Runs the planner in `directory` with its output in the log; returns the wait status or -1.
int RunIn(const std::string& directory, const std::string& program, const std::string& type)
{
   const pid_t pid = fork();
   if (pid < 0)
      return -1;
   // The child leaves through _exit, which does not flush the stdio buffers copied from the parent
   // a second time. Status 126 means that the setup failed, 127 that execv did.
   if (pid == 0) {
      if (chdir(directory.c_str()) != 0)
         _exit(126);
      // Opened after chdir, so the relative name falls in the scratch directory, where Plan looks
      // for it.
      const int log = open(kLogFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int null = open("/dev/null", O_RDONLY);
      if (log < 0 || null < 0)
         _exit(126);
      // Stdin from /dev/null: an unset data directory must not make doseplan wait for an answer.
      dup2(null, 0);
      dup2(log, 1);
      // Both outputs share one open file and thus one offset, so neither overwrites the other.
      dup2(log, 2);
      const char* argv[] = {program.c_str(), type.c_str(), kTumourFile, "non", "-b", nullptr};
      execv(program.c_str(), const_cast<char* const*>(argv));
      // Reached only when execv fails; stderr is the log by now, so LogTail quotes this message.
      dprintf(2, "cannot execute %s: %s\n", program.c_str(), std::strerror(errno));
      _exit(127);
   }
   int status = 0;
   // A signal handled by the parent may interrupt the wait, which is then resumed.
   while (waitpid(pid, &status, 0) < 0) {
      if (errno != EINTR)
         return -1;
   }
   return status;
}

} // namespace

// Made absolute because the child changes directory before execv, which would otherwise resolve a
// relative path there.
DosePlanRunner::DosePlanRunner(const std::string& program) : fProgram(fs::absolute(program).string()) {}

bool DosePlanRunner::Plan(const std::string& irradiationType, const std::vector<OrganRange>& targets,
                          double doseScale, const std::string& destination, std::string& error) const
{
   ScratchDirectory scratch;
   if (scratch.Path().empty()) {
      error = std::string("cannot create a scratch directory: ") + std::strerror(errno);
      return false;
   }
   const std::string log = scratch.Path() + "/" + kLogFile;
   if (!ResultFileWriter::WriteTumourFile(scratch.Path() + "/" + kTumourFile, targets)) {
      error = "cannot write the tumour file in " + scratch.Path();
      return false;
   }

   const int status = RunIn(scratch.Path(), fProgram, irradiationType);
   if (status == -1) {
      error = "cannot start " + fProgram + ": " + std::strerror(errno);
      return false;
   }
   if (WIFSIGNALED(status)) {
      error = fProgram + " was killed by signal " + std::to_string(WTERMSIG(status)) + LogTail(log);
      return false;
   }
   // WEXITSTATUS has a meaning only for a normal exit, so death by a signal is dealt with above.
   if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      error = fProgram + " failed with exit status " + std::to_string(WEXITSTATUS(status)) + LogTail(log);
      return false;
   }

   const std::string table = scratch.Path() + "/DoseEBR-" + irradiationType + ".txt";
   if (!fs::exists(table)) {
      error = fProgram + " exited with status 0 but wrote no DoseEBR-" + irradiationType + ".txt" +
              LogTail(log);
      return false;
   }
   std::vector<TableRow> rows;
   if (!ReadIrradiationTable(table, rows)) {
      error = fProgram + " wrote a DoseEBR-" + irradiationType +
              ".txt that is not a table of depth, dose and EBR" + LogTail(log);
      return false;
   }
   bool anyDose = false;
   for (TableRow& row : rows) {
      // Looks at the dose before scaling, so a doseScale of 0 does not raise the warning. With a
      // scale of 2, a dose of 0.8 becomes 1.6 while the EBR stays.
      anyDose = anyDose || row.fDose > 0;
      row.fDose *= doseScale;
   }
   // A plan without dose is doseplan's answer (no profile reaches the
   // tumour), not a failure; it is kept, but said.
   if (!anyDose)
      std::cerr << "wormdb: warning: doseplan planned no dose for " << destination << std::endl;
   if (!WriteIrradiationTable(destination, rows)) {
      error = "cannot write the table " + destination;
      return false;
   }
   return true;
}
