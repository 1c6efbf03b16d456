// The dose and EBR table that doseplan writes and a treatment plan names.

#ifndef IrradiationTable_h
#define IrradiationTable_h

#include <string>
#include <vector>

struct TableRow {
   double fDepth; ///< mm
   double fDose;  ///< physical dose, Gy
   double fEBR;
};

/// Reads a table of lines of exactly three numbers. False when a line is not
/// such a row or the table has none.
bool ReadIrradiationTable(const std::string& path, std::vector<TableRow>& rows);

/// Writes the rows as doseplan does: three numbers separated by one blank,
/// six significant digits, every line ended by a line end.
bool WriteIrradiationTable(const std::string& path, const std::vector<TableRow>& rows);

/// Mean physical dose over the rows whose depth lies in [low, high], and the
/// biological over the physical dose there. Both 0 when no row lies there.
void DoseOver(const std::vector<TableRow>& rows, double low, double high, double& dose, double& ebr);

#endif
