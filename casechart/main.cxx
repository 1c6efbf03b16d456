// casechart: the case report form of one worm of the study.
//
// For now it has one console entry: "--headers DIR" lists the results read
// from a worm's result directory, by category and date. The display of the
// report hooks in here as the other way of calling it.

#include <iostream>

#include "TString.h"
#include "WormResults.h"

int main(int argc, char** argv)
{
   if (argc == 3 && TString(argv[1]) == "--headers") {
      Show_Result_Headers(Read_Results(argv[2]));
      return 0;
   }
   std::cerr << "Usage: casechart --headers RESULT_DIR" << std::endl;
   return 2;
}
