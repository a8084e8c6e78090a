// The running game as a whole: the window, the user's data folder and its settings, the texts,
// and the clocks, routines and tweens that the screens use, tied into the app's frames. main()
// makes one and runs it; the test driver makes one without a display.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/app.h"
#include "engine/hex/random.h"
#include "engine/store/store.h"
#include "engine/time/clock.h"
#include "engine/time/scheduler.h"
#include "engine/time/tween.h"
#include "model/settings.h"
#include "save/settings_store.h"
#include "texts/language/localization.h"

struct ApplicationOptions {
  // No window: frames are drawn in memory, at `window`'s size, only when asked, and time passes
  // only through the app's Step.
  bool headless = false;
  engine::PixelSize window{1920, 1080};
  std::filesystem::path dataFolder{};   // empty: the user's data folder
  std::optional<std::uint64_t> seed{};  // none: a new one from the system each run
  std::string systemLanguage{};         // empty: the system's
  std::string renderer{};               // SDL's name of one; empty: the one that suits the machine
};

class Application {
 public:
  explicit Application(ApplicationOptions options = {});
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  bool IsOpen() const { return app.IsOpen(); }
  // Registers every screen and asks for the loading screen, which the next frame shows.
  void Start();
  // The frame loop, until the player quits.
  int Run();
  std::string SystemLanguage() const;

  std::filesystem::path dataFolder;
  engine::Store store;
  SettingsStore settingsStore{store};
  Settings settings;  // the display choices and the scale, as the loading screen found them
  LocalizationManager texts;
  // A text key that the menu shows once when it next opens, as the reason a saved game could not
  // be continued.
  std::string menuNotice;
  engine::Clock clock;
  engine::Scheduler routines{clock};
  engine::Tweens tweens{clock};
  // The run's one seed. The application's own numbers (the survivors offered on the menu) come
  // from `random`, and each game draws the seeds of its dice and of its sounds from it.
  std::uint64_t seed = 0;
  engine::Random random;
  // Last, so that it closes first: its screen leaves while all the above still exists.
  engine::App app;

 private:
  std::string systemLanguage_;
};
