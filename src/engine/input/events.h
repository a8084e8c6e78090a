// Input as the interface and the screens receive it, in canvas units.
#pragma once

#include <cstdint>
#include <string>

#include "engine/graphics/painter.h"

namespace engine {

enum class PointerButton : std::uint8_t { Primary = 0, Secondary = 1, Middle = 2 };

struct PointerEvent {
  enum class Kind : std::uint8_t { Move, Down, Up, Wheel } kind = Kind::Move;
  Vec2 position{};
  PointerButton button = PointerButton::Primary;
  float wheel = 0;     // positive away from the player
  bool touch = false;  // from a finger rather than a mouse
};

// Keys by name, as SDL names them ("Space", "Escape", "Q", "Left", "Return", "F1"), so that
// neither the game nor its tests see a platform key code.
struct KeyEvent {
  std::string key;
  bool down = true;
  bool repeat = false;
  bool shift = false;
  bool control = false;
};

struct TextInputEvent {
  std::string utf8;
};

}  // namespace engine
