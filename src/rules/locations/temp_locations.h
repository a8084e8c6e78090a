// The small points of interest: loot refill, the shack's radio quest, the per-turn
// step, and placing a farm beside the camp.
#pragma once

#include "engine/hex/hex_point.h"
#include "model/event_id.h"
#include "model/location_kind.h"

struct GameManager;
struct TempLocation;

// A lootable place that has refilled is taken: true, and the refill starts again.
bool IsReadyToBeLoot(TempLocation& place);
// Refill for the lootable kinds, growth for a farm; the crash sites and the array stay as they are.
void RefreshTempLocation(GameManager& game, TempLocation& place);
void SetQuest(TempLocation& shack, int questNumberNew);
void RemoveQuest(TempLocation& shack);
EventId ReturnEventAccordingToQuest(const TempLocation& shack);
// A farm or other extension bought on the cell, with no growth yet.
TempLocation& SetTempLocationType(GameManager& game, TempLocationKind kind, engine::HexPoint cell);
