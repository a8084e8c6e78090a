// The full-screen cover of the endings and of the lost game: which ending it shows, how far its
// fades have come and which of its buttons are up.
#pragma once

enum class EndingShown : int { None = 0, Plane = 1, Chopper = 2 };

// An alpha easing from one value to another over a span of real time.
struct Fade {
  float from = 0;
  float to = 0;
  double startedAt = 0;  // real-clock seconds
  double seconds = 0;

  float Alpha(double now) const {
    if (seconds <= 0 || now >= startedAt + seconds) return to;
    if (now <= startedAt) return from;
    const double t = (now - startedAt) / seconds;
    return static_cast<float>(from + (to - from) * t);
  }
};

struct EndingScreen {
  bool isFaderShown = false;
  Fade fader;
  EndingShown picture = EndingShown::None;  // the ending on the cover; playing on reads it back
  Fade pictureAlpha;
  bool isTextShown = false;
  Fade text;
  bool areButtonsShown = false;
  bool isLoseShown = false;  // the lose text
  Fade loseText;
  bool areLoseButtonsShown = false;
  bool isVipLoss = false;  // the lose text names the V.I.P.
};

// The countdown shared by the refuelling and the wait for the chopper.
struct RefuelPanel {
  bool isShown = false;
  bool isChopperWait = false;  // the label and colour of the countdown started or resumed last
  float fill = 0;              // 0..1
};
