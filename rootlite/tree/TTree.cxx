#include "TTree.h"

#include "TBranch.h"
#include "TFile.h"
#include "TGraph.h"
#include "TH2F.h"
#include "THLimitsFinder.h"
#include "TLeaf.h"
#include "TList.h"
#include "TROOT.h"
#include "TString.h"
#include "TStyle.h"
#include "TVirtualPad.h"

#include <cfloat>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
// A tree written into a file writes its baskets itself (TTreeFile.cxx).
const Bool_t kWritesItself = (TFile::RegisterWriter("TTree", &TTree::WriteToFile), kTRUE);
} // namespace

TTree::TTree() : fBranches(new TList), fLeaves(new TList) {}

TTree::TTree(const char *name, const char *title, Int_t, TDirectory *dir)
   : TNamed(name, title), fBranches(new TList), fLeaves(new TList), fDirectory(dir)
{
   SetLineColor(gStyle->GetHistLineColor());
   SetLineStyle(gStyle->GetHistLineStyle());
   SetLineWidth(gStyle->GetHistLineWidth());
   SetFillColor(gStyle->GetHistFillColor());
   SetFillStyle(gStyle->GetHistFillStyle());
   SetMarkerColor(gStyle->GetMarkerColor());
   SetMarkerStyle(gStyle->GetMarkerStyle());
   SetMarkerSize(gStyle->GetMarkerSize());
   // as ROOT's trees: appended, not replacing a tree of the same name
   if (fDirectory) fDirectory->Append(this);
}

TTree::~TTree()
{
   if (fDirectory) fDirectory->Remove(this);
   fDirectory = nullptr;
   delete fLeaves;
   fBranches->Delete();
   delete fBranches;
}

void TTree::SetDirectory(TDirectory *dir)
{
   if (fDirectory == dir) return;
   if (fDirectory) fDirectory->Remove(this);
   fDirectory = dir;
   if (fDirectory) fDirectory->Append(this);
}

TBranch *TTree::GetBranch(const char *name) const
{
   return static_cast<TBranch *>(fBranches->FindObject(name));
}

TLeaf *TTree::GetLeaf(const char *name) const { return static_cast<TLeaf *>(fLeaves->FindObject(name)); }

Int_t TTree::Fill()
{
   for (TObject *obj : *fLeaves) static_cast<TLeaf *>(obj)->Fill();
   ++fEntries;
   return fLeaves->GetSize();
}

Int_t TTree::GetEntry(Long64_t entry, Int_t)
{
   if (entry < 0 || entry >= fEntries) return 0;
   for (TObject *obj : *fLeaves) static_cast<TLeaf *>(obj)->LoadEntry(entry);
   fReadEntry = entry;
   return fLeaves->GetSize();
}

Long64_t TTree::ReadFile(const char *filename, const char *branchDescriptor, char delimiter)
{
   std::ifstream in;
   if (filename) in.open(filename);
   if (!in.good()) {
      Error("ReadFile", "Cannot open file: %s", filename ? filename : "");
      return 0;
   }
   const char *ext = std::strrchr(filename, '.');
   if (ext && (!std::strcmp(ext, ".csv") || !std::strcmp(ext, ".CSV")) && delimiter == ' ') delimiter = ',';
   return ReadStream(in, branchDescriptor, delimiter);
}

namespace {
// The line end of the stream: '\n', or '\r' for CR LF and CR files (the
// LF of a CR LF is then skipped). 0 when the stream holds no line end.
char NewlineOf(std::istream &in)
{
   const std::streampos start = in.tellg();
   char newline = '\n';
   while (true) {
      char c = 0;
      in.get(c);
      if (!in.good()) return 0;
      if (c == '\n') break;
      if (c == '\r') {
         newline = '\r';
         break;
      }
   }
   in.clear();
   in.seekg(start);
   return newline;
}
} // namespace

Long64_t TTree::ReadStream(std::istream &inputStream, const char *branchDescriptor, char delimiter)
{
   if (!inputStream.good()) {
      Error("ReadStream", "Error reading stream");
      return 0;
   }
   std::stringstream copy;
   std::istream *source = &inputStream;
   if (inputStream.tellg() == std::streampos(-1)) {
      // a stream that cannot seek is read whole first
      copy << inputStream.rdbuf();
      source = &copy;
   }
   std::istream &in = *source;
   const char newline = NewlineOf(in);
   if (!newline) {
      Error("ReadStream", "Error reading stream: no newline found.");
      return 0;
   }
   Long64_t nlines = 0;

   if (fBranches->GetSize() == 0) {
      std::string bd = branchDescriptor ? branchDescriptor : "";
      if (bd.empty()) {
         while (true) {
            std::getline(in, bd, newline);
            if (!in.good()) {
               Error("ReadStream", "Error reading stream");
               return 0;
            }
            const std::size_t first = bd.find_first_not_of(" \t\f\v\r");
            if (first != std::string::npos && bd[first] != '#') break;
         }
         ++nlines;
      }
      char bdelim = ':';
      if (delimiter != ' ') {
         bdelim = delimiter;
         if (bd.find(bdelim) == std::string::npos && bd.find(':') != std::string::npos) bdelim = ':';
      }
      TString olddesc = "F";
      std::size_t start = 0;
      while (true) {
         const std::size_t colon = bd.find(bdelim, start);
         const std::string item = bd.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
         std::string bdname = item;
         TString desc;
         const std::size_t slash = bdname.find('/');
         if (slash != std::string::npos) {
            bdname = bdname.substr(0, slash);
            desc = item.c_str();
            olddesc = item.substr(slash + 1).c_str();
         } else {
            desc.Form("%s/%s", bdname.c_str(), olddesc.Data());
         }
         const std::size_t bracket = bdname.find('[');
         if (bracket != std::string::npos) bdname = bdname.substr(0, bracket);
         auto *branch = new TBranch(this, bdname.c_str(), nullptr, desc.Data(), 32000);
         if (branch->IsZombie() || bracket != std::string::npos) {
            delete branch;
            Warning("ReadStream", "Illegal branch definition: %s", item.c_str());
         } else {
            fBranches->Add(branch);
            for (TObject *leaf : *branch->GetListOfLeaves()) fLeaves->Add(leaf);
         }
         if (colon == std::string::npos) break;
         start = colon + 1;
      }
   }

   const Int_t nbranches = fBranches->GetSize();
   const char sDelimBuf[2] = {delimiter, 0};
   const char *sDelim = delimiter == ' ' ? "[ \t]" : sDelimBuf;
   Long64_t nGoodLines = 0;
   std::string line;
   while (in.good()) {
      if (newline == '\r' && in.peek() == '\n') in.get();
      std::getline(in, line, newline);
      ++nlines;
      TString sLine(line.c_str());
      sLine = sLine.Strip(TString::kLeading);
      if (sLine.IsNull() || sLine[0] == '#') continue;

      TString tok;
      Ssiz_t pos = 0;
      Int_t iBranch = 0;
      Bool_t goodLine = kTRUE;
      while (goodLine && iBranch < nbranches && sLine.Tokenize(tok, pos, sDelim)) {
         tok = tok.Strip(TString::kLeading);
         // runs of blanks separate like one
         if (tok.IsNull() && delimiter == ' ') continue;
         auto *branch = static_cast<TBranch *>(fBranches->At(iBranch));
         auto *leaf = static_cast<TLeaf *>(branch->GetListOfLeaves()->First());
         ++iBranch;
         std::stringstream sToken(tok.Data());
         leaf->ReadValue(sToken, 0);
         if (sToken.bad()) {
            Warning("ReadStream", "Buffer error while reading data for branch %s on line %lld", branch->GetName(),
                    nlines);
         } else if (!sToken.eof()) {
            if (sToken.fail()) {
               Warning("ReadStream", "Couldn't read formatted data in \"%s\" for branch %s on line %lld; ignoring line",
                       tok.Data(), branch->GetName(), nlines);
               goodLine = kFALSE;
            } else {
               std::string remainder;
               std::getline(sToken, remainder, newline);
               if (!remainder.empty())
                  Warning("ReadStream", "Ignoring trailing \"%s\" while reading data for branch %s on line %lld",
                          remainder.c_str(), branch->GetName(), nlines);
            }
         }
      }
      if (iBranch < nbranches) {
         if (goodLine)
            Warning("ReadStream", "Read too few columns (%d < %d) in line %lld; ignoring line", iBranch, nbranches,
                    nlines);
         goodLine = kFALSE;
      } else if (pos != kNPOS) {
         sLine = sLine.Strip(TString::kTrailing);
         if (pos < sLine.Length())
            Warning("ReadStream", "Ignoring trailing \"%s\" while reading line %lld", sLine.Data() + pos - 1, nlines);
      }
      if (goodLine) {
         Fill();
         ++nGoodLines;
      }
   }
   return nGoodLines;
}

namespace {
// One value as ROOT's tree formula prints it in a column of width w:
// "%w.wg", an exponent keeping the width by losing digits.
TString FormatValue(Double_t value, Int_t width)
{
   char buf[64];
   std::snprintf(buf, sizeof(buf), "%*.*g", width, width, value);
   std::string text = buf;
   const std::size_t expo = text.find('e');
   if (expo != std::string::npos && text.size() > std::size_t(width)) {
      const std::size_t off = text.size() - width;
      text.erase(expo - off, off);
   }
   return text.c_str();
}

// The columns named in varexp ("a:b:c"), "*" for all leaves, "" for the
// first eight.
std::vector<TLeaf *> ColumnsOf(const TTree &tree, const char *varexp, Bool_t &ok)
{
   ok = kTRUE;
   std::vector<TLeaf *> columns;
   TString exp = varexp ? varexp : "";
   TList *leaves = tree.GetListOfLeaves();
   if (exp.IsNull() || exp == "*") {
      const Int_t ncols = exp == "*" ? leaves->GetSize() : std::min(8, leaves->GetSize());
      for (Int_t i = 0; i < ncols; ++i) columns.push_back(static_cast<TLeaf *>(leaves->At(i)));
      return columns;
   }
   Ssiz_t from = 0;
   TString name;
   while (exp.Tokenize(name, from, ":")) {
      TLeaf *leaf = tree.GetLeaf(name.Data());
      if (!leaf) {
         ok = kFALSE;
         return columns;
      }
      columns.push_back(leaf);
   }
   return columns;
}
} // namespace

Long64_t TTree::Scan(const char *varexp, const char *selection, Option_t *, Long64_t nentries, Long64_t firstentry)
{
   if (selection && *selection) {
      Error("Scan", "selections are not supported: \"%s\"", selection);
      return -1;
   }
   Bool_t ok;
   std::vector<TLeaf *> columns = ColumnsOf(*this, varexp, ok);
   if (!ok) {
      Error("Scan", "unknown variable in \"%s\"", varexp);
      return -1;
   }
   const Int_t colSize = 9;
   TString stars = "***********";
   for (std::size_t i = 0; i < columns.size(); ++i) stars += Form("*%.*s", colSize + 2, "***********************");
   stars += "*";
   TString header = "*    Row   ";
   for (TLeaf *leaf : columns) header += Form("* %*.*s ", colSize, colSize, leaf->GetName());
   header += "*";
   std::printf("%s\n%s\n%s\n", stars.Data(), header.Data(), stars.Data());

   Long64_t last = fEntries;
   if (nentries < fEntries - firstentry) last = firstentry + nentries;
   Long64_t selected = 0;
   for (Long64_t entry = firstentry; entry < last; ++entry) {
      GetEntry(entry);
      TString row = Form("* %8lld ", entry);
      for (TLeaf *leaf : columns) row += Form("* %*.*s ", colSize, colSize, FormatValue(leaf->GetValue(), colSize).Data());
      std::printf("%s*\n", row.Data());
      ++selected;
      if (fScanField > 0 && selected % fScanField == 0) {
         std::fprintf(stderr, "Type <CR> to continue or q to quit ==> ");
         int answer = std::getchar();
         int readch = answer;
         while (readch != '\n' && readch != EOF) readch = std::getchar();
         if (answer == 'q' || answer == 'Q') break;
      }
   }
   std::printf("%s\n", stars.Data());
   std::fflush(stdout);
   return selected;
}

Long64_t TTree::Draw(const char *varexp, const char *selection, Option_t *option, Long64_t nentries,
                     Long64_t firstentry)
{
   if (fEntries == 0) return 0;
   if (selection && *selection) {
      Error("DrawSelect", "selections are not supported: \"%s\"", selection);
      return -1;
   }
   TString exp = varexp ? varexp : "";
   const Ssiz_t colon = exp.Index(":");
   TLeaf *yleaf = colon == kNPOS ? nullptr : GetLeaf(TString(exp(0, colon)).Data());
   TLeaf *xleaf = colon == kNPOS ? nullptr : GetLeaf(TString(exp(colon + 1, exp.Length())).Data());
   if (!xleaf || !yleaf) {
      Error("DrawSelect", "only \"y:x\" of two leaves is supported: \"%s\"", exp.Data());
      return -1;
   }
   TString opt = option ? option : "";
   opt.ToLower();
   if (!gPad && !opt.Contains("goff")) gROOT->MakeDefCanvas();

   Long64_t last = fEntries;
   if (nentries < fEntries - firstentry) last = firstentry + nentries;
   std::vector<Double_t> x, y;
   Double_t xmin = FLT_MAX, xmax = -FLT_MAX, ymin = FLT_MAX, ymax = -FLT_MAX;
   for (Long64_t entry = firstentry; entry < last; ++entry) {
      GetEntry(entry);
      x.push_back(xleaf->GetValue());
      y.push_back(yleaf->GetValue());
      xmin = std::min(xmin, x.back());
      xmax = std::max(xmax, x.back());
      ymin = std::min(ymin, y.back());
      ymax = std::max(ymax, y.back());
   }
   if (x.empty()) return 0;

   // the frame: an empty 40 x 40 histogram over rounded limits, deleted by
   // the pad when it is cleared
   TH2F *htemp;
   {
      TDirectory::TContext context(nullptr);
      htemp = new TH2F("htemp", exp.Data(), 40, xmin, xmax, 40, ymin, ymax);
   }
   htemp->SetLineColor(GetLineColor());
   htemp->SetFillColor(GetFillColor());
   htemp->SetFillStyle(GetFillStyle());
   htemp->SetMarkerStyle(GetMarkerStyle());
   htemp->SetMarkerColor(GetMarkerColor());
   htemp->SetMarkerSize(GetMarkerSize());
   htemp->GetXaxis()->SetTitle(xleaf->GetName());
   htemp->GetYaxis()->SetTitle(yleaf->GetName());
   htemp->SetBit(TH1::kNoStats);
   htemp->SetBit(kCanDelete);
   if (xleaf->IsInteger()) htemp->GetXaxis()->SetBit(TAxis::kIsInteger);
   if (yleaf->IsInteger()) htemp->GetYaxis()->SetBit(TAxis::kIsInteger);
   THLimitsFinder::GetLimitsFinder()->FindGoodLimits(htemp, xmin, xmax, ymin, ymax);

   const Bool_t goff = opt.Contains("goff");
   const Bool_t same = opt.Contains("same");
   if (!same && !goff) {
      htemp->Draw();
      gPad->Update();
   }
   auto *graph = new TGraph(Int_t(x.size()), x.data(), y.data());
   graph->SetEditable(kFALSE);
   graph->SetBit(kCanDelete);
   graph->SetMarkerStyle(GetMarkerStyle());
   graph->SetMarkerColor(GetMarkerColor());
   graph->SetMarkerSize(GetMarkerSize());
   graph->SetLineColor(GetLineColor());
   graph->SetLineStyle(GetLineStyle());
   graph->SetFillColor(GetFillColor());
   graph->SetFillStyle(GetFillStyle());
   if (!goff) {
      if (opt.IsNull() || opt == "same") graph->Draw("p");
      else graph->Draw(opt.Data());
   } else {
      delete graph;
   }
   if (same || goff) delete htemp;
   return Long64_t(x.size());
}
