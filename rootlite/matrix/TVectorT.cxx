/*
 * Implements a dense vector on top of Eigen storage, with element access, resizing, arithmetic,
 * the matrix-vector product, the dot product and printing. Compound operators change the vector in
 * place, and the matrix-vector product is built on one of them. Mismatched sizes are reported
 * through ::Error and leave the operands as they were.
 */
#include "TVectorT.h"

#include "TError.h"

#include <cstdio>

template <class Element>
TVectorT<Element>::TVectorT(Int_t n) : fVector(EigenVector_t::Zero(n > 0 ? n : 0))
{
}

// Delegating to the sizing constructor zeroes the elements first, so a null pointer gives a zero
// vector. Otherwise elements must hold at least n values.
template <class Element>
TVectorT<Element>::TVectorT(Int_t n, const Element *elements) : TVectorT(n)
{
   if (elements)
      for (Int_t i = 0; i < GetNrows(); ++i) fVector(i) = elements[i];
}

template <class Element>
Element TVectorT<Element>::operator()(Int_t index) const
{
   if (index < 0 || index >= GetNrows()) {
      ::Error("TVectorT<double>::operator()", "Request index(%d) outside vector range of %d - %d", index, 0,
              GetNrows());
      return ROOT::RootLite::OutOfRangeElement();
   }
   return fVector(index);
}

// Bad indices share the matrix classes' static NaN element, so writing through the returned
// reference does not touch this vector.
template <class Element>
Element &TVectorT<Element>::operator()(Int_t index)
{
   if (index < 0 || index >= GetNrows()) {
      ::Error("TVectorT<double>::operator()", "Request index(%d) outside vector range of %d - %d", index, 0,
              GetNrows());
      return ROOT::RootLite::OutOfRangeElement();
   }
   return fVector(index);
}

// Keeps the leading elements and fills new ones with zero: {1, 2, 3} becomes {1, 2, 3, 0, 0} for n
// = 5 and {1, 2} for n = 2.
template <class Element>
TVectorT<Element> &TVectorT<Element>::ResizeTo(Int_t n)
{
   fVector.conservativeResizeLike(EigenVector_t::Zero(n > 0 ? n : 0));
   return *this;
}

template <class Element>
TVectorT<Element> &TVectorT<Element>::Zero()
{
   fVector.setZero();
   return *this;
}

template <class Element>
TVectorT<Element> &TVectorT<Element>::operator*=(const TMatrixT<Element> &a)
{
   // Only the inner dimension has to match; a 3 x 2 matrix turns a vector of 2 elements into one
   // of 3.
   if (a.GetNcols() != GetNrows()) {
      ::Error("TVectorT<double>::operator*=(const TMatrixT &)", "vector and matrix incompatible");
      return *this;
   }
   // Eigen evaluates a product into a temporary, so the aliasing is safe.
   fVector = a.GetEigen() * fVector;
   return *this;
}

template <class Element>
TVectorT<Element> &TVectorT<Element>::operator*=(Element val)
{
   fVector *= val;
   return *this;
}

template <class Element>
TVectorT<Element> &TVectorT<Element>::operator+=(const TVectorT &source)
{
   if (source.GetNrows() != GetNrows()) {
      ::Error("TVectorT<double>::operator+=(const TVectorT<Element> &)", "vector's not compatible");
      return *this;
   }
   fVector += source.fVector;
   return *this;
}

template <class Element>
TVectorT<Element> &TVectorT<Element>::operator-=(const TVectorT &source)
{
   if (source.GetNrows() != GetNrows()) {
      ::Error("TVectorT<double>::operator-=(const TVectorT<Element> &)", "vector's not compatible");
      return *this;
   }
   fVector -= source.fVector;
   return *this;
}

template <class Element>
void TVectorT<Element>::Print(Option_t *) const
{
   std::printf("\nVector (%d)  is as follows\n\n", GetNrows());
   for (Int_t i = 0; i < GetNrows(); ++i) std::printf("%4d |%11.4g\n", i, fVector(i));
}

// Works on a copy, so source is untouched. On a mismatch the result is that unchanged copy, with
// source's length and not a's number of rows.
template <class Element>
TVectorT<Element> operator*(const TMatrixT<Element> &a, const TVectorT<Element> &source)
{
   TVectorT<Element> target(source);
   target *= a;
   return target;
}

// A mismatch returns 0, which the value alone cannot tell from the product of orthogonal vectors.
template <class Element>
Element operator*(const TVectorT<Element> &v1, const TVectorT<Element> &v2)
{
   if (v1.GetNrows() != v2.GetNrows()) {
      ::Error("operator*(const TVectorT<Element> &,const TVectorT<Element> &)", "vector's are incompatible");
      return 0;
   }
   return v1.GetEigen().dot(v2.GetEigen());
}

// Only double is instantiated, and both free operators are listed because the class instantiation
// leaves them out.
template class TVectorT<Double_t>;
template TVectorT<Double_t> operator*(const TMatrixT<Double_t> &, const TVectorT<Double_t> &);
template Double_t operator*(const TVectorT<Double_t> &, const TVectorT<Double_t> &);
