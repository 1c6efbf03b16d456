// Runs of the casechart binary for the end-to-end tests.

#ifndef CasechartRun_h
#define CasechartRun_h

#include <string>

#include "CommandOutput.h"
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
   run.fOut = CommandOutput(command, &run.fStatus);
   run.fErr = ReadText(errFile);
   return run;
}

/// The text of a PDF file as pdftotext lays it out.
inline std::string PdfText(const std::string& pdf)
{
   return CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
}

#endif
