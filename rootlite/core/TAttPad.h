// Pad attributes: the margins around the frame and the frame's own fill,
// line and border. A new pad takes them from the current style.
#ifndef ROOT_TAttPad
#define ROOT_TAttPad

#include "Rtypes.h"
#include "TStyle.h"

// Holds a pad's margins and frame look as plain values for a class to inherit. Construction fills
// them through ResetAttPad, which reads the current style if there is one, and the setters then
// change them one at a time. The margin setters keep left plus right, and bottom plus top, below 1
// by testing against the opposite margin already stored, so the order of calls matters. The frame
// setters store what they are given without a check.
class TAttPad {
public:
   // A virtual call in a constructor runs this class's own ResetAttPad, so an override in a
   // derived class takes no part in construction.
   TAttPad() { ResetAttPad(); }
   virtual ~TAttPad() = default;

   // Assigns only the TAttPad part, so whatever else the target object holds stays as it was.
   void Copy(TAttPad &attpad) const { attpad = *this; }

   Float_t GetBottomMargin() const { return fBottomMargin; }
   Float_t GetLeftMargin() const { return fLeftMargin; }
   Float_t GetRightMargin() const { return fRightMargin; }
   Float_t GetTopMargin() const { return fTopMargin; }
   Color_t GetFrameFillColor() const { return fFrameFillColor; }
   Color_t GetFrameLineColor() const { return fFrameLineColor; }
   Style_t GetFrameFillStyle() const { return fFrameFillStyle; }
   Style_t GetFrameLineStyle() const { return fFrameLineStyle; }
   Width_t GetFrameLineWidth() const { return fFrameLineWidth; }
   Width_t GetFrameBorderSize() const { return fFrameBorderSize; }
   Int_t GetFrameBorderMode() const { return fFrameBorderMode; }

   // Margins are fractions of the pad; a margin that would leave no frame
   // (the two margins of one direction reaching 1) is refused, as in ROOT.
   virtual void SetBottomMargin(Float_t bottommargin)
   {
      // An out-of-range value becomes 0.1 before the pair check, so -2 counts as a request for
      // 0.1.
      if (bottommargin < 0 || bottommargin >= 1) bottommargin = 0.1f;
      if (bottommargin + fTopMargin >= 1) return;
      fBottomMargin = bottommargin;
   }
   virtual void SetLeftMargin(Float_t leftmargin)
   {
      if (leftmargin < 0 || leftmargin >= 1) leftmargin = 0.1f;
      // With a right margin of 0.1, a left margin of 0.95 sums to 1.05; the old left margin then
      // stays, and the caller is not told.
      if (leftmargin + fRightMargin >= 1) return;
      fLeftMargin = leftmargin;
   }
   virtual void SetRightMargin(Float_t rightmargin)
   {
      if (rightmargin < 0 || rightmargin >= 1) rightmargin = 0.1f;
      if (rightmargin + fLeftMargin >= 1) return;
      fRightMargin = rightmargin;
   }
   virtual void SetTopMargin(Float_t topmargin)
   {
      if (topmargin < 0 || topmargin >= 1) topmargin = 0.1f;
      if (topmargin + fBottomMargin >= 1) return;
      fTopMargin = topmargin;
   }
   virtual void SetMargin(Float_t left, Float_t right, Float_t bottom, Float_t top)
   {
      // Left is tested against the right margin stored before the call, right against the left
      // that results; bottom and top follow the same pattern.
      SetLeftMargin(left);
      SetRightMargin(right);
      SetBottomMargin(bottom);
      SetTopMargin(top);
   }
   virtual void SetFrameFillColor(Color_t color = 1) { fFrameFillColor = color; }
   virtual void SetFrameLineColor(Color_t color = 1) { fFrameLineColor = color; }
   virtual void SetFrameFillStyle(Style_t styl = 0) { fFrameFillStyle = styl; }
   virtual void SetFrameLineStyle(Style_t styl = 0) { fFrameLineStyle = styl; }
   virtual void SetFrameLineWidth(Width_t width = 1) { fFrameLineWidth = width; }
   virtual void SetFrameBorderSize(Width_t size = 1) { fFrameBorderSize = size; }
   virtual void SetFrameBorderMode(Int_t mode = 1) { fFrameBorderMode = mode; }

   // The style's margins and frame fill; the frame's line and border keep
   // the values of ROOT's "Modern" style.
   virtual void ResetAttPad(Option_t * = "")
   {
      // Assigned directly, without the setters' pair check; a null gStyle gives the same values as
      // the member initialisers.
      fBottomMargin = gStyle ? gStyle->GetPadBottomMargin() : 0.1f;
      fTopMargin = gStyle ? gStyle->GetPadTopMargin() : 0.1f;
      fLeftMargin = gStyle ? gStyle->GetPadLeftMargin() : 0.1f;
      fRightMargin = gStyle ? gStyle->GetPadRightMargin() : 0.1f;
      fFrameFillColor = gStyle ? gStyle->GetFrameFillColor() : 0;
      fFrameLineColor = 1;
      fFrameFillStyle = 1001;
      fFrameLineStyle = 1;
      fFrameLineWidth = 1;
      fFrameBorderSize = 1;
      fFrameBorderMode = 0;
   }

protected:
   Float_t fLeftMargin = 0.1f;
   Float_t fRightMargin = 0.1f;
   Float_t fBottomMargin = 0.1f;
   Float_t fTopMargin = 0.1f;
   Color_t fFrameFillColor = 0;
   Color_t fFrameLineColor = 1;
   Style_t fFrameFillStyle = 1001;
   Style_t fFrameLineStyle = 1;
   Width_t fFrameLineWidth = 1;
   Width_t fFrameBorderSize = 1;
   Int_t fFrameBorderMode = 0;
};

#endif
