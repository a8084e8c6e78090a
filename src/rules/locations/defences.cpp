/*
 * Works out what the walls of a camp are worth and what attacks take from them. Hordes and brutes
 * hit the walls through one shared routine, which splits the damage over the walls that stand and
 * then brings the stored defence points up to date. The points are a copy of the sum of
 * conditions, so a change made by SetCurrentBuildingCondition shows in them only after
 * UpdateEncampmentDefense. The blood on the spiked wall is a separate counter that does not touch
 * the defence.
 */
#include "rules/locations/defences.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/game_manager.h"
#include "rules/locations/locations.h"
#include "rules/world/map_queries.h"

namespace {

constexpr std::array kWalls{Building::Wall, Building::SpikedWall, Building::WireFence};
constexpr int kBloodiedAfterKills = 10;

struct DamageRange {
  int lo;
  int hi;  // excluded, as every range of the game's draws
};
// By difficulty: easy, normal, hard.
constexpr std::array<DamageRange, 3> kBruteDamage{{{25, 50}, {35, 60}, {45, 80}}};

int BruteDamage(GameManager& game) {
  const DamageRange r = kBruteDamage[static_cast<std::size_t>(ToInt(game.settings.GetDifficulty()))];
  return game.random.Range(r.lo, r.hi);
}

// A horde's size as it counts against the walls.
int EffectiveHordeSize(Difficulty difficulty, int n) {
  // Small hordes count in full and fractions are dropped: on easy 2 counts as 2 but 3 as 1, on
  // normal 5 counts as 2, on hard 7 counts as 4 (4.67 cut).
  switch (difficulty) {
    case Difficulty::Easy: return n >= 3 ? n / 3 : n;
    case Difficulty::Normal: return n >= 4 ? n / 2 : n;
    case Difficulty::Hard: return n >= 5 ? static_cast<int>(static_cast<float>(n) / 1.5F) : n;
  }
  return n;
}

void DamageStandingWalls(Location& camp, int damage) {
  std::vector<Building> standing;
  for (const Building w : kWalls) {
    if (WallStands(camp, w)) standing.push_back(w);
  }
  if (standing.empty()) return;
  // Whole division loses the remainder: 50 on three walls takes 16 from each, and 2 on three takes
  // nothing.
  const int share = damage / static_cast<int>(standing.size());
  for (const Building w : standing) camp.buildingCurrentCondition[Index(w)] -= share;
  UpdateEncampmentDefense(camp);
}

}  // namespace

bool WallStands(const Location& camp, Building wall) {
  return camp.GetHasThisBuilding(wall) && camp.buildingCurrentCondition[Index(wall)] >= 1;
}

int MaxCondition(const Location& camp, Building b) {
  if (b == Building::Wall && camp.hasConcreteWall) return kConcreteWallCondition;
  return BuildingInfo(b).maxCondition;
}

void RefreshEncampmentBuildings(GameManager& game, Location& camp) {
  UpdateLineOfSight(game, camp);
  UpdateEncampmentDefense(camp);
}

void UpdateEncampmentDefense(Location& camp) {
  camp.buildingCondition[Index(Building::Wall)] = MaxCondition(camp, Building::Wall);
  camp.currentDefensePoints = GetEncampmentDefense(camp);
}

int GetEncampmentDefense(const Location& camp) {
  int sum = 0;
  for (const Building w : kWalls) {
    if (camp.GetHasThisBuilding(w)) sum += camp.buildingCurrentCondition[Index(w)];
  }
  return std::max(sum, 0);
}

void SetCurrentBuildingCondition(Location& camp, Building b, int damageToTake) {
  // A negative damage repairs: a concrete wall at 120 given -1000 reaches 1120 and is held at 500.
  int& condition = camp.buildingCurrentCondition[Index(b)];
  condition = std::clamp(condition - damageToTake, 0, MaxCondition(camp, b));
}

void DamageDefences(GameManager& game, Location& camp, int numberOfZombies) {
  DamageStandingWalls(camp, EffectiveHordeSize(game.settings.GetDifficulty(), numberOfZombies));
}

void DamageDefencesZombieBrute(GameManager& game, Location& camp) {
  DamageStandingWalls(camp, BruteDamage(game));
}

void DamageRandomBuildings(GameManager& game, Location& camp) {
  // Drawn before the list is made, so a camp with nothing built uses up a draw too, and its raid
  // is still flagged below.
  const int damage = BruteDamage(game);
  std::vector<std::size_t> built;
  for (std::size_t i = 0; i < kBuildingCount; ++i) {
    if (camp.hasThisBuilding[i]) built.push_back(i);
  }
  if (!built.empty()) {
    game.random.Shuffle(built);
    int& condition = camp.buildingCurrentCondition[built.front()];
    condition = std::max(condition - damage, 0);
  }
  camp.raidNotReported = true;
}

void GetHitByZombies(GameManager& game, Location& camp) {
  camp.hitFlashStartedAt = game.clock.RealNow().count();
}

bool IsUnderAttack(const MapGenerator& world, const Location& camp) {
  return HasAnyZombieCharacterNextTo(world, camp.myHexPoint);
}

void UpdateIsUnderAttack(MapGenerator& world) {
  // Written for every place, so one that is no longer a camp goes back to false.
  for (Location& camp : world.listOfLocations)
    camp.isUnderAttack = camp.IsCamp() && IsUnderAttack(world, camp);
}

void CheckForBloodedSpikedAll(Location& camp) {
  ++camp.counterUntilBloodedSpikedAll;
  // The tenth kill leaves the counter at 10; the eleventh passes the limit, bloodies the wall and
  // is cut back to 10, so ten quiet calls of RefreshForVisuals clean it however many kills there
  // were.
  if (camp.counterUntilBloodedSpikedAll > kBloodiedAfterKills) {
    camp.counterUntilBloodedSpikedAll = kBloodiedAfterKills;
    camp.hasBloodiedSpikes = true;
  }
}

void RefreshForVisuals(Location& camp) {
  const int before = camp.counterUntilBloodedSpikedAll--;
  if (before <= 1) {
    camp.counterUntilBloodedSpikedAll = 0;
    camp.hasBloodiedSpikes = false;
  }
}

void CheckForVisualRepair(Location& camp, Building b) {
  if (b != Building::SpikedWall) return;
  camp.counterUntilBloodedSpikedAll = 0;
  camp.hasBloodiedSpikes = false;
}
