// The double precision dense matrix.
#ifndef ROOT_TMatrixD
#define ROOT_TMatrixD

#include "TMatrixT.h"

typedef TMatrixT<Double_t> TMatrixD;

#endif
