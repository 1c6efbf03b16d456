// A PNG file (or an image surface) read back through cairo, for pixel
// checks of saved canvases and windows.
#ifndef TESTS_PngImage
#define TESTS_PngImage

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>

namespace {

struct Rgb {
   int r, g, b;
   bool operator==(const Rgb &o) const { return r == o.r && g == o.g && b == o.b; }
};

inline std::ostream &operator<<(std::ostream &os, const Rgb &c)
{
   return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

class Png {
public:
   // A file that cannot be read still gives a surface, one in an error state, so check IsValid()
   // before reading pixels.
   explicit Png(const std::string &file) : fSurface(cairo_image_surface_create_from_png(file.c_str())) {}
   // Takes a reference of its own, which the destructor drops; the caller still has to release
   // theirs.
   explicit Png(cairo_surface_t *surface) : fSurface(cairo_surface_reference(surface)) {}
   ~Png() { cairo_surface_destroy(fSurface); }
   Png(const Png &) = delete;
   Png &operator=(const Png &) = delete;
   bool IsValid() const { return cairo_surface_status(fSurface) == CAIRO_STATUS_SUCCESS; }
   int Width() const { return cairo_image_surface_get_width(fSurface); }
   int Height() const { return cairo_image_surface_get_height(fSurface); }
   Rgb At(int x, int y) const
   {
      cairo_surface_flush(fSurface);
      // The stride is in bytes and may exceed 4 * width, so the row is found in bytes and only
      // then read as 32-bit pixels; x and y are not range-checked.
      const unsigned char *row = cairo_image_surface_get_data(fSurface) + y * cairo_image_surface_get_stride(fSurface);
      const uint32_t argb = reinterpret_cast<const uint32_t *>(row)[x];
      return {int((argb >> 16) & 0xff), int((argb >> 8) & 0xff), int(argb & 0xff)};
   }

private:
   cairo_surface_t *fSurface;
};

// The bound is inclusive on each channel: at the default 40, red 215 passes for 255 and 214 does
// not.
inline bool Is(const Rgb &c, int r, int g, int b, int tolerance = 40)
{
   return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

} // namespace

#endif
