// build/soak --games G --turns T [--seed S] [--size 0-3] [--difficulty 0-2] [--language 0-2] [--careful 0-1]
//            [--gentle 0-1] [--keep FOLDER]
// Plays seeded games through the headless driver with a bot and checks after every turn what
// must always hold. Game g plays on seed S+g; without --size or --difficulty the games go round
// the sizes, the difficulties and the languages, each with options drawn from its seed; with --gentle 1 a
// careful game takes the options a player wanting a long game picks. A fault prints the
// command that plays its game again up to the turn where it showed; the last line counts the games, the turns
// really played and the faults. With --keep, the player's data folder of the last game (its save
// and settings) is left in FOLDER, for the game to be continued from there.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bot.h"
#include "causes.h"
#include "checks.h"
#include "engine/app/app.h"
#include "engine/hex/random.h"
#include "engine/log/log.h"
#include "engine/ui/node.h"
#include "frontend/application.h"
#include "model/game_manager.h"
#include "rules/turns/game_start.h"
#include "rules/turns/next_turn.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/game_screen.h"
#include "support/driver.h"

namespace {

// A turn whose control has not come back by then is stuck.
constexpr double kTurnSeconds = 60;
constexpr std::string_view kNextTurnControl = "hud/turn/nextTurn";
// Presses of the next-turn control that a turn may take before the soak gives up on it.
constexpr int kTriesForATurn = 20;
// The games that the summary counts as long.
constexpr int kLongGame = 1000;
// The most gang camps the new-game setup offers.
constexpr int kMostGangCamps = 10;

struct Arguments {
  int games = 1;
  int turns = 10;
  std::uint64_t seed = 1;
  std::optional<int> size;
  std::optional<int> difficulty;
  std::optional<int> language;
  std::optional<int> careful;
  bool gentle = false;
  std::filesystem::path keep;
};

bool ReadInt(const char* text, int lo, int hi, int& value) {
  char* end = nullptr;
  const long read = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || read < lo || read > hi) return false;
  value = static_cast<int>(read);
  return true;
}

bool Parse(int argc, char** argv, Arguments& args) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    const char* text = argv[i + 1];
    int value = 0;
    if (name == "--games" && ReadInt(text, 1, 100000, value))
      args.games = value;
    else if (name == "--turns" && ReadInt(text, 1, 100000, value))
      args.turns = value;
    else if (name == "--seed" && ReadInt(text, 0, 1 << 30, value))
      args.seed = static_cast<std::uint64_t>(value);
    else if (name == "--size" && ReadInt(text, 0, 3, value))
      args.size = value;
    else if (name == "--difficulty" && ReadInt(text, 0, 2, value))
      args.difficulty = value;
    else if (name == "--language" && ReadInt(text, 0, 2, value))
      args.language = value;
    else if (name == "--careful" && ReadInt(text, 0, 1, value))
      args.careful = value;
    else if (name == "--gentle" && ReadInt(text, 0, 1, value))
      args.gentle = value == 1;
    else if (name == "--keep" && *text)
      args.keep = text;
    else
      return false;
  }
  return argc % 2 == 1;
}

struct GameSetup {
  std::uint64_t seed;
  int size;
  int difficulty;
  int language;
  bool careful;  // the bot plays as a careful player from start to end
  bool gentle;   // a careful game starts with the options that make for a long game
};

using Clock = std::chrono::steady_clock;

// The options of the new-game setup and the game screen, drawn from the game's seed so that a
// repeat plays with the same ones.
void ChooseOptions(SettingsStore& settings, const GameSetup& setup) {
  engine::Random random;
  random.Seed(setup.seed * 31 + 7);
  namespace tag = settings_tag;
  settings.WriteInt(tag::mapSize, setup.size);
  settings.WriteInt(tag::gameDifficulty, setup.difficulty);
  settings.WriteInt(tag::language, setup.language);
  for (const std::string_view option :
       {tag::forcePlayerSetEncampment, tag::npcRespawn, tag::planeDrops, tag::isNightOn, tag::isChallengeMode,
        tag::survivorsGetInfected, tag::hasFastAnimation, tag::hasAutoStore, tag::hasAutoUnequip,
        tag::hasAutoNextTurn, tag::autoFeed, tag::scrapConfirmation})
    settings.WriteBool(option, random.Chance(0.5f));
  settings.WriteInt(tag::npcSurvivorEncampments, random.Range(0, kMostGangCamps + 1));
  settings.WriteInt(tag::itemQuantity, random.Range(0, 3));
  settings.WriteInt(tag::zombieQuantity, random.Range(0, 3));
  settings.WriteInt(tag::zombieBruteInvasionValue, random.Range(0, 4));
  settings.WriteInt(tag::autoFeedTrigger, random.Range(0, 3));
  if (setup.careful) {
    // A careful player lets the survivors eat and the camp store by themselves.
    settings.WriteBool(tag::autoFeed, true);
    settings.WriteBool(tag::hasAutoStore, true);
  }
  if (setup.careful && setup.gentle) {
    // What a player who wants to last picks: the fewest hordes, the most items, no brutes, no
    // infection, no gang camps, no nights, supply planes, and the survivors eat only when hungry.
    settings.WriteInt(tag::itemQuantity, 2);
    settings.WriteInt(tag::zombieQuantity, 0);
    settings.WriteInt(tag::zombieBruteInvasionValue, 0);
    settings.WriteInt(tag::npcSurvivorEncampments, 0);
    settings.WriteInt(tag::autoFeedTrigger, 2);
    settings.WriteBool(tag::survivorsGetInfected, false);
    settings.WriteBool(tag::npcRespawn, false);
    settings.WriteBool(tag::isNightOn, false);
    settings.WriteBool(tag::isChallengeMode, false);
    settings.WriteBool(tag::planeDrops, true);
    settings.WriteBool(tag::forcePlayerSetEncampment, false);
  }
}

// Half the games, drawn from the seed apart from the sizes, difficulties and languages that the
// games go round.
bool IsCarefulGame(std::uint64_t seed) {
  engine::Random random;
  random.Seed(seed * 131 + 5);
  return random.Chance(0.5f);
}

struct GameOutcome {
  int turns = 0;
  int faults = 0;
};

void Report(const GameSetup& setup, int turn, const std::string& fault) {
  std::printf(
      "fault at turn %d: %s\n  repeat: soak --games 1 --turns %d --seed %llu --size %d --difficulty %d "
      "--language %d --careful %d --gentle %d\n",
      turn, fault.c_str(), turn, static_cast<unsigned long long>(setup.seed), setup.size, setup.difficulty,
      setup.language, setup.careful ? 1 : 0, setup.gentle ? 1 : 0);
  std::fflush(stdout);
}

GameScreen& OpenGame(driver::Driver& driver, const GameSetup& setup) {
  // The game screen starts as the menu starts it, on the chosen size and difficulty, with the
  // game's random numbers on the seed so that the same map and the same turns come again.
  Application& application = driver.Game();
  ChooseOptions(application.settingsStore, setup);
  driver.App().RegisterScreen("gameplay", [&application, setup](engine::App& app) {
    return std::make_unique<GameScreen>(app, [&application, setup](GameManager& game) {
      game.store = &application.store;
      CreateGameScreen(game, application.settingsStore);
      game.random.Seed(setup.seed);
      StartGameScreen(game, 1);
      DisableTutorial(game);
    });
  });
  driver.App().LoadScreen("gameplay");
  if (!driver.RunUntilScreen("gameplay", 5)) throw driver::DriverError("the game screen never came");
  auto* screen = dynamic_cast<GameScreen*>(&driver.Screen());
  if (!screen) throw driver::DriverError("\"gameplay\" is not the game screen");
  return *screen;
}

// Presses next turn until the counter moves on and the control is back. Empty when it did.
std::optional<std::string> EndTurn(driver::Driver& driver, soak::Bot& bot, GameManager& game) {
  const int before = game.world.turnCounter;
  for (int tries = 0; tries < kTriesForATurn && game.world.turnCounter == before; ++tries) {
    // A walk still going refuses the turn; the bot presses again a little later.
    bot.PressNextTurn();
    if (tries == 0 && !bot.IsCareful() && bot.Chance(0.4f)) bot.ActWhileTurnRuns();
    driver.RunUntil([&game, before] { return game.world.turnCounter != before && !game.ui.isTurnRunning; },
                    tries == 0 ? 1.0 : 3.0);
    if (IsGameLost(game)) return std::nullopt;
    if (game.world.turnCounter == before) bot.AnswerOpenPanels();
  }
  if (game.world.turnCounter == before) {
    const auto& ui = game.ui;
    return fmt::format("the next turn never started (event {}, question {}, talk {}, walking {}, running {})",
                       ui.panels.event, ui.panels.question, ui.panels.talk, ui.walkingGroups,
                       ui.isTurnRunning);
  }
  if (!driver.RunUntil([&game] { return !game.ui.isTurnRunning || IsGameLost(game); }, kTurnSeconds))
    return "the turn is still running after " + std::to_string(static_cast<int>(kTurnSeconds)) + " seconds";
  if (!game.ui.isNextTurnButtonShown && !IsGameLost(game)) {
    if (!driver.RunUntil([&game] { return game.ui.isNextTurnButtonShown; }, kTurnSeconds))
      return "the next-turn control did not come back";
  }
  // The screen shows what the model says: the control itself is back on the screen.
  driver.Frames(1);
  if (const ui::Node* control = driver.Find(kNextTurnControl); control && !control->IsShown() &&
                                                               !IsGameLost(game) && !game.ui.isTurnRunning &&
                                                               game.ui.walkingGroups == 0)
    return "the next-turn control is not on the screen though the turn has ended";
  return std::nullopt;
}

// "no camp", or the camp's buildings with their levels, an upgraded one at level 2, and its farms.
std::string DescribeCamp(const GameManager& game) {
  for (const Location& place : game.world.listOfLocations) {
    if (place.typeOfLocation != LocationKind::PlayerCamp) continue;
    const auto level = [&place](Building b) {
      const bool upgraded = (b == Building::Wall && place.hasConcreteWall) ||
                            (b == Building::Houses && place.hasConcreteHouses) ||
                            (b == Building::WaterTower && place.hasAdvancedWaterTower) ||
                            (b == Building::RadioTower && place.hasAdvancedRadioTower);
      return upgraded ? 2 : 1;
    };
    std::string built;
    int count = 0;
    for (const BuildingEntry& entry : kBuildings) {
      if (!place.GetHasThisBuilding(entry.building)) continue;
      ++count;
      built += fmt::format("{}{} {}", built.empty() ? "" : ", ", entry.name.en, level(entry.building));
    }
    const auto farms =
        std::count_if(game.world.listOfTempLocations.begin(), game.world.listOfTempLocations.end(),
                      [](const TempLocation& t) { return t.typeOfTempLocation == TempLocationKind::Farm; });
    return fmt::format("a camp of {} buildings{}{} and {} farms", count, built.empty() ? "" : ": ", built,
                       farms);
  }
  return "no camp";
}

GameOutcome PlayGame(const GameSetup& setup, int turns, const std::filesystem::path& keep) {
  const auto started = Clock::now();
  GameOutcome outcome;
  int turn = 0;
  try {
    driver::Driver driver({.seed = setup.seed});
    GameScreen& screen = OpenGame(driver, setup);
    GameManager& game = screen.Game();
    soak::Bot bot(driver, screen, setup.seed, setup.careful);
    soak::DeathWatch deaths;
    const auto saves = driver.DataFolder() / "soak-saves";
    // The turns are counted as the game counts them: a quick second press plays one more.
    for (int round = 0; game.world.turnCounter - 1 < turns && round < 2 * turns; ++round) {
      const int counter = game.world.turnCounter;
      deaths.Before(game);
      bot.PlayTurn();
      deaths.After(game, "the bot's moves");
      std::vector<std::string> faults;
      deaths.Before(game);
      if (auto stuck = EndTurn(driver, bot, game)) faults.push_back(*stuck);
      deaths.After(game, "the turn");
      for (auto& fault : bot.TakeFaults()) faults.push_back(std::move(fault));
      if (game.world.turnCounter < counter)
        faults.push_back(
            fmt::format("the turn counter went back from {} to {}", counter, game.world.turnCounter));
      turn = outcome.turns = game.world.turnCounter - 1;
      for (auto& fault : soak::CheckWorld(game)) faults.push_back(std::move(fault));
      if (faults.empty())
        for (auto& fault : soak::CheckSaveRoundTrip(game, saves)) faults.push_back(std::move(fault));
      if (faults.empty())
        for (auto& fault : soak::CheckOwnSave(game, saves)) faults.push_back(std::move(fault));
      for (const std::string& fault : faults) Report(setup, turn, fault);
      outcome.faults += static_cast<int>(faults.size());
      // One faulty turn is enough; later ones would only echo it.
      if (!faults.empty() || IsGameLost(game) || driver.ScreenName() != "gameplay") break;
    }
    int groups = 0, hordes = 0;
    for (const CharacterGroup& group : game.world.listOfCharacterGroups) {
      if (!group.isCharacterGroupActive) continue;
      groups += group.IsPlayerGroup() ? 1 : 0;
      hordes += group.IsZombieGroup() ? 1 : 0;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::string ending =
        IsGameLost(game)
            ? "lost to " + (deaths.LastCause().empty() ? std::string("an ending") : deaths.LastCause())
            : std::string("alive");
    std::string deathsSeen;
    for (const auto& [cause, count] : deaths.Causes())
      deathsSeen += fmt::format("{}{} {}", deathsSeen.empty() ? "" : ", ", count, cause);
    std::printf(
        "game on seed %llu, size %d, difficulty %d, language %d, %s: %d turns in %.0f s (%.0f ms a turn), %d "
        "orders (%d attacks, %d presses off the screen), %d player groups and %d hordes left, %s, %s; "
        "deaths: "
        "%s\n",
        static_cast<unsigned long long>(setup.seed), setup.size, setup.difficulty, setup.language,
        !setup.careful ? "reckless"
        : setup.gentle ? "careful, gentle"
                       : "careful",
        outcome.turns, seconds, outcome.turns > 0 ? seconds * 1000 / outcome.turns : 0.0, bot.OrdersGiven(),
        bot.AttacksGiven(), bot.PressesMissed(), groups, hordes, DescribeCamp(game).c_str(), ending.c_str(),
        deathsSeen.empty() ? "none" : deathsSeen.c_str());
    if (!keep.empty()) {
      std::error_code error;
      std::filesystem::remove_all(keep, error);
      std::filesystem::create_directories(keep, error);
      for (const auto& entry : std::filesystem::directory_iterator(driver.DataFolder(), error)) {
        if (entry.path() == saves) continue;
        std::filesystem::copy(entry.path(), keep / entry.path().filename(),
                              std::filesystem::copy_options::recursive, error);
        if (error) Report(setup, turn, "the data folder could not be kept: " + error.message());
      }
    }
    std::string plans;
    for (const auto& [control, times] : bot.PlansCarriedOut()) plans += fmt::format(" {} {}", control, times);
    std::printf("  planned presses:%s\n", plans.empty() ? " none" : plans.c_str());
  } catch (const std::exception& error) {
    Report(setup, turn, std::string("stopped: ") + error.what());
    ++outcome.faults;
  }
  return outcome;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!Parse(argc, argv, args)) {
    std::fprintf(stderr,
                 "usage: soak --games G --turns T [--seed S] [--size 0-3] [--difficulty 0-2] [--language "
                 "0-2] [--careful 0-1] [--gentle 0-1] [--keep FOLDER]\n");
    return 2;
  }
  // Each line reaches the log at once, so that a crash leaves every finished game's summary.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("STRAGGLERS_ASSETS", STRAGGLERS_SOURCE_ASSETS, 0);
  engine::log::SetStderrLevel(engine::log::Level::Error);
  int turns = 0, faults = 0, longest = 0, pastAThousand = 0;
  for (int g = 0; g < args.games; ++g) {
    const GameSetup setup{.seed = args.seed + static_cast<std::uint64_t>(g),
                          .size = args.size.value_or(g % 4),
                          .difficulty = args.difficulty.value_or(g % 3),
                          .language = args.language.value_or((g / 4) % 3),
                          .careful = args.careful ? *args.careful == 1 : IsCarefulGame(args.seed + g),
                          .gentle = args.gentle};
    const GameOutcome outcome = PlayGame(setup, args.turns, args.keep);
    turns += outcome.turns;
    faults += outcome.faults;
    longest = std::max(longest, outcome.turns);
    pastAThousand += outcome.turns > kLongGame ? 1 : 0;
  }
  std::printf("longest game %d turns, %d past turn %d\n", longest, pastAThousand, kLongGame);
  std::printf("%d games, %d turns, %d faults\n", args.games, turns, faults);
  return faults == 0 ? 0 : 1;
}
