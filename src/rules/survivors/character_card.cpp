/*
 * Opens the card of the clicked member of the selected group, unless the camp, location or split
 * panel is open.
 */
#include "rules/survivors/character_card.h"

#include "model/game_manager.h"
#include "rules/turns/previews.h"
#include "rules/world/tutorial.h"

void OnClick_CharacterCard(GameManager& game, int indexPosition) {
  OpenPanels& panels = game.ui.panels;
  if (panels.camp || panels.location || panels.splitJoin) {
    // TODO: the member's job in the open camp or place panel (AssignJob)
    return;
  }
  CharacterGroup* group = SelectedPlayerGroup(game);
  if (group == nullptr || indexPosition < 0 ||
      indexPosition >= static_cast<int>(group->listOfCharacters.size())) {
    return;
  }
  game.ui.currentSelectedCharacterIndex = indexPosition;
  panels.characterCard = true;
  // Only box 8 of the tutorial waits for this click; at other times the tutorial stays where it
  // is.
  if (game.ui.tutorial.boxShown == 8) PressContinueTutorial(game, 7);
}
