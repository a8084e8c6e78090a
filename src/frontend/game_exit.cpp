/*
 * Runs the ways out of a game, mostly as routines on the application's scheduler. A leave with a
 * save starts two of them: SaveLateGame writes the file, and ExitGameplay waits for it through
 * saveRunning_, then reads saveFailed_ to choose between the menu and staying. A lost game, a
 * retry and an ending skip the save. Both routines are owned by this object, which stops them when
 * it goes.
 */
#include "frontend/game_exit.h"

#include <utility>

#include "engine/app/app.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "frontend/application.h"
#include "frontend/saved_game.h"
#include "frontend/screens.h"
#include "model/game_manager.h"
#include "rules/turns/next_turn.h"
#include "save/hand_over_flags.h"
#include "save/save_file.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/kit/window.h"
#include "texts/console/save_lines.h"

GameExit::GameExit(Application& application, GameManager& game, ui::Node& parent, ExitHooks hooks)
    : application_(application), game_(game), hooks_(std::move(hooks)) {
  question_ = &parent.Add<kit::Window>("quitConfirmation", "");
  questionText_ = &question_->Add<ui::Label>("question", "", kit::Body());
  questionText_->SetWrap(true);
  questionText_->SetMaxWidth(560);
  auto& answers = question_->Add<ui::Row>("answers", kit::kGap);
  answers.SetMainAlign(engine::Align::End);
  no_ = &answers.Add<kit::Button>("no", "", [this] { PressNoExitApplication(); });
  yes_ = &answers.Add<kit::Button>("yes", "", kit::ButtonKind::Main, [this] { PressYesExitApplication(); });
  leaving_ = &question_->Add<ui::Label>("leaving", "", kit::Body(kit::colour::kQuietText));
  leaving_->SetVisible(false);
  question_->SetVisible(false);
  saving_ = &parent.Add<ui::Label>("savingGame", "", kit::Title(kit::colour::kText, kit::kTitleText));
  saving_->SetAnchor(ui::Anchor::Top, {0, 96});
  saving_->SetVisible(false);
  SetTexts();
}

// The routines and their waits hold `this`, so none may outlive it.
GameExit::~GameExit() { application_.routines.StopOwner(this); }

void GameExit::SetTexts() {
  const auto& texts = application_.texts;
  question_->SetTitle(texts.GetLocalizedValue("ButtonExit"));
  questionText_->SetText(texts.GetLocalizedValue("gameExitQuestion"));
  yes_->SetLabel(texts.GetLocalizedValue("Yes"));
  no_->SetLabel(texts.GetLocalizedValue("No"));
  leaving_->SetText(texts.GetLocalizedValue("Loading"));
  saving_->SetText(save_text::kSavingGame.In(game_.language()));
}

bool GameExit::IsLost() const { return game_.ui.isGameLost || game_.ui.hasVIPDied; }

void GameExit::PressExitToMenu(std::function<void()> answeredNo) {
  answeredNo_ = std::move(answeredNo);
  question_->SetVisible(true);
  game_.ui.panels.quitConfirmation = true;
}

void GameExit::PressNoExitApplication() {
  question_->SetVisible(false);
  game_.ui.panels.quitConfirmation = false;
  // Empties answeredNo_ before the call, so that the handler runs at most once and may itself ask
  // the question again.
  if (auto stay = std::exchange(answeredNo_, {})) stay();
}

void GameExit::PressYesExitApplication() { SaveAndLeave(); }

void GameExit::PressSaveGame() {
  // The game's language is known only once the game has started.
  SetTexts();
  // A lost game writes nothing, so it shows no saving notice.
  if (!IsLost()) saving_->SetVisible(true);
  SaveAndLeave();
}

void GameExit::SaveAndLeave() {
  // While a save runs, further presses are dropped, so no second pair of routines starts.
  if (saveRunning_) return;
  if (IsLost()) {
    // The lost game's file is gone; saving would bring it back.
    application_.routines.Start(this, "ExitGameplay", ExitGameplay(false));
    return;
  }
  // Both flags are set before the routines start. ExitGameplay first waits only 0.01 s and the
  // save 0.2 s, so it would otherwise find saveRunning_ false and leave before the file is
  // written.
  saveRunning_ = true;
  saveFailed_ = false;
  application_.routines.Start(this, "SaveLateGame", SaveLateGame());
  application_.routines.Start(this, "ExitGameplay", ExitGameplay(true));
}

engine::Routine GameExit::SaveLateGame() {
  co_await engine::WaitRealSeconds{engine::Seconds{kSaveDelay}};
  // A save pressed while the turn plays waits for its end: a file written half way through
  // would continue the game with the rest of the turn lost.
  co_await engine::WaitUntil{[this] { return !game_.ui.isTurnRunning && !IsTurnBeingSaved(game_); }};
  // The hook returns true on success, hence the negation; without a hook, any result but Saved
  // counts as a failure.
  saveFailed_ =
      hooks_.fullSave ? !hooks_.fullSave() : FullSave(game_, application_.store) != SaveResult::Saved;
  saving_->SetVisible(false);
  // Cleared last, since this lets ExitGameplay go on and read saveFailed_.
  saveRunning_ = false;
}

engine::Routine GameExit::ExitGameplay(bool afterSave) {
  leaving_->SetVisible(true);
  co_await engine::WaitRealSeconds{engine::Seconds{kExitWait}};
  if (afterSave) {
    co_await engine::WaitUntil{[this] { return !saveRunning_; }};
    // After a failed save everything shown for leaving is taken back, the panel flag too, and the
    // player stays in the game with a message.
    if (saveFailed_) {
      leaving_->SetVisible(false);
      saving_->SetVisible(false);
      question_->SetVisible(false);
      game_.ui.panels.quitConfirmation = false;
      SetMessageSaveFailed(game_);
      co_return;
    }
  }
  application_.app.LoadScreen(kMenuScreen);
}

void GameExit::PressTryAgain() {
  ForgetSavedGame(application_.store);
  application_.store.SaveInt(kPreferencesFile, preference_tag::isFromRetry, 1);
  application_.store.Commit(kPreferencesFile);  // a stop before the menu still opens the setup
  application_.app.LoadScreen(kMenuScreen);
}

void GameExit::PressBackToMenuFromEnding() {
  ForgetSavedGame(application_.store);
  // No save here: the saved game has just been forgotten, and saving would write it again.
  application_.routines.Start(this, "ExitGameplay", ExitGameplay(false));
}
