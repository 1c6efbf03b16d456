/*
 * Builds one heap-allocated style, which no static destructor here deletes, and points gStyle at
 * it during start-up.
 */
#include "TStyle.h"

TStyle::TStyle(const char *name, const char *title)
   : TNamed(name, title), TAttLine(1, 1, 1), TAttFill(19, 1001), TAttMarker(1, 1, 1), TAttText(11, 0, 1, 62, 0.05f)
{
}

namespace {
TStyle &ModernStyle()
{
   static TStyle *modern = new TStyle("Modern", "Modern Style");
   return *modern;
}
} // namespace

TStyle *gStyle = &ModernStyle();
