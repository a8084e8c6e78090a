/*
 * Carries a player group's members through a turn. UpkeepPlayerGroup covers wood, food, hunger,
 * work, incidents and rest, RefreshCharacterStatsAfterNextTurn covers infection and the doctor's
 * bag, and SpeakAfterTurn may add a speech. Work at a place and the rising of a zombie come in as
 * callbacks, which keeps those rules out of here. Chances are drawn from game.random, whose Range
 * leaves out its upper bound.
 */
#include "rules/survivors/upkeep.h"

#include <algorithm>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/survivors/card_speech.h"
#include "rules/survivors/death_sound.h"
#include "rules/survivors/exploring_incidents.h"
#include "rules/survivors/feeding.h"
#include "rules/survivors/group.h"
#include "rules/survivors/inventory.h"
#include "rules/survivors/morale.h"
#include "rules/survivors/wood.h"
#include "rules/world/accessibility.h"
#include "rules/world/map_queries.h"
#include "texts/console/finds_lines.h"
#include "texts/console/health_lines.h"
#include "texts/notifications/notification_setters.h"

namespace {

constexpr int kTurnsBeforeTurning = 3;
constexpr int kTurningDamage = 1000;
constexpr int kTurningMorale = -10;
constexpr int kDoctorBagTimer = 200;
constexpr int kStarvingMorale = -2;
constexpr int kRockstarGuitars = 5;
constexpr int kHouseMorale = 5;
constexpr int kHouseMaxMorale = 20;
constexpr int kConcreteHousesRecovery = 20;
constexpr int kHousesRecovery = 25;
// An exploring incident comes on one draw in 23; the politician's next free meal after 300 to
// 349 turns; a speaker after the turn one time in a hundred.
constexpr int kIncidentOdds = 23;
// One value out of 0 to 22; which one it is does not change the odds.
constexpr int kIncidentDraw = 7;
constexpr int kPoliticianMealMin = 300;
constexpr int kPoliticianMealEnd = 350;
constexpr int kSpeakOdds = 100;

// The neighbours a group could step onto that hold no place.
std::vector<engine::HexPoint> ClearPointsNearby(const MapGenerator& world, engine::HexPoint cell) {
  std::vector<engine::HexPoint> clear;
  for (const engine::HexPoint p : world.grid.Neighbours(cell)) {
    if (IsCellAccessible(world, p) && !world.Cell(p)->isLocation) clear.push_back(p);
  }
  return clear;
}

// A horde rises only when a clear neighbouring cell exists and a callback was handed in. The hit,
// the message and the loss of 10 morale follow in either case.
void TurnIntoZombie(GameManager& game, CharacterGroup& group, CharacterStats& member,
                    const RiseAsZombie& riseAsZombie) {
  member.GetHit(kTurningDamage);
  const std::vector<engine::HexPoint> clear = ClearPointsNearby(game.world, group.currentPositionCell);
  if (!clear.empty() && riseAsZombie) riseAsZombie(game, game.random.Pick(clear));
  SetMessageCharacterKilledByZombification(game, member);
  PlaySurvivorDeadSound(game, member);
  if (game.ui.IsSelected(group.Handle())) SayRestInPeace(game);
  if (game.settings.hasAutoUnequip) SendEquipedItemsToInventory(group, member);
  SetMorale(game, group, kTurningMorale);
}

void MakeDoctorBag(GameManager& game, CharacterGroup& group, CharacterStats& doctor) {
  // The timer must pass 200, so at exactly 200 there is no bag yet, and one bag in the inventory
  // is enough to hold back another.
  if (!doctor.IsAlive() || doctor.doctorTimer <= kDoctorBagTimer || HasItemWithId(group, ItemId::MedicBag))
    return;
  if (group.InventoryIsFull()) {
    // The timer is not reset here, so the attempt and its message come again on later turns until
    // there is room.
    SetMessageDoctorCouldNotCreateBag(game, doctor);
    return;
  }
  SetMessageDoctorCreatedBag(game, doctor);
  GiveItemToGroupAccordingToID(group, ItemId::MedicBag);
  doctor.doctorTimer = 0;
}

void RestInHouses(GameManager& game, CharacterGroup& group) {
  const Location* camp = GetLocationWithThePoint(game.world, group.currentPositionCell);
  if (!camp || camp->typeOfLocation != LocationKind::PlayerCamp || camp->isUnderAttack ||
      !camp->GetHasThisBuilding(Building::Houses))
    return;
  for (int i = 0; i < static_cast<int>(group.listOfCharacters.size()); ++i) {
    CharacterStats& c = group.listOfCharacters[static_cast<std::size_t>(i)];
    if (c.currentJob != Job::Resting) continue;
    // The countdown comes before the test: a level of 25 passes 24 turns without effect and heals
    // on the twenty-fifth, and a level of 20 heals on the twentieth. A level already at 1 or below
    // heals at once.
    if (--c.recoveringLevel >= 1) continue;
    RestoreHP(game, group, i, 1);
    if (camp->hasConcreteHouses) {
      // Concrete houses lift morale from anything up to 19, plain ones only from below zero; both
      // pass 20 as the ceiling.
      if (c.morale <= kHouseMaxMorale - 1) SetMoraleFromHouses(game, group, kHouseMorale, i, kHouseMaxMorale);
      c.recoveringLevel = kConcreteHousesRecovery;
      c.SetWellRested();
    } else {
      if (c.morale < 0) SetMoraleFromHouses(game, group, kHouseMorale, i, kHouseMaxMorale);
      c.recoveringLevel = kHousesRecovery;
    }
  }
}

}  // namespace

void RefreshCharacterStatsAfterNextTurn(GameManager& game, CharacterGroup& group,
                                        const RiseAsZombie& riseAsZombie) {
  for (std::size_t i = 0; i < group.listOfCharacters.size(); ++i) {
    CharacterStats& c = group.listOfCharacters[i];
    // A member already killed in this turn has had its death; it does not turn as well.
    if (c.IsAlive() && c.IsCharacterInfected()) {
      // Tested before it is raised: starting from the 1 that InfectCharacter sets, three calls
      // bring the count to 4 and the fourth turns the member.
      if (c.turnsInfected > kTurnsBeforeTurning) {
        TurnIntoZombie(game, group, c, riseAsZombie);
      } else {
        ++c.turnsInfected;
      }
    }
    c.UpdateCharacter();
    c.RefreshStats();  // training may have raised an attribute
    // A member who has just turned reaches this line too; MakeDoctorBag turns away the dead
    // itself.
    MakeDoctorBag(game, group, c);
  }
}

void SendEquipedItemsToInventory(CharacterGroup& group, CharacterStats& member) {
  std::optional<Item>* const slots[] = {&member.equipmentWeaponItem,   &member.equipmentClothItem,
                                        &member.equipmentUtilityItem1, &member.equipmentUtilityItem2,
                                        &member.equipmentHelmetItem,   &member.equipmentWeaponSecondaryItem};
  for (std::optional<Item>* slot : slots) {
    // Tested again before each slot, because each item moved takes up room. With room for two, the
    // first two filled slots are emptied and the rest stay equipped.
    if (group.InventoryIsFull()) break;
    if (!*slot) continue;
    group.itemsInInventory.push_back(**slot);
    slot->reset();
  }
  member.RefreshStats();
}

void InfectCharacter(GameManager& game, CharacterGroup& group, int charNumber, int charPart) {
  // A member or body part out of range leaves everything unchanged, as both tests come before the
  // first write.
  if (charNumber < 0 || charNumber >= static_cast<int>(group.listOfCharacters.size())) return;
  CharacterStats& c = group.listOfCharacters[static_cast<std::size_t>(charNumber)];
  bool* const parts[] = {&c.infectedInTheHead,     &c.infectedInTheTorso,   &c.infectedInTheLeftArm,
                         &c.infectedInTheRightArm, &c.infectedInTheLeftLeg, &c.infectedInTheRightLeg};
  if (charPart < 0 || charPart >= static_cast<int>(std::size(parts))) return;
  *parts[charPart] = true;
  // Starts the count towards turning, and puts it back to 1 for a member infected earlier.
  c.turnsInfected = 1;
  game.ui.panels.injectZVirus = false;
  SetNotificationWasInfected(game, group, c.characterName, c.isFemale, c.characterID);
  game.cues.Push(cue::Sound{std::string(sound::kStingBitten)});  // as a zombie's bite sounds
}

void GetHitAfterPlaneCrash(GameManager& game, CharacterGroup& group) {
  for (CharacterStats& c : group.listOfCharacters) {
    // With 10 health the draw is 1 to 9, so at least 1 is left. A member at 1 is passed over,
    // since the range would be empty.
    if (c.currentHealth > 1) c.GetHit(game.random.Range(1, c.currentHealth));
  }
}

void CharactersTakeRandomDamage(GameManager& game, CharacterGroup& group) {
  // Drawn before the group is checked, so even an empty group uses up one draw.
  const int damage = game.random.Range(1, 3);
  if (group.listOfCharacters.empty()) return;
  CharacterStats& c = group.listOfCharacters[static_cast<std::size_t>(
      game.random.Range(0, static_cast<int>(group.listOfCharacters.size())))];
  if (c.currentHealth > damage) c.GetHit(damage);
}

bool CheckForRockstar(const CharacterGroup& group) {
  const auto guitars =
      std::count_if(group.listOfCharacters.begin(), group.listOfCharacters.end(),
                    [](const CharacterStats& c) { return c.IsEquippedWith(ItemId::RockGuitar); });
  // The achievement service does nothing on this platform; the test stays for the day it does.
  return guitars >= kRockstarGuitars;
}

void UpkeepPlayerGroup(GameManager& game, CharacterGroup& group, const MemberWork& memberWork) {
  bool findOrEventThisTurn = false;
  if (group.isChoppingWood) {
    if (group.InventoryIsFull()) {
      SetMessageCantCollectWoodInventoryIsFull(game);
    } else {
      CollectWoodAccordingToNumberOfCharacters(game, group);
    }
  }
  // Looked up once before the members act, so the same answer serves the politician and the
  // incident for the whole call.
  const bool zombieNear = HasAnyZombieCharacterNextTo(game.world, group.currentPositionCell);
  for (int i = 0; i < static_cast<int>(group.listOfCharacters.size()); ++i) {
    if (group.listOfCharacters[static_cast<std::size_t>(i)].hasAutoFeed)
      CheckIfPersonNeedsToBeFeed(game, group, i);
    // Fetched only after the feeding, so that no reference to the member is held across that call.
    CharacterStats& c = group.listOfCharacters[static_cast<std::size_t>(i)];
    c.UpdateCharactersXPofWork();
    c.RefreshStats();  // the work may have brought a level
    if (c.IsAlive()) {
      c.IncreaseHunger(game.settings.GetDifficulty());
      if (c.hungryLevel <= 0) SetMorale(game, group, kStarvingMorale, i);
    }
    const MemberWorkDone work = memberWork(i);
    // Replaced for each member, not gathered up: the callback already reports the whole turn so
    // far, so the last answer decides on the incident below.
    findOrEventThisTurn = work.findOrEvent;
    if (!findOrEventThisTurn && !work.memberDone && !zombieNear && game.ui.IsSelected(group.Handle()) &&
        c.IsAlive() && c.HasProfession(Profession::Politician)) {
      // The counter falls only on turns that pass the tests above. A draw of 300 takes 300 such
      // turns to reach 0, and the meal comes on the next one.
      if (c.politicianAbility < 1) {
        MakePoliticianEat(game, group, i);
        group.listOfCharacters[static_cast<std::size_t>(i)].politicianAbility =
            game.random.Range(kPoliticianMealMin, kPoliticianMealEnd);
      } else {
        --c.politicianAbility;
      }
    }
  }
  // The draw comes last in the condition, so a turn with a find, an event or a zombie nearby does
  // not use one up here.
  if (!findOrEventThisTurn && !zombieNear && game.random.Range(0, kIncidentOdds) == kIncidentDraw)
    SetRandomExploringMessageEvent(game, group);
  RestInHouses(game, group);
}

void SpeakAfterTurn(GameManager& game) {
  CharacterGroup* group = game.world.Group(game.ui.selectedGroup);
  if (!group || !group->IsPlayerGroup() || HasAnyZombieOrNPCSurvivorGroupOnSight(game.world, 2, *group))
    return;
  const auto oneInAHundred = [&game] { return game.random.Range(0, kSpeakOdds) == 0; };
  // Each speaker draws only if alive in the group and nobody before has spoken, so at most one
  // speaks. With a priest and a philosopher, the philosopher gets a draw only when the priest's
  // has failed.
  if (group->HasAliveProfession(Profession::Priest) && oneInAHundred()) {
    SetPriestSpeech(game, GetPriestPos(*group));
    RestoreHP(game, *group, 1);
  } else if (group->HasAliveProfession(Profession::Philosopher) && oneInAHundred()) {
    SetPhilosopherSpeech(game, GetPhilosopherPos(*group));
    SetMorale(game, *group, 1);
  } else if (group->HasAliveProfession(Profession::Politician) && oneInAHundred()) {
    SetPoliticianSpeech(game, GetPoliticianPos(*group));
  }
}
