// The depth-dose and EBR models behind the shipped profile libraries.
#include "ProfileModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace ProfileGen;

namespace {

// Depth integral of the column (MeV/mm) over the 2 mm slabs, MeV.
double Total(const DepthProfile &profile)
{
   return 2.0 * std::accumulate(profile.fDepthDose.begin(), profile.fDepthDose.end(), 0.0);
}

DepthProfile AtSlab(int slab)
{
   DepthProfile profile;
   profile.fName = "slab" + std::to_string(slab);
   profile.fDepthDose[slab] = 1.0;
   return profile;
}

} // namespace

// NIST PSTAR CSDA ranges of protons in liquid water, g/cm2.
const struct {
   double energy, csda;
} kPstar[] = {{10, 0.1230}, {20, 0.4260}, {30, 0.8853}, {50, 2.227},
              {70, 4.080},  {80, 5.184},  {90, 6.398},  {100, 7.718}};

TEST(ProfileModel, ProtonR80FollowsPstarCsdaRanges)
{
   for (const auto &row : kPstar) {
      EXPECT_NEAR(ProtonRange(row.energy) / row.csda, 1.0, 0.012) << row.energy << " MeV";
      if (row.energy < 20)
         continue;
      // The distal 80 % point of the straggled curve lies at the CSDA range.
      const double r80 = BraggCurve(kProton, row.energy).R80();
      EXPECT_LE(std::abs(r80 - row.csda), std::max(0.005 * row.csda, 0.02)) << row.energy << " MeV";
   }
   EXPECT_NEAR(ProtonEnergyForRange(ProtonRange(73.3)), 73.3, 1e-4);
}

TEST(ProfileModel, StoppingPowerIsBetheBoundedAtTheMeasuredMaximum)
{
   // PSTAR electronic stopping powers, MeV cm2/g.
   EXPECT_NEAR(ProtonStoppingPower(10.0) / 45.67, 1.0, 0.01);
   EXPECT_NEAR(ProtonStoppingPower(100.0) / 7.289, 1.0, 0.002);
   double largest = 0;
   for (double e = 1e-4; e < 10; e *= 1.01)
      largest = std::max(largest, ProtonStoppingPower(e));
   EXPECT_LE(largest, 830.0 + 1e-9);
   EXPECT_GT(largest, 800.0);
   EXPECT_LT(ProtonStoppingPower(0.01), ProtonStoppingPower(0.05));
}

TEST(ProfileModel, CarbonRangeIsAThirdOfTheProtonRangeAtTheSameVelocity)
{
   EXPECT_NEAR(BraggCurve(kCarbon12, 217.0).Range(), 9.9, 0.1);
   // The ion's lower charge at the end of its path adds a few micrometres.
   EXPECT_NEAR(BraggCurve(kCarbon12, 150.0).Range() / ProtonRange(150.0), 0.331, 0.001);
   EXPECT_DOUBLE_EQ(BraggCurve(kCarbon12, 150.0).KineticEnergy(), 1800.0);
}

TEST(ProfileModel, StragglingAndEnergySpreadAddInQuadrature)
{
   const BraggCurve curve(kProton, 100.0);
   const double r0 = curve.Range();
   const double expected = std::hypot(0.012 * std::pow(r0, 0.935), 0.01 * 100.0 / curve.StoppingPower(r0));
   EXPECT_NEAR(curve.Sigma(), expected, 1e-12);
   // Carbon: relative straggling smaller by sqrt(12), so a sharper peak.
   const BraggCurve carbon(kCarbon12, 200.0);
   EXPECT_LT(carbon.Sigma() / carbon.Range(), 0.5 * curve.Sigma() / r0);
}

// Integral of f over [0, top] by the mid-point rule.
template <class F>
double MidPoint(F f, double top)
{
   const int n = 20000;
   double sum = 0;
   for (int i = 0; i < n; ++i)
      sum += f((i + 0.5) * top / n);
   return sum * top / n;
}

TEST(ProfileModel, ProtonSlabsAddUpToTheEnergyBalance)
{
   // Bortfeld: the primaries' energy less the unabsorbed share (1 - gamma) of
   // what nuclear interactions remove, beta/(1 + beta R0) int E(r) dr.
   for (double energy : {30.0, 70.0, 105.0}) {
      const BraggCurve curve(kProton, energy);
      const double removed = 0.012 / (1 + 0.012 * curve.Range()) *
                             MidPoint([&](double r) { return curve.Energy(r); }, curve.Range());
      const double expected = energy - 0.4 * removed;
      EXPECT_NEAR(Total(curve.Profile()), expected, 1e-4 * energy) << energy << " MeV";
      EXPECT_NEAR(curve.DepositedTo(10.0), expected, 1e-4 * energy);
   }
   // The column is MeV per mm: over 0-100 mm a 100 MeV proton leaves its
   // energy less what the nuclear interactions carry away.
   EXPECT_GT(Total(BraggCurve(kProton, 100.0).Profile()), 97.0);
   EXPECT_LT(Total(BraggCurve(kProton, 100.0).Profile()), 98.0);
}

TEST(ProfileModel, CarbonLosesOnlyWhatLeavesTheFragmentation)
{
   // Beams whose fragments (twice the primaries' range) stop inside 10 cm:
   // all energy stays but the 10 % of what nuclear removal takes that leaves.
   for (double energy : {45.0, 100.0, 130.0}) {
      const BraggCurve curve(kCarbon12, energy);
      const double r0 = curve.Range();
      const double removed =
         MidPoint([&](double z) { return 0.05 * curve.Fluence(z) * curve.Energy(r0 - z); }, r0);
      const double expected = curve.KineticEnergy() - 0.1 * removed;
      EXPECT_NEAR(Total(curve.Profile()), expected, 1e-5 * expected) << energy << " MeV/u";
   }
   // The deepest beams' fragments run past the 10 cm the profile holds.
   const BraggCurve deep(kCarbon12, 200.0);
   EXPECT_LT(Total(deep.Profile()), 0.9 * deep.KineticEnergy());
}

TEST(ProfileModel, CarbonIsRemovedAtTheReactionCrossSection)
{
   // About 0.05 per cm in water at all these energies: a fixed rate.
   const BraggCurve curve(kCarbon12, 150.0);
   EXPECT_DOUBLE_EQ(curve.Beta(), 0.05);
   EXPECT_NEAR(curve.Fluence(4.0), std::exp(-0.2), 1e-12);
   // Protons keep Bortfeld's linear loss.
   const BraggCurve proton(kProton, 100.0);
   EXPECT_NEAR(proton.Fluence(proton.Range()), 1 / (1 + 0.012 * proton.Range()), 1e-12);
}

TEST(ProfileModel, CarbonFragmentsStopAtTwiceThePrimaryRange)
{
   const BraggCurve curve(kCarbon12, 90.0);
   const DepthProfile profile = curve.Profile();
   const int last = int(2.0 * curve.Range() / kSlabWidth);
   EXPECT_GT(profile.fDepthDose[last], 0.0);
   EXPECT_EQ(profile.fDepthDose[last + 1], 0.0);
   EXPECT_NEAR(profile.fEBR[last], CarbonEBR(8.0), 1e-12);
}

TEST(ProfileModel, ColumnIsTheSlabIntegralPerMillimetre)
{
   const BraggCurve curve(kProton, 80.0);
   const DepthProfile profile = curve.Profile();
   for (int slab : {0, 10, 25, 26, 27})
      EXPECT_NEAR(profile.fDepthDose[slab] * 2.0,
                  curve.DepositedTo(0.2 * (slab + 1)) - curve.DepositedTo(0.2 * slab), 1e-12);
   // The entrance slab holds the stopping power, plus the ~6 % that nuclear
   // interactions deposit locally.
   EXPECT_NEAR(profile.fDepthDose[0] / (0.1 * curve.StoppingPower(curve.Range() - 0.1)), 1.06, 0.02);
   // The continuous curve in the plateau is the deposit per unit depth.
   EXPECT_NEAR(curve.DepthDose(1.0) * 0.4 / (curve.SlabDeposit(4) + curve.SlabDeposit(5)), 1.0, 1e-3);
}

TEST(ProfileModel, LinearQuadraticEffectivenessLimits)
{
   // Equal alpha and beta ratios give that ratio at every dose.
   for (double ratio : {1.0, 1.3, 2.5})
      for (double dose : {0.5, 2.0, 8.0})
         EXPECT_NEAR(LQRelativeEffectiveness(ratio, ratio, dose, 2.0), ratio, 1e-12);
   // With beta unchanged the effectiveness tends to RBEmax at low dose.
   EXPECT_NEAR(LQRelativeEffectiveness(3.0, 1.0, 1e-6, 2.0), 3.0, 1e-5);
}

TEST(ProfileModel, ProtonEbrNearOnePointOneAtLowLet)
{
   EXPECT_NEAR(ProtonEBR(0.5), 1.09, 0.02);
   EXPECT_NEAR(ProtonEBR(1.0), 1.12, 0.02);
   EXPECT_LT(ProtonEBR(1.0), ProtonEBR(5.0));
   EXPECT_LT(ProtonEBR(5.0), ProtonEBR(15.0));
}

TEST(ProfileModel, CarbonEbrRisesWithLetToAboutThree)
{
   EXPECT_GT(CarbonEBR(15.0), 1.2);
   EXPECT_LT(CarbonEBR(15.0), 1.5);
   EXPECT_NEAR(CarbonEBR(150.0), 3.0, 0.3);
   EXPECT_LT(CarbonEBR(15.0), CarbonEBR(50.0));
}

TEST(ProfileModel, XRayCurvesHitTheirDepthOfMaximumTenCentimetreAndSurfaceDose)
{
   const struct {
      const char *name;
      double dmax, pdd10, surface;
   } beams[] = {{"X_Co60.txt", 0.5, 0.585, 0.30}, {"X_06MV.txt", 1.5, 0.67, 0.18},
                {"X_10MV.txt", 2.4, 0.73, 0.14}, {"X_15MV.txt", 2.9, 0.765, 0.12}};
   const std::vector<XRayBeam> models = XRayBeams();
   ASSERT_EQ(models.size(), 4u);
   for (size_t i = 0; i < models.size(); ++i) {
      EXPECT_EQ(models[i].Profile().fName, beams[i].name);
      EXPECT_NEAR(models[i].MaxDepth(), beams[i].dmax, 1e-6) << beams[i].name;
      EXPECT_NEAR(models[i].RelativeDose(10.0), beams[i].pdd10, 1e-6) << beams[i].name;
      EXPECT_NEAR(models[i].RelativeDose(0.0), beams[i].surface, 1e-6) << beams[i].name;
      EXPECT_NEAR(models[i].RelativeDose(beams[i].dmax), 1.0, 1e-12);
      EXPECT_LT(models[i].RelativeDose(beams[i].dmax - 0.01), 1.0) << beams[i].name;
      EXPECT_LT(models[i].RelativeDose(beams[i].dmax + 0.01), 1.0) << beams[i].name;
   }
}

TEST(ProfileModel, EnergyForSlabPutsBothMaximaInTheSlab)
{
   for (int slab : {2, 20, 42}) {
      for (const IonSpecies *species : {&kProton, &kCarbon12}) {
         const double energy = EnergyForSlab(*species, slab);
         EXPECT_DOUBLE_EQ(energy, std::round(energy * 100) / 100);
         const DepthProfile profile = BraggCurve(*species, energy).Profile();
         EXPECT_EQ(profile.MaxSlab(), slab) << species->fName;
         EXPECT_EQ(profile.BioMaxSlab(), slab) << species->fName;
      }
   }
   EXPECT_THROW(EnergyForSlab(kProton, 0), std::runtime_error);
}

TEST(ProfileModel, CheckMaximaFindsSharedSlabs)
{
   const struct {
      std::vector<int> slabs;
      bool mirrors, clean;
   } cases[] = {
      {{2, 3, 40}, false, true}, {{2, 3, 3}, false, false}, {{10, 39}, false, true},
      {{10, 39}, true, false},   {{2, 24}, true, true},     {{24, 25}, true, false},
   };
   for (const auto &c : cases) {
      std::vector<DepthProfile> profiles;
      for (int slab : c.slabs)
         profiles.push_back(AtSlab(slab));
      EXPECT_EQ(CheckMaxima(profiles, c.mirrors).empty(), c.clean);
   }
   DepthProfile split = AtSlab(5);
   split.fDepthDose[6] = 0.9;
   split.fEBR[6] = 1.5;
   EXPECT_NE(CheckMaxima({split}, false).find("biological maximum"), std::string::npos);
}

TEST(ProfileModel, FormatWritesOneTerminatedLinePerSlab)
{
   DepthProfile profile = AtSlab(3);
   profile.fEBR[3] = 1.23456;
   const std::string text = profile.Format();
   EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kNSlabs);
   EXPECT_EQ(text.back(), '\n');
   EXPECT_EQ(text.substr(0, 25), "1.0 0.000000e+00 1.0000\n3");
   EXPECT_NE(text.find("\n7.0 1.000000e+00 1.2346\n"), std::string::npos);
   EXPECT_NE(text.find("\n99.0 0.000000e+00 1.0000\n"), std::string::npos);
}
