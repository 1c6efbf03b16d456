/*
 * Multiplies vectors by matrices in place, alone and after an inversion, and checks the refusal of
 * unequal sizes and the access to elements. The product has one element per matrix row, so the
 * vector's length can change.
 */
#include "TMatrixD.h"
#include "TVectorD.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TVectorT, TimesEqualsMatrixReplacesVByAv)
{
   TMatrixD a(2, 3);
   const Double_t elements[] = {1, 2, 3, 4, 5, 6};
   for (Int_t k = 0; k < 6; ++k) a(k / 3, k % 3) = elements[k];
   TVectorD v(3);
   v(0) = 1;
   v(1) = 0;
   v(2) = -1;
   // Row by row: 1 * 1 - 3 * 1 = -2 and 4 * 1 - 6 * 1 = -2; three elements become two.
   v *= a;
   ASSERT_EQ(v.GetNrows(), 2);
   EXPECT_DOUBLE_EQ(v(0), -2);
   EXPECT_DOUBLE_EQ(v(1), -2);
}

TEST(TVectorT, SolvesWithTheInverse)
{
   TMatrixD m(2, 2);
   m(0, 0) = 3;
   m(0, 1) = 1;
   m(1, 0) = 1;
   m(1, 1) = 2;
   TVectorD v(2);
   v(0) = 9;
   v(1) = 8;
   // The inverse is {{2, -1}, {-1, 3}} / 5, giving (18 - 8) / 5 = 2 and (-9 + 24) / 5 = 3.
   m.Invert();
   v *= m;
   EXPECT_NEAR(v(0), 2, 1e-14);
   EXPECT_NEAR(v(1), 3, 1e-14);
}

TEST(TVectorT, IncompatibleMatrixLeavesVUnchanged)
{
   TMatrixD a(2, 2);
   TVectorD v(3);
   v(1) = 4;
   testing::internal::CaptureStderr();
   v *= a;
   EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "Error in <TVectorT<double>::operator*=(const TMatrixT &)>: vector and matrix incompatible"),
             std::string::npos);
   EXPECT_EQ(v.GetNrows(), 3);
   EXPECT_DOUBLE_EQ(v(1), 4);
}

TEST(TVectorT, ElementAccess)
{
   TVectorD v(4);
   EXPECT_DOUBLE_EQ(v(3), 0);
   v[2] = 1.5;
   EXPECT_DOUBLE_EQ(v.GetMatrixArray()[2], 1.5);
   testing::internal::CaptureStderr();
   EXPECT_TRUE(std::isnan(v(4)));
   EXPECT_NE(testing::internal::GetCapturedStderr().find("Request index(4) outside vector range of 0 - 4"),
             std::string::npos);
}

} // namespace
