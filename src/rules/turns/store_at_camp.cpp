/*
 * Runs the menu that opens when a player group acts on a cell, and the panel that exchanges items
 * between a group and the player's camp. Opening either one records the selected group and the
 * turn, and the confirming actions first close it if that situation has changed. The clicked point
 * is kept in the interface state, apart from the menu's data, so an action can close the menu and
 * still use the point. The panel works on copies of both inventories, and only accepting writes
 * them back.
 */
#include "rules/turns/store_at_camp.h"

#include <algorithm>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/locations/camp_stores.h"
#include "rules/survivors/split_join.h"
#include "rules/survivors/wood.h"
#include "rules/turns/attack_orders.h"
#include "rules/turns/group_moves.h"
#include "rules/turns/group_redraw.h"
#include "rules/turns/group_switches.h"
#include "rules/turns/previews.h"
#include "rules/turns/walk.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/map_queries.h"
#include "rules/world/tutorial.h"

namespace {

void Click(GameManager& game) { game.cues.Push(cue::Sound{std::string(sound::kClick)}); }

// The group passed as besides is skipped, so a group is never found as its own partner; null
// excludes nobody. With several groups on the cell, the first in list order is taken.
CharacterGroup* OtherPlayerGroupAt(GameManager& game, engine::HexPoint p, const CharacterGroup* besides) {
  for (CharacterGroup& g : game.world.listOfCharacterGroups) {
    if (&g == besides || g.IsFree() || !g.isCharacterGroupActive || !g.IsPlayerGroup()) continue;
    if (g.currentPositionCell == p) return &g;
  }
  return nullptr;
}

Location* PlayerCampAt(GameManager& game, engine::HexPoint p) {
  Location* camp = GetLocationWithThePoint(game.world, p);
  return camp && camp->typeOfLocation == LocationKind::PlayerCamp ? camp : nullptr;
}

void CloseMenu(GameManager& game) {
  game.ui.panels.confirmDoubleAction = false;
  game.campActionMenu = {};
}

// The old job is left first, so that leaving it cannot undo the job taken over from a group that
// is chopping wood.
void LeaveJobFor(CharacterStats& m, const CharacterGroup& joining) {
  LeaveJob(m);
  if (joining.isChoppingWood) m.currentJob = Job::Lumberer;
}

// The group, emptied, gives its cell back and leaves the map.
void ReturnToPool(GameManager& game, CharacterGroup& group) {
  FreeGroupCell(game.world, group);
  if (game.ui.IsSelected(group.Handle())) DeselectAnyCharacterGroup(game);
  game.world.listOfCharacterGroups.Release(group);
}

}  // namespace

void OpenCampActionMenu(GameManager& game, engine::HexPoint pointClicked, bool canMoveAndJoin) {
  DisableThrowItemMode(game);
  game.ui.auxPointClicked = pointClicked;
  game.campActionMenu = {.openedFor = game.ui.selectedGroup,
                         .openedOnTurn = game.world.turnCounter,
                         .canMoveAndJoin = canMoveAndJoin};
  game.ui.panels.confirmDoubleAction = true;
}

// A menu opened on turn 40 is stale on turn 41, while a turn runs, or once another group is
// selected. False means either that the menu is still good or that none was open, so the actions
// look up their groups again.
bool CloseCampActionMenuWhenStale(GameManager& game) {
  if (!game.ui.panels.confirmDoubleAction) return false;
  const CampActionMenu& menu = game.campActionMenu;
  // Worked out before closing, because menu refers to the very data that CloseMenu resets.
  const bool stale = !game.ui.IsSelected(menu.openedFor) || game.world.turnCounter != menu.openedOnTurn ||
                     game.ui.isTurnRunning || SelectedPlayerGroup(game) == nullptr;
  if (stale) CloseMenu(game);
  return stale;
}

void ConfirmAction_OpenSplitJoin(GameManager& game) {
  if (CloseCampActionMenuWhenStale(game)) return;
  CloseMenu(game);
  OpenSplitJoinGroupPanel(game, game.ui.auxPointClicked);
}

// Merges the selected group into the other player group on the clicked cell. The menu is closed
// before the groups are tested, so a target inside a car leaves both groups as they were but still
// ends the menu.
void ConfirmAction_MoveJoin(GameManager& game) {
  if (CloseCampActionMenuWhenStale(game)) return;
  CloseMenu(game);
  CharacterGroup* s = SelectedPlayerGroup(game);
  CharacterGroup* d = s ? OtherPlayerGroupAt(game, game.ui.auxPointClicked, s) : nullptr;
  if (!s || !d || d->isInsideCar) return;
  // The joining group leaves the place it stood on: its label stops showing it.
  if (Location* place = GetLocationWithThePoint(game.world, s->currentPositionCell))
    place->HideGroupInsideIn();
  // Members are moved out one by one, which leaves hollow entries behind; the clear below removes
  // them before the token goes back to the pool.
  for (CharacterStats& m : s->listOfCharacters) {
    LeaveJobFor(m, *d);
    d->listOfCharacters.push_back(std::move(m));
  }
  for (Item& item : s->itemsInInventory) d->itemsInInventory.push_back(item);
  s->listOfCharacters.clear();
  s->itemsInInventory.clear();
  s->actionPoints = 0;
  ReturnToPool(game, *s);
  // Joining uses up the receiving group's remaining actions too, so a merge cannot be used to gain
  // movement.
  d->actionPoints = 0;
  UpdateCharacterAfterMove(game, *d);
  SetLineOfSightForPlayerGroups(game);
  ShowAndRefreshCharacterGroupInfo(game);
}

void ConfirmAction_StoreResources(GameManager& game) {
  if (CloseCampActionMenuWhenStale(game)) return;
  Click(game);
  CloseMenu(game);
  OpenStoreAtCampPanel(game, game.ui.auxPointClicked);
}

void ConfirmAction_SelectGroup(GameManager& game) {
  if (CloseCampActionMenuWhenStale(game)) return;
  CloseMenu(game);
  CharacterGroup* s = SelectedPlayerGroup(game);
  // The target is looked up before the deselection, so the current group can be excluded and stays
  // selected when no other group is found.
  CharacterGroup* d = OtherPlayerGroupAt(game, game.ui.auxPointClicked, s);
  if (!d) return;
  // Must come before the new handle is stored, or it would clear the selection just made.
  DeselectAnyCharacterGroup(game);
  DisableThrowItemMode(game);
  game.ui.selectedGroup = d->Handle();
  HideAllCharactersThatCanAttackSignal(game);
  ShowAndRefreshCharacterGroupInfo(game);
  ContinueTutorialFrom(game, TutorialBox::SelectGroup);
}

void ConfirmAction_Cancel(GameManager& game) { CloseMenu(game); }

// Without a selected player group, or when the point holds no player camp, the panel stays closed.
// The group's cell and the turn are stored for the stale test.
void OpenStoreAtCampPanel(GameManager& game, engine::HexPoint pointClicked) {
  DisableThrowItemMode(game);
  CharacterGroup* s = SelectedPlayerGroup(game);
  Location* camp = PlayerCampAt(game, pointClicked);
  if (!s || !camp) return;
  game.storeAtCamp = {.isOpen = true,
                      .selected = s->Handle(),
                      .pointClicked = pointClicked,
                      .selectedCell = s->currentPositionCell,
                      .openedOnTurn = game.world.turnCounter,
                      .itemOnListOfSelectedChars = s->itemsInInventory,
                      .itemsOnDestinyListOfChars = camp->itemsInInventory};
  game.ui.panels.storeAtCamp = true;
}

// Open state is held twice, in the lists and in the panel flag; if only one is set, the panel
// counts as stale and both are reset. The null test on the group stands before its members are
// read. Accepting replaces the camp's stock with the copy, so a panel from an earlier turn must
// not survive.
bool CloseStoreAtCampPanelWhenStale(GameManager& game) {
  const StoreAtCampLists& l = game.storeAtCamp;
  if (!l.isOpen && !game.ui.panels.storeAtCamp) return false;
  const CharacterGroup* s = game.world.Group(l.selected);
  const bool stale = !l.isOpen || !game.ui.panels.storeAtCamp || s == nullptr || !s->isCharacterGroupActive ||
                     !game.ui.IsSelected(l.selected) || s->currentPositionCell != l.selectedCell ||
                     game.world.turnCounter != l.openedOnTurn || game.ui.isTurnRunning ||
                     game.ui.panels.groupInventory || PlayerCampAt(game, l.pointClicked) == nullptr;
  if (stale) CloseStoreAtCampPanel(game);
  return stale;
}

void CloseStoreAtCampPanel(GameManager& game) {
  game.storeAtCamp = {};
  game.ui.panels.storeAtCamp = false;
}

// Changes only the panel's copies, so closing without accepting undoes it. With three items,
// indexes 0 to 2 are valid; any other returns false and does not bring up the accept button. The
// button stays on even if the item is moved back.
bool MoveStoreItem(GameManager& game, StoreSide from, int index) {
  StoreAtCampLists& l = game.storeAtCamp;
  if (!l.isOpen) return false;
  auto& source = from == StoreSide::Group ? l.itemOnListOfSelectedChars : l.itemsOnDestinyListOfChars;
  auto& target = from == StoreSide::Group ? l.itemsOnDestinyListOfChars : l.itemOnListOfSelectedChars;
  if (index < 0 || index >= static_cast<int>(source.size())) return false;
  target.push_back(source[static_cast<std::size_t>(index)]);
  source.erase(source.begin() + index);
  l.isAcceptShown = true;
  return true;
}

// The group is looked up by its handle, and the capacity is 0 when the lookup finds none.
int StoreCarryCapacity(const GameManager& game) {
  const CharacterGroup* s = game.world.Group(game.storeAtCamp.selected);
  return s ? CarryCapacity(s->listOfCharacters) : 0;
}

void AcceptStoreAtCampConfiguration(GameManager& game) {
  if (CloseStoreAtCampPanelWhenStale(game)) return;
  StoreAtCampLists& l = game.storeAtCamp;
  CharacterGroup& s = *game.world.Group(l.selected);
  Location& camp = *PlayerCampAt(game, l.pointClicked);
  // With a limit of 8 and ten items listed, keep is 8 and the last two go to the camp. Moved items
  // are appended, so those taken from the camp last are the first to go back. A negative limit is
  // raised to 0 before the cast, which would otherwise turn it into a huge size.
  const auto keep = static_cast<std::size_t>(
      std::clamp(CarryLimit(s.listOfCharacters), 0, static_cast<int>(l.itemOnListOfSelectedChars.size())));
  std::vector<Item> toCamp = std::move(l.itemsOnDestinyListOfChars);
  // What the group cannot carry stays in the camp rather than being lost.
  toCamp.insert(toCamp.end(), l.itemOnListOfSelectedChars.begin() + static_cast<std::ptrdiff_t>(keep),
                l.itemOnListOfSelectedChars.end());
  // The surplus was copied to the camp's list just above; cutting the list before that would lose
  // it.
  l.itemOnListOfSelectedChars.resize(keep);
  // The camp's old stock is already in toCamp through the panel's copy, so keeping it here would
  // double it. It must be emptied before the loop, which fills it again.
  camp.itemsInInventory.clear();
  for (Item& item : toCamp) {
    if (item.IsUseResource()) {
      AddResourceToLocation(camp, item);
    } else {
      camp.itemsInInventory.push_back(item);
    }
  }
  s.itemsInInventory = std::move(l.itemOnListOfSelectedChars);
  // Storing costs the group its jobs and all its action points for the turn, even if nothing was
  // moved.
  RemoveAnyCharacterJob(s);
  s.actionPoints = 0;
  UpdateCharacterAfterMove(game, s);
  SetLineOfSightForPlayerGroups(game);
  Click(game);
  // Closing resets the lists that l refers to, so it comes after both inventories have been
  // written.
  CloseStoreAtCampPanel(game);
  ShowAndRefreshCharacterGroupInfo(game);
}
