// A pave holding lines of text (TLatex), boxes and lines. Text lines are
// spaced evenly from the top; a text size of 0 fits the text to the pave.
#ifndef ROOT_TPaveText
#define ROOT_TPaveText

#include "TAttText.h"
#include "TPave.h"

class TLatex;
class TLine;
class TList;
class TText;

class TPaveText : public TPave, public TAttText {
   friend class TBufferJSON; // writes the members in ROOT's JSON form
   friend class TMemberReader; // reads them back from a file

public:
   TPaveText();
   TPaveText(Double_t x1, Double_t y1, Double_t x2, Double_t y2, Option_t *option = "br");
   TPaveText(const TPaveText &pavetext);
   TPaveText &operator=(const TPaveText &pavetext);
   ~TPaveText() override;

   TObject *Clone(const char *newname = "") const override { return new TPaveText(*this); }
   // A new line of text (a TLatex owned by the pave); with x, y in (0,1)
   // the line is placed at that fraction of the pave.
   virtual TText *AddText(const char *label);
   virtual TText *AddText(Double_t x1, Double_t y1, const char *label);
   virtual TLine *AddLine(Double_t x1 = 0, Double_t y1 = 0, Double_t x2 = 0, Double_t y2 = 0);
   void Clear(Option_t *option = "") override;
   virtual void DeleteText();
   void Draw(Option_t *option = "") override;
   virtual TText *GetLine(Int_t number) const;
   virtual TText *GetLineWith(const char *text) const;
   virtual TList *GetListOfLines() const { return fLines; }
   Float_t GetMargin() const { return fMargin; }
   virtual Int_t GetSize() const;
   const char *GetLabel() const { return fLabel.Data(); }
   void Paint(Option_t *option = "") override;
   virtual void PaintPrimitives(Int_t mode);
   virtual void SetLabel(const char *label) { fLabel = label; }
   virtual void SetMargin(Float_t margin = 0.05) { fMargin = margin; }

protected:
   TList *fLines;
   TString fLabel;
   Int_t fLongest = 0;
   Float_t fMargin = 0.05f;

   ClassDefOverride(TPaveText, 2)
};

#endif
