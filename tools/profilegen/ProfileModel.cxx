#include "ProfileModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>

namespace ProfileGen {

namespace {

// Bethe's formula for protons in liquid water.
constexpr double kBetheK = 0.307075;        // MeV cm2/mol
constexpr double kWaterZOverA = 0.555087;   // mol/g
constexpr double kWaterI = 75e-6;           // MeV, mean excitation energy
constexpr double kElectronMass = 0.51099895; // MeV
constexpr double kProtonMass = 938.272088;   // MeV
constexpr double kMaxStopping = 830.0;       // MeV/cm: 83 keV/um, the measured maximum
constexpr double kLowEnergyExponent = 0.45;  // stopping below that maximum, S ~ E^0.45

// Range-energy table of the proton, geometric in energy.
constexpr double kTableMinEnergy = 1e-5;    // MeV
constexpr double kTableMaxEnergy = 2000.0;  // MeV
constexpr double kTableRatio = 1.002;

constexpr double kStragglingCoef = 0.012;   // cm^(1-0.935), Bortfeld 1997
constexpr double kStragglingExp = 0.935;
constexpr double kFragmentExponent = 1.77;  // range ~ E^1.77 of the light fragments
constexpr int kDepthNodes = 2000;           // unstraggled integrals per curve
constexpr double kGaussCut = 8.0;           // sigmas beyond which the Gaussian is 0 or 1
constexpr int kPanels = 48;                 // Gauss-Legendre panels over the straggling window
constexpr int kFragmentPanels = 12;         // Gauss-Legendre panels over the fragments' birth depths
constexpr double kSignificant = 1e-6;       // share of the peak below which a slab's LET is not trusted
constexpr double kNegligible = 1e-7;        // share of the peak below which a deposit is rounding noise
constexpr double kMeVPerCmToKeVPerUm = 0.1;

// 8-point Gauss-Legendre rule on [-1, 1].
constexpr double kGLNode[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                               0.9602898564975363};
constexpr double kGLWeight[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                 0.1012285362903763};

// Calls f(x, w) at the nodes and weights of n panels of the 8-point rule over [a, b].
template <class F>
void ForGaussLegendre(double a, double b, int n, F f)
{
   const double half = 0.5 * (b - a) / n;
   for (int k = 0; k < n; ++k) {
      const double mid = a + (2 * k + 1) * half;
      for (int j = 0; j < 4; ++j) {
         f(mid - half * kGLNode[j], half * kGLWeight[j]);
         f(mid + half * kGLNode[j], half * kGLWeight[j]);
      }
   }
}

// Integral of f over [a, b] by n panels of the 8-point rule.
template <class F>
double GaussLegendre(F f, double a, double b, int n)
{
   double sum = 0;
   ForGaussLegendre(a, b, n, [&](double x, double w) { sum += w * f(x); });
   return sum;
}

double NormalCdf(double x)
{
   return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

std::string Sprintf(const char *fmt, const char *a, double x, const char *b)
{
   char buf[128];
   std::snprintf(buf, sizeof(buf), fmt, a, x, b);
   return buf;
}

double Bethe(double energy)
{
   const double gamma = 1.0 + energy / kProtonMass;
   const double beta2 = 1.0 - 1.0 / (gamma * gamma);
   const double ratio = kElectronMass / kProtonMass;
   const double tmax = 2.0 * kElectronMass * beta2 * gamma * gamma / (1.0 + 2.0 * gamma * ratio + ratio * ratio);
   return kBetheK * kWaterZOverA / beta2 *
          (0.5 * std::log(2.0 * kElectronMass * beta2 * gamma * gamma * tmax / (kWaterI * kWaterI)) - beta2);
}

// Energy above Bethe's maximum at which the formula has fallen to the
// measured maximum of the proton's stopping power in water; below it the
// formula overshoots (it lacks the shell corrections) and then fails.
double BetheLimitEnergy()
{
   double lo = 0.1, hi = 1.0;
   for (int it = 0; it < 200; ++it) {
      const double mid = 0.5 * (lo + hi);
      (Bethe(mid) > kMaxStopping ? lo : hi) = mid;
   }
   return 0.5 * (lo + hi);
}

// Stopping of an ion of charge Z per unit charge squared, against energy per
// nucleon E: the proton's stopping power times the square of the ion's
// effective charge fraction (Barkas: 1 - exp(-125 beta Z^-2/3), at least 1/Z),
// and the range R(E), energy integral G = int_0^R E dr and squared stopping
// integral H = int_0^R S^2 dr = int_0^E S dE that follow, on a geometric
// energy grid, interpolated linearly in their logarithms. Below the energy
// where Bethe's formula reaches the measured maximum, S = S_max (E/E_c)^0.45;
// below the grid that is integrated in closed form.
class StoppingTable {
public:
   static const StoppingTable &Get(int charge)
   {
      static const StoppingTable proton(1), carbon(6);
      if (charge == 1)
         return proton;
      if (charge == 6)
         return carbon;
      throw std::runtime_error("no stopping table for this charge");
   }

   double Stopping(double energy) const
   {
      const double bare = energy >= fLimitEnergy
                             ? Bethe(energy)
                             : fLimitStopping * std::pow(energy / fLimitEnergy, kLowEnergyExponent);
      const double charge = ChargeFraction(energy);
      return charge * charge * bare;
   }

   double Range(double energy) const
   {
      if (energy <= kTableMinEnergy)
         return LowRange(energy);
      const double x = std::log(energy / kTableMinEnergy) / std::log(kTableRatio);
      const int k = std::min(int(x), int(fLogE.size()) - 2);
      return std::exp(fLogR[k] + (x - k) * (fLogR[k + 1] - fLogR[k]));
   }

   // Energy, G and H at a residual range r.
   void AtRange(double r, double &energy, double &g, double &h) const
   {
      if (r <= 0) {
         energy = g = h = 0;
         return;
      }
      if (r <= fMinRange) {
         energy = std::pow((1 - kLowEnergyExponent) * fLowA * r, 1 / (1 - kLowEnergyExponent));
         g = LowG(energy);
         h = LowH(energy);
         return;
      }
      const double lr = std::log(r);
      const int k = std::clamp(int(std::upper_bound(fLogR.begin(), fLogR.end(), lr) - fLogR.begin()) - 1, 0,
                               int(fLogR.size()) - 2);
      const double f = (lr - fLogR[k]) / (fLogR[k + 1] - fLogR[k]);
      energy = std::exp(fLogE[k] + f * (fLogE[k + 1] - fLogE[k]));
      g = std::exp(fLogG[k] + f * (fLogG[k + 1] - fLogG[k]));
      h = std::exp(fLogH[k] + f * (fLogH[k + 1] - fLogH[k]));
   }

private:
   explicit StoppingTable(int charge) : fCharge(charge)
   {
      fLimitEnergy = BetheLimitEnergy();
      fLimitStopping = Bethe(fLimitEnergy);
      fLowA = ChargeFraction(0.0) * ChargeFraction(0.0) * fLimitStopping / std::pow(fLimitEnergy, kLowEnergyExponent);
      fMinRange = LowRange(kTableMinEnergy);
      double e = kTableMinEnergy;
      double r = fMinRange, g = LowG(e), h = LowH(e);
      for (;;) {
         fLogE.push_back(std::log(e));
         fLogR.push_back(std::log(r));
         fLogG.push_back(std::log(g));
         fLogH.push_back(std::log(h));
         if (e >= kTableMaxEnergy)
            break;
         // Simpson's rule on each step, for dR = dE/S, dG = E dE/S and dH = S dE.
         const double next = e * kTableRatio, mid = 0.5 * (e + next), step = (next - e) / 6;
         const double s0 = Stopping(e), s1 = Stopping(mid), s2 = Stopping(next);
         r += step * (1 / s0 + 4 / s1 + 1 / s2);
         g += step * (e / s0 + 4 * mid / s1 + next / s2);
         h += step * (s0 + 4 * s1 + s2);
         e = next;
      }
   }

   double ChargeFraction(double energy) const
   {
      if (fCharge == 1)
         return 1.0;
      const double gamma = 1.0 + energy / kProtonMass;
      const double beta = std::sqrt(1.0 - 1.0 / (gamma * gamma));
      return std::max(1.0 / fCharge, 1.0 - std::exp(-125.0 * beta / std::cbrt(double(fCharge * fCharge))));
   }

   double LowRange(double energy) const
   {
      return std::pow(energy, 1 - kLowEnergyExponent) / ((1 - kLowEnergyExponent) * fLowA);
   }
   double LowG(double energy) const
   {
      return std::pow(energy, 2 - kLowEnergyExponent) / ((2 - kLowEnergyExponent) * fLowA);
   }
   double LowH(double energy) const
   {
      return fLowA * std::pow(energy, 1 + kLowEnergyExponent) / (1 + kLowEnergyExponent);
   }

   int fCharge;
   double fLimitEnergy = 0, fLimitStopping = 0, fLowA = 0, fMinRange = 0;
   std::vector<double> fLogE, fLogR, fLogG, fLogH;
};

const StoppingTable &TableOf(const IonSpecies &species)
{
   return StoppingTable::Get(species.fCharge);
}

// Energy per nucleon (MeV) and the integrals G and H of the proton-scaled
// table at an ion's residual range (cm).
void AtResidual(const IonSpecies &species, double residual, double &energy, double &g, double &h)
{
   TableOf(species).AtRange(residual / species.fRangeScale, energy, g, h);
}

double EnergyPerNucleonForRange(const IonSpecies &species, double range)
{
   double energy, g, h;
   AtResidual(species, range, energy, g, h);
   return energy;
}

} // namespace

double ProtonStoppingPower(double energy)
{
   return StoppingTable::Get(1).Stopping(energy);
}

double ProtonRange(double energy)
{
   return StoppingTable::Get(1).Range(energy);
}

double ProtonEnergyForRange(double range)
{
   double energy, g, h;
   StoppingTable::Get(1).AtRange(range, energy, g, h);
   return energy;
}

double LQRelativeEffectiveness(double rbeMax, double rbeMin, double dose, double alphaBeta)
{
   return (std::sqrt(alphaBeta * alphaBeta + 4.0 * dose * alphaBeta * rbeMax +
                     4.0 * dose * dose * rbeMin * rbeMin) -
           alphaBeta) /
          (2.0 * dose);
}

double ProtonEBR(double letd)
{
   const double ab = 2.0;
   const double rbeMax = 0.99064 + 0.35605 / ab * letd;
   const double rbeMin = 1.1012 - 0.0038703 * std::sqrt(ab) * letd;
   return LQRelativeEffectiveness(rbeMax, rbeMin, 2.0, ab);
}

double CarbonEBR(double letd)
{
   const double slope = 0.08;      // (keV/um)^-1
   const double overkill = 500.0;  // keV/um
   const double rbeMax = 1.0 + slope * letd * std::exp(-letd / overkill);
   return LQRelativeEffectiveness(rbeMax, 1.0, 2.0, 2.0);
}

const IonSpecies kProton = {"Proton", "MeV", 1, 1, 1.0, 1.0, 0.01, Removal::kBortfeld, 0.012, 0.6,
                            0.0, 0.0, 0.0, ProtonEBR};

// Ion range and relative straggling at the same velocity: R_C = 0.331 R_p
// (range ~ M/Z^2), sigma_R/R smaller by sqrt(12) (straggling ~ 1/sqrt(mass)).
// Removal by the total reaction cross-section of carbon in water: about
// 0.91 b on oxygen and 0.23 b on hydrogen give 0.046 cm^-1; the 0.05 cm^-1
// usually quoted is taken at every energy. 90 % of what the removed ions
// carry goes on in charged fragments, which reach twice the primary's
// residual range.
const IonSpecies kCarbon12 = {"C12", "MeVu", 12, 6, 0.331, 1.0 / std::sqrt(12.0), 0.002, Removal::kConstant,
                              0.05, 0.0, 0.9, 2.0, 8.0, CarbonEBR};

int DepthProfile::MaxSlab() const
{
   return int(std::max_element(fDepthDose.begin(), fDepthDose.end()) - fDepthDose.begin());
}

int DepthProfile::BioMaxSlab() const
{
   int best = 0;
   for (int i = 1; i < kNSlabs; ++i)
      if (fDepthDose[i] * fEBR[i] > fDepthDose[best] * fEBR[best])
         best = i;
   return best;
}

std::string DepthProfile::Format() const
{
   std::string text;
   char line[96];
   for (int i = 0; i < kNSlabs; ++i) {
      std::snprintf(line, sizeof(line), "%.1f %.6e %.4f\n", SlabCentre(i), fDepthDose[i], fEBR[i]);
      text += line;
   }
   return text;
}

double SlabCentre(int slab)
{
   return kMmPerCm * kSlabWidth * (slab + 0.5);
}

BraggCurve::BraggCurve(const IonSpecies &species, double energyPerNucleon)
   : fSpecies(species), fEnergyPerNucleon(energyPerNucleon)
{
   fKinetic = species.fNucleons * energyPerNucleon;
   const double protonRange = ProtonRange(energyPerNucleon);
   fRange = species.fRangeScale * TableOf(species).Range(energyPerNucleon);
   const double straggling =
      species.fStragglingScale * species.fRangeScale * kStragglingCoef * std::pow(protonRange, kStragglingExp);
   // An energy spread dE widens the range distribution by dE / S at the entrance.
   const double spread = species.fEnergySpread * fKinetic / StoppingPower(fRange);
   fSigma = std::hypot(straggling, spread);

   // The unstraggled integrals node by node. Over each step the primaries'
   // fluence is taken linear in depth (exact for Bortfeld's loss), so that
   // int Phi S dz is closed in E and G; the S^2 and local terms take the
   // step's mid-point fluence.
   fTable.resize(kDepthNodes + 1);
   auto residualAt = [this](int k) {
      const double t = 1.0 - double(k) / kDepthNodes;
      return fRange * t * t;
   };
   const double nucleons = species.fNucleons, scale = species.fRangeScale;
   double ua = residualAt(0), ea, ga, ha;
   AtResidual(species, ua, ea, ga, ha);
   ea *= nucleons;
   for (int k = 0; k < kDepthNodes; ++k) {
      const double ub = k + 1 == kDepthNodes ? 0.0 : residualAt(k + 1);
      double eb, gb, hb;
      AtResidual(species, ub, eb, gb, hb);
      eb *= nucleons;
      const double za = fRange - ua, zb = fRange - ub, zm = 0.5 * (za + zb);
      const double fa = Fluence(za), fb = Fluence(zb);
      const double dE = ea - eb;
      const double dG = nucleons * scale * (ga - gb);
      const double dH = nucleons * nucleons / scale * (ha - hb);
      Sums &next = fTable[k + 1];
      next = fTable[k];
      // Phi = fb + (fa - fb)(u - ub)/(ua - ub) over u in [ub, ua].
      const double slope = ua > ub ? (fa - fb) / (ua - ub) : 0.0;
      next.fPrimary += fb * dE + slope * (ua * ea - ub * eb - dG - ub * dE);
      next.fLocal += FluenceLoss(zm) * dG;
      next.fSquared += Fluence(zm) * dH;
      ua = ub;
      ea = eb;
      ga = gb;
      ha = hb;
   }
   const double s0 = StoppingPower(fRange);
   fEntranceSlope = {s0, FluenceLoss(0) * Energy(fRange), s0 * s0};
}

double BraggCurve::StoppingPower(double residual) const
{
   const double scale = fSpecies.fRangeScale;
   return fSpecies.fNucleons / scale *
          TableOf(fSpecies).Stopping(EnergyPerNucleonForRange(fSpecies, residual));
}

double BraggCurve::Energy(double residual) const
{
   return fSpecies.fNucleons * EnergyPerNucleonForRange(fSpecies, residual);
}

double BraggCurve::Fluence(double z) const
{
   const double beta = fSpecies.fBeta;
   if (fSpecies.fRemoval == Removal::kConstant)
      return std::exp(-beta * z);
   return (1.0 + beta * (fRange - z)) / (1.0 + beta * fRange);
}

// Primaries removed per cm at depth z, per primary entering.
double BraggCurve::FluenceLoss(double z) const
{
   const double beta = fSpecies.fBeta;
   if (fSpecies.fRemoval == Removal::kConstant)
      return beta * std::exp(-beta * z);
   return beta / (1.0 + beta * fRange);
}

BraggCurve::Sums BraggCurve::Unstraggled(double z) const
{
   if (z <= 0)
      return {fEntranceSlope.fPrimary * z, fEntranceSlope.fLocal * z, fEntranceSlope.fSquared * z};
   if (z >= fRange)
      return fTable.back();
   const double x = (1.0 - std::sqrt(1.0 - z / fRange)) * kDepthNodes;
   const int k = std::min(int(x), kDepthNodes - 1);
   const double f = x - k;
   const Sums &a = fTable[k], &b = fTable[k + 1];
   return {a.fPrimary + f * (b.fPrimary - a.fPrimary), a.fLocal + f * (b.fLocal - a.fLocal),
           a.fSquared + f * (b.fSquared - a.fSquared)};
}

// The unstraggled integrals convolved with the Gaussian range straggling. As
// in Bortfeld's closed form the integrals continue above the surface with
// their entrance slope, so the entrance slab loses nothing to the
// convolution. Where the depth z - x has passed the range the integrals are
// complete; the rest of the window is integrated in x = kink + s^2, which
// smooths the end of the range.
BraggCurve::Sums BraggCurve::Straggled(double z) const
{
   const double cut = kGaussCut * fSigma;
   const double kink = z - fRange;
   if (fSigma <= 0 || kink >= cut)
      return Unstraggled(z);
   const double norm = 1.0 / (fSigma * std::sqrt(2.0 * M_PI));
   Sums sum;
   auto add = [&](double x, double weight) {
      const Sums s = Unstraggled(z - x);
      const double w = weight * norm * std::exp(-0.5 * x * x / (fSigma * fSigma));
      sum.fPrimary += w * s.fPrimary;
      sum.fLocal += w * s.fLocal;
      sum.fSquared += w * s.fSquared;
   };
   if (kink > -cut) {
      const Sums &full = fTable.back();
      const double behind = NormalCdf(kink / fSigma);
      sum = {behind * full.fPrimary, behind * full.fLocal, behind * full.fSquared};
      ForGaussLegendre(0.0, std::sqrt(cut - kink), kPanels,
                       [&](double s, double w) { add(kink + s * s, 2 * s * w); });
   } else {
      ForGaussLegendre(-cut, cut, kPanels, add);
   }
   return sum;
}

double BraggCurve::FragmentDepositTo(double z) const
{
   const double kappa = fSpecies.fFragmentRange;
   const double share = fSpecies.fFragmentShare;
   if (share <= 0 || z <= 0)
      return 0;
   const double q = 1.0 / kFragmentExponent;
   // Energy handed over at z' (the primaries' energy at residual range R0 - z')
   // times the share of it the fragments have deposited by z: they keep the
   // primary's velocity, so their residual range is kappa (R0 - z').
   auto integrand = [&](double zp) {
      const double residual = fRange - zp;
      const double left = std::max(0.0, 1.0 - (z - zp) / (kappa * residual));
      return share * FluenceLoss(zp) * Energy(residual) * (1.0 - std::pow(left, q));
   };
   // Fragments born deeper than z' = (kappa R0 - z)/(kappa - 1) have stopped
   // by z and gave up all of it. Above, the integrand falls like
   // (z'_stop - z')^q towards that depth: z' = z'_stop (1 - t^2) smooths it.
   const double end = std::min(z, fRange);
   const double stop = std::clamp((kappa * fRange - z) / (kappa - 1.0), 0.0, end);
   double sum = 0;
   if (stop > 0)
      sum = GaussLegendre([&](double t) { return integrand(stop * (1 - t * t)) * 2 * stop * t; }, 0.0, 1.0,
                          kFragmentPanels);
   return sum + share * (Unstraggled(end).fLocal - Unstraggled(stop).fLocal);
}

double BraggCurve::TotalTo(const Sums &sums, double z) const
{
   return sums.fPrimary + fSpecies.fGamma * sums.fLocal + FragmentDepositTo(z);
}

double BraggCurve::DepositedTo(double z) const
{
   return TotalTo(Straggled(z), z) - TotalTo(Straggled(0.0), 0.0);
}

double BraggCurve::SlabDeposit(int slab) const
{
   return DepositedTo((slab + 1) * kSlabWidth) - DepositedTo(slab * kSlabWidth);
}

double BraggCurve::DepthDose(double z) const
{
   const double h = std::min(1e-4, fSigma / 50);
   return (DepositedTo(z + h) - DepositedTo(z - h)) / (2 * h);
}

double BraggCurve::PeakDepth() const
{
   // The maximum lies within a few sigmas before the end of the range.
   double lo = std::max(0.0, fRange - 10 * fSigma - 0.02), hi = fRange + fSigma;
   const int n = 200;
   int best = 0;
   double bestDose = -1;
   for (int i = 0; i <= n; ++i) {
      const double dose = DepthDose(lo + (hi - lo) * i / n);
      if (dose > bestDose) {
         bestDose = dose;
         best = i;
      }
   }
   const double step = (hi - lo) / n;
   double a = lo + std::max(0, best - 1) * step, b = lo + std::min(n, best + 1) * step;
   for (int it = 0; it < 60; ++it) {
      const double c = a + (b - a) / 3, d = b - (b - a) / 3;
      (DepthDose(c) < DepthDose(d) ? a : b) = DepthDose(c) < DepthDose(d) ? c : d;
   }
   return 0.5 * (a + b);
}

double BraggCurve::R80() const
{
   const double peak = PeakDepth();
   const double level = 0.8 * DepthDose(peak);
   double lo = peak, hi = fRange + kGaussCut * fSigma;
   for (int it = 0; it < 60; ++it) {
      const double mid = 0.5 * (lo + hi);
      (DepthDose(mid) > level ? lo : hi) = mid;
   }
   return 0.5 * (lo + hi);
}

DepthProfile BraggCurve::Profile() const
{
   DepthProfile profile;
   profile.fEnergy = fEnergyPerNucleon;
   profile.fName = Sprintf("%s_%.2f%s.txt", fSpecies.fName, fEnergyPerNucleon, fSpecies.fEnergyUnit);

   std::vector<Sums> edge(kNSlabs + 1);
   std::vector<double> total(kNSlabs + 1), fragments(kNSlabs + 1);
   for (int j = 0; j <= kNSlabs; ++j) {
      const double z = j * kSlabWidth;
      edge[j] = Straggled(z);
      fragments[j] = FragmentDepositTo(z);
      total[j] = edge[j].fPrimary + fSpecies.fGamma * edge[j].fLocal + fragments[j];
   }
   std::vector<double> slabPrimary(kNSlabs), deposit(kNSlabs);
   for (int i = 0; i < kNSlabs; ++i) {
      deposit[i] = total[i + 1] - total[i];
      slabPrimary[i] = edge[i + 1].fPrimary - edge[i].fPrimary;
   }
   // Far past the range a slab's integrals are differences of nearly equal
   // numbers: there the last trusted slab's LET is carried on (those slabs
   // hold next to no dose).
   const double peak = *std::max_element(slabPrimary.begin(), slabPrimary.end());
   double held = 0;
   for (int i = 0; i < kNSlabs; ++i) {
      if (slabPrimary[i] >= kSignificant * peak)
         held = kMeVPerCmToKeVPerUm * (edge[i + 1].fSquared - edge[i].fSquared) / slabPrimary[i];
      const double fragment = fragments[i + 1] - fragments[i];
      const double weight = slabPrimary[i] + fragment;
      const double letd =
         weight > 0 ? (slabPrimary[i] * held + fragment * fSpecies.fFragmentLET) / weight : held;
      profile.fEBR[i] = fSpecies.fEBR(letd);
   }
   const double top = *std::max_element(deposit.begin(), deposit.end());
   for (int i = 0; i < kNSlabs; ++i)
      profile.fDepthDose[i] = deposit[i] < kNegligible * top ? 0.0 : deposit[i] / (kMmPerCm * kSlabWidth);
   return profile;
}

double EnergyForSlab(const IonSpecies &species, int slab)
{
   if (slab < 1 || slab + 1 >= kNSlabs)
      throw std::runtime_error("no neighbour slabs to balance");
   auto energyForRange = [&](double range) { return EnergyPerNucleonForRange(species, range); };
   // Balancing the biological dose of the neighbours keeps the distal one,
   // whose EBR is the higher, below the peak slab.
   auto balance = [&](double energy) {
      const DepthProfile profile = BraggCurve(species, energy).Profile();
      return profile.fDepthDose[slab + 1] * profile.fEBR[slab + 1] -
             profile.fDepthDose[slab - 1] * profile.fEBR[slab - 1];
   };
   const double centre = SlabCentre(slab) / kMmPerCm;
   double lo = energyForRange(centre - 0.2);
   double hi = energyForRange(centre + 0.4);
   if (!(balance(lo) < 0 && balance(hi) > 0))
      throw std::runtime_error(Sprintf("%s: no energy brackets the peak at %g%s", species.fName,
                                      SlabCentre(slab), " mm"));
   for (int it = 0; it < 32; ++it) {
      const double mid = 0.5 * (lo + hi);
      (balance(mid) < 0 ? lo : hi) = mid;
   }
   return std::round(50.0 * (lo + hi)) / 100.0;
}

std::vector<DepthProfile> IonLibrary(const IonSpecies &species)
{
   std::vector<DepthProfile> profiles;
   for (int slab = 2; slab <= 42; ++slab)
      profiles.push_back(BraggCurve(species, EnergyForSlab(species, slab)).Profile());
   return profiles;
}

XRayBeam::XRayBeam(const char *label, double dmax, double pdd10, double surface, double meanEnergy,
                   double muEn)
   : fLabel(label), fMeanEnergy(meanEnergy), fMuEn(muEn)
{
   // The maximum at dmax fixes a = mu exp(mu_b dmax) / (mu_b + mu). For a
   // given mu, the surface dose falls as mu_b grows from 1/dmax - mu (where a
   // is smallest) to the value that makes a = 1 (no surface dose); for a
   // given mu_b, the dose at 10 cm falls as mu grows. The two are solved in
   // turn until they agree.
   auto amplitude = [dmax](double mu, double muB) { return mu * std::exp(muB * dmax) / (muB + mu); };
   auto solveBuildUp = [&](double mu) {
      double lo = 1.0 / dmax - mu, hi = 1.0 / dmax;
      while (amplitude(mu, hi) < 1.0)
         hi *= 2;
      for (int it = 0; it < 200; ++it) {
         fMuB = 0.5 * (lo + hi);
         fA = amplitude(mu, fMuB);
         (RelativeDose(0.0) > surface ? lo : hi) = fMuB;
      }
   };
   fMu = 0.5 / dmax * 0.1;
   for (int pass = 0; pass < 60; ++pass) {
      solveBuildUp(fMu);
      double lo = 1e-6, hi = 0.5 / dmax;
      for (int it = 0; it < 200; ++it) {
         fMu = 0.5 * (lo + hi);
         fA = amplitude(fMu, fMuB);
         (RelativeDose(10.0) > pdd10 ? lo : hi) = fMu;
      }
   }
   solveBuildUp(fMu);
}

double XRayBeam::Dose(double z) const
{
   return (1.0 - fA * std::exp(-fMuB * z)) * std::exp(-fMu * z);
}

double XRayBeam::MaxDepth() const
{
   return std::log(fA * (fMuB + fMu) / fMu) / fMuB;
}

double XRayBeam::RelativeDose(double z) const
{
   return Dose(z) / Dose(MaxDepth());
}

DepthProfile XRayBeam::Profile() const
{
   // Energy per photon: the mean energy times mu_en, carried by the attenuated
   // primary fluence once the build-up of secondary electrons is complete.
   auto integral = [this](double z) {
      return -std::exp(-fMu * z) / fMu + fA * std::exp(-(fMu + fMuB) * z) / (fMu + fMuB);
   };
   DepthProfile profile;
   profile.fEnergy = fMeanEnergy;
   profile.fName = "X_" + fLabel + ".txt";
   for (int i = 0; i < kNSlabs; ++i)
      profile.fDepthDose[i] = fMeanEnergy * fMuEn * (integral((i + 1) * kSlabWidth) - integral(i * kSlabWidth)) /
                              (kMmPerCm * kSlabWidth);
   return profile;
}

std::vector<XRayBeam> XRayBeams()
{
   // Depth of maximum, dose at 10 cm and at the surface for a 10 x 10 cm2
   // field (SSD 80 cm for Co-60, 100 cm otherwise); mu_en/rho of water at the
   // mean energy.
   return {XRayBeam("Co60", 0.5, 0.585, 0.30, 1.25, 0.02965), XRayBeam("06MV", 1.5, 0.67, 0.18, 2.0, 0.02608),
           XRayBeam("10MV", 2.4, 0.73, 0.14, 3.0, 0.02281), XRayBeam("15MV", 2.9, 0.765, 0.12, 4.0, 0.02066)};
}

std::vector<DepthProfile> XRayLibrary()
{
   std::vector<DepthProfile> profiles;
   for (const XRayBeam &beam : XRayBeams())
      profiles.push_back(beam.Profile());
   return profiles;
}

std::string CheckMaxima(const std::vector<DepthProfile> &profiles, bool withMirrors)
{
   std::set<int> taken;
   for (const DepthProfile &profile : profiles) {
      const int slab = profile.MaxSlab();
      if (profile.BioMaxSlab() != slab)
         return Sprintf("%s: biological maximum at %g mm%s", profile.fName.c_str(),
                       SlabCentre(profile.BioMaxSlab()), ", not in the slab of the physical maximum");
      std::vector<int> slabs{slab};
      if (withMirrors)
         slabs.push_back(kNSlabs - 1 - slab);
      for (int s : slabs)
         if (!taken.insert(s).second)
            return Sprintf("%s: maximum at %g mm%s", profile.fName.c_str(), SlabCentre(s),
                          " shares its slab with another profile");
   }
   return "";
}

} // namespace ProfileGen
