/*
 * Runs matrices through in-place inversion and checks the result, the determinant and the error
 * text, then element storage and range checks. Regular matrices are compared with Eigen's inverse,
 * singular ones with the messages captured from stderr. Both suites take their matrices as nested
 * rows, which FromRows converts, and CaseName turns each description into a test name.
 */
#include "TMatrixD.h"

#include <Eigen/LU>
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

// Test names may hold only letters, digits and underscores, so "needs a row swap" becomes
// "needs_a_row_swap". Descriptions within one suite must still differ after this replacement.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case> &info)
{
   std::string name = info.param.what;
   for (char &c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
   return name;
}

// The first row sets the column count, so there must be at least one row and no later row may be
// shorter.
TMatrixD FromRows(const std::vector<std::vector<Double_t>> &rows)
{
   TMatrixD m(Int_t(rows.size()), Int_t(rows.front().size()));
   for (Int_t i = 0; i < m.GetNrows(); ++i)
      for (Int_t j = 0; j < m.GetNcols(); ++j) m(i, j) = rows[i][j];
   return m;
}

struct RegularCase {
   const char *what;
   std::vector<std::vector<Double_t>> rows;
};

class InvertRegular : public ::testing::TestWithParam<RegularCase> {};

TEST_P(InvertRegular, MatchesEigenInverseAndDeterminant)
{
   TMatrixD m = FromRows(GetParam().rows);
   // MatrixXd owns its elements, so the input is still there for the comparison after Invert has
   // overwritten m.
   const Eigen::MatrixXd original = m.GetEigen();
   Double_t det = 0;
   testing::internal::CaptureStderr();
   m.Invert(&det);
   EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
   const Eigen::MatrixXd expected = original.inverse();
   // The tolerance follows the largest element of the inverse. For the two-profile matrix the
   // determinant is about 6.3e-28 and the elements reach about 4.8e13, where a fixed 1e-12 would
   // be finer than a double can resolve.
   const Double_t scale = expected.cwiseAbs().maxCoeff();
   for (Int_t i = 0; i < m.GetNrows(); ++i)
      for (Int_t j = 0; j < m.GetNcols(); ++j) EXPECT_NEAR(m(i, j), expected(i, j), 1e-12 * scale) << i << "," << j;
   EXPECT_NEAR(det, original.determinant(), 1e-12 * std::abs(original.determinant()));
}

INSTANTIATE_TEST_SUITE_P(
   Matrices, InvertRegular,
   ::testing::Values(RegularCase{"diagonal", {{2, 0}, {0, 4}}},
                     RegularCase{"needs a row swap", {{0, 1}, {1, 0}}},
                     RegularCase{"badly scaled rows", {{1e-8, 2e-8, 0}, {3, 1, 2}, {1e6, 0, 4e6}}},
                     RegularCase{"symmetric positive definite", {{4, 1, 0.5, 0}, {1, 3, 0, 0.2}, {0.5, 0, 2, 0.1}, {0, 0.2, 0.1, 1}}},
                     RegularCase{"normal matrix of two profiles", {{2.5e-14, 1.1e-14}, {1.1e-14, 3.0e-14}}}),
   CaseName<RegularCase>);

struct SingularCase {
   const char *what;
   std::vector<std::vector<Double_t>> rows;
   // Whether elimination meets a pivot of exactly zero, which adds a message from the
   // decomposition itself. The count is kept as text because it is pasted into the expected
   // message.
   Bool_t zeroPivot;
   const char *count;
};

class InvertSingular : public ::testing::TestWithParam<SingularCase> {};

TEST_P(InvertSingular, ReportsAsTDecompLUAndGivesZeroDeterminant)
{
   TMatrixD m = FromRows(GetParam().rows);
   // Starts away from zero, so the check proves that Invert wrote the determinant.
   Double_t det = 99;
   testing::internal::CaptureStderr();
   m.Invert(&det);
   const std::string err = testing::internal::GetCapturedStderr();
   EXPECT_EQ(det, 0);
   // Compares two truth values, so the message must also be absent when no pivot is exactly zero.
   EXPECT_EQ(err.find("Error in <TDecompLU::DecomposeLUCrout>: matrix is singular\n") != std::string::npos,
             GetParam().zeroPivot)
      << err;
   EXPECT_NE(err.find(std::string("Error in <TDecompLU::InvertLU>: matrix is singular, ") + GetParam().count +
                      " diag elements < tolerance of 2.2204e-16\n"),
             std::string::npos)
      << err;
}

// An exact zero pivot goes with a count of 0. Pivots that are merely tiny are counted: 1e-20 twice
// gives 2, and 1e-17 next to 1 gives 1.
INSTANTIATE_TEST_SUITE_P(Matrices, InvertSingular,
                         ::testing::Values(SingularCase{"equal rows", {{1, 1}, {1, 1}}, kTRUE, "0"},
                                           SingularCase{"zero matrix", {{0, 0}, {0, 0}}, kTRUE, "0"},
                                           SingularCase{"uniformly tiny", {{1e-20, 0}, {0, 1e-20}}, kFALSE, "2"},
                                           SingularCase{"tiny pivot", {{1, 0}, {0, 1e-17}}, kFALSE, "1"}),
                         CaseName<SingularCase>);

TEST(TMatrixT, SingularMatrixKeepsItsFactors)
{
   // The multiplier is 1 / 2 = 0.5 and the last pivot 2 - 0.5 * 4 = 0, all exact in binary.
   TMatrixD m = FromRows({{2, 4}, {1, 2}});
   testing::internal::CaptureStderr();
   m.Invert();
   testing::internal::GetCapturedStderr();
   // L = [[1, 0], [0.5, 1]], U = [[2, 4], [0, 0]] packed in place
   EXPECT_DOUBLE_EQ(m(0, 0), 2);
   EXPECT_DOUBLE_EQ(m(0, 1), 4);
   EXPECT_DOUBLE_EQ(m(1, 0), 0.5);
   EXPECT_DOUBLE_EQ(m(1, 1), 0);
}

TEST(TMatrixT, NonSquareIsRefused)
{
   TMatrixD m(2, 3);
   m(0, 0) = 1;
   testing::internal::CaptureStderr();
   m.Invert();
   EXPECT_NE(testing::internal::GetCapturedStderr().find("Error in <TDecompLU::InvertLU>: matrix should be square"),
             std::string::npos);
   EXPECT_DOUBLE_EQ(m(0, 0), 1);
}

TEST(TMatrixT, StartsAtZeroAndStoresRowByRow)
{
   TMatrixD m(2, 3);
   EXPECT_EQ(m.GetNrows(), 2);
   EXPECT_EQ(m.GetNcols(), 3);
   EXPECT_EQ(m.GetNoElements(), 6);
   EXPECT_DOUBLE_EQ(m(1, 2), 0);
   m(0, 1) = 5;
   m(1, 0) = 7;
   // Element (i, j) sits at i * 3 + j, so (0, 1) is at 1 and (1, 0) at 3.
   EXPECT_DOUBLE_EQ(m.GetMatrixArray()[1], 5);
   EXPECT_DOUBLE_EQ(m.GetMatrixArray()[3], 7);
}

TEST(TMatrixT, OutOfRangeElementIsNaNWithAnError)
{
   const TMatrixD m(2, 2);
   testing::internal::CaptureStderr();
   // Row 2 is the first one outside, as the upper bound named in the message is exclusive.
   EXPECT_TRUE(std::isnan(m(2, 0)));
   EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "Error in <TMatrixT<double>::operator()>: Request row(2) outside matrix range of 0 - 2"),
             std::string::npos);
}

} // namespace
