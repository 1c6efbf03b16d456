// A module whose loading waits for another thread's first Form: the
// dynamic loader's lock is held all the while, as when a program loads the
// painter in one thread and formats texts in another.
#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {
std::atomic<bool> gReturned{false};
}

// 1 when the thread's Form returned while the module was being loaded, 0
// when it had not after 5 s, -1 when the program has no Form.
extern "C" {
int gFormWhileLoading = -1;
}

namespace {
struct Probe {
   Probe()
   {
      using Form_t = char *(*)(const char *, ...);
      auto form = reinterpret_cast<Form_t>(::dlsym(RTLD_DEFAULT, "_Z4FormPKcz"));
      if (!form) return;
      std::thread([form] {
         form("%d", 1);
         gReturned = true;
      }).detach();
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!gReturned && std::chrono::steady_clock::now() < until)
         std::this_thread::sleep_for(std::chrono::milliseconds(1));
      gFormWhileLoading = gReturned ? 1 : 0;
   }
} gProbe;
} // namespace
