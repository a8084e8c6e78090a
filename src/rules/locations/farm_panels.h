// The two farm panels as the rules see them: buying a farm on the group's cell beside the camp,
// and the farm under the group with its harvest countdown, its automatic upgrade and its workers.
// Each is bound to the group and cell it was opened for.
#pragma once

struct CharacterGroup;
struct GameManager;
struct TempLocation;

// The purchase panel opens where a farm may be bought; pressed again it closes.
void OnClick_BuildStuff(GameManager& game);
void PressClose_BuildStuff(GameManager& game);
// Buys extension 0, the farm, and closes the purchase panel.
bool PressBuyEncampmentExtension(GameManager& game, int extension);

// Opens the farm panel on the farm under the selected group, or closes it.
void OnClick_ManageEncampmentExtension(GameManager& game);
void OnClick_CloseManageEncampmentExtension(GameManager& game);
// The farm's description and, for a plain farm, its automatic upgrade.
void PressEncampmentExtensionManagerBuilding(GameManager& game, int building);
bool PressUpgradeFarm(GameManager& game);
// The farm the farm panel was opened on, while the group still stands on it.
TempLocation* PanelFarm(GameManager& game);
inline const TempLocation* PanelFarm(const GameManager& game) {
  return PanelFarm(const_cast<GameManager&>(game));  // a look-up: it changes nothing
}
// A card dropped on the farm's workers: farming, at most four, no dogs.
bool AssignToFarm(GameManager& game, int memberIndex);
