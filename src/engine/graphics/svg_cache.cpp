#include "engine/graphics/detail/svg_cache.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <system_error>

#include "engine/app/platform_log.h"
#include "engine/graphics/detail/pixels.h"

namespace engine::detail {

struct SvgCache::Picture {
  RsvgHandle* handle = nullptr;  // null: the picture is missing or unreadable
  struct Raster {
    Sprite sprite;
    std::vector<std::int32_t> rowSpans;  // of the pixels of a raster of its own, where they are read
    bool own = false;                    // a texture of its own rather than a place on an atlas page
    std::uint64_t lastUsed = 0;
    std::uint64_t lastWanted = 0;  // when it was last shown at its own size, not for a smaller one
  };
  std::map<std::pair<int, int>, Raster> rasters;

  void Drop() {
    for (auto& [size, raster] : rasters) {
      if (raster.own) SDL_DestroyTexture(raster.sprite.texture);
    }
    rasters.clear();
  }
  ~Picture() {
    Drop();
    if (handle) g_object_unref(handle);
  }
};

SvgCache::SvgCache(SDL_Renderer* renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {
  SDL_RendererInfo info{};
  softwareRenderer_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
                      std::string_view(info.name) == "software";
}

namespace {

// SDL's software renderer keeps a streaming texture's pixels in the surface it draws from, and
// locking one hands out that very memory: the large pictures it lays are read there, with no
// copy of their own. The pixels are checked against those handed in, in case it ever does not.
PixelSource PixelsOf(SDL_Texture* texture, const std::vector<std::uint32_t>& straight, int w, int h) {
  void* pixels = nullptr;
  int pitch = 0;
  if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return {};
  SDL_UnlockTexture(texture);
  if (!pixels || pitch < w * 4 || pitch % 4 != 0) return {};
  const auto* rows = static_cast<const std::uint32_t*>(pixels);
  const int words = pitch / 4;
  for (const int y : {0, h / 2, h - 1}) {
    if (!std::equal(straight.begin() + static_cast<std::ptrdiff_t>(y) * w,
                    straight.begin() + static_cast<std::ptrdiff_t>(y + 1) * w,
                    rows + static_cast<std::ptrdiff_t>(y) * words))
      return {};
  }
  return {rows, w, h, words};
}

}  // namespace

SvgCache::~SvgCache() {
  pictures_.clear();
  ClearAtlas();
}

void SvgCache::ClearAtlas() {
  for (auto& page : pages_) SDL_DestroyTexture(page.texture);
  pages_.clear();
  atlasFull_ = false;
}

std::optional<Sprite> SvgCache::Place(const std::vector<std::uint32_t>& pixels, int w, int h) {
  // Each raster keeps a clear pixel all round, so that smooth scaling takes nothing from its
  // neighbours.
  const int pw = w + 2, ph = h + 2;
  if (atlasFull_ || pw > kAtlasLargest + 2 || ph > kAtlasLargest + 2) return std::nullopt;
  const auto fits = [&](Page& page) {
    if (page.x + pw > kAtlasSide) {
      page.shelfY += page.shelfHeight;
      page.x = 0;
      page.shelfHeight = 0;
    }
    return page.shelfY + ph <= kAtlasSide;
  };
  Page* page = pages_.empty() ? nullptr : &pages_.back();
  if (!page || !fits(*page)) {
    if (static_cast<int>(pages_.size()) >= kAtlasPages) {
      atlasFull_ = true;
      return std::nullopt;
    }
    Page fresh;
    // On the software renderer a streaming page can be read where it lies, so that the processor
    // lays its pictures.
    fresh.texture = SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_ARGB8888,
        softwareRenderer_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, kAtlasSide, kAtlasSide);
    if (!fresh.texture) {
      atlasFull_ = true;
      return std::nullopt;
    }
    if (softwareRenderer_) {
      const std::vector<std::uint32_t> clear(static_cast<std::size_t>(kAtlasSide) * kAtlasSide, 0);
      SDL_UpdateTexture(fresh.texture, nullptr, clear.data(), kAtlasSide * 4);
      fresh.pixels = PixelsOf(fresh.texture, clear, kAtlasSide, kAtlasSide);
    }
    SDL_SetTextureBlendMode(fresh.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(fresh.texture, SDL_ScaleModeLinear);
    pages_.push_back(fresh);
    page = &pages_.back();
  }
  std::vector<std::uint32_t> padded(static_cast<std::size_t>(pw) * ph, 0);
  for (int y = 0; y < h; ++y) {
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * w, w,
                padded.begin() + static_cast<std::ptrdiff_t>(y + 1) * pw + 1);
  }
  const SDL_Rect at{page->x, page->shelfY, pw, ph};
  SDL_UpdateTexture(page->texture, &at, padded.data(), pw * 4);
  page->x += pw;
  page->shelfHeight = std::max(page->shelfHeight, ph);
  const float side = kAtlasSide;
  return Sprite{.texture = page->texture,
                .u0 = (at.x + 1) / side,
                .v0 = (at.y + 1) / side,
                .u1 = (at.x + 1 + w) / side,
                .v1 = (at.y + 1 + h) / side,
                .pixels = page->pixels};
}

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
  ++made_;
  const std::string key(name);
  // A name is a path under the art folder; one that climbs out of it is no picture of ours.
  const bool safe = !name.empty() && name.find("..") == std::string_view::npos && name.front() != '/';
  const auto path = folder_ / (key + ".svg");
  std::error_code error;
  if (safe && std::filesystem::is_regular_file(path, error)) {
    GError* gerror = nullptr;
    picture->handle = rsvg_handle_new_from_file(path.c_str(), &gerror);
    if (!picture->handle) {
      LogPlatformFaultOnce("picture:" + key,
                           "Picture \"" + key + "\" cannot be read: " +
                               (gerror ? std::string(gerror->message) : std::string("unknown error")));
    }
    if (gerror) g_error_free(gerror);
  } else {
    LogPlatformFaultOnce("picture:" + key, "Picture \"" + key + "\" is missing (" + path.string() + ")");
  }
  return pictures_.emplace(key, std::move(picture)).first->second.get();
}

bool SvgCache::Has(std::string_view name) { return Load(name)->handle != nullptr; }

bool SvgCache::FitsOnPages(int w, int h) const {
  const int pw = w + 2, ph = h + 2;
  if (atlasFull_ || pages_.empty() || pw > kAtlasLargest + 2 || ph > kAtlasLargest + 2) return false;
  const Page& page = pages_.back();
  const int shelfY = page.x + pw > kAtlasSide ? page.shelfY + page.shelfHeight : page.shelfY;
  return shelfY + ph <= kAtlasSide;
}

Sprite SvgCache::Get(std::string_view name, float pixelWidth, float pixelHeight, std::uint64_t frame,
                     int largest, bool sparing) {
  Picture* picture = Load(name);
  if (!picture->handle) return {};
  const bool large = Bucket(pixelWidth) > kAtlasLargest || Bucket(pixelHeight) > kAtlasLargest;
  if (large && largest > 0) {
    // More pixels than the window has are never all seen at once: the raster stops at its size.
    const float over = std::max(pixelWidth, pixelHeight) / static_cast<float>(largest);
    if (over > 1) pixelWidth /= over, pixelHeight /= over;
  }
  const std::pair size{Bucket(pixelWidth), Bucket(pixelHeight)};
  if (large) {
    // A large picture shown at several sizes at once (clouds that pulse, a zoom on its way) is
    // laid from the largest raster made of it, when that is at most twice the size wanted: scaled
    // down that little, it looks the same, and one raster takes the place of a handful.
    Picture::Raster* best = nullptr;
    std::int64_t bestArea = 0;
    for (auto& [at, raster] : picture->rasters) {
      if (!raster.own || !raster.sprite.texture) continue;
      if (at.first < size.first || at.second < size.second || at.first > 2 * size.first ||
          at.second > 2 * size.second)
        continue;
      const std::int64_t area = std::int64_t{at.first} * at.second;
      if (area > bestArea) best = &raster, bestArea = area;
    }
    if (best) {
      best->lastUsed = frame;
      if (const auto own = picture->rasters.find(size); own != picture->rasters.end() && &own->second == best)
        best->lastWanted = frame;
      return best->sprite;
    }
  }
  if (sparing) {
    const auto kept = picture->rasters.find(size);
    const bool made = kept != picture->rasters.end() && kept->second.sprite.texture;
    if (!made && (large || !FitsOnPages(size.first, size.second))) return {};
  }
  auto& raster = picture->rasters[size];
  raster.lastUsed = frame;
  raster.lastWanted = frame;
  if (raster.sprite.texture) return raster.sprite;

  ++made_;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.first, size.second);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(size.first), static_cast<double>(size.second)};
  // The picture fills the rectangle it is drawn in, whatever its own proportions.
  double svgWidth = 0, svgHeight = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(picture->handle, &svgWidth, &svgHeight)) {
    // A picture with a view box alone has no size of its own: its view box is its shape, which
    // would otherwise be kept, with empty margins, inside a raster of another shape.
    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength width{}, height{};
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(picture->handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox,
                                         &box);
    if (hasViewBox) svgWidth = box.width, svgHeight = box.height;
  }
  if (svgWidth > 0 && svgHeight > 0) {
    cairo_scale(cr, size.first / svgWidth, size.second / svgHeight);
    const RsvgRectangle own{0, 0, svgWidth, svgHeight};
    rsvg_handle_render_document(picture->handle, cr, &own, nullptr);
  } else {
    rsvg_handle_render_document(picture->handle, cr, &viewport, nullptr);
  }
  cairo_destroy(cr);
  const auto straight = StraightPixels(surface);
  if (auto placed = Place(straight, size.first, size.second)) {
    raster.sprite = *placed;
  } else {
    raster.sprite = {
        .texture = TextureFromCairo(renderer_, surface, softwareRenderer_), .own = true, .pixels = {}};
    raster.own = true;
    if (softwareRenderer_)
      raster.sprite.pixels = PixelsOf(raster.sprite.texture, straight, size.first, size.second);
    if (raster.sprite.pixels.pixels) {
      raster.rowSpans = RowSpans(straight.data(), size.first, size.second, size.first);
      raster.sprite.pixels.rowSpans = raster.rowSpans.data();
    }
  }
  cairo_surface_destroy(surface);
  return raster.sprite;
}

bool SvgCache::Trim(std::uint64_t frame) {
  bool freed = false;
  for (auto& [name, picture] : pictures_) {
    std::erase_if(picture->rasters, [frame, &freed](auto& entry) {
      // A place on an atlas page is not given back one by one: the pages go all at once below.
      // A large raster laid of late only for smaller sizes goes too: after a zoom out, say, those
      // are rasterised again at their own sizes, and the one no larger than needed is kept.
      if (entry.second.lastWanted >= frame || !entry.second.own) return false;
      SDL_DestroyTexture(entry.second.sprite.texture);
      freed = true;
      return true;
    });
  }
  // With the atlas full, start it afresh; what is still shown is rasterised again on its way.
  if (atlasFull_) {
    for (auto& [name, picture] : pictures_) {
      std::erase_if(picture->rasters, [](auto& entry) { return !entry.second.own; });
    }
    ClearAtlas();
  }
  return freed;
}

int SvgCache::OwnRasters() const {
  int count = 0;
  for (const auto& [name, picture] : pictures_) {
    for (const auto& [size, raster] : picture->rasters) count += raster.own && raster.sprite.texture ? 1 : 0;
  }
  return count;
}

bool SvgCache::CompactAtlas(std::uint64_t shownSince) {
  if (pages_.size() < 2) return false;
  // After a zoom the pages hold the pictures at every size passed on the way; once what is shown
  // now would fit in half a page, the atlas starts afresh and that alone is rasterised again.
  std::int64_t shown = 0;
  for (const auto& [name, picture] : pictures_) {
    for (const auto& [size, raster] : picture->rasters) {
      if (!raster.own && raster.lastUsed >= shownSince)
        shown += std::int64_t{size.first + 2} * std::int64_t{size.second + 2};
    }
  }
  if (shown * 2 > std::int64_t{kAtlasSide} * kAtlasSide) return false;
  for (auto& [name, picture] : pictures_) {
    std::erase_if(picture->rasters, [](auto& entry) { return !entry.second.own; });
  }
  ClearAtlas();
  return true;
}

void SvgCache::Clear() {
  for (auto& [name, picture] : pictures_) picture->Drop();
  ClearAtlas();
}

}  // namespace engine::detail
