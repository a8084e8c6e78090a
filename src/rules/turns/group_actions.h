// The actions that a player group's own cell offers: the group panel shows a button for each one
// offered, and the Q key takes the camp, place, wood, camp-founding and car-pushing ones.
#pragma once

#include <array>

struct GameManager;
struct CharacterGroup;

enum class GroupAction : int {
  PushCar,
  EnterCar,
  ExitCar,
  ProxMine,
  PillageEncampment,
  RazeEncampment,
  ManageEncampmentExtension,
  BuildStuff,
  ManageEncampment,
  BuildEncampment,
  EnterLocation,
  CollectWood,
};
inline constexpr int kGroupActionCount = 12;

// Which actions the group's own cell offers.
std::array<bool, kGroupActionCount> AvailableGroupActions(GameManager& game, CharacterGroup& group);
inline std::array<bool, kGroupActionCount> AvailableGroupActions(const GameManager& game,
                                                                 const CharacterGroup& group) {
  // A look-up: it changes nothing.
  return AvailableGroupActions(const_cast<GameManager&>(game), const_cast<CharacterGroup&>(group));
}
