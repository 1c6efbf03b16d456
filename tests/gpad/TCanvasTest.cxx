/*
 * Checks the life of a canvas: how it is made, named, sized, made current, updated and deleted,
 * and what it asks of a window. The tests observe this through gPad, the list of canvases, the
 * captured messages and slots that count signals. They run on the PadTest fixture, which deletes
 * the canvases still listed after each test, so many tests leave theirs undeleted. The last tests
 * leave batch mode: one with a recording window made by a registered factory, one with no factory.
 * What they change in global state they must set back themselves.
 */
#include "PadFixture.h"

#include "TCanvasImp.h"
#include "TStyle.h"

#include <string>
#include <vector>

namespace {

TEST_F(PadTest, DrawingWithNoCurrentPadMakesTheDefaultCanvas)
{
   TNamed curve("curve", "");
   testing::internal::CaptureStderr();
   curve.Draw("l");
   EXPECT_EQ(testing::internal::GetCapturedStderr(),
             "Info in <TCanvas::MakeDefCanvas>:  created default TCanvas with name c1\n");

   auto *c1 = dynamic_cast<TCanvas *>(gROOT->GetListOfCanvases()->FindObject("c1"));
   ASSERT_NE(c1, nullptr);
   EXPECT_EQ(gPad, c1);
   EXPECT_STREQ(c1->GetTitle(), "c1");
   EXPECT_EQ(c1->GetListOfPrimitives()->First(), &curve);
   EXPECT_STREQ(c1->GetListOfPrimitives()->GetOptionOf(&curve), "l");
   EXPECT_EQ(c1->GetWindowWidth(), 700u);
   EXPECT_EQ(c1->GetWindowHeight(), 500u);
   // The drawing area is the window less 4 pixels in width and 28 in height: 700 - 4 = 696 and 500
   // - 28 = 472.
   EXPECT_EQ(c1->GetWw(), 696u);
   EXPECT_EQ(c1->GetWh(), 472u);
   // curve is a local and dies before TearDown() deletes the canvas, so the canvas must let go of
   // it here.
   c1->Clear();
}

TEST_F(PadTest, DefaultCanvasNamesSkipTheNamesTaken)
{
   auto *first = new TCanvas;
   EXPECT_STREQ(first->GetName(), "c1");
   new TCanvas("other", "other", 100, 100);
   // Numbering starts from the number of canvases + 1.
   testing::internal::CaptureStderr();
   TCanvas *made = TCanvas::MakeDefCanvas();
   // Two canvases exist, so the number tried is 3, and the name is c1_n3 although c1_n2 is free.
   EXPECT_EQ(testing::internal::GetCapturedStderr(),
             "Info in <TCanvas::MakeDefCanvas>:  created default TCanvas with name c1_n3\n");
   EXPECT_STREQ(made->GetName(), "c1_n3");
   EXPECT_EQ(gPad, made);
   EXPECT_EQ(gROOT->GetListOfCanvases()->GetSize(), 3);
}

TEST_F(PadTest, ACanvasWithTheNameOfAnotherReplacesIt)
{
   auto *old = new TCanvas("TPS_res", "TPS", 600, 100, 1200, 900);
   Int_t closed = 0;
   old->Connect("Closed()", [&closed] { ++closed; });
   old->Divide(1, 2);
   auto *bystander = new TCanvas("other", "other", 300, 200);

   testing::internal::CaptureStderr();
   // The constructor deletes the canvas that has the name, so old dangles from here on and only
   // the count of its Closed() signal may be looked at.
   auto *replacement = new TCanvas("TPS_res", "TPS again", 600, 100, 1200, 900);
   EXPECT_EQ(testing::internal::GetCapturedStderr(),
             "Warning in <TCanvas::Constructor>: Deleting canvas with same name: TPS_res\n");
   EXPECT_EQ(closed, 1);
   TList *canvases = gROOT->GetListOfCanvases();
   EXPECT_EQ(canvases->GetSize(), 2);
   EXPECT_EQ(canvases->FindObject("TPS_res"), replacement);
   EXPECT_EQ(canvases->FindObject("other"), bystander);
   EXPECT_EQ(gPad, replacement);
   EXPECT_STREQ(replacement->GetTitle(), "TPS again");
}

TEST_F(PadTest, ACanvasOnTheStackIsNeverDeletedByTheFramework)
{
   // Taking the same name does not replace a canvas on the stack: both stay listed. This one is
   // destroyed at the end of the body, before TearDown() deletes what is left in the list.
   TCanvas onStack("same", "stack", 700, 500);
   auto *onHeap = new TCanvas("same", "heap", 700, 500);
   EXPECT_EQ(gROOT->GetListOfCanvases()->GetSize(), 2);
   delete onHeap;
   EXPECT_EQ(gROOT->GetListOfCanvases()->FindObject("same"), &onStack);
}

TEST_F(PadTest, ANewCanvasIsCurrentAndListed)
{
   auto *canvas = new TCanvas("TPS_res", "TPS", 600, 100, 1200, 900);
   EXPECT_EQ(gPad, canvas);
   EXPECT_EQ(gROOT->GetListOfCanvases()->Last(), canvas);
   // A canvas is its own mother, so a climb from any pad ends at the canvas.
   EXPECT_EQ(canvas->GetMother(), canvas);
   EXPECT_EQ(canvas->GetCanvas(), canvas);
   EXPECT_STREQ(canvas->GetName(), "TPS_res");
   EXPECT_STREQ(canvas->GetTitle(), "TPS");
   EXPECT_NE(canvas->GetCanvasID(), -1);
}

TEST_F(PadTest, BatchCanvasSizes)
{
   struct Case {
      TCanvas *canvas;
      UInt_t windowW, windowH, ww, wh;
   };
   // The four canvases exist together, so their names must differ or one would replace another.
   // The third uses the constructor with a form number, where 3 gives a 500 by 500 window.
   const Case cases[] = {
      {new TCanvas("a", "a", 600, 100, 1200, 900), 1200, 900, 1196, 872},
      {new TCanvas("b", "b", 800, 600), 800, 600, 796, 572},
      {new TCanvas("d", "d", 3), 500, 500, 496, 472},
      {new TCanvas("e", "e"), 700, 500, 696, 472},
   };
   for (const Case &c : cases) {
      SCOPED_TRACE(c.canvas->GetName());
      EXPECT_EQ(c.canvas->GetWindowWidth(), c.windowW);
      EXPECT_EQ(c.canvas->GetWindowHeight(), c.windowH);
      EXPECT_EQ(c.canvas->GetWw(), c.ww);
      EXPECT_EQ(c.canvas->GetWh(), c.wh);
      // A batch canvas has no place on a screen.
      EXPECT_EQ(c.canvas->GetWindowTopX(), 0);
      EXPECT_EQ(c.canvas->GetWindowTopY(), 0);
      EXPECT_TRUE(c.canvas->IsBatch());
   }
   cases[0].canvas->SetCanvasSize(640, 480);
   EXPECT_EQ(cases[0].canvas->GetWw(), 640u);
   EXPECT_EQ(cases[0].canvas->GetWh(), 480u);
   // SetCanvasSize() changes the drawing area alone; the window keeps its width.
   EXPECT_EQ(cases[0].canvas->GetWindowWidth(), 1200u);
}

TEST_F(PadTest, AnInvalidHeightMakesNoCanvas)
{
   testing::internal::CaptureStderr();
   TCanvas flat("flat", "flat", 700, 0);
   EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error in <TCanvas::Constructor>: Invalid canvas height: 0\n");
   EXPECT_EQ(gROOT->GetListOfCanvases()->GetSize(), 0);
   // The object exists but was never set up as a pad, so cd() refuses it and gPad stays null.
   EXPECT_EQ(flat.cd(), nullptr);
   EXPECT_EQ(gPad, nullptr);
}

TEST_F(PadTest, AnUnbuiltCanvasIsNotACurrentPad)
{
   TCanvas bare(kFALSE);
   EXPECT_EQ(gROOT->GetListOfCanvases()->GetSize(), 0);
   EXPECT_EQ(gPad, nullptr);
   EXPECT_EQ(bare.cd(), nullptr);
}

TEST_F(PadTest, DeletingACanvasMovesTheCurrentPadToAnotherCanvas)
{
   auto *first = new TCanvas("first", "first", 700, 500);
   auto *second = new TCanvas("second", "second", 700, 500);
   second->Divide(2, 1);
   second->cd(2);
   // The current pad is a sub-pad of second and goes with it, so gPad has to move to a canvas that
   // remains.
   delete second;
   EXPECT_EQ(gPad, first);

   auto *third = new TCanvas("third", "third", 700, 500);
   first->cd();
   // first is current here, and deleting another canvas must not change that.
   delete third;
   EXPECT_EQ(gPad, first);

   delete first;
   EXPECT_EQ(gPad, nullptr);
   EXPECT_EQ(gROOT->GetListOfCanvases()->GetSize(), 0);
}

TEST_F(PadTest, DeletingASubPadTakesItOutOfItsMother)
{
   auto *canvas = new TCanvas("c", "c", 700, 500);
   canvas->Divide(2, 1);
   TVirtualPad *right = canvas->cd(2);
   Int_t closed = 0;
   right->Connect("Closed()", [&closed] { ++closed; });
   // Deleting the current sub-pad emits its Closed(), takes it out of the mother's list and makes
   // the mother current. Pad 1 keeps its number, so GetPad(2) finds nothing.
   delete right;
   EXPECT_EQ(closed, 1);
   EXPECT_EQ(canvas->GetListOfPrimitives()->GetSize(), 1);
   EXPECT_EQ(canvas->GetPad(2), nullptr);
   EXPECT_EQ(gPad, canvas);
}

TEST_F(PadTest, UpdatingAnyPadCleansTheWholeCanvas)
{
   auto *canvas = new TCanvas("c", "c", 700, 500);
   canvas->Divide(1, 2);
   canvas->cd(2)->Divide(2, 1);
   // Two levels below the canvas. Update() on it must also clear the flags of its mother's sibling
   // and of the canvas itself.
   TVirtualPad *deep = canvas->GetPad(2)->GetPad(1);
   EXPECT_TRUE(deep->IsModified());
   deep->Update();
   EXPECT_FALSE(deep->IsModified());
   EXPECT_FALSE(canvas->GetPad(1)->IsModified());
   EXPECT_FALSE(canvas->IsModified());
}

// A stand-in window backend that records what the canvas asks of it.
struct ImpRecord {
   std::vector<std::string> calls;
   TString title;
   Int_t x = 0, y = 0;
   Bool_t upperModifiedAtUpdate = kFALSE;
};
// The factory and the window write through this pointer, so it must be set before the canvas is
// made and stay valid until the canvas is deleted.
ImpRecord *gRecord = nullptr;

class TRecordingImp : public TCanvasImp {
public:
   using TCanvasImp::TCanvasImp;
   void Show() override { gRecord->calls.push_back("Show"); }
   void Close() override { gRecord->calls.push_back("Close"); }
   Bool_t PerformUpdate(Bool_t) override
   {
      gRecord->calls.push_back("PerformUpdate");
      TVirtualPad *upper = fCanvas->GetPad(1);
      // Read during the call, to show that the pads are still marked when the window paints. The
      // upper pad is null while the canvas is undivided.
      gRecord->upperModifiedAtUpdate = upper && upper->IsModified();
      return kTRUE;
   }
   UInt_t GetWindowGeometry(Int_t &x, Int_t &y, UInt_t &w, UInt_t &h) override
   {
      // Differs from the requested 600, 100 on purpose, so the test can tell the window's own
      // place from the one asked for.
      x = 605;
      y = 130;
      w = 1200;
      h = 900;
      return 0;
   }
   void SetWindowTitle(const char *title) override { gRecord->title = title; }
   void SetCanvasSize(UInt_t, UInt_t) override { gRecord->calls.push_back("SetCanvasSize"); }
};

TCanvasImp *MakeRecordingImp(TCanvas *canvas, const char *title, Int_t wtopx, Int_t wtopy, UInt_t, UInt_t)
{
   gRecord->title = title;
   gRecord->x = wtopx;
   gRecord->y = wtopy;
   return new TRecordingImp(canvas);
}

TEST_F(PadTest, OutsideBatchModeARegisteredBackendGetsTheWindow)
{
   ImpRecord record;
   gRecord = &record;
   gROOT->SetBatch(kFALSE);
   TCanvas::SetImpFactory(MakeRecordingImp);

   auto *canvas = new TCanvas("TPS_res", "TPS", 600, 100, 1200, 900);
   EXPECT_EQ(record.title, "TPS");
   EXPECT_EQ(record.x, 600);
   EXPECT_EQ(record.y, 100);
   EXPECT_FALSE(canvas->IsBatch());
   EXPECT_NE(canvas->GetCanvasImp(), nullptr);
   EXPECT_EQ(canvas->GetWindowTopX(), 605);
   EXPECT_EQ(canvas->GetWindowTopY(), 130);

   canvas->Divide(1, 2);
   canvas->Modified();
   canvas->Update();
   // The flag was still set inside PerformUpdate() and is clear once Update() has returned: a
   // window can see which pads to repaint.
   EXPECT_TRUE(record.upperModifiedAtUpdate);
   EXPECT_FALSE(canvas->GetPad(1)->IsModified());
   canvas->SetTitle("TPS 2");
   EXPECT_EQ(record.title, "TPS 2");
   delete canvas;
   // Show comes from the constructor, PerformUpdate from the single Update() and Close from the
   // deletion. Modified() alone asks nothing of the window.
   EXPECT_EQ(record.calls, (std::vector<std::string>{"Show", "PerformUpdate", "Close"}));

   TCanvas::SetImpFactory(nullptr);
   gROOT->SetBatch(kTRUE);
   gRecord = nullptr;
}

TEST_F(PadTest, WithoutABackendACanvasKeepsItsRequestedPlace)
{
   gROOT->SetBatch(kFALSE);
   auto *canvas = new TCanvas("casechart", "CRF", 600, 100, 1200, 900);
   EXPECT_EQ(canvas->GetCanvasImp(), nullptr);
   // With no window to ask, the requested place is reported, where a batch canvas reports 0, 0.
   // The drawing area is still 1200 - 4 by 900 - 28.
   EXPECT_EQ(canvas->GetWindowTopX(), 600);
   EXPECT_EQ(canvas->GetWindowTopY(), 100);
   EXPECT_EQ(canvas->GetWw(), 1196u);
   EXPECT_EQ(canvas->GetWh(), 872u);
   gROOT->SetBatch(kTRUE);
}

} // namespace
