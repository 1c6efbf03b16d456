/*
 * Compares singular values, least-squares solutions and failure reports of the decomposition with
 * results worked out by hand. Make builds the input matrix, and Solve overwrites the right-hand
 * side with the solution, so each test reads its answer from the vector it passed in. Error text
 * goes to stderr, so a capture has to start before the call that reports.
 */
#include "TDecompSVD.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
// Fills row by row: with cols = 2 the fourth value, i = 3, lands at (1, 1). The list must not hold
// more than rows * cols values.
TMatrixD Make(Int_t rows, Int_t cols, std::initializer_list<double> values)
{
   TMatrixD m(rows, cols);
   Int_t i = 0;
   for (double v : values) {
      m(i / cols, i % cols) = v;
      ++i;
   }
   return m;
}
} // namespace

TEST(TDecompSVD, SingularValuesInDecreasingOrder)
{
   // The columns are orthogonal with lengths 3 and 4, so these are the singular values, and
   // sorting puts the later column's 4 first.
   TDecompSVD svd(Make(3, 2, {3, 0, 0, 4, 0, 0}));
   const TVectorD &sig = svd.GetSig();
   ASSERT_EQ(sig.GetNrows(), 2);
   EXPECT_NEAR(sig(0), 4, 1e-12);
   EXPECT_NEAR(sig(1), 3, 1e-12);
   EXPECT_NEAR(svd.Condition(), 4. / 3., 1e-12);
}

TEST(TDecompSVD, SolveGivesTheLeastSquaresSolution)
{
   // x + y = 2, x - y = 0, 2x = 3: the normal equations 6x = 8, 2y = 2
   TDecompSVD svd(Make(3, 2, {1, 1, 1, -1, 2, 0}));
   TVectorD b(3);
   b(0) = 2;
   b(1) = 0;
   b(2) = 3;
   ASSERT_TRUE(svd.Solve(b));
   EXPECT_NEAR(b(0), 4.0 / 3.0, 1e-12);
   EXPECT_NEAR(b(1), 1.0, 1e-12);
}

TEST(TDecompSVD, RankDeficientSystemGetsTheMinimumNormSolution)
{
   // Two equal columns: x + y = 2 has the minimum-norm solution x = y = 1.
   TDecompSVD svd(Make(2, 2, {1, 1, 0, 0}), 1e-10);
   // The other singular value is sqrt(2). Solve has to drop this one, which is below the tolerance
   // of 1e-10, instead of dividing by it.
   EXPECT_NEAR(svd.GetSig()(1), 0, 1e-15);
   TVectorD b(2);
   b(0) = 2;
   ASSERT_TRUE(svd.Solve(b));
   EXPECT_NEAR(b(0), 1, 1e-12);
   EXPECT_NEAR(b(1), 1, 1e-12);
}

TEST(TDecompSVD, NeedsAtLeastAsManyRowsAsColumns)
{
   testing::internal::CaptureStderr();
   TDecompSVD svd(Make(1, 2, {1, 2}));
   EXPECT_NE(testing::internal::GetCapturedStderr().find("matrix rows should be >= columns"), std::string::npos);
   testing::internal::CaptureStderr();
   EXPECT_FALSE(svd.Decompose());
   testing::internal::GetCapturedStderr();
}

TEST(TDecompSVD, NonFiniteMatrixIsReportedAsFailed)
{
   for (double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
      SCOPED_TRACE(bad);
      TDecompSVD svd(Make(2, 2, {1, bad, 0, 1}));
      testing::internal::CaptureStderr();
      EXPECT_FALSE(svd.Decompose());
      EXPECT_NE(testing::internal::GetCapturedStderr().find("Error in <TDecompSVD::Decompose()>"), std::string::npos);
      EXPECT_TRUE(svd.TestBit(TDecompSVD::kSingular));
      EXPECT_FALSE(svd.TestBit(TDecompSVD::kDecomposed));
      // A failed Solve must leave the right-hand side as it was, hence the recognisable values 3
      // and 4.
      TVectorD b(2);
      b(0) = 3;
      b(1) = 4;
      EXPECT_FALSE(svd.Solve(b));
      EXPECT_EQ(b(0), 3);
      EXPECT_EQ(b(1), 4);
      // A new matrix clears the failure.
      svd.SetMatrix(Make(2, 2, {2, 0, 0, 1}));
      EXPECT_TRUE(svd.Solve(b));
      EXPECT_DOUBLE_EQ(b(0), 1.5);
   }
}
