#include "TPad.h"

#include "TCanvas.h"
#include "TFrame.h"
#include "TList.h"
#include "TPadRedrawAxis.h"
#include "TROOT.h"
#include "TStyle.h"
#include "TVirtualPadPainter.h"

#include "TMath.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <unordered_set>
#include <vector>

namespace {
// Addresses of the pads made with new (see TPad::operator new).
std::unordered_set<const void *> &HeapPads()
{
   static auto *pads = new std::unordered_set<const void *>;
   return *pads;
}

// A log scale changes the axis range of the pad as well as its look.
void SetLogScale(TPad &pad, Int_t &scale, Int_t value)
{
   scale = value;
   pad.Modified();
   pad.RangeAxisChanged();
}
} // namespace

void *TPad::operator new(std::size_t size)
{
   void *ptr = ::operator new(size);
   HeapPads().insert(ptr);
   return ptr;
}

void TPad::operator delete(void *ptr)
{
   HeapPads().erase(ptr);
   ::operator delete(ptr);
}

Bool_t TPad::IsOnHeap() const { return HeapPads().count(static_cast<const void *>(this)) != 0; }

////////////////////////////////////////////////////////////////////////////////
/// The pad of a canvas: TCanvas builds the rest.

TPad::TPad() : fPrimitives(new TList) {}

////////////////////////////////////////////////////////////////////////////////
/// A pad at (xlow,ylow)-(xup,yup) in NDC of the current pad, which becomes
/// its mother. It takes the style's colours and margins; color < 0 means
/// the style's pad colour. The pad holds nothing of the mother's until it
/// is drawn there (Draw).

TPad::TPad(const char *name, const char *title, Double_t xlow, Double_t ylow, Double_t xup, Double_t yup,
           Color_t color, Short_t bordersize, Short_t bordermode)
   : fPrimitives(new TList), fName(name), fTitle(title)
{
   if (!gPad) {
      Error("TPad", "You must create a TCanvas before creating a TPad");
      SetBit(kInvalidObject);
      return;
   }
   fMother = dynamic_cast<TPad *>(gPad);
   fCanvas = gPad->GetCanvas();

   Bool_t zombie = kTRUE;
   if (xlow < 0 || xlow > 1 || ylow < 0 || ylow > 1)
      Error("TPad", "illegal bottom left position: x=%f, y=%f", xlow, ylow);
   else if (xup < 0 || xup > 1 || yup < 0 || yup > 1)
      Error("TPad", "illegal top right position: x=%f, y=%f", xup, yup);
   else if (xup - xlow <= 0)
      Error("TPad", "illegal width: %f", xup - xlow);
   else if (yup - ylow <= 0)
      Error("TPad", "illegal height: %f", yup - ylow);
   else
      zombie = kFALSE;
   if (zombie) {
      SetBit(kInvalidObject);
      return;
   }

   SetPad(name, title, xlow, ylow, xup, yup, color, bordersize, bordermode);
   Range(0, 0, 1, 1);
   SetBit(kCanDelete);
}

TPad::~TPad()
{
   Close();
   delete fPrimitives;
}

////////////////////////////////////////////////////////////////////////////////
/// Makes this pad (subpadnumber 0) or its sub-pad with that number the
/// current pad. Returns the new current pad, or nullptr, leaving gPad as
/// it was, when no direct sub-pad carries the number.

TVirtualPad *TPad::cd(Int_t subpadnumber)
{
   if (!subpadnumber) {
      gPad = this;
      return gPad;
   }
   for (TObject *obj : *fPrimitives) {
      auto *pad = dynamic_cast<TPad *>(obj);
      if (pad && pad->GetNumber() == subpadnumber) return pad->cd();
   }
   return nullptr;
}

////////////////////////////////////////////////////////////////////////////////
/// The pad itself for 0, else the direct sub-pad with that number.

TVirtualPad *TPad::GetPad(Int_t subpadnumber) const
{
   if (!subpadnumber) return const_cast<TPad *>(this);
   for (TObject *obj : *fPrimitives) {
      auto *pad = dynamic_cast<TPad *>(obj);
      if (pad && pad->GetNumber() == subpadnumber) return pad;
   }
   return nullptr;
}

////////////////////////////////////////////////////////////////////////////////
/// Splits the pad into nx columns and ny rows of sub-pads, numbered from
/// the top-left pad row by row and named "<pad name>_<n>". Each pad has a
/// gap of xmargin and ymargin (fractions of this pad) on each side; color
/// 0 gives them this pad's fill colour. With a negative margin the pads
/// touch and this pad's margins are shared out so that the frames match.
/// The current pad is the same afterwards.

void TPad::Divide(Int_t nx, Int_t ny, Float_t xmargin, Float_t ymargin, Int_t color)
{
   if (!IsEditable()) return;

   TVirtualPad *padsave = gPad;
   cd();
   if (nx <= 0) nx = 1;
   if (ny <= 0) ny = 1;
   if (color == 0) color = GetFillColor();
   TString name, title;
   if (xmargin >= 0 && ymargin >= 0) {
      Double_t dy = 1 / Double_t(ny);
      Double_t dx = 1 / Double_t(nx);
      Int_t n = 0;
      for (Int_t iy = 0; iy < ny; iy++) {
         Double_t y2 = 1 - iy * dy - ymargin;
         Double_t y1 = y2 - dy + 2 * ymargin;
         if (y1 < 0) y1 = 0;
         if (y1 > y2) continue;
         for (Int_t ix = 0; ix < nx; ix++) {
            Double_t x1 = ix * dx + xmargin;
            Double_t x2 = x1 + dx - 2 * xmargin;
            if (x1 > x2) continue;
            n++;
            name.Form("%s_%d", GetName(), n);
            auto *pad = new TPad(name.Data(), name.Data(), x1, y1, x2, y2, color);
            pad->SetNumber(n);
            pad->Draw();
         }
      }
   } else {
      Double_t xl = GetLeftMargin();
      Double_t xr = GetRightMargin();
      Double_t yb = GetBottomMargin();
      Double_t yt = GetTopMargin();
      xl /= (1 - xl + xr) * nx;
      xr /= (1 - xl + xr) * nx;
      yb /= (1 - yb + yt) * ny;
      yt /= (1 - yb + yt) * ny;
      SetLeftMargin(xl);
      SetRightMargin(xr);
      SetBottomMargin(yb);
      SetTopMargin(yt);
      Double_t dx = (1 - xl - xr) / nx;
      Double_t dy = (1 - yb - yt) / ny;
      for (Int_t i = 0; i < nx; i++) {
         Double_t x1 = i * dx + xl;
         Double_t x2 = x1 + dx;
         if (i == 0) x1 = 0;
         if (i == nx - 1) x2 = 1 - xr;
         for (Int_t j = 0; j < ny; j++) {
            Int_t number = j * nx + i + 1;
            Double_t y2 = 1 - j * dy - yt;
            Double_t y1 = y2 - dy;
            if (j == 0) y2 = 1 - yt;
            if (j == ny - 1) y1 = 0;
            name.Form("%s_%d", GetName(), number);
            title.Form("%s_%d", GetTitle(), number);
            auto *pad = new TPad(name.Data(), title.Data(), x1, y1, x2, y2, color);
            pad->SetNumber(number);
            pad->SetBorderMode(0);
            pad->SetLeftMargin(i == 0 ? xl * nx : 0);
            pad->SetRightMargin(0);
            pad->SetTopMargin(0);
            pad->SetBottomMargin(j == ny - 1 ? yb * ny : 0);
            pad->Draw();
         }
      }
   }
   Modified();
   if (padsave) padsave->cd();
}

////////////////////////////////////////////////////////////////////////////////
/// Puts the pad into the current pad (moving it out of its former mother).
/// With no current pad a default canvas is made first.

void TPad::Draw(Option_t *option)
{
   if (!gPad) gROOT->MakeDefCanvas();
   auto *mother = dynamic_cast<TPad *>(gPad);
   if (!mother || mother == this) return;
   if (fMother && !IsTopPad()) fMother->Remove(this, kFALSE);
   fMother = mother;
   fCanvas = mother->GetCanvas();
   fMother->Add(this, option);
}

////////////////////////////////////////////////////////////////////////////////
/// Deletes what the pad may delete and takes the pad out of its mother;
/// emits "Closed()". The pad cannot be used afterwards.

void TPad::Close(Option_t *)
{
   if (!fMother) return;
   DeletePrimitives();
   if (!IsTopPad()) {
      Closed();
      fMother->Remove(this, kFALSE);
      if (gPad == this) gPad = fMother;
   }
   fMother = nullptr;
}

////////////////////////////////////////////////////////////////////////////////
/// Appends obj with its draw option; marks the pad modified unless told not.

void TPad::Add(TObject *obj, Option_t *opt, Bool_t modified)
{
   if (!obj) return;
   fPrimitives->Add(obj, opt);
   if (modified) Modified();
}

TObject *TPad::Remove(TObject *obj, Bool_t modified)
{
   TObject *removed = fPrimitives->Remove(obj);
   if (removed && modified) Modified();
   return removed;
}

////////////////////////////////////////////////////////////////////////////////
/// Removes every primitive, sub-pads included, and makes the pad current.
/// As in ROOT, the objects marked kCanDelete are deleted (the sub-pads made
/// by Divide, the RedrawAxis requests, what the caller chose to hand over);
/// all others are only taken out and stay the caller's. The pad needs a
/// repaint afterwards but the change does not emit "Modified()", as in
/// ROOT, where clearing is not a modification signal.

void TPad::Clear(Option_t *)
{
   if (!IsEditable()) return;
   DeletePrimitives();
   fModified = kTRUE;
   cd();
}

void TPad::DeletePrimitives()
{
   // Empty the list before deleting: a deleted sub-pad takes itself out of
   // its mother, and an object drawn twice must be deleted once.
   std::vector<TObject *> doomed;
   for (TObject *obj : *fPrimitives) {
      if (!obj->TestBit(kCanDelete)) continue;
      auto *pad = dynamic_cast<TPad *>(obj);
      if (pad && !pad->IsOnHeap()) continue;
      if (std::find(doomed.begin(), doomed.end(), obj) == doomed.end()) doomed.push_back(obj);
   }
   fPrimitives->Clear("nodelete");
   if (std::find(doomed.begin(), doomed.end(), fFrame) != doomed.end()) fFrame = nullptr;
   for (TObject *obj : doomed) delete obj;
}

////////////////////////////////////////////////////////////////////////////////
/// The first primitive with that name, looking into the sub-pads, depth
/// first, when this pad has none.

TObject *TPad::FindObject(const char *name) const
{
   if (TObject *found = fPrimitives->FindObject(name)) return found;
   for (TObject *obj : *fPrimitives) {
      auto *pad = dynamic_cast<TPad *>(obj);
      if (!pad) continue;
      if (TObject *found = pad->FindObject(name)) return found;
   }
   return nullptr;
}

TObject *TPad::FindObject(const TObject *target) const
{
   if (TObject *found = fPrimitives->FindObject(target)) return found;
   for (TObject *obj : *fPrimitives) {
      auto *pad = dynamic_cast<TPad *>(obj);
      if (!pad) continue;
      if (TObject *found = pad->FindObject(target)) return found;
   }
   return nullptr;
}

void TPad::RecursiveRemove(TObject *obj)
{
   if (obj == this) return;
   while (fPrimitives->Remove(obj)) {
   }
   for (TObject *prim : *fPrimitives) prim->RecursiveRemove(obj);
}

////////////////////////////////////////////////////////////////////////////////
/// Asks for the frame's axes to be painted again on top of what the pad
/// holds so far (option "g": the grid; "f": the frame's box too). ROOT
/// paints them at once by drawing a copy of the frame histogram; this pad
/// appends a TPadRedrawAxis at this place of its list instead, so that the
/// painter honours the request in drawing order.

void TPad::RedrawAxis(Option_t *option)
{
   if (!IsEditable()) return;
   TString opt(option ? option : "");
   opt.ToLower();
   auto *request = new TPadRedrawAxis(opt.Data());
   request->SetBit(kCanDelete);
   Add(request, opt.Contains("g") ? "sameaxig" : "sameaxis");
}

void TPad::SetEditable(Bool_t mode)
{
   fEditable = mode;
   for (TObject *obj : *fPrimitives)
      if (auto *pad = dynamic_cast<TPad *>(obj)) pad->SetEditable(mode);
}

////////////////////////////////////////////////////////////////////////////////
/// Marks the pad as changed since its last repaint (or as clean). Emits
/// "Modified()" when a clean pad becomes modified; further calls before the
/// next Update emit nothing. As in ROOT (TPad.h), the signal goes out before
/// the flag is set: a slot that changes the pad emits it again, at once, and
/// must guard against that itself.

void TPad::Modified(Bool_t flag)
{
   if (!fModified && flag) Emit("Modified()");
   fModified = flag;
}

////////////////////////////////////////////////////////////////////////////////
/// Updates the canvas the pad belongs to.

void TPad::Update()
{
   if (fCanvas) fCanvas->Update();
}

void TPad::ResetModified()
{
   fModified = kFALSE;
   for (TObject *obj : *fPrimitives)
      if (auto *pad = dynamic_cast<TPad *>(obj)) pad->ResetModified();
}

Double_t TPad::GetAbsXlowNDC() const
{
   return IsTopPad() ? fXlowNDC : fMother->GetAbsXlowNDC() + fXlowNDC * fMother->GetAbsWNDC();
}

Double_t TPad::GetAbsYlowNDC() const
{
   return IsTopPad() ? fYlowNDC : fMother->GetAbsYlowNDC() + fYlowNDC * fMother->GetAbsHNDC();
}

Double_t TPad::GetAbsWNDC() const { return IsTopPad() ? fWNDC : fWNDC * fMother->GetAbsWNDC(); }

Double_t TPad::GetAbsHNDC() const { return IsTopPad() ? fHNDC : fHNDC * fMother->GetAbsHNDC(); }

void TPad::GetPadPar(Double_t &xlow, Double_t &ylow, Double_t &xup, Double_t &yup)
{
   xlow = fXlowNDC;
   ylow = fYlowNDC;
   xup = fXUpNDC;
   yup = fYUpNDC;
}

////////////////////////////////////////////////////////////////////////////////
/// Moves the pad to (xlow,ylow)-(xup,yup) in NDC of its mother; the corners
/// may come in any order. A position outside the mother is refused.

void TPad::SetPad(Double_t xlow, Double_t ylow, Double_t xup, Double_t yup)
{
   if (xup < xlow) std::swap(xlow, xup);
   if (yup < ylow) std::swap(ylow, yup);
   if (xlow < 0 || xlow > 1 || ylow < 0 || ylow > 1) {
      Error("TPad", "illegal bottom left position: x=%f, y=%f", xlow, ylow);
      return;
   }
   if (xup < 0 || xup > 1 || yup < 0 || yup > 1) {
      Error("TPad", "illegal top right position: x=%f, y=%f", xup, yup);
      return;
   }
   fXlowNDC = xlow;
   fYlowNDC = ylow;
   fXUpNDC = xup;
   fYUpNDC = yup;
   fWNDC = xup - xlow;
   fHNDC = yup - ylow;
}

////////////////////////////////////////////////////////////////////////////////
/// Names and places the pad and gives it the style's margins; color < 0
/// means the style's pad colour, bordersize < 0 and bordermode < -1 the
/// style's border (of ROOT's "Modern" style: 2 pixels, no relief).

void TPad::SetPad(const char *name, const char *title, Double_t xlow, Double_t ylow, Double_t xup, Double_t yup,
                  Color_t color, Short_t bordersize, Short_t bordermode)
{
   fName = name;
   fTitle = title;
   SetFillStyle(1001);
   SetBottomMargin(gStyle->GetPadBottomMargin());
   SetTopMargin(gStyle->GetPadTopMargin());
   SetLeftMargin(gStyle->GetPadLeftMargin());
   SetRightMargin(gStyle->GetPadRightMargin());
   SetFillColor(color >= 0 ? color : gStyle->GetPadColor());
   fBorderSize = bordersize < 0 ? 2 : bordersize;
   fBorderMode = bordermode < -1 ? 0 : bordermode;
   SetPad(xlow, ylow, xup, yup);
}

UInt_t TPad::GetWw() const { return fCanvas ? fCanvas->GetWw() : 0; }

UInt_t TPad::GetWh() const { return fCanvas ? fCanvas->GetWh() : 0; }

// Pixel mapping: a pad spans AbsWNDC*Ww x AbsHNDC*Wh pixels of the canvas,
// its low left corner at AbsXlowNDC*Ww, (1-AbsYlowNDC)*Wh; pixels are
// rounded to the nearest and kept within +-kMaxPixel as ROOT does.
namespace {
const Double_t kMaxPixel = 32767;

Int_t ClampPixel(Double_t val)
{
   if (val < -kMaxPixel)
      return -(Int_t)kMaxPixel;
   if (val > kMaxPixel)
      return (Int_t)kMaxPixel;
   return TMath::Nint(val);
}
} // namespace

Double_t TPad::XtoPad(Double_t x) const
{
   if (fLogx && x > 0)
      return std::log10(x);
   if (fLogx)
      return -1e30;
   return x;
}

Double_t TPad::YtoPad(Double_t y) const
{
   if (fLogy && y > 0)
      return std::log10(y);
   if (fLogy)
      return -1e30;
   return y;
}

Double_t TPad::PadtoX(Double_t x) const { return (fLogx && x < 200) ? std::pow(10., x) : x; }

Double_t TPad::PadtoY(Double_t y) const { return (fLogy && y < 200) ? std::pow(10., y) : y; }

Int_t TPad::XtoPixel(Double_t x) const
{
   return ClampPixel((x - fX1) / (fX2 - fX1) * GetAbsWNDC() * GetWw());
}

Int_t TPad::YtoPixel(Double_t y) const
{
   const Double_t h = GetAbsHNDC() * GetWh();
   return ClampPixel(h - (y - fY1) / (fY2 - fY1) * h);
}

Int_t TPad::XtoAbsPixel(Double_t x) const
{
   return ClampPixel(GetAbsXlowNDC() * GetWw() + (x - fX1) / (fX2 - fX1) * GetAbsWNDC() * GetWw());
}

Int_t TPad::YtoAbsPixel(Double_t y) const
{
   return ClampPixel((1 - GetAbsYlowNDC()) * GetWh() - (y - fY1) / (fY2 - fY1) * GetAbsHNDC() * GetWh());
}

Int_t TPad::UtoPixel(Double_t u) const { return ClampPixel(u * GetAbsWNDC() * GetWw()); }

Int_t TPad::VtoPixel(Double_t v) const { return ClampPixel((1 - v) * GetAbsHNDC() * GetWh()); }

Int_t TPad::UtoAbsPixel(Double_t u) const { return ClampPixel((GetAbsXlowNDC() + u * GetAbsWNDC()) * GetWw()); }

Int_t TPad::VtoAbsPixel(Double_t v) const
{
   return ClampPixel((1 - GetAbsYlowNDC() - v * GetAbsHNDC()) * GetWh());
}

Double_t TPad::PixeltoX(Int_t px)
{
   const Double_t w = GetAbsWNDC() * GetWw();
   return w > 0 ? fX1 + px / w * (fX2 - fX1) : fX1;
}

Double_t TPad::PixeltoY(Int_t py)
{
   const Double_t h = GetAbsHNDC() * GetWh();
   return h > 0 ? fY1 + (h - py) / h * (fY2 - fY1) : fY1;
}

// The pad's corner in pixels is not rounded here, as in ROOT's
// coefficients (fAbsPixeltoXk, fAbsPixeltoYk).
Double_t TPad::AbsPixeltoX(Int_t px)
{
   const Double_t w = GetAbsWNDC() * GetWw();
   return w > 0 ? fX1 + (px - GetAbsXlowNDC() * GetWw()) / w * (fX2 - fX1) : fX1;
}

Double_t TPad::AbsPixeltoY(Int_t py)
{
   const Double_t h = GetAbsHNDC() * GetWh();
   return h > 0 ? fY1 + ((1 - GetAbsYlowNDC()) * GetWh() - py) / h * (fY2 - fY1) : fY1;
}

TVirtualPadPainter *TPad::GetPainter() { return fCanvas ? fCanvas->GetPainter() : nullptr; }

Bool_t TPad::IsBatch() const { return fCanvas ? fCanvas->IsBatch() : gROOT->IsBatch(); }

////////////////////////////////////////////////////////////////////////////////
/// Sets the user coordinates of the pad's corners; emits "RangeChanged()".

void TPad::Range(Double_t x1, Double_t y1, Double_t x2, Double_t y2)
{
   if (x1 >= x2 || y1 >= y2) {
      Error("Range", "illegal world coordinates range: x1=%f, y1=%f, x2=%f, y2=%f", x1, y1, x2, y2);
      return;
   }
   fUxmin = x1;
   fUxmax = x2;
   fUymin = y1;
   fUymax = y2;
   if (fX1 == x1 && fY1 == y1 && fX2 == x2 && fY2 == y2) return;
   fX1 = x1;
   fY1 = y1;
   fX2 = x2;
   fY2 = y2;
   RangeChanged();
}

void TPad::GetRange(Double_t &x1, Double_t &y1, Double_t &x2, Double_t &y2)
{
   x1 = fX1;
   y1 = fY1;
   x2 = fX2;
   y2 = fY2;
}

////////////////////////////////////////////////////////////////////////////////
/// Sets the part of the user range that the axes span; emits
/// "RangeAxisChanged()".

void TPad::RangeAxis(Double_t xmin, Double_t ymin, Double_t xmax, Double_t ymax)
{
   if (xmin >= xmax || ymin >= ymax) {
      Error("RangeAxis", "illegal axis coordinates range: xmin=%f, ymin=%f, xmax=%f, ymax=%f", xmin, ymin, xmax,
            ymax);
      return;
   }
   fUxmin = xmin;
   fUymin = ymin;
   fUxmax = xmax;
   fUymax = ymax;
   RangeAxisChanged();
}

void TPad::GetRangeAxis(Double_t &xmin, Double_t &ymin, Double_t &xmax, Double_t &ymax)
{
   xmin = fUxmin;
   ymin = fUymin;
   xmax = fUxmax;
   ymax = fUymax;
}

void TPad::SetLogx(Int_t value) { SetLogScale(*this, fLogx, value); }

void TPad::SetLogy(Int_t value) { SetLogScale(*this, fLogy, value); }

void TPad::SetLogz(Int_t value) { SetLogScale(*this, fLogz, value); }

void TPad::SetGrid(Int_t valuex, Int_t valuey)
{
   fGridx = valuex;
   fGridy = valuey;
   Modified();
}

void TPad::SetGridx(Int_t value)
{
   fGridx = value;
   Modified();
}

void TPad::SetGridy(Int_t value)
{
   fGridy = value;
   Modified();
}

void TPad::SetTicks(Int_t valuex, Int_t valuey)
{
   fTickx = valuex;
   fTicky = valuey;
   Modified();
}

void TPad::SetTickx(Int_t value)
{
   fTickx = value;
   Modified();
}

void TPad::SetTicky(Int_t value)
{
   fTicky = value;
   Modified();
}

void TPad::SetBorderMode(Short_t bordermode)
{
   fBorderMode = bordermode;
   Modified();
}

void TPad::SetBorderSize(Short_t bordersize)
{
   fBorderSize = bordersize;
   Modified();
}

////////////////////////////////////////////////////////////////////////////////
/// Fill style 0 of a pad means transparent (4000), as in ROOT.

void TPad::SetFillStyle(Style_t fstyle)
{
   TAttFill::SetFillStyle(fstyle == 0 ? 4000 : fstyle);
}

Bool_t TPad::ContainsPixel(Int_t px, Int_t py) const
{
   const Int_t pxl = UtoAbsPixel(0), pxt = UtoAbsPixel(1);
   const Int_t pyl = VtoAbsPixel(0), pyt = VtoAbsPixel(1);
   return px >= pxl && px <= pxt && py >= pyt && py <= pyl;
}

Int_t TPad::DistancetoPrimitive(Int_t px, Int_t py) { return ContainsPixel(px, py) ? 0 : 9999; }

////////////////////////////////////////////////////////////////////////////////
/// As ROOT picks: the primitives are asked from the last drawn to the
/// first; a sub-pad under the pixel is searched in turn; the first object
/// nearer than 5 pixels wins (an exact hit stops at once). Distances are
/// asked with the pad current, since objects measure in its pixels.

TPad *TPad::Pick(Int_t px, Int_t py, TObject *&selected)
{
   if (!ContainsPixel(px, py)) return nullptr;
   const Int_t kPickDistance = 5;
   TVirtualPad *padsave = gPad;
   gPad = this;
   TPad *found = nullptr;
   TObject *best = nullptr;
   Int_t bestDistance = kPickDistance;
   for (TObjLink *link = fPrimitives->LastLink(); link; link = link->Prev()) {
      TObject *obj = link->GetObject();
      if (auto *pad = dynamic_cast<TPad *>(obj)) {
         TObject *inner = nullptr;
         if (TPad *sub = pad->Pick(px, py, inner)) {
            found = sub;
            best = inner;
            break;
         }
         gPad = this;
         continue;
      }
      if (obj->TestBit(kCannotPick)) continue;
      const Int_t d = obj->DistancetoPrimitive(px, py);
      if (d < bestDistance) {
         bestDistance = d;
         best = obj;
         if (d == 0) break;
      }
   }
   if (!found) {
      found = this;
      if (!best) best = this;
   }
   selected = best;
   gPad = padsave;
   return found;
}

void TPad::MarkModified()
{
   fModified = kTRUE;
   for (TObject *obj : *fPrimitives)
      if (auto *pad = dynamic_cast<TPad *>(obj)) pad->MarkModified();
}

////////////////////////////////////////////////////////////////////////////////
/// Paints the pad onto the canvas's painter: its fill and border, then its
/// primitives in list order with their draw options (sub-pads paint
/// themselves where they stand). The pad is current while its primitives
/// paint, and clean afterwards. Without a painter there is nothing to
/// paint on.

void TPad::Paint(Option_t *)
{
   TVirtualPadPainter *painter = GetPainter();
   if (!painter) return;
   TVirtualPad *padsav = gPad;
   gPad = this;
   painter->SetPad(this);
   PaintBorder(GetFillColor(), kTRUE);
   // Links, not a range: painting may put the frame at the head of the
   // list or append the title and stats boxes.
   for (TObjLink *lnk = fPrimitives->FirstLink(); lnk; lnk = lnk->Next()) {
      lnk->GetObject()->Paint(lnk->GetOption());
      if (gPad != this) gPad = this;
      if (painter->GetPad() != this) painter->SetPad(this);
   }
   fModified = kFALSE;
   gPad = padsav;
   if (padsav) painter->SetPad(padsav);
}

////////////////////////////////////////////////////////////////////////////////
/// Repaints what changed: a modified (or transparent) pad gets its fill
/// and its primitives painted again; sub-pads are always visited and judged
/// by their own flags.

void TPad::PaintModified()
{
   TVirtualPadPainter *painter = GetPainter();
   if (!painter) return;
   TVirtualPad *padsav = gPad;
   gPad = this;
   painter->SetPad(this);
   const Bool_t repaint = IsModified() || IsTransparent();
   if (repaint) PaintBorder(GetFillColor(), kTRUE);
   for (TObjLink *lnk = fPrimitives->FirstLink(); lnk; lnk = lnk->Next()) {
      TObject *obj = lnk->GetObject();
      if (auto *pad = dynamic_cast<TPad *>(obj))
         pad->PaintModified();
      else if (repaint)
         obj->Paint(lnk->GetOption());
      if (gPad != this) gPad = this;
      if (painter->GetPad() != this) painter->SetPad(this);
   }
   fModified = kFALSE;
   gPad = padsav;
   if (padsav) painter->SetPad(padsav);
}

////////////////////////////////////////////////////////////////////////////////
/// The pad's background over its whole range in the given colour and the
/// pad's fill style (a transparent pad paints none, the canvas always
/// does), then, for a border mode other than 0, the 3-D border of
/// fBorderSize pixels (2 when not positive).

void TPad::PaintBorder(Color_t color, Bool_t tops)
{
   TVirtualPadPainter *painter = GetPainter();
   if (!painter) return;
   if (!IsTransparent() || IsTopPad()) {
      painter->SetFillColor(color);
      painter->SetFillStyle(IsTransparent() ? 1001 : GetFillStyle());
      painter->SetLineColor(GetLineColor());
      painter->SetLineStyle(GetLineStyle());
      painter->SetLineWidth(GetLineWidth());
      painter->DrawBox(fX1, fY1, fX2, fY2, TVirtualPadPainter::kFilled);
   }
   if (fBorderMode == 0) return;
   TWbox bevel;
   bevel.PaintFrame(fX1, fY1, fX2, fY2, color, fBorderSize <= 0 ? 2 : fBorderSize, fBorderMode, tops);
}

////////////////////////////////////////////////////////////////////////////////
/// The pad's frame: the one in the list of primitives if any, else a new
/// one (0,0)-(1,1) with the pad's frame attributes, a frame fill colour 0
/// meaning the pad's own colour. It enters the list with PaintPadFrame.

TFrame *TPad::GetFrame()
{
   TFrame *frame = nullptr;
   if (fFrame && fPrimitives->FindObject(static_cast<const TObject *>(fFrame))) frame = fFrame;
   if (!frame) {
      for (TObject *obj : *fPrimitives)
         if ((frame = dynamic_cast<TFrame *>(obj))) break;
   }
   if (frame) {
      fFrame = frame;
      return fFrame;
   }
   if (!fFrame) {
      fFrame = new TFrame(0, 0, 1, 1);
      Color_t framecolor = GetFrameFillColor();
      if (!framecolor) framecolor = GetFillColor();
      fFrame->SetFillColor(framecolor);
      fFrame->SetFillStyle(GetFrameFillStyle());
      fFrame->SetLineColor(GetFrameLineColor());
      fFrame->SetLineStyle(GetFrameLineStyle());
      fFrame->SetLineWidth(GetFrameLineWidth());
      fFrame->SetBorderSize(GetFrameBorderSize());
      fFrame->SetBorderMode(GetFrameBorderMode());
      fFrame->SetBit(kCanDelete);
   }
   return fFrame;
}

////////////////////////////////////////////////////////////////////////////////
/// Places the frame over (xmin,ymin)-(xmax,ymax) in pad coordinates, puts
/// it at the head of the primitives (so that later paints draw it first)
/// and paints it.

void TPad::PaintPadFrame(Double_t xmin, Double_t ymin, Double_t xmax, Double_t ymax)
{
   TFrame *frame = GetFrame();
   frame->SetX1(xmin);
   frame->SetX2(xmax);
   frame->SetY1(ymin);
   frame->SetY2(ymax);
   if (!fPrimitives->FindObject(static_cast<const TObject *>(frame))) fPrimitives->AddFirst(frame);
   frame->Paint();
}
