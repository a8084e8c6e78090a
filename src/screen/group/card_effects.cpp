/*
 * Draws the passing marks over one member card from elapsed time. The setters only record what to
 * show and stamp it with now_, Update moves now_ on and hides what has run out, and the drawing
 * code works out place, size and opacity afresh from now_ and the start. So Update has to run
 * before a setter for a true start, and again and again for anything to move. Speech differs: its
 * text, visibility and fading are read from a bubble this class only points to, which must stay
 * alive while it is set.
 */
#include "screen/group/card_effects.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/card_speech.h"
#include "screen/kit/palette.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
namespace fx = card_effect;

constexpr Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

constexpr Color kCourage = Rgb(255, 176, 0);
constexpr Color kRising = Rgb(102, 174, 42);
constexpr Color kFalling = Rgb(174, 42, 42);
constexpr Color kHealthRed = Rgb(195, 0, 0);
constexpr Color kHitRed{1, 0, 0, 1};
constexpr Color kBubble{0.97f, 0.95f, 0.89f, 1};

constexpr float kMarkSide = 64;
constexpr float kArrowSide = 44;
constexpr float kGlowSide = 112;
constexpr float kGlowTravel = 30;
constexpr float kHitTravel = 32;
constexpr float kBubbleWidth = 176;  // wider than the card, over the map above it
constexpr float kBubblePad = 10;
constexpr float kTail = 12;

// Clamped, so an animation holds its first pose before its start and its last one after its end.
// The length must not be zero.
float Share(double elapsed, double length) {
  return static_cast<float>(std::clamp(elapsed / length, 0.0, 1.0));
}

// Full until the delay, then down to nothing by the end.
float LateFade(double elapsed, double delay, double end) { return 1 - Share(elapsed - delay, end - delay); }

std::string_view PictureOf(StatusMark mark) {
  switch (mark) {
    case StatusMark::Afraid: return "perks/afraid";
    case StatusMark::Scared: return "perks/scared";
    case StatusMark::Encouraged: return "perks/encouraged";
    case StatusMark::Confident: return "perks/confident";
    // A text-only mark has no picture and gets an empty name; DrawMark asks for a picture only
    // when withPicture is set.
    case StatusMark::TextOnly: break;
  }
  return {};
}

// Light text on the busy portrait keeps an ink shadow under it.
void ShadowedText(ui::Painter& painter, const std::string& text, Rect where, engine::TextStyle style) {
  // The shadow takes 85% of the text's own opacity, so the two fade out together.
  const Color colour = style.color;
  style.color = kit::colour::kInk.WithAlpha(colour.a * 0.85f);
  painter.Text({{text}}, {where.x + 2, where.y + 2, where.w, where.h}, style);
  style.color = colour;
  painter.Text({{text}}, where, style);
}

}  // namespace

CardEffects::CardEffects() { SetAnchor(ui::Anchor::Fill); }

void CardEffects::Update(double now) {
  now_ = now;
  if (mark_.shown && now - mark_.start >= fx::kMarkSeconds) mark_.shown = false;
  if (arrow_.shown && now - arrow_.start >= fx::kArrowSeconds) arrow_.shown = false;
  if (glow_.shown && now - glow_.start >= fx::kArrowSeconds) glow_.shown = false;
  for (Hit& hit : listOfHits_) {
    // Clearing the flag also frees the slot for the next damage number.
    if (hit.shown && now - hit.start >= fx::kHitSeconds) hit.shown = false;
  }
}

void CardEffects::MoodAnimation(StatusMark mark, std::string_view text) {
  mark_ = {.shown = true, .withPicture = true, .picture = mark, .text = std::string(text), .start = now_};
}

void CardEffects::NoAttackAnimation(std::string_view text) {
  mark_.withPicture = false;
  mark_.picture = StatusMark::TextOnly;
  mark_.text = std::string(text);
  // The start is left alone here: a mood mark one second into its run loses its picture, shows the
  // new text and still ends half a second later.
  if (mark_.shown) return;
  mark_.shown = true;
  mark_.start = now_;
}

void CardEffects::SetMoraleDisplay(bool rising) { arrow_ = {.shown = true, .rising = rising, .start = now_}; }

void CardEffects::SetHealthEffectDisplay() { glow_ = {.shown = true, .rising = true, .start = now_}; }

void CardEffects::SetHitValuesAnimation(int damage) {
  for (Hit& hit : listOfHits_) {
    if (hit.shown) continue;
    // A random offset keeps numbers that float together from covering each other. Scaled by 1.5,
    // it runs from 31.5 left to 30 right of the card's centre, and from 1.5 to 31.5 below it.
    std::uniform_int_distribution<int> across(-21, 20);
    std::uniform_int_distribution<int> down(1, 21);
    hit = {.shown = true,
           .hitPointToTake = damage,
           .at = {static_cast<float>(across(random_)) * 1.5f, static_cast<float>(down(random_)) * 1.5f},
           .start = now_};
    // One call takes one slot; without this return, the same damage would fill every free one.
    return;
  }
}

bool CardEffects::IsSpeechShown() const { return speech_ && speech_->isShown; }

// Later calls paint over earlier ones, so the glow lies at the back and the speech on top.
void CardEffects::DrawContent(ui::Painter& painter) {
  DrawGlow(painter);
  DrawArrow(painter);
  DrawMark(painter);
  DrawHits(painter);
  DrawSpeech(painter);
}

void CardEffects::DrawMark(ui::Painter& painter) {
  if (!mark_.shown) return;
  const double t = now_ - mark_.start;
  const float share = Share(t, fx::kMarkSeconds);
  const float scale = 1 + 0.5f * share;  // grows to half as large again
  const float alpha = 1 - share;
  const Vec2 c = Bounds().Center();
  if (mark_.withPicture) {
    const float side = kMarkSide * scale;
    const bool courage = mark_.picture == StatusMark::Encouraged || mark_.picture == StatusMark::Confident;
    const Color tint = (courage ? kCourage : Color{}).WithAlpha(alpha);
    // The offsets grow with the scale, so picture and text keep their spacing: at scale 1 the
    // picture ends 16 below the centre and the text box starts at 18, at 1.5 they stand at 24 and
    // 27.
    painter.Image(PictureOf(mark_.picture), {c.x - side / 2, c.y - side / 2 - 16 * scale, side, side},
                  {.tint = tint});
  }
  // Laid out once at the size it grows to, and drawn smaller until then.
  constexpr float kGrowth = 1.5f;
  engine::TextStyle style = kit::Title(kit::colour::kText.WithAlpha(alpha), 30 * kGrowth);
  // The text is laid out at size 45, so this runs from two thirds, which looks like size 30, up to
  // 1.
  style.magnify = scale / kGrowth;
  style.align = engine::Align::Center;
  const float y = mark_.withPicture ? c.y + 18 * scale : c.y - 18 * scale;
  ShadowedText(painter, mark_.text, {c.x - 100, y, 200, 40 * scale}, style);
}

void CardEffects::DrawArrow(ui::Painter& painter) {
  if (!arrow_.shown) return;
  const double t = now_ - arrow_.start;
  const float move = Share(t, fx::kArrowSeconds);
  // Opaque for 0.8 seconds, half gone at 1.2 and invisible at 1.6, just when Update hides it.
  const float alpha = LateFade(t, fx::kFadeDelay, fx::kArrowSeconds);
  const Rect b = Bounds();
  // Offsets from the card's centre, with y growing downwards: a rising arrow goes from 10 below to
  // 40 above and is 15 above halfway through; a falling one takes the same path back.
  const float from = arrow_.rising ? 10 : -40, to = arrow_.rising ? -40 : 10;
  const float y = b.Center().y + from + (to - from) * move - kArrowSide / 2;
  painter.Image(arrow_.rising ? "card_marks/morale_rising" : "card_marks/morale_falling",
                {b.x + 6, y, kArrowSide, kArrowSide},
                {.tint = (arrow_.rising ? kRising : kFalling).WithAlpha(alpha)});
}

void CardEffects::DrawGlow(ui::Painter& painter) {
  if (!glow_.shown) return;
  const double t = now_ - glow_.start;
  const float alpha = LateFade(t, fx::kFadeDelay, fx::kArrowSeconds);
  const Vec2 c = Bounds().Center();
  const float y = c.y - kGlowTravel * Share(t, fx::kArrowSeconds);
  painter.Image("card_marks/health_glow", {c.x - kGlowSide / 2, y - kGlowSide / 2, kGlowSide, kGlowSide},
                {.tint = kHealthRed.WithAlpha(alpha)});
}

void CardEffects::DrawHits(ui::Painter& painter) {
  const Vec2 c = Bounds().Center();
  for (const Hit& hit : listOfHits_) {
    if (!hit.shown) continue;
    const double t = now_ - hit.start;
    const float alpha = LateFade(t, fx::kHitFadeDelay, fx::kHitSeconds);
    // A number that starts 15 below the centre is 1 above it after half a second, when it begins
    // to fade.
    const float y = c.y + hit.at.y - kHitTravel * Share(t, fx::kHitSeconds);
    engine::TextStyle style = kit::Title(kHitRed.WithAlpha(alpha), 40);
    style.align = engine::Align::Center;
    ShadowedText(painter, "-" + std::to_string(hit.hitPointToTake), {c.x + hit.at.x - 50, y - 20, 100, 44},
                 style);
  }
}

void CardEffects::DrawSpeech(ui::Painter& painter) {
  // IsSpeechShown also rules out a null bubble, so it must be tested before the text is read.
  if (!IsSpeechShown() || speech_->text.empty()) return;
  const auto alpha = static_cast<float>(speech_->Alpha(now_));
  if (alpha <= 0) return;
  engine::TextStyle style = kit::Body(kit::colour::kInk.WithAlpha(alpha), kit::kSmallText);
  style.align = engine::Align::Center;
  style.wrapWidth = kBubbleWidth - 2 * kBubblePad;
  const std::vector<engine::TextRun> runs{{speech_->text}};
  const engine::TextExtent extent = painter.Measure(runs, style);
  const Rect b = Bounds();
  // A short line gets a narrow bubble: text 60 wide makes it 88, while text 150 wide would need
  // 178 and is held to 176. The extra 8 is slack beside the text.
  const float w = std::min(kBubbleWidth, extent.width + 2 * kBubblePad + 8);
  const float h = extent.height + 2 * kBubblePad;
  const float x = b.Center().x - w / 2;
  // Leaves the tip of the tail 6 above the card's top edge, however tall the text is.
  const float y = b.y - kTail - h - 6;
  const float tipX = b.Center().x - 14;
  // The ink shapes come first and the smaller paper ones over them, which leaves an outline. The
  // paper tail starts inside the bubble to cover the ink line where the two join.
  painter.FillPolygon({{tipX - 8, y + h - 1}, {tipX + 10, y + h - 1}, {tipX - 4, y + h + kTail}},
                      kit::colour::kInk.WithAlpha(alpha));
  painter.FillRect({x - 2, y - 2, w + 4, h + 4}, kit::colour::kInk.WithAlpha(alpha), kit::kRadius + 2);
  painter.FillPolygon({{tipX - 5, y + h - 2}, {tipX + 6, y + h - 2}, {tipX - 3, y + h + kTail - 4}},
                      kBubble.WithAlpha(alpha));
  painter.FillRect({x, y, w, h}, kBubble.WithAlpha(alpha), kit::kRadius);
  painter.Text(runs, {x + kBubblePad, y + kBubblePad, w - 2 * kBubblePad, extent.height}, style);
}
