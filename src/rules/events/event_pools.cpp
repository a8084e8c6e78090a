/*
 * Shuffles the event pools for exploring survivors and turns an arrival at a wreck, tiny town,
 * shack or military vehicle into an open event. The raisers go through RaiseEvent, which opens the
 * event first and then records it in world.pendingEvent. Follow-ups take the same path from
 * routines that wait in real time, so they carry a group handle and look the group up again
 * afterwards.
 */
#include "rules/events/event_pools.h"

#include <algorithm>
#include <array>

#include "engine/hex/hex_layout.h"
#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/crash_sites.h"
#include "rules/events/event_flow.h"
#include "rules/locations/temp_locations.h"
#include "rules/survivors/group.h"
#include "rules/turns/spawning.h"
#include "rules/world/map_queries.h"
#include "texts/console/camp_lines.h"

namespace {

// Shorter than the 0.2 seconds that the full save waits in late_save.cpp; with a longer delay the
// save would run before the follow-up is recorded.
constexpr auto kFollowUpDelay = engine::Seconds(0.1);

bool IsBelowSurvivorLimit(const GameManager& game) {
  return GetTotalNumberOfPlayerSurvivors(game.world) < kCharacterMaxLimit;
}

}  // namespace

void LookAtPlace(GameManager& game, engine::HexPoint cell) {
  const engine::WorldPoint centre = engine::HexToWorld(cell);
  game.ui.cameraTarget = {centre.x, centre.y + cue::kLookAtRaise};
}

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

bool ReopenPendingEvent(GameManager& game, const PendingEvent& pending) {
  MapGenerator& world = game.world;
  if (world.possibleEventsToHappenExploring.empty()) SetPossibleEvents(world, game.random);
  CharacterGroup* group = world.Group(pending.group);
  // A missing group ends the test before SetGameEvent is called. Once the record is cleared below,
  // pending is not read again, so it may refer to world.pendingEvent itself.
  if (!group || !SetGameEvent(game, pending.eventNumber, *group, pending.memberIndex)) {
    world.pendingEvent = {};  // dropped: a later save must not carry a question nobody was asked
    return false;
  }
  world.pendingEvent = pending;
  game.ui.selectedGroup = group->Handle();
  return true;
}

bool RaiseEvent(GameManager& game, EventId id, CharacterGroup& group, int memberIndex) {
  // A refused event returns before the record is written, so an event that was already pending
  // keeps its record.
  if (!SetGameEvent(game, id, group, memberIndex)) return false;
  SetPendingEvent(game.world, id, group, memberIndex);
  return true;
}

EventId ChooseWreckEvent(GameManager& game, const CharacterGroup& group) {
  // The draws are 0 to 3: 0 and 1 give CarAlarm, 3 gives LockedCar, and 2 gives SurvivorInCar only
  // if both the group and the player's survivors in total are below kCharacterMaxLimit.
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
  // At the limit no stranger may turn up, so the alarm is certain and nothing is drawn.
  if (!IsBelowSurvivorLimit(game)) return EventId::TinyTownAlarm;
  constexpr std::array kTinyTown{EventId::WoundedSurvivor, EventId::BittenStranger, EventId::TrappedStranger,
                                 EventId::TinyTownAlarm};
  return game.random.Pick(kTinyTown);
}

void RaiseWreckEvent(GameManager& game, CharacterGroup& group, int memberIndex) {
  RaiseEvent(game, ChooseWreckEvent(game, group), group, memberIndex);
}

void RaiseTinyTownEvent(GameManager& game, CharacterGroup& group, int memberIndex) {
  RaiseEvent(game, ChooseTinyTownEvent(game), group, memberIndex);
}

void RaiseShackEvent(GameManager& game, CharacterGroup& group, TempLocation& shack) {
  // The event is read from the shack's quest, so this must come before RemoveQuest.
  const EventId id = ReturnEventAccordingToQuest(shack);
  RemoveQuest(shack);
  RaiseEvent(game, id, group, 0);
  LookAtPlace(game, group.currentPositionCell);
}

void RaiseMilitaryVehicleEvent(GameManager& game, CharacterGroup& group) {
  RaiseEvent(game, EventId::MilitaryVehicle, group, 0);
  LookAtPlace(game, group.currentPositionCell);
}

// Takes a handle because a reference could dangle if the group is removed during the wait. A group
// that still exists but is inactive is passed over too.
engine::Routine SetEventDelayed(GameManager& game, EventId eventNumber, GroupHandle thisCharGroup) {
  co_await engine::WaitRealSeconds{kFollowUpDelay};
  CharacterGroup* group = game.world.Group(thisCharGroup);
  if (!group || !group->isCharacterGroupActive) co_return;
  RaiseEvent(game, eventNumber, *group, 0);
}

void StartEventDelayed(GameManager& game, EventId eventNumber, GroupHandle thisCharGroup) {
  game.routines.Start(&game.event, SetEventDelayed(game, eventNumber, thisCharGroup));
}

engine::Routine SetDelayedCrashSurvivors(GameManager& game, EventId eventNumber, GroupHandle thisCharGroup) {
  co_await SetEventDelayed(game, eventNumber, thisCharGroup);
  // Runs even when the awaited routine ended early for want of a group, so the wreck does not
  // depend on the event.
  GeneratePlaneCrashForSurvivorsInRescuePlane(game);
}

engine::Routine SetDelayedChopperCrashSurvivors(GameManager& game, EventId eventNumber,
                                                GroupHandle thisCharGroup) {
  co_await SetEventDelayed(game, eventNumber, thisCharGroup);
  GenerateChopperCrashForSurvivorsInRescuePlane(game);
}

// The scene lasts 2.2 seconds of real time: 0.1 until the interface hides, 0.2 until the call
// effect, 1.5 until the horde is heard and 0.4 until the interface returns. The hordes turn only
// then. thisPoint is a copy, so the scene keeps its cell if a group moves on.
engine::Routine FirstTimeZombieAllIn(GameManager& game, engine::HexPoint thisPoint) {
  co_await engine::WaitRealSeconds{engine::Seconds(0.1)};
  LookAtPlace(game, thisPoint);
  game.ui.panels.camp = false;
  game.ui.isGameInterfaceHidden = true;
  co_await engine::WaitRealSeconds{engine::Seconds(0.2)};
  if (Location* camp = GetLocationWithThePoint(game.world, thisPoint)) camp->isCallEffectShown = true;
  co_await engine::WaitRealSeconds{engine::Seconds(1.5)};
  game.cues.Push(cue::Sound{std::string(sound::kHordeHuge)});
  co_await engine::WaitRealSeconds{engine::Seconds(0.4)};
  // A return placed before this line would leave the interface hidden.
  game.ui.isGameInterfaceHidden = false;
  SetMessageRadioStrangeRadioBurst(game);
  TurnAllZombiesToAttackPlayerEncampment(game, thisPoint);
}
