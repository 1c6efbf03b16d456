// Test helpers for the profile set: access to its state, scratch profile
// libraries on disk and captured console output.
#ifndef DOSEPLAN_TEST_PlotterProbe
#define DOSEPLAN_TEST_PlotterProbe

#include "ProfilePlotter.h"
#include "ScratchDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// A profile set whose state the tests can read and set directly.
template <class Base>
class Probe : public Base {
public:
   using Base::fDepot;
   using Base::fDepotNorm;
   using Base::fDepotPhys;
   using Base::fDirectory;
   using Base::fDoseFunctions;
   using Base::fDoseMode;
   using Base::fGraphs;
   using Base::fProfiles;
   using Base::fProjectile;
   using Base::fSelectedProfiles;
   using Base::fUsedDepths;
   using Base::fWeightMode;
   using Base::fWeights;
};

typedef Probe<ProfilePlotter> PlotterProbe;
typedef Probe<XRaysPP> XRaysProbe;

// Profile file text: one "depth LET EBR" line per entry.
inline std::string ProfileText(const std::vector<std::vector<double>> &groups)
{
   std::ostringstream out;
   for (const std::vector<double> &g : groups)
      out << g[0] << " " << g[1] << " " << g[2] << "\n";
   return out.str();
}

// A profile of LET 1 on the plateau up to its peak, the peak value at the
// peak depth and nothing beyond, with a constant EBR, on the bin centres.
inline std::string BraggText(double peakDepth, double peak, double ebr = 1.1)
{
   std::vector<std::vector<double>> groups;
   for (double d = 1; d < peakDepth; d += 2)
      groups.push_back({d, 1., ebr});
   groups.push_back({peakDepth, peak, ebr});
   return ProfileText(groups);
}

// What the enclosed code writes to a stream (standard output unless
// told), captured.
class CaptureOutput {
public:
   explicit CaptureOutput(std::ostream &stream = std::cout) : fStream(stream), fOld(stream.rdbuf(fBuffer.rdbuf())) {}
   ~CaptureOutput() { fStream.rdbuf(fOld); }
   CaptureOutput(const CaptureOutput &) = delete;
   CaptureOutput &operator=(const CaptureOutput &) = delete;

   std::string Text() const { return fBuffer.str(); }
   std::vector<std::string> Lines() const
   {
      std::vector<std::string> lines;
      std::istringstream in(fBuffer.str());
      for (std::string line; std::getline(in, line);)
         lines.push_back(line);
      return lines;
   }

private:
   std::ostringstream fBuffer;
   std::ostream &fStream;
   std::streambuf *fOld;
};

// A set loaded, quietly, from files written into a scratch directory.
template <class Set>
void Load(Set &set, const ScratchDir &dir, const char *projectile = "Proton")
{
   CaptureOutput quiet;
   set.SetProjectile(projectile, dir.Path().c_str());
}

#endif
