// Mouse events on a canvas as a window hands them over: picking a graph,
// dragging one of its points, and the order of the signals around it.
#include "PadFixture.h"

#include "TGraph.h"

#include <string>
#include <vector>

namespace {

class GraphDragTest : public PadTest {
protected:
   void SetUp() override
   {
      PadTest::SetUp();
      fCanvas = new TCanvas("drag", "drag", 0, 0, 1200, 900);
      fCanvas->Divide(1, 2);
      fPad = fCanvas->GetPad(1);
      fPad->cd();
      fPad->Range(0, 0, 10, 10);
      const Double_t x[] = {2, 5, 8}, y[] = {5, 5, 5};
      fGraph = new TGraph(3, x, y);
      fGraph->Draw("p");
      fCanvas->Update();
      fPad->Connect("Modified()", [this] {
         fLog.push_back("Modified y=" + std::to_string(fGraph->GetPointY(1)));
         EXPECT_EQ(static_cast<TVirtualPad *>(gTQSender), fPad);
      });
      fCanvas->Connect("ProcessedEvent(Int_t,Int_t,Int_t,TObject*)",
                       [this] { fLog.push_back("Processed " + std::to_string(fCanvas->GetEvent())); });
   }

   TCanvas *fCanvas = nullptr;
   TVirtualPad *fPad = nullptr;
   TGraph *fGraph = nullptr;
   std::vector<std::string> fLog;
};

TEST_F(GraphDragTest, ReleasedPointTakesThePointerPlaceAndThePadSignalsBeforeTheEnd)
{
   const Int_t px = fPad->XtoAbsPixel(5), py = fPad->YtoAbsPixel(5);
   // Grabbed within 10 pixels (|dx| + |dy| = 8).
   fCanvas->HandleInput(kButton1Down, px + 4, py + 4);
   EXPECT_EQ(fCanvas->GetSelected(), fGraph);
   fCanvas->HandleInput(kButton1Motion, px + 4, py + 60);
   EXPECT_EQ(fGraph->GetPointY(1), 5) << "nothing changes before the release";
   fCanvas->HandleInput(kButton1Up, px + 4, py + 100);

   const Double_t y = fPad->AbsPixeltoY(py + 100);
   EXPECT_DOUBLE_EQ(fGraph->GetPointY(1), y);
   EXPECT_DOUBLE_EQ(fGraph->GetPointX(1), fPad->AbsPixeltoX(px + 4));
   EXPECT_EQ(fGraph->GetPointY(0), 5);
   EXPECT_EQ(fLog, (std::vector<std::string>{"Processed 1", "Processed 21", "Modified y=" + std::to_string(y),
                                             "Processed 11"}));
   EXPECT_FALSE(fPad->IsModified()) << "the release updates the canvas";
}

TEST_F(GraphDragTest, WhatIsPickedAndWhatMoves)
{
   struct Case {
      const char *name;
      Int_t dx, dy;        // press, from the middle point's pixel
      bool pickedGraph;    // the graph, or else its pad
      bool allPointsMove;  // no point held: the whole graph moves
   };
   const Case cases[] = {
      {"on the point", 0, 0, true, false},
      {"just outside the grab distance, on the line", 10, 0, true, true},
      {"away from the graph", 0, 40, false, false},
   };
   const Int_t px = fPad->XtoAbsPixel(5), py = fPad->YtoAbsPixel(5);
   for (const Case &c : cases) {
      SCOPED_TRACE(c.name);
      for (Int_t i = 0; i < 3; ++i) fGraph->SetPoint(i, 2 + 3 * i, 5);
      fCanvas->HandleInput(kButton1Down, px + c.dx, py + c.dy);
      EXPECT_EQ(fCanvas->GetSelected() == fGraph, c.pickedGraph);
      EXPECT_EQ(fCanvas->GetSelectedPad(), fPad);
      fCanvas->HandleInput(kButton1Up, px + c.dx, py + c.dy - 50);
      const bool middleMoved = fGraph->GetPointY(1) != 5;
      const bool firstMoved = fGraph->GetPointY(0) != 5;
      EXPECT_EQ(middleMoved, c.pickedGraph);
      EXPECT_EQ(firstMoved, c.allPointsMove);
   }
}

TEST_F(GraphDragTest, APointDraggedOutOfThePadStopsAtItsEdge)
{
   const Int_t px = fPad->XtoAbsPixel(5), py = fPad->YtoAbsPixel(5);
   fCanvas->HandleInput(kButton1Down, px, py);
   // Far below the upper pad, inside the lower one.
   fCanvas->HandleInput(kButton1Motion, px, py + 600);
   fCanvas->HandleInput(kButton1Up, px, py + 600);
   EXPECT_DOUBLE_EQ(fGraph->GetPointY(1), fPad->AbsPixeltoY(fPad->VtoAbsPixel(0)));
}

} // namespace
