/*
 * The constructor fills one table of pictures from the index files, and Get looks them up by
 * family and key joined with a slash. Only names and boxes are read here; Draw gives the painter
 * the name and a canvas rectangle worked out from the box. An entry without a usable box is left
 * out, so its lookup yields the empty picture that Draw skips.
 */
#include "screen/map/map_art.h"

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

namespace mapview {
namespace {

constexpr std::array<std::string_view, 13> kFamilies{"ground",    "roads", "places",  "camp",    "cars",
                                                     "objects",   "marks", "weather", "effects", "tokens",
                                                     "portraits", "items", "held"};

// The viewBox of an SVG file: four numbers; a file without one gives an empty box.
engine::Rect ReadViewBox(const std::filesystem::path& file) {
  std::ifstream in(file);
  // Only the first 4096 bytes are searched; a viewBox further in counts as none.
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  const auto at = head.find("viewBox=\"");
  if (at == std::string::npos) return {};
  std::istringstream numbers(head.substr(at + 9, head.find('"', at + 9) - at - 9));
  engine::Rect box;
  numbers >> box.x >> box.y >> box.w >> box.h;
  // A failed read, as when commas part the numbers, gives the empty box too.
  return numbers ? box : engine::Rect{};
}

}  // namespace

MapArt::MapArt(const std::filesystem::path& artFolder) {
  for (const auto family : kFamilies) ReadFamily(artFolder, family);
}

void MapArt::ReadFamily(const std::filesystem::path& artFolder, std::string_view family) {
  std::ifstream index(artFolder / family / "index.txt");
  std::string line;
  while (std::getline(index, line)) {
    std::istringstream words(line);
    std::string key, file;
    if (!(words >> key >> file)) continue;
    // Some families name their files from the art folder, some from their own.
    std::filesystem::path relative(file);
    // In family "ground", both "pine" and "ground/pine" come out as "ground/pine".
    if (relative.begin() == relative.end() || *relative.begin() != family) relative = family / relative;
    // Braced initialisers run left to right: the extension is stripped for the name first, then
    // ".svg" is put on for the file to read.
    MapPicture picture{relative.replace_extension().generic_string(),
                       ReadViewBox(artFolder / relative.replace_extension(".svg"))};
    if (picture.box.w <= 0 || picture.box.h <= 0) continue;
    // When a key comes twice in a family, the later line wins.
    pictures_[std::string(family) + "/" + key] = std::move(picture);
  }
}

const MapPicture& MapArt::Get(std::string_view family, std::string_view key) const {
  static const MapPicture kNone{};
  std::string full;
  full.reserve(family.size() + key.size() + 1);
  full.append(family).append("/").append(key);
  const auto found = pictures_.find(full);
  return found == pictures_.end() ? kNone : found->second;
}

engine::Rect CanvasRect(const engine::Camera& camera, const MapPicture& picture, const Placement& at) {
  const float k = camera.Scale() * at.scale;
  const engine::Vec2 c = camera.WorldToCanvas(at.anchor);
  // Mirroring swaps the box's sides about the anchor: one from -10 to 20 then spans -20 to 10, so
  // its left is -20.
  const float left = at.mirror ? -(picture.box.x + picture.box.w) : picture.box.x;
  return {c.x + left * k, c.y + picture.box.y * k, picture.box.w * k, picture.box.h * k};
}

void Draw(engine::Painter& painter, const engine::Camera& camera, const MapPicture& picture,
          const Placement& at) {
  if (!picture.Exists() || at.tint.a <= 0) return;
  engine::Rect where = CanvasRect(camera, picture, at);
  if (at.degrees != 0) {
    // The painter turns about the rectangle's middle; shift it so that the anchor stays put.
    const engine::Vec2 anchor = camera.WorldToCanvas(at.anchor);
    const engine::Vec2 d = anchor - where.Center();
    const float r = at.degrees * 3.14159265f / 180;
    // With the anchor 10 below the middle and a turn of 90 degrees, d (0, 10) becomes (-10, 0),
    // and the rectangle shifts by (10, 10) to bring the anchor back.
    const engine::Vec2 turned{d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)};
    where.x += d.x - turned.x;
    where.y += d.y - turned.y;
  }
  painter.Image(picture.name, where, {.tint = at.tint, .mirrorX = at.mirror, .rotationDegrees = at.degrees});
}

}  // namespace mapview
