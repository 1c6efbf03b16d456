// Axis attributes: divisions, colours, fonts, sizes and offsets of the
// labels and the title, and the tick length.
#ifndef ROOT_TAttAxis
#define ROOT_TAttAxis

#include "Rtypes.h"

// Stores how an axis is drawn, for classes that inherit it. The constructor fills the fields
// through ResetAttAxis, so the defaults live in one place; the colour, font, size and offset
// setters store their argument unchecked.
class TAttAxis {
public:
   TAttAxis();
   virtual ~TAttAxis() = default;

   // Writes this object's attributes into the argument, not the other way round.
   void Copy(TAttAxis &attaxis) const;
   virtual Int_t GetNdivisions() const { return fNdivisions; }
   virtual Color_t GetAxisColor() const { return fAxisColor; }
   virtual Color_t GetLabelColor() const { return fLabelColor; }
   virtual Style_t GetLabelFont() const { return fLabelFont; }
   virtual Float_t GetLabelOffset() const { return fLabelOffset; }
   virtual Float_t GetLabelSize() const { return fLabelSize; }
   virtual Float_t GetTitleOffset() const { return fTitleOffset; }
   virtual Float_t GetTitleSize() const { return fTitleSize; }
   virtual Float_t GetTickLength() const { return fTickLength; }
   virtual Color_t GetTitleColor() const { return fTitleColor; }
   virtual Style_t GetTitleFont() const { return fTitleFont; }

   // The Modern style's values; option "Y" selects the y axis' title offset.
   virtual void ResetAttAxis(Option_t *option = "");

   // A negative number of divisions asks the painter not to optimise them.
   virtual void SetNdivisions(Int_t n = 510, Bool_t optim = kTRUE);
   // Packs the three levels as n1 + 100*n2 + 10000*n3: (10, 5, 0) gives 510, or -510 without
   // optimisation. Keep n1 and n2 below 100, or they spill into the next level.
   virtual void SetNdivisions(Int_t n1, Int_t n2, Int_t n3, Bool_t optim = kTRUE);
   virtual void SetAxisColor(Color_t color = 1) { fAxisColor = color; }
   virtual void SetLabelColor(Color_t color = 1) { fLabelColor = color; }
   // The default argument is not the reset value: a call without arguments sets font 62, while
   // ResetAttAxis sets 42.
   virtual void SetLabelFont(Style_t font = 62) { fLabelFont = font; }
   virtual void SetLabelOffset(Float_t offset = 0.005) { fLabelOffset = offset; }
   virtual void SetLabelSize(Float_t size = 0.04) { fLabelSize = size; }
   virtual void SetTickLength(Float_t length = 0.03) { fTickLength = length; }
   // Sets the same field as SetTickLength, so the last call of either wins.
   virtual void SetTickSize(Float_t size = 0.03) { fTickLength = size; }
   virtual void SetTitleOffset(Float_t offset = 1) { fTitleOffset = offset; }
   virtual void SetTitleSize(Float_t size = 0.04) { fTitleSize = size; }
   virtual void SetTitleColor(Color_t color = 1) { fTitleColor = color; }
   virtual void SetTitleFont(Style_t font = 62) { fTitleFont = font; }

protected:
   // These fields have no initialisers, so any added constructor must call ResetAttAxis too.
   Int_t fNdivisions;
   Color_t fAxisColor;
   Color_t fLabelColor;
   Style_t fLabelFont;
   Float_t fLabelOffset;
   Float_t fLabelSize;
   Float_t fTickLength;
   Float_t fTitleOffset;
   Float_t fTitleSize;
   Color_t fTitleColor;
   Style_t fTitleFont;
};

#endif
