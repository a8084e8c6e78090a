// The console's lines about what a group meets as it moves and works (wood, fruit, car wrecks,
// farms, supplies, exploring incidents, cars out of fuel or wrecked) and the refusals of the
// ordinary actions and of the next turn.
#pragma once

struct CharacterStats;
struct GameManager;

void SetMessageNotEnoughActionPoints(GameManager& game);
// Plays the refusal sound first, as do the other refusals marked so.
void SetMessageActionNotAvailable(GameManager& game);
void SetMessageAlreadyChoppingWood(GameManager& game);
void SetMessageCollectNumberOfWood(GameManager& game, int woodNumber);
void SetMessageCantCollectWoodInventoryIsFull(GameManager& game);  // refusal sound
void SetMessageInventoryIsFull(GameManager& game);                 // refusal sound
void SetMessageInventoryIsFullCantHarvest(GameManager& game);      // refusal sound
void SetMessageFarmProducedFood(GameManager& game);
void SetMessageFoundFruitOnForest(GameManager& game);
void SetMessageCarEmpty(GameManager& game);
void SetMessageFoundMeleeWeaponOnCar(GameManager& game);
void SetMessageFoundFirearmOnCar(GameManager& game);
void SetMessageFoundClothOnCar(GameManager& game);
void SetMessageFoundAccessoryOnCar(GameManager& game);
void SetMessageFoundMedicalOnCar(GameManager& game);
void SetMessageFoundFoodOnCar(GameManager& game);
void SetMessageGrabbedSupplies(GameManager& game);
void SetMessageExploringEventSneakZombie(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageExploringEventKillZombie(GameManager& game, int damTaken, const CharacterStats& thisCharacter);
void SetMessageExploringEventsSipCheapSoda(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageExploringEventsSipPremiumSoda(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageExploringEventsSipWine(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageExploringEventChocolateBar(GameManager& game, const CharacterStats& thisCharacter);
void SetMessageExploringEventsOpenCloset(GameManager& game, int damTaken,
                                         const CharacterStats& thisCharacter);
void SetMessageCharacterAlreadyExplored(GameManager& game, const CharacterStats& thisCharacter);
// `carID` is the car's model; model 4 is electric and runs out of battery.
void SetMessageNoFuel(GameManager& game, int carID);
void SetMessageCarTurnedWreck(GameManager& game);
void SetMessageCarSeatsOutOfLimit(GameManager& game);
void SetMessageDealWithEventFirst(GameManager& game);
void SetMessageCantNextTurn(GameManager& game);
