// Raising the notification icons: each setter takes a free icon, writes its tooltip in the
// current language and points it at the group, place or cell it is about. The item-found setters
// also count the find over every game.
#pragma once

#include <string_view>

#include "engine/hex/hex_point.h"

struct CharacterGroup;
struct GameManager;
struct Item;
struct Location;
struct Notification;
struct TempLocation;

// Item categories of a find: 0 melee weapon, 1 clothing, 2 accessory, 3 consumable, 4 resource,
// 5 food, 6 firearm (a military-grade weapon when the whole group finds it).

// `characterID` is the survivor's portrait, shown on the icon.
void SetNotificationWasInfected(GameManager& game, const CharacterGroup& characterGroup,
                                std::string_view characterName, bool isFemale, int characterID);
void SetNotificationFoundNewItem(GameManager& game, const CharacterGroup& characterGroup,
                                 std::string_view characterName, int typeOfItem);
void SetNotificationGroupFoundItem(GameManager& game, const CharacterGroup& characterGroup, int typeOfItem);
void SetNotificationGroupFoundMilitaryGradeWeapon(GameManager& game, const CharacterGroup& characterGroup);
// Plays the notification sound first.
void SetNotificationItemCraft(GameManager& game, const Item& item, const Location& location);
void SetNotificationConstructionComplete(GameManager& game, const Location& location);
void SetNotificationNewLocationFound(GameManager& game, const Location& thisLocation);
void SetNotificationNewTempLocationQuest(GameManager& game, const TempLocation& thisLocation);
void SetNotificationOnPlaneCrash(GameManager& game, const TempLocation& thisLocation);
void SetNotificationOnChopperCrash(GameManager& game, const TempLocation& thisLocation);
void SetNotificationEncampmentRaided(GameManager& game, const Location& thisLocation);
void SetNotificationGroupRobbedNPC(GameManager& game, const CharacterGroup& characterGroup);
void SetNotificationSupplies(GameManager& game, engine::HexPoint cell);
void SetNotificationCarTurnedWreck(GameManager& game, const CharacterGroup& characterGroup);
void SetNotificationHasBecomeAddicted(GameManager& game, const CharacterGroup& characterGroup,
                                      std::string_view characterName, int characterID);
void SetNotificationZombieAmbush(GameManager& game, const CharacterGroup& characterGroup);
// The player group standing in the camp whose motion sensors saw the zombies.
void SetNotificationZombieInRange(GameManager& game, const CharacterGroup& characterGroup);

// Where the camera goes for an icon: where its target stands now, or where it stood when the
// notification was raised once the target has gone (a razed camp, a token handed to another group).
engine::HexPoint NotificationTargetCell(const GameManager& game, const Notification& notification);
// A press on icon `index`: the primary button moves the camera to its target first (the screen
// does that with the cell returned); every button dismisses it. Returns the target's cell.
engine::HexPoint PressNotification(GameManager& game, std::size_t index);
