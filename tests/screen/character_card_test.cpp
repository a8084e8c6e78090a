/*
 * Builds the character card alone under a UI root, with a fake painter and a group of two
 * survivors, and checks it without the running game screen. A test changes a member or the state
 * in game.ui, calls RefreshCharacterStats to bring the card in line, and then reads or presses
 * nodes by their path. Presses write back to the same group and game state, which the tests
 * compare directly. Time moves in two places: flashes follow the game's clock, while tooltips
 * follow the root's updates.
 */
#include "screen/group/character_card.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/fake_painter.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "rules/survivors/feeding.h"
#include "rules/turns/panel_upkeep.h"
#include "rules/turns/question.h"
#include "screen/group/perk_list.h"
#include "screen/kit/bar.h"
#include "support/press_node.h"
#include "texts/language/localization.h"

namespace {

using engine::PointerEvent;

// Ann is member 0 and Bo member 1, both with every stat at 2, and the card starts open on the
// selected group. Which member it shows is set through currentSelectedCharacterIndex, so tests
// that switch to Bo can tell the shown member from the first one.
class Card : public testing::Test {
 protected:
  Card() {
    // The texts are loaded before the card is made, since its labels are compared with the English
    // wording.
    texts.LoadLocalizedText("localizedText_en");
    root.SetCanvasSize({1920, 1080});
    group = &game.world.listOfCharacterGroups.HandOut();
    group->supportFaction = Faction::Survivor;
    group->isControllable = true;
    group->isCharacterGroupActive = true;
    group->listOfCharacters = {CharacterStats::NewGameSurvivor(0, "Ann", Profession::Police, 2, 2, 2, 2, 2),
                               CharacterStats::NewGameSurvivor(1, "Bo", Profession::Student, 2, 2, 2, 2, 2)};
    game.ui.selectedGroup = group->Handle();
    game.ui.panels.characterCard = true;
    card = std::make_unique<group::CharacterCard>(game, texts, root.Top(), [] {});
    // Fills the card once, so a test that changes nothing can press or read it straight away.
    card->RefreshCharacterStats();
  }

  void Click(std::string_view path) {
    // Laid out again before each press, as a refresh or tab change may have shown or moved nodes
    // since the last layout.
    root.Layout();
    test::PressNode(root, path);
  }
  // Rests the pointer on the node and returns the text of the tooltip that shows.
  std::string TooltipOf(std::string_view path) {
    root.Layout();
    ui::Node* node = root.Find(path);
    // A path that finds nothing answers differently from a node without a tooltip, so a mistyped
    // path can't pass for "(none)".
    if (!node) return "(no node)";
    root.HandlePointer({.kind = PointerEvent::Kind::Move, .position = node->Bounds().Center()});
    // A whole second at rest, long enough for the tooltip to appear.
    root.Update(1);
    root.Layout();
    if (root.TooltipLayer().Children().empty()) return "(none)";
    std::string text;
    ui::Node* box = root.TooltipLayer().Children().front().get();
    if (auto* label = box->FindAs<ui::Label>("text")) text = label->Text();
    // Moves the pointer off to the corner so that the next call starts a new hover instead of
    // continuing this one.
    root.HandlePointer({.kind = PointerEvent::Kind::Move, .position = {1, 1}});
    return text;
  }
  // An unknown path counts as not shown, so a false answer does not tell a hidden node from an
  // absent one.
  bool Shown(std::string_view path) {
    ui::Node* node = root.Find(path);
    return node && node->IsShown();
  }
  CharacterStats& Ann() { return group->listOfCharacters[0]; }

  GameManager game;
  // The environment variable must name the assets folder; the language files are read from its
  // text subfolder.
  LocalizationManager texts{std::filesystem::path(std::getenv("STRAGGLERS_ASSETS")) / "text"};
  test::FakePainter painter;
  ui::Root root{painter};
  CharacterGroup* group;
  // Declared last because it is built from game, texts and root; members are destroyed in reverse
  // order, so the card goes before them.
  std::unique_ptr<group::CharacterCard> card;
};

TEST_F(Card, APointBuysAStatAndThePlusButtonHidesAtTen) {
  Ann().unspentLevelPoint = 2;
  // One press takes the speed from 9 to the limit of 10 and leaves one point. The button then
  // hides because of the limit and not for want of points, which the strength button, still shown,
  // confirms.
  Ann().baseSpeed = 9;
  card->RefreshCharacterStats();
  EXPECT_TRUE(Shown("card/info/middle/stats/stat1/plus"));
  Click("card/info/middle/stats/stat1/plus");
  EXPECT_EQ(Ann().baseSpeed, 10);
  EXPECT_EQ(Ann().unspentLevelPoint, 1);
  EXPECT_FALSE(Shown("card/info/middle/stats/stat1/plus"));
  EXPECT_TRUE(Shown("card/info/middle/stats/stat0/plus"));
}

TEST_F(Card, ChoosingAndAcceptingAPerkBuysItAndOpensTheNextRung) {
  Ann().unspentLevelPoint = 2;
  card->RefreshCharacterStats();
  EXPECT_EQ(root.FindAs<ui::Label>("card/header/counter")->Text(), "Points to spend: 2");
  Click("card/tabs/skills");
  ASSERT_TRUE(Shown("card/skills/chooser"));
  EXPECT_FALSE(Shown("card/skills/chooser/accept"));
  EXPECT_FALSE(Shown("card/skills/chooser/choices/choice19"));  // a dog's perk
  Click("card/skills/chooser/choices/choice1");                 // Sharpshooter II is out of reach
  EXPECT_FALSE(Shown("card/skills/chooser/accept"));
  // Choosing only marks the perk and brings up the accept button; the point is spent and the perk
  // added on accept, after which the selection is back to -1.
  Click("card/skills/chooser/choices/choice0");
  EXPECT_EQ(card->Perks().SelectedPerkToAdd(), 0);
  Click("card/skills/chooser/accept");
  EXPECT_EQ(Ann().perks.back(), 0);
  EXPECT_EQ(Ann().unspentLevelPoint, 1);
  EXPECT_FALSE(Shown("card/skills/chooser/choices/choice0"));
  EXPECT_EQ(card->Perks().SelectedPerkToAdd(), -1);
  EXPECT_TRUE(Shown("card/skills/perkList/owned/perk1"));
  EXPECT_FALSE(Shown("card/skills/perkList/owned/perk2"));
}

TEST_F(Card, HealthHungerAndMoraleReadAsTheirBands) {
  Ann().currentHealth = 0;
  Ann().hungryLevel = 200;
  card->RefreshCharacterStats();
  EXPECT_EQ(root.FindAs<kit::Bar>("card/info/health")->Reading().Text(), "Dead");
  EXPECT_EQ(root.FindAs<kit::Bar>("card/info/hunger")->Reading().Text(), "Hungry");
  // The top of 12 is ten plus the endurance of 2. A hunger value of 40 is worse than 200: the
  // number falls as the member gets hungrier.
  Ann().currentHealth = 4;
  Ann().hungryLevel = 40;
  card->RefreshCharacterStats();
  EXPECT_EQ(root.FindAs<kit::Bar>("card/info/health")->Reading().Text(), "4/12");
  EXPECT_EQ(root.FindAs<kit::Bar>("card/info/hunger")->Reading().Text(), "starving");

  struct Band {
    int morale;
    const char* face;
    float green;
  };
  // The rows sit on the edges of the bands: -60 still has the low face and -59 the middle one, and
  // 60 already has the high face. Within the middle face the green part of the tint climbs from
  // 0.5 through 206/255 to 1.
  for (const Band& b : {Band{-60, "hud/morale_low", 0}, Band{-59, "hud/morale_mid", 0.5f},
                        Band{-19, "hud/morale_mid", 206 / 255.0f}, Band{21, "hud/morale_mid", 1},
                        Band{60, "hud/morale", 1}}) {
    Ann().morale = b.morale;
    card->RefreshCharacterStats();
    const auto* face = root.FindAs<ui::Image>("card/info/moraleRow/morale/face");
    EXPECT_EQ(face->Picture(), b.face) << b.morale;
    EXPECT_FLOAT_EQ(face->Style().tint.g, b.green) << b.morale;
    EXPECT_EQ(root.FindAs<ui::Label>("card/info/moraleRow/value")->Text(), std::to_string(b.morale));
  }
  // The face rides the bar: further right the higher the morale.
  root.Layout();
  const float high = root.Find("card/info/moraleRow/morale/face")->Bounds().x;
  Ann().morale = -100;
  card->RefreshCharacterStats();
  root.Layout();
  // From morale 60 down to -100 the face has to travel more than 80 units to the left, so a mere
  // jitter in the layout would not pass.
  EXPECT_LT(root.Find("card/info/moraleRow/morale/face")->Bounds().x + 80, high);
}

TEST_F(Card, AMealFlashesTheHealthAndHungerTitlesACureOnlyTheHealthTitle) {
  // References to the labels themselves, so every later refresh shows in them without another
  // lookup.
  const auto& healthTitle = *root.FindAs<ui::Label>("card/info/healthTitle");
  const auto& hungerTitle = *root.FindAs<ui::Label>("card/info/hungerTitle");
  const engine::Color quiet = healthTitle.Style().color;
  // The clock moves first and the refresh follows, because the flash colour is worked out from the
  // game's time when the card refreshes.
  const auto after = [&](double seconds) {
    game.clock.Advance(engine::Seconds{seconds});
    card->RefreshCharacterStats();
  };
  ConsumeItem(game, *group, 0, ItemId::CannedFood);
  after(0.25);  // the first flash at its brightest
  EXPECT_FALSE(healthTitle.Style().color == quiet);
  EXPECT_FALSE(hungerTitle.Style().color == quiet);
  // By now 2.25 seconds have passed since the meal, and both titles have to be back at their
  // resting colour.
  after(2);
  EXPECT_TRUE(healthTitle.Style().color == quiet);
  EXPECT_TRUE(hungerTitle.Style().color == quiet);

  ConsumeItem(game, *group, 0, ItemId::FirstAidKit);
  after(0.25);
  EXPECT_FALSE(healthTitle.Style().color == quiet);
  EXPECT_TRUE(hungerTitle.Style().color == quiet);
  // Another member shown: the flash stops.
  game.ui.currentSelectedCharacterIndex = 1;
  card->RefreshCharacterStats();
  EXPECT_TRUE(healthTitle.Style().color == quiet);

  // A meal while the info tab is hidden starts no flash.
  card->PressSetCharacterTab(1);
  ConsumeItem(game, *group, 1, ItemId::CannedFood);
  // This refresh lets the card take note of the meal while the tab is hidden; the later return to
  // the tab must not start the flash belatedly.
  card->RefreshCharacterStats();
  card->PressSetCharacterTab(0);
  after(0.25);
  EXPECT_TRUE(healthTitle.Style().color == quiet);
}

TEST_F(Card, TheWeaponSwapAndTheAutoFeedToggleActOnTheShownMember) {
  // Bo is shown, so an action that wrongly went to the first member would show up on Ann.
  game.ui.currentSelectedCharacterIndex = 1;
  group->listOfCharacters[1].equipmentWeaponSecondaryItem = Item(ItemId::Handgun);
  card->RefreshCharacterStats();
  Click("card/tabs/equipment");
  Click("card/equipmentTab/swap");
  EXPECT_EQ(group->listOfCharacters[1].equipmentWeaponItem->itemID, ItemId::Handgun);
  Click("card/tabs/info");
  Click("card/info/feed/autoFeed");
  EXPECT_TRUE(group->listOfCharacters[1].hasAutoFeed);
  EXPECT_FALSE(Ann().hasAutoFeed);
}

// The card's dismissal asks about the member it shows, and Yes sends that member away, not one a
// question asked before had remembered.
TEST_F(Card, DismissAsksAboutTheShownMemberAndYesSendsThatMemberAway) {
  game.ui.currentSelectedCharacterIndex = 0;
  // Asked while Ann is shown and answered No, this question leaves behind whatever it remembered;
  // the dismissal that follows has to replace it with Bo.
  SetQuestionPanel(game, kQuestionCutWood);
  OnClick_QuestionPanelNo(game);
  game.ui.currentSelectedCharacterIndex = 1;
  card->RefreshCharacterStats();
  Click("card/info/buttons/dismiss");
  ASSERT_TRUE(game.ui.panels.question);
  EXPECT_EQ(game.ui.questionType, kQuestionDismiss);
  // The answer goes straight to the rules, as only the card is built under this root and there is
  // no question panel to press.
  OnClick_QuestionPanelYes(game);
  EXPECT_TRUE(group->listOfCharacters[1].isCharacterLeaving);
  EXPECT_FALSE(Ann().isCharacterLeaving);
}

TEST_F(Card, TheCardHidesWhenItsMemberIsGoneOrNoPlayerGroupIsSelected) {
  game.ui.currentSelectedCharacterIndex = 1;
  // The shown index is still 1 but the group now has one member, so the open panels are brought in
  // step before the card refreshes and reads from the list.
  group->listOfCharacters.pop_back();
  KeepOpenPanelsInStep(game);
  card->RefreshCharacterStats();
  EXPECT_FALSE(Shown("card"));
  EXPECT_FALSE(game.ui.panels.characterCard);

  game.ui.currentSelectedCharacterIndex = 0;
  game.ui.panels.characterCard = true;
  // The panel flag is on and member 0 exists, so the faction alone is the reason for the card to
  // hide.
  group->supportFaction = Faction::NpcSurvivor;
  card->RefreshCharacterStats();
  EXPECT_FALSE(Shown("card"));
}

TEST_F(Card, TheZVirusPanelInfectsOnlyTheMemberWhoUsedIt) {
  // Sets the state of a choice waiting for an answer: the panel is open and the group and member
  // who used the dose are remembered.
  game.ui.panels.injectZVirus = true;
  game.ui.zVirusGroup = group->Handle();
  game.ui.zVirusMember = 0;
  Ann().infectedInTheTorso = true;
  card->RefreshCharacterStats();
  ASSERT_TRUE(Shown("card/zVirus"));
  // Part 1 is the torso, already infected and so not offered; part 0 is the head.
  EXPECT_FALSE(Shown("card/zVirus/parts/part1"));
  Click("card/zVirus/parts/part0");
  EXPECT_TRUE(Ann().infectedInTheHead);
  EXPECT_FALSE(Shown("card/zVirus"));

  // Showing someone else closes the choice; nobody is infected.
  game.ui.panels.injectZVirus = true;
  // The choice belongs to Ann while the card turns to Bo. The group remembered above is still set,
  // so only the member differs.
  game.ui.zVirusMember = 0;
  game.ui.currentSelectedCharacterIndex = 1;
  KeepOpenPanelsInStep(game);
  card->RefreshCharacterStats();
  EXPECT_FALSE(game.ui.panels.injectZVirus);
  EXPECT_FALSE(group->listOfCharacters[1].IsCharacterInfected());
}

TEST_F(Card, TheTakeActionMarkOfABittenMemberShowsOnEveryTabAndOpensTheBittenWindowOnThem) {
  EXPECT_FALSE(Shown("card/takeAction")) << "nobody is bitten";
  game.ui.currentSelectedCharacterIndex = 1;
  group->listOfCharacters[1].infectedInTheLeftArm = true;
  group->listOfCharacters[1].turnsInfected = 1;
  // The mark is on whichever tab the card was left at.
  card->PressSetCharacterTab(1);
  // No refresh was called after the bite, so changing the tab has to bring the mark up to date by
  // itself.
  ASSERT_TRUE(Shown("card/takeAction"));
  Click("card/takeAction");
  EXPECT_TRUE(game.ui.panels.event);
  EXPECT_EQ(game.event.currentEventNumber, EventId::BittenLimb);
  EXPECT_EQ(game.event.currentCharacterIndexInEvent, 1);
}

TEST_F(Card, HoveringTheStatsTheBodyAndTheDamageExplainsThemForTheShownMember) {
  // No refresh follows this change either; the tooltip has to read the arm's state when it shows.
  Ann().hasLeftArm = false;
  EXPECT_EQ(TooltipOf("card/info/middle/body/leftArmTip"), "Amputated Left Arm\n-2 STRENGTH");
  EXPECT_EQ(TooltipOf("card/info/middle/body/headTip"), "Head");
  const std::string strength = TooltipOf("card/info/middle/stats/stat0");
  // That text stands in for a key missing from the language file, so its absence shows that each
  // line of the tooltip found its wording.
  EXPECT_EQ(strength.find("Localized text not found"), std::string::npos) << strength;
  EXPECT_NE(strength.find("-> 2"), std::string::npos) << strength;
  // The base strength of 2 and the loss of 2 for the missing arm are separate lines; the search
  // for "-> 2" can't match "-> -2".
  EXPECT_NE(strength.find("-> -2"), std::string::npos) << strength;
  Click("card/tabs/equipment");
  const std::string damage = TooltipOf("card/equipmentTab/damageRow");
  EXPECT_EQ(damage.find("Localized text not found"), std::string::npos) << damage;
  EXPECT_NE(damage.find("-> 1-1"), std::string::npos) << damage;  // one arm left: strength 2 - 2, at least 1
  EXPECT_EQ(TooltipOf("card/info/health"), "(none)");             // the info tab is hidden now
  Click("card/tabs/info");
  EXPECT_EQ(TooltipOf("card/info/health"), "Health");
}

}  // namespace
