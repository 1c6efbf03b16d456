// A batch canvas of the default size (696 x 472 drawable pixels) painted
// through a RecordingPainter. Objects drawn by a test live on its stack,
// so the canvas lets go of them before it is deleted.
#ifndef PAINTER_TESTS_PaintFixture
#define PAINTER_TESTS_PaintFixture

#include "RecordingPainter.h"

#include "TCanvas.h"
#include "TList.h"
#include "TROOT.h"

#include <gtest/gtest.h>

#include <cmath>

class PaintTest : public ::testing::Test {
protected:
   void SetUp() override
   {
      gROOT->SetBatch(kTRUE);
      fCanvas = new TCanvas("paint_test", "", 700, 500);
      fCanvas->cd();
   }
   void TearDown() override
   {
      Release(fCanvas);
      delete fCanvas;
      gPad = nullptr;
   }

   // Paints the whole canvas into the recorder.
   void Paint()
   {
      fPainter.fPrims.clear();
      fCanvas->SetPainter(&fPainter);
      fCanvas->Paint();
      fCanvas->SetPainter(nullptr);
   }

   static Int_t Near(Double_t a, Double_t b, Double_t tolerance = 0.51) { return std::abs(a - b) <= tolerance; }

   TCanvas *fCanvas = nullptr;
   RecordingPainter fPainter;

private:
   // Sub-pads are the canvas's to delete; everything else is the test's.
   static void Release(TPad *pad)
   {
      TList *list = pad->GetListOfPrimitives();
      for (TObjLink *lnk = list->FirstLink(); lnk;) {
         TObjLink *next = lnk->Next();
         TObject *obj = lnk->GetObject();
         if (auto *sub = dynamic_cast<TPad *>(obj)) Release(sub);
         else if (!obj->TestBit(TObject::kCanDelete)) list->Remove(obj);
         lnk = next;
      }
   }
};

#endif
