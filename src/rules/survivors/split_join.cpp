/*
 * Moves survivors and items between the selected player group and a neighbouring cell, working on
 * copies in game.splitJoin until the player accepts. The button starts the map mode, a chosen cell
 * opens the panel and fills both sides, and the move functions shift entries between the copies.
 * Accepting closes a stale panel, may ask about items over the limit, and otherwise lets WriteBack
 * put the lists into the groups, creating or releasing one as needed.
 */
#include "rules/survivors/split_join.h"

#include <algorithm>

#include "model/game_manager.h"
#include "rules/survivors/founding.h"
#include "rules/survivors/wood.h"
#include "rules/turns/after_attack.h"
#include "rules/turns/group_moves.h"
#include "rules/turns/previews.h"
#include "rules/turns/walk.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/map_queries.h"
#include "texts/console/finds_lines.h"
#include "texts/feedback_sounds.h"

namespace {

// Passes over `besides` by its address, so that the selected group is not taken for its own
// partner. Null means that no player group can be joined on the cell.
CharacterGroup* PlayerGroupAt(MapGenerator& world, engine::HexPoint p, const CharacterGroup* besides) {
  for (CharacterGroup& g : world.listOfCharacterGroups) {
    if (&g == besides || g.IsFree() || !g.isCharacterGroupActive || !g.IsPlayerGroup()) continue;
    if (g.currentPositionCell == p) return &g;
  }
  return nullptr;
}

std::vector<CharacterStats>& Members(SplitJoinLists& l, SplitJoinSide side) {
  return side == SplitJoinSide::Selected ? l.currentListOfSelectedChars : l.destinyListOfChars;
}
const std::vector<CharacterStats>& Members(const SplitJoinLists& l, SplitJoinSide side) {
  return side == SplitJoinSide::Selected ? l.currentListOfSelectedChars : l.destinyListOfChars;
}
std::vector<Item>& Items(SplitJoinLists& l, SplitJoinSide side) {
  return side == SplitJoinSide::Selected ? l.itemOnListOfSelectedChars : l.itemsOnDestinyListOfChars;
}
// One flag per member, parallel to the list Members gives for the same side: true when the member
// started on the other side. An insertion or removal in one list must be made in the other too.
std::vector<bool>& Origins(SplitJoinLists& l, SplitJoinSide side) {
  return side == SplitJoinSide::Selected ? l.selectedCameFromDestiny : l.destinyCameFromSelected;
}
SplitJoinSide Other(SplitJoinSide side) {
  return side == SplitJoinSide::Selected ? SplitJoinSide::Destiny : SplitJoinSide::Selected;
}

const CharacterGroup* SideGroup(const GameManager& game, SplitJoinSide side) {
  const SplitJoinLists& l = game.splitJoin;
  return game.world.Group(side == SplitJoinSide::Selected ? l.selected : l.destiny);
}

// Needed after a member moves as well as an item, since the member takes carry value along: with
// three items and a limit of 2 the flag is set, and a newcomer worth 1 clears it if the other side
// still fits.
void MarkRemovals(GameManager& game) {
  SplitJoinLists& l = game.splitJoin;
  l.hasItemsToRemove = false;
  for (const SplitJoinSide side : {SplitJoinSide::Selected, SplitJoinSide::Destiny}) {
    if (static_cast<int>(Items(l, side).size()) > CarryLimit(Members(l, side))) l.hasItemsToRemove = true;
  }
}

// Drops the surplus from the end: seven items with a limit of 5 keep positions 0 to 4. A negative
// limit is raised to 0 before the cast, which would otherwise make it a huge unsigned number.
std::vector<Item> ItemsBelowLimit(const std::vector<Item>& items,
                                  const std::vector<CharacterStats>& members) {
  const auto keep =
      std::min<std::size_t>(items.size(), static_cast<std::size_t>(std::max(0, CarryLimit(members))));
  return {items.begin(), items.begin() + static_cast<std::ptrdiff_t>(keep)};
}

// A group the panel emptied goes back to the pool at once, leaving its cell free.
void ReturnToPool(GameManager& game, CharacterGroup& group) {
  // Both steps use the group, so they come before it is released.
  FreeGroupCell(game.world, group);
  if (game.ui.IsSelected(group.Handle())) DeselectAnyCharacterGroup(game);
  game.world.listOfCharacterGroups.Release(group);
}

// The exchange costs the selected group all its remaining action points. Only members who came
// over lose their job; those who stayed keep it.
void WriteSelected(GameManager& game, CharacterGroup& s) {
  SplitJoinLists& l = game.splitJoin;
  s.actionPoints = 0;
  for (std::size_t i = 0; i < l.currentListOfSelectedChars.size(); ++i) {
    if (l.selectedCameFromDestiny[i]) LeaveJob(l.currentListOfSelectedChars[i]);
  }
  // The limit depends on the members, so the items are cut before the next line moves the member
  // list away.
  s.itemsInInventory = ItemsBelowLimit(l.itemOnListOfSelectedChars, l.currentListOfSelectedChars);
  s.listOfCharacters = std::move(l.currentListOfSelectedChars);
}

void WriteJoined(GameManager& game, CharacterGroup& d) {
  SplitJoinLists& l = game.splitJoin;
  // In the camp everybody keeps the job; anywhere else the whole group leaves its work.
  if (!IsInLocationPlayerEncampment(game.world, d)) {
    for (CharacterStats& m : l.destinyListOfChars) LeaveJob(m);
  }
  d.itemsInInventory = ItemsBelowLimit(l.itemsOnDestinyListOfChars, l.destinyListOfChars);
  d.listOfCharacters = std::move(l.destinyListOfChars);
}

CharacterGroup* MakeSplitGroup(GameManager& game) {
  SplitJoinLists& l = game.splitJoin;
  MapGenerator& world = game.world;
  // Cut before the members are moved out, for the same reason as in WriteSelected; the result
  // waits here until the group exists.
  std::vector<Item> items = ItemsBelowLimit(l.itemsOnDestinyListOfChars, l.destinyListOfChars);
  CharacterGroup& group = world.listOfCharacterGroups.HandOut();
  CreateCharacterGroup(group, std::move(l.destinyListOfChars));
  group.facingLeft = false;
  group.currentPositionCell = l.pointClicked;
  group.currentPositionToGo = l.pointClicked;
  if (WalkableNodeCell* cell = world.Cell(l.pointClicked)) cell->isOccupied = true;
  group.actionPoints = 0;
  UpdateCharacterAfterMove(game, group);
  group.itemsInInventory = std::move(items);
  RemoveAnyCharacterJob(group);
  return &group;
}

// Takes handles because either group may just have gone back to the pool; one that finds no group
// is skipped. Deaths are settled before the line of sight is worked out, and closing comes last
// because it wipes the working lists.
void AfterAccept(GameManager& game, GroupHandle first, GroupHandle second) {
  for (const GroupHandle h : {first, second}) {
    if (CharacterGroup* g = game.world.Group(h)) HandlePlayerGroupDeath(game, *g);
  }
  SetLineOfSightForPlayerGroups(game);
  CloseSplitJoinGroupPanel(game);
}

// Both sides are written first and the emptied groups leave the map last, so that nothing is
// handed out twice; a side with nobody alive is then eliminated as usual.
void WriteBack(GameManager& game) {
  SplitJoinLists& l = game.splitJoin;
  CharacterGroup* s = game.world.Group(l.selected);
  if (Location* place = GetLocationWithThePoint(game.world, s->currentPositionCell))
    place->HideGroupInsideIn();
  CharacterGroup* d = game.world.Group(l.destiny);
  // Decided before the writes, which move the lists out. With no group on the cell and nobody sent
  // there, only the selected group is rewritten.
  const bool isSplit = d == nullptr && !l.destinyListOfChars.empty();
  WriteSelected(game, *s);
  if (d != nullptr) WriteJoined(game, *d);
  GroupHandle second = l.destiny;
  if (isSplit) second = MakeSplitGroup(game)->Handle();
  if (s->listOfCharacters.empty()) ReturnToPool(game, *s);
  if (d != nullptr && d->listOfCharacters.empty()) ReturnToPool(game, *d);
  // The side that stays on the place is still inside it, and its label shows it again: a group on
  // a place has no token of its own.
  if (!s->listOfCharacters.empty() && s->isControllable && !s->isInsideCar) {
    if (Location* place = GetLocationWithThePoint(game.world, s->currentPositionCell))
      place->ShowGroupInsideIn(s->Handle());
  }
  AfterAccept(game, l.selected, second);
}

bool MoveCharacterAcross(GameManager& game, SplitJoinSide from, int index) {
  SplitJoinLists& l = game.splitJoin;
  std::vector<CharacterStats>& source = Members(l, from);
  if (!l.isOpen || index < 0 || index >= static_cast<int>(source.size())) return false;
  const SplitJoinSide to = Other(from);
  const int seats = SeatCount(game, to);
  // A negative count means no seat limit. Otherwise the whole list is compared, the dead included:
  // four seats with four members refuse a fifth.
  if (seats >= 0 && static_cast<int>(Members(l, to).size()) >= seats) {
    game.cues.Push(cue::Sound{std::string(sound::kRefuse)});
    return false;
  }
  const auto at = static_cast<std::ptrdiff_t>(index);
  Members(l, to).push_back(std::move(source[static_cast<std::size_t>(index)]));
  // With two sides, crossing flips the flag: a member of the selected group arrives with true and,
  // sent back, returns with false, so WriteSelected lets that member keep the job.
  Origins(l, to).push_back(!Origins(l, from)[static_cast<std::size_t>(index)]);
  source.erase(source.begin() + at);
  Origins(l, from).erase(Origins(l, from).begin() + at);
  MarkRemovals(game);
  return true;
}

// An item arrives at the end of the list, where the limit cuts first. Taking one out moves the
// later ones up, which can bring a marked item back under the limit.
bool MoveItemAcross(GameManager& game, SplitJoinSide from, int index) {
  SplitJoinLists& l = game.splitJoin;
  std::vector<Item>& source = Items(l, from);
  if (!l.isOpen || index < 0 || index >= static_cast<int>(source.size())) return false;
  Items(l, Other(from)).push_back(source[static_cast<std::size_t>(index)]);
  source.erase(source.begin() + static_cast<std::ptrdiff_t>(index));
  MarkRemovals(game);
  return true;
}

}  // namespace

void OnPressSplitJoinGroup(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  // An open inventory would make CloseSplitJoinPanelWhenStale close the panel.
  game.ui.panels.groupInventory = false;
  if (game.ui.mapMode == MapMode::SplitJoin) {
    game.ui.mapMode = MapMode::None;
    DisablePossibleSplitJoinHexLocations(game.world);
    CloseSplitJoinGroupPanel(game);
    return;
  }
  CharacterGroup* s = SelectedPlayerGroup(game);
  if (s == nullptr) return;
  if (s->actionPoints < 1) {
    SetMessageNotEnoughActionPoints(game);
    return;
  }
  HideAllAvailableMovePoints(game.world);
  game.ui.mapMode = MapMode::SplitJoin;
  SetPossibleSplitJoinHexLocations(game);
}

bool IsSplitJoinTarget(const MapGenerator& world, const CharacterGroup& selected, engine::HexPoint p) {
  if (engine::HexDistance(selected.currentPositionCell, p) != 1) return false;
  const WalkableNodeCell* cell = world.Cell(p);
  if (cell == nullptr || !cell->isWalkable || cell->isMountain || HasZombieCharacter(world, p)) return false;
  // Tested before the place, so a player group standing on a place can be joined, while a place
  // with no group on it cannot be split onto.
  if (HasPlayerSurvivorGroup(world, p)) return true;
  return !HasAnyCharacterGroup(world, p) && GetLocationWithThePoint(world, p) == nullptr;
}

void OpenSplitJoinGroupPanel(GameManager& game, engine::HexPoint pointClicked) {
  CharacterGroup* s = SelectedPlayerGroup(game);
  // The mode ends before the target is checked, so a click on an unsuitable cell leaves it too.
  game.ui.mapMode = MapMode::None;
  DisablePossibleSplitJoinHexLocations(game.world);
  if (s == nullptr || !IsSplitJoinTarget(game.world, *s, pointClicked)) {
    CloseSplitJoinGroupPanel(game);
    return;
  }
  RefreshSplitJoinGroupPanel(game, pointClicked);
  game.ui.panels.splitJoin = true;
}

// Builds the lists in a local and replaces the old ones whole, so an earlier arrangement is lost.
// Members and items are copied, and the cell and turn noted here are what the stale check later
// compares with the world.
void RefreshSplitJoinGroupPanel(GameManager& game, engine::HexPoint pointClicked) {
  CharacterGroup* s = SelectedPlayerGroup(game);
  if (s == nullptr) return;
  SplitJoinLists l;
  l.isOpen = true;
  l.selected = s->Handle();
  l.pointClicked = pointClicked;
  l.selectedCell = s->currentPositionCell;
  l.openedOnTurn = game.world.turnCounter;
  l.currentListOfSelectedChars = s->listOfCharacters;
  l.itemOnListOfSelectedChars = s->itemsInInventory;
  if (CharacterGroup* d = PlayerGroupAt(game.world, pointClicked, s)) {
    l.destiny = d->Handle();
    l.destinyListOfChars = d->listOfCharacters;
    l.itemsOnDestinyListOfChars = d->itemsInInventory;
  }
  l.selectedCameFromDestiny.assign(l.currentListOfSelectedChars.size(), false);
  l.destinyCameFromSelected.assign(l.destinyListOfChars.size(), false);
  game.splitJoin = std::move(l);
  MarkRemovals(game);
}

void CloseSplitJoinGroupPanel(GameManager& game) {
  game.splitJoin = {};
  game.ui.panels.splitJoin = false;
}

bool CloseSplitJoinPanelWhenStale(GameManager& game) {
  const SplitJoinLists& l = game.splitJoin;
  if (!l.isOpen) return false;
  const CharacterGroup* s = game.world.Group(l.selected);
  const CharacterGroup* d = game.world.Group(l.destiny);
  // The null test comes first because later ones read through s. The last two guard the target: a
  // group to be joined must still stand on the clicked cell, and a cell chosen for a split must
  // still hold no group.
  const bool stale = s == nullptr || !s->isCharacterGroupActive || !game.ui.IsSelected(l.selected) ||
                     s->currentPositionCell != l.selectedCell || game.world.turnCounter != l.openedOnTurn ||
                     game.ui.isTurnRunning || game.ui.panels.groupInventory || !game.ui.panels.splitJoin ||
                     (!l.destiny.IsNone() && (d == nullptr || d->currentPositionCell != l.pointClicked)) ||
                     (l.destiny.IsNone() && HasAnyCharacterGroup(game.world, l.pointClicked));
  // Closing empties the lists that l refers to, so the verdict is already stored.
  if (stale) CloseSplitJoinGroupPanel(game);
  return stale;
}

int CarryLimit(const std::vector<CharacterStats>& members) {
  int limit = 0;
  for (const CharacterStats& m : members) {
    if (m.IsAlive()) limit += m.GetCarryValueOfCharacter();
  }
  return limit;
}

int CarryCapacity(const std::vector<CharacterStats>& members) {
  int capacity = 0;
  for (const CharacterStats& m : members) capacity += m.GetCarryValueOfCharacter();
  return capacity;
}

// Positions count from 0: a limit of 5 marks the sixth item onwards, the same ones ItemsBelowLimit
// drops.
bool IsItemMarkedForRemoval(const GameManager& game, SplitJoinSide side, int position) {
  return position >= CarryLimit(Members(game.splitJoin, side));
}

// The figure is the seat total of the car's model, whoever sits in it; the caller compares it with
// the side's members. A car index outside the list counts as being on foot.
int SeatCount(const GameManager& game, SplitJoinSide side) {
  const CharacterGroup* g = SideGroup(game, side);
  if (g == nullptr || !g->isInsideCar || g->currentIndexOfCarDriving < 0 ||
      g->currentIndexOfCarDriving >= static_cast<int>(game.world.listOfUsableCars.size())) {
    return -1;
  }
  return game.world.listOfUsableCars[static_cast<std::size_t>(g->currentIndexOfCarDriving)].Model().seats;
}

bool MoveAuxCharacterToDestiny(GameManager& game, int index) {
  return MoveCharacterAcross(game, SplitJoinSide::Selected, index);
}
bool MoveAuxCharacterToCurrentGroup(GameManager& game, int index) {
  return MoveCharacterAcross(game, SplitJoinSide::Destiny, index);
}
bool MoveAuxItemToDestiny(GameManager& game, int index) {
  return MoveItemAcross(game, SplitJoinSide::Selected, index);
}
bool MoveAuxItemToCurrentGroup(GameManager& game, int index) {
  return MoveItemAcross(game, SplitJoinSide::Destiny, index);
}

SplitJoinAccept PressAcceptSplitJoinPanel(GameManager& game) {
  // The first test closes an outdated panel, the second catches one that was not open. Past both,
  // the selected group is known to exist, which WriteBack relies on.
  if (CloseSplitJoinPanelWhenStale(game) || !game.splitJoin.isOpen) return SplitJoinAccept::Refused;
  if (game.splitJoin.hasItemsToRemove) {
    game.splitJoin.isConfirmationShown = true;
    return SplitJoinAccept::AskConfirmation;
  }
  WriteBack(game);
  return SplitJoinAccept::Done;
}

SplitJoinAccept PressYesSplitJoinQuestionConfirmation(GameManager& game) {
  game.splitJoin.isConfirmationShown = false;
  game.splitJoin.hasItemsToRemove = false;
  if (CloseSplitJoinPanelWhenStale(game) || !game.splitJoin.isOpen) return SplitJoinAccept::Refused;
  // The surplus items are cut inside WriteBack, which does not look at the flag cleared above.
  WriteBack(game);
  return SplitJoinAccept::Done;
}

// The lists and hasItemsToRemove stay as they are, so accepting again without a change asks again.
void PressNoSplitJoinQuestionConfirmation(GameManager& game) { game.splitJoin.isConfirmationShown = false; }
