/*
 * Passes a developer confirmation to the console exactly as given.
 */
#include "texts/console/cheat_lines.h"

#include "texts/console/message_console.h"

void SetMessageCheat(GameManager& game, std::string_view line) { SetMessageFromConsole(game, line); }
