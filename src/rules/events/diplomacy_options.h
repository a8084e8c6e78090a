// The player's options in a talk: trades, a gift, and the three demands that rob a gang under
// threat, with the chance that numbers give, the loot, the gang's answer and what it costs.
#pragma once

#include <vector>

#include "model/gang_state.h"

struct CharacterGroup;
struct GameManager;

void ChooseDiplomacyOption(GameManager& game, DiplomacyOption option);
// 9, 6, 3 or 0: how far the player group's living members outnumber the gang's members.
int ValueOfChanceOfRobbing(const CharacterGroup& player, const CharacterGroup& gang);

// The loot of a successful demand, for the talking group.
void PlayerGetResourcesFromNPC(GameManager& game, CharacterGroup& player);
void PlayerGetSuppliesFromNPC(GameManager& game, CharacterGroup& player);
void PlayerGetANewSurvivorFromNPC(GameManager& game, CharacterGroup& player);

// The inventory of the talking group is shown to choose a gift.
void RefreshDiplomaticOfferPanel(GameManager& game);
// The gift of the items at these inventory positions; only while the gift is on offer and the
// inventory shown is the talking group's. A position named twice is given once.
void PressOfferSelectedItems(GameManager& game, const std::vector<int>& positions);
