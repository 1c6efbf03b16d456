// Text attributes: alignment (10*horizontal + vertical), angle, colour,
// font (10*family + precision) and size (fraction of the pad height).
#ifndef ROOT_TAttText
#define ROOT_TAttText

#include "Rtypes.h"

// Keeps the text settings as plain values behind virtual getters and setters, which do no range
// checks. The default constructor takes them from the current style, the five-argument one from
// its arguments alone, and ResetAttText returns to fixed built-in values.
class TAttText {
public:
   TAttText();
   TAttText(Int_t align, Float_t angle, Color_t color, Style_t font, Float_t tsize)
      : fTextAngle(angle), fTextSize(tsize), fTextAlign(align), fTextColor(color), fTextFont(font)
   {
   }
   virtual ~TAttText() = default;

   void Copy(TAttText &atttext) const;
   virtual Short_t GetTextAlign() const { return fTextAlign; }
   virtual Float_t GetTextAngle() const { return fTextAngle; }
   virtual Color_t GetTextColor() const { return fTextColor; }
   virtual Font_t GetTextFont() const { return fTextFont; }
   virtual Float_t GetTextSize() const { return fTextSize; }
   virtual void ResetAttText(Option_t *toption = "");
   virtual void SetTextAttributes() {}
   // The default 11 splits into horizontal 1 and vertical 1.
   virtual void SetTextAlign(Short_t align = 11) { fTextAlign = align; }
   virtual void SetTextAngle(Float_t tangle = 0) { fTextAngle = tangle; }
   virtual void SetTextColor(Color_t tcolor = 1) { fTextColor = tcolor; }
   virtual void SetTextFont(Font_t tfont = 62) { fTextFont = tfont; }
   virtual void SetTextSize(Float_t tsize = 1) { fTextSize = tsize; }

protected:
   Float_t fTextAngle = 0;
   // The size used when there is no style; SetTextSize called without an argument stores 1
   // instead.
   Float_t fTextSize = 0.05f;
   Short_t fTextAlign = 11;
   Color_t fTextColor = 1;
   Font_t fTextFont = 62;
};

#endif
