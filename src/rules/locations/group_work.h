// What a player group does at its places in a turn: exploring with its finds and events, the
// quest events that wait at a place, the camp's radio, the garage and the building work.
#pragma once

struct CharacterGroup;
struct GameManager;

// Kept by the turn over every group it hands here.
struct TurnWorkFlags {
  bool itemFound = false;    // a member found an item this turn
  bool eventRaised = false;  // an exploring or quest event has opened this turn
  // Per group.
  bool fullInventoryLineWritten = false;
};

// Before the group's members: the camps' attack state, the "surrounded" achievement, the group's
// own flags cleared.
void BeginGroupWork(GameManager& game, CharacterGroup& group, TurnWorkFlags& flags);
// One member's exploring of the place under the group: progress, then a find, an event or a
// quest event. A member who does not explore meets the quest events that wait at the place.
// True when the member's turn ended there: a find, an event, a runway or an area with nothing left.
bool ExploreLocationArea(GameManager& game, CharacterGroup& group, int memberIndex, TurnWorkFlags& flags);
// After the members: the radio, the garage and the construction.
void FinishGroupWork(GameManager& game, CharacterGroup& group, TurnWorkFlags& flags);

// Each member at rest may fire them; the last one fired names its member, and the first one
// silences the exploring events and the radio of everyone after it.
void RaiseQuestEventsAtRest(GameManager& game, CharacterGroup& group, int memberIndex, TurnWorkFlags& flags);
void ListenToCampRadio(GameManager& game, CharacterGroup& group, const TurnWorkFlags& flags);
void WorkInGarage(GameManager& game, CharacterGroup& group);
// Builders give their work to the camp they stand in; nothing happens away from the player's camp.
void BuildInCamp(GameManager& game, CharacterGroup& group);
