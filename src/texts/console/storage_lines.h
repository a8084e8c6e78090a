// The console's lines of the camp's storage tab: a full group, resources stored on arrival, and
// what a scrapped item gave.
#pragma once

#include "model/resources.h"

struct GameManager;
struct Item;

void SetMessageCantTransfer(GameManager& game);
void SetMessageResourcesWereStorage(GameManager& game);
// The item's name and, a line each, every resource the scrap gave.
void SetMessageScrappedItem(GameManager& game, const Item& item, const ResourceAmounts& yield);
