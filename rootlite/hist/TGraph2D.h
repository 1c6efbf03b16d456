// A set of (x, y, z) points, drawn as a surface: its histogram is a grid
// of Npx x Npy bins over the points' x and y range whose bins hold z
// interpolated linearly in the Delaunay triangles of the points (0 outside
// their convex hull), as ROOT's TGraph2D gives it.
#ifndef ROOT_TGraph2D
#define ROOT_TGraph2D

#include "TAttFill.h"
#include "TAttLine.h"
#include "TAttMarker.h"
#include "TNamed.h"

#include <memory>
#include <vector>

class TAxis;
class TH2D;
class TList;

class TGraph2D : public TNamed, public TAttLine, public TAttFill, public TAttMarker {
   friend class TMemberReader; // sets the members read back from a file
public:
   TGraph2D();
   explicit TGraph2D(Int_t n);
   TGraph2D(Int_t n, const Double_t *x, const Double_t *y, const Double_t *z);
   TGraph2D(const TGraph2D &) = delete;
   TGraph2D &operator=(const TGraph2D &) = delete;
   ~TGraph2D() override;

   const char *ClassName() const override { return "TGraph2D"; }

   Int_t GetN() const { return Int_t(fX.size()); }
   Double_t *GetX() const { return fX.empty() ? nullptr : const_cast<Double_t *>(fX.data()); }
   Double_t *GetY() const { return fY.empty() ? nullptr : const_cast<Double_t *>(fY.data()); }
   Double_t *GetZ() const { return fZ.empty() ? nullptr : const_cast<Double_t *>(fZ.data()); }
   // Point i past the end extends the graph, with (0, 0, 0) in between.
   // The histogram is recomputed after a change.
   virtual void SetPoint(Int_t i, Double_t x, Double_t y, Double_t z);
   virtual void AddPoint(Double_t x, Double_t y, Double_t z) { SetPoint(GetN(), x, y, z); }
   Double_t GetXmin() const;
   Double_t GetXmax() const;
   Double_t GetYmin() const;
   Double_t GetYmax() const;
   Double_t GetZmin() const;
   Double_t GetZmax() const;

   // The z range of the drawing; setting it builds the histogram at once.
   virtual void SetMaximum(Double_t maximum = -1111);
   virtual void SetMinimum(Double_t minimum = -1111);
   Double_t GetMaximum() const { return fMaximum; }
   Double_t GetMinimum() const { return fMinimum; }

   // Grid size of the histogram, 4 to 500 bins per axis (default 40).
   void SetNpx(Int_t npx = 40);
   void SetNpy(Int_t npy = 40);
   Int_t GetNpx() const { return fNpx; }
   Int_t GetNpy() const { return fNpy; }

   // The interpolated histogram, named and titled like the graph, stats
   // off, not registered in any directory. "empty" gives the grid without
   // interpolating (its z range only).
   TH2D *GetHistogram(Option_t *option = "");
   TAxis *GetXaxis();
   TAxis *GetYaxis();
   TAxis *GetZaxis();
   // z at (x, y) by linear interpolation in the Delaunay triangle that
   // holds the point; 0 outside the triangles.
   Double_t Interpolate(Double_t x, Double_t y);
   TList *GetListOfFunctions() const { return fFunctions; }

   void SetName(const char *name) override;
   void SetTitle(const char *title = "") override;
   // Clears the pad unless option has "same", then appends the graph.
   void Draw(Option_t *option = "") override;
   // Paints the interpolated histogram with the option ("zcol": colour
   // cells and palette); the triangle and marker options are not painted.
   void Paint(Option_t *option = "") override;

private:
   struct Triangulation;
   void ResetHistogram();
   Triangulation &GetTriangulation();

   std::vector<Double_t> fX;
   std::vector<Double_t> fY;
   std::vector<Double_t> fZ;
   Int_t fNpx = 40;
   Int_t fNpy = 40;
   Double_t fMinimum = -1111;
   Double_t fMaximum = -1111;
   TList *fFunctions;
   TH2D *fHistogram = nullptr;
   std::unique_ptr<Triangulation> fDelaunay;
};

#endif
