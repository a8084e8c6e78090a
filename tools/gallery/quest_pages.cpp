/*
 * Builds the gallery pages for quest events, aircraft flights, a falling crate, the quest panels
 * and an ending. Building the list touches no game: each page holds a closure that does its work
 * only when arrange is called with a driver. Every closure first calls QuestMap to get a prepared
 * map, then writes quest and world state straight into the GameManager, and most then run frames
 * or seconds so the screen catches up. Setup that can't be completed throws DriverError instead of
 * leaving a wrong picture. WithQuestPages appends the result to a list the caller already has.
 */
#include "quest_pages.h"

#include <string>

#include "engine/hex/hex_layout.h"
#include "hud_pages.h"
#include "model/game_manager.h"
#include "model/perk.h"
#include "rules/events/endings.h"
#include "rules/events/event_flow.h"
#include "rules/events/quests.h"
#include "rules/events/supply_crates.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/exploring_assignment.h"
#include "rules/locations/jobs.h"
#include "rules/turns/group_moves.h"
#include "rules/world/intro_cover.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/map_queries.h"
#include "rules/world/tutorial.h"
#include "screen/game_screen.h"
#include "screen/map/map_camera.h"
#include "support/driver.h"
#include "support/map_world.h"

namespace gallery {
namespace {

// One page is made per entry, in this order. The page name comes from the event's numeric value,
// so a repeated entry would give two pages the same name.
constexpr EventId kQuestEvents[] = {
    EventId::MaydayCall,
    EventId::PlaneCrashCargo,
    EventId::SatelliteTower,
    EventId::PlaneCrashSurvivor,
    EventId::PlaneCrashSearch,
    EventId::PlaneZombieCrash,
    EventId::PlaneSurvivedCrash,
    EventId::ChopperZombieCrash,
    EventId::ChopperSurvivedCrash,
    EventId::MilitarySafeFound,
    EventId::MilitarySafeLater,
    EventId::LabVaultFound,
    EventId::LabVaultLater,
    EventId::MilitaryContact,
    EventId::RescuesCanceled,
    EventId::RescueRequested,
    EventId::EndOfTransmission,
    EventId::DontWasteMyTime,
    EventId::RescuePlaneArranged,
    EventId::PlaneLanded,
    EventId::StartRefueling,
    EventId::PlaneDeparture,
    EventId::CommunicationCentreFound,
    EventId::CommunicationCentreLater,
    EventId::OneChopperLeft,
    EventId::ResearchDeal,
    EventId::HaveResearchInformation,
    EventId::ChopperDispatched,
    EventId::ChopperBoarding,
};

// Loads the gameplay screen and readies its map for a page. The returned reference belongs to the
// driver's current screen, so it is good only while that screen stays loaded.
GameScreen& QuestMap(driver::Driver& game) {
  game.App().LoadScreen("gameplay");
  if (!game.RunUntilScreen("gameplay", 2)) throw driver::DriverError("the game screen never came");
  // The pointer form of the cast gives null on a mismatch, so a screen of another type is reported
  // by the check below rather than by std::bad_cast.
  auto* screen = dynamic_cast<GameScreen*>(&game.Screen());
  if (!screen) throw driver::DriverError("\"gameplay\" is not the game screen");
  GameManager& g = screen->Game();
  test::StartFirstGroup(g);
  DisableTutorial(g);
  LiftIntroCurtain(g);
  RemoveFog(g.world);
  // A Virologist, so that the answers that ask for one are live.
  CharacterGroup& group = *g.world.Group(g.ui.selectedGroup);
  group.listOfCharacters[0].perks.push_back(ToInt(Perk::VirologistExpert));
  return *screen;
}

// Returns the first match in list order, by reference into the world's own list, so callers can
// change the place directly. Adding to or removing from that list may invalidate it.
Location& PlaceOf(GameManager& g, LocationKind kind) {
  for (Location& place : g.world.listOfLocations) {
    if (place.typeOfLocation == kind) return place;
  }
  throw driver::DriverError("the map has no such place");
}

// The group stands on the place and the view on both.
void GoTo(GameScreen& screen, const Location& place) {
  GameManager& g = screen.Game();
  CharacterGroup& group = *g.world.Group(g.ui.selectedGroup);
  MoveGroup(g.world, group, place.myHexPoint);
  // The destination is set to the same hex, so the group has no older target left to walk to.
  group.currentPositionToGo = place.myHexPoint;
  const auto at = engine::HexToWorld(place.myHexPoint);
  screen.Camera().CentreOn({at.x, at.y + 60});
  // The camera's target gets the same point as the camera itself, so the two don't disagree about
  // where the view belongs.
  g.ui.cameraTarget = {at.x, at.y + 60};
}

// Uses the enumerator's value, so renumbering EventId renames the pages.
std::string Number(EventId id) { return std::to_string(static_cast<int>(id)); }

Page QuestEventPage(EventId id) {
  // The id is captured by value because the closure runs after this function has returned.
  return {"quest_event_" + Number(id), [id](driver::Driver& game) {
            GameScreen& screen = QuestMap(game);
            ArrangeEvent(game, screen.Game(), id);
          }};
}

// A flight seen this far into it.
Page FlightPage(const char* name, bool plane, Flight flight, double secondsIn) {
  // The plane uses the first Airport and its own quest slot, the chopper the first City and
  // another. Both then share the steps that set the flight.
  return {name, [=](driver::Driver& game) {
            GameScreen& screen = QuestMap(game);
            GameManager& g = screen.Game();
            Location& place = PlaceOf(g, plane ? LocationKind::Airport : LocationKind::City);
            GoTo(screen, place);
            if (plane) {
              place.locationActionPercentage = 100;
              g.quests[QuestSlot::RescuePlane] = 3;
              SetStartMilitaryEndingEvent(g, 20);
            } else {
              g.quests[QuestSlot::CivilianRescue] = 4;
              SetStartCivilianEndingEvent(g, 20);
            }
            AircraftState& aircraft = plane ? g.quests.plane : g.quests.chopper;
            game.Seconds(0.5);
            // Set after the half second has run, so these values replace whatever the ending event
            // and those frames left in the aircraft.
            aircraft.flight = flight;
            // Backdates the start: with the clock at 10 and secondsIn at 2.5, startedAt becomes
            // 7.5, and the flight appears 2.5 seconds old. Zero means it has just begun.
            aircraft.startedAt = g.clock.RealNow().count() - secondsIn;
            game.Frames(2);
          }};
}

// The information panel's objectives page, opened from the heads-up button, with a quest chosen.
Page ObjectivesPage(const char* name, int quest) {
  // The camp, its items and the quest slots are all written before the panel is opened through its
  // buttons. The quest number only picks which entry is pressed: 1 presses "quest1".
  return {name, [quest](driver::Driver& game) {
            GameScreen& screen = QuestMap(game);
            GameManager& g = screen.Game();
            CharacterGroup& group = *g.world.Group(g.ui.selectedGroup);
            Location& camp = SetEncampment(g, group.currentPositionCell);
            camp.hasThisBuilding[Index(Building::RadioTower)] = true;
            for (int i = 0; i < 3; ++i) camp.itemsInInventory.emplace_back(ItemId::AdvancedSatelliteDish);
            camp.itemsInInventory.emplace_back(ItemId::MilitaryRadioCodes);
            g.quests[QuestSlot::MilitaryRadioContact] = 0;
            PlaceOf(g, LocationKind::City).locationAreaExplored[1] = 20;
            g.quests[QuestSlot::CivilianRescue] = 4;
            g.quests[QuestSlot::LabVault] = 2;
            g.quests[QuestSlot::ChopperWaitingTurns] = 12;
            DisableTutorial(g);
            game.Frames(2);
            game.Press("hud/hudButtons/corner/information");
            game.Press("information/objectivesPage/quests/quest" + std::to_string(quest));
            game.Frames(2);
          }};
}

}  // namespace

std::vector<Page> QuestPages() {
  std::vector<Page> pages;
  for (const EventId id : kQuestEvents) pages.push_back(QuestEventPage(id));
  pages.push_back(FlightPage("map_plane_landing", true, Flight::Landing, 2.5));
  pages.push_back(FlightPage("map_plane_refuelling", true, Flight::Landed, 0));
  pages.push_back(FlightPage("map_plane_leaving", true, Flight::Departing, 4));
  pages.push_back(FlightPage("map_chopper_landing", false, Flight::Landing, 2));
  pages.push_back(FlightPage("map_chopper_landed", false, Flight::Landed, 0));
  pages.push_back({"map_crate_falling", [](driver::Driver& game) {
                     GameScreen& screen = QuestMap(game);
                     GameManager& g = screen.Game();
                     const auto cell = ChooseSupplyCrateCell(g);
                     // The cell may be absent, so this check must come before the dereferences
                     // below.
                     if (!cell) throw driver::DriverError("no cell for a crate");
                     SetSupplyCrateFalling(g, *g.world.Cell(*cell));
                     const auto at = engine::HexToWorld(*cell);
                     screen.Camera().CentreOn({at.x, at.y + 120});
                     // Time runs on after the fall starts, so the picture shows the crate 1.6
                     // seconds into it.
                     game.Seconds(1.6);
                   }});
  pages.push_back({"location_panel_quest", [](driver::Driver& game) {
                     GameScreen& screen = QuestMap(game);
                     GameManager& g = screen.Game();
                     GoTo(screen, PlaceOf(g, LocationKind::Airport));
                     g.quests[QuestSlot::RescuePlane] = 2;
                     g.quests.plane.flight = Flight::Landed;
                     // Opened last, once the group is at the airport and the quest and plane are
                     // set, so the panel opens on the finished state.
                     OpenLocationPanel(g);
                     game.Seconds(0.5);
                   }});
  pages.push_back(ObjectivesPage("quest_objectives_military", 0));
  pages.push_back(ObjectivesPage("quest_objectives_civilian", 1));
  pages.push_back({"ending-plane", [](driver::Driver& game) {
                     GameScreen& screen = QuestMap(game);
                     SetFinal1Ending(screen.Game());
                     game.Seconds(4.0);
                   }});
  return pages;
}

// Takes the list by value and returns it with the quest pages at the end, existing entries keeping
// their order. The temporary from QuestPages lives for the whole loop, so its pages can be moved
// out.
std::vector<Page> WithQuestPages(std::vector<Page> pages) {
  for (Page& page : QuestPages()) pages.push_back(std::move(page));
  return pages;
}

}  // namespace gallery
