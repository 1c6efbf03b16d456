// Default attributes come from the current style, as in ROOT.
#include "TAttFill.h"
#include "TAttLine.h"
#include "TAttMarker.h"
#include "TAttText.h"
#include "TStyle.h"

// Objects made during static initialisation, before the style exists,
// keep the built-in defaults of the members.
TAttLine::TAttLine()
{
   if (!gStyle) return;
   fLineColor = gStyle->GetLineColor();
   fLineStyle = gStyle->GetLineStyle();
   fLineWidth = gStyle->GetLineWidth();
}

void TAttLine::Copy(TAttLine &attline) const
{
   // Copies field by field, so a target that is part of a larger object keeps everything but its
   // line attributes.
   attline.fLineColor = fLineColor;
   attline.fLineStyle = fLineStyle;
   attline.fLineWidth = fLineWidth;
}

void TAttLine::ResetAttLine(Option_t *)
{
   // Writes fixed values without asking gStyle, so the result can differ from a newly constructed
   // object.
   fLineColor = 1;
   fLineStyle = 1;
   fLineWidth = 1;
}

TAttFill::TAttFill()
{
   if (!gStyle) return;
   fFillColor = gStyle->GetFillColor();
   fFillStyle = gStyle->GetFillStyle();
}

void TAttFill::Copy(TAttFill &attfill) const
{
   attfill.fFillColor = fFillColor;
   attfill.fFillStyle = fFillStyle;
}

void TAttFill::ResetAttFill(Option_t *)
{
   // The fill style becomes 0 here, while the constructor takes it from gStyle, so resetting and
   // constructing are not interchangeable.
   fFillColor = 1;
   fFillStyle = 0;
}

TAttMarker::TAttMarker()
{
   if (!gStyle) return;
   fMarkerColor = gStyle->GetMarkerColor();
   fMarkerStyle = gStyle->GetMarkerStyle();
   fMarkerSize = gStyle->GetMarkerSize();
}

void TAttMarker::Copy(TAttMarker &attmarker) const
{
   attmarker.fMarkerColor = fMarkerColor;
   attmarker.fMarkerStyle = fMarkerStyle;
   attmarker.fMarkerSize = fMarkerSize;
}

void TAttMarker::ResetAttMarker(Option_t *)
{
   fMarkerColor = 1;
   fMarkerStyle = 1;
   fMarkerSize = 1;
}

TAttText::TAttText()
{
   // Without a style the member initialisers stand: angle 0, size 0.05, alignment 11, colour 1,
   // font 62.
   if (!gStyle) return;
   fTextAngle = gStyle->GetTextAngle();
   fTextSize = gStyle->GetTextSize();
   fTextAlign = gStyle->GetTextAlign();
   fTextColor = gStyle->GetTextColor();
   fTextFont = gStyle->GetTextFont();
}

void TAttText::Copy(TAttText &atttext) const
{
   atttext.fTextAngle = fTextAngle;
   atttext.fTextSize = fTextSize;
   atttext.fTextAlign = fTextAlign;
   atttext.fTextColor = fTextColor;
   atttext.fTextFont = fTextFont;
}

void TAttText::ResetAttText(Option_t *)
{
   // These repeat the initialisers in the class declaration; changing one set alone would make a
   // reset differ from an object built without a style.
   fTextAngle = 0;
   fTextSize = 0.05f;
   fTextAlign = 11;
   fTextColor = 1;
   fTextFont = 62;
}
