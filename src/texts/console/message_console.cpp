/*
 * Appends lines to the game's console and lets the player minimize or reopen it, with click sounds
 * queued as cues.
 */
#include "texts/console/message_console.h"

#include <string>

#include "model/game_manager.h"
#include "texts/feedback_sounds.h"

void SetTextConsoleScrollCorrect(GameManager& game, std::string_view textToAdd) {
  game.console.Append(textToAdd);
}

void SetMessageFromConsole(GameManager& game, std::string_view message) {
  SetTextConsoleScrollCorrect(game, message);
}

void OnClick_MinimizeConsole(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  // Only the flag changes, so lines can still be appended while the console is minimized.
  game.console.isOpen = false;
}

void OnClick_MaximizeConsole(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  game.console.isOpen = true;
  ++game.console.scrollRequests;  // the reopened window shows the newest line
}
