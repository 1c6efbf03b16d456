// Plan output: the weights file, the dose and EBR table, and the two-pad
// display of a plan with its mouse-edit handler.
#include "ProfilePlotter.h"

#include "TCanvas.h"
#include "TF1.h"
#include "TGraph.h"
#include "TH1F.h"
#include "THStack.h"
#include "TList.h"
#include "TQObject.h"
#include "TSystem.h"
#include "TVirtualPad.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include <unistd.h>

namespace {

void ReportUnopened(const char *fileName)
{
   std::cerr << "Cannot open file \"" << fileName << "\"." << std::endl;
}

} // namespace

/// Writes the text into a temporary file beside fileName and renames it onto
/// the name once it is written, synced and closed: a failure (a full disk)
/// leaves the file of that name as it was, or none, never a cut one. A file
/// that cannot be made is reported as unopened, a failed write as unwritten;
/// either is flagged so that the planner can exit non-zero.
Bool_t ProfilePlotter::WriteWholeFile(const char *fileName, const std::string &text)
{
   ResetBit(kFileWriteFailed);
   const TString dir = gSystem->GetDirName(fileName);
   FileStat_t old;
   const Bool_t exists = gSystem->GetPathInfo(fileName, old) == 0;
   TString temp = TString(".") + gSystem->BaseName(fileName) + ".";
   FILE *file = nullptr;
   if (!(exists && R_ISDIR(old.fMode)) && !gSystem->AccessPathName(dir, kWritePermission))
      file = gSystem->TempFileName(temp, dir);
   if (!file) {
      ReportUnopened(fileName);
      SetBit(kFileWriteFailed);
      return kFALSE;
   }
   // the permissions a plain open would give, or those of the file replaced
   const Int_t mask = gSystem->Umask(0);
   gSystem->Umask(mask);
   gSystem->Chmod(temp, exists ? (old.fMode & 07777) : (0666 & ~mask));
   Bool_t written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
   written = std::fflush(file) == 0 && written;
   written = ::fsync(::fileno(file)) == 0 && written;
   written = std::fclose(file) == 0 && written;
   if (written && gSystem->Rename(temp, fileName) == 0)
      return kTRUE;
   gSystem->Unlink(temp);
   std::cerr << "Cannot write file \"" << fileName << "\"." << std::endl;
   SetBit(kFileWriteFailed);
   return kFALSE;
}

/// Writes one line per profile that carries a positive weight.
void ProfilePlotter::WriteInFile(const char *fileName)
{
   std::ostringstream out;
   for (const auto &entry : fWeights)
      if (entry.second > 0)
         out << entry.second << " profile_number=" << entry.first << "\n";
   WriteWholeFile(fileName, out.str());
}

/// Replaces the weights by those of a weights file.
void ProfilePlotter::ReadFromFile(const char *fileName)
{
   std::ifstream in(fileName);
   if (!in) {
      ReportUnopened(fileName);
      return;
   }
   SetAllWeightsTo(0.0);
   static const TString kLabel("profile_number=");
   double weight;
   TString label;
   while (in.good()) {
      in >> weight >> label;
      // A last record without a line end still counts.
      if (in.fail() || !label.BeginsWith(kLabel))
         continue;
      const char *digits = label.Data() + kLabel.Length();
      char *end = nullptr;
      errno = 0;
      const long index = std::strtol(digits, &end, 10);
      if (end == digits)
         continue;
      // An index beyond int names no profile; cut to int it would name one.
      if (errno == ERANGE || index < INT_MIN || index > INT_MAX)
         std::cout << "index " << TString(digits, (Ssiz_t)(end - digits)) << " non tabulee" << std::endl;
      else
         SetWeight((int)index, weight);
   }
}

/// Writes depth, physical dose and EBR per bin of the totals as they are.
void ProfilePlotter::WriteDoseAndEBR(const char *fileName)
{
   std::ostringstream out;
   const Int_t n = fDepot->GetNbinsX();
   for (Int_t b = 1; b <= n; ++b) {
      const double depth = fDepot->GetBinCenter(b);
      const double phys = fDepotPhys->GetBinContent(b);
      double ebr = 0;
      if (phys > 0)
         ebr = fDepot->GetBinContent(b) / phys;
      out << depth << " " << phys << " " << ebr << "\n";
   }
   WriteWholeFile(fileName, out.str());
}

/// Draws the totals of the weight mode into the current pad; "all" adds the
/// weighted physical curve of every profile and the targets, "tumours" the
/// targets only.
void ProfilePlotter::Draw(Option_t *option)
{
   const TString opt(option);

   // The display objects belong to their pad, which deletes them when it
   // is cleared for the next drawing.
   THStack *stack = new THStack();
   stack->SetBit(kCanDelete);
   if (fWeightMode != kPhys)
      stack->Add(fDepot, "l,hist");
   stack->Add(fDepotPhys, "l,hist");
   if (fWeightMode == kNorm)
      stack->Add(fDepotNorm, "l,hist");
   stack->Draw("nostack");

   if (TH1 *frame = stack->GetHistogram()) {
      if (fDoseMode == kRelativeDose)
         frame->GetYaxis()->SetTitle("Relative Dose (%)");
      else if (fDoseMode == kAbsoluteDose)
         frame->GetYaxis()->SetTitle("Dose (Gy)");
      frame->GetXaxis()->SetTitle("Depth in water (mm)");
   }

   double first, second;
   GetScaleFactors(first, second);
   const double F = GetUnitFactor();

   const Bool_t all = opt.Contains("all");
   if (all) {
      const Int_t n = fDepot->GetNbinsX();
      for (const auto &entry : fWeights) {
         const double w = entry.second;
         if (!(w > 0))
            continue;
         TGraph *phys = fGraphs[entry.first]["Phys"];
         TGraph *curve = new TGraph(n);
         curve->SetBit(kCanDelete);
         for (Int_t b = 1; b <= n; ++b) {
            const double x = fDepot->GetBinCenter(b);
            curve->SetPoint(b - 1, x, first * w * F * phys->Eval(x));
         }
         curve->SetLineColor(632);
         curve->Draw("l");
      }
   }
   if (all || opt.Contains("tumours"))
      for (TF1 *f : fDoseFunctions)
         f->Draw("same");

   if (gPad)
      gPad->RedrawAxis();
}

/// Weights against profile number above, dose curves below. Without any
/// profile the upper pad stays empty.
void ProfilePlotter::DrawWithWeights(bool)
{
   if (!gPad)
      new TCanvas();
   TVirtualPad *pad = gPad;
   pad->Clear();
   pad->Divide(1, 2, 0.01, 0.01, 0);

   if (!fWeights.empty()) {
      int first = fWeights.begin()->first;
      int last = fWeights.rbegin()->first;
      while (GetWeight(first) == 0 && first < last)
         ++first;
      while (GetWeight(last) == 0 && first < last)
         --last;
      if (!fSelectedProfiles.empty()) {
         first = *fSelectedProfiles.begin();
         last = *fSelectedProfiles.rbegin();
      }
      const int lo = std::max(first - 2, fWeights.begin()->first);
      const int hi = std::min(last + 2, fWeights.rbegin()->first);

      TGraph *weights = new TGraph(hi - lo + 1);
      weights->SetBit(kCanDelete);
      for (int i = lo; i <= hi; ++i)
         weights->SetPoint(i - lo, i, GetWeight(i));
      weights->SetName("profilesWeights");
      weights->SetMarkerStyle(20);
      fFirstShownProfile = lo;

      pad->cd(1);
      weights->Draw("apl");
      if (TH1F *frame = weights->GetHistogram()) {
         frame->GetXaxis()->SetTitle("Profile number");
         if (fDoseMode == kRelativeDose)
            frame->GetYaxis()->SetTitle("Weight (arbitrary units)");
         else if (fDoseMode == kAbsoluteDose)
            frame->GetYaxis()->SetTitle(Form("Fluency (%s/mm^{2})", GetProjectile()));
      }
   }

   pad->cd(2);
   ComputeProfile();
   Draw("all");
   pad->cd(0);
}

/// Takes the weights edited on the weights pad (the signal's sender) back
/// into the plan: points snap back to their profile number, negative weights
/// become 0, and the dose curves are redrawn.
void ProfilePlotter::RedrawProfile()
{
   TVirtualPad *sender = static_cast<TVirtualPad *>(gTQSender);
   if (!sender || fRedrawing)
      return;
   TVirtualPad *mother = sender->GetMother();
   TGraph *weights = dynamic_cast<TGraph *>(sender->GetListOfPrimitives()->FindObject("profilesWeights"));
   if (!weights)
      return;
   // Every change below modifies the sender, which emits Modified() again
   // at once.
   fRedrawing = kTRUE;

   for (Int_t k = 0; k < weights->GetN(); ++k) {
      const int index = fFirstShownProfile + k;
      // A point added on the pad, or one of a window drawn for another
      // library, stands for no profile.
      if (!fGraphs.count(index))
         continue;
      double y = weights->GetY()[k];
      if (y < 0)
         y = 0;
      weights->SetPoint(k, index, y);
      fWeights[index] = y;
   }
   // Taken out first: clearing the pad would delete it.
   sender->GetListOfPrimitives()->Remove(weights);
   sender->cd();
   sender->Clear();
   weights->Draw("apl");

   ComputeProfile();
   if (mother) {
      mother->cd(2);
      Draw("all");
      mother->cd(0);
   }
   fRedrawing = kFALSE;
}
