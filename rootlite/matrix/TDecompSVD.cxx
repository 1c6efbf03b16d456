/*
 * Splits a matrix with at least as many rows as columns into singular values and vectors, and
 * solves least-squares problems with them. The work is put off until needed: SetMatrix only stores
 * the matrix, Decompose finds the singular values, and ComputeVectors adds U and V. Status bits
 * and the sizes of fU and fV record how far this has gone, so a new matrix has to come in through
 * SetMatrix, which resets them.
 */
#include "TDecompSVD.h"

#include <Eigen/SVD>

#include <limits>

TDecompSVD::TDecompSVD(const TMatrixD &a, Double_t tol)
{
   if (tol > 0) fTol = tol;
   SetMatrix(a);
}

void TDecompSVD::SetMatrix(const TMatrixD &a)
{
   ResetBit(kMatrixSet | kDecomposed | kSingular);
   fU.ResizeTo(0, 0);
   fV.ResizeTo(0, 0);
   fSig.ResizeTo(0);
   // Returning here leaves kMatrixSet clear, so a later Decompose fails instead of using the
   // matrix stored before.
   if (a.GetNrows() < a.GetNcols()) {
      Error("TDecompSVD(const TMatrixD &", "matrix rows should be >= columns");
      return;
   }
   fA = a;
   fNrows = a.GetNrows();
   fNcols = a.GetNcols();
   SetBit(kMatrixSet);
}

Double_t TDecompSVD::SetTol(Double_t tol)
{
   const Double_t old = fTol;
   fTol = tol;
   return old;
}

Bool_t TDecompSVD::Decompose()
{
   if (TestBit(kDecomposed)) return kTRUE;
   if (TestBit(kSingular)) return kFALSE;
   if (!TestBit(kMatrixSet)) {
      Error("Decompose()", "Matrix has not been set");
      return kFALSE;
   }
   // Jacobi rotations: slow for large matrices, but accurate down to the
   // smallest singular values, which decide the rank of a fit. The singular
   // vectors are computed only when asked for (a rank check needs none).
   Eigen::JacobiSVD<Eigen::MatrixXd> svd(fA.GetEigen());
   // A non-finite element leaves the singular values unset.
   if (svd.info() != Eigen::Success) {
      Error("Decompose()", "matrix holds a non-finite element");
      SetBit(kSingular);
      return kFALSE;
   }
   fSig = TVectorD(svd.singularValues());
   SetBit(kDecomposed);
   return kTRUE;
}

void TDecompSVD::ComputeVectors()
{
   // SetMatrix empties both matrices, so matching row counts mean the vectors belong to the
   // current matrix.
   if (fU.GetNrows() == fNrows && fV.GetNrows() == fNcols) return;
   Eigen::JacobiSVD<Eigen::MatrixXd> svd(fA.GetEigen(), Eigen::ComputeFullU | Eigen::ComputeThinV);
   fU = TMatrixD(svd.matrixU());
   fV = TMatrixD(svd.matrixV());
   fSig = TVectorD(svd.singularValues());
}

const TVectorD &TDecompSVD::GetSig()
{
   Decompose();
   return fSig;
}

const TMatrixD &TDecompSVD::GetU()
{
   if (Decompose()) ComputeVectors();
   return fU;
}

const TMatrixD &TDecompSVD::GetV()
{
   if (Decompose()) ComputeVectors();
   return fV;
}

Double_t TDecompSVD::Condition()
{
   // -1 stands for a failed decomposition or a matrix without columns. Eigen sorts singular values
   // in decreasing order, so the first is the largest and the last the smallest.
   if (!Decompose() || fNcols == 0) return -1;
   const Double_t smallest = fSig(fNcols - 1);
   if (smallest == 0) return std::numeric_limits<Double_t>::infinity();
   return fSig(0) / smallest;
}

Bool_t TDecompSVD::Solve(TVectorD &b)
{
   if (!Decompose()) return kFALSE;
   ComputeVectors();
   if (b.GetNrows() != fNrows) {
      Error("Solve(TVectorD &", "vector and matrix incompatible");
      return kFALSE;
   }
   const auto &u = fU.GetEigen();
   const auto &v = fV.GetEigen();
   const auto &rhs = b.GetEigen();
   const Double_t threshold = fNcols > 0 ? fSig(0) * fTol : 0;

   Eigen::VectorXd projected = Eigen::VectorXd::Zero(fNcols);
   // Directions at or below the threshold keep a zero coefficient instead of being divided by a
   // tiny value: with singular values 4 and 0.001 and fTol 0.01, the threshold is 0.04 and the
   // second is dropped.
   for (Int_t i = 0; i < fNcols; ++i)
      if (fSig(i) > threshold) projected(i) = u.col(i).dot(rhs) / fSig(i);
   const Eigen::VectorXd x = v * projected;

   // b keeps its length: for a 3 by 2 matrix the solution fills b(0) and b(1), and b(2) becomes 0.
   for (Int_t i = 0; i < fNrows; ++i) b(i) = i < fNcols ? x(i) : 0.0;
   return kTRUE;
}
