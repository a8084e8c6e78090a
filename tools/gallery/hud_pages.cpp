/*
 * Fills parts of the heads-up display by calling the game's own message, notification and event
 * setters on a running game. Each Arrange function takes a driver and the manager of the game it
 * drives, changes the model and then lets a second pass so that the screen can follow. FirstGroup
 * supplies the group that the icons and events are about.
 */
#include "hud_pages.h"

#include <functional>
#include <vector>

#include "model/game_manager.h"
#include "rules/events/event_flow.h"
#include "support/driver.h"
#include "texts/console/camp_lines.h"
#include "texts/console/combat_lines.h"
#include "texts/console/finds_lines.h"
#include "texts/console/health_lines.h"
#include "texts/notifications/notification_setters.h"

namespace gallery {

namespace {

// The list also holds free slots, so these are passed over before the owner is asked for.
CharacterGroup& FirstGroup(GameManager& manager) {
  for (CharacterGroup& group : manager.world.listOfCharacterGroups) {
    if (!group.IsFree() && group.IsPlayerGroup()) return group;
  }
  throw driver::DriverError("the new map has no player group");
}

// Builds a survivor for the messages to name; ArrangeFullConsole puts it in no group of the map.
CharacterStats Survivor(int portrait, const char* name) {
  return CharacterStats::NewGameSurvivor(portrait, name, Profession::Police, 3, 2, 2, 2, 2);
}

}  // namespace

void ArrangeFullConsole(driver::Driver& game, GameManager& manager) {
  const CharacterStats marta = Survivor(2, "Marta");
  const CharacterStats rui = Survivor(5, "Rui");
  // The functions hold references to the locals above, which is sound because they run before this
  // function returns.
  const std::vector<std::function<void()>> lines{
      [&] { SetMessageNotEnoughActionPoints(manager); },
      [&] { SetMessageFoundFruitOnForest(manager); },
      [&] { SetMessageCollectNumberOfWood(manager, 3); },
      [&] { SetMessageCharacterKilled(manager, rui); },
      [&] { SetMessageWasInfected(manager, marta); },
      [&] { SetMessageLowHealth(manager, marta); },
      [&] { SetMessageZombiesKilledByDefence(manager, 4, CampDefence::SpikedWall); },
      [&] { SetMessageZombieBruteTookDamage(manager, 12, CampDefence::ElectricFence); },
      [&] { SetMessageGrabbedSupplies(manager); },
      [&] { SetMessageFarmProducedFood(manager); },
      [&] { SetMessageFoundFirearmOnCar(manager); },
      [&] { SetMessageExploringEventKillZombie(manager, 2, marta); },
      [&] { SetMessageInventoryIsFull(manager); },
      [&] { SetMessageBuildingCompleted(manager, 3); },
      [&] { SetMessageCharacterMaximumStat(manager, marta, 1); },
      [&] { SetMessageItemConsumed(manager, static_cast<int>(ItemId::CannedFood)); },
      [&] { SetMessageYourEncampmentPillage(manager); },
      [&] { SetMessageCarTurnedWreck(manager); },
  };
  // There are 18 writers, so 54 calls go round the list three times in the same order.
  for (int i = 0; i < 54; ++i) lines[static_cast<std::size_t>(i) % lines.size()]();
  game.Seconds(1.0);
}

void ArrangeCrowdedNotifications(driver::Driver& game, GameManager& manager) {
  const CharacterGroup& group = FirstGroup(manager);
  // The seven finds take icons 0 to 6, which makes the infection raised next icon7, the one
  // hovered at the end. A notification put in before it would shift that path.
  for (int kind = 0; kind < 7; ++kind) SetNotificationFoundNewItem(manager, group, "Marta", kind);
  SetNotificationWasInfected(manager, group, "Rui", false, 5);
  SetNotificationHasBecomeAddicted(manager, group, "Marta", 2);
  SetNotificationGroupFoundMilitaryGradeWeapon(manager, group);
  SetNotificationGroupRobbedNPC(manager, group);
  SetNotificationCarTurnedWreck(manager, group);
  SetNotificationZombieAmbush(manager, group);
  SetNotificationZombieInRange(manager, group);
  SetNotificationSupplies(manager, group.currentPositionCell);
  int places = 0;
  for (const Location& place : manager.world.listOfLocations) {
    // At most three places are used, for three icons each; a map with fewer leaves a gap that the
    // loop below fills towards 24.
    if (places++ >= 3) break;
    SetNotificationNewLocationFound(manager, place);
    SetNotificationConstructionComplete(manager, place);
    SetNotificationEncampmentRaided(manager, place);
  }
  for (int kind = 0; manager.notifications.icons.size() < 24 && kind < 7; ++kind) {
    SetNotificationGroupFoundItem(manager, group, kind);
  }
  game.Seconds(1.0);
  // The pointer rests on the bitten survivor's icon, which tells who it is about.
  game.Hover("notifications/icon7");
  game.Seconds(1.0);
}

void ArrangeEvent(driver::Driver& game, GameManager& manager, EventId event) {
  CharacterGroup& group = FirstGroup(manager);
  // The order of the EventId values matters here. Events up to BittenInBody concern one character,
  // so the group and the member's index are stored before the window is set; later ones are given
  // the group directly.
  if (event <= EventId::BittenInBody) {
    manager.event.characterGroupInEvent = group.Handle();
    manager.event.currentCharacterIndexInEvent = 0;
    SetCharacterEventWindow(manager, event);
  } else {
    SetGameEvent(manager, event, group, 0);
  }
  game.Seconds(1.0);
}

}  // namespace gallery
