/*
 * Keeps the map's short-lived state between frames and draws the map from it and the game's world.
 * Update compares each cell with its last remembered state to stamp when it was uncovered, left
 * sight or burnt, drops spent flashes and effects, fades the rain and queues chopping sounds.
 * PlayCue turns game cues into token motions, noise flashes and cell effects that later frames
 * show. Draw runs Update first if that has not happened for the same time, then lends its lists to
 * a Frame, fills it, paints the layers from the ground up to the sky and takes the lists back
 * empty.
 */
#include "screen/map/map_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/hex/hex_layout.h"
#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/turns/car_hits.h"
#include "screen/map/map_frame.h"
#include "screen/map/token_motion.h"

namespace mapview {
namespace {

// Pictures stand up to this far above their cell and clouds reach this far around it.
constexpr float kViewMargin = 130;

// The array's length decides how many pictures are asked for, so the header's sizes must match the
// numbering of the art. With the prefix "pine" and three entries the keys are pine0, pine1 and
// pine2.
template <std::size_t N>
void Fill(std::array<MapPicture, N>& into, const MapArt& art, std::string_view family,
          std::string_view prefix) {
  for (std::size_t i = 0; i < N; ++i) into[i] = art.Get(family, std::string(prefix) + std::to_string(i));
}

// The member whose weapon a blow shows: the front member of the player's group; of another group
// its first member, or for a shot the first that holds a firearm.
const CharacterStats* BlowMember(const CharacterGroup& group, cue::BlowKind kind) {
  const auto& members = group.listOfCharacters;
  if (members.empty()) return nullptr;
  if (group.IsPlayerGroup()) {
    // The stored index is clamped to the list, so one left too high by a shrunken group still
    // names a member: with three members, 5 gives member 2.
    const auto front = static_cast<std::size_t>(
        std::clamp(group.currentIndexOfFrontCharacter, 0, static_cast<int>(members.size()) - 1));
    return &members[front];
  }
  // If nobody holds a firearm the loop falls through to the first member, so a shot still has
  // someone to show.
  if (kind == cue::BlowKind::Shot) {
    for (const CharacterStats& m : members) {
      if (m.equipmentWeaponItem && m.equipmentWeaponItem->IsFirearm()) return &m;
    }
  }
  return &members.front();
}

// The cell number of a point, or the count of cells for one outside the grid.
std::size_t SlotOf(const MapGenerator& world, engine::HexPoint p) {
  // The count serves as the mark for "no cell", because no valid number reaches it. Callers must
  // test the result against the count before they index with it.
  const std::size_t count = world.cells.size();
  const int i = world.grid.IndexOf(p);
  return i >= 0 && static_cast<std::size_t>(i) < count ? static_cast<std::size_t>(i) : count;
}

// Puts each place, temporary place, car and group in play or on its way out on its cell.
void FillStanding(Frame& frame, const MapGenerator& world) {
  // The frame gets pointers into the world's own lists, so those lists must not grow or shrink
  // until the frame is done. Places, temporary places and cars have one slot per cell, where a
  // later entry replaces an earlier one; groups on the same cell are all kept, in list order.
  const std::size_t count = world.cells.size();
  for (const Location& place : world.listOfLocations)
    if (const std::size_t i = SlotOf(world, place.myHexPoint); i < count) frame.placeAt[i] = &place;
  for (const TempLocation& place : world.listOfTempLocations)
    if (const std::size_t i = SlotOf(world, place.myHexPoint); i < count) frame.tempAt[i] = &place;
  for (const CarScript& car : world.listOfUsableCars)
    if (const std::size_t i = SlotOf(world, car.myHexPoint); i < count) frame.carAt[i] = &car;
  for (const CharacterGroup& group : world.listOfCharacterGroups) {
    if (group.IsFree()) continue;
    if (const std::size_t i = SlotOf(world, group.currentPositionCell); i < count)
      frame.groupsAt[i].push_back(&group);
  }
}

// Empties the cells that FillStanding filled, so that the lists go back to the view empty without
// a pass over every cell.
void ClearStanding(Frame& frame, const MapGenerator& world) {
  // Finds the cells again from the current positions, so nothing may move between FillStanding and
  // this call, or a stale pointer would stay in the lists for the next frame. Groups are not
  // filtered here, since clearing a list that is already empty does no harm.
  const std::size_t count = world.cells.size();
  for (const Location& place : world.listOfLocations)
    if (const std::size_t i = SlotOf(world, place.myHexPoint); i < count) frame.placeAt[i] = nullptr;
  for (const TempLocation& place : world.listOfTempLocations)
    if (const std::size_t i = SlotOf(world, place.myHexPoint); i < count) frame.tempAt[i] = nullptr;
  for (const CarScript& car : world.listOfUsableCars)
    if (const std::size_t i = SlotOf(world, car.myHexPoint); i < count) frame.carAt[i] = nullptr;
  for (const CharacterGroup& group : world.listOfCharacterGroups)
    if (const std::size_t i = SlotOf(world, group.currentPositionCell); i < count) frame.groupsAt[i].clear();
}

}  // namespace

MapPictures::MapPictures(const MapArt& a) : art(a) {
  Fill(vegetation, art, "ground", "vegetation");
  Fill(grass, art, "ground", "grass");
  Fill(pines, art, "ground", "pine");
  Fill(stones, art, "ground", "stone");
  Fill(cutForest, art, "ground", "ancient_forest");
  Fill(clouds, art, "ground", "fog");
  Fill(cracks, art, "roads", "crack");
  // The prefix is empty, so the keys are bare numbers, "0" to "50".
  Fill(roads, art, "roads", "");
  Fill(zombies, art, "tokens", "zombie_piece_");
  Fill(portraits, art, "portraits", "");
  // Portraits 40 to 42 fall back to token pictures when the portraits family lacks them: a missing
  // "40" becomes "dog_40". This has to follow the filling of the portraits, whose result it tests.
  for (int dog = 40; dog < 43; ++dog) {
    if (!portraits[static_cast<std::size_t>(dog)].Exists()) {
      portraits[static_cast<std::size_t>(dog)] = art.Get("tokens", "dog_" + std::to_string(dog));
    }
  }
  Fill(effects, art, "effects", "");
  background = art.Get("ground", "background");
  selection = art.Get("marks", "selection_hex");
  grid = art.Get("marks", "grid_display");
  pathStep = art.Get("marks", "path_step");
  destination = art.Get("marks", "destination");
  targetTile = art.Get("marks", "target_tile");
  targetArrow = art.Get("marks", "target_arrow");
  noiseFlash = art.Get("marks", "noise_flash");
  playerBase = art.Get("tokens", "player_base");
  gangBase = art.Get("tokens", "gang_base");
  mine = art.Get("objects", "proximity_mine");
  crate = art.Get("objects", "supply_crate");
  crateFalling = art.Get("objects", "supply_crate_falling");
  axe = art.Get("items", std::to_string(static_cast<int>(ItemId::Axe)));  // item pictures go by number
  leaves = art.Get("effects", "falling_leaves");
  vomit = art.Get("effects", "puker_vomit");
  zombieCall = art.Get("effects", "zombie_call");
  rainLight = art.Get("weather", "rain_light");
  rainMedium = art.Get("weather", "rain_medium");
  rainHeavy = art.Get("weather", "rain_heavy");
  mist = art.Get("weather", "rain_heavy_mist");
  fist = art.Get("held", "fist");
  // The order here fixes the index in muzzles: the shotgun's flash is number 2, the minigun's
  // number 6. Code that picks a flash by number depends on it.
  constexpr std::array<std::string_view, 7> kMuzzles{"handgun",  "submachine_gun", "shotgun", "assault_rifle",
                                                     "ak_rifle", "sniper_rifle",   "minigun"};
  for (std::size_t i = 0; i < kMuzzles.size(); ++i) {
    muzzles[i] = art.Get("effects", "muzzle_" + std::string(kMuzzles[i]));
  }
}

// The cell number is not checked, here or in Cell; it must come from CellsInView or have been
// compared with the cell count.
engine::Vec2 Frame::Centre(int cell) const {
  const auto p = engine::HexToWorld(game.world.cells[static_cast<std::size_t>(cell)].myHexPoint);
  return {p.x, p.y};
}

const WalkableNodeCell& Frame::Cell(int cell) const {
  return game.world.cells[static_cast<std::size_t>(cell)];
}

engine::Color Frame::Tint(int cell) const {
  const auto& c = Cell(cell);
  return c.isLit ? kInSight : kOutOfSight;
}

std::vector<engine::Vec2> CellHexagon(const Frame& frame, int cell, float inset) {
  const engine::Vec2 centre = frame.Centre(cell);
  // A hexagon with its points up and down is the square root of 3 times its corner radius wide, so
  // a width of 80 gives a radius of about 46.2. The inset shortens that radius, and so moves the
  // corners, not the sides, by the given amount.
  const float radius = engine::kHexCellWidth / std::sqrt(3.0f) - inset;
  std::vector<engine::Vec2> corners;
  corners.reserve(6);
  for (int i = 0; i < 6; ++i) {
    // Angles run 90, 30, -30, -90, -150 and -210 degrees, which is clockwise from the top because
    // the world has y up.
    const float a = (90 - 60 * static_cast<float>(i)) * 3.14159265f / 180;
    corners.push_back(
        frame.camera.WorldToCanvas({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}));
  }
  return corners;
}

void DrawWorldBadge(const Frame& frame, engine::Vec2 world, std::string_view text, float size,
                    engine::Color plate, engine::Color textColour) {
  // The text keeps its size against the map, but never gets smaller than the game's least.
  const float canvasSize = std::round(std::max(size * frame.camera.Scale(), kLeastTextSize));
  engine::TextStyle style{.font = engine::Font::BodyBold, .size = canvasSize, .color = textColour};
  const std::vector<engine::TextRun> runs{{std::string(text)}};
  const engine::TextExtent extent = frame.painter.Measure(runs, style);
  const engine::Vec2 at = frame.camera.WorldToCanvas(world);
  // Padding and border follow the text size, so the plate keeps its proportions at any zoom: text
  // of 20 units gets 8 at the sides, 2.4 above and below, and a border of 1.6.
  const float padX = canvasSize * 0.4f, padY = canvasSize * 0.12f, edge = canvasSize * 0.08f;
  const engine::Rect box{at.x - extent.width / 2 - padX, at.y - extent.height / 2 - padY,
                         extent.width + 2 * padX, extent.height + 2 * padY};
  // The larger dark box goes first, and the plate painted over it leaves only its rim showing as
  // the border.
  frame.painter.FillRect({box.x - edge, box.y - edge, box.w + 2 * edge, box.h + 2 * edge},
                         {0.086f, 0.082f, 0.059f, 0.92f}, canvasSize * 0.25f);
  frame.painter.FillRect(box, plate, canvasSize * 0.2f);
  style.align = engine::Align::Center;
  style.verticalAlign = engine::Align::Center;
  // The rectangle has no size, so centring in both directions puts the middle of the text on the
  // point itself.
  frame.painter.Text(runs, {at.x, at.y, 0, 0}, style);
}

void DrawFramedPortrait(const Frame& frame, const std::string& picture, engine::Vec2 world, float side) {
  const engine::Vec2 c = frame.camera.WorldToCanvas(world);
  const float k = side * frame.camera.Scale();
  const engine::Rect box{c.x - k / 2, c.y - k / 2, k, k};
  // The rim is 3 canvas units at any zoom, while the portrait inside scales with the map.
  frame.painter.FillRect({box.x - 3, box.y - 3, box.w + 6, box.h + 6}, {0.086f, 0.082f, 0.059f, 0.92f},
                         k * 0.2f);
  frame.painter.PushClip(box);
  frame.painter.Image(picture, box, {});
  frame.painter.PopClip();
}

// MapPictures keeps a reference to the MapArt it is given, so art_ must be declared before
// pictures_ in the class: members are built in the order of declaration and destroyed in reverse.
MapView::MapView(const GameManager& game, const std::filesystem::path& artFolder)
    : game_(game),
      art_(std::make_unique<MapArt>(artFolder)),
      pictures_(std::make_unique<MapPictures>(*art_)),
      motion_(std::make_unique<TokenMotion>()) {}

// Defined here because deleting through the unique_ptr members needs the complete types, which
// this file includes.
MapView::~MapView() = default;

void MapView::SetHoveredCell(std::optional<engine::HexPoint> cell, bool overTarget) {
  hovered_ = cell;
  hoverOverTarget_ = overTarget;
}

// Rows go from the highest r down, and since y points up that is from the top of the screen.
// Layers that draw the cells in this order let nearer, lower rows cover the ones behind them.
std::vector<int> MapView::CellsInView(const engine::Camera& camera) const {
  const engine::Rect view = camera.VisibleWorld();
  const float x0 = view.x - kViewMargin, x1 = view.x + view.w + kViewMargin;
  const float y0 = view.y - kViewMargin, y1 = view.y + view.h + kViewMargin;
  // Rounding inwards keeps just the rows whose centres lie within the widened view; the margin
  // already allows for pictures that reach beyond their cell.
  const int rowLow = static_cast<int>(std::ceil(y0 / engine::kHexRowSpacing));
  const int rowHigh = static_cast<int>(std::floor(y1 / engine::kHexRowSpacing));
  std::vector<int> cells;
  const int side = game_.world.grid.Side();
  for (int r = std::min(rowHigh, side); r >= std::max(rowLow, -side); --r) {
    // x = 80 (q + r / 2)
    const int qLow = static_cast<int>(std::ceil(x0 / engine::kHexCellWidth - static_cast<float>(r) / 2));
    // Each step of r shifts a row by half a cell, which is taken off before rounding. With cells
    // 80 wide, row 2 and a right edge at 400, q ends at 400 / 80 - 1 = 4, whose centre is at 80 *
    // (4 + 1) = 400.
    const int qHigh = static_cast<int>(std::floor(x1 / engine::kHexCellWidth - static_cast<float>(r) / 2));
    for (int q = qLow; q <= qHigh; ++q) {
      // The column range comes from the view alone, so points beyond the grid's edge are dropped
      // here.
      const int index = game_.world.grid.IndexOf({q, r});
      if (index >= 0 && index < game_.world.CellCount()) cells.push_back(index);
    }
  }
  return cells;
}

void MapView::Remember(double now) {
  const auto& cells = game_.world.cells;
  // On the first call, or when the number of cells changes, the history starts afresh. A time of
  // -1e9 lies so far back that no fade counts as running, and copying the present state keeps the
  // pass below from taking the whole map for newly changed.
  if (uncoveredAt_.size() != cells.size()) {
    uncoveredAt_.assign(cells.size(), -1e9);
    leftSightAt_.assign(cells.size(), -1e9);
    burntAt_.assign(cells.size(), -1e9);
    wasCovered_.assign(cells.size(), 0);
    wasLit_.assign(cells.size(), 0);
    wasForest_.assign(cells.size(), 0);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      wasCovered_[i] = !cells[i].isUncovered;
      wasLit_[i] = cells[i].isLit;
      wasForest_[i] = cells[i].isForest;
    }
  }
  // Each remembered flag is compared before it is overwritten; the other way round, no change
  // would ever be noticed.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const bool covered = !cells[i].isUncovered;
    if (wasCovered_[i] && !covered) uncoveredAt_[i] = now;
    wasCovered_[i] = covered;
    if (wasLit_[i] && !cells[i].isLit) leftSightAt_[i] = now;
    wasLit_[i] = cells[i].isLit;
    // A forest gone without being cut down has burnt: its trees blacken and fade.
    if (wasForest_[i] && !cells[i].isForest && !cells[i].wasForest) burntAt_[i] = now;
    wasForest_[i] = cells[i].isForest;
  }
  // A token that has left play but is still on the map is fading out.
  for (const CharacterGroup& group : game_.world.listOfCharacterGroups) {
    if (!group.isCharacterGroupActive && group.hasSpawned) motion_->FadeOut(group.handle, now);
  }
  motion_->Forget(now);
  // Without this the lists would grow with each cue. Noise flashes share one lifetime, while
  // effects last as long as their kind says.
  std::erase_if(noises_, [now](const auto& noise) { return now - noise.second > kNoiseSeconds; });
  std::erase_if(effects_,
                [now](const PlayingEffect& e) { return now - e.startedAt > EffectSeconds(e.kind); });
}

// Returns false only for a kind of cue that has no branch here, so that the caller can tell it was
// not taken. A known cue whose group cannot be found shows little or nothing but still returns
// true.
bool MapView::PlayCue(const Cue& cue, double now) {
  const auto& world = game_.world;
  const auto cellOf = [&](GroupHandle handle) -> std::optional<engine::HexPoint> {
    if (const CharacterGroup* group = world.Group(handle)) return group->currentPositionCell;
    return std::nullopt;
  };
  if (const auto* hop = std::get_if<cue::Hop>(&cue)) {
    motion_->Hop(hop->group, hop->from, hop->to, now);
  } else if (const auto* strike = std::get_if<cue::Strike>(&cue)) {
    if (const auto from = cellOf(strike->group)) motion_->Strike(strike->group, *from, strike->toward, now);
  } else if (const auto* hit = std::get_if<cue::HitShake>(&cue)) {
    const auto at = cellOf(hit->group), by = cellOf(hit->attacker);
    // Both cells must be known; if either group is gone, the hit counts as coming from the right.
    const bool fromLeft = at && by && engine::HexToWorld(*by).x < engine::HexToWorld(*at).x;
    motion_->Struck(hit->group, fromLeft, now);
  } else if (const auto* blow = std::get_if<cue::Blow>(&cue)) {
    PlayBlow(*blow, now);
  } else if (const auto* effect = std::get_if<cue::TokenEffect>(&cue)) {
    motion_->ShowEffect(effect->group, effect->kind, now);
  } else if (const auto* text = std::get_if<cue::FloatingText>(&cue)) {
    if (const auto at = cellOf(text->group)) motion_->Float(text->group, *at, text->text, now);
  } else if (const auto* thrown = std::get_if<cue::Throw>(&cue)) {
    if (const auto from = cellOf(thrown->group)) {
      motion_->Throw(*from, thrown->to, thrown->isMolotov, thrown->seconds, now);
    }
  } else if (const auto* crop = std::get_if<cue::Harvest>(&cue)) {
    // A harvest without a group plays on the cell named in the cue, otherwise on the cell where
    // the group stands now.
    const auto at = crop->group.IsNone() ? std::optional(crop->cell) : cellOf(crop->group);
    if (at) motion_->Harvest(crop->group, *at, crop->crop, now);
  } else if (std::holds_alternative<cue::Shake>(cue)) {
    motion_->Punch(now);
  } else if (const auto* noise = std::get_if<cue::NoiseFlash>(&cue)) {
    FlashNoise(noise->cell, now);
  } else if (const auto* effect = std::get_if<cue::Effect>(&cue)) {
    PlayEffect(effect->kind, effect->cell, now);
  } else {
    return false;
  }
  return true;
}

void MapView::PlayBlow(const cue::Blow& blow, double now) {
  const CharacterGroup* group = game_.world.Group(blow.group);
  const CharacterGroup* target = game_.world.Group(blow.target);
  if (!group) return;
  // Without a target there is no direction to work out, so 1 stands in for it.
  const int toward = target ? static_cast<int>(GetDirectionOfTheMovementBetweenTwoPoints(
                                  group->currentPositionCell, target->currentPositionCell))
                            : 1;
  const CharacterStats* shown = BlowMember(*group, blow.kind);
  const Item* weapon = shown && shown->equipmentWeaponItem ? &*shown->equipmentWeaponItem : nullptr;
  // The fist is the fallback for a shown member without a weapon, whatever the kind of blow.
  HeldLook look = HeldLook::Fist;
  if (blow.kind == cue::BlowKind::Melee && weapon) look = HeldLook::Swing;
  if (blow.kind == cue::BlowKind::Shot && weapon) look = HeldLook::Shot;
  // A player's shot with no round left is a bare-handed blow.
  if (blow.kind == cue::BlowKind::Shot && group->isControllable && group->frontCharacterDidNotHadAmmo) {
    look = HeldLook::Fist;
  }
  // Item 0 goes with the fist, even when the member holds a weapon, as after a shot without
  // ammunition.
  const int item = look == HeldLook::Fist || !weapon ? 0 : static_cast<int>(weapon->itemID);
  motion_->Blow(blow.group, look, item, toward, blow.facingLeft, blow.isSilenced, now);
  // An attacker facing right stands to the left of its target, so the side of the hit is the
  // opposite of facingLeft.
  if (target) motion_->Struck(blow.target, !blow.facingLeft, now);
}

void MapView::FlashNoise(engine::HexPoint cell, double now) { noises_.emplace_back(cell, now); }

void MapView::PlayEffect(MapEffect kind, engine::HexPoint cell, double now) {
  effects_.push_back({kind, cell, now});
}

// A rain shown or hidden by the weather fades in or out over a second.
void MapView::FadeRain(double now) {
  constexpr double kRainFadeSeconds = 1;
  // The first call has no earlier time to measure from and moves nothing. Later gaps are held
  // between 0 and 1 second, so a clock that steps back does not reverse a fade.
  const auto step =
      lastDraw_ < 0 ? 0.0f : static_cast<float>(std::clamp(now - lastDraw_, 0.0, 1.0) / kRainFadeSeconds);
  lastDraw_ = now;
  const RainView& shown = game_.world.weather.view;
  for (std::size_t i = 0; i < rain_.size(); ++i) {
    // All strengths move at once, so a change from light to heavy rain crossfades. At 0.25 seconds
    // a frame, a rain is fully in after four frames.
    rain_[i] = std::clamp(rain_[i] + (shown.shown[i] ? step : -step), 0.0f, 1.0f);
  }
}

void MapView::Update(double now) {
  updatedAt_ = now;
  Remember(now);
  FadeRain(now);
  // Each swing of the axe is heard, for the selected group alone.
  const CharacterGroup* selected = game_.world.Group(game_.ui.selectedGroup);
  // Numbers the swing that is under way: at 5.0 seconds, 5.0 / 1.1 rounds down to swing 4, which
  // began at 4.4.
  const double swing = std::floor(now / kAxeCycle);
  if (selected && selected->isChoppingWood && selected->isCharacterGroupActive && swing != lastChop_) {
    // A group selected in mid-swing stays silent until the next one. At 5.0 seconds swing 4 is
    // already 0.6 seconds old, so the first sound comes with swing 5, at about 5.5; after that
    // each new number sounds once.
    if (lastChop_ >= 0 || now - swing * kAxeCycle < 0.1) sounds_.emplace_back(sound::kWoodChop);
    lastChop_ = swing;
  } else if (!selected || !selected->isChoppingWood) {
    // Back to "no swing heard", so that the next chopping or selection is again checked for a
    // start in mid-swing.
    lastChop_ = -1;
  }
}

// The queue is left empty, so each sound is handed out once; sounds pile up until somebody takes
// them.
std::vector<std::string> MapView::TakeSounds() { return std::exchange(sounds_, {}); }

void MapView::Draw(engine::Painter& painter, const engine::Camera& view, double now) {
  if (now != updatedAt_) Update(now);
  // A camera punch jolts the view for a moment.
  engine::Camera camera = view;
  // Only the local copy is shifted, so the caller's camera stays put, and the cells in view are
  // chosen for the jolted position.
  camera.position = camera.position + motion_->CameraOffset(now);
  const auto& world = game_.world;
  const std::size_t count = world.cells.size();
  if (standing_.places.size() != count) {
    standing_.places.assign(count, nullptr);
    standing_.temps.assign(count, nullptr);
    standing_.cars.assign(count, nullptr);
    standing_.groups.assign(count, {});
  }
  // The initialisers follow the order of Frame's fields and must change with them. The standing
  // lists are moved in, while the times, noises, effects and rain are references to the view's own
  // members.
  Frame frame{game_,
              *pictures_,
              painter,
              camera,
              now,
              CellsInView(camera),
              std::move(standing_.places),
              std::move(standing_.temps),
              std::move(standing_.cars),
              std::move(standing_.groups),
              uncoveredAt_,
              leftSightAt_,
              burntAt_,
              noises_,
              effects_,
              rain_,
              *motion_,
              fog_};
  // While the zoom moves, the ground is drawn afresh: a kept picture would be drawn again each frame.
  frame.keepGround = std::abs(camera.Scale() - lastScale_) <= camera.Scale() * 1e-4f;
  lastScale_ = camera.Scale();
  // The position compared is the jolted one, so a camera punch that shifts the view also rules out
  // the kept picture. Both last values are stored only after their comparison.
  frame.keepView = frame.keepGround && camera.position == lastPosition_;
  lastPosition_ = camera.position;
  FillStanding(frame, world);
  drawnCells_ = static_cast<int>(frame.cells.size());

  DrawBackground(frame);
  DrawGround(frame);
  // Drawn between the ground and the growth, so trees and tokens cover the mark. A hovered point
  // outside the grid draws nothing.
  if (hovered_) {
    if (const std::size_t i = SlotOf(world, *hovered_); i < count) {
      const engine::Color tint =
          hoverOverTarget_ ? engine::Color{0.25f, 0, 0, 0.5f} : engine::Color{1, 1, 1, 0.5f};
      frame.Draw(frame.pictures.selection, {.anchor = frame.Centre(static_cast<int>(i)), .tint = tint});
    }
  }
  DrawAllGrowth(frame);
  for (const int cell : frame.cells) DrawStanding(frame, cell);
  DrawEffects(frame);
  DrawMotionOverlays(frame);
  DrawFog(frame);
  DrawTokensBesideCover(frame);
  DrawPlaceLabels(frame);
  DrawGroupBadges(frame);
  // In the sky, over the clouds of what is not yet found and over the labels on the ground.
  DrawFallingCrates(frame);
  DrawAircraft(frame);
  DrawWeather(frame);

  // Must come before the lists are moved back, because it empties them through the frame.
  ClearStanding(frame, world);
  // Handing the lists back keeps their memory for the next frame. Left moved out, they would fail
  // the size check above and be built again on each draw.
  standing_ = {std::move(frame.placeAt), std::move(frame.tempAt), std::move(frame.carAt),
               std::move(frame.groupsAt)};
}

}  // namespace mapview
