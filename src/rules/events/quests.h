// The two rescue quests as a whole: raising their events, the shared countdown of the refuelling
// and the chopper wait, the pending-quest button of the location panel, the objectives tab and
// what a loaded game resumes.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/hex/hex_point.h"
#include "model/event_id.h"

struct CharacterGroup;
struct GameManager;
struct Location;

// Opens a quest event on the group and member and records it as pending; the camera goes to
// the group.
bool RaiseQuestEvent(GameManager& game, EventId id, CharacterGroup& group, int memberIndex);

// The quest button flashes: a quest has moved on.
void ShowQuestUpdateInformation(GameManager& game);

void SetStartMilitaryEndingEvent(GameManager& game, int startValue);
void SetStartCivilianEndingEvent(GameManager& game, int startValue);
// After a load: a refuelling or chopper wait under way shows its countdown again.
void ResumeRescueCountdowns(GameManager& game);
// After a load: the plane stands on the airport from its landing until it leaves, the chopper in
// the city while its boarding is put off.
void ShowLandedAircraft(GameManager& game);
// Every horde but the brutes marches on the cell, with the huge-horde sound.
void SetAllZombiesGoTo(GameManager& game, engine::HexPoint thisPoint);

// The pending-quest button that the location panel shows for a place, if any.
struct PendingQuestButton {
  int tooltipNumber = 0;
  EventId event = EventId::None;
  int picture = 0;  // the event scene shown on the button
};
std::optional<PendingQuestButton> GetPendingQuestButton(const GameManager& game, const Location& place);
// At the airport the runway action area is offered once the plane is arranged and not yet landed.
bool IsRunwayActionShown(const GameManager& game);
// The button's press: opens its event on the selected group, member 0; nothing while an event is
// open or for another number.
bool SetEventByQuestLocation(GameManager& game, int tooltipNumber);

// The objectives tab.
inline constexpr int kObjectiveRows = 7;
struct QuestObjectives {
  std::array<bool, kObjectiveRows> shown{};
  std::array<bool, kObjectiveRows> ticked{};
};
QuestObjectives GetQuestObjectives(GameManager& game, int quest);
// The quest whose details the tab shows; another number than 0 or 1 shows none.
void SelectedQuest(GameManager& game, int questNumberSelected);
bool IsQuestDone(const GameManager& game, int quest);

// The long-text form of the quest events: a scene, a few sentences and the sound they open with.
struct EventContext;
struct Text;
void OpenQuestText(EventContext& event, int scene, const Text& text, std::string_view soundName = {});
// A radio message between its interference lines.
void OpenQuestRadio(EventContext& event, int scene, const Text& frame, const Text& message,
                    std::string_view soundName);
// An answer's label, greyed while `greyed` holds.
void SetQuestAnswer(EventContext& event, int answer, const Text& label, bool greyed = false);
