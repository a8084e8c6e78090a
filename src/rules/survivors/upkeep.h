// A player group's members from turn to turn: feeding and the use of food and medicine, morale
// with the psychologist's relief, healing, the infection, the doctor's bag, wood cutting, the
// small incidents of exploring and the damage of a few events.
#pragma once

#include <functional>

#include "engine/hex/hex_point.h"
#include "model/character_group.h"

struct GameManager;

// The hunger at or below which a member with automatic feeding eats, by the setting 0..2; -1
// (never) for another setting.
int AutoFeedThreshold(int autoFeedTrigger);

// One of the four eating sounds, the last one seldom.
void PlayRandomEatSound(GameManager& game);
// The sound of an item used from the inventory, by its id: the kits, the injections, the pills
// and the foods; any other item is silent.
void SetConsumeItemSound(GameManager& game, ItemId indexOfConsumedItem);

// Feeds a living member with automatic feeding who is hungry enough: the first food of the
// place it stands on, else of the inventory. A dead member never eats.
void CheckIfPersonNeedsToBeFeed(GameManager& game, CharacterGroup& group, int charNumber);
// The politician's meal, whatever its hunger.
void MakePoliticianEat(GameManager& game, CharacterGroup& group, int charNumber);
// Applies an item, already taken out of the inventory, to a member.
void ConsumeItem(GameManager& game, CharacterGroup& group, int characterConsuming, ItemId id);

// A change for every living member; a living psychologist raises a loss by 2.
void SetMorale(GameManager& game, CharacterGroup& group, int moraleValue);
// A change for one member, alive or not, with the same relief.
void SetMorale(GameManager& game, CharacterGroup& group, int moraleValue, int numberOfCharacter);
// Morale from the camp's houses, up to maxMorale.
void SetMoraleFromHouses(GameManager& game, CharacterGroup& group, int moraleValue, int numberOfCharacter,
                         int maxMorale);
void RestoreHP(GameManager& game, CharacterGroup& group, int characterNumber, int hpToRestore);
// Every living member.
void RestoreHP(GameManager& game, CharacterGroup& group, int hpToRestore);

// A member who has turned rises as a horde of one on a free cell next to its group; the turn's
// rules, which own the spawns, hand it in.
using RiseAsZombie = std::function<void(GameManager&, engine::HexPoint cell)>;

// The infection, the member's turn and the doctor's bag, for every member in order.
void RefreshCharacterStatsAfterNextTurn(GameManager& game, CharacterGroup& group,
                                        const RiseAsZombie& riseAsZombie = {});
// A member's equipment into the inventory, slot by slot while there is room.
void SendEquipedItemsToInventory(CharacterGroup& group, CharacterStats& member);
// Body part 0 head, 1 torso, 2 left arm, 3 right arm, 4 left leg, 5 right leg.
void InfectCharacter(GameManager& game, CharacterGroup& group, int charNumber, int charPart);

// Nobody dies of it: a member above 1 health loses 1 up to its health less 1.
void GetHitAfterPlaneCrash(GameManager& game, CharacterGroup& group);
// 1 or 2 damage to one member, dead or alive, taken only when its health is above it.
void CharactersTakeRandomDamage(GameManager& game, CharacterGroup& group);
// Five members or more holding the Rock Guitar.
bool CheckForRockstar(const CharacterGroup& group);

// Cutting wood on the group's forest cell.
void SetCollectingWood(GameManager& game, CharacterGroup& group);
// One turn of cutting: each member who is not a dog cuts a Wood on a draw of one in three.
void CollectWoodAccordingToNumberOfCharacters(GameManager& game, CharacterGroup& group);
// The member stops its job and its exploring.
void LeaveJob(CharacterStats& member);
// Every job of the group stops, and with them the wood cutting.
void RemoveAnyCharacterJob(CharacterGroup& group);

// A small incident for one of the living exploring members.
void SetRandomExploringMessageEvent(GameManager& game, CharacterGroup& group);

// What a member's work at the place told the upkeep.
struct MemberWorkDone {
  // Anything found or an event raised in the turn so far, over every group; while that holds no
  // politician or exploring incident speaks up.
  bool findOrEvent = false;
  // The member's turn ended at the place (a runway, an area with nothing left): no politician.
  bool memberDone = false;
};

// A member's work at the place under the group, handed in by the turn (which knows the places).
using MemberWork = std::function<MemberWorkDone(int memberIndex)>;

// One turn of a player group's upkeep, in the turn's order: wood, then for each member the
// feeding, the work experience, the hunger, its work at the place and the politician, then an
// exploring incident and the rest in the camp's houses.
void UpkeepPlayerGroup(GameManager& game, CharacterGroup& group, const MemberWork& memberWork);

// The end of a turn for the selected player group with no enemy within 2 cells: one time in a
// hundred its priest speaks and heals the living by 1, else its philosopher speaks and lifts
// morale by 1, else its politician speaks.
void SpeakAfterTurn(GameManager& game);
