/*
 * Holds a table of numbers in memory and fills it from text, prints or plots it. Each leaf keeps
 * one column as a vector and one current value: reading text sets the current values, Fill appends
 * them all as a new entry, and GetEntry copies a stored entry back. The branches own the leaves,
 * while the tree keeps a second, flat list of the same leaves that filling, lookup and printing go
 * through. ReadFile picks the delimiter and hands over to ReadStream, which makes the branches if
 * there are none; Scan and Draw then work on the stored entries.
 */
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

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {
// A tree written into a file writes its baskets itself, and reads them back
// itself (TTreeFile.cxx).
const Bool_t kWritesItself = (TFile::RegisterWriter("TTree", &TTree::WriteToFile), kTRUE);
const Bool_t kReadsItself = (TFile::RegisterReader("TTree", &TTree::ReadFromFile), kTRUE);
} // namespace

TTree::TTree() : fBranches(new TList), fLeaves(new TList) {}

// The drawing attributes are copied from gStyle here, so a later change of the style does not
// reach a tree that already exists. A null dir leaves the tree in no directory.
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
   // The directory must forget the tree before it goes. Deleting fLeaves frees the list alone,
   // since its leaves belong to the branches; fBranches->Delete() then destroys the branches and,
   // through them, the leaves.
   if (fDirectory) fDirectory->Remove(this);
   fDirectory = nullptr;
   delete fLeaves;
   fBranches->Delete();
   delete fBranches;
}

void TTree::SetDirectory(TDirectory *dir)
{
   // Without this return, setting the same directory again would remove the tree and append it at
   // the end of the list.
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

// Appends the current value of every leaf at once, which keeps the columns as long as each other
// and in step with fEntries. The result is the number of leaves, not a number of bytes.
Int_t TTree::Fill()
{
   for (TObject *obj : *fLeaves) static_cast<TLeaf *>(obj)->Fill();
   ++fEntries;
   return fLeaves->GetSize();
}

// An entry outside 0 to fEntries - 1 returns 0 and leaves both the current values and fReadEntry
// as they were.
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
   // The extension only replaces the blank delimiter: "a.csv" read with ' ' is cut at commas, but
   // with ';' it stays cut at semicolons.
   if (ext && (!std::strcmp(ext, ".csv") || !std::strcmp(ext, ".CSV")) && delimiter == ' ') delimiter = ',';
   return ReadStream(in, branchDescriptor, delimiter);
}

namespace {
// The line end of the stream: '\n', or '\r' for CR LF and CR files (the
// LF of a CR LF is then skipped). 0 when the stream holds no line end.
char NewlineOf(std::istream &in)
{
   // The search consumes characters, so the position is kept and restored once a line end is
   // found. Without one the stream is left at its end and the caller gives up.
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

// Works in three steps: find the line end, make branches from the descriptor or the header line if
// the tree has none, then turn each remaining line into one entry. If branches exist already, the
// descriptor is ignored and no header line is looked for. Returns the number of entries added.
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
      // A header in the data is cut by the data's own delimiter, as in "a,b,c". A descriptor such
      // as "a/I:b" passed along with ',' holds no comma, so it falls back to the colon.
      char bdelim = ':';
      if (delimiter != ' ') {
         bdelim = delimiter;
         if (bd.find(bdelim) == std::string::npos && bd.find(':') != std::string::npos) bdelim = ':';
      }
      // The type last given carries over to the names after it: "x/D:y:z/I" makes y a D as well,
      // and names before the first type are F.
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
         // Array variables are not supported: "v[3]/F" is dropped with a warning, and the
         // remaining names still get their branches.
         const std::size_t bracket = bdname.find('[');
         if (bracket != std::string::npos) bdname = bdname.substr(0, bracket);
         auto *branch = new TBranch(this, bdname.c_str(), nullptr, desc.Data(), 32000);
         if (branch->IsZombie() || bracket != std::string::npos) {
            delete branch;
            Warning("ReadStream", "Illegal branch definition: %s", item.c_str());
         } else {
            // The same leaf pointers go into the tree's flat list, but the branch stays their
            // owner.
            fBranches->Add(branch);
            for (TObject *leaf : *branch->GetListOfLeaves()) fLeaves->Add(leaf);
         }
         if (colon == std::string::npos) break;
         start = colon + 1;
      }
      if (fBranches->GetSize() == 0) {
         Error("ReadStream", "No branch could be made from the descriptor \"%s\"", bd.c_str());
         return 0;
      }
   }

   const Int_t nbranches = fBranches->GetSize();
   // Pairs each branch with its leaf once, so that the reading loop can index columns instead of
   // searching lists for every token.
   std::vector<std::pair<TBranch *, TLeaf *>> columns;
   for (TObject *obj : *fBranches) {
      auto *branch = static_cast<TBranch *>(obj);
      columns.emplace_back(branch, static_cast<TLeaf *>(branch->GetListOfLeaves()->First()));
   }
   // TString::Tokenize's cut, on views of the line: with the blank
   // delimiter each blank or tab ends a token, another delimiter a run of it
   const Bool_t runs = delimiter != ' ';
   auto isDelimiter = [&](char c) { return runs ? c == delimiter : (c == ' ' || c == '\t'); };
   auto tokenize = [&](std::string_view text, std::string_view &tok, Ssiz_t &from) {
      // On return from is the start of the next token, or kNPOS if this one ran to the end of the
      // text. With ',' the text "1,,2" gives "1" and then "2", so an empty cell does not hold its
      // column's place. With the blank delimiter "1  2" gives an empty token in between, which the
      // caller skips without using up a column.
      tok = {};
      const std::size_t len = text.size();
      if (len == 0 || from < 0 || std::size_t(from) > len - 1) return kFALSE;
      std::size_t at = std::size_t(from);
      while (at < len && !isDelimiter(text[at])) ++at;
      tok = text.substr(std::size_t(from), at - std::size_t(from));
      if (at == len) {
         from = kNPOS;
         return Bool_t(!tok.empty());
      }
      std::size_t end = at + 1;
      while (runs && end < len && isDelimiter(text[end])) ++end;
      from = Ssiz_t(end);
      return kTRUE;
   };
   Long64_t nGoodLines = 0;
   std::string line;
   while (in.good()) {
      if (newline == '\r' && in.peek() == '\n') in.get();
      std::getline(in, line, newline);
      ++nlines;
      // the line up to a NUL byte, without its leading blanks
      std::string_view sLine(line.c_str());
      sLine.remove_prefix(std::min(sLine.size(), sLine.find_first_not_of(' ')));
      if (sLine.empty() || sLine[0] == '#') continue;

      std::string_view tok;
      Ssiz_t pos = 0;
      Int_t iBranch = 0;
      Bool_t goodLine = kTRUE;
      while (goodLine && iBranch < nbranches && tokenize(sLine, tok, pos)) {
         tok.remove_prefix(std::min(tok.size(), tok.find_first_not_of(' ')));
         // runs of blanks separate like one
         if (tok.empty() && delimiter == ' ') continue;
         auto [branch, leaf] = columns[std::size_t(iBranch)];
         // Counted before the value is read, so that a bad value in the last column is not taken
         // for a missing column.
         ++iBranch;
         // plain numbers, nearly every token, need no stream
         if (leaf->ReadPlainValue(tok.data(), tok.data() + tok.size())) continue;
         const std::string token(tok);
         std::stringstream sToken(token);
         leaf->ReadValue(sToken, 0);
         if (sToken.bad()) {
            Warning("ReadStream", "Buffer error while reading data for branch %s on line %lld", branch->GetName(),
                    nlines);
         } else if (!sToken.eof()) {
            if (sToken.fail()) {
               Warning("ReadStream", "Couldn't read formatted data in \"%s\" for branch %s on line %lld; ignoring line",
                       token.c_str(), branch->GetName(), nlines);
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
         // Blanks at the end of a line are no reason to warn. With two columns "1 2 " leaves pos
         // at 4, past the 3 characters that remain after trimming, whereas "1 2 x" has 5 and
         // reports " x", counted from the delimiter before pos.
         const std::size_t last = sLine.find_last_not_of(' ');
         sLine = sLine.substr(0, last == std::string_view::npos ? 0 : last + 1);
         if (pos < Ssiz_t(sLine.size()))
            Warning("ReadStream", "Ignoring trailing \"%s\" while reading line %lld",
                    std::string(sLine.substr(std::size_t(pos) - 1)).c_str(), nlines);
      }
      // Values of a rejected line have already replaced the leaves' current values, but without
      // Fill they never become an entry.
      if (goodLine) {
         Fill();
         ++nGoodLines;
      }
   }
   return nGoodLines;
}

namespace {
// One value as ROOT's tree formula prints it in a column of width w:
// "%w.wg", an exponent keeping the width by losing digits, cut to w
// characters. to_chars with a precision writes what printf's %g writes,
// many times faster.
void AppendValue(std::string &out, Double_t value, Int_t width)
{
   char buf[64];
   // a whole number of at most 9 digits (Scan's width) is printed as its digits
   const Bool_t whole = std::abs(value) < 1e9 && value == std::trunc(value) && !(value == 0 && std::signbit(value));
   // Minus zero is kept out of the integer path because the conversion would lose its sign, which
   // the general format prints as "-0".
   const auto result = whole ? std::to_chars(buf, buf + sizeof(buf), Long64_t(value))
                             : std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::general, width);
   std::string_view text(buf, std::size_t(result.ptr - buf));
   std::string cut;
   const std::size_t expo = text.find('e');
   if (expo != std::string_view::npos && text.size() > std::size_t(width)) {
      // Digits are taken from just before the exponent, without rounding. For width 9,
      // "1.23456789e-05" has 14 characters, so off is 5 and "1.234" joined to "e-05" gives
      // "1.234e-05".
      const std::size_t off = text.size() - width;
      cut = std::string(text.substr(0, expo - off)) + std::string(text.substr(expo));
      text = cut;
   }
   // the column's "%w.ws" keeps the first w characters
   text = text.substr(0, std::size_t(width));
   // The cut above guarantees that text is no longer than width, so this unsigned difference
   // cannot wrap around. Shorter values are aligned to the right.
   out.append(width - text.size(), ' ');
   out.append(text);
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
      // One unknown name fails the whole expression; the columns gathered so far are returned, but
      // ok tells the caller not to use them.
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
   // The widths must agree in the rule, the header and the rows: 11 characters for the row number,
   // 12 for each column (a star, a blank, 9 for the value, a blank) and a closing star. One column
   // makes lines of 24.
   TString stars = "***********";
   for (std::size_t i = 0; i < columns.size(); ++i) stars += Form("*%.*s", colSize + 2, "***********************");
   stars += "*";
   TString header = "*    Row   ";
   for (TLeaf *leaf : columns) header += Form("* %*.*s ", colSize, colSize, leaf->GetName());
   header += "*";
   std::printf("%s\n%s\n%s\n", stars.Data(), header.Data(), stars.Data());

   Long64_t last = fEntries;
   // Compared by subtraction, because firstentry + nentries could overflow when a caller passes a
   // huge nentries to mean all entries.
   if (nentries < fEntries - firstentry) last = firstentry + nentries;
   Long64_t selected = 0;
   std::string row;
   for (Long64_t entry = firstentry; entry < last; ++entry) {
      GetEntry(entry);
      char number[32];
      const auto digits = std::to_chars(number, number + sizeof(number), entry);
      row = "* ";
      // Right-aligns the entry number in 8 characters; a longer number is printed in full and
      // pushes its row to the right.
      row.append(std::size_t(std::max<std::ptrdiff_t>(0, 8 - (digits.ptr - number))), ' ');
      row.append(number, digits.ptr);
      row += ' ';
      for (TLeaf *leaf : columns) {
         row += "* ";
         AppendValue(row, leaf->GetValue(), colSize);
         row += ' ';
      }
      row += "*\n";
      std::fwrite(row.data(), 1, row.size(), stdout);
      ++selected;
      if (fScanField > 0 && selected % fScanField == 0) {
         // The prompt goes to stderr, which keeps it out of a table redirected from stdout. The
         // rest of the typed line is then drained, so that it does not answer the next prompt. At
         // the end of input the scan simply goes on.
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
   // The first variable is the vertical one: "a:b" plots a against b. Only the first colon splits,
   // so in "a:b:c" the name looked up for x is "b:c".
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
   x.reserve(std::size_t(std::max<Long64_t>(0, last - firstentry)));
   y.reserve(x.capacity());
   Double_t xmin = FLT_MAX, xmax = -FLT_MAX, ymin = FLT_MAX, ymax = -FLT_MAX;
   for (Long64_t entry = firstentry; entry < last; ++entry) {
      // only the two leaves drawn are read, as ROOT reads only their branches
      xleaf->LoadEntry(entry);
      yleaf->LoadEntry(entry);
      x.push_back(xleaf->GetValue());
      y.push_back(yleaf->GetValue());
      xmin = std::min(xmin, x.back());
      xmax = std::max(xmax, x.back());
      ymin = std::min(ymin, y.back());
      ymax = std::max(ymax, y.back());
   }
   // Reached with no points when firstentry lies past the last entry or nentries is not positive;
   // the starting limits would then still be inverted.
   if (x.empty()) return 0;

   // the frame: an empty 40 x 40 histogram over rounded limits, deleted by
   // the pad when it is cleared
   TH2F *htemp;
   {
      // With no current directory the histogram is not registered in one, so its lifetime is
      // settled here alone. The braces restore the previous directory straight after.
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
   // These bits must be set before FindGoodLimits, which consults them to choose limits that suit
   // whole numbers.
   if (xleaf->IsInteger()) htemp->GetXaxis()->SetBit(TAxis::kIsInteger);
   if (yleaf->IsInteger()) htemp->GetYaxis()->SetBit(TAxis::kIsInteger);
   THLimitsFinder::GetLimitsFinder()->FindGoodLimits(htemp, xmin, xmax, ymin, ymax);

   const Bool_t goff = opt.Contains("goff");
   const Bool_t same = opt.Contains("same");
   if (!same && !goff) {
      // The frame is painted first because the graph's default option "p" draws only markers and
      // relies on the axes and ranges already in the pad.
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
   // In these two cases the histogram was never drawn, so no pad will delete it. Otherwise its
   // kCanDelete bit leaves that to the pad, as for the graph once drawn.
   if (same || goff) delete htemp;
   return Long64_t(x.size());
}
