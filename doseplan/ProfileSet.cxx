// The profile set: construction, plain accessors, loading of the pristine
// profile library, the weighted totals, and the X-ray variant.
#include "ProfilePlotter.h"

#include "TGraph.h"
#include "TH1F.h"
#include "TMath.h"
#include "TRegexp.h"
#include "TSystem.h"

#include <cfloat>
#include <cmath>
#include <fstream>
#include <iostream>
#include <vector>

// Exactly the double 1.6021764620000002e-07: the electron charge in coulomb
// times 1e12, one unit in the last place above the double nearest to the
// decimal 1.602176462e-7.
const double ProfilePlotter::kGrayPerMeV = 1.602176462e-19 * 1e12;

ProfilePlotter::ProfilePlotter()
   : TNamed(), fDepot(nullptr), fDepotPhys(nullptr), fDepotNorm(nullptr), fWeightMode(kBio),
     fDoseMode(kAbsoluteDose), fFirstShownProfile(0)
{
   Init();
}

ProfilePlotter::~ProfilePlotter()
{
   delete fDepot;
   delete fDepotPhys;
   delete fDepotNorm;
}

/// Resets the weights, the beam and the three totals to a new set's state.
void ProfilePlotter::Init()
{
   fWeights.clear();
   fProjectile = "";
   fDirectory = "";

   fDepot = new TH1F("hDepot", "Depot total", 50, 0, 100);
   fDepot->SetStats(kFALSE);
   fDepot->SetLineColor(1);
   fDepot->SetLineWidth(2);
   fDepot->SetOption("hist");

   fDepotPhys = new TH1F("hDepotPhys", "Depot Physique total", 50, 0, 100);
   fDepotPhys->SetStats(kFALSE);
   fDepotPhys->SetLineColor(600);
   fDepotPhys->SetOption("hist");

   fDepotNorm = new TH1F("hDepotNorm", "Depot Normalise total", 50, 0, 100);
   fDepotNorm->SetStats(kFALSE);
   fDepotNorm->SetLineColor(436);
   fDepotNorm->SetOption("hist");

   fWeightMode = kBio;
}

/// The total that the current weight mode is fitted and judged on.
TH1F *ProfilePlotter::GetEvalHisto()
{
   if (fWeightMode == kPhys)
      return fDepotPhys;
   if (fWeightMode == kNorm)
      return fDepotNorm;
   return fDepot;
}

namespace {

// A directory entry that may be read: a regular file, after following
// links. A FIFO would block the run and a device may never end.
bool IsRegularFile(const TString &path)
{
   FileStat_t st;
   return gSystem->GetPathInfo(path, st) == 0 && R_ISREG(st.fMode);
}

// Whether every depth bin of the profile is finite, the biological dose
// (their product, a float as well) included.
bool HasFiniteBins(const TH1F *let, const TH1F *ebr)
{
   for (Int_t b = 1; b <= let->GetNbinsX(); ++b) {
      const double l = let->GetBinContent(b);
      const double e = ebr->GetBinContent(b);
      if (!std::isfinite(l) || !std::isfinite(e) || !(std::abs(l * e) <= FLT_MAX))
         return false;
   }
   return true;
}

// Whether some depth bin of the grid holds a dose.
bool HasDose(const TH1F *let)
{
   for (Int_t b = 1; b <= let->GetNbinsX(); ++b)
      if (let->GetBinContent(b) != 0)
         return true;
   return false;
}

} // namespace

/// Reads one profile file: groups of depth, LET and EBR. A file from which
/// no group can be read, or whose groups put no dose on the depth grid,
/// gives an empty profile, which the loaders skip: an all-zero profile is
/// no beam and cannot be normalised. A bin beyond float range gives an empty
/// profile too, since no weight could be fitted to it.
std::map<TString, TH1F *> ProfilePlotter::LoadPristineBeamProfiles(const char *fileName)
{
   std::cout << "Read profiles in " << fileName << std::endl;

   TString tag(fileName);
   const Ssiz_t slash = tag.Last('/');
   if (slash != kNPOS)
      tag.Remove(0, slash + 1);
   TH1F *let = (TH1F *)fDepot->Clone(Form("hLET_%s", tag.Data()));
   let->Reset("");
   TH1F *ebr = (TH1F *)fDepot->Clone(Form("hEBR_%s", tag.Data()));
   ebr->Reset("");

   // Number by number, so that a last group directly followed by the end
   // of the file still counts.
   std::ifstream in(fileName);
   double group[3];
   Long64_t nValues = 0;
   double value;
   while (in >> value) {
      group[nValues % 3] = value;
      ++nValues;
      if (nValues % 3 == 0) {
         let->Fill(group[0], group[1]);
         ebr->Fill(group[0], group[2]);
      }
   }
   const Long64_t nGroups = nValues / 3;

   std::map<TString, TH1F *> profile;
   const bool finite = HasFiniteBins(let, ebr);
   if (nGroups == 0 || !finite || !HasDose(let)) {
      if (finite)
         std::cout << "No profile read from \"" << fileName << "\": file not loaded." << std::endl;
      else
         std::cout << "Profile \"" << fileName << "\" gives a non-finite bin: file not loaded." << std::endl;
      delete let;
      delete ebr;
      return profile;
   }
   if (!in.eof() || nValues % 3 != 0)
      std::cout << "Reading of \"" << fileName << "\" stopped early: " << nGroups << " groups kept."
                << std::endl;
   profile["LET"] = let;
   profile["EBR"] = ebr;
   return profile;
}

/// The profile mirrored in depth: bin i goes to bin n + 1 - i.
std::map<TString, TH1F *> ProfilePlotter::InvertProfile(std::map<TString, TH1F *> profile)
{
   TH1F *let = profile["LET"];
   TH1F *ebr = profile["EBR"];
   TH1F *letMirror = (TH1F *)let->Clone(Form("%s_Reverted", let->GetName()));
   letMirror->Reset("");
   TH1F *ebrMirror = (TH1F *)ebr->Clone(Form("%s_Reverted", ebr->GetName()));
   ebrMirror->Reset("");

   const Int_t n = let->GetNbinsX();
   const double top = let->GetXaxis()->GetXmax();
   for (Int_t i = 1; i <= n; ++i) {
      const double depth = top - let->GetBinCenter(i);
      letMirror->Fill(depth, let->GetBinContent(i));
      ebrMirror->Fill(depth, ebr->GetBinContent(i));
   }

   std::map<TString, TH1F *> mirrored;
   mirrored["LET"] = letMirror;
   mirrored["EBR"] = ebrMirror;
   return mirrored;
}

/// Loads every ".txt" file of the directory as a profile.
void ProfilePlotter::LoadProfiles()
{
   if (fProjectile.IsNull()) {
      std::cout << "Indiquer un projectile." << std::endl;
      return;
   }
   std::cout << fProjectile << " / " << fDirectory << std::endl;
   void *dir = gSystem->OpenDirectory(fDirectory);

   fGraphs.clear();
   fProfiles.clear();
   fWeights.clear();

   std::cout << " Read pristine beam profiles in " << fDirectory << std::endl;
   OrderedProfiles_t ordered(&ProfilePlotter::LowerRange);
   if (dir) {
      while (const char *entry = gSystem->GetDirEntry(dir)) {
         const TString name(entry);
         std::cout << "File : " << name << std::endl;
         if (!name.EndsWith(".txt"))
            continue;
         const TString path = TString::Format("%s/%s", fDirectory.Data(), name.Data());
         if (!IsRegularFile(path)) {
            std::cout << "Profile file \"" << path << "\" is not a regular file: skipped." << std::endl;
            continue;
         }
         const std::map<TString, TH1F *> profile = LoadPristineBeamProfiles(path);
         if (!profile.empty())
            ordered.insert(profile);
      }
      gSystem->FreeDirectory(dir);
   }
   std::cout << "Found " << ordered.size() << " profiles..." << std::endl;
   StoreOrderedProfiles(ordered);
}

void ProfilePlotter::StoreOrderedProfiles(const OrderedProfiles_t &ordered)
{
   int index = 0;
   for (const std::map<TString, TH1F *> &profile : ordered) {
      ++index;
      fProfiles[index] = profile;
      TH1F *let = profile.at("LET");
      TH1F *ebr = profile.at("EBR");

      TGraph *phys = new TGraph(let);
      phys->SetName(Form("Dose_%04d_Phys", index));

      // The two working copies are only needed to make the graphs.
      TH1F *hBio = (TH1F *)let->Clone("hDoseBio");
      hBio->Multiply(ebr);
      TGraph *bio = new TGraph(hBio);
      bio->SetName(Form("Dose_%04d_Bio", index));
      delete hBio;

      TH1F *hNorm = (TH1F *)let->Clone("hDoseNorm");
      const double maximum = hNorm->GetMaximum();
      if (maximum > 0)
         hNorm->Scale(1. / maximum);
      TGraph *norm = new TGraph(hNorm);
      norm->SetName(Form("Dose_%04d_Norm", index));
      delete hNorm;

      // The points lie at the ascending bin centres, so Eval may bisect.
      for (TGraph *g : {phys, bio, norm})
         g->SetBit(TGraph::kIsSortedX);
      std::map<TString, TGraph *> &graphs = fGraphs[index];
      graphs["Phys"] = phys;
      graphs["Bio"] = bio;
      graphs["Norm"] = norm;
      fWeights[index] = 0;
   }
}

/// Refills the three totals from the weighted profiles.
void ProfilePlotter::ComputeProfile()
{
   fDepot->Reset("");
   fDepotPhys->Reset("");
   fDepotNorm->Reset("");
   const Int_t n = fDepot->GetNbinsX();

   double s, sNorm;
   GetScaleFactors(s, sNorm);
   const double u = GetUnitFactor();
   std::vector<double> centres(n + 1);
   for (Int_t i = 1; i <= n; ++i)
      centres[i] = fDepot->GetBinCenter(i);

   for (const auto &entry : fWeights) {
      const double w = entry.second;
      if (!(w > 0))
         continue;
      std::map<TString, TGraph *> &graphs = fGraphs[entry.first];
      TGraph *bio = graphs["Bio"];
      TGraph *phys = graphs["Phys"];
      TGraph *norm = graphs["Norm"];
      for (Int_t i = 1; i <= n; ++i) {
         const double x = centres[i];
         const double factor = s * w * u;
         double value = bio->Eval(x) * factor;
         if (value > 0)
            fDepot->Fill(x, value);
         value = phys->Eval(x) * factor;
         if (value > 0)
            fDepotPhys->Fill(x, value);
         value = norm->Eval(x) * (sNorm * w * u);
         if (value > 0)
            fDepotNorm->Fill(x, value);
      }
   }
}

void ProfilePlotter::SetProjectile(const char *projectile, const char *directory)
{
   fProjectile = projectile ? projectile : "";
   fDirectory = directory ? directory : fProjectile.Data();
   fWeights.clear();
   fGraphs.clear();
   LoadProfiles();
   SetAllWeightsTo(0.0);
}

const char *ProfilePlotter::GetProjectile()
{
   return fProjectile.Data();
}

const char *ProfilePlotter::GetDirectory()
{
   return fDirectory.Data();
}

/// The physical dose graph of a profile, or null with a warning.
TGraph *ProfilePlotter::GetGraph(int index)
{
   if (fWeights.count(index)) {
      const auto graphs = fGraphs.find(index);
      if (graphs != fGraphs.end()) {
         const auto phys = graphs->second.find("Phys");
         if (phys != graphs->second.end())
            return phys->second;
      }
   }
   Warning("GetGraph(Int_t index)", "The graph at index %d does not exist.", index);
   return nullptr;
}

void ProfilePlotter::SetWeight(int index, double weight)
{
   const auto entry = fWeights.find(index);
   if (entry == fWeights.end()) {
      std::cout << "index " << index << " non tabulee" << std::endl;
      return;
   }
   entry->second = weight;
}

double ProfilePlotter::GetWeight(int index)
{
   const auto entry = fWeights.find(index);
   return entry == fWeights.end() ? 0. : entry->second;
}

void ProfilePlotter::SetAllWeightsTo(double weight)
{
   for (auto &entry : fWeights)
      entry.second = weight;
}

void ProfilePlotter::SetWeightMode(weightMode mode)
{
   fWeightMode = mode;
}

ProfilePlotter::weightMode ProfilePlotter::GetWeightMode()
{
   return fWeightMode;
}

void ProfilePlotter::SetDoseMode(doseMode mode)
{
   fDoseMode = mode;
}

ProfilePlotter::doseMode ProfilePlotter::GetDoseMode()
{
   return fDoseMode;
}

TString ProfilePlotter::GetModeString()
{
   switch (fWeightMode) {
   case kPhys: return TString("Phys");
   case kBio: return TString("Bio");
   case kNorm: return TString("Norm");
   }
   return TString("");
}

/// Peak ratio of the deepest weighted profile, bringing the biological and
/// the normalised curves to one scale. Without any weighted profile both
/// factors stay 1.
void ProfilePlotter::GetScaleFactors(double &first, double &second)
{
   first = 1.0;
   second = 1.0;
   if (fWeights.empty()) {
      std::cout << "Weights => Empty vector!!!" << std::endl;
      return;
   }
   auto deepest = fWeights.rbegin();
   while (deepest != fWeights.rend() && deepest->second == 0)
      ++deepest;
   if (deepest == fWeights.rend())
      return;

   std::map<TString, TGraph *> &graphs = fGraphs[deepest->first];
   TGraph *bio = graphs["Bio"];
   TGraph *norm = graphs["Norm"];
   if (!bio || !norm || bio->GetN() == 0 || norm->GetN() == 0)
      return;
   const double maxBio = TMath::MaxElement(bio->GetN(), bio->GetY());
   const double maxNorm = TMath::MaxElement(norm->GetN(), norm->GetY());
   if (fWeightMode == kNorm)
      first = maxNorm / maxBio;
   else
      second = maxBio / maxNorm;
}

double ProfilePlotter::GetUnitFactor() const
{
   return fDoseMode == kAbsoluteDose ? kGrayPerMeV : 1.;
}

/// Orders profiles by the depth of their LET maximum.
bool ProfilePlotter::LowerRange(std::map<TString, TH1F *> a, std::map<TString, TH1F *> b)
{
   TH1F *letA = a["LET"];
   TH1F *letB = b["LET"];
   return letA->GetBinCenter(letA->GetMaximumBin()) < letB->GetBinCenter(letB->GetMaximumBin());
}

XRaysPP::XRaysPP() : ProfilePlotter() {}

/// Loads the files named after the projectile, each with its depth mirror.
void XRaysPP::LoadProfiles()
{
   if (fProjectile.IsNull()) {
      std::cout << "Indiquer un projectile." << std::endl;
      return;
   }
   std::cout << fProjectile << " / " << fDirectory << std::endl;
   void *dir = gSystem->OpenDirectory(fDirectory);
   const TRegexp filter(Form("%s_*.txt", fProjectile.Data()), kTRUE);

   fGraphs.clear();
   fProfiles.clear();
   fWeights.clear();

   OrderedProfiles_t ordered(&ProfilePlotter::LowerRange);
   if (dir) {
      while (const char *entry = gSystem->GetDirEntry(dir)) {
         const TString name(entry);
         if (!name.EndsWith(".txt") || name.Index(filter) < 0)
            continue;
         const TString path = TString::Format("%s/%s", fDirectory.Data(), name.Data());
         if (!IsRegularFile(path)) {
            std::cout << "Profile file \"" << path << "\" is not a regular file: skipped." << std::endl;
            continue;
         }
         const std::map<TString, TH1F *> profile = LoadPristineBeamProfiles(path);
         if (profile.empty())
            continue;
         ordered.insert(profile);
         ordered.insert(InvertProfile(profile));
      }
      gSystem->FreeDirectory(dir);
   }
   StoreOrderedProfiles(ordered);
}

/// Profiles whose Bragg peak lies within 5 mm of the target's range, so that
/// a photon beam peaking just outside a tumour still takes part.
std::set<int> XRaysPP::SelectProfilesForDoseFunction(TF1 *f)
{
   return SelectProfilesWithin(f, 5);
}

TGraph *InvertGraphY(TGraph *graph)
{
   TGraph *inverted = new TGraph();
   const Int_t n = graph->GetN();
   for (Int_t i = 0; i < n; ++i)
      inverted->SetPoint(i, graph->GetX()[i], graph->GetY()[n - 1 - i]);
   return inverted;
}
