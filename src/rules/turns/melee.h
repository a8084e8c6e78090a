// A player group's melee attack on a horde next to it, the members' roll that also serves a
// group fighting back, and the small member operations that every attack uses.
#pragma once

#include <string>

#include "engine/time/routine.h"
#include "model/cues.h"

struct CharacterGroup;
struct CharacterStats;
struct GameManager;

// One action point; every enabled living member strikes, then the horde strikes back once.
void AttackCharacterGroupZombie(GameManager& game, CharacterGroup& group, CharacterGroup& horde);
// The members' blows: the damage dealt against a screamer, brute or puker, else the zombies
// killed. A group that fights back clears frontCharacterDidNotHadAmmo once it has struck.
int SetSurvivorAttackZombie(GameManager& game, CharacterGroup& group, CharacterGroup& horde);
// A member's rolled value after its mood (resting, fear, blindness hold the blow back: 0 and
// false), the watch bonus, the doublings and the rain; the card shows the mood.
bool ModifyMemberAttack(GameManager& game, CharacterGroup& group, int index, int& value);
struct ZombieTally {
  int damage = 0;
  int kills = 0;
};
// One member's blow on the horde's front: a value under 6 only wounds it, a greater one kills
// zombie after zombie while it lasts. Kills earn the member experience.
void StrikeHorde(CharacterGroup& horde, CharacterStats& attacker, int value, ZombieTally& tally);
// One member's roll before the modifiers; a firearm without ammunition strikes bare-handed.
int GetAttackFromCharacterList(GameManager& game, CharacterGroup& group, int index);

bool IsAFirearmAttack(const CharacterGroup& group, int index);
bool HasAtLeastOneAmmo(const CharacterGroup& group);
// Takes one shot off the first ammunition stack and drops one emptied stack.
void Remove1Ammo(CharacterGroup& group);
bool CharacterIsFullPolice(const CharacterStats& member);
bool CharacterIsFullMilitary(const CharacterStats& member);

// The index of a uniformly chosen living member, -1 when none lives.
int ReturnRandomAliveCharIndex(GameManager& game, const CharacterGroup& group);

// One member struck: low-health and death lines, the death's sound and morale.
void GetHitCharacter(GameManager& game, CharacterGroup& group, int memberIndex, int damage);

// The sound of a blow by hand: a dog's bite, the knife, axe, katana or guitar, else bare hands.
std::string SetMeleeWeaponSound(GameManager& game, const CharacterStats& member);

// The blow animation, with the sound of a blow by hand: the group cannot act until it ends.
engine::Routine SurvivorBlow(GameManager& game, GroupHandle group, GroupHandle target, cue::BlowKind kind,
                             bool facingLeft, bool isSilenced);
