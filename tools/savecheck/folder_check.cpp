/*
 * Checks that a given data folder can still be played, and reports the result in one line.
 * CheckFolder copies the folder, starts the game on the copy, continues it from the menu, ends a
 * turn, saves through the options and continues once more. The steps throw when the game does not
 * do as expected, and CheckFolder turns the exception into the fault's text. RunFolderCheck runs
 * all this in a child process and reads the verdict from its exit status.
 */
#include "folder_check.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "frontend/application.h"
#include "model/game_manager.h"
#include "rules/events/event_flow.h"
#include "screen/game_screen.h"
#include "support/driver.h"

namespace savecheck {
namespace {

namespace fs = std::filesystem;

constexpr double kSecondsToTheMenu = 15;
constexpr double kSecondsForTheFade = 1.1;
constexpr double kSecondsToTheGame = 10;
constexpr double kSecondsForATurn = 120;
constexpr int kFramesDrawn = 3;

struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A copy that keeps what each name is: files, folders, links as links and pipes as pipes, so that
// the game meets the folder as the player's game would.
void CopyFolder(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const fs::path target = to / entry.path().filename();
    // The status of the name itself; one that followed links would hide them and copy their
    // targets instead.
    const fs::file_status status = entry.symlink_status();
    if (fs::is_symlink(status)) {
      fs::copy_symlink(entry.path(), target);
    } else if (fs::is_directory(status)) {
      CopyFolder(entry.path(), target);
    } else if (fs::is_fifo(status)) {
      if (::mkfifo(target.c_str(), 0644) != 0) throw Fault("a pipe in it cannot be made again");
    } else if (fs::is_regular_file(status)) {
      // Names of other kinds, such as sockets, are left out of the copy.
      fs::copy_file(entry.path(), target);
    }
  }
}

void DrawFrames(driver::Driver& game) {
  for (int i = 0; i < kFramesDrawn; ++i) {
    if (!game.Screenshot()) throw Fault("a frame could not be drawn");
    game.Step();
  }
}

// Needs the game to be at the menu or on its way there. The reference returned belongs to the
// gameplay screen, so it must not be used once that screen is left.
GameManager& Continue(driver::Driver& game, std::string_view when) {
  if (!game.RunUntilScreen("menu", kSecondsToTheMenu))
    throw Fault(fmt::format("the menu never came{}", when));
  game.Seconds(kSecondsForTheFade);
  if (!game.Get("main/continue").IsEnabled())
    throw Fault(fmt::format("the menu offers no game to continue{}", when));
  game.Press("main/continue");
  if (!game.RunUntilScreen("gameplay", kSecondsToTheGame)) {
    const std::string notice = game.Game().menuNotice;
    throw Fault(fmt::format("the saved game does not continue{}{}", when,
                            notice.empty() ? "" : " (the menu tells \"" + notice + "\")"));
  }
  game.Seconds(1);
  return dynamic_cast<GameScreen&>(game.Screen()).Game();
}

// What the game asks during a turn gets the first answer that it takes.
void Answer(GameManager& game) {
  if (!game.ui.panels.event) return;
  // Stops at the first answer not refused. If all three are, the event stays open.
  for (int answer = 0; answer < 3; ++answer) {
    if (OnClick_ChooseCharacterEventAnswer(game, answer) != AnswerResult::Refused) return;
  }
}

int EndATurn(driver::Driver& game, GameManager& world) {
  const int turn = world.world.turnCounter;
  Answer(world);
  game.Frames(2);
  game.Press("hud/turn/nextTurn");
  const bool ended = game.RunUntil(
      [&] {
        // Questions can also come up while the turn runs, so each check answers them before it
        // looks.
        Answer(world);
        return world.world.turnCounter != turn && !world.ui.isTurnRunning;
      },
      kSecondsForATurn);
  // A lost game may never reach the next turn; that is no fault, and the caller looks for it.
  if (!ended && !world.ui.isGameLost) throw Fault(fmt::format("turn {} never ended", turn));
  return world.world.turnCounter;
}

int CheckFolder(const fs::path& source, const fs::path& scratch) {
  const fs::path data = scratch / "data";
  std::string line;
  int faults = 0;
  try {
    if (!fs::is_directory(source)) throw Fault("it is not a folder");
    // The scratch folder is wiped here and again at the end, so it must hold nothing of value,
    // least of all the source.
    fs::remove_all(scratch);
    CopyFolder(source, data);
    driver::Driver game({.dataFolder = data});
    GameManager& first = Continue(game, "");
    const int continuedAt = first.world.turnCounter;
    DrawFrames(game);
    // Kept as a number, because `first` goes with the screen that saveAndExit leaves.
    const int played = EndATurn(game, first);
    DrawFrames(game);
    if (first.ui.isGameLost) {
      line = fmt::format("continued at turn {}, the game was lost in it", continuedAt);
    } else {
      game.PressKey("Escape");
      game.Press("options/leave/saveAndExit");
      GameManager& again = Continue(game, " from its own save");
      DrawFrames(game);
      if (again.world.turnCounter != played)
        throw Fault(fmt::format("saved at turn {}, continued at turn {}", played, again.world.turnCounter));
      line = fmt::format("continued at turn {}, played to turn {}, saved and continued again", continuedAt,
                         played);
    }
  } catch (const std::exception& fault) {
    line = fault.what();
    faults = 1;
  }
  if (faults == 0)
    std::printf("folder %s: %s: 0 faults\n", source.c_str(), line.c_str());
  else
    std::printf("folder %s: 1 fault: %s\n", source.c_str(), line.c_str());
  std::fflush(stdout);
  fs::remove_all(scratch);
  return faults;
}

}  // namespace

// The game plays in a process of its own, so that a crash, or a sanitiser stopping it at undefined
// behaviour, still ends in the one line.
int RunFolderCheck(const fs::path& source, const fs::path& scratch) {
  // Text still buffered would be copied into the child and printed twice.
  std::fflush(stdout);
  const pid_t child = ::fork();
  // The sanitisers end a process with status 1 or 23: the check's own ends are told apart.
  constexpr int kSound = 40, kFaulty = 41;
  // std::exit runs the handlers registered for the end of the process, so a leak check there can
  // still change the status.
  if (child == 0) std::exit(CheckFolder(source, scratch) == 0 ? kSound : kFaulty);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kSound) return 0;
  if (WIFEXITED(status) && WEXITSTATUS(status) == kFaulty) return 1;
  std::printf(
      "folder %s: 1 fault: the game stopped (%s %d): a crash, undefined behaviour or a leak, as "
      "reported above\n",
      source.c_str(), WIFSIGNALED(status) ? "signal" : "status",
      WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
  // A child that was stopped early may not have reached its own clean-up.
  fs::remove_all(scratch);
  return 1;
}

}  // namespace savecheck
