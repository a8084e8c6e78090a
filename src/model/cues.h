// Cues: small values a rule leaves for the screen to play (a sound, a hop, a flash, a line
// spoken, a shake). The screen drains them every frame.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <variant>

#include "engine/hex/hex_point.h"
#include "model/group_handle.h"
#include "model/item_id.h"
#include "model/map_effect.h"

namespace cue {

struct Sound {
  std::string name;
};

// A token moves to the next cell.
struct Hop {
  GroupHandle group;
  engine::HexPoint from;
  engine::HexPoint to;
};

// A member's card flashes its health.
struct Flash {
  GroupHandle group;
  int memberIndex = 0;
};

// A member says a line over its card.
struct Speak {
  GroupHandle group;
  int memberIndex = 0;
  std::string line;
};

struct Shake {};

// An effect on a map cell.
struct Effect {
  MapEffect kind = MapEffect::BoomerExplosion;
  engine::HexPoint cell;
};

// An effect shown on a token for a moment: a puker's vomit, spat to the left or to the right of
// it, or the call of a screamer or a brute for more zombies.
enum class TokenEffectKind : int { VomitLeft = 0, VomitRight = 1, ZombieCall = 2 };
struct TokenEffect {
  GroupHandle group;
  TokenEffectKind kind = TokenEffectKind::ZombieCall;
};

// A number floating over a token: damage taken or dealt.
struct FloatingText {
  GroupHandle group;
  std::string text;
};

// A horde strikes from its cell towards a cell next to it.
struct Strike {
  GroupHandle group;
  engine::HexPoint toward;
};

// A struck token turns red and tilts away from its attacker.
struct HitShake {
  GroupHandle group;
  GroupHandle attacker;
};

// A map cell flashes red: a noise has carried there.
struct NoiseFlash {
  engine::HexPoint cell;
};

// A survivor group's blow at a target next to it or in reach: the weapon shown by the front
// member, the swing, the rock of the token; the struck token rocks too.
enum class BlowKind : int { Melee = 0, Unarmed = 1, Shot = 2 };
struct Blow {
  GroupHandle group;
  GroupHandle target;
  BlowKind kind = BlowKind::Melee;
  bool facingLeft = false;
  bool isSilenced = false;
};

// A member's card shows why it held back or struck harder.
struct CardMood {
  GroupHandle group;
  int memberIndex = 0;
  bool noAttack = false;  // resting or blinded
  bool blinded = false;   // a puker's vomit has just blinded it
  bool afraid = false;
  bool scared = false;
  bool encouraged = false;
  bool confident = false;
};

// A member's card shows its morale rising or falling.
struct MoraleMark {
  GroupHandle group;
  int memberIndex = 0;
  bool rising = false;
};

// A member's card floats the damage it took in the turn.
struct CardHit {
  GroupHandle group;
  int memberIndex = 0;
  int damage = 0;
};

// A grenade or Cocktail Molotov flies from a token to a cell along an arc.
struct Throw {
  GroupHandle group;
  engine::HexPoint to;
  bool isMolotov = false;
  double seconds = 0;
};

// A harvested crop pops over a token, or over the farm's cell when no group is given.
struct Harvest {
  GroupHandle group;
  engine::HexPoint cell;
  int crop = 0;  // the item number of the crop
};

// The map camera moves onto a cell, or stands `raise` world units above it to look at what is there.
struct FocusCamera {
  engine::HexPoint cell;
  float raise = 0;
};

// How far above a place or a group the camera stands to look at it.
inline constexpr float kLookAtRaise = 60;

}  // namespace cue

using Cue =
    std::variant<cue::Sound, cue::Hop, cue::Flash, cue::Speak, cue::Shake, cue::Effect, cue::TokenEffect,
                 cue::FloatingText, cue::Strike, cue::HitShake, cue::NoiseFlash, cue::Blow, cue::CardMood,
                 cue::Throw, cue::FocusCamera, cue::MoraleMark, cue::CardHit, cue::Harvest>;

struct Cues {
  std::deque<Cue> queue;

  void Push(Cue c) { queue.push_back(std::move(c)); }
  bool Empty() const { return queue.empty(); }
  // The oldest cue; call only when not Empty.
  Cue Pop() {
    Cue c = std::move(queue.front());
    queue.pop_front();
    return c;
  }
};
