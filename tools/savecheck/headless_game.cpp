/*
 * Plays a game by turning its clock by hand: Frame adds a sixtieth of a second and updates the
 * routines, and RunUntil repeats that until a condition holds or its frames run out. Both ways of
 * making a game leave it holding a pointer to the caller's store, so the store must outlive it.
 * PlayTurn gives random orders, starts the next turn and waits for it to finish, answering panels
 * on the way.
 */
#include "headless_game.h"

#include <vector>

#include "engine/hex/hex_point.h"
#include "model/game_manager.h"
#include "rules/events/event_flow.h"
#include "rules/turns/cell_orders.h"
#include "rules/turns/game_start.h"
#include "rules/turns/next_turn.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"

namespace savecheck {
namespace {

constexpr double kFrame = 1.0 / 60;
// Game time that a turn may take, walks and the other sides' phase included.
constexpr int kFramesForATurn = 60 * 120;
constexpr int kFramesForAWalk = 60 * 10;
constexpr int kOrdersPerTurn = 4;

void Frame(GameManager& game) {
  game.clock.Advance(engine::Seconds{kFrame});
  game.routines.Update();
}

template <class Done>
bool RunUntil(GameManager& game, int frames, Done done) {
  // The condition is tested before each frame and once after the last, so one that already holds
  // costs no game time. It may also act: PlayTurn's last one answers panels.
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    Frame(game);
  }
  return done();
}

void AnswerOpenPanels(GameManager& game, engine::Random& random) {
  if (game.ui.panels.event) {
    // Tried in random order until one is not refused; if all three are, the panel stays open.
    int answers[] = {0, 1, 2};
    random.Shuffle(answers);
    for (const int answer : answers) {
      if (OnClick_ChooseCharacterEventAnswer(game, answer) != AnswerResult::Refused) break;
    }
  }
  if (game.ui.panels.question) AnswerCellQuestionYes(game);
  game.ui.panels.talk = false;
}

std::vector<CharacterGroup*> PlayerGroups(GameManager& game) {
  std::vector<CharacterGroup*> groups;
  for (CharacterGroup& group : game.world.listOfCharacterGroups) {
    if (group.isCharacterGroupActive && group.IsPlayerGroup() && group.isControllable)
      groups.push_back(&group);
  }
  return groups;
}

// A press a few cells away from a group: a walk, a fight, a search, whatever the cell offers.
void GiveAnOrder(GameManager& game, engine::Random& random) {
  const auto groups = PlayerGroups(game);
  if (groups.empty()) return;
  CharacterGroup* group = random.Pick(groups);
  game.ui.selectedGroup = group->handle;
  const int reach = random.Range(1, 4);
  const engine::HexPoint from = group->currentPositionCell;
  // The upper bound is left out: a reach of 3 gives offsets from -3 to 3.
  const engine::HexPoint to{from.x + random.Range(-reach, reach + 1),
                            from.y + random.Range(-reach, reach + 1)};
  if (!game.world.Cell(to)) return;
  GiveCellOrder(game, group, OrderForCellRelease(game, group, to));
  RunUntil(game, kFramesForAWalk, [&game] { return game.ui.walkingGroups == 0; });
  AnswerOpenPanels(game, random);
}

}  // namespace

std::unique_ptr<GameManager> StartNewGame(engine::Store& store, const NewGame& setup) {
  SettingsStore settings(store);
  // Written before CreateGameScreen, which is handed these settings.
  settings.WriteInt(settings_tag::mapSize, setup.size);
  settings.WriteInt(settings_tag::gameDifficulty, setup.difficulty);
  auto game = std::make_unique<GameManager>();
  game->store = &store;
  CreateGameScreen(*game, settings);
  // Seeded before StartGameScreen, so that what it draws from this generator follows the seed.
  game->random.Seed(setup.seed);
  StartGameScreen(*game, 1);
  DisableTutorial(*game);
  return game;
}

std::unique_ptr<GameManager> ContinueGame(engine::Store& store, std::string& reason) {
  SettingsStore settings(store);
  auto game = std::make_unique<GameManager>();
  game->store = &store;
  CreateGameScreen(*game, settings);
  reason = StartGameScreen(*game, 0).loadFault;
  if (!reason.empty()) return nullptr;
  return game;
}

bool PlayTurn(GameManager& game, engine::Random& random) {
  for (int i = 0; i < kOrdersPerTurn && !IsGameLost(game); ++i) GiveAnOrder(game, random);
  const int before = game.world.turnCounter;
  // One click may not start the turn, so up to five are made, each given 600 frames, ten seconds
  // of game time.
  for (int tries = 0; tries < 5 && game.world.turnCounter == before && !IsGameLost(game); ++tries) {
    AnswerOpenPanels(game, random);
    ClickOn_NextTurn(game);
    RunUntil(game, kFramesForAWalk, [&game, before] { return game.world.turnCounter != before; });
  }
  // A lost game also returns true, so the caller must ask IsGameLost itself.
  if (IsGameLost(game)) return true;
  if (game.world.turnCounter == before) return false;
  // The counter has moved, but the turn may still be running, and panels that open meanwhile are
  // answered before every frame.
  return RunUntil(game, kFramesForATurn, [&game, &random] {
    AnswerOpenPanels(game, random);
    return !game.ui.isTurnRunning || IsGameLost(game);
  });
}

}  // namespace savecheck
