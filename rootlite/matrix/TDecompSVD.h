// Singular value decomposition A = U diag(sig) V^T of an m x n matrix with
// m >= n (a matrix with fewer rows gets rows of zeros added, as ROOT asks
// of its users). Solve gives the least-squares solution of A x = b and
// ignores the singular values below tol times the largest, so that a
// rank-deficient system gets its minimum-norm solution. A matrix that cannot
// be decomposed (a non-finite element) sets kSingular, after which
// Decompose and Solve return false.
#ifndef ROOT_TDecompSVD
#define ROOT_TDecompSVD

#include "TMatrixD.h"
#include "TObject.h"
#include "TVectorD.h"

class TDecompSVD : public TObject {
public:
   enum EMatrixStatusBits { kMatrixSet = BIT(17), kDecomposed = BIT(18), kSingular = BIT(21) };

   TDecompSVD() = default;
   TDecompSVD(const TMatrixD &a, Double_t tol = 0.0);

   const char *ClassName() const override { return "TDecompSVD"; }

   Int_t GetNrows() const { return fNrows; }
   Int_t GetNcols() const { return fNcols; }
   Double_t GetTol() const { return fTol; }
   Double_t SetTol(Double_t tol);
   const TVectorD &GetSig();
   const TMatrixD &GetU();
   const TMatrixD &GetV();
   // Largest over smallest singular value; -1 when not decomposed.
   Double_t Condition();

   void SetMatrix(const TMatrixD &a);
   virtual Bool_t Decompose();
   // b (m elements) is replaced by the solution, in its first n elements.
   virtual Bool_t Solve(TVectorD &b);

private:
   void ComputeVectors();

   TMatrixD fA;
   TMatrixD fU;
   TMatrixD fV;
   TVectorD fSig;
   Int_t fNrows = 0;
   Int_t fNcols = 0;
   Double_t fTol = 2.2204460492503131e-16;
};

#endif
