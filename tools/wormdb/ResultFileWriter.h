// Writes a worm's history as the study's result files.

#ifndef ResultFileWriter_h
#define ResultFileWriter_h

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "WormHistory.h"

class ResultFileWriter {
public:
   /// Files go into `directory`, which must exist.
   explicit ResultFileWriter(std::string directory) : fDirectory(std::move(directory)) {}

   /// Writes one "result-evtNNNNN.txt" per result, numbered from 1 in date
   /// order (same-day results in the order exam, image, contouring, protocol,
   /// plan). Returns false and sets `error` when a file cannot be written.
   bool Write(const WormHistory& history, std::string& error) const;

   /// Contour lines, one per organ, in the layout that both doseplan's tumour
   /// file and the contouring results use.
   static void WriteOrganLines(std::ostream& out, const std::vector<OrganRange>& organs,
                               const char* indent);

   /// Writes `organs` as a tumour file for doseplan.
   static bool WriteTumourFile(const std::string& path, const std::vector<OrganRange>& organs);

private:
   std::string fDirectory;
};

#endif
