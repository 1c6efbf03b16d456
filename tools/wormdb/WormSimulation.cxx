// The model behind the generated results.
//
// A worm is 100 mm of water long. Its organs at risk (pharynx near the head,
// intestine, gonad) and one tumour lie along that axis. The tumour grows
// slowly until the first fraction, then shrinks towards a residual size that
// depends on the beam and the dose; a poorly controlled tumour grows back
// after a month. Health grades follow the tumour burden plus an acute
// toxicity bump around the fractions. CT values are a tissue level per organ,
// a bright tumour and, after irradiation, a mild fibrosis of the treated
// region, with noise. Only rational arithmetic is used on the random draws,
// so that the written values do not depend on the maths library.

#include "WormSimulation.h"

#include <algorithm>
#include <cmath>

#include "WormRandom.h"

namespace {

constexpr double kDateStep = 0.25;    // days
constexpr double kContourStep = 0.5;  // mm
constexpr double kDepthStep = 0.01;   // mm
constexpr double kWormLength = 100;   // mm
constexpr double kProtocolDay = 1;
constexpr double kPlanDay = 2;
constexpr double kFirstFractionDay = 3;
constexpr double kPhotonReach = 62; // mm: the shallowest tumour centre planned with X-rays
constexpr double kHealthyCellsPerMm = 1e4;
constexpr double kTumourCellsPerMm = 2.5e4; // a tumour packs its cells denser
constexpr double kTumourAlpha = 0.1;       // Gy^-1 at sensitivity 1
constexpr double kTumourAlphaBeta = 10;    // Gy

double OnGrid(double x, double step)
{
   return std::round(x / step) * step;
}

double Clamp(double x, double low, double high)
{
   return std::min(high, std::max(low, x));
}

/// n dates evenly spread over [0, days] on the quarter-day grid; distinct as
/// long as days / (n - 1) is at least one step.
std::vector<double> EvenDates(int n, double days)
{
   std::vector<double> dates;
   for (int i = 0; i < n; ++i)
      dates.push_back(n == 1 ? 0.0 : OnGrid(i * days / (n - 1), kDateStep));
   return dates;
}

/// 1 well inside [low, high], 0 outside, linear over the millimetre around each edge.
double Inside(double z, double low, double high)
{
   return Clamp(std::min(z - low, high - z) + 0.5, 0, 1);
}

struct Organ {
   OrganRange fRange;
   double fLevel; // CT value of its tissue
};

struct Beam {
   const char* fMachine;
   const char* fIrradiationType;
   double fEfficacy; // tumour control relative to protons
   double fToxicity; // acute toxicity relative to protons
};

const Beam kBeams[] = {
   {"Proton", "IRRAD_P", 1.0, 1.0},
   {"C12", "IRRAD_C", 1.35, 0.85},
   {"X", "IRRAD_X", 0.8, 1.25},
};

/// One worm's parameters and the time laws derived from them.
class WormModel {
public:
   explicit WormModel(WormRandom& random);

   /// Tumour half-width over its initial half-width at day t.
   double TumourScale(double t) const;
   /// Acute toxicity, in grades, at day t.
   double Toxicity(double t) const;

   std::vector<Organ> fOrgans;
   double fTumourCentre;
   double fTumourHalfWidth;
   double fTumourLevel;
   double fBackground;
   const Beam* fBeam;
   double fDose;
   int fFractions;
   int fDelayHours;
   double fLastFractionDay;
   double fSensitivity;
   double fResidual;
   double fRegrowth;
};

WormModel::WormModel(WormRandom& random)
{
   fTumourCentre = OnGrid(random.Uniform(38, 68), kContourStep);
   fTumourHalfWidth = OnGrid(random.Uniform(4, 8), kContourStep);
   const double tumourLow = fTumourCentre - fTumourHalfWidth;
   const double tumourHigh = fTumourCentre + fTumourHalfWidth;

   const double pharynxLow = OnGrid(random.Uniform(1, 2.5), kContourStep);
   const double pharynxHigh = OnGrid(random.Uniform(10, 13), kContourStep);
   const double intestineLow = OnGrid(random.Uniform(15, 18), kContourStep);
   const double intestineHigh = tumourLow - OnGrid(random.Uniform(1.5, 4), kContourStep);
   const double gonadLow = tumourHigh + OnGrid(random.Uniform(1.5, 4), kContourStep);
   const double gonadHigh = gonadLow + OnGrid(random.Uniform(8, 14), kContourStep);
   fOrgans = {{{"PHARYNX", pharynxLow, pharynxHigh}, random.Uniform(405, 455)},
              {{"INTESTIN", intestineLow, intestineHigh}, random.Uniform(295, 345)},
              {{"GONADE", gonadLow, gonadHigh}, random.Uniform(365, 415)}};
   fBackground = random.Uniform(160, 200);
   fTumourLevel = random.Uniform(760, 940);

   // Photons have no peak at mid-depth: they are chosen only for a tumour
   // near the tail, which the mirrored X-ray profiles reach.
   const double beamDraw = random.Uniform();
   if (fTumourCentre >= kPhotonReach)
      fBeam = &kBeams[beamDraw < 0.3 ? 0 : beamDraw < 0.5 ? 1 : 2];
   else
      fBeam = &kBeams[beamDraw < 0.55 ? 0 : 1];
   const int doses[] = {20, 30, 40, 50, 60};
   const int fractions[] = {1, 2, 3, 4, 5, 6, 8, 10};
   const int delays[] = {12, 24, 48};
   fDose = doses[random.Integer(5)];
   fFractions = fractions[random.Integer(8)];
   fDelayHours = delays[random.Integer(3)];
   fLastFractionDay = kFirstFractionDay + (fFractions - 1) * fDelayHours / 24.0;

   fSensitivity = random.Uniform(0.6, 1.4);
   const double efficacy = fDose / 40 * fBeam->fEfficacy * fSensitivity * (1 + 0.03 * (fFractions - 1));
   fResidual = 1 / (1 + 2.5 * efficacy * efficacy);
   fRegrowth = fResidual > 0.3 ? 0.012 * fResidual : 0;
}

double WormModel::TumourScale(double t) const
{
   const double growth = 0.004;
   if (t < kFirstFractionDay)
      return 1 + growth * t;
   const double start = 1 + growth * kFirstFractionDay;
   const double d = (t - kFirstFractionDay) / 8;
   return fResidual + (start - fResidual) / (1 + d * d) +
          fRegrowth * std::max(0.0, t - kFirstFractionDay - 30);
}

double WormModel::Toxicity(double t) const
{
   const double peak = 1.6 * fDose / 40 * fBeam->fToxicity;
   if (t < kFirstFractionDay)
      return 0;
   if (t <= fLastFractionDay)
      return peak * (0.5 + 0.5 * (t - kFirstFractionDay) / (fLastFractionDay - kFirstFractionDay + 1));
   const double d = (t - fLastFractionDay) / 12;
   return peak / (1 + d * d);
}

} // namespace

void WormSimulation::SplitFiles(int files, int& images, int& contourings, int& exams)
{
   images = std::max(1, files / 4);
   contourings = std::max(1, std::min(images, files / 10));
   exams = files - 2 - images - contourings;
}

WormHistory WormSimulation::Simulate(int id) const
{
   WormRandom random(fConfig.fSeed, static_cast<std::uint32_t>(id));
   const WormModel worm(random);

   int nImages, nContourings, nExams;
   SplitFiles(fConfig.fFilesPerWorm, nImages, nContourings, nExams);
   const double days = std::max(fConfig.fDays, kDateStep * (std::max(nImages, nExams) - 1));

   WormHistory history;
   history.fId = id;

   for (double date : EvenDates(nExams, days)) {
      const double level =
         0.2 + 1.8 * worm.TumourScale(date) + worm.Toxicity(date) + random.Gaus(0, 0.3);
      history.fExams.push_back({date, static_cast<int>(Clamp(std::round(level), 0, 5))});
   }

   const double treatedLow = worm.fTumourCentre - worm.fTumourHalfWidth - 2;
   const double treatedHigh = worm.fTumourCentre + worm.fTumourHalfWidth + 2;
   for (double date : EvenDates(nImages, days)) {
      CTImage image{date, {}};
      const double halfWidth = worm.fTumourHalfWidth * worm.TumourScale(date);
      const double fibrosis =
         date < kFirstFractionDay ? 0 : 45 * std::min(1.0, (date - kFirstFractionDay) / 20);
      for (int i = 0; i < fConfig.fCTDepths; ++i) {
         const double z = OnGrid((i + 0.5) * kWormLength / fConfig.fCTDepths, kDepthStep);
         double tissue = worm.fBackground;
         for (const Organ& organ : worm.fOrgans) {
            const double w = Inside(z, organ.fRange.fMin, organ.fRange.fMax);
            tissue += w * (organ.fLevel - tissue);
         }
         tissue += fibrosis * Inside(z, treatedLow, treatedHigh);
         const double w = Inside(z, worm.fTumourCentre - halfWidth, worm.fTumourCentre + halfWidth);
         const double value = tissue + w * (worm.fTumourLevel - tissue) + random.Gaus(0, 14);
         image.fValues.emplace_back(z, static_cast<int>(Clamp(std::round(value), 1, 1024)));
      }
      history.fImages.push_back(image);
   }

   for (int j = 0; j < nContourings; ++j) {
      const int index =
         nContourings == 1 ? 0 : (2 * j * (nImages - 1) + nContourings - 1) / (2 * (nContourings - 1));
      const double date = history.fImages[index].fDate;
      Contouring contouring{date, {}};
      for (const Organ& organ : worm.fOrgans) {
         const OrganRange& r = organ.fRange;
         contouring.fOrgans.push_back({r.fOrgan, OnGrid(r.fMin + random.Gaus(0, 0.3), kContourStep),
                                       OnGrid(r.fMax + random.Gaus(0, 0.3), kContourStep)});
      }
      // A tumour below a millimetre is no longer seen, hence not contoured.
      const double halfWidth = worm.fTumourHalfWidth * worm.TumourScale(date);
      if (halfWidth >= 0.5)
         contouring.fOrgans.push_back({"TUMEUR", OnGrid(worm.fTumourCentre - halfWidth, kContourStep),
                                       OnGrid(worm.fTumourCentre + halfWidth, kContourStep)});
      history.fContourings.push_back(contouring);
   }

   history.fProtocol = {kProtocolDay, worm.fBeam->fMachine, worm.fDose, worm.fFractions,
                        std::to_string(worm.fDelayHours) + " h"};
   history.fPlan = {kPlanDay, worm.fBeam->fMachine, worm.fBeam->fIrradiationType,
                    std::string("DoseEBR-") + worm.fBeam->fIrradiationType + ".txt",
                    history.fContourings.front().fOrgans};

   // Cells counted every day: the tumour's cells follow its length, the
   // healthy ones dip with the acute toxicity; counts scatter by about 1 %.
   const double tumourCells = 2 * worm.fTumourHalfWidth * kTumourCellsPerMm;
   const double healthyCells = (kWormLength - 2 * worm.fTumourHalfWidth) * kHealthyCellsPerMm;
   for (int day = 0; day <= static_cast<int>(days); ++day) {
      const double tumour = tumourCells * worm.TumourScale(day) * (1 + random.Gaus(0, 0.01));
      const double healthy = healthyCells * (1 - 0.05 * worm.Toxicity(day)) * (1 + random.Gaus(0, 0.01));
      history.fCellCounts.push_back({static_cast<double>(day), std::round(healthy), std::round(std::max(0.0, tumour))});
   }
   for (int i = 0; i < worm.fFractions; ++i) {
      const double date = kFirstFractionDay + i * worm.fDelayHours / 24.0;
      history.fFractions.push_back({date, std::round(tumourCells * worm.TumourScale(date))});
   }
   const double alpha = kTumourAlpha * worm.fSensitivity;
   history.fTumourResponse = {alpha, alpha / kTumourAlphaBeta};
   return history;
}
