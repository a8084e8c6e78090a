// The black curtain over the game screen as it opens: three lines of text fade in one after the
// other, then the curtain lifts and the music and the wind begin. A new game tells of the first
// infection; a continued one tells the day and whether the survivors have a camp.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/time/routine.h"
#include "engine/ui/node.h"

namespace engine {
class Scheduler;
class Tweens;
}  // namespace engine
namespace ui {
class Label;
}

// The turn and day labels need no hook for a new game: the heads-up display draws turn 1 and day 0
// from the world from the first frame.
struct IntroHooks {
  std::function<void(int turnCounter)> refreshTurnCounter{};
  // The curtain is gone: the music rotation and the ambient wind start.
  std::function<void()> curtainLifted{};
};

class IntroCurtain : public ui::Node {
 public:
  // The waits, in seconds of real time, and the fades.
  static constexpr double kFirstWait = 2.5, kLineWait = 4.0, kFade = 1.0;

  IntroCurtain(engine::Scheduler& routines, engine::Tweens& tweens, IntroHooks hooks);
  ~IntroCurtain() override;

  // The new game's intro; a language index outside 0..2 writes no text.
  void SetInitialBlackFade(int language);
  // The continued game's intro, at this turn, with or without a camp of the player's.
  void SetInitialNotFirstTimeBlackFade(int language, int turnCounter, bool hasCamp);
  // The intro is skipped: the curtain goes at once, as at the intro's end.
  void Lift();

  ui::Label& Line(int index) { return *lines_[static_cast<std::size_t>(index)]; }
  float LineAlpha(int index) const { return lineAlpha_[static_cast<std::size_t>(index)]; }
  float CurtainAlpha() const { return curtainAlpha_; }

 protected:
  void DrawContent(engine::Painter& painter) override;
  void DrawChildren(engine::Painter& painter) override;

 private:
  engine::Routine FirstTimeIntro(int language);
  engine::Routine NotFirstTimeIntro(int language, int turnCounter, bool hasCamp);
  engine::Routine ShowLines();
  engine::Routine LiftCurtain();

  engine::Scheduler& routines_;
  engine::Tweens& tweens_;
  IntroHooks hooks_;
  std::array<ui::Label*, 3> lines_{};
  std::array<float, 3> lineAlpha_{0, 0, 0};
  float curtainAlpha_ = 1;
};
