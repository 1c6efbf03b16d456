// Window tests: a private X server for one test (Xvfb on a display number
// it picks itself, and the X tools that drive and capture windows on it),
// and a fixture that runs one program in a scratch directory against it.
#ifndef TESTS_XvfbSession
#define TESTS_XvfbSession

#include "CommandOutput.h"
#include "ScratchDir.h"

#include <X11/Xlib.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// A number field of xwininfo's report ("Width:  1200"); -1 when missing.
inline int Field(const std::string &text, const std::string &name)
{
   std::smatch m;
   if (!std::regex_search(text, m, std::regex(name + ":\\s+(-?\\d+)"))) return -1;
   return std::stoi(m[1]);
}

class XServer {
public:
   XServer()
   {
      int fds[2];
      if (pipe(fds) != 0) throw std::runtime_error("pipe");
      fPid = fork();
      if (fPid == 0) {
         close(fds[0]);
         const std::string fd = std::to_string(fds[1]);
         execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1200x24", "-nolisten", "tcp",
                "-noreset", static_cast<char *>(nullptr));
         _exit(127);
      }
      close(fds[1]);
      char buffer[16] = {};
      ssize_t n = 0, got;
      while (n < (ssize_t)sizeof buffer - 1 && (got = read(fds[0], buffer + n, sizeof buffer - 1 - n)) > 0) {
         n += got;
         if (buffer[n - 1] == '\n') break;
      }
      close(fds[0]);
      if (n <= 0) throw std::runtime_error("Xvfb did not start");
      fDisplay = ":" + std::string(buffer, buffer[n - 1] == '\n' ? n - 1 : n);
   }
   ~XServer()
   {
      kill(fPid, SIGTERM);
      waitpid(fPid, nullptr, 0);
   }
   XServer(const XServer &) = delete;
   XServer &operator=(const XServer &) = delete;

   const std::string &Name() const { return fDisplay; }

   // A command run with DISPLAY set to this server; its standard output.
   std::string Run(const std::string &command) const { return CommandOutput("DISPLAY=" + fDisplay + " " + command); }

   // The first window with this exact title, polled for up to 20 s; 0 when none.
   unsigned long WaitForWindow(const std::string &title) const
   {
      for (int i = 0; i < 400; ++i) {
         const std::string out = Run("xdotool search --name '^" + title + "$' 2>/dev/null");
         if (!out.empty()) return std::stoul(out);
         std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      return 0;
   }

   // What the window manager does on its close button: WM_DELETE_WINDOW.
   bool SendDelete(unsigned long window) const
   {
      Display *dpy = XOpenDisplay(fDisplay.c_str());
      if (!dpy) return false;
      XEvent event = {};
      event.xclient.type = ClientMessage;
      event.xclient.window = window;
      event.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
      event.xclient.format = 32;
      event.xclient.data.l[0] = (long)XInternAtom(dpy, "WM_DELETE_WINDOW", False);
      event.xclient.data.l[1] = CurrentTime;
      const bool sent = XSendEvent(dpy, window, False, NoEventMask, &event) != 0;
      XCloseDisplay(dpy);
      return sent;
   }

   // The whole screen as a PNG file.
   void Screenshot(const std::string &png) const { Run("import -window root '" + png + "'"); }

private:
   pid_t fPid = -1;
   std::string fDisplay;
};

// One run of a program whose window is on the test's X server. It runs in
// the scratch directory, its output in the files .stdout and .stderr there.
class XvfbSession : public testing::Test {
public:
   using Environment = std::vector<std::pair<std::string, std::string>>;

   explicit XvfbSession(const std::string &scratchPrefix) : fWork(scratchPrefix) {}

   /// Starts `binary` with `args`, DISPLAY set to `display` and the
   /// variables of `env`; with `withInput`, its standard input is a pipe
   /// that Enter() writes to.
   void Launch(const char *binary, const std::vector<std::string> &args, const std::string &display,
               const Environment &env = {}, bool withInput = false)
   {
      int input[2] = {-1, -1};
      if (withInput) {
         ASSERT_EQ(pipe(input), 0);
      }
      fPid = fork();
      if (fPid == 0) {
         if (withInput) {
            dup2(input[0], 0);
            close(input[1]);
         }
         if (chdir(fWork.Path().c_str()) != 0) _exit(126);
         dup2(open(".stdout", O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
         dup2(open(".stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
         setenv("DISPLAY", display.c_str(), 1);
         for (const auto &[name, value] : env) setenv(name.c_str(), value.c_str(), 1);
         std::vector<char *> argv{const_cast<char *>(binary)};
         for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
         argv.push_back(nullptr);
         execv(binary, argv.data());
         _exit(127);
      }
      if (withInput) {
         close(input[0]);
         fInput = input[1];
      }
   }

   /// The exit status, or -1 if the process did not end within 10 s.
   int WaitForExit()
   {
      for (int i = 0; i < 200; ++i) {
         int status = 0;
         if (waitpid(fPid, &status, WNOHANG) == fPid) {
            fPid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
         }
         std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      return -1;
   }

   bool Running() { return fPid > 0 && waitpid(fPid, nullptr, WNOHANG) == 0; }

   void TearDown() override
   {
      if (fInput >= 0) close(fInput);
      if (fPid > 0) {
         kill(fPid, SIGKILL);
         waitpid(fPid, nullptr, 0);
      }
   }

   void Key(const std::string &keys) { fX.Run("xdotool key --clearmodifiers " + keys); }
   void Enter() { ASSERT_EQ(write(fInput, "\n", 1), 1); }
   void Focus() { fX.Run("xdotool windowfocus --sync " + Id()); }
   std::string Out() const { return ReadText(fWork.File(".stdout")); }
   std::string Err() const { return ReadText(fWork.File(".stderr")); }
   std::string Id() const { return std::to_string(fWindow); }

   XServer fX;
   ScratchDir fWork;
   pid_t fPid = -1;
   int fInput = -1;
   unsigned long fWindow = 0;
};

#endif
