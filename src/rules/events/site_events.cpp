// The events of the world and its sites: the brute's roar, the call heard on the camp radio and
// the five things that wait at the shack it names, the tiny town's house alarm, the military
// vehicle and the stray dog.
#include <array>
#include <string>

#include <fmt/format.h>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/event_families.h"
#include "rules/events/event_flow.h"
#include "rules/locations/temp_locations.h"
#include "rules/survivors/founding.h"
#include "rules/survivors/group.h"
#include "rules/survivors/loot.h"
#include "rules/survivors/morale.h"
#include "rules/survivors/upkeep.h"
#include "rules/turns/spawning.h"
#include "rules/world/map_queries.h"
#include "texts/events/car_texts.h"
#include "texts/events/site_event_lines.h"
#include "texts/events/site_texts.h"
#include "texts/events/survivor_event_lines.h"
#include "texts/notifications/notification_setters.h"

namespace {

// The picture for race 0; the other races follow it in order, so a draw of 2 shows picture 42.
constexpr int kFirstDogPortrait = 40;
constexpr int kDogRaces = 3;
constexpr int kShackQuests = 5;
constexpr int kStrengthStat = 0;
constexpr int kFocusStat = 2;
constexpr int kVehicleStrengthNeeded = 32;  // greyed at 31 or less
constexpr int kVehicleFocusNeeded = 28;     // greyed at 27 or less

// Left unscoped so that its values convert to the int scene parameter and picture field without a
// cast.
enum Scene : int {
  kBruteRoar = 0,
  kRadioDistress = 1,
  kAlarmTrap = 2,
  kBroadcastRoom = 3,
  kMilitaryVehicle = 9
};

void OpenLongText(EventContext& event, int scene, const Text& text) {
  event.panel.layout = EventLayout::LongText;
  event.panel.pictureKind = EventPictureKind::Scene;
  event.panel.picture = scene;
  event.panel.longText = EventText(event.game, text);
}

void OpenContinue(EventContext& event, int scene, const Text& text) {
  OpenLongText(event, scene, text);
  SetContinueOnly(event, event_text::kContinue);
}

// Either limit is enough to refuse a newcomer: the total of all the player's survivors, or the
// size of this one group. A group with room still counts as full once the total is reached.
bool AtSurvivorLimit(const GameManager& game, const CharacterGroup& group) {
  return GetTotalNumberOfPlayerSurvivors(game.world) >= kCharacterMaxLimit ||
         static_cast<int>(group.listOfCharacters.size()) >= kMaxGroupMembers;
}

// One of the two sounds of a brute, each equally likely.
void PlayBruteZombieAppear(GameManager& game) {
  game.cues.Push(cue::Sound{sound::AnyOf(game.soundRandom, sound::kBruteAppear)});
}

// The brute is spawned as the panel opens, not on the answer, which is why the table pairs this
// with NoAnswer.
void OpenBruteInvasion(EventContext& event) {
  OpenContinue(event, kBruteRoar, event_text::kBruteRoar);
  PlayBruteZombieAppear(event.game);
  SpawnZombieBossBrute(event.game);
}

void OpenRadioCall(EventContext& event) {
  OpenContinue(event, kRadioDistress, event_text::kRadioCall);
  event.game.cues.Push(cue::Sound{std::string(sound::kRadioEmergency)});
}

// The shack is looked for when the player continues. If none is available, the call ends with no
// quest and no notification.
void AnswerRadioCall(EventContext& event, int) {
  GameManager& game = event.game;
  TempLocation* shack = GetTempLocationAvailableForQuest(game.world, game.random);
  if (!shack) return;
  // Range leaves out its upper bound, so the + 1 is needed to reach the last quest: Range(1, 6)
  // gives 1 to 5.
  SetQuest(*shack, game.random.Range(1, kShackQuests + 1));
  SetNotificationNewTempLocationQuest(game, *shack);
}

void OpenBarricaded(EventContext& event) {
  using namespace event_text;
  const bool woman = IsEventSurvivorWoman(event.game);
  event.panel.hasTitle = true;
  event.panel.title = EventText(event.game, kBarricadedTitle);
  event.panel.speech = EventText(event.game, woman ? kBarricadedSpeechFemale : kBarricadedSpeech);
  SetAnswer(event, 0, kUnlockAndAccept);
  SetAnswer(event, 1, kUnlockAndRob);
  SetAnswer(event, 2, kIgnorePlain);
  // No one more joins at the limit, whose cards are all taken.
  event.panel.answers[0].greyed = AtSurvivorLimit(event.game, event.group);
}

// Answer 0 adds whoever survivorIdFound names, the same id behind the panel's texts, so it must
// not change while the event is open. Answer 2 matches no branch and changes nothing.
void AnswerBarricaded(EventContext& event, int answer) {
  GameManager& game = event.game;
  if (answer == 0) {
    SetMessageSurvivorJoinedGroup(game);
    AddNewCharacterBasedWithID(game, event.group, game.event.survivorIdFound);
    SetMorale(game, event.group, 5);
  } else if (answer == 1) {
    // One draw settles message, loot and injury. The two tests below overlap at 1: 0 gives an item
    // unhurt, 1 gives an item and damage, 2 gives damage alone, each a third of the time.
    const int draw = game.random.Range(0, 3);
    if (draw == 0) SetMessageSurvivorSurrenderedItems(game);
    if (draw == 1) SetMessageSurvivorFoughtForItems(game);
    if (draw == 2) SetMessageLoneSurvivorEscapedDamaging(game);
    if (draw <= 1) GiveRandomAccessory(event.group, game.random);
    if (draw >= 1) CharactersTakeRandomDamage(game, event.group);
  }
}

void OpenAlarmTrap(EventContext& event) {
  OpenContinue(event, kAlarmTrap, event_text::kAlarmTrap);
  event.game.cues.Push(cue::Sound{std::string(sound::kAlarmVault)});
}

void AnswerAlarmTrap(EventContext& event, int) { ZombiesAppear(event, 4); }

void OpenBloodbath(EventContext& event) { OpenContinue(event, kBroadcastRoom, event_text::kBloodbath); }

// The inventory is tested again before the food because the accessory may have filled it: with one
// free slot the group gets the accessory and no food.
void AnswerBloodbath(EventContext& event, int) {
  if (!event.group.InventoryIsFull()) GiveRandomAccessory(event.group, event.game.random);
  if (!event.group.InventoryIsFull()) GiveRandomFarmedFood(event.group, event.game.random);
}

void OpenEmptyShack(EventContext& event) { OpenContinue(event, kBroadcastRoom, event_text::kEmptyShack); }

// Both the portrait and the title depend on the event's member, so this event must be raised with
// a valid member index, unlike the shack's alarm.
void OpenHouseAlarm(EventContext& event) {
  ShowMemberPortrait(event);
  event.panel.hasTitle = true;
  event.panel.title = EventText(event.game, event_text::kHouseAlarmTitle, &event.Member());
  event.panel.speech = EventText(event.game, event_text::kHouseAlarmSpeech);
  SetContinueOnly(event, event_text::kContinue);
  event.game.cues.Push(cue::Sound{std::string(sound::kAlarmVault)});
}

// Brings zombies as the shack's alarm does, but also costs the group one morale.
void AnswerHouseAlarm(EventContext& event, int) {
  ZombiesAppear(event, 4);
  SetMorale(event.game, event.group, -1);
}

void OpenMilitaryVehicle(EventContext& event) {
  using namespace event_text;
  OpenLongText(event, kMilitaryVehicle, kMilitaryVehicleText);
  SetAnswer(event, 0, kForceEntry32);
  SetAnswer(event, 1, kPickLock28);
  SetAnswer(event, 2, kAbandon);
  // Both ways in end with a weapon, so a full inventory greys both. With room, strength 31 greys
  // answer 0 and 32 opens it. Answer 2 is not greyed, which leaves a way out.
  const bool full = event.group.InventoryIsFull();
  event.panel.answers[0].greyed = full || GetTotalStat(event.group, kStrengthStat) < kVehicleStrengthNeeded;
  event.panel.answers[1].greyed = full || GetTotalStat(event.group, kFocusStat) < kVehicleFocusNeeded;
}

// Forcing and lock-picking have the same result. Neither stats nor inventory are tested again
// here, so this relies on the greying done when the panel opened.
void AnswerMilitaryVehicle(EventContext& event, int answer) {
  // Walking away returns before the vehicle is touched, so its readiness to be looted stays as it
  // was.
  if (answer == 2) return;
  GameManager& game = event.game;
  GiveMilitaryGradeWeapon(game, event.group);
  SetMorale(game, event.group, 2);
  // The vehicle is found by the group's cell. The test of its kind keeps some other temporary
  // location on that cell from being marked as looted.
  TempLocation* vehicle = GetTempLocationWithThePoint(game.world, event.group.currentPositionCell);
  if (vehicle && vehicle->typeOfTempLocation == TempLocationKind::MilitaryVehicle)
    vehicle->readyToBeLooted = 0;
}

void OpenStrayDog(EventContext& event) {
  GameManager& game = event.game;
  // Drawn on opening and kept in game.event, so that the dog who joins is the one in the picture.
  game.event.randomDog = game.random.Range(0, kDogRaces);
  OpenContinue(event, 0, event_text::kStrayDog);
  // OpenContinue has marked the picture as a scene, so the portrait's kind and number must be set
  // after it; the scene 0 passed above is overwritten.
  event.panel.pictureKind = EventPictureKind::Portrait;
  event.panel.picture = kFirstDogPortrait + game.event.randomDog;
}

void AnswerStrayDog(EventContext& event, int) {
  GameManager& game = event.game;
  // At the limit the dog stays behind: every card of the group panel is taken.
  if (!AtSurvivorLimit(game, event.group)) AddNewRandomDogCharacter(game, event.group, game.event.randomDog);
  // Outside the limit test: the group gains the 2 morale even when the dog stays behind.
  SetMorale(game, event.group, 2);
}

// Fills the answer column for events whose continue button changes nothing.
void NoAnswer(EventContext&, int) {}

constexpr std::array kSites{
    EventHandlers{EventId::BruteInvasion, OpenBruteInvasion, NoAnswer},
    EventHandlers{EventId::RadioDistressCall, OpenRadioCall, AnswerRadioCall},
    EventHandlers{EventId::ShackSurvivor, OpenBarricaded, AnswerBarricaded},
    EventHandlers{EventId::ShackAlarmTrap, OpenAlarmTrap, AnswerAlarmTrap},
    EventHandlers{EventId::ShackBloodbath, OpenBloodbath, AnswerBloodbath},
    EventHandlers{EventId::ShackEmpty, OpenEmptyShack, NoAnswer},
    EventHandlers{EventId::TinyTownAlarm, OpenHouseAlarm, AnswerHouseAlarm},
    EventHandlers{EventId::MilitaryVehicle, OpenMilitaryVehicle, AnswerMilitaryVehicle},
    EventHandlers{EventId::StrayDog, OpenStrayDog, AnswerStrayDog},
};

}  // namespace

// The span views an array with static storage, so it stays valid for the whole run.
std::span<const EventHandlers> SiteEvents() { return kSites; }
