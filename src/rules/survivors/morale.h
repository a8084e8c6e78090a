// Morale and healing of a group's members, with the psychologist's relief, and what their
// cards show of it.
#pragma once

struct CharacterGroup;
struct GameManager;

// A change for every living member; a living psychologist raises a loss by 2.
void SetMorale(GameManager& game, CharacterGroup& group, int moraleValue);
// A change for one member, alive or not, with the same relief.
void SetMorale(GameManager& game, CharacterGroup& group, int moraleValue, int numberOfCharacter);
// Morale from the camp's houses, up to maxMorale.
void SetMoraleFromHouses(GameManager& game, CharacterGroup& group, int moraleValue, int numberOfCharacter,
                         int maxMorale);
void RestoreHP(GameManager& game, CharacterGroup& group, int characterNumber, int hpToRestore);
// The member's card glows red a moment, when the group is the selected one: health came back.
void SetHealthEffectOnThisChar(GameManager& game, const CharacterGroup& group, int position);
// Every living member.
void RestoreHP(GameManager& game, CharacterGroup& group, int hpToRestore);
