/*
 * Exercises the pad tree below a canvas: dividing, selecting, drawing, clearing, searching, change
 * signals and coordinate ranges. Every test makes its own canvas, which becomes the current pad,
 * and then works through gPad, the state they all depend on: cd moves it, and Draw appends to
 * whichever pad it names. The pad lists hold plain pointers, so tests that draw local objects take
 * them out again before those objects go out of scope. Geometry is checked as fractions of the
 * parent pad, with a table of layouts for the regular divisions.
 */
#include "PadFixture.h"

#include "TPad.h"
#include "TPadRedrawAxis.h"
#include "TQObject.h"

#include <vector>

namespace {

// One expected pad. The name must also be its title, the number is the key for GetPad, and the
// corners are lower left (x1, y1) and upper right (x2, y2) as fractions of the parent.
struct PadBox {
   const char *name;
   Int_t number;
   Double_t x1, y1, x2, y2;
};

// The arguments for Divide and the pads it must make, in list order. An empty list means that no
// pad may appear.
struct DivideCase {
   Int_t nx, ny;
   Float_t xmargin, ymargin;
   std::vector<PadBox> pads;
};

// Adds a value parameter to the pad fixture, so each DivideCase runs as a test of its own with a
// fresh fixture.
class DivideGeometry : public PadTest, public ::testing::WithParamInterface<DivideCase> {};

TEST_P(DivideGeometry, PadsAreNamedNumberedAndPlacedRowByRowFromTheTopLeft)
{
   const DivideCase &c = GetParam();
   auto *canvas = new TCanvas("c", "c", 700, 500);
   canvas->Divide(c.nx, c.ny, c.xmargin, c.ymargin, 0);

   TList *primitives = canvas->GetListOfPrimitives();
   // This has to stop the test on a mismatch, because the loop indexes both lists alike. For an
   // empty case it is the whole check, as the loop body never runs.
   ASSERT_EQ(primitives->GetSize(), (Int_t)c.pads.size());
   for (size_t i = 0; i < c.pads.size(); ++i) {
      const PadBox &want = c.pads[i];
      auto *pad = dynamic_cast<TPad *>(primitives->At(i));
      ASSERT_NE(pad, nullptr);
      EXPECT_STREQ(pad->GetName(), want.name);
      EXPECT_STREQ(pad->GetTitle(), want.name);
      EXPECT_EQ(pad->GetNumber(), want.number);
      // The margins are passed as Float_t, and 0.01f differs from 0.01 by about 2e-10, so the
      // positions can't be compared exactly.
      EXPECT_NEAR(pad->GetXlowNDC(), want.x1, 1e-6);
      EXPECT_NEAR(pad->GetYlowNDC(), want.y1, 1e-6);
      // The upper right corner is checked as low edge plus size, so an error in either one shows
      // up.
      EXPECT_NEAR(pad->GetXlowNDC() + pad->GetWNDC(), want.x2, 1e-6);
      EXPECT_NEAR(pad->GetYlowNDC() + pad->GetHNDC(), want.y2, 1e-6);
      EXPECT_EQ(pad->GetMother(), canvas);
      EXPECT_EQ(pad->GetCanvas(), canvas);
      EXPECT_EQ(canvas->GetPad(want.number), pad);
   }
}

// A cell is 1/nx by 1/ny and loses the margin on each of its sides. In the 2 by 2 case the second
// column runs from 0.5 + 0.01 = 0.51 to 1 - 0.01 = 0.99, and the first row is the upper one, with
// the same limits in y. With two columns and a margin of 0.3 the first pad would run from 0.3 back
// to 0.2, so none is made.
INSTANTIATE_TEST_SUITE_P(
   Layouts, DivideGeometry,
   ::testing::Values(
      // The planner's two pads, one above the other.
      DivideCase{1, 2, 0.01f, 0.01f, {{"c_1", 1, 0.01, 0.51, 0.99, 0.99}, {"c_2", 2, 0.01, 0.01, 0.99, 0.49}}},
      DivideCase{2,
                 2,
                 0.01f,
                 0.01f,
                 {{"c_1", 1, 0.01, 0.51, 0.49, 0.99},
                  {"c_2", 2, 0.51, 0.51, 0.99, 0.99},
                  {"c_3", 3, 0.01, 0.01, 0.49, 0.49},
                  {"c_4", 4, 0.51, 0.01, 0.99, 0.49}}},
      // No gaps at all; non-positive counts are taken as 1.
      DivideCase{0, -3, 0.f, 0.f, {{"c_1", 1, 0, 0, 1, 1}}},
      // A margin wider than a cell leaves no pad in that direction.
      DivideCase{2, 1, 0.3f, 0.f, {}},
      // The case report's rows.
      DivideCase{1,
                 3,
                 0.0001f,
                 0.0001f,
                 {{"c_1", 1, 0.0001, 1 - 1 / 3. + 0.0001, 0.9999, 0.9999},
                  {"c_2", 2, 0.0001, 1 / 3. + 0.0001, 0.9999, 2 / 3. - 0.0001},
                  {"c_3", 3, 0.0001, 0.0001, 0.9999, 1 / 3. - 0.0001}}}));

TEST_F(PadTest, DivideTakesTheParentFillColourForColourZeroAndKeepsTheCurrentPad)
{
   auto *canvas = new TCanvas("c", "c", 700, 500);
   canvas->SetFillColor(7);
   // No colour is given here, which counts as colour zero, so the new pads must take the 7 of the
   // canvas.
   canvas->Divide(2, 1);
   EXPECT_EQ(dynamic_cast<TPad *>(canvas->GetPad(1))->GetFillColor(), 7);
   EXPECT_EQ(gPad, canvas);

   TVirtualPad *upper = canvas->cd(1);
   // cd returns the pad it selects, so this divides pad 2 and leaves it current. The explicit
   // colour 4 must win over the inherited 7.
   canvas->cd(2)->Divide(1, 1, 0.01f, 0.01f, 4);
   EXPECT_EQ(dynamic_cast<TPad *>(canvas->GetPad(2)->GetPad(1))->GetFillColor(), 4);
   EXPECT_EQ(gPad, canvas->GetPad(2));
   EXPECT_NE(gPad, upper);
}

TEST_F(PadTest, NegativeMarginsMakeTouchingPadsSharingTheFrameMargins)
{
   auto *canvas = new TCanvas("c", "c", 700, 500);
   // Negative margins are not gap sizes: they switch Divide to a layout in which neighbouring pads
   // touch and only the outer ones keep a frame margin.
   canvas->Divide(2, 1, -1, -1);
   auto *left = dynamic_cast<TPad *>(canvas->GetPad(1));
   auto *right = dynamic_cast<TPad *>(canvas->GetPad(2));
   ASSERT_TRUE(left && right);

   // The margins 0.1 of the canvas are shared out as ROOT does, one after
   // the other: left 0.1/2, then right 0.1/((1-0.05+0.1)*2).
   Double_t xl = 0.05, xr = 0.1 / 2.1, dx = (1 - xl - xr) / 2;
   // With these numbers xr is about 0.0476 and dx about 0.4512, so the pads meet at about 0.5012
   // and the right one ends at about 0.9524.
   EXPECT_NEAR(left->GetXlowNDC(), 0, 1e-6);
   EXPECT_NEAR(left->GetXlowNDC() + left->GetWNDC(), xl + dx, 1e-6);
   EXPECT_NEAR(right->GetXlowNDC(), xl + dx, 1e-6);
   EXPECT_NEAR(right->GetXlowNDC() + right->GetWNDC(), 1 - xr, 1e-6);
   EXPECT_NEAR(left->GetYlowNDC(), 0, 1e-6);
   EXPECT_NEAR(left->GetYlowNDC() + left->GetHNDC(), 0.9, 1e-6);
   // The margins on the touching sides are zero, so the two frames meet, while the outer left and
   // the bottom margins stay at 0.1.
   EXPECT_NEAR(left->GetLeftMargin(), 0.1, 1e-6);
   EXPECT_NEAR(right->GetLeftMargin(), 0, 1e-6);
   EXPECT_NEAR(left->GetRightMargin(), 0, 1e-6);
   EXPECT_NEAR(right->GetTopMargin(), 0, 1e-6);
   EXPECT_NEAR(right->GetBottomMargin(), 0.1, 1e-6);
   EXPECT_EQ(left->GetBorderMode(), 0);
}

TEST_F(PadTest, NestedPadsChainToTheirMotherAndCanvas)
{
   auto *canvas = new TCanvas("TPS_res", "TPS", 600, 100, 1200, 900);
   canvas->Divide(1, 2);
   canvas->cd(2)->Divide(2, 1);
   TVirtualPad *lower = canvas->GetPad(2);
   TVirtualPad *inner = lower->GetPad(2);
   ASSERT_NE(inner, nullptr);

   // Each level appends an underscore and its pad number to the mother's name: TPS_res, then
   // TPS_res_2, then TPS_res_2_2.
   EXPECT_STREQ(inner->GetName(), "TPS_res_2_2");
   EXPECT_EQ(inner->GetMother(), lower);
   EXPECT_EQ(lower->GetMother(), canvas);
   // The canvas is its own mother, so a walk up the tree must stop where a pad equals its mother
   // and not wait for null.
   EXPECT_EQ(canvas->GetMother(), canvas);
   EXPECT_EQ(inner->GetCanvas(), canvas);
   EXPECT_EQ(canvas->GetCanvas(), canvas);
   EXPECT_EQ(canvas->GetPad(0), canvas);

   // Position in the canvas: lower pad x 0.01..0.99, y 0.01..0.49;
   // its second column starts at 0.51 of it.
   EXPECT_NEAR(inner->GetAbsXlowNDC(), 0.01 + 0.51 * 0.98, 1e-6);
   // Each level scales by the size of the pad around it: the lower pad is 0.48 high, which gives
   // 0.01 + 0.0048 = 0.0148 here, and 0.98 wide, which gives a width of 0.4704 below.
   EXPECT_NEAR(inner->GetAbsYlowNDC(), 0.01 + 0.01 * 0.48, 1e-6);
   EXPECT_NEAR(inner->GetAbsWNDC(), 0.48 * 0.98, 1e-6);
   // The pixel width is that of the whole canvas, not the inner pad's share of it.
   EXPECT_EQ(inner->GetWw(), canvas->GetWw());
}

TEST_F(PadTest, CdSelectsThePadItselfOrADirectSubPadByNumber)
{
   auto *canvas = new TCanvas("c", "c", 700, 500);
   canvas->Divide(1, 2);
   canvas->cd(2)->Divide(2, 1);

   TVirtualPad *upper = canvas->cd(1);
   EXPECT_EQ(upper, canvas->GetPad(1));
   EXPECT_EQ(gPad, upper);

   TVirtualPad *lower = canvas->GetPad(2);
   // The upper pad is current at this point, which shows that cd looks among the sub-pads of the
   // pad it is called on and not of gPad.
   EXPECT_EQ(lower->cd(2), lower->GetPad(2));
   EXPECT_EQ(lower->cd(0), lower);
   EXPECT_EQ(gPad, lower);

   // No direct sub-pad with that number: nothing changes.
   for (Int_t bad : {3, -1, 99}) {
      // Both pads have sub-pads 1 and 2 only, so these numbers miss in each. The null result means
      // a chained call on cd needs a number known to exist.
      EXPECT_EQ(canvas->cd(bad), nullptr) << bad;
      EXPECT_EQ(lower->cd(bad), nullptr) << bad;
      EXPECT_EQ(gPad, lower) << bad;
   }
   EXPECT_EQ(canvas->GetPad(3), nullptr);
}

TEST_F(PadTest, DrawAppendsToTheCurrentPadWithItsOptionInOrder)
{
   auto *canvas = new TCanvas("c", "c", 700, 500);
   canvas->Divide(1, 2);
   TNamed stack("stack", ""), graph("graph", ""), target("target", "");

   canvas->cd(2);
   stack.Draw("nostack");
   graph.Draw("l");
   target.Draw("same");

   TList *primitives = canvas->GetPad(2)->GetListOfPrimitives();
   ASSERT_EQ(primitives->GetSize(), 3);
   std::vector<std::pair<TObject *, TString>> drawn;
   // The option belongs to the list link, not to the object, since one object can be drawn several
   // times with different options. That is why the links are walked.
   for (TObjLink *link = primitives->FirstLink(); link; link = link->Next())
      drawn.emplace_back(link->GetObject(), link->GetOption());
   std::vector<std::pair<TObject *, TString>> expected = {
      {&stack, "nostack"}, {&graph, "l"}, {&target, "same"}};
   EXPECT_EQ(drawn, expected);
   EXPECT_STREQ(graph.GetDrawOption(), "l");
   EXPECT_EQ(canvas->GetPad(1)->GetListOfPrimitives()->GetSize(), 0);

   // The three drawn objects are locals, so the pad has to forget them before they are destroyed.
   canvas->GetPad(2)->Clear();
}

TEST_F(PadTest, ClearEmptiesThePadDeletingOnlyWhatItMayDelete)
{
   // The tracked objects get the address of this counter, so it has to outlive them.
   Int_t deletions = 0;
   auto *canvas = new TCanvas("c", "c", 700, 500);
   canvas->Divide(1, 2);
   canvas->cd(1);
   auto *handedOver = new TTracked("handedOver", &deletions);
   // This bit hands ownership to the pad: clearing the pad may then delete the object.
   handedOver->SetBit(TObject::kCanDelete);
   handedOver->Draw("apl");
   // The same pointer is now in the list twice. Deleting once per entry would free it twice, so
   // the count of 1 below is the point of this line.
   handedOver->Draw("same");
   // Without the bit the object stays the test's own, and it has to be deleted by hand at the end.
   auto *kept = new TTracked("kept", &deletions);
   kept->Draw();
   canvas->cd(2);
   auto *inLower = new TTracked("inLower", &deletions);
   inLower->SetBit(TObject::kCanDelete);
   inLower->Draw();

   TVirtualPad *upper = canvas->GetPad(1);
   upper->Clear();
   EXPECT_EQ(upper->GetListOfPrimitives()->GetSize(), 0);
   EXPECT_EQ(deletions, 1); // the object drawn twice goes once
   EXPECT_EQ(gPad, upper);

   // Clearing the canvas destroys its sub-pads, including the current one, so gPad must move to
   // the canvas. The pointer upper is dangling from here on.
   canvas->Clear();
   EXPECT_EQ(canvas->GetListOfPrimitives()->GetSize(), 0);
   EXPECT_EQ(canvas->cd(1), nullptr);
   EXPECT_EQ(deletions, 2); // the sub-pads went, with what they could delete
   EXPECT_EQ(gPad, canvas);
   // Reading the name uses the object after both clears, and the delete that follows is valid only
   // because neither of them freed it.
   EXPECT_STREQ(kept->GetName(), "kept");
   delete kept;
}

TEST_F(PadTest, ClearLeavesAPadMadeOnTheStackToItsOwner)
{
   auto *canvas = new TCanvas("c", "c", 700, 500);
   {
      TPad inset("inset", "inset", 0.1, 0.1, 0.4, 0.4);
      inset.Draw();
      EXPECT_EQ(canvas->FindObject("inset"), &inset);
      // The inset lives on the stack, so Clear may only drop it from the list. If Clear deleted
      // it, its destructor would run again at the end of the block.
      canvas->Clear();
      EXPECT_EQ(canvas->GetListOfPrimitives()->GetSize(), 0);
   }
   canvas->Divide(2, 1);
   EXPECT_EQ(canvas->GetListOfPrimitives()->GetSize(), 2);
}

TEST_F(PadTest, CanvasClearWithOptionDKeepsTheSubPadsAndClearsThem)
{
   auto *canvas = new TCanvas("c", "c", 700, 500);
   canvas->Divide(2, 1);
   TNamed curve("curve", "");
   canvas->cd(1);
   curve.Draw();
   // A plain Clear would remove the two sub-pads as well. With "D" they stay and are emptied,
   // which also releases the local curve.
   canvas->Clear("D");
   ASSERT_EQ(canvas->GetListOfPrimitives()->GetSize(), 2);
   EXPECT_EQ(canvas->GetPad(1)->GetListOfPrimitives()->GetSize(), 0);
}

TEST_F(PadTest, FindObjectSearchesThePadThenItsSubPadsDepthFirst)
{
   auto *canvas = new TCanvas("c", "c", 700, 500);
   canvas->Divide(1, 2);
   canvas->cd(2)->Divide(2, 1);
   // Two objects share one name, so the pointer that comes back tells which pad was searched
   // first.
   TNamed weights("profilesWeights", "upper"), deep("profilesWeights", "deep"), onCanvas("frame", "");
   canvas->cd(1);
   weights.Draw("apl");
   canvas->GetPad(2)->cd(2);
   deep.Draw();
   canvas->cd();
   onCanvas.Draw();

   EXPECT_EQ(canvas->FindObject("profilesWeights"), &weights);
   EXPECT_EQ(canvas->GetPad(2)->FindObject("profilesWeights"), &deep);
   // The search only goes down: an object drawn on the canvas is not found from one of its
   // sub-pads.
   EXPECT_EQ(canvas->GetPad(1)->FindObject("frame"), nullptr);
   EXPECT_EQ(canvas->FindObject("c_2_1"), canvas->GetPad(2)->GetPad(1));
   EXPECT_EQ(canvas->FindObject("nothing"), nullptr);
   EXPECT_EQ(canvas->FindObject(&deep), &deep);
   EXPECT_EQ(canvas->GetPad(1)->FindObject(&deep), nullptr);

   // The drawn objects are locals in three different pads, so each pad gives up its own. Remove
   // takes out just the one object and leaves the sub-pads in place.
   canvas->GetPad(1)->Clear();
   canvas->GetPad(2)->GetPad(2)->Clear();
   canvas->Remove(&onCanvas);
}

TEST_F(PadTest, ModifiedEmitsOnceFromCleanToModifiedWithThePadAsSender)
{
   auto *canvas = new TCanvas("c", "c", 700, 500);
   canvas->Divide(1, 2);
   auto *upper = dynamic_cast<TPad *>(canvas->GetPad(1));
   std::vector<void *> senders;
   // The sender is read inside the slot because gTQSender describes the signal being delivered.
   // The slot holds a reference to the local vector.
   upper->Connect("Modified()", [&senders] { senders.push_back(gTQSender); });

   // A new pad counts as modified until the canvas is updated.
   EXPECT_TRUE(upper->IsModified());
   upper->Modified();
   EXPECT_TRUE(senders.empty());

   // Updating a sub-pad resets the flag on the canvas too, not just its own.
   upper->Update();
   EXPECT_FALSE(upper->IsModified());
   EXPECT_FALSE(canvas->IsModified());
   // The next calls and the Draw further down all mark the pad as modified, but only the first
   // finds it unmodified, so there is one signal in total.
   upper->Modified();
   upper->Modified(kTRUE);
   TNamed graph("profilesWeights", "");
   upper->cd();
   graph.Draw("apl");
   ASSERT_EQ(senders.size(), 1u);
   // The sender arrives as a void pointer, and the cast back is right only if the signal was sent
   // with the address of the TPad itself.
   EXPECT_EQ(static_cast<TPad *>(senders[0]), upper);
   // The flag stays with the pad that changed and is not passed up to its mother.
   EXPECT_FALSE(canvas->IsModified());

   canvas->Update();
   // Resetting the flag sends no signal; the next change from unmodified to modified sends the
   // second one.
   upper->Modified(kFALSE);
   EXPECT_EQ(senders.size(), 1u);
   upper->Modified();
   EXPECT_EQ(senders.size(), 2u);
   upper->Clear();
}

TEST_F(PadTest, RedrawAxisIsRecordedInDrawingOrderAndClearedWithThePad)
{
   auto *canvas = new TCanvas("c", "c", 700, 500);
   TNamed stack("stack", ""), curve("curve", "");
   stack.Draw("nostack");
   canvas->RedrawAxis();
   curve.Draw("l");
   canvas->RedrawAxis("G");

   TList *primitives = canvas->GetListOfPrimitives();
   // The expected order is stack, axis, curve, axis, which puts the redraw objects at 1 and 3.
   ASSERT_EQ(primitives->GetSize(), 4);
   auto *first = dynamic_cast<TPadRedrawAxis *>(primitives->At(1));
   auto *second = dynamic_cast<TPadRedrawAxis *>(primitives->At(3));
   ASSERT_TRUE(first && second);
   EXPECT_STREQ(primitives->GetOptionOf(first), "sameaxis");
   EXPECT_STREQ(primitives->GetOptionOf(second), "sameaxig");
   // The option was given as "G" and is kept in lower case.
   EXPECT_STREQ(second->GetOption(), "g");
   // RedrawAxis creates these objects itself, so the pad must own them. After the Clear below,
   // first and second must not be used.
   EXPECT_TRUE(first->TestBit(TObject::kCanDelete));

   canvas->Clear();
   // The list itself outlives Clear, so the pointer fetched earlier is still valid.
   EXPECT_EQ(primitives->GetSize(), 0);
}

TEST_F(PadTest, ANonEditablePadTakesNoNewPrimitives)
{
   auto *canvas = new TCanvas("c", "c", 700, 500);
   canvas->Divide(2, 1);
   TNamed kept("kept", ""), refused("refused", "");
   canvas->cd(1);
   kept.Draw();
   // Setting this on the canvas reaches its sub-pads as well, as the next check shows.
   canvas->SetEditable(kFALSE);
   EXPECT_FALSE(canvas->GetPad(1)->IsEditable());
   refused.Draw();
   canvas->GetPad(1)->Clear();
   canvas->Divide(3, 3);
   canvas->RedrawAxis();
   // One entry means that the second Draw added nothing and that Clear removed nothing either.
   EXPECT_EQ(canvas->GetPad(1)->GetListOfPrimitives()->GetSize(), 1);
   // Still the first two sub-pads: neither the 3 by 3 division nor the axis redraw had an effect.
   EXPECT_EQ(canvas->GetListOfPrimitives()->GetSize(), 2);
   // Editing must be on again before the last Clear, which would otherwise leave a pointer to the
   // local object in the pad.
   canvas->SetEditable(kTRUE);
   canvas->GetPad(1)->Clear();
}

TEST_F(PadTest, APadNeedsACanvasAndALegalPlace)
{
   struct Case {
      Double_t xlow, ylow, xup, yup;
      const char *message;
   };
   // One case for each check of the position. The widths and heights are upper minus lower edge,
   // such as 0.2 - 0.6 = -0.4 in the last case.
   const Case cases[] = {
      {-0.1, 0, 1, 1, "Error in <TPad::TPad>: illegal bottom left position: x=-0.100000, y=0.000000\n"},
      {0, 0, 1.5, 1, "Error in <TPad::TPad>: illegal top right position: x=1.500000, y=1.000000\n"},
      {0.5, 0, 0.5, 1, "Error in <TPad::TPad>: illegal width: 0.000000\n"},
      {0, 0.6, 1, 0.2, "Error in <TPad::TPad>: illegal height: -0.400000\n"},
   };

   testing::internal::CaptureStderr();
   // This pad must be made before the canvas, while there is no current pad to attach it to.
   TPad orphan("orphan", "orphan", 0, 0, 1, 1);
   EXPECT_EQ(testing::internal::GetCapturedStderr(),
             "Error in <TPad::TPad>: You must create a TCanvas before creating a TPad\n");
   // A constructor can't return a failure, so this bit is how a caller tells that the pad is
   // unusable.
   EXPECT_TRUE(orphan.TestBit(TObject::kInvalidObject));
   EXPECT_EQ(orphan.GetMother(), nullptr);

   // From here on a canvas exists, so the error about a lacking one can't hide those about the
   // position.
   new TCanvas("c", "c", 700, 500);
   for (const Case &c : cases) {
      testing::internal::CaptureStderr();
      TPad pad("p", "p", c.xlow, c.ylow, c.xup, c.yup);
      EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
      EXPECT_TRUE(pad.TestBit(TObject::kInvalidObject));
   }
}

TEST_F(PadTest, RangeSetsTheUserCoordinatesAndSignalsTheChange)
{
   auto *canvas = new TCanvas("c", "c", 700, 500);
   Int_t changes = 0;
   canvas->Connect("RangeChanged()", [&changes] { ++changes; });
   canvas->Range(-1, 0, 40, 2.5);
   // Setting the same range again changes nothing, so the count stays at 1.
   canvas->Range(-1, 0, 40, 2.5);
   EXPECT_EQ(changes, 1);
   Double_t x1, y1, x2, y2;
   canvas->GetRange(x1, y1, x2, y2);
   EXPECT_EQ(x1, -1);
   EXPECT_EQ(y2, 2.5);
   EXPECT_EQ(canvas->GetUxmax(), 40);

   testing::internal::CaptureStderr();
   // Equal x limits give a range of zero width, which is refused. The message names the object's
   // actual class, TCanvas, and the old limit of 40 stays in force.
   canvas->Range(1, 0, 1, 1);
   EXPECT_EQ(testing::internal::GetCapturedStderr(),
             "Error in <TCanvas::Range>: illegal world coordinates range: x1=1.000000, y1=0.000000, x2=1.000000, "
             "y2=1.000000\n");
   EXPECT_EQ(canvas->GetX2(), 40);
}

TEST_F(PadTest, NewPadsTakeTheStyleMarginsAndColours)
{
   auto *canvas = new TCanvas("c", "c", 700, 500);
   canvas->Divide(1, 2);
   TVirtualPad *pad = canvas->GetPad(2);
   EXPECT_FLOAT_EQ(pad->GetLeftMargin(), 0.1f);
   EXPECT_FLOAT_EQ(pad->GetRightMargin(), 0.1f);
   EXPECT_FLOAT_EQ(pad->GetTopMargin(), 0.1f);
   EXPECT_FLOAT_EQ(pad->GetBottomMargin(), 0.1f);
   EXPECT_EQ(canvas->GetFillColor(), 0);
   EXPECT_EQ(pad->GetFillColor(), 0);
   EXPECT_EQ(pad->GetFillStyle(), 1001);
   EXPECT_EQ(pad->GetLogy(), 0);
   EXPECT_FALSE(pad->GetGridx());
}

} // namespace
