// Dense real vector with ROOT's interface, stored in an Eigen vector.
#ifndef ROOT_TVectorT
#define ROOT_TVectorT

#include "TMatrixT.h"

template <class Element>
class TVectorT {
public:
   using EigenVector_t = ROOT::RootLite::EigenVector_t<Element>;

   TVectorT() = default;
   // Elements start at zero, as in ROOT.
   explicit TVectorT(Int_t n);
   TVectorT(Int_t n, const Element *elements);
   // rootlite extension: a vector holding a copy of an Eigen vector.
   explicit TVectorT(const EigenVector_t &v) : fVector(v) {}

   Int_t GetNrows() const { return Int_t(fVector.size()); }
   Int_t GetNoElements() const { return Int_t(fVector.size()); }
   Int_t GetLwb() const { return 0; }
   Int_t GetUpb() const { return GetNrows() - 1; }
   Bool_t IsValid() const { return kTRUE; }

   // Out-of-range indices report an error and yield NaN, as ROOT does.
   Element operator()(Int_t index) const;
   Element &operator()(Int_t index);
   Element operator[](Int_t index) const { return (*this)(index); }
   Element &operator[](Int_t index) { return (*this)(index); }

   const Element *GetMatrixArray() const { return fVector.data(); }
   Element *GetMatrixArray() { return fVector.data(); }

   TVectorT &ResizeTo(Int_t n);
   TVectorT &Zero();

   // v = a * v; a may be rectangular, v then takes a's number of rows.
   // A matrix whose columns do not match v leaves v unchanged.
   TVectorT &operator*=(const TMatrixT<Element> &a);
   TVectorT &operator*=(Element val);
   TVectorT &operator+=(const TVectorT &source);
   TVectorT &operator-=(const TVectorT &source);

   Element Norm2Sqr() const { return fVector.squaredNorm(); }
   Element Sum() const { return fVector.sum(); }

   void Print(Option_t *option = "") const;

   // rootlite extension: the Eigen vector itself.
   const EigenVector_t &GetEigen() const { return fVector; }
   EigenVector_t &GetEigen() { return fVector; }

private:
   EigenVector_t fVector;
};

template <class Element>
TVectorT<Element> operator*(const TMatrixT<Element> &a, const TVectorT<Element> &source);
template <class Element>
Element operator*(const TVectorT<Element> &v1, const TVectorT<Element> &v2);

#endif
