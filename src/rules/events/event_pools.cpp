#include "rules/events/event_pools.h"

#include <algorithm>
#include <array>

#include "engine/hex/hex_layout.h"
#include "model/game_manager.h"
#include "rules/events/event_flow.h"
#include "rules/survivors/group.h"
#include "rules/world/map_queries.h"
#include "texts/console/camp_lines.h"

namespace {

constexpr std::array kExploringEventDraws{73, 111, 123};  // of 0..199
constexpr int kExploringEventRange = 200;
constexpr int kRadioDrawRange = 100;
constexpr int kRadioDistressDraw = 0;
constexpr auto kFollowUpDelay = engine::Seconds(0.1);
constexpr float kLookAtPlaceRaise = 60;

bool IsBelowSurvivorLimit(const GameManager& game) {
  return GetTotalNumberOfPlayerSurvivors(game.world) < kCharacterMaxLimit;
}

}  // namespace

void SetPossibleEvents(MapGenerator& world, engine::Random& random) {
  using enum EventId;
  auto& pool = world.possibleEventsToHappenExploring;
  pool = {SurvivorFound, WoundedSurvivor, BittenStranger, TrappedStranger, Safe, CarAlarm};
  if (random.Range(0, 3) == 1) pool.push_back(TrappedInCorridor);
  pool.insert(pool.end(), {ZombifiedRelative, CelebrityZombie, ZombiesWatchingTv, SurvivorPinnedDown,
                           FloorCollapsed, GrenadeTrap, PoliceArmory});
  random.Shuffle(pool);
}

void SetPossibleEventsWithMaxCharLimit(MapGenerator& world, engine::Random& random) {
  using enum EventId;
  auto& pool = world.possibleEventsMaxCharLimitHappenExploring;
  pool = {Safe, CarAlarm, ZombifiedRelative, CelebrityZombie, ZombiesWatchingTv, SurvivorPinnedDown};
  if (random.Range(0, 2) == 1) pool.push_back(TrappedInCorridor);
  pool.insert(pool.end(), {FloorCollapsed, GrenadeTrap, PoliceArmory});
  random.Shuffle(pool);
}

void SetPendingEvent(MapGenerator& world, EventId id, const CharacterGroup& group, int memberIndex) {
  world.pendingEvent = PendingEvent{.eventNumber = id, .group = group.Handle(), .memberIndex = memberIndex};
}

bool RaiseEvent(GameManager& game, EventId id, CharacterGroup& group, int memberIndex) {
  if (!SetGameEvent(game, id, group, memberIndex)) return false;
  SetPendingEvent(game.world, id, group, memberIndex);
  return true;
}

bool BruteInvasionIsDue(const MapGenerator& world) {
  return world.turnToSpawnBossBrute > 0 && (world.turnCounter + 1) % world.turnToSpawnBossBrute == 0;
}

bool DrawExploringEvent(GameManager& game, CharacterGroup& group, int memberIndex,
                        bool& eventRaisedThisTurn) {
  MapGenerator& world = game.world;
  if (!world.testForEvents) {
    const int draw = game.random.Range(0, kExploringEventRange);
    if (std::ranges::find(kExploringEventDraws, draw) == kExploringEventDraws.end()) return false;
    if (eventRaisedThisTurn || group.InventoryIsFull() || BruteInvasionIsDue(world) ||
        !IsCharacterInPossibleEventLocations(group, memberIndex)) {
      return false;
    }
  }
  const bool normalPool = IsBelowSurvivorLimit(game) || eventRaisedThisTurn;
  auto& pool =
      normalPool ? world.possibleEventsToHappenExploring : world.possibleEventsMaxCharLimitHappenExploring;
  if (pool.empty()) {
    normalPool ? SetPossibleEvents(world, game.random)
               : SetPossibleEventsWithMaxCharLimit(world, game.random);
  }
  const EventId id = pool.front();
  pool.erase(pool.begin());
  if (!RaiseEvent(game, id, group, memberIndex)) return false;
  eventRaisedThisTurn = true;
  return true;
}

EventId ChooseWreckEvent(GameManager& game, const CharacterGroup& group) {
  switch (game.random.Range(0, 4)) {
    case 2: {
      const bool room =
          static_cast<int>(group.listOfCharacters.size()) < kCharacterMaxLimit && IsBelowSurvivorLimit(game);
      return room ? EventId::SurvivorInCar : EventId::CarAlarm;
    }
    case 3: return EventId::LockedCar;
    default: return EventId::CarAlarm;
  }
}

EventId ChooseTinyTownEvent(GameManager& game) {
  if (!IsBelowSurvivorLimit(game)) return EventId::TinyTownAlarm;
  constexpr std::array kTinyTown{EventId::WoundedSurvivor, EventId::BittenStranger, EventId::TrappedStranger,
                                 EventId::TinyTownAlarm};
  return kTinyTown[static_cast<std::size_t>(game.random.Range(0, 4))];
}

EventId ReturnEventAccordingToQuest(const TempLocation& shack) {
  switch (shack.questNumber) {
    case 2: return EventId::ShackAlarmTrap;
    case 3: return EventId::ShackBloodbath;
    case 4: return EventId::ShackEmpty;
    case 5: return EventId::StrayDog;
    default: return EventId::ShackSurvivor;
  }
}

void RaiseWreckEvent(GameManager& game, CharacterGroup& group, int memberIndex) {
  RaiseEvent(game, ChooseWreckEvent(game, group), group, memberIndex);
}

void RaiseTinyTownEvent(GameManager& game, CharacterGroup& group, int memberIndex) {
  RaiseEvent(game, ChooseTinyTownEvent(game), group, memberIndex);
}

void RaiseShackEvent(GameManager& game, CharacterGroup& group, TempLocation& shack) {
  const EventId id = ReturnEventAccordingToQuest(shack);
  shack.questNumber = 0;
  RaiseEvent(game, id, group, 0);
}

void RaiseMilitaryVehicleEvent(GameManager& game, CharacterGroup& group) {
  RaiseEvent(game, EventId::MilitaryVehicle, group, 0);
}

void RaiseBruteInvasion(GameManager& game) {
  CharacterGroup* group = ReturnFirstCharacterGroup(game.world);
  if (group) SetGameEvent(game, EventId::BruteInvasion, *group, 0);
}

bool RaiseRadioEvent(GameManager& game, CharacterGroup& group, bool eventRaisedThisTurn) {
  if (eventRaisedThisTurn || BruteInvasionIsDue(game.world)) return false;
  const int draw = game.random.Range(0, kRadioDrawRange);
  if (draw >= 2 && draw <= 4) {
    // TODO: the military radio event 100, once a game (record it as pending too)
    return false;
  }
  if (draw != kRadioDistressDraw || !IsBelowSurvivorLimit(game)) return false;
  return RaiseEvent(game, EventId::RadioDistressCall, group, 0);
}

engine::Routine SetEventDelayed(GameManager& game, EventId eventNumber, GroupHandle thisCharGroup) {
  co_await engine::WaitRealSeconds{kFollowUpDelay};
  CharacterGroup* group = game.world.Group(thisCharGroup);
  if (!group || !group->isCharacterGroupActive) co_return;
  RaiseEvent(game, eventNumber, *group, 0);
}

void StartEventDelayed(GameManager& game, EventId eventNumber, GroupHandle thisCharGroup) {
  game.routines.Start(&game.event, SetEventDelayed(game, eventNumber, thisCharGroup));
}

engine::Routine FirstTimeZombieAllIn(GameManager& game, engine::HexPoint thisPoint) {
  co_await engine::WaitRealSeconds{engine::Seconds(0.1)};
  const engine::WorldPoint centre = engine::HexToWorld(thisPoint);
  game.ui.cameraTarget = {centre.x, centre.y + kLookAtPlaceRaise};
  game.ui.panels.camp = false;
  game.ui.isGameInterfaceHidden = true;
  co_await engine::WaitRealSeconds{engine::Seconds(0.2)};
  if (Location* camp = GetLocationWithThePoint(game.world, thisPoint)) camp->isCallEffectShown = true;
  co_await engine::WaitRealSeconds{engine::Seconds(1.5)};
  game.cues.Push(cue::Sound{"horde_huge"});
  co_await engine::WaitRealSeconds{engine::Seconds(0.4)};
  game.ui.isGameInterfaceHidden = false;
  SetMessageRadioStrangeRadioBurst(game);
  // TODO: TurnAllZombiesToAttackPlayerEncampment (thisPoint)
}
