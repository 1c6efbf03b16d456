// TTree::Write of the benchmark's table: 10^6 entries of cellEvol's four
// leaves (date/D:index/I:nbS/D:nbT/D) into a ROOT file at ROOT's default
// compression (zlib level 1) and without compression, Close included.
#include "TFile.h"
#include "TLeaf.h"
#include "TList.h"
#include "TTree.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace {

const Int_t kRows = 1000000;

// Built on the first call and kept for the whole run, so both compression settings write the same
// tree and filling it stays outside the timed loop.
TTree &CellTree()
{
   static TTree *tree = [] {
      auto *t = new TTree("cellEvol", "Worm evol with date", 99, nullptr);
      std::istringstream comment("# no entries\n");
      t->ReadStream(comment, "date/D:index/I:nbS/D:nbT/D");
      std::stringstream values;
      // Long64_t keeps the products from overflowing: i * 104729 passes 10^11. Row 401 reads "1 1
      // 975519 246329", in the order of the descriptor, since the leaves below take their values
      // one after another from this stream.
      for (Long64_t i = 0; i < kRows; ++i)
         values << i % 400 << ' ' << i / 400 << ' ' << 800000 + (i * 7919) % 200000 << ' '
                << 200000 + (i * 104729) % 50000 << '\n';
      for (Int_t i = 0; i < kRows; ++i) {
         for (TObject *leaf : *t->GetListOfLeaves()) static_cast<TLeaf *>(leaf)->ReadValue(values);
         t->Fill();
      }
      return t;
   }();
   return *tree;
}

void BM_TreeWrite(benchmark::State &state)
{
   TTree &tree = CellTree();
   const std::string name = "bench_tree_write.root";
   Long64_t bytes = 0;
   for (auto _ : state) {
      TFile file(name.c_str(), "RECREATE", "", Int_t(state.range(0)));
      tree.Write();
      file.Close();
      bytes = file.GetEND();
   }
   state.counters["file_MB"] = double(bytes) / 1e6;
   std::remove(name.c_str());
}
// 101 means algorithm 1 (zlib) at level 1; 0 stores the baskets uncompressed.
BENCHMARK(BM_TreeWrite)->Arg(101)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
