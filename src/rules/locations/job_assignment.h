// Giving members of the group at a camp or place their work: by a click on a member's card while
// a job panel is open, or by dropping the card on a job. Dogs, full slots and missing perks or
// professions are refused.
#pragma once

#include "model/job.h"

struct CharacterGroup;
struct CharacterStats;
struct GameManager;

inline constexpr int kMaxWatchers = 3;
inline constexpr int kMaxResting = 21;
inline constexpr int kMaxCrafters = 6;  // also the laboratory and the garage
inline constexpr int kMaxTrainingRow = 3;

// The living members of the group training the attribute.
int CountTraining(const CharacterGroup& group, Attribute stat);

// A click on the member's card while the camp manager or the location panel is open; true when
// the member got a job.
bool AssignByClick(GameManager& game, int memberIndex);
// The card dropped on the open building's workers: the builders, the watch tower or the houses.
bool AssignByDrop(GameManager& game, int memberIndex);
// A living member's card dropped on an area (0..3) or the runway (4) of the open place panel
// sends it exploring there.
bool AssignToExploreByDrop(GameManager& game, int memberIndex, int zone);
// The card dropped on a training row of the gym or the library.
bool AssignToTraining(GameManager& game, int memberIndex, Attribute stat);
// The card of a living member of the selected group may be dragged while a panel that takes it is
// shown; a dead or leaving member takes no job, so its card stays put.
bool CanDragCharacterCard(GameManager& game, int memberIndex);

// What a member on watch duty adds to each blow, in percent of it: 50 with a sniper rifle, 20
// with any other firearm, nothing with a melee weapon or bare hands.
int WatchDutyBonusPercent(const CharacterStats& member);
