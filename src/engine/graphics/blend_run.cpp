// What the processor lays into the frame on SDL's software renderer: the pictures and filled
// shapes held back, and the frame's own pixels they go into.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/platform_log.h"
#include "engine/graphics/detail/pixels.h"
#include "engine/graphics/detail/renderer_state.h"
#include "engine/graphics/renderer.h"

namespace engine::detail {

bool RendererState::HoldForProcessor(const PixelSource& from, const PictureLay& lay, bool outsideARun) {
  if (!(blendRun.open || outsideARun) || !softwareRenderer || !rasterising || !from.pixels) return false;
  if ((openLayer && openLayer->drawing) || screenWidth <= 0 || screenHeight <= 0) return false;
  const bool stretched = lay.from.w != lay.to.w || lay.from.h != lay.to.h;
  if (stretched && (lay.from.w < 2 || lay.from.h < 2)) return false;
  const SDL_Rect frame{0, 0, screenWidth, screenHeight};
  SDL_Rect within = frame;
  if (!clips.empty() && !SDL_IntersectRect(&within, &clips.back(), &within)) return true;  // clipped away
  const auto holds = [](const SDL_Rect& outer, const SDL_Rect& inner) {
    SDL_Rect both{};
    return SDL_IntersectRect(&outer, &inner, &both) && SDL_RectEquals(&both, &inner);
  };
  // Unturned and inside the frame, the renderer stretches a picture that the clip cuts from the
  // part left, to pixels of its own: that one is its to lay.
  if (stretched && !lay.mirrored && holds(frame, lay.to) && !holds(within, lay.to)) return false;
  MarkCut();
  if (probing || skipping || LaidPixels(lay, within).w <= 0) return true;
  if (blendRun.pieces.empty()) Flush();  // what was queued before it is drawn first
  blendRun.pieces.push_back({.from = from, .lay = lay, .within = within});
  return true;
}

bool RendererState::HoldFillForProcessor(std::vector<SDL_FPoint> outline, SDL_Color color,
                                         std::vector<SDL_FPoint> hole) {
  if (!softwareRenderer || !rasterising || outline.size() < 3) return false;
  if ((openLayer && openLayer->drawing) || screenWidth <= 0 || screenHeight <= 0) return false;
  SDL_Rect within{0, 0, screenWidth, screenHeight};
  if (!clips.empty() && !SDL_IntersectRect(&within, &clips.back(), &within)) return true;  // clipped away
  if (blendRun.pieces.empty()) Flush();  // what was queued before it is drawn first
  // Only straight into the frame: a copy read back and laid back for each shape would cost more.
  if (!WritableFrame()) return false;
  MarkCut();
  if (probing || skipping) return true;
  float x0 = outline[0].x, y0 = outline[0].y, x1 = x0, y1 = y0;
  for (const SDL_FPoint p : outline) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  // The pixels whose middles it may hold.
  const auto first = [](float v) { return static_cast<int>(std::floor(v)); };
  const PictureLay around{.to = {first(x0), first(y0), first(x1) - first(x0) + 1, first(y1) - first(y0) + 1}};
  const std::uint32_t argb = static_cast<std::uint32_t>(color.a) << 24 |
                             static_cast<std::uint32_t>(color.r) << 16 |
                             static_cast<std::uint32_t>(color.g) << 8 | color.b;
  blendRun.pieces.push_back({.lay = around,
                             .within = within,
                             .outline = std::move(outline),
                             .hole = std::move(hole),
                             .color = argb});
  return true;
}

bool RendererState::MayLayPictures() const {
  return softwareRenderer && rasterising && frameSurface && frameSurfaceShows != false &&
         !(openLayer && openLayer->drawing) && screenWidth > 0 && screenHeight > 0 &&
         !SDL_GetRenderTarget(sdl);
}

bool RendererState::HoldTrianglesForProcessor(const PixelSource& from,
                                              const std::vector<SDL_Vertex>& vertices,
                                              const std::vector<int>& indices, int textureWidth,
                                              int textureHeight) {
  if (!from.pixels || indices.size() % 3 != 0 || !MayLayPictures()) return false;
  const SDL_Color tint = vertices[0].color;
  // Far off the frame the renderer's sums leave its whole numbers: there it is SDL's to draw.
  constexpr float kFar = 1 << 14;
  for (const SDL_Vertex& v : vertices) {
    if (v.color.r != tint.r || v.color.g != tint.g || v.color.b != tint.b || v.color.a != tint.a)
      return false;
    if (!(std::abs(v.position.x) < kFar && std::abs(v.position.y) < kFar)) return false;
  }
  SDL_Rect within{0, 0, screenWidth, screenHeight};
  if (!clips.empty() && !SDL_IntersectRect(&within, &clips.back(), &within)) return true;  // clipped away
  MarkCut();
  if (probing || skipping) return true;
  if (blendRun.pieces.empty()) Flush();  // what was queued before it is drawn first
  // Each corner where the renderer takes it: the texel below its coordinates, the half pixel below
  // its position.
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    std::array<SDL_Point, 6> points{};
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
    for (std::size_t k = 0; k < 3; ++k) {
      const SDL_Vertex& v = vertices[static_cast<std::size_t>(indices[i + k])];
      points[k] = {static_cast<int>(v.tex_coord.x * static_cast<float>(textureWidth)),
                   static_cast<int>(v.tex_coord.y * static_cast<float>(textureHeight))};
      points[3 + k] = {static_cast<int>(v.position.x) * 2, static_cast<int>(v.position.y) * 2};
      x0 = std::min(x0, points[3 + k].x / 2), x1 = std::max(x1, points[3 + k].x / 2);
      y0 = std::min(y0, points[3 + k].y / 2), y1 = std::max(y1, points[3 + k].y / 2);
    }
    const PictureLay around{.to = {x0 - 1, y0 - 1, x1 - x0 + 3, y1 - y0 + 3}};
    blendRun.pieces.push_back(
        {.from = from, .lay = around, .within = within, .triangle = points, .tint = tint});
  }
  return true;
}

void RendererState::LayBlendRun() {
  if (blendRun.pieces.empty()) return;
  const auto pieces = std::move(blendRun.pieces);
  blendRun.pieces.clear();
  SDL_Rect covered{};
  for (const auto& piece : pieces) {
    const SDL_Rect r = LaidPixels(piece.lay, piece.within);
    if (covered.w <= 0) {
      covered = r;
    } else if (r.w > 0) {
      SDL_UnionRect(&covered, &r, &covered);
    }
  }
  if (covered.w <= 0) return;
  // Each piece within what it may cover; on a frame drawn in part, within each part of the damage.
  const auto lay = [&](const BlendRun::Piece& piece, std::uint32_t* pixels, int pitch) {
    const auto layWithin = [&](SDL_Rect within) {
      if (piece.triangle) {
        const auto& t = *piece.triangle;
        LayTriangle(piece.from, {t[0], t[1], t[2]}, {t[3], t[4], t[5]}, piece.tint, pixels, pitch, within);
      } else if (piece.outline.empty()) {
        LayPicture(piece.from, piece.lay, pixels, pitch, within);
      } else {
        FillConvex(piece.outline, piece.color, pixels, pitch, within, piece.hole);
      }
    };
    if (!inPart) return layWithin(piece.within);
    thread_local std::vector<SDL_Rect> parts;
    damage.RectsWithin(LaidPixels(piece.lay, piece.within), parts);
    for (const SDL_Rect& part : parts) layWithin(part);
  };
  if (SDL_Surface* direct = WritableFrame()) {
    // Straight into the frame's own pixels, once SDL has drawn what it was handed.
    auto* pixels = static_cast<std::uint32_t*>(direct->pixels);
    const int pitch = direct->pitch / 4;
    for (const auto& piece : pieces) lay(piece, pixels, pitch);
    return;
  }
  // Else over a copy of the part of the frame they cover, read back and laid back.
  if (blendRun.width != screenWidth || blendRun.height != screenHeight) DropBlendCopy();
  if (!blendRun.copy) {
    blendRun.copy = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, screenWidth,
                                      screenHeight);
    void* pixels = nullptr;
    int pitch = 0;
    if (!blendRun.copy || SDL_LockTexture(blendRun.copy, nullptr, &pixels, &pitch) != 0 || pitch % 4 != 0) {
      LogPlatformFault(std::string("No copy of the frame to blend on: ") + SDL_GetError());
      DropBlendCopy();
      return;
    }
    SDL_UnlockTexture(blendRun.copy);
    SDL_SetTextureBlendMode(blendRun.copy, SDL_BLENDMODE_NONE);
    blendRun.pixels = static_cast<std::uint32_t*>(pixels);
    blendRun.width = screenWidth, blendRun.height = screenHeight, blendRun.pitch = pitch / 4;
  }
  std::uint32_t* corner =
      blendRun.pixels + static_cast<std::ptrdiff_t>(covered.y) * blendRun.pitch + covered.x;
  SDL_RenderSetClipRect(sdl, nullptr);
  if (SDL_RenderReadPixels(sdl, &covered, SDL_PIXELFORMAT_ARGB8888, corner, blendRun.pitch * 4) == 0) {
    for (const auto& piece : pieces) lay(piece, blendRun.pixels, blendRun.pitch);
    SDL_RenderCopy(sdl, blendRun.copy, &covered, &covered);
  }
  ApplyClip();
}

SDL_Surface* RendererState::WritableFrame() {
  if (!softwareRenderer || !frameSurface || frameSurfaceShows == false || SDL_GetRenderTarget(sdl))
    return nullptr;
  SDL_Surface* surface = frameSurface();
  if (!surface || !surface->pixels || SDL_MUSTLOCK(surface) || surface->w != screenWidth ||
      surface->h != screenHeight || surface->pitch % 4 != 0 ||
      (surface->format->format != SDL_PIXELFORMAT_ARGB8888 &&
       surface->format->format != SDL_PIXELFORMAT_RGB888))
    return nullptr;
  SDL_RenderFlush(sdl);
  if (!frameSurfaceShows) {
    // Once: a pixel written into the surface must come back when the frame is read.
    auto* corner = static_cast<std::uint32_t*>(surface->pixels);
    const std::uint32_t kept = *corner;
    *corner = 0xff5a3c1eu;
    std::uint32_t read = 0;
    const SDL_Rect first{0, 0, 1, 1};
    frameSurfaceShows =
        SDL_RenderReadPixels(sdl, &first, SDL_PIXELFORMAT_ARGB8888, &read, 4) == 0 && read == 0xff5a3c1eu;
    *corner = kept;
    if (!*frameSurfaceShows) return nullptr;
  }
  return surface;
}

void RendererState::DropBlendCopy() {
  blendRun.pieces.clear();
  if (blendRun.copy) SDL_DestroyTexture(blendRun.copy);
  blendRun.copy = nullptr;
  blendRun.pixels = nullptr;
  blendRun.width = blendRun.height = blendRun.pitch = 0;
}

}  // namespace engine::detail
