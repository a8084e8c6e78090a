// Pixels the processor reads and writes: Cairo's made straight for SDL's textures (Cairo keeps
// premultiplied alpha, SDL blends straight), and pictures and shapes laid into the frame's own
// pixels as SDL's software renderer lays them.
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <array>
#include <cstdint>
#include <vector>

namespace engine::detail {

// The surface's pixels as straight-alpha 0xAARRGGBB words, rows packed.
std::vector<std::uint32_t> StraightPixels(cairo_surface_t* surface);

// A texture with the surface's pixels, or null when SDL cannot make one. A streaming one can be
// locked.
SDL_Texture* TextureFromCairo(SDL_Renderer* renderer, cairo_surface_t* surface, bool streaming = false);

// A picture's straight-alpha 0xAARRGGBB pixels where the processor can read them, `pitch` words
// from one row to the next.
struct PixelSource {
  const std::uint32_t* pixels = nullptr;
  int width = 0, height = 0, pitch = 0;
  // If known, for each row the first pixel that is not clear and one past the last (RowSpans).
  const std::int32_t* rowSpans = nullptr;
};

// For each row of the pixels, the first that is not clear and one past the last, as two words;
// a clear row has both the same.
std::vector<std::int32_t> RowSpans(const std::uint32_t* pixels, int width, int height, int pitch);

// Where SDL's software renderer lays a picture: the rectangle of its pixels taken and the
// rectangle of the frame it fills, each in whole pixels as the renderer takes them, whether it is
// turned over left to right, and the share of its alpha laid.
struct PictureLay {
  SDL_Rect from{};
  SDL_Rect to{};
  bool mirrored = false;
  std::uint8_t alpha = 255;
};

// Fills a convex outline (frame pixels, in order round it) with a straight-alpha 0xAARRGGBB colour:
// the pixels whose middle lies inside it, within `within`. A channel becomes
// `c * a / 256 + under * (255 - a) / 256`, each share rounded down, as SDL blends a filled triangle,
// the colour's own opacity counting as 255. With a `hole`, a convex outline inside it, the pixels
// whose middle lies in the hole are left as they are: a ring, which keeps at least its outline's
// first and last pixel of each row, and its first and last row, however thin it is.
void FillConvex(const std::vector<SDL_FPoint>& outline, std::uint32_t argb, std::uint32_t* frame,
                int framePitch, SDL_Rect within, const std::vector<SDL_FPoint>& hole = {});

// A triangle of a picture as SDL's software renderer lays one with a plain blend: `texels` are the
// picture's pixels at its corners, `corners` the frame's, in halves of a pixel (the renderer's
// fixed point), `color` the corners' one colour, which tints and fades it. It covers the pixels
// whose middles it holds by the renderer's top-left rule, within `within`, each taking the texel
// its corners' weights point at, whole, blended by the sums of the renderer's slow blit. The
// renderer's own order of corners is kept, as its rule depends on it.
void LayTriangle(const PixelSource& from, const std::array<SDL_Point, 3>& texels,
                 const std::array<SDL_Point, 3>& corners, SDL_Color color, std::uint32_t* frame,
                 int framePitch, SDL_Rect within);

// The frame's pixels that a lay covers, within `within`.
SDL_Rect LaidPixels(const PictureLay& lay, SDL_Rect within);

// Lays the picture over the frame (`frame` is the pixel at the frame's corner, `framePitch` words
// a row), within `within`, to the very pixels that SDL's software renderer lays: stretched, where
// its size changes, by the renderer's smooth filter (bilinear, in fixed point of seven bits), then
// blended as the renderer's blit blends, the fully clear pixels left and the covered ones copied.
// A stretched picture is at least two pixels wide and high.
void LayPicture(const PixelSource& from, const PictureLay& lay, std::uint32_t* frame, int framePitch,
                SDL_Rect within);

}  // namespace engine::detail
