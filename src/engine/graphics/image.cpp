/*
 * Reads one pixel as a float colour, or saves the whole picture through cairo as an opaque PNG.
 */
#include "engine/graphics/image.h"

#include <cairo.h>

namespace engine {

Color PixelImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  const std::uint32_t p = argb[static_cast<std::size_t>(y) * width + x];
  const auto channel = [p](int shift) { return static_cast<float>((p >> shift) & 255) / 255.0f; };
  // Alpha is the top byte: 0x80ff0000 gives red 1 and alpha 128/255, about 0.5.
  return {channel(16), channel(8), channel(0), channel(24)};
}

bool PixelImage::WritePng(const std::filesystem::path& path) const {
  if (width <= 0 || height <= 0) return false;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  // The row length in bytes is cairo's choice, so rows are found by it and not by width * 4.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) row[x] = argb[static_cast<std::size_t>(y) * width + x] | 0xff000000u;
  }
  // Cairo has to be told that its pixels were written directly before it reads them again.
  cairo_surface_mark_dirty(surface);
  const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace engine
