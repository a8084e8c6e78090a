// A world filled by hand with a bit of everything the save file holds: terrain of every kind,
// player groups, gangs, hordes and special zombies, a camp with its buildings, storage and
// workshop, other places, sites and cars. The amount grows with the map size.
#pragma once

#include <string>

#include "engine/hex/hex_grid.h"
#include "engine/hex/random.h"
#include "model/game_manager.h"
#include "model/group_kinds.h"
#include "model/names.h"

namespace filled_world {

// Sets fields of many types to uneven values, so a field that a save drops or swaps shows up as a
// difference. The name goes through SanitizeName because AddPlayerGroup passes semicolons, colons,
// quotes and a tab, and ';' and ':' also separate the fields and members of a saved group. Two
// survivors built here differ only by what portrait and name bring.
inline CharacterStats Survivor(int portrait, std::string name) {
  CharacterStats m =
      CharacterStats::NewGameSurvivor(portrait, SanitizeName(name), Profession::Soldier, 3, 4, 5, 6, 2);
  m.currentHealth = 11;
  m.equipmentWeaponItem = Item(ItemId::SubmachineGun);
  m.equipmentWeaponItem->mods = {1, 0, 1};
  m.equipmentClothItem = Item(ItemId::PoliceVest);
  m.equipmentUtilityItem1 = Item(ItemId::Binoculars);
  m.equipmentUtilityItem2 = Item(ItemId::ProstheticArm);
  // One slot is left empty among the filled ones, so the record has to carry a missing item as
  // well.
  m.equipmentHelmetItem = std::nullopt;
  m.equipmentWeaponSecondaryItem = Item(ItemId::Shotgun);
  m.equipmentWeaponSecondaryItem->mods = {0, 1, 1};
  m.hasRightLeg = false;
  m.infectedInTheTorso = true;
  m.turnsInfected = 3;
  m.hungryLevel = 320;
  m.typeOfLocationExploring = 2;
  m.indexOfCurrentLocation = 1;
  m.currentLocationZoneExploring = 0;
  m.currentJob = Job::Resting;
  m.morale = -45;
  m.xp = 40;
  m.perks = {56, 21, 3};
  m.doctorTimer = 4;
  m.recoveringLevel = 7;
  m.hasAutoFeed = true;
  m.totalZombieKills = 99;
  m.totalSurvivorsKilled = 2;
  m.tempBlinded = 1;
  m.isVIP = true;
  return m;
}

// Needs the grid and cells built first, and a cell that is not the last one, because the group's
// destination is the next cell by number. The cell is marked as occupied here; AddGang and
// AddZombies leave their cells unmarked.
inline void AddPlayerGroup(MapGenerator& world, int cell, int members) {
  CharacterGroup& g = world.listOfCharacterGroups.HandOut();
  g.supportFaction = Faction::Survivor;
  g.isControllable = true;
  g.isCharacterGroupActive = true;
  g.currentPositionCell = world.grid.PointAt(cell);
  g.currentPositionToGo = world.grid.PointAt(cell + 1);
  g.currentHomePoint = g.currentPositionCell;
  g.actionPoints = 3;
  for (int i = 0; i < members; ++i)
    g.listOfCharacters.push_back(Survivor(i % 30, "Ana; \"la\":, Rosa\t" + std::to_string(i)));
  g.itemsInInventory = {Item(ItemId::FirearmAmmunition), Item(ItemId::Shotgun), Item(ItemId::CannedFood),
                        Item(ItemId::Grenade)};
  // The indexes follow the order of the list above: 0 is the ammunition, 1 the shotgun. Putting
  // another item in front would move the uses and mods onto the wrong items.
  g.itemsInInventory[0].uses = 35;
  g.itemsInInventory[1].mods = {0, 1, 1};
  world.cells[static_cast<std::size_t>(cell)].isOccupied = true;
}

// The type value 7 lies in the range 6 to 9 by which the hostile save tests look for a gang, so a
// value outside it would hide these groups from them.
inline void AddGang(MapGenerator& world, int cell, Difficulty difficulty) {
  CharacterGroup& g = world.listOfCharacterGroups.HandOut();
  g.supportFaction = Faction::NpcSurvivor;
  g.characterGroupBehavior = GroupBehavior::Raider;
  g.typeOfZombieGroupValue = 7;
  g.isCharacterGroupActive = true;
  g.numberOfZombies = 4;
  g.currentPositionCell = world.grid.PointAt(cell);
  g.currentPositionToGo = g.currentPositionCell;
  g.currentHomePoint = world.grid.PointAt(0);
  g.currentReputation = 55;
  g.currentTradeDeals = {3, 17, 0, 21};
  g.turnsUntilNewDeal = 12;
  g.currentBehaviourNPC = GangMood::Aggressive;
  g.currentGroupState = GangState::CarryingHaul;
  // Seeding from the cell makes a gang depend on its place and the difficulty alone, not on how
  // many gangs were added before it.
  engine::Random random(static_cast<std::uint64_t>(cell));  // the same members on every run
  for (int i = 0; i < 6; ++i) g.listOfCharacters.push_back(CharacterStats::GangMember(difficulty, random));
}

// Builds one of two shapes. A puker, brute or screamer gets a single member with its own health,
// whatever the size says; any other type gets as many equal members as the size.
inline void AddZombies(MapGenerator& world, int cell, GroupType type, int size) {
  CharacterGroup& g = world.listOfCharacterGroups.HandOut();
  g.supportFaction = Faction::Zombie;
  g.typeOfZombieGroupValue = static_cast<int>(type);
  g.isCharacterGroupActive = true;
  g.numberOfZombies = size;
  g.currentPositionCell = world.grid.PointAt(cell);
  g.currentPositionToGo = g.currentPositionCell;
  if (type == GroupType::Puker || type == GroupType::Brute || type == GroupType::Screamer) {
    CharacterStats boss = CharacterStats::Zombie(SpecialZombieType(type, Difficulty::Normal));
    // Half health keeps the current and the maximum value apart, so a load that mixes them up can
    // be noticed.
    boss.currentHealth = boss.maxHealth / 2;
    g.listOfCharacters.push_back(boss);
  } else {
    g.listOfCharacters.assign(static_cast<std::size_t>(size), CharacterStats::Zombie(0));
  }
}

// The cell number and the hex point are stored side by side and not checked against each other, so
// the caller must pass a pair that belongs together.
inline Location Camp(int cell, engine::HexPoint point) {
  Location camp;
  camp.typeOfLocation = LocationKind::PlayerCamp;
  camp.locationPosition = cell;
  camp.myHexPoint = point;
  camp.campName = SanitizeName("Fort; Hope: 2");
  camp.stored.amount = {10, 20, 30, 40, 50, 60};
  // These floats are hard on a text record: 0.1 has no exact binary form, and 1e-7 is often
  // printed with an exponent.
  camp.locationAreaExplored = {33.333332f, 0.1f, 100.0f, 1e-7f};
  camp.locationActionPercentage = 12.5f;
  camp.hasThisBuilding[0] = camp.hasThisBuilding[12] = camp.hasThisBuilding[16] = true;
  camp.buildingCurrentCondition[3] = 77;
  camp.isBuildingThisBuilding[5] = 1;
  // The timer shares index 5 with the flag above. This building is under way and is not among
  // those marked as standing.
  camp.currentTimesBuildings[5] = 13;
  camp.itemsInInventory = {Item(ItemId::Wood), Item(ItemId::Grenade), Item(ItemId::Shotgun)};
  camp.itemsInInventory[2].mods = {0, 0, 1};
  camp.currentItemBeingCrafted = Item(ItemId::Knife);
  camp.currentTimeToFinishCrafting = 5;
  camp.currentMedBeingCrafted = Item(ItemId::CannedFood);
  camp.currentTimeToFinishMedCraft = 2;
  camp.isRadioOn = true;
  camp.hasConcreteWall = true;
  camp.spikedWallKills = 8;
  camp.encampmentLevel = 2;
  return camp;
}

// The world of a map size 0..3, with the settings' map size set to match.
inline void Fill(GameManager& game, int mapSize) {
  game.settings.mapSize = mapSize;
  MapGenerator& world = game.world;
  // The map size is used as an index without a check, so it must stay within 0..3.
  world.width = engine::kMapSides[static_cast<std::size_t>(mapSize)];
  world.grid = engine::HexGrid(world.width);
  // Assigning fresh cells, rather than resizing, drops whatever terrain an earlier fill left in
  // them.
  world.cells.assign(static_cast<std::size_t>(world.grid.Count()), {});
  for (int i = 0; i < world.CellCount(); ++i) {
    WalkableNodeCell& c = world.cells[static_cast<std::size_t>(i)];
    c.numberInGrid = i;
    c.myHexPoint = world.grid.PointAt(i);
    c.isUncovered = i % 2 == 0;
    // The terrain repeats every seven cells, and remainders 0 and 6 stay plain. Cell 8 is forest,
    // cell 9 a mountain that can't be walked, cell 12 a road.
    switch (i % 7) {
      case 1:
        c.isForest = true;
        c.usefulValue = i % 90;
        break;
      case 2:
        c.isMountain = true;
        c.isWalkable = false;
        c.usefulValue = i % 3;
        break;
      case 3: c.isWater = true; break;
      case 4: c.wasForest = true; break;
      case 5:
        c.isRoad = true;
        // A road ends where its number also divides by 5: cell 5 does, cells 12, 19, 26 and 33
        // don't, cell 40 does again.
        c.isRoadEnd = i % 5 == 0;
        break;
      default: break;
    }
    c.hasProxMine = i % 50 == 6;
    // Because 70 is a multiple of 7, these cells (13, 83, 153) have remainder 6 and lie on plain
    // ground.
    c.hasSupplyCrate = i % 70 == 13;
  }
  const int scale = mapSize + 1;
  const int cells = world.CellCount();
  // The camp must be added first: the hostile save tests count on it being place 0, with the other
  // places from 1 on.
  world.listOfLocations.Add(Camp(7, world.grid.PointAt(7)));
  for (int k = 0; k < 6 * scale; ++k) {
    Location place;
    place.typeOfLocation = k % 3 == 0 ? LocationKind::GangCamp : LocationKind::Town;
    place.locationPosition = (31 * k + 40) % cells;
    place.myHexPoint = world.grid.PointAt(place.locationPosition);
    place.locationAreaExplored = {12.75f, 3.3f, 0, 66.6f};
    // Only gang camps carry a group number; towns get -1. On the smallest map k = 0 and k = 3 are
    // the gang camps, with numbers 0 and 3.
    place.groupNameAndFlagAssociatedWithEncampment = k % 3 == 0 ? k % 16 : -1;
    world.listOfLocations.Add(std::move(place));
  }
  for (int j = 0; j < 5 * scale; ++j) {
    TempLocation site;
    // The smallest map has five sites and so only kinds 0 to 4. All eleven remainders appear from
    // map size 2 on, with its fifteen sites.
    site.typeOfTempLocation = static_cast<TempLocationKind>(j % 11);
    site.locationPosition = (17 * j + 90) % cells;
    site.readyToBeLooted = 40 + j;
    site.questNumber = j % 4;
    site.hasAutoFarm = j % 2 == 1;
    world.listOfTempLocations.Add(site);
  }
  // The cells under the places, as the map puts them down.
  for (const Location& place : world.listOfLocations) {
    WalkableNodeCell& c = world.cells[static_cast<std::size_t>(place.locationPosition)];
    if (place.typeOfLocation == LocationKind::Town) {
      // A town's cell is rebuilt with its point, number and uncovered state alone, so the terrain
      // from the first loop goes. On a grid that reaches cell 71, place k = 1 lands there, on
      // forest (71 % 7 is 1), and turns it into road. Camps keep their terrain.
      c = WalkableNodeCell{
          .myHexPoint = c.myHexPoint, .numberInGrid = c.numberInGrid, .isUncovered = c.isUncovered};
      c.isRoad = true;
    }
    c.isLocation = true;
  }
  for (const TempLocation& site : world.listOfTempLocations) {
    WalkableNodeCell& c = world.cells[static_cast<std::size_t>(site.locationPosition)];
    if (IsAbandonedCar(site.typeOfTempLocation)) {
      c = WalkableNodeCell{
          .myHexPoint = c.myHexPoint, .numberInGrid = c.numberInGrid, .isUncovered = c.isUncovered};
      c.isRoad = true;
    }
    // Set after the rebuild, which would otherwise clear it again.
    c.isTempLocation = true;
  }
  for (int i = 0; i < 4 * scale; ++i) {
    CarScript car;
    car.carID = i % kCarModelCount;
    car.condition = 30 + i;
    car.fuelRemaining = 50 + i;
    car.locationPosition = (23 * i + 120) % cells;
    car.readyToBeLooted = 200 - i;
    // Four cars are enough for all the pairings: car 0 has plates and spikes, car 1 neither, car 2
    // only plates, car 3 only spikes.
    car.hasArmoredPlates = i % 2 == 0;
    car.hasBumperSpikes = i % 3 == 0;
    world.listOfUsableCars.push_back(car);
  }
  // The player's group is handed out before the others because the tests read and edit it as group
  // 0.
  AddPlayerGroup(world, 7, 6);
  // A token given back to the pool once the others are out: it has no save number and no keys.
  CharacterGroup& freed = world.listOfCharacterGroups.HandOut();
  freed.isCharacterGroupActive = true;
  for (int i = 0; i < 4 * scale; ++i) {
    AddGang(world, (53 * i + 200) % cells, Difficulty::Normal);
    AddZombies(world, (61 * i + 300) % cells, GroupType::Horde, 25 + i);
    AddZombies(world, (67 * i + 400) % cells, i % 2 ? GroupType::Puker : GroupType::Brute, 1);
  }
  AddPlayerGroup(world, 9, 2);
  // Released only after the last group is out, so none of the groups above could be given this
  // token.
  world.listOfCharacterGroups.Release(freed);
  world.turnCounter = 57;
  world.currentSuppliesActive = 3;
  world.weather.currentRainLevel = RainLevel::Medium;
  world.weather.turnsUntilRain = 4;
  world.weather.rainTurnsLeft = 6;
  world.weather.willRain = true;
  game.quests.questList = {2, 3, 100, 4, 0, 0, 5, 0, 1};
  game.ui.cameraTarget = {123.456f, -0.1f};
}

}  // namespace filled_world
