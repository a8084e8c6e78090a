/*
 * Exchanges the two weapon slots of one member or of all who have a second weapon, with the
 * panel's button as the entry for the selected group.
 */
#include "rules/turns/weapon_swap.h"

#include <utility>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/turns/group_redraw.h"
#include "rules/turns/previews.h"
#include "texts/console/card_lines.h"

namespace {

void Swap(CharacterStats& m) {
  std::swap(m.equipmentWeaponItem, m.equipmentWeaponSecondaryItem);
  // Has to follow the exchange, so that the stats are refreshed with the new main weapon in place.
  m.RefreshStats();
}

}  // namespace

bool SwapToTheAlternativeWeapon(GameManager& game, CharacterGroup& group, int memberIndex) {
  // A bad index is refused without a console line, unlike a missing weapon.
  if (memberIndex < 0 || memberIndex >= static_cast<int>(group.listOfCharacters.size())) return false;
  CharacterStats& m = group.listOfCharacters[static_cast<std::size_t>(memberIndex)];
  if (!m.equipmentWeaponSecondaryItem) {
    SetMessageNoAlternativeWeapon(game);
    return false;
  }
  Swap(m);
  return true;
}

void SwapAllToAlternativeWeapon(CharacterGroup& group) {
  for (CharacterStats& m : group.listOfCharacters) {
    if (m.equipmentWeaponSecondaryItem) Swap(m);
  }
}

void PressSwapAllToAlternativeWeapon(GameManager& game) {
  // The click sounds even when no player group is selected.
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  CharacterGroup* group = SelectedPlayerGroup(game);
  if (!group) return;
  SwapAllToAlternativeWeapon(*group);
  ShowAndRefreshCharacterGroupInfo(game);
}
