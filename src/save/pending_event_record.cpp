/*
 * Writes the pending event as three numbers and, on load, turns them back into an event on a
 * living group. Reading goes in two stages: EventLayout fills a SavedEvent from the text, then the
 * numbers are matched against the loaded world, where the group may be replaced by another and the
 * member index is fitted to the group's size. The groups and locations must therefore be loaded
 * first. A failed check returns none before the pending event or the selection is touched.
 */
#include "save/pending_event_record.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "model/game_manager.h"
#include "save/group_record.h"
#include "save/record_fields.h"
#include "save/record_layout.h"

namespace record {

namespace {

inline constexpr int kGangSearchRange = 3;

// Null when the group's cell is not found, is not marked as a location, or has a grid number that
// no listed location carries.
const Location* LocationOnCell(const MapGenerator& world, const CharacterGroup& group) {
  const WalkableNodeCell* cell = world.Cell(group.currentPositionCell);
  if (!cell || !cell->isLocation) return nullptr;
  for (const Location& place : world.listOfLocations) {
    if (place.locationPosition == cell->numberInGrid) return &place;
  }
  return nullptr;
}

// In the player's camp, or in a place that is no camp at all.
bool IsInCampOrPlace(const MapGenerator& world, const CharacterGroup& group) {
  const Location* place = LocationOnCell(world, group);
  return place && place->typeOfLocation != LocationKind::GangCamp;
}

// A number inside the list is taken as an index, even if that group is inactive; the caller checks
// that. Any other number, say 7 with three groups, falls back to the first active player group in
// a camp or place, then to the first active player group anywhere, then to null.
CharacterGroup* ChooseGroup(MapGenerator& world, int number) {
  if (number >= 0 && static_cast<std::size_t>(number) < world.listOfCharacterGroups.size()) {
    return &world.listOfCharacterGroups[static_cast<std::size_t>(number)];
  }
  CharacterGroup* anyPlayerGroup = nullptr;
  for (CharacterGroup& group : world.listOfCharacterGroups) {
    if (!group.isCharacterGroupActive || !group.IsPlayerGroup()) continue;
    if (IsInCampOrPlace(world, group)) return &group;
    if (!anyPlayerGroup) anyPlayerGroup = &group;
  }
  return anyPlayerGroup;
}

// Takes the first match in list order, not the nearest one; a gang exactly 3 hexes away still
// counts.
CharacterGroup* GangNear(MapGenerator& world, const CharacterGroup& group) {
  for (CharacterGroup& other : world.listOfCharacterGroups) {
    if (other.isCharacterGroupActive && !other.isControllable && other.IsGang() &&
        engine::HexDistance(other.currentPositionCell, group.currentPositionCell) <= kGangSearchRange) {
      return &other;
    }
  }
  return nullptr;
}

// The record as it stands in the file: the event, the save number of its group and the member.
struct SavedEvent {
  int eventNumber = -1;
  int groupNumber = -1;
  int memberIndex = -1;
};

// Spans every int, so the layout neither clamps nor refuses a number. The loader judges the values
// itself, and a clamp here would hide a bad one from it.
constexpr IntRange kAnyNumber{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

// Every field is needed: an unreadable one stays -1, which no event is.
const Layout<SavedEvent>& EventLayout() {
  // Built once, on the first call, and shared by the writer and the reader. The order of the
  // fields is the order in the file.
  static const Layout<SavedEvent> layout(
      "the pending event", 3,
      {
          IntField<SavedEvent>("eventNumber", &SavedEvent::eventNumber, kAnyNumber),
          IntField<SavedEvent>("groupNumber", &SavedEvent::groupNumber, kAnyNumber),
          IntField<SavedEvent>("memberIndex", &SavedEvent::memberIndex, kAnyNumber),
      });
  return layout;
}

}  // namespace

std::string PendingEventInSaveFormat(const MapGenerator& world) {
  const PendingEvent& pending = world.pendingEvent;
  if (pending.IsNone()) return {};
  return EventLayout().Write(
      SavedEvent{.eventNumber = ToInt(pending.eventNumber),
                 .groupNumber = GetIndexOfCharacterGroupForSaving(world, pending.group),
                 .memberIndex = pending.memberIndex});
}

std::optional<PendingEvent> CheckForLoadGameCurrentEvent(GameManager& game,
                                                         const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const auto fields = Split(*text, ';');
  SavedEvent saved;
  std::string reason;
  // Read accepts a record with extra fields, so the count is compared first: "5;0;1;9" is refused
  // for its fourth piece.
  if (fields.size() != EventLayout().Size() || !EventLayout().Read(fields, saved, {}, reason))
    return std::nullopt;
  // Catches fields that did not parse as well: "5;x;1" passes Read but leaves groupNumber at -1.
  if (saved.groupNumber == -1 || saved.memberIndex == -1 || saved.eventNumber <= 0) return std::nullopt;

  MapGenerator& world = game.world;
  CharacterGroup* group = ChooseGroup(world, saved.groupNumber);
  if (!group || !group->isCharacterGroupActive) return std::nullopt;
  const int members = static_cast<int>(group->listOfCharacters.size());
  if (members == 0) return std::nullopt;
  // The group may have fewer members than the index expects: index 6 in a group of four becomes 3.
  // The check for an empty group must come first, since std::clamp needs a low bound no higher
  // than the high one.
  const int member = std::clamp(saved.memberIndex, 0, members - 1);

  const auto event = static_cast<EventId>(saved.eventNumber);
  // This event has a second party that the record does not hold, so a gang is looked up again
  // around the chosen group; without one the event is not reopened.
  if (event == EventId::GangBegsForPeace) {
    CharacterGroup* gang = GangNear(world, *group);
    if (!gang) return std::nullopt;
    game.event.auxNpcGroupInEvent = gang->Handle();
  }
  if (!group->IsPlayerGroup()) return std::nullopt;

  world.pendingEvent = PendingEvent{.eventNumber = event, .group = group->Handle(), .memberIndex = member};
  game.ui.selectedGroup = group->Handle();
  game.ui.currentSelectedCharacterIndex = 0;
  return world.pendingEvent;
}

}  // namespace record
