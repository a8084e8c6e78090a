// The shared title-and-description tooltip of the game screen's action buttons and counters, by
// the button's type; the loot-kind icons of a place's areas also tell how likely that loot is.
#pragma once

#include <optional>
#include <string>

#include "model/text.h"

class LocalizationManager;

// The types 0 to 4 read their texts from the localised resource; the rest are written here.
enum class ButtonTip : int {
  Inventory = 0,
  SplitJoin = 1,
  BuildCamp = 2,
  ManageCamp = 3,
  EnterLocation = 4,
  Buildings = 8,
  Storage = 9,
  LootWeapons = 10,
  LootClothes = 11,
  LootAccessories = 12,
  LootMedical = 13,
  LootResources = 14,
  LootFood = 15,
  CollectWood = 16,
  ActionPoints = 17,
  AttackPower = 18,
  SettingsTab = 19,
  VideoTab = 20,
  AudioTab = 21,
  PackUpCamp = 22,
  Dismiss = 23,
  LevelPoints = 24,
  BuildStructures = 25,
  ManageExtension = 26,
  Throw = 27,
  GuardMode = 28,
  RaidCamp = 29,
  PlantMine = 30,
  AutoFeed = 31,
  RazeCamp = 32,
  EnterCar = 33,
  ExitCar = 34,
  CarActionPoints = 35,
  RefuelCar = 36,
  PushCar = 37,
};

struct ButtonTooltipText {
  std::string title;
  std::string description;
};

// The tint's red part of a loot-kind icon, as the place panel gives it; 1 for an average find.
inline constexpr float kUnlikelyTint = 0.65f;
inline constexpr float kVeryUnlikelyTint = 0.25f;

// None for a type without texts (5 to 7, below 0, above 37), a literal type in a language without
// them, or a type of the resource without one; the tooltip then keeps what it showed last.
std::optional<ButtonTooltipText> ButtonTooltip(const LocalizationManager* texts, int language, int type,
                                               float tintRed = 1.0f);
