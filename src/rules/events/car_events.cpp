// The events of a wrecked car and of the exploring pools: a survivor in a car, a locked car, an
// item among staring zombies, a survivor pinned down, a collapsing floor, a grenade trap and a
// police armory.
#include <array>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/event_families.h"
#include "rules/events/event_flow.h"
#include "rules/survivors/founding.h"
#include "rules/survivors/group.h"
#include "rules/survivors/inventory.h"
#include "rules/survivors/loot.h"
#include "rules/survivors/morale.h"
#include "rules/world/map_queries.h"
#include "texts/events/car_texts.h"
#include "texts/events/hazard_texts.h"
#include "texts/events/site_event_lines.h"
#include "texts/events/stranger_texts.h"
#include "texts/events/survivor_event_lines.h"

namespace {

constexpr int kPoliceArmoryScene = 11;
constexpr int kArmoryFocusNeeded = 25;  // greyed at 24 or less
// Index handed to GetTotalStat to sum the group's focus for the armory's lock-picking answer.
constexpr int kFocusStat = 2;

bool WomanById(const EventContext& event) { return IsEventSurvivorWoman(event.game); }

// Common layout of the titled windows. The title is formatted with the event's member, so its
// wording can refer to them; the speech is formatted without one.
void Open(EventContext& event, const Text& title, const Text& speech, const Text& a0, const Text& a1,
          const Text& a2) {
  event.panel.hasTitle = true;
  event.panel.title = EventText(event.game, title, &event.Member());
  event.panel.speech = EventText(event.game, speech);
  SetAnswer(event, 0, a0);
  SetAnswer(event, 1, a1);
  SetAnswer(event, 2, a2);
}

// The newcomer is the survivor whose id the event already holds in survivorIdFound, so that id
// must be set before an answer leads here.
void Join(EventContext& event) {
  AddNewCharacterBasedWithID(event.game, event.group, event.game.event.survivorIdFound);
  SetMorale(event.game, event.group, 5);
}

void CarAlarm(EventContext& event) { event.game.cues.Push(cue::Sound{std::string(sound::kAlarmCar)}); }
void Explosion(EventContext& event) {
  event.game.cues.Push(cue::Sound{std::string(sound::kGrenadeExplosion)});
}

// A fight or a trap that kills: the sound, the line, the mourning and the equipment to the
// inventory when that option is on; the group loses no morale.
template <typename Line>
void DeathInFightOrTrap(EventContext& event, int damage, Line line) {
  // Expects the deadly hit to have been applied already, as Wound does; this only handles what
  // follows the death.
  PlaySurvivorDeadSound(event.game, event.Member());
  line(event.game, event.Member(), damage);
  SayMourningLine(event.game);
  AutoUnequip(event);
}

// The member is hurt by the event; true when it lived.
bool Wound(EventContext& event, int& damage) {
  // The damage goes out through the reference even when the member dies, because the death line
  // reports it as well.
  damage = EventDamage(event.game, event.Member());
  event.Member().GetHit(damage);
  return event.Member().IsAlive();
}

void OpenSurvivorInCar(EventContext& event) {
  using namespace event_text;
  Open(event, kSurvivorInCarTitle, kSurvivorInCarSpeech, kInviteToJoin, kIgnore2,
       WomanById(event) ? kKillAndSearchFemale : kKillAndSearchMale);
}

// Range leaves out its upper bound, so inviting and searching are both even chances: a draw of 0
// or 1. Ignoring draws nothing and only shows a message.
void AnswerSurvivorInCar(EventContext& event, int answer) {
  GameManager& game = event.game;
  if (answer == 0) {
    if (game.random.Range(0, 2) == 1) {
      SetMessageTheCharacterJoinYou(game);
      Join(event);
    } else {
      SetMessageSurvivorRunOffLikeCrazy(game);
    }
  } else if (answer == 1) {
    SetMessageSurvivorLeft(game);
  } else if (game.random.Range(0, 2) == 0) {
    SetMessageSurvivorHadItemsToSteal(game);
    GiveItemToGroupAccordingToLocation(game, event.group, 0);
  } else {
    SetMessageSurvivorHadNoItemsToSteal(game);
  }
}

void OpenLockedCar(EventContext& event) {
  using namespace event_text;
  ShowMemberPortrait(event);
  Open(event, kLockedCarTitle, kWhatShouldIDo, kTryOpenCar, kIgnore2, kSmashWindows);
}

// Trying the lock risks zombies and the alarm only on a failed intelligence test. Smashing the
// windows skips the test and always yields an item, but always brings the alarm and passes 4
// instead of 3 to ZombiesAppear. Answer 1 does nothing.
void AnswerLockedCar(EventContext& event, int answer) {
  GameManager& game = event.game;
  if (answer == 0) {
    if (StatTest(game.random, event.Member().GetIntelligence())) {
      SetMessageSuccessfulOpenCarAddItems(game);
      GiveRandomItem(game, event.group);
    } else {
      SetMessageCouldNotOpenTheCar(game);
      ZombiesAppear(event, 3);
      CarAlarm(event);
    }
  } else if (answer == 2) {
    SetMessageWindowsSmashCarItems(game);
    GiveRandomItem(game, event.group);
    ZombiesAppear(event, 4);
    CarAlarm(event);
  }
}

void OpenStaringZombies(EventContext& event) {
  using namespace event_text;
  ShowMemberPortrait(event);
  Open(event, kStaringZombiesTitle, kWhatShouldIDo, kRetrieveFast, kSneakRetrieve, kIgnore3);
}

// The two ways of fetching the item differ only in the stat tested, speed for the dash and focus
// for sneaking; messages and reward are shared.
void AnswerStaringZombies(EventContext& event, int answer) {
  if (answer == 2) return;
  GameManager& game = event.game;
  CharacterStats& m = event.Member();
  if (StatTest(game.random, answer == 0 ? m.GetSpeed() : m.GetFocus())) {
    SetMessageRunAndRetrieveItemSuccessful(game, m);
    GiveRandomItem(game, event.group);
    return;
  }
  // A member with less than 2 health is spared: the hit is 0, and the message reports that same 0.
  const int damage = m.currentHealth < 2 ? 0 : EventDamage(game, m);
  m.GetHit(damage);
  SetMessageRunFailedZombiesDidDamage(game, m, damage);
}

void OpenPinnedDown(EventContext& event) {
  using namespace event_text;
  Open(event, kPinnedDownTitle, kPinnedDownSpeech,
       WomanById(event) ? kKillAllAndSaveFemale : kKillAllAndSaveMale, kAttractZombies, kIgnore3);
}

// The rescued survivor joins one time in three while there is room for one more, else rewards.
void Rescued(EventContext& event, void (*joinLine)(GameManager&), void (*itemLine)(GameManager&)) {
  GameManager& game = event.game;
  // The limit is compared before joining, so the last free place can still be filled. At the limit
  // even a draw of 0 falls through to the item, and a rescue never ends without a reward.
  if (game.random.Range(0, 3) == 0 && GetTotalNumberOfPlayerSurvivors(game.world) < kCharacterMaxLimit) {
    joinLine(game);
    Join(event);
  } else {
    itemLine(game);
    GiveRandomItem(game, event.group);
  }
}

// Failing either attempt only makes the survivor flee; no member is hurt. Ignoring changes
// nothing.
void AnswerPinnedDown(EventContext& event, int answer) {
  GameManager& game = event.game;
  CharacterStats& m = event.Member();
  if (answer == 0) {
    // The average of focus and strength is the number of winning draws out of ten: focus 6 and
    // strength 4 give 5, so draws 0 to 4 win. An average of 10 or more cannot fail.
    if (game.random.Range(0, 10) < (m.GetFocus() + m.GetStrength()) / 2) {
      Rescued(event, SetMessageSurvivorRescuedZombiesKilledJoin, SetMessageSurvivorRescuedZombiesKilledItem);
    } else {
      SetMessageSurvivorsKilledZombiesSurvivorFleed(game);
    }
  } else if (answer == 1) {
    // Here the whole group's intelligence counts, not the stats of the member in the event.
    if (game.random.Range(0, 10) < GetGroupIntelligence(event.group)) {
      Rescued(event, SetMessageZombiesAttractedElsewhereJoin, SetMessageZombiesAttractedElsewhereItem);
    } else {
      SetMessageZombiesFailedToBeAttractedSurvivorFleed(game);
    }
  }
}

void OpenFloorCollapsed(EventContext& event) {
  using namespace event_text;
  ShowMemberPortrait(event);
  Open(event, WomanById(event) ? kFloorCollapsedFemale : kFloorCollapsedMale, kWhatShouldIDo, kFleeWindow,
       kFightZombies, kIgnore3);
  // Open fills in three answers, but this event has just two, so the third is hidden afterwards.
  event.panel.answers[2].shown = false;
}

// Every answer other than 0 counts as fighting. Experience is 1 for fleeing and 5 for fighting,
// given to a member who passes or survives the wound; morale rises only on a pass.
void AnswerFloorCollapsed(EventContext& event, int answer) {
  GameManager& game = event.game;
  CharacterStats& m = event.Member();
  const bool flee = answer == 0;
  const int xp = flee ? 1 : 5;
  // The fight compares a draw of 0 to 9 with a random attack roll: a roll of 4 wins on 0 to 3,
  // while a roll of 10 or more always wins.
  const bool passed = flee ? StatTest(game.random, m.GetSpeed())
                           : game.random.Range(0, 10) < m.GetRandomAttackDamage(game.random);
  if (passed) {
    flee ? SetMessageSurvivorEscapedSuccessful(game, m)
         : SetMessageSurvivorKilledAllTheZombiesNoDamage(game, m);
    m.IncreaseXP(xp);
    SetMorale(game, event.group, 2, event.memberIndex);
    return;
  }
  int damage = 0;
  if (Wound(event, damage)) {
    flee ? SetMessageSurvivorTookDamageWhileTryingToEscape(game, m, damage)
         : SetMessageSurvivorKilledAllZombies(game, m, damage);
    m.IncreaseXP(xp);
  } else if (flee) {
    DeathInFightOrTrap(event, damage, SetMessageSurvivorTookDamageWhileTryingToEscapeAndDied);
  } else {
    DeathInFightOrTrap(event, damage, SetMessageSurvivorDiedFightingZombies);
  }
}

void OpenGrenadeTrap(EventContext& event) {
  using namespace event_text;
  ShowMemberPortrait(event);
  Open(event, kGrenadeTrapTitle, kWhatShouldIDo, kDisableTrapIntelligence, kDisableTrapFocus, kRunFast);
}

// Both disarming answers earn the grenade and differ only in the stat tested; outrunning the blast
// earns just the experience.
void AnswerGrenadeTrap(EventContext& event, int answer) {
  GameManager& game = event.game;
  CharacterStats& m = event.Member();
  // Running sets the trap off whatever the test says, so its blast sounds first. When disarming it
  // sounds only after a failed test, which keeps it to one blast per answer.
  if (answer == 2) Explosion(event);
  const int stat = answer == 0 ? m.GetIntelligence() : answer == 1 ? m.GetFocus() : m.GetSpeed();
  if (StatTest(game.random, stat)) {
    if (answer == 2) {
      SetMessageSurvivorSuccessfulRunBeforeTrapExploded(game, m);
    } else {
      SetMessageSurvivorSuccessfulDisableTrap(game, m);
      GiveItemToGroupAccordingToID(event.group, ItemId::Grenade);
    }
    m.IncreaseXP(4);
    return;
  }
  if (answer != 2) Explosion(event);
  int damage = 0;
  if (!Wound(event, damage)) {
    DeathInFightOrTrap(event, damage, SetMessageSurvivorDiedInTheTrap);
  } else if (answer == 2) {
    SetMessageSurvivorFailedToOutRunGrenadeExplode(game, m, damage);
  } else {
    SetMessageSurvivorFailedDisableTrapGrenadeExplode(game, m, damage);
  }
}

// Fills the panel itself instead of calling Open, since this layout uses a scene picture and one
// long text in place of title and speech.
void OpenPoliceArmory(EventContext& event) {
  using namespace event_text;
  event.panel.layout = EventLayout::LongText;
  event.panel.pictureKind = EventPictureKind::Scene;
  event.panel.picture = kPoliceArmoryScene;
  event.panel.longText = EventText(event.game, kPoliceArmoryText);
  SetAnswer(event, 0, kUnlockPolice);
  SetAnswer(event, 1, kPickLock25);
  SetAnswer(event, 2, kAbandon);
  // Unlocking needs a living police member. Picking the lock needs a free inventory slot and a
  // combined focus of at least 25, so several weaker members can reach it together.
  event.panel.answers[0].greyed = !event.group.HasAliveProfession(Profession::Police);
  event.panel.answers[1].greyed =
      event.group.InventoryIsFull() || GetTotalStat(event.group, kFocusStat) < kArmoryFocusNeeded;
}

void AnswerPoliceArmory(EventContext& event, int answer) {
  if (answer == 2) return;
  GameManager& game = event.game;
  // The police answer opens the armory on four draws of five, lock picking on one of two. The
  // requirements are not tested again here; they act through the greyed answers.
  const bool opened = answer == 0 ? game.random.Range(0, 5) != 0 : game.random.Range(0, 2) != 0;
  if (opened) {
    SetMessageSuccessfulOpenCopArmory(game);
    GivePoliceArmoryWeapon(game, event.group);
    SetMorale(game, event.group, 2);
  } else {
    SetMessageCouldNotOpenCopArmory(game);
    ZombiesAppear(event, 3);
    game.cues.Push(cue::Sound{std::string(sound::kAlarmVault)});
  }
}

constexpr std::array kCars{
    EventHandlers{EventId::SurvivorInCar, OpenSurvivorInCar, AnswerSurvivorInCar},
    EventHandlers{EventId::LockedCar, OpenLockedCar, AnswerLockedCar},
    EventHandlers{EventId::ZombiesWatchingTv, OpenStaringZombies, AnswerStaringZombies},
    EventHandlers{EventId::SurvivorPinnedDown, OpenPinnedDown, AnswerPinnedDown},
    EventHandlers{EventId::FloorCollapsed, OpenFloorCollapsed, AnswerFloorCollapsed},
    EventHandlers{EventId::GrenadeTrap, OpenGrenadeTrap, AnswerGrenadeTrap},
    EventHandlers{EventId::PoliceArmory, OpenPoliceArmory, AnswerPoliceArmory},
};

}  // namespace

// The span owns nothing; it stays valid because the table has static storage.
std::span<const EventHandlers> CarEvents() { return kCars; }
