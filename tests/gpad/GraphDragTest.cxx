// Mouse events on a canvas as a window hands them over: picking a graph,
// dragging one of its points, and the order of the signals around it.
#include "PadFixture.h"

#include "TCanvasImp.h"
#include "TGraph.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Puts a three-point graph at y = 5 in the upper of two pads and logs the signals around each
// event. The tests feed HandleInput() pixels worked out from the middle point (5, 5), then compare
// the graph and fLog with what the event should have done.
class GraphDragTest : public PadTest {
protected:
   void SetUp() override
   {
      PadTest::SetUp();
      fCanvas = new TCanvas("drag", "drag", 0, 0, 1200, 900);
      fCanvas->Divide(1, 2);
      fPad = fCanvas->GetPad(1);
      fPad->cd();
      // With both axes running from 0 to 10, the point (5, 5) sits in the middle of the pad, with
      // room to drag it either way.
      fPad->Range(0, 0, 10, 10);
      const Double_t x[] = {2, 5, 8}, y[] = {5, 5, 5};
      fGraph = new TGraph(3, x, y);
      fGraph->Draw("p");
      fCanvas->Update();
      // Connected after the drawing and Update(), so the signals of the setup stay out of the log.
      // The entry holds y as it is during the signal, which shows whether the point had already
      // moved when the slot ran.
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

// Press, motion and release arrive as events 1, 21 and 11, the numbers seen in the log.
TEST_F(GraphDragTest, ReleasedPointTakesThePointerPlaceAndThePadSignalsBeforeTheEnd)
{
   const Int_t px = fPad->XtoAbsPixel(5), py = fPad->YtoAbsPixel(5);
   // Grabbed within 10 pixels (|dx| + |dy| = 8).
   fCanvas->HandleInput(kButton1Down, px + 4, py + 4);
   EXPECT_EQ(fCanvas->GetSelected(), fGraph);
   fCanvas->HandleInput(kButton1Motion, px + 4, py + 60);
   EXPECT_EQ(fGraph->GetPointY(1), 5) << "nothing changes before the release";
   fCanvas->HandleInput(kButton1Up, px + 4, py + 100);

   // The point lands on the pointer's pixel itself: the 4 pixels between the press and the point
   // are not kept as an offset.
   const Double_t y = fPad->AbsPixeltoY(py + 100);
   EXPECT_DOUBLE_EQ(fGraph->GetPointY(1), y);
   EXPECT_DOUBLE_EQ(fGraph->GetPointX(1), fPad->AbsPixeltoX(px + 4));
   EXPECT_EQ(fGraph->GetPointY(0), 5);
   // The release emits Modified() with the new y already in the graph, and ProcessedEvent only
   // afterwards, so a slot on either signal reads the final point.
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
   // At (10, 0) the distance |dx| + |dy| is 10, too far to hold the point, yet the pointer is
   // still on the line joining the points, so the graph is picked as a whole. At (0, 40) it is off
   // the line and the pad is picked.
   const Case cases[] = {
      {"on the point", 0, 0, true, false},
      {"just outside the grab distance, on the line", 10, 0, true, true},
      {"away from the graph", 0, 40, false, false},
   };
   const Int_t px = fPad->XtoAbsPixel(5), py = fPad->YtoAbsPixel(5);
   for (const Case &c : cases) {
      SCOPED_TRACE(c.name);
      // The cases share one graph and move it, so the points go back to (2, 5), (5, 5) and (8, 5)
      // first.
      for (Int_t i = 0; i < 3; ++i) fGraph->SetPoint(i, 2 + 3 * i, 5);
      fCanvas->HandleInput(kButton1Down, px + c.dx, py + c.dy);
      EXPECT_EQ(fCanvas->GetSelected() == fGraph, c.pickedGraph);
      EXPECT_EQ(fCanvas->GetSelectedPad(), fPad);
      // No motion event comes between press and release: the release position alone decides the
      // move, here 50 pixels up.
      fCanvas->HandleInput(kButton1Up, px + c.dx, py + c.dy - 50);
      // The middle point moves whether it is held or the whole graph is dragged; the first point
      // moves only in the second case.
      const bool middleMoved = fGraph->GetPointY(1) != 5;
      const bool firstMoved = fGraph->GetPointY(0) != 5;
      EXPECT_EQ(middleMoved, c.pickedGraph);
      EXPECT_EQ(firstMoved, c.allPointsMove);
   }
}

TEST_F(GraphDragTest, EscGivesTheDragUp)
{
   const Int_t px = fPad->XtoAbsPixel(5), py = fPad->YtoAbsPixel(5);
   fCanvas->HandleInput(kButton1Down, px, py);
   fCanvas->HandleInput(kButton1Motion, px, py + 80);
   // 27 is the character code of Esc and 0xff1b its X11 keysym.
   fCanvas->HandleInput(kKeyPress, 27, 0xff1b);
   // The button is still down after Esc, so a release follows. It is processed as an event but
   // must neither move the point nor emit Modified().
   fCanvas->HandleInput(kButton1Up, px, py + 80);
   EXPECT_EQ(fGraph->GetPointY(1), 5);
   EXPECT_EQ(std::count_if(fLog.begin(), fLog.end(), [](const std::string &e) { return e.rfind("Modified", 0) == 0; }),
             0);
   EXPECT_EQ(fLog.back(), "Processed 11");
}

TEST_F(GraphDragTest, APointDraggedOutOfThePadStopsAtItsEdge)
{
   const Int_t px = fPad->XtoAbsPixel(5), py = fPad->YtoAbsPixel(5);
   fCanvas->HandleInput(kButton1Down, px, py);
   // Far below the upper pad, inside the lower one.
   fCanvas->HandleInput(kButton1Motion, px, py + 600);
   fCanvas->HandleInput(kButton1Up, px, py + 600);
   // V = 0 is the bottom edge of the pad, so y is held there even though the pointer went on into
   // the lower pad.
   EXPECT_DOUBLE_EQ(fGraph->GetPointY(1), fPad->AbsPixeltoY(fPad->VtoAbsPixel(0)));
}

// A window that reports a drawing area of a given size and keeps what the
// status bar would show.
class TStatusImp : public TCanvasImp {
public:
   using TCanvasImp::TCanvasImp;
   void Show() override {}
   void Close() override {}
   Bool_t PerformUpdate(Bool_t) override { return kTRUE; }
   UInt_t GetWindowGeometry(Int_t &x, Int_t &y, UInt_t &w, UInt_t &h) override
   {
      x = y = 0;
      w = h = 0;
      return 0;
   }
   void SetWindowTitle(const char *) override {}
   void SetCanvasSize(UInt_t, UInt_t) override {}
   void GetCanvasGeometry(UInt_t &w, UInt_t &h) override
   {
      w = sWidth;
      h = sHeight;
   }
   // The test reads fields 0 to 3: title, name, pixel position and coordinates. A null text is
   // kept as an empty string.
   void SetStatusText(const char *text, Int_t partidx) override { sFields[partidx] = text ? text : ""; }
   void ShowStatusBar(Bool_t show) override { sShown = show; }

   // Static, because the factory makes the window and the canvas holds it: the test sets the size
   // and reads the fields without a pointer to it.
   static UInt_t sWidth, sHeight;
   static std::string sFields[4];
   static Bool_t sShown;
};
UInt_t TStatusImp::sWidth = 1200;
UInt_t TStatusImp::sHeight = 875;
std::string TStatusImp::sFields[4];
Bool_t TStatusImp::sShown = kFALSE;

TEST_F(PadTest, TheWindowSizesTheCanvasAndShowsWhatIsUnderThePointer)
{
   gROOT->SetBatch(kFALSE);
   // The factory is used only outside batch mode, hence the SetBatch(kFALSE) before it.
   TCanvas::SetImpFactory([](TCanvas *c, const char *, Int_t, Int_t, UInt_t, UInt_t) -> TCanvasImp * {
      return new TStatusImp(c);
   });
   auto *canvas = new TCanvas("win", "win", 0, 0, 1200, 900);
   // Resize() takes the size from GetCanvasGeometry(), so the height becomes 875 rather than one
   // derived from the requested 900.
   canvas->Resize();
   EXPECT_EQ(canvas->GetWw(), 1200u);
   EXPECT_EQ(canvas->GetWh(), 875u);
   canvas->Divide(1, 2);
   canvas->Update();
   // A smaller window: every pad keeps its share, so its pixels scale.
   TStatusImp::sWidth = 600;
   TStatusImp::sHeight = 400;
   canvas->Resize();
   EXPECT_EQ(canvas->GetWw(), 600u);
   EXPECT_TRUE(canvas->GetPad(2)->IsModified());
   // Divide() leaves a margin of 0.01 on each side by default, so the right edge of the pad is at
   // 0.99 * 600 = 594.
   EXPECT_EQ(canvas->GetPad(2)->UtoAbsPixel(1), 594);

   EXPECT_FALSE(canvas->GetShowEventStatus()) << "off at start, as in ROOT";
   canvas->HandleInput(kMouseMotion, 300, 300);
   // With the status bar off, a motion writes nothing into the fields.
   EXPECT_EQ(TStatusImp::sFields[2], "");
   canvas->ToggleEventStatus();
   EXPECT_TRUE(TStatusImp::sShown);
   canvas->HandleInput(kMouseMotion, 300, 300);
   // Pixel 300 of a height of 400 lies in the lower half, so the fields describe pad 2 and use its
   // coordinates.
   TVirtualPad *lower = canvas->GetPad(2);
   EXPECT_EQ(TStatusImp::sFields[0], lower->GetTitle());
   EXPECT_EQ(TStatusImp::sFields[1], lower->GetName());
   EXPECT_EQ(TStatusImp::sFields[2], "300,300");
   EXPECT_EQ(TStatusImp::sFields[3], std::string(Form("x=%g, y=%g", lower->AbsPixeltoX(300), lower->AbsPixeltoY(300))));

   delete canvas;
   // The factory and the batch flag are global, so they are put back for the tests that follow.
   TCanvas::SetImpFactory(nullptr);
   gROOT->SetBatch(kTRUE);
}

} // namespace
