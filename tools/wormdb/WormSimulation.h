// The generator's model of a treated worm: anatomy, tumour, treatment and
// follow-up, turned into the dated results of the study.

#ifndef WormSimulation_h
#define WormSimulation_h

#include <cstdint>

#include "WormHistory.h"

/// How many results a worm gets and what they look like.
struct WormStudyConfig {
   std::uint32_t fSeed = 1;
   int fFilesPerWorm = 24; ///< result files per worm, at least kMinFilesPerWorm
   int fCTDepths = 50;     ///< CT values per image, evenly spread over 0..100 mm
   double fDays = 84;      ///< follow-up length; stretched when the dates need room

   static constexpr int kMinFilesPerWorm = 5;
   static constexpr int kMaxFilesPerWorm = 99999; ///< five digits in the file names
   /// Depths are the centres of equal slices on a 0.01 mm grid: 9999 distinct
   /// ones fit strictly inside 0..100 mm.
   static constexpr int kMaxCTDepths = 9999;
};

class WormSimulation {
public:
   explicit WormSimulation(const WormStudyConfig& config) : fConfig(config) {}

   /// The whole history of worm `id`; the same config and id always give the same history.
   WormHistory Simulate(int id) const;

   /// Result counts per category for `files` files: images, contourings, exams
   /// (one protocol choice and one plan besides).
   static void SplitFiles(int files, int& images, int& contourings, int& exams);

private:
   WormStudyConfig fConfig;
};

#endif
