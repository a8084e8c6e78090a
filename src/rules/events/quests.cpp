/*
 * Turns the integer slots in game.quests into what the player sees of the two rescues: objective
 * rows, place buttons, the countdown panel and landed aircraft. A button travels from the kButtons
 * table to the location panel, and its number comes back through SetEventByQuestLocation to
 * RaiseQuestEvent. The objective rows are worked out afresh on every request, so nothing here has
 * to keep them in step with the slots. Both countdowns draw on one refuelPanel, and the one
 * started last owns its display.
 */
#include "rules/events/quests.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/hex/hex_layout.h"
#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/event_flow.h"
#include "rules/events/event_pools.h"
#include "rules/locations/locations.h"
#include "rules/turns/spawning.h"
#include "rules/world/map_queries.h"
#include "rules/world/sites.h"

namespace {

constexpr int kMilitaryQuest = 0;
constexpr int kCivilianQuest = 1;
constexpr int kDishesNeeded = 3;
constexpr int kCityMedicalArea = 1;  // the city's second area, its medical facilities
constexpr float kMedicalExploredForQuest = 5;

// One condition for a button: the kind of place must match and the slot must hold exactly `value`,
// so a quest that moves on drops its old button without further work.
struct ButtonRow {
  LocationKind place;
  QuestSlot slot;
  int value;
  bool needsPlaneNotLeft;
  PendingQuestButton button;
};

// No two rows share both a slot and a value, so at most one row fits a place. Tooltip numbers must
// stay unique, because a press is matched by that number alone. CivilianRescue 4 has no row, so
// the city offers no button at that stage.
constexpr std::array<ButtonRow, 8> kButtons{{
    {LocationKind::MilitaryBase, QuestSlot::MilitarySafe, 1, false, {50, EventId::MilitarySafeLater, 6}},
    {LocationKind::Airport, QuestSlot::RescuePlane, 2, true, {51, EventId::StartRefueling, 8}},
    {LocationKind::Airport, QuestSlot::RescuePlane, 4, true, {52, EventId::PlaneDeparture, 8}},
    {LocationKind::City, QuestSlot::CivilianRescue, 1, false, {53, EventId::CommunicationCentreLater, 1}},
    {LocationKind::City, QuestSlot::CivilianRescue, 2, false, {54, EventId::OneChopperLeft, 1}},
    {LocationKind::City, QuestSlot::CivilianRescue, 3, false, {55, EventId::HaveResearchInformation, 1}},
    {LocationKind::City, QuestSlot::CivilianRescue, 5, false, {56, EventId::ChopperBoarding, 1}},
    {LocationKind::ResearchCenter, QuestSlot::LabVault, 1, false, {57, EventId::LabVaultLater, 12}},
}};

// Each matching entry counts as one, so the dishes need three separate entries in the camp's
// inventory.
int CountStored(const Location& camp, ItemId id) {
  return static_cast<int>(std::count_if(camp.itemsInInventory.begin(), camp.itemsInInventory.end(),
                                        [id](const Item& item) { return item.itemID == id; }));
}

void Tick(QuestObjectives& o, int row) { o.shown[row] = o.ticked[row] = true; }

// Works down the rows and returns at the first stage not yet reached, which leaves the later rows
// hidden. It starts from the camp as it stands now: without a camp or its radio tower just row 0
// is left, shown and unticked.
void MilitaryObjectives(GameManager& game, QuestObjectives& o) {
  const QuestState& q = game.quests;
  const Location* camp = GetPlayerEncampment(game.world);
  if (!camp || !HasRadioTower(*camp)) return;
  Tick(o, 0);
  o.shown[1] = o.shown[2] = o.shown[3] = true;
  const bool dishes = CountStored(*camp, ItemId::AdvancedSatelliteDish) >= kDishesNeeded;
  const bool codes = CountStored(*camp, ItemId::MilitaryRadioCodes) >= 1;
  const bool transmitter = CountStored(*camp, ItemId::AdvancedRadioTransmitter) >= 1;
  // Each part ticks by itself. With two dishes and the codes stored and no upgraded tower, row 1
  // stays open, row 2 is ticked and the return below keeps row 4 hidden.
  o.ticked[1] = dishes;
  o.ticked[2] = codes;
  o.ticked[3] = transmitter;
  // Upgrading the tower uses the three up, so the upgraded tower counts as all of them.
  if (!(dishes && codes && transmitter) && !camp->hasAdvancedRadioTower) return;
  Tick(o, 1);
  Tick(o, 2);
  Tick(o, 3);
  o.shown[4] = true;
  const int contact = q[QuestSlot::MilitaryRadioContact];
  if (contact == 2 || contact == 3) {
    Tick(o, 4);
    o.shown[5] = true;
  }
  // Tested apart from the radio contact: any non-zero RescuePlane ticks row 5, whatever the
  // contact slot holds.
  if (q[QuestSlot::RescuePlane] != 0) {
    Tick(o, 5);
    o.shown[6] = true;
  }
  if (q[QuestSlot::PlaneHasLeft] != 0) Tick(o, 6);
}

// Takes the first city in list order, so on a map with several the civilian quest follows that one
// alone; null when there is none.
const Location* FirstCity(const MapGenerator& world) {
  for (const Location& place : world.listOfLocations) {
    if (place.typeOfLocation == LocationKind::City) return &place;
  }
  return nullptr;
}

void CivilianObjectives(GameManager& game, QuestObjectives& o) {
  const QuestState& q = game.quests;
  const Location* city = FirstCity(game.world);
  if (!city || city->locationAreaExplored[kCityMedicalArea] < kMedicalExploredForQuest) return;
  Tick(o, 0);
  o.shown[1] = true;
  const int s = q[QuestSlot::CivilianRescue];
  const auto tickTo = [&o](int last) {
    for (int row = 1; row <= last; ++row) Tick(o, row);
  };
  // The stage ticks the rows behind it and shows the next one open. Stage 1 lands in the default,
  // where row 1 is already shown. Stage 3 ticks rows 1 and 2, and row 3 follows once LabVault is
  // 2.
  switch (s) {
    case 2:
      tickTo(1);
      o.shown[2] = true;
      break;
    case 3:
      tickTo(2);
      o.shown[3] = true;
      if (q[QuestSlot::LabVault] == 2) {
        Tick(o, 3);
        o.shown[4] = true;
      }
      break;
    case 4:
      tickTo(4);
      o.shown[5] = true;
      // The wait can be over while the stage is still 4, so the count itself ticks row 5: with a
      // limit of 10, a count of 9 leaves it open and 10 ticks it.
      if (static_cast<float>(q[QuestSlot::ChopperWaitingTurns]) >= game.world.maxturnsEvacuationFinal2) {
        Tick(o, 5);
        o.shown[6] = true;
      }
      break;
    case 5:
      tickTo(5);
      o.shown[6] = true;
      break;
    case 6: tickTo(6); break;
    default: break;
  }
}

}  // namespace

// The camera moves after the event has been accepted, so a refused event leaves the view where it
// was.
bool RaiseQuestEvent(GameManager& game, EventId id, CharacterGroup& group, int memberIndex) {
  if (!RaiseEvent(game, id, group, memberIndex)) return false;
  LookAtPlace(game, group.currentPositionCell);
  return true;
}

void ShowQuestUpdateInformation(GameManager& game) {
  game.ui.questButtonFlashedAt = game.clock.RealNow().count();
}

// startValue is the number of turns already counted, not those left: 3 with a limit of 12 fills a
// quarter of the panel.
void SetStartMilitaryEndingEvent(GameManager& game, int startValue) {
  game.quests[QuestSlot::RefuellingTurns] = startValue;
  RefuelPanel& panel = game.ui.refuelPanel;
  panel.isShown = true;
  panel.isChopperWait = false;
  panel.fill = static_cast<float>(startValue) / game.world.maxturnsEvacuationFinal1;
}

// Uses the same panel as the refuelling and tells them apart by isChopperWait. Starting one
// replaces the other's display, while each count stays in its own slot.
void SetStartCivilianEndingEvent(GameManager& game, int startValue) {
  game.quests[QuestSlot::ChopperWaitingTurns] = startValue;
  RefuelPanel& panel = game.ui.refuelPanel;
  panel.isShown = true;
  panel.isChopperWait = true;
  panel.fill = static_cast<float>(startValue) / game.world.maxturnsEvacuationFinal2;
}

// Both bounds are exclusive: 0 means not begun and a count at the limit is finished, so neither
// reopens the panel. If both are under way, the chopper comes second and its display stays.
void ResumeRescueCountdowns(GameManager& game) {
  const int refuelling = game.quests[QuestSlot::RefuellingTurns];
  if (refuelling > 0 && static_cast<float>(refuelling) < game.world.maxturnsEvacuationFinal1)
    SetStartMilitaryEndingEvent(game, refuelling);
  const int wait = game.quests[QuestSlot::ChopperWaitingTurns];
  if (wait > 0 && static_cast<float>(wait) < game.world.maxturnsEvacuationFinal2)
    SetStartCivilianEndingEvent(game, wait);
}

void ShowLandedAircraft(GameManager& game) {
  const QuestState& q = game.quests;
  if (q[QuestSlot::RescuePlane] > 0 && q[QuestSlot::PlaneHasLeft] == 0)
    game.quests.plane.flight = Flight::Landed;
  // A running wait is not enough; the stage must be exactly 5, so a game loaded at stage 4 places
  // no chopper here.
  if (q[QuestSlot::ChopperWaitingTurns] > 0 && q[QuestSlot::CivilianRescue] == 5)
    game.quests.chopper.flight = Flight::Landed;
}

void SetAllZombiesGoTo(GameManager& game, engine::HexPoint thisPoint) {
  game.cues.Push(cue::Sound{std::string(sound::kHordeHuge)});
  TurnAllZombiesToAttackPlayerEncampment(game, thisPoint);
}

std::optional<PendingQuestButton> GetPendingQuestButton(const GameManager& game, const Location& place) {
  for (const ButtonRow& row : kButtons) {
    if (row.place != place.typeOfLocation || game.quests[row.slot] != row.value) continue;
    if (row.needsPlaneNotLeft && game.quests[QuestSlot::PlaneHasLeft] != 0) continue;
    return row.button;
  }
  return std::nullopt;
}

bool IsRunwayActionShown(const GameManager& game) {
  return game.quests[QuestSlot::TurnsWaitedForCall] == kPlaneArrangedWait &&
         game.quests[QuestSlot::RescuePlane] == 0;
}

// The open-event test comes first so that a press cannot replace an event still waiting for its
// answer. The slot is not looked at again: the number is taken to come from a button that
// GetPendingQuestButton offered.
bool SetEventByQuestLocation(GameManager& game, int tooltipNumber) {
  if (game.ui.panels.event) return false;
  const auto row =
      std::ranges::find(kButtons, tooltipNumber, [](const ButtonRow& r) { return r.button.tooltipNumber; });
  if (row == kButtons.end()) return false;
  CharacterGroup* group = SelectedPlayerGroup(game);
  if (!group) return false;
  return RaiseQuestEvent(game, row->button.event, *group, 0);
}

// An unknown quest number gives rows that are all hidden. For a known one, row 0 is shown before
// the helpers run, so their early returns still leave the first goal visible.
QuestObjectives GetQuestObjectives(GameManager& game, int quest) {
  QuestObjectives o;
  if (quest != kMilitaryQuest && quest != kCivilianQuest) return o;
  o.shown[0] = true;
  if (quest == kMilitaryQuest) {
    MilitaryObjectives(game, o);
  } else {
    CivilianObjectives(game, o);
  }
  return o;
}

void SelectedQuest(GameManager& game, int questNumberSelected) {
  game.quests.mainQuestSelected = questNumberSelected;
}

bool IsQuestDone(const GameManager& game, int quest) {
  if (quest == kMilitaryQuest) return game.quests[QuestSlot::PlaneHasLeft] != 0;
  if (quest == kCivilianQuest) return game.quests[QuestSlot::CivilianRescue] == 6;
  return false;
}

// Hides answers 1 and 2 and leaves answer 0 to the caller. SetQuestAnswer shows an answer again,
// so it has to be called after this.
void OpenQuestText(EventContext& event, int scene, const Text& text, std::string_view soundName) {
  event.panel.layout = EventLayout::LongText;
  event.panel.pictureKind = EventPictureKind::Scene;
  event.panel.picture = scene;
  event.panel.longText = std::string(text.In(event.game.language()));
  event.panel.answers[1].shown = false;
  event.panel.answers[2].shown = false;
  if (!soundName.empty()) event.game.cues.Push(cue::Sound{std::string(soundName)});
}

void OpenQuestRadio(EventContext& event, int scene, const Text& frame, const Text& message,
                    std::string_view soundName) {
  OpenQuestText(event, scene, frame, soundName);
  const Language language = event.game.language();
  // Replaces the bare frame that OpenQuestText has just stored. The frame is picked by language at
  // run time, hence fmt::runtime; a translation that names an argument other than `message` makes
  // fmt throw.
  event.panel.longText =
      fmt::format(fmt::runtime(frame.In(language)), fmt::arg("message", message.In(language)));
}

void SetQuestAnswer(EventContext& event, int answer, const Text& label, bool greyed) {
  EventAnswerRecord& record = event.panel.answers[static_cast<std::size_t>(answer)];
  record.label = std::string(label.In(event.game.language()));
  record.shown = true;
  record.greyed = greyed;
}
