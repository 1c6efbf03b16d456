// The abstract pad: what the framework's objects need to know of the pad
// they are drawn into. gPad is the current pad (null before any canvas).
#ifndef ROOT_TVirtualPad
#define ROOT_TVirtualPad

#include "TAttFill.h"
#include "TAttLine.h"
#include "TAttPad.h"
#include "TObject.h"
#include "TQObject.h"

class TCanvas;
class TFrame;
class TList;
class TVirtualPadPainter;

class TVirtualPad : public TObject, public TAttLine, public TAttFill, public TAttPad, public TQObject {
public:
   TVirtualPad() = default;
   ~TVirtualPad() override;

   const char *ClassName() const override { return "TVirtualPad"; }
   void *GetSender() override { return this; }

   virtual TVirtualPad *cd(Int_t subpadnumber = 0) = 0;
   void Clear(Option_t *option = "") override = 0;
   virtual void Divide(Int_t nx = 1, Int_t ny = 1, Float_t xmargin = 0.01, Float_t ymargin = 0.01, Int_t color = 0) = 0;
   virtual void Modified(Bool_t flag = kTRUE) = 0;
   virtual Bool_t IsModified() const = 0;
   virtual void Update() = 0;
   virtual TList *GetListOfPrimitives() const = 0;
   TObject *FindObject(const char *name) const override = 0;
   TObject *FindObject(const TObject *obj) const override = 0;
   virtual void RedrawAxis(Option_t *option = "") = 0;
   virtual TVirtualPad *GetMother() const = 0;
   virtual TCanvas *GetCanvas() const = 0;
   virtual TVirtualPad *GetPad(Int_t subpadnumber) const = 0;
   virtual Int_t GetNumber() const = 0;
   virtual Bool_t IsEditable() const = 0;
   virtual void SetEditable(Bool_t mode = kTRUE) = 0;

   // Primitives, with the draw option stored alongside.
   virtual void Add(TObject *obj, Option_t *opt = "", Bool_t modified = kTRUE) = 0;
   virtual TObject *Remove(TObject *obj, Bool_t modified = kTRUE) = 0;
   virtual void SetName(const char *name) = 0;
   virtual void SetTitle(const char *title = "") = 0;

   // Position in the mother pad and in the canvas, in NDC; size in pixels.
   virtual Double_t GetXlowNDC() const = 0;
   virtual Double_t GetYlowNDC() const = 0;
   virtual Double_t GetWNDC() const = 0;
   virtual Double_t GetHNDC() const = 0;
   virtual Double_t GetAbsXlowNDC() const = 0;
   virtual Double_t GetAbsYlowNDC() const = 0;
   virtual Double_t GetAbsWNDC() const = 0;
   virtual Double_t GetAbsHNDC() const = 0;
   virtual void GetPadPar(Double_t &xlow, Double_t &ylow, Double_t &xup, Double_t &yup) = 0;
   virtual void SetPad(Double_t xlow, Double_t ylow, Double_t xup, Double_t yup) = 0;
   virtual UInt_t GetWw() const = 0;
   virtual UInt_t GetWh() const = 0;
   virtual Bool_t IsBatch() const = 0;

   // User coordinates: the pad's range and the part of it the axes span.
   virtual void Range(Double_t x1, Double_t y1, Double_t x2, Double_t y2) = 0;
   virtual void GetRange(Double_t &x1, Double_t &y1, Double_t &x2, Double_t &y2) = 0;
   virtual void RangeAxis(Double_t xmin, Double_t ymin, Double_t xmax, Double_t ymax) = 0;
   virtual void GetRangeAxis(Double_t &xmin, Double_t &ymin, Double_t &xmax, Double_t &ymax) = 0;
   virtual Double_t GetX1() const = 0;
   virtual Double_t GetX2() const = 0;
   virtual Double_t GetY1() const = 0;
   virtual Double_t GetY2() const = 0;
   virtual Double_t GetUxmin() const = 0;
   virtual Double_t GetUxmax() const = 0;
   virtual Double_t GetUymin() const = 0;
   virtual Double_t GetUymax() const = 0;

   // Coordinate conversions. Pad coordinates are user coordinates with the
   // logarithms of log scales taken (XtoPad); pixels count from the canvas's
   // top left corner (Abs) or from the pad's own (the others), y downwards.
   virtual Double_t XtoPad(Double_t x) const = 0;
   virtual Double_t YtoPad(Double_t y) const = 0;
   virtual Double_t PadtoX(Double_t x) const = 0;
   virtual Double_t PadtoY(Double_t y) const = 0;
   virtual Int_t XtoAbsPixel(Double_t x) const = 0;
   virtual Int_t YtoAbsPixel(Double_t y) const = 0;
   virtual Int_t XtoPixel(Double_t x) const = 0;
   virtual Int_t YtoPixel(Double_t y) const = 0;
   virtual Int_t UtoAbsPixel(Double_t u) const = 0;
   virtual Int_t VtoAbsPixel(Double_t v) const = 0;
   virtual Int_t UtoPixel(Double_t u) const = 0;
   virtual Int_t VtoPixel(Double_t v) const = 0;
   virtual Double_t AbsPixeltoX(Int_t px) = 0;
   virtual Double_t AbsPixeltoY(Int_t py) = 0;
   virtual Double_t PixeltoX(Int_t px) = 0;
   virtual Double_t PixeltoY(Int_t py) = 0;

   // The painter of the paint in progress (null outside a paint).
   virtual TVirtualPadPainter *GetPainter() = 0;
   // The pad's frame (made on first use) and its painting over a range in
   // pad coordinates, which also puts it at the head of the primitives.
   virtual TFrame *GetFrame() = 0;
   virtual void PaintPadFrame(Double_t xmin, Double_t ymin, Double_t xmax, Double_t ymax) = 0;
   virtual void PaintModified() = 0;

   // Scales, grid, ticks and border.
   virtual Int_t GetLogx() const = 0;
   virtual Int_t GetLogy() const = 0;
   virtual Int_t GetLogz() const = 0;
   virtual void SetLogx(Int_t value = 1) = 0;
   virtual void SetLogy(Int_t value = 1) = 0;
   virtual void SetLogz(Int_t value = 1) = 0;
   virtual Bool_t GetGridx() const = 0;
   virtual Bool_t GetGridy() const = 0;
   virtual void SetGrid(Int_t valuex = 1, Int_t valuey = 1) = 0;
   virtual void SetGridx(Int_t value = 1) = 0;
   virtual void SetGridy(Int_t value = 1) = 0;
   virtual Int_t GetTickx() const = 0;
   virtual Int_t GetTicky() const = 0;
   virtual void SetTicks(Int_t valuex = 1, Int_t valuey = 1) = 0;
   virtual void SetTickx(Int_t value = 1) = 0;
   virtual void SetTicky(Int_t value = 1) = 0;
   virtual Short_t GetBorderMode() const = 0;
   virtual Short_t GetBorderSize() const = 0;
   virtual void SetBorderMode(Short_t bordermode) = 0;
   virtual void SetBorderSize(Short_t bordersize) = 0;

   // The current pad.
   static TVirtualPad *&Pad();
};

#define gPad (TVirtualPad::Pad())

#endif
