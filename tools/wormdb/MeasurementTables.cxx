/*
 * Prints a worm's cell counts and the effect of each fraction as lines of blank-separated columns.
 */
#include "MeasurementTables.h"

#include <cmath>
#include <iomanip>

namespace {

// Cell counts are whole numbers of up to ten digits: written in full.
constexpr int kCountDigits = 12;

} // namespace

void WriteCellCounts(std::ostream& out, const WormHistory& history)
{
   // At the default six digits 1234567 would print as 1.23457e+06. The precision stays set on the
   // caller's stream, so it is put back to 6.
   for (const CellCount& count : history.fCellCounts)
      out << count.fDate << ' ' << history.fId << ' ' << std::setprecision(kCountDigits) << count.fHealthy << ' '
          << count.fTumour << std::setprecision(6) << '\n';
}

double SurvivingFraction(const Radiosensitivity& response, double dose)
{
   return std::exp(-(response.fAlpha * dose + response.fBeta * dose * dose));
}

void WriteIrradiationDamage(std::ostream& out, const WormHistory& history, const std::vector<TableRow>& plan)
{
   // An empty range: without a "TUMEUR" contour no row matches, DoseOver gives 0 for both, and the
   // survival is exp(0) = 1.
   double low = 0, high = -1;
   for (const OrganRange& organ : history.fPlan.fTargets)
      if (organ.fOrgan == "TUMEUR") {
         low = organ.fMin;
         high = organ.fMax;
      }
   double dose, ebr;
   DoseOver(plan, low, high, dose, ebr);
   const double survival = SurvivingFraction(history.fTumourResponse, dose * ebr);
   for (const Fraction& fraction : history.fFractions)
      out << fraction.fDate << ' ' << history.fId << ' ' << dose << ' ' << ebr << ' '
          << std::setprecision(kCountDigits) << fraction.fCells << std::setprecision(6) << ' '
          << fraction.fCells * survival << '\n';
}
