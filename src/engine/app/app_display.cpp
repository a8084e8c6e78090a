// The window and the display: full screen, sizes, vertical sync, language and the browser.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "engine/app/app.h"
#include "engine/app/detail/platform.h"
#include "engine/app/platform_log.h"
#include "engine/graphics/detail/renderer_state.h"

namespace engine {

// Without a window the frames go into `surface`, which this method also makes; with one, `surface`
// stays unset. Old handles are overwritten, not freed, so a second call needs DestroyRenderer
// first, as SetResolution does. On false, the App constructor logs SDL's last error.
bool App::Platform::MakeRenderer(bool vsync) {
  if (headless) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, windowSize.width), std::max(1, windowSize.height),
                                             32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    renderer = SDL_CreateSoftwareRenderer(surface);
    return renderer != nullptr;
  }
  const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (softwareRenderer) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer != nullptr;
  }
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync);
  if (!renderer) {
    // No GPU: SDL draws in software onto the window.
    LogPlatformNote(std::string("No accelerated renderer (") + SDL_GetError() + "), drawing in software");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  return renderer != nullptr;
}

// The renderer goes before the surface it draws into. Both are nulled so that a second call does
// nothing. `target` belongs to the renderer and must be destroyed earlier, as the App destructor
// does.
void App::Platform::DestroyRenderer() {
  if (renderer) SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
  renderer = nullptr;
  surface = nullptr;
}

void App::Platform::FillDisplay() {
  if (!window) return;
  SDL_Rect bounds;
  // SDL gives a negative index when it cannot tell the window's display; the first display is
  // taken then.
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &bounds) != 0) return;
  // Full screen on the desktop asks the window manager; with none, the window places itself. SDL
  // waits for the window manager to confirm each change, so only what differs is asked.
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowSize(window, &w, &h);
  if (x != bounds.x || y != bounds.y) SDL_SetWindowPosition(window, bounds.x, bounds.y);
  if (w != bounds.w || h != bounds.h) SDL_SetWindowSize(window, bounds.w, bounds.h);
}

// `windowSize` keeps the size asked for, and only the window is cut to the usable area: 1920 x
// 1080 with 1040 usable rows becomes 1920 x 1040. The size is set before the position, since
// centring goes by the current size.
void App::Platform::PlaceWindow() {
  if (!window) return;
  int w = windowSize.width, h = windowSize.height;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable) == 0 &&
      usable.w > 0 && usable.h > 0) {
    w = std::min(w, usable.w);
    h = std::min(h, usable.h);
  }
  SDL_SetWindowSize(window, w, h);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// Real pixels, which on a high-density display outnumber the window's points. With no renderer, or
// when SDL gives no size, the size asked for stands in.
PixelSize App::Platform::WindowOutput() const {
  int w = 0, h = 0;
  if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
  if (w <= 0 || h <= 0) return windowSize;
  return {w, h};
}

PixelSize App::Platform::OutputPixels() const { return target ? fullScreenSize : WindowOutput(); }

// Keeps `target` and `shown` in step with the output and the chosen resolution. It runs before
// each drawing, so a resized window is caught there, and costs little while nothing has changed.
// If the texture cannot be made, `target` stays null and frames go straight to the window.
void App::Platform::UpdateTarget() {
  const PixelSize out = WindowOutput();
  const PixelSize size = fullScreenSize;
  // The size must fit both ways and be smaller in at least one. On a 1920 x 1080 output, 1280 x
  // 720 gets a target; 1920 x 1080 and 2560 x 1440 do not.
  const bool wanted = !headless && fullScreen && size.width > 0 && size.height > 0 &&
                      size.width <= out.width && size.height <= out.height &&
                      (size.width < out.width || size.height < out.height);
  int tw = 0, th = 0;
  if (target) SDL_QueryTexture(target, nullptr, nullptr, &tw, &th);
  if (target && (!wanted || tw != size.width || th != size.height)) {
    SDL_DestroyTexture(target);
    target = nullptr;
  }
  if (wanted && !target) {
    target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width,
                               size.height);
    if (target) SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);
  }
  if (target) {
    // As large as the display allows, in its own proportions, centred.
    const float k = std::min(static_cast<float>(out.width) / static_cast<float>(size.width),
                             static_cast<float>(out.height) / static_cast<float>(size.height));
    // For 1280 x 960 on 1920 x 1080, k is the smaller of 1.5 and 1.125, so the picture is 1440 x
    // 1080, with 240 pixels left free on either side.
    const int w = static_cast<int>(static_cast<float>(size.width) * k);
    const int h = static_cast<int>(static_cast<float>(size.height) * k);
    shown = {(out.width - w) / 2, (out.height - h) / 2, w, h};
  }
}

// Goes from window points to output pixels, then, with a target, to the target's pixels. With 1280
// x 960 shown 1440 wide from x = 240, output x = 960 becomes (960 - 240) * 1280 / 1440 = 640, its
// middle. A point in the bars falls outside the frame and is not clamped.
Vec2 App::Platform::WindowToPixels(float x, float y) const {
  float perPoint = 1;
  if (window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const PixelSize out = WindowOutput();
    if (w > 0) perPoint = static_cast<float>(out.width) / static_cast<float>(w);
  }
  Vec2 p{x * perPoint, y * perPoint};
  if (target && shown.w > 0 && shown.h > 0) {
    p = {(p.x - static_cast<float>(shown.x)) * static_cast<float>(fullScreenSize.width) /
             static_cast<float>(shown.w),
         (p.y - static_cast<float>(shown.y)) * static_cast<float>(fullScreenSize.height) /
             static_cast<float>(shown.h)};
  }
  return p;
}

void App::SetFullScreen(bool on) {
  auto& p = *platform_;
  p.fullScreen = on;
  if (!p.window) return;
  SDL_SetWindowFullscreen(p.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (on) {
    p.FillDisplay();
  } else {
    p.PlaceWindow();
  }
  // Done at once, not left to the next drawing, because CanvasScale and the pointer positions
  // depend on whether there is a target.
  p.UpdateTarget();
  redraw_ = true;
}

bool App::IsFullScreen() const { return platform_->fullScreen; }

// One size serves both modes, so leaving full screen later gives a window of the resolution chosen
// there. A size without a positive width and height changes nothing.
void App::SetResolution(PixelSize size) {
  auto& p = *platform_;
  if (size.width <= 0 || size.height <= 0) return;
  p.windowSize = size;
  p.fullScreenSize = size;
  redraw_ = true;
  if (p.headless) {
    // A surface cannot grow: make a new one and point the renderer at it.
    p.DestroyRenderer();
    // The old SDL renderer is destroyed by now, so the drawing side must get the new one before it
    // draws again.
    if (p.MakeRenderer(vsync_) && renderer_) renderer_->State().Rebind(p.renderer);
    return;
  }
  if (p.window && !p.fullScreen) p.PlaceWindow();
  p.UpdateTarget();
}

PixelSize App::WindowPixels() const { return platform_->OutputPixels(); }

void App::SetVsync(bool on) {
  vsync_ = on;
  if (platform_->renderer && !platform_->headless) SDL_RenderSetVSync(platform_->renderer, on ? 1 : 0);
}

PixelSize App::DisplaySize() const {
  const auto& p = *platform_;
  SDL_DisplayMode mode;
  if (p.headless || SDL_GetDesktopDisplayMode(p.window ? std::max(0, SDL_GetWindowDisplayIndex(p.window)) : 0,
                                              &mode) != 0) {
    return p.windowSize;
  }
  return {mode.w, mode.h};
}

void App::SetScreenSaverAllowed(bool allowed) {
  // A headless app never starts SDL's video part, which the screen saver calls belong to.
  if (platform_->headless) return;
  allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

float App::FittingScale() const {
  const PixelSize pixels = WindowPixels();
  // CanvasScale is divided by in several places; 1 keeps it above zero when there are no pixels.
  if (pixels.width <= 0 || pixels.height <= 0) return 1;
  // The tighter side decides: 1920 x 1080 gives the smaller of 1.103 and 1.102, so a preferred
  // scale of 1.5 is held to 1.102 while 1 stays 1.
  return std::min(static_cast<float>(pixels.width) / 1740, static_cast<float>(pixels.height) / 980);
}

// The scale set is the scale, as far as the window keeps the whole interface on it; a larger window
// shows more of the map.
float App::CanvasScale() const { return std::min(preferredScale_, FittingScale()); }

// With 1280 x 720 stretched to 1080 rows, the stretch is 0.667 and the scale at most 0.735, so at
// a preferred scale of 1 a screen pixel covers about 0.91 units.
float App::CanvasUnitsPerScreenPixel() const {
  const auto& p = *platform_;
  float stretch = 1;
  if (p.target && p.shown.h > 0) {
    stretch = static_cast<float>(p.fullScreenSize.height) / static_cast<float>(p.shown.h);
  }
  return stretch / CanvasScale();
}

Vec2 App::CanvasSize() const {
  const PixelSize pixels = WindowPixels();
  const float scale = CanvasScale();
  return {static_cast<float>(pixels.width) / scale, static_cast<float>(pixels.height) / scale};
}

std::string App::SystemLanguage() const {
  std::string language;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) language = locales[0].language;
    // The locales' strings go with this call, so the language is copied out first.
    SDL_free(locales);
  }
  std::transform(language.begin(), language.end(), language.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  // Lower case comes first, so "C" and "POSIX" are caught as well. No locale at all leaves the
  // string empty, which also ends here.
  if (language.size() < 2 || language == "c" || language == "posix") return "en";
  return language.substr(0, 2);
}

bool App::OpenUrl(std::string_view url) {
  const bool web = url.starts_with("https://") || url.starts_with("http://");
  // Refuses spaces, control characters and DEL. The unsigned type matters: as a signed char, a
  // byte above 127 would be negative and count as below a space.
  const bool clean =
      std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 127; });
  if (!web || !clean) {
    LogPlatformNote("Refused to open a page that is not a web address");
    return false;
  }
  // Checked after the address, so a headless app still logs a refusal.
  if (platform_->headless) return false;
  return SDL_OpenURL(std::string(url).c_str()) == 0;
}

bool App::OpenAssetPage(std::string_view relativePath) {
  namespace fs = std::filesystem;
  std::error_code error;
  // Both paths are resolved first, so ".." and symbolic links are gone before they are compared.
  const fs::path folder = fs::weakly_canonical(assets_, error);
  const fs::path page = fs::weakly_canonical(assets_ / fs::path(relativePath), error);
  // Compares whole path components, so a sibling named "assets2" does not pass for "assets". The
  // page is inside only if the folder's components run out first: from /game/assets, "../x.html"
  // becomes /game/x.html, which differs at "assets" and is refused.
  const auto [end, inside] = std::mismatch(folder.begin(), folder.end(), page.begin(), page.end());
  const std::string url = "file://" + page.string();
  const bool clean =
      std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 127; });
  if (error || end != folder.end() || !fs::is_regular_file(page, error) || !clean) {
    LogPlatformNote("Refused to open a page that the game does not ship");
    return false;
  }
  if (platform_->headless) return false;
  return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine
