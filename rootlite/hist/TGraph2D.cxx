/*
 * Holds a set of (x, y, z) points and turns it into a TH2D by linear interpolation over the
 * Delaunay triangles that qhull finds. The triangles and the histogram are both caches, built on
 * first request and dropped together by ResetHistogram when a point or the grid size changes.
 * Painting, the limit setters and the axis getters reach the histogram through GetHistogram, which
 * asks Interpolate for the height at each bin centre unless only an empty frame is wanted. A limit
 * of -1111 means that none was set.
 */
#include "TGraph2D.h"

#include "TDirectory.h"
#include "TH2D.h"
#include "TList.h"
#include "TROOT.h"
#include "TString.h"
#include "TVirtualPad.h"

extern "C" {
#include <libqhull_r/qhull_ra.h>
}

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

// The Delaunay triangles of the points, in coordinates scaled to a unit
// square (as ROOT does, so that the triangles do not depend on the units
// of x and y), with a grid of buckets to find the triangle of a point.
struct TGraph2D::Triangulation {
   std::vector<std::array<Int_t, 3>> fTriangles;
   // Row by row, index by * fNbuckets + bx. A triangle is listed in each bucket its bounding box
   // touches, so it can appear several times.
   std::vector<std::vector<Int_t>> fBuckets;
   Int_t fNbuckets = 0;
   Double_t fXoffset = 0, fYoffset = 0, fXscale = 1, fYscale = 1;

   Double_t NormX(Double_t x) const { return (x + fXoffset) * fXscale; }
   Double_t NormY(Double_t y) const { return (y + fYoffset) * fYscale; }
   Int_t Bucket(Double_t u) const
   {
      // Needs at least one bucket. With 4 buckets, u = 0.1 gives 2; u = 0.5 gives 4, which the
      // clamp brings back to the last one, 3.
      Int_t b = Int_t((u + 0.5) * fNbuckets);
      return std::min(std::max(b, 0), fNbuckets - 1);
   }
};

namespace {
// qhull reports precision problems (all points on a line, ...) at length;
// such a set has no triangles, which is all the caller needs to know.
FILE *QuietStream()
{
   static FILE *sink = std::fopen("/dev/null", "w");
   return sink;
}
} // namespace

TGraph2D::TGraph2D() : TNamed("Graph2D", "Graph2D"), fFunctions(new TList) {}

TGraph2D::TGraph2D(Int_t n) : TGraph2D()
{
   if (n < 0) n = 0;
   fX.assign(n, 0.0);
   fY.assign(n, 0.0);
   fZ.assign(n, 0.0);
}

TGraph2D::TGraph2D(Int_t n, const Double_t *x, const Double_t *y, const Double_t *z) : TGraph2D()
{
   for (Int_t i = 0; i < n; ++i) SetPoint(i, x[i], y[i], z[i]);
}

TGraph2D::~TGraph2D()
{
   delete fHistogram;
   // The list owns its objects, so they are deleted before the list itself.
   fFunctions->Delete();
   delete fFunctions;
}

// Pointers obtained earlier from GetHistogram or from the axis getters dangle after this call.
void TGraph2D::ResetHistogram()
{
   delete fHistogram;
   fHistogram = nullptr;
   fDelaunay.reset();
}

void TGraph2D::SetPoint(Int_t i, Double_t x, Double_t y, Double_t z)
{
   if (i < 0) return;
   if (i >= GetN()) {
      // Skipped indices become real points at (0, 0, 0): setting point 5 of a 2-point graph also
      // creates points 2, 3 and 4, which count in the ranges and the triangulation.
      fX.resize(i + 1, 0.0);
      fY.resize(i + 1, 0.0);
      fZ.resize(i + 1, 0.0);
   }
   fX[i] = x;
   fY[i] = y;
   fZ[i] = z;
   ResetHistogram();
}

namespace {
Double_t Lowest(const std::vector<Double_t> &v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
Double_t Highest(const std::vector<Double_t> &v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }
} // namespace

Double_t TGraph2D::GetXmin() const { return Lowest(fX); }
Double_t TGraph2D::GetXmax() const { return Highest(fX); }
Double_t TGraph2D::GetYmin() const { return Lowest(fY); }
Double_t TGraph2D::GetYmax() const { return Highest(fY); }
Double_t TGraph2D::GetZmin() const { return Lowest(fZ); }
Double_t TGraph2D::GetZmax() const { return Highest(fZ); }

void TGraph2D::SetMaximum(Double_t maximum)
{
   fMaximum = maximum;
   // The stored limit is applied only while a histogram is built, so an existing one has to be
   // told directly. Without one, this call builds the full grid.
   if (TH2D *h = GetHistogram()) h->SetMaximum(maximum);
}

void TGraph2D::SetMinimum(Double_t minimum)
{
   fMinimum = minimum;
   if (TH2D *h = GetHistogram()) h->SetMinimum(minimum);
}

namespace {
// A number of bins of the interpolation grid kept within 4 to 500, with
// ROOT's warning when it is not.
Int_t GridPoints(const TObject &graph, const char *method, const char *member, Int_t n)
{
   const Int_t limited = std::clamp(n, 4, 500);
   if (limited != n)
      graph.Warning(method, "Number of points must be >4 && < 500, %s set to %d", member, limited);
   return limited;
}
} // namespace

void TGraph2D::SetNpx(Int_t npx)
{
   fNpx = GridPoints(*this, "SetNpx", "fNpx", npx);
   ResetHistogram();
}

void TGraph2D::SetNpy(Int_t npy)
{
   fNpy = GridPoints(*this, "SetNpy", "fNpy", npy);
   ResetHistogram();
}

TGraph2D::Triangulation &TGraph2D::GetTriangulation()
{
   if (fDelaunay) return *fDelaunay;
   // The cache is set before any work, so a set without triangles is remembered too and not tried
   // again until the next reset.
   fDelaunay = std::make_unique<Triangulation>();
   Triangulation &t = *fDelaunay;
   const Int_t n = GetN();
   if (n < 3) return t;

   const Double_t xmin = GetXmin(), xmax = GetXmax(), ymin = GetYmin(), ymax = GetYmax();
   // Centres the range on 0 and scales it to length 1: x from 10 to 30 gives offset -20 and scale
   // 1/20, so 10 maps to -0.5 and 30 to 0.5. A range of zero width keeps scale 1 to avoid dividing
   // by zero.
   t.fXoffset = -(xmax + xmin) / 2;
   t.fYoffset = -(ymax + ymin) / 2;
   t.fXscale = xmax > xmin ? 1 / (xmax - xmin) : 1;
   t.fYscale = ymax > ymin ? 1 / (ymax - ymin) : 1;
   std::vector<coordT> coords(2 * std::size_t(n));
   for (Int_t i = 0; i < n; ++i) {
      coords[2 * i] = t.NormX(fX[i]);
      coords[2 * i + 1] = t.NormY(fY[i]);
   }

   qhT qhData;
   // The qhull macros below expand to the names qh, facet, vertex and vertexp, so these locals
   // cannot be renamed.
   qhT *qh = &qhData;
   qh_zero(qh, QuietStream());
   char command[] = "qhull d Qt Qbb Qc Qz";
   if (qh_new_qhull(qh, 2, n, coords.data(), False, command, nullptr, QuietStream()) == 0) {
      facetT *facet;
      vertexT *vertex, **vertexp;
      FORALLfacets {
         if (facet->upperdelaunay) continue;
         std::array<Int_t, 3> tri{};
         Int_t k = 0;
         FOREACHvertex_(facet->vertices) {
            // Points keep their input order in qhull, so the id is also the index into fX, fY and
            // fZ. Points that qhull adds itself get an id outside 0 to n - 1 and are rejected
            // below.
            const Int_t id = qh_pointid(qh, vertex->point);
            if (k < 3) tri[k] = id;
            ++k;
         }
         if (k != 3 || tri[0] >= n || tri[1] >= n || tri[2] >= n || tri[0] < 0 || tri[1] < 0 || tri[2] < 0) continue;
         t.fTriangles.push_back(tri);
      }
   }
   // Runs after a failed qhull call as well. The long memory blocks go first, then the short ones.
   qh_freeqhull(qh, !qh_ALL);
   int curlong, totlong;
   qh_memfreeshort(qh, &curlong, &totlong);

   // Aims at about one bucket per triangle: 200 triangles give 14 x 14 = 196 buckets.
   t.fNbuckets = std::max(1, Int_t(std::sqrt(Double_t(t.fTriangles.size()))));
   t.fBuckets.assign(std::size_t(t.fNbuckets) * t.fNbuckets, {});
   for (Int_t it = 0; it < Int_t(t.fTriangles.size()); ++it) {
      Double_t u[3], v[3];
      for (Int_t k = 0; k < 3; ++k) {
         u[k] = coords[2 * t.fTriangles[it][k]];
         v[k] = coords[2 * t.fTriangles[it][k] + 1];
      }
      // Registering the whole bounding box guarantees that a point inside a triangle finds it in
      // the point's own bucket, so Interpolate searches just one.
      const Int_t bx1 = t.Bucket(*std::min_element(u, u + 3)), bx2 = t.Bucket(*std::max_element(u, u + 3));
      const Int_t by1 = t.Bucket(*std::min_element(v, v + 3)), by2 = t.Bucket(*std::max_element(v, v + 3));
      for (Int_t by = by1; by <= by2; ++by)
         for (Int_t bx = bx1; bx <= bx2; ++bx) t.fBuckets[std::size_t(by) * t.fNbuckets + bx].push_back(it);
   }
   return t;
}

Double_t TGraph2D::Interpolate(Double_t x, Double_t y)
{
   Triangulation &t = GetTriangulation();
   // Also keeps Bucket from being used while there are no buckets.
   if (t.fTriangles.empty()) return 0;
   const Double_t u = t.NormX(x);
   const Double_t v = t.NormY(y);
   if (u < -0.5 - 1e-9 || u > 0.5 + 1e-9 || v < -0.5 - 1e-9 || v > 0.5 + 1e-9) return 0;
   const Double_t kTolerance = 1e-10;
   for (Int_t it : t.fBuckets[std::size_t(t.Bucket(v)) * t.fNbuckets + t.Bucket(u)]) {
      const auto &tri = t.fTriangles[it];
      const Double_t u1 = t.NormX(fX[tri[0]]), v1 = t.NormY(fY[tri[0]]);
      const Double_t u2 = t.NormX(fX[tri[1]]), v2 = t.NormY(fY[tri[1]]);
      const Double_t u3 = t.NormX(fX[tri[2]]), v3 = t.NormY(fY[tri[2]]);
      // Twice the signed area of the triangle; a degenerate one is skipped because the weights
      // divide by it.
      const Double_t det = (v2 - v3) * (u1 - u3) + (u3 - u2) * (v1 - v3);
      if (std::abs(det) < 1e-300) continue;
      // Barycentric weights. For corners (-0.5, -0.5), (0.5, -0.5), (-0.5, 0.5) and the point
      // (-0.25, -0.25), det is 1 and the weights are 0.5, 0.25, 0.25; heights 4, 8, 0 then give 4.
      const Double_t l1 = ((v2 - v3) * (u - u3) + (u3 - u2) * (v - v3)) / det;
      const Double_t l2 = ((v3 - v1) * (u - u3) + (u1 - u3) * (v - v3)) / det;
      const Double_t l3 = 1 - l1 - l2;
      if (l1 < -kTolerance || l2 < -kTolerance || l3 < -kTolerance) continue;
      return l1 * fZ[tri[0]] + l2 * fZ[tri[1]] + l3 * fZ[tri[2]];
   }
   // Inside the bounding rectangle but in no triangle, for example outside the convex hull.
   return 0;
}

TH2D *TGraph2D::GetHistogram(Option_t *option)
{
   TString opt = option;
   opt.ToLower();
   const Bool_t empty = opt.Contains("empty");
   if (fHistogram) {
      // an empty grid is interpolated when asked for in full
      if (empty || fHistogram->GetEntries() != 0) return fHistogram;
      // No entries marks a frame made with "empty"; the full grid below gains entries through
      // Fill.
      delete fHistogram;
      fHistogram = nullptr;
   }

   Double_t hxmin = GetXmin(), hxmax = GetXmax(), hymin = GetYmin(), hymax = GetYmax();
   if (hxmin == hxmax) {
      hxmin -= 1;
      hxmax += 1;
   }
   if (hymin == hymax) {
      hymin -= 1;
      hymax += 1;
   }
   {
      // Without a current directory the histogram is not registered anywhere, so the graph stays
      // its only owner and may delete it.
      TDirectory::TContext context(nullptr);
      fHistogram = new TH2D(GetName(), GetTitle(), fNpx, hxmin, hxmax, fNpy, hymin, hymax);
   }
   fHistogram->SetBit(TH1::kNoStats);

   if (empty) {
      Double_t hzmin = fMinimum != -1111 ? fMinimum : GetZmin();
      Double_t hzmax = fMaximum != -1111 ? fMaximum : GetZmax();
      if (hzmin == hzmax) {
         hzmin -= 0.01 * std::abs(hzmin);
         hzmax += 0.01 * std::abs(hzmax);
      }
      fHistogram->SetMinimum(hzmin);
      fHistogram->SetMaximum(hzmax);
      return fHistogram;
   }

   const Double_t dx = (hxmax - hxmin) / fNpx;
   const Double_t dy = (hymax - hymin) / fNpy;
   for (Int_t ix = 1; ix <= fNpx; ++ix) {
      // Bin centre: a range 0 to 10 in 40 bins has dx = 0.25 and a first centre at 0.125.
      const Double_t x = hxmin + (ix - 0.5) * dx;
      for (Int_t iy = 1; iy <= fNpy; ++iy) {
         const Double_t y = hymin + (iy - 0.5) * dy;
         fHistogram->Fill(x, y, Interpolate(x, y));
      }
   }
   const Double_t hzmin = GetZmin();
   const Double_t hzmax = GetZmax();
   // Bin centres can miss the extreme points, so the limits are widened to the real z range.
   // Limits set by the user come last and win.
   if (hzmin < fHistogram->GetMinimum()) fHistogram->SetMinimum(hzmin);
   if (hzmax > fHistogram->GetMaximum()) fHistogram->SetMaximum(hzmax);
   if (fMinimum != -1111) fHistogram->SetMinimum(fMinimum);
   if (fMaximum != -1111) fHistogram->SetMaximum(fMaximum);
   return fHistogram;
}

TAxis *TGraph2D::GetXaxis()
{
   // An empty frame is enough for an axis and avoids the triangulation. The axis belongs to that
   // histogram and goes with it when a later full request replaces it.
   TH2D *h = GetHistogram("empty");
   return h ? h->GetXaxis() : nullptr;
}

TAxis *TGraph2D::GetYaxis()
{
   TH2D *h = GetHistogram("empty");
   return h ? h->GetYaxis() : nullptr;
}

TAxis *TGraph2D::GetZaxis()
{
   TH2D *h = GetHistogram("empty");
   return h ? h->GetZaxis() : nullptr;
}

void TGraph2D::SetName(const char *name)
{
   TNamed::SetName(name);
   if (fHistogram) fHistogram->SetName(name);
}

void TGraph2D::SetTitle(const char *title)
{
   TNamed::SetTitle(title);
   if (fHistogram) fHistogram->SetTitle(title);
}

void TGraph2D::Draw(Option_t *option)
{
   TString opt = option;
   opt.ToLower();
   if (gPad) {
      if (!gPad->IsEditable()) gROOT->MakeDefCanvas();
      if (!opt.Contains("same")) gPad->Clear();
   }
   AppendPad(opt.Data());
}

void TGraph2D::Paint(Option_t *option)
{
   TString opt = option;
   opt.ToLower();
   // Matched as substrings after lowering the case: "P0" or "TRI1" paints nothing, while "colz"
   // goes on to the histogram.
   if (opt.Contains("p") || opt.Contains("tri") || opt.Contains("line") || opt.Contains("err")) return;
   if (TH2D *h = GetHistogram()) h->Paint(option);
}
