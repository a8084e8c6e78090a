// The console's lines of the character card.
#pragma once

struct GameManager;

void SetMessageNoAlternativeWeapon(GameManager& game);
