// Physics of the shipped pristine depth-dose libraries: Bragg curves for
// protons and carbon-12 ions built on the Bethe stopping power of water,
// build-up curves for X-rays, and the LET-based EBR models. Units inside: cm
// of water, MeV, keV/um for LET; the written depth-dose is MeV/mm.
#ifndef PROFILEGEN_PROFILEMODEL_H
#define PROFILEGEN_PROFILEMODEL_H

#include <string>
#include <vector>

namespace ProfileGen {

// The planner's depth grid: 50 slabs of 2 mm from the surface.
constexpr int kNSlabs = 50;
constexpr double kSlabWidth = 0.2; // cm
constexpr double kMmPerCm = 10.0;

/// Electronic stopping power of liquid water for a proton of the given
/// kinetic energy (MeV), MeV/cm: Bethe's formula with I = 75 eV down to the
/// energy (0.12 MeV) where it reaches the measured maximum of 83 keV/um,
/// below which it falls as E^0.45.
double ProtonStoppingPower(double energy);

/// CSDA range (cm) of a proton in water: the integral of 1 / ProtonStoppingPower.
double ProtonRange(double energy);

/// Kinetic energy (MeV) of a proton whose CSDA range is the given one (cm).
double ProtonEnergyForRange(double range);

/// Relative biological effectiveness of a linear-quadratic response whose
/// alpha and beta are RBEmax and RBEmin^2 times the photon ones, at the
/// given ion dose (Gy) and photon alpha/beta (Gy).
double LQRelativeEffectiveness(double rbeMax, double rbeMin, double dose, double alphaBeta);

/// McNamara et al. 2015 proton RBE at 2 Gy, alpha/beta = 2 Gy, for a
/// dose-averaged LET in keV/um.
double ProtonEBR(double letd);

/// Carbon-ion EBR at 2 Gy, alpha/beta = 2 Gy: RBEmax rises linearly with
/// LET and is cut back by overkill at high LET; beta is the photon one.
double CarbonEBR(double letd);

/// How the primaries are removed by nuclear reactions along their path.
enum class Removal {
   kBortfeld, ///< linear loss, Phi(z) = (1 + beta (R0 - z)) / (1 + beta R0)
   kConstant  ///< fixed reaction cross-section, Phi(z) = exp(-beta z)
};

/// A beam of ions and the parameters of its depth-dose model.
struct IonSpecies {
   const char *fName;          // file prefix: "Proton", "C12"
   const char *fEnergyUnit;    // file name suffix: "MeV", "MeVu"
   int fNucleons;              // kinetic energy = fNucleons x energy per nucleon
   int fCharge;                // atomic number: the effective charge at low speed
   double fRangeScale;         // range / proton range at the same energy per nucleon
   double fStragglingScale;    // relative range straggling / that of protons
   double fEnergySpread;       // relative r.m.s. spread of the beam energy
   Removal fRemoval;
   double fBeta;               // nuclear removal of primaries, cm^-1
   double fGamma;              // share of the removed energy absorbed locally
   double fFragmentShare;      // share carried forward by charged fragments
   double fFragmentRange;      // fragment range / primary residual range at production
   double fFragmentLET;        // keV/um: dose-averaged LET of the fragments
   double (*fEBR)(double letd);
};

extern const IonSpecies kProton;
extern const IonSpecies kCarbon12;

/// One pristine profile as written to its file: the depth-dose of each 2 mm
/// slab, energy deposited per unit depth per primary (MeV/mm, the slab's
/// deposit over its thickness), and the slab's EBR.
struct DepthProfile {
   std::string fName;
   double fEnergy = 0; // beam energy named in the file name (MeV or MeV/u)
   std::vector<double> fDepthDose = std::vector<double>(kNSlabs, 0.0);
   std::vector<double> fEBR = std::vector<double>(kNSlabs, 1.0);

   /// Slab of the largest depth-dose (first one on ties, as the planner does).
   int MaxSlab() const;
   /// Slab of the largest depth-dose x EBR.
   int BioMaxSlab() const;
   /// The file text: "depth LET EBR" per line, depth at the slab centre in mm.
   std::string Format() const;
};

/// Depth of the centre of a slab, mm.
double SlabCentre(int slab);

/// Depth-dose of a monoenergetic broad ion beam: the primaries' electronic
/// stopping along their fluence, the share of the nuclear losses absorbed
/// locally, Gaussian range straggling, and the dose of the forward fragments
/// that the nuclear removal of primaries feeds.
class BraggCurve {
public:
   BraggCurve(const IonSpecies &species, double energyPerNucleon);

   double Range() const { return fRange; }
   double Beta() const { return fSpecies.fBeta; }
   double Sigma() const { return fSigma; }
   double KineticEnergy() const { return fKinetic; }

   /// Stopping power of a primary at residual range r (cm), MeV/cm.
   double StoppingPower(double residual) const;
   /// Kinetic energy of a primary at residual range r (cm), MeV.
   double Energy(double residual) const;
   /// Primaries left at depth z (cm), per primary entering.
   double Fluence(double z) const;
   /// Energy deposited per primary between the surface and depth z (cm), MeV.
   double DepositedTo(double z) const;
   /// Energy deposited per primary in one 2 mm slab, MeV.
   double SlabDeposit(int slab) const;
   /// The continuous depth-dose at depth z (cm), MeV/cm per primary.
   double DepthDose(double z) const;
   /// Depth of the maximum of the continuous curve, cm.
   double PeakDepth() const;
   /// Distal depth where the continuous curve falls to 80 % of its maximum, cm.
   double R80() const;
   /// The whole profile, EBR included.
   DepthProfile Profile() const;

private:
   struct Sums {
      double fPrimary = 0; // electronic energy of the primaries
      double fLocal = 0;   // nuclear losses absorbed locally
      double fSquared = 0; // S^2 weighting of the dose-averaged LET
   };
   double FluenceLoss(double z) const;
   Sums Unstraggled(double z) const;
   Sums Straggled(double z) const;
   double FragmentDepositTo(double z) const;
   double TotalTo(const Sums &sums, double z) const;

   const IonSpecies &fSpecies;
   double fEnergyPerNucleon;
   double fKinetic; // MeV
   double fRange;   // cm
   double fSigma;   // cm
   // Unstraggled integrals from the surface to the depths R0 (1 - (1 - k/N)^2),
   // dense towards the end of the range.
   std::vector<Sums> fTable;
   Sums fEntranceSlope; // their derivative at the surface, continued above it
};

/// Energy per nucleon whose profile has its maximum in the given slab
/// (depth-dose x EBR of the two neighbour slabs balanced), rounded to 0.01.
double EnergyForSlab(const IonSpecies &species, int slab);

/// Profiles with their maxima in the slabs of centres 5, 7, ..., 85 mm.
std::vector<DepthProfile> IonLibrary(const IonSpecies &species);

/// Photon beam with build-up and attenuation:
/// D(z) = (1 - a exp(-mu_b z)) exp(-mu z), whose value 1 - a at the surface is
/// the dose of the contaminating electrons and the backscatter; mu, mu_b and a
/// are solved from the depth of maximum, the dose at 10 cm and the surface dose.
class XRayBeam {
public:
   XRayBeam(const char *label, double dmax, double pdd10, double surface, double meanEnergy,
            double muEn);

   double Mu() const { return fMu; }
   double MuBuildUp() const { return fMuB; }
   /// Depth of the maximum of the continuous curve, cm.
   double MaxDepth() const;
   /// Dose relative to the maximum.
   double RelativeDose(double z) const;
   DepthProfile Profile() const;

private:
   double Dose(double z) const;

   std::string fLabel;
   double fMeanEnergy; // MeV
   double fMuEn;       // cm^-1, energy absorption at the mean energy
   double fMu = 0;
   double fMuB = 0;
   double fA = 1;
};

std::vector<XRayBeam> XRayBeams();
std::vector<DepthProfile> XRayLibrary();

/// Empty when every profile's maxima (physical and biological) share one slab
/// and no two profiles, nor their depth mirrors when asked, share a slab;
/// otherwise the first fault found.
std::string CheckMaxima(const std::vector<DepthProfile> &profiles, bool withMirrors);

} // namespace ProfileGen

#endif
