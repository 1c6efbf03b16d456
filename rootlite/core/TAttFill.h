// Fill area attributes: colour index and style (1001 solid, 0 hollow).
#ifndef ROOT_TAttFill
#define ROOT_TAttFill

#include "Rtypes.h"

// Stores the fill colour and style for classes that inherit it; setters keep values unchecked.
class TAttFill {
public:
   TAttFill();
   TAttFill(Color_t fcolor, Style_t fstyle) : fFillColor(fcolor), fFillStyle(fstyle) {}
   virtual ~TAttFill() = default;

   void Copy(TAttFill &attfill) const;
   virtual Color_t GetFillColor() const { return fFillColor; }
   virtual Style_t GetFillStyle() const { return fFillStyle; }
   // Both ends count: 4000, 4050 and 4100 are transparent, while solid 1001 and hollow 0 are not.
   virtual Bool_t IsTransparent() const { return fFillStyle >= 4000 && fFillStyle <= 4100; }
   virtual void ResetAttFill(Option_t *option = "");
   virtual void SetFillAttributes() {}
   virtual void SetFillColor(Color_t fcolor) { fFillColor = fcolor; }
   virtual void SetFillStyle(Style_t fstyle) { fFillStyle = fstyle; }

protected:
   // Used where a constructor does not set the fields itself.
   Color_t fFillColor = 1;
   Style_t fFillStyle = 0;
};

#endif
