/*
 * Stages a picture of the group panel in which the first member speaks while the other three show
 * marks. It takes the first live player group, fills it up to four members, selects it, starts the
 * speech and then pushes cues for members 1 to 3. Game time runs between these steps.
 */
#include "speech_page.h"

#include "model/game_manager.h"
#include "rules/survivors/card_speech.h"
#include "support/driver.h"

namespace gallery {

namespace {

CharacterGroup* FirstPlayerGroup(GameManager& manager) {
  for (CharacterGroup& group : manager.world.listOfCharacterGroups) {
    if (!group.IsFree() && group.IsPlayerGroup()) return &group;
  }
  return nullptr;
}

}  // namespace

void ArrangeCardSpeech(driver::Driver& game, GameManager& manager) {
  CharacterGroup* group = FirstPlayerGroup(manager);
  // Without a player group the page stays as it was; nothing is thrown.
  if (!group) return;
  while (group->listOfCharacters.size() < 4) group->listOfCharacters.push_back(group->listOfCharacters[0]);
  manager.ui.selectedGroup = group->Handle();
  game.Seconds(0.3);
  SetPhilosopherSpeech(manager, 0);
  game.Seconds(1.0);
  const GroupHandle h = group->Handle();
  manager.cues.Push(cue::CardMood{.group = h, .memberIndex = 1, .encouraged = true});
  manager.cues.Push(cue::MoraleMark{.group = h, .memberIndex = 1, .rising = true});
  manager.cues.Push(cue::CardMood{.group = h, .memberIndex = 2, .noAttack = true});
  manager.cues.Push(cue::CardHit{.group = h, .memberIndex = 2, .damage = 3});
  manager.cues.Push(cue::Flash{.group = h, .memberIndex = 3});
  manager.cues.Push(cue::MoraleMark{.group = h, .memberIndex = 3, .rising = false});
  manager.cues.Push(cue::CardHit{.group = h, .memberIndex = 3, .damage = 5});
  game.Seconds(0.4);
}

}  // namespace gallery
