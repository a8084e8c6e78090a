#include "frontend/menu_screen.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "frontend/application.h"
#include "save/settings.h"
#include "texts/language/language.h"

namespace {

constexpr float kBackdropAspect = 1920.0f / 1080.0f;
constexpr float kTitleAspect = 674.0f / 184.0f;
constexpr ui::Size kTitle{720, 720 / kTitleAspect};
constexpr float kTitleTop = 72;

// The largest rectangle of the picture's shape that covers the canvas, centred on it.
engine::Rect Cover(engine::Vec2 canvas, float aspect) {
  const float w = std::max(canvas.x, canvas.y * aspect);
  const float h = w / aspect;
  return {(canvas.x - w) / 2, (canvas.y - h) / 2, w, h};
}

}  // namespace

MainMenu::MainMenu(Application& application)
    : UiScreen(application.app),
      application_(application),
      settings_(::MenuSettings()),
      introMusic_(application.app.Sound().Music("music_menu")) {
  auto& title = Interface().Top().Add<ui::Image>("title", "title/stragglers", kTitle);
  title.SetAspect(kTitleAspect).SetAnchor(ui::Anchor::Top, {0, kTitleTop});
}

MainMenu::~MainMenu() { introMusic_.Stop(); }

void MainMenu::Enter() {
  auto& store = application_.settingsStore;
  settings_.language = ReadLanguage(store, application_.SystemLanguage());
  ReadMenuSettings(store, settings_);
  application_.texts.LoadLocalizedText(LanguageResource(settings_.language));
  introMusic_.SetVolume(settings_.musicFxVolume);
  introMusic_.Play();
}

void MainMenu::DrawBehind(engine::Painter& painter) {
  const engine::Vec2 canvas = GetApp().CanvasSize();
  painter.Image("scenes/menu_backdrop", Cover(canvas, kBackdropAspect));
}

void MainMenu::OnFreeKey(const engine::KeyEvent& event) {
  if (event.down && !event.repeat && event.key == "Escape") GetApp().Quit();
}
