// The speech bubbles over the member cards of the group panel: which card shows which line and
// since when, and whether a line is running, so that only one is said at a time.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

inline constexpr double kSpeechDelay = 1.0;  // game seconds between the call and the bubble
inline constexpr double kSpeechFade = 0.5;   // the fade in, and again the fade out
inline constexpr double kSpeechHold = 8.0;   // fully shown between the fades

struct SpeechBubble {
  std::string text;
  bool isShown = false;
  double shownAt = 0;  // game seconds when it began to fade in
  int generation = 0;  // the newest line on this card; an older one's end leaves it alone

  // How opaque the bubble is at that game time.
  double Alpha(double now) const {
    if (!isShown) return 0;
    const double t = now - shownAt;
    if (t <= 0) return 0;
    if (t < kSpeechFade) return t / kSpeechFade;
    if (t < kSpeechFade + kSpeechHold) return 1;
    const double out = t - kSpeechFade - kSpeechHold;
    return out < kSpeechFade ? 1 - out / kSpeechFade : 0;
  }
};

struct CardSpeech {
  bool isRunningASpeech = false;      // from a line's start until the end of any bubble
  std::vector<SpeechBubble> bubbles;  // by card index, grown as cards speak

  SpeechBubble& Bubble(int position) {
    const auto at = static_cast<std::size_t>(position);
    if (at >= bubbles.size()) bubbles.resize(at + 1);
    return bubbles[at];
  }
  const SpeechBubble* Find(int position) const {
    const auto at = static_cast<std::size_t>(position);
    return position >= 0 && at < bubbles.size() ? &bubbles[at] : nullptr;
  }
  bool IsThereCardSpeechDisplaying() const {
    for (const SpeechBubble& b : bubbles) {
      if (b.isShown) return true;
    }
    return false;
  }
};
