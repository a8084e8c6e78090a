/*
 * Turns the action points of a group, and of the car it is inside, into text for the caller to
 * draw.
 */
#include "screen/map/token_badges.h"

#include "model/character_group.h"
#include "model/map_generator.h"

PlayerTokenBadges PlayerBadgesOf(const MapGenerator& world, const CharacterGroup& group) {
  PlayerTokenBadges badges{.group = std::to_string(group.actionPoints), .car = std::nullopt};
  const int car = group.currentIndexOfCarDriving;
  // The index must be checked before the lookup: -1, or 3 in a list of three cars, leaves the car
  // text unset.
  if (group.isInsideCar && car >= 0 && car < static_cast<int>(world.listOfUsableCars.size()))
    badges.car = std::to_string(world.listOfUsableCars[static_cast<std::size_t>(car)].actionPoints);
  return badges;
}
