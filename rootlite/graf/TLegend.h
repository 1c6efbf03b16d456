// A legend: a pave of entries (TLegendEntry), one row each, with the
// symbol of the object's line, fill or marker in the left margin and its
// label beside it. Corners in NDC by default; a text size of 0 fits the
// labels to the rows and the width.
#ifndef ROOT_TLegend
#define ROOT_TLegend

#include "TAttText.h"
#include "TPave.h"

class TLegendEntry;
class TList;

class TLegend : public TPave, public TAttText {
   friend class TBufferJSON; // writes the members in ROOT's JSON form
   friend class TMemberReader; // reads them back from a file

public:
   TLegend(Double_t x1, Double_t y1, Double_t x2, Double_t y2, const char *header = "", Option_t *option = "brNDC");
   TLegend(const TLegend &legend);
   TLegend &operator=(const TLegend &legend);
   ~TLegend() override;

   TObject *Clone(const char *newname = "") const override { return new TLegend(*this); }
   // A null or empty label takes the object's title.
   virtual TLegendEntry *AddEntry(const TObject *obj, const char *label = "", Option_t *option = "lpf");
   void Clear(Option_t *option = "") override;
   void Draw(Option_t *option = "") override;
   Float_t GetColumnSeparation() const { return fColumnSeparation; }
   Float_t GetEntrySeparation() const { return fEntrySeparation; }
   // The first entry's label when that entry is the header ("h").
   virtual const char *GetHeader() const;
   TList *GetListOfPrimitives() const { return fPrimitives; }
   Float_t GetMargin() const { return fMargin; }
   Int_t GetNColumns() const { return fNColumns; }
   Int_t GetNRows() const;
   void Paint(Option_t *option = "") override;
   virtual void PaintPrimitives();
   // Entries standing for a deleted object keep their label only.
   void RecursiveRemove(TObject *obj) override;
   void SetColumnSeparation(Float_t columnSeparation) { fColumnSeparation = columnSeparation; }
   void SetEntrySeparation(Float_t entryseparation) { fEntrySeparation = entryseparation; }
   // "C" in the option centres the header.
   virtual void SetHeader(const char *header = "", Option_t *option = "");
   void SetMargin(Float_t margin) { fMargin = margin; }
   void SetNColumns(Int_t nColumns);

protected:
   TList *fPrimitives = nullptr;
   Float_t fEntrySeparation = 0.1f;
   Float_t fMargin = 0.25f;
   Int_t fNColumns = 1;
   Float_t fColumnSeparation = 0;

private:
   void CopyEntries(const TLegend &legend);

   ClassDefOverride(TLegend, 3)
};

#endif
