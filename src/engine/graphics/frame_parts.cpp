// Drawing an idle frame only where it differs from the one on the screen (see Damage): the marks
// each frame leaves, the plan a probe's marks make for the frame after it, and the still part of
// the frame kept to start from.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/graphics/detail/renderer_state.h"
#include "engine/graphics/renderer.h"

namespace engine {
namespace detail {

void RendererState::NoteMark(std::uint64_t hash, SDL_Rect box, bool cut) {
  Digest(&hash, sizeof hash);
  if (box.w <= 0 || box.h <= 0) {
    // It shows nowhere on the frame.
    lastMark = kNoMark;
    skipping = inPart;
    return;
  }
  lastMark = marked.marks.size();
  marked.marks.push_back({.hash = hash, .box = box, .cut = cut});
  skipping = inPart && !damage.Touches(box);
}

void RendererState::MarkCut() {
  if (lastMark < marked.marks.size()) marked.marks[lastMark].cut = true;
}

bool RendererState::ClipToDamage(std::size_t i, const SDL_Rect* clip) {
  SDL_Rect r = damage.Rects()[i];
  if (clip && !SDL_IntersectRect(&r, clip, &r)) return false;
  SDL_RenderSetClipRect(sdl, &r);
  return true;
}

bool RendererState::BeginMarks(Color background) {
  marked.marks.clear();
  marked.base = {.pixelsPerUnit = pixelsPerUnit,
                 .background = background,
                 .width = screenWidth,
                 .height = screenHeight,
                 .surface = frameSurface ? frameSurface() : nullptr};
  marked.stillEnd = kNoMark;
  lastMark = kNoMark;
  skipping = false;
  inPart = keepStill = stillInPart = false;
  return std::exchange(partWanted, false);
}

// Beyond this share of the frame, drawing it all costs no more.
constexpr double kMostDamage = 0.75;

// How a frame that may be drawn in part is drawn, from the marks of its probe: where it has a
// still part and the one kept is of the same frame, that part within where it changed, and what
// lies over it within where either changed; else within where the frame changed, or whole (when
// it is to keep its still part, or changed nearly everywhere).
void RendererState::PlanPartialFrame() {
  const auto& now = probed.marks;
  const std::size_t end = probed.stillEnd;
  damage.Reset(screenWidth, screenHeight);
  if (end != kNoMark && end <= now.size()) {
    if (still.known && still.base == marked.base) {
      const std::span<const Mark> below(now.data(), end), over(now.data() + end, now.size() - end);
      AddDifferences(still.marks, below, damage);
      TakeInWholeMarks(below, damage);
      if (damage.Share() <= kMostDamage) {
        overStill.Reset(screenWidth, screenHeight);
        const std::size_t shownEnd = shown.stillEnd;
        if (shownEnd == kNoMark) {
          overStill.Add({0, 0, screenWidth, screenHeight});
        } else {
          AddDifferences(std::span<const Mark>(shown.marks).subspan(shownEnd), over, overStill);
        }
        for (const SDL_Rect& r : damage.Rects()) overStill.Add(r);
        TakeInWholeMarks(over, overStill);
        inPart = stillInPart = true;
        return;
      }
      damage.Reset(screenWidth, screenHeight);
    }
    keepStill = true;
    return;
  }
  AddDifferences(shown.marks, now, damage);
  TakeInWholeMarks(now, damage);
  inPart = damage.Share() <= kMostDamage;
}

void RendererState::ClearFrame(bool partWanted) {
  if (partWanted && rasterising && shown.known && probed.known && shown.base == marked.base &&
      probed.base == marked.base && WritableFrame()) {
    PlanPartialFrame();
  }
  if (!inPart) {
    SDL_RenderClear(sdl);
    return;
  }
  const auto& parts = damage.Rects();
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
  if (!parts.empty()) SDL_RenderFillRects(sdl, parts.data(), static_cast<int>(parts.size()));
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
}

void RendererState::EndMarks() {
  if (probing) {
    std::swap(probed.marks, marked.marks);
    probed.base = marked.base;
    probed.stillEnd = marked.stillEnd;
    probed.known = true;
  } else if (rasterising) {
    // A frame drawn in part that came out other than its probe is drawn whole next.
    const bool sound = !inPart || (marked.marks == probed.marks && marked.stillEnd == probed.stillEnd);
    if (!sound || (keepStill && marked.stillEnd == kNoMark)) still.known = false;
    wholeFrameDue = wholeFrameDue || !sound;
    std::swap(shown.marks, marked.marks);
    shown.base = marked.base;
    shown.stillEnd = marked.stillEnd;
    shown.known = sound;
    shareDrawn = inPart ? damage.Share() : 1;
  }
  inPart = stillInPart = keepStill = false;
  skipping = false;
}

void RendererState::CopyStill(bool toFrame, bool everywhere) {
  SDL_Surface* frame = WritableFrame();
  if (!frame ||
      still.pixels.size() != static_cast<std::size_t>(screenWidth) * static_cast<std::size_t>(screenHeight))
    return;
  auto* pixels = static_cast<std::uint32_t*>(frame->pixels);
  const int pitch = frame->pitch / 4;
  const auto copy = [&](const SDL_Rect& r) {
    for (int y = r.y; y < r.y + r.h; ++y) {
      std::uint32_t* inFrame = pixels + static_cast<std::ptrdiff_t>(y) * pitch + r.x;
      std::uint32_t* kept = still.pixels.data() + static_cast<std::ptrdiff_t>(y) * screenWidth + r.x;
      std::copy_n(toFrame ? kept : inFrame, r.w, toFrame ? inFrame : kept);
    }
  };
  if (everywhere) {
    copy({0, 0, screenWidth, screenHeight});
  } else {
    for (const SDL_Rect& r : damage.Rects()) copy(r);
  }
}

}  // namespace detail

void Renderer::EndStillPart() {
  auto& s = *state_;
  if (s.preparing || !s.Digesting() || s.marked.stillEnd != detail::RendererState::kNoMark) return;
  s.marked.stillEnd = s.marked.marks.size();
  if (s.probing || !s.rasterising) return;
  if (!(s.keepStill || s.stillInPart)) {
    // Drawn whole and not kept, the still part on the screen may be another than the one kept.
    s.still.known = false;
    return;
  }
  s.Flush();
  if (!s.WritableFrame()) {
    // Not to be had after all: the next frame is drawn whole.
    s.still.known = false;
    s.wholeFrameDue = true;
    return;
  }
  s.still.usedAt = s.frame;
  if (s.keepStill) {
    s.still.pixels.resize(static_cast<std::size_t>(s.screenWidth) * static_cast<std::size_t>(s.screenHeight));
    s.CopyStill(false, true);
  } else {
    // The still part drawn again where it changed is kept there, and what lies over it starts
    // from it wherever that changed.
    s.CopyStill(false, false);
    std::swap(s.damage, s.overStill);
    s.CopyStill(true, false);
  }
  s.still.marks.assign(s.marked.marks.begin(), s.marked.marks.end());
  s.still.base = s.marked.base;
  s.still.known = true;
}

void Renderer::DrawNextInPart() { state_->partWanted = true; }

bool Renderer::DrawsInPart() const {
  const auto& s = *state_;
  return s.softwareRenderer && s.rasterising && s.frameSurface && s.frameSurfaceShows != false;
}

bool Renderer::TakeWholeFrameDue() { return std::exchange(state_->wholeFrameDue, false); }

double Renderer::ShareDrawnLast() const { return state_->shareDrawn; }

}  // namespace engine
