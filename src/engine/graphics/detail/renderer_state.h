// What lies behind the Renderer: the SDL renderer, the caches of pictures and text, and the
// stacks of clips and transforms. Only the app and the graphics sources see it.
#pragma once

#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/graphics/detail/damage.h"
#include "engine/graphics/detail/pixels.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/renderer.h"

namespace engine::detail {

class SvgCache;
struct Sprite;
class TextCache;

// FNV-1a over a value's bytes, from kHashStart.
constexpr std::uint64_t kHashStart = 14695981039346656037ull;
inline std::uint64_t HashBytes(std::uint64_t h, const void* data, std::size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  // Every caller hands a whole value without padding (vertices, rectangles, numbers); the analyzer
  // loses track of what a vector holds and takes its bytes for unset.
  // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult)
  for (std::size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

struct Transform {
  Vec2 offset{0, 0};
  float scale = 1;
};

struct RendererState {
  RendererState(SDL_Renderer* renderer, std::filesystem::path artFolder);
  ~RendererState();

  // Points the renderer at another SDL renderer (the window was rebuilt); every texture goes.
  void Rebind(SDL_Renderer* renderer);

  // Canvas units to pixels, through the transform stack.
  Vec2 ToPixels(Vec2 p) const;
  float PixelScale() const { return transforms.back().scale * pixelsPerUnit; }
  void ApplyClip();
  // What is drawn into now, in its pixels: a layer's page, or the frame.
  SDL_Rect DrawnInto() const;
  void FitLayerPages();  // the largest page the renderer takes
  // What the renderer needs to let go of a picture drawn into; see DestroyTarget.
  void FindTargetRelease();
  // Destroys a texture that was drawn into, and frees its memory.
  void DestroyTarget(SDL_Texture* texture);
  // Queues triangles; consecutive ones on one texture go to SDL as one call.
  void Draw(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
  // What Draw adds to the frame's digest; true when the triangles are to be drawn.
  bool Note(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
  // Queues what was noted.
  void Queue(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
  void Flush();

  // A run of large soft pictures laid one over another onto the frame (Painter::BeginBlendRun).
  // On SDL's software renderer they are held back, then laid by the processor before anything else
  // is drawn: straight into the frame's own pixels where it can write them, else over a copy of the
  // part of the frame they cover, read back once and laid back once. Filled boxes are held the same
  // way where the frame can be written.
  struct BlendRun {
    bool open = false;
    struct Piece {
      PixelSource from{};
      PictureLay lay{};  // of a filled shape: `to` is the rectangle around it
      SDL_Rect within{};
      std::vector<SDL_FPoint> outline{};  // a filled shape's, convex, in frame pixels; none for a picture
      std::vector<SDL_FPoint> hole{};     // a ring's, convex, inside its outline
      std::uint32_t color = 0;            // a filled shape's, 0xAARRGGBB
      // A turned picture's triangle, as LayTriangle takes it: the picture's texels, then the
      // frame's corners; `lay.to` is the rectangle around it.
      std::optional<std::array<SDL_Point, 6>> triangle{};
      SDL_Color tint{};
    };
    std::vector<Piece> pieces;
    SDL_Texture* copy = nullptr;      // a streaming texture the size of the frame
    std::uint32_t* pixels = nullptr;  // its pixels, where the software renderer keeps them
    int width = 0, height = 0, pitch = 0;
  } blendRun;
  // On SDL's software renderer, the surface that the frame is drawn into, if known.
  std::function<SDL_Surface*()> frameSurface;
  // Whether drawing into that surface's pixels has shown on the frame; unknown until first tried.
  std::optional<bool> frameSurfaceShows;
  // The pixels of the frame, when it is drawn into now and the processor may write them (SDL's
  // software renderer, a frame of 32-bit pixels): the surface, else null.
  SDL_Surface* WritableFrame();
  // Holds a picture back for the processor to lay, in a blend run, or outside one if asked;
  // false when it is for the renderer to lay.
  bool HoldForProcessor(const PixelSource& from, const PictureLay& lay, bool outsideARun = false);
  // Holds a filled convex shape, or a ring between it and a convex `hole`, back for the processor,
  // where the frame's pixels can be written; false when it is for the renderer to fill.
  bool HoldFillForProcessor(std::vector<SDL_FPoint> outline, SDL_Color color,
                            std::vector<SDL_FPoint> hole = {});
  // Holds the triangles of a turned picture back for the processor, the same way; false when they
  // are for the renderer to draw.
  bool HoldTrianglesForProcessor(const PixelSource& from, const std::vector<SDL_Vertex>& vertices,
                                 const std::vector<int>& indices, int textureWidth, int textureHeight);
  // Whether the processor may lay a picture straight into the frame now.
  bool MayLayPictures() const;
  void LayBlendRun();  // blends and lays what was held back
  void DropBlendCopy();

  SDL_Renderer* sdl;
  std::filesystem::path artFolder;
  std::unique_ptr<SvgCache> pictures;
  std::unique_ptr<TextCache> texts;
  float pixelsPerUnit = 1;
  int screenWidth = 0, screenHeight = 0;  // the frame's, in pixels; none when unknown
  std::vector<Transform> transforms{Transform{}};
  std::vector<SDL_Rect> clips;
  SDL_Texture* batchTexture = nullptr;
  bool batchCut = false;  // the batch may be drawn in pieces (see Mark)
  std::vector<SDL_Vertex> batchVertices;
  std::vector<int> batchIndices;
  bool rasterising = true;
  // Between BeginPreparing and EndPreparing: pictures and texts are made ready, nothing is drawn.
  struct Preparing {
    std::chrono::steady_clock::time_point until{};
    std::uint64_t madeBefore = 0;  // pictures and texts made before it began
    bool unfinished = false;
  };
  std::optional<Preparing> preparing;
  std::uint64_t madeAtFrameStart = 0;  // pictures and texts made before this frame
  // True while preparing when there is still time to make what is missing.
  bool MayPrepare();
  bool probing = false;
  // Of what the frame shows (see Renderer::FrameDigest); what is drawn into a kept layer or lays
  // one is left out, as its version stands for it.
  std::uint64_t digest = 0;
  void Digest(const void* data, std::size_t bytes);

  // Drawing only what changed (see Damage): the marks of the frame drawn or probed since
  // BeginFrame, of the last probe, and of the frame on the screen, each with what they were
  // drawn on.
  struct FrameBase {
    float pixelsPerUnit = 0;
    Color background{};
    int width = 0, height = 0;
    const void* surface = nullptr;
    bool operator==(const FrameBase&) const = default;
  };
  static constexpr std::size_t kNoMark = ~std::size_t{0};
  struct MarkedFrame {
    FrameBase base;
    std::vector<Mark> marks;
    std::size_t stillEnd = kNoMark;  // the marks of its still part (Painter::EndStillPart), if it has one
    bool known = false;
  };
  MarkedFrame marked, probed, shown;
  // The frame's pixels as they stood at the end of its still part, kept where the frame can be
  // drawn in part: a frame whose still part changed only here and there draws that part only
  // there, and starts what is drawn over it from these pixels.
  struct StillPart {
    std::vector<std::uint32_t> pixels;  // `base.width` words a row
    FrameBase base;
    std::vector<Mark> marks;
    bool known = false;
    std::uint64_t usedAt = 0;
  } still;
  bool keepStill = false;    // this frame keeps its still part whole when it ends
  bool stillInPart = false;  // this frame draws its still part within `damage`, the rest within `overStill`
  Damage overStill;
  // Copies the rectangles of the damage between the frame's pixels and the still part's.
  void CopyStill(bool toFrame, bool everywhere);
  // Leaves a mark for what is drawn now (when it shows on the frame at all), and tells whether
  // it is to be drawn: not when the frame is drawn in part and the damage misses it.
  void NoteMark(std::uint64_t hash, SDL_Rect box, bool cut = false);
  void MarkCut();            // the thing marked last may be drawn in pieces
  std::size_t lastMark = 0;  // its index in `marked.marks`, or past the end when none
  bool partWanted = false;   // the next frame may be drawn only where it differs from the probe before it
  bool inPart = false;       // this frame is drawn only where `damage` lies
  bool wholeFrameDue = false;
  double shareDrawn = 1;  // of the last frame drawn
  // While a frame is drawn in part, what is drawn now lies outside the damage and is left out.
  bool skipping = false;
  Damage damage;
  // Sets SDL's clip to the damage's rectangle `i` within what the clip allows; false when they miss.
  bool ClipToDamage(std::size_t i, const SDL_Rect* clip);
  // At a frame's start: its marks begun afresh; whether it may be drawn in part.
  bool BeginMarks(Color background);
  // Clears what is drawn again of the frame: all of it, or where it is drawn in part.
  void ClearFrame(bool partWanted);
  void PlanPartialFrame();  // from the marks of the probe before it
  // At a frame's end: its marks kept as the probe's or the screen's.
  void EndMarks();
  bool Digesting() const { return !(openLayer && openLayer->drawing) && !laying; }
  bool laying = false;
  SDL_Texture* grain = nullptr;
  std::uint32_t grainSeed = 1;
  std::uint64_t frame = 0;
  // OpenGL's call that attaches a texture to a framebuffer, on the OpenGL renderers alone.
  void* attachTexture = nullptr;
  bool softwareRenderer = false;  // SDL's own, which draws without a GPU
  // Upright pictures from the atlas laid by the processor where it can write the frame; off, SDL
  // lays them, as the tests that set the two side by side ask.
  bool atlasOnProcessor = true;

  // Kept layers are drawn into slots on shared pictures, the pages, so that laying all of them is
  // one call on one texture rather than a call and a change of texture each, which a renderer
  // without a GPU pays dearly for. The slots of a page are all of one size.
  struct LayerPage {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int slotWidth = 0, slotHeight = 0, columns = 0;
    std::vector<char> taken;  // by slot
    int inUse = 0;
    // The renderer lays it with a plain blend, which takes the colour times its alpha once more:
    // what is drawn in it is set back to its own colour before it is laid.
    bool straight = false;
  };
  // Kept layers by id, and the one being laid, if any.
  struct Layer {
    LayerPage* page = nullptr;  // none: not rasterised, or nothing in it
    int slot = -1;
    int width = 0, height = 0;
    // The part of it that its picture holds, in its own pixels: a layer far larger than the screen,
    // close in, holds what is on the screen and a margin around it.
    SDL_Rect part{};
    SDL_Rect area{};  // the place of that part on its page
    std::uint64_t version = 0;
    std::uint64_t lastUsed = 0;
    // The part of the picture that anything was drawn in, from the corner of `part`, the only
    // part laid; none at all for a layer with nothing in it, which keeps no slot.
    SDL_Rect used{};
    bool opaque = false;  // every pixel of its part covered, on a straight page
    // A layer drawn during a blend run keeps its slot's pixels on the processor too, where the
    // run lays it from: `area.w` words a row.
    std::vector<std::uint32_t> copy;
    std::vector<std::int32_t> copySpans;  // its RowSpans
  };
  struct OpenLayer {
    Layer* layer = nullptr;
    SDL_Rect to{};
    bool drawing = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // what was drawn in it so far reaches this far
    std::size_t mark = kNoMark;            // the mark it leaves on the frame (see lastMark)
    bool skipped = false;                  // laid outside the damage of a frame drawn in part
    bool drewSomething = false;
    SDL_Texture* previousTarget = nullptr;
  };
  std::unordered_map<std::uint64_t, Layer> layers;
  std::vector<std::unique_ptr<LayerPage>> layerPages;
  int layerPageSide = 2048;   // at most, and no more than the renderer takes
  std::uint64_t freedAt = 0;  // when pages of layers or of the atlas last went, until their memory goes back
  std::optional<OpenLayer> openLayer;
  // Where the frame's pixels can be written (WritableFrame), a kept layer is drawn on one page of
  // its own, the scratch, and kept as the copy of its pixels alone, which the processor lays.
  std::unique_ptr<LayerPage> scratch;
  std::uint64_t scratchUsedAt = 0;
  bool UseScratch(Layer& layer);  // for its part; false when no texture is to be had
  void DropScratch();
  Vec2 pixelShift{};  // taken off every pixel position while a layer is drawn
  void DropLayers(std::uint64_t unusedSince);
  // A slot of the layer's size on a page, made when none is free; false when no texture is to be had.
  bool TakeLayerSlot(Layer& layer);  // for its part
  void FreeLayerSlot(Layer& layer);
  // Sets what was drawn in a layer's slot, which holds its colour times its alpha, back to its own
  // colour, for a page laid with a plain blend.
  // Notes too whether it is covered all over, and keeps the pixels in the layer's copy if asked.
  void StraightenSlot(Layer& layer, bool keepCopy);
};

std::unique_ptr<Renderer> MakeRenderer(SDL_Renderer* renderer, std::filesystem::path artFolder);

}  // namespace engine::detail
