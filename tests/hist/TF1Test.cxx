/*
 * Checks one-dimensional functions built from a single-parameter formula, a constant, a function
 * pointer or a lambda: their parameters, range, sampling and drawing. Tests that expect a message
 * start capturing stderr just before the call and end it when they read the text, so the order of
 * those lines matters. The drawing test uses a batch canvas as the current pad and counts the
 * primitives it holds.
 */
#include "BatchCanvas.h"
#include "TF1.h"
#include "TH1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

TEST(TF1, NamedParameterFormulaIsThatParameter)
{
   TF1 f("ftest", "[DoseTumeur]", 0, 500);
   ASSERT_TRUE(f.IsValid());
   EXPECT_STREQ(f.GetTitle(), "[DoseTumeur]");
   EXPECT_EQ(f.GetNpar(), 1);
   EXPECT_STREQ(f.GetParName(0), "DoseTumeur");
   // A parameter starts at 0 until it is set.
   EXPECT_DOUBLE_EQ(f.Eval(10), 0);
   f.SetParameter("DoseTumeur", 1.0);
   // The range 0 to 500 does not limit evaluation: -3 and 1e6 lie outside it and still give the
   // parameter.
   for (Double_t x : {-3.0, 0.0, 250.0, 1e6}) EXPECT_DOUBLE_EQ(f.Eval(x), 1.0);
   EXPECT_DOUBLE_EQ(f.GetParameter("DoseTumeur"), 1.0);
   f.SetParameter(0, 2.5);
   EXPECT_DOUBLE_EQ(f(7), 2.5);
}

TEST(TF1, UnknownParameterNames)
{
   TF1 f("f", "[DoseTumeur]", 0, 500);
   f.SetParameter("Other", 3.0); // ignored
   EXPECT_DOUBLE_EQ(f.GetParameter(0), 0);
   testing::internal::CaptureStderr();
   EXPECT_TRUE(std::isnan(f.GetParameter("Other")));
   EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "Error in <TFormula::GetParameter>: Parameter Other is not defined."),
             std::string::npos);
   // An index out of range reads as 0, whereas an unknown name reads as NaN.
   EXPECT_DOUBLE_EQ(f.GetParameter(5), 0);
}

TEST(TF1, DefaultsComeFromTheStyle)
{
   // The limits are given in reverse and must come out in ascending order.
   TF1 f("f", "[p]", 500, 0);
   EXPECT_EQ(f.GetLineColor(), 2);
   EXPECT_EQ(f.GetLineWidth(), 2);
   EXPECT_EQ(f.GetFillStyle(), 0);
   EXPECT_EQ(f.GetNpx(), 100);
   Double_t xmin = -1, xmax = -1;
   f.GetRange(xmin, xmax);
   EXPECT_DOUBLE_EQ(xmin, 0);
   EXPECT_DOUBLE_EQ(xmax, 500);
}

TEST(TF1, CloneKeepsParametersRangeNpxAndAttributes)
{
   TF1 f("ftest", "[DoseTumeur]", 0, 500);
   f.SetParameter("DoseTumeur", 1.0);
   f.SetNpx(1000);
   f.SetLineColor(433);
   std::unique_ptr<TF1> tum(static_cast<TF1 *>(f.Clone("Tum01")));
   tum->SetRange(10.5, 21.5);
   EXPECT_STREQ(tum->GetName(), "Tum01");
   EXPECT_DOUBLE_EQ(tum->Eval(15), 1.0);
   EXPECT_EQ(tum->GetNpx(), 1000);
   EXPECT_EQ(tum->GetLineColor(), 433);
   Double_t xmin, xmax;
   tum->GetRange(xmin, xmax);
   EXPECT_DOUBLE_EQ(xmin, 10.5);
   EXPECT_DOUBLE_EQ(xmax, 21.5);
   f.GetRange(xmin, xmax);
   EXPECT_DOUBLE_EQ(xmax, 500);
   // The change goes to the clone after copying, so the original's value of 1 shows that the two
   // do not share parameters.
   tum->SetParameter(0, 4.0);
   EXPECT_DOUBLE_EQ(f.Eval(15), 1.0);
}

struct NpxCase {
   Int_t asked;
   Int_t kept;
   Bool_t warns;
};

class SetNpx : public ::testing::TestWithParam<NpxCase> {};

TEST_P(SetNpx, ClampsWithAWarning)
{
   TF1 f("f", "[p]", 0, 1);
   testing::internal::CaptureStderr();
   f.SetNpx(GetParam().asked);
   const std::string err = testing::internal::GetCapturedStderr();
   EXPECT_EQ(f.GetNpx(), GetParam().kept);
   // Comparing the search result with the flag fails both on a missing warning and on an unwanted
   // one.
   EXPECT_EQ(err.find("Warning in <TF1::SetNpx>: Number of points must be >=4 && <= 10000000, fNpx set to ") !=
                std::string::npos,
             GetParam().warns)
      << err;
}

INSTANTIATE_TEST_SUITE_P(Limits, SetNpx,
                         ::testing::Values(NpxCase{-5, 4, kTRUE}, NpxCase{3, 4, kTRUE}, NpxCase{4, 4, kFALSE},
                                           NpxCase{1000, 1000, kFALSE}, NpxCase{10000000, 10000000, kFALSE},
                                           NpxCase{10000001, 10000000, kTRUE}));

TEST(TF1, ConstantsFunctionsAndUnsupportedFormulas)
{
   TF1 constant("c", " 2.5 ", 0, 1);
   EXPECT_EQ(constant.GetNpar(), 0);
   EXPECT_DOUBLE_EQ(constant.Eval(0.3), 2.5);

   // The highest index sets the count: [1] implies parameters 0 and 1, with default names p0 and
   // p1.
   TF1 indexed("i", "[1]", 0, 1);
   EXPECT_EQ(indexed.GetNpar(), 2);
   indexed.SetParameter("p1", 6);
   EXPECT_DOUBLE_EQ(indexed.Eval(0), 6);

   testing::internal::CaptureStderr();
   TF1 general("g", "x*[0]", 0, 1);
   EXPECT_NE(testing::internal::GetCapturedStderr().find("Error in <TF1::TF1>: Formula \"x*[0]\" is not supported"),
             std::string::npos);
   // A rejected formula still leaves an object that can be queried. It reports itself invalid and
   // evaluates to NaN.
   EXPECT_FALSE(general.IsValid());
   EXPECT_TRUE(std::isnan(general.Eval(0.5)));

   struct Line {
      static Double_t Eval(Double_t *x, Double_t *p) { return p[0] + p[1] * x[0]; }
   };
   // The last argument is the number of parameters, which cannot be deduced from a pointer. With
   // p0 = 1 and p1 = 2, x = 3 gives 1 + 2 * 3 = 7.
   TF1 pointer("line", &Line::Eval, 0, 10, 2);
   pointer.SetParameter(0, 1);
   pointer.SetParameter("p1", 2);
   EXPECT_DOUBLE_EQ(pointer.Eval(3), 7);
   // For a compiled function an unknown name gives 0, not the NaN of a formula.
   EXPECT_DOUBLE_EQ(pointer.GetParameter("nothing"), 0);

   const Double_t scale = 3;
   TF1 lambda("lambda", [scale](Double_t *x, Double_t *) { return scale * x[0]; }, 0, 1, 0);
   EXPECT_DOUBLE_EQ(lambda.Eval(2), 6);
}

TEST(TF1, SampledHistogramHasNpxBinsOfFunctionValues)
{
   TF1 f("f", "[v]", 0, 10);
   f.SetParameter(0, 3);
   // Must precede GetHistogram, whose bin count is taken from it.
   f.SetNpx(20);
   TH1 *h = f.GetHistogram();
   ASSERT_NE(h, nullptr);
   EXPECT_EQ(h->GetNbinsX(), 20);
   EXPECT_DOUBLE_EQ(h->GetBinContent(7), 3);
   EXPECT_EQ(h->GetLineColor(), 2);
}

TEST(TF1, DrawSameAppendsWithoutClearing)
{
   BatchCanvas pad;
   TF1 a("a", "[p]", 0, 1);
   TF1 b("b", "[p]", 0, 1);
   a.Draw();
   b.Draw("same");
   EXPECT_EQ(pad.GetListOfPrimitives()->GetSize(), 2);
   // Without "same" the pad is cleared first, so only b remains of the two.
   b.Draw();
   EXPECT_EQ(pad.GetListOfPrimitives()->GetSize(), 1);
}

} // namespace
