// The military rescue's own button: the advanced radio tower's call to the military.
#pragma once

struct GameManager;

// The selected group calls; after the rescue is promised the button only says to wait.
void PressContactMilitaryRadioTower(GameManager& game);
