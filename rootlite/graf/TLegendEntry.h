// One line of a legend: the object it stands for (not owned), its label
// (TLatex markup) and the option saying which of the object's attributes
// the legend shows: "l" line, "f" fill, "p" marker, "h" the header. The
// text attributes are 0 until set: the legend's own then apply.
#ifndef ROOT_TLegendEntry
#define ROOT_TLegendEntry

#include "TAttFill.h"
#include "TAttLine.h"
#include "TAttMarker.h"
#include "TAttText.h"
#include "TObject.h"
#include "TString.h"

class TLegendEntry : public TObject, public TAttText, public TAttLine, public TAttFill, public TAttMarker {
   friend class TBufferJSON; // writes the members in ROOT's JSON form
   friend class TMemberReader; // reads them back from a file

public:
   TLegendEntry();
   // A null or empty label takes the object's title.
   TLegendEntry(const TObject *obj, const char *label = nullptr, Option_t *option = "lpf");
   TLegendEntry(const TLegendEntry &entry) = default;
   TLegendEntry &operator=(const TLegendEntry &entry) = default;
   ~TLegendEntry() override = default;

   TObject *Clone(const char *newname = "") const override { return new TLegendEntry(*this); }
   virtual const char *GetLabel() const { return fLabel.Data(); }
   virtual TObject *GetObject() const { return fObject; }
   Option_t *GetOption() const override { return fOption.Data(); }
   virtual void SetLabel(const char *label = "") { fLabel = label; }
   // The label follows the new object's title when it was the old one's.
   virtual void SetObject(TObject *obj);
   virtual void SetOption(Option_t *option = "lpf") { fOption = option; }

protected:
   TObject *fObject = nullptr;
   TString fLabel;
   TString fOption;

   ClassDefOverride(TLegendEntry, 1)
};

#endif
