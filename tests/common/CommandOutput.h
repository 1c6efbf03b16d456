// What a shell command writes to its standard output, and a file's bytes.
#ifndef TESTS_CommandOutput
#define TESTS_CommandOutput

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

/// The command's standard output; its exit status (-1 when it did not
/// exit) in `status` when given.
inline std::string CommandOutput(const std::string &command, int *status = nullptr)
{
   std::string out;
   FILE *pipe = popen(command.c_str(), "r");
   if (!pipe) return out;
   char buffer[4096];
   std::size_t n;
   while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
   const int raw = pclose(pipe);
   if (status) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
   return out;
}

inline std::string ReadText(const std::string &fileName)
{
   std::ifstream in(fileName, std::ios::binary);
   std::ostringstream text;
   text << in.rdbuf();
   return text.str();
}

#endif
