// Leaving the game screen for the menu: the quit question, the save button, the retry after a lost
// game and the way back after an ending. Leaving with a save goes only once the save is written;
// a save that fails keeps the old file, tells the player and stays; a lost game is never saved.
#pragma once

#include <functional>

#include "engine/time/routine.h"
#include "engine/ui/node.h"

namespace ui {
class Button;
class Label;
}  // namespace ui
namespace kit {
class Window;
}
class Application;
struct GameManager;

struct ExitHooks {
  // Writes the whole game in place of the save file; false when the write failed and the
  // previous file was kept. Without one the exit writes the full save itself.
  std::function<bool()> fullSave{};
};

class GameExit {
 public:
  static constexpr double kSaveDelay = 0.2, kExitWait = 0.01;

  GameExit(Application& application, GameManager& game, ui::Node& parent, ExitHooks hooks);
  ~GameExit();

  void SetTexts();

  // `answeredNo` runs once if the player answers No and stays.
  void PressExitToMenu(std::function<void()> answeredNo = {});
  void PressNoExitApplication();
  void PressYesExitApplication();
  void PressSaveGame();
  void PressTryAgain();
  void PressBackToMenuFromEnding();

 private:
  bool IsLost() const;
  void SaveAndLeave();
  engine::Routine SaveLateGame();
  engine::Routine ExitGameplay(bool afterSave);

  Application& application_;
  GameManager& game_;
  ExitHooks hooks_;
  kit::Window* question_;
  ui::Label* questionText_;
  ui::Button* yes_;
  ui::Button* no_;
  ui::Label* leaving_;
  ui::Label* saving_;
  std::function<void()> answeredNo_;
  bool saveRunning_ = false;
  bool saveFailed_ = false;
};
