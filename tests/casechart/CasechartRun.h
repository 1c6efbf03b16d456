// Runs of the casechart binary for the end-to-end tests.

#ifndef CasechartRun_h
#define CasechartRun_h

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "ScratchDir.h"

struct CommandRun {
   int fStatus = -1;
   std::string fOut;
   std::string fErr;
};

/// Runs casechart with `args`, in the working directory `cwd` when given.
inline CommandRun Casechart(const std::string& args, const std::string& cwd = "")
{
   ScratchDir scratch;
   std::string errFile = scratch.File("stderr");
   std::string command = std::string(CASECHART_BIN) + " " + args + " 2>'" + errFile + "'";
   if (!cwd.empty())
      command = "cd '" + cwd + "' && " + command;
   CommandRun run;
   FILE* pipe = popen(command.c_str(), "r");
   if (!pipe)
      return run;
   char buffer[4096];
   size_t n;
   while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
      run.fOut.append(buffer, n);
   int status = pclose(pipe);
   run.fStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
   std::ifstream err(errFile);
   std::stringstream text;
   text << err.rdbuf();
   run.fErr = text.str();
   return run;
}

/// The text of a PDF file as pdftotext lays it out.
inline std::string PdfText(const std::string& pdf)
{
   std::string text;
   FILE* pipe = popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r");
   if (!pipe)
      return text;
   char buffer[4096];
   size_t n;
   while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
      text.append(buffer, n);
   pclose(pipe);
   return text;
}

#endif
