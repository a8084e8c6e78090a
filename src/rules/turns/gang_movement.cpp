/*
 * Walks a gang one cell per action and settles what the new cell does to it. A mover picks a
 * target, finds a path and hands its second cell to the step routine, which spends an action
 * point, moves the group, waits a frame and runs the arrival. Arrival applies the cell's effects,
 * then either refills the action points and stops or starts the behaviour routine, which decides
 * anew. The blocks pass information through the gang's mood, behaviour and group state, so their
 * order matters.
 */
#include "rules/turns/gang_movement.h"

#include <algorithm>
#include <vector>

#include "model/game_manager.h"
#include "rules/events/diplomacy_options.h"
#include "rules/events/diplomacy_talk.h"
#include "rules/locations/farms.h"
#include "rules/locations/locations.h"
#include "rules/locations/raids.h"
#include "rules/survivors/cars.h"
#include "rules/survivors/composition.h"
#include "rules/survivors/morale.h"
#include "rules/turns/after_attack.h"
#include "rules/turns/gang_behaviour.h"
#include "rules/turns/group_moves.h"
#include "rules/turns/mines.h"
#include "rules/turns/spawning.h"
#include "rules/turns/turn_timing.h"
#include "rules/world/accessibility.h"
#include "rules/world/map_queries.h"
#include "rules/world/sight_ray.h"
#include "save/save_file.h"

using engine::HexPoint;

namespace {

// Also the starting best in ReturnPointWithLessDistance, whose strict comparison keeps an
// unreachable cell from ever winning.
constexpr int kUnreachable = 1000;
constexpr int kSightOfGang = 2;
constexpr int kScavengePlaceDraws = 6;
constexpr int kHealOnArrival = 2;
constexpr int kPillageCounterAfterOuting = 200;
constexpr int kGangActionPoints = 2;
// Reputation bands: 39 can open the tribute talk, 40 to 79 opens neither talk, 80 and above can
// open the trade talk. Raiding and stealing crops stop only above 80.
constexpr int kTributeBelow = 40;
constexpr int kTradeFrom = 80;
constexpr int kRaidsUpTo = 80;

// Each step costs 1 and crosses one cell, so the straight hex distance never exceeds the real cost
// of a path.
constexpr auto Estimate = [](HexPoint a, HexPoint b) {
  return static_cast<float>(engine::HexDistance(a, b));
};
constexpr auto OneStep = [](HexPoint, HexPoint) { return 1.0f; };
constexpr auto AnyCell = [](HexPoint) { return true; };

// Uses the gang's own access test, which can differ from the one in FreePath, so a route found by
// one need not exist for the other.
std::vector<HexPoint> GangPath(const MapGenerator& world, HexPoint from, HexPoint to) {
  return world.grid.FindPath(
      from, to, Estimate, [&](HexPoint p) { return IsCellAccessibleForNPCGroup(world, p); }, OneStep);
}

std::vector<HexPoint> FreePath(const MapGenerator& world, HexPoint from, HexPoint to) {
  return world.grid.FindPath(
      from, to, Estimate, [&](HexPoint p) { return IsCellAccessible(world, p); }, OneStep);
}

// The path starts with the gang's own cell, so its first step is at index 1. An empty path or a
// lone cell means there is nowhere to go, and no action point is spent.
void StepAlong(GameManager& game, CharacterGroup& gang, const std::vector<HexPoint>& path) {
  if (path.size() >= 2) MoveNPCGroupTo(game, gang, path[1]);
}

// Towards a fixed target; a target the gang may not enter sends it to a cell around it, but only
// when there are two or more to choose from.
void MoveTowards(GameManager& game, CharacterGroup& gang, HexPoint target) {
  const MapGenerator& world = game.world;
  if (IsCellAccessibleForNPCGroup(world, target)) {
    StepAlong(game, gang, GangPath(world, gang.currentPositionCell, target));
    return;
  }
  std::vector<HexPoint> candidates;
  for (const HexPoint n : world.grid.Neighbours(target)) {
    if (IsCellAccessibleForNPCGroup(world, n)) candidates.push_back(n);
  }
  // The second ring is tried only when no direct neighbour is open. A cell touching two of the
  // neighbours is listed twice, which makes it likelier to be drawn.
  if (candidates.empty()) {
    for (const HexPoint n : world.grid.Neighbours(target)) {
      for (const HexPoint m : world.grid.Neighbours(n)) {
        if (IsCellAccessibleForNPCGroup(world, m)) candidates.push_back(m);
      }
    }
  }
  if (candidates.size() < 2) return;
  // The cell is drawn afresh on each call, so a gang may aim at different sides of the target from
  // one step to the next.
  StepAlong(game, gang, GangPath(world, gang.currentPositionCell, game.random.Pick(candidates)));
}

// Keeps the neighbours of the goal that pass the test and can be reached, then takes the nearest.
// Getting `from` back tells the caller there is nowhere to go.
HexPoint BestCellNextTo(GameManager& game, HexPoint from, HexPoint to,
                        bool (*test)(const MapGenerator&, HexPoint)) {
  const MapGenerator& world = game.world;
  std::vector<HexPoint> candidates;
  for (const HexPoint n : world.grid.Neighbours(to)) {
    if (!test(world, n)) continue;
    const auto path = world.grid.FindPath(
        from, n, Estimate, [&](HexPoint p) { return test(world, p); }, OneStep);
    if (!path.empty()) candidates.push_back(n);
  }
  if (candidates.empty()) return from;
  // The distance query keeps the first of equals, so shuffling makes ties random: with distances
  // 4, 3 and 3, either of the last two may win.
  game.random.Shuffle(candidates);
  return ReturnPointWithLessDistance(world, from, candidates);
}

// The neighbour check does not use the sight ray, so it still finds an adjacent group that the ray
// test refuses.
CharacterGroup* PlayerSeenOrNext(MapGenerator& world, const CharacterGroup& gang) {
  if (CharacterGroup* seen = IsPlayerInLineOfSightOfNPCGroup(world, gang)) return seen;
  return IsSurvivorGroupNextToThisNPCGroup(world, gang);
}

// The gang stops to talk with that player group, which the player then sees selected.
void StopForTalk(GameManager& game, CharacterGroup& gang, CharacterGroup& player, int messageId) {
  SetDiplomaticChat(game, gang, player, messageId);
  // With no points left, ArriveNPCGroup ends the gang's moves instead of starting another
  // decision.
  gang.actionPoints = 0;
}

// Only a farm at picture stage 3 is emptied. A gang at reputation 80 still steals, one at 81 does
// not.
void StealHarvest(GameManager& game, CharacterGroup& gang) {
  TempLocation* farm = GetTempLocationWithThePoint(game.world, gang.currentPositionCell);
  if (!farm || !gang.IsGang() || gang.currentReputation > kRaidsUpTo) return;
  if (!farm->IsFarm() || farm->canBeLooted) return;
  if (FarmPictureStage(*farm) == 3) farm->readyToBeLooted = 0;
}

// Ends an outing and turns scavengers and raiders back into defenders. While the hostility counter
// runs, a raider comes home aggressive, but a scavenger or defender keeps the mood it arrived
// with.
void ComeHome(GameManager& game, CharacterGroup& gang) {
  gang.actionPoints = 0;
  const bool calm = gang.counterUntilTurnHostile <= 0;
  switch (gang.characterGroupBehavior) {
    case GroupBehavior::Scavenge:
      if (calm) gang.currentBehaviourNPC = GangMood::Calm;
      gang.characterGroupBehavior = GroupBehavior::Defender;
      break;
    case GroupBehavior::Raider:
      gang.characterGroupBehavior = GroupBehavior::Defender;
      gang.currentBehaviourNPC = calm ? GangMood::Calm : GangMood::Aggressive;
      break;
    case GroupBehavior::Defender:
      if (calm) gang.currentBehaviourNPC = GangMood::Calm;
      break;
    default: break;
  }
  // Both states are set by ArriveNPCGroup, at the player's camp or at the scavenging point, so
  // only a completed outing improves the camp. The weapons level is read after the increase and so
  // follows the new camp level.
  if (gang.currentGroupState == GangState::BackFromRaid ||
      gang.currentGroupState == GangState::CarryingHaul) {
    if (Location* camp = GetLocationWithThePoint(game.world, gang.currentHomePoint)) {
      IncreaseEncampmentLevel(*camp);
      camp->pillageCounter = kPillageCounterAfterOuting;
      CheckIfItWasRaided(game, *camp);
      SetNPCGroupWeaponsLevel(game, gang, camp->encampmentLevel);
    }
  }
  // Cleared last, because the test above reads it; left set, the next arrival at home would raise
  // the camp again.
  gang.currentGroupState = GangState::Normal;
}

}  // namespace

CharacterGroup* IsSurvivorGroupNextToThisNPCGroup(MapGenerator& world, const CharacterGroup& gang) {
  for (const HexPoint n : world.grid.Neighbours(gang.currentPositionCell)) {
    CharacterGroup* found = nullptr;
    if (HasSurvivorPlayerInThisPoint(world, n, found)) return found;
  }
  return nullptr;
}

CharacterGroup* IsPlayerInLineOfSightOfNPCGroup(MapGenerator& world, const CharacterGroup& gang) {
  const HexPoint from = gang.currentPositionCell;
  // The range is counted over any cell, so obstacles do not shorten it; the ray alone decides what
  // is hidden.
  for (const HexPoint p : world.grid.PointsInRange(from, AnyCell, OneStep, kSightOfGang)) {
    if (!CheckIfCellCanBeTargetUsingRaycast(world, from, p)) continue;
    CharacterGroup* found = nullptr;
    if (HasSurvivorPlayerInThisPoint(world, p, found)) return found;
  }
  return nullptr;
}

int GetDistanceFromPoints(const MapGenerator& world, HexPoint a, HexPoint b) {
  const auto path = FreePath(world, a, b);
  // Counts cells, not steps: a free adjacent cell gives 2.
  return path.empty() ? kUnreachable : static_cast<int>(path.size());
}

HexPoint ReturnPointWithLessDistance(const MapGenerator& world, HexPoint start,
                                     std::span<const HexPoint> points) {
  HexPoint best = start;
  int bestDistance = kUnreachable;
  for (const HexPoint p : points) {
    const int d = GetDistanceFromPoints(world, start, p);
    if (d < bestDistance) {
      best = p;
      bestDistance = d;
    }
  }
  return best;
}

HexPoint NPCSurvivorGetNearestPointFromTo(GameManager& game, HexPoint from, HexPoint to) {
  return BestCellNextTo(game, from, to, IsCellAccessibleForNPCGroup);
}

// Distance plays no part: up to six places are drawn, then one of those. With no place to choose
// from, `p` itself comes back.
HexPoint GetNearestPoIPoint(GameManager& game, HexPoint p) {
  std::vector<HexPoint> places;
  for (const Location& place : game.world.listOfLocations) {
    if (place.myHexPoint == p) continue;
    if (place.typeOfLocation == LocationKind::PlayerCamp || place.typeOfLocation == LocationKind::GangCamp)
      continue;
    places.push_back(place.myHexPoint);
  }
  std::vector<HexPoint> drawn;
  for (int i = 0; i < kScavengePlaceDraws && !places.empty(); ++i) {
    const auto at = places.begin() + game.random.Range(0, static_cast<int>(places.size()));
    drawn.push_back(*at);
    // Removing the drawn place prevents repeats; with four places the loop stops after four draws.
    places.erase(at);
  }
  return drawn.empty() ? p : game.random.Pick(drawn);
}

void MoveNPCSurvivorGroupToRaid(GameManager& game, CharacterGroup& gang) {
  // The target is refreshed on every call; without a player camp the gang keeps its previous one.
  if (const auto camp = GetPlayerEncampmentPoint(game)) gang.currentPositionToGo = *camp;
  MoveTowards(game, gang, gang.currentPositionToGo);
}

void MoveNPCSurvivorGroupToHome(GameManager& game, CharacterGroup& gang) {
  MoveTowards(game, gang, gang.currentHomePoint);
}

void MoveNPCSurvivorGroupToScavengePoint(GameManager& game, CharacterGroup& gang) {
  MoveTowards(game, gang, gang.currentPositionToGo);
}

void MoveNPCSurvivorToHeardNoise(GameManager& game, CharacterGroup& gang) {
  const MapGenerator& world = game.world;
  const HexPoint target = gang.pointWithSound;
  if (IsCellAccessible(world, target)) {
    StepAlong(game, gang, GangPath(world, gang.currentPositionCell, target));
  } else {
    std::vector<HexPoint> candidates;
    for (const HexPoint n : world.grid.Neighbours(target)) {
      if (IsCellAccessibleForNPCGroup(world, n)) candidates.push_back(n);
    }
    if (!candidates.empty()) {
      StepAlong(game, gang, GangPath(world, gang.currentPositionCell, game.random.Pick(candidates)));
    }
  }
  // The noise is forgotten even when no way was found, so the gang does not keep trying for a cell
  // it cannot reach.
  gang.hasHeardSound = false;
}

void MoveNPCSurvivorChaseSurvivor(GameManager& game, CharacterGroup& gang, const CharacterGroup& target) {
  const HexPoint from = gang.currentPositionCell;
  const HexPoint goal = NPCSurvivorGetNearestPointFromTo(game, from, target.currentPositionCell);
  if (goal == from) return;
  const auto path = GangPath(game.world, from, goal);
  if (path.size() < 2) return;
  MoveNPCGroupTo(game, gang, path[1]);
  // Reached only once a step has started; a chase that finds no way leaves the heard noise in
  // place.
  gang.hasHeardSound = false;
}

void GenerateScavengingPoint(GameManager& game, CharacterGroup& gang) {
  gang.currentPositionToGo = GetNearestPoIPoint(game, gang.currentHomePoint);
  // This mood marks a scavenger on its way out; ArriveNPCGroup tests it before opening talks and
  // changes it at the destination.
  gang.currentBehaviourNPC = GangMood::Aggressive;
}

void MoveNPCGroupTo(GameManager& game, CharacterGroup& gang, HexPoint cell) {
  game.routines.Start(&gang, "SetMoveNPCGroup", SetMoveNPCGroup(game, gang.Handle(), cell));
}

// Takes a handle because the gang may be gone by the time the routine resumes.
engine::Routine SetMoveNPCGroup(GameManager& game, GroupHandle handle, HexPoint cell) {
  CharacterGroup* gang = game.world.Group(handle);
  if (!gang || !gang->isCharacterGroupActive) co_return;
  --gang->actionPoints;
  // Saved before the move, since the facing and the hop cue both need the old cell.
  const HexPoint from = gang->currentPositionCell;
  gang->facingLeft = IsMoveLeftOrRight(from, cell);
  MoveGroup(game.world, *gang, cell);
  if (cell == gang->pointWithSound) gang->hasHeardSound = false;
  game.cues.Push(cue::Hop{.group = handle, .from = from, .to = cell});
  co_await engine::WaitFrames{1};
  // Looked up again after the wait: a pointer from before it may no longer be valid.
  gang = game.world.Group(handle);
  if (gang && gang->isCharacterGroupActive) ArriveNPCGroup(game, *gang);
}

// The order is mine, crops, player camp, scavenging point, talks, home, next decision. Earlier
// blocks steer later ones through mood and action points.
void ArriveNPCGroup(GameManager& game, CharacterGroup& gang) {
  MapGenerator& world = game.world;
  if (WalkableNodeCell* cell = world.Cell(gang.currentPositionCell); cell && cell->hasProxMine) {
    ExplodeProxMineUnderGang(game, gang, *cell);
    // A gang that the mine wiped out has left the map: nothing else happens to it.
    if (!gang.isCharacterGroupActive) return;
  }
  StealHarvest(game, gang);
  if (IsInLocationPlayerEncampment(world, gang) && gang.currentReputation <= kRaidsUpTo) {
    if (Location* camp = GetPlayerEncampment(world)) {
      GetRaided(game, *camp, static_cast<int>(gang.listOfCharacters.size()));
    }
    gang.actionPoints = 0;
    gang.currentBehaviourNPC = GangMood::Appeased;
    gang.currentGroupState = GangState::BackFromRaid;
  }
  if (gang.currentPositionCell == gang.currentPositionToGo &&
      gang.characterGroupBehavior == GroupBehavior::Scavenge) {
    for (int i = 0; i < static_cast<int>(gang.listOfCharacters.size()); ++i) {
      RestoreHP(game, gang, i, kHealOnArrival);
    }
    gang.actionPoints = 0;
    gang.currentBehaviourNPC = GangMood::Appeased;
    gang.currentGroupState = GangState::CarryingHaul;
    // One chance in three of a new member, who joins after the healing loop and so is not healed
    // by it.
    if (game.random.Range(0, 3) == 0) AddNewNPCSurvivor(game, gang);
  }
  // Computed after the blocks above: a scavenger that has just reached its point is already
  // appeased and opens no talk.
  const bool scavengerOut = gang.characterGroupBehavior == GroupBehavior::Scavenge &&
                            gang.currentBehaviourNPC == GangMood::Aggressive;
  const bool raiderSettingOut =
      gang.characterGroupBehavior == GroupBehavior::Raider && gang.currentBehaviourNPC == GangMood::Calm;
  if (gang.IsGang() && gang.currentReputation < kTributeBelow && (scavengerOut || raiderSettingOut)) {
    if (CharacterGroup* player = PlayerSeenOrNext(world, gang)) StopForTalk(game, gang, *player, 2);
  }
  if (gang.IsGang() && gang.currentReputation >= kTradeFrom && scavengerOut) {
    if (CharacterGroup* player = PlayerSeenOrNext(world, gang)) {
      StopForTalk(game, gang, *player, 5);
      // Without this the scavenger would still count as outward bound and could open the same talk
      // on its next step.
      gang.currentBehaviourNPC = GangMood::Appeased;
      ChooseDiplomacyOption(game, DiplomacyOption::Trades);
    }
  }
  if (gang.currentPositionCell == gang.currentHomePoint) ComeHome(game, gang);
  // A gang with 2 points has 1 after its first step and decides again; after the second it has 0,
  // is refilled to 2 and stops. Blocks that zero the points end here too.
  if (gang.actionPoints <= 0) {
    gang.actionPoints = kGangActionPoints;
    return;
  }
  game.routines.Start(&gang, "NPCSurvivor_SetBehaviour", NPCSurvivor_SetBehaviour(game, gang.Handle()));
}
