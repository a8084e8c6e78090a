// Kept layers: the pages and the scratch picture they are drawn in, and how they are laid.
#include <SDL.h>
#include <SDL_opengl.h>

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

namespace engine {
namespace detail {

void RendererState::FitLayerPages() {
  SDL_RendererInfo info{};
  if (sdl && SDL_GetRendererInfo(sdl, &info) == 0) {
    if (info.max_texture_width > 0) layerPageSide = std::min(layerPageSide, info.max_texture_width);
    if (info.max_texture_height > 0) layerPageSide = std::min(layerPageSide, info.max_texture_height);
  }
}

void RendererState::FindTargetRelease() {
  attachTexture = nullptr;
  softwareRenderer = false;
  SDL_RendererInfo info{};
  if (!sdl || SDL_GetRendererInfo(sdl, &info) != 0 || !info.name) return;
  const std::string_view name = info.name;
  softwareRenderer = name == "software";
  const char* call = name == "opengl"      ? "glFramebufferTexture2DEXT"
                     : name == "opengles2" ? "glFramebufferTexture2D"
                                           : nullptr;
  if (call) attachTexture = SDL_GL_GetProcAddress(call);
}

void RendererState::DestroyTarget(SDL_Texture* texture) {
  // SDL's OpenGL renderers draw into a texture through one framebuffer for each size of texture,
  // and leave the last texture drawn into attached to it; OpenGL keeps the pixels of a deleted
  // texture for as long as it stays attached. Layer pages come in many sizes, a few new ones at
  // each zoom, and each size would keep its last page for good. So the texture is taken off its
  // framebuffer first: made the target once more, which binds that framebuffer, and let go of.
  if (attachTexture && SDL_GL_GetCurrentContext()) {
    const auto detach = [attach = reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DEXTPROC>(attachTexture)] {
      attach(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, 0, 0);
    };
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    if (previous == texture) {
      SDL_RenderFlush(sdl);
      detach();
    } else if (SDL_SetRenderTarget(sdl, texture) == 0) {
      detach();
      SDL_SetRenderTarget(sdl, previous);
      ApplyClip();  // a new target starts unclipped
    }
  }
  SDL_DestroyTexture(texture);
}

void RendererState::DropLayers(std::uint64_t unusedSince) {
  for (auto it = layers.begin(); it != layers.end();) {
    if (it->second.lastUsed < unusedSince) {
      FreeLayerSlot(it->second);
      it = layers.erase(it);
    } else {
      ++it;
    }
  }
}

bool RendererState::TakeLayerSlot(Layer& layer) {
  // Sizes go up to whole steps, so that the layers of one zoom, a pixel apart, share their pages;
  // small steps, as every slot of a page pays for the step on both of its sides.
  constexpr int kStep = 8;
  const auto stepUp = [](int v) { return (v + kStep - 1) / kStep * kStep; };
  const int width = layer.part.w, height = layer.part.h;
  int slotWidth = stepUp(width), slotHeight = stepUp(height);
  // One larger than a page has a page of its own, to its size.
  const bool alone = slotWidth > layerPageSide || slotHeight > layerPageSide;
  if (alone) slotWidth = width, slotHeight = height;
  LayerPage* page = nullptr;
  int slotsOfTheSize = 0;
  for (const auto& p : layerPages) {
    if (alone || p->slotWidth != slotWidth || p->slotHeight != slotHeight) continue;
    slotsOfTheSize += static_cast<int>(p->taken.size());
    if (p->inUse < static_cast<int>(p->taken.size())) {
      page = p.get();
      break;
    }
  }
  if (!page) {
    // Each new page of a size holds half as many slots as those before it together, so that a
    // size with few layers takes little room, one with many takes few pages, and no more than a
    // third of the room is ever left over.
    const int wanted = std::max(1, (slotsOfTheSize + 1) / 2);
    auto fresh = std::make_unique<LayerPage>();
    fresh->slotWidth = slotWidth;
    fresh->slotHeight = slotHeight;
    const int across = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(wanted)))));
    fresh->columns = alone ? 1 : std::min(layerPageSide / slotWidth, across);
    const int rows =
        alone ? 1 : std::min(layerPageSide / slotHeight, (wanted + fresh->columns - 1) / fresh->columns);
    fresh->width = fresh->columns * slotWidth;
    fresh->height = rows * slotHeight;
    fresh->taken.assign(static_cast<std::size_t>(fresh->columns) * static_cast<std::size_t>(rows), 0);
    fresh->texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, fresh->width,
                                       fresh->height);
    if (!fresh->texture) return false;
    // What is drawn into a clear picture keeps its colour times its alpha, so it is laid as such
    // where the renderer can; elsewhere the soft edges inside it come out a little darker.
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_SetTextureBlendMode(fresh->texture, premultiplied) != 0) {
      SDL_SetTextureBlendMode(fresh->texture, SDL_BLENDMODE_BLEND);
      fresh->straight = true;
    }
    // Laid one to one on whole pixels, where the nearest pixel is the same as a blend of four and
    // much cheaper for a renderer without a GPU.
    SDL_SetTextureScaleMode(fresh->texture, SDL_ScaleModeNearest);
    layerPages.push_back(std::move(fresh));
    page = layerPages.back().get();
  }
  const auto free = std::find(page->taken.begin(), page->taken.end(), 0);
  const int slot = static_cast<int>(free - page->taken.begin());
  *free = 1;
  ++page->inUse;
  layer.page = page;
  layer.slot = slot;
  layer.area = {slot % page->columns * page->slotWidth, slot / page->columns * page->slotHeight, width,
                height};
  return true;
}

void RendererState::FreeLayerSlot(Layer& layer) {
  LayerPage* page = layer.page;
  layer.page = nullptr;
  if (!page) return;
  if (page == scratch.get()) {
    layer.slot = -1;
    return;
  }
  page->taken[static_cast<std::size_t>(layer.slot)] = 0;
  layer.slot = -1;
  if (--page->inUse > 0) return;
  DestroyTarget(page->texture);
  freedAt = frame;
  std::erase_if(layerPages, [page](const auto& p) { return p.get() == page; });
}

bool RendererState::UseScratch(Layer& layer) {
  const int w = layer.part.w, h = layer.part.h;
  if (!scratch || scratch->width < w || scratch->height < h) {
    const int width = std::max(w, scratch ? scratch->width : 0),
              height = std::max(h, scratch ? scratch->height : 0);
    DropScratch();
    auto fresh = std::make_unique<LayerPage>();
    fresh->texture =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!fresh->texture) return false;
    SDL_SetTextureBlendMode(fresh->texture, SDL_BLENDMODE_BLEND);
    fresh->width = fresh->slotWidth = width;
    fresh->height = fresh->slotHeight = height;
    fresh->straight = true;
    scratch = std::move(fresh);
  }
  scratchUsedAt = frame;
  layer.page = scratch.get();
  layer.slot = -1;
  layer.area = {0, 0, w, h};
  return true;
}

void RendererState::DropScratch() {
  if (!scratch) return;
  DestroyTarget(scratch->texture);
  scratch.reset();
  freedAt = frame;
}

void RendererState::StraightenSlot(Layer& layer, bool keepCopy) {
  const SDL_Rect& area = layer.area;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h));
  SDL_RenderSetClipRect(sdl, nullptr);
  layer.opaque = false;
  if (SDL_RenderReadPixels(sdl, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), area.w * 4) != 0) return;
  bool opaque = true;
  for (std::uint32_t& p : pixels) {
    const std::uint32_t a = p >> 24;
    opaque = opaque && a == 255;
    if (a == 0 || a == 255) continue;
    const auto channel = [&](int shift) {
      const std::uint32_t c = (p >> shift & 0xff) * 255 + a / 2;
      return std::min<std::uint32_t>(255, c / a) << shift;
    };
    p = (a << 24) | channel(16) | channel(8) | channel(0);
  }
  SDL_UpdateTexture(layer.page->texture, &area, pixels.data(), area.w * 4);
  layer.opaque = opaque;
  if (keepCopy) {
    layer.copySpans = RowSpans(pixels.data(), area.w, area.h, area.w);
    layer.copy = std::move(pixels);
  }
}

}  // namespace detail

bool Renderer::BeginLayer(std::uint64_t id, std::uint64_t version, Rect where) {
  auto& s = *state_;
  if (s.preparing) return true;  // its content is prepared like the rest, and kept nowhere
  if (s.openLayer) EndLayer();   // layers do not nest
  const Vec2 a = s.ToPixels({where.x, where.y});
  const Vec2 b = s.ToPixels({where.x + where.w, where.y + where.h});
  // Whole pixels, so that the kept picture is laid one to one, and layers side by side meet
  // without a gap or an overlap.
  const int left = static_cast<int>(std::floor(a.x)), top = static_cast<int>(std::floor(a.y));
  const SDL_Rect to{left, top, static_cast<int>(std::floor(b.x)) - left,
                    static_cast<int>(std::floor(b.y)) - top};
  std::size_t mark = detail::RendererState::kNoMark;
  bool skipped = false;
  if (s.Digesting()) {
    const std::uint64_t key[2] = {id, version};
    const std::uint64_t hash =
        detail::HashBytes(detail::HashBytes(detail::kHashStart, key, sizeof key), &a, sizeof a);
    // Laid one to one, from the processor's copy or a page, it may be laid in pieces.
    SDL_Rect box = to;
    const SDL_Rect into = s.DrawnInto();
    if (!SDL_IntersectRect(&box, &into, &box) ||
        (!s.clips.empty() && !SDL_IntersectRect(&box, &s.clips.back(), &box)))
      box = {};
    s.NoteMark(hash, box, true);
    mark = s.lastMark, skipped = s.skipping;
  }
  if (s.probing) return false;
  // The part of it on the screen, in its own pixels.
  SDL_Rect seen{0, 0, to.w, to.h};
  if (to.w > 0 && to.h > 0 && s.screenWidth > 0 && s.screenHeight > 0) {
    const int x0 = std::max(0, -to.x), y0 = std::max(0, -to.y);
    const int x1 = std::min(to.w, s.screenWidth - to.x), y1 = std::min(to.h, s.screenHeight - to.y);
    seen = {x0, y0, x1 - x0, y1 - y0};
  }
  if (to.w <= 0 || to.h <= 0 || seen.w <= 0 || seen.h <= 0) {
    s.openLayer = detail::RendererState::OpenLayer{};
    return false;
  }
  auto& layer = s.layers[id];
  layer.lastUsed = s.frame;
  s.openLayer = detail::RendererState::OpenLayer{.layer = &layer, .to = to, .mark = mark, .skipped = skipped};
  const SDL_Rect& part = layer.part;
  const bool holdsWhatIsSeen = seen.x >= part.x && seen.y >= part.y && seen.x + seen.w <= part.x + part.w &&
                               seen.y + seen.h <= part.y + part.h;
  const bool kept = layer.width == to.w && layer.height == to.h && layer.version == version &&
                    holdsWhatIsSeen &&
                    (layer.page || !layer.copy.empty() || layer.used.w <= 0 || !s.rasterising);
  if (kept) return false;
  s.Flush();
  layer.version = version;
  layer.used = {};
  // What is seen and a margin, so that a pan draws it again only now and then.
  constexpr int kMargin = 128;
  const int x0 = std::max(0, seen.x - kMargin), y0 = std::max(0, seen.y - kMargin);
  const int x1 = std::min(to.w, seen.x + seen.w + kMargin), y1 = std::min(to.h, seen.y + seen.h + kMargin);
  const SDL_Rect held{x0, y0, x1 - x0, y1 - y0};
  const bool onProcessor = s.rasterising && s.WritableFrame() != nullptr;
  if (onProcessor || held.w != layer.part.w || held.h != layer.part.h) s.FreeLayerSlot(layer);
  layer.copy.clear(), layer.copySpans.clear();
  layer.width = to.w;
  layer.height = to.h;
  layer.part = held;
  if (s.rasterising) {
    if (onProcessor ? !s.UseScratch(layer) : !layer.page && !s.TakeLayerSlot(layer)) {
      // No room for a picture of its own: the content is drawn straight onto the frame, and a
      // picture is tried for again next time.
      layer.width = layer.height = 0;
      s.openLayer.reset();
      return true;
    }
    s.openLayer->previousTarget = SDL_GetRenderTarget(s.sdl);
    SDL_SetRenderTarget(s.sdl, layer.page->texture);
    // Its slot alone is cleared; the rest of the page holds other layers.
    SDL_RenderSetClipRect(s.sdl, nullptr);
    SDL_SetRenderDrawBlendMode(s.sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(s.sdl, 0, 0, 0, 0);
    SDL_RenderFillRect(s.sdl, &layer.area);
    SDL_SetRenderDrawBlendMode(s.sdl, SDL_BLENDMODE_BLEND);
  }
  s.openLayer->drawing = true;
  const SDL_Rect& area = layer.area;
  const float cornerX = static_cast<float>(to.x + held.x), cornerY = static_cast<float>(to.y + held.y);
  s.pixelShift = layer.page ? Vec2{cornerX - static_cast<float>(area.x), cornerY - static_cast<float>(area.y)}
                            : Vec2{cornerX, cornerY};
  s.ApplyClip();
  return true;
}

void Renderer::EndLayer() {
  auto& s = *state_;
  if (!s.openLayer || s.preparing) return;
  const auto open = *s.openLayer;
  s.openLayer.reset();
  if (!open.layer) {
    if (open.drawing) {
      s.Flush();
      s.pixelShift = {};
      if (s.rasterising) SDL_SetRenderTarget(s.sdl, open.previousTarget);
      s.ApplyClip();
    }
    return;
  }
  auto& layer = *open.layer;
  if (open.drawing) {
    s.Flush();
    s.pixelShift = {};
    layer.opaque = false;
    layer.copy.clear(), layer.copySpans.clear();
    const bool onScratch = layer.page && layer.page == s.scratch.get();
    if (s.rasterising && layer.page && layer.page->straight && open.drewSomething)
      s.StraightenSlot(layer, onScratch || (s.blendRun.open && s.softwareRenderer));
    if (s.rasterising) SDL_SetRenderTarget(s.sdl, open.previousTarget);
    s.ApplyClip();
  }
  // Laying a clear part of the picture costs as much as a full one, so only the part that holds
  // something is laid, and a layer with nothing in it (all of it under the cover, say) keeps no
  // picture at all.
  if (open.drawing) {
    layer.used = {};
    if (open.drewSomething) {
      const float dx = layer.page ? static_cast<float>(layer.area.x) : 0;
      const float dy = layer.page ? static_cast<float>(layer.area.y) : 0;
      const int x0 = std::max(0, static_cast<int>(std::floor(open.x0 - dx)));
      const int y0 = std::max(0, static_cast<int>(std::floor(open.y0 - dy)));
      const int x1 = std::min(layer.part.w, static_cast<int>(std::ceil(open.x1 - dx)));
      const int y1 = std::min(layer.part.h, static_cast<int>(std::ceil(open.y1 - dy)));
      if (x1 > x0 && y1 > y0) layer.used = {x0, y0, x1 - x0, y1 - y0};
    }
    // Drawn on the scratch, it is kept as its copy alone.
    if (layer.page && layer.page == s.scratch.get()) layer.page = nullptr;
    if (layer.used.w <= 0) {
      s.FreeLayerSlot(layer);
      layer.copy.clear(), layer.copySpans.clear();
    }
  }
  const bool copied = layer.copy.size() == static_cast<std::size_t>(layer.area.w) * layer.area.h;
  if ((!layer.page && !copied) || !s.rasterising || layer.used.w <= 0) return;
  s.lastMark = open.mark, s.skipping = open.skipped;
  // Through the batch, so that layers laid one after another go as one call.
  const SDL_Rect& u = layer.used;
  const float left = static_cast<float>(open.to.x + layer.part.x + u.x),
              top = static_cast<float>(open.to.y + layer.part.y + u.y);
  const float right = left + static_cast<float>(u.w), bottom = top + static_cast<float>(u.h);
  // From the copy of its pixels: one kept as its copy alone, or one in a blend run, with what else
  // the run holds.
  if (copied && (s.blendRun.open || !layer.page)) {
    const detail::PixelSource copy{layer.copy.data(), layer.area.w, layer.area.h, layer.area.w,
                                   layer.copySpans.size() == 2 * static_cast<std::size_t>(layer.area.h)
                                       ? layer.copySpans.data()
                                       : nullptr};
    const detail::PictureLay lay{.from = u, .to = {static_cast<int>(left), static_cast<int>(top), u.w, u.h}};
    if (s.HoldForProcessor(copy, lay, !layer.page)) return;
  }
  if (!layer.page) {
    // The frame cannot be written here after all: the copy goes on a page of its own.
    if (!s.TakeLayerSlot(layer)) return;
    SDL_UpdateTexture(layer.page->texture, &layer.area, layer.copy.data(), layer.area.w * 4);
    layer.copy.clear(), layer.copySpans.clear();
  }
  const float pw = static_cast<float>(layer.page->width), ph = static_cast<float>(layer.page->height);
  const float u0 = static_cast<float>(layer.area.x + u.x) / pw,
              v0 = static_cast<float>(layer.area.y + u.y) / ph;
  const float u1 = u0 + static_cast<float>(u.w) / pw, v1 = v0 + static_cast<float>(u.h) / ph;
  const SDL_Color white{255, 255, 255, 255};
  // A layer covered all over (the ground, say) is copied rather than blended, which the renderer
  // without a GPU does several times faster; its own call, as the page's other layers blend.
  const bool asIs = layer.opaque && layer.page->straight && s.rasterising;
  if (asIs) {
    s.Flush();
    SDL_SetTextureBlendMode(layer.page->texture, SDL_BLENDMODE_NONE);
  }
  s.laying = true;
  s.Draw(layer.page->texture,
         {{{left, top}, white, {u0, v0}},
          {{right, top}, white, {u1, v0}},
          {{right, bottom}, white, {u1, v1}},
          {{left, bottom}, white, {u0, v1}}},
         {0, 1, 2, 0, 2, 3});
  s.laying = false;
  if (asIs) {
    s.Flush();
    SDL_SetTextureBlendMode(layer.page->texture, SDL_BLENDMODE_BLEND);
  }
}

}  // namespace engine
