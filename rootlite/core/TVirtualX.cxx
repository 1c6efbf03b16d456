/*
 * Starts gVirtualX on a static base-class object, which must not be deleted.
 */
#include "TVirtualX.h"

namespace {
TVirtualX gBatchX;
}

TVirtualX *gVirtualX = &gBatchX;
