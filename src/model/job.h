// What a member is doing, and its hunger band.
#pragma once

#include <cstdint>

enum class Job : std::uint8_t {
  None = 0,
  Exploring = 1,
  Building = 2,
  Training = 3,
  Working = 4,  // only an old record carries it
  Crafting = 5,
  Upgrading = 6,
  Producing = 7,
  Watching = 8,
  Guarding = 9,  // only an old record carries it
  Farming = 10,
  Lumberer = 11,
  Resting = 12,
  Repairing = 13,
};

enum class HungryState : std::uint8_t { Normal = 0, Hungry = 1, VeryHungry = 2, Starving = 3 };

// The five attributes, also the training target of a member on the training job.
enum class Attribute : std::uint8_t { Strength = 0, Speed = 1, Focus = 2, Endurance = 3, Intelligence = 4 };
