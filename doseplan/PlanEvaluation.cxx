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
#include <fstream>
#include <iostream>
#include <numeric>

namespace {

// Sampling pitch of an organ range, mm.
const double kSamplePitch = 0.01;

// The dose-volume points Dx reported, in percent of the range.
const int kDosePercents[] = {98, 95, 50, 2};

// Colours of the organs at risk, in file order; tumours take the targets'.
const Color_t kOrganColours[] = {632, 600, 418, 616, 807, 880, 922};
const Color_t kTumourColour = 433;

// The dose at depth z: linear between the depth points, constant beyond.
double DoseAt(const std::vector<double> &depths, const std::vector<double> &doses, double z)
{
   if (z <= depths.front())
      return doses.front();
   if (z >= depths.back())
      return doses.back();
   const size_t i = std::upper_bound(depths.begin(), depths.end(), z) - depths.begin();
   const double t = (z - depths[i - 1]) / (depths[i] - depths[i - 1]);
   return doses[i - 1] + t * (doses[i] - doses[i - 1]);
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
   for (long k = 0; k < n; ++k)
      samples[(size_t)k] = DoseAt(depths, doses, a + ((double)k + 0.5) * step);
   std::sort(samples.begin(), samples.end());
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
   s.fHI = (s.fD2 - s.fD98) / s.fD50;
   return s;
}

PlanEvaluation::PlanEvaluation(ProfilePlotter *plotter, const std::vector<OrganRange> &organs, double targetDose)
   : fPlotter(plotter), fOrgans(organs), fTargetDose(targetDose)
{
}

void PlanEvaluation::Evaluate()
{
   const TH1F *bio = fPlotter->GetEvalHisto();
   const TH1F *phys = fPlotter->GetPhysicalTotal();
   const Int_t n = bio->GetNbinsX();
   std::vector<double> depths((size_t)n), bioDose((size_t)n), physDose((size_t)n);
   for (Int_t b = 1; b <= n; ++b) {
      depths[(size_t)b - 1] = bio->GetBinCenter(b);
      bioDose[(size_t)b - 1] = bio->GetBinContent(b);
      physDose[(size_t)b - 1] = phys->GetBinContent(b);
   }
   fBio.clear();
   fPhys.clear();
   fStatistics.clear();
   fDoseRange = 0;
   for (const OrganRange &organ : fOrgans) {
      fBio.push_back(SampleOrganDose(depths, bioDose, organ.fMin, organ.fMax));
      fPhys.push_back(SampleOrganDose(depths, physDose, organ.fMin, organ.fMax));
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
   std::ofstream out;
   if (!fPlotter->OpenForWriting(out, fileName))
      return;
   out << "# dose_Gy";
   for (const OrganRange &organ : fOrgans)
      out << " " << ColumnName(organ);
   for (const OrganRange &organ : fOrgans)
      out << " phys:" << ColumnName(organ);
   out << "\n";
   for (int i = 0; i < kDoseSteps; ++i) {
      const double dose = GetDoseStep(i);
      out << dose;
      for (const std::vector<double> &samples : fBio)
         out << " " << VolumeAtDose(samples, dose);
      for (const std::vector<double> &samples : fPhys)
         out << " " << VolumeAtDose(samples, dose);
      out << "\n";
   }
   fPlotter->CloseWritten(out, fileName);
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
