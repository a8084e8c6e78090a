// Crash sites: the wreck of the mayday plane, which holds cargo or a survivor, and the wrecks of
// the rescue plane and chopper after an ending, which put the evacuated group back on the map.
#pragma once

#include <optional>

#include "engine/hex/hex_point.h"
#include "model/location_kind.h"

struct CharacterGroup;
struct GameManager;
struct TempLocation;

// Where a crash may come down, as steps from the middle of the map and clearances.
struct CrashRange {
  int outerSteps = 0;
  int innerSteps = 0;        // these steps and fewer are excluded
  int locationDistance = 0;  // a place this close refuses the cell
  int tempLocationDistance = 0;
  bool needsFreeCell = false;  // a group comes down on it
};

CrashRange MaydayCrashRange(const GameManager& game);
CrashRange EvacuationCrashRange(const GameManager& game);
// A cell drawn uniformly among those that pass; when none passes, among those that pass without
// the two distance tests; none only when no cell of the ring is free of places.
std::optional<engine::HexPoint> ChooseCrashCell(GameManager& game, const CrashRange& range);

// A crash site of the kind on the cell, its cell marked and written.
TempLocation& PlaceCrashSite(GameManager& game, engine::HexPoint cell, TempLocationKind kind, int state);

// The mayday plane comes down: a site of kind 6 with cargo (1) or a survivor (2).
TempLocation* SetPlaneCrash(GameManager& game);
// The rescue aircraft come down with the evacuated group, found on the airport's or the city's cell.
TempLocation* GeneratePlaneCrashForSurvivorsInRescuePlane(GameManager& game);
TempLocation* GenerateChopperCrashForSurvivorsInRescuePlane(GameManager& game);
// The group out of its car and off its jobs and orders, moved onto the site, shown and hurt.
void MoveEvacuatedGroupOnCrash(GameManager& game, CharacterGroup& group, engine::HexPoint cell);
