// The tooltips of the new-game setup, as markup: the random button and the stats, a profession
// (with a notice when another survivor has it), the V.I.P. marker and the portrait.
#pragma once

#include <string>

class MainMenu;

// 0 the random button, 1 to 5 strength to intelligence; any other number gives nothing.
std::string SurvivorTooltip(const MainMenu& menu, int number);
std::string ProfessionTooltip(const MainMenu& menu, int profession, bool alreadyTaken);
std::string VipTooltip(const MainMenu& menu);
std::string ChangePortraitTooltip(const MainMenu& menu);
