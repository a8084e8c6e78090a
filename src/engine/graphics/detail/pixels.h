// Moving Cairo's pixels into SDL textures: Cairo keeps premultiplied alpha, SDL blends straight.
#pragma once

#include <SDL.h>
#include <cairo.h>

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

// Where a picture is laid: the rectangle of its pixels taken (`fromX1` below `fromX0`: mirrored),
// the rectangle of the frame it fills, and the share of its alpha laid.
struct ScaledLay {
  float fromX0 = 0, fromY0 = 0, fromX1 = 0, fromY1 = 0;
  float toX0 = 0, toY0 = 0, toX1 = 0, toY1 = 0;
  std::uint8_t alpha = 255;
};

// Fills a convex outline (frame pixels, in order round it) with a straight-alpha 0xAARRGGBB colour:
// the pixels whose middle lies inside it, within `within`. A channel becomes
// `c * a / 256 + under * (255 - a) / 256`, each share rounded down, as SDL blends a filled triangle,
// the colour's own opacity counting as 255.
void FillConvex(const std::vector<SDL_FPoint>& outline, std::uint32_t argb, std::uint32_t* frame,
                int framePitch, SDL_Rect within);

// The frame's pixels that a lay covers, those whose middle lies inside it, within `within`.
SDL_Rect LaidPixels(const ScaledLay& lay, SDL_Rect within);

// Blends the picture over opaque frame pixels (`frame` is the pixel at the frame's corner,
// `framePitch` words a row), scaled by taking each frame pixel's nearest picture pixel, within
// `within`: a colour becomes `c * a / 256 + under * (255 - a) / 256`, each share rounded down, and
// the fully clear and the fully covered pixels are left and copied as they are, as SDL's software
// blend has it.
void BlendScaled(const PixelSource& from, const ScaledLay& lay, std::uint32_t* frame, int framePitch,
                 SDL_Rect within);

}  // namespace engine::detail
