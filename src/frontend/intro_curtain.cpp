/*
 * Plays an opening sequence as nested routines: a wait, three lines fading in and out, then the
 * black background fading away. The tweens change only the alpha floats kept here, which the draw
 * methods turn into colours. The sequence ends either in LiftCurtain or early in Lift, and both
 * hide the node and call curtainLifted. One of the two SetInitial calls has to start it; until
 * then the curtain stays black.
 */
#include "frontend/intro_curtain.h"

#include <algorithm>

#include "engine/time/scheduler.h"
#include "engine/time/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/text.h"
#include "screen/kit/palette.h"
#include "texts/intro/intro_lines.h"

namespace {

constexpr float kLineWidth = 1200;

// Guards the cast below; outside 0..2 the lines stay empty, but the waits and fades run all the
// same.
bool IsLanguage(int language) { return language >= 0 && language <= 2; }
Language AsLanguage(int language) { return static_cast<Language>(language); }

}  // namespace

IntroCurtain::IntroCurtain(engine::Scheduler& routines, engine::Tweens& tweens, IntroHooks hooks)
    : routines_(routines), tweens_(tweens), hooks_(std::move(hooks)) {
  SetAnchor(ui::Anchor::Fill);
  SetBlocksPointer(true);
  auto& column = Add<ui::Column>("lines", 24, ui::Cross::Center);
  column.SetAnchor(ui::Anchor::Center);
  for (int i = 0; i < 3; ++i) {
    auto& line =
        column.Add<ui::Label>("line" + std::to_string(i), "", kit::Title(kit::colour::kText, kit::kBigText));
    line.SetWrap(true);
    line.SetMaxWidth(kLineWidth);
    lines_[static_cast<std::size_t>(i)] = &line;
  }
}

IntroCurtain::~IntroCurtain() {
  // The routines hold `this` and the tweens write into its floats, so both have to stop before the
  // members go.
  routines_.StopOwner(this);
  for (float& alpha : lineAlpha_) tweens_.Cancel(&alpha);
  tweens_.Cancel(&curtainAlpha_);
}

void IntroCurtain::SetInitialBlackFade(int language) {
  routines_.Start(this, "FirstTimeIntro", FirstTimeIntro(language));
}

void IntroCurtain::SetInitialNotFirstTimeBlackFade(int language, int turnCounter, bool hasCamp) {
  routines_.Start(this, "NotFirstTimeIntro", NotFirstTimeIntro(language, turnCounter, hasCamp));
}

void IntroCurtain::Lift() {
  if (!IsVisible()) return;
  // Stopping the routine first keeps LiftCurtain from calling curtainLifted a second time.
  routines_.StopOwner(this);
  for (float& alpha : lineAlpha_) tweens_.Cancel(&alpha);
  tweens_.Cancel(&curtainAlpha_);
  curtainAlpha_ = 0;
  SetVisible(false);
  if (hooks_.curtainLifted) hooks_.curtainLifted();
}

engine::Routine IntroCurtain::FirstTimeIntro(int language) {
  if (IsLanguage(language)) {
    const Language l = AsLanguage(language);
    lines_[0]->SetText(intro_text::kNewLine0.In(l));
    lines_[1]->SetText(intro_text::kNewLine1.In(l));
    lines_[2]->SetText(intro_text::kNewLine2.In(l));
  }
  co_await engine::WaitRealSeconds{engine::Seconds{kFirstWait}};
  co_await ShowLines();
  co_await LiftCurtain();
}

engine::Routine IntroCurtain::NotFirstTimeIntro(int language, int turnCounter, bool hasCamp) {
  // Whole days only: turn 47 is still day 0, and turn 100 is day 2.
  const int day = turnCounter / 48;
  if (hooks_.refreshTurnCounter) hooks_.refreshTurnCounter(turnCounter);
  if (IsLanguage(language)) {
    const Language l = AsLanguage(language);
    lines_[0]->SetText(std::string(intro_text::kDayPrefix.In(l)) + std::to_string(day) + " ...");
    lines_[1]->SetText((hasCamp ? intro_text::kCampLine1 : intro_text::kNoCampLine1).In(l));
    lines_[2]->SetText((hasCamp ? intro_text::kCampLine2 : intro_text::kNoCampLine2).In(l));
  }
  co_await engine::WaitRealSeconds{engine::Seconds{kFirstWait}};
  co_await ShowLines();
  if (hooks_.refreshTurnCounter) hooks_.refreshTurnCounter(turnCounter);
  co_await LiftCurtain();
}

engine::Routine IntroCurtain::ShowLines() {
  // The alpha's address is also the key by which IsTweening and Cancel find its tween. The lines
  // begin to show 4 s apart, at 0, 4 and 8 s, and they all stay until 12 s.
  for (float& alpha : lineAlpha_) {
    tweens_.To(&alpha, &alpha, 1.0f, engine::Seconds{kFade});
    co_await engine::WaitRealSeconds{engine::Seconds{kLineWait}};
  }
  for (float& alpha : lineAlpha_) tweens_.To(&alpha, &alpha, 0.0f, engine::Seconds{kFade});
}

engine::Routine IntroCurtain::LiftCurtain() {
  // The three lines begin to fade out together and for equally long, so watching the last one is
  // enough.
  co_await engine::WaitUntil{[this] { return !tweens_.IsTweening(&lineAlpha_[2]); }};
  Find("lines")->SetVisible(false);
  tweens_.To(&curtainAlpha_, &curtainAlpha_, 0.0f, engine::Seconds{kFade});
  co_await engine::WaitUntil{[this] { return !tweens_.IsTweening(&curtainAlpha_); }};
  SetVisible(false);
  if (hooks_.curtainLifted) hooks_.curtainLifted();
}

void IntroCurtain::DrawContent(engine::Painter& painter) {
  painter.FillRect(Bounds(), engine::Color{0, 0, 0, std::clamp(curtainAlpha_, 0.0f, 1.0f)});
}

void IntroCurtain::DrawChildren(engine::Painter& painter) {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // Set before the children are drawn, so that each line shows its present alpha.
    lines_[i]->SetColor(kit::colour::kText.WithAlpha(std::clamp(lineAlpha_[i], 0.0f, 1.0f)));
  }
  ui::Node::DrawChildren(painter);
}
