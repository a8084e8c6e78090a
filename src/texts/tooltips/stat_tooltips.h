// The hover texts of the game screen's elements that stand for a subject: item categories,
// resources, body parts, stats, damage, rain, night, quest items, place quest actions and moving
// items. The body-part, stat and damage texts are built from the member shown on the card.
#pragma once

#include <optional>
#include <string>

#include "model/text.h"
#include "model/weather.h"

struct CharacterStats;
class LocalizationManager;

// The tooltip numbers, as the elements carry them.
namespace tip {
inline constexpr int kMeleeWeapons = 0;
inline constexpr int kFirearms = 1;
inline constexpr int kClothes = 2;
inline constexpr int kAccessories = 3;
inline constexpr int kConsumables = 4;
inline constexpr int kFood = 5;
inline constexpr int kResources = 6;
inline constexpr int kWood = 7;  // the six resources follow in their usual order
inline constexpr int kSendToGroup = 13;
inline constexpr int kHead = 14;
inline constexpr int kLeftArm = 15;
inline constexpr int kRightArm = 16;
inline constexpr int kLeftLeg = 17;
inline constexpr int kRightLeg = 18;
inline constexpr int kTorso = 19;
inline constexpr int kStrength = 20;  // speed, focus, endurance and intelligence follow
inline constexpr int kDamage = 25;
inline constexpr int kRain = 40;
inline constexpr int kSatelliteDish = 41;
inline constexpr int kRadioTransmitter = 42;
inline constexpr int kMilitaryCodes = 43;
inline constexpr int kFirstQuestAction = 50;  // the place panel's quest button, 50..57
inline constexpr int kNight = 58;
inline constexpr int kRemoveItems = 59;
}  // namespace tip

// What a tooltip is built from: the language, the loaded text resource, the member on the card
// (none while the card is shut) and the current rain.
struct TooltipSubject {
  Language language = Language::English;
  const LocalizationManager* texts = nullptr;
  const CharacterStats* member = nullptr;
  RainLevel rain = RainLevel::Dry;
};

// The text of tooltip `number`; none for a number without a text, for the member tooltips while
// no member is shown, and for the rain tooltip while it is dry.
std::optional<std::string> TooltipText(const TooltipSubject& subject, int number);
