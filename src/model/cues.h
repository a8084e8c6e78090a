// Cues: small values a rule leaves for the screen to play (a sound, a hop, a flash, a line
// spoken, a shake). The screen drains them every frame.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <variant>

#include "engine/hex/hex_point.h"
#include "model/group_handle.h"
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

// A noise was heard on a map cell: its ground flashes red.
struct NoiseHeard {
  engine::HexPoint cell;
};
// A number floating over a token: damage taken or dealt.
struct FloatingText {
  GroupHandle group;
  std::string text;
};

}  // namespace cue

using Cue = std::variant<cue::Sound, cue::Hop, cue::Flash, cue::Speak, cue::Shake, cue::Effect,
                         cue::FloatingText, cue::NoiseHeard>;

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
