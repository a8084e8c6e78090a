#include "screen/map/token_motion.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/hex/hex_layout.h"
#include "engine/time/easing.h"
#include "rules/turns/animation_timing.h"

namespace mapview {
namespace {

namespace timing = animation_timing;

constexpr double Secs(engine::Seconds s) { return s.count(); }

engine::Vec2 World(engine::HexPoint cell) {
  const auto p = engine::HexToWorld(cell);
  return {p.x, p.y};
}

// 0 to 1 and back to 0 over the share t of a there-and-back.
float ThereAndBack(double t) { return static_cast<float>(t < 0.5 ? 2 * t : 2 - 2 * t); }

float InOutCircular(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                  : (std::sqrt(std::max(0.0f, 1 - (2 - 2 * t) * (2 - 2 * t))) + 1) / 2;
}

// An angle swung from `start` to `target` and back, `swings` times, each way taking `seconds`.
float Swing(double elapsed, float start, float target, double seconds, int swings) {
  if (seconds <= 0 || swings <= 0 || elapsed >= 2 * seconds * swings) return start;
  const double phase = std::fmod(elapsed, 2 * seconds) / seconds;  // 0..2
  const float f = InOutCircular(static_cast<float>(phase < 1 ? phase : 2 - phase));
  return start + (target - start) * f;
}

// Where a weapon is held beside the token, by the direction of the target (north-east clockwise).
constexpr std::array<engine::Vec2, 6> kWeaponSpot{
    {{27.3f, 33.6f}, {25.7f, 2.9f}, {27.3f, -33.4f}, {-27.3f, -33.4f}, {-25.7f, 2.9f}, {-27.3f, 33.6f}}};

// The struck token's tilt and a horde's lunge, in degrees and world units.
constexpr float kStruckTilt = 8;
constexpr float kLunge = 22;
constexpr double kLungeSeconds = 0.2;
constexpr float kRock = 4;  // degrees, counter-clockwise when the target lies to the left
// The harvest pop rises from 20 to 70 over the token in 1.2 s and fades over its last 0.6 s.
constexpr double kPopRise = 1.2, kPopFadeDelay = 0.6, kPopFade = 0.6;
constexpr float kPopFrom = 20, kPopTo = 70;
// A token effect swells from this share of its size over its first moments, and fades at its
// end: the vomit gushes out at once, the call spreads over its whole time.
constexpr double kVomitSeconds = 0.9, kVomitSwell = 0.2, kVomitFade = 0.35;
constexpr double kCallSeconds = 1.2, kCallFade = 0.5;
constexpr float kVomitFrom = 0.45f, kCallFrom = 0.6f, kCallTo = 1.25f;
// The camera punch: three moves of this long, this far.
constexpr double kPunchSeconds = 0.06;
constexpr float kPunchDistance = 10;

template <class Record>
const Record* Latest(const std::vector<Record>& records, GroupHandle group) {
  const Record* found = nullptr;
  for (const Record& r : records) {
    if (r.group == group) found = &r;
  }
  return found;
}

}  // namespace

namespace {

// The weapon of a blow, `elapsed` seconds into it. Angles of the swing and recoil are given
// counter-clockwise, as the blow is described; the picture turns clockwise, so they change sign.
HeldWeapon WeaponOf(HeldLook look, int item, int toward, bool facingLeft, bool silenced, double elapsed) {
  HeldWeapon w{.look = look, .item = item, .at = kWeaponSpot[static_cast<std::size_t>(toward)]};
  w.mirror = facingLeft;
  switch (look) {
    case HeldLook::Fist: {
      const auto t = static_cast<float>(std::clamp(elapsed / Secs(timing::kUnarmedBlow), 0.0, 1.0));
      w.item = 0;
      w.tint = {189 / 255.0f, 144 / 255.0f, 124 / 255.0f, 1 - t};
      w.scale = 1 + 0.35f * engine::Eased(engine::Ease::InCubic, t);
      break;
    }
    case HeldLook::Swing: {
      const float start = facingLeft ? -20.0f : 20.0f, target = facingLeft ? 60.0f : -60.0f;
      w.degrees = -Swing(elapsed, start, target, Secs(timing::kMeleeSwing) / 2, 1);
      break;
    }
    case HeldLook::Shot: {
      const engine::Vec2 aim{facingLeft ? -20.0f : 20.0f, 18.3f};
      // The weapon slides from its spot to where it is aimed from over the first tenth of a second.
      const auto slide = static_cast<float>(std::clamp(elapsed / 0.1, 0.0, 1.0));
      w.at = w.at + (aim - w.at) * slide;
      if (const auto recoil = RecoilOf(item)) {
        const float target = facingLeft ? recoil->targetLeft : recoil->targetRight;
        w.degrees = -Swing(elapsed, recoil->start, target, recoil->seconds, recoil->swings);
        const double flash = std::max(2 * recoil->seconds * recoil->swings, 0.15);
        if (elapsed < flash && !(recoil->flashUnlessSilenced && silenced)) w.muzzle = recoil->muzzle;
      }
      break;
    }
  }
  return w;
}

}  // namespace

std::optional<Recoil> RecoilOf(int item) {
  switch (item) {
    case 3000: return Recoil{0, -5, 5, 0.2, 1, 0, true};
    case 3001: return Recoil{-2, 2, 3, 0.1, 4, 1, false};
    case 3002: return Recoil{0, -5, 5, 0.2, 1, 2, false};
    case 3003: return Recoil{-2, 2, 3, 0.1, 3, 3, true};
    case 3004: return Recoil{-2, 2, 3, 0.1, 3, 4, false};
    case 3005: return Recoil{0, -5, 5, 0.2, 1, 5, false};
    case 3006: return Recoil{0, 0, 0, 0, 0, 6, false};
    default: return std::nullopt;
  }
}

double BlowSeconds(HeldLook look, int weaponItem) {
  switch (look) {
    case HeldLook::Fist: return Secs(timing::kUnarmedBlow) + Secs(timing::kBlowLinger);
    case HeldLook::Swing: return Secs(timing::kMeleeSwing) + Secs(timing::kBlowLinger);
    case HeldLook::Shot: {
      const auto recoil = RecoilOf(weaponItem);
      const double tween = recoil ? 2 * recoil->seconds * recoil->swings : 0;
      return std::max(tween, Secs(timing::kBlowRock)) + Secs(timing::kShotLinger);
    }
  }
  return 0;
}

void TokenMotion::Hop(GroupHandle group, engine::HexPoint from, engine::HexPoint to, double now) {
  hops_.push_back({{group, now}, World(from), World(to)});
}

void TokenMotion::Strike(GroupHandle group, engine::HexPoint from, engine::HexPoint toward, double now) {
  engine::Vec2 d = World(toward) - World(from);
  const float length = std::hypot(d.x, d.y);
  d = length > 0 ? d * (1 / length) : engine::Vec2{};
  strikes_.push_back({{group, now}, d});
}

void TokenMotion::Struck(GroupHandle group, bool hitFromLeft, double now) {
  struck_.push_back({{group, now}, hitFromLeft});
}

void TokenMotion::Blow(GroupHandle group, HeldLook look, int weaponItem, int toward, bool facingLeft,
                       bool isSilenced, double now) {
  blows_.push_back({{group, now}, look, weaponItem, std::clamp(toward, 0, 5), facingLeft, isSilenced});
}

void TokenMotion::ShowEffect(GroupHandle group, cue::TokenEffectKind kind, double now) {
  effects_.push_back({{group, now}, kind});
}

void TokenMotion::Float(GroupHandle group, engine::HexPoint cell, std::string text, double now) {
  floats_.push_back({{group, now}, cell, std::move(text)});
}

void TokenMotion::Throw(engine::HexPoint from, engine::HexPoint to, bool isMolotov, double seconds,
                        double now) {
  throws_.push_back({World(from), World(to), isMolotov, std::max(seconds, 0.05), now});
}

bool TokenMotion::Harvest(GroupHandle group, engine::HexPoint cell, int crop, double now) {
  const double length = std::max(kPopRise, kPopFadeDelay + kPopFade);
  std::array<bool, kHarvestPops> busy{};
  for (const PopRecord& pop : pops_) {
    if (pop.group == group && (!group.IsNone() || pop.cell == cell) && now - pop.startedAt < length) {
      busy[static_cast<std::size_t>(pop.slot)] = true;
    }
  }
  const auto free = std::find(busy.begin(), busy.end(), false);
  if (free == busy.end()) return false;
  const int slot = static_cast<int>(free - busy.begin());
  auto pictures = std::find_if(popPictures_.begin(), popPictures_.end(), [&](const PopPictures& p) {
    return p.group == group && (!group.IsNone() || p.cell == cell);
  });
  if (pictures == popPictures_.end()) {
    popPictures_.push_back({group, cell});
    pictures = popPictures_.end() - 1;
  }
  // Only the four crops have a pop-up picture of their own; any other keeps what the slot showed.
  if (crop >= 6006 && crop <= 6009) pictures->item[static_cast<std::size_t>(slot)] = crop;
  pops_.push_back({{group, now}, cell, slot});
  return true;
}

void TokenMotion::FadeOut(GroupHandle group, double now) {
  if (!Latest(fades_, group)) fades_.push_back({group, now});
}

void TokenMotion::Punch(double now) { punchAt_ = now; }

double TokenEffectSeconds(cue::TokenEffectKind kind) {
  return kind == cue::TokenEffectKind::ZombieCall ? kCallSeconds : kVomitSeconds;
}

TokenPose TokenMotion::PoseOf(GroupHandle group, double now) const {
  TokenPose pose;
  for (const HopRecord& hop : hops_) {
    const double t = (now - hop.startedAt) / Secs(timing::kHop);
    if (hop.group != group || t < 0 || t >= 1) continue;
    const auto p = timing::HopPoint({hop.from.x, hop.from.y}, {hop.to.x, hop.to.y}, static_cast<float>(t));
    pose.offset = engine::Vec2{p.x, p.y} - hop.to;
  }
  for (const StrikeRecord& strike : strikes_) {
    const double t = (now - strike.startedAt) / kLungeSeconds;
    if (strike.group != group || t < 0 || t >= 1) continue;
    pose.offset = pose.offset + strike.direction * (kLunge * ThereAndBack(t));
  }
  for (const StruckRecord& hit : struck_) {
    const double t = (now - hit.startedAt) / Secs(timing::kStruckRock);
    if (hit.group != group || t < 0 || t >= 1) continue;
    const float f = ThereAndBack(t);
    // Away from the blow: hit from the left, the top leans right (clockwise).
    pose.degrees += (hit.fromLeft ? kStruckTilt : -kStruckTilt) * f;
    pose.tint = {1, 1 - 0.65f * f, 1 - 0.65f * f, 1};
  }
  if (const BlowRecord* blow = Latest(blows_, group)) {
    const double elapsed = now - blow->startedAt;
    if (elapsed >= 0 && elapsed < BlowSeconds(blow->look, blow->item)) {
      const double rock = elapsed / Secs(timing::kBlowRock);
      if (rock < 1) pose.degrees += (blow->facingLeft ? -kRock : kRock) * ThereAndBack(rock);
      pose.weapon = WeaponOf(blow->look, blow->item, blow->toward, blow->facingLeft, blow->silenced, elapsed);
    }
  }
  if (const EffectRecord* effect = Latest(effects_, group)) {
    const double t = now - effect->startedAt;
    const double length = TokenEffectSeconds(effect->kind);
    if (t >= 0 && t < length) {
      const bool vomit = effect->kind != cue::TokenEffectKind::ZombieCall;
      const double fade = vomit ? kVomitFade : kCallFade;
      ShownEffect shown{.kind = effect->kind};
      shown.alpha = static_cast<float>(std::clamp((length - t) / fade, 0.0, 1.0));
      if (vomit) {
        const float swell =
            engine::Eased(engine::Ease::OutCubic, static_cast<float>(std::min(t / kVomitSwell, 1.0)));
        shown.scale = kVomitFrom + (1 - kVomitFrom) * swell;
      } else {
        const float spread = engine::Eased(engine::Ease::OutCubic, static_cast<float>(t / length));
        shown.scale = kCallFrom + (kCallTo - kCallFrom) * spread;
      }
      pose.effect = shown;
    }
  }
  if (const Timed* fade = Latest(fades_, group)) {
    const double t = now - fade->startedAt;
    pose.labels = false;
    pose.weapon.reset();
    pose.effect.reset();
    pose.shadowAlpha = 0.5f;
    if (t >= Secs(timing::kFadeOutDelay)) {
      const double since = t - Secs(timing::kFadeOutDelay);
      const auto dark = static_cast<float>(1 - std::clamp(since / Secs(timing::kFadeOutDarken), 0.0, 1.0));
      const auto alpha = static_cast<float>(1 - std::clamp(since / Secs(timing::kFadeOut), 0.0, 1.0));
      pose.tint = {dark, dark, dark, alpha};
      pose.shadowAlpha = 0.5f * alpha;
    }
  }
  return pose;
}

bool TokenMotion::IsGone(GroupHandle group, double now) const {
  const Timed* fade = Latest(fades_, group);
  return fade && now - fade->startedAt >= Secs(timing::kFadeOutDelay) + Secs(timing::kFadeOut);
}

std::vector<FloatingLabel> TokenMotion::Labels(double now) const {
  std::vector<FloatingLabel> labels;
  for (const FloatRecord& f : floats_) {
    const double t = (now - f.startedAt) / Secs(timing::kFloatingText);
    if (t < 0 || t >= 1) continue;
    const engine::Vec2 centre = World(f.cell);
    const float rise =
        timing::kFloatingTextStartY + (timing::kFloatingTextEndY - timing::kFloatingTextStartY) *
                                          engine::Eased(engine::Ease::OutCubic, static_cast<float>(t));
    // Full for the first half, then fading.
    const auto alpha = static_cast<float>(t < 0.5 ? 1 : 2 - 2 * t);
    labels.push_back({{centre.x, centre.y + rise}, f.text, alpha});
  }
  return labels;
}

std::vector<FlyingPicture> TokenMotion::Flying(double now) const {
  std::vector<FlyingPicture> flying;
  for (const ThrowRecord& t : throws_) {
    const double s = (now - t.startedAt) / t.seconds;
    if (s < 0 || s >= 1) continue;
    const auto p = timing::HopPoint({t.from.x, t.from.y}, {t.to.x, t.to.y}, static_cast<float>(s));
    // A throw rises higher than a hop: the arc is lifted by a parabola on top of the curve.
    const float d = std::hypot(t.to.x - t.from.x, t.to.y - t.from.y);
    const auto lift = static_cast<float>(4 * s * (1 - s)) * (0.35f * d + 30);
    flying.push_back({t.isMolotov ? 102 : 101, {p.x, p.y + lift}, static_cast<float>(s * 720), 1});
  }
  for (const PopRecord& pop : pops_) {
    const double t = now - pop.startedAt;
    if (t < 0 || t >= std::max(kPopRise, kPopFadeDelay + kPopFade)) continue;
    const auto pictures = std::find_if(popPictures_.begin(), popPictures_.end(), [&](const PopPictures& p) {
      return p.group == pop.group && (!pop.group.IsNone() || p.cell == pop.cell);
    });
    const int item =
        pictures == popPictures_.end() ? 6006 : pictures->item[static_cast<std::size_t>(pop.slot)];
    const engine::Vec2 centre = World(pop.cell);
    const auto rise = static_cast<float>(std::min(t / kPopRise, 1.0));
    const auto alpha = static_cast<float>(1 - std::clamp((t - kPopFadeDelay) / kPopFade, 0.0, 1.0));
    flying.push_back({item, {centre.x, centre.y + kPopFrom + (kPopTo - kPopFrom) * rise}, 0, alpha});
  }
  return flying;
}

engine::Vec2 TokenMotion::CameraOffset(double now) const {
  const double t = (now - punchAt_) / kPunchSeconds;
  if (t < 0 || t >= 3) return {};
  // To one side, over to the other, and back to the middle.
  const double x = t < 1 ? t : t < 2 ? 1 - 2 * (t - 1) : -1 + (t - 2);
  return {static_cast<float>(x) * kPunchDistance, 0};
}

void TokenMotion::Forget(double now) {
  constexpr double kLongest = 3;  // no motion lasts longer, but for a throw's flight
  const auto old = [now](const Timed& r) { return now - r.startedAt > kLongest; };
  std::erase_if(hops_, old);
  std::erase_if(strikes_, old);
  std::erase_if(struck_, old);
  std::erase_if(blows_, old);
  std::erase_if(effects_, old);
  std::erase_if(floats_, old);
  std::erase_if(pops_, old);
  // A faded token's handle can come back only with a new generation, so its record may go.
  std::erase_if(fades_, [now](const Timed& r) { return now - r.startedAt > 10; });
  std::erase_if(throws_, [now](const ThrowRecord& t) { return now - t.startedAt > t.seconds + 1; });
}

}  // namespace mapview
