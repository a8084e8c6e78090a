#include "rules/turns/panel_upkeep.h"

#include "model/game_manager.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/defences.h"
#include "rules/locations/storage_transfer.h"
#include "rules/survivors/split_join.h"
#include "rules/turns/store_at_camp.h"
#include "rules/world/map_queries.h"

namespace {

// The character card shows a member of the selected player group, with its stats as its
// equipment and perks make them now; with no such member it closes.
void KeepCharacterCardTrue(GameManager& game) {
  if (!game.ui.panels.characterCard) return;
  CharacterGroup* group = SelectedPlayerGroup(game);
  CharacterStats* member = group ? group->MemberAt(game.ui.currentSelectedCharacterIndex) : nullptr;
  if (!member) {
    game.ui.panels.characterCard = false;
    return;
  }
  member->RefreshStats();
}

// The injection is offered for the member on the card alone.
void KeepZVirusPanelTrue(GameManager& game) {
  InterfaceState& ui = game.ui;
  if (!ui.panels.injectZVirus) return;
  const CharacterGroup* group = game.world.Group(ui.zVirusGroup);
  const bool forShown = ui.panels.characterCard && group && ui.IsSelected(ui.zVirusGroup) &&
                        ui.currentSelectedCharacterIndex == ui.zVirusMember && ui.zVirusMember >= 0 &&
                        ui.zVirusMember < static_cast<int>(group->listOfCharacters.size());
  if (!forShown) ui.panels.injectZVirus = false;
}

// The group panel shows the selected group's members (a gang's too) with their stats as their
// equipment and perks make them now.
void KeepShownGroupStatsTrue(GameManager& game) {
  CharacterGroup* group = game.world.Group(game.ui.selectedGroup);
  if (!group || !group->isCharacterGroupActive || group->IsZombieGroup()) return;
  for (CharacterStats& member : group->listOfCharacters) member.RefreshStats();
}

void KeepCampManagerTrue(GameManager& game) {
  if (!game.ui.panels.camp) return;
  Location* camp = PanelPlace(game);
  CharacterGroup* group = PanelGroup(game);
  if (!camp || !group) return;
  UpdateEncampmentDefense(*camp);
  if (game.ui.isStorageTabShown) CloseScrapQuestionIfListsChanged(game, *camp, *group);
}

}  // namespace

void KeepOpenPanelsInStep(GameManager& game) {
  ClosePlacePanelsIfGroupMoved(game);
  CloseSplitJoinPanelWhenStale(game);
  CloseStoreAtCampPanelWhenStale(game);
  CloseCampActionMenuWhenStale(game);
  KeepShownGroupStatsTrue(game);
  KeepCharacterCardTrue(game);
  KeepZVirusPanelTrue(game);
  KeepCampManagerTrue(game);
}
