/*
 * Walks a player group along a path as a routine that pauses on each cell. A step moves the group,
 * spends a point, updates sight and queues the hop and its sound. After the pause the arrival code
 * deals with forest, car, place and supply crate in that order, and its answer decides whether the
 * walk goes on. Since the group can disappear during a pause, the routine keeps a handle and looks
 * the group up again after each wait. What the points cannot cover is kept as a pending
 * destination.
 */
#include "rules/turns/walk.h"

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/event_flow.h"
#include "rules/events/event_pools.h"
#include "rules/events/supply_crates.h"
#include "rules/locations/farms.h"
#include "rules/locations/raids.h"
#include "rules/locations/temp_locations.h"
#include "rules/survivors/cars.h"
#include "rules/survivors/loot.h"
#include "rules/survivors/wood.h"
#include "rules/turns/animation_timing.h"
#include "rules/turns/group_moves.h"
#include "rules/turns/group_redraw.h"
#include "rules/turns/melee.h"
#include "rules/turns/spawning.h"
#include "rules/world/accessibility.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/map_queries.h"
#include "rules/world/tutorial.h"
#include "save/save_file.h"
#include "texts/console/finds_lines.h"
#include "texts/notifications/notification_setters.h"

using engine::HexPoint;
namespace timing = animation_timing;

namespace {

constexpr int kAmbushTimerThreshold = 50;

// The found-item kinds of a search.
constexpr int kFoundMelee = 0;
constexpr int kFoundCloth = 1;
constexpr int kFoundAccessory = 2;
constexpr int kFoundMedical = 3;
constexpr int kFoundFood = 5;
constexpr int kFoundFirearm = 6;

// EndsWalk stops the group on its cell even when it has points and path left.
enum class Arrival { GoesOn, EndsWalk };

void SetPendingDestination(GameManager& game, CharacterGroup& group, HexPoint end) {
  // The old mark is cleared before the new one is set, so a changed destination leaves no stale
  // mark behind. Only the selected group's destination is marked, and `end` must be a cell of the
  // map.
  if (WalkableNodeCell* old = game.world.Cell(group.currentPositionToGo)) old->isTargetPosition = false;
  group.currentPositionToGo = end;
  group.hasPointToGo = true;
  if (game.ui.IsSelected(group.Handle())) game.world.Cell(end)->isTargetPosition = true;
}

void StepTo(GameManager& game, CharacterGroup& group, HexPoint cell) {
  MapGenerator& world = game.world;
  // Kept from before the move, because the facing, the place being left and the hop all need the
  // old cell.
  const HexPoint from = group.currentPositionCell;
  // Stays off during the pauses; MoveCharacter turns it on again when the walk is over.
  group.canAction = false;
  group.facingLeft = IsMoveLeftOrRight(from, cell);
  if (Location* place = GetLocationWithThePoint(world, from)) place->HideGroupInsideIn();
  MoveGroup(world, group, cell);
  // Reaching the pending destination, even by another path, settles it and removes its mark.
  if (group.currentPositionToGo == cell) {
    group.hasPointToGo = false;
    world.Cell(cell)->isTargetPosition = false;
  }
  --group.actionPoints;
  // Sight is worked out after the move, so that it starts from the new cell. The saving of
  // uncovered cells runs under the world, not under the group's token.
  const SightReport sight = SetLineOfSightForPlayerGroups(game);
  if (!sight.uncoveredCells.empty()) {
    game.routines.Start(&game.world, SaveTilesOfFogWithTime(game, sight.uncoveredCells));
  }
  game.cues.Push(cue::Hop{.group = group.Handle(), .from = from, .to = cell});
  UpdateCharacterAfterMove(game, group);
  game.cues.Push(cue::Sound{world.Cell(cell)->isForest ? sound::AnyOf(game.soundRandom, sound::kStepForest)
                                                       : std::string(sound::kStep)});
}

void FocusOn(GameManager& game, const CharacterGroup& group) {
  game.cues.Push(cue::FocusCamera{group.currentPositionCell});
}

void ForestArrival(GameManager& game, CharacterGroup& group) {
  MapGenerator& world = game.world;
  // The step has already been paid for, so this holds only when the group has just spent its last
  // point. The ambush then comes one time in four, but the timer restarts either way and no fruit
  // is looked for.
  if (world.timerForZombieAmbush > kAmbushTimerThreshold && group.actionPoints <= 0) {
    if (game.random.Range(0, 4) == 0) {
      SpawnZombiesAmbush(game, group.currentPositionCell);
      FocusOn(game, group);
      SetNotificationZombieAmbush(game, group);
    }
    world.timerForZombieAmbush = 0;
    return;
  }
  // One step in twenty finds fruit, provided there is room for it.
  if (game.random.Range(0, 20) == 0 && !group.InventoryIsFull()) {
    SetMessageFoundFruitOnForest(game);
    GiveRandomFruitFromForest(group, game.random);
    SetNotificationGroupFoundItem(game, group, kFoundFood);
    game.cues.Push(cue::Sound{std::string(sound::kItemFound)});
  }
}

// One find of a search by r, 0..20: its line, the item, and its found-item kind.
int GiveSearchFind(GameManager& game, CharacterGroup& group, int r) {
  // Out of 21 equally likely values, 0 to 3 give a melee weapon, 4 a firearm, 5 to 8 clothes, 9 to
  // 12 and 20 an accessory, 13 and 14 medicine, and 15 to 19 food. The branches rely on being
  // tested in this order.
  engine::Random& random = game.random;
  if (r <= 3) {
    SetMessageFoundMeleeWeaponOnCar(game);
    GiveRandomMeleeWeapon(group, random);
    return kFoundMelee;
  }
  if (r == 4) {
    SetMessageFoundFirearmOnCar(game);
    GiveRandomFirearm(group, random);
    return kFoundFirearm;
  }
  if (r <= 8) {
    SetMessageFoundClothOnCar(game);
    // The draw is 0 to 6, so one cloth in seven is the special one; for accessories below it is
    // one in three.
    if (random.Range(0, 7) == 1) {
      GiveSpecialCloth(group);
    } else {
      GiveRandomCloth(group, random);
    }
    return kFoundCloth;
  }
  if (r <= 12 || r == 20) {
    SetMessageFoundAccessoryOnCar(game);
    if (random.Range(0, 3) == 1) {
      GiveRandomSpecialAccessories(group, random);
    } else {
      GiveRandomAccessory(group, random);
    }
    return kFoundAccessory;
  }
  if (r <= 14) {
    SetMessageFoundMedicalOnCar(game);
    GiveRandomMedical(group, random);
    return kFoundMedical;
  }
  SetMessageFoundFoodOnCar(game);
  GiveRandomFood(group, random);
  return kFoundFood;
}

// An item of a class drawn from the table, found by a living member.
void FindSearchItem(GameManager& game, CharacterGroup& group, int finder) {
  const int kind = GiveSearchFind(game, group, game.random.Range(0, 21));
  // `finder` must be a valid index. The callers get it from ReturnRandomAliveCharIndex and drop a
  // negative answer first.
  const CharacterStats& m = group.listOfCharacters[static_cast<std::size_t>(finder)];
  SetNotificationFoundNewItem(game, group, m.characterName, kind);
  game.cues.Push(cue::Sound{std::string(sound::kItemFound)});
}

// A wreck gives an item, or, one time in ten, an event.
void SearchWreck(GameManager& game, CharacterGroup& group) {
  const int finder = ReturnRandomAliveCharIndex(game, group);
  if (finder < 0) return;
  if (game.random.Range(0, 10) != 0) {
    FindSearchItem(game, group, finder);
    return;
  }
  RaiseWreckEvent(game, group, finder);
}

void CarArrival(GameManager& game, CharacterGroup& group, CarScript& car) {
  const bool wasReady = car.IsReadyToBeLoot();
  if (wasReady && !group.InventoryIsFull() && car.IsCarWreck()) {
    // Only a wreck is searched. A car that is not a wreck falls through both branches, without
    // find or message.
    SearchWreck(game, group);
  } else if (car.IsCarWreck()) {
    SetMessageCarEmpty(game);
  }
}

// The mayday plane's wreck by what is left of it, and a satellite tower with its dish.
void RaiseSiteQuestEvent(GameManager& game, CharacterGroup& group, const TempLocation& place) {
  EventId id = EventId::None;
  if (place.typeOfTempLocation == TempLocationKind::PlaneCrash) {
    // For the plane the value is a stage from 1 to 3, each with its own event. Any other value
    // leaves the id at None, and then the view does not move either.
    if (place.readyToBeLooted == 1) id = EventId::PlaneCrashCargo;
    if (place.readyToBeLooted == 2) id = EventId::PlaneCrashSurvivor;
    if (place.readyToBeLooted == 3) id = EventId::PlaneCrashSearch;
  } else if (place.typeOfTempLocation == TempLocationKind::SatelliteArray && place.readyToBeLooted == 1) {
    id = EventId::SatelliteTower;
  }
  if (id == EventId::None) return;
  SetGameEvent(game, id, group, 0);
  LookAtPlace(game, group.currentPositionCell);
}

Arrival TempLocationArrival(GameManager& game, CharacterGroup& group, TempLocation& place) {
  const bool ready = IsReadyToBeLoot(place);
  const auto kind = place.typeOfTempLocation;
  if (ready && !group.InventoryIsFull() && place.questNumber == 0) {
    // Places whose kind is numbered 4 to 9 always give an item, so the order of the enum matters
    // here. The others do so nine times in ten; the tenth time a tiny town raises its event and
    // the remaining kinds give nothing.
    const bool itemRoll = game.random.Range(0, 10) != 0;
    const int k = static_cast<int>(kind);
    const bool alwaysItem = k >= 4 && k <= 9;
    // The place's own roll decides between an item and its event; a car's events are a wreck's.
    if (const int searcher = ReturnRandomAliveCharIndex(game, group); searcher >= 0) {
      if (itemRoll || alwaysItem) {
        FindSearchItem(game, group, searcher);
      } else if (kind == TempLocationKind::TinyTown) {
        RaiseTinyTownEvent(game, group, searcher);
      }
    }
  } else if (place.canBeLooted && place.questNumber == 0) {
    SetMessageCarEmpty(game);
  }
  // A farm is the one place that can let the walk go on: unripe, or harvested with success. It
  // also returns before the quest events below.
  if (place.IsFarm()) {
    const bool ripe = place.readyToBeLooted >= place.farmReadyInValue;
    if (ripe && !HarvestFarm(game, group, place)) return Arrival::EndsWalk;
    return Arrival::GoesOn;
  }
  if (kind == TempLocationKind::Shack && place.questNumber != 0) {
    RaiseShackEvent(game, group, place);
  } else if (kind == TempLocationKind::MilitaryVehicle && place.readyToBeLooted == 1) {
    RaiseMilitaryVehicleEvent(game, group);
  }
  RaiseSiteQuestEvent(game, group, place);
  // Every place that is not a farm stops the group, whether or not it gave anything.
  return Arrival::EndsWalk;
}

Arrival Arrive(GameManager& game, CharacterGroup& group, HexPoint cell) {
  MapGenerator& world = game.world;
  ContinueTutorialAfterWalkStep(game);
  ShowTutorialTooltip(game, TutorialTooltip::EnterLocation,
                      IsCharacterInLocationButNotAnyEncampment(world, group));
  CarScript* car = GetCarPlaceWithThePoint(world, cell);
  ShowTutorialTooltip(game, TutorialTooltip::Car1, car != nullptr);
  const bool isForest = world.Cell(cell)->isForest;
  const bool woodHint = ShowTutorialTooltip(game, TutorialTooltip::CollectWood, isForest);
  // When the call for the wood hint returns true, the ambush and fruit rolls are left out for this
  // step.
  if (isForest && !woodHint) ForestArrival(game, group);
  if (car != nullptr) CarArrival(game, group, *car);
  if (TempLocation* place = GetTempLocationWithThePoint(world, cell)) {
    // A place that ends the walk returns before the supply crate is looked at.
    if (TempLocationArrival(game, group, *place) == Arrival::EndsWalk) return Arrival::EndsWalk;
  }
  WalkableNodeCell& node = *world.Cell(cell);
  if (!node.hasSupplyCrate) return Arrival::GoesOn;
  TakeSupplyCrate(game, group, node);
  return Arrival::EndsWalk;
}

}  // namespace

// A count and not a flag, so that overlapping walks do not release the turn early. The interface
// state must outlive the block.
TurnBlock::TurnBlock(InterfaceState& ui) : ui_(ui) { ++ui_.walkingGroups; }

TurnBlock::~TurnBlock() { --ui_.walkingGroups; }

void MoveCharacterGroup(GameManager& game, CharacterGroup& group, std::vector<HexPoint> path) {
  RemoveAnyCharacterJob(group);
  // The routine owns the path, which has to last through all its pauses.
  game.routines.Start(&group, kWalkRoutine, MoveCharacter(game, group.Handle(), std::move(path)));
}

engine::Routine MoveCharacter(GameManager& game, GroupHandle handle, std::vector<HexPoint> path) {
  // Lives in the routine's frame, so every co_return below lowers the count again, and so does
  // destroying the routine in the middle of a wait.
  const TurnBlock block{game.ui};
  CharacterGroup* group = game.world.Group(handle);
  if (group == nullptr) co_return;
  if (!group->isControllable) {
    // A group the player does not control does not walk here; it just gets its right to act back.
    group->canAction = true;
    co_return;
  }
  // With 2 points and a path of own cell plus five, the steps are taken at k = 1 and 2. At k = 3
  // the path is longer than the points, so its last cell becomes the pending destination.
  const int startPoints = group->actionPoints;
  int steps = 0;
  for (std::size_t k = 0; k < path.size(); ++k) {
    group = game.world.Group(handle);
    if (group == nullptr || !group->isCharacterGroupActive) co_return;
    const HexPoint cell = path[k];
    if (startPoints < static_cast<int>(k)) SetPendingDestination(game, *group, path.back());
    // The first cell is where the group already stands; a step onto it would cost a point.
    if (k == 0) continue;
    // A walk takes no more steps than the points it set out with.
    if (group->actionPoints <= 0 || steps >= startPoints) continue;
    // Others move at the same time: a cell taken meanwhile ends the walk before it.
    if (!IsCellAccessible(game.world, cell)) {
      // If the blocked cell is the goal itself, no new pending destination is set for it.
      if (path.back() != cell) SetPendingDestination(game, *group, path.back());
      break;
    }
    StepTo(game, *group, cell);
    ++steps;
    co_await engine::WaitRealSeconds{timing::kPauseOnCell};
    // The pointer from before the pause may no longer be valid, so it is fetched again before the
    // arrival uses it.
    group = game.world.Group(handle);
    if (group == nullptr || !group->isCharacterGroupActive) co_return;
    if (Arrive(game, *group, cell) == Arrival::EndsWalk) break;
  }
  // Finished and interrupted walks alike reach this point and give the group its actions back. The
  // early returns above skip it, because there the group is gone or inactive.
  co_await engine::WaitFrames{1};
  group = game.world.Group(handle);
  if (group == nullptr) co_return;
  group->canAction = true;
  ShowAndRefreshCharacterGroupInfo(game);
}
