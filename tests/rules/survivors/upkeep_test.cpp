#include "rules/survivors/upkeep.h"

#include "rules/survivors/exploring_incidents.h"
#include "rules/survivors/feeding.h"
#include "rules/survivors/fixture.h"
#include "rules/survivors/inventory.h"
#include "rules/survivors/morale.h"
#include "rules/survivors/wood.h"

namespace {

// A member's work that does nothing and answers what the turn has found so far.
MemberWork Answering(const bool& findOrEvent) {
  // The lambda keeps a reference and reads the flag when the work runs, so the caller's variable
  // must outlive the upkeep. A literal passed here would be gone by then.
  return [&findOrEvent](int) { return MemberWorkDone{.findOrEvent = findOrEvent}; };
}

using test::Fill;
using test::Ids;
using test::Survivor;
using enum ItemId;

class Upkeep : public test::World {
 protected:
  CharacterGroup& Group(std::vector<CharacterStats> members) {
    return test::PlayerGroup(game, std::move(members));
  }

  // A place and a group are tied together by nothing but their equal hex point, so the group's
  // position must be final before this is called.
  Location& PlaceUnder(CharacterGroup& group, LocationKind kind) {
    Location& place = game.world.listOfLocations.Add();
    place.myHexPoint = group.currentPositionCell;
    place.typeOfLocation = kind;
    return place;
  }
};

TEST_F(Upkeep, AutoFeedingEatsAtTheThresholdAndThePlacesFoodFirst) {
  // Setting 1 feeds at 100 or below: 101 is left alone, while 100 eats the Apple and rises by 100
  // to 200.
  game.settings.autoFeedTrigger = 1;
  CharacterStats hungry = Survivor();
  hungry.hungryLevel = 101;
  CharacterGroup& g = Group({hungry});
  Fill(g, CannedFood, 1);
  Location& place = PlaceUnder(g, LocationKind::Town);
  place.itemsInInventory.emplace_back(Apple);

  CheckIfPersonNeedsToBeFeed(game, g, 0);
  EXPECT_EQ(g.listOfCharacters[0].hungryLevel, 101);

  g.listOfCharacters[0].hungryLevel = 100;
  CheckIfPersonNeedsToBeFeed(game, g, 0);
  EXPECT_EQ(g.listOfCharacters[0].hungryLevel, 200);
  EXPECT_TRUE(place.itemsInInventory.empty());
  EXPECT_EQ(Ids(g), std::vector<ItemId>{CannedFood});  // only one food a call

  game.settings.autoFeedTrigger = 7;  // never
  g.listOfCharacters[0].hungryLevel = 0;
  CheckIfPersonNeedsToBeFeed(game, g, 0);
  EXPECT_EQ(g.listOfCharacters[0].hungryLevel, 0);
}

// Feeding a corpse would waste food and might raise its health above 0, so both ways of eating are
// tried on a member at hunger 0 with feeding switched on.
TEST_F(Upkeep, ADeadMemberIsNeverFed) {
  CharacterStats corpse = test::Dead(Survivor());
  corpse.hungryLevel = 0;
  corpse.hasAutoFeed = true;
  CharacterGroup& g = Group({corpse});
  Fill(g, CannedFood, 1);
  CheckIfPersonNeedsToBeFeed(game, g, 0);
  MakePoliticianEat(game, g, 0);
  EXPECT_EQ(g.listOfCharacters[0].currentHealth, 0);
  EXPECT_EQ(g.itemsInInventory.size(), 1u);
}

TEST_F(Upkeep, TheTurnFeedsBeforeHungerAndStarvingCostsMorale) {
  game.settings.autoFeedTrigger = 1;
  CharacterStats eater = Survivor();
  eater.hasAutoFeed = true;
  eater.hungryLevel = 100;
  CharacterStats starving = Survivor();
  // The turn takes 2 hunger, so this member lands exactly on 0 and pays 2 morale in the same
  // upkeep. The one can goes to the eater, who stands first.
  starving.hungryLevel = 2;
  CharacterStats corpse = test::Dead(Survivor());
  corpse.hungryLevel = 50;
  CharacterGroup& g = Group({eater, starving, corpse});
  Fill(g, CannedFood, 1);
  bool findOrEvent = true;
  UpkeepPlayerGroup(game, g, Answering(findOrEvent));
  EXPECT_EQ(g.listOfCharacters[0].hungryLevel, 350 - 2);  // ate 250, then the turn's hunger
  EXPECT_EQ(g.listOfCharacters[1].hungryLevel, 0);
  EXPECT_EQ(g.listOfCharacters[1].morale, -2);
  EXPECT_EQ(g.listOfCharacters[2].hungryLevel, 50);  // the dead do not hunger
}

TEST_F(Upkeep, AnInfectedMemberTurnsOnTheFourthUpkeep) {
  CharacterGroup& g = Group({Survivor(), Survivor()});
  // The count starts at 1 on the turn of the bite. Three upkeeps raise it to 2, 3 and 4 with the
  // member still alive, and the fourth finds it at 4 and kills.
  InfectCharacter(game, g, 0, 3);
  EXPECT_TRUE(g.listOfCharacters[0].infectedInTheRightArm);
  EXPECT_EQ(g.listOfCharacters[0].turnsInfected, 1);
  for (const int expected : {2, 3, 4}) {
    RefreshCharacterStatsAfterNextTurn(game, g);
    EXPECT_EQ(g.listOfCharacters[0].turnsInfected, expected);
    EXPECT_TRUE(g.listOfCharacters[0].IsAlive());
  }
  g.listOfCharacters[0].equipmentWeaponItem = Item{Knife};
  // Emptied so that the count below covers the fatal upkeep alone.
  game.cues.queue.clear();
  RefreshCharacterStatsAfterNextTurn(game, g);
  EXPECT_FALSE(g.listOfCharacters[0].IsAlive());
  EXPECT_EQ(test::CountSounds(game.cues, "sting_survivor_dead"), 1) << "the death is heard";
  EXPECT_EQ(g.listOfCharacters[1].morale, -10);
  EXPECT_EQ(g.listOfCharacters[0].morale, 0);     // the group's change reaches the living only
  EXPECT_EQ(Ids(g), std::vector<ItemId>{Knife});  // unequipped with the option on
}

// Killed earlier in the turn while infected, a member has had its death: it does not turn,
// rise, sound or sadden the group a second time.
TEST_F(Upkeep, AMemberAlreadyDeadDoesNotTurn) {
  CharacterGroup& g = Group({test::Dead(Survivor()), Survivor()});
  g.listOfCharacters[0].infectedInTheHead = true;
  // At 4 a living member would turn in the coming upkeep, so being dead already is all that holds
  // it back here.
  g.listOfCharacters[0].turnsInfected = 4;
  int risen = 0;
  game.cues.queue.clear();
  const std::size_t lines = game.console.parts.size();
  RefreshCharacterStatsAfterNextTurn(game, g, [&risen](GameManager&, engine::HexPoint) { ++risen; });
  EXPECT_EQ(risen, 0);
  EXPECT_EQ(test::CountSounds(game.cues, "sting_survivor_dead"), 0);
  EXPECT_EQ(g.listOfCharacters[1].morale, 0);
  EXPECT_EQ(game.console.parts.size(), lines);
}

TEST_F(Upkeep, AMemberWhoTurnsRisesOnAFreeCellNextToTheGroup) {
  MapGenerator& world = game.world;
  world.grid = engine::HexGrid(3);
  world.cells.resize(static_cast<std::size_t>(world.grid.Count()));
  for (int i = 0; i < world.grid.Count(); ++i) {
    world.cells[static_cast<std::size_t>(i)].myHexPoint = world.grid.PointAt(i);
    // With every cell walkable, occupation and places are the only things that can bar a rise.
    world.cells[static_cast<std::size_t>(i)].isWalkable = true;
  }
  CharacterGroup& g = Group({Survivor(), Survivor()});
  g.currentPositionCell = world.grid.Middle();
  // Every neighbour but one is taken or holds a place.
  const auto around = world.grid.Neighbours(g.currentPositionCell);
  std::vector<engine::HexPoint> neighbours(around.begin(), around.end());
  // Starting at 1 leaves neighbours[0] free. Even indices become occupied and odd ones hold a
  // place, so both reasons for passing over a cell are met in one run.
  for (std::size_t i = 1; i < neighbours.size(); ++i) {
    WalkableNodeCell& cell = *world.Cell(neighbours[i]);
    (i % 2 == 0 ? cell.isOccupied : cell.isLocation) = true;
  }
  std::vector<engine::HexPoint> risen;
  // Records the cell and puts no zombie on it, so neighbours[0] stays free until the case marks it
  // occupied further down.
  const RiseAsZombie rise = [&risen](GameManager&, engine::HexPoint cell) { risen.push_back(cell); };
  g.listOfCharacters[0].infectedInTheHead = true;
  g.listOfCharacters[0].turnsInfected = 4;
  RefreshCharacterStatsAfterNextTurn(game, g, rise);
  EXPECT_FALSE(g.listOfCharacters[0].IsAlive());
  EXPECT_EQ(risen, std::vector<engine::HexPoint>{neighbours[0]});
  bool deathSound = false;
  // Drains the whole queue, since the death sound may lie behind other cues. get_if gives null for
  // a cue of another kind, which skips it, and the prefix match accepts whichever variant of the
  // voice was picked.
  while (!game.cues.Empty()) {
    const Cue cue = game.cues.Pop();
    if (const auto* sound = std::get_if<cue::Sound>(&cue))
      deathSound |= sound->name.starts_with("death_male_");
  }
  EXPECT_TRUE(deathSound);

  // With no free cell around, the member dies all the same and nothing rises.
  world.Cell(neighbours[0])->isOccupied = true;
  g.listOfCharacters[1].infectedInTheTorso = true;
  g.listOfCharacters[1].turnsInfected = 4;
  risen.clear();
  RefreshCharacterStatsAfterNextTurn(game, g, rise);
  EXPECT_FALSE(g.listOfCharacters[1].IsAlive());
  EXPECT_TRUE(risen.empty());
}

TEST_F(Upkeep, APsychologistSoftensLosses) {
  CharacterGroup& g = Group({Survivor(Profession::Psychologist), Survivor()});
  // With the psychologist alive, a loss of 10 lands as 8. The next call, given -1 and 1, even
  // lifts the morale from -8 to -7. Once the psychologist's health is 0, a loss of 1 counts in
  // full and brings it back to -8.
  SetMorale(game, g, -10);
  EXPECT_EQ(g.listOfCharacters[1].morale, -8);
  SetMorale(game, g, -1, 1);
  EXPECT_EQ(g.listOfCharacters[1].morale, -7);
  g.listOfCharacters[0].currentHealth = 0;
  SetMorale(game, g, -1);
  EXPECT_EQ(g.listOfCharacters[1].morale, -8);
}

TEST_F(Upkeep, MoraleFromHousesStopsAtTheCap) {
  CharacterGroup& g = Group({Survivor()});
  // A gain of 5 against a cap of 20: 18 stops at 20, 20 stays, and -3 reaches 2 untouched by the
  // cap. The 25 matters most, because clamping the result alone would pull an already higher
  // morale down to 20.
  const std::pair<int, int> cases[] = {{18, 20}, {20, 20}, {-3, 2}, {25, 25}};
  for (const auto& [before, after] : cases) {
    g.listOfCharacters[0].morale = before;
    SetMoraleFromHouses(game, g, 5, 0, 20);
    EXPECT_EQ(g.listOfCharacters[0].morale, after) << before;
  }
}

TEST_F(Upkeep, AMedicBagHealsEveryLivingMemberByFour) {
  CharacterStats hurt = Survivor();
  hurt.currentHealth = 3;
  CharacterGroup& g = Group({hurt, hurt, test::Dead(Survivor())});
  // Member 0 uses the bag, but the healing goes round the group: 3 + 4 = 7 for both of the living.
  // The dead one must stay at 0, or the bag would revive it.
  ConsumeItem(game, g, 0, MedicBag);
  EXPECT_EQ(g.listOfCharacters[0].currentHealth, 7);
  EXPECT_EQ(g.listOfCharacters[1].currentHealth, 7);
  EXPECT_EQ(g.listOfCharacters[2].currentHealth, 0);
}

TEST_F(Upkeep, AdrenalineGivesAPointAndNothingElse) {
  CharacterStats hurt = Survivor();
  hurt.currentHealth = 3;
  CharacterGroup& g = Group({hurt});
  g.actionPoints = 1;
  ConsumeItem(game, g, 0, Adrenaline);
  EXPECT_EQ(g.actionPoints, 2);
  EXPECT_EQ(g.listOfCharacters[0].currentHealth, 3);
  EXPECT_EQ(game.totals.totalAdrenalineConsumed, 1);
}

// The game owns the service through a unique_ptr, so the record is kept in a list that belongs to
// the test and is reached by a plain pointer. That list has to live as long as unlocks can be
// asked for.
struct RecordedAchievements : AchievementService {
  std::vector<std::string>* asked;
  explicit RecordedAchievements(std::vector<std::string>* list) : asked(list) {}
  // The id is only a view of the caller's text; emplace_back copies it into a string the list
  // owns.
  void SetUnlockAchievement(std::string_view id) override { asked->emplace_back(id); }
};

TEST_F(Upkeep, TheCureListsTheImmunityOnceAndTheVirusSparesTheImmune) {
  std::vector<std::string> achievements;
  game.achievements = std::make_unique<RecordedAchievements>(&achievements);
  CharacterGroup& g = Group({Survivor()});
  InfectCharacter(game, g, 0, 0);
  ConsumeItem(game, g, 0, ZVirusImmunity);
  // A second dose must not add the perk again, yet it still asks for the achievement, which is why
  // two entries are expected.
  ConsumeItem(game, g, 0, ZVirusImmunity);
  const auto& perks = g.listOfCharacters[0].perks;
  EXPECT_EQ(std::count(perks.begin(), perks.end(), ToInt(Perk::ZVirusImmunity)), 1);
  EXPECT_FALSE(g.listOfCharacters[0].IsCharacterInfected());
  EXPECT_EQ(achievements, (std::vector<std::string>{"use_cure", "use_cure"}));
  // On an immune member the virus opens no panel. The second group, without the perk, shows that
  // the same item does open it otherwise.
  ConsumeItem(game, g, 0, ZVirus);
  EXPECT_FALSE(game.ui.panels.injectZVirus);

  CharacterGroup& h = Group({Survivor()});
  ConsumeItem(game, h, 0, ZVirus);
  EXPECT_TRUE(game.ui.panels.injectZVirus);
}

TEST_F(Upkeep, OnlyALivingDoctorMakesABagAndOnlyWhenNoneIsHeld) {
  CharacterStats doctor = Survivor(Profession::Doctor);
  // Both doctors are due. The first makes the bag and starts again from 0; the second, handled
  // later in the same upkeep, finds a bag held and keeps counting past 300.
  doctor.doctorTimer = 300;
  CharacterGroup& g = Group({doctor, doctor});
  RefreshCharacterStatsAfterNextTurn(game, g);
  EXPECT_EQ(Ids(g), std::vector<ItemId>{MedicBag});
  EXPECT_EQ(g.listOfCharacters[0].doctorTimer, 0);
  EXPECT_GT(g.listOfCharacters[1].doctorTimer, 300);  // waits until no bag is held

  CharacterGroup& fallen = Group({test::Dead(doctor)});
  RefreshCharacterStatsAfterNextTurn(game, fallen);
  EXPECT_TRUE(fallen.itemsInInventory.empty());

  CharacterStats alone = doctor;
  alone.baseStrength = 0;  // carries 3
  CharacterGroup& full = Group({alone});
  // Three Wood fill the limit of 3. The bag is not made, and the timer must not fall back to 0, or
  // the doctor would have to wait the whole time again.
  Fill(full, Wood, 3);
  RefreshCharacterStatsAfterNextTurn(game, full);
  EXPECT_EQ(full.itemsInInventory.size(), 3u);
  EXPECT_GT(full.listOfCharacters[0].doctorTimer, 200);  // tried again next turn
}

TEST_F(Upkeep, PlaneCrashNeverKills) {
  CharacterStats weak = Survivor();
  weak.currentHealth = 1;
  CharacterGroup& g = Group({weak, Survivor(), Survivor()});
  // The hits vary, so the crash is repeated. Health 1 is the floor: the weak member starts on it
  // and has to be there still after twenty crashes.
  for (int i = 0; i < 20; ++i) {
    GetHitAfterPlaneCrash(game, g);
    for (const CharacterStats& c : g.listOfCharacters) EXPECT_GE(c.currentHealth, 1);
  }
  EXPECT_EQ(g.listOfCharacters[0].currentHealth, 1);
}

TEST_F(Upkeep, DogsCutNoWoodAndAUsedUpForestEndsTheJobs) {
  game.world.grid = engine::HexGrid{3};
  game.world.cells.resize(static_cast<std::size_t>(game.world.grid.Count()));
  CharacterStats dog = Survivor();
  dog.isDog = true;
  // Strength 10 carries 13, so the two cutters alone have room for 26, more than the 20 that ten
  // turns can bring at one piece per cutter. The limit therefore plays no part in the loop.
  CharacterGroup& g = Group({Survivor(Profession::Student, 10), Survivor(Profession::Student, 10), dog});
  SetCollectingWood(game, g);
  EXPECT_TRUE(g.isChoppingWood);
  EXPECT_EQ(g.listOfCharacters[2].currentJob, Job::None);
  int total = 0;
  for (int turn = 0; turn < 10; ++turn) {
    const std::size_t before = g.itemsInInventory.size();
    CollectWoodAccordingToNumberOfCharacters(game, g);
    const int cut = static_cast<int>(g.itemsInInventory.size() - before);
    EXPECT_LE(cut, 2);
    total += cut;
  }
  EXPECT_EQ(game.totals.totalWoodCollected, total);
  // Ten turns account for ten lines; the remaining one was written before the loop.
  EXPECT_EQ(game.console.parts.size(), 11u);  // one line a turn, also for a turn that cut none
  // The loop below has no count of its own. It ends when the used-up forest switches
  // isChoppingWood off, and that must also clear the members' jobs.
  game.world.Cell(g.currentPositionCell)->usefulValue = 89;
  while (g.isChoppingWood) CollectWoodAccordingToNumberOfCharacters(game, g);
  EXPECT_EQ(g.listOfCharacters[0].currentJob, Job::None);
}

TEST_F(Upkeep, UnequippingStopsAtTheFirstSlotThatDoesNotFit) {
  CharacterStats c = Survivor(Profession::Student, 0);  // carries 3
  c.equipmentWeaponItem = Item{Katana};
  c.equipmentClothItem = Item{LeatherJacket};
  c.equipmentHelmetItem = Item{MotorbikeHelmet};
  CharacterGroup& g = Group({c});
  Fill(g, Wood, 1);
  // Slots are emptied in the order weapon, clothing, helmet. One Wood plus two pieces reaches the
  // limit of 3, so the helmet stays worn rather than being lost.
  SendEquipedItemsToInventory(g, g.listOfCharacters[0]);
  EXPECT_EQ(Ids(g), (std::vector<ItemId>{Wood, Katana, LeatherJacket}));
  EXPECT_TRUE(g.listOfCharacters[0].equipmentHelmetItem.has_value());
}

}  // namespace

namespace {

TEST_F(Upkeep, ThePriestHealsOnlyWithNoEnemyNear) {
  game.world.grid = engine::HexGrid{5};
  game.world.cells.resize(static_cast<std::size_t>(game.world.grid.Count()));
  CharacterStats priest = Survivor(Profession::Priest);
  priest.currentHealth = 1;
  CharacterGroup& g = Group({priest});
  // SpeakAfterTurn receives the game and no group, so the priest's group must be the selected one
  // to be heard.
  game.ui.selectedGroup = g.Handle();
  // Taken straight from the pool, so faction, active flag and position are filled in by hand
  // before it can count as an enemy.
  CharacterGroup& horde = game.world.listOfCharacterGroups.HandOut();
  horde.supportFaction = Faction::Zombie;
  horde.isCharacterGroupActive = true;
  // Two cells away still counts as near and blocks the healing; at three cells it works. The
  // healing depends on chance, hence a thousand calls on each side of the border.
  horde.currentPositionCell = {2, 0};
  for (int i = 0; i < 1000; ++i) SpeakAfterTurn(game);
  EXPECT_EQ(g.listOfCharacters[0].currentHealth, 1);

  horde.currentPositionCell = {3, 0};
  for (int i = 0; i < 1000; ++i) SpeakAfterTurn(game);
  EXPECT_GT(g.listOfCharacters[0].currentHealth, 1);
}

}  // namespace

namespace {

TEST_F(Upkeep, RestingInTheCampsHouses) {
  CharacterStats tired = Survivor();
  tired.currentJob = Job::Resting;
  // A countdown at 1 means the next upkeep completes the rest. Without houses it does not move at
  // all.
  tired.recoveringLevel = 1;
  tired.currentHealth = 5;
  tired.morale = 10;
  CharacterStats sad = tired;
  sad.morale = -20;
  CharacterGroup& g = Group({tired, sad});
  Location& camp = PlaceUnder(g, LocationKind::PlayerCamp);
  bool findOrEvent = true;

  UpkeepPlayerGroup(game, g, Answering(findOrEvent));  // no houses yet
  EXPECT_EQ(g.listOfCharacters[0].recoveringLevel, 1);

  camp.hasThisBuilding[static_cast<std::size_t>(Building::Houses)] = true;
  UpkeepPlayerGroup(game, g, Answering(findOrEvent));
  EXPECT_EQ(g.listOfCharacters[0].currentHealth, 6);
  EXPECT_EQ(g.listOfCharacters[0].morale, 10);  // plain houses cheer only the downcast
  // Plain houses give 5 morale to the one at -20, making -15, and nothing to the one at 10. Both
  // begin a new countdown of 25.
  EXPECT_EQ(g.listOfCharacters[1].morale, -15);
  EXPECT_EQ(g.listOfCharacters[0].recoveringLevel, 25);

  camp.hasConcreteHouses = true;
  // Put back to 1 so that a single upkeep completes the next rest. Concrete houses also cheer a
  // member who is already content, 10 + 5 = 15, and shorten the new countdown to 20.
  g.listOfCharacters[0].recoveringLevel = 1;
  UpkeepPlayerGroup(game, g, Answering(findOrEvent));
  EXPECT_EQ(g.listOfCharacters[0].morale, 15);
  EXPECT_EQ(g.listOfCharacters[0].recoveringLevel, 20);
  EXPECT_TRUE(g.listOfCharacters[0].HasPerk(Perk::WellRested));

  // An attack halts the rest: the countdown stays at 1 instead of completing.
  camp.isUnderAttack = true;
  g.listOfCharacters[0].recoveringLevel = 1;
  UpkeepPlayerGroup(game, g, Answering(findOrEvent));
  EXPECT_EQ(g.listOfCharacters[0].recoveringLevel, 1);
}

TEST_F(Upkeep, ThePoliticianEatsForFreeOnlyInTheSelectedGroupOnAQuietTurn) {
  CharacterStats politician = Survivor(Profession::Politician);
  // A countdown of 0 means the free meal is due. It is still held back twice, first because the
  // group isn't selected and then because the turn had a find or event.
  politician.politicianAbility = 0;
  politician.hungryLevel = 300;
  CharacterGroup& g = Group({politician});
  Fill(g, CannedFood, 2);
  bool findOrEvent = false;
  UpkeepPlayerGroup(game, g, Answering(findOrEvent));  // not selected
  EXPECT_EQ(g.itemsInInventory.size(), 2u);

  game.ui.selectedGroup = g.Handle();
  findOrEvent = true;
  UpkeepPlayerGroup(game, g, Answering(findOrEvent));
  EXPECT_EQ(g.itemsInInventory.size(), 2u);

  findOrEvent = false;
  UpkeepPlayerGroup(game, g, Answering(findOrEvent));
  EXPECT_EQ(g.itemsInInventory.size(), 1u);
  // After the meal a new wait between 300 and 349 is drawn and drops by one a turn. The exact
  // value is left to chance, so it is read back before the last upkeep.
  EXPECT_GE(g.listOfCharacters[0].politicianAbility, 300);
  EXPECT_LT(g.listOfCharacters[0].politicianAbility, 350);
  const int countdown = g.listOfCharacters[0].politicianAbility;
  UpkeepPlayerGroup(game, g, Answering(findOrEvent));
  EXPECT_EQ(g.listOfCharacters[0].politicianAbility, countdown - 1);
}

}  // namespace

namespace {

TEST_F(Upkeep, ExploringIncidentsNeverKillAndNeedALivingExplorer) {
  CharacterStats explorer = Survivor();
  explorer.currentJob = Job::Exploring;
  explorer.currentHealth = 2;
  CharacterStats idle = Survivor();
  // The third member has the exploring job but is dead, the second lives but has no job. Neither
  // may be touched, so both conditions are needed.
  CharacterGroup& g = Group({explorer, idle, test::Dead(explorer)});
  for (int i = 0; i < 400; ++i) {
    SetRandomExploringMessageEvent(game, g);
    EXPECT_GE(g.listOfCharacters[0].currentHealth, 1);
  }
  EXPECT_NE(g.listOfCharacters[0].morale, 0);
  EXPECT_EQ(g.listOfCharacters[1].morale, 0);  // only an explorer is touched
  EXPECT_EQ(g.listOfCharacters[2].morale, 0);
  EXPECT_EQ(g.listOfCharacters[2].currentHealth, 0);

  // Raised to 12 so that the losses have room to act, and the floor of 1 must hold from there as
  // well.
  g.listOfCharacters[0].currentHealth = 12;
  for (int i = 0; i < 200; ++i) {
    SetRandomExploringMessageEvent(game, g);
    EXPECT_GE(g.listOfCharacters[0].currentHealth, 1);
  }
}

TEST_F(Upkeep, AFullInventoryCutsNoWood) {
  game.world.grid = engine::HexGrid{2};
  game.world.cells.resize(static_cast<std::size_t>(game.world.grid.Count()));
  CharacterGroup& g = Group({Survivor(Profession::Student, 0)});  // carries 3
  Fill(g, Knife, 3);
  g.actionPoints = 2;
  SetCollectingWood(game, g);
  // Starting the job costs a point, 2 to 1, even though the three knives already leave no room for
  // wood.
  EXPECT_EQ(g.actionPoints, 1);
  bool findOrEvent = true;
  // Each of the twenty upkeeps refuses with its own sound, and the group keeps the job, so nobody
  // has to order it again once there is room.
  for (int i = 0; i < 20; ++i) UpkeepPlayerGroup(game, g, Answering(findOrEvent));
  EXPECT_EQ(g.itemsInInventory.size(), 3u);
  EXPECT_TRUE(g.isChoppingWood);
  EXPECT_EQ(test::CountSounds(game.cues, "ui_refuse"), 20);
  EXPECT_NE(game.console.parts.back().find("Can't collect wood, inventory is full"), std::string::npos);
  EXPECT_EQ(game.totals.totalWoodCollected, 0);
}

}  // namespace
