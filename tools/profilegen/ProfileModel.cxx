#include "ProfileModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>

namespace ProfileGen {

namespace {

constexpr double kStragglingCoef = 0.012;   // cm^(1-0.935), Bortfeld 1997
constexpr double kStragglingExp = 0.935;
constexpr double kGaussCut = 8.0;           // sigmas beyond which the Gaussian is 0 or 1
constexpr int kPanels = 48;                 // Gauss-Legendre panels over the straggling window
constexpr int kFragmentPanels = 12;         // Gauss-Legendre panels over the fragments' birth depths
constexpr double kSignificant = 1e-4;       // share of the peak below which a slab's LET is not trusted
constexpr double kNegligible = 1e-7;        // share of the peak below which a deposit is rounding noise
constexpr double kMeVPerCmToKeVPerUm = 0.1;

// 8-point Gauss-Legendre rule on [-1, 1].
constexpr double kGLNode[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                               0.9602898564975363};
constexpr double kGLWeight[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                 0.1012285362903763};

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

} // namespace

double ProtonRange(double energy)
{
   return kBKAlpha * std::pow(energy, kBKExponent);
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

const IonSpecies kProton = {"Proton", "MeV", 1, 1.0, 1.0, 0.01, 0.012, 0.0, 0.6, 0.0, 0.0, 0.0,
                            ProtonEBR};

// Ion range and relative straggling at the same velocity: R_C = 0.331 R_p,
// sigma_R/R smaller by sqrt(12) (straggling scales as 1/sqrt(mass)).
// Fragment yield: 0.17 cm^-1 at 200 MeV/u (2400 MeV), i.e. 408 MeV/cm handed
// on at every entrance, set for a tail of 10 to 20 % of the peak at all
// depths; fragments at the primary's velocity reach twice its residual range.
const IonSpecies kCarbon12 = {"C12", "MeVu", 12, 0.331, 1.0 / std::sqrt(12.0), 0.002, 0.17,
                              2400.0, 0.0, 0.9, 2.0, 8.0, CarbonEBR};

int DepthProfile::MaxSlab() const
{
   return int(std::max_element(fDeposit.begin(), fDeposit.end()) - fDeposit.begin());
}

int DepthProfile::BioMaxSlab() const
{
   int best = 0;
   for (int i = 1; i < kNSlabs; ++i)
      if (fDeposit[i] * fEBR[i] > fDeposit[best] * fEBR[best])
         best = i;
   return best;
}

std::string DepthProfile::Format() const
{
   std::string text;
   char line[96];
   for (int i = 0; i < kNSlabs; ++i) {
      std::snprintf(line, sizeof(line), "%.1f %.6e %.4f\n", SlabCentre(i), fDeposit[i], fEBR[i]);
      text += line;
   }
   return text;
}

double SlabCentre(int slab)
{
   return 10.0 * kSlabWidth * (slab + 0.5);
}

BraggCurve::BraggCurve(const IonSpecies &species, double energyPerNucleon)
   : fSpecies(species), fEnergyPerNucleon(energyPerNucleon)
{
   const double p = kBKExponent;
   fKinetic = species.fNucleons * energyPerNucleon;
   fAlpha = species.fRangeScale * kBKAlpha / std::pow(double(species.fNucleons), p);
   fRange = fAlpha * std::pow(fKinetic, p);
   const double protonRange = ProtonRange(energyPerNucleon);
   const double straggling = species.fStragglingScale * species.fRangeScale * kStragglingCoef *
                             std::pow(protonRange, kStragglingExp);
   // An energy spread dE widens the range distribution by dR = p R dE/E.
   const double spread = species.fEnergySpread * p * fRange;
   fSigma = std::hypot(straggling, spread);
   fBeta = species.fBetaEnergy > 0 ? species.fBeta * species.fBetaEnergy / fKinetic : species.fBeta;
   fNorm = 1.0 / (p * std::pow(fAlpha, 1.0 / p) * (1.0 + fBeta * fRange));
}

double BraggCurve::StoppingPower(double residual) const
{
   const double p = kBKExponent;
   return std::pow(residual, 1.0 / p - 1.0) / (p * std::pow(fAlpha, 1.0 / p));
}

// Integral over the mean residual range r of r^(q-1) (1 + b r) times the
// probability that a primary of mean residual range r has stopped beyond z
// (the Gaussian CDF): the straggling-free dose term convolved with the range
// straggling and integrated from the surface to z. As in Bortfeld's closed
// form, r runs past R0 (where the CDF at the surface is already near 1), so
// the surface slab loses nothing to the convolution. The window of
// +-8 sigma is integrated numerically in w = r^q, which makes r^(q-1) dr flat;
// beyond it the CDF is 1 and the integral is closed.
double BraggCurve::Cumulative(double q, double b, double z) const
{
   const double top = fRange + kGaussCut * fSigma;
   const double centre = fRange - z;
   const double rlo = std::max(0.0, centre - kGaussCut * fSigma);
   const double rhi = std::min(top, centre + kGaussCut * fSigma);
   double sum = 0;
   if (rhi < top) {
      const double a = std::max(rhi, 0.0);
      sum += (std::pow(top, q) - std::pow(a, q)) / q +
             b * (std::pow(top, q + 1) - std::pow(a, q + 1)) / (q + 1);
   }
   if (rhi > rlo) {
      const double wlo = std::pow(rlo, q);
      const double whi = std::pow(rhi, q);
      const double half = 0.5 * (whi - wlo) / kPanels;
      double window = 0;
      for (int k = 0; k < kPanels; ++k) {
         const double mid = wlo + (2 * k + 1) * half;
         for (int j = 0; j < 4; ++j) {
            for (double sign : {-1.0, 1.0}) {
               const double r = std::pow(mid + sign * half * kGLNode[j], 1.0 / q);
               window += kGLWeight[j] * (1.0 + b * r) * NormalCdf((r - centre) / fSigma);
            }
         }
      }
      sum += window * half / q;
   }
   return sum;
}

double BraggCurve::FragmentDepositTo(double z) const
{
   const double kappa = fSpecies.fFragmentRange;
   if (fSpecies.fFragmentShare <= 0 || z <= 0)
      return 0;
   const double q = 1.0 / kBKExponent;
   const double rate = fSpecies.fFragmentShare * fBeta / (1.0 + fBeta * fRange);
   // Energy handed over at z' (the primaries' energy at residual range R0 - z')
   // times the share of it the fragments have deposited by z: they keep the
   // primary's velocity, so their residual range is kappa (R0 - z'), and they
   // lose energy by the same Bragg-Kleeman rule.
   auto integrand = [&](double zp) {
      const double residual = fRange - zp;
      const double left = std::max(0.0, 1.0 - (z - zp) / (kappa * residual));
      return rate * std::pow(residual / fAlpha, q) * (1.0 - std::pow(left, q));
   };
   // Fragments born deeper than z' = (kappa R0 - z)/(kappa - 1) have stopped
   // by z and gave up all of it (closed form). Above, the integrand falls
   // like (z'_stop - z')^q towards that depth: z' = z'_stop (1 - t^2) smooths it.
   const double end = std::min(z, fRange);
   const double stop = std::clamp((kappa * fRange - z) / (kappa - 1.0), 0.0, end);
   double sum = 0;
   if (stop > 0) {
      const double half = 0.5 / kFragmentPanels;
      for (int k = 0; k < kFragmentPanels; ++k) {
         const double mid = (2 * k + 1) * half;
         for (int j = 0; j < 4; ++j)
            for (double t : {mid - half * kGLNode[j], mid + half * kGLNode[j]})
               sum += kGLWeight[j] * integrand(stop * (1 - t * t)) * 2 * stop * t;
      }
      sum *= half;
   }
   auto stopped = [&](double residual) {
      return std::pow(residual / fAlpha, q) * residual / (q + 1);
   };
   return sum + rate * (stopped(fRange - stop) - stopped(fRange - end));
}

double BraggCurve::TotalCumulative(double z) const
{
   const double s = 1.0 / kBKExponent;
   const double b = fBeta * (1.0 + fSpecies.fGamma * kBKExponent);
   return fNorm * Cumulative(s, b, z) + FragmentDepositTo(z);
}

double BraggCurve::DepositedTo(double z) const
{
   return TotalCumulative(z) - TotalCumulative(0.0);
}

double BraggCurve::SlabDeposit(int slab) const
{
   return TotalCumulative((slab + 1) * kSlabWidth) - TotalCumulative(slab * kSlabWidth);
}

DepthProfile BraggCurve::Profile() const
{
   const double p = kBKExponent;
   const double s = 1.0 / p;
   const double beta = fBeta;
   DepthProfile profile;
   profile.fEnergy = fEnergyPerNucleon;
   profile.fName = Sprintf("%s_%.2f%s.txt", fSpecies.fName, fEnergyPerNucleon, fSpecies.fEnergyUnit);

   // Integrals from the surface to each slab edge: all energy, energy of the
   // primaries' ionisation, and the S^2 weighting of the dose-averaged LET.
   std::vector<double> total(kNSlabs + 1), primary(kNSlabs + 1), squared(kNSlabs + 1);
   for (int j = 0; j <= kNSlabs; ++j) {
      const double z = j * kSlabWidth;
      total[j] = TotalCumulative(z);
      primary[j] = fNorm * Cumulative(s, beta, z);
      squared[j] = fNorm / (p * std::pow(fAlpha, s)) * Cumulative(2 * s - 1, beta, z);
   }
   std::vector<double> slabPrimary(kNSlabs), slabLET(kNSlabs);
   for (int i = 0; i < kNSlabs; ++i) {
      profile.fDeposit[i] = total[i + 1] - total[i];
      slabPrimary[i] = primary[i + 1] - primary[i];
      slabLET[i] = slabPrimary[i] > 0
                      ? kMeVPerCmToKeVPerUm * (squared[i + 1] - squared[i]) / slabPrimary[i]
                      : 0.0;
   }
   // Past the distal edge the average is ruled by the end of the range, where
   // the Bragg-Kleeman stopping power grows without bound: there the last
   // trusted slab's LET is carried on.
   const double peak = *std::max_element(slabPrimary.begin(), slabPrimary.end());
   double held = slabLET[0];
   for (int i = 0; i < kNSlabs; ++i) {
      if (slabPrimary[i] >= kSignificant * peak)
         held = slabLET[i];
      const double fragment =
         FragmentDepositTo((i + 1) * kSlabWidth) - FragmentDepositTo(i * kSlabWidth);
      const double weight = slabPrimary[i] + fragment;
      const double letd =
         weight > 0 ? (slabPrimary[i] * held + fragment * fSpecies.fFragmentLET) / weight : held;
      profile.fEBR[i] = fSpecies.fEBR(letd);
   }
   // Far past the range the slab deposits are differences of nearly equal
   // integrals: keep only what stands above their rounding.
   const double top = *std::max_element(profile.fDeposit.begin(), profile.fDeposit.end());
   for (double &deposit : profile.fDeposit)
      if (deposit < kNegligible * top)
         deposit = 0.0;
   return profile;
}

double EnergyForSlab(const IonSpecies &species, int slab)
{
   if (slab < 1 || slab + 1 >= kNSlabs)
      throw std::runtime_error("no neighbour slabs to balance");
   auto energyForRange = [&](double range) {
      return std::pow(range / (species.fRangeScale * kBKAlpha), 1.0 / kBKExponent);
   };
   // Balancing the biological dose of the neighbours keeps the distal one,
   // whose EBR is the higher, below the peak slab.
   auto balance = [&](double energy) {
      const DepthProfile profile = BraggCurve(species, energy).Profile();
      return profile.fDeposit[slab + 1] * profile.fEBR[slab + 1] -
             profile.fDeposit[slab - 1] * profile.fEBR[slab - 1];
   };
   const double centre = 0.1 * SlabCentre(slab);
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

XRayBeam::XRayBeam(const char *label, double dmax, double pdd10, double meanEnergy, double muEn)
   : fLabel(label), fMeanEnergy(meanEnergy), fMuEn(muEn)
{
   // For a given mu, the depth of maximum ln(1 + mu_b/mu)/mu_b falls as mu_b
   // grows; for the mu_b so found, the dose at 10 cm falls as mu grows.
   auto buildUpFor = [dmax](double mu) {
      double lo = 1e-9, hi = 1e3;
      for (int it = 0; it < 200; ++it) {
         const double mid = 0.5 * (lo + hi);
         (std::log1p(mid / mu) / mid > dmax ? lo : hi) = mid;
      }
      return 0.5 * (lo + hi);
   };
   double lo = 1e-6, hi = 1.0 / dmax;
   for (int it = 0; it < 200; ++it) {
      fMu = 0.5 * (lo + hi);
      fMuB = buildUpFor(fMu);
      (RelativeDose(10.0) > pdd10 ? lo : hi) = fMu;
   }
   fMu = 0.5 * (lo + hi);
   fMuB = buildUpFor(fMu);
}

double XRayBeam::MaxDepth() const
{
   return std::log1p(fMuB / fMu) / fMuB;
}

double XRayBeam::RelativeDose(double z) const
{
   auto dose = [this](double d) { return -std::expm1(-fMuB * d) * std::exp(-fMu * d); };
   return dose(z) / dose(MaxDepth());
}

DepthProfile XRayBeam::Profile() const
{
   // Energy per photon: the mean energy times mu_en, carried by the attenuated
   // primary fluence once the build-up of secondary electrons is complete.
   auto integral = [this](double z) {
      return -std::exp(-fMu * z) / fMu + std::exp(-(fMu + fMuB) * z) / (fMu + fMuB);
   };
   DepthProfile profile;
   profile.fEnergy = fMeanEnergy;
   profile.fName = "X_" + fLabel + ".txt";
   for (int i = 0; i < kNSlabs; ++i)
      profile.fDeposit[i] =
         fMeanEnergy * fMuEn * (integral((i + 1) * kSlabWidth) - integral(i * kSlabWidth));
   return profile;
}

std::vector<XRayBeam> XRayBeams()
{
   // Depth of maximum and dose at 10 cm for a 10 x 10 cm2 field (SSD 80 cm
   // for Co-60, 100 cm otherwise); mu_en/rho of water at the mean energy.
   return {XRayBeam("Co60", 0.5, 0.585, 1.25, 0.02965), XRayBeam("06MV", 1.5, 0.67, 2.0, 0.02608),
           XRayBeam("10MV", 2.4, 0.73, 3.0, 0.02281), XRayBeam("15MV", 2.9, 0.765, 4.0, 0.02066)};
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
                       SlabCentre(profile.BioMaxSlab()), ", not in the slab of the deposit maximum");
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
