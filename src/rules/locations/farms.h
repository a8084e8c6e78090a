// The camp's farms: buying one beside the camp, the automatic farm, growth, withering and the
// harvest.
#pragma once

#include "model/item_id.h"

struct CharacterGroup;
struct GameManager;
struct Location;
struct MapGenerator;
struct TempLocation;

// The picture of a farm's growth: 0..2 the stages, 3 ripe.
int FarmPictureStage(const TempLocation& farm);
// The turns the farm needs to ripen at its present pace; 1 when ripe.
int GetNumberOfTurnsUntilFoodIsCompleted(const MapGenerator& world, const TempLocation& farm);
// One turn of a farm: it grows while the camp's water tower holds a quarter of its condition,
// withers otherwise, and when ripe is harvested into the camp (automatic) or by a player group
// standing on it. With no camp within reach it neither grows nor withers.
void IncrementFarmGrowth(GameManager& game, TempLocation& farm);
// The group gathers a ripe farm's food and the farm starts again; false, with the line that says
// so, when the group has no room for it.
bool HarvestFarm(GameManager& game, CharacterGroup& group, TempLocation& farm);
// A farmed food into the camp's storage.
ItemId GiveRandomFarmedFood(GameManager& game, Location& camp);

// The group may buy a farm where it stands: normal ground within 2 cells of the camp, out of any
// car, with the water tower next to the camp or the advanced one 2 cells away.
bool CanBuyFarmHere(MapGenerator& world, const CharacterGroup& group);
// Buys the farm if the group still may and its camp can pay; true when bought.
bool BuyFarm(GameManager& game, const CharacterGroup& group);
// Makes the farm under the group automatic, paid by the camp within reach; true when done.
bool UpgradeFarm(GameManager& game, const CharacterGroup& group);
