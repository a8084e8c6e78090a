// What happens to a forest cell: its wood is cut until it is used up, or it burns down.
#pragma once

struct GameManager;
struct WalkableNodeCell;

// Adds the wood cut on the cell; a forest cut down to the limit becomes cut-down forest. The cell
// goes to the save file either way.
void IncreaseWoodCuttingHere(GameManager& game, WalkableNodeCell& cell, int valueToIncrease);

// A molotov sets the forest on fire: it is plain ground from now on (not cut-down forest, so a
// reloaded burnt forest is plain ground too), and the cell goes to the save file.
void BurnDownForest(GameManager& game, WalkableNodeCell& cell);
