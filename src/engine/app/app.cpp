#include "engine/app/app.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/app/assets.h"
#include "engine/app/detail/platform.h"
#include "engine/app/platform_log.h"
#include "engine/app/renderer_choice.h"
#include "engine/audio/audio.h"
#include "engine/graphics/detail/renderer_state.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"

namespace engine {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kPausedFrameSeconds = 0.1;
// While nobody touches anything and the screen plays nothing but its ambient motion (clouds,
// rain, the day's light), it is drawn this often: without a GPU a frame of the map costs a good
// part of a core. For a while after any input it is drawn every frame again.
constexpr double kIdleDrawSeconds = 1.0 / 5;
constexpr double kFullRateAfterInput = 2.0;
// An idle frame is followed without a pixel drawn first, and drawn only if it shows something new;
// after this many in a row that did (clouds that pulse, trees that sway), the next are drawn
// straight away, as they would be drawn anyway, until one shows nothing new.
constexpr int kNewFramesBeforeDrawingStraight = 2;
// A frame longer than this (a stall, a debugger) counts as this long.
constexpr double kLongestFrame = 0.25;

PointerButton ButtonOf(Uint8 button) {
  if (button == SDL_BUTTON_RIGHT) return PointerButton::Secondary;
  if (button == SDL_BUTTON_MIDDLE) return PointerButton::Middle;
  return PointerButton::Primary;
}

// Fingers are told apart from the mouse (pointer 0) by a number of their own.
int PointerOf(SDL_FingerID finger) {
  return 1 + static_cast<int>(static_cast<unsigned long long>(finger) % 1000003);
}

// With no display SDL quietly draws into memory; the game would then run unseen. Only a test
// that asks for such a driver by name gets one.
bool HasRealDisplay() {
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "offscreen" && driver != "dummy") return true;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked && driver == asked;
}

// The pointer event of a mouse event, in canvas units; none for what a touch screen also sends
// as a mouse, since the fingers come apart.
std::optional<PointerEvent> MousePointerEvent(const SDL_Event& e,
                                              const std::function<Vec2(float, float)>& fromWindow,
                                              Vec2 pointerNow) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return PointerEvent{PointerEvent::Kind::Move,
                          fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      PointerEvent event;
      event.kind = e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up;
      event.position = fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      event.button = ButtonOf(e.button.button);
      return event;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      PointerEvent event;
      event.kind = PointerEvent::Kind::Wheel;
      event.position = pointerNow;
      event.wheel = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
      return event;
    }
    default: return std::nullopt;
  }
}

}  // namespace

App::App(const AppOptions& options)
    : platform_(std::make_unique<Platform>()), input_(std::make_unique<Input>()) {
#if defined(__GLIBC__)
  // Pictures and copies of the frame come and go in blocks of a megabyte or more. The C library
  // would soon take such blocks from its own heap, where each leaves room that only a block that
  // fits can use again; from a fixed size up they are mapped apart and go back when freed.
  constexpr int kMappedFrom = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
  auto& p = *platform_;
  p.headless = options.headless;
  p.windowSize = options.window;
  p.fullScreen = options.fullScreen;
  vsync_ = options.vsync;
  assets_ = options.assets.empty() ? FindAssetsFolder() : options.assets;

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive once, as fingers
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    LogPlatformFault(std::string("SDL cannot start: ") + SDL_GetError());
  }
  if (!p.headless) {
    // Asked before the display is opened here: the probe opens its own, in a process of its own.
    const char* environment = SDL_getenv("SDL_RENDER_DRIVER");
    const std::string_view fromEnvironment = environment ? environment : "";
    const bool asked = !options.renderer.empty() || !fromEnvironment.empty();
    const RendererChoice choice =
        ChooseRenderer(options.renderer, fromEnvironment, asked ? std::nullopt : ProbeOpenGlRenderer());
    p.softwareRenderer = choice.software();
    if (p.softwareRenderer) {
      // Frames go straight to the window, not through an OpenGL texture.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else if (!choice.driver.empty()) {
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, choice.driver.c_str());
    }
    LogPlatformNote("Renderer: " + (choice.driver.empty() ? std::string("accelerated") : choice.driver));
  }
  if (!p.headless) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      LogPlatformFault(std::string("No display: ") + SDL_GetError());
    } else if (!HasRealDisplay()) {
      LogPlatformFault("No display: SDL found only a display in memory");
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    } else {
      p.videoStarted = true;
      SDL_Rect bounds{0, 0, p.windowSize.width, p.windowSize.height};
      SDL_Rect usable = bounds;
      SDL_GetDisplayBounds(0, &bounds);
      if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = bounds;
      // The accelerated renderer draws with OpenGL; a window made without it would be made again
      // when the renderer starts, which a desktop with no window manager answers slowly. The
      // software renderer's window has none, so that no OpenGL library is ever loaded.
      Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
      if (!p.softwareRenderer) flags |= SDL_WINDOW_OPENGL;
      int w = std::min(p.windowSize.width, usable.w), h = std::min(p.windowSize.height, usable.h);
      int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
      if (p.fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        w = bounds.w, h = bounds.h, x = bounds.x, y = bounds.y;
      }
      p.window = SDL_CreateWindow(options.title.c_str(), x, y, w, h, flags);
      if (!p.window) LogPlatformFault(std::string("No window: ") + SDL_GetError());
      if (p.window && p.fullScreen) p.FillDisplay();
    }
  }
  if ((p.headless || p.window) && p.MakeRenderer(vsync_)) {
    renderer_ = detail::MakeRenderer(p.renderer, assets_ / "art");
    // The pixels SDL's software renderer draws the frame into: the window's own, or those of the
    // surface drawn into without a window.
    renderer_->State().frameSurface = [&p]() -> SDL_Surface* {
      if (p.headless) return p.surface;
      return p.window ? SDL_GetWindowSurface(p.window) : nullptr;
    };
  } else if (p.headless || p.window) {
    LogPlatformFault(std::string("No renderer: ") + SDL_GetError());
  }
  audio_ = std::make_unique<Audio>(assets_ / "sound");
}

App::~App() {
  if (screen_) {
    screen_->Leave();
    if (hooks_.screenEnded) hooks_.screenEnded(*screen_);
    screen_.reset();
  }
  audio_.reset();
  renderer_.reset();
  if (platform_->target) SDL_DestroyTexture(platform_->target);
  platform_->DestroyRenderer();
  if (platform_->window) SDL_DestroyWindow(platform_->window);
  if (platform_->videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

bool App::IsOpen() const { return renderer_ != nullptr; }
Renderer& App::Graphics() { return *renderer_; }
Audio& App::Sound() { return *audio_; }
Input& App::Inputs() { return *input_; }

void App::RegisterScreen(std::string name, ScreenFactory factory) {
  std::erase_if(factories_, [&name](const Registered& r) { return r.name == name; });
  factories_.push_back({std::move(name), std::move(factory)});
}

void App::LoadScreen(std::string_view name) {
  const bool known =
      std::any_of(factories_.begin(), factories_.end(), [name](const auto& r) { return r.name == name; });
  if (!known) {
    LogPlatformFault("No screen is called \"" + std::string(name) + "\"");
    return;
  }
  pending_ = std::string(name);
}

Screen* App::CurrentScreen() const { return screen_.get(); }
const std::string& App::CurrentScreenName() const { return screenName_; }

void App::SwitchScreen() {
  if (!pending_) return;
  const std::string name = std::move(*pending_);
  pending_.reset();
  if (screen_) {
    screen_->Leave();
    if (hooks_.screenEnded) hooks_.screenEnded(*screen_);
    screen_.reset();
  }
  for (const auto& r : factories_) {
    if (r.name == name) {
      screenName_ = name;
      screen_ = r.factory(*this);
      break;
    }
  }
  redraw_ = true;
  if (screen_) screen_->Enter();
}

int App::Run() {
  if (!IsOpen()) return 1;
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  auto lastDraw = last;
  while (!quitting_) {
    const auto start = Clock::now();
    const double seconds = std::min(kLongestFrame, std::chrono::duration<double>(start - last).count());
    last = start;
    const bool draw = ShouldDraw(std::chrono::duration<double>(start - lastDraw).count());
    if (draw) lastDraw = start;
    // An idle frame is drawn only when it would show something else than the last one.
    Step(seconds, draw, draw && !redraw_ && !IsLively());
    if (!paused_ && !drawOnDemand_ && IsLively()) {
      std::this_thread::sleep_until(
          start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds)));
      continue;
    }
    // Nothing asks for every frame: the loop sleeps until something happens or the next idle
    // frame is due, and costs nothing in between.
    const double due =
        paused_ || drawOnDemand_
            ? kPausedFrameSeconds
            : kIdleDrawSeconds - std::chrono::duration<double>(Clock::now() - lastDraw).count();
    const int wait =
        static_cast<int>(std::ceil(std::clamp(due, kFrameSeconds, kPausedFrameSeconds * 2) * 1000));
    if (!redraw_ && !pending_) SDL_WaitEventTimeout(nullptr, wait);
  }
  return 0;
}

// A paused game, or one drawn on demand, is drawn only when something asked for it. A screen that
// is only looking on is drawn at the idle rate.
bool App::ShouldDraw(double sinceLastDraw) const {
  if (redraw_) return true;
  if (paused_ || drawOnDemand_) return false;
  return IsLively() || sinceLastDraw >= kIdleDrawSeconds;
}

bool App::IsLively() const {
  return time_ - lastInputAt_ < kFullRateAfterInput || (screen_ && screen_->IsBusy());
}

void App::Step(double seconds, bool draw, bool onlyIfChanged) {
  if (!screen_) SwitchScreen();
  ProcessEvents();
  seconds = std::max(0.0, seconds);
  if (!paused_) {
    input_->Update(static_cast<float>(seconds));
    if (hooks_.frame) hooks_.frame(seconds);
    if (screen_) screen_->Update(seconds);
    time_ += seconds;
  }
  audio_->Update();
  // Followed without a pixel drawn, which costs little beside the drawing itself, it tells
  // whether the frame shows something new, and where.
  bool probed = false;
  if (draw && renderer_ && onlyIfChanged && !redraw_ && screen_ &&
      (newFramesInARow_ < kNewFramesBeforeDrawingStraight || renderer_->DrawsInPart())) {
    renderer_->SetProbing(true);
    renderer_->BeginFrame(CanvasScale(), background_);
    screen_->Draw(*renderer_);
    renderer_->EndFrame();
    renderer_->SetProbing(false);
    if (renderer_->FrameDigest() == shownDigest_) draw = false;
    probed = true;
  }
  if (draw && renderer_) {
    if (probed) renderer_->DrawNextInPart();
    DrawFrame();
    const std::uint64_t digest = renderer_->FrameDigest();
    newFramesInARow_ = onlyIfChanged && digest != shownDigest_ ? newFramesInARow_ + 1 : 0;
    shownDigest_ = digest;
    // One drawn in part that came out other than its probe is drawn again whole before it shows.
    if (renderer_->TakeWholeFrameDue()) DrawFrame();
    if (!platform_->headless) SDL_RenderPresent(platform_->renderer);
    redraw_ = false;
  }
  input_->EndFrame();
  ++frame_;
  SwitchScreen();
}

void App::DrawFrame() {
  auto& p = *platform_;
  p.UpdateTarget();
  if (p.target) SDL_SetRenderTarget(p.renderer, p.target);
  renderer_->BeginFrame(CanvasScale(), background_);
  if (screen_) screen_->Draw(*renderer_);
  renderer_->EndFrame();
  if (p.target) {
    SDL_SetRenderTarget(p.renderer, nullptr);
    SDL_RenderSetClipRect(p.renderer, nullptr);
    SDL_SetRenderDrawColor(p.renderer, 0, 0, 0, 255);
    SDL_RenderClear(p.renderer);
    SDL_RenderCopy(p.renderer, p.target, nullptr, &p.shown);
  }
}

std::optional<PixelImage> App::Screenshot() {
  if (!renderer_) return std::nullopt;
  if (!screen_) SwitchScreen();
  DrawFrame();
  return renderer_->ReadPixels();
}

void App::ReturnFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

bool App::DispatchPointer(const PointerEvent& event, int pointer) {
  redraw_ = true;
  input_->OnPointer(event);
  const bool taken = screen_ && screen_->OnPointer(event);
  auto& gestures = input_->Gestures();
  switch (event.kind) {
    case PointerEvent::Kind::Down:
      if (event.button == PointerButton::Primary || event.touch)
        gestures.Down(pointer, event.position, event.touch, taken);
      break;
    case PointerEvent::Kind::Move: gestures.Move(pointer, event.position); break;
    case PointerEvent::Kind::Up:
      if (event.button == PointerButton::Primary || event.touch) gestures.Up(pointer);
      break;
    case PointerEvent::Kind::Wheel:
      if (!taken) gestures.Wheel(event.wheel);
      break;
  }
  return taken;
}

void App::SendPointer(const PointerEvent& event, int pointer) { DispatchPointer(event, pointer); }

void App::SendKey(const KeyEvent& event) {
  redraw_ = true;
  input_->OnKey(event);
  if (screen_) screen_->OnKey(event);
}

void App::SendText(const TextInputEvent& event) {
  redraw_ = true;
  if (screen_) screen_->OnText(event);
}

void App::SendFocus(bool focused) {
  redraw_ = true;
  if (focused) {
    paused_ = false;
    return;
  }
  input_->ReleaseAll();
  if (!runInBackground_) paused_ = true;
}

void App::SetRunInBackground(bool on) {
  runInBackground_ = on;
  if (on) paused_ = false;
}

void App::ProcessEvents() {
  auto& p = *platform_;
  const float scale = CanvasScale();
  const std::function<Vec2(float, float)> fromWindow = [&](float x, float y) {
    const Vec2 pixel = p.WindowToPixels(x, y);
    return Vec2{pixel.x / scale, pixel.y / scale};
  };
  const PixelSize window = p.WindowOutput();
  const auto fromFinger = [&](float x, float y) {
    // Fingers come as shares of the window; through points, so the stretched case is one path.
    int w = 0, h = 0;
    if (p.window) SDL_GetWindowSize(p.window, &w, &h);
    if (w <= 0 || h <= 0) w = window.width, h = window.height;
    return fromWindow(x * static_cast<float>(w), y * static_cast<float>(h));
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type != SDL_WINDOWEVENT) lastInputAt_ = time_;
    switch (e.type) {
      case SDL_QUIT: quitting_ = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SendFocus(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SendFocus(true);
        redraw_ = true;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const char* name = SDL_GetKeyName(e.key.keysym.sym);
        if (!name || !*name) break;
        const Uint16 mod = e.key.keysym.mod;
        SendKey({name, e.type == SDL_KEYDOWN, e.key.repeat != 0, (mod & KMOD_SHIFT) != 0,
                 (mod & KMOD_CTRL) != 0});
        break;
      }
      case SDL_TEXTINPUT: SendText({e.text.text}); break;
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEWHEEL:
        if (const auto event = MousePointerEvent(e, fromWindow, input_->PointerPosition()))
          DispatchPointer(*event, 0);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const PointerEvent::Kind kind = e.type == SDL_FINGERDOWN     ? PointerEvent::Kind::Down
                                        : e.type == SDL_FINGERMOTION ? PointerEvent::Kind::Move
                                                                     : PointerEvent::Kind::Up;
        ProcessFinger(kind, e.tfinger.fingerId, fromFinger(e.tfinger.x, e.tfinger.y));
        break;
      }
      default: break;
    }
  }
}

// The first finger down acts as the pointer; the others only feed the gestures.
void App::ProcessFinger(PointerEvent::Kind kind, std::int64_t finger, Vec2 at) {
  auto& p = *platform_;
  const int pointer = PointerOf(finger);
  if (kind == PointerEvent::Kind::Down && !p.hasPrimaryFinger) {
    p.hasPrimaryFinger = true;
    p.primaryFinger = finger;
  }
  const bool primary = p.hasPrimaryFinger && p.primaryFinger == finger;
  if (kind == PointerEvent::Kind::Up && primary) p.hasPrimaryFinger = false;
  if (!primary) {
    if (kind == PointerEvent::Kind::Down) input_->Gestures().Down(pointer, at, true, false);
    if (kind == PointerEvent::Kind::Move) input_->Gestures().Move(pointer, at);
    if (kind == PointerEvent::Kind::Up) input_->Gestures().Up(pointer);
    return;
  }
  // The finger first hovers where it lands, so a finger held still shows what a mouse would.
  if (kind == PointerEvent::Kind::Down)
    DispatchPointer({PointerEvent::Kind::Move, at, PointerButton::Primary, 0, true}, pointer);
  PointerEvent event;
  event.kind = kind;
  event.position = at;
  event.touch = true;
  DispatchPointer(event, pointer);
}

}  // namespace engine
