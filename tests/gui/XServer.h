// A private X server for one test: Xvfb on a display number it picks
// itself, and the X tools that drive and capture windows on it.
#ifndef TESTS_XServer
#define TESTS_XServer

#include <X11/Xlib.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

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
   std::string Run(const std::string &command) const
   {
      std::string out;
      FILE *pipe = popen(("DISPLAY=" + fDisplay + " " + command).c_str(), "r");
      if (!pipe) return out;
      char chunk[4096];
      size_t n;
      while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, n);
      pclose(pipe);
      return out;
   }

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

#endif
