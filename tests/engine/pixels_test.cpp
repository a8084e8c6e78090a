#include "engine/graphics/detail/pixels.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace engine::detail {
namespace {

constexpr std::uint32_t kUnder = 0xff406080u;  // the frame under the picture
constexpr std::uint32_t kGuard = 0x12345678u;  // around the frame: never written

std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return a << 24 | r << 16 | g << 8 | b;
}

// A frame of opaque pixels inside a guard border, as the frame's copy is a part of a larger one.
struct Frame {
  static constexpr int kBorder = 3;
  int width, height, pitch;
  std::vector<std::uint32_t> words;
  Frame(int w, int h)
      : width(w),
        height(h),
        pitch(w + 2 * kBorder),
        words(static_cast<std::size_t>(pitch) * (h + 2 * kBorder), kGuard) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) At(x, y) = kUnder;
  }
  std::uint32_t* Corner() { return words.data() + kBorder * pitch + kBorder; }
  std::uint32_t& At(int x, int y) { return Corner()[y * pitch + x]; }  // -kBorder..size+kBorder
};

// A picture of every kind of pixel: clear margins of every width, a clear row, clear, covered and
// half-covered pixels inside, in runs that fill and mix the groups of eight and four the blend
// takes at once.
struct Picture {
  static constexpr int kW = 37, kH = 9;
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kW * kH, 0);
  Picture() {
    for (int y = 0; y < kH; ++y) {
      if (y == 4) continue;  // a clear row
      for (int x = y; x < kW - 2 * y; ++x) {
        const auto a = static_cast<std::uint32_t>(x % 5 == 0 ? 0 : x % 3 == 0 ? 255 : 40 + 20 * (x % 7));
        pixels[static_cast<std::size_t>(y * kW + x)] =
            Argb(a, 7 * static_cast<std::uint32_t>(x), 200 - 9 * static_cast<std::uint32_t>(y), 30);
      }
    }
  }
};

SDL_Surface* Wrap(std::uint32_t* pixels, int w, int h, int pitch) {
  return SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch * 4, SDL_PIXELFORMAT_ARGB8888);
}

// The lay done by SDL's own surface functions, as its software renderer does it: stretched whole
// by its smooth filter onto a picture of its own, turned over there, then blitted.
void LaidBySdl(std::uint32_t* pixels, int w, int h, const PictureLay& lay, Frame& frame, SDL_Rect within) {
  SDL_Surface* source = Wrap(pixels, w, h, w);
  SDL_Surface* target = Wrap(frame.Corner(), frame.width, frame.height, frame.pitch);
  SDL_SetClipRect(target, &within);
  SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, lay.to.w, lay.to.h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_Rect from = lay.from;
  if (from.w == lay.to.w && from.h == lay.to.h) {
    SDL_BlitSurface(source, &from, made, nullptr);
  } else {
    SDL_SoftStretchLinear(source, &from, made, nullptr);
  }
  if (lay.mirrored) {
    for (int y = 0; y < made->h; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(made->pixels) + y * made->pitch);
      std::reverse(row, row + made->w);
    }
  }
  SDL_SetSurfaceBlendMode(made, SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceAlphaMod(made, lay.alpha);
  SDL_Rect to = lay.to;
  SDL_BlitSurface(made, nullptr, target, &to);
  for (SDL_Surface* s : {made, target, source}) SDL_FreeSurface(s);
}

// Laid one to one, stretched larger and smaller, turned over, faded, past every edge and cut:
// the processor lays the very pixels that SDL's own stretch and blit lay, told which part of each
// row is not clear or not, and writes nothing past the part of the frame it is given.
TEST(PixelsTest, LayPictureLaysWhatSdlsStretchAndBlitLay) {
  Picture picture;
  constexpr int kW = Picture::kW, kH = Picture::kH;
  const auto spans = RowSpans(picture.pixels.data(), kW, kH, kW);
  ASSERT_EQ(spans[2 * 4], spans[2 * 4 + 1]);  // the clear row is an empty span
  const PixelSource told{picture.pixels.data(), kW, kH, kW, spans.data()};
  const PixelSource untold{picture.pixels.data(), kW, kH, kW};
  struct Case {
    const char* name;
    PictureLay lay;
    SDL_Rect within{0, 0, 64, 24};
  };
  const std::vector<Case> cases{
      {"one to one", {{0, 0, kW, kH}, {3, 2, kW, kH}}},
      {"a part of it", {{4, 1, 20, 6}, {3, 2, 20, 6}}},
      {"larger", {{0, 0, kW, kH}, {1, 0, 63, 20}}},
      {"smaller", {{0, 0, kW, kH}, {5, 1, 22, 7}}},
      {"wider only", {{0, 0, kW, kH}, {5, 1, 50, kH}}},
      {"a part of it, larger", {{3, 2, 19, 5}, {0, 3, 40, 17}}},
      {"turned over", {{0, 0, kW, kH}, {2, 1, kW, kH}, true}},
      {"turned over, larger, past the left and top edges", {{0, 0, kW, kH}, {-9, -3, 48, 13}, true}},
      {"past the right and bottom edges", {{0, 0, kW, kH}, {40, 4, 51, 30}}},
      {"cut", {{0, 0, kW, kH}, {1, 0, 63, 20}, true}, {10, 5, 30, 9}},
      {"wholly outside", {{0, 0, kW, kH}, {70, 0, 40, 10}}},
  };
  for (const std::uint8_t fade : {std::uint8_t{255}, std::uint8_t{100}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", faded to " << int{fade});
      PictureLay lay = c.lay;
      lay.alpha = fade;
      Frame bySdl(64, 24), withSpans(64, 24), without(64, 24);
      LaidBySdl(picture.pixels.data(), kW, kH, lay, bySdl, c.within);
      LayPicture(told, lay, withSpans.Corner(), withSpans.pitch, c.within);
      LayPicture(untold, lay, without.Corner(), without.pitch, c.within);
      EXPECT_EQ(without.words, bySdl.words);
      EXPECT_EQ(withSpans.words, bySdl.words);
      if (lay.to.x < 64) {
        EXPECT_NE(without.words, Frame(64, 24).words);  // something was laid
      }
    }
  }
}

// Pictures as wide as the clouds, of pixels of every alpha, stretched by the scales the map lays
// them at and far past them, turned over, cut and faded: every row is stretched and blended in
// runs of many columns.
TEST(PixelsTest, WidePicturesStretchAsSdlStretchesThem) {
  constexpr int kW = 301, kH = 23;
  std::mt19937 random(5);
  std::vector<std::uint32_t> pixels(kW * kH);
  for (std::uint32_t& p : pixels) {
    const std::uint32_t a = random() % 4 == 0 ? 0 : random() % 5 == 0 ? 255 : random() % 256;
    p = Argb(a, random() % 256, random() % 256, random() % 256);
  }
  const auto spans = RowSpans(pixels.data(), kW, kH, kW);
  const PixelSource source{pixels.data(), kW, kH, kW, spans.data()};
  constexpr SDL_Rect kWhole{0, 0, 420, 40};
  struct Case {
    SDL_Rect from, to;
    SDL_Rect within = kWhole;
  };
  const std::vector<Case> cases{
      {{0, 0, kW, kH}, {3, 2, 233, 17}},                       // as a pulsing cloud is laid at the first zoom
      {{0, 0, kW, kH}, {-5, 1, 401, 31}},                      // larger
      {{0, 0, kW, kH}, {7, 4, 97, 8}},                         // a third of it
      {{9, 3, 250, 19}, {2, 0, 249, 37}},                      // a part, one column fewer and twice as high
      {{0, 0, kW, kH}, {-60, -9, 380, 30}, {17, 3, 190, 21}},  // cut
  };
  for (const std::uint8_t fade : {std::uint8_t{255}, std::uint8_t{77}}) {
    for (const bool mirrored : {false, true}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.w << " x " << c.to.h << (mirrored ? ", turned over" : "")
                                        << ", faded to " << int{fade});
        const PictureLay lay{c.from, c.to, mirrored, fade};
        Frame bySdl(kWhole.w, kWhole.h), laid(kWhole.w, kWhole.h);
        LaidBySdl(pixels.data(), kW, kH, lay, bySdl, c.within);
        LayPicture(source, lay, laid.Corner(), laid.pitch, c.within);
        EXPECT_EQ(laid.words, bySdl.words);
      }
    }
  }
}

}  // namespace
}  // namespace engine::detail
