// The loot tables: lists of item ids drawn with equal chance for every entry, so an id that
// stands k times weighs k times as much.
#pragma once

#include <array>
#include <span>

#include "model/item_id.h"

namespace loot {

using enum ItemId;

// clang-format off
inline constexpr std::array kMeleeWeapons{Knife, Knife, Knife, BaseballBat, BaseballBat, Crowbar, Axe, SpikedBat, Katana, RockGuitar};
// The array size is deduced from the list, so adding an entry needs no count changed, but it
// lowers the odds of all the others. Ten entries here, one in ten each.
inline constexpr std::array kClothes{LeatherJacket, MechanicJumpsuit, SportsOutfit, PoliceVest, FiremanCoat, FullLeatherCoat, MartialArtsUniform, LabCoat, BulletProofVest, CosplayerJumpsuit};
// Leaves out MilitaryHelmet, which the apartment, military and factory accessories do hold.
inline constexpr std::array kAccessories{Binoculars, Boots, NightVisionGoggles, MotorbikeHelmet, NerdGlasses, SafetyHat, Ushanka, SportsHelmet, SunGlasses, SwissArmyKnife, Trainers, WelderHelmet};
inline constexpr std::array kMedical{FirstAidKit, Adrenaline, Painkiller};
// Six ids stand twice each, so the odds are even: 2 in 12, or one in six. Doubling a single id
// further would tilt them.
inline constexpr std::array kLimitedResources{JerryCan, JerryCan, Wood, Wood, ConstructionMaterials, ConstructionMaterials, Circuits, Circuits, MechanicPieces, MechanicPieces, Tools, Tools};
inline constexpr std::array kFood{CannedFood, CannedFood2, CannedFood3};
// One flat draw, so a category weighs as much as the number of its entries: of 39, 13 are
// accessories (one in three), 10 clothes and only 4 firearms. No resources are among them.
inline constexpr std::array kAnyItem{Knife, BaseballBat, Crowbar, Axe, SpikedBat, Katana,
    Handgun, SubmachineGun, Shotgun, AssaultRifle,
    CannedFood, FirstAidKit, Adrenaline, Painkiller, CannedFood2, CannedFood3,
    Binoculars, Boots, NightVisionGoggles, MilitaryHelmet, MotorbikeHelmet, NerdGlasses, SafetyHat, Ushanka, SportsHelmet, SunGlasses, SwissArmyKnife, Trainers, WelderHelmet,
    LeatherJacket, MechanicJumpsuit, SportsOutfit, PoliceVest, FiremanCoat, FullLeatherCoat, MartialArtsUniform, LabCoat, BulletProofVest, CosplayerJumpsuit};
// These four ids stand in no other table here.
inline constexpr std::array kSpecialAccessories{ArmoredGauntlet, AstronautHelmet, SamuraiHelmet, ArmoredBoots};
inline constexpr std::array kFarmedFood{Broccoli, Carrot, Potato, Tomato};
inline constexpr std::array kForestFruit{Apple, Berries};
// The same nine ids are written out again at the end of kPowerPlantResources and
// kFactoryResources; a change here doesn't reach those two.
inline constexpr std::array kJunk{AlarmClock, Laptop, CookingPot, Saw, Smartphone, TeddyBear, Toaster, Oven, VacuumCleaner};
// kClothes without PoliceVest, FiremanCoat and BulletProofVest, which kUtilityBuildingsClothes
// holds.
inline constexpr std::array kApartmentClothes{LeatherJacket, MechanicJumpsuit, SportsOutfit, FullLeatherCoat, MartialArtsUniform, LabCoat, CosplayerJumpsuit};
// Thirteen general accessories and eight gloves and hats, 21 in all, so some headgear or glove of
// the second row comes up 8 times in 21.
inline constexpr std::array kApartmentAccessories{Binoculars, Boots, NightVisionGoggles, MilitaryHelmet, MotorbikeHelmet, NerdGlasses, SafetyHat, Ushanka, SportsHelmet, SunGlasses, SwissArmyKnife, Trainers, WelderHelmet,
    BoxerGlove, RubberGlove, Hat, DetectiveHat, ChefHat, CowboyHat, MagicianHat, GraduationHat};
// Fifteen entries: Painkiller 5 in 15, FirstAidKit and Adrenaline 4 in 15 each, and each
// prosthetic 1 in 15.
inline constexpr std::array kMedicalFacilities{FirstAidKit, FirstAidKit, FirstAidKit, FirstAidKit, Adrenaline, Adrenaline, Adrenaline, Adrenaline,
    Painkiller, Painkiller, Painkiller, Painkiller, Painkiller, ProstheticArm, ProstheticLeg};
inline constexpr std::array kUtilityBuildingsClothes{PoliceVest, FiremanCoat, LabCoat, BulletProofVest};
inline constexpr std::array kMilitaryClothes{SportsOutfit, FullLeatherCoat, MartialArtsUniform, BulletProofVest};
// The ammunition entry comes with 10 to 49 shots.
inline constexpr std::array kMilitaryAccessories{Binoculars, Boots, NightVisionGoggles, MilitaryHelmet, SafetyHat, Ushanka, SwissArmyKnife, FirearmAmmunition};
// A single entry, so the draw is certain; it stays an array to pass through the same picking code
// as the others.
inline constexpr std::array kResearchResources{AdvancedTools};
// Four materials at 2 in 17 each against nine household goods at 1 in 17, so a material comes up 8
// times in 17, just under half.
inline constexpr std::array kPowerPlantResources{ConstructionMaterials, ConstructionMaterials, Circuits, Circuits, MechanicPieces, MechanicPieces, Tools, Tools,
    AlarmClock, Laptop, CookingPot, Saw, Smartphone, TeddyBear, Toaster, Oven, VacuumCleaner};
inline constexpr std::array kPowerPlantClothes{MechanicJumpsuit, FullLeatherCoat};
inline constexpr std::array kPowerPlantAccessories{Boots, NerdGlasses, SafetyHat, WelderHelmet, SafetyBoots};
inline constexpr std::array kPrisonClothes{LeatherJacket, MechanicJumpsuit, SportsOutfit};
inline constexpr std::array kPrisonConsumables{Adrenaline, Painkiller};
inline constexpr std::array kPrisonAccessories{Boots, NerdGlasses, SportsHelmet, SwissArmyKnife, Trainers};
inline constexpr std::array kFactoryClothes{LeatherJacket, MechanicJumpsuit, FiremanCoat, FullLeatherCoat, LabCoat};
// The power plant's ids with the materials doubled again: 16 of 25 entries are materials, 9
// household goods, so a material comes up 64 times in 100.
inline constexpr std::array kFactoryResources{ConstructionMaterials, ConstructionMaterials, ConstructionMaterials, ConstructionMaterials,
    Circuits, Circuits, Circuits, Circuits, MechanicPieces, MechanicPieces, MechanicPieces, MechanicPieces, Tools, Tools, Tools, Tools,
    AlarmClock, Laptop, CookingPot, Saw, Smartphone, TeddyBear, Toaster, Oven, VacuumCleaner};
// The apartment's thirteen general accessories and two gloves, with SafetyBoots in place of the
// hats of its second row.
inline constexpr std::array kFactoryAccessories{Binoculars, Boots, NightVisionGoggles, MilitaryHelmet, MotorbikeHelmet, NerdGlasses, SafetyHat, Ushanka, SportsHelmet, SunGlasses, SwissArmyKnife, Trainers, WelderHelmet,
    BoxerGlove, RubberGlove, SafetyBoots};

// Weapons that come with extra ammunition.
inline constexpr std::array kWeaponsToGroup{Knife, BaseballBat, Crowbar, Axe, SpikedBat, Katana, Handgun, SubmachineGun, Shotgun, AssaultRifle, Ak47AssaultRifle, Grenade, CocktailMolotov, ProximityMine};
// Weights out of 32: Handgun 10, SubmachineGun 8, Shotgun 6, AssaultRifle 4, Ak47AssaultRifle 3,
// SniperRifle 1. The stronger rifles stay rare only through these repeats.
inline constexpr std::array kFirearms{Handgun, Handgun, Handgun, Handgun, Handgun, Handgun, Handgun, Handgun, Handgun, Handgun,
    SubmachineGun, SubmachineGun, SubmachineGun, SubmachineGun, SubmachineGun, SubmachineGun, SubmachineGun, SubmachineGun,
    Shotgun, Shotgun, Shotgun, Shotgun, Shotgun, Shotgun, AssaultRifle, AssaultRifle, AssaultRifle, AssaultRifle,
    Ak47AssaultRifle, Ak47AssaultRifle, Ak47AssaultRifle, SniperRifle};
// kWeaponsToGroup without its two assault rifles: six melee weapons, three firearms and three
// explosives, so half the draws are melee.
inline constexpr std::array kUtilityBuildingsWeapons{Knife, BaseballBat, Crowbar, Axe, SpikedBat, Katana, Handgun, SubmachineGun, Shotgun, Grenade, CocktailMolotov, ProximityMine};

// Counted picks.
inline constexpr std::array kRaidAccessories{Binoculars, Boots, NightVisionGoggles, MilitaryHelmet, MotorbikeHelmet, NerdGlasses, SafetyHat, Ushanka, SportsHelmet, SunGlasses, SwissArmyKnife, Trainers, WelderHelmet, ProstheticArm, ProstheticLeg};
// Holds no explosives, unlike the two weapon tables above.
inline constexpr std::array kRaidWeapons{Knife, BaseballBat, Crowbar, Axe, SpikedBat, Katana, RockGuitar, Handgun, SubmachineGun, Shotgun, AssaultRifle, Ak47AssaultRifle, SniperRifle};
// Seven foods and three medical items, so a draw is medical 3 times in 10.
inline constexpr std::array kMedFood{CannedFood, FirstAidKit, Adrenaline, Painkiller, CannedFood2, CannedFood3, Broccoli, Carrot, Potato, Tomato};
inline constexpr std::array kPlaneSupplies{CannedFood, FirstAidKit, Adrenaline, Painkiller, CannedFood2, CannedFood3, Broccoli};
inline constexpr std::array kCampResourcesLevel0{Wood, ConstructionMaterials, Tools};
inline constexpr std::array kCampResourcesLevel1{ConstructionMaterials, Tools, MechanicPieces};
inline constexpr std::array kCampResourcesLevel4{ConstructionMaterials, Tools, MechanicPieces, Circuits};
// The only camp table with AdvancedTools, at one in five.
inline constexpr std::array kCampResourcesLevel5{ConstructionMaterials, Tools, MechanicPieces, Circuits, AdvancedTools};

// Robbery and armories.
inline constexpr std::array kRobbedResources{Wood, ConstructionMaterials, Circuits, MechanicPieces, Tools, AdvancedTools};
// The same ten ids as kMedFood in another order, so the odds are equal.
inline constexpr std::array kRobbedSupplies{CannedFood, Adrenaline, Painkiller, FirstAidKit, CannedFood2, CannedFood3, Broccoli, Carrot, Potato, Tomato};
// Minigun stands in no other table here.
inline constexpr std::array kMilitaryGradeFirearms{AssaultRifle, Ak47AssaultRifle, SniperRifle, Minigun};
inline constexpr std::array kMilitaryGradeExplosives{Grenade, ProximityMine};
inline constexpr std::array kPoliceArmory{Handgun, SubmachineGun, Shotgun};
// clang-format on

// The resources table of a gang camp's level.
constexpr std::span<const ItemId> CampResources(int encampmentLevel) {
  // The span points into constants with static storage, so it stays valid after the return.
  switch (encampmentLevel) {
    case 1:
    case 2:
    case 3: return kCampResourcesLevel1;
    case 4: return kCampResourcesLevel4;
    case 5: return kCampResourcesLevel5;
    // Catches level 0 and also anything below 0 or above 5, so an unexpected level still gets a
    // table that isn't empty.
    default: return kCampResourcesLevel0;
  }
}

}  // namespace loot
