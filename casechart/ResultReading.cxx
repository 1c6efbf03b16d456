// Reading of a worm's result directory: the scan for result files, the
// header of each file and the five payload readers.
//
// Values are cut out of lines by position, relative to the first colon or
// to a marker, and converted with TString::Atof/Atoi; text that does not fit
// yields whatever the cut gives (an empty text, or 0). Input that cannot be
// read at all (a directory, a result file, an irradiation table) is named
// by one line on standard error and reading goes on with what was read.

#include "WormResults.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "TRegexp.h"
#include "TSystem.h"

std::map<int, WormResults_t> wormResults;

namespace {

const char* const kTypeMarker = "|-- Type ID";
const char* const kCategoryMarker = "|-- Category";
const char* const kPassedMarker = "|-- Passed";
const char* const kDateMarker = "|-- Date";
const char* const kDataMarker = "`-- Data";
const char* const kMachineMarker = "Machine             : ";

/// Reads the next line, leading white space and empty lines skipped. A last
/// line without a line end is still a line, and the CR of a CR LF line end is
/// dropped so that such files read like LF files.
bool Read_Result_Line(std::istream& in, TString& line)
{
   if (!line.ReadLine(in))
      return false;
   // eof is only set when the line ended at the end of the file, without '\n'
   if (!in.eof() && line.EndsWith("\r"))
      line.Remove(line.Length() - 1);
   return true;
}

/// The file `name` of a result directory; an empty directory name is the
/// working directory.
TString Result_Path(const TString& directory, const TString& name)
{
   if (directory.IsNull())
      return name;
   return directory + "/" + name;
}

/// The rest of `line` from the second character after its first colon.
TString After_Colon(const TString& line)
{
   Ssiz_t colon = line.Index(":");
   return line(colon + 2, line.Length() - colon - 1);
}

/// The machine name of a line holding "Machine": the rest after the machine
/// marker, without colons, blanks and the word "Irradiateur".
TString Machine_Name(const TString& line)
{
   Ssiz_t m = line.Index(kMachineMarker);
   TString machine = line(m + 22, line.Length()); // 22: the length of the marker
   machine.ReplaceAll(":", "");
   machine.ReplaceAll(" ", "");
   machine.ReplaceAll("Irradiateur", "");
   return machine;
}

/// Whether the path names something other than a regular file (after
/// following links): a directory, a FIFO or a device, which would fail,
/// block or never end. A path that does not exist is none of these.
bool Is_Special_File(const TString& path)
{
   FileStat_t st;
   return gSystem->GetPathInfo(path, st) == 0 && !R_ISREG(st.fMode);
}

/// Adds the (depth, dose, EBR) triples of an irradiation table to the maps;
/// a depth given twice keeps its later values.
void Read_Irradiation_File(const TString& path, std::map<double, double>& dose,
                           std::map<double, double>& ebr)
{
   if (Is_Special_File(path)) {
      std::cerr << "Irradiation file \"" << path << "\" is not a regular file: skipped." << std::endl;
      return;
   }
   std::ifstream table(path.Data());
   if (!table) {
      std::cerr << "Cannot open irradiation file \"" << path << "\"." << std::endl;
      return;
   }
   int rows = 0;
   int k = 0;
   double row[3];
   // a number beyond double range fails the extraction with the largest
   // double of its sign, text that is no number with 0
   for (row[k] = 0; table >> row[k]; row[k] = 0) {
      if (++k < 3)
         continue;
      ++rows;
      k = 0;
      // the depth binning of the plots holds depths of float range
      if (std::abs(row[0]) > FLT_MAX) {
         std::cerr << "Irradiation file \"" << path << "\": row " << rows << " holds depth " << row[0]
                   << ", beyond float range: skipped." << std::endl;
         continue;
      }
      dose[row[0]] = row[1];
      ebr[row[0]] = row[2];
   }
   if (std::abs(row[k]) == DBL_MAX)
      std::cerr << "Irradiation file \"" << path << "\": row " << rows + 1
                << " holds a number that is out of range; reading stopped." << std::endl;
   else if (!table.eof())
      std::cerr << "Irradiation file \"" << path << "\": row " << rows + 1
                << " holds a token that is not a number; reading stopped." << std::endl;
}

} // namespace

/// Reads the header of one result file and hands its data part, from the
/// Data marker line on, to the reader of the file's type.
void ReadHeader(TString directory, TString fileName, TString& type, TString& category,
                double& date, bool& passed, void*& record)
{
   TString path = Result_Path(directory, fileName);
   type = "Unknown";
   category = "Unknown";
   date = 0;
   record = nullptr;

   std::ifstream in(path.Data());
   if (!in) {
      std::cerr << "Cannot open result file \"" << path << "\"." << std::endl;
      return;
   }

   TString line;
   bool typeIgnored = false;
   while (Read_Result_Line(in, line)) {
      // once a reader has made the record, its type is the record's: filed
      // under another, the record would be read as another type
      if (line.Contains(kTypeMarker) && record) {
         if (!typeIgnored)
            std::cerr << "Result file \"" << path << "\": Type ID line after the data ignored." << std::endl;
         typeIgnored = true;
      } else if (line.Contains(kTypeMarker)) {
         type = After_Colon(line);
         type.ReplaceAll(".RESULT.R.INSTANCE", "");
         type.ReplaceAll("WORM.MEDICINE.", "");
      }
      if (line.Contains(kCategoryMarker))
         category = After_Colon(line);
      if (line.Contains(kPassedMarker))
         passed = line.Contains("TRUE");
      if (line.Contains(kDateMarker)) {
         // the number starts at the third character after the colon and ends
         // at the next blank; without such a blank the date is 0
         Ssiz_t start = line.Index(":") + 3;
         Ssiz_t blank = line.Index(" ", start);
         date = TString(line(start, blank - start)).Atof();
      }
      if (line.Contains(kDataMarker)) {
         if (type == "EXAMEN_SANTE")
            record = Get_Sante_Data(in, line);
         else if (type == "CT_IMAGE")
            record = Get_CTImage_Data(in, line);
         else if (type == "CONTOURAGE")
            record = Get_RTImage_Data(in, line);
         else if (type == "PLANIFICATION_TRAITEMENT")
            record = Get_RTDose_Data(in, line, directory);
         else if (type == "CHOIX_PROTOCOLE")
            record = Get_Protocole_Data(in, line);
      }
   }
}

namespace {

/// The directory as listed: the working directory for an empty name,
/// relative names from the working directory.
TString Listed_Directory(const TString& directory)
{
   if (directory.IsNull())
      return ".";
   if (!directory.BeginsWith("/"))
      return "./" + directory;
   return directory;
}

/// The directory as messages name it.
TString Shown_Directory(const TString& directory)
{
   return directory.IsNull() ? TString(".") : directory;
}

void Report_Unlisted(const TString& directory)
{
   std::cerr << "Cannot list result directory \"" << Shown_Directory(directory) << "\"." << std::endl;
}

} // namespace

/// Whether the worm's result directory can be listed; says so on standard
/// error when it cannot.
bool Can_List_Results(TString directory)
{
   void* dir = gSystem->OpenDirectory(Listed_Directory(directory));
   if (!dir) {
      Report_Unlisted(directory);
      return false;
   }
   gSystem->FreeDirectory(dir);
   return true;
}

/// Reads every "result-evt?????.txt" file of a directory, in byte order of
/// the names, and files each record under its type and date; a later file
/// with the same type and date replaces the earlier record.
WormResults_t Read_Results(TString directory)
{
   WormResults_t results;

   void* dir = gSystem->OpenDirectory(Listed_Directory(directory));
   if (!dir) {
      Report_Unlisted(directory);
      return results;
   }
   const TRegexp pattern("result-evt?????.txt", kTRUE);
   std::set<TString> names;
   while (const char* entry = gSystem->GetDirEntry(dir)) {
      TString name(entry);
      if (name.Index(pattern) >= 0)
         names.insert(name);
   }
   gSystem->FreeDirectory(dir);
   if (names.empty())
      std::cerr << "No result file in \"" << Shown_Directory(directory) << "\"." << std::endl;

   for (const TString& name : names) {
      const TString path = Result_Path(directory, name);
      if (Is_Special_File(path)) {
         std::cerr << "Result file \"" << path << "\" is not a regular file: skipped." << std::endl;
         continue;
      }
      TString type;
      TString category;
      double date = 0;
      bool passed = false;
      void* record = nullptr;
      ReadHeader(directory, name, type, category, date, passed, record);
      // a date that is not a number would break the order of the dates
      if (record && !std::isfinite(date)) {
         std::cerr << "Result file \"" << path << "\": date " << date << " is not finite: skipped." << std::endl;
         continue;
      }
      if (record)
         results[type][date] = record;
   }
   return results;
}

void Delete_Records(WormResults_t results)
{
   for (const auto& [category, dated] : results) {
      for (const auto& [date, record] : dated) {
         if (category == "EXAMEN_SANTE")
            delete static_cast<SanteData*>(record);
         else if (category == "CT_IMAGE")
            delete static_cast<CTImageData*>(record);
         else if (category == "CONTOURAGE")
            delete static_cast<RTImageData*>(record);
         else if (category == "PLANIFICATION_TRAITEMENT")
            delete static_cast<RTDoseData*>(record);
         else if (category == "CHOIX_PROTOCOLE")
            delete static_cast<ProtocoleData*>(record);
      }
   }
}

void Release_Worm_Results(int id)
{
   const auto worm = wormResults.find(id);
   if (worm == wormResults.end())
      return;
   Delete_Records(worm->second);
   wormResults.erase(worm);
}

/// Lists every category with the dates and handles of its records.
void Show_Result_Headers(WormResults_t results)
{
   for (const auto& category : results) {
      std::cout << "Results with ID " << category.first << std::endl;
      for (const auto& dated : category.second)
         std::cout << "  " << dated.first << " " << dated.second << std::endl;
      std::cout << std::endl;
   }
}

/// The grade of a health examination: the Data line from the second
/// character after its first colon, without "Sante : ".
SanteData* Get_Sante_Data(std::ifstream& in, TString dataLine)
{
   SanteData* grade = new SanteData(After_Colon(dataLine));
   grade->ReplaceAll("Sante : ", "");
   return grade;
}

/// One CT value per depth from lines "label : depth -> value". Each line is
/// cut at the colon position found in the cut text of the line before it,
/// only the Data line at its own first colon: with lines of one layout this
/// lands alternately before and after the label's colon, and both cuts read.
CTImageData* Get_CTImage_Data(std::ifstream& in, TString dataLine)
{
   CTImageData* image = new CTImageData;
   Ssiz_t colon = dataLine.Index(":");
   TString line = dataLine;
   do {
      TString text = line(colon + 2, line.Length() - colon - 1);
      colon = text.Index(":");
      Ssiz_t arrow = text.Index("->");
      double depth = TString(text(colon + 1, arrow - 1)).Atof();
      int value = TString(text(arrow + 2, text.Length() - arrow - 1)).Atoi();
      if (!std::isfinite(depth)) {
         std::cerr << "CT image line \"" << line << "\": depth " << depth << " is not finite: skipped."
                   << std::endl;
         continue;
      }
      (*image)[depth] = value;
   } while (Read_Result_Line(in, line));
   return image;
}

/// Depth ranges per organ from lines "xMin = a, xMax = b ==> Organe : name".
RTImageData* Get_RTImage_Data(std::ifstream& in, TString dataLine)
{
   RTImageData* contours = new RTImageData;
   TString line = dataLine;
   do {
      if (!line.Contains("Organe"))
         continue;
      Ssiz_t a = line.Index("xMin =");
      Ssiz_t b = line.Index(", xMax =");
      Ssiz_t c = line.Index("==> Organe : ");
      double xMin = TString(line(a + 6, b - 1)).Atof();
      double xMax = TString(line(b + 8, c - 1)).Atof();
      if (!std::isfinite(xMin) || !std::isfinite(xMax)) {
         std::cerr << "Contour line \"" << line << "\": range (" << xMin << ", " << xMax
                   << ") is not finite: skipped." << std::endl;
         continue;
      }
      (*contours)[line(c + 13, line.Length() - 1)].insert(std::make_tuple(xMin, xMax));
   } while (Read_Result_Line(in, line));
   return contours;
}

/// The machine of a treatment plan and the dose and EBR tables of the
/// irradiation files it names, relative to the result directory.
RTDoseData* Get_RTDose_Data(std::ifstream& in, TString dataLine, TString directory)
{
   RTDoseData* plan = new RTDoseData;
   TString line = dataLine;
   do {
      if (line.Contains("Machine")) {
         std::get<0>(*plan) = Machine_Name(line);
      } else if (line.Contains("Fichier d'irradiation")) {
         line.ReplaceAll("Fichier d'irradiation : ", "");
         TString path = Result_Path(directory, line);
         std::cout << "Fichier d'irradiation : " << path << std::endl;
         if (line.IsNull())
            std::cerr << "Treatment plan in \"" << directory << "\": no irradiation file named." << std::endl;
         else
            Read_Irradiation_File(path, std::get<1>(*plan), std::get<2>(*plan));
      }
   } while (Read_Result_Line(in, line));
   return plan;
}

/// The protocol chosen: machine, tumour dose, number of fractions and delay.
ProtocoleData* Get_Protocole_Data(std::ifstream& in, TString dataLine)
{
   std::cout << "Lecture protocole..." << std::endl;
   TString machine;
   TString delay;
   double dose = 0;
   int fractions = 0;
   TString line = dataLine;
   do {
      if (line.Contains("Machine")) {
         machine = Machine_Name(line);
      } else if (line.Contains("Delai inter fractions")) {
         line.ReplaceAll("Delai inter fractions : ", "");
         delay = line;
      } else if (line.Contains("Nombre de fractions")) {
         line.ReplaceAll("Nombre de fractions", "");
         line.ReplaceAll(":", "");
         line.ReplaceAll(" ", "");
         fractions = line.Atoi();
         // Atoi wraps a number beyond int; such a count is no count
         errno = 0;
         long long count = std::strtoll(line.Data(), nullptr, 10);
         if (errno == ERANGE || count < INT_MIN || count > INT_MAX) {
            std::cerr << "Number of fractions " << line << " is out of range: read as 0." << std::endl;
            fractions = 0;
         }
      } else if (line.Contains("Dose a la tumeur")) {
         line.ReplaceAll("Dose a la tumeur", "");
         line.ReplaceAll(":", "");
         line.ReplaceAll(" ", "");
         line.ReplaceAll("Gy", "");
         dose = line.Atof();
      }
   } while (Read_Result_Line(in, line));
   std::cout << machine << " " << dose << " " << fractions << " " << delay << std::endl;
   return new ProtocoleData(machine, dose, fractions, delay);
}
