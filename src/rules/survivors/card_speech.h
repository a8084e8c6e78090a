// The lines that the members of the selected player group say in bubbles over their cards:
// one line at a time, each shown for about ten seconds, and who says which line.
#pragma once

#include <string_view>

struct GameManager;
struct CharacterGroup;

// `position` is a card index, which is the member's index in the selected group; -1 names no
// one. A line that arrives while another runs, or for a card whose bubble shows, is dropped.
void SetCharacterCardSpeech(GameManager& game, int position, std::string_view text);
bool IsThereCardSpeechDisplaying(const GameManager& game);

// The philosopher's and the priest's lines are said at once, whatever else is being said.
void SetPhilosopherSpeech(GameManager& game, int position);
void SetPriestSpeech(GameManager& game, int position);
void SetPoliticianSpeech(GameManager& game, int position);

// These speak only for a member of the selected group.
void SetPoliticianEatSpeech(GameManager& game, const CharacterGroup& group, int position);
void SetCharacterTalkFoundWeapon(GameManager& game, const CharacterGroup& group, int position);

// A random living member of the selected group remarks on a blast.
void SetCharacterTalkBoom(GameManager& game);
// Two living members of the selected group chat.
void SetCharacterRandomTalk(GameManager& game);
// A random living member of the selected group mourns: that line, or a random one for -1.
void SayRestInPeace(GameManager& game, int line = -1);
// A starving member of the selected group asks for food, when a member is hungry and no bubble shows.
void SayHungerLine(GameManager& game);
