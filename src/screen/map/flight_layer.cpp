// The rescue aircraft and the supply crates in the air, drawn from the time since their flight
// or fall began, on the same durations the rules wait for.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/game_manager.h"
#include "rules/events/evacuations.h"
#include "rules/events/supply_crates.h"
#include "screen/map/map_frame.h"

namespace mapview {
namespace {

using engine::Vec2;

// Where the plane and the chopper stand from their place's centre, in world units (y up).
constexpr Vec2 kPlaneApproachFrom{500, -130};
constexpr Vec2 kPlaneTouchDown{24.7f, -4.1f};
constexpr Vec2 kPlaneParked{0.1f, 9.2f};
constexpr Vec2 kPlaneClimbTo{-302, 346};
constexpr Vec2 kPlaneGoneAt{-657.8f, 590.8f};
// The shadow lies under the plane on the ground: far below it in the air, close once landed.
constexpr float kShadowInAir = 150, kShadowLanded = 5;
constexpr float kPlaneAirScale = 1.2f, kPlaneGroundScale = 0.6f;
constexpr Vec2 kChopperHigh{-21, 210};
constexpr Vec2 kChopperLanded{-21, 90};
constexpr float kChopperScale = 0.9f;
// The crate falls from high over its cell to where the landed crate stands.
constexpr Vec2 kCrateFallFrom{-5, 332};
constexpr Vec2 kCrateLands{-5, -8};
constexpr double kUpright = 0.25;

float Clamp01(double t) { return static_cast<float>(std::clamp(t, 0.0, 1.0)); }
float CubicOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }
float InOut(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

struct AircraftPose {
  Vec2 at;  // from the place's centre
  float scale = 1;
  float shadow = 0;  // the shadow's drop below the aircraft
  float alpha = 1;
};

AircraftPose PlanePose(const AircraftState& plane, double now) {
  using namespace flight_timing;
  const double t = now - plane.startedAt;
  AircraftPose pose{kPlaneParked, kPlaneGroundScale, kShadowLanded, 1};
  if (plane.flight == Flight::Landing) {
    const double approach = kPlaneApproach.count();
    if (t < approach) {
      const float f = Clamp01(t / approach);
      pose.at = Lerp(kPlaneApproachFrom, kPlaneTouchDown, CubicOut(f));
      pose.scale = Lerp(kPlaneAirScale, kPlaneGroundScale, InOut(f));
      pose.shadow = Lerp(kShadowInAir, kShadowLanded, InOut(f));
    } else {
      pose.at = Lerp(kPlaneTouchDown, kPlaneParked, InOut(Clamp01((t - approach) / kPlaneTaxi.count())));
    }
  } else if (plane.flight == Flight::Departing) {
    const double climb = kPlaneClimb.count();
    pose.shadow = Lerp(kShadowLanded, kShadowInAir, InOut(Clamp01(t / kPlaneShadowClimb.count())));
    if (t < climb) {
      const float f = InOut(Clamp01(t / climb));
      pose.at = Lerp(kPlaneParked, kPlaneClimbTo, f);
      pose.scale = Lerp(kPlaneGroundScale, kPlaneAirScale, f);
    } else {
      pose.at = Lerp(kPlaneClimbTo, kPlaneGoneAt, InOut(Clamp01((t - climb) / kPlaneAway.count())));
      pose.scale = kPlaneAirScale;
      const double fadeFrom = climb + kPlaneFadeDelay.count();
      pose.alpha = 1 - Clamp01((t - fadeFrom) / kPlaneFade.count());
    }
  }
  return pose;
}

Vec2 ChopperAt(const AircraftState& chopper, double now) {
  using namespace flight_timing;
  const double t = now - chopper.startedAt;
  if (chopper.flight == Flight::Landing)
    return Lerp(kChopperHigh, kChopperLanded, CubicOut(Clamp01(t / kChopperDescent.count())));
  if (chopper.flight == Flight::Departing)
    return Lerp(kChopperLanded, kChopperHigh, InOut(Clamp01(t / kChopperClimb.count())));
  return kChopperLanded;
}

const Location* FirstOfKind(const GameManager& game, LocationKind kind) {
  for (const Location& place : game.world.listOfLocations) {
    if (place.typeOfLocation == kind) return &place;
  }
  return nullptr;
}

Vec2 CentreOf(const Location& place) {
  const auto p = engine::HexToWorld(place.myHexPoint);
  return {p.x, p.y};
}

void DrawPlane(const Frame& frame, const MapPicture& picture, bool landed) {
  const AircraftState& plane = frame.game.quests.plane;
  const Location* airport = FirstOfKind(frame.game, LocationKind::Airport);
  if (!plane.IsShown() || !airport || (plane.flight == Flight::Landed) != landed) return;
  const AircraftPose pose = PlanePose(plane, frame.now);
  const Vec2 at = CentreOf(*airport) + pose.at;
  // The plane comes in and leaves towards the left; its picture faces right.
  constexpr bool mirror = true;
  if (pose.shadow > kShadowLanded + 1) {
    frame.Draw(picture, {.anchor = {at.x, at.y - pose.shadow},
                         .scale = pose.scale * 0.9f,
                         .mirror = mirror,
                         .tint = {0, 0, 0, 0.3f * pose.alpha}});
  }
  frame.Draw(picture, {.anchor = at, .scale = pose.scale, .mirror = mirror, .tint = {1, 1, 1, pose.alpha}});
}

void DrawChopper(const Frame& frame, const MapPicture& picture, bool landed) {
  const AircraftState& chopper = frame.game.quests.chopper;
  const Location* city = FirstOfKind(frame.game, LocationKind::City);
  if (!chopper.IsShown() || !city || (chopper.flight == Flight::Landed) != landed) return;
  const Vec2 at = CentreOf(*city) + ChopperAt(chopper, frame.now);
  // A little sway while it hangs in the air.
  const float sway = chopper.flight == Flight::Landed ? 0 : 3 * static_cast<float>(std::sin(frame.now * 5));
  frame.Draw(picture, {.anchor = at, .scale = kChopperScale, .degrees = sway, .tint = {1, 1, 1, 1}});
}

// The swing under the parachute: four times across and back, then upright until it lands.
float CrateSwing(double t) {
  using namespace crate_timing;
  const double swings = kSwing.count() * kSwingLoops;
  if (t < swings) return -kSwingDegrees * static_cast<float>(std::cos(std::numbers::pi * t / kSwing.count()));
  return Lerp(-kSwingDegrees, 0.0f, Clamp01((t - swings) / kUpright));
}

}  // namespace

void DrawAircraft(const Frame& frame) {
  DrawPlane(frame, frame.pictures.art.Get("cars", "rescue_plane"), false);
  DrawChopper(frame, frame.pictures.art.Get("cars", "rescue_chopper"), false);
}

void DrawLandedAircraft(const Frame& frame, const Location& place) {
  if (place.typeOfLocation == LocationKind::Airport)
    DrawPlane(frame, frame.pictures.art.Get("cars", "rescue_plane"), true);
  if (place.typeOfLocation == LocationKind::City)
    DrawChopper(frame, frame.pictures.art.Get("cars", "rescue_chopper"), true);
}

void DrawFallingCrates(const Frame& frame) {
  using namespace crate_timing;
  for (const int i : frame.cells) {
    const WalkableNodeCell& cell = frame.Cell(i);
    if (!cell.isSupplyCrateFalling) continue;
    const double t = frame.now - cell.supplyCrateFallStartedAt;
    const float fade = 1 - Clamp01((t - kFall.count()) / kFadeOut.count());
    if (fade <= 0) continue;
    const Vec2 at = frame.Centre(i) + Lerp(kCrateFallFrom, kCrateLands, Clamp01(t / kFall.count()));
    frame.Draw(frame.pictures.crateFalling,
               {.anchor = at, .degrees = CrateSwing(t), .tint = {1, 1, 1, fade}});
  }
}

}  // namespace mapview
