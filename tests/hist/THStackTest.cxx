/*
 * Checks the frame and the maximum of a stack of histograms, drawn either summed or side by side
 * with "nostack". The fixture holds two members with different ranges, which only the side-by-side
 * mode is asked to combine. The frame is obtained after drawing on a batch canvas, as it needs
 * both a current pad and at least one member.
 */
#include "BatchCanvas.h"
#include "TH1F.h"
#include "THStack.h"

#include <gtest/gtest.h>

namespace {

class StackOfTwo : public ::testing::Test {
protected:
   StackOfTwo() : fWide("wide", "", 50, 0, 100), fShifted("shifted", "", 30, -10, 50), fStack("stack", "Doses")
   {
      fWide.SetBinContent(10, 4);
      fShifted.SetBinContent(20, 3); // x = 28.., where wide bin 15 holds nothing
      fWide.SetBinContent(15, 1);
      fStack.Add(&fWide, "l,hist");
      fStack.Add(&fShifted, "l,hist");
   }

   // Declared first, so the pad exists before the histograms and the stack and is destroyed after
   // them.
   BatchCanvas fPad;
   TH1F fWide;
   TH1F fShifted;
   THStack fStack;
};

TEST_F(StackOfTwo, NostackFrameSpansAllMembers)
{
   fStack.Draw("nostack");
   EXPECT_STREQ(fPad.GetListOfPrimitives()->GetOptionOf(&fStack), "nostack");
   TH1 *frame = fStack.GetHistogram();
   ASSERT_NE(frame, nullptr);
   EXPECT_STREQ(frame->GetName(), "stack");
   EXPECT_STREQ(frame->GetTitle(), "Doses");
   EXPECT_EQ(frame->GetNbinsX(), 50);
   EXPECT_DOUBLE_EQ(frame->GetXaxis()->GetXmin(), -10);
   EXPECT_DOUBLE_EQ(frame->GetXaxis()->GetXmax(), 100);
   EXPECT_TRUE(frame->TestBit(TH1::kNoStats));
   // The largest content is 4 and the frame adds 5 per cent headroom; the tolerance allows for
   // float storage.
   EXPECT_NEAR(frame->GetMaximum(), 1.05 * 4, 1e-6);
   EXPECT_DOUBLE_EQ(frame->GetMinimum(), 0);
   EXPECT_EQ(fStack.GetXaxis(), frame->GetXaxis());

   fStack.GetXaxis()->SetTitle("Depth in water (mm)");
   EXPECT_STREQ(fStack.GetHistogram()->GetXaxis()->GetTitle(), "Depth in water (mm)");
}

TEST_F(StackOfTwo, NostackMaximumHonoursTheMembersOwnMaximum)
{
   // A member's own maximum replaces its content of 3 in the comparison.
   fShifted.SetMaximum(10);
   EXPECT_DOUBLE_EQ(fStack.GetMaximum("nostack"), 10);
   // Bins 1 to 5 of this member are empty, so its 4 in bin 10 no longer counts. Once the other's
   // stored maximum is cleared, its content of 3 decides.
   fWide.GetXaxis()->SetRange(1, 5);
   fShifted.SetMaximum();
   EXPECT_DOUBLE_EQ(fStack.GetMaximum("nostack"), 3);
}

TEST_F(StackOfTwo, StackedMaximumIsThatOfTheSum)
{
   // Has the binning of fWide, so the two can be added: 4 + 2 = 6 in bin 10.
   TH1F same("same", "", 50, 0, 100);
   same.SetBinContent(10, 2);
   THStack stack("s", "");
   stack.Add(&fWide);
   stack.Add(&same);
   EXPECT_DOUBLE_EQ(stack.GetMaximum(), 6);
   EXPECT_DOUBLE_EQ(stack.GetMaximum("nostack"), 4);
   stack.Draw();
   EXPECT_NEAR(stack.GetHistogram()->GetMaximum(), 1.05 * 6, 1e-6);
}

TEST_F(StackOfTwo, UserMaximumIsTakenExactly)
{
   fStack.SetMaximum(9);
   fStack.Draw("nostack");
   // A maximum set by the user gets no headroom.
   EXPECT_DOUBLE_EQ(fStack.GetHistogram()->GetMaximum(), 9);
}

TEST(THStack, NoFrameWithoutPadOrMembers)
{
   THStack stack("s", "");
   TH1F h("h", "", 5, 0, 1);
   stack.Add(&h);
   TVirtualPad *current = gPad;
   // The current pad is global, so it is saved and put back for whatever runs next.
   gPad = nullptr;
   EXPECT_EQ(stack.GetHistogram(), nullptr);
   gPad = current;
   BatchCanvas pad;
   THStack empty("e", "");
   empty.Draw();
   EXPECT_EQ(empty.GetHistogram(), nullptr);
}

TEST(THStack, DrawClearsThePadUnlessSame)
{
   BatchCanvas pad;
   TH1F h("h", "", 5, 0, 1);
   h.Draw();
   THStack stack("s", "");
   stack.Add(&h);
   stack.Draw("nostack");
   EXPECT_EQ(pad.GetListOfPrimitives()->GetSize(), 1);
   THStack other("o", "");
   // An empty stack is still listed on the pad.
   other.Draw("same");
   EXPECT_EQ(pad.GetListOfPrimitives()->GetSize(), 2);
}

} // namespace
