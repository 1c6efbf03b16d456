// The double precision dense vector.
#ifndef ROOT_TVectorD
#define ROOT_TVectorD

#include "TVectorT.h"

typedef TVectorT<Double_t> TVectorD;

#endif
