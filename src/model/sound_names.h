// The names of the sounds that the rules ask the screen to play, as the sound folder names its
// files, and the families of variants of which one is chosen at random.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/hex/random.h"
#include "model/text.h"

namespace sound {

// Music.
inline constexpr std::string_view kMusicGame1 = "music_game_1";
// Each name is a view of a string literal, which lives as long as the program, so it can be kept
// without a copy. A name added to any group here must also be added by hand to kAllSingles; the
// compiler does not notice one that is left out.
inline constexpr std::string_view kMusicGame2 = "music_game_2";  // the first track of a new game
inline constexpr std::string_view kMusicGame3 = "music_game_3";
inline constexpr std::string_view kMusicGame4 = "music_game_4";
inline constexpr std::string_view kMusicBrute = "music_brute";

// Stings: they quieten the music while they play.
inline constexpr std::string_view kStingBitten = "sting_bitten";
inline constexpr std::string_view kStingSurvivorLeaving = "sting_survivor_leaving";
inline constexpr std::string_view kStingSurvivorDead = "sting_survivor_dead";

// Ambient loops.
inline constexpr std::string_view kWind = "ambient_wind";
inline constexpr std::string_view kRainLight = "ambient_rain_light";
inline constexpr std::string_view kRainMedium = "ambient_rain_medium";
inline constexpr std::string_view kRainHeavy = "ambient_rain_heavy";

// Interface and items.
inline constexpr std::string_view kClick = "ui_click";
inline constexpr std::string_view kRefuse = "ui_refuse";  // a refused action, a full inventory
inline constexpr std::string_view kNotification = "ui_notification";
inline constexpr std::string_view kBuildingComplete = "building_complete";
inline constexpr std::string_view kItemFound = "item_found";
inline constexpr std::string_view kItemThrowAway = "item_throw_away";
inline constexpr std::string_view kOutOfAmmo = "out_of_ammo";
inline constexpr std::string_view kMinePlace = "mine_place";
inline constexpr std::string_view kElectricFence = "electric_fence";
inline constexpr std::string_view kAddiction = "addiction";
inline constexpr std::string_view kCampRaze = "camp_raze";

// Eating and healing.
inline constexpr std::string_view kDrink = "drink";
inline constexpr std::string_view kPills = "pills";
inline constexpr std::string_view kMedkit = "medkit";
inline constexpr std::string_view kAdrenaline = "adrenaline";
// A single file, apart from the kEat family; EatSound does not give it.
inline constexpr std::string_view kDogEat = "dog_eat";

// Zombies.
inline constexpr std::string_view kBruteDeath = "brute_death";
inline constexpr std::string_view kScreamerCall = "screamer_call";
inline constexpr std::string_view kPukerVomit = "puker_vomit";
inline constexpr std::string_view kZombiesAppear = "zombies_appear";
// One file only; the horde's attack and burning sounds have variants and are the families
// kHordeAttack and kHordeBurn.
inline constexpr std::string_view kHordeHuge = "horde_huge";

// Tokens and weapons.
inline constexpr std::string_view kStep = "step";
inline constexpr std::string_view kMeleeUnarmed = "melee_unarmed";
inline constexpr std::string_view kMeleeKnife = "melee_knife";
inline constexpr std::string_view kMeleeAxe = "melee_axe";
// The katana has no single name among these weapons. Its sound has three variants, so it is the
// family kMeleeKatana and its file name comes from Variant or AnyOf.
inline constexpr std::string_view kMeleeGuitar = "melee_guitar";
inline constexpr std::string_view kWoodChop = "wood_chop";
inline constexpr std::string_view kGunPistol = "gun_pistol";
// A silenced gun has a full name of its own, not a suffix added while the game runs. Only the
// pistol and the assault rifle have one here.
inline constexpr std::string_view kGunPistolSilenced = "gun_pistol_silenced";
inline constexpr std::string_view kGunSmg = "gun_smg";
inline constexpr std::string_view kGunShotgun = "gun_shotgun";
inline constexpr std::string_view kGunAssaultRifle = "gun_assault_rifle";
inline constexpr std::string_view kGunAssaultRifleSilenced = "gun_assault_rifle_silenced";
inline constexpr std::string_view kGunAk47 = "gun_ak47";
inline constexpr std::string_view kGunSniper = "gun_sniper";
inline constexpr std::string_view kGunMinigun = "gun_minigun";
inline constexpr std::string_view kGrenadeThrow = "grenade_throw";
inline constexpr std::string_view kGrenadeExplosion = "grenade_explosion";  // also a mine going off
inline constexpr std::string_view kMolotovThrow = "molotov_throw";
inline constexpr std::string_view kMolotovExplosion = "molotov_explosion";

// Radio and alarms.
inline constexpr std::string_view kRadioStatic = "radio_static";
inline constexpr std::string_view kRadioEmergency = "radio_emergency";
// This name begins with the whole of kRadioEmergency, so the two can be told apart only by
// comparing complete names, as InLanguage does.
inline constexpr std::string_view kRadioEmergencyZombie = "radio_emergency_zombie";
inline constexpr std::string_view kRadioMilitary = "radio_military";
// Left out of kSpokenRadio, so InLanguage returns it unchanged in every language although its name
// begins like kRadioMilitary.
inline constexpr std::string_view kRadioMilitaryNoChat = "radio_military_no_chat";
// The radio messages that speak: each has its file in English under its own name and one a language
// beside it (stem_es, stem_pt).
inline constexpr std::array kSpokenRadio{kRadioEmergency, kRadioEmergencyZombie, kRadioMilitary};
// InLanguage picks from this by position, 0 for Spanish and 1 for Portuguese, so the order
// matters. English has no entry because its files carry no suffix.
inline constexpr std::array<std::string_view, 2> kSpokenSuffixes{"_es", "_pt"};  // Spanish, Portuguese

// The file of a sound in the language of the game: a spoken message in the player's language, any
// other sound as it is.
inline std::string InLanguage(std::string_view name, Language language) {
  // The result owns its text, so it does not depend on how long the caller's name lives.
  std::string file(name);
  // English must leave before the loop: the choice of suffix below treats whatever is not Spanish
  // as Portuguese, and an English game would otherwise ask for the "_pt" file.
  if (language == Language::English) return file;
  for (std::string_view spoken : kSpokenRadio) {
    // "radio_military" becomes "radio_military_es" in Spanish and "radio_military_pt" in
    // Portuguese. A further language added to the enum would also get "_pt" until this choice and
    // kSpokenSuffixes are extended.
    if (spoken == name) return file + std::string(kSpokenSuffixes[language == Language::Spanish ? 0 : 1]);
  }
  // Reached by names that are not spoken, family variants included: "eat_2" stays "eat_2" in
  // Spanish.
  return file;
}
// The alarms are not in kSpokenRadio, so they sound the same in each language.
inline constexpr std::string_view kAlarmCar = "alarm_car";
inline constexpr std::string_view kAlarmVault = "alarm_vault";

// Cars and aircraft.
inline constexpr std::string_view kCarEngine = "car_engine";                   // loops while driving
inline constexpr std::string_view kCarEngineElectric = "car_engine_electric";  // loops while driving
inline constexpr std::string_view kCarInside = "car_inside";
inline constexpr std::string_view kCarEngineStart = "car_engine_start";
inline constexpr std::string_view kCarHit = "car_hit";
inline constexpr std::string_view kCarFillGas = "car_fill_gas";
inline constexpr std::string_view kPlaneArrive = "plane_arrive";
inline constexpr std::string_view kPlaneDepart = "plane_depart";
inline constexpr std::string_view kPlaneCrash = "plane_crash";
inline constexpr std::string_view kChopper = "chopper";
// The list below follows the order of the declarations above, which makes a missing name easy to
// spot. It holds plain names only: the "_es" and "_pt" files come from combining kSpokenRadio with
// kSpokenSuffixes, and the variants from kAllFamilies.
inline constexpr std::string_view kChopperCrash = "chopper_crash";

// Every single name above, for the check that each has its file.
inline constexpr std::array kAllSingles{kMusicGame1,
                                        kMusicGame2,
                                        kMusicGame3,
                                        kMusicGame4,
                                        kMusicBrute,
                                        kStingBitten,
                                        kStingSurvivorLeaving,
                                        kStingSurvivorDead,
                                        kWind,
                                        kRainLight,
                                        kRainMedium,
                                        kRainHeavy,
                                        kClick,
                                        kRefuse,
                                        kNotification,
                                        kBuildingComplete,
                                        kItemFound,
                                        kItemThrowAway,
                                        kOutOfAmmo,
                                        kMinePlace,
                                        kElectricFence,
                                        kAddiction,
                                        kCampRaze,
                                        kDrink,
                                        kPills,
                                        kMedkit,
                                        kAdrenaline,
                                        kDogEat,
                                        kBruteDeath,
                                        kScreamerCall,
                                        kPukerVomit,
                                        kZombiesAppear,
                                        kHordeHuge,
                                        kStep,
                                        kMeleeUnarmed,
                                        kMeleeKnife,
                                        kMeleeAxe,
                                        kMeleeGuitar,
                                        kWoodChop,
                                        kGunPistol,
                                        kGunPistolSilenced,
                                        kGunSmg,
                                        kGunShotgun,
                                        kGunAssaultRifle,
                                        kGunAssaultRifleSilenced,
                                        kGunAk47,
                                        kGunSniper,
                                        kGunMinigun,
                                        kGrenadeThrow,
                                        kGrenadeExplosion,
                                        kMolotovThrow,
                                        kMolotovExplosion,
                                        kRadioStatic,
                                        kRadioEmergency,
                                        kRadioEmergencyZombie,
                                        kRadioMilitary,
                                        kRadioMilitaryNoChat,
                                        kAlarmCar,
                                        kAlarmVault,
                                        kCarEngine,
                                        kCarEngineElectric,
                                        kCarInside,
                                        kCarEngineStart,
                                        kCarHit,
                                        kCarFillGas,
                                        kPlaneArrive,
                                        kPlaneDepart,
                                        kPlaneCrash,
                                        kChopper,
                                        kChopperCrash};

// Variants named stem_1 .. stem_count.
struct Family {
  // Written without a closing underscore, which Variant adds. It is a view, so the text behind it
  // must outlive the family; the families here use literals.
  std::string_view stem;
  // Numbers run from 1 to count without gaps. It must be at least 1, since AnyOf would otherwise
  // draw from an empty range.
  int count = 1;
};

// Stands for "death_female_1" to "death_female_8". The count has to match the files in the sound
// folder: set too high, AnyOf can ask for a file that does not exist; set too low, the last
// variants are not drawn.
inline constexpr Family kDeathFemale{"death_female", 8};
inline constexpr Family kDeathMale{"death_male", 13};
inline constexpr Family kDogAttack{"dog_attack", 3};
inline constexpr Family kDogDeath{"dog_death", 2};
// EatSound uses only this stem and has the four variant numbers written into it, so a change of
// count here must be made there too. Drawn through AnyOf instead, the fourth sound would come up
// once in four times.
inline constexpr Family kEat{"eat", 4};
inline constexpr Family kScrap{"scrap", 4};
inline constexpr Family kBruteAppear{"brute_appear", 2};
inline constexpr Family kBruteAttack{"brute_attack", 3};
inline constexpr Family kHordeAttack{"horde_attack", 6};
inline constexpr Family kHordeBurn{"horde_burn", 2};
// Separate from kStep, which is the one file "step"; these are "step_forest_1" to "step_forest_4".
inline constexpr Family kStepForest{"step_forest", 4};
inline constexpr Family kMeleeKatana{"melee_katana", 3};

// The array takes its size from the entries, so a new family only needs to be added to the list.
// Expanded from 1 to count, the twelve families name 54 files.
inline constexpr std::array kAllFamilies{kDeathFemale, kDeathMale, kDogAttack,   kDogDeath,
                                         kEat,         kScrap,     kBruteAppear, kBruteAttack,
                                         kHordeAttack, kHordeBurn, kStepForest,  kMeleeKatana};

// Variant 1 .. count of a family.
inline std::string Variant(Family family, int number) {
  // The stem is turned into a string first because a string_view cannot be joined to text with +.
  // The number is not checked against the count: 2 with kDogDeath gives "dog_death_2", but 5 with
  // kScrap gives "scrap_5", which is outside the family.
  return std::string(family.stem) + "_" + std::to_string(number);
}

// Each variant equally likely.
inline std::string AnyOf(engine::Random& random, Family family) {
  // The upper bound of Range is not drawn itself, hence the + 1. For kDogAttack, with a count of
  // 3, Range(1, 4) gives 1, 2 or 3; without the + 1 the last variant would not be heard.
  return Variant(family, random.Range(1, family.count + 1));
}

// Eating: 0..30 drawn, the fourth sound only on 30, so about once in 31.
inline std::string EatSound(engine::Random& random) {
  const int r = random.Range(0, 31);
  // The tests run from low to high and each relies on the one before having failed. 0 to 9 give
  // the first sound, 10 to 19 the second and 20 to 29 the third, ten chances in 31 each; so 9 is
  // "eat_1", 10 is "eat_2" and 30 is "eat_4".
  return Variant(kEat, r < 10 ? 1 : r < 20 ? 2 : r < 30 ? 3 : 4);
}

}  // namespace sound
