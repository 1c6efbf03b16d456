/*
 * Implements a dense matrix on top of Eigen storage: element access, resizing, arithmetic,
 * printing, inversion and determinant. Inversion and determinant share one LU factorisation, which
 * works on a row-scaled copy and then undoes the scaling in the pivots, factors and inverse. Bad
 * indices and mismatched sizes are reported through ::Error and the call still returns, so a
 * caller has to check sizes beforehand or inspect the result.
 */
#include "TMatrixT.h"

#include "TError.h"

#include <Eigen/LU>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// ROOT's matrices use DBL_EPSILON as the absolute limit under which an LU
// pivot counts as zero.
constexpr Double_t kLUTolerance = DBL_EPSILON;

// LU decomposition with implicit pivoting: the rows are equilibrated by
// their largest absolute element before Eigen's partial pivoting chooses
// the pivots, which is the pivot choice of ROOT's Crout decomposition.
struct ScaledLU {
   using Matrix_t = ROOT::RootLite::EigenMatrix_t<Double_t>;

   // Factors P S A = L' U', with the row scales on the diagonal of S. For {{2, 4}, {1, 1}} the
   // scales are 0.25 and 1, so the scaled first column is 0.5, 1 and the second row supplies the
   // first pivot. The matrix must be square and not empty, which Invert and Determinant check
   // first.
   explicit ScaledLU(const Matrix_t &a)
   {
      Eigen::VectorXd maxAbs = a.cwiseAbs().rowwise().maxCoeff();
      fScale = Eigen::VectorXd::Ones(a.rows());
      for (Eigen::Index i = 0; i < a.rows(); ++i)
         if (maxAbs(i) > 0) fScale(i) = 1.0 / maxAbs(i); // a zero row stays zero
      fLU.compute(fScale.asDiagonal() * a);
      // The scales move with their rows, so entry j belongs to the row that supplied pivot j; in
      // the example they become 1, 0.25.
      fScaleOfPivotRow = fLU.permutationP() * fScale;
   }

   // Diagonal element j of U for the unscaled matrix.
   Double_t Pivot(Eigen::Index j) const { return fLU.matrixLU()(j, j) / fScaleOfPivotRow(j); }

   // The permutation contributes 1 or -1. In the example the swap gives -1 and the pivots are 1
   // and 0.5 / 0.25 = 2, so the result is -2.
   Double_t Determinant() const
   {
      Double_t det = fLU.permutationP().determinant();
      for (Eigen::Index j = 0; j < fLU.matrixLU().rows(); ++j) det *= Pivot(j);
      return det;
   }

   // L and U of the unscaled row-permuted matrix, packed like ROOT's fLU.
   Matrix_t PackedFactors() const
   {
      Matrix_t f = fLU.matrixLU();
      // U only needs its row divided by that row's scale, while L also takes the scale of column j
      // so that its implied diagonal stays 1. In the example the L' entry 0.5 becomes 0.5 * 1 /
      // 0.25 = 2.
      for (Eigen::Index i = 0; i < f.rows(); ++i)
         for (Eigen::Index j = 0; j < f.cols(); ++j)
            f(i, j) *= (j >= i) ? 1.0 / fScaleOfPivotRow(i) : fScaleOfPivotRow(j) / fScaleOfPivotRow(i);
      return f;
   }

   // (S A)^-1 equals A^-1 S^-1, so the scales multiply from the right, on the columns.
   Matrix_t Inverse() const { return fLU.inverse() * fScale.asDiagonal(); }

   Eigen::PartialPivLU<Matrix_t> fLU;
   Eigen::VectorXd fScale;
   Eigen::VectorXd fScaleOfPivotRow;
};

} // namespace

// One static element serves every bad access, so a stray write lands here instead of in a matrix,
// and a later call resets what an earlier reference sees.
Double_t &ROOT::RootLite::OutOfRangeElement()
{
   static Double_t nan;
   nan = std::numeric_limits<Double_t>::quiet_NaN();
   return nan;
}

template <class Element>
TMatrixT<Element>::TMatrixT(Int_t nrows, Int_t ncols)
   : fMatrix(EigenMatrix_t::Zero(nrows > 0 ? nrows : 0, ncols > 0 ? ncols : 0))
{
}

template <class Element>
Bool_t TMatrixT<Element>::InRange(Int_t rown, Int_t coln) const
{
   if (rown < 0 || rown >= GetNrows()) {
      ::Error("TMatrixT<double>::operator()", "Request row(%d) outside matrix range of %d - %d", rown, 0,
              GetNrows());
      return kFALSE;
   }
   if (coln < 0 || coln >= GetNcols()) {
      ::Error("TMatrixT<double>::operator()", "Request column(%d) outside matrix range of %d - %d", coln, 0,
              GetNcols());
      return kFALSE;
   }
   return kTRUE;
}

template <class Element>
Element TMatrixT<Element>::operator()(Int_t rown, Int_t coln) const
{
   if (!InRange(rown, coln)) return ROOT::RootLite::OutOfRangeElement();
   return fMatrix(rown, coln);
}

template <class Element>
Element &TMatrixT<Element>::operator()(Int_t rown, Int_t coln)
{
   if (!InRange(rown, coln)) return ROOT::RootLite::OutOfRangeElement();
   return fMatrix(rown, coln);
}

// Keeps the overlapping top-left block and fills new elements with zero: {{1, 2}, {3, 4}} resized
// to 2 x 3 becomes {{1, 2, 0}, {3, 4, 0}}. Negative sizes count as 0.
template <class Element>
TMatrixT<Element> &TMatrixT<Element>::ResizeTo(Int_t nrows, Int_t ncols)
{
   fMatrix.conservativeResizeLike(EigenMatrix_t::Zero(nrows > 0 ? nrows : 0, ncols > 0 ? ncols : 0));
   return *this;
}

template <class Element>
TMatrixT<Element> &TMatrixT<Element>::Zero()
{
   fMatrix.setZero();
   return *this;
}

template <class Element>
TMatrixT<Element> &TMatrixT<Element>::UnitMatrix()
{
   fMatrix.setIdentity();
   return *this;
}

// Failures follow TDecompLU::InvertLU: a pivot that is exactly zero stops the
// decomposition, pivots below the tolerance make the matrix singular, and a
// singular matrix is left holding its LU factors with *det = 0.
template <>
TMatrixT<Double_t> &TMatrixT<Double_t>::Invert(Double_t *det)
{
   // Set first, so that the non-square and singular returns both leave 0.
   if (det) *det = 0.0;
   if (GetNrows() != GetNcols()) {
      ::Error("TDecompLU::InvertLU", "matrix should be square");
      return *this;
   }
   if (GetNrows() == 0) {
      if (det) *det = 1.0;
      return *this;
   }

   const ScaledLU lu(fMatrix);
   Int_t nrZeros = 0;
   Bool_t decomposed = kTRUE;
   // The limit is absolute and applies to the unscaled pivots, so a 1 x 1 matrix holding 1e-17 is
   // singular here although its scaled pivot is 1.
   for (Eigen::Index j = 0; j < fMatrix.rows() && decomposed; ++j) {
      const Double_t pivot = lu.Pivot(j);
      if (pivot == 0.0) {
         ::Error("TDecompLU::DecomposeLUCrout", "matrix is singular");
         decomposed = kFALSE;
      } else if (std::abs(pivot) < kLUTolerance) {
         ++nrZeros;
      }
   }
   if (!decomposed || nrZeros > 0) {
      ::Error("TDecompLU::InvertLU", "matrix is singular, %d diag elements < tolerance of %.4e", nrZeros,
              kLUTolerance);
      fMatrix = lu.PackedFactors();
      return *this;
   }

   if (det) *det = lu.Determinant();
   fMatrix = lu.Inverse();
   return *this;
}

// Applies no pivot tolerance, so a tiny determinant is returned as computed where Invert would
// report 0.
template <>
Double_t TMatrixT<Double_t>::Determinant() const
{
   if (GetNrows() != GetNcols()) {
      ::Error("TDecompLU::TDecompLU(const TMatrixD &", "matrix should be square");
      return 0.0;
   }
   if (GetNrows() == 0) return 1.0;
   return ScaledLU(fMatrix).Determinant();
}

template <class Element>
TMatrixT<Element> &TMatrixT<Element>::operator*=(Element val)
{
   fMatrix *= val;
   return *this;
}

template <class Element>
TMatrixT<Element> &TMatrixT<Element>::operator+=(const TMatrixT &source)
{
   if (source.GetNrows() != GetNrows() || source.GetNcols() != GetNcols()) {
      ::Error("TMatrixT<double>::operator+=(const TMatrixT &)", "matrices not compatible");
      return *this;
   }
   fMatrix += source.fMatrix;
   return *this;
}

template <class Element>
TMatrixT<Element> &TMatrixT<Element>::operator-=(const TMatrixT &source)
{
   if (source.GetNrows() != GetNrows() || source.GetNcols() != GetNcols()) {
      ::Error("TMatrixT<double>::operator-=(const TMatrixT &)", "matrices not compatible");
      return *this;
   }
   fMatrix -= source.fMatrix;
   return *this;
}

template <class Element>
void TMatrixT<Element>::Print(Option_t *) const
{
   std::printf("\n%dx%d matrix is as follows\n", GetNrows(), GetNcols());
   for (Int_t i = 0; i < GetNrows(); ++i) {
      std::printf("%4d |", i);
      for (Int_t j = 0; j < GetNcols(); ++j) std::printf(" %11.4g", fMatrix(i, j));
      std::printf("\n");
   }
}

// Incompatible sizes give an empty 0 x 0 matrix, unlike the sum and difference below, which then
// return a copy of a.
template <class Element>
TMatrixT<Element> operator*(const TMatrixT<Element> &a, const TMatrixT<Element> &b)
{
   if (a.GetNcols() != b.GetNrows()) {
      ::Error("operator*(const TMatrixT &,const TMatrixT &)", "matrices not compatible");
      return TMatrixT<Element>();
   }
   return TMatrixT<Element>(typename TMatrixT<Element>::EigenMatrix_t(a.GetEigen() * b.GetEigen()));
}

template <class Element>
TMatrixT<Element> operator+(const TMatrixT<Element> &a, const TMatrixT<Element> &b)
{
   TMatrixT<Element> sum(a);
   sum += b;
   return sum;
}

template <class Element>
TMatrixT<Element> operator-(const TMatrixT<Element> &a, const TMatrixT<Element> &b)
{
   TMatrixT<Element> diff(a);
   diff -= b;
   return diff;
}

// The template bodies are visible only in this source file, so other element types would not link.
// The free operators need their own lines because instantiating the class does not cover them.
template class TMatrixT<Double_t>;
template TMatrixT<Double_t> operator*(const TMatrixT<Double_t> &, const TMatrixT<Double_t> &);
template TMatrixT<Double_t> operator+(const TMatrixT<Double_t> &, const TMatrixT<Double_t> &);
template TMatrixT<Double_t> operator-(const TMatrixT<Double_t> &, const TMatrixT<Double_t> &);
