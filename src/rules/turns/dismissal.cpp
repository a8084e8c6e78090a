#include "rules/turns/dismissal.h"

#include "model/game_manager.h"
#include "rules/survivors/death_sound.h"
#include "rules/survivors/morale.h"
#include "rules/survivors/upkeep.h"
#include "rules/turns/after_attack.h"
#include "rules/turns/question.h"
#include "rules/world/map_queries.h"
#include "texts/console/finds_lines.h"

namespace {

constexpr int kDismissMorale = -5;
constexpr int kDismissDamage = 100;

}  // namespace

bool OnClick_DismissSurvivor(GameManager& game) {
  if (game.ui.panels.event || game.ui.panels.talk) {
    SetMessageActionNotAvailable(game);
    return false;
  }
  const CharacterGroup* group = SelectedPlayerGroup(game);
  const int index = game.ui.currentSelectedCharacterIndex;
  if (!group || !group->MemberAt(index)) return false;
  // The question remembers this group and member, which Yes sends away.
  SetQuestionPanel(game, kQuestionDismiss);
  return true;
}

void ConfirmDismissCharacter(GameManager& game, CharacterGroup& group, int memberIndex) {
  if (memberIndex < 0 || memberIndex >= static_cast<int>(group.listOfCharacters.size())) return;
  // A member already gone, dead or leaving, cannot be sent away twice.
  if (!group.listOfCharacters[static_cast<std::size_t>(memberIndex)].IsAlive()) return;
  if (game.settings.hasAutoUnequip)
    SendEquipedItemsToInventory(group, group.listOfCharacters[static_cast<std::size_t>(memberIndex)]);
  SetMorale(game, group, kDismissMorale);
  CharacterStats& member = group.listOfCharacters[static_cast<std::size_t>(memberIndex)];
  member.GetHit(kDismissDamage);
  member.isCharacterLeaving = true;
  UpdateCharacterGroup(game, group, AttackKind::Melee);  // the group goes when none is left
  PlaySurvivorLeavingSadSong(game);
  game.ui.panels.event = false;
}
