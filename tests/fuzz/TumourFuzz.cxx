// The tumour file through the whole planner: X-rays (four profiles) in
// batch, the input as the tumour file.
#include "FuzzScratch.h"

#include <unistd.h>

#define main DoseplanMain
#include "main.cxx"
#undef main

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
   static const bool ready = [] {
      ::setenv("WORM_TPS_DATA_DIR", WORM_TPS_DATA_DIR, 1);
      return ::chdir(FuzzScratchDir().c_str()) == 0;
   }();
   if (!ready) std::abort();
   const std::string file = WriteFuzzInput("tumours.txt", data, size);
   char arg0[] = "doseplan", arg1[] = "IRRAD_X", arg3[] = "non";
   std::string arg2 = file;
   char *argv[] = {arg0, arg1, arg2.data(), arg3, nullptr};
   int argc = 4;
   DoseplanMain(argc, argv);
   return 0;
}
