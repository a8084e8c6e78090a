/*
 * Brings the game to the state that one tooltip needs and then rests the pointer on its widget.
 * Rain, guard mode and place help are arranged on their own and return early; the other cases
 * share an opened character card and differ in tab and widget. The place and card paths use the
 * selected group without a check, so a group must be selected beforehand.
 */
#include "tooltip_page.h"

#include "card_page.h"
#include "model/game_manager.h"
#include "rules/locations/exploring_assignment.h"
#include "rules/world/map_queries.h"
#include "rules/world/weather.h"
#include "support/driver.h"

namespace gallery {

namespace {

// The pointer rests long enough for the tooltip to show.
void Rest(driver::Driver& game, const char* path) {
  game.Hover(path);
  game.Seconds(1.0);
}

// Reuses the place on the group's cell or adds one there, which takes both the place's point and
// the cell's flag. Either way its type becomes Town.
void OpenPlace(driver::Driver& game, GameManager& manager) {
  CharacterGroup& group = *manager.world.Group(manager.ui.selectedGroup);
  Location* place = GetLocationWithThePoint(manager.world, group.currentPositionCell);
  if (!place) {
    place = &manager.world.listOfLocations.Add();
    place->myHexPoint = group.currentPositionCell;
    manager.world.Cell(place->myHexPoint)->isLocation = true;
  }
  place->typeOfLocation = LocationKind::Town;
  OpenLocationPanel(manager);
  game.Seconds(0.5);
}

}  // namespace

void ArrangeTooltip(driver::Driver& game, GameManager& manager, TooltipShown shown) {
  if (shown == TooltipShown::Rain) {
    manager.world.weather.currentRainLevel = RainLevel::Medium;
    StartRain(manager, RainLevel::Medium);
    game.Seconds(3.0);
    Rest(game, "hud/turn/day/rain");
    return;
  }
  if (shown == TooltipShown::GuardMode) {
    game.Press("hud/group/guard");  // on guard, as the tooltip then says
    game.Frames(2);
    Rest(game, "hud/group/guard");
    return;
  }
  if (shown == TooltipShown::PlaceHelp) {
    OpenPlace(game, manager);
    Rest(game, "location/help");
    return;
  }
  ArrangeCharacterCard(game, manager);
  CharacterStats& m = manager.world.Group(manager.ui.selectedGroup)->listOfCharacters[0];
  m.hasRightArm = false;  // a loss the stat and body tooltips tell of
  // This needs the first member to have a weapon equipped.
  m.equipmentWeaponItem->SetMod(WeaponMod::Sight);
  switch (shown) {
    case TooltipShown::Stat:
      game.Press("side/card/tabs/info");
      Rest(game, "side/card/info/middle/stats/stat0");
      break;
    case TooltipShown::Body:
      game.Press("side/card/tabs/info");
      Rest(game, "side/card/info/middle/body/rightArmTip");
      break;
    case TooltipShown::Damage:
      game.Press("side/card/tabs/equipment");
      Rest(game, "side/card/equipmentTab/damageRow");
      break;
    case TooltipShown::OfferedPerk:
      // Level 4, without the chemist's perk: every requirement of the virologist is missing.
      Rest(game, "side/card/skills/chooser/choices/choice18");
      break;
    // Only OwnedPerk is left to arrive here, as the other cases have returned or have a label.
    default: Rest(game, "side/card/skills/perkList/owned/perk0"); break;
  }
}

}  // namespace gallery
