/*
 * Opens, answers and closes the events of the event panel. The two openers store the event's group
 * and member in game.event, reset the panel record and let the handler found for the event number
 * fill it in. A click looks the group and member up again, runs the handler's answer if both are
 * still there, and ends in CloseEvent either way. The helpers after that are the shared rolls,
 * texts and steps that handlers call with their EventContext.
 */
#include "rules/events/event_flow.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/game_manager.h"
#include "model/names.h"
#include "rules/events/event_families.h"
#include "rules/events/gang_offer.h"
#include "rules/events/late_save.h"
#include "rules/survivors/card_speech.h"
#include "rules/survivors/founding.h"
#include "rules/survivors/group.h"
#include "rules/survivors/item_actions.h"
#include "rules/survivors/morale.h"
#include "rules/survivors/upkeep.h"
#include "rules/turns/after_attack.h"
#include "rules/turns/group_redraw.h"
#include "rules/turns/spawning.h"
#include "texts/console/line_format.h"
#include "texts/events/bitten_texts.h"
#include "texts/feedback_sounds.h"

namespace {

constexpr int kDeathHit = 100;
constexpr int kDeathMoraleLoss = -10;

// The size must match the list: one entry too few would leave a null pointer that HandlersOf
// calls. The order matters only if two families hold the same id, where the first wins.
const std::array<std::span<const EventHandlers> (*)(), 9> kFamilies{
    BittenEvents, StrangerEvents,      HazardEvents,        CarEvents,        SiteEvents,
    GangEvents,   MilitaryQuestEvents, CivilianQuestEvents, AfterEndingEvents};

const EventHandlers* HandlersOf(EventId id) {
  for (auto family : kFamilies) {
    const auto events = family();
    const auto found = std::ranges::find(events, id, &EventHandlers::id);
    if (found != events.end()) return &*found;
  }
  return nullptr;
}

// This test picks which pair of fields holds the event's group and member. Event 2 reads
// characterGroupInEvent and currentCharacterIndexInEvent; event 4 reads auxCharacterInEvent and
// survivorNumberInEvent. MemberOfEvent and GroupOfEvent must both go by it, or a member would be
// sought in the wrong group.
bool IsBittenWindow(EventId id) { return ToInt(id) >= 1 && ToInt(id) <= 3; }

int MemberOfEvent(const EventState& event) {
  return IsBittenWindow(event.currentEventNumber) ? event.currentCharacterIndexInEvent
                                                  : event.survivorNumberInEvent;
}

// The group still the active one it was when the event opened, with its member.
CharacterGroup* LiveGroupOfEvent(GameManager& game) {
  CharacterGroup* group = game.world.Group(GroupOfEvent(game));
  if (!group || !group->isCharacterGroupActive) return nullptr;
  const int member = MemberOfEvent(game.event);
  if (member < 0 || member >= static_cast<int>(group->listOfCharacters.size())) return nullptr;
  return group;
}

// The answers all shown and normal again, whatever the last event left.
void ShowPanel(GameManager& game, EventId id) {
  game.event.currentEventNumber = id;
  game.event.panel = EventPanelRecord{};
  game.ui.panels.event = true;
}

void RunOpening(GameManager& game, CharacterGroup& group, int member) {
  const EventHandlers* handlers = HandlersOf(game.event.currentEventNumber);
  if (!handlers || !handlers->open) return;
  EventContext context{game, group, member, game.event.panel};
  handlers->open(context);
}

// What follows every answer: the group of the event updated once, the panel closed, the
// pending event done with, the selected group's panel redrawn and the whole game saved a moment
// later.
void CloseEvent(GameManager& game, CharacterGroup* group) {
  if (group) UpdateCharacterGroup(game, *group, AttackKind::Melee);
  game.ui.panels.event = false;
  game.world.pendingEvent = PendingEvent{};
  RefreshInventoryOfSelectedCharacterGroup(game);  // the answer may have given or taken items
  RefreshUICharacterSelected(game);
  // An answer that leaves this flag set skips the save, as boarding is not saved. The flag is used
  // up here, so the next answer saves again.
  if (game.event.answerBoardedAircraft) {
    game.event.answerBoardedAircraft = false;
    return;
  }
  SaveLateGameFunction(game);
}

}  // namespace

CharacterStats& EventContext::Member() const {
  // Looked up by index on every call and not range-checked: the openers and LiveGroupOfEvent have
  // tested the index before a context is made.
  return group.listOfCharacters[static_cast<std::size_t>(memberIndex)];
}

bool SetGameEvent(GameManager& game, EventId eventNumber, CharacterGroup& thisCharacter,
                  int characterNumberInvolved) {
  // Tested before anything is written, so a refused call leaves an event that is already open as
  // it was.
  if (characterNumberInvolved < 0 ||
      characterNumberInvolved >= static_cast<int>(thisCharacter.listOfCharacters.size())) {
    return false;
  }
  EventState& event = game.event;
  event.survivorNumberInEvent = characterNumberInvolved;
  event.auxCharacterInEvent = thisCharacter.Handle();
  ShowPanel(game, eventNumber);
  event.panel.hasTitle = false;
  // The stranger is drawn before the opening runs, so that its texts can ask IsEventSurvivorWoman,
  // and ShowMemberPortrait can still put the member in the stranger's place.
  event.survivorIdFound = GeneratePossiblePlayerCharacterID(game);
  event.panel.pictureKind = EventPictureKind::Portrait;
  event.panel.picture = event.survivorIdFound;
  RunOpening(game, thisCharacter, characterNumberInvolved);
  return true;
}

bool SetCharacterEventWindow(GameManager& game, EventId eventNumber) {
  // The fields are read directly, not through GroupOfEvent, since the current number is still that
  // of the last event until ShowPanel sets the new one.
  CharacterGroup* group = game.world.Group(game.event.characterGroupInEvent);
  const int member = game.event.currentCharacterIndexInEvent;
  if (!group || member < 0 || member >= static_cast<int>(group->listOfCharacters.size())) return false;
  ShowPanel(game, eventNumber);
  game.event.panel.pictureKind = EventPictureKind::Portrait;
  game.event.panel.picture = group->listOfCharacters[static_cast<std::size_t>(member)].characterID;
  RunOpening(game, *group, member);
  return true;
}

GroupHandle GroupOfEvent(const GameManager& game) {
  return IsBittenWindow(game.event.currentEventNumber) ? game.event.characterGroupInEvent
                                                       : game.event.auxCharacterInEvent;
}

AnswerResult OnClick_ChooseCharacterEventAnswer(GameManager& game, int answerNumber) {
  if (!game.ui.panels.event || answerNumber < 0 || answerNumber > 2) return AnswerResult::Refused;
  const EventAnswerRecord& answer = game.event.panel.answers[static_cast<std::size_t>(answerNumber)];
  if (!answer.shown || answer.greyed) return AnswerResult::Refused;
  game.cues.Push(cue::Sound{std::string(sound::kClick)});

  CharacterGroup* group = LiveGroupOfEvent(game);
  if (group) {
    const EventHandlers* handlers = HandlersOf(game.event.currentEventNumber);
    if (handlers && handlers->answer) {
      EventContext context{game, *group, MemberOfEvent(game.event), game.event.panel};
      // The group pointer is used again by CloseEvent, so an answer must leave the group object in
      // place. A panel that the answer itself opens is closed right after it; a follow-up event
      // has to come later.
      handlers->answer(context, answerNumber);
    }
  }
  CloseEvent(game, group);
  return group ? AnswerResult::Applied : AnswerResult::Closed;
}

bool IsEventSurvivorWoman(const GameManager& game) { return IsFemalePortrait(game.event.survivorIdFound); }

// Stat 3 passes on 0, 1 and 2, a chance of 30%. From 10 up the test cannot fail, and at 0 it
// cannot pass.
bool StatTest(engine::Random& random, int stat) { return random.Range(0, 10) < stat; }

int EventDamage(GameManager& game, const CharacterStats& member) {
  // The upper bound is not drawn. With health 20 the wound is 1 to 18 on easy and 1 to 19
  // otherwise, so at least 2 or 1 health is left.
  const int h = member.currentHealth;
  return game.settings.gameDifficulty == 0 ? game.random.Range(1, h - 1) : game.random.Range(1, h);
}

int AmputationOdds(const CharacterGroup& group) {
  int n = HasButcherPerkSomeone(group) ? 7 : 5;
  if (group.HasAliveProfession(Profession::Doctor)) n += 3;
  return n;
}

bool AmputationSucceeds(GameManager& game, const CharacterGroup& group) {
  return game.random.Range(0, AmputationOdds(group)) >= 2;
}

OddsColour AmputationOddsColour(const CharacterGroup& group) {
  // The 2 stands for the two failing draws in AmputationSucceeds and must change with them. N of
  // 5, 7 or 8 gives 0.6, 0.71 or 0.75, all orange; 10, with both helpers, gives 0.8 and turns red.
  const float p = 1.0f - 2.0f / static_cast<float>(AmputationOdds(group));
  if (p < 0.3f) return OddsColour::Yellow;
  if (p < 0.8f) return OddsColour::Orange;
  return OddsColour::Red;
}

OddsColour StatOddsColour(int stat) {
  if (stat <= 3) return OddsColour::Yellow;
  if (stat <= 6) return OddsColour::Orange;
  return OddsColour::Red;
}

void SayMourningLine(GameManager& game, int line) { SayRestInPeace(game, line); }

void AutoUnequip(EventContext& event) {
  if (event.game.settings.hasAutoUnequip) SendEquipedItemsToInventory(event.group, event.Member());
}

void EventDeath(EventContext& event) {
  // The hit comes first, so that the dead member is no longer among the living who may speak the
  // mourning line.
  event.Member().GetHit(kDeathHit);
  PlaySurvivorDeadSound(event.game, event.Member());
  SayMourningLine(event.game);
  AutoUnequip(event);
  SetMorale(event.game, event.group, kDeathMoraleLoss);
}

std::string EventText(const GameManager& game, const Text& text, const CharacterStats* member) {
  return console_line::Format(game, text, {.name = member ? console_line::Name(*member) : std::string()});
}

void SetAnswer(EventContext& event, int answer, const Text& label) {
  event.panel.answers[static_cast<std::size_t>(answer)].label = EventText(event.game, label, &event.Member());
}

void SetContinueOnly(EventContext& event, const Text& label) {
  SetAnswer(event, 0, label);
  // Hiding is enough to disable an answer, as a click on one that is not shown is refused.
  event.panel.answers[1].shown = false;
  event.panel.answers[2].shown = false;
}

void ZombiesAppear(EventContext& event, int n) {
  SpawnNumberOfZombies(event.game, n, event.group.currentPositionCell);
}

void ShowMemberPortrait(EventContext& event) {
  // Replacing the id as well as the picture makes IsEventSurvivorWoman speak of the member, so
  // this belongs before any text that depends on it. The stranger's id is lost.
  event.game.event.survivorIdFound = event.Member().characterID;
  event.panel.pictureKind = EventPictureKind::Portrait;
  event.panel.picture = event.Member().characterID;
}
