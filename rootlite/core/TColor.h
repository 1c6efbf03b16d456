// A colour of the framework's colour table: an index, its RGB and HLS
// components and its opacity. The table holds ROOT's basic colours (0-50),
// the hue scan (51-100), the named colour wheel (kRed = 632 ... kGray+3 =
// 923) and ROOT's default palette (kBird); colours made later take the
// next free index. The palette of the COL and Z options lives here too.
#ifndef ROOT_TColor
#define ROOT_TColor

#include "TNamed.h"

#include <vector>

class TColor : public TNamed {
   friend class TMemberReader; // sets the members read back from a file
public:
   // ROOT's numbered palettes used here (TColor::SetPalette).
   enum EColorPalette { kDeepSea = 51, kGreyScale = 52, kDarkBodyRadiator = 53, kBlueYellow = 54, kRainBow = 55,
                        kInvertedDarkBodyRadiator = 56, kBird = 57 };

   TColor();
   // A colour at a given index; an index already defined keeps its colour
   // (with ROOT's warning) and this object is then not entered in the table.
   TColor(Int_t color, Float_t r, Float_t g, Float_t b, const char *name = "", Float_t a = 1);
   // A colour at the next free index, as the palettes make them.
   TColor(Float_t r, Float_t g, Float_t b, Float_t a = 1);
   ~TColor() override;
   TColor(const TColor &) = delete;
   TColor &operator=(const TColor &) = delete;

   const char *ClassName() const override { return "TColor"; }

   Int_t GetNumber() const { return fNumber; }
   Float_t GetRed() const { return fRed; }
   Float_t GetGreen() const { return fGreen; }
   Float_t GetBlue() const { return fBlue; }
   Float_t GetHue() const { return fHue; }
   Float_t GetLight() const { return fLight; }
   Float_t GetSaturation() const { return fSaturation; }
   Float_t GetAlpha() const { return fAlpha; }
   void GetRGB(Float_t &r, Float_t &g, Float_t &b) const
   {
      r = fRed;
      g = fGreen;
      b = fBlue;
   }
   void GetHLS(Float_t &h, Float_t &l, Float_t &s) const
   {
      h = fHue;
      l = fLight;
      s = fSaturation;
   }
   // "#rrggbb" (or "#rrggbbaa" when alpha > 0 is asked for and alpha < 1).
   const char *AsHexString() const;
   virtual void SetRGB(Float_t r, Float_t g, Float_t b);
   virtual void SetAlpha(Float_t a) { fAlpha = a; }

   // Colour conversions (hue 0-360, the rest 0-1).
   static void HLStoRGB(Float_t h, Float_t l, Float_t s, Float_t &r, Float_t &g, Float_t &b);
   static void RGBtoHLS(Float_t r, Float_t g, Float_t b, Float_t &h, Float_t &l, Float_t &s);

   // The index of a colour with these components (0-255, or 0-1 for the
   // float form), an existing one within 1/255 per channel or a new one
   // named "#rrggbb" at the highest index + 1.
   static Int_t GetColor(Int_t r, Int_t g, Int_t b, Float_t a = 1);
   static Int_t GetColor(Float_t r, Float_t g, Float_t b, Float_t a = 1);
   static Int_t GetColor(const char *hexcolor);
   // The darker (100+n) and brighter (150+n) companions of colour n <= 50
   // used for 3-D borders, made on first use.
   static Int_t GetColorDark(Int_t color);
   static Int_t GetColorBright(Int_t color);
   static Int_t GetColorTransparent(Int_t color, Float_t a);
   // The next index a new colour would take.
   static Int_t GetFreeColorIndex();

   // Linear gradients between Number stops (positions 0-1 in Stops, colour
   // components 0-1); NColors colours are added to the table, segment by
   // segment. Returns the index of the first colour made (see the notes in
   // the source on how ROOT counts it), or -1 on bad arguments. The new
   // colours become the palette unless setPalette is kFALSE.
   static Int_t CreateGradientColorTable(UInt_t Number, Double_t *Stops, Double_t *Red, Double_t *Green,
                                         Double_t *Blue, UInt_t NColors, Float_t alpha = 1.,
                                         Bool_t setPalette = kTRUE);
   // The palette: ncolors indices taken from colors; without colors, ROOT's
   // predefined palettes (<= 0: the 50-colour pad palette; 1: the hue scan;
   // 51-113: numbered palettes, kBird = 57 the default).
   static void SetPalette(Int_t ncolors, Int_t *colors, Float_t alpha = 1.);
   static Int_t GetColorPalette(Int_t i);
   static Int_t GetNumberOfColors();
   static const std::vector<Int_t> &GetPalette();

   // Makes the table on first use: nothing colour-related happens in a run
   // that paints nothing.
   static void InitializeColors();
   static TColor *GetColorByIndex(Int_t color);
   static Int_t GetHighestIndex();

private:
   void Allocate(Int_t color);

   Int_t fNumber = -1;
   Float_t fRed = 0;
   Float_t fGreen = 0;
   Float_t fBlue = 0;
   Float_t fHue = 0;
   Float_t fLight = 0;
   Float_t fSaturation = 0;
   Float_t fAlpha = 1;
};

#endif
