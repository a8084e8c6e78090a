// Writing to the message console: every line of the game goes through here.
#pragma once

#include <string_view>

struct GameManager;

// Appends the text (one line, or several joined by line feeds) and brings the newest line into
// view, now and once more when the window has grown to it.
void SetTextConsoleScrollCorrect(GameManager& game, std::string_view textToAdd);
// The developer tools' lines: written as they stand, in no language and with no colour added.
void SetMessageFromConsole(GameManager& game, std::string_view message);

void OnClick_MinimizeConsole(GameManager& game);
void OnClick_MaximizeConsole(GameManager& game);
