#include "rules/turns/next_turn.h"

#include <vector>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/crash_sites.h"
#include "rules/events/endings.h"
#include "rules/events/supply_crates.h"
#include "rules/locations/group_work.h"
#include "rules/locations/temp_locations.h"
#include "rules/survivors/card_speech.h"
#include "rules/survivors/group.h"
#include "rules/survivors/item_actions.h"
#include "rules/survivors/upkeep.h"
#include "rules/turns/after_attack.h"
#include "rules/turns/group_redraw.h"
#include "rules/turns/move_orders.h"
#include "rules/turns/non_player_phase.h"
#include "rules/turns/spawning.h"
#include "rules/turns/turn_counter.h"
#include "rules/turns/turn_places.h"
#include "rules/turns/turn_timing.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/map_queries.h"
#include "rules/world/tutorial.h"
#include "rules/world/weather.h"
#include "save/save_file.h"
#include "texts/console/finds_lines.h"
#include "texts/console/save_lines.h"

namespace {

constexpr int kTutorialHordeSize = 2;
constexpr const char* kEndOfTurnSave = "SaveEndOfTurn";
constexpr const char* kNonPlayerPhase = "CheckForNPCActions";
constexpr int kSupplyDropOdds = 200;
constexpr int kSupplyDropDraw = 23;
constexpr int kMaxSuppliesForDrop = 1;

// A second sequence cannot start while one runs: its control is off the screen till the end.
bool IsRefused(GameManager& game) {
  const OpenPanels& panels = game.ui.panels;
  if (panels.event) {
    SetMessageDealWithEventFirst(game);
    return true;
  }
  // An ending covers the map: no turn runs under it, neither pressed nor automatic.
  if (game.ui.isTurnRunning || IsGameLost(game) || game.ui.walkingGroups > 0 || panels.ending) return true;
  if (panels.question || panels.talk) {
    SetMessageCantNextTurn(game);
    return true;
  }
  return false;
}

void TakeOffTheControl(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  game.notifications.RemoveAllNotifications();
  game.ui.panels.attackOrTalk = false;
  game.ui.isNextTurnButtonShown = false;
  game.ui.isTurnRunning = true;
}

// The groups of the list that are still in the pool.
std::vector<CharacterGroup*> GroupsOf(MapGenerator& world, const std::vector<GroupHandle>& groups) {
  std::vector<CharacterGroup*> found;
  for (const GroupHandle h : groups) {
    if (CharacterGroup* g = world.Group(h)) found.push_back(g);
  }
  return found;
}

std::vector<GroupHandle> ShuffledPlayerGroups(GameManager& game) {
  std::vector<GroupHandle> handles;
  for (CharacterGroup* g : GetListOfPlayerGroups(game.world)) handles.push_back(g->Handle());
  game.random.Shuffle(handles);
  return handles;
}

// A siege counter of the rescue: it counts up, and at its second turn and half way zombies
// close in on the place.
void AdvanceSiege(GameManager& game, QuestSlot slot, float turns, engine::HexPoint place) {
  int& counter = game.quests.questList[static_cast<std::size_t>(slot)];
  if (counter <= 0 || static_cast<float>(counter) >= turns) return;
  ++counter;
  // Both countdowns write the one panel's fill; the chopper's, stepped last, shows.
  game.ui.refuelPanel.fill = static_cast<float>(counter) / turns;
  if (counter == 2 || counter == static_cast<int>(turns) / 2)
    SpawnZombiesAroundAndPointToAttackAndDistance(game, place, 7, 3);
}

engine::HexPoint CityPoint(const MapGenerator& world) {
  for (const Location& place : world.listOfLocations) {
    if (place.typeOfLocation == LocationKind::City) return place.myHexPoint;
  }
  return world.grid.Middle();
}

void AdvanceQuestCounters(GameManager& game) {
  QuestState& quests = game.quests;
  if (quests[QuestSlot::MilitaryRadioContact] == 2 && quests[QuestSlot::TurnsWaitedForCall] < kCallWaitTurns)
    ++quests.questList[static_cast<std::size_t>(QuestSlot::TurnsWaitedForCall)];
  AdvanceSiege(game, QuestSlot::RefuellingTurns, game.world.maxturnsEvacuationFinal1, GetAirportPoint(game));
  AdvanceSiege(game, QuestSlot::ChopperWaitingTurns, game.world.maxturnsEvacuationFinal2,
               CityPoint(game.world));
}

void AdvancePlaneTimer(GameManager& game) {
  MapGenerator& world = game.world;
  if (!world.alreadyPlaneEmergencyRadio || world.planePlaneCrashTimer < 0) return;
  const int was = world.planePlaneCrashTimer--;
  if (was != 1) return;
  world.planePlaneCrashTimer = -1;
  SetPlaneCrash(game);
}

void RefillActionPoints(GameManager& game, const std::vector<GroupHandle>& groups) {
  for (const GroupHandle h : groups) {
    if (CharacterGroup* g = game.world.Group(h)) {
      ResetActionPoints(*g);
    }
  }
  for (CarScript& car : game.world.listOfUsableCars) car.ResetActionPoints();
}

// A survivor who turns rises as a lone zombie beside the group.
void RiseBeside(GameManager& game, engine::HexPoint cell) { SpawnZombieExplorerHorde(game, 1, cell); }

void RefreshCharacterStats(GameManager& game) {
  // A survivor who turns adds a horde to the pool, which invalidates its iterators: the groups are
  // walked by position, and the hordes risen at the end are no player's.
  GroupPool& pool = game.world.listOfCharacterGroups;
  const std::size_t groups = pool.size();
  for (std::size_t i = 0; i < groups; ++i) {
    CharacterGroup& g = pool[i];
    if (!g.isControllable) continue;
    RefreshCharacterStatsAfterNextTurn(game, g, RiseBeside);
    UpdateCharacterGroup(game, g, AttackKind::Melee);
  }
}

// A game without its files (a test, a broken profile) plays on unsaved.
void SaveTheTurn(GameManager& game) {
  if (game.store == nullptr) return;
  if (SaveEndOfTurn(game, *game.store) == SaveResult::Failed) SetMessageSaveFailed(game);
}

// The turn is written once the gangs and hordes have played their part of it and the walks that
// it started have ended: a file written before them would continue the game, after the window is
// closed, with the hordes a move behind and the turn's bites and deaths undone.
engine::Routine SaveWhenTheTurnHasPlayed(GameManager& game) {
  co_await engine::WaitUntil{[&game] { return !IsEndOfTurnSaveWaiting(game); }};
  // A lost game has deleted its save; it is not written again.
  if (!IsGameLost(game)) SaveTheTurn(game);
}

}  // namespace

TurnWorkFlags PlayerGroupsWorkInATurn(GameManager& game, const std::vector<GroupHandle>& groups) {
  TurnWorkFlags flags;
  for (CharacterGroup* g : GroupsOf(game.world, groups)) {
    BeginGroupWork(game, *g, flags);
    UpkeepPlayerGroup(game, *g, [&game, g, &flags](int member) {
      const bool done = ExploreLocationArea(game, *g, member, flags);
      return MemberWorkDone{.findOrEvent = flags.itemFound || flags.eventRaised, .memberDone = done};
    });
    FinishGroupWork(game, *g, flags);
  }
  return flags;
}

namespace {

// Everything between the start of the phase and the frame wait, in one frame.
void MainPass(GameManager& game, const std::vector<GroupHandle>& groups) {
  // An event still open keeps its record, so that a save now brings it back; the rest is cleared
  // before the gangs act, so that an offer a gang makes in this phase is kept.
  if (!game.ui.panels.event) game.world.pendingEvent = {};
  DoNPCTurn(game);
  AdvanceQuestCounters(game);
  const TurnWorkFlags flags = PlayerGroupsWorkInATurn(game, groups);
  AdvancePlacesOneTurn(game);
  for (TempLocation& place : game.world.listOfTempLocations) RefreshTempLocation(game, place);
  // The turn has eaten, collected and dropped items: an open inventory's picks would point at others.
  if (game.ui.panels.groupInventory) RefreshInventoryOfSelectedCharacterGroup(game);
  CheckForRain(game);
  RefreshCharacterStats(game);
  AdvancePlaneTimer(game);
  ++game.world.turnCounter;
  RefreshTurnCounter(game, game.world.turnCounter);
  CheckForZombieSpawn(game);
  RefillActionPoints(game, groups);
  game.routines.Start(&game.world, kEndOfTurnSave, SaveWhenTheTurnHasPlayed(game));
  if (!flags.eventRaised && game.random.Range(0, kSupplyDropOdds) == kSupplyDropDraw &&
      game.settings.planeDrops && game.world.currentSuppliesActive <= kMaxSuppliesForDrop) {
    GenerateSupplyCrate(game);
  }
}

void GiveBackTheControl(GameManager& game, const std::vector<GroupHandle>& groups) {
  game.ui.isNextTurnButtonShown = true;
  game.ui.canPassTurnByAutoTurn = true;
  game.ui.isTurnRunning = false;
  for (const GroupHandle h : groups) {
    if (CharacterGroup* g = game.world.Group(h)) AllowCanAction(*g);
  }
}

// Each card of the selected group floats the damage that its member took in the turn; then every
// group's count starts again.
void ShowDamageTakenOnCards(GameManager& game) {
  const CharacterGroup* selected = game.world.Group(game.ui.selectedGroup);
  if (selected && selected->IsPlayerGroup()) {
    const std::vector<int>& taken = selected->damageToTakeEachChar;
    for (std::size_t i = 0; i < taken.size() && i < selected->listOfCharacters.size(); ++i) {
      if (taken[i] > 0)
        game.cues.Push(cue::CardHit{
            .group = selected->Handle(), .memberIndex = static_cast<int>(i), .damage = taken[i]});
    }
  }
  for (CharacterGroup& group : game.world.listOfCharacterGroups) group.ClearDamageTaken();
}

void AfterTurnForSelected(GameManager& game) {
  const CharacterGroup* selected = game.world.Group(game.ui.selectedGroup);
  if (!selected || !selected->IsPlayerGroup()) return;
  SpeakAfterTurn(game);
  if (IsCurrentPositionPlayerEncampment(game.world, selected->currentPositionCell) &&
      !HasAnyZombieCharacterNextTo(game.world, *selected) && game.random.Range(0, 50) == 0) {
    SetCharacterRandomTalk(game);
  }
  ShowAndRefreshCharacterGroupInfo(game);
}

void TutorialHorde(GameManager& game) {
  if (!IsTutorialBoxShown(game, TutorialBox::EndTurn)) return;
  if (const auto cell = GetPointNotInRangeOfPlayerGroup(game))
    SpawnZombieAttackerHorde(game, *cell, GetAnyPlayerCharPoint(game.world), kTutorialHordeSize);
  ContinueTutorialFrom(game, TutorialBox::EndTurn);
  SetLineOfSightForPlayerGroups(game);
}

}  // namespace

void ClickOn_NextTurn(GameManager& game) {
  if (IsRefused(game)) return;
  game.routines.Start(&game.world, "OnNextTurnClick", OnNextTurnClick(game));
}

engine::Routine OnNextTurnClick(GameManager& game) {
  TakeOffTheControl(game);
  RemoveItemInInventoryOfDeathCharactersCarryWeight(game.world);
  RemoveDeadCharactersFromLists(game.world);
  const std::vector<GroupHandle> groups = ShuffledPlayerGroups(game);
  if (const std::vector<CharacterGroup*> list = GroupsOf(game.world, groups);
      HasPlayerSurvivorGroupWithPointToGo(list)) {
    co_await MovePlayerGroupsWithPointToGo(game, list);
    co_await engine::WaitSeconds{turn_timing::kPendingWalksWait};
  }
  MainPass(game, groups);
  co_await WaitNumberOfFramesAccordingToGroupsAndTimeMove(game);
  GiveBackTheControl(game, groups);
  ShowDamageTakenOnCards(game);
  AfterTurnForSelected(game);
  TutorialHorde(game);
}

bool IsEndOfTurnSaveWaiting(const GameManager& game) {
  return game.routines.IsRunning(&game.world, kNonPlayerPhase) || game.ui.walkingGroups > 0;
}

bool IsTurnBeingSaved(const GameManager& game) {
  return game.routines.IsRunning(&game.world, kEndOfTurnSave);
}

engine::Routine GoNextTurn(GameManager& game) {
  co_await engine::WaitRealSeconds{turn_timing::kAutoNextTurnDelay};
  if (game.ui.isNextTurnButtonShown) ClickOn_NextTurn(game);
}

void StartAutoNextTurnIfDue(GameManager& game) {
  if (AllPlayerCharsWithActionPoints(game.world)) return;
  if (!game.settings.hasAutoNextTurn || !game.ui.canPassTurnByAutoTurn) return;
  game.ui.canPassTurnByAutoTurn = false;
  game.routines.Start(&game.ui, "GoNextTurn", GoNextTurn(game));
}

engine::Routine WaitNumberOfFramesAccordingToGroupsAndTimeMove(GameManager& game) {
  std::uint64_t active = 0;
  for (const CharacterGroup& g : game.world.listOfCharacterGroups) active += g.isCharacterGroupActive ? 1 : 0;
  co_await engine::WaitFrames{active + 1};
}

bool HasLose(const MapGenerator& world) {
  for (const CharacterGroup& g : world.listOfCharacterGroups) {
    if (g.isControllable && g.isCharacterGroupActive) return false;
  }
  return true;
}

bool IsGameLost(const GameManager& game) {
  return HasLose(game.world) || game.ui.hasVIPDied || game.ui.isGameLost;
}

void CheckForLose(GameManager& game) {
  if (!HasLose(game.world)) return;
  SetEndingLoseBySurvivorsAllDeath(game);
}

bool AllPlayerCharsWithActionPoints(MapGenerator& world) {
  for (const CharacterGroup* g : GetListOfPlayerGroups(world)) {
    if (g->actionPoints > 0) return true;
  }
  return false;
}

void RemoveItemInInventoryOfDeathCharactersCarryWeight(MapGenerator& world) {
  for (CharacterGroup& g : world.listOfCharacterGroups) {
    int slots = 0;
    for (const CharacterStats& m : g.listOfCharacters) {
      if (!m.IsAlive()) slots += m.GetCarryValueOfCharacter();
    }
    if (slots > 0) RemoveInventoryItemInTheDeadList(g, slots);
  }
}

void RemoveInventoryItemInTheDeadList(CharacterGroup& group, int slots) {
  const int capacity = group.GetMaxCarryValue();  // still counting the dead
  for (int i = 0; i < slots; ++i) {
    if (static_cast<int>(group.itemsInInventory.size()) > capacity - slots) group.itemsInInventory.pop_back();
  }
}

void RemoveDeadCharactersFromLists(MapGenerator& world) {
  for (CharacterGroup& g : world.listOfCharacterGroups) {
    std::erase_if(g.listOfCharacters, [](const CharacterStats& m) { return !m.IsAlive(); });
  }
}
