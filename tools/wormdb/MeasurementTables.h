// The study's two measurement tables, one line per measurement, columns
// separated by one blank:
//   cell counts      date index nbS nbT                  (days, worm id, healthy and tumour cells)
//   irradiation      date index dose ebr nCell nSurv     (per fraction: physical dose in Gy and EBR
//                                                          over the tumour, its cells and survivors)

#ifndef MeasurementTables_h
#define MeasurementTables_h

#include <ostream>
#include <vector>

#include "IrradiationTable.h"
#include "WormHistory.h"

/// One line per day of the worm's follow-up.
void WriteCellCounts(std::ostream& out, const WormHistory& history);

/// One line per fraction. The fraction delivers the plan's dose over the
/// tumour of the plan's contours; the survivors follow the linear-quadratic
/// survival of its biological dose (physical dose x EBR).
void WriteIrradiationDamage(std::ostream& out, const WormHistory& history, const std::vector<TableRow>& plan);

/// Linear-quadratic surviving fraction at a dose (Gy).
double SurvivingFraction(const Radiosensitivity& response, double dose);

#endif
