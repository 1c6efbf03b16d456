// Runs the planner on a worm's contours to obtain its dose and EBR table.

#ifndef DosePlanRunner_h
#define DosePlanRunner_h

#include <string>
#include <vector>

#include "WormHistory.h"

class DosePlanRunner {
public:
   /// `program` is the doseplan binary; it finds its profile libraries
   /// through WORM_TPS_DATA_DIR, which the caller makes absolute.
   explicit DosePlanRunner(const std::string& program);

   /// Writes `targets` as a tumour file in a scratch directory, runs
   /// "doseplan TYPE tumourfile non -b" there (no shell, no display) and
   /// writes the "DoseEBR-TYPE.txt" it leaves to `destination`, its doses
   /// multiplied by `doseScale` (doseplan plans 1 Gy). Returns false with
   /// `error` set, naming the cause and quoting doseplan's output, when
   /// doseplan cannot be run, fails, or leaves no readable table.
   bool Plan(const std::string& irradiationType, const std::vector<OrganRange>& targets,
             double doseScale, const std::string& destination, std::string& error) const;

private:
   std::string fProgram;
};

#endif
