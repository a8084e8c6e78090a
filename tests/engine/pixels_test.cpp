#include "engine/graphics/detail/pixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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

// One row of eight: clear, covered, half and faint pixels, in runs that fill and mix the groups
// of four the blend takes at once.
const std::vector<std::uint32_t> kPicture{
    Argb(0, 255, 255, 255), Argb(255, 200, 10, 20), Argb(128, 200, 100, 0), Argb(1, 255, 0, 0),
    Argb(255, 1, 2, 3),     Argb(255, 4, 5, 6),     Argb(255, 7, 8, 9),     Argb(255, 10, 11, 12),
};

std::uint32_t Mixed(std::uint32_t c, std::uint32_t under, std::uint32_t a) {
  std::uint32_t out = 0xff000000u;
  for (const int shift : {16, 8, 0})
    out |= ((((c >> shift) & 255) * a >> 8) + (((under >> shift) & 255) * (255 - a) >> 8)) << shift;
  return out;
}

// What the frame pixel becomes under picture pixel `p` laid at `fade`.
std::uint32_t Laid(std::uint32_t p, std::uint32_t fade = 255) {
  const std::uint32_t a = (p >> 24) * fade / 255;
  if (a == 0) return kUnder;
  if (a == 255) return p;
  return Mixed(p, kUnder, a);
}

TEST(PixelsTest, BlendScaledLaysEachFramePixelFromItsNearestPictureOne) {
  const PixelSource picture{kPicture.data(), 8, 1, 8};
  // A half alpha mixes as the renderer does: (200 * 128 >> 8) + (0x40 * 127 >> 8) and so on.
  ASSERT_EQ(Laid(kPicture[2]), Argb(255, 131, 97, 63));

  struct Case {
    const char* name;
    ScaledLay lay;
    SDL_Rect within;
    std::vector<int> columns;  // by frame column from 0: the picture pixel laid there, -1 none
  };
  const std::vector<Case> cases{
      {"as it is", {0, 0, 8, 1, 2, 0, 10, 1}, {0, 0, 12, 1}, {-1, -1, 0, 1, 2, 3, 4, 5, 6, 7, -1, -1}},
      {"mirrored", {8, 0, 0, 1, 2, 0, 10, 1}, {0, 0, 12, 1}, {-1, -1, 7, 6, 5, 4, 3, 2, 1, 0, -1, -1}},
      {"twice as wide", {0, 0, 4, 1, 0, 0, 8, 1}, {0, 0, 12, 1}, {0, 0, 1, 1, 2, 2, 3, 3, -1, -1, -1, -1}},
      {"half as wide", {0, 0, 8, 1, 4, 0, 8, 1}, {0, 0, 12, 1}, {-1, -1, -1, -1, 1, 3, 5, 7, -1, -1, -1, -1}},
      {"cut by within",
       {0, 0, 8, 1, 2, 0, 10, 1},
       {3, 0, 4, 1},
       {-1, -1, -1, 1, 2, 3, 4, -1, -1, -1, -1, -1}},
      {"past the left edge",
       {0, 0, 8, 1, -5, 0, 3, 1},
       {0, 0, 12, 1},
       {5, 6, 7, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
      {"past the right edge",
       {0, 0, 8, 1, 7, 0, 15, 1},
       {0, 0, 12, 1},
       {-1, -1, -1, -1, -1, -1, -1, 0, 1, 2, 3, 4}},
      // A pixel is laid when its middle lies in the lay: 2.6 to 5.4 takes 3 and 4.
      {"between pixels",
       {0, 0, 8, 1, 2.6f, 0, 5.4f, 1},
       {0, 0, 12, 1},
       {-1, -1, -1, 2, 5, -1, -1, -1, -1, -1, -1, -1}},
      {"wholly outside", {0, 0, 8, 1, 12, 0, 20, 1}, {0, 0, 12, 1}, std::vector<int>(12, -1)},
  };
  for (const std::uint32_t fade : {255u, 128u}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", faded to " << fade);
      Frame frame(12, 1);
      ScaledLay lay = c.lay;
      lay.alpha = static_cast<std::uint8_t>(fade);
      BlendScaled(picture, lay, frame.Corner(), frame.pitch, c.within);
      for (int y = -Frame::kBorder; y < 1 + Frame::kBorder; ++y) {
        for (int x = -Frame::kBorder; x < 12 + Frame::kBorder; ++x) {
          const bool inside = y == 0 && x >= 0 && x < 12;
          const int from = inside ? c.columns[static_cast<std::size_t>(x)] : -1;
          const std::uint32_t wanted = !inside    ? kGuard
                                       : from < 0 ? kUnder
                                                  : Laid(kPicture[static_cast<std::size_t>(from)], fade);
          EXPECT_EQ(frame.At(x, y), wanted) << x << "," << y;
        }
      }
    }
  }
}

// Rows as columns: a picture of four rows stretched, cut and laid past the top and the bottom.
TEST(PixelsTest, BlendScaledTakesRowsByTheirMiddlesAndWritesNothingPastTheFrame) {
  // Its pitch is wider than its rows: what lies past them is never read.
  std::vector<std::uint32_t> rows(4 * 8, Argb(255, 255, 255, 255));
  for (std::uint32_t y = 0; y < 4; ++y)
    for (std::uint32_t x = 0; x < 5; ++x) rows[y * 8 + x] = Argb(255, 10 * y, 100 + x, 0);
  const PixelSource picture{rows.data(), 5, 4, 8};
  Frame frame(5, 6);
  // Four rows over eight, the first two above the frame: frame rows 0..5 take rows 1, 1, 2, 2, 3, 3.
  BlendScaled(picture, {0, 0, 5, 4, 0, -2, 5, 6}, frame.Corner(), frame.pitch, {0, 0, 5, 6});
  const std::vector<int> wanted{1, 1, 2, 2, 3, 3};
  for (int y = -Frame::kBorder; y < 6 + Frame::kBorder; ++y) {
    for (int x = -Frame::kBorder; x < 5 + Frame::kBorder; ++x) {
      const bool inside = y >= 0 && y < 6 && x >= 0 && x < 5;
      const std::uint32_t expected =
          inside ? Argb(255, 10 * static_cast<std::uint32_t>(wanted[static_cast<std::size_t>(y)]),
                        100 + static_cast<std::uint32_t>(x), 0)
                 : kGuard;
      EXPECT_EQ(frame.At(x, y), expected) << x << "," << y;
    }
  }
}

// A picture with clear margins of every width, a clear row and clear pixels inside, laid one to
// one, scaled, mirrored, faded and cut: told which part of each row is not clear, the blend lays
// the very pixels it lays without being told, eight, four and one at a time.
TEST(PixelsTest, BlendScaledToldEachRowsSpanLaysWhatItLaysWithout) {
  constexpr int kW = 37, kH = 9;
  std::vector<std::uint32_t> picture(kW * kH, 0);
  for (int y = 0; y < kH; ++y) {
    if (y == 4) continue;  // a clear row
    for (int x = y; x < kW - 2 * y; ++x) {
      const auto a = static_cast<std::uint32_t>(x % 5 == 0 ? 0 : x % 3 == 0 ? 255 : 40 + 20 * (x % 7));
      picture[static_cast<std::size_t>(y * kW + x)] = Argb(a, 7 * static_cast<std::uint32_t>(x), 200, 30);
    }
  }
  const auto spans = RowSpans(picture.data(), kW, kH, kW);
  ASSERT_EQ(spans[2 * 4], spans[2 * 4 + 1]);  // the clear row is an empty span
  const PixelSource told{picture.data(), kW, kH, kW, spans.data()}, untold{picture.data(), kW, kH, kW};
  const std::vector<ScaledLay> lays{
      {0, 0, kW, kH, 3, 2, 3 + kW, 2 + kH},               // one to one
      {0, 0, kW, kH, 1, 0, 1 + 1.7f * kW, 2.2f * kH},     // larger
      {0, 0, kW, kH, 5, 1, 5 + 0.6f * kW, 0.8f * kH},     // smaller
      {kW, 0, 0, kH, 2, 1, 2 + kW, 1 + kH},               // mirrored
      {kW, 0, 0, kH, -9, -3, -9 + 1.3f * kW, 1.5f * kH},  // mirrored, past the left and top edges
      {0, 0, kW, kH, 40, 4, 40 + kW, 4 + kH},             // past the right and bottom edges
  };
  for (const std::uint8_t fade : {std::uint8_t{255}, std::uint8_t{100}}) {
    for (std::size_t i = 0; i < lays.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "lay " << i << ", faded to " << int{fade});
      ScaledLay lay = lays[i];
      lay.alpha = fade;
      Frame withSpans(64, 24), without(64, 24);
      BlendScaled(told, lay, withSpans.Corner(), withSpans.pitch, {0, 0, 64, 24});
      BlendScaled(untold, lay, without.Corner(), without.pitch, {0, 0, 64, 24});
      EXPECT_EQ(withSpans.words, without.words);
      EXPECT_NE(without.words, Frame(64, 24).words);  // something was laid
    }
  }
}

}  // namespace
}  // namespace engine::detail
