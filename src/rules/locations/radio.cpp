/*
 * Handles the radio tower's switch and upgrade and the electric fence's switch. A press is checked
 * against the camp's building first, then writes its flag on the camp; the upgrade and the fence
 * refresh the camp's buildings afterwards, so the refresh runs with the new flag set.
 */
#include "rules/locations/radio.h"

#include <algorithm>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/locations/camp_stores.h"
#include "rules/locations/defences.h"
#include "rules/locations/locations.h"
#include "texts/camp/camp_controls.h"

namespace {

void Play(GameManager& game, std::string_view sound) { game.cues.Push(cue::Sound{std::string(sound)}); }

bool Stands(const Location& camp, Building b) {
  return camp.typeOfLocation == LocationKind::PlayerCamp && camp.GetHasThisBuilding(b);
}

}  // namespace

bool PressRadioButton(GameManager& game, Location& camp, bool on) {
  Play(game, sound::kClick);
  if (!Stands(camp, Building::RadioTower)) return false;
  camp.isRadioOn = on;
  if (on) {
    Play(game, sound::kRadioStatic);
    game.achievements->SetUnlockAchievement("radio");
  }
  return true;
}

bool CanUpgradeRadioTower(const Location& camp) {
  // The needs are tested together before anything is taken: with two dishes out of three the
  // upgrade is refused and the storage stays whole.
  return Stands(camp, Building::RadioTower) && !camp.hasAdvancedRadioTower &&
         std::all_of(kAdvancedRadioNeeds.begin(), kAdvancedRadioNeeds.end(),
                     [&camp](const RadioUpgradeNeed& need) {
                       return CountStoredItems(camp, need.item) >= need.count;
                     });
}

bool PressUpgradeRadioTower(GameManager& game, Location& camp) {
  Play(game, sound::kClick);
  if (!CanUpgradeRadioTower(camp)) return false;
  camp.hasAdvancedRadioTower = true;
  RemoveAdvancedRadioTowerItems(camp);
  RefreshEncampmentBuildings(game, camp);
  Play(game, sound::kBuildingComplete);
  return true;
}

bool PressElectricFenceButton(GameManager& game, Location& camp, bool on) {
  if (!Stands(camp, Building::ElectricFence)) return false;
  // Power is asked for switching on and not for switching off, so a fence can still be turned off
  // after the panels are gone.
  if (on && !GetIsPoweredEncampment(camp)) {
    SetMessageRequiresPower(game);
    return false;
  }
  camp.isElectricFenceOn = on;
  RefreshEncampmentBuildings(game, camp);
  if (on) Play(game, sound::kElectricFence);
  return true;
}
