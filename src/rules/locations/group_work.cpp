/*
 * Carries out one group's work in a turn: exploring with its finds and events, then the camp
 * radio, the garage and the building sites. BeginGroupWork prepares the group, ExploreLocationArea
 * handles one member at a time, and FinishGroupWork does what the group does as a whole.
 * TurnWorkFlags is handed through all of them: an event raised while exploring keeps the random
 * exploring events and the radio quiet afterwards, and the full-inventory line is written once per
 * group.
 */
#include "rules/locations/group_work.h"

#include "model/game_manager.h"
#include "model/perk.h"
#include "rules/events/evacuations.h"
#include "rules/events/event_flow.h"
#include "rules/events/event_pools.h"
#include "rules/events/quests.h"
#include "rules/locations/camp_stores.h"
#include "rules/locations/defences.h"
#include "rules/locations/exploring.h"
#include "rules/locations/jobs.h"
#include "rules/survivors/group.h"
#include "rules/survivors/loot.h"
#include "rules/turns/previews.h"
#include "rules/world/map_queries.h"
#include "texts/console/camp_lines.h"
#include "texts/console/finds_lines.h"
#include "texts/notifications/notification_setters.h"

namespace {

constexpr int kGoodEyesOdds = 10;
constexpr int kDogOdds = 15;
constexpr int kTrainedDogOdds = 30;
constexpr int kTrainingIIOdds = 20;
constexpr int kTrainingIIIOdds = 25;
constexpr int kPlentifulItemsOdds = 15;
constexpr int kPlentifulItems = 2;
constexpr int kMilitaryQuestExplored = 15;
constexpr int kCityQuestExplored = 5;
constexpr int kResearchQuestExplored = 15;
constexpr int kPlaneCallTimer = 5;

CharacterStats& Member(CharacterGroup& group, int i) {
  return group.listOfCharacters[static_cast<std::size_t>(i)];
}

// The event panel opens for the group and member; with a record it reopens after a load.
void RaiseEvent(GameManager& game, EventId id, CharacterGroup& group, int member, bool withRecord) {
  // The leading :: names the global function, not this helper of the same name.
  if (withRecord) {
    ::RaiseEvent(game, id, group, member);
  } else {
    SetGameEvent(game, id, group, member);
  }
}

bool IsBrutePeriodTurn(const MapGenerator& world) {
  // A period of 0 means there is no such turn and also keeps the remainder from dividing by zero.
  // With a period of 10 it is true at turnCounter 9, 19 and so on.
  return world.turnToSpawnBossBrute != 0 && (world.turnCounter + 1) % world.turnToSpawnBossBrute == 0;
}

// Adds bonuses to the member's own odds. The sum is not capped, and once it reaches 100 the roll
// in Explore cannot fail.
int LootOdds(const GameManager& game, const CharacterStats& m) {
  int odds = m.TotalLootingOdd();
  if (m.HasPerk(Perk::GoodEyes) && !m.isDog) odds += kGoodEyesOdds;
  if (m.isDog && (m.HasDogRace(DogRace::Rottweiler) || m.HasDogRace(DogRace::GermanShepherd) ||
                  m.HasDogRace(DogRace::Husky))) {
    // The second and third training count only on top of the first: all three add 30 + 20 + 25 =
    // 75, while a dog of these races without the first adds 15.
    if (m.HasPerk(Perk::TrainingI)) {
      odds += kTrainedDogOdds;
      if (m.HasPerk(Perk::TrainingII)) odds += kTrainingIIOdds;
      if (m.HasPerk(Perk::TrainingIII)) odds += kTrainingIIIOdds;
    } else {
      odds += kDogOdds;
    }
  }
  if (game.settings.itemQuantity == kPlentifulItems) odds += kPlentifulItemsOdds;
  return odds;
}

// The next exploring event from its deck, or none while the deck cannot be refilled.
EventId DrawExploringEvent(GameManager& game, const TurnWorkFlags& flags) {
  // The limited deck is used only when the survivors have reached kCharacterMaxLimit and no event
  // has been raised yet.
  const bool room = GetTotalNumberOfPlayerSurvivors(game.world) < kCharacterMaxLimit || flags.eventRaised;
  std::vector<EventId>& deck = room ? game.world.possibleEventsToHappenExploring
                                    : game.world.possibleEventsMaxCharLimitHappenExploring;
  if (deck.empty()) {
    room ? SetPossibleEvents(game.world, game.random)
         : SetPossibleEventsWithMaxCharLimit(game.world, game.random);
  }
  // The drawn event leaves the deck, so it does not come up again from this deal.
  const EventId id = deck.front();
  deck.erase(deck.begin());
  return id;
}

void RaiseExploringEvent(GameManager& game, CharacterGroup& group, int member, EventId id,
                         TurnWorkFlags& flags) {
  RaiseEvent(game, id, group, member, true);
  LookAtPlace(game, group.currentPositionCell);
  SelectThisGroup(game, group);
  // Keeps later members from rolling a random event and the camp radio from calling, outside the
  // test modes.
  flags.eventRaised = true;
}

// After a member explored without a find or an event: the quest events that exploring uncovers.
// The lab's vault ends the member's turn.
bool RaiseExploringQuestEvents(GameManager& game, CharacterGroup& group, int member, const Location& place,
                               TurnWorkFlags& flags) {
  const auto kind = static_cast<LocationKind>(Member(group, member).typeOfLocationExploring);
  const auto& area = place.locationAreaExplored;
  if (kind == LocationKind::MilitaryBase && game.quests[QuestSlot::MilitarySafe] == 0 &&
      area[0] + area[1] >= kMilitaryQuestExplored) {
    RaiseExploringEvent(game, group, member, EventId::MilitarySafeFound, flags);
  }
  if (kind == LocationKind::City && game.quests[QuestSlot::CivilianRescue] == 0 &&
      area[1] >= kCityQuestExplored) {
    RaiseExploringEvent(game, group, member, EventId::CommunicationCentreFound, flags);
    ShowQuestUpdateInformation(game);
  }
  if (kind == LocationKind::ResearchCenter && game.quests[QuestSlot::LabVault] == 0 &&
      area[0] >= kResearchQuestExplored) {
    RaiseExploringEvent(game, group, member, EventId::LabVaultFound, flags);
    return true;
  }
  return false;
}

bool Explore(GameManager& game, CharacterGroup& group, int member, Location& place, TurnWorkFlags& flags) {
  CharacterStats& m = Member(group, member);
  const LootZone zone = m.GetLocationZoneType();
  // Counted before the tests below, so this member's visit is already included when the zone is
  // checked for being fully explored and when the quest thresholds are compared.
  IncreaseExploredAreas(game, place, zone);
  if (!m.IsAExploringLocationArea()) return true;
  const bool done = IsAlreadyExplored(place, zone);
  // A dog writes no line and goes on: it finds nothing in a spent zone, but may still meet an
  // event.
  if (done && !m.isDog) {
    SetMessageCharacterAlreadyExplored(game, m);
    return true;
  }
  // With odds of 25 the rolls 0 to 25 succeed. The roll comes first in the condition and is drawn
  // even when a full inventory or a spent zone rules out a find, so changing the order would shift
  // the random numbers that follow.
  if (game.random.Range(0, 100) <= LootOdds(game, m) && !group.InventoryIsFull() && !done) {
    GiveItemToGroupAccordingToLocation(game, group, member);
    flags.itemFound = true;
    return true;
  }
  const int r = game.random.Range(0, 200);
  // Three values of the roll, about 1.5 percent, bring an event, provided none has been raised,
  // the inventory has room, it is no brute turn and the place allows one. testForEvents skips all
  // of these conditions.
  const bool eventRoll =
      game.world.testForEvents ||
      ((r == 73 || r == 111 || r == 123) && !flags.eventRaised && !group.InventoryIsFull() &&
       !IsBrutePeriodTurn(game.world) && IsCharacterInPossibleEventLocations(group, member));
  if (eventRoll) {
    const EventId id = DrawExploringEvent(game, flags);
    if (id != EventId::None) {
      RaiseExploringEvent(game, group, member, id, flags);
      return true;
    }
  }
  // A full group stops here, so the quest events below wait until it has room again.
  if (group.InventoryIsFull()) {
    if (!flags.fullInventoryLineWritten) SetMessageInventoryIsFull(game);
    flags.fullInventoryLineWritten = true;
    return false;
  }
  return RaiseExploringQuestEvents(game, group, member, place, flags);
}

}  // namespace

void BeginGroupWork(GameManager& game, CharacterGroup& group, TurnWorkFlags& flags) {
  UpdateIsUnderAttack(game.world);
  if (group.IsPlayerGroup() && group.isControllable &&
      IsSurvivorGroupSurroundedWithZombies(game.world, group))
    game.achievements->SetUnlockAchievement("surrounded");
  // Cleared for each group, so every group may write its own full-inventory line.
  flags.fullInventoryLineWritten = false;
}

bool ExploreLocationArea(GameManager& game, CharacterGroup& group, int memberIndex, TurnWorkFlags& flags) {
  const CharacterStats& m = Member(group, memberIndex);
  Location* place = GetLocationWithThePoint(game.world, group.currentPositionCell);
  const bool explores = m.currentLocationZoneExploring != -1 &&
                        !HasAnyZombieCharacterNextTo(game.world, group) && m.currentJob == Job::Exploring &&
                        m.currentHealth >= 1 && place;
  // A member with no zone (-1), another job, no health, zombies next to the group or no place
  // underfoot does not explore. Only past this test may place be dereferenced.
  if (!explores) {
    RaiseQuestEventsAtRest(game, group, memberIndex, flags);
    return false;
  }
  return Explore(game, group, memberIndex, *place, flags);
}

// The three tests are independent, so one call may act on more than one of them.
void RaiseQuestEventsAtRest(GameManager& game, CharacterGroup& group, int m, TurnWorkFlags& flags) {
  // Matches the exact count only; a group that is not in the camp at that count does not raise the
  // event.
  if (game.quests[QuestSlot::TurnsWaitedForCall] == kCallWaitTurns &&
      IsInLocationPlayerEncampment(game.world, group)) {
    RaiseEvent(game, EventId::RescuePlaneArranged, group, m, true);
    LookAtPlace(game, group.currentPositionCell);
    flags.eventRaised = true;
  }
  if (game.quests[QuestSlot::PlaneHasLeft] == 0 &&
      static_cast<float>(game.quests[QuestSlot::RefuellingTurns]) >= game.world.maxturnsEvacuationFinal1 &&
      IsInLocationAirport(game.world, group)) {
    game.ui.refuelPanel.isShown = false;
    RaiseEvent(game, EventId::PlaneDeparture, group, m, true);
    LookAtPlace(game, group.currentPositionCell);
    flags.eventRaised = true;
  }
  if (game.quests[QuestSlot::CivilianRescue] == 4 &&
      static_cast<float>(game.quests[QuestSlot::ChopperWaitingTurns]) >=
          game.world.maxturnsEvacuationFinal2 &&
      IsInLocationCity(game.world, group)) {
    ShowQuestUpdateInformation(game);
    game.ui.refuelPanel.isShown = false;
    LookAtPlace(game, group.currentPositionCell);
    // The test for a running routine keeps further resting members from starting the landing again
    // while it plays.
    if (Location* city = GetCityLocation(game);
        city && !game.routines.IsRunning(city, "ChopperArriveAnimation")) {
      SetChopperArrive(game, *city);
    }
  }
}

void ListenToCampRadio(GameManager& game, CharacterGroup& group, const TurnWorkFlags& flags) {
  // Also makes sure there is a camp to read, as camp is used below without a null test.
  if (!IsPointPlayerEncampment(game.world, group.currentPositionCell)) return;
  const Location* camp = GetLocationWithThePoint(game.world, group.currentPositionCell);
  const bool test = game.world.isTestForPlaneEvent;
  if (!test && !(camp->isRadioOn && !flags.eventRaised && !IsBrutePeriodTurn(game.world))) return;
  const int r = game.random.Range(0, 100);
  // Rolls 2, 3 and 4 bring the mayday call only until alreadyPlaneEmergencyRadio is set; after
  // that they pass in silence. The test switch raises it regardless of the roll.
  if (((r == 2 || r == 3 || r == 4) && !game.world.alreadyPlaneEmergencyRadio) || test) {
    game.world.alreadyPlaneEmergencyRadio = true;
    RaiseEvent(game, EventId::MaydayCall, group, 0, true);
    game.world.planePlaneCrashTimer = kPlaneCallTimer;
  } else if (r == 0 && GetTotalNumberOfPlayerSurvivors(game.world) < kCharacterMaxLimit) {
    RaiseEvent(game, EventId::RadioDistressCall, group, 0, true);
  }
}

void WorkInGarage(GameManager& game, CharacterGroup& group) {
  if (!IsInLocationPlayerEncampment(game.world, group)) return;
  Location& camp = *GetLocationWithThePoint(game.world, group.currentPositionCell);
  CarScript* car = GetCarPlaceWithThePoint(game.world, camp.myHexPoint);
  if (!camp.GetHasThisBuilding(Building::Garage) || !car) return;
  int repairers = 0;
  for (const CharacterStats& c : group.listOfCharacters) repairers += c.currentJob == Job::Repairing ? 1 : 0;
  // An attack on a camp that has the resources pauses the repair without a line; only missing
  // resources write one.
  if (repairers > 0 && !camp.isUnderAttack && HasResourcesToRepairCar(camp)) {
    if (car->condition < car->GetMaxCondition()) {
      car->Repair(repairers);
      // The cost is one fixed amount a turn, however many repair: three repairers hand 3 to Repair
      // for the same price as one.
      SpendResources(camp, kCarRepairTurnCost);
      if (car->condition >= car->GetMaxCondition()) RemoveCharactersFromRepairingCar(group);
    } else {
      // The car is already whole, so the repairers are released and nothing is spent.
      RemoveCharactersFromRepairingCar(group);
    }
  } else if (repairers > 0 && !HasResourcesToRepairCar(camp)) {
    SetMessageCantRepairCar(game);
  }
  // Charging needs no repairer and goes on during an attack. It comes after the repair, so a car
  // brought above 0 this turn charges at once.
  if (car->IsElectric() && car->condition > 0 && camp.GetHasThisBuilding(Building::SolarPanels))
    car->ChargeBattery();
}

void BuildInCamp(GameManager& game, CharacterGroup& group) {
  if (!IsInLocationPlayerEncampment(game.world, group)) return;
  Location& camp = *GetLocationWithThePoint(game.world, group.currentPositionCell);
  // An attack halts every building site of the camp for the turn.
  if (IsUnderAttack(game.world, camp)) return;
  for (const BuildingEntry& entry : kBuildings) {
    const std::size_t i = Index(entry.building);
    const int work = group.GetNumberOfCharactersBuildBuilding(static_cast<int>(i));
    if (work <= 0) continue;
    // Each builder takes one off the time left: 5 with two builders goes to 3, 1 and -1, so the
    // building is done on the third turn.
    if (camp.isBuildingThisBuilding[i] != 0)
      camp.currentTimesBuildings[i] =
          game.world.hasInstantBuilding ? 0 : camp.currentTimesBuildings[i] - work;
    if (camp.currentTimesBuildings[i] >= 1) continue;
    camp.currentTimesBuildings[i] = kBuildingDone;
    camp.isBuildingThisBuilding[i] = 0;
    // Set before the refresh and the achievement test below, which need to see the new building as
    // standing.
    camp.hasThisBuilding[i] = true;
    RefreshEncampmentBuildings(game, camp);
    if (entry.building == Building::RadioTower) ShowQuestUpdateInformation(game);
    // The builders are released, or they would still count as working on it next turn.
    RemoveAnyCharacterFromThisJob(group, entry.building);
    SetMessageBuildingCompleted(game, static_cast<int>(i));
    SetNotificationConstructionComplete(game, camp);
    // Tested after any finished building, so it does not matter which of the two walls came first.
    if (camp.GetHasThisBuilding(Building::Wall) && camp.GetHasThisBuilding(Building::SpikedWall))
      game.achievements->SetUnlockAchievement("walled");
    camp.constructionEffectStartedAt = game.clock.RealNow().count();
  }
}

void FinishGroupWork(GameManager& game, CharacterGroup& group, TurnWorkFlags& flags) {
  // The garage comes before the building sites, so a garage or solar panels finished this turn
  // begin to serve the car on the next one.
  ListenToCampRadio(game, group, flags);
  WorkInGarage(game, group);
  BuildInCamp(game, group);
}
