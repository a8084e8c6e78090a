#include "screen/map/map_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/hex/hex_layout.h"
#include "model/game_manager.h"
#include "screen/hud/shortcuts.h"

namespace mapview {

MapCamera::MapCamera(GameManager& game, std::function<void(bool)> showPointer)
    : game_(game), showPointer_(std::move(showPointer)) {
  view_.zoom = targetZoom_;
}

void MapCamera::OnDrag(engine::Vec2 movement, float seconds) { OnSwipe(movement, seconds); }

void MapCamera::OnSwipe(engine::Vec2 movement, float seconds) {
  if (showPointer_) showPointer_(false);
  // The gesture moves in canvas units with y down; the world has y up.
  target_.x -= movement.x * Speed() * seconds;
  target_.y += movement.y * Speed() * seconds;
  isSwiping_ = true;
  game_->ui.isSwiping = true;
}

// A drag that ends over the interface or off the map must not leave the player without a
// pointer, so it ends as a swipe does.
void MapCamera::OnDragEnd() { OnSwipeEnd(); }

void MapCamera::OnSwipeEnd() {
  isSwiping_ = false;
  game_->ui.isSwiping = false;
  if (showPointer_) showPointer_(true);
}

void MapCamera::OnPinch(float change, float seconds) { HandleZoom(change, seconds); }

void MapCamera::HandleZoom(float deltaPinch, float seconds) {
  targetZoom_ = std::clamp(targetZoom_ - kZoomFactor * deltaPinch, kMinZoom, kMaxZoom);
  const float t = std::clamp(seconds * kZoomLerpSpeed, 0.0f, 1.0f);
  view_.zoom += (targetZoom_ - view_.zoom) * t;
}

void MapCamera::Update(float horizontal, float vertical, float seconds) {
  // Keys that type a name or a code neither pan the map nor pull it back this frame.
  if (!IsTypingText(*game_)) {
    target_.x += horizontal * Speed() * kKeyPanFactor * seconds;
    target_.y += vertical * Speed() * kKeyPanFactor * seconds;
    KeepInBounds();
  }
  Follow(seconds);
}

void MapCamera::KeepInBounds() {
  const float s = view_.zoom, m = kBoundsMargin;
  const auto w = static_cast<float>(game_->world.width);
  const float xLow = s - m - engine::kHexCellWidth * w, xHigh = m - s + engine::kHexCellWidth * w;
  const float yLow = s - m - kBoundsPerRow * w, yHigh = m - s + kBoundsPerRow * w;
  if (target_.x < xLow) target_.x += (xLow - target_.x) * 0.5f;
  if (target_.x > xHigh) target_.x += (xHigh - target_.x) * 0.5f;
  if (target_.y < yLow) target_.y += (yLow - target_.y) * 0.5f;
  if (target_.y > yHigh) target_.y += (yHigh - target_.y) * 0.5f;
}

void MapCamera::Follow(float seconds) {
  engine::Vec2 goal = target_;
  const CharacterGroup* selected = game_->world.Group(game_->ui.selectedGroup);
  const bool following = game_->ui.isFollowCamera && selected && selected->IsPlayerGroup();
  if (following) {
    const auto at = engine::HexToWorld(selected->currentPositionCell);
    goal = {at.x, at.y};
  }
  view_.position.x = SmoothDamp(view_.position.x, goal.x, velocity_.x, kSmoothTime, seconds);
  view_.position.y = SmoothDamp(view_.position.y, goal.y, velocity_.y, kSmoothTime, seconds);
  // The target rests on the group, so that the view stays there when following stops.
  if (following) target_ = goal;
}

void MapCamera::CentreOn(engine::Vec2 world) {
  target_ = world;
  view_.position = world;
  velocity_ = {};
}

void MapCamera::SetZoom(float zoom) {
  targetZoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
  view_.zoom = targetZoom_;
}

float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float seconds) {
  if (seconds <= 0) return current;
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float x = omega * seconds;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - goal;
  const float temp = (velocity + omega * change) * seconds;
  velocity = (velocity - omega * temp) * decay;
  float result = goal + (change + temp) * decay;
  // Never overshoot the goal.
  if ((goal - current > 0) == (result > goal)) {
    result = goal;
    velocity = 0;
  }
  return result;
}

}  // namespace mapview
