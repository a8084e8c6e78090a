// The application: the window and its renderer, the frame loop, the screens, and the platform's
// services (sound, input, display settings, the system language, the browser).
//
// A game runs `App app; app.RegisterScreen(...); app.LoadScreen("loading"); return app.Run();`.
// A test makes it headless: no window, a surface in memory, and a virtual clock that advances
// only when the test calls Step.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/screen.h"
#include "engine/graphics/color.h"
#include "engine/graphics/image.h"
#include "engine/graphics/painter.h"
#include "engine/input/events.h"

namespace engine {

class Renderer;
class Audio;
class Input;

struct PixelSize {
  int width = 0, height = 0;
  friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

struct AppOptions {
  std::string title = "Stragglers";
  PixelSize window{1920, 1080};  // the window's size when it is not full screen
  bool fullScreen = false;
  bool vsync = true;
  // No window and no display: frames are drawn into memory by SDL's software renderer, at the
  // window size, and time passes only through Step.
  bool headless = false;
  std::filesystem::path assets{};  // empty: FindAssetsFolder()
  // SDL's name of the renderer to draw with ("software", "opengl", ...); empty: SDL_RENDER_DRIVER,
  // else the one that suits the machine (see renderer_choice.h).
  std::string renderer{};
};

// What others attach to the frame: the clocks and the scheduler live above the platform.
struct AppHooks {
  // Once a frame while not paused, before the screen's Update, with the frame's real duration.
  std::function<void(double seconds)> frame{};
  // A screen is leaving: end the routines and tweens it owns. Called after its Leave.
  std::function<void(Screen& screen)> screenEnded{};
};

class App {
 public:
  explicit App(const AppOptions& options = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The window and its renderer were made; without them Run returns at once with 1.
  bool IsOpen() const;

  void RegisterScreen(std::string name, ScreenFactory factory);
  // The screen changes at the end of the current frame; an unknown name is logged and ignored.
  void LoadScreen(std::string_view name);
  Screen* CurrentScreen() const;
  const std::string& CurrentScreenName() const;

  // The frame loop, at most 60 frames a second, until Quit or the window closes.
  int Run();
  // One frame that took `seconds`: events, update, and a drawing when `draw` is set (the frame
  // is drawn but not shown in a headless app); with `onlyIfChanged`, only when it would show
  // anything else than the frame shown last.
  void Step(double seconds, bool draw = true, bool onlyIfChanged = false);
  void Quit() { quitting_ = true; }
  bool IsQuitting() const { return quitting_; }
  // With draw-on-demand on, Run draws only after an event or a RequestRedraw.
  void SetDrawOnDemand(bool on) { drawOnDemand_ = on; }
  void RequestRedraw() { redraw_ = true; }

  // Input as the window would deliver it, in canvas units; for the test driver. `pointer`
  // tells fingers apart (0 is the mouse).
  void SendPointer(const PointerEvent& event, int pointer = 0);
  void SendKey(const KeyEvent& event);
  void SendText(const TextInputEvent& event);
  // As though the window lost or regained the focus.
  void SendFocus(bool focused);

  // The game stops (no updates) while the window is out of focus, unless it runs in the
  // background. It never waits for a first focus.
  bool IsPaused() const { return paused_; }
  void SetRunInBackground(bool on);
  bool RunsInBackground() const { return runInBackground_; }

  void SetFullScreen(bool on);
  bool IsFullScreen() const;
  // The resolution: the window's size out of full screen; in full screen, a size below the
  // display's is drawn at and stretched to it. Until one is set, full screen is at the
  // display's own size.
  void SetResolution(PixelSize size);
  PixelSize WindowPixels() const;  // what frames are drawn at, in pixels
  void SetVsync(bool on);
  bool Vsync() const { return vsync_; }
  PixelSize DisplaySize() const;
  void SetScreenSaverAllowed(bool allowed);

  // The interface scale: canvas = window pixels / scale, the scale as the player set it, but
  // never so large that the canvas gets smaller than 1740 x 980, where the interface is laid out
  // to fit and stay reachable.
  void SetInterfaceScale(float preferred) { preferredScale_ = preferred > 0 ? preferred : 1; }
  float CanvasScale() const;
  // The largest scale the window takes: its pixels over 1740 x 980.
  float FittingScale() const;
  Vec2 CanvasSize() const;
  // How many canvas units one pixel of the screen covers, where a full screen of a chosen
  // resolution is stretched over the display.
  float CanvasUnitsPerScreenPixel() const;

  void SetBackground(Color color) { background_ = color; }
  Renderer& Graphics();
  Audio& Sound();
  Input& Inputs();
  const std::filesystem::path& AssetsFolder() const { return assets_; }

  // The system's language as a two-letter code ("en", "es", "pt"); "en" when unknown.
  std::string SystemLanguage() const;
  // Opens an http or https page in the browser; anything else is refused. A headless app
  // opens nothing.
  bool OpenUrl(std::string_view url);
  // Opens a page shipped with the game, given by its path under the assets folder, in the
  // browser; a path that leaves the folder or names no file is refused. Headless: nothing opens.
  bool OpenAssetPage(std::string_view relativePath);

  // Draws a frame and reads it back.
  std::optional<PixelImage> Screenshot();

  // Hands the memory freed so far back to the system, which the C library would otherwise keep
  // for its own later use; for the end of a long piece of work, which leaves much of it spread
  // between what is still kept.
  void ReturnFreeMemory();

  void SetHooks(AppHooks hooks) { hooks_ = std::move(hooks); }
  double Time() const { return time_; }  // seconds of frames so far
  std::uint64_t Frame() const { return frame_; }

  struct Platform;  // the SDL side

 private:
  // Input came lately or the screen plays something: every frame is drawn.
  bool IsLively() const;
  bool ShouldDraw(double sinceLastDraw) const;
  void ProcessEvents();
  void ProcessFinger(PointerEvent::Kind kind, std::int64_t finger, Vec2 at);
  bool DispatchPointer(const PointerEvent& event, int pointer);
  void DrawFrame();
  void SwitchScreen();

  std::unique_ptr<Platform> platform_;
  std::filesystem::path assets_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Input> input_;
  struct Registered {
    std::string name;
    ScreenFactory factory;
  };
  std::vector<Registered> factories_;
  std::unique_ptr<Screen> screen_;
  std::string screenName_;
  std::optional<std::string> pending_;
  AppHooks hooks_;
  Color background_ = Color::Hex("#16150f");
  float preferredScale_ = 1;
  bool quitting_ = false, paused_ = false, runInBackground_ = false;
  bool vsync_ = true, drawOnDemand_ = false, redraw_ = true;
  double time_ = 0;
  double lastInputAt_ = 0;  // on the app's clock
  std::uint64_t frame_ = 0;
  std::uint64_t shownDigest_ = 0;  // of the frame on the screen
  int newFramesInARow_ = 0;        // idle frames drawn, each showing something new
};

}  // namespace engine
