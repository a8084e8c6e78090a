// Day and night over the turns: a day is 48 turns, and night falls only when the option is on.
#pragma once

struct GameManager;

inline constexpr int kTurnsPerDay = 48;

bool IsNightTime(const GameManager& game);
