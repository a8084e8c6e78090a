// Plays the real game without a display: the whole application, headless, on a virtual clock,
// with a fixed seed and a data folder of its own that is thrown away afterwards. It finds widgets
// by name and presses, drags and hovers them through the same hit-testing a mouse meets, presses
// keys and cells, reads labels, and draws only when a screenshot is asked for, so that thousands
// of frames take a moment.
//
//   Driver game;                        // the loading screen, first run
//   game.RunUntilScreen("menu", 15);
//   game.Press("newGame");              // a widget path, as ui::Node::Find reads it
//   EXPECT_EQ(game.LabelText("setup/title"), "Difficulty");
//
// A step that cannot be done (no such widget, one hidden or covered) throws DriverError.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/app/app.h"
#include "engine/hex/hex_point.h"

class Application;
class SettingsStore;
namespace kit {
class UiScreen;
}
namespace ui {
class Node;
}

namespace driver {

struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  engine::PixelSize window{1920, 1080};
  std::uint64_t seed = 1;
  std::string systemLanguage = "en";
  // Runs on the settings of the fresh data folder before the first screen, as a stored earlier run.
  std::function<void(SettingsStore&)> storedSettings{};
  bool touch = false;  // every press comes from a finger
  // A data folder of the caller's, kept afterwards; empty: a throw-away one.
  std::filesystem::path dataFolder{};
};

class Driver {
 public:
  static constexpr double kFrame = 1.0 / 60;

  explicit Driver(DriverOptions options = {});
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  Application& Game() { return *game_; }
  // The program ends as a kill or a power cut ends it, once the writes that it has handed to the
  // disk are done: nothing more is written at its close. A new one then starts on the same data
  // folder, at the loading screen, as the player starting the game again.
  void RestartAfterAKill();
  engine::App& App();
  SettingsStore& Settings();
  const std::filesystem::path& DataFolder() const { return home_; }

  // Frames of the given length, none of them drawn.
  void Step(double seconds = kFrame);
  void Frames(int count);
  // Frames until this much more game time has passed.
  void Seconds(double seconds);
  // Frames until the condition holds; false when it did not within the time.
  bool RunUntil(const std::function<bool()>& condition, double seconds);
  bool RunUntilScreen(std::string_view name, double seconds);
  double GameTime() const;

  std::string ScreenName() const;
  kit::UiScreen& Screen();
  ui::Node* Find(std::string_view path);
  ui::Node& Get(std::string_view path);  // throws when there is none
  template <class T>
  T& GetAs(std::string_view path) {
    if (auto* node = dynamic_cast<T*>(&Get(path))) return *node;
    throw DriverError("\"" + std::string(path) + "\" is not of the kind asked for");
  }

  // The pointer goes to the widget's centre, where it must be what the pointer meets.
  void Hover(std::string_view path);
  // The pointer goes to a point of the canvas, whatever lies there, and rests for a frame.
  void HoverAt(engine::Vec2 canvasPoint);
  void Press(std::string_view path, engine::PointerButton button = engine::PointerButton::Primary);
  void Drag(std::string_view from, std::string_view to);
  void PressAt(engine::Vec2 canvasPoint, engine::PointerButton button = engine::PointerButton::Primary);
  // A press on a cell of the map, where the screen shows it.
  void PressCell(engine::HexPoint cell);
  // The pointer goes to a cell of the map and rests there for a frame.
  void HoverCell(engine::HexPoint cell);
  void PressKey(std::string_view key);
  // A key that stays down over the next presses ("Left Alt", "Left Ctrl"), until released.
  void HoldKey(std::string_view key);
  void ReleaseKey(std::string_view key);
  std::string LabelText(std::string_view path);

  std::optional<engine::PixelImage> Screenshot();
  bool SaveScreenshot(const std::filesystem::path& png);

 private:
  void Pointer(engine::PointerEvent::Kind kind, engine::Vec2 at,
               engine::PointerButton button = engine::PointerButton::Primary);
  engine::Vec2 CentreOf(std::string_view path);

  void Open();

  DriverOptions options_;
  std::filesystem::path home_;
  bool touch_ = false;
  std::unique_ptr<Application> game_;
};

}  // namespace driver
