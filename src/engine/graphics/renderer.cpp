#include "engine/graphics/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

void RendererState::Digest(const void* data, std::size_t bytes) { digest = HashBytes(digest, data, bytes); }

bool RendererState::Note(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                         const std::vector<int>& indices) {
  if (preparing) return false;  // made ready, not drawn, and no part of what the frame shows
  if (!Digesting()) {
    skipping = false;
    return !probing;
  }
  const SDL_Rect clip = clips.empty() ? SDL_Rect{} : clips.back();
  std::uint64_t h = HashBytes(kHashStart, &clip, sizeof clip);
  h = HashBytes(h, &texture,
                sizeof texture);  // NOLINT(bugprone-sizeof-expression): the pointer is what is hashed
  h = HashBytes(h, vertices.data(), vertices.size() * sizeof(SDL_Vertex));
  h = HashBytes(h, indices.data(), indices.size() * sizeof(int));
  // The pixels it may change: those its corners reach, and one more all round.
  SDL_Rect box{};
  if (!vertices.empty()) {
    float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
    for (const SDL_Vertex& v : vertices) {
      x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    constexpr float kFar = 1 << 20;
    x0 = std::clamp(x0, -kFar, kFar), x1 = std::clamp(x1, -kFar, kFar);
    y0 = std::clamp(y0, -kFar, kFar), y1 = std::clamp(y1, -kFar, kFar);
    box.x = static_cast<int>(std::floor(x0)) - 1, box.y = static_cast<int>(std::floor(y0)) - 1;
    box.w = static_cast<int>(std::ceil(x1)) + 1 - box.x, box.h = static_cast<int>(std::ceil(y1)) + 1 - box.y;
    const SDL_Rect into = DrawnInto();
    if (!SDL_IntersectRect(&box, &into, &box) || (!clips.empty() && !SDL_IntersectRect(&box, &clip, &box)))
      box = {};
  }
  NoteMark(h, box);
  return true;  // probing too: what would lay it is asked how, and draws nothing
}

void RendererState::Draw(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                         const std::vector<int>& indices) {
  if (Note(texture, vertices, indices)) Queue(texture, vertices, indices);
}

void RendererState::Queue(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                          const std::vector<int>& indices) {
  if (probing || skipping) return;
  if (!blendRun.pieces.empty()) LayBlendRun();
  constexpr std::size_t kMaxBatch = 1 << 16;
  // A kept layer's page is laid one to one, so it may be laid in pieces.
  const bool cut = laying;
  if (texture != batchTexture || cut != batchCut || batchVertices.size() + vertices.size() > kMaxBatch)
    Flush();
  batchCut = cut;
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

void RendererState::Flush() {
  if (!blendRun.pieces.empty()) LayBlendRun();
  if (!batchIndices.empty() && rasterising) {
    const auto draw = [this] {
      SDL_RenderGeometry(sdl, batchTexture, batchVertices.data(), static_cast<int>(batchVertices.size()),
                         batchIndices.data(), static_cast<int>(batchIndices.size()));
    };
    if (inPart && batchCut) {
      const SDL_Rect* clip = clips.empty() ? nullptr : &clips.back();
      for (std::size_t i = 0; i < damage.Rects().size(); ++i) {
        if (ClipToDamage(i, clip)) draw();
      }
      SDL_RenderSetClipRect(sdl, clip);
    } else {
      draw();
    }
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
// the processor may fill instead; none when -1. `holeFrom`: those from this one on go round a
// convex hole inside it, which the triangles leave, a ring's; none when -1.
void DrawTriangles(detail::RendererState& s, const std::vector<Vec2>& points, const std::vector<int>& indices,
                   Color color, int convexFrom = -1, int holeFrom = -1) {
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
    // Where the software renderer fills a triangle: at its corners taken to whole pixels, as it takes them.
    const auto onPixels = [&vertices](std::size_t from, std::size_t to) {
      std::vector<SDL_FPoint> outline;
      outline.reserve(to - from);
      for (std::size_t i = from; i < to; ++i) {
        const SDL_FPoint p = vertices[i].position;
        outline.push_back(
            {static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y))});
      }
      return outline;
    };
    const std::size_t end = vertices.size();
    const std::size_t holeAt = holeFrom >= 0 ? static_cast<std::size_t>(holeFrom) : end;
    if (s.HoldFillForProcessor(onPixels(static_cast<std::size_t>(convexFrom), holeAt), c,
                               onPixels(holeAt, end)))
      return;
  }
  s.Queue(nullptr, vertices, indices);
}

// Whether the outline, at the whole pixels SDL's software renderer takes for its corners, turns
// one way all round (three points on a line count as either).
bool IsConvexOnPixels(const detail::RendererState& s, const std::vector<Vec2>& points) {
  const std::size_t n = points.size();
  if (n < 3) return false;
  std::vector<SDL_Point> at;
  at.reserve(n);
  for (const Vec2 p : points) {
    const Vec2 px = s.ToPixels(p);
    at.push_back({static_cast<int>(px.x), static_cast<int>(px.y)});
  }
  int turns = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const SDL_Point a = at[i], b = at[(i + 1) % n], c = at[(i + 2) % n];
    const long long cross =
        static_cast<long long>(b.x - a.x) * (c.y - b.y) - static_cast<long long>(b.y - a.y) * (c.x - b.x);
    const int turn = cross > 0 ? 1 : cross < 0 ? -1 : 0;
    if (turn == 0) continue;
    if (turns != 0 && turn != turns) return false;
    turns = turn;
  }
  return turns != 0;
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
  s.grainSeed = s.grainSeed * 1103515245u + 12345u;
  const int ox = static_cast<int>((s.grainSeed >> 8) % kGrainSize);
  const int oy = static_cast<int>((s.grainSeed >> 20) % kGrainSize);
  const auto lay = [&] {
    for (int y = clip.y - oy; y < clip.y + clip.h; y += kGrainSize) {
      for (int x = clip.x - ox; x < clip.x + clip.w; x += kGrainSize) {
        const SDL_Rect to{x, y, kGrainSize, kGrainSize};
        SDL_RenderCopy(s.sdl, s.grain, nullptr, &to);
      }
    }
  };
  if (s.rasterising && s.inPart && !(s.openLayer && s.openLayer->drawing)) {
    // Laid one to one, the grain may be laid in pieces.
    for (std::size_t i = 0; i < s.damage.Rects().size(); ++i) {
      if (s.ClipToDamage(i, &clip)) lay();
    }
  } else if (s.rasterising) {
    SDL_RenderSetClipRect(s.sdl, &clip);
    lay();
  }
  s.ApplyClip();
}

// Where SDL's software renderer lays a quad of a picture, from its top left and bottom right
// corners: the corner and the size of each rectangle, the picture's and the frame's, taken to whole
// pixels as it takes them, turned over where the texels run backwards, at the corners' alpha.
detail::PictureLay QuadLay(const detail::PixelSource& pixels, const SDL_Vertex& a, const SDL_Vertex& b) {
  const auto w = static_cast<float>(pixels.width), h = static_cast<float>(pixels.height);
  detail::PictureLay lay{.alpha = a.color.a};
  SDL_Rect& from = lay.from;
  from.x = static_cast<int>(a.tex_coord.x * w), from.y = static_cast<int>(a.tex_coord.y * h);
  from.w = static_cast<int>(b.tex_coord.x * w - static_cast<float>(from.x));
  from.h = static_cast<int>(b.tex_coord.y * h - static_cast<float>(from.y));
  if (from.w < 0) from.w = -from.w, from.x -= from.w, lay.mirrored = true;
  lay.to = {static_cast<int>(a.position.x), static_cast<int>(a.position.y),
            static_cast<int>(b.position.x - a.position.x), static_cast<int>(b.position.y - a.position.y)};
  return lay;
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
    const detail::PictureLay lay = QuadLay(sprite.pixels, vertices[0], vertices[2]);
    if (lay.from.w > 0 && lay.from.h > 0) {
      if (!s.Note(sprite.texture, vertices, indices)) return;
      if (!s.HoldForProcessor(sprite.pixels, lay)) s.Queue(sprite.texture, vertices, indices);
      return;
    }
  }
  s.Draw(sprite.texture, vertices, indices);
}

// An upright picture from an atlas page, uncut, untinted and unturned over, laid by the processor
// where it can write the frame: from the whole texels and onto the whole pixels SDL's software
// renderer takes for the quad's top left and bottom right corners. False when it is SDL's to lay.
bool LaysAtlasPicture(detail::RendererState& s, const detail::Sprite& sprite,
                      const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
  const SDL_Color c = vertices[0].color;
  if (!s.atlasOnProcessor || !sprite.pixels.pixels || c.r != 255 || c.g != 255 || c.b != 255 ||
      !s.MayLayPictures())
    return false;
  const detail::PictureLay lay = QuadLay(sprite.pixels, vertices[0], vertices[2]);
  if (lay.from.w <= 0 || lay.from.h <= 0 || lay.to.w <= 0 || lay.to.h <= 0) return false;
  if (!s.Note(sprite.texture, vertices, indices)) return true;
  if (!s.HoldForProcessor(sprite.pixels, lay, true)) s.Queue(sprite.texture, vertices, indices);
  return true;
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
  s.digest = detail::kHashStart;
  s.Digest(&s.pixelsPerUnit, sizeof s.pixelsPerUnit);
  s.Digest(&background, sizeof background);
  const bool partWanted = s.BeginMarks(background);
  if (s.probing) return;
  SDL_SetRenderDrawBlendMode(s.sdl, SDL_BLENDMODE_BLEND);
  const SDL_Color c = ToSdl(background);
  SDL_SetRenderDrawColor(s.sdl, c.r, c.g, c.b, 255);
  s.ClearFrame(partWanted);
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
  s.EndMarks();
  // What is let go is let go after a frame drawn: a frame followed alone draws nothing to free.
  if (s.probing) return;
  constexpr std::uint64_t kStillFrames = 30;
  if (!s.still.pixels.empty() && s.frame - s.still.usedAt > kStillFrames) {
    s.still = {};
    s.freedAt = s.frame;
  }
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
  if (style.rotationDegrees == 0 && !style.mirrorX && LaysAtlasPicture(s, sprite, vertices, mesh.indices))
    return;
  if (style.rotationDegrees != 0 && s.atlasOnProcessor && sprite.pixels.pixels) {
    // Turned, the renderer draws it as two triangles, which the processor lays as it does.
    if (!s.Note(sprite.texture, vertices, mesh.indices)) return;
    if (!s.HoldTrianglesForProcessor(sprite.pixels, vertices, mesh.indices, sprite.pixels.width,
                                     sprite.pixels.height))
      s.Queue(sprite.texture, vertices, mesh.indices);
    return;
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
  // SDL's software renderer may lay these thin quads a pixel inside the edge of the box's fill
  // along part of a side, which leaves a line of the fill outside the border: the processor fills
  // the ring whole, from the corners the fill is filled from, where it can.
  DrawTriangles(*state_, points, indices, color, 0, n);
}

void Renderer::FillPolygon(const std::vector<Vec2>& points, Color color) {
  // A convex one, an ellipse's shadow say, shows the same pixels however it is cut into triangles:
  // the processor may fill it whole.
  DrawTriangles(*state_, points, Triangulate(points), color, IsConvexOnPixels(*state_, points) ? 0 : -1);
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
  const Vec2 a = s.ToPixels({where.x, where.y});
  const Vec2 b = s.ToPixels({where.x + where.w, where.y + where.h});
  const int x = static_cast<int>(std::floor(a.x)), y = static_cast<int>(std::floor(a.y));
  const int w = static_cast<int>(std::ceil(b.x)) - x, h = static_cast<int>(std::ceil(b.y)) - y;
  s.skipping = false;
  if (s.Digesting()) {
    // The grain moves each frame: a frame with grain is never the same as the last.
    const std::uint64_t next = s.grainSeed * 1103515245u + 12345u;
    SDL_Rect box{x, y, std::max(0, w), std::max(0, h)};
    const SDL_Rect into = s.DrawnInto();
    if (!SDL_IntersectRect(&box, &into, &box) ||
        (!s.clips.empty() && !SDL_IntersectRect(&box, &s.clips.back(), &box)))
      box = {};
    s.NoteMark(next, box, true);
  }
  if (s.probing) return;
  if (w > 0 && h > 0 && !s.skipping) LayGrain(s, {x, y, w, h});
}

void Renderer::PopTransform() {
  auto& s = *state_;
  if (s.transforms.size() > 1) s.transforms.pop_back();
}

}  // namespace engine
