/*
 * Runs the whole application headless and feeds it pointer and key events, advancing the game a
 * frame at a time through Step. Actions that name a widget look it up on a freshly laid-out
 * screen, and presses and hovers by path also go through CentreOf, which checks what the pointer
 * meets there. Waits are measured on the game's own clock, not the wall clock. Open must come
 * before Start, and both the constructor and RestartAfterAKill follow them with a zero-length step
 * that brings up the first screen.
 */
#include "support/driver.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "frontend/application.h"
#include "screen/kit/ui_screen.h"

namespace driver {
namespace {

std::filesystem::path MakeHome() {
  // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string and
  // afterwards holds the name of the folder it made.
  std::string pattern = (std::filesystem::temp_directory_path() / "stragglers-driver-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw DriverError("cannot make a data folder for the driver");
  return pattern;
}

}  // namespace

Driver::Driver(DriverOptions options)
    : options_(std::move(options)), home_(MakeHome()), touch_(options_.touch) {
  Open();
  // Runs between Open and Start so that the settings are in place before any screen is made.
  // RestartAfterAKill does not repeat it: there the settings come from the disk.
  if (options_.storedSettings) options_.storedSettings(game_->settingsStore);
  game_->Start();
  Step(0);  // the loading screen is made and starts
}

// Sets the variable for the whole process, and again at each opening, so the application built
// next looks under this driver's home even if another driver has changed it since.
void Driver::Open() {
  // The game finds its data folder where every player's is; here that is under the throw-away home.
  ::setenv("XDG_DATA_HOME", home_.c_str(), 1);
  ApplicationOptions app;
  app.headless = true;
  app.window = options_.window;
  app.seed = options_.seed;
  app.systemLanguage = options_.systemLanguage;
  app.dataFolder = options_.dataFolder;
  game_ = std::make_unique<Application>(app);
  if (!game_->IsOpen()) throw DriverError("the headless app did not open");
}

void Driver::RestartAfterAKill() {
  game_->store.WaitForWrites();
  // What is on the disk now is all that a kill leaves; the closing program's own writes are undone.
  std::filesystem::path folder = game_->dataFolder;
  // For "a/b/" the file name is empty and the parent path is "a/b". Left as it was, the suffix
  // would give "a/b/-left", a copy inside the folder being copied.
  if (!folder.has_filename()) folder = folder.parent_path();  // the platform's path ends in a separator
  const std::filesystem::path left = folder.string() + "-left";
  std::filesystem::remove_all(left);
  std::filesystem::copy(folder, left, std::filesystem::copy_options::recursive);
  // The copy is taken before this, so whatever the closing application still writes lands in the
  // folder removed next.
  game_.reset();
  std::filesystem::remove_all(folder);
  std::filesystem::rename(left, folder);
  Open();
  game_->Start();
  Step(0);
}

// The application closes before its folder goes. The error code overload keeps a failed removal
// from throwing out of the destructor.
Driver::~Driver() {
  game_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(home_, ignored);
}

engine::App& Driver::App() { return game_->app; }
SettingsStore& Driver::Settings() { return game_->settingsStore; }

void Driver::Step(double seconds) { App().Step(seconds, false); }

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) Step();
}

void Driver::Seconds(double seconds) {
  // Sixty additions of 1/60 may come out a hair under 1; the small slack keeps that from costing
  // an extra frame.
  const double end = GameTime() + seconds - 1e-9;
  while (GameTime() < end) Step();
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
  const double end = GameTime() + seconds;
  // The condition is tested before the time, so one that already holds takes no frame, and one met
  // by the last frame still counts.
  while (!condition()) {
    if (GameTime() >= end || App().IsQuitting()) return false;
    Step();
  }
  return true;
}

bool Driver::RunUntilScreen(std::string_view name, double seconds) {
  return RunUntil([this, name] { return ScreenName() == name; }, seconds);
}

double Driver::GameTime() const { return game_->clock.GameNow().count(); }

std::string Driver::ScreenName() const { return game_->app.CurrentScreenName(); }

kit::UiScreen& Driver::Screen() {
  auto* screen = dynamic_cast<kit::UiScreen*>(App().CurrentScreen());
  if (!screen) throw DriverError("the current screen \"" + ScreenName() + "\" has no interface");
  return *screen;
}

ui::Node* Driver::Find(std::string_view path) {
  auto& screen = Screen();
  screen.LayOut();
  return screen.Interface().Find(path);
}

ui::Node& Driver::Get(std::string_view path) {
  ui::Node* node = Find(path);
  if (!node)
    throw DriverError("no widget \"" + std::string(path) + "\" on the screen \"" + ScreenName() + "\"");
  return *node;
}

// Leaves the pointer at the centre as a side effect, without running a frame.
engine::Vec2 Driver::CentreOf(std::string_view path) {
  ui::Node& node = Get(path);
  if (!node.IsShown()) throw DriverError("\"" + std::string(path) + "\" is hidden");
  const engine::Vec2 centre = node.Bounds().Center();
  Pointer(engine::PointerEvent::Kind::Move, centre);
  ui::Node* hit = Screen().Interface().Hovered();
  // Accepts the widget itself, something inside it, such as a label on a button, or a container
  // around it; a sibling lying on top fails.
  if (!hit || !(hit == &node || hit->IsWithin(node) || node.IsWithin(*hit))) {
    throw DriverError("\"" + std::string(path) + "\" is covered by \"" + (hit ? hit->Path() : "nothing") +
                      "\"");
  }
  return centre;
}

void Driver::Pointer(engine::PointerEvent::Kind kind, engine::Vec2 at, engine::PointerButton button) {
  engine::PointerEvent event;
  event.kind = kind;
  event.position = at;
  event.button = button;
  event.touch = touch_;
  App().SendPointer(event);
}

void Driver::Hover(std::string_view path) {
  CentreOf(path);
  Step();
}

void Driver::HoverAt(engine::Vec2 at) {
  Pointer(engine::PointerEvent::Kind::Move, at);
  Step();
}

void Driver::Press(std::string_view path, engine::PointerButton button) {
  // The point is taken once, so the release lands where the press did even if the widget moves in
  // the frame between.
  const engine::Vec2 at = CentreOf(path);
  Pointer(engine::PointerEvent::Kind::Down, at, button);
  Step();
  Pointer(engine::PointerEvent::Kind::Up, at, button);
  Step();
}

void Driver::Drag(std::string_view from, std::string_view to) {
  const engine::Vec2 start = CentreOf(from);
  // Only looked up, not hit-tested: CentreOf would move the pointer to the target before the drag
  // begins.
  const engine::Vec2 end = Get(to).Bounds().Center();
  Pointer(engine::PointerEvent::Kind::Down, start);
  Step();
  constexpr int kMoves = 8;
  for (int i = 1; i <= kMoves; ++i) {
    // From x 100 to x 180 the moves land on 110, 120 and so on up to 180, one a frame.
    const float share = static_cast<float>(i) / kMoves;
    Pointer(engine::PointerEvent::Kind::Move, start + (end - start) * share);
    Step();
  }
  Pointer(engine::PointerEvent::Kind::Up, end);
  Step();
}

void Driver::PressAt(engine::Vec2 at, engine::PointerButton button) {
  Pointer(engine::PointerEvent::Kind::Move, at);
  Pointer(engine::PointerEvent::Kind::Down, at, button);
  Step();
  Pointer(engine::PointerEvent::Kind::Up, at, button);
  Step();
}

void Driver::PressCell(engine::HexPoint cell) {
  const auto at = Screen().CellOnCanvas(cell);
  if (!at) {
    throw DriverError("the screen \"" + ScreenName() + "\" shows no cell " + std::to_string(cell.x) + "," +
                      std::to_string(cell.y));
  }
  PressAt(*at);
}

void Driver::HoverCell(engine::HexPoint cell) {
  const auto at = Screen().CellOnCanvas(cell);
  if (!at) throw DriverError("the screen \"" + ScreenName() + "\" shows no cell");
  Pointer(engine::PointerEvent::Kind::Move, *at);
  Step();
}

void Driver::PressKey(std::string_view key) {
  // Down and up fall in separate frames, so the game runs one frame with the key held.
  App().SendKey({std::string(key), true});
  Step();
  App().SendKey({std::string(key), false});
  Step();
}

void Driver::HoldKey(std::string_view key) {
  App().SendKey({std::string(key), true});
  Step();
}

void Driver::ReleaseKey(std::string_view key) {
  App().SendKey({std::string(key), false});
  Step();
}

std::string Driver::LabelText(std::string_view path) {
  auto* label = dynamic_cast<ui::Label*>(&Get(path));
  if (!label) throw DriverError("\"" + std::string(path) + "\" is not a label");
  return label->Text();
}

std::optional<engine::PixelImage> Driver::Screenshot() { return App().Screenshot(); }

bool Driver::SaveScreenshot(const std::filesystem::path& png) {
  const auto picture = Screenshot();
  // False both when there is no picture and when writing it fails.
  return picture && picture->WritePng(png);
}

}  // namespace driver
