#include "engine/graphics/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <SDL_opengl.h>

#include "engine/app/platform_log.h"
#include "engine/graphics/detail/renderer_state.h"
#include "engine/graphics/detail/svg_cache.h"
#include "engine/graphics/detail/text_cache.h"
#include "engine/graphics/geometry.h"

namespace engine {
namespace detail {

RendererState::RendererState(SDL_Renderer* renderer, std::filesystem::path art)
    : sdl(renderer),
      artFolder(std::move(art)),
      pictures(std::make_unique<SvgCache>(renderer, artFolder)),
      texts(std::make_unique<TextCache>(renderer)) {
  FitLayerPages();
  FindTargetRelease();
}

RendererState::~RendererState() {
  DropLayers(~std::uint64_t{0});
  DropScratch();
  if (grain) SDL_DestroyTexture(grain);
  DropBlendCopy();
}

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

void RendererState::Rebind(SDL_Renderer* renderer) {
  DropLayers(~std::uint64_t{0});
  pictures->Clear();
  texts->Clear();
  if (grain) SDL_DestroyTexture(grain);
  grain = nullptr;
  DropBlendCopy();
  DropScratch();
  sdl = renderer;
  layerPageSide = 2048;
  FitLayerPages();
  FindTargetRelease();
  pictures = std::make_unique<SvgCache>(renderer, artFolder);
  texts = std::make_unique<TextCache>(renderer);
}

Vec2 RendererState::ToPixels(Vec2 p) const {
  const auto& t = transforms.back();
  return {(p.x * t.scale + t.offset.x) * pixelsPerUnit - pixelShift.x,
          (p.y * t.scale + t.offset.y) * pixelsPerUnit - pixelShift.y};
}

bool RendererState::MayPrepare() {
  // What is kept already costs nearly nothing to find; the clock is asked before each picture or
  // text that may have to be made, so the budget is overrun by one of them at most.
  if (!preparing) return false;
  if (preparing->unfinished || std::chrono::steady_clock::now() >= preparing->until) {
    preparing->unfinished = true;
    return false;
  }
  return true;
}

void RendererState::Digest(const void* data, std::size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  std::uint64_t h = digest;
  // Every caller hands a whole value without padding (vertices, rectangles, numbers); the analyzer
  // loses track of what a vector holds and takes its bytes for unset.
  // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult)
  for (std::size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
  digest = h;
}

bool RendererState::Note(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                         const std::vector<int>& indices) {
  if (preparing) return false;  // made ready, not drawn, and no part of what the frame shows
  if (Digesting()) {
    const SDL_Rect clip = clips.empty() ? SDL_Rect{} : clips.back();
    Digest(&clip, sizeof clip);
    Digest(&texture, sizeof texture);  // NOLINT(bugprone-sizeof-expression): the pointer is what is hashed
    Digest(vertices.data(), vertices.size() * sizeof(SDL_Vertex));
    Digest(indices.data(), indices.size() * sizeof(int));
  }
  return !probing;
}

void RendererState::Draw(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                         const std::vector<int>& indices) {
  if (Note(texture, vertices, indices)) Queue(texture, vertices, indices);
}

void RendererState::Queue(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                          const std::vector<int>& indices) {
  if (!blendRun.pieces.empty()) LayBlendRun();
  constexpr std::size_t kMaxBatch = 1 << 16;
  if (texture != batchTexture || batchVertices.size() + vertices.size() > kMaxBatch) Flush();
  if (openLayer && openLayer->drawing) {
    auto& open = *openLayer;
    for (const SDL_Vertex& v : vertices) {
      if (!open.drewSomething) {
        open.x0 = open.x1 = v.position.x;
        open.y0 = open.y1 = v.position.y;
        open.drewSomething = true;
      }
      open.x0 = std::min(open.x0, v.position.x), open.x1 = std::max(open.x1, v.position.x);
      open.y0 = std::min(open.y0, v.position.y), open.y1 = std::max(open.y1, v.position.y);
    }
  }
  batchTexture = texture;
  const int base = static_cast<int>(batchVertices.size());
  batchVertices.insert(batchVertices.end(), vertices.begin(), vertices.end());
  for (const int i : indices) batchIndices.push_back(base + i);
}

bool RendererState::HoldForProcessor(const PixelSource& from, PictureLay lay, bool outsideARun) {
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
  if (LaidPixels(lay, within).w <= 0) return true;
  if (blendRun.pieces.empty()) Flush();  // what was queued before it is drawn first
  blendRun.pieces.push_back({.from = from, .lay = lay, .within = within, .outline = {}, .color = 0});
  return true;
}

bool RendererState::HoldFillForProcessor(std::vector<SDL_FPoint> outline, SDL_Color color) {
  if (!softwareRenderer || !rasterising || outline.size() < 3) return false;
  if ((openLayer && openLayer->drawing) || screenWidth <= 0 || screenHeight <= 0) return false;
  SDL_Rect within{0, 0, screenWidth, screenHeight};
  if (!clips.empty() && !SDL_IntersectRect(&within, &clips.back(), &within)) return true;  // clipped away
  if (blendRun.pieces.empty()) Flush();  // what was queued before it is drawn first
  // Only straight into the frame: a copy read back and laid back for each shape would cost more.
  if (!WritableFrame()) return false;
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
  blendRun.pieces.push_back(
      {.from = {}, .lay = around, .within = within, .outline = std::move(outline), .color = argb});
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
  if (SDL_Surface* direct = WritableFrame()) {
    // Straight into the frame's own pixels, once SDL has drawn what it was handed.
    auto* pixels = static_cast<std::uint32_t*>(direct->pixels);
    const int pitch = direct->pitch / 4;
    for (const auto& piece : pieces) {
      if (piece.outline.empty()) {
        LayPicture(piece.from, piece.lay, pixels, pitch, piece.within);
      } else {
        FillConvex(piece.outline, piece.color, pixels, pitch, piece.within);
      }
    }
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
    for (const auto& piece : pieces) {
      if (piece.outline.empty()) {
        LayPicture(piece.from, piece.lay, blendRun.pixels, blendRun.pitch, piece.within);
      } else {
        FillConvex(piece.outline, piece.color, blendRun.pixels, blendRun.pitch, piece.within);
      }
    }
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

void RendererState::Flush() {
  if (!blendRun.pieces.empty()) LayBlendRun();
  if (!batchIndices.empty() && rasterising) {
    SDL_RenderGeometry(sdl, batchTexture, batchVertices.data(), static_cast<int>(batchVertices.size()),
                       batchIndices.data(), static_cast<int>(batchIndices.size()));
  }
  batchVertices.clear();
  batchIndices.clear();
  batchTexture = nullptr;
}

SDL_Rect RendererState::DrawnInto() const {
  if (openLayer && openLayer->drawing && openLayer->layer && openLayer->layer->page)
    return {0, 0, openLayer->layer->page->width, openLayer->layer->page->height};
  if (screenWidth > 0 && screenHeight > 0) return {0, 0, screenWidth, screenHeight};
  // The size of the frame is not known: nothing is cut.
  constexpr int kFar = 1 << 20;
  return {-kFar, -kFar, 2 * kFar, 2 * kFar};
}

void RendererState::ApplyClip() {
  Flush();
  if (probing) return;
  if (openLayer && openLayer->drawing) {
    // Drawing in a layer is cut at its edges alone, which on a page are those of its slot.
    const Layer* layer = openLayer->layer;
    if (layer && layer->page) {
      SDL_RenderSetClipRect(sdl, &layer->area);
    } else {
      SDL_RenderSetClipRect(sdl, nullptr);
    }
  } else if (clips.empty()) {
    SDL_RenderSetClipRect(sdl, nullptr);
  } else {
    SDL_RenderSetClipRect(sdl, &clips.back());
  }
}

std::unique_ptr<Renderer> MakeRenderer(SDL_Renderer* renderer, std::filesystem::path artFolder) {
  return std::make_unique<Renderer>(std::make_unique<RendererState>(renderer, std::move(artFolder)));
}

}  // namespace detail

namespace {

// Rasters and texts not drawn for this many frames are let go.
constexpr std::uint64_t kKeepFrames = 240;

SDL_Color ToSdl(Color c) {
  const auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// `convexFrom`: the points from this one on go round a convex shape that the triangles fill, which
// the processor may fill instead; none when -1.
void DrawTriangles(detail::RendererState& s, const std::vector<Vec2>& points, const std::vector<int>& indices,
                   Color color, int convexFrom = -1) {
  if (indices.empty() || color.a <= 0) return;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(points.size());
  const SDL_Color c = ToSdl(color);
  for (const Vec2 p : points) {
    const Vec2 px = s.ToPixels(p);
    vertices.push_back({{px.x, px.y}, c, {0, 0}});
  }
  if (!s.Note(nullptr, vertices, indices)) return;
  if (convexFrom >= 0 && c.a > 0) {
    std::vector<SDL_FPoint> outline;
    outline.reserve(vertices.size());
    // Where the software renderer fills a triangle: at its corners taken to whole pixels, as it takes them.
    for (std::size_t i = static_cast<std::size_t>(convexFrom); i < vertices.size(); ++i) {
      const SDL_FPoint p = vertices[i].position;
      outline.push_back(
          {static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y))});
    }
    if (s.HoldFillForProcessor(std::move(outline), c)) return;
  }
  s.Queue(nullptr, vertices, indices);
}

// The grain: a tile of sparse light and dark specks, laid from a new corner each frame.
void LayGrain(detail::RendererState& s, SDL_Rect area) {
  constexpr int kGrainSize = 256;
  if (!s.grain) {
    s.grain =
        SDL_CreateTexture(s.sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kGrainSize, kGrainSize);
    if (!s.grain) return;
    std::vector<std::uint32_t> noise(static_cast<std::size_t>(kGrainSize) * kGrainSize);
    std::minstd_rand random(7);
    for (auto& p : noise) {
      const std::uint32_t light = random() % 2 ? 255 : 0;
      const std::uint32_t alpha = random() % 22;
      p = (alpha << 24) | (light << 16) | (light << 8) | light;
    }
    SDL_UpdateTexture(s.grain, nullptr, noise.data(), kGrainSize * 4);
    SDL_SetTextureBlendMode(s.grain, SDL_BLENDMODE_BLEND);
  }
  s.Flush();
  SDL_Rect clip = area;
  if (!s.clips.empty() && !SDL_IntersectRect(&area, &s.clips.back(), &clip)) return;
  SDL_RenderSetClipRect(s.sdl, &clip);
  s.grainSeed = s.grainSeed * 1103515245u + 12345u;
  const int ox = static_cast<int>((s.grainSeed >> 8) % kGrainSize);
  const int oy = static_cast<int>((s.grainSeed >> 20) % kGrainSize);
  if (s.rasterising) {
    for (int y = clip.y - oy; y < clip.y + clip.h; y += kGrainSize) {
      for (int x = clip.x - ox; x < clip.x + clip.w; x += kGrainSize) {
        const SDL_Rect to{x, y, kGrainSize, kGrainSize};
        SDL_RenderCopy(s.sdl, s.grain, nullptr, &to);
      }
    }
  }
  s.ApplyClip();
}

// A large upright picture that reaches past the edge of what it is drawn into is cut at that edge
// before it is handed on: the software renderer scales such a picture through a picture of its
// own each time, and loses it past the bottom of a layer's page. Within, the clip cuts it. Small
// pictures, on the atlas, are left whole: a cut moves where the renderer reads them by a texel.
void DrawUpright(detail::RendererState& s, const detail::Sprite& sprite, Rect where, bool mirror,
                 SDL_Color c) {
  const Vec2 a = s.ToPixels({where.x, where.y});
  const Vec2 b = s.ToPixels({where.x + where.w, where.y + where.h});
  if (b.x <= a.x || b.y <= a.y) return;
  const SDL_Rect clip = s.DrawnInto();
  const float x0 = std::max(a.x, static_cast<float>(clip.x)), y0 = std::max(a.y, static_cast<float>(clip.y));
  float x1 = std::min(b.x, static_cast<float>(clip.x + clip.w));
  float y1 = std::min(b.y, static_cast<float>(clip.y + clip.h));
  if (x1 <= x0 || y1 <= y0) return;
  // The software renderer takes the corner and the size each to the whole pixel below: a picture
  // cut at the far edge reaches past it by the fraction its corner loses, so that it ends there.
  if (s.softwareRenderer) {
    if (b.x > x1) x1 += x0 - std::floor(x0);
    if (b.y > y1) y1 += y0 - std::floor(y0);
  }
  const auto share = [](float v, float from, float to) { return (v - from) / (to - from); };
  float u0 = share(x0, a.x, b.x), u1 = share(x1, a.x, b.x);
  const float v0 = share(y0, a.y, b.y), v1 = share(y1, a.y, b.y);
  if (mirror) u0 = 1 - u0, u1 = 1 - u1;
  const auto texel = [&sprite](float u, float v) {
    return SDL_FPoint{sprite.u0 + u * (sprite.u1 - sprite.u0), sprite.v0 + v * (sprite.v1 - sprite.v0)};
  };
  const std::vector<SDL_Vertex> vertices{{{x0, y0}, c, texel(u0, v0)},
                                         {{x1, y0}, c, texel(u1, v0)},
                                         {{x1, y1}, c, texel(u1, v1)},
                                         {{x0, y1}, c, texel(u0, v1)}};
  const std::vector<int> indices{0, 1, 2, 0, 2, 3};
  if (s.blendRun.open && sprite.pixels.pixels && c.r == 255 && c.g == 255 && c.b == 255) {
    // Where the software renderer lays it: the corner and the size of each rectangle, the
    // picture's and the frame's, taken to whole pixels as it takes them.
    const auto w = static_cast<float>(sprite.pixels.width), h = static_cast<float>(sprite.pixels.height);
    detail::PictureLay lay{.alpha = c.a};
    SDL_Rect& from = lay.from;
    from.x = static_cast<int>(vertices[0].tex_coord.x * w),
    from.y = static_cast<int>(vertices[0].tex_coord.y * h);
    from.w = static_cast<int>(vertices[2].tex_coord.x * w - static_cast<float>(from.x));
    from.h = static_cast<int>(vertices[2].tex_coord.y * h - static_cast<float>(from.y));
    if (from.w < 0) from.w = -from.w, from.x -= from.w, lay.mirrored = true;
    lay.to = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
              static_cast<int>(y1 - y0)};
    if (from.w > 0 && from.h > 0) {
      if (!s.Note(sprite.texture, vertices, indices)) return;
      if (!s.HoldForProcessor(sprite.pixels, lay)) s.Queue(sprite.texture, vertices, indices);
      return;
    }
  }
  s.Draw(sprite.texture, vertices, indices);
}

}  // namespace

Renderer::Renderer(std::unique_ptr<detail::RendererState> state) : state_(std::move(state)) {}
Renderer::~Renderer() = default;

void Renderer::BeginBlendRun() { state_->blendRun.open = true; }

void Renderer::EndBlendRun() {
  state_->LayBlendRun();
  state_->blendRun.open = false;
}

void Renderer::BeginFrame(float pixelsPerUnit, Color background) {
  auto& s = *state_;
  ++s.frame;
  s.preparing.reset();
  s.madeAtFrameStart = s.pictures->Made() + s.texts->Made();
  s.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
  s.Flush();
  s.blendRun.open = false;
  if (SDL_GetRendererOutputSize(s.sdl, &s.screenWidth, &s.screenHeight) != 0)
    s.screenWidth = s.screenHeight = 0;
  s.transforms.assign(1, {});
  s.clips.clear();
  s.ApplyClip();
  s.digest = 14695981039346656037ull;
  s.Digest(&s.pixelsPerUnit, sizeof s.pixelsPerUnit);
  s.Digest(&background, sizeof background);
  if (s.probing) return;
  SDL_SetRenderDrawBlendMode(s.sdl, SDL_BLENDMODE_BLEND);
  const SDL_Color c = ToSdl(background);
  SDL_SetRenderDrawColor(s.sdl, c.r, c.g, c.b, 255);
  SDL_RenderClear(s.sdl);
}

void Renderer::SetProbing(bool on) {
  state_->Flush();
  state_->probing = on;
}

std::uint64_t Renderer::FrameDigest() const { return state_->digest; }

void Renderer::EndFrame() {
  auto& s = *state_;
  s.transforms.assign(1, {});
  s.clips.clear();
  s.ApplyClip();
  if (s.frame > kKeepFrames) {
    if (s.pictures->Trim(s.frame - kKeepFrames)) s.freedAt = s.frame;
    s.texts->Trim(s.frame - kKeepFrames);
    s.DropLayers(s.frame - kKeepFrames);
  }
  constexpr std::uint64_t kScratchFrames = 30;
  if (s.scratch && s.frame - s.scratchUsedAt > kScratchFrames) s.DropScratch();
  constexpr std::uint64_t kShownFrames = 30;
  if (s.frame > kShownFrames && s.pictures->CompactAtlas(s.frame - kShownFrames)) s.freedAt = s.frame;
#if defined(__GLIBC__)
  // A renderer without a GPU keeps its pictures in the process's own memory, where the C library
  // keeps what the pages handed back as free for its own later use. Once the layers have settled
  // a few frames, after a zoom say, it goes back.
  constexpr std::uint64_t kSettleFrames = 8;
  if (s.freedAt && s.frame - s.freedAt >= kSettleFrames) {
    s.freedAt = 0;
    malloc_trim(0);
  }
#endif
}

bool Renderer::BeginPreparing(double budgetSeconds) {
  auto& s = *state_;
  if (s.pictures->Made() + s.texts->Made() > s.madeAtFrameStart) return false;
  s.Flush();  // what was drawn before it lands as it was
  s.preparing = detail::RendererState::Preparing{
      .until =
          std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                 std::chrono::duration<double>(std::max(0.0, budgetSeconds))),
      .madeBefore = s.pictures->Made() + s.texts->Made()};
  return true;
}

Painter::Prepared Renderer::EndPreparing() {
  auto& s = *state_;
  if (!s.preparing) return Prepared::Ready;
  const auto done = *s.preparing;
  s.preparing.reset();
  if (done.unfinished) return Prepared::Unfinished;
  return s.pictures->Made() + s.texts->Made() > done.madeBefore ? Prepared::Made : Prepared::Ready;
}

void Renderer::SetRasterising(bool on) { state_->rasterising = on; }

std::optional<PixelImage> Renderer::ReadPixels() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(state_->sdl, &w, &h) != 0 || w <= 0 || h <= 0) return std::nullopt;
  PixelImage image{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h)};
  state_->Flush();
  SDL_RenderSetClipRect(state_->sdl, nullptr);
  const int failed =
      SDL_RenderReadPixels(state_->sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, image.argb.data(), w * 4);
  state_->ApplyClip();
  if (failed != 0) return std::nullopt;
  return image;
}

TextExtent Renderer::Measure(const std::vector<TextRun>& runs, const TextStyle& style) {
  return state_->texts->Measure(runs, style);
}

bool Renderer::HasImage(std::string_view name) { return state_->pictures->Has(name); }

void Renderer::Image(std::string_view name, Rect where, const ImageStyle& style) {
  auto& s = *state_;
  if (where.w <= 0 || where.h <= 0 || style.tint.a <= 0) return;
  const float k = s.PixelScale();
  if (s.preparing && !s.MayPrepare()) return;
  const auto sprite = s.pictures->Get(name, where.w * k, where.h * k, s.frame,
                                      std::max(s.screenWidth, s.screenHeight), s.preparing.has_value());
  if (!sprite.texture || s.preparing) return;  // preparing: made ready, not drawn
  const SDL_Color c = ToSdl(style.tint);
  const auto texel = [&sprite](Vec2 uv) {
    return SDL_FPoint{sprite.u0 + uv.x * (sprite.u1 - sprite.u0), sprite.v0 + uv.y * (sprite.v1 - sprite.v0)};
  };
  if (style.rotationDegrees == 0 && sprite.own) {
    DrawUpright(s, sprite, where, style.mirrorX, c);
    return;
  }
  const ImageMesh mesh = BuildImageMesh(where, style);
  if (mesh.indices.empty()) return;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(mesh.points.size());
  for (std::size_t i = 0; i < mesh.points.size(); ++i) {
    const Vec2 px = s.ToPixels(mesh.points[i]);
    vertices.push_back({{px.x, px.y}, c, texel(mesh.uvs[i])});
  }
  s.Draw(sprite.texture, vertices, mesh.indices);
}

void Renderer::FillRect(Rect where, Color color, float cornerRadius) {
  if (where.w <= 0 || where.h <= 0) return;
  const auto outline = RoundedOutline(where, cornerRadius);
  std::vector<Vec2> points{where.Center()};
  points.insert(points.end(), outline.begin(), outline.end());
  std::vector<int> indices;
  const int n = static_cast<int>(outline.size());
  for (int i = 0; i < n; ++i) indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % n});
  // SDL fills each triangle of the fan through a picture of its own the size of the triangle's
  // box: the processor fills the whole shape once, where it can.
  DrawTriangles(*state_, points, indices, color, 1);
}

void Renderer::StrokeRect(Rect where, Color color, float width, float cornerRadius) {
  if (where.w <= 0 || where.h <= 0 || width <= 0) return;
  width = std::min({width, where.w / 2, where.h / 2});
  const auto outer = RoundedOutline(where, cornerRadius);
  const auto inner =
      RoundedOutline({where.x + width, where.y + width, where.w - 2 * width, where.h - 2 * width},
                     std::max(0.0f, cornerRadius - width), static_cast<int>(outer.size()));
  std::vector<Vec2> points = outer;
  points.insert(points.end(), inner.begin(), inner.end());
  const int n = static_cast<int>(outer.size());
  std::vector<int> indices;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    indices.insert(indices.end(), {i, j, n + i, j, n + j, n + i});
  }
  DrawTriangles(*state_, points, indices, color);
}

void Renderer::FillPolygon(const std::vector<Vec2>& points, Color color) {
  DrawTriangles(*state_, points, Triangulate(points), color);
}

void Renderer::Line(Vec2 from, Vec2 to, Color color, float width) {
  const Vec2 d = to - from;
  const float length = std::hypot(d.x, d.y);
  if (length <= 0 || width <= 0) return;
  const Vec2 n{-d.y / length * width / 2, d.x / length * width / 2};
  DrawTriangles(*state_, {from + n, to + n, to - n, from - n}, {0, 1, 2, 0, 2, 3}, color);
}

void Renderer::Text(const std::vector<TextRun>& runs, Rect where, const TextStyle& style) {
  auto& s = *state_;
  if (runs.empty() || style.size <= 0 || style.magnify <= 0) return;
  const float opacity = detail::TextCache::Opacity(runs, style);
  if (opacity <= 0) return;
  const float k = s.PixelScale();
  if (s.preparing && !s.MayPrepare()) return;
  const auto drawn = s.texts->Get(runs, style, k, opacity, s.frame);
  if (!drawn.texture) return;
  const auto share = [](Align align) {
    return align == Align::Center ? 0.5f : align == Align::End ? 1.0f : 0.0f;
  };
  const float m = style.magnify;
  const Vec2 corner = s.ToPixels({where.x, where.y});
  const float x = corner.x + (where.w * k - static_cast<float>(drawn.boxWidth) * m) * share(style.align);
  const float y =
      corner.y + (where.h * k - static_cast<float>(drawn.boxHeight) * m) * share(style.verticalAlign);
  // Through the batch, so that it lands over what was drawn before it. At its own size it goes on
  // whole pixels, so that the raster is laid one to one.
  const float left = (m == 1 ? std::round(x) : x) - static_cast<float>(drawn.left) * m;
  const float top = (m == 1 ? std::round(y) : y) - static_cast<float>(drawn.top) * m;
  const float right = left + static_cast<float>(drawn.width) * m;
  const float bottom = top + static_cast<float>(drawn.height) * m;
  const SDL_Color faded{255, 255, 255, static_cast<Uint8>(std::lround(opacity * 255))};
  s.Draw(drawn.texture,
         {{{left, top}, faded, {0, 0}},
          {{right, top}, faded, {1, 0}},
          {{right, bottom}, faded, {1, 1}},
          {{left, bottom}, faded, {0, 1}}},
         {0, 1, 2, 0, 2, 3});
}

void Renderer::PushClip(Rect where) {
  auto& s = *state_;
  const Vec2 a = s.ToPixels({where.x, where.y});
  const Vec2 b = s.ToPixels({where.x + where.w, where.y + where.h});
  SDL_Rect rect{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)), 0, 0};
  rect.w = std::max(0, static_cast<int>(std::ceil(b.x)) - rect.x);
  rect.h = std::max(0, static_cast<int>(std::ceil(b.y)) - rect.y);
  if (!s.clips.empty()) {
    SDL_Rect both{};
    if (!SDL_IntersectRect(&rect, &s.clips.back(), &both)) both = {rect.x, rect.y, 0, 0};
    rect = both;
  }
  // SDL reads an empty clip as none at all; one pixel off the screen clips everything.
  if (rect.w <= 0 || rect.h <= 0) rect = {-2, -2, 1, 1};
  s.clips.push_back(rect);
  s.ApplyClip();
}

void Renderer::PopClip() {
  auto& s = *state_;
  if (!s.clips.empty()) s.clips.pop_back();
  s.ApplyClip();
}

void Renderer::PushTransform(Vec2 offset, float scale) {
  auto& s = *state_;
  const auto& last = s.transforms.back();
  s.transforms.push_back({offset * last.scale + last.offset, last.scale * scale});
}

void Renderer::LayFilmGrain(Rect where) {
  auto& s = *state_;
  if (s.preparing) return;
  if (s.probing) {
    // The grain moves each frame: a frame with grain is never the same as the last.
    const std::uint32_t next = s.grainSeed * 1103515245u + 12345u;
    s.Digest(&next, sizeof next);
    return;
  }
  if (s.Digesting()) {
    const std::uint32_t next = s.grainSeed * 1103515245u + 12345u;
    s.Digest(&next, sizeof next);
  }
  const Vec2 a = s.ToPixels({where.x, where.y});
  const Vec2 b = s.ToPixels({where.x + where.w, where.y + where.h});
  const int x = static_cast<int>(std::floor(a.x)), y = static_cast<int>(std::floor(a.y));
  const int w = static_cast<int>(std::ceil(b.x)) - x, h = static_cast<int>(std::ceil(b.y)) - y;
  if (w > 0 && h > 0) LayGrain(s, {x, y, w, h});
}

bool Renderer::BeginLayer(std::uint64_t id, std::uint64_t version, Rect where) {
  auto& s = *state_;
  if (s.preparing) return true;  // its content is prepared like the rest, and kept nowhere
  if (s.openLayer) EndLayer();   // layers do not nest
  if (s.Digesting()) {
    const std::uint64_t key[2] = {id, version};
    s.Digest(key, sizeof key);
    const Vec2 corner = s.ToPixels({where.x, where.y});
    s.Digest(&corner, sizeof corner);
  }
  if (s.probing) return false;
  const Vec2 a = s.ToPixels({where.x, where.y});
  const Vec2 b = s.ToPixels({where.x + where.w, where.y + where.h});
  // Whole pixels, so that the kept picture is laid one to one, and layers side by side meet
  // without a gap or an overlap.
  const int left = static_cast<int>(std::floor(a.x)), top = static_cast<int>(std::floor(a.y));
  const SDL_Rect to{left, top, static_cast<int>(std::floor(b.x)) - left,
                    static_cast<int>(std::floor(b.y)) - top};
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
  s.openLayer = detail::RendererState::OpenLayer{.layer = &layer, .to = to};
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

void Renderer::PopTransform() {
  auto& s = *state_;
  if (s.transforms.size() > 1) s.transforms.pop_back();
}

}  // namespace engine
