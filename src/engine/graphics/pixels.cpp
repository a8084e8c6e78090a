/*
 * Turns cairo surfaces into SDL textures and finds the visible stretch of each pixel row. Cairo
 * holds colours multiplied by alpha while SDL's blend mode expects them straight, so
 * TextureFromCairo uploads what StraightPixels has converted. An empty conversion becomes a null
 * texture.
 */
#include "engine/graphics/detail/pixels.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::detail {

std::vector<std::uint32_t> StraightPixels(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  if (w <= 0 || h <= 0 || !data) return {};
  std::vector<std::uint32_t> straight(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    // Stride is in bytes and may exceed w * 4; the result is packed without gaps.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      std::uint32_t out = 0;
      if (a == 255) {
        out = p;
      } else if (a > 0) {
        // Adding a / 2 rounds to nearest: c = 64 at a = 128 gives 16384 / 128 = 128. The cap keeps
        // a colour above its alpha from spilling into the next channel.
        const auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
        out = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
      }
      straight[static_cast<std::size_t>(y) * w + x] = out;
    }
  }
  return straight;
}

// The texture is the caller's to destroy.
SDL_Texture* TextureFromCairo(SDL_Renderer* renderer, cairo_surface_t* surface, bool streaming) {
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const auto straight = StraightPixels(surface);
  if (straight.empty()) return nullptr;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                        streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, straight.data(), w * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

// Each row gives a first and a past-the-end column: alphas 0, 9, 0, 9, 0 give 1 and 4, gap
// included. A clear row gives width twice, an empty span. Pitch counts pixels, not bytes.
std::vector<std::int32_t> RowSpans(const std::uint32_t* pixels, int width, int height, int pitch) {
  std::vector<std::int32_t> spans(2 * static_cast<std::size_t>(std::max(0, height)), 0);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    int first = 0, last = width;
    while (first < last && row[first] >> 24 == 0) ++first;
    while (last > first && row[last - 1] >> 24 == 0) --last;
    spans[2 * static_cast<std::size_t>(y)] = first;
    spans[2 * static_cast<std::size_t>(y) + 1] = last;
  }
  return spans;
}

}  // namespace engine::detail
