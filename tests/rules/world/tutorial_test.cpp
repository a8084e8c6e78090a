/*
 * Presses through the tutorial and its tooltips and compares the flags that the screen is drawn
 * from. Steps count from 0 and boxes from 1, and a step acts only while its own box is shown; -1
 * means that no box is left. Most of the state is in game.ui.tutorial, with the next-turn control
 * in game.ui and one car tooltip in game.ui.panels. Sounds and camera moves arrive as cues in a
 * queue, which the tests empty to see what was asked for.
 */
#include "rules/world/tutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "model/game_manager.h"
#include "model/sound_names.h"

namespace {

// The game owns the service, so the ids go to a vector of the test, which it can still read
// afterwards. The pointer does not own that vector.
struct RecordedAchievements : AchievementService {
  std::vector<std::string>* asked;
  explicit RecordedAchievements(std::vector<std::string>* list) : asked(list) {}
  // Stores a copy as a string, because a view does not keep its text alive.
  void SetUnlockAchievement(std::string_view id) override { asked->emplace_back(id); }
};

// Empties the whole queue and drops every other cue on the way, so a second call straight after it
// gives 0.
int Clicks(Cues& cues) {
  int n = 0;
  while (!cues.Empty()) {
    const Cue cue = cues.Pop();
    if (const auto* s = std::get_if<cue::Sound>(&cue); s && s->name == sound::kClick) ++n;
  }
  return n;
}

// What the screen shows once a step has run.
struct Shown {
  // The box that follows the step, or -1 after the last one.
  int box;
  bool block, blockButtons, butInventory, nextTurn, skip;
  // Number of basics entries on show; down the table it grows from 0 to 6 and does not fall.
  int basics;
};

// Step s belongs to box s + 1 and leaves what its row says.
constexpr Shown kAfterStep[] = {
    {2, false, false, false, false, true, 0},  {3, false, false, false, false, true, 1},
    {4, true, true, false, false, true, 1},    {5, true, true, false, false, true, 1},
    {6, false, false, true, false, true, 2},   {7, false, false, true, false, true, 2},
    {8, false, false, true, false, true, 3},   {9, false, false, true, false, true, 3},
    {10, false, false, true, false, true, 3},  {11, false, false, true, false, true, 4},
    {12, false, false, true, false, true, 4},  {13, false, false, true, true, true, 4},
    {14, false, false, true, false, true, 5},  {15, false, false, false, true, true, 6},
    {16, false, false, false, true, false, 6}, {-1, false, false, false, true, false, 6},
};

TEST(Tutorial, EveryStepMovesOnFromItsOwnBoxWithItsCoversAndTheNextTurnControl) {
  GameManager game;
  std::vector<std::string> achievements;
  // Installed before the first step, so that a request made at any point of the run is recorded.
  game.achievements = std::make_unique<RecordedAchievements>(&achievements);
  StartTutorial(game);
  // A reference, so it shows the state after each press without being fetched again.
  const TutorialState& t = game.ui.tutorial;
  EXPECT_EQ(t.boxShown, 1);
  EXPECT_TRUE(t.isBlockShown);
  EXPECT_FALSE(game.ui.isNextTurnButtonShown);
  for (int step = 0; step < 16; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    // Tries the neighbours on both sides first. At step 0, with box 1 shown, these are 1 and -1,
    // and the box must stay at 1.
    PressContinueTutorial(game, step + 1);  // a step whose box is not shown does nothing
    PressContinueTutorial(game, step - 1);
    EXPECT_EQ(t.boxShown, step + 1);
    PressContinueTutorial(game, step);
    const Shown& want = kAfterStep[step];
    EXPECT_EQ(t.boxShown, want.box);
    EXPECT_EQ(t.isBlockShown, want.block);
    EXPECT_EQ(t.isBlockButtonsShown, want.blockButtons);
    EXPECT_EQ(t.isBlockButtonsButInventoryShown, want.butInventory);
    EXPECT_EQ(game.ui.isNextTurnButtonShown, want.nextTurn);
    EXPECT_EQ(t.isSkipButtonShown, want.skip);
    EXPECT_EQ(t.basicsEntriesShown, want.basics);
    // Moving is blocked in boxes 4 to 10 and again in box 14. Step 2 brings box 4 and blocks it,
    // step 9 brings box 11 and frees it.
    EXPECT_EQ(BlockingMoveTutsActive(game), (want.box >= 4 && want.box <= 10) || want.box == 14);
    EXPECT_EQ(AnyTutorialActive(game), want.box > 0);
  }
  EXPECT_FALSE(t.isBasicsPanelShown);
  // Set on finishing the last step too, not just on skipping.
  EXPECT_TRUE(t.skippedTutorial);
  // Compares the whole list, so a second request for the same achievement would fail here.
  EXPECT_EQ(achievements, std::vector<std::string>{"tutorial"});
}

TEST(Tutorial, ThePointersComeAndGoWithTheBoxesThatTalkAboutThem) {
  GameManager game;
  StartTutorial(game);
  const TutorialState& t = game.ui.tutorial;
  // The steps have to be pressed in order, as each one is ignored until its box is up.
  for (int step = 0; step <= 1; ++step) PressContinueTutorial(game, step);
  PressContinueTutorial(game, 2);  // the group is selected
  EXPECT_TRUE(t.isActionsButtonsPointerShown && t.isActionPointsShown && t.isAttackPowerShown);
  PressContinueTutorial(game, 3);
  EXPECT_FALSE(t.isActionsButtonsPointerShown || t.isActionPointsShown || t.isAttackPowerShown);
  // The pointers of one box go in the same press that brings those of the next.
  EXPECT_TRUE(t.isCharPortraitPointerShown && t.isCharacterListPointerShown);
  PressContinueTutorial(game, 4);
  EXPECT_FALSE(t.isCharPortraitPointerShown || t.isCharacterListPointerShown);
  EXPECT_TRUE(t.isSelectActionsButtonShown);
  PressContinueTutorial(game, 5);
  EXPECT_FALSE(t.isSelectActionsButtonShown);
  PressContinueTutorial(game, 6);
  // This pointer comes back for a second time, now without the portrait one.
  EXPECT_TRUE(t.isCharacterListPointerShown);
  PressContinueTutorial(game, 7);
  EXPECT_FALSE(t.isCharacterListPointerShown);
  // Step 11 brings box 13, where the next-turn control appears, and its pointer lasts until step
  // 12.
  for (int step = 8; step <= 11; ++step) PressContinueTutorial(game, step);
  EXPECT_TRUE(t.isNextTurnSelectPointerShown);
  PressContinueTutorial(game, 12);
  EXPECT_FALSE(t.isNextTurnSelectPointerShown);
}

TEST(Tutorial, TheTurnThatBringsTheHordeTurnsTheCameraOnTheSelectedGroup) {
  GameManager game;
  CharacterGroup& group = game.world.listOfCharacterGroups.HandOut();
  group.currentPositionCell = {3, 4};
  game.ui.selectedGroup = group.Handle();
  StartTutorial(game);
  // Jumps straight to box 13, since step 12 would do nothing with another box shown.
  game.ui.tutorial.boxShown = 13;
  PressContinueTutorial(game, 12);
  bool focused = false;
  while (!game.cues.Empty()) {
    const Cue cue = game.cues.Pop();
    // Other cues are passed over; if there are several camera cues, the last one decides.
    if (const auto* f = std::get_if<cue::FocusCamera>(&cue)) focused = f->cell == engine::HexPoint{3, 4};
  }
  EXPECT_TRUE(focused);
}

TEST(Tutorial, SkippingFromTheFirstBoxLeavesTheSkipButtonAndTheBasicsAlone) {
  GameManager game;
  StartTutorial(game);
  PressSkipTutorial(game);
  const TutorialState& t = game.ui.tutorial;
  EXPECT_EQ(t.boxShown, -1);
  EXPECT_FALSE(t.isBlockShown);
  EXPECT_TRUE(game.ui.isNextTurnButtonShown);
  EXPECT_TRUE(t.skippedTutorial);
  // The skip button first appears after step 0, so skipping from box 1 must not bring it up.
  EXPECT_FALSE(t.isSkipButtonShown);
  EXPECT_EQ(t.basicsEntriesShown, 0);
  // This way of skipping is silent, while PressSkipTutorialButton makes one click.
  EXPECT_EQ(Clicks(game.cues), 0);
}

TEST(Tutorial, TheSkipButtonHidesEveryBoxCoverPointerAndTheBasics) {
  GameManager game;
  StartTutorial(game);
  // Three steps bring box 4, with two covers and three pointers on show, so that there is
  // something to hide.
  for (int step = 0; step <= 2; ++step) PressContinueTutorial(game, step);
  ASSERT_EQ(game.ui.tutorial.boxShown, 4);
  PressSkipTutorialButton(game);
  const TutorialState& t = game.ui.tutorial;
  EXPECT_FALSE(AnyTutorialActive(game));
  EXPECT_FALSE(BlockingMoveTutsActive(game));
  EXPECT_FALSE(t.isBlockShown || t.isBlockButtonsShown || t.isBlockButtonsButInventoryShown);
  EXPECT_FALSE(t.isActionsButtonsPointerShown || t.isActionPointsShown || t.isAttackPowerShown);
  EXPECT_FALSE(t.isSkipButtonShown);
  EXPECT_FALSE(t.isBasicsPanelShown);
  EXPECT_TRUE(game.ui.isNextTurnButtonShown);
  EXPECT_TRUE(t.skippedTutorial);
  // The queue was not emptied before, so this also shows that the three steps made no click.
  EXPECT_EQ(Clicks(game.cues), 1);
}

TEST(TutorialTooltips, OnlyTheCloseButtonKeepsATooltipFromComingBackAndItHidesAllEight) {
  GameManager game;
  TutorialState& t = game.ui.tutorial;
  ShowTutorialTooltip(game, TutorialTooltip::Location);
  EXPECT_TRUE(t.isLocationHintShown);
  // Hides the tooltip without marking it as already shown, which is why the next call can bring it
  // back.
  HidePanelTutorialTooltips(game);  // the pause panel
  EXPECT_FALSE(t.isLocationHintShown);
  ShowTutorialTooltip(game, TutorialTooltip::Location);
  ShowTutorialTooltip(game, TutorialTooltip::Car2);
  ASSERT_TRUE(t.isLocationHintShown && game.ui.panels.carTutorialTooltip);
  // The number selects which tooltip is marked, here Car2, but both of those on show are hidden.
  CloseTutorialTooltips(game, static_cast<int>(TutorialTooltip::Car2));
  EXPECT_FALSE(t.isLocationHintShown);
  EXPECT_FALSE(game.ui.panels.carTutorialTooltip);
  EXPECT_TRUE(t.alreadyShowTutorialCar2);
  EXPECT_FALSE(t.alreadyShowTutorialLocation);
  // One click for the close button; hiding through the panel made none.
  EXPECT_EQ(Clicks(game.cues), 1);
  ShowTutorialTooltip(game, TutorialTooltip::Car2);
  EXPECT_FALSE(game.ui.panels.carTutorialTooltip);
  ShowTutorialTooltip(game, TutorialTooltip::Location);
  EXPECT_TRUE(t.isLocationHintShown);
  // Tooltip numbers run from 0 to 7, so 8 is just past the end and must not mark anything.
  CloseTutorialTooltips(game, 8);  // no such tooltip: nothing is marked, all still hide
  EXPECT_FALSE(t.isLocationHintShown);
  EXPECT_FALSE(t.alreadyShowTutorialLocation);
}

TEST(TutorialTooltips, WithTheOptionOffNoneIsShown) {
  GameManager game;
  game.settings.hasShowTooltips = false;
  // Asks for every tooltip in turn, from 0 up to Car2, the last one.
  for (int i = 0; i <= static_cast<int>(TutorialTooltip::Car2); ++i)
    ShowTutorialTooltip(game, static_cast<TutorialTooltip>(i));
  const TutorialState& t = game.ui.tutorial;
  EXPECT_FALSE(t.isLocationHintShown || t.isAssignJobHintShown || t.isEncampmentHintShown ||
               t.isAfterAmputationHintShown || t.isCollectWoodHintShown || t.isEnterLocationHintShown ||
               t.isCar1HintShown || game.ui.panels.carTutorialTooltip);
}

}  // namespace
