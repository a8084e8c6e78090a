/*
 * Checks the speech bubbles over the character cards and the sounds of used items. A speech call
 * picks a line and a card and starts a timed routine, so nothing shows until the game clock moves
 * and the routines are updated. One flag marks the panel as busy, and ordinary lines that arrive
 * meanwhile are dropped rather than queued. Cards are numbered by the member's position in the
 * selected group, so the tests select a group first, let time pass and then read which cards show
 * which text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/survivors/card_speech.h"
#include "rules/survivors/feeding.h"
#include "rules/survivors/fixture.h"
#include "rules/survivors/item_actions.h"

namespace {

// The default hunger of 300 is far above the level at which a member asks for food, so no hunger
// line gets in the way unless a test lowers it.
CharacterStats Named(std::string name, int hunger = 300) {
  CharacterStats c = test::Survivor();
  c.characterName = std::move(name);
  c.hungryLevel = hunger;
  return c;
}

class CardSpeechTest : public test::World {
 protected:
  // Each list has its own wording, so the text in a bubble tells which list it was taken from.
  CardSpeechTest() {
    SpeechLists& s = game.speeches;
    s.hungerLowSpeech = {"hungry0", "hungry1", "hungry2", "hungry3"};
    s.philosopherSpeeches = {"think0", "think1"};
    s.priestSpeeches = {"pray0"};
    // The first entry is the politician's ordinary talk and the others are said at a meal, so the
    // order in this list matters.
    s.politicianTalk = {"vote", "meal1", "meal2"};
    s.foundWeapon = {"weapon0", "weapon1"};
    s.explosionBoom = {"boom"};
    // The spaces are part of the rule: a leading one puts the partner's name in front, a trailing
    // one puts it behind, and a line without either names nobody.
    s.randomChat = {" chat0", "chat1 ", " chat2", "chat3", "chat4"};
    s.restInPeace = {"rip0", "rip1", "rip2"};
  }

  CharacterGroup& Select(std::vector<CharacterStats> members) {
    CharacterGroup& group = test::PlayerGroup(game, std::move(members));
    game.ui.selectedGroup = group.Handle();
    return group;
  }
  // Game time passes in frames of a tenth of a second.
  void Wait(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so a product just below a whole number loses
    // no frame. 1.2 seconds gives 12 frames.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
      // The clock moves first, so that the routines see the new time in the same frame.
      game.clock.Advance(engine::Seconds(0.1));
      game.routines.Update();
    }
  }
  // The cards that show a bubble, with their lines.
  std::vector<std::pair<int, std::string>> Shown() const {
    // The pairs come out in ascending card order, which lets tests compare the whole list or pick
    // an entry by position.
    std::vector<std::pair<int, std::string>> shown;
    for (std::size_t i = 0; i < game.ui.speech.bubbles.size(); ++i) {
      const SpeechBubble& b = game.ui.speech.bubbles[i];
      if (b.isShown) shown.emplace_back(static_cast<int>(i), b.text);
    }
    return shown;
  }
  using Said = std::vector<std::pair<int, std::string>>;
};

TEST_F(CardSpeechTest, ALineShowsAfterASecondForAboutTenSecondsAndThenFreesThePanel) {
  Select({Named("Ann"), Named("Bob")});
  SetCharacterCardSpeech(game, 1, "hello");
  EXPECT_TRUE(game.ui.speech.isRunningASpeech);
  Wait(0.9);
  EXPECT_TRUE(Shown().empty());
  // 1.2 seconds have passed in all, so the bubble has been visible for only a fraction of a
  // second. That is why its alpha still lies between 0 and 1.
  Wait(0.3);
  EXPECT_EQ(Shown(), (Said{{1, "hello"}}));
  const SpeechBubble& bubble = game.ui.speech.bubbles[1];
  const double now = game.clock.GameNow().count();
  EXPECT_GT(bubble.Alpha(now), 0.0);
  EXPECT_LT(bubble.Alpha(now), 1.0);  // still fading in
  // Alpha takes a point in game time and not an age, so four seconds into the bubble is written as
  // shownAt plus 4.
  EXPECT_DOUBLE_EQ(bubble.Alpha(bubble.shownAt + 4), 1.0);
  Wait(8.5);
  EXPECT_EQ(Shown(), (Said{{1, "hello"}}));  // fading out
  EXPECT_TRUE(game.ui.speech.isRunningASpeech);
  // This brings the total to 10.1 seconds. At 9.7 the bubble was still there and the panel still
  // busy.
  Wait(0.4);
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(game.ui.speech.isRunningASpeech);
}

TEST_F(CardSpeechTest, OneLineAtATimeAndLinesThatArriveMeanwhileAreDropped) {
  Select({Named("Ann"), Named("Bob"), Named("Cid")});
  SetCharacterCardSpeech(game, -1, "nobody");  // no speaker: nothing, and no block
  EXPECT_FALSE(game.ui.speech.isRunningASpeech);
  SetCharacterCardSpeech(game, 0, "first");
  // The second line is for another card and is dropped all the same, because the panel is busy
  // from the moment a line is accepted and not from when its bubble appears.
  SetCharacterCardSpeech(game, 2, "second");
  Wait(1.2);
  EXPECT_EQ(Shown(), (Said{{0, "first"}}));
  SetCharacterCardSpeech(game, 0, "again");  // that card shows a bubble
  // This is long enough for the first line to end and for a queued one to have appeared, so an
  // empty panel proves that nothing was waiting.
  Wait(12);
  EXPECT_TRUE(Shown().empty());  // the dropped lines never come back
  SetCharacterCardSpeech(game, 2, "third");
  Wait(1.2);
  EXPECT_EQ(Shown(), (Said{{2, "third"}}));
}

TEST_F(CardSpeechTest, ThePhilosopherSpeaksOverARunningLineAndEitherEndFreesThePanel) {
  Select({Named("Ann", 10), Named("Bob")});
  SetCharacterCardSpeech(game, 0, "hungry");
  Wait(3);
  // Three seconds in, Ann's line holds the panel, but the philosopher is not held back by the busy
  // flag. At 4.2 seconds both cards show a bubble.
  SetPhilosopherSpeech(game, 1);
  Wait(1.2);
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[1].first, 1);
  // Searching backwards from position 0 is a test for the prefix, since either of the two
  // philosopher lines may come up.
  EXPECT_EQ(Shown()[1].second.rfind("think", 0), 0u);
  Wait(6.5);  // the first line has ended; the philosopher still speaks
  EXPECT_EQ(Shown().size(), 1u);
  // At 10.7 seconds the first line has ended and cleared the shared flag, although the
  // philosopher's bubble is still visible. A false flag therefore does not mean that no bubble
  // shows.
  EXPECT_FALSE(game.ui.speech.isRunningASpeech);
  SetCharacterCardSpeech(game, 0, "next");
  EXPECT_TRUE(game.ui.speech.isRunningASpeech);
}

// Which line each speech says, and over whose card.
TEST_F(CardSpeechTest, EachSpeechSaysItsOwnLines) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing. They receive the
    // game and the group as arguments.
    void (*say)(GameManager&, CharacterGroup&);
    std::vector<std::string> allowed;  // empty: nothing is said
  };
  const std::vector<Case> cases{
      {"politician", [](GameManager& g, CharacterGroup&) { SetPoliticianSpeech(g, 1); }, {"vote"}},
      {"politician's meal",
       [](GameManager& g, CharacterGroup& c) { SetPoliticianEatSpeech(g, c, 1); },
       {"meal1", "meal2"}},
      {"priest", [](GameManager& g, CharacterGroup&) { SetPriestSpeech(g, 1); }, {"pray0"}},
      {"found weapon",
       [](GameManager& g, CharacterGroup& c) { SetCharacterTalkFoundWeapon(g, c, 1); },
       {"weapon0", "weapon1"}},
      {"blast", [](GameManager& g, CharacterGroup&) { SetCharacterTalkBoom(g); }, {"boom"}},
      {"mourning", [](GameManager& g, CharacterGroup&) { SayRestInPeace(g); }, {"rip0", "rip1", "rip2"}},
      {"a survivor leaves", [](GameManager& g, CharacterGroup&) { SayRestInPeace(g, 1); }, {"rip1"}},
      {"no card", [](GameManager& g, CharacterGroup&) { SetPoliticianSpeech(g, -1); }, {}},
  };
  for (const Case& c : cases) {
    // Several rounds are played because some of the lists hold more than one line, and each line
    // that comes up has to be an allowed one.
    for (int round = 0; round < 6; ++round) {
      GameManager& g = game;
      g.ui.speech = {};
      // The dead member comes first, so a speech that simply took the first card would be caught.
      CharacterGroup& group = Select({test::Dead(Named("Ann")), Named("Bob")});
      c.say(g, group);
      Wait(1.2);
      const auto shown = Shown();
      if (c.allowed.empty()) {
        EXPECT_TRUE(shown.empty()) << c.name;
        continue;
      }
      ASSERT_EQ(shown.size(), 1u) << c.name;
      EXPECT_EQ(shown[0].first, 1) << c.name;  // Ann is dead; only Bob speaks
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), shown[0].second), c.allowed.end())
          << c.name << ": " << shown[0].second;
      // Together with the 1.2 seconds above this lets the line run out, so it cannot reach into
      // the next round.
      Wait(10);
    }
  }
}

TEST_F(CardSpeechTest, AGroupThatIsNotSelectedSaysNothingOverTheSelectedCards) {
  // Both groups have a card 1. Without a check of the group, Bob's line would appear over Dee.
  CharacterGroup& other = test::PlayerGroup(game, {Named("Ann"), Named("Bob")});
  Select({Named("Cid"), Named("Dee")});
  SetPoliticianEatSpeech(game, other, 1);
  SetCharacterTalkFoundWeapon(game, other, 1);
  Wait(1.2);
  EXPECT_TRUE(Shown().empty());
  // An empty handle means that no group is selected, so the speeches that look for their own
  // speaker have nobody to choose.
  game.ui.selectedGroup = {};
  SetCharacterTalkBoom(game);
  SetCharacterRandomTalk(game);
  SayRestInPeace(game);
  Wait(1.2);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(CardSpeechTest, TheRandomTalkIsBetweenTwoDifferentLivingMembers) {
  // A chat needs two living members, so a single one starts nothing and does not block the panel.
  Select({Named("Solo")});
  SetCharacterRandomTalk(game);
  EXPECT_FALSE(game.ui.speech.isRunningASpeech);

  const std::vector<std::string> names{"Ann", "Bob", "Cid"};
  std::set<std::string> forms;
  // The line is picked at random. If the five forms are equally likely, 60 rounds miss one of them
  // in fewer than one run in a hundred thousand.
  for (int round = 0; round < 60; ++round) {
    game.ui.speech = {};
    // The groups are cleared too, so each round starts with the new group alone.
    game.world.listOfCharacterGroups = {};
    Select({test::Dead(Named("Ann")), Named("Bob"), Named("Cid")});
    SetCharacterRandomTalk(game);
    Wait(1.2);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    const int speaker = shown[0].first;
    ASSERT_TRUE(speaker == 1 || speaker == 2);
    // With Ann dead, the partner can only be the other living member. A line naming Ann or the
    // speaker himself would not be in the allowed list.
    const std::string partner = speaker == 1 ? "Cid" : "Bob";
    const std::vector<std::string> allowed{partner + " chat0", "chat1 " + partner, partner + " chat2",
                                           "chat3", "chat4"};
    const std::string& line = shown[0].second;
    ASSERT_NE(std::find(allowed.begin(), allowed.end(), line), allowed.end()) << line;
    // The name is cut away so that only the form is counted: both "Cid chat0" and "Bob chat0"
    // become "chat0".
    forms.insert(line.find("chat") == std::string::npos ? line : line.substr(line.find("chat"), 5));
  }
  EXPECT_EQ(forms.size(), 5u);  // every form of the chat comes up
}

TEST_F(CardSpeechTest, AStarvingMemberAsksForFoodOnlyWhenNoBubbleShows) {
  struct Case {
    int hunger;
    bool speaks;
  };
  // The limit lies somewhere above 20 and below 30: a member at 30 keeps quiet and one at 20
  // speaks.
  for (const Case c : {Case{300, false}, Case{30, false}, Case{20, true}, Case{0, true}}) {
    game.ui.speech = {};
    game.world.listOfCharacterGroups = {};
    Select({Named("Ann"), Named("Bob", c.hunger)});
    SayHungerLine(game);
    Wait(1.2);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), c.speaks ? 1u : 0u) << c.hunger;
    if (c.speaks) {
      EXPECT_EQ(shown[0].first, 1);
      EXPECT_EQ(shown[0].second.rfind("hungry", 0), 0u);
    }
    Wait(10);
  }
  // A bubble on any card keeps the hungry quiet.
  SetPriestSpeech(game, 0);
  Wait(1.2);
  // The busy flag is cleared by hand while the bubble still shows, and Bob is still at hunger 0
  // from the last case. The visible bubble is then what keeps him quiet.
  game.ui.speech.isRunningASpeech = false;
  SayHungerLine(game);
  EXPECT_FALSE(game.ui.speech.isRunningASpeech);
}

TEST_F(CardSpeechTest, AnItemUsedFromTheInventoryPlaysTheSoundOfItsId) {
  struct Case {
    ItemId id;
    std::string sound;  // empty: an eating sound
  };
  const std::vector<Case> cases{{ItemId::FirstAidKit, "medkit"},
                                {ItemId::MedicBag, "medkit"},
                                {ItemId::Adrenaline, "adrenaline"},
                                {ItemId::ZVirusImmunity, "adrenaline"},
                                {ItemId::ZVirus, "adrenaline"},
                                {ItemId::Painkiller, "pills"},
                                {ItemId::CannedFood, ""},
                                {ItemId::Tomato, ""},
                                {ItemId::Berries, ""}};
  for (const Case& c : cases) {
    // The queue starts empty for each item, so the size of one below shows that a single sound was
    // added.
    game.cues = {};
    SetConsumeItemSound(game, c.id);
    ASSERT_EQ(game.cues.queue.size(), 1u) << ToInt(c.id);
    // The entry must be a sound cue, since std::get throws if the variant holds another kind.
    const std::string played = std::get<cue::Sound>(game.cues.Pop()).name;
    // Food may play any of several eating sounds, so only the prefix is checked.
    if (c.sound.empty()) {
      EXPECT_EQ(played.rfind("eat_", 0), 0u) << ToInt(c.id);
    } else {
      EXPECT_EQ(played, c.sound) << ToInt(c.id);
    }
  }
  game.cues = {};
  // A grenade is not consumed this way, so it has no sound and queues nothing.
  SetConsumeItemSound(game, ItemId::Grenade);
  EXPECT_TRUE(game.cues.Empty());
}

TEST_F(CardSpeechTest, ADogEatsWithItsOwnSound) {
  CharacterStats dog = Named("Rex");
  dog.isDog = true;
  CharacterGroup& group = Select({dog});
  test::Fill(group, ItemId::Apple, 1);
  // The apple goes through the full use of an item and not just the sound call, so this also
  // covers that the eater is passed along: the same food would give a person another sound.
  ASSERT_TRUE(UseItem(game, group, 0, 0));
  EXPECT_EQ(test::CountSounds(game.cues, "dog_eat"), 1);
}

}  // namespace
