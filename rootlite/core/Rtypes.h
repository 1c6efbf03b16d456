// Framework-wide types, the colour enumeration and the class macros.
#ifndef ROOT_Rtypes
#define ROOT_Rtypes

#include "RtypesCore.h"

#define BIT(n) (1ULL << (n))
#define SETBIT(n, i) ((n) |= BIT(i))
#define CLRBIT(n, i) ((n) &= ~BIT(i))
#define TESTBIT(n, i) ((Bool_t)(((n) & BIT(i)) != 0))

typedef void (*VoidFuncPtr_t)();

// Colour indices of the basic palette and the named colour wheels.
enum EColor {
   kWhite = 0, kBlack = 1, kGray = 920, kRed = 632, kGreen = 416, kBlue = 600,
   kYellow = 400, kMagenta = 616, kCyan = 432, kOrange = 800, kSpring = 820,
   kTeal = 840, kAzure = 860, kViolet = 880, kPink = 900
};

enum ELineStyle { kSolid = 1, kDashed = 2, kDotted = 3, kDashDotted = 4 };

enum EMarkerStyle {
   kDot = 1, kPlus = 2, kStar = 3, kCircle = 4, kMultiply = 5, kFullDotSmall = 6,
   kFullDotMedium = 7, kFullDotLarge = 8, kFullCircle = 20, kFullSquare = 21,
   kFullTriangleUp = 22, kFullTriangleDown = 23, kOpenCircle = 24, kOpenSquare = 25
};

// The dictionary macros of ROOT generate I/O code; this framework has no
// object I/O, so they only give the class its name.
#define ClassDef(name, id)                                                   \
public:                                                                      \
   static const char *Class_Name() { return #name; }                         \
   const char *ClassName() const override { return #name; }                  \
private:

#define ClassDefOverride(name, id) ClassDef(name, id)
#define ClassImp(name)

#endif
