// A player group's members from turn to turn: the turn's upkeep in its order, the infection, the
// doctor's bag, the rest in the camp's houses, the words after a turn and the damage of a few
// events.
#pragma once

#include <functional>

#include "engine/hex/hex_point.h"
#include "model/character_group.h"

struct GameManager;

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
