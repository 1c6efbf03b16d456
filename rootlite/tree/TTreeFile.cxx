// A tree in a ROOT file, as ROOT writes it: each branch's entries in
// baskets of ROOT's default size (32000 bytes, key header included), each
// basket a TBasket record; then the TTree record with its TBranch and
// TLeaf objects, the baskets' places, sizes and first entries.
//
// Members and versions: ROOT 6's tree/tree/inc/TTree.h (ClassDef 20),
// TBranch.h (13), TLeaf.h (2), TLeafD.h ... (1), TBasket.h (3) and
// core/base/inc/ROOT/TIOFeatures.hxx (1), persistent members in
// declaration order.
#include "TTree.h"

#include "TBranch.h"
#include "TBufferFile.h"
#include "TFile.h"
#include "TLeaf.h"
#include "TList.h"
#include "TMemberReader.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace {
// With a key header of, say, 80 bytes, 31920 bytes are left for values: 3990 entries of an
// eight-byte leaf.
constexpr Int_t kBasketSize = 32000;
// TBasket's own part of its key header: version, fBufferSize,
// fNevBufSize, fNevBuf, fLast and the flag.
constexpr Int_t kBasketHeader = 2 + 4 * 4 + 1;
// These version numbers stand for a fixed list of members in a fixed order. Adding, dropping or
// moving a member in WriteToFile means the number no longer describes the bytes.
constexpr Version_t kBasketVersion = 3;
constexpr Version_t kTreeVersion = 20;
constexpr Version_t kBranchVersion = 13;
constexpr Version_t kLeafVersion = 2;
// ROOT's defaults: auto-flush every 30 MB, auto-save every 300 MB of
// compressed baskets, entries to estimate histogram limits.
constexpr Long64_t kAutoFlush = -30000000;
// A negative setting counts bytes, a positive one entries.
constexpr Long64_t kAutoSave = -300000000;
constexpr Long64_t kEstimate = 1000000;
constexpr Long64_t kMaxEntries = 1000000000000LL;
// Only recorded in the tree. The branches set their own fEntryOffsetLen to 0, because their
// entries have one fixed size and need no offsets.
constexpr Int_t kDefaultEntryOffsetLen = 1000;
// A branch keeps at least this many basket slots (TBranch::Streamer).
constexpr Int_t kMinBasketSlots = 10;

// Bytes one value takes in a basket. WriteToFile divides by it to fit entries into a basket and
// ReadFromFile steps through the data by it, so it must agree with the widths used in WriteValue
// and ReadValue.
Int_t LeafSize(char type)
{
   switch (type) {
   case 'D':
   case 'L':
   case 'l': return 8;
   case 'F':
   case 'I':
   case 'i': return 4;
   case 'S':
   case 's': return 2;
   // Every letter not listed takes one byte, matching the single unsigned character WriteValue
   // falls back to.
   default: return 1;
   }
}

// One value as the leaf's type writes it.
void WriteValue(TBufferFile &b, char type, Double_t value)
{
   // The value arrives as a Double_t whatever the leaf's type, so 64-bit integers are exact only
   // up to 2^53 in size. Each case must write exactly LeafSize(type) bytes, or the entries after
   // it shift.
   switch (type) {
   case 'D': b.WriteDouble(value); break;
   case 'F': b.WriteFloat(Float_t(value)); break;
   case 'I': b.WriteInt(Int_t(value)); break;
   case 'i': b.WriteUInt(UInt_t(value)); break;
   case 'L': b.WriteLong64(Long64_t(value)); break;
   case 'l': b.WriteULong64(ULong64_t(value)); break;
   case 'S': b.WriteShort(Short_t(value)); break;
   case 's': b.WriteUShort(UShort_t(value)); break;
   case 'B': b.WriteChar(Char_t(value)); break;
   default: b.WriteUChar(UChar_t(value)); break;
   }
}

// The minimum and maximum members of a leaf class, in its own type.
void LeafRange(TBufferFile &b, char type)
{
   // The signed and unsigned letters of a pair share one case, since one leaf class serves both;
   // the difference is kept in fIsUnsigned. Both members are written as zero rather than computed
   // from the entries.
   switch (type) {
   case 'D':
      b.Member("fMinimum", Double_t(0));
      b.Member("fMaximum", Double_t(0));
      break;
   case 'F':
      b.Member("fMinimum", Float_t(0));
      b.Member("fMaximum", Float_t(0));
      break;
   case 'I':
   case 'i':
      b.Member("fMinimum", Int_t(0));
      b.Member("fMaximum", Int_t(0));
      break;
   case 'L':
   case 'l':
      b.Member("fMinimum", Long64_t(0));
      b.Member("fMaximum", Long64_t(0));
      break;
   case 'S':
   case 's':
      b.Member("fMinimum", Short_t(0));
      b.Member("fMaximum", Short_t(0));
      break;
   case 'O':
      b.Member("fMinimum", Bool_t(kFALSE));
      b.Member("fMaximum", Bool_t(kFALSE));
      break;
   default:
      // The value is a UChar_t but the member is declared Char_t, so the type name is given
      // explicitly.
      b.Member("fMinimum", UChar_t(0), "Char_t");
      b.Member("fMaximum", UChar_t(0), "Char_t");
      break;
   }
}

// Where a branch's baskets went.
struct BasketTable {
   // The three vectors run in parallel: element k is the stored size, first entry number and file
   // position of basket k, in entry order.
   std::vector<Int_t> fBytes;
   std::vector<Long64_t> fEntry;
   std::vector<Long64_t> fSeek;
   // fTotBytes adds up the uncompressed data plus key headers, fZipBytes the sizes the records
   // really take in the file.
   Long64_t fTotBytes = 0;
   Long64_t fZipBytes = 0;
};

// One value of the leaf's type at data[pos], as WriteValue wrote it.
Double_t ReadValue(const std::string &data, std::size_t pos, char type)
{
   // The types of up to four bytes are fetched here as unsigned big-endian bits. The eight-byte
   // types do not fit and are fetched in their own cases, so they get 0 here.
   const UInt_t u32 = type == 'D' || type == 'L' || type == 'l' ? 0 : TBufferFile::ReadBig(data, pos, std::size_t(LeafSize(type)));
   switch (type) {
   case 'D': {
      // The bits are copied into the floating value rather than converted: converting the integer
      // would give the number of the bit pattern, not the value it encodes.
      const ULong64_t bits = ULong64_t(TBufferFile::ReadSeek(data, pos, kTRUE));
      Double_t value;
      std::memcpy(&value, &bits, sizeof(value));
      return value;
   }
   case 'F': {
      Float_t value;
      std::memcpy(&value, &u32, sizeof(value));
      return value;
   }
   // The cast brings back the sign before the value widens to Double_t: the bits 0xFFFFFFFF give
   // -1, where the bare u32 would give 4294967295. The same holds for 'S' and 'B', where 0xFFFE as
   // a Short_t is -2.
   case 'I': return Int_t(u32);
   case 'L': return Double_t(TBufferFile::ReadSeek(data, pos, kTRUE));
   case 'l': return Double_t(ULong64_t(TBufferFile::ReadSeek(data, pos, kTRUE)));
   case 'S': return Short_t(u32);
   case 'B': return Char_t(u32);
   default: return u32;
   }
}

// Shared by the tree and its branches, which both carry this member. ReadFromFile passes over it
// by its byte count.
void WriteIOFeatures(TBufferFile &b)
{
   b.MemberStruct("fIOFeatures", "ROOT::TIOFeatures", [&] { b.Member("fIOBits", UChar_t(0)); });
}
} // namespace

// Works in three steps: encode and compress all baskets in parallel, write the basket records one
// after another, then write the tree record. The tree comes last because it stores the file
// positions and sizes of the baskets, known only once they are written. The object must really be
// a TTree, as the cast is unchecked. Returns the size of the tree's record, or 0 as soon as a
// record cannot be written.
Int_t TTree::WriteToFile(TFile &file, const TObject &obj, const char *name)
{
   const auto &tree = static_cast<const TTree &>(obj);
   // Each leaf must hold at least this many values, because the baskets are cut from this count
   // and not from the length of fValues.
   const Long64_t entries = tree.fEntries;
   // Every branch's baskets are filled and compressed in batches side by
   // side, all branches at once; then the records are written in order.
   struct Basket {
      std::string fData, fZipped;
      Bool_t fIsZipped = kFALSE;
   };
   // The work plan for one branch. The branch and leaf pointers are borrowed from the tree, so the
   // tree must not change while this runs.
   struct BranchBaskets {
      const TBranch *fBranch;
      const TLeaf *fLeaf;
      Int_t fSize, fKeylen;
      Long64_t fPerBasket;
      std::vector<Basket> fBaskets;
   };
   std::vector<BranchBaskets> filled;
   Long64_t allBaskets = 0;
   for (TObject *b : *tree.fBranches) {
      const auto *branch = static_cast<const TBranch *>(b);
      const auto *leaf = static_cast<const TLeaf *>(branch->GetListOfLeaves()->First());
      const Int_t size = LeafSize(leaf->fType);
      // The class, name and title must be the ones later given to WriteRecord, since this length
      // is stored in the basket's fLast and taken off the room for entries.
      const Int_t keylen = file.GetKeyLength("TBasket", branch->GetName(), name) + kBasketHeader;
      // At least one entry per basket, so that a very long name that eats up the room cannot give
      // a zero or negative divisor below.
      const Long64_t perBasket = std::max<Long64_t>(1, (kBasketSize - keylen) / size);
      // Rounds up. With 3990 entries per basket, 10000 entries give (10000 + 3989) / 3990 = 3
      // baskets; a tree with no entries gives none.
      const Long64_t nbaskets = (entries + perBasket - 1) / perBasket;
      // All basket slots are made now, so the parallel tasks fill existing elements and never
      // resize a vector.
      filled.push_back({branch, leaf, size, keylen, perBasket, std::vector<Basket>(std::size_t(nbaskets))});
      allBaskets += nbaskets;
   }
   // Fills baskets from up to but not including to of one branch. Tasks get ranges that do not
   // overlap, so each Basket is touched by a single thread and needs no lock. The tree and the
   // file are shared, which requires that file.Compress can run on several threads at once.
   auto fillBaskets = [&](BranchBaskets &br, Long64_t from, Long64_t to) {
      for (Long64_t k = from; k < to; ++k) {
         // The last basket takes what is left: for 10000 entries at 3990 each, basket 2 starts at
         // 7980 and holds 2020.
         const Long64_t first = k * br.fPerBasket, n = std::min(br.fPerBasket, entries - first);
         TBufferFile data(br.fKeylen, nullptr);
         data.Reserve(std::size_t(n * br.fSize));
         for (Long64_t i = first; i < first + n; ++i) WriteValue(data, br.fLeaf->fType, br.fLeaf->fValues[std::size_t(i)]);
         Basket &basket = br.fBaskets[std::size_t(k)];
         basket.fData = data.Buffer();
         basket.fIsZipped = file.Compress(basket.fData, basket.fZipped);
      }
   };
   // hardware_concurrency may return 0 when the count is unknown, and the next line divides by
   // this number.
   const Long64_t threads = std::max(1u, std::thread::hardware_concurrency());
   // Shares the baskets out evenly over the threads, but at least eight to a task so that starting
   // a thread pays off. 100 baskets on 8 threads give (100 + 7) / 8 = 13 per task; 20 baskets give
   // 8. A task stays within one branch.
   const Long64_t batch = std::max<Long64_t>(8, (allBaskets + threads - 1) / threads);
   // Declared after filled on purpose of order: if an exception leaves this function, these
   // futures are destroyed first, and each waits for its task while the baskets still exist. The
   // tasks hold references into filled, so it must not grow from here on.
   std::vector<std::future<void>> batches;
   for (BranchBaskets &br : filled) {
      const Long64_t nbaskets = Long64_t(br.fBaskets.size());
      for (Long64_t from = 0; from < nbaskets; from += batch)
         batches.push_back(std::async(std::launch::async, fillBaskets, std::ref(br), from, std::min(nbaskets, from + batch)));
   }
   // Waits for every task before the baskets are read, and passes on an exception thrown in one.
   for (auto &running : batches) running.get();

   std::vector<BasketTable> tables;
   // One thread writes the records, branch by branch and basket by basket, so the layout of the
   // file does not depend on which task finished first.
   for (const BranchBaskets &br : filled) {
      BasketTable table;
      for (std::size_t k = 0; k < br.fBaskets.size(); ++k) {
         const Basket &basket = br.fBaskets[k];
         const Long64_t first = Long64_t(k) * br.fPerBasket, n = std::min(br.fPerBasket, entries - first);
         // These fields must add up to kBasketHeader bytes, since that number was already counted
         // into fKeylen.
         TBufferFile header(0, nullptr);
         header.WriteShort(kBasketVersion);
         header.WriteInt(kBasketSize);
         header.WriteInt(br.fSize);   // fNevBufSize: one entry's bytes, no entry offsets
         header.WriteInt(Int_t(n));   // fNevBuf
         // The end of the data counted from the start of the key: 2020 eight-byte entries behind
         // an 80-byte key give 16240.
         header.WriteInt(br.fKeylen + Int_t(basket.fData.size())); // fLast
         header.WriteChar(0);         // the header only: the entries follow in the record
         // The compressed form made by the task is handed over together with the plain data and
         // the flag telling whether compression took place.
         const TKey *key = file.WriteRecord("TBasket", br.fBranch->GetName(), name, basket.fData, kFALSE,
                                            header.Buffer(), basket.fZipped, basket.fIsZipped);
         if (!key) return 0;
         table.fBytes.push_back(key->GetNbytes());
         table.fEntry.push_back(first);
         table.fSeek.push_back(key->GetSeekKey());
         table.fTotBytes += key->GetObjlen() + key->GetKeylen();
         table.fZipBytes += key->GetNbytes();
      }
      tables.push_back(table);
   }

   Long64_t totBytes = 0, zipBytes = 0;
   for (const BasketTable &t : tables) {
      totBytes += t.fTotBytes;
      zipBytes += t.fZipBytes;
   }
   // The buffer starts counting at the length of the key, as ReadFromFile does with
   // key.GetKeylen(), so positions inside the record mean the same on both sides. It also fills
   // the file's streamer info cache while the members are written.
   TBufferFile b(file.GetKeyLength("TTree", name, tree.GetTitle()), &file.GetStreamerInfoCache());
   // Leaves room for a byte count, which SetByteCount fills in at the end once the length is
   // known.
   const Int_t treepos = b.WriteVersion(kTreeVersion, kTRUE);
   b.EnterClass("TTree", kTreeVersion);
   // From here the order of the calls is the file format. ReadFromFile finds most members by
   // position alone, so a member moved or added here has to be matched there.
   b.Base("TNamed", [&] {
      b.Base("TObject", [&] {
         b.Member("fUniqueID", tree.GetUniqueID());
         b.Member("fBits", UInt_t(tree.TestBits(~0u)));
      });
      // The name the tree is saved under, which need not be its own GetName().
      b.Member("fName", name);
      b.Member("fTitle", tree.GetTitle());
   });
   b.Base("TAttLine", [&] {
      b.Member("fLineColor", tree.GetLineColor(), "Color_t");
      b.Member("fLineStyle", tree.GetLineStyle(), "Style_t");
      b.Member("fLineWidth", tree.GetLineWidth(), "Width_t");
   });
   b.Base("TAttFill", [&] {
      b.Member("fFillColor", tree.GetFillColor(), "Color_t");
      b.Member("fFillStyle", tree.GetFillStyle(), "Style_t");
   });
   b.Base("TAttMarker", [&] {
      b.Member("fMarkerColor", tree.GetMarkerColor(), "Color_t");
      b.Member("fMarkerStyle", tree.GetMarkerStyle(), "Style_t");
      b.Member("fMarkerSize", tree.GetMarkerSize(), "Size_t");
   });
   b.Member("fEntries", entries);
   b.Member("fTotBytes", totBytes);
   b.Member("fZipBytes", zipBytes);
   // Every basket is already in the file at this point, so the saved and flushed sizes equal the
   // compressed total.
   b.Member("fSavedBytes", zipBytes);
   b.Member("fFlushedBytes", zipBytes);
   b.Member("fWeight", Double_t(1));
   b.Member("fTimerInterval", Int_t(0));
   b.Member("fScanField", tree.fScanField);
   b.Member("fUpdate", Int_t(0));
   b.Member("fDefaultEntryOffsetLen", kDefaultEntryOffsetLen);
   b.Member("fNClusterRange", Int_t(0));
   b.Member("fMaxEntries", kMaxEntries);
   b.Member("fMaxEntryLoop", kMaxEntries);
   b.Member("fMaxVirtualSize", Long64_t(0));
   b.Member("fAutoSave", kAutoSave);
   b.Member("fAutoFlush", kAutoFlush);
   b.Member("fEstimate", kEstimate);
   // With fNClusterRange at 0 both cluster arrays are empty. The reader still expects their flag
   // byte, so the calls cannot be left out.
   b.MemberArray("fClusterRangeEnd", static_cast<const Long64_t *>(nullptr), 0, "fNClusterRange");
   b.MemberArray("fClusterSize", static_cast<const Long64_t *>(nullptr), 0, "fNClusterRange");
   WriteIOFeatures(b);
   std::vector<const TBranch *> branches;
   for (TObject *branch : *tree.fBranches) branches.push_back(static_cast<const TBranch *>(branch));
   // Writes one leaf with its concrete class wrapped around the TLeaf base. It is used for the
   // branches' own lists and again for the tree's fLeaves. A leaf has one value per entry, hence
   // fLen 1 and fOffset 0.
   auto writeLeaf = [&](const TLeaf *leaf) {
      b.WriteObject(leaf, leaf->ClassName(), 1, [&] {
         b.Base("TLeaf", [&] {
            b.Base("TNamed", [&] {
               b.Base("TObject", [&] {
                  b.Member("fUniqueID", UInt_t(0));
                  b.Member("fBits", UInt_t(0));
               });
               b.Member("fName", leaf->GetName());
               b.Member("fTitle", leaf->GetTitle());
            });
            b.Member("fLen", Int_t(1));
            b.Member("fLenType", LeafSize(leaf->fType));
            b.Member("fOffset", Int_t(0));
            b.Member("fIsRange", kFALSE);
            // Lower-case type letters are the unsigned ones, such as 'i' beside 'I'.
            b.Member("fIsUnsigned", Bool_t(leaf->fType >= 'a' && leaf->fType <= 'z'));
            b.MemberNull("fLeafCount", "TLeaf*");
         });
         LeafRange(b, leaf->fType);
      });
   };
   // tables was filled by walking the same fBranches list, so index i means the same branch in
   // both.
   b.MemberObjArray("fBranches", Int_t(branches.size()), [&](Int_t i) {
      const TBranch *branch = branches[std::size_t(i)];
      const BasketTable &table = tables[std::size_t(i)];
      const Int_t nbaskets = Int_t(table.fBytes.size());
      // One slot more than there are baskets, for the end marker set below. 3 baskets give the
      // minimum of 10 slots, 12 baskets give 13. Unused slots stay zero.
      const Int_t slots = std::max(kMinBasketSlots, nbaskets + 1);
      std::vector<Int_t> bytes(std::size_t(slots), 0);
      std::vector<Long64_t> first(std::size_t(slots), 0), seek(std::size_t(slots), 0);
      std::copy(table.fBytes.begin(), table.fBytes.end(), bytes.begin());
      std::copy(table.fEntry.begin(), table.fEntry.end(), first.begin());
      std::copy(table.fSeek.begin(), table.fSeek.end(), seek.begin());
      // The basket that would be filled next starts after the last entry.
      first[std::size_t(nbaskets)] = entries;
      // The branch's fTitle is its descriptor, and the reader rebuilds the leaf from that text
      // alone, so it must name the type the baskets were written with.
      b.WriteObject(branch, "TBranch", kBranchVersion, [&] {
         b.Base("TNamed", [&] {
            b.Base("TObject", [&] {
               b.Member("fUniqueID", UInt_t(0));
               b.Member("fBits", UInt_t(0));
            });
            b.Member("fName", branch->GetName());
            b.Member("fTitle", branch->GetTitle());
         });
         b.Base("TAttFill", [&] {
            b.Member("fFillColor", Color_t(0), "Color_t");
            b.Member("fFillStyle", Style_t(1001), "Style_t");
         });
         b.Member("fCompress", file.GetCompressionSettings());
         b.Member("fBasketSize", kBasketSize);
         b.Member("fEntryOffsetLen", Int_t(0));
         b.Member("fWriteBasket", nbaskets);
         b.Member("fEntryNumber", entries);
         WriteIOFeatures(b);
         b.Member("fOffset", Int_t(0));
         b.Member("fMaxBaskets", slots);
         b.Member("fSplitLevel", Int_t(0));
         b.Member("fEntries", entries);
         b.Member("fFirstEntry", Long64_t(0));
         b.Member("fTotBytes", table.fTotBytes);
         b.Member("fZipBytes", table.fZipBytes);
         b.MemberObjArray("fBranches", 0, [](Int_t) {});
         b.MemberObjArray("fLeaves", branch->GetNleaves(), [&](Int_t) {
            writeLeaf(static_cast<const TLeaf *>(branch->GetListOfLeaves()->First()));
         });
         // Left empty, as all baskets are records of their own and are found through fBasketSeek.
         b.MemberObjArray("fBaskets", 0, [](Int_t) {});
         b.MemberArray("fBasketBytes", bytes.data(), slots, "fMaxBaskets");
         b.MemberArray("fBasketEntry", first.data(), slots, "fMaxBaskets");
         b.MemberArray("fBasketSeek", seek.data(), slots, "fMaxBaskets");
         b.Member("fFileName", "");
      });
   });
   std::vector<const TLeaf *> leaves;
   for (TObject *leaf : *tree.fLeaves) leaves.push_back(static_cast<const TLeaf *>(leaf));
   // Comes after the branches because these are the same leaf objects, already written there; the
   // reader counts on them being mere references and does not read them.
   b.MemberObjArray("fLeaves", Int_t(leaves.size()), [&](Int_t i) { writeLeaf(leaves[std::size_t(i)]); });
   b.MemberNull("fAliases", "TList*");
   b.MemberArray("fIndexValues", static_cast<const Double_t *>(nullptr), 0);
   b.MemberArray("fIndex", static_cast<const Int_t *>(nullptr), 0);
   b.MemberNull("fTreeIndex", "TVirtualIndex*");
   b.MemberNull("fFriends", "TList*");
   b.MemberNull("fUserInfo", "TList*");
   b.MemberNull("fBranchRef", "TBranchRef*");
   b.LeaveClass();
   // Must follow the last member, since the byte count covers everything written since treepos.
   b.SetByteCount(treepos);
   const TKey *key = file.WriteRecord("TTree", name, tree.GetTitle(), b.Buffer(), kTRUE);
   return key ? key->GetNbytes() : 0;
}

/// The mirror of WriteToFile: the tree's attributes and counts, then for
/// each branch its name, descriptor and basket table, then the baskets.
TObject *TTree::ReadFromFile(TFile &file, const TKey &key, const std::string &record)
{
   // Reads strictly forward, so every member must be consumed even where its value is dropped.
   TMemberReader r(record, key.GetKeylen());
   // Passes a null directory instead of the default gDirectory, and holds the tree in a unique_ptr
   // so that a failed read deletes it with the branches added so far.
   auto tree = std::make_unique<TTree>(key.GetName(), key.GetTitle(), 99, nullptr);
   // The checks inside depend on Fail leaving this lambda: the lines after each one use the values
   // it has just tested. Guard then reports false and the caller gets a null pointer.
   const Bool_t ok = r.Guard([&] {
      // The tree's own members up to its branches; its fLeaves (references
      // to the branches' leaves) and the null pointers after them are not needed.
      r.ReadVersion(nullptr, kTRUE);
      r.SkipCounted(); // TNamed: the key has the name and title
      std::size_t end = r.ReadVersion(nullptr, kTRUE);
      tree->SetLineColor(Color_t(r.ReadUShort()));
      tree->SetLineStyle(Style_t(r.ReadUShort()));
      tree->SetLineWidth(Width_t(r.ReadUShort()));
      r.CheckByteCount(end, "TAttLine");
      end = r.ReadVersion(nullptr, kTRUE);
      tree->SetFillColor(Color_t(r.ReadUShort()));
      tree->SetFillStyle(Style_t(r.ReadUShort()));
      r.CheckByteCount(end, "TAttFill");
      end = r.ReadVersion(nullptr, kTRUE);
      tree->SetMarkerColor(Color_t(r.ReadUShort()));
      tree->SetMarkerStyle(Style_t(r.ReadUShort()));
      tree->SetMarkerSize(r.ReadFloat());
      r.CheckByteCount(end, "TAttMarker");
      const Long64_t entries = r.ReadLong64();
      // fTotBytes, fZipBytes, fSavedBytes, fFlushedBytes and the eight-byte fWeight.
      for (Int_t i = 0; i < 5; ++i) r.ReadLong64(); // the byte counts and fWeight
      r.ReadUInt();                                // fTimerInterval
      tree->fScanField = Int_t(r.ReadUInt());
      r.ReadUInt(); // fUpdate
      r.ReadUInt(); // fDefaultEntryOffsetLen
      const Int_t nclusters = Int_t(r.ReadUInt());
      for (Int_t i = 0; i < 6; ++i) r.ReadLong64(); // fMaxEntries .. fEstimate
      // Each cluster array is a flag byte, followed by its nclusters values only if the flag is
      // set.
      for (Int_t array = 0; array < 2; ++array)
         if (r.ReadUChar())
            for (Int_t i = 0; i < nclusters; ++i) r.ReadLong64();
      r.SkipCounted(); // fIOFeatures
      const std::size_t branchesEnd = r.ReadVersion(nullptr, kTRUE);
      r.ReadUShort(); // the TObjArray's TObject part
      r.ReadUInt();
      r.ReadUInt();
      r.ReadTString();
      const Int_t nbranches = Int_t(r.ReadUInt());
      r.ReadUInt(); // lower bound
      // Checked before the loop: a branch takes more than one byte, so a count above the record's
      // size can only come from damaged data.
      if (entries < 0 || nbranches < 0 || std::size_t(nbranches) > record.size())
         r.Fail("TTree::Streamer", "tree %s has %lld entries in %d branches", key.GetName(), entries, nbranches);
      for (Int_t ib = 0; ib < nbranches; ++ib) {
         const UInt_t count = r.ReadUInt();
         // The word's flag bit says that the rest is a byte count, measured from the position just
         // after the word. The end is kept to check that the object was read to its last byte.
         const std::size_t objectEnd = r.Position() + (count & ~TBufferFile::kByteCountMask);
         if (!(count & TBufferFile::kByteCountMask) || r.ReadClassTag(objectEnd) != "TBranch")
            r.Fail("TTree::Streamer", "branch %d of tree %s is not a TBranch", ib, key.GetName());
         const std::size_t branchEnd = r.ReadVersion(nullptr, kTRUE);
         end = r.ReadVersion(nullptr, kTRUE);
         r.ReadUShort(); // TObject
         r.ReadUInt();
         r.ReadUInt();
         const TString name = r.ReadTString();
         const TString leaflist = r.ReadTString();
         r.CheckByteCount(end, "TNamed");
         r.SkipCounted(); // TAttFill
         for (Int_t i = 0; i < 3; ++i) r.ReadUInt(); // fCompress, fBasketSize, fEntryOffsetLen
         // Read from fWriteBasket, the number of baskets written, which may be lower than the
         // number of slots.
         const Int_t nbaskets = Int_t(r.ReadUInt());
         r.ReadLong64(); // fEntryNumber
         r.SkipCounted(); // fIOFeatures
         r.ReadUInt();    // fOffset
         const Int_t slots = Int_t(r.ReadUInt());
         r.ReadUInt(); // fSplitLevel
         const Long64_t branchEntries = r.ReadLong64();
         for (Int_t i = 0; i < 3; ++i) r.ReadLong64(); // fFirstEntry, fTotBytes, fZipBytes
         for (Int_t array = 0; array < 3; ++array) r.SkipCounted(); // fBranches, fLeaves, fBaskets
         // fBasketBytes alone needs four bytes per slot, so a 400-byte record cannot hold more
         // than 100 slots. Testing this before the vectors are made keeps a damaged count from
         // asking for a huge allocation.
         if (slots < 0 || nbaskets < 0 || nbaskets > slots || std::size_t(slots) > record.size() / 4)
            r.Fail("TBranch::Streamer", "branch %s has %d baskets in %d slots", name.Data(), nbaskets, slots);
         std::vector<Long64_t> first(std::size_t(slots), 0), seek(std::size_t(slots), 0);
         // The stored sizes are passed over, because each basket's own key is read from its
         // position.
         if (r.ReadUChar())
            for (Int_t i = 0; i < slots; ++i) r.ReadUInt();
         if (r.ReadUChar())
            for (Long64_t &entry : first) entry = r.ReadLong64();
         if (r.ReadUChar())
            for (Long64_t &place : seek) place = r.ReadLong64();
         r.ReadTString(); // fFileName
         r.CheckByteCount(branchEnd, "TBranch");
         r.CheckByteCount(objectEnd, "TBranch");

         // The stored leaves were skipped, so the branch makes its leaf anew from the descriptor
         // in its title. A descriptor it cannot use shows up as a zombie.
         auto branch = std::make_unique<TBranch>(tree.get(), name.Data(), nullptr, leaflist.Data());
         if (branch->IsZombie() || branchEntries != entries)
            r.Fail("TBranch::Streamer", "branch %s (%s) of %lld entries cannot be read", name.Data(),
                   leaflist.Data(), branchEntries);
         auto *leaf = static_cast<TLeaf *>(branch->GetListOfLeaves()->First());
         const std::size_t size = std::size_t(LeafSize(leaf->fType));
         for (Int_t k = 0; k < nbaskets; ++k) {
            // A basket ends where the next one starts. With first entries 0, 3990, 7980, 10000 the
            // third holds 2020. If every slot is in use there is no next one, and the tree's entry
            // count closes the last basket.
            const Long64_t n = (k + 1 < slots ? first[std::size_t(k) + 1] : entries) - first[std::size_t(k)];
            TKey basketKey;
            std::string data;
            // The order matters: a negative count is refused before it is cast to an unsigned
            // size, and ReadObjectBuffer needs the key that ReadKey fills. The data must be
            // exactly n values long, 16160 bytes for 2020 doubles, so the loop below never reads
            // past its end.
            if (n < 0 || !file.ReadKey(seek[std::size_t(k)], basketKey) ||
                !file.ReadObjectBuffer(basketKey, data) || data.size() != std::size_t(n) * size)
               r.Fail("TBasket::Streamer", "basket %d of branch %s is corrupted", k, name.Data());
            // Values are appended basket after basket, which makes a value's index its entry
            // number.
            for (std::size_t pos = 0; pos < data.size(); pos += size)
               leaf->fValues.push_back(ReadValue(data, pos, leaf->fType));
         }
         // Each basket can be sound by itself while the table covers too few or too many entries;
         // only the total shows that.
         if (leaf->GetEntries() != entries)
            r.Fail("TBranch::Streamer", "branch %s has %lld entries instead of %lld", name.Data(),
                   leaf->GetEntries(), entries);
         tree->fLeaves->Add(leaf);
         // The branch is released only after all its checks, so until here a failure deletes it
         // through its own unique_ptr.
         tree->fBranches->Add(branch.release());
      }
      r.CheckByteCount(branchesEnd, "TObjArray");
      // Set last, when each branch is known to hold this many values.
      tree->fEntries = entries;
   });
   return ok ? tree.release() : nullptr;
}
