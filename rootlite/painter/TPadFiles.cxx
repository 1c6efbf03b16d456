// The picture files of TPad::Print (PNG, PDF, SVG, PostScript), painted
// with the cairo painter. Part of the painter's shared library, which
// TPad::Print loads on first use.
#include "TAtomicFile.h"
#include "TCanvas.h"
#include "TError.h"
#include "TPad.h"
#include "TPadPainter.h"
#include "TROOT.h"
#include "TSystem.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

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

// Writes an RGB24 image as an 8-bit RGB PNG. Plots are mostly flat
// colour: unfiltered rows and a light compression keep files small and
// the writing a few milliseconds (the "sub" filter costs a fifth more time
// for larger files; cairo's own writer spends ten times as long in its
// adaptive filters).
// libpng's failures are reported by the caller, in the framework's words.
void PngError(png_structp png, png_const_charp)
{
   png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

Bool_t WritePng(cairo_surface_t *surface, TAtomicFile &out)
{
   cairo_surface_flush(surface);
   const Int_t w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
   const Int_t stride = cairo_image_surface_get_stride(surface);
   const unsigned char *data = cairo_image_surface_get_data(surface);
   png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
   png_infop info = png ? png_create_info_struct(png) : nullptr;
   std::vector<png_byte> row(3 * w);
   Bool_t ok = png && info;
   if (ok && setjmp(png_jmpbuf(png))) ok = kFALSE;
   if (ok) {
      png_init_io(png, out.GetFile());
      png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                   PNG_FILTER_TYPE_DEFAULT);
      png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
      png_set_compression_level(png, 1);
      png_write_info(png, info);
      for (Int_t y = 0; y < h; y++) {
         const uint32_t *pixels = reinterpret_cast<const uint32_t *>(data + y * stride);
         for (Int_t x = 0; x < w; x++) {
            row[3 * x] = (pixels[x] >> 16) & 0xff;
            row[3 * x + 1] = (pixels[x] >> 8) & 0xff;
            row[3 * x + 2] = pixels[x] & 0xff;
         }
         png_write_row(png, row.data());
      }
      png_write_end(png, nullptr);
   }
   png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
   if (!ok) out.SetFailed();
   return out.Commit();
}

// Where cairo's vector surfaces write: straight into the file, or, for SVG,
// into memory, since the texts are added before the closing tag.
struct VectorOutput {
   TAtomicFile *fFile;
   std::string *fMemory;
};

cairo_status_t WriteVector(void *closure, const unsigned char *data, unsigned int length)
{
   auto *output = static_cast<VectorOutput *>(closure);
   if (output->fMemory) {
      output->fMemory->append(reinterpret_cast<const char *>(data), length);
      return CAIRO_STATUS_SUCCESS;
   }
   return output->fFile->Write(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// Adds the texts of the picture to the SVG that cairo has written.
Bool_t AddSvgTexts(std::string &svg, const std::string &texts)
{
   if (texts.empty()) return kTRUE;
   const size_t end = svg.rfind("</svg>");
   if (end == std::string::npos) return kFALSE;
   svg.insert(end, "<g>\n" + texts + "</g>\n");
   return kTRUE;
}
} // namespace

////////////////////////////////////////////////////////////////////////////////
/// Writes pad into the file name in format ("png", "pdf", "svg", "eps",
/// "ps"): vector formats on a picture 20 cm wide (as TPDF), PNG at the
/// pad's size in canvas pixels, cleared to white. The message names the
/// file only if it was written.

extern "C" void RootlitePrintPad(TPad *pad, const char *filename, const char *format)
{
   const TString name = filename;
   const TString opt = format;
   const Double_t wpx = pad->GetAbsWNDC() * pad->GetWw();
   const Double_t hpx = pad->GetAbsHNDC() * pad->GetWh();
   const Double_t x0 = pad->GetAbsXlowNDC() * pad->GetWw();
   const Double_t y0 = (1 - pad->GetAbsYlowNDC() - pad->GetAbsHNDC()) * pad->GetWh();

   if (opt == "png") {
      const Int_t w = (Int_t)(wpx + 0.5), h = (Int_t)(hpx + 0.5);
      if (w <= 0 || h <= 0) return;
      cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
      cairo_t *cr = cairo_create(surface);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_paint(cr);
      cairo_translate(cr, -x0, -y0);
      TPadPainter::PaintPad(pad, cr, TPadPainter::kImage);
      cairo_destroy(cr);
      TAtomicFile out(name.Data());
      const Bool_t written = out.IsOpen() && WritePng(surface, out);
      cairo_surface_destroy(surface);
      if (!written) {
         ::Error("TASImage::WriteImage", "error writing file %s", name.Data());
         return;
      }
      if (pad->IsBatch())
         pad->Info("Print", "png file %s has been created", name.Data());
      else
         pad->Info("Print", "file %s has been created", name.Data());
      return;
   }

   Double_t wcm, hcm;
   PaperSize(wpx, hpx, wcm, hcm);
   const Double_t wpt = wcm * kPointsPerCm, hpt = hcm * kPointsPerCm;
   TPadPainter::ESurface kind = TPadPainter::kPDF;
   const char *writer = "TPDF";
   if (opt == "svg") {
      kind = TPadPainter::kSVG;
      writer = "TSVG";
   } else if (opt == "ps" || opt == "eps") {
      kind = opt == "eps" ? TPadPainter::kEPS : TPadPainter::kPS;
      writer = "TPostScript";
   } else if (opt != "pdf") {
      pad->Error("Print", "cannot save %s: format %s is not available", name.Data(), opt.Data());
      return;
   }
   // The line ROOT's writers print when the file cannot be made; it explains
   // a failure, so it goes where errors go.
   TAtomicFile out(name.Data());
   if (!out.IsOpen()) {
      std::fprintf(stderr, "ERROR in %s::Open: Cannot open file:%s\n", writer, name.Data());
      std::fflush(stderr);
      return;
   }
   std::string svg;
   VectorOutput output{&out, kind == TPadPainter::kSVG ? &svg : nullptr};
   cairo_surface_t *surface;
   if (kind == TPadPainter::kSVG)
      surface = cairo_svg_surface_create_for_stream(WriteVector, &output, wpt, hpt);
   else if (kind == TPadPainter::kPDF)
      surface = cairo_pdf_surface_create_for_stream(WriteVector, &output, wpt, hpt);
   else
      surface = cairo_ps_surface_create_for_stream(WriteVector, &output, wpt, hpt);
   if (kind == TPadPainter::kEPS) cairo_ps_surface_set_eps(surface, 1);
   if (kind == TPadPainter::kPDF) {
      cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, name.Data());
      TString creator = TString("ROOT Version ") + gROOT->GetVersion();
      cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, creator.Data());
   }
   cairo_t *cr = cairo_create(surface);
   const Double_t scale = wpt / wpx;
   cairo_scale(cr, scale, scale);
   cairo_translate(cr, -x0, -y0);
   std::string svgTexts;
   TPadPainter::PaintPad(pad, cr, kind, scale, &svgTexts);
   cairo_destroy(cr);
   cairo_surface_finish(surface);
   if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) out.SetFailed();
   cairo_surface_destroy(surface);
   if (kind == TPadPainter::kSVG && !(AddSvgTexts(svg, svgTexts) && out.Write(svg.data(), svg.size())))
      out.SetFailed();
   if (!out.Commit()) {
      ::SysError(Form("%s::Close", writer), "error writing file %s", name.Data());
      return;
   }
   if (kind == TPadPainter::kSVG)
      pad->Info("Print", "SVG file %s has been created", name.Data());
   else
      pad->Info("Print", "%s file %s has been created", opt.Data(), name.Data());
}
