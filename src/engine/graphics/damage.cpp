/*
 * Keeps a grid of 32-pixel tiles saying which parts of a frame are drawn again, and turns it into
 * rectangles. Reset sizes the grid and comes first: until then there are no tiles and Add does
 * nothing. AddDifferences then adds the boxes of marks that differ between two frames, and
 * TakeInWholeMarks widens the result. Answers are by whole tile, so a box can count as touched
 * though no added box overlaps it.
 */
#include "engine/graphics/detail/damage.h"

#include <algorithm>
#include <cstddef>

namespace engine::detail {

void Damage::Reset(int width, int height) {
  width_ = std::max(0, width), height_ = std::max(0, height);
  // Rounded up, so a partial tile at the edge counts: 100 pixels make 4 columns, the last reaching
  // past the frame until RectsWithin cuts it.
  columns_ = (width_ + kTile - 1) / kTile, rows_ = (height_ + kTile - 1) / kTile;
  tiles_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
  damaged_ = 0;
  rects_.clear();
  rectsKnown_ = true;
}

bool Damage::TilesOf(const SDL_Rect& box, int& c0, int& r0, int& c1, int& r1) const {
  if (box.w <= 0 || box.h <= 0) return false;
  // The first tile is rounded down and the end rounded up: x = 40, w = 30 gives columns 1 up to
  // but not including 3.
  c0 = std::max(0, box.x / kTile), r0 = std::max(0, box.y / kTile);
  c1 = std::min(columns_, (box.x + box.w + kTile - 1) / kTile);
  r1 = std::min(rows_, (box.y + box.h + kTile - 1) / kTile);
  return c0 < c1 && r0 < r1 && box.x + box.w > 0 && box.y + box.h > 0;
}

void Damage::Add(const SDL_Rect& box) {
  int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
  if (!TilesOf(box, c0, r0, c1, r1)) return;
  for (int r = r0; r < r1; ++r) {
    std::uint8_t* row = tiles_.data() + static_cast<std::ptrdiff_t>(r) * columns_;
    for (int c = c0; c < c1; ++c) {
      // Counting a tile only once keeps Share and Empty right without a scan, and leaves the
      // cached rectangles valid when nothing new is damaged.
      if (row[c]) continue;
      row[c] = 1;
      ++damaged_;
      rectsKnown_ = false;
    }
  }
}

bool Damage::Touches(const SDL_Rect& box) const {
  int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
  if (damaged_ == 0 || !TilesOf(box, c0, r0, c1, r1)) return false;
  for (int r = r0; r < r1; ++r) {
    const std::uint8_t* row = tiles_.data() + static_cast<std::ptrdiff_t>(r) * columns_;
    if (std::find(row + c0, row + c1, 1) != row + c1) return true;
  }
  return false;
}

bool Damage::Holds(const SDL_Rect& box) const {
  int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
  // A box with no tiles on the frame has nothing left to add, so it counts as held.
  if (!TilesOf(box, c0, r0, c1, r1)) return true;
  for (int r = r0; r < r1; ++r) {
    const std::uint8_t* row = tiles_.data() + static_cast<std::ptrdiff_t>(r) * columns_;
    if (std::find(row + c0, row + c1, 0) != row + c1) return false;
  }
  return true;
}

double Damage::Share() const {
  return tiles_.empty() ? 0.0 : static_cast<double>(damaged_) / static_cast<double>(tiles_.size());
}

const std::vector<SDL_Rect>& Damage::Rects() {
  if (rectsKnown_) return rects_;
  rectsKnown_ = true;
  RectsWithin({0, 0, width_, height_}, rects_);
  // This is the member itself: the first call after a later Add or Reset changes its contents.
  return rects_;
}

void Damage::RectsWithin(const SDL_Rect& box, std::vector<SDL_Rect>& rects) const {
  rects.clear();
  int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
  if (damaged_ == 0 || !TilesOf(box, c0, r0, c1, r1)) return;
  const int left = std::max(box.x, 0), right = std::min(box.x + box.w, width_);
  const int top = std::max(box.y, 0), bottom = std::min(box.y + box.h, height_);
  // The rectangles still growing down, by their index in `rects`.
  std::vector<std::size_t> open, stillOpen;
  for (int r = r0; r < r1; ++r) {
    const std::uint8_t* row = tiles_.data() + static_cast<std::ptrdiff_t>(r) * columns_;
    stillOpen.clear();
    const int y = std::max(top, r * kTile), h = std::min(bottom, (r + 1) * kTile) - y;
    for (int c = c0; c < c1;) {
      if (!row[c]) {
        ++c;
        continue;
      }
      const int from = c;
      while (c < c1 && row[c]) ++c;
      const int x = std::max(left, from * kTile), w = std::min(right, c * kTile) - x;
      // Indices are kept because push_back may move the rectangles. Only a run of the same left
      // edge and width continues one: columns 1 to 2 in two rows give one rectangle 64 high, while
      // columns 1 to 3 below start another.
      const auto above = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
        return rects[i].x == x && rects[i].w == w && rects[i].y + rects[i].h == y;
      });
      if (above != open.end()) {
        rects[*above].h += h;
        stillOpen.push_back(*above);
      } else {
        rects.push_back({x, y, w, h});
        stillOpen.push_back(rects.size() - 1);
      }
    }
    // A rectangle not continued in this row drops out here, so a gap ends it.
    open.swap(stillOpen);
  }
}

void AddDifferences(std::span<const Mark> shown, std::span<const Mark> now, Damage& damage) {
  if (shown.size() == now.size()) {
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (shown[i] == now[i]) continue;
      // Both boxes are needed: the old place is to be uncovered, the new one drawn.
      damage.Add(shown[i].box);
      damage.Add(now[i].box);
    }
    return;
  }
  // What lies between the parts that match from the start and from the end differs.
  const std::size_t both = std::min(shown.size(), now.size());
  // From A B C to A X B C, head is 1 and tail 2, so only X is damaged. Stopping tail at `both -
  // head` keeps a mark from being matched twice.
  std::size_t head = 0, tail = 0;
  while (head < both && shown[head] == now[head]) ++head;
  while (tail < both - head && shown[shown.size() - 1 - tail] == now[now.size() - 1 - tail]) ++tail;
  for (std::size_t i = head; i < shown.size() - tail; ++i) damage.Add(shown[i].box);
  for (std::size_t i = head; i < now.size() - tail; ++i) damage.Add(now[i].box);
}

void TakeInWholeMarks(std::span<const Mark> now, Damage& damage) {
  if (damage.Empty()) return;
  // A box added late may touch a mark already passed, hence another round. It ends because each
  // Add here damages at least one new tile.
  for (bool grew = true; grew;) {
    grew = false;
    for (const Mark& mark : now) {
      if (mark.cut || !damage.Touches(mark.box) || damage.Holds(mark.box)) continue;
      damage.Add(mark.box);
      grew = true;
    }
  }
}

}  // namespace engine::detail
