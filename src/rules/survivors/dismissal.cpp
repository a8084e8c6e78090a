/*
 * Dismissing a member runs in a fixed order: optional unequipping while the member still holds a
 * valid position, the morale loss, the health loss and leaving mark, then the group update that
 * works from them.
 */
#include "rules/survivors/dismissal.h"

#include "model/game_manager.h"
#include "rules/survivors/equipment.h"
#include "rules/survivors/upkeep.h"
#include "rules/turns/after_attack.h"

namespace {

constexpr int kDismissMorale = -5;
constexpr int kDismissDamage = 100;

}  // namespace

void ConfirmDismissCharacter(GameManager& game, CharacterGroup& group, int memberIndex) {
  if (memberIndex < 0 || memberIndex >= static_cast<int>(group.listOfCharacters.size())) return;
  if (game.settings.hasAutoUnequip) {
    // UnequipItem refuses once the inventory is full, so any remaining gear stays on the member.
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
      UnequipItem(game, group, memberIndex, static_cast<EquipSlot>(slot));
    }
  }
  SetMorale(game, group, kDismissMorale);
  CharacterStats& member = group.listOfCharacters[static_cast<std::size_t>(memberIndex)];
  member.currentHealth = std::max(0, member.currentHealth - kDismissDamage);
  member.isCharacterLeaving = true;
  UpdateCharacterGroup(game, group, AttackKind::Melee);
  game.cues.Push(cue::Sound{"sting_survivor_leaving"});
  game.ui.panels.event = false;
}
