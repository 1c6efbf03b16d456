// Shared definitions of the dense matrix classes.
#ifndef ROOT_TMatrixTBase
#define ROOT_TMatrixTBase

#include "RtypesCore.h"

#include <Eigen/Core>

template <class Element> class TMatrixT;
template <class Element> class TVectorT;

namespace ROOT {
namespace RootLite {
// Elements are stored row by row, as ROOT's GetMatrixArray exposes them.
template <class Element>
using EigenMatrix_t = Eigen::Matrix<Element, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
template <class Element>
using EigenVector_t = Eigen::Matrix<Element, Eigen::Dynamic, 1>;
// What an access outside a matrix or vector answers: NaN, set again at
// every call since the caller may write through the reference.
Double_t &OutOfRangeElement();
} // namespace RootLite
} // namespace ROOT

#endif
