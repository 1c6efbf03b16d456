/* The limit of the picture benchmarks: a bare C program that draws a list
 * of primitives (peer_inputs' primitives.txt: the lines, boxes, markers and
 * texts of one of our pictures, in canvas pixels) with cairo, its texts
 * through Pango, onto a 1200 x 900 canvas: PNG (written as our PNG writer
 * writes it: libpng, no filter, compression level 1), or PDF and SVG on a
 * page 20 cm wide.
 *
 * usage: cairo_limit PRIMITIVES png|pdf|svg OUT */
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <math.h>
#include <pango/pangocairo.h>
#include <png.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { kWidth = 1200, kHeight = 900 };

/* cairo's pixels as they lie in memory (B G R and a filler byte on this
 * little-endian machine), handed to libpng row by row */
static int write_png(cairo_surface_t *surface, const char *name)
{
   /* Drawing still pending in cairo must reach the pixel memory before it is read directly. */
   cairo_surface_flush(surface);
   const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
   const int stride = cairo_image_surface_get_stride(surface);
   unsigned char *data = cairo_image_surface_get_data(surface);
   FILE *file = fopen(name, "wb");
   if (!file) return 0;
   png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
   png_infop info = png_create_info_struct(png);
   /* libpng reports an error by jumping back here, so a failing png call below ends in a return of
      0. */
   if (setjmp(png_jmpbuf(png))) {
      fclose(file);
      return 0;
   }
   /* the settings of our PNG writer: no filter, compression level 1 */
   png_set_compression_level(png, 1);
   png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
   png_init_io(png, file);
   png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                PNG_FILTER_TYPE_DEFAULT);
   png_write_info(png, info);
   /* The header declares 3 bytes per pixel while a row in memory has 4: these two calls make
      libpng reorder the colours and drop the filler, 4800 bytes in and 3600 out for a width of
      1200. */
   png_set_bgr(png);
   png_set_filler(png, 0, PNG_FILLER_AFTER);
   for (int y = 0; y < h; y++) png_write_row(png, data + (size_t)y * stride);
   png_write_end(png, NULL);
   png_destroy_write_struct(&png, &info);
   return fclose(file) == 0;
}

/* n points after the count: a path through them */
static void read_path(FILE *in, cairo_t *cr)
{
   int n = 0;
   if (fscanf(in, "%d", &n) != 1) return;
   for (int i = 0; i < n; i++) {
      double x, y;
      if (fscanf(in, "%lf %lf", &x, &y) != 2) return;
      if (i == 0)
         cairo_move_to(cr, x, y);
      else
         cairo_line_to(cr, x, y);
   }
}

/* Each record opens with a letter and a colour, and its case reads the remaining fields; the loop
   ends when no such opening can be read, as at the end of the file. */
static void draw(FILE *in, cairo_t *cr, int raster)
{
   PangoLayout *layout = pango_cairo_create_layout(cr);
   PangoFontDescription *font = pango_font_description_from_string("TeX Gyre Heros,Liberation Sans,sans-serif");
   char kind[2];
   double r, g, b;
   while (fscanf(in, "%1s %lf %lf %lf", kind, &r, &g, &b) == 4) {
      cairo_set_source_rgb(cr, r, g, b);
      double x, y, w, h, width, em, angle;
      int align;
      switch (kind[0]) {
      case 'L':
         if (fscanf(in, "%lf", &width) != 1) break;
         /* On a page the scale set in main applies as well: a width of 2 becomes 1.5 units, about
            0.71 pt. */
         cairo_set_line_width(cr, raster ? width : 0.75 * width);
         read_path(in, cr);
         cairo_stroke(cr);
         break;
      case 'B':
         if (fscanf(in, "%lf %lf %lf %lf", &x, &y, &w, &h) != 4) break;
         cairo_rectangle(cr, x, y, w, h);
         cairo_fill(cr);
         break;
      case 'R':
         if (fscanf(in, "%lf %lf %lf %lf %lf", &width, &x, &y, &w, &h) != 5) break;
         cairo_set_line_width(cr, width);
         cairo_rectangle(cr, x, y, w, h);
         cairo_stroke(cr);
         break;
      case 'F':
         read_path(in, cr);
         cairo_close_path(cr);
         cairo_fill(cr);
         break;
      case 'M': {
         int n = 0;
         if (fscanf(in, "%lf %d", &w, &n) != 2) break;
         for (int i = 0; i < n; i++) {
            if (fscanf(in, "%lf %lf", &x, &y) != 2) break;
            /* Without a new sub-path, cairo would join each disc to the one before with a line,
               and the single fill after the loop would take that in. */
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, w, 0, 2 * M_PI);
         }
         cairo_fill(cr);
         break;
      }
      case 'T': {
         char text[4096];
         /* The blank closing the format skips the space before the text, which then runs to the
            end of the line and may hold blanks itself. */
         if (fscanf(in, "%lf %lf %d %lf %lf ", &em, &angle, &align, &x, &y) != 5) break;
         if (!fgets(text, sizeof text, in)) break;
         text[strcspn(text, "\n")] = 0;
         pango_font_description_set_absolute_size(font, em * PANGO_SCALE);
         pango_layout_set_font_description(layout, font);
         pango_layout_set_text(layout, text, -1);
         PangoRectangle ink, logical;
         pango_layout_get_extents(layout, &ink, &logical);
         const double advance = logical.width / (double)PANGO_SCALE;
         const double baseline = pango_layout_get_baseline(layout) / (double)PANGO_SCALE;
         double dx = 0, dy = 0;
         /* The tens of align shift the text sideways, the units up or down, and cairo shows a
            layout from its top left corner. With align 22, an advance of 40 and a baseline of 12,
            dx is -20 and dy is 6, so the layout starts at (-20, -6) from the point. */
         if (align / 10 == 2) dx = -advance / 2;
         if (align / 10 == 3) dx = -advance;
         if (align % 10 == 2) dy = baseline / 2;
         if (align % 10 == 3) dy = baseline;
         cairo_save(cr);
         cairo_translate(cr, x, y);
         /* The offsets apply within the turned axes, along the text. Angles count
            counter-clockwise in degrees, while cairo turns clockwise with y pointing down, hence
            the sign. */
         cairo_rotate(cr, -angle * M_PI / 180);
         cairo_move_to(cr, dx, dy - baseline);
         pango_cairo_show_layout(cr, layout);
         cairo_restore(cr);
         break;
      }
      default:
         fprintf(stderr, "cairo_limit: unknown primitive %s\n", kind);
         exit(1);
      }
   }
   pango_font_description_free(font);
   g_object_unref(layout);
}

int main(int argc, char **argv)
{
   if (argc != 4) {
      fprintf(stderr, "usage: cairo_limit PRIMITIVES png|pdf|svg OUT\n");
      return 2;
   }
   FILE *in = fopen(argv[1], "r");
   if (!in) {
      fprintf(stderr, "cairo_limit: cannot read %s\n", argv[1]);
      return 1;
   }
   const char *format = argv[2], *out = argv[3];
   const int raster = !strcmp(format, "png");
   /* In points: 20 cm is 566.9, and the height of 425.2 keeps the canvas's 4:3 shape, so one scale
      factor serves both axes. */
   const double wpt = 20 * 72 / 2.54, hpt = wpt * kHeight / kWidth;
   cairo_surface_t *surface;
   if (raster)
      surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
   else if (!strcmp(format, "pdf"))
      surface = cairo_pdf_surface_create(out, wpt, hpt);
   else
      surface = cairo_svg_surface_create(out, wpt, hpt);
   cairo_t *cr = cairo_create(surface);
   if (raster) {
      /* A new RGB24 image starts out black. */
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_paint(cr);
   } else {
      cairo_scale(cr, wpt / kWidth, wpt / kWidth);
   }
   draw(in, cr, raster);
   fclose(in);
   cairo_destroy(cr);
   int ok = 1;
   if (raster) ok = write_png(surface, out);
   /* The PDF or SVG is completed here, so the status is asked for afterwards; the PNG has to be
      written before, while the surface's pixels can still be read. */
   cairo_surface_finish(surface);
   ok = ok && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
   cairo_surface_destroy(surface);
   return ok ? 0 : 1;
}
