/*
 * Changes the running game directly from a typed code or a cheat panel button. The member cheats
 * reach their target through CardMember, which needs both a selected player group and an open
 * card. Those cheats, like the group ones, do nothing without a selected group. Most operations
 * that alter a group end by redrawing its panel and showing a line, in that order, so the panel
 * already holds the new values.
 */
#include "rules/turns/cheats.h"

#include <algorithm>
#include <string>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/locations/camp_stores.h"
#include "rules/survivors/founding.h"
#include "rules/survivors/inventory.h"
#include "rules/turns/group_redraw.h"
#include "rules/turns/previews.h"
#include "rules/turns/spawning.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/map_queries.h"
#include "rules/world/weather.h"
#include "texts/console/cheat_lines.h"

namespace {

constexpr int kHealthCheat = 30;
constexpr int kHealthAboveEndurance = 10;
constexpr int kFullHunger = 400;
constexpr int kSpawnDistance = 8;
constexpr int kSpawnChance = 8;  // one cell in eight

// A code left empty in the settings matches nothing, so a blank submit cannot set off its cheat.
bool Matches(std::string_view typed, const std::string& code) { return !code.empty() && typed == code; }

// The member whose character card is open in the selected player group; none with the card
// closed or a position outside the list.
CharacterStats* CardMember(GameManager& game) {
  CharacterGroup* group = SelectedPlayerGroup(game);
  const int i = game.ui.currentSelectedCharacterIndex;
  // A position outside the list also closes the card, so the panel does not stay open on a member
  // that is not there.
  if (!group || !game.ui.panels.characterCard || i < 0 ||
      i >= static_cast<int>(group->listOfCharacters.size())) {
    game.ui.panels.characterCard = false;
    return nullptr;
  }
  // The pointer goes straight into the group's list, so it must be used before anyone is added or
  // removed.
  return &group->listOfCharacters[static_cast<std::size_t>(i)];
}

}  // namespace

void InputText(GameManager& game, std::string_view typed) {
  const Settings& s = game.settings;
  if (Matches(typed, s.cheatCodeMapOut)) {
    ShowAllCharacterGroups(game.world);
    RemoveFog(game.world);
    SetMessageCheat(game, cheat_line::kEverythingVisible);
  }
  // The tests are not exclusive: if both button codes were the same, the later one would win and
  // hide the button.
  if (Matches(typed, s.cheatCodeTricksUp)) game.ui.isCheatButtonShown = true;
  if (Matches(typed, s.cheatCodeTricksOut)) game.ui.isCheatButtonShown = false;
  game.ui.isCodeFieldShown = false;
}

void PressCheats(GameManager& game) {
  game.ui.panels.cheats = true;
  game.ui.currentCheatPanel = 0;
}

void CloseCheatsPanel(GameManager& game) { game.ui.panels.cheats = false; }

// With a group selected but the card closed, no member changes, yet the redraw and the message
// still follow.
void LevelUp(GameManager& game) {
  if (!SelectedPlayerGroup(game)) return;
  if (CharacterStats* m = CardMember(game)) {
    m->xp = 0;
    ++m->currentLevel;
    ++m->unspentLevelPoint;
  }
  ShowAndRefreshCharacterGroupInfo(game);
  SetMessageCheat(game, cheat_line::kLevelUp);
}

void RestoreHealth(GameManager& game) {
  if (!SelectedPlayerGroup(game)) return;
  if (CharacterStats* m = CardMember(game)) {
    // Health is raised first and cut afterwards to a freshly computed maximum. Endurance 5 with
    // bonus 2 gives a maximum of 17, so health 3 becomes 33 and then 17. With a maximum of 50 it
    // would stay at 33.
    m->currentHealth += kHealthCheat;
    m->maxHealth = m->baseEndurance + m->bonusEndurance + kHealthAboveEndurance;
    m->currentHealth = std::min(m->currentHealth, m->maxHealth);
  }
  ShowAndRefreshCharacterGroupInfo(game);
  SetMessageCheat(game, cheat_line::kFullHealth);
}

void RestoreHunger(GameManager& game) {
  if (!SelectedPlayerGroup(game)) return;
  if (CharacterStats* m = CardMember(game)) m->hungryLevel = kFullHunger;
  ShowAndRefreshCharacterGroupInfo(game);
  SetMessageCheat(game, cheat_line::kNoHunger);
}

void AddSurvivor(GameManager& game) {
  CharacterGroup* group = SelectedPlayerGroup(game);
  // The same limit applies twice, to this group and to the player's survivors on the whole map, so
  // a small group is refused too once the total is reached.
  if (!group || static_cast<int>(group->listOfCharacters.size()) >= kCharacterMaxLimit ||
      GetTotalNumberOfPlayerSurvivors(game.world) >= kCharacterMaxLimit) {
    return;
  }
  AddNewCharacterBasedWithID(game, *group, GeneratePossiblePlayerCharacterID(game));
  ShowAndRefreshCharacterGroupInfo(game);
  SetMessageCheat(game, cheat_line::kSurvivorAdded);
}

void SetItem(GameManager& game, ItemId id) {
  CharacterGroup* group = SelectedPlayerGroup(game);
  if (!group) return;
  GiveItemToGroupAccordingToID(*group, id);
  ShowAndRefreshCharacterGroupInfo(game);
  SetMessageCheat(game, cheat_line::kItemAdded);
}

void FullStock(GameManager& game) {
  CharacterGroup* group = SelectedPlayerGroup(game);
  if (!group) return;
  // The camp must lie under the group's own cell and be the player's; anywhere else nothing is
  // filled.
  Location* camp = GetLocationWithThePoint(game.world, group->currentPositionCell);
  if (camp && camp->typeOfLocation == LocationKind::PlayerCamp) SetFullStock(*camp);
}

void SpawnNearby(GameManager& game) {
  if (CharacterGroup* group = SelectedPlayerGroup(game)) {
    SpawnZombiesAroundAndPointToAttackAndDistance(game, group->currentPositionCell, kSpawnDistance,
                                                  kSpawnChance);
  }
}

bool InstantBuild(GameManager& game) {
  // The assignment's value is the new state, which the caller gets back.
  return game.world.hasInstantBuilding = !game.world.hasInstantBuilding;
}
bool SetAlwaysEvents(GameManager& game) { return game.world.testForEvents = !game.world.testForEvents; }
bool InfectAlways(GameManager& game) {
  return game.world.alwaysInfectedSurvivor = !game.world.alwaysInfectedSurvivor;
}

void SpawnBrute(GameManager& game) { SpawnZombieBossBrute(game); }

void SetRainLevel(GameManager& game, int level) {
  // The check also guards the array below: levels 1 to 3 read entries 0 to 2, and level 0 has a
  // line of its own.
  if (level < 0 || level > 3) return;
  SetRainingLevel(game, level);
  SetMessageCheat(game, level == 0 ? cheat_line::kRainStopped : cheat_line::kRainLevel[level - 1]);
}

void RemoveFogCheat(GameManager& game) { RemoveFog(game.world); }
