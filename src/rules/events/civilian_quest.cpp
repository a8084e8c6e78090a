// The events of the civilian rescue: the communication centre on the hospital, the talk with the
// military and their deal, the laboratory vault that holds the research information, and the
// chopper.
#include <array>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/evacuations.h"
#include "rules/events/event_families.h"
#include "rules/events/event_flow.h"
#include "rules/events/event_pools.h"
#include "rules/events/quests.h"
#include "rules/survivors/group.h"
#include "rules/survivors/inventory.h"
#include "rules/survivors/loot.h"
#include "texts/quests/civilian_texts.h"
#include "texts/quests/military_texts.h"

namespace {

using namespace quest_text;

enum Scene : int { kHospital = 1, kRadio = 8, kLaboratory = 12 };

// The repair answer needs one member of intelligence 7 plus 5 materials and 5 circuits. The last
// two numbers are also the price that Repair takes, so changing them changes the test and the cost
// together.
constexpr int kRepairIntelligence = 7;
constexpr int kRepairMaterials = 5;
constexpr int kRepairCircuits = 5;
constexpr int kVaultIntelligence = 8;
constexpr std::string_view kNoChatSound = sound::kRadioMilitaryNoChat;

// The follow-up is bound to the same group by its handle, so the talk goes on with the people who
// answered.
void FollowUp(EventContext& event, EventId id) { StartEventDelayed(event.game, id, event.group.Handle()); }

bool HasInformation(const CharacterGroup& group) {
  return HasItemWithId(group, ItemId::ZResearchInformation);
}

void OpenCentre(EventContext& event, const Text& text) {
  OpenQuestText(event, kHospital, text);
  const CharacterGroup& g = event.group;
  // The flag is true when a requirement is missing, and one is enough: 5 materials and a member of
  // intelligence 7 do not help a group with 4 circuits. Repair does not test again and relies on
  // this flag.
  SetQuestAnswer(event, 0, kRepair,
                 !HasAtLeastOneCharWithIntelligence(g, kRepairIntelligence) ||
                     !HasAtLeastMaterials(g, kRepairMaterials) || !HasAtLeastCircuits(g, kRepairCircuits));
  SetQuestAnswer(event, 1, kLeave);
}

void OpenCentreFound(EventContext& event) { OpenCentre(event, kCentreFound); }
void OpenCentreLater(EventContext& event) { OpenCentre(event, kCentreLater); }

// Both centre events end here when the answer is to repair, so the state and the price are the
// same whichever one was open.
void Repair(EventContext& event) {
  GameManager& game = event.game;
  game.quests[QuestSlot::CivilianRescue] = 2;
  ResourceAmounts cost;
  cost[Resource::ConstructionMaterials] = kRepairMaterials;
  cost[Resource::Circuits] = kRepairCircuits;
  SpendResources(event.group, cost);
  ShowQuestUpdateInformation(game);
}

void AnswerCentreFound(EventContext& event, int answer) {
  if (answer == 0) {
    Repair(event);
  } else {
    // State 1 records a centre that was found but not repaired.
    event.game.quests[QuestSlot::CivilianRescue] = 1;
  }
}

void AnswerCentreLater(EventContext& event, int answer) {
  // Leaving again writes nothing, so the quest keeps the state it had.
  if (answer == 0) Repair(event);
}

void OpenOneChopper(EventContext& event) {
  OpenQuestRadio(event, kRadio, kCivilianRadio, kOneChopperLeft, kNoChatSound);
  SetQuestAnswer(event, 0, kPleaseEvacuate);
  SetQuestAnswer(event, 1, kGoToHell);
}

void AnswerOneChopper(EventContext& event, int answer) {
  // The plea leads on to the deal; the other answer starts no event and leaves the quest state
  // alone.
  if (answer == 0) FollowUp(event, EventId::ResearchDeal);
}

void OpenDeal(EventContext& event) {
  OpenQuestRadio(event, kRadio, kCivilianRadio, kDeal, kNoChatSound);
  SetQuestAnswer(event, 0, kWeHaveADeal);
}

// The talk offers a single answer, so its index is ignored and the quest goes to state 3 either
// way.
void AnswerDeal(EventContext& event, int) {
  event.game.quests[QuestSlot::CivilianRescue] = 3;
  ShowQuestUpdateInformation(event.game);
}

void OpenHaveInformation(EventContext& event) {
  OpenQuestRadio(event, kRadio, kCivilianRadio, kHaveInformation, kNoChatSound);
  SetQuestAnswer(event, 0, kWeHaveInformation, !HasInformation(event.group));
  SetQuestAnswer(event, 1, kNotYetCivilian);
}

void AnswerHaveInformation(EventContext& event, int answer) {
  if (answer != 0) return;
  GameManager& game = event.game;
  // State 4 records that the information was reported. The item itself stays in the inventory
  // until the group boards, because OpenBoarding asks for it again.
  game.quests[QuestSlot::CivilianRescue] = 4;
  FollowUp(event, EventId::ChopperDispatched);
  SetStartCivilianEndingEvent(game, 1);
  ShowQuestUpdateInformation(game);
}

void OpenDispatched(EventContext& event) {
  OpenQuestRadio(event, kRadio, kCivilianRadio, kChopperDispatched, kNoChatSound);
  SetQuestAnswer(event, 0, kContinueDot);
}

void OpenBoarding(EventContext& event) {
  OpenQuestRadio(event, kRadio, kCivilianRadio, kGetIn, kNoChatSound);
  SetQuestAnswer(event, 0, kGetInAnswer, !HasInformation(event.group));
  SetQuestAnswer(event, 1, kNotYetCivilian);
  // The chopper that asks them in stands in the city, also when the game was loaded with the
  // question open.
  if (!event.game.quests.chopper.IsShown()) event.game.quests.chopper.flight = Flight::Landed;
}

void AnswerBoarding(EventContext& event, int answer) {
  GameManager& game = event.game;
  Location* city = GetCityLocation(game);
  // The position is tested when the answer is given, and a missing city counts as not being there.
  // This also covers the dereference of city below, which is reached only when it is set.
  const bool there = city && event.group.currentPositionCell == city->myHexPoint;
  if (answer != 0 || !there) {
    // Declining and standing elsewhere end alike: state 5, the information kept and no departure
    // set, so the group can still meet the condition if it is asked again.
    game.quests[QuestSlot::CivilianRescue] = 5;
    return;
  }
  game.quests[QuestSlot::CivilianRescue] = 6;
  game.event.answerBoardedAircraft = true;
  SetChopperDeparture(game, *city);
  RemoveItemsWithId(event.group, ItemId::ZResearchInformation);
  ShowQuestUpdateInformation(game);
}

void OpenVault(EventContext& event, const Text& text) {
  OpenQuestText(event, kLaboratory, text);
  // A full inventory blocks the answer just as a lack of intelligence 8 does, because AnswerVault
  // puts the research information into the inventory without testing for room.
  SetQuestAnswer(
      event, 0, kOpenVault,
      event.group.InventoryIsFull() || !HasAtLeastOneCharWithIntelligence(event.group, kVaultIntelligence));
  SetQuestAnswer(event, 1, kIgnore);
}

void OpenVaultFound(EventContext& event) { OpenVault(event, kVaultFound); }
void OpenVaultLater(EventContext& event) { OpenVault(event, kVaultLater); }

// Serves both vault events. State 1 means found but left shut, and ignoring the vault a second
// time writes it again; state 2 means the information was taken.
void AnswerVault(EventContext& event, int answer) {
  GameManager& game = event.game;
  if (answer != 0) {
    game.quests[QuestSlot::LabVault] = 1;
    return;
  }
  GiveZResearchInformation(game, event.group);
  game.cues.Push(cue::Sound{std::string(sound::kItemFound)});
  game.quests[QuestSlot::LabVault] = 2;
  ShowQuestUpdateInformation(game);
}

// Each row joins an event to the function that opens it and the one that takes its answer. The
// dispatch message has no answer function, since nothing follows from its single answer. The array
// size must match the rows: a larger one would add a row with null functions.
constexpr std::array<EventHandlers, 9> kEvents{{
    {EventId::CommunicationCentreFound, OpenCentreFound, AnswerCentreFound},
    {EventId::CommunicationCentreLater, OpenCentreLater, AnswerCentreLater},
    {EventId::OneChopperLeft, OpenOneChopper, AnswerOneChopper},
    {EventId::ResearchDeal, OpenDeal, AnswerDeal},
    {EventId::HaveResearchInformation, OpenHaveInformation, AnswerHaveInformation},
    {EventId::ChopperDispatched, OpenDispatched, nullptr},
    {EventId::ChopperBoarding, OpenBoarding, AnswerBoarding},
    {EventId::LabVaultFound, OpenVaultFound, AnswerVault},
    {EventId::LabVaultLater, OpenVaultLater, AnswerVault},
}};

}  // namespace

// The span points into a constant that lives as long as the program, so callers may keep it.
std::span<const EventHandlers> CivilianQuestEvents() { return kEvents; }
