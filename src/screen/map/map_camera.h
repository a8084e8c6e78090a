// The camera over the map: a target that drags, swipes and the arrow keys pan and that stays
// near the map, a zoom that the pinch and the wheel move between limits, and the view that
// follows the target (or the selected group) smoothly.
#pragma once

#include <functional>

#include "engine/graphics/camera.h"
#include "screen/kit/game_ref.h"

struct GameManager;

namespace mapview {

class MapCamera {
 public:
  static constexpr float kZoomFactor = 1.25f;
  static constexpr float kZoomLerpSpeed = 10;  // per second
  static constexpr float kMinZoom = 200;
  static constexpr float kMaxZoom = 800;
  static constexpr float kSmoothTime = 0.3f;  // seconds
  // How far past the map's edge the view may go, in world units.
  static constexpr float kBoundsMargin = 300;
  // Pan speed: world units per canvas unit of a gesture and second of frame time, at zoom 400.
  static constexpr float kSpeed = 40;
  static constexpr float kReferenceZoom = 400;
  // The keys pan faster than a gesture.
  static constexpr float kKeyPanFactor = 8;
  // The bounds grow with the map's side: a cell's width across, this much up and down.
  static constexpr float kBoundsPerRow = 70;

  // `showPointer` shows or hides the system pointer.
  MapCamera(GameManager& game, std::function<void(bool visible)> showPointer);

  // The gestures of the map.
  void OnDrag(engine::Vec2 movement, float seconds);
  void OnSwipe(engine::Vec2 movement, float seconds);
  void OnDragEnd();
  void OnSwipeEnd();
  void OnPinch(float change, float seconds);
  void HandleZoom(float deltaPinch, float seconds);

  // Once a frame: the keys' pan (axes -1..1, vertical up), the pull back into bounds, and the
  // view's follow step.
  void Update(float horizontal, float vertical, float seconds);

  // Puts the view and its target on a world point at once.
  void CentreOn(engine::Vec2 world);
  void SetZoom(float zoom);
  void SetViewport(engine::Rect viewport) { view_.viewport = viewport; }

  const engine::Camera& View() const { return view_; }
  engine::Vec2 Target() const { return target_; }
  void SetTarget(engine::Vec2 target) { target_ = target; }
  float TargetZoom() const { return targetZoom_; }
  bool IsSwiping() const { return isSwiping_; }

  // The bounds step alone: a target outside the bounds is pulled half the way back.
  void KeepInBounds();

 private:
  float Speed() const { return kSpeed * view_.zoom / kReferenceZoom; }
  void Follow(float seconds);

  kit::GameRef game_;
  std::function<void(bool)> showPointer_;
  engine::Camera view_;
  engine::Vec2 target_{};
  engine::Vec2 velocity_{};
  float targetZoom_ = 360;
  bool isSwiping_ = false;
};

// The critically damped step towards a goal that a follow camera takes (one axis).
float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float seconds);

}  // namespace mapview
