// Basic type names of the framework, with ROOT's spellings and sizes.
#ifndef ROOT_RtypesCore
#define ROOT_RtypesCore

#include <cstddef>

// Gives the built-in types fixed names that the other headers use in their signatures.
typedef char Char_t;
typedef unsigned char UChar_t;
typedef short Short_t;
typedef unsigned short UShort_t;
typedef int Int_t;
typedef unsigned int UInt_t;
typedef int Ssiz_t;
// The width follows the platform: 8 bytes on 64-bit Linux, 4 on Windows; Long64_t has at least 64
// bits on both.
typedef long Long_t;
typedef unsigned long ULong_t;
typedef long long Long64_t;
typedef unsigned long long ULong64_t;
typedef float Float_t;
typedef double Double_t;
typedef bool Bool_t;
typedef unsigned char Byte_t;
// Already const, so Option_t * is a const char *.
typedef const char Option_t;
typedef short Version_t;
typedef short Color_t;
typedef short Style_t;
typedef short Width_t;
typedef short Font_t;
typedef float Size_t;
typedef float Angle_t;
typedef double Axis_t;
typedef double Stat_t;

constexpr Bool_t kTRUE = true;
constexpr Bool_t kFALSE = false;
constexpr Int_t kMaxInt = 2147483647;
constexpr Ssiz_t kNPOS = -1;

#define R__EXTERN extern

#endif
