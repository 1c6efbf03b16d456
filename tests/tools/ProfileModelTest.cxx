// The depth-dose and EBR models behind the shipped profile libraries.
#include "ProfileModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace ProfileGen;

namespace {

double Total(const DepthProfile &profile)
{
   return std::accumulate(profile.fDeposit.begin(), profile.fDeposit.end(), 0.0);
}

DepthProfile AtSlab(int slab)
{
   DepthProfile profile;
   profile.fName = "slab" + std::to_string(slab);
   profile.fDeposit[slab] = 1.0;
   return profile;
}

} // namespace

TEST(ProfileModel, ProtonRangesMatchPstarCsda)
{
   // NIST PSTAR CSDA ranges in water, g/cm2.
   const struct {
      double energy, csda;
   } pstar[] = {{20, 0.4260}, {30, 0.8853}, {50, 2.227}, {70, 4.080}, {100, 7.718}};
   for (const auto &row : pstar) {
      EXPECT_NEAR(ProtonRange(row.energy) / row.csda, 1.0, 0.04) << row.energy << " MeV";
      EXPECT_DOUBLE_EQ(BraggCurve(kProton, row.energy).Range(), ProtonRange(row.energy));
   }
}

TEST(ProfileModel, CarbonRangeIsAThirdOfTheProtonRangeAtTheSameVelocity)
{
   EXPECT_NEAR(BraggCurve(kCarbon12, 217.0).Range(), 10.0, 0.1);
   EXPECT_NEAR(BraggCurve(kCarbon12, 150.0).Range() / ProtonRange(150.0), 0.331, 1e-9);
   EXPECT_DOUBLE_EQ(BraggCurve(kCarbon12, 150.0).KineticEnergy(), 1800.0);
}

TEST(ProfileModel, StragglingAndEnergySpreadAddInQuadrature)
{
   const BraggCurve curve(kProton, 100.0);
   const double r0 = curve.Range();
   const double expected = std::hypot(0.012 * std::pow(r0, 0.935), 0.01 * 1.77 * r0);
   EXPECT_NEAR(curve.Sigma(), expected, 1e-12);
   // Carbon: relative straggling smaller by sqrt(12), so a sharper peak.
   const BraggCurve carbon(kCarbon12, 200.0);
   EXPECT_LT(carbon.Sigma() / carbon.Range(), 0.5 * curve.Sigma() / r0);
}

TEST(ProfileModel, ProtonSlabsAddUpToTheEnergyBalance)
{
   // Bortfeld: the primaries' energy less the unabsorbed share (1 - gamma) of
   // what nuclear interactions remove: E (1 + beta R0 (1 + gamma p)/(1 + p)) / (1 + beta R0).
   for (double energy : {30.0, 70.0, 105.0}) {
      const BraggCurve curve(kProton, energy);
      const double br = 0.012 * curve.Range();
      const double expected = energy * (1 + br * (1 + 0.6 * 1.77) / 2.77) / (1 + br);
      EXPECT_NEAR(Total(curve.Profile()), expected, 1e-4 * energy) << energy << " MeV";
      EXPECT_NEAR(curve.DepositedTo(10.0), expected, 1e-4 * energy);
   }
}

TEST(ProfileModel, CarbonLosesOnlyWhatLeavesTheFragmentation)
{
   // Beams whose fragments (twice the primaries' range) stop inside 10 cm:
   // all energy stays but the 10 % of what nuclear removal takes that leaves,
   // E (1 - 0.1 beta R0 p/(1 + p) / (1 + beta R0)).
   for (double energy : {45.0, 100.0, 130.0}) {
      const BraggCurve curve(kCarbon12, energy);
      const double br = curve.Beta() * curve.Range();
      const double expected = curve.KineticEnergy() * (1 - 0.1 * br * 1.77 / 2.77 / (1 + br));
      EXPECT_NEAR(Total(curve.Profile()), expected, 1e-5 * expected) << energy << " MeV/u";
   }
   // The deepest beams' fragments run past the 10 cm the profile holds.
   const BraggCurve deep(kCarbon12, 200.0);
   EXPECT_LT(Total(deep.Profile()), 0.9 * deep.KineticEnergy());
}

TEST(ProfileModel, CarbonFragmentsHandOnAFixedEnergyPerCentimetre)
{
   EXPECT_NEAR(BraggCurve(kCarbon12, 200.0).Beta(), 0.17, 1e-12);
   EXPECT_NEAR(BraggCurve(kCarbon12, 100.0).Beta(), 0.34, 1e-12);
   EXPECT_DOUBLE_EQ(BraggCurve(kProton, 50.0).Beta(), 0.012);
}

TEST(ProfileModel, CarbonFragmentsStopAtTwiceThePrimaryRange)
{
   const BraggCurve curve(kCarbon12, 90.0);
   const DepthProfile profile = curve.Profile();
   const int last = int(2.0 * curve.Range() / kSlabWidth);
   EXPECT_GT(profile.fDeposit[last], 0.0);
   EXPECT_EQ(profile.fDeposit[last + 1], 0.0);
   EXPECT_NEAR(profile.fEBR[last], CarbonEBR(8.0), 1e-12);
}

TEST(ProfileModel, SlabDepositIsTheIntegralOverTheSlab)
{
   const BraggCurve curve(kProton, 80.0);
   const DepthProfile profile = curve.Profile();
   for (int slab : {0, 10, 25, 26, 27})
      EXPECT_NEAR(profile.fDeposit[slab], curve.DepositedTo(0.2 * (slab + 1)) - curve.DepositedTo(0.2 * slab),
                  1e-12);
   // The entrance slab holds the stopping power times 2 mm, plus the ~6 %
   // that nuclear interactions deposit locally.
   EXPECT_NEAR(profile.fDeposit[0] / (0.2 * curve.StoppingPower(curve.Range() - 0.1)), 1.06, 0.02);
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

TEST(ProfileModel, XRayCurvesHitTheirDepthOfMaximumAndTenCentimetreDose)
{
   const struct {
      const char *name;
      double dmax, pdd10;
   } beams[] = {{"X_Co60.txt", 0.5, 0.585}, {"X_06MV.txt", 1.5, 0.67}, {"X_10MV.txt", 2.4, 0.73},
                {"X_15MV.txt", 2.9, 0.765}};
   const std::vector<XRayBeam> models = XRayBeams();
   ASSERT_EQ(models.size(), 4u);
   for (size_t i = 0; i < models.size(); ++i) {
      EXPECT_EQ(models[i].Profile().fName, beams[i].name);
      EXPECT_NEAR(models[i].MaxDepth(), beams[i].dmax, 1e-6) << beams[i].name;
      EXPECT_NEAR(models[i].RelativeDose(10.0), beams[i].pdd10, 1e-6) << beams[i].name;
      EXPECT_NEAR(models[i].RelativeDose(beams[i].dmax), 1.0, 1e-12);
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
   split.fDeposit[6] = 0.9;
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
