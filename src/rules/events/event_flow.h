// The event panel's rules: opening an event on a group and one of its members, answering it and
// the closing steps after every answer, and the rolls and steps that many events share. The
// world goes on under an open event, so the event keeps its own group and member and never
// reads the selected group.
#pragma once

#include <string>

#include "model/event_id.h"
#include "model/event_panel_record.h"
#include "model/group_handle.h"
#include "rules/survivors/death_sound.h"

struct CharacterGroup;
struct CharacterStats;
struct GameManager;
struct Text;
namespace engine {
class Random;
}

// What an event's opening and answers work on.
struct EventContext {
  GameManager& game;
  CharacterGroup& group;
  int memberIndex;
  EventPanelRecord& panel;

  CharacterStats& Member() const;
};

// Opens an event of number 4 and up on that group and member. Another open event is replaced.
// A group without that member opens nothing and returns false.
bool SetGameEvent(GameManager& game, EventId eventNumber, CharacterGroup& thisCharacter,
                  int characterNumberInvolved);
// Opens the bitten window (events 1 to 3) on the event state's bitten group and member.
bool SetCharacterEventWindow(GameManager& game, EventId eventNumber);

enum class AnswerResult {
  Refused,  // no event open, or the answer is hidden or greyed: nothing changes
  Applied,  // the answer was applied and the panel closed
  Closed,   // the event's group or member had gone: the panel closed and nothing else happened
};
// The three answer buttons, 0 to 2.
AnswerResult OnClick_ChooseCharacterEventAnswer(GameManager& game, int answerNumber);
// The group the open (or last) event concerns: the bitten window's own, or the event's.
GroupHandle GroupOfEvent(const GameManager& game);

// The survivor behind the event's portrait id is spoken of as a woman.
bool IsEventSurvivorWoman(const GameManager& game);

// A stat test passes when a draw from 0..9 is below the stat.
bool StatTest(engine::Random& random, int stat);
// The wound of an event, from the member's health: up to h-2 on easy, h-1 otherwise.
int EventDamage(GameManager& game, const CharacterStats& member);
// The amputation's N: 5, 7 with a butcher, 3 more with a doctor; it succeeds on a draw of 2 or
// more from 0..N-1.
int AmputationOdds(const CharacterGroup& group);
bool AmputationSucceeds(GameManager& game, const CharacterGroup& group);
OddsColour AmputationOddsColour(const CharacterGroup& group);
// Yellow to 3, orange to 6, red from 7.
OddsColour StatOddsColour(int stat);

// A living member of the selected group says a mourning line: that one, or a random one for -1.
void SayMourningLine(GameManager& game, int line = -1);
// The member dies of the event: its line, already written, then the hit, the sound, the
// mourning, the equipment to the inventory when that option is on, and the group's morale -10.
void EventDeath(EventContext& event);
// The equipment of a dead or departing member into the inventory, when that option is on.
void AutoUnequip(EventContext& event);

// Up to n hordes beside the event's group.
void ZombiesAppear(EventContext& event, int n);
// The member's own portrait on the panel, in place of a stranger's.
void ShowMemberPortrait(EventContext& event);

// Fills a record's text with the current language; `{name}` becomes the member's name.
std::string EventText(const GameManager& game, const Text& text, const CharacterStats* member = nullptr);
void SetAnswer(EventContext& event, int answer, const Text& label);
// The one-button events: the first answer, the other two hidden.
void SetContinueOnly(EventContext& event, const Text& label);
