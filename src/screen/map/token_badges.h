// What the badge over a player group's token reads: the group's action points, and beside them
// the car's own while the group drives one.
#pragma once

#include <optional>
#include <string>

struct CharacterGroup;
struct MapGenerator;

struct PlayerTokenBadges {
  std::string group;               // the group's action points
  std::optional<std::string> car;  // the driven car's action points
};

PlayerTokenBadges PlayerBadgesOf(const MapGenerator& world, const CharacterGroup& group);
