// The keys of the game screen, read once a frame after everything else has run, and turned into the
// same operations that the heads-up display's buttons call.
#pragma once

#include <functional>

namespace engine {
class Input;
}
struct GameManager;

// What the keys reach beyond the rules: the panels that belong to the screen.
struct ShortcutTargets {
  std::function<bool()> isOptionsOpen{};
  std::function<void()> openOptions{};
  std::function<void()> closeOptions{};
  std::function<void()> switchHud{};  // draws the whole interface or stops drawing it
  std::function<void()> hideTooltips{};
  std::function<bool()> isGroupPanelShown{};
};

// Left Shift with Return shows the developer's code field, with Backspace hides it.
void RunCodeFieldKeys(GameManager& game, const engine::Input& keys);

// A name typed on a card or the code field takes every key but F11.
bool IsTypingText(const GameManager& game);

void RunShortcuts(GameManager& game, const engine::Input& keys, const ShortcutTargets& targets);

// Closes every open panel of the list at once; with none of them open it opens the pause panel.
// Either way the map modes end.
void PressEscape(GameManager& game, const ShortcutTargets& targets);
// The next turn, unless a panel is open, the game is over or the control is not on the screen.
void PressSpace(GameManager& game);
