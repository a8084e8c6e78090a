/*
 * Plays the new-game setup through the running program: a Driver opens the menu, presses nodes by
 * their path and steps frames, and the tests compare what the interface shows with what the
 * settings and the store hold. Starting settings go in through storedSettings or are written ahead
 * of AtMenu. The way leads from the main menu to the difficulty page, the survivor cards, and the
 * editor with its choosers, so each press opens what the next one needs. The chosen survivors are
 * kept as one text under customSurvivor, which SurvivorChoice reads back for the checks.
 */
#include <gtest/gtest.h>

#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "frontend/application.h"
#include "frontend/choice_buttons.h"
#include "frontend/saved_game.h"
#include "frontend/survivor_choice.h"
#include "menu_fixture.h"
#include "save/hand_over_flags.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/kit/bar.h"

namespace tag = settings_tag;
using driver::Driver;

namespace {

// The value of a row is the face of the very button that PressOption presses, so its text comes
// from the button's label. The npcCamps row is not of this kind: its value is read with LabelText
// and raised by a separate button.
std::string ValueOf(Driver& game, std::string_view option) {
  return game.GetAs<ui::Button>("setup/difficulty/gameOptions/" + std::string(option) + "/value")
      .GetLabel()
      .Text();
}
float BarOf(Driver& game, std::string_view option) {
  return game.GetAs<kit::Bar>("setup/difficulty/gameOptions/" + std::string(option) + "/bar").Fill();
}
void PressOption(Driver& game, std::string_view option) {
  game.Press("setup/difficulty/gameOptions/" + std::string(option) + "/value");
}

// The press puts the typing into the field, and the step lets a frame take the text in. Nothing is
// cleared first, so a caller that wants the new text alone has to empty the field beforehand.
void Type(Driver& game, std::string_view field, std::string_view text) {
  game.Press(field);
  game.App().SendText({std::string(text)});
  game.Step();
}

}  // namespace

TEST(NewGameSetup, AnExistingSaveIsAskedForFirstAndNoKeepsIt) {
  Driver game;
  // A saved game is a flag in the settings as well as a file in the store, so both are set up. The
  // turn counter of 40 and the difficulty of 2 differ from what a new game sets, which shows
  // whether either was touched.
  game.Settings().WriteBool(tag::hasSavedGame, true);
  game.Settings().WriteInt(tag::gameDifficulty, 2);
  game.Game().store.SaveInt(kSaveFile, "turnCounter", 40);
  AtMenu(game);
  game.Press("main/newGame");
  ASSERT_TRUE(game.Get("alreadyHaveSave").IsShown());
  EXPECT_FALSE(game.Get("setup").IsShown());
  game.Press("alreadyHaveSave/answers/no");
  EXPECT_EQ(game.Game().store.LoadInt(kSaveFile, "turnCounter"), 40);
  EXPECT_EQ(game.Settings().LoadInt(tag::gameDifficulty), 2);
  EXPECT_TRUE(game.Get("main/continue").IsEnabled());

  game.Press("main/newGame");
  // Only the yes wipes the old game: the file goes, the flag turns false and the difficulty falls
  // from 2 back to 0, all before any new game is started.
  game.Press("alreadyHaveSave/answers/yes");
  EXPECT_TRUE(game.Get("setup").IsShown());
  EXPECT_FALSE(game.Game().store.HasFile(kSaveFile));
  EXPECT_EQ(game.Settings().LoadBool(tag::hasSavedGame), false);
  EXPECT_EQ(game.Settings().LoadInt(tag::gameDifficulty), 0);
  EXPECT_EQ(Marked(game, "setup/difficulty/difficulties"), 0);
  EXPECT_TRUE(game.Get("setup/survivors/buttons/start").IsVisible()) << "shown from the outset";
  // Leaving the setup does not bring the wiped save back, so there is nothing left to continue.
  game.Press("setup/header/close");
  EXPECT_FALSE(game.Get("main/continue").IsEnabled());
}

TEST(NewGameSetup, OptionRowsCycleWrapAndStoreAtOnce) {
  Driver game({.storedSettings = [](SettingsStore& s) {
    // The item quantity and the brute invasion start on their last value, so a single press shows
    // the wrap; the camps start one below their top of 10.
    s.WriteInt(tag::itemQuantity, 2);
    s.WriteInt(tag::zombieBruteInvasionValue, 3);
    s.WriteInt(tag::npcSurvivorEncampments, 9);
  }});
  AtMenu(game);
  game.Press("main/newGame");
  EXPECT_EQ(ValueOf(game, "itemQuantity"), "Abundant");
  // From 2 the next value is 0, not 3: the row has three values, and the store holds the index
  // while the button shows the word.
  PressOption(game, "itemQuantity");
  EXPECT_EQ(ValueOf(game, "itemQuantity"), "Rare");
  EXPECT_FLOAT_EQ(BarOf(game, "itemQuantity"), 0.3f);
  EXPECT_EQ(game.Settings().LoadInt(tag::itemQuantity), 0);
  // The stored 3 is the last of four values, so one press lands on the first, whose bar is a
  // quarter full rather than empty.
  PressOption(game, "zombieBruteInvasion");
  EXPECT_EQ(ValueOf(game, "zombieBruteInvasion"), "Off");
  EXPECT_FLOAT_EQ(BarOf(game, "zombieBruteInvasion"), 0.25f);
  // Nothing was stored for the map size, so it starts at the standard 1. The three presses take it
  // through 2 and 3 to 0, and the warning has to come and go on the way.
  PressOption(game, "mapSize");  // standard to large
  EXPECT_TRUE(game.Get("setup/difficulty/memoryWarning").IsShown());
  PressOption(game, "mapSize");
  PressOption(game, "mapSize");  // huge to small
  EXPECT_FALSE(game.Get("setup/difficulty/memoryWarning").IsShown());
  EXPECT_EQ(game.Settings().LoadInt(tag::mapSize), 0);
  PressOption(game, "planeDrop");
  EXPECT_EQ(ValueOf(game, "planeDrop"), "Off");
  EXPECT_EQ(game.Settings().LoadBool(tag::planeDrops), false);

  // Camps are counted in steps and do not wrap: 9 becomes 10, and there the button is disabled.
  game.Press("setup/difficulty/gameOptions/npcCamps/increase");
  EXPECT_EQ(game.LabelText("setup/difficulty/gameOptions/npcCamps/value"), "10");
  EXPECT_FALSE(game.Get("setup/difficulty/gameOptions/npcCamps/increase").IsEnabled());
  EXPECT_EQ(game.Settings().LoadInt(tag::npcSurvivorEncampments), 10);

  // The reset has to reach the store as well as the rows, so values changed by presses and the one
  // changed by a step are both read back.
  game.Press("setup/difficulty/buttons/reset");
  EXPECT_EQ(game.Settings().LoadInt(tag::npcSurvivorEncampments), 6);
  EXPECT_EQ(game.Settings().LoadInt(tag::itemQuantity), 1);
  EXPECT_EQ(game.Settings().LoadBool(tag::planeDrops), true);
  EXPECT_EQ(ValueOf(game, "zombieBruteInvasion"), "Standard");
  EXPECT_EQ(game.Settings().LoadInt(tag::gameDifficulty), 0);
}

// The warning of a large map's memory tells of the size shown beside it: when the setup opens on
// a stored size, and after the reset brings the standard size back.
TEST(NewGameSetup, TheMemoryWarningFollowsTheMapSizeShown) {
  // The stored number is the index of the size: 0 small, 1 standard, 2 large, 3 huge. The warning
  // begins at 2.
  const struct {
    int stored;
    bool warned;
  } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
  for (const auto& c : cases) {
    Driver game({.storedSettings = [&c](SettingsStore& s) { s.WriteInt(tag::mapSize, c.stored); }});
    AtMenu(game);
    game.Press("main/newGame");
    game.Step();
    EXPECT_EQ(game.Get("setup/difficulty/memoryWarning").IsShown(), c.warned) << c.stored;
    // The reset can only be seen to remove the warning if it is up beforehand, so the row is
    // brought to Large first. A stored 3 needs the most presses, three, by way of 0 and 1; the
    // bound of four keeps a wrong label from looping forever.
    for (int i = 0; i < 4 && ValueOf(game, "mapSize") != "Large"; ++i) PressOption(game, "mapSize");
    ASSERT_TRUE(game.Get("setup/difficulty/memoryWarning").IsShown());
    game.Press("setup/difficulty/buttons/reset");
    game.Step();
    EXPECT_EQ(ValueOf(game, "mapSize"), "Standard");
    EXPECT_FALSE(game.Get("setup/difficulty/memoryWarning").IsShown()) << c.stored;
  }
}

TEST(NewGameSetup, AnEditedChoiceStartsTheGameWithSixSafeSurvivors) {
  Driver game;
  AtMenu(game);
  game.Press("main/newGame");
  game.Press("setup/difficulty/difficulties/hard");
  EXPECT_EQ(game.Settings().LoadInt(tag::gameDifficulty), 2);
  game.Press("setup/difficulty/buttons/next");
  game.Press("setup/survivors/cards/card2/buttons/edit");
  ASSERT_TRUE(game.Get("setup/editor").IsShown());
  EXPECT_FALSE(game.Get("setup/survivors").IsShown());
  auto& name = game.GetAs<ui::TextField>("setup/editor/side/name");
  // The card was drawn with a name, and typing would add to it.
  name.SetText("");
  // The semicolon, colon, comma and control character are dropped as they are typed, while the
  // angle brackets stay. The first and third matter most, since they part the survivors and the
  // fields in the stored text.
  Type(game, "setup/editor/side/name", "<b>Ma;ri:a,\x01");
  EXPECT_EQ(name.Text(), "<b>Maria");
  game.Press("setup/editor/side/back");
  EXPECT_EQ(game.GetAs<ui::TextField>("setup/survivors/cards/card2/top/side/name").Text(), "<b>Maria");
  game.Press("setup/survivors/buttons/start");
  ASSERT_TRUE(game.RunUntilScreen("gameplay", 2.0));

  EXPECT_EQ(game.Game().store.LoadInt(kPreferencesFile, preference_tag::isNewGame), 1);
  const auto stored = game.Settings().LoadText(tag::customSurvivor);
  ASSERT_TRUE(stored);
  SurvivorChoice read;
  // Reading the text back with the game's own reader proves that the typed name did not upset its
  // fields.
  ASSERT_TRUE(read.LoadValuesFromPreviousGame(*stored)) << *stored;
  EXPECT_EQ(read.slots[2].name, "<b>Maria");
  // Six survivors are parted by five semicolons. Each has nine fields (portrait, name, profession,
  // five stats, V.I.P. flag) and so eight commas, 48 in all.
  EXPECT_EQ(std::count(stored->begin(), stored->end(), ';'), 5);
  EXPECT_EQ(std::count(stored->begin(), stored->end(), ','), 6 * 8);
  // However the search narrows it, this is the last character of the whole text: the flag of slot
  // 5, with no separator after it.
  EXPECT_EQ(stored->substr(stored->find(',', stored->rfind(';') + 1)).back(), '0')
      << "only slot 0 is the V.I.P.";
}

// A name wiped out on a card or in the editor is the portrait's name again once the typing ends,
// so that no survivor walks into the game without one.
TEST(NewGameSetup, ANameLeftBlankIsThePortraitsNameAgain) {
  Driver game;
  AtMenu(game);
  game.Press("main/newGame");
  game.Press("setup/difficulty/buttons/next");
  // Twenty backspaces are meant to outlast the drawn name. The two spaces then make the field
  // blank but not empty, the harder case for the check.
  const auto clear = [&game](std::string_view field) {
    game.Press(field);
    for (int i = 0; i < 20; ++i) game.PressKey("Backspace");
    game.App().SendText({"  "});
    game.Step();
  };
  const std::string card1 = "setup/survivors/cards/card1/top/side/name";
  const std::string drawn1 = game.GetAs<ui::TextField>(card1).Text();
  clear(card1);
  // The blank is left alone while the typing goes on; the name returns only when it ends.
  EXPECT_EQ(game.GetAs<ui::TextField>(card1).Text(), "  ");
  game.Press("setup/survivors/heading");  // typing ends elsewhere
  game.Step();
  EXPECT_EQ(game.GetAs<ui::TextField>(card1).Text(), drawn1);

  game.Press("setup/survivors/cards/card2/buttons/edit");
  const std::string drawn2 = game.GetAs<ui::TextField>("setup/editor/side/name").Text();
  clear("setup/editor/side/name");
  // No press elsewhere ends the typing here, so leaving the editor must restore the name before
  // the card shows it.
  game.Press("setup/editor/side/back");  // straight from the field
  EXPECT_EQ(game.GetAs<ui::TextField>("setup/survivors/cards/card2/top/side/name").Text(), drawn2);

  clear("setup/survivors/cards/card3/top/side/name");
  game.Press("setup/survivors/buttons/start");  // straight from the field
  SurvivorChoice stored;
  ASSERT_TRUE(stored.LoadValuesFromPreviousGame(*game.Settings().LoadText(tag::customSurvivor)));
  // Nobody was renamed for good, so every slot, not just the three that were cleared, must carry
  // its portrait's name.
  for (const SurvivorSlot& slot : stored.slots) {
    EXPECT_EQ(slot.name, GetSurvivorNameById(slot.portrait));
  }
}

TEST(NewGameSetup, TheEditorsButtonsHoldTheStatLimitsAndTakenChoicesAreRefused) {
  Driver game;
  AtMenu(game);
  game.Press("main/newGame");
  game.Press("setup/difficulty/buttons/next");
  game.Press("setup/survivors/cards/card0/buttons/edit");
  const std::string stats = "setup/editor/side/stats/";
  EXPECT_EQ(game.LabelText("setup/editor/side/points"), "Points left: 0");
  std::string high;
  // With no points left no stat can rise, and a stat at 1 cannot fall. The first stat above 1 is
  // remembered for lowering; ten points over five stats always leave one.
  for (const char* stat : {"str", "spd", "foc", "end", "int"}) {
    EXPECT_FALSE(game.Get(stats + stat + "Up").IsEnabled()) << stat;
    const int value = std::stoi(game.LabelText(stats + stat + "Value"));
    EXPECT_EQ(game.Get(stats + stat + "Down").IsEnabled(), value > 1) << stat;
    if (value > 1 && high.empty()) high = stat;
  }
  ASSERT_FALSE(high.empty());
  game.Press(stats + high + "Down");
  EXPECT_EQ(game.LabelText("setup/editor/side/points"), "Points left: 1");
  // One free point opens all five buttons. A stat drawn at 6 leaves the other four at 1, so it
  // would be the one just lowered, and none stands at 6 here.
  for (const char* stat : {"str", "spd", "foc", "end", "int"})
    EXPECT_TRUE(game.Get(stats + stat + "Up").IsEnabled());
  game.Press(stats + "intUp");
  EXPECT_EQ(game.LabelText("setup/editor/side/points"), "Points left: 0");
  EXPECT_FALSE(game.Get(stats + "strUp").IsEnabled());

  game.Press("setup/editor/portrait");
  EXPECT_TRUE(game.Get("portraitChooser").IsShown());
  int own = -1;
  // A taken portrait is known by its disabled tile; the index stays at -1 if there is none.
  for (int i = 0; i < kChoosablePortraits && own < 0; ++i) {
    if (!game.Get("portraitChooser/portraits/portrait" + std::to_string(i)).IsEnabled()) own = i;
  }
  EXPECT_GE(own, 0) << "the edited survivor's own portrait is taken";
  int free = 0;
  while (!game.Get("portraitChooser/portraits/portrait" + std::to_string(free)).IsEnabled()) ++free;
  const auto tileBack = [&game](int i) {
    return game.Get("portraitChooser/portraits/portrait" + std::to_string(i)).GetSkin().normal.fill;
  };
  EXPECT_EQ(tileBack(free), (engine::Color{1, 1, 1, 1})) << "a free portrait lies on white";
  EXPECT_FLOAT_EQ(tileBack(own)->r, 99 / 255.0f);
  // A drawn name comes from the portrait, but a later change of portrait must not replace it.
  const std::string nameBefore = game.GetAs<ui::TextField>("setup/editor/side/name").Text();
  game.Press("portraitChooser/portraits/portrait" + std::to_string(free));
  EXPECT_FALSE(game.Get("portraitChooser").IsShown());
  EXPECT_EQ(game.GetAs<ui::TextField>("setup/editor/side/name").Text(), nameBefore)
      << "a portrait renames nobody";

  game.Press("setup/editor/side/profession/change");
  ASSERT_TRUE(game.Get("professionChooser").IsShown());
  game.Press("professionChooser/professions/profession16");  // the priest is never drawn, so it is free
  EXPECT_FALSE(game.Get("professionChooser").IsShown());
  EXPECT_EQ(game.LabelText("setup/editor/side/profession/name"), "Priest");
  game.Press("setup/editor/side/profession/change");
  game.Press("professionChooser/professions/profession16");  // now taken: nothing happens
  EXPECT_TRUE(game.Get("professionChooser").IsShown());
  const std::string priest = "professionChooser/professions/profession16";
  EXPECT_FLOAT_EQ(game.Get(priest).GetSkin().normal.fill->r, 0.13f);
  EXPECT_FLOAT_EQ(game.GetAs<ui::Image>(priest + "/picture").Style().tint.r, 0.13f)
      << "the icon is as grey as its button";
}

TEST(NewGameSetup, TheNextSetupOffersTheStoredSurvivorsWithTheirPointsLeft) {
  Driver game({.storedSettings = [](SettingsStore& s) {
    // The x and y are no numbers, so Nancy gets portrait 0 and profession 1, the Doctor checked
    // below. Neither is used by another of the six, so the choice still holds no duplicates.
    s.WriteText(tag::customSurvivor,
                "3,Kurt,7,1,1,1,1,1,0;x,Nancy,y,2,2,2,2,2,1;5,Marco,2,2,2,2,2,2,0;"
                "6,Jason,3,2,2,2,2,2,0;7,Ernesto,4,6,1,1,1,1,0;8,Keylon,5,2,2,2,2,2,0");
  }});
  AtMenu(game);
  game.Press("main/newGame");
  game.Press("setup/difficulty/buttons/next");
  EXPECT_EQ(game.GetAs<ui::TextField>("setup/survivors/cards/card0/top/side/name").Text(), "Kurt");
  EXPECT_EQ(game.GetAs<ui::TextField>("setup/survivors/cards/card1/top/side/name").Text(), "Nancy");
  EXPECT_EQ(game.LabelText("setup/survivors/cards/card1/top/side/profession/name"), "Doctor");
  game.Press("setup/survivors/cards/card0/buttons/edit");
  EXPECT_EQ(game.LabelText("setup/editor/side/points"), "Points left: 5") << "10 less the restored stats";
}

TEST(NewGameSetup, AStoredChoiceThatIsShortOrOutOfRangeIsTreatedAsAbsent) {
  // In turn: one survivor instead of six, a first survivor with five fields instead of nine, a
  // portrait of 99, and a profession of 40. One bad entry discards the whole text, even when the
  // other five are sound.
  for (const char* stored : {"3,Kurt,7,2,3,1,2,2,0",
                             "3,Kurt,7,2,3;1,a,1,1,1,1,1,1,0;2,b,2,1,1,1,1,1,0;"
                             "4,c,3,1,1,1,1,1,0;5,d,4,1,1,1,1,1,0;6,e,5,1,1,1,1,1,0",
                             "99,A,1,2,2,2,2,2,0;1,B,2,2,2,2,2,2,0;2,C,3,2,2,2,2,2,0;4,D,4,2,2,2,2,2,0;"
                             "5,E,5,2,2,2,2,2,0;6,F,6,2,2,2,2,2,0",
                             "1,A,40,2,2,2,2,2,0;1,B,2,2,2,2,2,2,0;2,C,3,2,2,2,2,2,0;4,D,4,2,2,2,2,2,0;"
                             "5,E,5,2,2,2,2,2,0;6,F,6,2,2,2,2,2,0"}) {
    Driver game({.storedSettings = [stored](SettingsStore& s) { s.WriteText(tag::customSurvivor, stored); }});
    AtMenu(game);
    const std::string drawn = game.GetAs<ui::TextField>("setup/survivors/cards/card0/top/side/name").Text();
    game.Press("main/newGame");
    game.Press("setup/difficulty/buttons/next");
    EXPECT_EQ(game.GetAs<ui::TextField>("setup/survivors/cards/card0/top/side/name").Text(), drawn) << stored;
  }
}

TEST(NewGameSetup, TooltipsExplainTheStatsProfessionsPortraitAndVip) {
  Driver game;
  AtMenu(game);
  // A tooltip comes up only after the pointer has rested, hence the half second. With none up the
  // answer is "(none)", which would also satisfy a check that some text is absent, so such checks
  // go with one for text that must be present.
  const auto tooltip = [&game](std::string_view path) {
    game.Hover(path);
    game.Seconds(0.5);
    auto* text =
        game.Screen().Interface().TooltipOwner()
            ? dynamic_cast<const ui::Label*>(
                  const_cast<ui::Node&>(game.Screen().Interface().TooltipLayer()).Find("tooltip/text"))
            : nullptr;
    return text ? text->Text() : std::string("(none)");
  };
  game.Press("main/newGame");
  game.Press("setup/difficulty/buttons/next");
  EXPECT_EQ(tooltip("setup/survivors/buttons/random"), game.Game().texts.GetLocalizedValue("AllRandom"));
  EXPECT_EQ(tooltip("setup/survivors/cards/card0/stats/end"),
            game.Game().texts.GetLocalizedValue("enduranceinfo"));
  const std::string taken = game.Game().texts.GetLocalizedValue("professionTaken");
  const std::string profession = tooltip("setup/survivors/cards/card0/top/side/profession/icon");
  EXPECT_EQ(profession.substr(0, profession.find('\n')), "Profession");
  EXPECT_NE(profession.find("\n" + std::string(35, '-') + "\n"), std::string::npos);
  EXPECT_EQ(profession.find(taken), std::string::npos) << "a card never shows the taken notice";
  EXPECT_FALSE(game.Get("setup/survivors/cards/card0/buttons/vip").IsShown()) << "only in challenge mode";

  game.Press("setup/survivors/cards/card0/buttons/edit");
  EXPECT_EQ(tooltip("setup/editor/portrait"), "Change Portrait\nClick to change the survivor portrait");
  game.Press("setup/editor/side/profession/change");
  EXPECT_NE(tooltip("professionChooser/professions/profession16").find("Priest"), std::string::npos);
  EXPECT_EQ(tooltip("professionChooser/professions/profession16").find(taken), std::string::npos);
  int own = -1;
  // The editor shows the profession's name, not its number, so the number is found by comparing
  // names. The same number then picks the tile in the chooser.
  for (int i = 0; i < kMenuProfessions && own < 0; ++i) {
    if (game.LabelText("setup/editor/side/profession/name") ==
        game.Game().texts.GetLocalizedValue("professionNameList" + std::to_string(i)))
      own = i;
  }
  ASSERT_GE(own, 0);
  EXPECT_NE(tooltip("professionChooser/professions/profession" + std::to_string(own)).find(taken),
            std::string::npos)
      << "the edited survivor's own profession counts as taken";
}

TEST(NewGameSetup, ChallengeModeShowsTheVipMarkersAndTheChoiceIsStored) {
  Driver game;
  AtMenu(game);
  game.Press("main/newGame");
  game.Press("setup/difficulty/gameOptions/challenge/value");
  game.Press("setup/difficulty/buttons/next");
  ASSERT_TRUE(game.Get("setup/survivors/cards/card4/buttons/vip").IsShown());
  game.Press("setup/survivors/cards/card4/buttons/vip");
  game.Press("setup/survivors/buttons/start");
  const std::string stored = *game.Settings().LoadText(tag::customSurvivor);
  std::vector<char> flags;
  // Each round takes the character before the next semicolon, or before the end of the text for
  // the last survivor. Five semicolons thus give six flags.
  for (std::size_t at = 0; at != std::string::npos; at = stored.find(';', at + 1)) {
    const std::size_t end = stored.find(';', at + 1);
    flags.push_back(stored[(end == std::string::npos ? stored.size() : end) - 1]);
  }
  // Marking slot 4 also takes the mark from slot 0, which holds it by default: there is one V.I.P.
  // at a time.
  EXPECT_EQ(std::string(flags.begin(), flags.end()), "000010");
}
