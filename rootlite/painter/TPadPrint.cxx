// TPad::SaveAs and TPad::Print: a pad painted into a file whose format
// follows the extension, with ROOT's messages. They live in the painter
// library because they need cairo; the scene library knows nothing of it.
#include "TPad.h"

#include "TBufferJSON.h"
#include "TCanvas.h"
#include "TError.h"
#include "TPadPainter.h"
#include "TROOT.h"


#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <unistd.h>

namespace {
const Double_t kPointsPerCm = 72 / 2.54;

// The picture on paper as TPDF and TSVG size it: 20 cm wide and as high as
// the pad's aspect asks, at most 26 cm (then 26 cm high and narrower).
void PaperSize(Double_t w, Double_t h, Double_t &wcm, Double_t &hcm)
{
   wcm = 20;
   hcm = 20 * h / w;
   if (hcm > 26) {
      hcm = 26;
      wcm = 26 * w / h;
   }
}

Bool_t Exists(const char *name) { return access(name, F_OK) == 0; }
} // namespace

////////////////////////////////////////////////////////////////////////////////
/// The file name decides the format, as in ROOT: .pdf, .png, .svg, .eps,
/// .ps and .json are written; an empty name means "<pad name>.ps", and a
/// name starting with '.' and holding no '/' gets the pad name in front.
/// Unlike ROOT, which writes PostScript under any other name, an unknown
/// extension (or a format this framework does not write) is refused with
/// an error and no file. The option is not used.

void TPad::SaveAs(const char *filename, Option_t *) const
{
   TString psname = filename && *filename ? TString(filename) : TString(GetName()) + ".ps";
   if (psname.BeginsWith(".") && !psname.Contains("/")) psname = TString("./") + GetName() + psname;
   const char *format = nullptr;
   if (psname.EndsWith(".pdf"))
      format = "pdf";
   else if (psname.EndsWith(".png"))
      format = "png";
   else if (psname.EndsWith(".svg"))
      format = "svg";
   else if (psname.EndsWith(".eps"))
      format = "eps";
   else if (psname.EndsWith(".ps"))
      format = "ps";
   else if (psname.EndsWith(".json"))
      format = "json";
   if (!format) {
      Error("SaveAs", "cannot save %s: unknown file extension", psname.Data());
      return;
   }
   const_cast<TPad *>(this)->Print(psname.Data(), format);
}

void TPad::Print(const char *filename) const { SaveAs(filename); }

////////////////////////////////////////////////////////////////////////////////
/// Writes the pad into filename in the format named by option ("pdf",
/// "png", "svg", "eps", "ps", "json"): vector formats on a picture 20 cm
/// wide (as TPDF), PNG at the pad's size in canvas pixels, cleared to
/// white. The message names the file only if it was written.

void TPad::Print(const char *filename, Option_t *option)
{
   if (!fCanvas) return;
   TString opt = option ? option : "ps";
   TString name = filename && *filename ? TString(filename) : TString(GetName()) + "." + opt;
   const Double_t wpx = GetAbsWNDC() * GetWw();
   const Double_t hpx = GetAbsHNDC() * GetWh();
   const Double_t x0 = GetAbsXlowNDC() * GetWw();
   const Double_t y0 = (1 - GetAbsYlowNDC() - GetAbsHNDC()) * GetWh();

   // ROOT saves a pad as JSON as an object file, and says so from SaveAs.
   if (opt == "json") {
      if (TBufferJSON::ExportToFile(name.Data(), this) > 0 && Exists(name.Data()))
         Info("SaveAs", "ROOT json file %s has been created", name.Data());
      return;
   }

   if (opt == "png") {
      const Int_t w = (Int_t)(wpx + 0.5), h = (Int_t)(hpx + 0.5);
      if (w <= 0 || h <= 0) return;
      cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
      cairo_t *cr = cairo_create(surface);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_paint(cr);
      cairo_translate(cr, -x0, -y0);
      TPadPainter::PaintPad(this, cr, TPadPainter::kImage);
      cairo_destroy(cr);
      const cairo_status_t status = cairo_surface_write_to_png(surface, name.Data());
      cairo_surface_destroy(surface);
      if (status != CAIRO_STATUS_SUCCESS || !Exists(name.Data())) {
         ::Error("TASImage::WriteImage", "error writing file %s", name.Data());
         return;
      }
      if (IsBatch())
         Info("Print", "png file %s has been created", name.Data());
      else
         Info("Print", "file %s has been created", name.Data());
      return;
   }

   Double_t wcm, hcm;
   PaperSize(wpx, hpx, wcm, hcm);
   const Double_t wpt = wcm * kPointsPerCm, hpt = hcm * kPointsPerCm;
   cairo_surface_t *surface = nullptr;
   TPadPainter::ESurface kind = TPadPainter::kPDF;
   const char *writer = "TPDF";
   if (opt == "pdf") {
      surface = cairo_pdf_surface_create(name.Data(), wpt, hpt);
   } else if (opt == "svg") {
      surface = cairo_svg_surface_create(name.Data(), wpt, hpt);
      kind = TPadPainter::kSVG;
      writer = "TSVG";
   } else if (opt == "ps" || opt == "eps") {
      surface = cairo_ps_surface_create(name.Data(), wpt, hpt);
      kind = opt == "eps" ? TPadPainter::kEPS : TPadPainter::kPS;
      writer = "TPostScript";
      if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS && opt == "eps")
         cairo_ps_surface_set_eps(surface, 1);
   } else {
      Error("Print", "cannot save %s: format %s is not available", name.Data(), opt.Data());
      return;
   }
   if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(surface);
      std::printf("ERROR in %s::Open: Cannot open file:%s\n", writer, name.Data());
      std::fflush(stdout);
      return;
   }
   if (kind == TPadPainter::kPDF) {
      cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, name.Data());
      TString creator = TString("ROOT Version ") + gROOT->GetVersion();
      cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, creator.Data());
   }
   cairo_t *cr = cairo_create(surface);
   const Double_t scale = wpt / wpx;
   cairo_scale(cr, scale, scale);
   cairo_translate(cr, -x0, -y0);
   TPadPainter::PaintPad(this, cr, kind, scale);
   cairo_destroy(cr);
   cairo_surface_finish(surface);
   const cairo_status_t status = cairo_surface_status(surface);
   cairo_surface_destroy(surface);
   if (status != CAIRO_STATUS_SUCCESS || !Exists(name.Data())) {
      std::printf("ERROR in %s::Open: Cannot open file:%s\n", writer, name.Data());
      std::fflush(stdout);
      return;
   }
   if (kind == TPadPainter::kSVG)
      Info("Print", "SVG file %s has been created", name.Data());
   else
      Info("Print", "%s file %s has been created", opt.Data(), name.Data());
}
