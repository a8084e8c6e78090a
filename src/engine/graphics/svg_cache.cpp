#include "engine/graphics/detail/svg_cache.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <system_error>

#include "engine/app/platform_log.h"
#include "engine/graphics/detail/pixels.h"

namespace engine::detail {

struct SvgCache::Picture {
  RsvgHandle* handle = nullptr;  // null: the picture is missing or unreadable
  struct Raster {
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
  };
  std::map<std::pair<int, int>, Raster> rasters;

  void Drop() {
    for (auto& [size, raster] : rasters) SDL_DestroyTexture(raster.texture);
    rasters.clear();
  }
  ~Picture() {
    Drop();
    if (handle) g_object_unref(handle);
  }
};

SvgCache::SvgCache(SDL_Renderer* renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {}

SvgCache::~SvgCache() = default;

int SvgCache::Bucket(float pixels) {
  if (!(pixels > 8)) return 8;
  if (pixels > 4096) return 4096;
  // Four steps to each doubling: at most 19% more pixels than shown.
  const double step = std::ceil(std::log2(pixels) * 4 - 1e-6) / 4;
  return static_cast<int>(std::ceil(std::exp2(step) - 1e-3));
}

SvgCache::Picture* SvgCache::Load(std::string_view name) {
  if (auto found = pictures_.find(name); found != pictures_.end()) return found->second.get();
  auto picture = std::make_unique<Picture>();
  const std::string key(name);
  // A name is a path under the art folder; one that climbs out of it is no picture of ours.
  const bool safe = !name.empty() && name.find("..") == std::string_view::npos && name.front() != '/';
  const auto path = folder_ / (key + ".svg");
  std::error_code error;
  if (safe && std::filesystem::is_regular_file(path, error)) {
    GError* gerror = nullptr;
    picture->handle = rsvg_handle_new_from_file(path.c_str(), &gerror);
    if (!picture->handle) {
      LogPlatformOnce("picture:" + key,
                      "Picture \"" + key + "\" cannot be read: " +
                          (gerror ? std::string(gerror->message) : std::string("unknown error")));
    }
    if (gerror) g_error_free(gerror);
  } else {
    LogPlatformOnce("picture:" + key, "Picture \"" + key + "\" is missing (" + path.string() + ")");
  }
  return pictures_.emplace(key, std::move(picture)).first->second.get();
}

bool SvgCache::Has(std::string_view name) { return Load(name)->handle != nullptr; }

SDL_Texture* SvgCache::Get(std::string_view name, float pixelWidth, float pixelHeight, std::uint64_t frame) {
  Picture* picture = Load(name);
  if (!picture->handle) return nullptr;
  const std::pair size{Bucket(pixelWidth), Bucket(pixelHeight)};
  auto& raster = picture->rasters[size];
  raster.lastUsed = frame;
  if (raster.texture) return raster.texture;

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.first, size.second);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(size.first), static_cast<double>(size.second)};
  // The picture fills the rectangle it is drawn in, whatever its own proportions.
  double svgWidth = 0, svgHeight = 0;
  if (rsvg_handle_get_intrinsic_size_in_pixels(picture->handle, &svgWidth, &svgHeight) && svgWidth > 0 &&
      svgHeight > 0) {
    cairo_scale(cr, size.first / svgWidth, size.second / svgHeight);
    const RsvgRectangle own{0, 0, svgWidth, svgHeight};
    rsvg_handle_render_document(picture->handle, cr, &own, nullptr);
  } else {
    rsvg_handle_render_document(picture->handle, cr, &viewport, nullptr);
  }
  cairo_destroy(cr);
  raster.texture = TextureFromCairo(renderer_, surface);
  cairo_surface_destroy(surface);
  return raster.texture;
}

void SvgCache::Trim(std::uint64_t frame) {
  for (auto& [name, picture] : pictures_) {
    std::erase_if(picture->rasters, [frame](auto& entry) {
      if (entry.second.lastUsed >= frame) return false;
      SDL_DestroyTexture(entry.second.texture);
      return true;
    });
  }
}

void SvgCache::Clear() {
  for (auto& [name, picture] : pictures_) picture->Drop();
}

}  // namespace engine::detail
