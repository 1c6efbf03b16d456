// Marker attributes: colour index, style and size.
#ifndef ROOT_TAttMarker
#define ROOT_TAttMarker

#include "Rtypes.h"

// Stores the colour, style and size of a marker for classes that inherit it; setters keep values
// unchecked.
class TAttMarker {
public:
   TAttMarker();
   TAttMarker(Color_t color, Style_t style, Size_t msize) : fMarkerColor(color), fMarkerStyle(style), fMarkerSize(msize) {}
   virtual ~TAttMarker() = default;

   void Copy(TAttMarker &attmarker) const;
   virtual Color_t GetMarkerColor() const { return fMarkerColor; }
   virtual Style_t GetMarkerStyle() const { return fMarkerStyle; }
   virtual Size_t GetMarkerSize() const { return fMarkerSize; }
   virtual void ResetAttMarker(Option_t *toption = "");
   virtual void SetMarkerAttributes() {}
   virtual void SetMarkerColor(Color_t mcolor = 1) { fMarkerColor = mcolor; }
   virtual void SetMarkerStyle(Style_t mstyle = 1) { fMarkerStyle = mstyle; }
   // Size_t is a float, so fractional sizes such as 0.5 are kept, unlike the short used for colour
   // and style.
   virtual void SetMarkerSize(Size_t msize = 1) { fMarkerSize = msize; }

protected:
   // Initially a black dot of size 1, unless a constructor sets other values.
   Color_t fMarkerColor = 1;
   Style_t fMarkerStyle = 1;
   Size_t fMarkerSize = 1;
};

#endif
