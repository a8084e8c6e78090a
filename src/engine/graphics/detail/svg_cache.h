// Pictures by name: each SVG is read once and rasterised at the sizes it is shown at, rounded up
// to a few steps so that a zoom does not rasterise it again every frame. Small rasters share
// atlas pages, so that a map of many pictures goes to the GPU in few calls.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/graphics/detail/pixels.h"

namespace engine::detail {

// A raster: its texture and where on it the picture lies (0..1).
struct Sprite {
  SDL_Texture* texture = nullptr;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  bool own = false;  // the texture holds this raster alone, not an atlas page
  // On SDL's software renderer, the pixels of its texture, where that renderer keeps them: a
  // raster of its own, or its atlas page.
  PixelSource pixels;
};

class SvgCache {
 public:
  SvgCache(SDL_Renderer* renderer, std::filesystem::path folder);
  ~SvgCache();
  SvgCache(const SvgCache&) = delete;
  SvgCache& operator=(const SvgCache&) = delete;

  bool Has(std::string_view name);
  // The picture rasterised for at least this many pixels, or, for one too large for the atlas,
  // for as many as the largest side given, `largest`, holds: the GPU scales it up from there. Null
  // for a missing picture, which is logged the first time.
  // Sparing, a raster not made yet is made only where it takes room on the atlas pages there are:
  // one that would start a page or take a texture of its own is left until it is drawn (null).
  Sprite Get(std::string_view name, float pixelWidth, float pixelHeight, std::uint64_t frame, int largest = 0,
             bool sparing = false);
  // Lets go of rasters not used since `frame`, and of large ones shown since then only in the
  // place of smaller ones; between frames only, as it may empty the atlas. True when a texture of
  // its own went.
  bool Trim(std::uint64_t frame);
  // Large rasters made so far, for the tests.
  int OwnRasters() const;
  // Starts the atlas afresh when what was shown since the frame given takes little of its pages;
  // true when it did.
  bool CompactAtlas(std::uint64_t shownSince);
  void Clear();

  // The size a raster is made at for a wanted size.
  static int Bucket(float pixels);
  static constexpr int kAtlasSide = 2048, kAtlasLargest = 256, kAtlasPages = 4;
  int AtlasPages() const { return static_cast<int>(pages_.size()); }
  // Pictures read and rasters made so far.
  std::uint64_t Made() const { return made_; }

 private:
  struct Picture;
  struct Page {
    SDL_Texture* texture = nullptr;
    PixelSource pixels;                      // on SDL's software renderer
    int shelfY = 0, shelfHeight = 0, x = 0;  // shelf packing: rows of rasters
  };
  Picture* Load(std::string_view name);
  // Places pixels (straight alpha) on an atlas page; none when every page is full.
  std::optional<Sprite> Place(const std::vector<std::uint32_t>& pixels, int w, int h);
  // Whether Place would find room for a raster this size without a new page.
  bool FitsOnPages(int w, int h) const;
  void ClearAtlas();

  SDL_Renderer* renderer_;
  bool softwareRenderer_ = false;  // which keeps a texture's pixels where the processor reads them
  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<Picture>, std::less<>> pictures_;
  std::vector<Page> pages_;
  bool atlasFull_ = false;
  std::uint64_t made_ = 0;
};

}  // namespace engine::detail
