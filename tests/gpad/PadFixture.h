// Every test starts and ends with no canvas and no current pad, in batch
// mode, so that canvases made by one test never leak into another.
#ifndef GPAD_TESTS_PADFIXTURE_H
#define GPAD_TESTS_PADFIXTURE_H

#include "TCanvas.h"
#include "TList.h"
#include "TNamed.h"
#include "TROOT.h"

#include <gtest/gtest.h>

class PadTest : public ::testing::Test {
protected:
   void SetUp() override
   {
      gROOT->SetBatch(kTRUE);
      DeleteCanvases();
   }
   void TearDown() override { DeleteCanvases(); }

   static void DeleteCanvases()
   {
      while (auto *c = dynamic_cast<TCanvas *>(gROOT->GetListOfCanvases()->First())) delete c;
      gPad = nullptr;
   }
};

// Counts its own deletions, to tell what a pad deleted.
class TTracked : public TNamed {
public:
   TTracked(const char *name, Int_t *deletions) : TNamed(name, ""), fDeletions(deletions) {}
   ~TTracked() override { ++*fDeletions; }

private:
   Int_t *fDeletions;
};

#endif
