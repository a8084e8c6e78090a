/*
 * Turns key and pointer events into state that can be asked about during a frame. OnKey and
 * OnPointer change what is held at once and record presses and releases apart, so a key tapped
 * between two frames is no longer held but still counts as pressed. Update then eases the axes
 * towards the held keys, and EndFrame forgets the presses and releases, so it must come after
 * everything that reads them.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string Lower(std::string_view key) {
  std::string out(key);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// With a gravity of 3 and 0.1 seconds, 1 falls to 0.7. A value within one step of the target lands
// on it exactly, so it never overshoots or trembles around it.
float MoveTowards(float value, float target, float sensitivity, float gravity, float seconds) {
  if (target == 0) {
    const float step = gravity * seconds;
    return std::abs(value) <= step ? 0 : value - std::copysign(step, value);
  }
  // Turning round starts from the middle rather than crawling back through it.
  if (value * target < 0) value = 0;
  const float step = sensitivity * seconds;
  return std::abs(target - value) <= step ? target : value + std::copysign(step, target - value);
}

}  // namespace

bool Input::IsHeld(std::string_view key) const { return held_.contains(Lower(key)); }
bool Input::WasPressed(std::string_view key) const { return pressed_.contains(Lower(key)); }
bool Input::WasReleased(std::string_view key) const { return released_.contains(Lower(key)); }

float Input::Axis(std::string_view name) const {
  if (name == "Horizontal") return horizontal_;
  if (name == "Vertical") return vertical_;
  return 0;
}

// Expects lower-case names, as held_ stores them, and looks them up unconverted. Opposite keys
// cancel out to 0.
float Input::Target(std::string_view negative1, std::string_view negative2, std::string_view positive1,
                    std::string_view positive2) const {
  float target = 0;
  if (held_.contains(negative1) || held_.contains(negative2)) target -= 1;
  if (held_.contains(positive1) || held_.contains(positive2)) target += 1;
  return target;
}

void Input::SetPointerVisible(bool visible) {
  pointerVisible_ = visible;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Input::EndFrame() {
  pressed_.clear();
  released_.clear();
  primaryPressed_ = primaryReleased_ = false;
}

void Input::OnKey(const KeyEvent& event) {
  std::string key = Lower(event.key);
  if (event.down) {
    // After ReleaseAll a key still down sends only repeats, so it stays released until it is
    // pressed afresh.
    if (!event.repeat && held_.insert(key).second) pressed_.insert(key);
  } else if (held_.erase(key) > 0) {
    released_.insert(std::move(key));
  }
}

void Input::OnPointer(const PointerEvent& event) {
  pointer_ = event.position;
  if (event.button != PointerButton::Primary) return;
  if (event.kind == PointerEvent::Kind::Down) {
    primaryHeld_ = true;
    primaryPressed_ = true;
  } else if (event.kind == PointerEvent::Kind::Up && primaryHeld_) {
    primaryHeld_ = false;
    primaryReleased_ = true;
  }
}

void Input::Update(float seconds) {
  horizontal_ =
      MoveTowards(horizontal_, Target("left", "a", "right", "d"), kAxisSensitivity, kAxisGravity, seconds);
  vertical_ = MoveTowards(vertical_, Target("down", "s", "up", "w"), kAxisSensitivity, kAxisGravity, seconds);
  gestures_.Update(seconds);
}

void Input::ReleaseAll() {
  for (const auto& key : held_) released_.insert(key);
  held_.clear();
  if (primaryHeld_) primaryReleased_ = true;
  primaryHeld_ = false;
  gestures_.Cancel();
}

}  // namespace engine
