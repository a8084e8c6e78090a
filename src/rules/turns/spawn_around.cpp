/*
 * Puts new hordes on cells around a given point, or sends the zombie groups already on the map
 * towards one. The spawns gather candidate cells, test them for zombie access, and use the game's
 * random source to choose cells or decide whether a cell gets a horde. Explorer hordes placed here
 * get a drawn size of 10 to 49, while the ring of attackers passes no size and so uses the default
 * argument.
 */
#include <vector>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/turns/spawning.h"
#include "rules/world/accessibility.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/map_queries.h"

using engine::HexPoint;

namespace {

constexpr int kCalledHordeMin = 10;
constexpr int kCalledHordeMax = 50;  // excluded

constexpr auto OneStep = [](HexPoint, HexPoint) { return 1.0f; };
constexpr auto AnyCell = [](HexPoint) { return true; };

bool IsNormalGround(const WalkableNodeCell& cell) { return cell.IsNormalGround(); }

std::vector<HexPoint> OpenNeighbours(const MapGenerator& world, HexPoint around, auto keep) {
  std::vector<HexPoint> cells;
  for (const HexPoint n : world.grid.Neighbours(around)) {
    if (IsCellAccessibleForZombie(world, n) && keep(*world.Cell(n))) cells.push_back(n);
  }
  return cells;
}

int CalledHordeSize(GameManager& game) { return game.random.Range(kCalledHordeMin, kCalledHordeMax); }

}  // namespace

// The spawn marks its cell as occupied, so the open cells are gathered again before the next draw.
// Running out of cells ends the loop early: a request for three with one open cell may place fewer
// than three.
void SpawnNumberOfZombies(GameManager& game, int number, HexPoint aroundThisPoint) {
  auto cells = OpenNeighbours(game.world, aroundThisPoint, IsNormalGround);
  for (int made = 0; made < number && !cells.empty(); ++made) {
    SpawnZombieExplorerHorde(game, CalledHordeSize(game), game.random.Pick(cells));
    cells = OpenNeighbours(game.world, aroundThisPoint, IsNormalGround);
  }
  SetLineOfSightForPlayerGroups(game);
}

void SpawnZombiesAmbush(GameManager& game, HexPoint aroundThisPoint) {
  auto cells =
      OpenNeighbours(game.world, aroundThisPoint, [](const WalkableNodeCell& c) { return !c.isForest; });
  if (!cells.empty()) {
    game.cues.Push(cue::Sound{std::string(sound::kZombiesAppear)});
    // Half the open cells, rounded up, get a horde.
    for (std::size_t made = 1;; ++made) {
      // The break below is tested after the erase, so this draw never sees an empty list. With
      // five open cells the list shrinks to 4, 3, 2 and the loop ends at the third horde; with a
      // single cell it ends after the first.
      const auto pick = static_cast<std::size_t>(game.random.Range(0, static_cast<int>(cells.size())));
      SpawnZombieExplorerHorde(game, CalledHordeSize(game), cells[pick]);
      cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(pick));
      if (made >= cells.size()) break;
    }
  }
  SetLineOfSightForPlayerGroups(game);
}

// AnyCell lets the search cross blocked ground, so access matters only for the cell a horde lands
// on. With distance 5, cells fewer than 4 steps from the centre are skipped. A larger
// spawnProbability makes spawns rarer: 1 fills each open cell of the ring, 4 draws one in four.
void SpawnZombiesAroundAndPointToAttackAndDistance(GameManager& game, HexPoint thisPoint, int distance,
                                                   int spawnProbability) {
  const auto ring = game.world.grid.PointsInRange(thisPoint, AnyCell, OneStep, static_cast<float>(distance));
  for (const HexPoint p : ring) {
    if (engine::HexDistance(thisPoint, p) + 1 < distance) continue;  // the path count, both ends
    if (!IsCellAccessibleForZombie(game.world, p)) continue;
    if (game.random.Range(0, spawnProbability) == 0) SpawnZombieAttackerHorde(game, p, thisPoint);
  }
}

void CheckForZombieSpawnAfterCallAbility(GameManager& game, HexPoint thisPoint) {
  const int turn = game.world.turnCounter;
  const int hordes = turn <= 999 ? 1 : turn <= 1999 ? 2 : turn <= 2999 ? 3 : turn == 3000 ? 0 : 4;
  SpawnNumberOfZombies(game, hordes, thisPoint);
}

// Behaviour, target and type value are written straight into the existing groups, so no token is
// taken and no horde is resized here.
void TurnAllZombiesToAttackPlayerEncampment(GameManager& game, HexPoint thisPoint) {
  for (CharacterGroup& g : game.world.listOfCharacterGroups) {
    if (!g.IsZombieGroup() || g.Type() == GroupType::Brute) continue;
    g.characterGroupBehavior = GroupBehavior::Attacker;
    g.currentPositionToGo = thisPoint;
    // A screamer or puker keeps its kind, so that its one strong member comes back from a save.
    if (g.Type() != GroupType::Screamer && g.Type() != GroupType::Puker)
      g.typeOfZombieGroupValue = static_cast<int>(GroupType::AttackerHorde);
  }
}
