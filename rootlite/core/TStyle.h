// Graphics style: the defaults that new objects and pads take. gStyle is
// the style in force, ROOT's "Modern" style at start-up.
#ifndef ROOT_TStyle
#define ROOT_TStyle

#include "TAttFill.h"
#include "TAttLine.h"
#include "TAttMarker.h"
#include "TAttText.h"
#include "TNamed.h"

// Holds the drawing defaults as plain private members that the inline setters overwrite and the
// getters return unchanged. Those setters neither check a value nor notify anyone, so a change
// reaches only code that reads the style afterwards. The inherited line, fill, marker and text
// attributes get their values from the constructor, while those for histograms, functions, boxes
// and pads are separate members with their own initialisers, so changing one group leaves the
// other alone.
class TStyle : public TNamed, public TAttLine, public TAttFill, public TAttMarker, public TAttText {
public:
   // The name and title only label the object: a style built under another name still starts from
   // the same values.
   TStyle(const char *name = "Modern", const char *title = "Modern Style");
   ~TStyle() override = default;

   const char *ClassName() const override { return "TStyle"; }

   // Histograms
   Color_t GetHistLineColor() const { return fHistLineColor; }
   Style_t GetHistLineStyle() const { return fHistLineStyle; }
   Width_t GetHistLineWidth() const { return fHistLineWidth; }
   Color_t GetHistFillColor() const { return fHistFillColor; }
   Style_t GetHistFillStyle() const { return fHistFillStyle; }
   // This margin has no setter, so it stays at 0.05 in any style.
   Double_t GetHistTopMargin() const { return fHistTopMargin; }
   // A call without an argument is not a reset, since in this group only the width's default
   // argument equals the initial value. SetHistLineColor() stores 1 where a new style has 602, and
   // SetHistFillStyle() stores 0 where it has 1001.
   void SetHistLineColor(Color_t c = 1) { fHistLineColor = c; }
   void SetHistLineStyle(Style_t s = 0) { fHistLineStyle = s; }
   void SetHistLineWidth(Width_t w = 1) { fHistLineWidth = w; }
   void SetHistFillColor(Color_t c = 1) { fHistFillColor = c; }
   void SetHistFillStyle(Style_t s = 0) { fHistFillStyle = s; }

   // Functions
   Color_t GetFuncColor() const { return fFuncColor; }
   Style_t GetFuncStyle() const { return fFuncStyle; }
   Width_t GetFuncWidth() const { return fFuncWidth; }
   // Omitted arguments give colour 1 instead of the initial 2 and width 4 instead of 2; only the
   // line style agrees, at 1.
   void SetFuncColor(Color_t c = 1) { fFuncColor = c; }
   void SetFuncStyle(Style_t s = 1) { fFuncStyle = s; }
   void SetFuncWidth(Width_t w = 4) { fFuncWidth = w; }

   // Statistics and title boxes
   Int_t GetOptStat() const { return fOptStat; }
   Int_t GetOptTitle() const { return fOptTitle; }
   // Without an argument this stores 1, not the initial 1111.
   void SetOptStat(Int_t stat = 1) { fOptStat = stat; }
   void SetOptTitle(Int_t tit = 1) { fOptTitle = tit; }

   // Axes, contours, statistics and title boxes as the painters use them
   Int_t GetAxisMaxDigits() const { return fAxisMaxDigits; }
   // Here the default argument equals the initial value, so an empty call does restore 5, as
   // SetNumberContours() restores 20.
   void SetAxisMaxDigits(Int_t maxd = 5) { fAxisMaxDigits = maxd; }
   Int_t GetNumberContours() const { return fNumberContours; }
   void SetNumberContours(Int_t number = 20) { fNumberContours = number; }
   // The statistics box values down to GetStatBorderSize have no setters, so callers can only read
   // them.
   Float_t GetStatX() const { return fStatX; }
   Float_t GetStatY() const { return fStatY; }
   Float_t GetStatW() const { return fStatW; }
   Float_t GetStatH() const { return fStatH; }
   Style_t GetStatFont() const { return fStatFont; }
   Float_t GetStatFontSize() const { return fStatFontSize; }
   Color_t GetStatColor() const { return fStatColor; }
   Width_t GetStatBorderSize() const { return fStatBorderSize; }
   // A literal, not a member, so no setter can change it. It has no percent sign; a caller that
   // passes it to printf must add one.
   const char *GetStatFormat() const { return "6.4g"; }
   Width_t GetLegendBorderSize() const { return fLegendBorderSize; }
   Color_t GetLegendFillColor() const { return fLegendFillColor; }
   Style_t GetLegendFillStyle() const { return fLegendFillStyle; }
   Style_t GetLegendFont() const { return fLegendFont; }
   Double_t GetLegendTextSize() const { return fLegendTextSize; }
   // Border 4 and font 62 as default arguments differ from the initial 1 and 42, while fill
   // colour, fill style and text size match.
   void SetLegendBorderSize(Width_t size = 4) { fLegendBorderSize = size; }
   void SetLegendFillColor(Color_t color = 0) { fLegendFillColor = color; }
   void SetLegendFillStyle(Style_t style = 1001) { fLegendFillStyle = style; }
   void SetLegendFont(Style_t font = 62) { fLegendFont = font; }
   void SetLegendTextSize(Double_t size = 0.) { fLegendTextSize = size; }
   Float_t GetTitleX() const { return fTitleX; }
   Float_t GetTitleY() const { return fTitleY; }
   Float_t GetTitleW() const { return fTitleW; }
   Float_t GetTitleH() const { return fTitleH; }
   Int_t GetTitleAlign() const { return fTitleAlign; }
   // The option is unnamed and ignored, so GetTitleFont("x") gives the same font as
   // GetTitleFont().
   Style_t GetTitleFont(Option_t * = "t") const { return fTitleFont; }
   Float_t GetTitleFontSize() const { return fTitleFontSize; }
   Color_t GetTitleFillColor() const { return fTitleFillColor; }
   Style_t GetTitleStyle() const { return fTitleStyle; }
   Width_t GetTitleBorderSize() const { return fTitleBorderSize; }
   Color_t GetTitleTextColor() const { return fTitleTextColor; }

   // Canvases and pads
   Color_t GetCanvasColor() const { return fCanvasColor; }
   Color_t GetPadColor() const { return fPadColor; }
   Color_t GetFrameFillColor() const { return fFrameFillColor; }
   Int_t GetCanvasDefH() const { return fCanvasDefH; }
   Int_t GetCanvasDefW() const { return fCanvasDefW; }
   Int_t GetCanvasDefX() const { return fCanvasDefX; }
   Int_t GetCanvasDefY() const { return fCanvasDefY; }
   Float_t GetPadBottomMargin() const { return fPadBottomMargin; }
   Float_t GetPadTopMargin() const { return fPadTopMargin; }
   Float_t GetPadLeftMargin() const { return fPadLeftMargin; }
   Float_t GetPadRightMargin() const { return fPadRightMargin; }
   // Omitted arguments give 19 for canvas and pad and 1 for the frame, whereas a new style has 0
   // for all three.
   void SetCanvasColor(Color_t color = 19) { fCanvasColor = color; }
   void SetPadColor(Color_t color = 19) { fPadColor = color; }
   void SetFrameFillColor(Color_t color = 1) { fFrameFillColor = color; }
   // The default 0.1 narrows to the same float as the initial 0.1f, so an empty call restores the
   // margin on that side.
   void SetPadBottomMargin(Float_t margin = 0.1) { fPadBottomMargin = margin; }
   void SetPadTopMargin(Float_t margin = 0.1) { fPadTopMargin = margin; }
   void SetPadLeftMargin(Float_t margin = 0.1) { fPadLeftMargin = margin; }
   void SetPadRightMargin(Float_t margin = 0.1) { fPadRightMargin = margin; }

   // The palette of the COL and Z options, kept by TColor: ncolors indices
   // from colors, or one of ROOT's numbered palettes (TColor::SetPalette).
   void SetPalette(Int_t ncolors = 57, Int_t *colors = nullptr, Float_t alpha = 1.);
   // This class has no palette field, so pointing gStyle at another style does not by itself
   // switch the palette.
   Int_t GetColorPalette(Int_t i) const;
   Int_t GetNumberOfColors() const;

private:
   // The constructor lists only the base classes, so these initialisers alone set the start
   // values; changing one alters every newly built style, the start-up one included.
   Color_t fHistLineColor = 602;
   Style_t fHistLineStyle = 1;
   Width_t fHistLineWidth = 1;
   Color_t fHistFillColor = 0;
   Style_t fHistFillStyle = 1001;
   Double_t fHistTopMargin = 0.05;
   Color_t fFuncColor = 2;
   Style_t fFuncStyle = 1;
   Width_t fFuncWidth = 2;
   Int_t fOptStat = 1111;
   Int_t fOptTitle = 1;
   Int_t fAxisMaxDigits = 5;
   Int_t fNumberContours = 20;
   Float_t fStatX = 0.98f;
   Float_t fStatY = 0.935f;
   Float_t fStatW = 0.20f;
   Float_t fStatH = 0.16f;
   Style_t fStatFont = 42;
   Float_t fStatFontSize = 0;
   Color_t fStatColor = 0;
   Width_t fStatBorderSize = 1;
   Width_t fLegendBorderSize = 1;
   Color_t fLegendFillColor = 0;
   Style_t fLegendFillStyle = 1001;
   Style_t fLegendFont = 42;
   Double_t fLegendTextSize = 0;
   Float_t fTitleX = 0.5f;
   Float_t fTitleY = 0.995f;
   Float_t fTitleW = 0;
   Float_t fTitleH = 0;
   Int_t fTitleAlign = 23;
   Style_t fTitleFont = 42;
   Float_t fTitleFontSize = 0.05f;
   Color_t fTitleFillColor = 0;
   Style_t fTitleStyle = 0;
   Width_t fTitleBorderSize = 0;
   Color_t fTitleTextColor = 1;
   Color_t fCanvasColor = 0;
   Color_t fPadColor = 0;
   Color_t fFrameFillColor = 0;
   Int_t fCanvasDefH = 500;
   Int_t fCanvasDefW = 700;
   Int_t fCanvasDefX = 10;
   Int_t fCanvasDefY = 10;
   Float_t fPadBottomMargin = 0.1f;
   Float_t fPadTopMargin = 0.1f;
   Float_t fPadLeftMargin = 0.1f;
   Float_t fPadRightMargin = 0.1f;
};

// A plain pointer that code may redirect to another style. It is filled by a function call during
// static initialisation, so a static initialiser in another source file may still find it null.
R__EXTERN TStyle *gStyle;

#endif
