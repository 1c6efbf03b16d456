// What the study's simulation records for one worm, before it is written out.
//
// Every number here is already on the grid it is written with (dates in
// quarter days, contours in half millimetres, CT depths in hundredths of a
// millimetre), so a reader that parses the files gets these values exactly.

#ifndef WormHistory_h
#define WormHistory_h

#include <string>
#include <utility>
#include <vector>

/// Depth range of one contoured organ, in mm of water.
struct OrganRange {
   std::string fOrgan;
   double fMin;
   double fMax;
};

struct HealthExam {
   double fDate;
   int fGrade; ///< 0 (healthy) to 5
};

struct CTImage {
   double fDate;
   std::vector<std::pair<double, int>> fValues; ///< (depth, CT value 1..1024), ascending depth
};

struct Contouring {
   double fDate;
   std::vector<OrganRange> fOrgans; ///< organs at risk in depth order, the tumour last
};

struct ProtocolChoice {
   double fDate;
   std::string fMachine;   ///< "Proton", "C12" or "X"
   double fTumourDose;     ///< Gy
   int fFractions;
   std::string fDelay;     ///< delay between fractions as written, e.g. "24 h"
};

struct TreatmentPlan {
   double fDate;
   std::string fMachine;
   std::string fIrradiationType; ///< doseplan's beam argument: "IRRAD_P", "IRRAD_C", "IRRAD_X"
   std::string fTableName;       ///< irradiation file, relative to the worm's directory
   std::vector<OrganRange> fTargets; ///< the contours the plan is made on
};

/// Cells counted on one day: healthy cells of the worm and tumour cells.
struct CellCount {
   double fDate;
   double fHealthy;
   double fTumour;
};

/// One fraction of the treatment and the tumour cells it meets.
struct Fraction {
   double fDate;
   double fCells;
};

/// The tumour's linear-quadratic response, S = exp(-alpha D - beta D^2).
struct Radiosensitivity {
   double fAlpha; ///< Gy^-1
   double fBeta;  ///< Gy^-2
};

struct WormHistory {
   int fId;
   std::vector<HealthExam> fExams;
   std::vector<CTImage> fImages;
   std::vector<Contouring> fContourings;
   ProtocolChoice fProtocol;
   TreatmentPlan fPlan;
   std::vector<CellCount> fCellCounts; ///< one per day of the follow-up
   std::vector<Fraction> fFractions;
   Radiosensitivity fTumourResponse;
};

#endif
