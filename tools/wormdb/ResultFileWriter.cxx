/*
 * Turns a worm's history into numbered text files, one per result. Write first gathers the exams,
 * images, contourings, protocol and plan as events, each with a function that prints its own data,
 * then sorts them and writes a common header followed by that data. The file number is the place
 * in the sorted order, so sorting has to be finished before the first file is named. The contour
 * line layout is shared with the tumour file.
 */
#include "ResultFileWriter.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iomanip>

namespace {

// Data lines are indented under the Data marker; readers skip leading blanks.
const char* const kIndent = "    ";
// CT lines after the first line up their label under the one on the marker line.
const char* const kCTIndent = "           ";

// One result waiting to be written. fWriteData holds a reference into the WormHistory given to
// Write, so an event must not outlive that history.
struct ResultEvent {
   double fDate;
   int fOrder; // tie-break between results of the same day
   const char* fType;
   const char* fCategory;
   std::function<void(std::ostream&)> fWriteData;
};

void WriteMachineLine(std::ostream& out, const std::string& machine)
{
   out << kIndent << "Machine             : Irradiateur " << machine << '\n';
}

} // namespace

// The indent is the one difference between the two uses: empty in a tumour file, four blanks under
// a Data marker.
void ResultFileWriter::WriteOrganLines(std::ostream& out, const std::vector<OrganRange>& organs,
                                       const char* indent)
{
   for (const OrganRange& organ : organs)
      out << indent << "xMin = " << organ.fMin << ", xMax = " << organ.fMax
          << " ==> Organe : " << organ.fOrgan << '\n';
}

bool ResultFileWriter::WriteTumourFile(const std::string& path, const std::vector<OrganRange>& organs)
{
   std::ofstream out(path);
   WriteOrganLines(out, organs, "");
   // Closing flushes the buffer, so the test below also covers a write that fails late.
   out.close();
   return !out.fail();
}

bool ResultFileWriter::Write(const WormHistory& history, std::string& error) const
{
   std::vector<ResultEvent> events;
   for (const HealthExam& exam : history.fExams)
      events.push_back({exam.fDate, 0, "EXAMEN_SANTE", "Examen de sante", [&exam](std::ostream& out) {
                           out << "`-- Data : Sante : GRADE_" << exam.fGrade << '\n';
                        }});
   for (const CTImage& image : history.fImages)
      events.push_back({image.fDate, 1, "CT_IMAGE", "Image CT", [&image](std::ostream& out) {
                           const char* prefix = "`-- Data : ";
                           // The first value shares its line with the Data marker and later ones
                           // get blanks of the same width; an image without values prints no
                           // marker.
                           for (const auto& [depth, value] : image.fValues) {
                              out << prefix << "Profondeur : " << depth << " -> " << value << '\n';
                              prefix = kCTIndent;
                           }
                        }});
   for (const Contouring& contouring : history.fContourings)
      events.push_back({contouring.fDate, 2, "CONTOURAGE", "Contourage", [&contouring](std::ostream& out) {
                           out << "`-- Data : Contours des organes\n";
                           WriteOrganLines(out, contouring.fOrgans, kIndent);
                        }});
   // Protocol and plan are single members and always give one event each, so the number of files
   // is exams + images + contourings + 2.
   const ProtocolChoice& protocol = history.fProtocol;
   events.push_back({protocol.fDate, 3, "CHOIX_PROTOCOLE", "Choix du protocole", [&protocol](std::ostream& out) {
                        out << "`-- Data : Protocole\n";
                        WriteMachineLine(out, protocol.fMachine);
                        out << kIndent << "Dose a la tumeur : " << protocol.fTumourDose << " Gy\n"
                            << kIndent << "Nombre de fractions : " << protocol.fFractions << '\n'
                            << kIndent << "Delai inter fractions : " << protocol.fDelay << '\n';
                     }});
   const TreatmentPlan& plan = history.fPlan;
   events.push_back({plan.fDate, 4, "PLANIFICATION_TRAITEMENT", "Planification du traitement",
                     [&plan](std::ostream& out) {
                        out << "`-- Data : Plan de traitement\n";
                        WriteMachineLine(out, plan.fMachine);
                        out << kIndent << "Fichier d'irradiation : " << plan.fTableName << '\n';
                     }});

   // Dates can be compared for equality because they lie on the quarter-day grid. An exam and an
   // image both at day 0 become files 1 and 2. Results equal in date and kind keep their order in
   // the history, thanks to the stable sort.
   std::stable_sort(events.begin(), events.end(), [](const ResultEvent& a, const ResultEvent& b) {
      return a.fDate < b.fDate || (a.fDate == b.fDate && a.fOrder < b.fOrder);
   });

   char worm[32];
   // Pads to at least four digits: id 7 gives Worm_0007, and a longer id is printed in full.
   std::snprintf(worm, sizeof(worm), "Worm_%04d", history.fId);
   for (size_t i = 0; i < events.size(); ++i) {
      char name[48];
      // The index starts at 0 and the file numbers at 1, so the first event goes to
      // result-evt00001.txt.
      std::snprintf(name, sizeof(name), "result-evt%05zu.txt", i + 1);
      const std::string path = fDirectory + "/" + name;
      std::ofstream out(path);
      const ResultEvent& event = events[i];
      // The date value must start two blanks after the colon and end at a blank.
      out << worm << ' ' << name << '\n'
          << "|-- Type ID : WORM.MEDICINE." << event.fType << ".RESULT.R.INSTANCE\n"
          << "|-- Category : " << event.fCategory << '\n'
          << "|-- Passed : TRUE\n"
          << "|-- Date :  " << std::setprecision(9) << event.fDate << std::setprecision(6)
          << " jours\n";
      // The precision is back at 6 here. Nine digits serve the date alone: 10000.25 needs seven
      // and would lose its last one at the default.
      event.fWriteData(out);
      out.close();
      // Stops at the first failure; the files before it stay in the directory.
      if (out.fail()) {
         error = "cannot write " + path;
         return false;
      }
   }
   return true;
}
