// What the game screen's keys and its heads-up buttons order beyond a single panel: the next
// player group, the front member, the contextual action of the group's cell, the camp and place
// panels, and the camera's jump home.
#pragma once

struct GameManager;

// Cycles through the player groups in list order; nothing while an event or a talk is shown.
void SelectNextPlayerGroup(GameManager& game);
// The selected player group's front member, one back or on, wrapping around.
void PressPreviousPortrait(GameManager& game);
void PressNextPortrait(GameManager& game);
// The Q key: every contextual action whose button is shown and whose cell allows it.
void PressQuickAction(GameManager& game);
// The camera goes to the player's camp; only the click without one.
void SelectHomePoint(GameManager& game);
void CameraFollowsGroup(GameManager& game);
