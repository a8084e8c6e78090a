// Shapes laid straight into the frame's pixels as SDL's software renderer fills its triangles: a
// turned picture's two triangles, and convex outlines filled with one colour, whole or round a
// hole (a box's border).
#include "engine/graphics/detail/pixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::detail {

namespace {

// The first and one past the last pixel whose middle lies in [from, to).
std::pair<int, int> PixelSpan(float from, float to) {
  return {static_cast<int>(std::ceil(from - 0.5f)), static_cast<int>(std::ceil(to - 0.5f))};
}

// The cross product of b - a and c - a.
int Cross(const SDL_Point& a, const SDL_Point& b, int cx, int cy) {
  return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// Whether the edge from a to b is a top or a left one, which takes the pixels on it.
bool IsTopLeft(const SDL_Point& a, const SDL_Point& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

}  // namespace

void LayTriangle(const PixelSource& from, const std::array<SDL_Point, 3>& texels,
                 const std::array<SDL_Point, 3>& corners, SDL_Color color, std::uint32_t* frame,
                 int framePitch, SDL_Rect within) {
  const SDL_Point &d0 = corners[0], &d1 = corners[1], &d2 = corners[2];
  int area = Cross(d0, d1, d2.x, d2.y);
  if (area == 0 || !from.pixels) return;
  // The box of the corners, in whole pixels, within what may be laid.
  const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
  const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
  SDL_Rect box{minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
  if (!SDL_IntersectRect(&box, &within, &box)) return;
  // The texels at the far corners are the last taken, not one past them.
  std::array<SDL_Point, 3> s = texels;
  const int sx0 = std::min({s[0].x, s[1].x, s[2].x}), sx1 = std::max({s[0].x, s[1].x, s[2].x});
  const int sy0 = std::min({s[0].y, s[1].y, s[2].y}), sy1 = std::max({s[0].y, s[1].y, s[2].y});
  for (SDL_Point& t : s) {
    if (sx1 > sx0 && t.x == sx1) --t.x;
    if (sy1 > sy0 && t.y == sy1) --t.y;
  }
  const bool clockwise = area > 0;
  area = std::abs(area);
  const int sign = clockwise ? 1 : -1;
  const int d2d1y = sign * ((d1.y - d2.y) << 1), d0d2y = sign * ((d2.y - d0.y) << 1),
            d1d0y = sign * ((d0.y - d1.y) << 1);
  const int d1d2x = sign * ((d2.x - d1.x) << 1), d2d0x = sign * ((d0.x - d2.x) << 1),
            d0d1x = sign * ((d1.x - d0.x) << 1);
  const int px = (box.x << 1) + 1, py = (box.y << 1) + 1;  // the middle of the first pixel
  int w0Row = sign * Cross(d1, d2, px, py), w1Row = sign * Cross(d2, d0, px, py),
      w2Row = sign * Cross(d0, d1, px, py);
  const int bias0 = IsTopLeft(d1, d2, clockwise) ? 0 : -1, bias1 = IsTopLeft(d2, d0, clockwise) ? 0 : -1,
            bias2 = IsTopLeft(d0, d1, clockwise) ? 0 : -1;
  const std::int64_t s20x = s[0].x - s[2].x, s21x = s[1].x - s[2].x;
  const std::int64_t s20y = s[0].y - s[2].y, s21y = s[1].y - s[2].y;
  const std::int64_t s2xArea = static_cast<std::int64_t>(s[2].x) * area,
                     s2yArea = static_cast<std::int64_t>(s[2].y) * area;
  const std::uint32_t tintR = color.r, tintG = color.g, tintB = color.b, tintA = color.a;
  const bool tinted = tintR != 255 || tintG != 255 || tintB != 255, faded = tintA != 255;
  // The texel's column and row are the corners' weighted sums over the area, rounded towards
  // zero, which inside the triangle, where the sums are not below zero, is down: each is followed
  // along a row as a whole part and a remainder, by the steps it takes from one pixel to the next.
  struct Stepped {
    std::int64_t whole = 0, left = 0;  // the sum over the area, and what remains of it
  };
  const std::int64_t areaWide = area;
  const auto divide = [areaWide](std::int64_t sum) {
    std::int64_t whole = sum / areaWide, left = sum % areaWide;
    if (left < 0) left += areaWide, --whole;
    return Stepped{whole, left};
  };
  const Stepped stepX = divide(d2d1y * s20x + d0d2y * s21x), stepY = divide(d2d1y * s20y + d0d2y * s21y);
  const auto advance = [areaWide](Stepped& v, const Stepped& step) {
    v.whole += step.whole, v.left += step.left;
    if (v.left >= areaWide) v.left -= areaWide, ++v.whole;
  };
  // The pixels of a row inside the triangle run from one to another: where each of its three
  // weights, a step apart, stays at or above its bias.
  const auto span = [](std::int64_t w, int bias, int step, int& from, int& to) {
    const std::int64_t need = -bias - w;  // what the steps must make up
    if (step == 0) {
      if (need > 0) to = from;
    } else if (step > 0) {
      const std::int64_t k = need <= 0 ? 0 : (need + step - 1) / step;
      from = static_cast<int>(std::max<std::int64_t>(from, k));
    } else {
      const std::int64_t k = need > 0 ? -1 : (-need) / -step;
      to = static_cast<int>(std::min<std::int64_t>(to, k + 1));
    }
  };
  for (int y = box.y; y < box.y + box.h; ++y, w0Row += d1d2x, w1Row += d2d0x, w2Row += d0d1x) {
    int first = 0, end = box.w;
    span(w0Row, bias0, d2d1y, first, end);
    span(w1Row, bias1, d0d2y, first, end);
    span(w2Row, bias2, d1d0y, first, end);
    if (first >= end) continue;
    std::uint32_t* row = frame + static_cast<std::ptrdiff_t>(y) * framePitch + box.x;
    const std::int64_t w0 = w0Row + static_cast<std::int64_t>(first) * d2d1y;
    const std::int64_t w1 = w1Row + static_cast<std::int64_t>(first) * d0d2y;
    Stepped u = divide(w0 * s20x + w1 * s21x + s2xArea), v = divide(w0 * s20y + w1 * s21y + s2yArea);
    for (int x = first; x < end; ++x, advance(u, stepX), advance(v, stepY)) {
      const std::uint32_t texel = from.pixels[static_cast<std::ptrdiff_t>(v.whole) * from.pitch +
                                              static_cast<std::ptrdiff_t>(u.whole)];
      std::uint32_t a = texel >> 24;
      if (a == 0) continue;  // blended, a clear texel leaves the pixel as it was
      std::uint32_t r = texel >> 16 & 0xff, g = texel >> 8 & 0xff, b = texel & 0xff;
      if (tinted) r = r * tintR / 255, g = g * tintG / 255, b = b * tintB / 255;
      if (faded) a = a * tintA / 255;
      if (a < 255) r = r * a / 255, g = g * a / 255, b = b * a / 255;
      std::uint32_t& to = row[x];
      const std::uint32_t kept = 255 - a;
      const std::uint32_t outA = a + kept * (to >> 24) / 255, outR = r + kept * (to >> 16 & 0xff) / 255,
                          outG = g + kept * (to >> 8 & 0xff) / 255, outB = b + kept * (to & 0xff) / 255;
      to = outA << 24 | outR << 16 | outG << 8 | outB;
    }
  }
}

namespace {

// Where the middle of a row crosses a convex outline: the first and one past the last pixel whose
// middle lies inside; false when the row misses it.
bool RowOfConvex(const std::vector<SDL_FPoint>& outline, float middle, int& x0, int& x1) {
  float left = 0, right = 0;
  bool crossed = false;
  const std::size_t n = outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    const SDL_FPoint p = outline[i], q = outline[(i + 1) % n];
    if ((p.y <= middle) == (q.y <= middle)) continue;
    const float x = p.x + (middle - p.y) / (q.y - p.y) * (q.x - p.x);
    left = crossed ? std::min(left, x) : x;
    right = crossed ? std::max(right, x) : x;
    crossed = true;
  }
  if (crossed) std::tie(x0, x1) = PixelSpan(left, right);
  return crossed;
}

// Blends one colour over the pixels [x0, x1) of a row as SDL blends a filled triangle: a channel
// becomes `c * a / 256 + under * (255 - a) / 256`, each share rounded down.
void BlendSpan(std::uint32_t* to, int x0, int x1, std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  if (x0 >= x1) return;
  if (a == 255) {
    std::fill(to + x0, to + x1, argb);
    return;
  }
  // The shares of the colour, and what is kept of the pixel under it, by channel.
  const auto share = [](std::uint32_t x) { return x >> 8; };
  const std::uint32_t kept = 255 - a;
  const std::uint32_t opacity = share(255 * a), r = share((argb >> 16 & 255) * a),
                      g = share((argb >> 8 & 255) * a), b = share((argb & 255) * a);
  int x = x0;
#if defined(__SSE2__)
  // Four pixels at a time, each channel in a 16-bit lane.
  const __m128i zero = _mm_setzero_si128();
  const __m128i colour = _mm_set_epi16(
      static_cast<short>(opacity), static_cast<short>(r), static_cast<short>(g), static_cast<short>(b),
      static_cast<short>(opacity), static_cast<short>(r), static_cast<short>(g), static_cast<short>(b));
  const __m128i keep = _mm_set1_epi16(static_cast<short>(kept));
  for (; x + 4 <= x1; x += 4) {
    auto* at = reinterpret_cast<__m128i*>(to + x);
    const __m128i d = _mm_loadu_si128(at);
    const __m128i lo =
        _mm_add_epi16(colour, _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep), 8));
    const __m128i hi =
        _mm_add_epi16(colour, _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep), 8));
    _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
  }
#endif
  for (; x < x1; ++x) {
    const std::uint32_t d = to[x];
    to[x] = (opacity + share((d >> 24) * kept)) << 24 | (r + share((d >> 16 & 255) * kept)) << 16 |
            (g + share((d >> 8 & 255) * kept)) << 8 | (b + share((d & 255) * kept));
  }
}

}  // namespace

void FillConvex(const std::vector<SDL_FPoint>& outline, std::uint32_t argb, std::uint32_t* frame,
                int framePitch, SDL_Rect within, const std::vector<SDL_FPoint>& hole) {
  if (outline.size() < 3 || (argb >> 24) == 0) return;
  float top = outline[0].y, bottom = outline[0].y;
  for (const SDL_FPoint p : outline) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  const auto [rows0, rows1] = PixelSpan(top, bottom);
  const int y0 = std::max(rows0, within.y), y1 = std::min(rows1, within.y + within.h);
  const auto fill = [&](std::uint32_t* to, int x0, int x1) {
    BlendSpan(to, std::max(x0, within.x), std::min(x1, within.x + within.w), argb);
  };
  for (int y = y0; y < y1; ++y) {
    // The shape is convex, so each row of it is one span; a row of a ring, one on each side of its
    // hole, or one across where the hole ends.
    const float middle = static_cast<float>(y) + 0.5f;
    int x0 = 0, x1 = 0;
    if (!RowOfConvex(outline, middle, x0, x1)) continue;
    std::uint32_t* to = frame + static_cast<std::ptrdiff_t>(y) * framePitch;
    int h0 = 0, h1 = 0;
    if (hole.size() >= 3 && y > rows0 && y < rows1 - 1 && RowOfConvex(hole, middle, h0, h1)) {
      // However thin, a ring keeps a pixel on each side: on whole pixels a side thinner than one
      // could have none at all.
      h0 = std::max(h0, x0 + 1), h1 = std::min(h1, x1 - 1);
    }
    if (h0 < h1) {
      fill(to, x0, h0);
      fill(to, h1, x1);
    } else {
      fill(to, x0, x1);
    }
  }
}

}  // namespace engine::detail
