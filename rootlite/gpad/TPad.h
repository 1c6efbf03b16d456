// A graphics pad: a rectangle of its mother pad holding a list of
// primitives, each with its draw option. Drawing an object only appends it
// here; what the list holds is the scene that a painter later renders.
#ifndef ROOT_TPad
#define ROOT_TPad

#include "TString.h"
#include "TVirtualPad.h"

#include <cstddef>

class TCanvas;
class TFrame;
class TList;

class TPad : public TVirtualPad {
   friend class TMemberReader; // sets the members read back from a file
public:
   TPad();
   TPad(const char *name, const char *title, Double_t xlow, Double_t ylow, Double_t xup, Double_t yup,
        Color_t color = -1, Short_t bordersize = -1, Short_t bordermode = -2);
   ~TPad() override;
   TPad(const TPad &) = delete;
   TPad &operator=(const TPad &) = delete;

   // Pads remember whether they were made with new, so that a pad (or a
   // canvas) is only ever deleted by the framework when it can be.
   static void *operator new(std::size_t size);
   static void operator delete(void *ptr);
   Bool_t IsOnHeap() const;

   // Identity
   const char *GetName() const override { return fName.Data(); }
   const char *GetTitle() const override { return fTitle.Data(); }
   ULong_t Hash() const override { return fName.Hash(); }
   void SetName(const char *name) override { fName = name; }
   void SetTitle(const char *title = "") override { fTitle = title; }
   Int_t GetNumber() const override { return fNumber; }
   virtual void SetNumber(Int_t number) { fNumber = number; }

   // Hierarchy and the current pad
   TVirtualPad *cd(Int_t subpadnumber = 0) override;
   TVirtualPad *GetMother() const override { return fMother; }
   TCanvas *GetCanvas() const override { return fCanvas; }
   TVirtualPad *GetPad(Int_t subpadnumber) const override;
   void Divide(Int_t nx = 1, Int_t ny = 1, Float_t xmargin = 0.01, Float_t ymargin = 0.01, Int_t color = 0) override;
   void Draw(Option_t *option = "") override;
   virtual void Close(Option_t *option = "");
   virtual void Closed() { Emit("Closed()"); }

   // The scene
   void Add(TObject *obj, Option_t *opt = "", Bool_t modified = kTRUE) override;
   TObject *Remove(TObject *obj, Bool_t modified = kTRUE) override;
   void Clear(Option_t *option = "") override;
   TList *GetListOfPrimitives() const override { return fPrimitives; }
   TObject *FindObject(const char *name) const override;
   TObject *FindObject(const TObject *obj) const override;
   // Takes a deleted object out of this pad and of its sub-pads.
   void RecursiveRemove(TObject *obj) override;
   void RedrawAxis(Option_t *option = "") override;
   Bool_t IsEditable() const override { return fEditable; }
   void SetEditable(Bool_t mode = kTRUE) override;

   // Picking: the distance is 0 inside the pad; Pick finds the pad under
   // the pixel and the object there (the pad itself when none is close),
   // making that pad current.
   Int_t DistancetoPrimitive(Int_t px, Int_t py) override;
   virtual TPad *Pick(Int_t px, Int_t py, TObject *&selected);
   // A pad's own area in absolute pixels contains (px, py).
   Bool_t ContainsPixel(Int_t px, Int_t py) const;

   // Repaint bookkeeping
   void Modified(Bool_t flag = kTRUE) override;
   Bool_t IsModified() const override { return fModified; }
   void Update() override;

   // Painting through the painter of the canvas (GetPainter): the pad's
   // fill and border, then each primitive with its draw option, sub-pads
   // where they stand in the list. PaintModified repaints only the pads
   // marked modified (sub-pads are always visited).
   void Paint(Option_t *option = "") override;
   void PaintModified() override;
   virtual void PaintBorder(Color_t color, Bool_t tops);
   // The frame of the pad, made on first use with the pad's frame
   // attributes; PaintPadFrame places it over the given range, puts it at
   // the head of the primitives and paints it.
   TFrame *GetFrame() override;
   void PaintPadFrame(Double_t xmin, Double_t ymin, Double_t xmax, Double_t ymax) override;

   // Files: the format from the extension (.pdf .png .svg .eps .ps .json),
   // ROOT's messages on standard error.
   virtual void SaveAs(const char *filename = "", Option_t *option = "") const;
   void Print(const char *filename = "") const override;
   virtual void Print(const char *filename, Option_t *option);

   // Geometry
   Double_t GetXlowNDC() const override { return fXlowNDC; }
   Double_t GetYlowNDC() const override { return fYlowNDC; }
   Double_t GetWNDC() const override { return fWNDC; }
   Double_t GetHNDC() const override { return fHNDC; }
   Double_t GetAbsXlowNDC() const override;
   Double_t GetAbsYlowNDC() const override;
   Double_t GetAbsWNDC() const override;
   Double_t GetAbsHNDC() const override;
   void GetPadPar(Double_t &xlow, Double_t &ylow, Double_t &xup, Double_t &yup) override;
   void SetPad(Double_t xlow, Double_t ylow, Double_t xup, Double_t yup) override;
   virtual void SetPad(const char *name, const char *title, Double_t xlow, Double_t ylow, Double_t xup, Double_t yup,
                       Color_t color = 35, Short_t bordersize = 5, Short_t bordermode = -1);
   UInt_t GetWw() const override;
   UInt_t GetWh() const override;
   Bool_t IsBatch() const override;

   // User coordinates
   void Range(Double_t x1, Double_t y1, Double_t x2, Double_t y2) override;
   void GetRange(Double_t &x1, Double_t &y1, Double_t &x2, Double_t &y2) override;
   void RangeAxis(Double_t xmin, Double_t ymin, Double_t xmax, Double_t ymax) override;
   void GetRangeAxis(Double_t &xmin, Double_t &ymin, Double_t &xmax, Double_t &ymax) override;
   virtual void RangeChanged() { Emit("RangeChanged()"); }
   virtual void RangeAxisChanged() { Emit("RangeAxisChanged()"); }
   Double_t GetX1() const override { return fX1; }
   Double_t GetX2() const override { return fX2; }
   Double_t GetY1() const override { return fY1; }
   Double_t GetY2() const override { return fY2; }
   Double_t GetUxmin() const override { return fUxmin; }
   Double_t GetUxmax() const override { return fUxmax; }
   Double_t GetUymin() const override { return fUymin; }
   Double_t GetUymax() const override { return fUymax; }

   // Coordinate conversions
   Double_t XtoPad(Double_t x) const override;
   Double_t YtoPad(Double_t y) const override;
   Double_t PadtoX(Double_t x) const override;
   Double_t PadtoY(Double_t y) const override;
   Int_t XtoAbsPixel(Double_t x) const override;
   Int_t YtoAbsPixel(Double_t y) const override;
   Int_t XtoPixel(Double_t x) const override;
   Int_t YtoPixel(Double_t y) const override;
   Int_t UtoAbsPixel(Double_t u) const override;
   Int_t VtoAbsPixel(Double_t v) const override;
   Int_t UtoPixel(Double_t u) const override;
   Int_t VtoPixel(Double_t v) const override;
   Double_t AbsPixeltoX(Int_t px) override;
   Double_t AbsPixeltoY(Int_t py) override;
   Double_t PixeltoX(Int_t px) override;
   Double_t PixeltoY(Int_t py) override;
   TVirtualPadPainter *GetPainter() override;
   // Scales, grid, ticks, border
   Int_t GetLogx() const override { return fLogx; }
   Int_t GetLogy() const override { return fLogy; }
   Int_t GetLogz() const override { return fLogz; }
   void SetLogx(Int_t value = 1) override;
   void SetLogy(Int_t value = 1) override;
   void SetLogz(Int_t value = 1) override;
   Bool_t GetGridx() const override { return fGridx; }
   Bool_t GetGridy() const override { return fGridy; }
   void SetGrid(Int_t valuex = 1, Int_t valuey = 1) override;
   void SetGridx(Int_t value = 1) override;
   void SetGridy(Int_t value = 1) override;
   Int_t GetTickx() const override { return fTickx; }
   Int_t GetTicky() const override { return fTicky; }
   void SetTicks(Int_t valuex = 1, Int_t valuey = 1) override;
   void SetTickx(Int_t value = 1) override;
   void SetTicky(Int_t value = 1) override;
   Short_t GetBorderMode() const override { return fBorderMode; }
   Short_t GetBorderSize() const override { return fBorderSize; }
   void SetBorderMode(Short_t bordermode) override;
   void SetBorderSize(Short_t bordersize) override;
   void SetFillStyle(Style_t fstyle) override;

protected:
   Bool_t IsTopPad() const { return !fMother || fMother == this; }
   // Deletes the primitives the pad may delete and empties the list.
   void DeletePrimitives();
   // Clears the modified flag of this pad and of every pad inside it, once
   // a repaint has taken their changes into account.
   void ResetModified();
   // Marks this pad and every pad inside it modified, without signals.
   void MarkModified();

   Double_t fX1 = 0;
   Double_t fY1 = 0;
   Double_t fX2 = 1;
   Double_t fY2 = 1;
   Double_t fUxmin = 0;
   Double_t fUymin = 0;
   Double_t fUxmax = 1;
   Double_t fUymax = 1;
   Double_t fXlowNDC = 0;
   Double_t fYlowNDC = 0;
   Double_t fXUpNDC = 1;
   Double_t fYUpNDC = 1;
   Double_t fWNDC = 1;
   Double_t fHNDC = 1;
   Int_t fNumber = 0;
   Int_t fLogx = 0;
   Int_t fLogy = 0;
   Int_t fLogz = 0;
   Int_t fTickx = 0;
   Int_t fTicky = 0;
   Short_t fBorderSize = 2;
   Short_t fBorderMode = 0;
   Bool_t fModified = kTRUE;
   Bool_t fGridx = kFALSE;
   Bool_t fGridy = kFALSE;
   Bool_t fEditable = kTRUE;
   TPad *fMother = nullptr;
   TCanvas *fCanvas = nullptr;
   TFrame *fFrame = nullptr;
   TList *fPrimitives;
   TString fName;
   TString fTitle;

   ClassDefOverride(TPad, 13)
};

#endif
