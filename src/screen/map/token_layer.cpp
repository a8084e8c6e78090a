// What moves on the map: the cars, facing their way, and the group tokens: a player group shows
// its front member on the blue base, a gang its front member on the gang's base, a horde or a
// special zombie its own token; each with a soft shadow, a ring when selected and a badge: a
// player group's action points (its car's beside them while it drives), a horde's or gang's count
// (with an alert mark on a horde that has noticed a player group; a special zombie's health
// instead); and a group in a car its front member on a badge over the car.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "model/game_manager.h"
#include "rules/survivors/group.h"
#include "screen/kit/view_effects.h"
#include "screen/map/map_frame.h"
#include "screen/map/token_badges.h"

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
constexpr float kBadgesApart = 20;  // a driving group's badge and its car's, side by side

const std::array<ReputationPlate, 3> kReputationBands{{
    {{0.5f, 0, 0, 0.94f}, kText},
    {{0.75f, 0.75f, 0.75f, 0.94f}, {0.086f, 0.082f, 0.059f, 1}},
    {{0, 0.75f, 0.75f, 0.94f}, {0.086f, 0.082f, 0.059f, 1}},
}};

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
void DrawShadow(const Frame& frame, engine::Vec2 at, float rx, float ry, float alpha = 1) {
  for (int ring = 0; ring < 3; ++ring) {
    const float f = 1 - 0.18f * static_cast<float>(ring);
    frame.painter.FillPolygon(Ellipse(frame, at, rx * f, ry * f), {0, 0, 0, 0.14f * alpha});
  }
}

void DrawRing(const Frame& frame, engine::Vec2 at, float rx, float ry, engine::Color colour) {
  const auto points = Ellipse(frame, at, rx, ry);
  const float width = std::max(2.0f, 3.5f * frame.camera.Scale());
  for (std::size_t s = 0; s < points.size(); ++s) {
    frame.painter.Line(points[s], points[(s + 1) % points.size()], colour, width);
  }
}

void DrawPortrait(const Frame& frame, engine::Vec2 centre, int portraitId, bool facingLeft,
                  const TokenPose& pose) {
  if (portraitId < 0 || portraitId >= static_cast<int>(frame.pictures.portraits.size())) portraitId = 0;
  const MapPicture& portrait = frame.pictures.portraits[static_cast<std::size_t>(portraitId)];
  if (!portrait.Exists()) return;
  const float k = frame.camera.Scale();
  const engine::Vec2 c = frame.camera.WorldToCanvas(centre);
  const float side = kPortraitSide * kPortraitScale * k;
  const engine::Rect box{c.x + kPortraitCorner.x * k, c.y + kPortraitCorner.y * k, side, side};
  frame.painter.PushClip(box);
  frame.painter.Image(portrait.name, box,
                      {.tint = pose.tint, .mirrorX = facingLeft, .rotationDegrees = pose.degrees});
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
  constexpr double kSwing = 0.3;
  const double t = std::fmod(now, kAxeCycle);
  const double f = t < kSwing ? t / kSwing : t < 2 * kSwing ? 2 - t / kSwing : 0;
  const float eased = static_cast<float>(f < 0.5 ? (1 - std::sqrt(1 - 4 * f * f)) / 2
                                                 : (std::sqrt(1 - (2 - 2 * f) * (2 - 2 * f)) + 1) / 2);
  const float from = 20, to = 80;
  const float angle = from + (to - from) * eased;
  return toLeft ? angle : -angle;
}

// The weapon of a blow beside the token, with the muzzle's flash at the barrel of a shot.
void DrawHeldWeapon(const Frame& frame, engine::Vec2 centre, const HeldWeapon& weapon) {
  const MapPicture& picture =
      weapon.item == 0 ? frame.pictures.fist : frame.pictures.art.Get("held", std::to_string(weapon.item));
  const engine::Vec2 at = centre + weapon.at;
  frame.Draw(picture, {.anchor = at,
                       .scale = weapon.scale,
                       .mirror = weapon.mirror,
                       .degrees = weapon.degrees,
                       .tint = weapon.tint});
  if (weapon.muzzle >= 0 && weapon.muzzle < static_cast<int>(frame.pictures.muzzles.size())) {
    const float barrel = picture.Exists() ? picture.box.x + picture.box.w : 24;
    const float x = weapon.mirror ? -barrel : barrel;
    frame.Draw(frame.pictures.muzzles[static_cast<std::size_t>(weapon.muzzle)],
               {.anchor = {at.x + x, at.y + 2}, .scale = 0.6f, .mirror = weapon.mirror});
  }
}

// Where a puker's mouth is on its token facing right, and where a caller's head is, from the
// token's centre (world, y up).
constexpr engine::Vec2 kPukerMouth{12, 15};
constexpr engine::Vec2 kCallerHead{0, 22};

// A puker's vomit gushes from its mouth towards its target's side; a call spreads from the head.
void DrawTokenEffect(const Frame& frame, engine::Vec2 centre, const ShownEffect& effect) {
  const engine::Color tint{1, 1, 1, effect.alpha};
  if (effect.kind == cue::TokenEffectKind::ZombieCall) {
    frame.Draw(frame.pictures.zombieCall,
               {.anchor = centre + kCallerHead, .scale = effect.scale, .tint = tint});
    return;
  }
  const bool left = effect.kind == cue::TokenEffectKind::VomitLeft;
  const engine::Vec2 mouth{left ? -kPukerMouth.x : kPukerMouth.x, kPukerMouth.y};
  frame.Draw(frame.pictures.vomit,
             {.anchor = centre + mouth, .scale = effect.scale, .mirror = left, .tint = tint});
}

// The front member of a player group inside a car, on a badge over the car.
// A group in a car shows its front member on the car's roof, and its badges above that.
constexpr float kPortraitOnCarRoof = 30, kBadgesOverDriver = 64;

void DrawGroupInCar(const Frame& frame, const CharacterGroup& group, engine::Vec2 at) {
  const int id = GetIDOfFrontCharacter(group);
  if (id < 0 || id >= static_cast<int>(frame.pictures.portraits.size())) return;
  const MapPicture& portrait = frame.pictures.portraits[static_cast<std::size_t>(id)];
  if (!portrait.Exists()) return;
  // On the car's roof, as its driver looks out of it.
  DrawFramedPortrait(frame, portrait.name, {at.x, at.y + kPortraitOnCarRoof}, 34);
}

}  // namespace

const ReputationPlate& ReputationPlateOf(int band) {
  return kReputationBands[static_cast<std::size_t>(std::clamp(band, 0, 2))];
}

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

void DrawGroup(const Frame& frame, const CharacterGroup& group) {
  if (!IsShown(group) || frame.motion.IsGone(group.handle, frame.now)) return;
  const TokenPose pose = frame.motion.PoseOf(group.handle, frame.now);
  const auto p = engine::HexToWorld(group.currentPositionCell);
  const engine::Vec2 at = engine::Vec2{p.x, p.y} + pose.offset;
  const MapPictures& pictures = frame.pictures;
  DrawShadow(frame, {at.x + 4, at.y - 8}, 36, 12, pose.shadowAlpha);
  // A horde viewed for its information is ringed in the colour of danger.
  if (frame.game.ui.IsSelected(group.handle)) {
    DrawRing(frame, {at.x, at.y - 2}, 40, 17, group.IsZombieGroup() ? kDanger : kAccent);
  }
  if (group.IsZombieGroup()) {
    frame.Draw(pictures.zombies[static_cast<std::size_t>(ZombiePicture(group))],
               {.anchor = at, .mirror = group.facingLeft, .degrees = pose.degrees, .tint = pose.tint});
  } else {
    frame.Draw(group.IsGang() ? pictures.gangBase : pictures.playerBase,
               {.anchor = at, .degrees = pose.degrees, .tint = pose.tint});
    DrawPortrait(frame, at, FrontPortrait(group), group.facingLeft, pose);
  }
  if (pose.weapon) DrawHeldWeapon(frame, at, *pose.weapon);
  if (pose.effect) DrawTokenEffect(frame, at, *pose.effect);
  // A group with an infected member blinks a warning over its token.
  if (group.IsPlayerGroup() && HasAnInfectedCharacter(group) && pose.labels &&
      kit::WarningSignOn(frame.now)) {
    engine::DrawWorldImage(frame.painter, frame.camera, "notifications/warning_sign", {at.x + 26, at.y + 40},
                           {24, 24}, {.tint = pose.tint});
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
    const engine::Vec2 centre = frame.Centre(i);
    for (const CharacterGroup* group : groups) {
      const bool inCar = group->isInsideCar && group->IsPlayerGroup();
      // A player group inside a place fades into it, but its moves left still stand over it.
      const bool inPlace = group->isInsidePlace && group->IsPlayerGroup() && !group->IsFree();
      if (!IsShown(*group) && !inCar && !inPlace) continue;
      const TokenPose pose = frame.motion.PoseOf(group->handle, frame.now);
      // The selected group is ringed where it waits, inside a place or a car too.
      if ((inCar || inPlace) && frame.game.ui.IsSelected(group->handle))
        DrawRing(frame, engine::Vec2{centre.x, centre.y - 2} + pose.offset, 40, 17, kAccent);
      if (!pose.labels) continue;
      const bool special = group->Type() == GroupType::Screamer || group->Type() == GroupType::Brute ||
                           group->Type() == GroupType::Puker;
      const engine::Vec2 at =
          engine::Vec2{centre.x, centre.y + (inCar ? kBadgesOverDriver : 58.0f)} + pose.offset;
      // A special zombie is one member: its label tells its health instead of a count.
      if (group->IsZombieGroup() && special) {
        if (!group->listOfCharacters.empty())
          DrawWorldBadge(frame, at, "HP: " + std::to_string(group->listOfCharacters.front().currentHealth),
                         12, kDanger, kText);
        continue;
      }
      const int count = group->IsZombieGroup() ? group->numberOfZombies : group->GetNumberOfAliveCharacters();
      if (inCar && !group->listOfCharacters.empty()) DrawGroupInCar(frame, *group, centre + pose.offset);
      if (group->IsGang()) {
        // A gang's label is drawn in the colour of its standing, with its strength left.
        const ReputationPlate& band = ReputationPlateOf(ReputationBand(group->currentReputation));
        DrawWorldBadge(
            frame, at,
            std::to_string(count) + "   HP: " + std::to_string(GetTotalHealthOfAllGroupCombined(*group)), 12,
            band.plate, band.text);
        continue;
      }
      if (group->IsPlayerGroup()) {
        // A player group's badge tells the moves it has left; a driven car's stand beside them.
        const PlayerTokenBadges badges = PlayerBadgesOf(frame.game.world, *group);
        const float apart = badges.car ? kBadgesApart : 0.0f;
        DrawWorldBadge(frame, {at.x - apart, at.y}, badges.group, 12, kPlate, kText);
        if (badges.car) DrawWorldBadge(frame, {at.x + apart, at.y}, *badges.car, 12, kAccent, kPlate);
        continue;
      }
      DrawWorldBadge(frame, at, std::to_string(count), 12, group->IsZombieGroup() ? kDanger : kPlate, kText);
      // A horde that has noticed a player group it can see shows the alert mark beside its count.
      if (group->IsZombieGroup() && group->isZombieAlarmed)
        DrawWorldBadge(frame, {at.x + 26, at.y}, "!", 12, kAccent, kPlate);
    }
  }
}

}  // namespace mapview

namespace mapview {

void DrawMotionOverlays(const Frame& frame) {
  for (const FlyingPicture& flying : frame.motion.Flying(frame.now)) {
    const MapPicture& picture = frame.pictures.art.Get("items", std::to_string(flying.item));
    if (!picture.Exists()) continue;
    // An item picture, held by its middle, at about a third of a cell.
    MapPicture centred = picture;
    centred.box = {-picture.box.w / 2, -picture.box.h / 2, picture.box.w, picture.box.h};
    frame.Draw(centred, {.anchor = flying.at,
                         .scale = 28 / std::max(1.0f, picture.box.w),
                         .degrees = flying.degrees,
                         .tint = {1, 1, 1, flying.alpha}});
  }
  // The numbers rise from just over the token's count badge.
  constexpr float kOverBadge = 24;
  for (const FloatingLabel& label : frame.motion.Labels(frame.now)) {
    const float size = std::round(std::max(20 * frame.camera.Scale(), kLeastTextSize));
    const engine::Vec2 at = frame.camera.WorldToCanvas({label.at.x, label.at.y + kOverBadge});
    const std::vector<engine::TextRun> runs{{label.text}};
    engine::TextStyle style{.font = engine::Font::Title,
                            .size = size,
                            .color = {0.086f, 0.082f, 0.059f, label.alpha},
                            .align = engine::Align::Center,
                            .verticalAlign = engine::Align::Center};
    const float edge = std::max(1.5f, size * 0.07f);
    for (const engine::Vec2 d : {engine::Vec2{-edge, 0}, {edge, 0}, {0, -edge}, {0, edge}}) {
      frame.painter.Text(runs, {at.x + d.x, at.y + d.y, 0, 0}, style);
    }
    style.color = {0.949f, 0.714f, 0.196f, label.alpha};
    frame.painter.Text(runs, {at.x, at.y, 0, 0}, style);
  }
}

}  // namespace mapview
