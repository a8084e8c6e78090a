/*
 * Keeps unattended turns moving by writing health, hunger and infection straight into controllable
 * groups, and by pressing the rules' own handlers for panels flagged open.
 */
#include "turn_play.h"

#include "model/game_manager.h"
#include "rules/events/diplomacy_talk.h"
#include "rules/events/event_flow.h"
#include "rules/turns/question.h"

namespace bench {

void KeepPlayerAlive(GameManager& game) {
  for (CharacterGroup& g : game.world.listOfCharacterGroups) {
    if (!g.isControllable) continue;
    for (CharacterStats& m : g.listOfCharacters) {
      m.currentHealth = m.maxHealth;
      m.hungryLevel = kMaxHunger;
      m.infectedInTheHead = m.infectedInTheTorso = false;
      m.infectedInTheLeftArm = m.infectedInTheRightArm = false;
      m.infectedInTheLeftLeg = m.infectedInTheRightLeg = false;
    }
  }
}

void AnswerOpenPanels(GameManager& game) {
  if (game.ui.panels.question) OnClick_QuestionPanelNo(game);
  // Answers 0, 1 and 2 are tried until the event's flag clears; one still open afterwards waits
  // for the next call.
  for (int answer = 0; game.ui.panels.event && answer < 3; ++answer) {
    OnClick_ChooseCharacterEventAnswer(game, answer);
  }
  if (game.ui.panels.attackOrTalk) PressAttackFromChoice(game);
  // The flag is read again before each press, as the one before may have closed the talk.
  if (game.ui.panels.talk) PressRefuseDiplomaticChat(game);
  if (game.ui.panels.talk) PressContinueDiplomaticChat(game);
  if (game.ui.panels.talk) PressCloseDiplomaticChatPanel(game);
}

}  // namespace bench
