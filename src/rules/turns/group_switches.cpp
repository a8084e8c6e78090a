#include "rules/turns/group_switches.h"

#include <algorithm>

#include "model/game_manager.h"

namespace {
int CountItems(const CharacterGroup& group, ItemId id) {
  return static_cast<int>(std::count_if(group.itemsInInventory.begin(), group.itemsInInventory.end(),
                                        [id](const Item& item) { return item.itemID == id; }));
}
}  // namespace

CharacterGroup* SelectedPlayerGroupOrNone(GameManager& game) {
  CharacterGroup* group = game.world.Group(game.ui.selectedGroup);
  if (!group || !group->isCharacterGroupActive || !group->IsPlayerGroup() || !group->isControllable)
    return nullptr;
  return group;
}

int GetNumberOfGrenades(const CharacterGroup& group) { return CountItems(group, ItemId::Grenade); }
int GetNumberOfMolotov(const CharacterGroup& group) { return CountItems(group, ItemId::CocktailMolotov); }

void ToggleGuardMode(GameManager& game) {
  if (CharacterGroup* group = SelectedPlayerGroupOrNone(game)) group->isGuardMode = !group->isGuardMode;
}

void SwapThrowable(GameManager& game) {
  const CharacterGroup* group = SelectedPlayerGroupOrNone(game);
  if (!group || GetNumberOfGrenades(*group) == 0 || GetNumberOfMolotov(*group) == 0) return;
  game.ui.currentThrowableSelected =
      game.ui.currentThrowableSelected == Throwable::Grenade ? Throwable::Molotov : Throwable::Grenade;
}

void PickCarriedThrowable(GameManager& game, const CharacterGroup& group) {
  if (GetNumberOfGrenades(group) > 0) {
    game.ui.currentThrowableSelected = Throwable::Grenade;
  } else if (GetNumberOfMolotov(group) > 0) {
    game.ui.currentThrowableSelected = Throwable::Molotov;
  }
}
