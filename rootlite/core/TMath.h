// Mathematical constants and functions of the framework.
#ifndef ROOT_TMath
#define ROOT_TMath

#include "RtypesCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TMath {

constexpr Double_t Pi() { return 3.14159265358979323846; }
constexpr Double_t TwoPi() { return 2.0 * Pi(); }
constexpr Double_t E() { return 2.71828182845904523536; }

template <typename T> inline T Abs(T d) { return d < 0 ? -d : d; }
// Comparisons with NaN are false, so Min and Max then return b: Min(NaN, 1) is 1, but Min(1, NaN)
// is NaN.
template <typename T> inline T Min(T a, T b) { return a <= b ? a : b; }
template <typename T> inline T Max(T a, T b) { return a >= b ? a : b; }
inline Double_t Sqrt(Double_t x) { return std::sqrt(x); }
inline Double_t Exp(Double_t x) { return std::exp(x); }
inline Double_t Log(Double_t x) { return std::log(x); }
inline Double_t Log10(Double_t x) { return std::log10(x); }
inline Double_t Power(Double_t x, Double_t y) { return std::pow(x, y); }
inline Double_t Sq(Double_t x) { return x * x; }
inline Double_t Floor(Double_t x) { return std::floor(x); }
inline Double_t Ceil(Double_t x) { return std::ceil(x); }
// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The result must fit in Int_t.
template <typename T> inline Int_t Nint(T x) { return (Int_t)std::lround(x); }
inline Bool_t IsNaN(Double_t x) { return std::isnan(x); }
inline Bool_t Finite(Double_t x) { return std::isfinite(x); }
inline Double_t Infinity() { return std::numeric_limits<Double_t>::infinity(); }
inline Double_t QuietNaN() { return std::numeric_limits<Double_t>::quiet_NaN(); }
// Takes the magnitude of a and the sign of b, with zero counting as positive: Sign(3, -2) is -3
// and Sign(-3, 0) is 3.
template <typename T> inline T Sign(T a, T b) { return b >= 0 ? Abs(a) : -Abs(a); }

// The largest of the first n elements (n must be positive, as in ROOT).
template <typename T> inline T MaxElement(Long64_t n, const T *a) { return *std::max_element(a, a + n); }
// Here too n must be positive, since the position found is dereferenced at once.
template <typename T> inline T MinElement(Long64_t n, const T *a) { return *std::min_element(a, a + n); }
template <typename T> inline Long64_t LocMax(Long64_t n, const T *a)
{
   // Without elements there is no index, hence -1. Among equal maxima the first wins: {1, 5, 5}
   // gives 1.
   if (n <= 0 || !a) return -1;
   return std::max_element(a, a + n) - a;
}
template <typename T> inline Long64_t LocMin(Long64_t n, const T *a)
{
   if (n <= 0 || !a) return -1;
   return std::min_element(a, a + n) - a;
}

inline Double_t Gaus(Double_t x, Double_t mean = 0, Double_t sigma = 1, Bool_t norm = kFALSE)
{
   // A zero width would divide by zero below, so a fixed large value is returned instead.
   if (sigma == 0) return 1.e30;
   Double_t arg = (x - mean) / sigma;
   // At 39 sigma the exponent is -760.5, and its exponential is already too small for a double, so
   // 0 loses nothing.
   if (arg < -39.0 || arg > 39.0) return 0.0;
   Double_t res = std::exp(-0.5 * arg * arg);
   // For x = 2 and the default mean and sigma, res is exp(-2) = 0.1353; with norm it becomes about
   // 0.0540.
   return norm ? res / (2.50662827463100024 * sigma) : res;
}

} // namespace TMath

#endif
