/*
 * Puts up a yes-or-no question and carries out the answer. Opening it stores the type, the group
 * and the member in the interface state; the answer arrives in a later call, which looks the
 * stored group up again and picks the order by the type. Either answer plays the click and closes
 * the panel.
 */
#include "rules/turns/question.h"

#include "model/game_manager.h"
#include "rules/locations/founding.h"
#include "rules/locations/jobs.h"
#include "rules/survivors/wood.h"
#include "rules/turns/cell_orders.h"
#include "rules/turns/dismissal.h"
#include "rules/turns/group_redraw.h"
#include "rules/turns/walk.h"
#include "texts/feedback_sounds.h"

namespace {

CharacterGroup* AskedGroup(GameManager& game) {
  CharacterGroup* group = game.world.Group(game.ui.questionGroup);
  if (!group || !group->isCharacterGroupActive || !group->IsPlayerGroup()) return nullptr;
  return group;
}

void Close(GameManager& game) { game.ui.panels.question = false; }

// The point, the tents and the cell are all the asked group's, whatever is selected now.
void FoundCampForAskedGroup(GameManager& game, CharacterGroup& group) {
  if (FoundEncampment(game, group)) ShowAndRefreshCharacterGroupInfo(game);
}

}  // namespace

void SetQuestionPanel(GameManager& game, int typeOfQuestion) {
  game.ui.questionType = typeOfQuestion;
  game.ui.panels.question = true;
  game.ui.questionGroup = game.ui.selectedGroup;
  game.ui.questionMember = game.ui.currentSelectedCharacterIndex;
}

void OnClick_QuestionPanelNo(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  Close(game);
}

// Hands on the stored member index, not the current one, so changing the selection while the panel
// is open does not redirect the dismissal.
void ConfirmDismissCharacter(GameManager& game) {
  if (CharacterGroup* group = AskedGroup(game)) ConfirmDismissCharacter(game, *group, game.ui.questionMember);
}

void OnClick_QuestionPanelYes(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  // This test lets the cases below dereference AskedGroup without one of their own.
  if (!AskedGroup(game)) {
    Close(game);
    return;
  }
  switch (game.ui.questionType) {
    case kQuestionAttackWhileExploring:
    case kQuestionWalkWhileExploring:
    case kQuestionWalkWhileCuttingWood:
    case kQuestionThrowWhileCuttingWood:
    case kQuestionThrowWhileExploring: AnswerCellQuestionYes(game); break;
    case kQuestionFoundCamp: FoundCampForAskedGroup(game, *AskedGroup(game)); break;
    case kQuestionCutWood:
      SetCollectingWood(game, *AskedGroup(game));
      ShowAndRefreshCharacterGroupInfo(game);
      break;
    case kQuestionPackUp: ConfirmPackUpEncampment(game); break;
    case kQuestionDismiss: ConfirmDismissCharacter(game); break;
    default: break;
  }
  // Runs after the action, so a question panel opened by the action itself would be closed again
  // here.
  Close(game);
}
