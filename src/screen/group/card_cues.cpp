/*
 * Shows what happens to a group member as an animation or a spoken line on that member's card.
 * PlayCardCue tries the cue against each kind that a card can show and reports whether it was one
 * of them, not whether anything became visible. Spoken lines pass by member index to the speech
 * rules; the other kinds go through EffectsFor, which finds the card and sets its clock before an
 * animation starts.
 */
#include "screen/group/card_cues.h"

#include "model/game_manager.h"
#include "rules/survivors/card_speech.h"
#include "rules/turns/previews.h"
#include "screen/group/card_effects.h"
#include "screen/group/group_panel.h"
#include "screen/group/member_card.h"
#include "texts/hud/card_mark_texts.h"

namespace {

// The card of that member, when the group is the selected player group.
CardEffects* EffectsFor(GameManager& game, GroupPanel& panel, GroupHandle handle, int index) {
  const CharacterGroup* group = SelectedPlayerGroup(game);
  if (!group || group->Handle() != handle) return nullptr;
  // The index must fit both the group's present members and the panel's fixed number of cards: in
  // a group of three, index 3 is already refused.
  if (index < 0 || index >= static_cast<int>(group->listOfCharacters.size()) || index >= kCharacterMaxLimit)
    return nullptr;
  CardEffects& effects = panel.Card(index).Effects();
  // An animation starts at the time of the card's last Update, so this must come before it. With a
  // time two seconds old, a mark of 1.5 seconds would be hidden at the next Update.
  effects.Update(game.clock.GameNow().count());
  return &effects;
}

void SetCharacterBlinded(GameManager& game, CardEffects& effects) {
  effects.NoAttackAnimation(GetBlinded(game.language()));
}

void SetCharacterNoAttack(GameManager& game, CardEffects& effects) {
  effects.NoAttackAnimation(GetNoAttack(game.language()));
}

// Fear holds the attack back; otherwise courage doubled it.
void SetCharacterMoodAnimation(GameManager& game, CardEffects& effects, const cue::CardMood& mood) {
  const Language language = game.language();
  // Afraid outranks scared when both are set.
  if (mood.afraid) {
    effects.MoodAnimation(StatusMark::Afraid, GetNoAttack(language));
  } else if (mood.scared) {
    effects.MoodAnimation(StatusMark::Scared, GetNoAttack(language));
  } else {
    effects.MoodAnimation(mood.encouraged ? StatusMark::Encouraged : StatusMark::Confident,
                          GetDoubleDamage(language));
  }
}

}  // namespace

bool PlayCardCue(GameManager& game, GroupPanel& panel, const Cue& cue) {
  if (const auto* speak = std::get_if<cue::Speak>(&cue)) {
    const CharacterGroup* group = SelectedPlayerGroup(game);
    if (group && group->Handle() == speak->group)
      SetCharacterCardSpeech(game, speak->memberIndex, speak->line);
  } else if (const auto* mood = std::get_if<cue::CardMood>(&cue)) {
    CardEffects* effects = EffectsFor(game, panel, mood->group, mood->memberIndex);
    if (!effects) return true;
    // Blinded is tested before noAttack, and either one leaves the mood flags unread.
    if (mood->blinded) {
      SetCharacterBlinded(game, *effects);
    } else if (mood->noAttack) {
      SetCharacterNoAttack(game, *effects);
    } else {
      SetCharacterMoodAnimation(game, *effects, *mood);
    }
  } else if (const auto* flash = std::get_if<cue::Flash>(&cue)) {
    if (CardEffects* effects = EffectsFor(game, panel, flash->group, flash->memberIndex))
      effects->SetHealthEffectDisplay();
  } else if (const auto* morale = std::get_if<cue::MoraleMark>(&cue)) {
    if (CardEffects* effects = EffectsFor(game, panel, morale->group, morale->memberIndex))
      effects->SetMoraleDisplay(morale->rising);
  } else if (const auto* hit = std::get_if<cue::CardHit>(&cue)) {
    if (CardEffects* effects = EffectsFor(game, panel, hit->group, hit->memberIndex))
      effects->SetHitValuesAnimation(hit->damage);
  } else {
    // Only a cue of another kind ends here; a card cue without a card to show it still counts as
    // handled.
    return false;
  }
  return true;
}
