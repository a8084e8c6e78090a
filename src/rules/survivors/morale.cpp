/*
 * Applies morale changes and healing to a group's members and queues the matching card effects. A
 * morale change first passes through the psychologist's relief, except the one from houses, which
 * is capped instead. Effects are pushed to the game's cue queue only while the group is the
 * selected one; the stats change either way.
 */
#include "rules/survivors/morale.h"

#include <algorithm>

#include "model/game_manager.h"
#include "texts/console/health_lines.h"

namespace {

constexpr int kPsychologistRelief = 2;

// Only losses are eased, and only with a living psychologist: -5 becomes -3, while gains and 0
// pass through with no message.
int WithPsychologist(GameManager& game, const CharacterGroup& group, int moraleValue) {
  if (moraleValue >= 0 || !group.HasAliveProfession(Profession::Psychologist)) return moraleValue;
  SetMessagePsychologistIntervene(game);
  return moraleValue + kPsychologistRelief;
}

void SetMoraleLevelOnThisChar(GameManager& game, const CharacterGroup& group, int position, bool rising) {
  game.cues.Push(cue::MoraleMark{.group = group.Handle(), .memberIndex = position, .rising = rising});
}

}  // namespace

void SetMorale(GameManager& game, CharacterGroup& group, int moraleValue) {
  // Done once before the loop, so the message appears once and all living members get the same
  // amount.
  moraleValue = WithPsychologist(game, group, moraleValue);
  const bool selected = game.ui.IsSelected(group.Handle());
  for (int i = 0; i < static_cast<int>(group.listOfCharacters.size()); ++i) {
    CharacterStats& c = group.listOfCharacters[static_cast<std::size_t>(i)];
    if (!c.IsAlive()) continue;
    c.SetMorale(moraleValue);
    if (selected) SetMoraleLevelOnThisChar(game, group, i, moraleValue > 0);
  }
}

void SetMorale(GameManager& game, CharacterGroup& group, int moraleValue, int numberOfCharacter) {
  CharacterStats* member = group.MemberAt(numberOfCharacter);
  // Leaves before the relief, so a position without a member triggers no psychologist message.
  if (!member) return;
  moraleValue = WithPsychologist(game, group, moraleValue);
  member->SetMorale(moraleValue);
  if (moraleValue != 0 && game.ui.IsSelected(group.Handle()))
    SetMoraleLevelOnThisChar(game, group, numberOfCharacter, moraleValue > 0);
}

void SetMoraleFromHouses(GameManager& game, CharacterGroup& group, int moraleValue, int numberOfCharacter,
                         int maxMorale) {
  CharacterStats* member = group.MemberAt(numberOfCharacter);
  // Without the cap test, a member already above maxMorale would get a negative change below and
  // lose morale.
  if (!member || member->morale >= maxMorale) return;
  // Adds only what still fits: at morale 45 with a maximum of 50, a gain of 10 becomes 5.
  member->SetMorale(std::min(moraleValue, maxMorale - member->morale));
  if (game.ui.IsSelected(group.Handle())) SetMoraleLevelOnThisChar(game, group, numberOfCharacter, true);
}

void RestoreHP(GameManager& game, CharacterGroup& group, int characterNumber, int hpToRestore) {
  CharacterStats* member = group.MemberAt(characterNumber);
  if (!member) return;
  if (member->IsAlive()) member->RestoreHP(hpToRestore);
  SetHealthEffectOnThisChar(game, group, characterNumber);
}

void SetHealthEffectOnThisChar(GameManager& game, const CharacterGroup& group, int position) {
  if (game.ui.IsSelected(group.Handle())) game.cues.Push(cue::Flash{group.Handle(), position});
}

void RestoreHP(GameManager& game, CharacterGroup& group, int hpToRestore) {
  for (int i = 0; i < static_cast<int>(group.listOfCharacters.size()); ++i) {
    // Calls the single-member overload, so each healed member gets its own card flash.
    if (group.listOfCharacters[static_cast<std::size_t>(i)].IsAlive()) RestoreHP(game, group, i, hpToRestore);
  }
}
