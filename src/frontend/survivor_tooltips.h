// The tooltips of the new-game setup, as markup: the random button and the stats, a profession
// (with a notice when another survivor has it), the V.I.P. marker and the portrait.
#pragma once

#include <string>

class MainMenu;

// Each gives the text its tooltip shows while the pointer rests on the control.
// The one-text tooltip: 0 the random button, 1 to 5 strength to intelligence; any other number
// gives nothing.
std::string SetTooltip(const MainMenu& menu, int number);
// A profession's name and description, with the notice when a survivor already has it.
std::string SetButtonTypeTooltip(const MainMenu& menu, int profession, bool alreadyTaken);
std::string SetVipText(const MainMenu& menu);
std::string ChangePortraitTooltip(const MainMenu& menu);
