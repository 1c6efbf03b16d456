/*
 * Reads and writes the dose and EBR table as plain text and averages it over a depth range.
 */
#include "IrradiationTable.h"

#include <fstream>
#include <sstream>

bool ReadIrradiationTable(const std::string& path, std::vector<TableRow>& rows)
{
   rows.clear();
   std::ifstream in(path);
   for (std::string line; std::getline(in, line);) {
      std::istringstream fields(line);
      TableRow row;
      std::string extra;
      // The fourth extraction has to fail; a blank line is refused too, as it yields no first
      // number.
      if (!(fields >> row.fDepth >> row.fDose >> row.fEBR) || (fields >> extra))
         return false;
      rows.push_back(row);
   }
   return !rows.empty() && in.eof();
}

bool WriteIrradiationTable(const std::string& path, const std::vector<TableRow>& rows)
{
   std::ofstream out(path, std::ios::trunc);
   for (const TableRow& row : rows)
      out << row.fDepth << ' ' << row.fDose << ' ' << row.fEBR << '\n';
   out.close();
   return !out.fail();
}

void DoseOver(const std::vector<TableRow>& rows, double low, double high, double& dose, double& ebr)
{
   double physical = 0, biological = 0;
   int n = 0;
   for (const TableRow& row : rows) {
      if (row.fDepth < low || row.fDepth > high)
         continue;
      physical += row.fDose;
      biological += row.fDose * row.fEBR;
      ++n;
   }
   dose = n > 0 ? physical / n : 0;
   // Weighted by dose: rows of 2 Gy at EBR 1 and 1 Gy at EBR 4 give a mean of 1.5 Gy and an EBR of
   // 6 / 3 = 2.
   ebr = physical > 0 ? biological / physical : 0;
}
