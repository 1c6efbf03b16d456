/*
 * Stores the pointer behind gPad, nulled when that pad is destroyed.
 */
#include "TVirtualPad.h"

TVirtualPad::~TVirtualPad()
{
   if (Pad() == this) Pad() = nullptr;
}

TVirtualPad *&TVirtualPad::Pad()
{
   static TVirtualPad *current = nullptr;
   return current;
}
