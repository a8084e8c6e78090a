#include "rules/turns/dismissal.h"

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/survivors/upkeep.h"
#include "rules/turns/after_attack.h"

namespace {

constexpr int kDismissMorale = -5;
constexpr int kDismissDamage = 100;

}  // namespace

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
  game.cues.Push(cue::Sound{std::string(sound::kStingSurvivorLeaving)});
  game.ui.panels.event = false;
}
