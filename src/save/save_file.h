// The save file: the end-of-turn save, the full save and the writes of single map cells. Each
// save is built whole in memory and replaces the file in one atomic write, so a kill or a full
// disk at any moment leaves either the previous save or the new one; "hasSavedGame" is set only
// once the new one is on the disk.
#pragma once

namespace engine {
class Store;
}
struct GameManager;
struct MapGenerator;

enum class SaveResult {
  Saved,
  Failed,    // the previous file is kept; the caller tells the player
  GameLost,  // a lost game is never saved
};

// Near the end of the turn, after the turn counter has advanced: everything but the map cells,
// which are written whole at the end of the first turn; cells changed since the last save go
// with it.
SaveResult SaveEndOfTurn(GameManager& game, engine::Store& store);
// The whole game, every cell included, in place of what the file held.
SaveResult FullSave(GameManager& game, engine::Store& store);

// The game is over or begins anew: the file goes, and the menu no longer offers to continue.
void DeleteSavedGame(engine::Store& store);

// A cell whose saved fields changed: it reaches the file with the next save, together with the
// groups and places that changed with it.
void SaveTileObject(MapGenerator& world, int tileNumber);
// A cell uncovered from the fog is written at once; only its revealed flag changes in the file.
bool SaveFogTile(const MapGenerator& world, engine::Store& store, int tileNumber);
