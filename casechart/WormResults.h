// The result store of casechart and the readers of the study's result files.
//
// A worm's result directory holds one "result-evtNNNNN.txt" file per result:
// a small tree-shaped header, then the result's data. Each file gives at most
// one record, allocated by the reader of its category and kept behind an
// untyped handle; the category under which a handle is filed is the only
// thing that says what it points to:
//
//   "EXAMEN_SANTE"             -> SanteData
//   "CT_IMAGE"                 -> CTImageData
//   "CONTOURAGE"               -> RTImageData
//   "PLANIFICATION_TRAITEMENT" -> RTDoseData
//   "CHOIX_PROTOCOLE"          -> ProtocoleData
//
// Maps are passed by value and their copies share the records, which the
// plots may change in place; a worm's records live until the export of a
// range of worms is done with that worm (Release_Worm_Results), else until
// exit.

#ifndef WormResults_h
#define WormResults_h

#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include "TString.h"

/// Date of a result in days -> record handle.
typedef std::map<double, void*> DatedResults_t;
/// Category key -> that category's dated results: one worm.
typedef std::map<TString, DatedResults_t> WormResults_t;

/// Grade text of a health examination, e.g. "GRADE_2".
typedef TString SanteData;
/// CT value per depth.
typedef std::map<double, int> CTImageData;
/// Contoured depth ranges (xMin, xMax) per organ.
typedef std::map<TString, std::set<std::tuple<double, double>>> RTImageData;
/// Machine, physical dose per depth, EBR per depth.
typedef std::tuple<TString, std::map<double, double>, std::map<double, double>> RTDoseData;
/// Machine, tumour dose in Gy, number of fractions, delay between fractions.
typedef std::tuple<TString, double, int, TString> ProtocoleData;

/// Worm id -> that worm's results, filled one worm at a time.
extern std::map<int, WormResults_t> wormResults;

void ReadHeader(TString directory, TString fileName, TString& type, TString& category,
                double& date, bool& passed, void*& record);
bool Can_List_Results(TString directory);
WormResults_t Read_Results(TString directory);
void Show_Result_Headers(WormResults_t results);
/// Deletes the records behind the handles of `results` (and of every copy).
void Delete_Records(WormResults_t results);
/// Deletes the records of worm `id` and its entry in `wormResults`: for a
/// worm that will not be drawn again in this process.
void Release_Worm_Results(int id);

SanteData* Get_Sante_Data(std::ifstream& in, TString dataLine);
CTImageData* Get_CTImage_Data(std::ifstream& in, TString dataLine);
RTImageData* Get_RTImage_Data(std::ifstream& in, TString dataLine);
RTDoseData* Get_RTDose_Data(std::ifstream& in, TString dataLine, TString directory);
ProtocoleData* Get_Protocole_Data(std::ifstream& in, TString dataLine);

#endif
