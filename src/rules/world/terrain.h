// The bare map of a new game: every cell walkable, the border collected into its runs, then
// forests and mountains rolled over the open ground.
#pragma once

namespace engine {
class Random;
}
struct MapGenerator;
struct WalkableNodeCell;

// Makes every cell walkable and fills the border lists; a loaded game runs it too.
void SetLayerOrder(MapGenerator& world);
// About one cell in four becomes forest, one in forty of the rest a mountain, never on the border
// or on the middle cell where the first group starts.
void GenerateBaseGrassland(MapGenerator& world, engine::Random& random);

void GenerateForest(WalkableNodeCell& cell);
// A mountain nobody can walk on; a new one draws its stone picture, a loaded one keeps its own.
void GenerateStone(WalkableNodeCell& cell, bool firstTime, engine::Random& random);
