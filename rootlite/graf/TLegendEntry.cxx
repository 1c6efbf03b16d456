/*
 * Builds legend entries and keeps a default label in step with the title of the object it stands
 * for.
 */
#include "TLegendEntry.h"

TLegendEntry::TLegendEntry() : TAttText(0, 0, 0, 0, 0), TAttLine(1, 0, 0), TAttFill(0, 0), TAttMarker(0, 0, 0) {}

TLegendEntry::TLegendEntry(const TObject *obj, const char *label, Option_t *option)
   : TAttText(0, 0, 0, 0, 0), TAttLine(1, 0, 0), TAttFill(0, 0), TAttMarker(0, 0, 0),
     fOption(option ? option : "")
{
   if ((!label || !*label) && obj)
      fLabel = obj->GetTitle();
   else
      fLabel = label ? label : "";
   if (obj) SetObject(const_cast<TObject *>(obj));
}

void TLegendEntry::SetObject(TObject *obj)
{
   // Compared before fObject changes: the old title tells a default label from a custom one, which
   // stays.
   if ((fObject && fLabel == fObject->GetTitle()) || fLabel.IsNull())
      if (obj) fLabel = obj->GetTitle();
   fObject = obj;
}
