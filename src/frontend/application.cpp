#include "frontend/application.h"

#include "engine/app/assets.h"
#include "engine/app/platform_log.h"
#include "engine/app/user_folder.h"
#include "engine/log/log.h"
#include "frontend/screens.h"
#include "save/settings_tags.h"
#include "screen/kit/palette.h"
#include "screen/options/display_settings.h"

namespace {

std::filesystem::path DataFolderFor(const ApplicationOptions& options) {
  if (!options.dataFolder.empty()) return options.dataFolder;
  std::filesystem::path folder = engine::UserDataFolder("Stragglers", "Stragglers");
  return folder.empty() ? std::filesystem::path("stragglers-data") : folder;
}

// The window opens as the stored choice will have it, so that it does not jump at the first
// frame; a first run opens in full screen. The loading screen then applies the choices.
engine::AppOptions WindowFor(const ApplicationOptions& options, const SettingsStore& settings) {
  engine::AppOptions app;
  app.headless = options.headless;
  app.window = options.window;
  app.renderer = options.renderer;
  if (options.headless) return app;
  app.fullScreen = settings.LoadBool(settings_tag::isFullScreen).value_or(true);
  app.vsync = settings.LoadBool(settings_tag::isVSync).value_or(false);
  if (const auto choice = settings.LoadInt(settings_tag::currentResolution)) {
    if (const auto size = ResolutionFor(*choice)) app.window = *size;
  }
  return app;
}

}  // namespace

Application::Application(ApplicationOptions options)
    : dataFolder(DataFolderFor(options)),
      store(dataFolder),
      texts(engine::FindAssetsFolder() / "text"),
      app(WindowFor(options, settingsStore)),
      systemLanguage_(std::move(options.systemLanguage)) {
  engine::log::SetFile(dataFolder / "log.txt");
  engine::SetPlatformLogSink([](bool fault, std::string_view message) {
    engine::log::Write(fault ? engine::log::Level::Error : engine::log::Level::Info, message);
  });
  seed = options.seed ? *options.seed : engine::SystemSeed();
  random.Seed(seed);
  app.SetBackground(kit::colour::kInk);
  app.SetHooks({
      .frame =
          [this](double seconds) {
            clock.Advance(engine::Seconds{seconds});
            // Tweens first, so that a routine waiting for a fade goes on in the frame it ends.
            tweens.Update();
            routines.Update();
            store.Update(clock.RealNow());
          },
      // Only the current screen uses the routines and tweens, so its leaving ends all of them.
      .screenEnded =
          [this](engine::Screen&) {
            routines.StopAll();
            tweens.CancelAll();
          },
  });
}

Application::~Application() {
  engine::SetPlatformLogSink(nullptr);
  engine::log::SetFile({});
}

void Application::Start() {
  RegisterScreens(*this);
  app.LoadScreen(kLoadingScreen);
}

int Application::Run() {
  Start();
  return app.Run();
}

std::string Application::SystemLanguage() const {
  return systemLanguage_.empty() ? app.SystemLanguage() : systemLanguage_;
}
