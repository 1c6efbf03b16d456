// Where ROOT refuses or misbehaves, the framework does too, so that a
// program that works here works on ROOT: one case per rule.
#include "PadFixture.h"
#include "RulesReceiver.h"

#include "Buttons.h"
#include "TPad.h"
#include "TQObject.h"
#include "TRootCanvas.h"

#include <functional>
#include <string>

namespace {

struct Rule {
   const char *name;
   std::function<void()> check;
};

void ConnectingByClassNeedsADictionary()
{
   auto *canvas = new TCanvas("c", "c", 700, 500);
   DictReceiver listed;
   PlainReceiver plain;
   const struct {
      const char *cls;
      void *receiver;
      const char *slot;
      bool connects;
      const char *error;
   } cases[] = {
      {"DictReceiver", &listed, "Poke()", true, ""},
      {"DictReceiver", &listed, "Hidden()", false,
       "Error in <TQObject::CheckConnectArgs>: slot DictReceiver::Hidden() does not exist\n"},
      {"PlainReceiver", &plain, "Poke()", false,
       "Error in <TQObject::CheckConnectArgs>: slot Poke() does not exist\n"},
   };
   for (const auto &c : cases) {
      SCOPED_TRACE(std::string(c.cls) + "::" + c.slot);
      testing::internal::CaptureStderr();
      EXPECT_EQ(canvas->Connect("Modified()", c.cls, c.receiver, c.slot), c.connects);
      EXPECT_EQ(testing::internal::GetCapturedStderr(), c.error);
   }
   canvas->Update();
   canvas->Modified();
   EXPECT_EQ(listed.fPokes, 1);
   EXPECT_EQ(plain.fPokes, 0);
}

// TPad::Modified emits before it sets the flag: a slot that draws into the
// sender is called again at once, and only a guard in the slot stops that.
void ModifiedReEntersASlotThatChangesItsPad()
{
   auto *canvas = new TCanvas("c", "c", 700, 500);
   canvas->Divide(1, 2);
   canvas->Update();
   TVirtualPad *pad = canvas->GetPad(1);
   TNamed label("label", "");
   Int_t calls = 0;
   bool guard = false, guarded = false;
   pad->Connect("Modified()", [&] {
      ++calls;
      if (calls > 5 || (guarded && guard)) return;
      guard = true;
      pad->GetListOfPrimitives()->Remove(&label);
      pad->cd();
      label.Draw();
      guard = false;
   });
   pad->Modified();
   EXPECT_GT(calls, 5) << "an unguarded slot was not re-entered";
   canvas->Update();
   calls = 0;
   guarded = true;
   pad->Modified();
   EXPECT_EQ(calls, 2) << "the guarded slot sees the second signal and ignores it";
   EXPECT_TRUE(pad->IsModified());
   pad->GetListOfPrimitives()->Remove(&label);
}

// A key reaches the canvas only while the pointer has selected something:
// without a selection not even ProcessedEvent is emitted.
void AKeyWithoutASelectionIsDropped()
{
   auto *canvas = new TCanvas("c", "c", 700, 500);
   Int_t processed = 0;
   canvas->Connect("ProcessedEvent(Int_t,Int_t,Int_t,TObject*)", [&] { ++processed; });
   canvas->HandleInput(kKeyPress, 'P' & 0x1f, 'p');
   EXPECT_EQ(processed, 0);
   canvas->HandleInput(kMouseMotion, 350, 250);
   processed = 0;
   canvas->HandleInput(kKeyPress, 'P' & 0x1f, 'p');
   EXPECT_EQ(processed, 1);
   EXPECT_EQ(canvas->GetEvent(), kKeyPress);
   EXPECT_EQ(canvas->GetEventX(), 'P' & 0x1f);
   canvas->HandleInput(kMouseLeave, 0, 0);
   processed = 0;
   canvas->HandleInput(kKeyPress, 'P' & 0x1f, 'p');
   EXPECT_EQ(processed, 0);
}

// A window without a toolkit, for the close request.
class TestWindow : public TRootCanvas {
public:
   explicit TestWindow(TCanvas *canvas) : TRootCanvas(canvas) {}
   ~TestWindow() override { ++fgDeleted; }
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
   void MapSubwindows() override {}
   void Layout() override {}
   static Int_t fgDeleted;
};
Int_t TestWindow::fgDeleted = 0;

// The window manager's close emits the window's CloseWindow() and takes the
// window from the canvas; the canvas's Closed() is not emitted, so a
// program connected to it only would never end.
void AWindowCloseEmitsCloseWindowNotClosed()
{
   gROOT->SetBatch(kFALSE);
   const TCanvas::ImpFactory_t saved = TCanvas::GetImpFactory();
   TCanvas::SetImpFactory([](TCanvas *c, const char *, Int_t, Int_t, UInt_t, UInt_t) -> TCanvasImp * {
      return new TestWindow(c);
   });
   auto *canvas = new TCanvas("c", "c", 700, 500);
   auto *window = dynamic_cast<TRootCanvas *>(canvas->GetCanvasImp());
   ASSERT_NE(window, nullptr);
   std::string order;
   window->Connect("CloseWindow()", [&order, canvas] { order += canvas->GetCanvasImp() ? "emitted " : "late "; });
   canvas->Connect("Closed()", [&order] { order += "closed "; });
   TestWindow::fgDeleted = 0;
   window->SendCloseMessage();
   EXPECT_EQ(order, "emitted ");
   EXPECT_EQ(TestWindow::fgDeleted, 1);
   EXPECT_EQ(canvas->GetCanvasImp(), nullptr);
   EXPECT_TRUE(gROOT->GetListOfCanvases()->Contains(canvas));
   canvas->Disconnect("Closed()");

   // A slot that closes the canvas itself leaves nothing to close.
   auto *other = new TCanvas("d", "d", 700, 500);
   auto *otherWindow = dynamic_cast<TRootCanvas *>(other->GetCanvasImp());
   otherWindow->Connect("CloseWindow()", [other] { other->Close(); });
   TestWindow::fgDeleted = 0;
   otherWindow->SendCloseMessage();
   EXPECT_EQ(TestWindow::fgDeleted, 1);
   TCanvas::SetImpFactory(saved);
   gROOT->SetBatch(kTRUE);
}

TEST_F(PadTest, TheFrameworkRefusesWhatRootRefuses)
{
   const Rule rules[] = {
      {"Connect by class name needs a dictionary", ConnectingByClassNeedsADictionary},
      {"Modified() re-enters its slot", ModifiedReEntersASlotThatChangesItsPad},
      {"a key without a selection is dropped", AKeyWithoutASelectionIsDropped},
      {"a window close emits CloseWindow(), not Closed()", AWindowCloseEmitsCloseWindowNotClosed},
   };
   for (const Rule &rule : rules) {
      SCOPED_TRACE(rule.name);
      rule.check();
      DeleteCanvases();
   }
}

} // namespace
