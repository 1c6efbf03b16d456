// Plan evaluation: samples the plan's dose over every organ line, derives
// the dose statistics and cumulative dose-volume histograms, prints and
// writes them, and draws the curves with their legend.
#include "PlanEvaluation.h"
#include "ProfilePlotter.h"

#include "TAxis.h"
#include "TCanvas.h"
#include "TGraph.h"
#include "TH1F.h"
#include "TLegend.h"
#include "TVirtualPad.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>
#include <numeric>
#include <string>

namespace {

// Sampling pitch of an organ range, mm.
const double kSamplePitch = 0.01;

// The dose-volume points Dx reported, in percent of the range.
const int kDosePercents[] = {98, 95, 50, 2};

// Colours of the organs at risk, in file order; tumours take the targets'.
const Color_t kOrganColours[] = {632, 600, 418, 616, 807, 880, 922};
const Color_t kTumourColour = 433;

// The depth points of the dose table (the bin centres) and a total's dose
// at each.
void TableColumn(const TH1F *total, std::vector<double> &depths, std::vector<double> &doses)
{
   const Int_t n = total->GetNbinsX();
   for (Int_t b = 1; b <= n; ++b) {
      depths.push_back(total->GetBinCenter(b));
      doses.push_back(total->GetBinContent(b));
   }
}

// "<organ> <a>-<b> mm", as the legend and the console name an organ line.
TString OrganLabel(const OrganRange &organ)
{
   return TString::Format("%s %g-%g mm", organ.fOrgan.Data(), organ.fMin, organ.fMax);
}

// "<organ>:<a>-<b>", a column heading of the table: blanks in the organ's
// name would split the heading.
TString ColumnName(const OrganRange &organ)
{
   TString name = organ.fOrgan;
   name.ReplaceAll(" ", "_");
   name.ReplaceAll("\t", "_");
   return TString::Format("%s:%g-%g", name.Data(), organ.fMin, organ.fMax);
}

} // namespace

std::vector<double> SampleOrganDose(const std::vector<double> &depths, const std::vector<double> &doses, double a,
                                    double b)
{
   const long n = std::max(1L, std::lround((b - a) / kSamplePitch));
   std::vector<double> samples((size_t)n);
   if (depths.empty())
      return samples;
   const double step = (b - a) / (double)n;
   // Between two depth points the dose is linear, so the samples come in
   // monotonic runs: each is put in ascending order, then the runs are
   // merged, which costs less than sorting them.
   std::vector<size_t> runs = {0};
   size_t piece = 0; // first depth point beyond z
   for (long k = 0; k < n; ++k) {
      const double z = a + ((double)k + 0.5) * step;
      const size_t before = piece;
      while (piece < depths.size() && depths[piece] <= z)
         ++piece;
      if (k > 0 && piece != before)
         runs.push_back((size_t)k);
      if (piece == 0)
         samples[(size_t)k] = doses.front();
      else if (piece == depths.size())
         samples[(size_t)k] = doses.back();
      else
         samples[(size_t)k] = doses[piece - 1] + (z - depths[piece - 1]) / (depths[piece] - depths[piece - 1]) *
                                                    (doses[piece] - doses[piece - 1]);
   }
   runs.push_back(samples.size());
   for (size_t r = 0; r + 1 < runs.size(); ++r)
      if (samples[runs[r]] > samples[runs[r + 1] - 1])
         std::reverse(samples.begin() + (long)runs[r], samples.begin() + (long)runs[r + 1]);
   for (size_t width = 1; width + 1 < runs.size(); width *= 2)
      for (size_t r = 0; r + width + 1 < runs.size(); r += 2 * width) {
         const size_t last = std::min(r + 2 * width, runs.size() - 1);
         std::inplace_merge(samples.begin() + (long)runs[r], samples.begin() + (long)runs[r + width],
                            samples.begin() + (long)runs[last]);
      }
   return samples;
}

double VolumeAtDose(const std::vector<double> &sorted, double dose)
{
   if (sorted.empty())
      return 0;
   const size_t below = std::lower_bound(sorted.begin(), sorted.end(), dose) - sorted.begin();
   return 100.0 * (double)(sorted.size() - below) / (double)sorted.size();
}

DoseStatistics ComputeDoseStatistics(const std::vector<double> &sorted, double targetDose)
{
   DoseStatistics s;
   if (sorted.empty())
      return s;
   const size_t n = sorted.size();
   s.fMin = sorted.front();
   s.fMax = sorted.back();
   s.fMean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / (double)n;
   // floor(N (1 - x/100)) in integers, free of rounding.
   double *dx[] = {&s.fD98, &s.fD95, &s.fD50, &s.fD2};
   for (int i = 0; i < 4; ++i)
      *dx[i] = sorted[std::min(n - 1, n * (size_t)(100 - kDosePercents[i]) / 100)];
   s.fV95 = VolumeAtDose(sorted, 0.95 * targetDose);
   // No dose at the median (a tumour out of reach): no index, and a NaN
   // that prints "nan", where 0/0 would give "-nan".
   s.fHI = s.fD50 != 0 ? (s.fD2 - s.fD98) / s.fD50 : std::numeric_limits<double>::quiet_NaN();
   return s;
}

PlanEvaluation::PlanEvaluation(ProfilePlotter *plotter, const std::vector<OrganRange> &organs, double targetDose)
   : fPlotter(plotter), fOrgans(organs), fTargetDose(targetDose)
{
}

void PlanEvaluation::Evaluate()
{
   std::vector<double> depths, doses;
   TableColumn(fPlotter->GetEvalHisto(), depths, doses);
   fBio.clear();
   fStatistics.clear();
   fDoseRange = 0;
   for (const OrganRange &organ : fOrgans) {
      fBio.push_back(SampleOrganDose(depths, doses, organ.fMin, organ.fMax));
      fStatistics.push_back(ComputeDoseStatistics(fBio.back(), fTargetDose));
      fDoseRange = std::max(fDoseRange, 1.2 * fStatistics.back().fMax);
   }
}

double PlanEvaluation::GetDoseStep(int i) const
{
   return fDoseRange * i / (kDoseSteps - 1);
}

void PlanEvaluation::PrintStatistics(std::ostream &out) const
{
   for (size_t i = 0; i < fOrgans.size(); ++i) {
      const DoseStatistics &s = fStatistics[i];
      out << "DVH " << OrganLabel(fOrgans[i]) << ": Dmin=" << s.fMin << " Dmean=" << s.fMean << " Dmax=" << s.fMax
          << " D98=" << s.fD98 << " D95=" << s.fD95 << " D50=" << s.fD50 << " D2=" << s.fD2 << " Gy";
      if (fOrgans[i].IsTumour())
         out << " V95=" << s.fV95 << " % HI=" << s.fHI;
      out << std::endl;
   }
}

void PlanEvaluation::WriteTable(const char *fileName)
{
   std::vector<double> depths, doses;
   TableColumn(fPlotter->GetPhysicalTotal(), depths, doses);
   std::vector<std::vector<double>> physical;
   for (const OrganRange &organ : fOrgans)
      physical.push_back(SampleOrganDose(depths, doses, organ.fMin, organ.fMax));

   // The numbers are written as the stream's default writes them ("%g").
   std::string text = "# dose_Gy";
   for (const OrganRange &organ : fOrgans)
      text += TString(" ") + ColumnName(organ);
   for (const OrganRange &organ : fOrgans)
      text += TString(" phys:") + ColumnName(organ);
   text += "\n";
   char number[32];
   auto append = [&](double value, const char *separator) {
      text += separator;
      // Most volumes are 0 or 100: a whole number below 10^6 is its digits
      // in %g, which then costs most of the table's time.
      if (value == std::floor(value) && std::abs(value) < 1e6 && !(value == 0 && std::signbit(value)))
         text += std::to_string((long)value);
      else
         text.append(number, (size_t)std::snprintf(number, sizeof number, "%g", value));
   };
   for (int i = 0; i < kDoseSteps; ++i) {
      const double dose = GetDoseStep(i);
      append(dose, "");
      for (const std::vector<double> &samples : fBio)
         append(VolumeAtDose(samples, dose), " ");
      for (const std::vector<double> &samples : physical)
         append(VolumeAtDose(samples, dose), " ");
      text += "\n";
   }

   fPlotter->WriteWholeFile(fileName, text);
}

/// The curves share the table's dose steps; the first graph carries the
/// frame, from 0 to the last step and from 0 to 105 %.
void PlanEvaluation::Draw(Option_t *)
{
   if (!gPad || fOrgans.empty())
      return;
   const double height = std::min(0.72, 0.065 * (double)fOrgans.size());
   TLegend *legend = new TLegend(0.13, 0.13, 0.5, 0.13 + height);
   legend->SetBit(kCanDelete);
   size_t organsAtRisk = 0;
   Style_t tumourStyle = 1;
   for (size_t i = 0; i < fOrgans.size(); ++i) {
      const TString label = OrganLabel(fOrgans[i]);
      TGraph *curve = new TGraph(kDoseSteps);
      curve->SetBit(kCanDelete);
      for (int k = 0; k < kDoseSteps; ++k)
         curve->SetPoint(k, GetDoseStep(k), VolumeAtDose(fBio[i], GetDoseStep(k)));
      curve->SetName(Form("DVH%02d", (int)i + 1));
      // The first curve carries the frame, whose title is its graph's.
      curve->SetTitle(i == 0 ? "Cumulative dose-volume histograms" : label.Data());
      // Tumours share the targets' colour; their line styles tell them apart.
      if (fOrgans[i].IsTumour()) {
         curve->SetLineColor(kTumourColour);
         curve->SetLineStyle(tumourStyle);
         tumourStyle = tumourStyle % 10 + 1;
      } else {
         curve->SetLineColor(kOrganColours[organsAtRisk++ % (sizeof kOrganColours / sizeof kOrganColours[0])]);
      }
      curve->SetLineWidth(2);
      if (i == 0) {
         curve->SetMinimum(0);
         curve->SetMaximum(105);
         curve->Draw("al");
         TH1F *frame = curve->GetHistogram();
         frame->GetXaxis()->SetLimits(0, GetDoseStep(kDoseSteps - 1) > 0 ? GetDoseStep(kDoseSteps - 1) : 1);
         frame->GetXaxis()->SetTitle("Biological dose (Gy)");
         frame->GetYaxis()->SetTitle("Volume (%)");
      } else {
         curve->Draw("l");
      }
      legend->AddEntry(curve, label, "l");
   }
   legend->Draw();
}

void PlanEvaluation::WeightsEdited()
{
   if (fEditing)
      return;
   struct Guard {
      bool &fFlag;
      explicit Guard(bool &flag) : fFlag(flag) { fFlag = true; }
      ~Guard() { fFlag = false; }
   } guard(fEditing);

   fPlotter->RedrawProfile();
   Evaluate();
   PrintStatistics(std::cout);
   if (!fCanvas)
      return;
   TVirtualPad *previous = gPad;
   fCanvas->cd();
   fCanvas->Clear();
   Draw();
   fCanvas->Modified();
   fCanvas->Update();
   if (previous)
      previous->cd();
}

void PlanEvaluation::CanvasClosed()
{
   fCanvas = nullptr;
}
