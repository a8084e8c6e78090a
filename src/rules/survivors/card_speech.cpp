/*
 * Chooses a speaker and a line, then shows the line in a bubble that a timed routine opens and
 * closes. Most lines pass through SetCharacterCardSpeech, which drops them while isRunningASpeech
 * is set; the philosopher and the priest use SayAtOnce, which does not look at that flag. Both
 * ways end in StartBubble, which stores the text and starts the routine.
 */
#include "rules/survivors/card_speech.h"

#include <string>
#include <vector>

#include "engine/time/routine.h"
#include "model/game_manager.h"
#include "rules/survivors/group.h"
#include "rules/world/map_queries.h"

namespace {

// Groups are compared by address, so a copy of the selected group does not count, and with nothing
// selected the answer is false.
bool IsSelected(GameManager& game, const CharacterGroup& group) {
  const CharacterGroup* selected = SelectedPlayerGroup(game);
  return selected == &group;
}

// Entry `at` of the list, or nothing when the list has no such line.
std::string_view Line(const std::vector<std::string>& list, int at) {
  if (at < 0 || at >= static_cast<int>(list.size())) return {};
  return list[static_cast<std::size_t>(at)];
}

std::string_view AnyLine(GameManager& game, const std::vector<std::string>& list) {
  if (list.empty()) return {};
  // The upper bound is excluded: a list of three lines draws 0, 1 or 2.
  return Line(list, game.random.Range(0, static_cast<int>(list.size())));
}

// The bubble: a second's pause, the fade in, the line held, the fade out; its end frees the panel
// for the next line. A newer line on the same card keeps the bubble to itself.
engine::Routine SetSpeechTestInCharacterPosition(GameManager& game, int position, int generation) {
  co_await engine::WaitSeconds{engine::Seconds(kSpeechDelay)};
  // The bubble is looked up again after each wait and its number compared. If this routine began
  // with 4 and a newer line has raised the bubble to 5, it leaves the bubble alone.
  if (SpeechBubble& bubble = game.ui.speech.Bubble(position); bubble.generation == generation) {
    bubble.isShown = true;
    bubble.shownAt = game.clock.GameNow().count();
  }
  co_await engine::WaitSeconds{engine::Seconds(kSpeechFade + kSpeechHold + kSpeechFade)};
  if (SpeechBubble& bubble = game.ui.speech.Bubble(position); bubble.generation == generation)
    bubble.isShown = false;
  game.ui.speech.isRunningASpeech = false;
}

void StartBubble(GameManager& game, int position, std::string_view text) {
  SpeechBubble& bubble = game.ui.speech.Bubble(position);
  // The text is copied because the view may point at a caller's local string, as in
  // SetCharacterRandomTalk, while the bubble stays up long after that call has ended.
  bubble.text = std::string(text);
  const int generation = ++bubble.generation;
  game.routines.Start(&game.ui.speech, SetSpeechTestInCharacterPosition(game, position, generation));
}

// The sermon lines skip the one-at-a-time rule but still need a card and a line.
void SayAtOnce(GameManager& game, int position, std::string_view text) {
  if (position < 0 || position >= kCharacterMaxLimit || text.empty()) return;
  StartBubble(game, position, text);
}

}  // namespace

void SetCharacterCardSpeech(GameManager& game, int position, std::string_view text) {
  CardSpeech& speech = game.ui.speech;
  if (position < 0 || position >= kCharacterMaxLimit || text.empty()) return;
  if (const SpeechBubble* bubble = speech.Find(position); bubble && bubble->isShown) return;
  if (speech.isRunningASpeech) return;
  // Set only after every refusal above, because the routine's end is what clears it: a dropped
  // line starts no routine and would leave the flag standing.
  speech.isRunningASpeech = true;
  StartBubble(game, position, text);
}

bool IsThereCardSpeechDisplaying(const GameManager& game) {
  return game.ui.speech.IsThereCardSpeechDisplaying();
}

void SetPhilosopherSpeech(GameManager& game, int position) {
  SayAtOnce(game, position, AnyLine(game, game.speeches.philosopherSpeeches));
}

void SetPriestSpeech(GameManager& game, int position) {
  SayAtOnce(game, position, AnyLine(game, game.speeches.priestSpeeches));
}

void SetPoliticianSpeech(GameManager& game, int position) {
  SetCharacterCardSpeech(game, position, Line(game.speeches.politicianTalk, 0));
}

void SetPoliticianEatSpeech(GameManager& game, const CharacterGroup& group, int position) {
  if (!IsSelected(game, group)) return;
  // Draws entry 1 or 2; entry 0 belongs to SetPoliticianSpeech.
  SetCharacterCardSpeech(game, position, Line(game.speeches.politicianTalk, game.random.Range(1, 3)));
}

void SetCharacterTalkFoundWeapon(GameManager& game, const CharacterGroup& group, int position) {
  if (!IsSelected(game, group)) return;
  SetCharacterCardSpeech(game, position, AnyLine(game, game.speeches.foundWeapon));
}

void SetCharacterTalkBoom(GameManager& game) {
  const CharacterGroup* group = SelectedPlayerGroup(game);
  if (!group) return;
  SetCharacterCardSpeech(game, group->ReturnRandomAliveCharIndex(game.random),
                         Line(game.speeches.explosionBoom, 0));
}

void SetCharacterRandomTalk(GameManager& game) {
  const CharacterGroup* group = SelectedPlayerGroup(game);
  // Two living members are needed, or the loop below would never find a partner other than the
  // speaker.
  if (!group || group->GetNumberOfAliveCharacters() < 2) return;
  const int speaker = group->ReturnRandomAliveCharIndex(game.random);
  int partner = speaker;
  while (partner == speaker) partner = group->ReturnRandomAliveCharIndex(game.random);
  const std::string& name = group->listOfCharacters[static_cast<std::size_t>(partner)].characterName;
  const int a = game.random.Range(0, 5);
  const std::string_view line = Line(game.speeches.randomChat, a);
  // Stops here so that a missing entry does not put up a bubble holding nothing but the partner's
  // name.
  if (line.empty()) return;
  std::string said;
  // Entries 0 and 2 follow the partner's name, entry 1 comes before it, and entries 3 and 4 do not
  // name anyone. No space is added, so the text must bring its own.
  switch (a) {
    case 0:
    case 2: said = name + std::string(line); break;
    case 1: said = std::string(line) + name; break;
    default: said = std::string(line); break;
  }
  SetCharacterCardSpeech(game, speaker, said);
}

void SayRestInPeace(GameManager& game, int line) {
  const CharacterGroup* group = SelectedPlayerGroup(game);
  if (!group) return;
  const int speaker = group->ReturnRandomAliveCharIndex(game.random);
  const std::vector<std::string>& lines = game.speeches.restInPeace;
  // Any negative number asks for a random line; a number past the end gives an empty line, which
  // is dropped.
  SetCharacterCardSpeech(game, speaker, line >= 0 ? Line(lines, line) : AnyLine(game, lines));
}

void SayHungerLine(GameManager& game) {
  const CharacterGroup* group = SelectedPlayerGroup(game);
  // Tested before the speaker and the line are drawn, so a call that cannot speak uses up no
  // random numbers here.
  if (!group || IsThereCardSpeechDisplaying(game) || !HasCharacterWithHunger(*group)) return;
  const int speaker = GetRandomCharacterWithHunger(*group, game.random);
  if (speaker < 0) return;
  SetCharacterCardSpeech(game, speaker, AnyLine(game, game.speeches.hungerLowSpeech));
}
