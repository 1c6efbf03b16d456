// Line attributes: colour index, style and width.
#ifndef ROOT_TAttLine
#define ROOT_TAttLine

#include "Rtypes.h"

// Stores the colour, style and width of a line for classes that inherit it; setters keep values
// unchecked.
class TAttLine {
public:
   TAttLine();
   TAttLine(Color_t color, Style_t style, Width_t width) : fLineColor(color), fLineStyle(style), fLineWidth(width) {}
   virtual ~TAttLine() = default;

   void Copy(TAttLine &attline) const;
   virtual Color_t GetLineColor() const { return fLineColor; }
   virtual Style_t GetLineStyle() const { return fLineStyle; }
   virtual Width_t GetLineWidth() const { return fLineWidth; }
   virtual void ResetAttLine(Option_t *option = "");
   // Does nothing at this level; being virtual, it can be overridden.
   virtual void SetLineAttributes() {}
   virtual void SetLineColor(Color_t lcolor) { fLineColor = lcolor; }
   virtual void SetLineStyle(Style_t lstyle) { fLineStyle = lstyle; }
   virtual void SetLineWidth(Width_t lwidth) { fLineWidth = lwidth; }

protected:
   // The three-argument constructor replaces these initial values, which otherwise stand for a
   // solid black line of width 1.
   Color_t fLineColor = 1;
   Style_t fLineStyle = 1;
   Width_t fLineWidth = 1;
};

#endif
