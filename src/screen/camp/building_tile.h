// One building's tile in the camp manager: its picture and name, its state (waiting, being
// built with the turns left, paused) and a bar of its condition or of the work done.
#pragma once

#include <functional>

#include "engine/ui/layout.h"
#include "model/building.h"

struct CharacterGroup;
struct GameManager;
struct Location;

namespace ui {
class Image;
class Label;
}  // namespace ui
namespace kit {
class Bar;
}

namespace camp {

// At least; six of them and the open building fit beside the group's buttons on the narrowest
// canvas.
inline constexpr float kBuildingTileWidth = 144;

class BuildingTile : public ui::Column {
 public:
  // It shows the building as a new camp has it until it is refreshed for a camp, so that the
  // closed manager is prepared with the pictures and names it most often opens on.
  BuildingTile(Building b, Language language, const std::function<void()>& onPress);
  void Refresh(const GameManager& game, const Location& camp, const CharacterGroup& group, bool open);

  ui::Label& Status() { return *status_; }    // "status"
  kit::Bar& ConditionBar() { return *bar_; }  // "bar"
  ui::Image& Warning() { return *warning_; }  // "warning"

 private:
  Building building_;
  ui::Image* picture_;
  ui::Label* name_;
  ui::Label* status_;
  kit::Bar* bar_;
  ui::Image* warning_;
};

// The picture of a building, its upgraded look once upgraded.
std::string BuildingPicture(const Location& camp, Building b);

}  // namespace camp
