#include "rules/turns/character_card.h"

#include <string>

#include "model/game_manager.h"
#include "model/names.h"
#include "model/sound_names.h"
#include "rules/events/diplomacy_talk.h"
#include "rules/turns/previews.h"
#include "rules/world/tutorial.h"

void OnClick_CharacterCard(GameManager& game, int indexPosition) {
  OpenPanels& panels = game.ui.panels;
  // Under the camp or place panel the group panel gives the member a job instead.
  if (panels.camp || panels.location || panels.splitJoin) return;
  CharacterGroup* group = SelectedPlayerGroup(game);
  if (group == nullptr || indexPosition < 0 ||
      indexPosition >= static_cast<int>(group->listOfCharacters.size())) {
    return;
  }
  game.ui.currentSelectedCharacterIndex = indexPosition;
  panels.characterCard = true;
  panels.information = false;  // the card would lie under it
  // In a talk the card names the survivor to hand over, when it may go.
  SelectTalkMember(game, *group, indexPosition);
  ContinueTutorialFrom(game, TutorialBox::OpenCard);
}

void OnClick_CloseCharacterCard(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  game.ui.panels.characterCard = false;
}

void RenameCharacter(GameManager& game, CharacterStats& member, std::string_view typed) {
  member.characterName = SanitizeSurvivorName(typed);
  game.ui.isNameEditing = false;
}
