// Pictures by name: each SVG is read once and rasterised at the sizes it is shown at, rounded up
// to a few steps so that a zoom does not rasterise it again every frame.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine::detail {

class SvgCache {
 public:
  SvgCache(SDL_Renderer* renderer, std::filesystem::path folder);
  ~SvgCache();
  SvgCache(const SvgCache&) = delete;
  SvgCache& operator=(const SvgCache&) = delete;

  bool Has(std::string_view name);
  // The picture rasterised for at least this many pixels; null for a missing picture, which is
  // logged the first time.
  SDL_Texture* Get(std::string_view name, float pixelWidth, float pixelHeight, std::uint64_t frame);
  // Lets go of rasters not used since `frame`.
  void Trim(std::uint64_t frame);
  void Clear();

  // The size a raster is made at for a wanted size.
  static int Bucket(float pixels);

 private:
  struct Picture;
  Picture* Load(std::string_view name);

  SDL_Renderer* renderer_;
  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<Picture>, std::less<>> pictures_;
};

}  // namespace engine::detail
