// The save records of the map and the world around the places and groups: a map cell, a
// temporary place, a car, and the keys of the turn, the camera, the quests and the rain.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/car_script.h"
#include "model/temp_location.h"
#include "model/walkable_node_cell.h"

namespace engine {
class Store;
class StoreBatch;
class Random;
}  // namespace engine
struct GameManager;
struct MapGenerator;
struct QuestState;
struct Weather;

inline constexpr std::string_view kSaveFile = "savegame.txt";

namespace record {

std::string GetObjectInSaveFormat(const WalkableNodeCell& cell);
// The position of the field that tells whether the cell has been seen.
std::size_t TileRevealedField();
// Sets the saved fields of a cell; false for a record of fewer than seven fields.
bool SetTileFromTheString(WalkableNodeCell& cell, std::string_view text);

std::string GetObjectInSaveFormat(const TempLocation& place);
// A temporary place read from its record, not yet on the map; none for a short record or a kind
// that does not exist.
std::optional<TempLocation> ReadTempLocation(std::string_view text);

std::string GetCarInSaveFormat(const CarScript& car);
// A car read from its record, with its model's values, seats and full move points; none for a
// short record.
std::optional<CarScript> ReadCar(std::string_view text, engine::Random& random);

// The keys of the game information, the quests and the rain, as the passes write them.
void SaveGameInfo(const GameManager& game, engine::StoreBatch& batch);
void SaveQuests(const GameManager& game, engine::StoreBatch& batch);
void SaveRainState(const Weather& weather, engine::StoreBatch& batch);
// "tile" i of the cell; the index is the cell's.
void SaveTile(const MapGenerator& world, int index, engine::StoreBatch& batch);

std::string TileKey(int index);

}  // namespace record
