// Physics of the shipped pristine depth-dose libraries: analytical Bragg
// curves for protons and carbon-12 ions, build-up curves for X-rays, and the
// LET-based EBR models. Units inside: cm of water, MeV, keV/um for LET.
#ifndef PROFILEGEN_PROFILEMODEL_H
#define PROFILEGEN_PROFILEMODEL_H

#include <string>
#include <vector>

namespace ProfileGen {

// The planner's depth grid: 50 slabs of 2 mm from the surface.
constexpr int kNSlabs = 50;
constexpr double kSlabWidth = 0.2; // cm

// Bragg-Kleeman rule R = alpha E^p for protons in water (Bortfeld 1997).
constexpr double kBKAlpha = 0.0022; // cm MeV^-p
constexpr double kBKExponent = 1.77;

/// CSDA range of a proton of the given kinetic energy (MeV) in water, cm.
double ProtonRange(double energy);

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

/// A beam of ions and the parameters of its depth-dose model.
struct IonSpecies {
   const char *fName;          // file prefix: "Proton", "C12"
   const char *fEnergyUnit;    // file name suffix: "MeV", "MeVu"
   int fNucleons;              // kinetic energy = fNucleons x energy per nucleon
   double fRangeScale;         // range / proton range at the same energy per nucleon
   double fStragglingScale;    // relative range straggling / that of protons
   double fEnergySpread;       // relative r.m.s. spread of the beam energy
   double fBeta;               // nuclear removal of primaries, cm^-1
   double fBetaEnergy;         // MeV: if > 0, fBeta holds at this kinetic energy and
                               // scales as its inverse (a fixed energy per cm handed on)
   double fGamma;              // share of the removed energy absorbed locally
   double fFragmentShare;      // share carried forward by fragments
   double fFragmentRange;      // fragment range / primary residual range at production
   double fFragmentLET;        // keV/um: dose-averaged LET of the fragments
   double (*fEBR)(double letd);
};

extern const IonSpecies kProton;
extern const IonSpecies kCarbon12;

/// One pristine profile as written to its file: energy deposited per primary
/// in each 2 mm slab (MeV) and the slab's EBR.
struct DepthProfile {
   std::string fName;
   double fEnergy = 0; // beam energy named in the file name (MeV or MeV/u)
   std::vector<double> fDeposit = std::vector<double>(kNSlabs, 0.0);
   std::vector<double> fEBR = std::vector<double>(kNSlabs, 1.0);

   /// Slab of the largest deposit (first one on ties, as the planner does).
   int MaxSlab() const;
   /// Slab of the largest deposit x EBR.
   int BioMaxSlab() const;
   /// The file text: "depth LET EBR" per line, depth at the slab centre in mm.
   std::string Format() const;
};

/// Depth of the centre of a slab, mm.
double SlabCentre(int slab);

/// Bortfeld's analytical Bragg curve of a monoenergetic broad beam, with
/// Gaussian range straggling and the dose of the forward fragments that the
/// nuclear removal of primaries feeds.
class BraggCurve {
public:
   BraggCurve(const IonSpecies &species, double energyPerNucleon);

   double Range() const { return fRange; }
   double Beta() const { return fBeta; }
   double Sigma() const { return fSigma; }
   double KineticEnergy() const { return fKinetic; }

   /// Stopping power of a primary at residual range r (cm), MeV/cm.
   double StoppingPower(double residual) const;
   /// Energy deposited per primary between the surface and depth z (cm), MeV.
   double DepositedTo(double z) const;
   /// Energy deposited per primary in one 2 mm slab, MeV.
   double SlabDeposit(int slab) const;
   /// The whole profile, EBR included.
   DepthProfile Profile() const;

private:
   double Cumulative(double q, double b, double z) const;
   double TotalCumulative(double z) const;
   double FragmentDepositTo(double z) const;

   const IonSpecies &fSpecies;
   double fEnergyPerNucleon;
   double fKinetic;  // MeV
   double fAlpha;    // cm MeV^-p for the total kinetic energy
   double fRange;    // cm
   double fBeta;     // cm^-1, nuclear removal at this energy
   double fSigma;    // cm
   double fNorm;     // 1 / (p alpha^(1/p) (1 + beta R0))
};

/// Energy per nucleon whose profile has its maximum in the given slab
/// (deposit x EBR of the two neighbour slabs balanced), rounded to 0.01.
double EnergyForSlab(const IonSpecies &species, int slab);

/// Profiles with their maxima in the slabs of centres 5, 7, ..., 85 mm.
std::vector<DepthProfile> IonLibrary(const IonSpecies &species);

/// Photon beam with build-up and attenuation: D(z) = (1 - exp(-mu_b z)) exp(-mu z),
/// mu and mu_b solved from the depth of maximum and the dose at 10 cm.
class XRayBeam {
public:
   XRayBeam(const char *label, double dmax, double pdd10, double meanEnergy, double muEn);

   double Mu() const { return fMu; }
   double MuBuildUp() const { return fMuB; }
   /// Depth of the maximum of the continuous curve, cm.
   double MaxDepth() const;
   /// Dose relative to the maximum.
   double RelativeDose(double z) const;
   DepthProfile Profile() const;

private:
   std::string fLabel;
   double fMeanEnergy; // MeV
   double fMuEn;       // cm^-1, energy absorption at the mean energy
   double fMu = 0;
   double fMuB = 0;
};

std::vector<XRayBeam> XRayBeams();
std::vector<DepthProfile> XRayLibrary();

/// Empty when every profile's maxima (deposit and biological) share one slab
/// and no two profiles, nor their depth mirrors when asked, share a slab;
/// otherwise the first fault found.
std::string CheckMaxima(const std::vector<DepthProfile> &profiles, bool withMirrors);

} // namespace ProfileGen

#endif
