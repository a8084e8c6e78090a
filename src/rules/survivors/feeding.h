// Eating, and the use of food and medicine on a member: the automatic feeding, the politician's
// meal and the sounds of what is used.
#pragma once

#include "model/item_id.h"

struct CharacterGroup;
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
// Asks, over the character card of the member who used the Z virus, where to inject it.
void OpenInjectZVirusPanel(GameManager& game, const CharacterGroup& group, int member);
// Applies an item, already taken out of the inventory, to a member.
void ConsumeItem(GameManager& game, CharacterGroup& group, int characterConsuming, ItemId id);
