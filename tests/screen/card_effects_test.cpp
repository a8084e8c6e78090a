/*
 * Checks the short-lived effects on the member cards: mood marks, hit numbers, morale arrows,
 * glows and speech. A test pushes cues into the game's queue, and Frame() advances the clock,
 * plays the cues on the selected group's panel and lays it out again. Time moves only through
 * Frame() and Wait(), so each effect's start and end can be placed to a tenth of a second.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/fake_painter.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "rules/survivors/card_speech.h"
#include "screen/group/card_cues.h"
#include "screen/group/card_effects.h"
#include "screen/group/group_panel.h"
#include "screen/group/member_card.h"
#include "screen/hud/game_hud.h"

namespace {

class CardEffectsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The HUD must exist before the first frame, which plays cues on its group panel. That frame
    // passes no time and only brings in the selected group's cards.
    hud = &root.Top().Add<GameHud>("hud", game);
    CharacterGroup& group = Group();
    game.ui.selectedGroup = group.Handle();
    selected = group.Handle();
    Frame(0);
  }
  // Makes a new group of three at each call rather than returning the same one; the group from
  // SetUp is reached through its handle.
  CharacterGroup& Group() {
    CharacterGroup& group = game.world.listOfCharacterGroups.HandOut();
    group.isCharacterGroupActive = true;
    group.isControllable = true;
    group.supportFaction = Faction::Survivor;
    for (int i = 0; i < 3; ++i) {
      CharacterStats m = CharacterStats::NewGameSurvivor(i, "Ann", Profession::Police, 3, 3, 3, 3, 3);
      m.hungryLevel = 300;
      group.listOfCharacters.push_back(m);
    }
    return group;
  }
  // One frame as the game screen runs it: time, routines, cues, then the panels.
  void Frame(double seconds) {
    game.clock.Advance(engine::Seconds(seconds));
    game.routines.Update();
    while (!game.cues.Empty()) PlayCardCue(game, hud->Group(), game.cues.Pop());
    hud->Refresh();
    root.Layout();
  }
  void Wait(double seconds) {
    // Steps of a tenth of a second; the half rounds to the nearest count, so 1.6 becomes
    // int(16.5), or 16 frames, even if the product falls slightly short.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) Frame(0.1);
  }
  CardEffects& Effects(int i) { return hud->Group().Card(i).Effects(); }

  GameManager game;
  test::FakePainter painter;
  ui::Root root{painter};
  GameHud* hud = nullptr;
  GroupHandle selected;
};

TEST_F(CardEffectsTest, TheStatusMarkFollowsTheMoodAndFadesAwayInASecondAndAHalf) {
  struct Case {
    cue::CardMood mood;
    StatusMark picture;
    std::string text;
  };
  // Where two moods are set, the expected picture shows which wins: afraid over encouraged, and
  // encouraged over confident. The group stays empty here because the loop fills it in on a copy.
  const std::vector<Case> cases{
      {{.group = {}, .afraid = true, .encouraged = true}, StatusMark::Afraid, "No Attack"},
      {{.group = {}, .scared = true}, StatusMark::Scared, "No Attack"},
      {{.group = {}, .encouraged = true, .confident = true}, StatusMark::Encouraged, "2x DMG"},
      {{.group = {}, .confident = true}, StatusMark::Confident, "2x DMG"},
      {{.group = {}, .noAttack = true}, StatusMark::TextOnly, "No Attack"},
      {{.group = {}, .blinded = true}, StatusMark::TextOnly, "Blinded"},
  };
  for (const Case& c : cases) {
    cue::CardMood mood = c.mood;
    mood.group = selected;
    mood.memberIndex = 1;
    game.cues.Push(mood);
    Frame(0.1);
    EXPECT_TRUE(Effects(1).IsMarkShown()) << c.text;
    EXPECT_EQ(Effects(1).MarkPicture(), c.picture) << c.text;
    EXPECT_EQ(Effects(1).MarkText(), c.text);
    EXPECT_FALSE(Effects(0).IsMarkShown());
    Wait(1.6);  // a frame past its end
    EXPECT_FALSE(Effects(1).IsMarkShown()) << c.text;
  }
}

TEST_F(CardEffectsTest, ANoAttackMarkOnARunningMarkOnlyChangesItsText) {
  game.cues.Push(cue::CardMood{.group = selected, .memberIndex = 0, .encouraged = true});
  Wait(1.0);
  // The first mark started at 0.1 s and is due to end at 1.6 s. This cue plays at 1.1 s, and the
  // check at 1.6 s finds the mark gone; a restart would have kept it until 2.6 s.
  game.cues.Push(cue::CardMood{.group = selected, .memberIndex = 0, .noAttack = true});
  Frame(0.1);
  EXPECT_EQ(Effects(0).MarkText(), "No Attack");
  Wait(0.5);
  EXPECT_FALSE(Effects(0).IsMarkShown());  // it ended with the first one
  game.cues.Push(cue::CardMood{.group = selected, .memberIndex = 0, .afraid = true});
  Wait(1.0);
  game.cues.Push(cue::CardMood{.group = selected, .memberIndex = 0, .confident = true});
  // By now 1.9 s have passed since the afraid mark began, more than its second and a half, so a
  // visible mark must be the restarted one.
  Wait(1.0);
  EXPECT_TRUE(Effects(0).IsMarkShown());  // a new mood starts the mark again
}

TEST_F(CardEffectsTest, FiveHitsOnACardFloatThreeNumbers) {
  // Clears the recorded texts before drawing, so that a number from an earlier pass cannot count
  // as present.
  const auto drawn = [this](const char* text) {
    painter.texts.clear();
    root.Draw(painter);
    return painter.FindText(text) != nullptr;
  };
  for (int damage = 1; damage <= 5; ++damage)
    game.cues.Push(cue::CardHit{.group = selected, .memberIndex = 2, .damage = damage});
  Frame(0.1);
  // Ties the lists below to the limit: the first three hits take the numbers and the other two are
  // dropped. A different limit stops the build here until the lists are changed too.
  static_assert(card_effect::kHitNumbers == 3);
  for (const char* text : {"-1", "-2", "-3"}) EXPECT_TRUE(drawn(text)) << text;
  for (const char* text : {"-4", "-5"}) EXPECT_FALSE(drawn(text)) << text;
  Wait(1.1);
  EXPECT_FALSE(drawn("-1"));
  // The earlier numbers have run out, so a new hit finds one free again.
  game.cues.Push(cue::CardHit{.group = selected, .memberIndex = 2, .damage = 6});
  Frame(0.1);
  EXPECT_TRUE(drawn("-6"));
}

TEST_F(CardEffectsTest, MoraleArrowsAndHealthGlowsRunForTheirTime) {
  game.cues.Push(cue::MoraleMark{.group = selected, .memberIndex = 0, .rising = true});
  game.cues.Push(cue::MoraleMark{.group = selected, .memberIndex = 1, .rising = false});
  game.cues.Push(cue::Flash{.group = selected, .memberIndex = 2});
  Frame(0.1);
  EXPECT_TRUE(Effects(0).IsArrowShown());
  EXPECT_TRUE(Effects(0).IsArrowRising());
  EXPECT_FALSE(Effects(1).IsArrowRising());
  EXPECT_TRUE(Effects(2).IsGlowShown());
  Wait(1.7);
  EXPECT_FALSE(Effects(0).IsArrowShown());
  EXPECT_FALSE(Effects(1).IsArrowShown());
  EXPECT_FALSE(Effects(2).IsGlowShown());
}

TEST_F(CardEffectsTest, CuesOfAnotherGroupOrPastTheMembersShowNothing) {
  CharacterGroup& other = Group();
  game.cues.Push(cue::CardMood{.group = other.Handle(), .memberIndex = 0, .afraid = true});
  game.cues.Push(cue::Speak{.group = other.Handle(), .memberIndex = 0, .line = "not ours"});
  // The group has three members, so index 7 must be ignored rather than used to reach a card.
  game.cues.Push(cue::CardHit{.group = selected, .memberIndex = 7, .damage = 1});
  // Long enough to pass the one-second pause before speech, yet shorter than a mood mark's run, so
  // either effect would be visible if it had started.
  Wait(1.2);
  EXPECT_FALSE(Effects(0).IsMarkShown());
  EXPECT_FALSE(Effects(0).IsSpeechShown());
  EXPECT_FALSE(game.ui.speech.isRunningASpeech);
}

TEST_F(CardEffectsTest, ASpokenLineShowsInTheBubbleOfItsCard) {
  game.cues.Push(cue::Speak{.group = selected, .memberIndex = 1, .line = "Let them come."});
  Frame(0.1);
  EXPECT_FALSE(Effects(1).IsSpeechShown());  // a second's pause first
  Wait(1.2);
  EXPECT_TRUE(Effects(1).IsSpeechShown());
  painter.texts.clear();
  root.Draw(painter);
  EXPECT_NE(painter.FindText("Let them come."), nullptr);
  EXPECT_FALSE(Effects(0).IsSpeechShown());
  // Nine more seconds outlast the bubble, which must be gone by then without another cue.
  Wait(9.0);
  EXPECT_FALSE(Effects(1).IsSpeechShown());
}

}  // namespace
