// The worm database tools: the report of one worm of "Worm_DB" (shown, and
// saved as its PDF), the reports of a range of worms one after the other,
// and the summary trees of the measurement tables.

#include "CaseReport.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <new>
#include <sstream>
#include <thread>
#include <vector>

#include "TCanvas.h"
#include "TLatex.h"
#include "TROOT.h"
#include "TSysEvtHandler.h"
#include "TSystem.h"
#include "TTree.h"
#include "TVirtualPad.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Waits for one character of standard input while the event loop keeps
/// the windows live (repaints, menus, quitting).
class Step_Handler : public TFileHandler {
public:
   Step_Handler() : TFileHandler(0, TFileHandler::kRead) {}
   Bool_t Notify() override
   {
      // one byte at a time, so that nothing typed ahead waits in a buffer
      // the next wait cannot see
      char c;
      if (::read(GetFd(), &c, 1) <= 0)
         fEnd = true;
      fStepped = true;
      return kTRUE;
   }
   bool Stepped() const { return fStepped; }
   bool AtEnd() const { return fEnd; }
   void Rearm() { fStepped = false; }

private:
   bool fStepped = false;
   bool fEnd = false;
};

/// Asks for Enter when a person is there to press it.
void Prompt_For_Step()
{
   if (::isatty(0))
      std::cerr << "Press Enter for the next worm (Ctrl+D ends)." << std::endl;
}

/// Waits for Enter: with std::cin.get() in batch, else through the event
/// loop. At the end of standard input it returns at once.
void Wait_For_Step()
{
   if (gROOT->IsBatch()) {
      if (std::cin.eof())
         return;
      Prompt_For_Step();
      std::cin.get();
      return;
   }
   static Step_Handler handler;
   if (handler.AtEnd())
      return;
   Prompt_For_Step();
   handler.Rearm();
   handler.Add();
   while (!handler.Stepped())
      gSystem->DispatchOneEvent(kFALSE);
   handler.Remove();
}

/// Longest line of a measurement table: a file without line ends (a
/// device such as /dev/zero) must not fill the memory.
const std::streamsize kMaxTableLine = 1 << 20;

/// Whether the tree may read the table: a FIFO would block its opening, a
/// device without line ends would never end a line. A file that cannot be
/// opened is left to the tree, which names it.
bool Is_Readable_Table(const TString& fileName)
{
   FileStat_t st;
   if (gSystem->GetPathInfo(fileName, st) != 0)
      return true;
   if (R_ISFIFO(st.fMode)) {
      std::cerr << "Table file \"" << fileName << "\" is a FIFO: not read." << std::endl;
      return false;
   }
   std::ifstream in(fileName.Data(), std::ios::binary);
   std::vector<char> buffer(1 << 16);
   std::streamsize run = 0;
   Long64_t line = 1;
   while (in.read(buffer.data(), std::streamsize(buffer.size())) || in.gcount() > 0) {
      for (std::streamsize i = 0; i < in.gcount(); ++i) {
         if (buffer[i] == '\n') {
            run = 0;
            ++line;
         } else if (++run > kMaxTableLine) {
            std::cerr << "Line " << line << " of \"" << fileName << "\" is too long." << std::endl;
            return false;
         }
      }
   }
   return true;
}

/// Holds what is written to std::cout meanwhile, and writes it at the end
/// in one piece.
class Console_Capture {
public:
   Console_Capture() : fConsole(std::cout.rdbuf(fLines.rdbuf())) {}
   ~Console_Capture()
   {
      std::cout.rdbuf(fConsole);
      std::cout << fLines.str() << std::flush;
   }
   Console_Capture(const Console_Capture&) = delete;
   Console_Capture& operator=(const Console_Capture&) = delete;

private:
   std::ostringstream fLines;
   std::streambuf* fConsole;
};

/// The progress line of a range's export: worm `id`, the k-th of n. One
/// write, whole among the lines of other workers.
void Announce_Worm(long k, long n, int id)
{
   std::cerr << Form("Worm %ld of %ld: CRF_Worm_%04d.pdf\n", k, n, id) << std::flush;
}

/// Draws worm `id`, the k-th of n, and writes its CRF, then drops its
/// records. Whether the worm's directory was there and its file written.
bool Export_Worm(int id, long k, long n)
{
   Announce_Worm(k, n, id);
   bool written;
   {
      // the worm's console lines go out in one piece, not mixed with those
      // of the other workers
      const Console_Capture capture;
      written = PlotWormResults(id, true);
   }
   Release_Worm_Results(id);
   return written;
}

void Build_Tree(TTree** tree, TString fileName, const char* name, const char* title, const char* descriptor,
                Style_t markerStyle)
{
   if (*tree)
      delete *tree;
   *tree = new TTree(name, title);
   if (Is_Readable_Table(fileName))
      (*tree)->ReadFile(fileName, descriptor, ' ');
   (*tree)->SetMarkerStyle(markerStyle);
}

} // namespace

bool PlotWormResults(int id, bool save)
{
   WormResults_t results = wormResults[id];
   bool listed = true;
   if (results.empty()) {
      const TString directory = Form("Worm_DB/Worm_%04d", id);
      listed = Can_List_Results(directory);
      if (listed)
         results = Read_Results(directory);
      wormResults[id] = results;
   }
   Plot_All_Results(results);

   gPad->GetCanvas()->cd(1);
   TLatex* label = new TLatex(0.5, 0.95, Form("Worm_%04d", id));
   label->SetTextAlign(22);
   label->SetTextSize(0.08);
   label->SetNDC();
   label->Draw();
   gPad->Modified();
   gPad->Update();

   gPad->GetCanvas()->cd(0);
   // a worm without its directory gets no report file
   if (!listed)
      return false;
   if (save)
      return Save_Report(gPad->GetCanvas(), Form("CRF_Worm_%04d.pdf", id));
   return true;
}

bool PlotAllWormsResults(int first, int last, bool save)
{
   SetCTPalette(kBlackWhitePalette);
   bool complete = true;
   for (int id = first; id <= last; ++id) {
      if (save)
         Announce_Worm(id - first + 1, long(last) - first + 1, id);
      complete = PlotWormResults(id, save) && complete;
      // each worm of the range is drawn once and the canvas keeps copies of
      // what it shows: the records would only pile up over a long range
      Release_Worm_Results(id);
      Wait_For_Step();
   }
   return complete;
}

int Export_Worms_Results(int first, int last, int jobs)
{
   SetCTPalette(kBlackWhitePalette);
   if (first > last)
      return 0;
   if (jobs <= 0)
      jobs = std::max(1u, std::thread::hardware_concurrency());
   const long count = long(last) - first + 1;
   jobs = int(std::min<long>(jobs, count));

   // the next worm to take and the failures so far, shared by the workers
   struct Shared_Counters {
      std::atomic<long> fNext{0};
      std::atomic<int> fFailed{0};
   };
   void* memory = ::mmap(nullptr, sizeof(Shared_Counters), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
   if (memory == MAP_FAILED) {
      std::cerr << "Cannot share the worm counter between workers: " << std::strerror(errno) << "." << std::endl;
      return int(count);
   }
   Shared_Counters* shared = new (memory) Shared_Counters;

   const auto work = [&] {
      for (long k; (k = shared->fNext.fetch_add(1)) < count;)
         if (!Export_Worm(int(first + k), k + 1, count))
            shared->fFailed.fetch_add(1);
   };

   // the first worm is drawn before the workers start, so that each of them
   // inherits the painter and its fonts loaded
   if (!Export_Worm(first, 1, count))
      shared->fFailed.fetch_add(1);
   shared->fNext = 1;
   std::cout.flush();
   std::fflush(stdout);
   std::vector<pid_t> workers;
   for (int j = 1; j < jobs; ++j) {
      const pid_t pid = ::fork();
      if (pid == 0) {
         work();
         std::cout.flush();
         std::fflush(stdout);
         std::fflush(stderr);
         ::_exit(0);
      }
      if (pid < 0) {
         std::cerr << "Cannot start worker " << j + 1 << " of " << jobs << ": " << std::strerror(errno)
                   << "; the others take its worms." << std::endl;
         break;
      }
      workers.push_back(pid);
   }
   work();

   int failed = 0;
   for (const pid_t pid : workers) {
      int status = 0;
      // a worker that died took the worm it was drawing with it
      if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
         std::cerr << "A worker of the export ended abnormally: its last worm may be missing." << std::endl;
         ++failed;
      }
   }
   failed += shared->fFailed;
   shared->~Shared_Counters();
   ::munmap(memory, sizeof(Shared_Counters));
   return failed;
}

void BuildNbCellsTree(TTree** tree, TString fileName)
{
   Build_Tree(tree, fileName, "cellEvol", "Worm evol with date", "date/D:index/I:nbS/D:nbT/D", 20);
}

void BuildDegIrradTree(TTree** tree, TString fileName)
{
   Build_Tree(tree, fileName, "degIrrad", "Irrad damages", "date/D:index/I:dose/D:ebr/D:nCell/D:nSurv/D", 24);
}
