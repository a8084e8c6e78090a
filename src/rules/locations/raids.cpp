/*
 * Applies a raid to the player's camp and reports it later. GetRaided takes stores, breaks
 * buildings and sets raidNotReported; CheckIfItWasRaided clears that flag on its first call after
 * the raid, so a repeated call reports nothing.
 */
#include "rules/locations/raids.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/game_manager.h"
#include "rules/locations/defences.h"
#include "texts/console/camp_lines.h"
#include "texts/notifications/notification_setters.h"

namespace {

constexpr int kRaidDraws = 31;
// The draw's stores; wood is never taken.
constexpr std::array kRaidedStores{Resource::ConstructionMaterials, Resource::Tools, Resource::MechanicPieces,
                                   Resource::AdvancedTools, Resource::Circuits};

struct Range {
  int lo;
  int hi;
};
constexpr std::array<Range, 3> kBuildingsDropped{{{3, 6}, {6, 9}, {9, 12}}};

}  // namespace

void GetRaided(GameManager& game, Location& camp, int /*numberOfRaiders*/) {
  for (int i = 0; i < kRaidDraws; ++i) {
    const Resource r = game.random.Pick(kRaidedStores);
    // A draw on an empty store takes nothing and is not repeated, so 31 units is the most a raid
    // can cost.
    if (camp.stored[r] >= 1) --camp.stored[r];
  }
  const Range range = kBuildingsDropped[static_cast<std::size_t>(ToInt(game.settings.GetDifficulty()))];
  const int dropped = game.random.Range(range.lo, range.hi);
  std::vector<std::size_t> built;
  for (std::size_t i = 0; i < kBuildingCount; ++i) {
    if (camp.hasThisBuilding[i]) built.push_back(i);
  }
  game.random.Shuffle(built);
  // Taking the front of the shuffled list hits distinct buildings; with 4 built and 7 drawn, 4 are
  // hit.
  const std::size_t count = std::min(built.size(), static_cast<std::size_t>(dropped));
  // The building stays marked as built; its condition alone falls.
  for (std::size_t i = 0; i < count; ++i) camp.buildingCurrentCondition[built[i]] = 0;
  camp.raidNotReported = true;
  UpdateEncampmentDefense(camp);
}

void RaidAnNPCEncampment(Location& camp) { camp.raidNotReported = true; }

void CheckIfItWasRaided(GameManager& game, Location& camp) {
  if (!camp.raidNotReported) return;
  camp.raidNotReported = false;
  if (camp.typeOfLocation != LocationKind::PlayerCamp) return;
  SetNotificationEncampmentRaided(game, camp);
  SetMessageYourEncampmentPillage(game);
}

bool IsNPCEncampmentOwnersDeath(const GameManager& game, const Location& camp) {
  return std::none_of(game.world.listOfCharacterGroups.begin(), game.world.listOfCharacterGroups.end(),
                      [&camp](const CharacterGroup& g) {
                        // For a gang, numberOfZombies is what is matched with the camp's owner id,
                        // so the field is not a head count here.
                        return g.isCharacterGroupActive && g.IsGang() && !g.isControllable &&
                               g.numberOfZombies == camp.groupNameAndFlagAssociatedWithEncampment;
                      });
}
