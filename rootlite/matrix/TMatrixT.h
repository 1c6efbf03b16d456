// Dense real matrix with ROOT's interface, stored in an Eigen matrix.
#ifndef ROOT_TMatrixT
#define ROOT_TMatrixT

#include "TMatrixTBase.h"

template <class Element>
class TMatrixT {
public:
   using EigenMatrix_t = ROOT::RootLite::EigenMatrix_t<Element>;

   TMatrixT() = default;
   // Elements start at zero, as in ROOT.
   TMatrixT(Int_t nrows, Int_t ncols);
   // rootlite extension: a matrix holding a copy of an Eigen matrix.
   explicit TMatrixT(const EigenMatrix_t &m) : fMatrix(m) {}

   Int_t GetNrows() const { return Int_t(fMatrix.rows()); }
   Int_t GetNcols() const { return Int_t(fMatrix.cols()); }
   Int_t GetNoElements() const { return Int_t(fMatrix.size()); }
   Int_t GetRowLwb() const { return 0; }
   Int_t GetColLwb() const { return 0; }
   Int_t GetRowUpb() const { return GetNrows() - 1; }
   Int_t GetColUpb() const { return GetNcols() - 1; }
   Bool_t IsValid() const { return kTRUE; }

   // Out-of-range indices report an error and yield NaN, as ROOT does.
   Element operator()(Int_t rown, Int_t coln) const;
   Element &operator()(Int_t rown, Int_t coln);

   // Row-major storage of all elements.
   const Element *GetMatrixArray() const { return fMatrix.data(); }
   Element *GetMatrixArray() { return fMatrix.data(); }

   TMatrixT &ResizeTo(Int_t nrows, Int_t ncols);
   TMatrixT &Zero();
   TMatrixT &UnitMatrix();

   // In-place inversion by LU decomposition with implicit (row-scaled)
   // partial pivoting; det receives the determinant, 0 when singular.
   TMatrixT &Invert(Double_t *det = nullptr);
   Double_t Determinant() const;

   // Largest sum of absolute values of a row (NormInf) or a column (Norm1).
   Element RowNorm() const { return GetNoElements() ? fMatrix.cwiseAbs().rowwise().sum().maxCoeff() : Element(0); }
   Element ColNorm() const { return GetNoElements() ? fMatrix.cwiseAbs().colwise().sum().maxCoeff() : Element(0); }
   Element NormInf() const { return RowNorm(); }
   Element Norm1() const { return ColNorm(); }

   TMatrixT &operator*=(Element val);
   TMatrixT &operator+=(const TMatrixT &source);
   TMatrixT &operator-=(const TMatrixT &source);

   void Print(Option_t *option = "") const;

   // rootlite extension: the Eigen matrix itself, for callers that need one
   // of Eigen's decompositions.
   const EigenMatrix_t &GetEigen() const { return fMatrix; }
   EigenMatrix_t &GetEigen() { return fMatrix; }

private:
   Bool_t InRange(Int_t rown, Int_t coln) const;

   EigenMatrix_t fMatrix;
};

template <class Element>
TMatrixT<Element> operator*(const TMatrixT<Element> &a, const TMatrixT<Element> &b);
template <class Element>
TMatrixT<Element> operator+(const TMatrixT<Element> &a, const TMatrixT<Element> &b);
template <class Element>
TMatrixT<Element> operator-(const TMatrixT<Element> &a, const TMatrixT<Element> &b);

#endif
