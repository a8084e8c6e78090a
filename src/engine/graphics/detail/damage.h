// Drawing a frame only where it differs from the one on the screen. Each thing a frame shows
// leaves a mark: a digest of how it is drawn and the pixels it may change. Two frames' marks, side
// by side, tell where they differ, and that part, in tiles of the frame, is all that is drawn.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace engine::detail {

struct Mark {
  std::uint64_t hash = 0;
  SDL_Rect box{};  // the frame's pixels it may change
  // Drawn within any part of its box as it is drawn whole there (laid by the processor, or copied
  // one to one): it may be drawn in pieces. Any other is drawn whole or not at all.
  bool cut = false;
  bool operator==(const Mark& other) const {
    return hash == other.hash && cut == other.cut && box.x == other.box.x && box.y == other.box.y &&
           box.w == other.box.w && box.h == other.box.h;
  }
};

// The tiles of a frame that are drawn again.
class Damage {
 public:
  static constexpr int kTile = 32;  // pixels a side

  void Reset(int width, int height);  // nothing damaged
  void Add(const SDL_Rect& box);
  bool Touches(const SDL_Rect& box) const;
  bool Holds(const SDL_Rect& box) const;  // every tile of it
  // The share of the frame's tiles damaged, 0 to 1.
  double Share() const;
  bool Empty() const { return damaged_ == 0; }
  // The damaged tiles as rectangles in the frame's pixels: the runs of each row of tiles, joined
  // with the runs below that line up with them.
  const std::vector<SDL_Rect>& Rects();
  // The same within a box alone, cut at its edges: fewer and larger, for what is laid in pieces.
  void RectsWithin(const SDL_Rect& box, std::vector<SDL_Rect>& rects) const;

 private:
  // The tiles a box covers, as first and one-past-last columns and rows; false when none.
  bool TilesOf(const SDL_Rect& box, int& c0, int& r0, int& c1, int& r1) const;
  int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
  std::vector<std::uint8_t> tiles_;
  int damaged_ = 0;
  std::vector<SDL_Rect> rects_;
  bool rectsKnown_ = false;
};

// Damages where the frame with marks `now` differs from the one with marks `shown`: the boxes of
// the marks that differ. The marks are matched by their place in the frame; frames of different
// lengths are matched from both ends.
void AddDifferences(std::span<const Mark> shown, std::span<const Mark> now, Damage& damage);
// Then the damage takes in the whole box of each uncut mark that it touches, until none lies half
// inside it.
void TakeInWholeMarks(std::span<const Mark> now, Damage& damage);

}  // namespace engine::detail
