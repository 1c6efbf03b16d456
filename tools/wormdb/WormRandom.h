// Random numbers of the worm database generator.
//
// The engine is std::mt19937, whose output the standard fixes bit for bit; the
// standard's distributions are not fixed, so the few shapes needed are drawn
// here from the raw 32-bit words with plain arithmetic. A given seed thus
// writes the same database with every compiler and library.

#ifndef WormRandom_h
#define WormRandom_h

#include <cstdint>
#include <random>

class WormRandom {
public:
   /// One stream per (study seed, worm id): a worm does not depend on which
   /// other worms are generated in the same run.
   WormRandom(std::uint32_t seed, std::uint32_t wormId)
   {
      std::seed_seq sequence{seed, wormId};
      fEngine.seed(sequence);
   }

   /// Uniform in [0, 1).
   double Uniform() { return static_cast<double>(fEngine() & 0xffffffffu) * (1.0 / 4294967296.0); }
   /// Uniform in [low, high).
   double Uniform(double low, double high) { return low + (high - low) * Uniform(); }
   /// Integer in [0, n).
   int Integer(int n) { return static_cast<int>(Uniform() * n); }
   /// Close to a normal law: the sum of twelve uniforms has variance 1 and
   /// needs no transcendental function, whose last bits vary between libraries.
   double Gaus(double mean, double sigma)
   {
      double sum = 0;
      for (int i = 0; i < 12; ++i)
         sum += Uniform();
      return mean + sigma * (sum - 6.0);
   }

private:
   std::mt19937 fEngine;
};

#endif
