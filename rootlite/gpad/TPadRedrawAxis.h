// The request of TPad::RedrawAxis, kept in the pad's list where it was
// made: a painter that meets it paints the frame's axes again over what was
// drawn before it. The link's option says what to redraw, with ROOT's
// words: "sameaxis" (tick marks and labels) or "sameaxig" (the grid).
#ifndef ROOT_TPadRedrawAxis
#define ROOT_TPadRedrawAxis

#include "TObject.h"
#include "TString.h"
#include "TVirtualPad.h"

class TPadRedrawAxis : public TObject {
public:
   explicit TPadRedrawAxis(Option_t *option = "") : fOption(option ? option : "") {}

   // The option given to RedrawAxis ("f" also asks for the frame's box).
   Option_t *GetOption() const override { return fOption.Data(); }

   // The histogram painter registers what meeting the request paints.
   using Painter_t = void (*)(TVirtualPad *pad, Option_t *option);
   static void SetPainter(Painter_t painter) { fgPainter = painter; }
   void Paint(Option_t *) override
   {
      if (fgPainter) fgPainter(gPad, fOption.Data());
   }
   TObject *Clone(const char *newname = "") const override { return new TPadRedrawAxis(*this); }

private:
   TString fOption;
   static inline Painter_t fgPainter = nullptr;

   ClassDefOverride(TPadRedrawAxis, 0)
};

#endif
