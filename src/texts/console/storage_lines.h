// The console's line when the camp's storage cannot hand an item to a full group.
#pragma once

struct GameManager;

void SetMessageCantTransfer(GameManager& game);
