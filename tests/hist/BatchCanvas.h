// A batch canvas that is the current pad for one test. The objects a test
// draws live on its stack and may go before the canvas, so the canvas lets
// go of them first.
#ifndef HIST_TESTS_BatchCanvas
#define HIST_TESTS_BatchCanvas

#include "TCanvas.h"
#include "TList.h"
#include "TROOT.h"

class BatchCanvas {
public:
   BatchCanvas()
   {
      gROOT->SetBatch(kTRUE);
      fCanvas = new TCanvas("hist_test_canvas", "", 700, 500);
      fCanvas->cd();
   }
   ~BatchCanvas()
   {
      fCanvas->GetListOfPrimitives()->Clear("nodelete");
      delete fCanvas;
   }
   BatchCanvas(const BatchCanvas &) = delete;
   BatchCanvas &operator=(const BatchCanvas &) = delete;

   TList *GetListOfPrimitives() const { return fCanvas->GetListOfPrimitives(); }

private:
   TCanvas *fCanvas;
};

#endif
