// The short movements of the group tokens that the rules' cues ask for: the hop onto the next
// cell, a horde's lunge, the rock of a struck token, a survivor's blow with the weapon it holds
// (swing, fist or shot with its recoil and muzzle flash), floating numbers, a thrown grenade, the
// pop of a harvested crop and the fade of a token that leaves the map. Each is a function of the
// real time since it began; the motion keeps no game state.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/graphics/painter.h"
#include "engine/hex/hex_point.h"
#include "model/cues.h"
#include "model/group_handle.h"

namespace mapview {

// How a weapon shows during a blow.
enum class HeldLook : int { Fist, Swing, Shot };

// The weapon beside a token during its blow, relative to the token's centre (world, y up).
struct HeldWeapon {
  HeldLook look = HeldLook::Fist;
  int item = 0;  // the weapon's item number; 0 for bare hands
  engine::Vec2 at{};
  float degrees = 0;  // clockwise on screen
  float scale = 1;
  bool mirror = false;
  engine::Color tint{1, 1, 1, 1};
  int muzzle = -1;  // which muzzle flash shows at the barrel, by base firearm 0..6; -1 none
};

// An effect on a token as it shows this moment: it swells as it appears and fades at its end.
struct ShownEffect {
  cue::TokenEffectKind kind = cue::TokenEffectKind::ZombieCall;
  float scale = 1;
  float alpha = 1;
};

// Where and how a token is drawn this frame.
struct TokenPose {
  engine::Vec2 offset{};  // from its cell's centre, world units, y up
  float degrees = 0;      // clockwise on screen
  engine::Color tint{1, 1, 1, 1};
  float shadowAlpha = 1;
  bool labels = true;  // the count badge shows
  std::optional<HeldWeapon> weapon;
  std::optional<ShownEffect> effect;
};

// A text that floats up from a token and fades.
struct FloatingLabel {
  engine::Vec2 at;  // world
  std::string text;
  float alpha = 1;
};

// A picture that flies or pops above the map (a grenade, a crop).
struct FlyingPicture {
  int item = 0;
  engine::Vec2 at;  // world
  float degrees = 0;
  float alpha = 1;
};

class TokenMotion {
 public:
  static constexpr int kHarvestPops = 3;  // pop-up pictures of one token

  void Hop(GroupHandle group, engine::HexPoint from, engine::HexPoint to, double now);
  // A horde lunges from its cell towards a cell next to it.
  void Strike(GroupHandle group, engine::HexPoint from, engine::HexPoint toward, double now);
  // A struck token turns red and tilts away from the side it was hit from.
  void Struck(GroupHandle group, bool hitFromLeft, double now);
  // A survivor's blow. `weaponItem` is the item shown (0: bare hands); `toward` is the
  // direction 0..5 from its cell to the target's (north-east clockwise); `facingLeft` that the
  // target lies to the left. A shot with no ammunition is shown bare-handed.
  void Blow(GroupHandle group, HeldLook look, int weaponItem, int toward, bool facingLeft, bool isSilenced,
            double now);
  // A puker's vomit or a zombie's call shows on its token; a later one replaces it.
  void ShowEffect(GroupHandle group, cue::TokenEffectKind kind, double now);
  void Float(GroupHandle group, engine::HexPoint cell, std::string text, double now);
  void Throw(engine::HexPoint from, engine::HexPoint to, bool isMolotov, double seconds, double now);
  // A crop pops over a token (or over a cell with no token); false when every pop-up picture of
  // the token is already busy, and nothing shows.
  bool Harvest(GroupHandle group, engine::HexPoint cell, int crop, double now);
  // A token leaves the map: it whitens, then darkens and fades.
  void FadeOut(GroupHandle group, double now);
  // A camera punch: the view jolts to one side, the other and back.
  void Punch(double now);

  TokenPose PoseOf(GroupHandle group, double now) const;
  // The fade has run its course: the token draws nothing more.
  bool IsGone(GroupHandle group, double now) const;
  std::vector<FloatingLabel> Labels(double now) const;
  std::vector<FlyingPicture> Flying(double now) const;
  // The camera's offset of the punch, world units.
  engine::Vec2 CameraOffset(double now) const;

  // Lets go of what has ended.
  void Forget(double now);

 private:
  struct Timed {
    GroupHandle group;
    double startedAt = 0;
  };
  struct HopRecord : Timed {
    engine::Vec2 from, to;
  };
  struct StrikeRecord : Timed {
    engine::Vec2 direction;
  };
  struct StruckRecord : Timed {
    bool fromLeft = false;
  };
  struct BlowRecord : Timed {
    HeldLook look;
    int item = 0;
    int toward = 0;
    bool facingLeft = false;
    bool silenced = false;
  };
  struct EffectRecord : Timed {
    cue::TokenEffectKind kind;
  };
  struct FloatRecord : Timed {
    engine::HexPoint cell;
    std::string text;
  };
  struct ThrowRecord {
    engine::Vec2 from, to;
    bool isMolotov = false;
    double seconds = 0, startedAt = 0;
  };
  struct PopRecord : Timed {
    engine::HexPoint cell;
    int slot = 0;
  };
  std::vector<HopRecord> hops_;
  std::vector<StrikeRecord> strikes_;
  std::vector<StruckRecord> struck_;
  std::vector<BlowRecord> blows_;
  std::vector<EffectRecord> effects_;
  std::vector<FloatRecord> floats_;
  std::vector<ThrowRecord> throws_;
  std::vector<PopRecord> pops_;
  std::vector<Timed> fades_;
  // The picture each pop-up slot shows, by token; a crop with no picture of its own keeps it.
  struct PopPictures {
    GroupHandle group;
    engine::HexPoint cell;
    std::array<int, kHarvestPops> item{6006, 6006, 6006};
  };
  std::vector<PopPictures> popPictures_;
  double punchAt_ = -1e9;
};

// How long an effect on a token shows.
double TokenEffectSeconds(cue::TokenEffectKind kind);
// How long a blow shows its weapon, the linger after it included.
double BlowSeconds(HeldLook look, int weaponItem);
// The recoil of a shot by the firearm's item number, as (start, target, seconds, swings) in
// degrees counter-clockwise; none for a firearm that has none (improved ones among them).
struct Recoil {
  float start = 0, targetLeft = 0, targetRight = 0;
  double seconds = 0;
  int swings = 0;
  int muzzle = -1;  // base firearm 0..6 whose flash shows; -1 none
  bool flashUnlessSilenced = false;
};
std::optional<Recoil> RecoilOf(int weaponItem);

}  // namespace mapview
