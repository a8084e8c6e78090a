#include "engine/graphics/detail/pixels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>
#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      std::uint32_t out = 0;
      if (a == 255) {
        out = p;
      } else if (a > 0) {
        const auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
        out = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
      }
      straight[static_cast<std::size_t>(y) * w + x] = out;
    }
  }
  return straight;
}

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

namespace {

std::uint32_t BlendPixel(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  const std::uint32_t na = 255 - a;
  const auto mix = [&](int shift) {
    return (((s >> shift) & 255) * a >> 8) + (((d >> shift) & 255) * na >> 8);
  };
  return 0xff000000u | (mix(16) << 16) | (mix(8) << 8) | mix(0);
}

// The first and one past the last pixel whose middle lies in [from, to).
std::pair<int, int> PixelSpan(float from, float to) {
  return {static_cast<int>(std::ceil(from - 0.5f)), static_cast<int>(std::ceil(to - 0.5f))};
}

#if defined(__x86_64__)
// The same as the SSE2 loop below, eight pixels at a time, on processors that have AVX2: the
// pixels of `source` by `column`, or, without, straight through; returns how many it laid.
__attribute__((target("avx2"))) __m256i MixAvx2(__m256i s16, __m256i d16) {
  const __m256i full = _mm256_set1_epi16(255);
  __m256i a16 = _mm256_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
  a16 = _mm256_shufflehi_epi16(a16, _MM_SHUFFLE(3, 3, 3, 3));
  return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s16, a16), 8),
                          _mm256_srli_epi16(_mm256_mullo_epi16(d16, _mm256_sub_epi16(full, a16)), 8));
}

__attribute__((target("avx2"))) int BlendRowAvx2(const std::uint32_t* source, const int* column,
                                                 std::uint32_t* to, int w) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  const auto mix = MixAvx2;
  int x = 0;
  for (; x + 8 <= w; x += 8) {
    const auto at8 = [&](int i) { return static_cast<int>(source[column[x + i]]); };
    const __m256i s = column
                          ? _mm256_setr_epi32(at8(0), at8(1), at8(2), at8(3), at8(4), at8(5), at8(6), at8(7))
                          : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x));
    const __m256i alpha = _mm256_and_si256(s, alphaMask);
    const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
    if (_mm256_movemask_epi8(clear) == -1) continue;
    const __m256i covered = _mm256_cmpeq_epi32(alpha, alphaMask);
    auto* at = reinterpret_cast<__m256i*>(to + x);
    if (_mm256_movemask_epi8(covered) == -1) {
      _mm256_storeu_si256(at, s);
      continue;
    }
    const __m256i d = _mm256_loadu_si256(at);
    const __m256i lo = mix(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
    const __m256i hi = mix(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
    const __m256i blended = _mm256_or_si256(_mm256_packus_epi16(lo, hi), alphaMask);
    __m256i out = _mm256_blendv_epi8(blended, s, covered);
    out = _mm256_blendv_epi8(out, d, clear);
    _mm256_storeu_si256(at, out);
  }
  return x;
}

// Asked once, as the program starts; the processor's features are read first, as a constructor of
// ours may run before the library's own.
const bool kHasAvx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2") != 0);
#endif

}  // namespace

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

void FillConvex(const std::vector<SDL_FPoint>& outline, std::uint32_t argb, std::uint32_t* frame,
                int framePitch, SDL_Rect within) {
  const std::uint32_t a = argb >> 24;
  if (outline.size() < 3 || a == 0) return;
  float top = outline[0].y, bottom = outline[0].y;
  for (const SDL_FPoint p : outline) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  const auto [rows0, rows1] = PixelSpan(top, bottom);
  const int y0 = std::max(rows0, within.y), y1 = std::min(rows1, within.y + within.h);
  // The shares of the colour, and what is kept of the pixel under it, by channel.
  const auto share = [](std::uint32_t x) { return x >> 8; };
  const std::uint32_t kept = 255 - a;
  const std::uint32_t opacity = share(255 * a), r = share((argb >> 16 & 255) * a),
                      g = share((argb >> 8 & 255) * a), b = share((argb & 255) * a);
  const std::size_t n = outline.size();
  for (int y = y0; y < y1; ++y) {
    // Where the row's middle crosses the outline: the shape is convex, so it is one span.
    const float middle = static_cast<float>(y) + 0.5f;
    float left = 0, right = 0;
    bool crossed = false;
    for (std::size_t i = 0; i < n; ++i) {
      const SDL_FPoint p = outline[i], q = outline[(i + 1) % n];
      if ((p.y <= middle) == (q.y <= middle)) continue;
      const float x = p.x + (middle - p.y) / (q.y - p.y) * (q.x - p.x);
      left = crossed ? std::min(left, x) : x;
      right = crossed ? std::max(right, x) : x;
      crossed = true;
    }
    if (!crossed) continue;
    auto [x0, x1] = PixelSpan(left, right);
    x0 = std::max(x0, within.x), x1 = std::min(x1, within.x + within.w);
    std::uint32_t* to = frame + static_cast<std::ptrdiff_t>(y) * framePitch;
    if (a == 255) {
      std::fill(to + x0, to + std::max(x0, x1), argb);
      continue;
    }
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t d = to[x];
      to[x] = (opacity + share((d >> 24) * kept)) << 24 | (r + share((d >> 16 & 255) * kept)) << 16 |
              (g + share((d >> 8 & 255) * kept)) << 8 | (b + share((d & 255) * kept));
    }
  }
}

SDL_Rect LaidPixels(const ScaledLay& lay, SDL_Rect within) {
  auto [x0, x1] = PixelSpan(lay.toX0, lay.toX1);
  auto [y0, y1] = PixelSpan(lay.toY0, lay.toY1);
  x0 = std::max(x0, within.x), x1 = std::min(x1, within.x + within.w);
  y0 = std::max(y0, within.y), y1 = std::min(y1, within.y + within.h);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

void BlendScaled(const PixelSource& from, const ScaledLay& lay, std::uint32_t* frame, int framePitch,
                 SDL_Rect within) {
  const SDL_Rect r = LaidPixels(lay, within);
  if (r.w <= 0 || !from.pixels || from.width <= 0 || from.height <= 0) return;
  // The picture pixel under the middle of each frame pixel, by column and by row.
  const auto nearest = [](float at, float from0, float from1, float to0, float to1, int size) {
    const float share = (at + 0.5f - to0) / (to1 - to0);
    const auto i = static_cast<int>(std::floor(from0 + share * (from1 - from0)));
    return std::clamp(i, 0, size - 1);
  };
  thread_local std::vector<int> columns;
  columns.resize(static_cast<std::size_t>(r.w));
  for (int x = 0; x < r.w; ++x) {
    columns[static_cast<std::size_t>(x)] =
        nearest(static_cast<float>(r.x + x), lay.fromX0, lay.fromX1, lay.toX0, lay.toX1, from.width);
  }
  const int* column = columns.data();
  // Laid one to one, the row is read straight through.
  const bool straightThrough =
      r.w == 1 || (column[r.w - 1] - column[0] == r.w - 1 && column[1] == column[0] + 1);
  for (int y = r.y; y < r.y + r.h; ++y) {
    const int row = nearest(static_cast<float>(y), lay.fromY0, lay.fromY1, lay.toY0, lay.toY1, from.height);
    const std::uint32_t* source = from.pixels + static_cast<std::ptrdiff_t>(row) * from.pitch;
    std::uint32_t* to = frame + static_cast<std::ptrdiff_t>(y) * framePitch + r.x;
    // Only the frame pixels that take a picture pixel of the row's span that is not clear.
    int x = 0, end = r.w;
    if (from.rowSpans) {
      const std::int32_t* span = from.rowSpans + 2 * static_cast<std::ptrdiff_t>(row);
      const int first = span[0], last = span[1];
      if (first >= last) continue;
      if (column[0] <= column[r.w - 1]) {
        x = static_cast<int>(std::lower_bound(column, column + r.w, first) - column);
        end = static_cast<int>(std::lower_bound(column, column + r.w, last) - column);
      } else {
        x = static_cast<int>(std::lower_bound(column, column + r.w, last - 1, std::greater<>()) - column);
        end = static_cast<int>(std::lower_bound(column, column + r.w, first - 1, std::greater<>()) - column);
      }
    }
    if (lay.alpha < 255) {
      // Fading: the picture's alpha scaled, as SDL scales it, a pixel at a time.
      const std::uint32_t k = lay.alpha;
      for (; x < end; ++x) {
        const std::uint32_t s = source[column[x]];
        const std::uint32_t a = (s >> 24) * k / 255;
        to[x] = BlendPixel((a << 24) | (s & 0xffffffu), to[x]);
      }
      continue;
    }
#if defined(__x86_64__)
    if (kHasAvx2 && x < end) {
      x += straightThrough ? BlendRowAvx2(source + column[x], nullptr, to + x, end - x)
                           : BlendRowAvx2(source, column + x, to + x, end - x);
    }
#endif
#if defined(__SSE2__)
    // Four pixels at a time, each channel in a 16-bit lane.
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i full = _mm_set1_epi16(255);
    for (; x + 4 <= end; x += 4) {
      const __m128i s =
          straightThrough
              ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + column[x]))
              : _mm_set_epi32(static_cast<int>(source[column[x + 3]]),
                              static_cast<int>(source[column[x + 2]]),
                              static_cast<int>(source[column[x + 1]]), static_cast<int>(source[column[x]]));
      const __m128i alpha = _mm_and_si128(s, alphaMask);
      const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
      if (_mm_movemask_epi8(clear) == 0xffff) continue;
      const __m128i covered = _mm_cmpeq_epi32(alpha, alphaMask);
      auto* at = reinterpret_cast<__m128i*>(to + x);
      if (_mm_movemask_epi8(covered) == 0xffff) {
        _mm_storeu_si128(at, s);
        continue;
      }
      const __m128i d = _mm_loadu_si128(at);
      const auto mix = [&](__m128i s16, __m128i d16) {
        __m128i a16 = _mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
        a16 = _mm_shufflehi_epi16(a16, _MM_SHUFFLE(3, 3, 3, 3));
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, a16), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(full, a16)), 8));
      };
      const __m128i lo = mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
      const __m128i hi = mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
      const __m128i blended = _mm_or_si128(_mm_packus_epi16(lo, hi), alphaMask);
      // The clear pixels keep what is under them; the covered ones take their own colour.
      __m128i out = _mm_or_si128(_mm_and_si128(covered, s), _mm_andnot_si128(covered, blended));
      out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
      _mm_storeu_si128(at, out);
    }
#endif
    for (; x < end; ++x) to[x] = BlendPixel(source[column[x]], to[x]);
  }
}

}  // namespace engine::detail
