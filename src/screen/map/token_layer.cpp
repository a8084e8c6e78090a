// What moves on the map: the cars, facing their way, and the group tokens: a player group shows
// its front member on the blue base, a gang its front member on the gang's base, a horde or a
// special zombie its own token; each with a soft shadow, a ring when selected and a count badge.
#include <algorithm>
#include <cmath>
#include <string>

#include "model/game_manager.h"
#include "rules/turns/animation_timing.h"
#include "screen/map/map_frame.h"

namespace mapview {
namespace {

// A portrait on a token: the 256-unit picture at this scale, its top-left here from the centre.
constexpr float kPortraitScale = 0.2167f;
constexpr engine::Vec2 kPortraitCorner{-27.73f, -42.77f};
constexpr float kPortraitSide = 256;
const engine::Color kAccent{0.949f, 0.714f, 0.196f, 1};
const engine::Color kDanger{0.769f, 0.263f, 0.169f, 1};
const engine::Color kPlate{0.11f, 0.122f, 0.114f, 0.94f};
const engine::Color kText{0.914f, 0.886f, 0.812f, 1};

std::vector<engine::Vec2> Ellipse(const Frame& frame, engine::Vec2 centre, float rx, float ry) {
  std::vector<engine::Vec2> points;
  constexpr int kSteps = 28;
  points.reserve(kSteps);
  for (int s = 0; s < kSteps; ++s) {
    const float a = 2 * 3.14159265f * static_cast<float>(s) / kSteps;
    points.push_back(frame.camera.WorldToCanvas({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)}));
  }
  return points;
}

// A soft shadow: a few stacked ellipses, each smaller and darker than the last.
void DrawShadow(const Frame& frame, engine::Vec2 at, float rx, float ry) {
  for (int ring = 0; ring < 3; ++ring) {
    const float f = 1 - 0.18f * static_cast<float>(ring);
    frame.painter.FillPolygon(Ellipse(frame, at, rx * f, ry * f), {0, 0, 0, 0.14f});
  }
}

void DrawRing(const Frame& frame, engine::Vec2 at, float rx, float ry) {
  const auto points = Ellipse(frame, at, rx, ry);
  const float width = std::max(2.0f, 3.5f * frame.camera.Scale());
  for (std::size_t s = 0; s < points.size(); ++s) {
    frame.painter.Line(points[s], points[(s + 1) % points.size()], kAccent, width);
  }
}

void DrawPortrait(const Frame& frame, engine::Vec2 centre, int portraitId, bool facingLeft) {
  if (portraitId < 0 || portraitId >= static_cast<int>(frame.pictures.portraits.size())) portraitId = 0;
  const MapPicture& portrait = frame.pictures.portraits[static_cast<std::size_t>(portraitId)];
  if (!portrait.Exists()) return;
  const float k = frame.camera.Scale();
  const engine::Vec2 c = frame.camera.WorldToCanvas(centre);
  const float side = kPortraitSide * kPortraitScale * k;
  const engine::Rect box{c.x + kPortraitCorner.x * k, c.y + kPortraitCorner.y * k, side, side};
  frame.painter.PushClip(box);
  frame.painter.Image(portrait.name, box, {.mirrorX = facingLeft});
  frame.painter.PopClip();
}

int FrontPortrait(const CharacterGroup& group) {
  const auto& members = group.listOfCharacters;
  if (members.empty()) return 0;
  const int front = std::clamp(group.currentIndexOfFrontCharacter, 0, static_cast<int>(members.size()) - 1);
  return members[static_cast<std::size_t>(front)].characterID;
}

int ZombiePicture(const CharacterGroup& group) {
  switch (group.Type()) {
    case GroupType::Screamer: return 3;
    case GroupType::Brute: return 4;
    case GroupType::Puker: return 5;
    default:
      return static_cast<int>(
          Mix(static_cast<std::uint32_t>(group.handle.index) * 977u + group.handle.generation, 60) % 3);
  }
}

// Shown on the map: player groups always; the others only while a player group sees them.
bool IsShown(const CharacterGroup& group) {
  if (group.IsFree() || group.isInsidePlace || group.isInsideCar || group.isHiddenAboard) return false;
  return group.IsPlayerGroup() || group.isSeen;
}

// The axe over a group that cuts wood swings down and back, then rests.
float AxeAngle(double now, bool toLeft) {
  constexpr double kSwing = 0.3, kRest = 0.5;
  const double t = std::fmod(now, 2 * kSwing + kRest);
  const double f = t < kSwing ? t / kSwing : t < 2 * kSwing ? 2 - t / kSwing : 0;
  const float eased = static_cast<float>(f < 0.5 ? (1 - std::sqrt(1 - 4 * f * f)) / 2
                                                 : (std::sqrt(1 - (2 - 2 * f) * (2 - 2 * f)) + 1) / 2);
  const float from = 20, to = 80;
  const float angle = from + (to - from) * eased;
  return toLeft ? angle : -angle;
}

}  // namespace

void DrawCar(const Frame& frame, const CarScript& car, engine::Color tint) {
  const auto p = engine::HexToWorld(car.myHexPoint);
  const engine::Vec2 at{p.x, p.y - 6};
  int state = 3;
  if (car.carID < kCarModelCount) {
    switch (car.ConditionState()) {
      case CarConditionState::Intact: state = 1; break;
      case CarConditionState::Damaged: state = 2; break;
      case CarConditionState::Wreck: state = 3; break;
    }
  }
  const MapPicture& body =
      frame.pictures.art.Get("cars", "state" + std::to_string(state) + "_" + std::to_string(car.carID));
  DrawShadow(frame, {at.x, at.y - 2}, 30, 7);
  frame.Draw(body, {.anchor = at, .mirror = car.facingLeft, .tint = tint});
  if (car.hasBumperSpikes && car.carID < kCarModelCount) {
    const CarModel& model = car.Model();
    const float x = car.facingLeft ? -model.bumperX : model.bumperX;
    frame.Draw(frame.pictures.art.Get("cars", "spiked_bumper"),
               {.anchor = {at.x + x, at.y + model.bumperY}, .mirror = car.facingLeft, .tint = tint});
  }
}

engine::Vec2 TokenPosition(const Frame& frame, const CharacterGroup& group) {
  const auto cell = engine::HexToWorld(group.currentPositionCell);
  const engine::Vec2 to{cell.x, cell.y};
  for (const TokenHop& hop : frame.hops) {
    if (hop.group != group.handle || hop.to != group.currentPositionCell) continue;
    const float t = static_cast<float>((frame.now - hop.startedAt) / kHopSeconds);
    if (t < 0 || t >= 1) break;
    const auto from = engine::HexToWorld(hop.from);
    const auto at = animation_timing::HopPoint({from.x, from.y}, {to.x, to.y}, t);
    return {at.x, at.y};
  }
  return to;
}

void DrawGroup(const Frame& frame, const CharacterGroup& group) {
  if (!IsShown(group)) return;
  const engine::Vec2 at = TokenPosition(frame, group);
  const MapPictures& pictures = frame.pictures;
  DrawShadow(frame, {at.x + 4, at.y - 8}, 36, 12);
  if (frame.game.ui.IsSelected(group.handle)) DrawRing(frame, {at.x, at.y - 2}, 40, 17);
  if (group.IsZombieGroup()) {
    frame.Draw(pictures.zombies[static_cast<std::size_t>(ZombiePicture(group))],
               {.anchor = at, .mirror = group.facingLeft});
  } else {
    frame.Draw(group.IsGang() ? pictures.gangBase : pictures.playerBase, {.anchor = at});
    DrawPortrait(frame, at, FrontPortrait(group), group.facingLeft);
  }
  if (group.isChoppingWood && pictures.axe.Exists()) {
    // The axe is an item picture; hold it by the end of its handle.
    MapPicture axe = pictures.axe;
    axe.box = {-14, -54, axe.box.w, axe.box.h};
    const bool toLeft = group.facingLeft;
    frame.Draw(axe, {.anchor = {at.x + (toLeft ? -26.0f : 26.0f), at.y + 6},
                     .scale = 0.55f,
                     .mirror = toLeft,
                     .degrees = AxeAngle(frame.now, toLeft)});
  }
}

void DrawGroupBadges(const Frame& frame) {
  for (const int i : frame.cells) {
    const auto& groups = frame.groupsAt[static_cast<std::size_t>(i)];
    if (groups.empty()) continue;
    for (const CharacterGroup* group : groups) {
      const engine::Vec2 centre = TokenPosition(frame, *group);
      const bool inCar = group->isInsideCar && group->IsPlayerGroup();
      if (!IsShown(*group) && !inCar) continue;
      const bool special = group->Type() == GroupType::Screamer || group->Type() == GroupType::Brute ||
                           group->Type() == GroupType::Puker;
      if (group->IsZombieGroup() && special) continue;
      const int count = group->IsZombieGroup() ? group->numberOfZombies : group->GetNumberOfAliveCharacters();
      const engine::Vec2 at{centre.x, centre.y + (inCar ? 34.0f : 58.0f)};
      DrawWorldBadge(frame, at, std::to_string(count), 12, group->IsZombieGroup() ? kDanger : kPlate, kText);
    }
  }
}

// A crop rises from over the token and fades in the second half of its way.
void DrawCropPops(const Frame& frame) {
  constexpr float kRiseFrom = 20, kRiseTo = 70, kCropScale = 0.5f;
  for (const CropPopUp& pop : frame.crops) {
    const double age = frame.now - pop.startedAt;
    if (age < 0 || age >= kCropPopSeconds) continue;
    const CharacterGroup* group = frame.game.world.Group(pop.group);
    const int k = static_cast<int>(pop.crop) - static_cast<int>(ItemId::Broccoli);
    if (group == nullptr || k < 0 || k >= static_cast<int>(frame.pictures.crops.size())) continue;
    const float t = static_cast<float>(age / kCropPopSeconds);
    const float alpha = t < 0.5f ? 1 : 2 * (1 - t);
    const engine::Vec2 at = TokenPosition(frame, *group);
    frame.Draw(frame.pictures.crops[static_cast<std::size_t>(k)],
               {.anchor = {at.x, at.y + kRiseFrom + (kRiseTo - kRiseFrom) * t},
                .scale = kCropScale,
                .tint = {1, 1, 1, alpha}});
  }
}

}  // namespace mapview
