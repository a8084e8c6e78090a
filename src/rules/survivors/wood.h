// Cutting wood on a forest cell, and the jobs a member leaves for it or for a walk.
#pragma once

struct CharacterGroup;
struct CharacterStats;
struct GameManager;

// Cutting wood on the group's forest cell.
void SetCollectingWood(GameManager& game, CharacterGroup& group);
// One turn of cutting: each member who is not a dog cuts a Wood on a draw of one in three.
void CollectWoodAccordingToNumberOfCharacters(GameManager& game, CharacterGroup& group);
// The member stops its job and its exploring.
void LeaveJob(CharacterStats& member);
// Every job of the group stops, and with them the wood cutting.
void RemoveAnyCharacterJob(CharacterGroup& group);
