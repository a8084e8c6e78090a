/*
 * Exchanges a member's two weapon slots after checking the index and the second slot.
 */
#include "rules/survivors/weapon_swap.h"

#include <utility>

#include "model/game_manager.h"
#include "texts/console/card_lines.h"

namespace {

void Swap(CharacterStats& m) {
  // Swapping the optionals whole also covers an empty main slot: the alternative weapon moves up
  // and its own slot is left empty.
  std::swap(m.equipmentWeaponItem, m.equipmentWeaponSecondaryItem);
  m.RefreshStats();
}

}  // namespace

bool SwapToTheAlternativeWeapon(GameManager& game, CharacterGroup& group, int memberIndex) {
  if (memberIndex < 0 || memberIndex >= static_cast<int>(group.listOfCharacters.size())) return false;
  CharacterStats& m = group.listOfCharacters[static_cast<std::size_t>(memberIndex)];
  if (!m.equipmentWeaponSecondaryItem) {
    SetMessageNoAlternativeWeapon(game);
    return false;
  }
  Swap(m);
  return true;
}
