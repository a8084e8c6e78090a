// The map's pictures by family and key, as the families' index files bind them, each with the
// box of its viewBox: drawn with that box around its anchor, a picture needs no offset of its own.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"

namespace mapview {

struct MapPicture {
  std::string name;  // the painter's name, "ground/pine_tall"
  engine::Rect box;  // the viewBox around the anchor, in world units with y down
  bool Exists() const { return !name.empty(); }
};

class MapArt {
 public:
  // Reads the index files of the map's families under `artFolder`; a missing family is empty.
  explicit MapArt(const std::filesystem::path& artFolder);

  // The picture of a key, or one that does not exist (and so draws nothing).
  const MapPicture& Get(std::string_view family, std::string_view key) const;
  std::size_t Count() const { return pictures_.size(); }

 private:
  void ReadFamily(const std::filesystem::path& artFolder, std::string_view family);
  std::unordered_map<std::string, MapPicture> pictures_;
};

// How a picture is laid on the map: at a world anchor, scaled, mirrored about the anchor and
// turned about it, tinted.
struct Placement {
  engine::Vec2 anchor;
  float scale = 1;
  bool mirror = false;
  float degrees = 0;  // clockwise on screen, about the anchor
  engine::Color tint{};
};

// The canvas rectangle that a picture takes at a placement (its turn aside).
engine::Rect CanvasRect(const engine::Camera& camera, const MapPicture& picture, const Placement& at);

void Draw(engine::Painter& painter, const engine::Camera& camera, const MapPicture& picture,
          const Placement& at);

}  // namespace mapview
