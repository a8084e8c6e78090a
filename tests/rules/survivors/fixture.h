// Small worlds for the tests of the survivors' rules.
#pragma once

#include <gtest/gtest.h>

#include "model/game_manager.h"

namespace test {

// A survivor of the new-game setup: strength 2 carries 5 items, endurance 2 gives 12 health.
inline CharacterStats Survivor(Profession profession = Profession::Student, int strength = 2) {
  // The id and name are the same for each call, so tests that depend on distinct ids have to set
  // characterID themselves.
  return CharacterStats::NewGameSurvivor(0, "Sam", profession, strength, 2, 2, 2, 2);
}

// Works on a copy and changes health alone, so the corpse keeps its equipment, profession and
// perks.
inline CharacterStats Dead(CharacterStats c) {
  c.currentHealth = 0;
  return c;
}

inline CharacterGroup& PlayerGroup(GameManager& game, std::vector<CharacterStats> members) {
  CharacterGroup& group = game.world.listOfCharacterGroups.HandOut();
  group.supportFaction = Faction::Survivor;
  group.isControllable = true;
  group.isCharacterGroupActive = true;
  group.listOfCharacters = std::move(members);
  return group;
}

// Appends without checking capacity, which lets a test overfill a group on purpose.
inline void Fill(CharacterGroup& group, ItemId id, int count) {
  for (int i = 0; i < count; ++i) group.itemsInInventory.emplace_back(id);
}

inline std::vector<ItemId> Ids(const CharacterGroup& group) {
  std::vector<ItemId> ids;
  for (const Item& i : group.itemsInInventory) ids.push_back(i.itemID);
  return ids;
}

inline int CountSounds(Cues& cues, std::string_view name) {
  int n = 0;
  for (const Cue& c : cues.queue) {
    // Cues of other kinds are skipped, and the queue is left as it was.
    if (const auto* s = std::get_if<cue::Sound>(&c); s && s->name == name) ++n;
  }
  return n;
}

class World : public ::testing::Test {
 protected:
  // A fixed seed makes the random draws repeat from run to run.
  World() { game.random.Seed(1234); }
  GameManager game;
};

}  // namespace test
