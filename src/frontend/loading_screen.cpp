/*
 * Builds two pictures with a glow each, applies the stored or device-based display settings, and
 * runs a timed fade sequence that ends in the request for the menu screen. The constructor does
 * the building and the settings, so scale and volume are in place before Enter starts the
 * coroutine. The coroutine leaves the images' tints alone: its tweens move four float members, and
 * Update copies those to the images each frame. The image pointers double as tween keys, for
 * waiting on a fade and for cancelling it.
 */
#include "frontend/loading_screen.h"

#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "frontend/application.h"
#include "frontend/screens.h"
#include "save/settings.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/options/display_settings.h"

namespace {

constexpr ui::Size kLogoSide{420, 420};
constexpr ui::Size kLogoGlow{480, 480};
constexpr float kTitleAspect = 674.0f / 184.0f;
constexpr ui::Size kTitle{640, 640 / kTitleAspect};
constexpr ui::Size kTitleGlow{800, 200};

// A picture over its glow, both centred in a box the size of the glow.
ui::Image& AddGlowing(ui::Node& parent, std::string_view name, std::string_view picture, ui::Size size,
                      ui::Size glowSize, ui::Image*& glow, float aspect) {
  auto& box = parent.Add<ui::Node>(name);
  box.SetMinSize(glowSize);
  // The glow goes in before the picture because the picture has to lie over it.
  glow = &box.Add<ui::Image>("glow", "title/glow", glowSize);
  glow->SetAnchor(ui::Anchor::Fill);
  auto& image = box.Add<ui::Image>("picture", picture, size);
  image.SetAspect(aspect).SetAnchor(ui::Anchor::Center);
  return image;
}

}  // namespace

Loading::Loading(Application& application)
    : UiScreen(application.app),
      application_(application),
      soundIntro_(application.app.Sound().Source("intro_logo")) {
  auto& column = Interface().Top().Add<ui::Column>("loading", 0.0f, ui::Cross::Center);
  column.SetAnchor(ui::Anchor::Center);
  // Each call also sets the matching shadow pointer through its reference parameter, so all four
  // pointers are valid before ShowAlphas uses them.
  circularLogo_ = &AddGlowing(column, "logo", "title/logo", kLogoSide, kLogoGlow, shadowCircular_, 1);
  gameName_ = &AddGlowing(column, "name", "title/stragglers", kTitle, kTitleGlow, shadowName_, kTitleAspect);
  ShowAlphas();
  PrepareTheRun();
}

Loading::~Loading() {
  auto& tweens = application_.tweens;
  // The tweens write into this object's float members, so one still running after destruction
  // would write to freed memory.
  for (const void* key : {static_cast<const void*>(circularLogo_), static_cast<const void*>(shadowCircular_),
                          static_cast<const void*>(shadowName_), static_cast<const void*>(gameName_)}) {
    tweens.Cancel(key);
  }
}

void Loading::PrepareTheRun() {
  auto& app = application_.app;
  app.SetScreenSaverAllowed(false);
  app.SetRunInBackground(false);
  auto& store = application_.settingsStore;
  // A stored scale only has to be applied; without one the device branch chooses a scale and
  // writes it for later runs.
  if (const auto stored = LoadUiScale(store)) {
    application_.settings.uiScale = *stored;
    SetOptionsSettingsVideoAudio();
  } else {
    SetScaleFactorAccordingToDevice();
  }
  // A first run keeps the full screen; a later one opens as the player left the options.
  ReadLoadingScreenSettings(store, application_.settings);
  ApplyDisplaySettings(app, application_.settings);
  // The logo's sound is an effect like any other, heard at the stored effects volume.
  soundIntro_.SetVolume(store.LoadFloat(settings_tag::soundFxVolume).value_or(1.0f));
}

void Loading::SetOptionsSettingsVideoAudio() {
  application_.app.SetInterfaceScale(application_.settings.uiScale);
}

void Loading::SetScaleFactorAccordingToDevice() {
  application_.settings.uiScale = UiScaleForScreenWidth(application_.app.DisplaySize().width);
  SetOptionsSettingsVideoAudio();
  application_.settingsStore.WriteFloat(settings_tag::uiScale, application_.settings.uiScale);
}

void Loading::Enter() { application_.routines.Start(this, "StartLoading", StartLoading()); }

void Loading::Update(double seconds) {
  UiScreen::Update(seconds);
  ShowAlphas();
}

void Loading::ShowAlphas() {
  // Clamps to 0..1 before tinting: 1.2 gives 1 and -0.1 gives 0.
  const auto shade = [](ui::Image* image, float alpha) {
    image->SetTint(engine::Color{1, 1, 1, alpha < 0 ? 0 : alpha > 1 ? 1 : alpha});
  };
  shade(circularLogo_, logoAlpha_);
  shade(shadowCircular_, logoShadowAlpha_);
  shade(shadowName_, nameShadowAlpha_);
  shade(gameName_, nameAlpha_);
}

// Counted from the start, the sound plays at 0.2 s, the logo fades in from 0.4, the glows flash at
// 3.9, the title appears from 4.0, both fade out from 6.5 to 9.5, and the menu is requested at
// about 10.0. The flash and the title's fade-in run beside other waits, so kSequence leaves them
// out.
engine::Routine Loading::StartLoading() {
  auto& tweens = application_.tweens;
  using engine::Seconds;
  co_await engine::WaitSeconds{Seconds{kFirstWait}};
  soundIntro_.Play();
  co_await engine::WaitSeconds{Seconds{kAfterSound}};
  tweens.To(circularLogo_, &logoAlpha_, 1.0f, Seconds{kLogoFadeIn}, {.ease = engine::Ease::InQuart});
  co_await engine::WaitSeconds{Seconds{kLogoFadeIn}};
  const engine::TweenOptions flash{.loop = engine::Loop::PingPong, .loops = 1};
  tweens.To(shadowCircular_, &logoShadowAlpha_, 1.0f, Seconds{kFlash}, flash);
  tweens.To(shadowName_, &nameShadowAlpha_, 1.0f, Seconds{kFlash}, flash);
  co_await engine::WaitSeconds{Seconds{kBeforeTitle}};
  tweens.To(gameName_, &nameAlpha_, 1.0f, Seconds{kTitleFadeIn});
  co_await engine::WaitSeconds{Seconds{kTitleShown}};
  tweens.To(circularLogo_, &logoAlpha_, 0.0f, Seconds{kFadeOut}, {.ease = engine::Ease::InQuart});
  tweens.To(gameName_, &nameAlpha_, 0.0f, Seconds{kFadeOut}, {.ease = engine::Ease::InQuart});
  // Watching the logo alone is enough, because the title's fade-out starts with it and lasts as
  // long.
  co_await engine::WaitUntil{[this] { return !application_.tweens.IsTweening(circularLogo_); }};
  co_await engine::WaitSeconds{Seconds{kBeforeMenu}};
  application_.app.LoadScreen(kMenuScreen);
}
