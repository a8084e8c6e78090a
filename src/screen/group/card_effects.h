// The short animations over a member card: the speech bubble above it, the status mark after an
// attack, the morale arrow, the health glow and the floating damage numbers. Each is drawn from
// the game time at which it began, and is hidden once it has run.
#pragma once

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "engine/ui/node.h"

struct SpeechBubble;

namespace card_effect {
inline constexpr double kMarkSeconds = 1.5;   // the status mark grows and fades
inline constexpr double kArrowSeconds = 1.6;  // the morale arrow and the health glow move
inline constexpr double kFadeDelay = 0.8;     // and fade in the second half
inline constexpr double kHitSeconds = 1.0;    // a damage number rises
inline constexpr double kHitFadeDelay = 0.5;  // and fades in its second half
inline constexpr int kHitNumbers = 3;         // damage numbers a card can float at once
}  // namespace card_effect

enum class StatusMark { Afraid, Scared, Encouraged, Confident, TextOnly };

class CardEffects final : public ui::Node {
 public:
  CardEffects();

  // The game time now; what has run its course is hidden.
  void Update(double now);
  // The speech bubble of this card, none for a card that has never spoken.
  void SetSpeech(const SpeechBubble* bubble) { speech_ = bubble; }

  // The fear or courage mark, started again from its beginning.
  void MoodAnimation(StatusMark mark, std::string_view text);
  // "No Attack" or "Blinded" without a picture; a mark already running only takes the new text.
  void NoAttackAnimation(std::string_view text);
  void SetMoraleDisplay(bool rising);
  void SetHealthEffectDisplay();
  // The first free damage number shows the damage; none is free while all of them float.
  void SetHitValuesAnimation(int damage);

  bool IsMarkShown() const { return mark_.shown; }
  const std::string& MarkText() const { return mark_.text; }
  StatusMark MarkPicture() const { return mark_.picture; }
  bool IsArrowShown() const { return arrow_.shown; }
  bool IsArrowRising() const { return arrow_.rising; }
  bool IsGlowShown() const { return glow_.shown; }
  bool IsHitShown(int damage) const {
    for (const Hit& hit : listOfHits_) {
      if (hit.shown && hit.hitPointToTake == damage) return true;
    }
    return false;
  }
  bool IsSpeechShown() const;

 protected:
  void DrawContent(ui::Painter& painter) override;

 private:
  struct Mark {
    bool shown = false;
    bool withPicture = false;
    StatusMark picture = StatusMark::TextOnly;
    std::string text;
    double start = 0;
  };
  struct Moving {
    bool shown = false;
    bool rising = false;
    double start = 0;
  };
  struct Hit {
    bool shown = false;
    int hitPointToTake = 0;  // the damage shown
    ui::Vec2 at{};
    double start = 0;
  };

  void DrawSpeech(ui::Painter& painter);
  void DrawMark(ui::Painter& painter);
  void DrawArrow(ui::Painter& painter);
  void DrawGlow(ui::Painter& painter);
  void DrawHits(ui::Painter& painter);

  double now_ = 0;
  const SpeechBubble* speech_ = nullptr;
  Mark mark_;
  Moving arrow_;
  Moving glow_;
  std::array<Hit, card_effect::kHitNumbers> listOfHits_{};
  std::minstd_rand random_{7};
};
