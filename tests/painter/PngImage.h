// A PNG file read back through cairo, for pixel checks of saved canvases.
#ifndef PAINTER_TESTS_PngImage
#define PAINTER_TESTS_PngImage

#include "Rtypes.h"

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

struct Rgb {
   Int_t r, g, b;
};

class Png {
public:
   // On a failed read cairo returns a surface carrying an error status rather than a null pointer,
   // so construction succeeds either way and callers check IsValid() before At().
   explicit Png(const std::string &file) : fSurface(cairo_image_surface_create_from_png(file.c_str())) {}
   ~Png() { cairo_surface_destroy(fSurface); }
   // The destructor gives up one surface reference, so a copy would release it twice.
   Png(const Png &) = delete;
   Png &operator=(const Png &) = delete;
   Bool_t IsValid() const { return cairo_surface_status(fSurface) == CAIRO_STATUS_SUCCESS; }
   Int_t Width() const { return cairo_image_surface_get_width(fSurface); }
   Int_t Height() const { return cairo_image_surface_get_height(fSurface); }
   // Coordinates are not range-checked. The stride counts bytes and may include padding, so the
   // row is found in bytes before x indexes 32-bit pixels; 0xffff8000 yields 255, 128, 0.
   Rgb At(Int_t x, Int_t y) const
   {
      cairo_surface_flush(fSurface);
      const unsigned char *row = cairo_image_surface_get_data(fSurface) + y * cairo_image_surface_get_stride(fSurface);
      const uint32_t argb = reinterpret_cast<const uint32_t *>(row)[x];
      return {Int_t((argb >> 16) & 0xff), Int_t((argb >> 8) & 0xff), Int_t(argb & 0xff)};
   }

private:
   cairo_surface_t *fSurface;
};

// The bound is inclusive per channel: with the default tolerance, 215 still matches 255.
Bool_t Is(const Rgb &c, Int_t r, Int_t g, Int_t b, Int_t tolerance = 40)
{
   return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

} // namespace

#endif
