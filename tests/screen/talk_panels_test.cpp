/*
 * Runs the diplomacy panels over a bare map and a fake painter and reads them back by node path.
 * The GameManager holds the state: rule calls such as SetDiplomaticChat write it, the panels'
 * refresh carries it into nodes under one shared root, and a press on a node leads back into the
 * rules. A change in the game therefore shows only after a refresh, which the fixture's Press does
 * before and after. The ending test stands apart: it steps a headless app with the whole game
 * screen, so time there is counted in steps of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../rules/turns/gang_fixture.h"
#include "engine/app/app.h"
#include "engine/fake_painter.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "rules/events/diplomacy_options.h"
#include "rules/events/diplomacy_talk.h"
#include "rules/events/endings.h"
#include "rules/survivors/inventory.h"
#include "screen/diplomacy/attack_or_talk_panel.h"
#include "screen/diplomacy/talk_panel.h"
#include "screen/diplomacy/trade_panel.h"
#include "screen/game_screen.h"
#include "screen/inventory/inventory_panel.h"
#include "support/layout_check.h"
#include "support/map_world.h"
#include "support/press_node.h"
#include "texts/language/localization.h"

namespace {

// Members are built in the order they are declared, and each leans on those above it: the groups
// need the map, the row needs the root, and the panels need both the game and the row. Moving one
// up would hand it something not yet built.
class TalkPanelsTest : public testing::Test {
 protected:
  // The body runs after the member initializers, so the seed governs what the tests draw, not the
  // building of the map and its groups.
  TalkPanelsTest() { game.random.Seed(3); }

  // Layout comes last, so that the bounds follow what the panels have just shown, hidden or
  // written.
  void Refresh() {
    choice.Refresh();
    talk.Refresh();
    trade.Refresh();
    root.Layout();
  }
  // Refreshes first so that the node pressed matches the present state, and again so that the
  // expectations after it read the result. A test may thus change the game and press at once.
  void Press(const std::string& path) {
    Refresh();
    test::PressNode(root, path);
    Refresh();
  }
  // A node that does not exist counts as not shown, so a false answer does not tell absent from
  // hidden.
  bool Shown(const std::string& path) {
    const ui::Node* node = root.Find(path);
    return node && node->IsShown();
  }
  // The node must exist, as the result of Find is used directly.
  bool Enabled(const std::string& path) { return root.Find(path)->IsEnabled(); }
  std::string Text(const std::string& path) { return std::string(root.FindAs<ui::Label>(path)->Text()); }
  // Path and reason are joined in one string, so a failed comparison with an empty list prints
  // what is wrong and where.
  std::vector<std::string> Faults() {
    Refresh();
    std::vector<std::string> out;
    for (const auto& fault : ui::FindLayoutFaults(root)) out.push_back(fault.path + ": " + fault.what);
    return out;
  }
  // Called just by the tests that trade, because a deal is paid from the camp's stores.
  Location& Camp() { return StandPlace(game, {-2, 0}, LocationKind::PlayerCamp); }

  std::unique_ptr<GameManager> owned = BareMap(5);
  GameManager& game = *owned;
  CharacterGroup& player = StandPlayer(game, {0, 0}, 3);
  // The 85 is the reputation the tests count from: a deal brings it to 86 and a gift of two items
  // to 87.
  CharacterGroup& gang = StandGang(game, {1, 0}, 2, GroupBehavior::Defender, GangMood::Calm, 85);
  test::FakePainter painter;
  ui::Root root{painter};
  // The lambda runs in place, so the canvas has its size and the row exists before the panels
  // below are built into it. The row's name is the first part of paths such as "diplomacy/talk".
  ui::Node& side = [this]() -> ui::Node& {
    root.SetCanvasSize({1740, 980});
    auto& row = root.Top().Add<ui::Row>("diplomacy", 16.0f, ui::Cross::Start);
    row.SetAnchor(ui::Anchor::Top, {0, 96});
    return row;
  }();
  // This panel hangs from the top node and not from the row, so its path is "attackOrTalk" with
  // nothing before it.
  AttackOrTalkPanel choice{game, root.Top()};
  TalkPanel talk{game, side};
  TradeWindow trade{game, side};
};

// The speech is fixed in the talk's record when the talk is set, and the panel only shows it.
TEST_F(TalkPanelsTest, AFriendlyTalkShowsItsRecordAndARefreshDrawsNothingNew) {
  gang.numberOfZombies = 5;
  SetDiplomaticChat(game, gang, player, 5);
  Refresh();
  ASSERT_TRUE(Shown("diplomacy/talk"));
  const std::string speech = game.diplomacy.talk.speech;
  EXPECT_FALSE(speech.empty());
  EXPECT_EQ(Text("diplomacy/talk/body/words/speech"), speech);
  EXPECT_EQ(Text("diplomacy/talk/header/title"), "Pixel Cats");
  EXPECT_EQ(Text("diplomacy/talk/body/gang/stance"), "Friendly");
  EXPECT_EQ(root.FindAs<ui::Image>("diplomacy/talk/body/gang/pictures/flag")->Picture(), "flags/5_pixel_cat");
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(Enabled("diplomacy/talk/body/words/options/option" + std::to_string(i)));
  EXPECT_EQ(root.FindAs<ui::Button>("diplomacy/talk/body/words/options/option1")->GetLabel().Text(), "Offer");
  EXPECT_TRUE(Shown("diplomacy/talk/body/words/options/option1/label"));
  EXPECT_TRUE(Shown("diplomacy/talk/buttons/continue"));
  EXPECT_FALSE(Shown("diplomacy/talk/buttons/accept"));
  EXPECT_TRUE(Shown("diplomacy/talk/header/close"));
  // If a refresh picked a speech anew, twenty in a row would be likely to change it at least once.
  for (int i = 0; i < 20; ++i) Refresh();
  EXPECT_EQ(game.diplomacy.talk.speech, speech);
  EXPECT_EQ(Text("diplomacy/talk/body/words/speech"), speech);
  Press("diplomacy/talk/header/close");
  EXPECT_FALSE(game.ui.panels.talk);
  EXPECT_FALSE(Shown("diplomacy/talk"));
}

TEST_F(TalkPanelsTest, AGiftIsMadeWithTheInventorysOfferButton) {
  // STRAGGLERS_ASSETS must be set to the assets folder, which holds the text files.
  LocalizationManager texts{std::filesystem::path(std::getenv("STRAGGLERS_ASSETS")) / "text"};
  texts.LoadLocalizedText("localizedText_en");
  // The fixture's Refresh does not know this panel, so the test refreshes it by hand before
  // pressing its button.
  inventory::InventoryPanel inventory(game, texts, side);
  game.ui.selectedGroup = player.Handle();
  player.itemsInInventory = {Item(ItemId::CannedFood), Item(ItemId::Wood), Item(ItemId::Knife)};
  SetDiplomaticChat(game, gang, player, 5);
  Press("diplomacy/talk/body/words/options/option1");
  ASSERT_TRUE(game.ui.panels.groupInventory);
  // The marks are positions in the inventory: 0 and 1 are the canned food and the wood, so the
  // knife must be what is left. They have to be empty after the gift, because the list has shrunk
  // and old positions would point at other items.
  game.ui.indexOfItemsSelectedToThrowAway = {0, 1};
  inventory.Refresh();
  Press("diplomacy/inventory/buttons/offer");
  EXPECT_EQ(gang.currentReputation, 87);
  ASSERT_EQ(player.itemsInInventory.size(), 1u);
  EXPECT_EQ(player.itemsInInventory[0].itemID, ItemId::Knife);
  EXPECT_TRUE(game.ui.indexOfItemsSelectedToThrowAway.empty());
  EXPECT_FALSE(game.ui.panels.groupInventory);
}

TEST_F(TalkPanelsTest, ARaidDemandCannotBeClosedUntilItIsAnswered) {
  gang.characterGroupBehavior = GroupBehavior::Raider;
  gang.currentReputation = 10;
  SetDiplomaticChat(game, gang, player, 2);
  Refresh();
  // A copy, not a reference, so the twenty refreshes are compared with the record as it first was.
  const DiplomaticTalk record = game.diplomacy.talk;
  for (int i = 0; i < 20; ++i) Refresh();
  EXPECT_EQ(game.diplomacy.talk.speech, record.speech);
  EXPECT_EQ(game.diplomacy.talk.demandLit, record.demandLit);
  EXPECT_FALSE(Shown("diplomacy/talk/header/close"));
  EXPECT_FALSE(Shown("diplomacy/talk/buttons/continue"));
  // Both buttons are hidden, so the methods are called directly: the panel itself has to refuse,
  // not merely hide the way out.
  talk.PressClose();
  talk.PressContinue();
  EXPECT_TRUE(game.ui.panels.talk);
  // The two flags must differ, which means that exactly one of the two demands is lit.
  const bool survivor = record.demandLit[static_cast<std::size_t>(GangDemand::Survivor)];
  EXPECT_NE(survivor, record.demandLit[static_cast<std::size_t>(GangDemand::Items)]);
  for (int i = 0; i < 5; ++i)
    EXPECT_FALSE(Enabled("diplomacy/talk/body/words/options/option" + std::to_string(i)));
  Press("diplomacy/talk/buttons/refuse");
  EXPECT_FALSE(game.ui.panels.talk);
  EXPECT_EQ(gang.currentBehaviourNPC, GangMood::Aggressive);
}

TEST_F(TalkPanelsTest, ARaidLightsTheDemandForTheGroupsItemsOrForASurvivor) {
  gang.characterGroupBehavior = GroupBehavior::Raider;
  gang.currentReputation = 10;
  std::vector<std::string> lit;
  // Each seed opens a new talk. Twelve seeds must bring both demands at least once, and the two
  // counts must add up to 12, so no other text was ever read.
  for (int seed = 0; seed < 12; ++seed) {
    game.random.Seed(static_cast<std::uint64_t>(seed));
    SetDiplomaticChat(game, gang, player, 2);
    Refresh();
    const bool survivor = game.diplomacy.talk.demandLit[static_cast<std::size_t>(GangDemand::Survivor)];
    lit.push_back(Text(survivor ? "diplomacy/talk/body/words/demands/demand4"
                                : "diplomacy/talk/body/words/demands/demand2"));
    // Refusing closes this talk before the next seed opens another.
    talk.PressRefuse();
  }
  EXPECT_NE(std::ranges::find(lit, "Demanding Items"), lit.end());
  EXPECT_NE(std::ranges::find(lit, "Demanding Survivor"), lit.end());
  EXPECT_EQ(std::ranges::count(lit, "Demanding Items") + std::ranges::count(lit, "Demanding Survivor"), 12);
}

TEST_F(TalkPanelsTest, ADealIsBoughtAndTheTradesCloseWithTheTalk) {
  Location& camp = Camp();
  // Just the price of the first deal: the purchase takes the stores from 3 to 0, so the same price
  // cannot be paid again.
  camp.stored[Resource::ConstructionMaterials] = 3;
  // Two deals fill rows 0 and 1. Deal 6 is the crowbar for 3 construction materials.
  gang.currentTradeDeals = {6, 2};
  SetDiplomaticChat(game, gang, player, 5);
  Press("diplomacy/talk/body/words/options/option0");
  ASSERT_TRUE(Shown("diplomacy/trade"));
  EXPECT_EQ(root.FindAs<ui::Label>("diplomacy/trade/header/title")->Text(),
            "AVAILABLE TRADES (REFRESH IN 0 TURNS)");
  EXPECT_TRUE(Shown("diplomacy/trade/deals/deal1"));
  EXPECT_FALSE(Shown("diplomacy/trade/deals/deal2"));  // rows past the offer stay hidden
  EXPECT_FALSE(Enabled("diplomacy/trade/deals/deal1/buy"));
  EXPECT_FALSE(Shown("diplomacy/trade/deals/deal0/price/resource0"));  // no wood asked
  EXPECT_EQ(Text("diplomacy/trade/deals/deal0/price/resource1/amount"), "3");
  EXPECT_TRUE(Faults().empty());
  // Buying closes the trades but leaves the talk open, so the trades can be asked for again.
  Press("diplomacy/trade/deals/deal0/buy");
  EXPECT_EQ(CountItemsWithId(player, ItemId::Crowbar), 1);
  EXPECT_EQ(camp.stored[Resource::ConstructionMaterials], 0);
  EXPECT_EQ(gang.currentReputation, 86);
  EXPECT_FALSE(Shown("diplomacy/trade"));
  EXPECT_TRUE(Shown("diplomacy/talk"));
  Press("diplomacy/talk/body/words/options/option0");
  ASSERT_TRUE(Shown("diplomacy/trade"));
  EXPECT_FALSE(Enabled("diplomacy/trade/deals/deal0/buy"));  // the camp has spent its materials
  // Ending the talk must also clear the record's trade flag, not just hide the window.
  Press("diplomacy/talk/buttons/continue");
  EXPECT_FALSE(Shown("diplomacy/talk"));
  EXPECT_FALSE(Shown("diplomacy/trade"));
  EXPECT_FALSE(game.diplomacy.talk.isTradePanelOpen);
}

TEST_F(TalkPanelsTest, TheChoiceOverAGangOpensTheTalk) {
  // The choice panel works from these three values: who acts, which cell is meant, and whether it
  // is open.
  game.ui.selectedGroup = player.Handle();
  game.ui.auxPointOfAttackDialogOption = gang.currentPositionCell;
  game.ui.panels.attackOrTalk = true;
  Press("attackOrTalk/buttons/talk");
  EXPECT_FALSE(Shown("attackOrTalk"));
  EXPECT_TRUE(Shown("diplomacy/talk"));
  EXPECT_EQ(player.actionPoints, 1);
}

TEST_F(TalkPanelsTest, EveryLanguageFitsTheTalkAndTheTrades) {
  Camp();
  gang.currentTradeDeals = {0, 16, 7, 19};
  for (int language = 0; language < 3; ++language) {
    // The language is set before the talk, since the speech is stored as finished text when the
    // talk is set.
    game.settings.language = language;
    SetDiplomaticChat(game, gang, player, 5);
    game.ui.panels.attackOrTalk = true;
    ChooseDiplomacyOption(game, DiplomacyOption::Trades);
    EXPECT_EQ(Faults(), std::vector<std::string>{}) << language;
  }
}

// The game screen wires the ending cover's buttons to the hooks it was given.
TEST(GameScreenEnding, TheCoversButtonsComeAtThreeSecondsAndCallTheirHooks) {
  engine::AppOptions options;
  options.headless = true;
  options.window = {1920, 1080};
  const char* assets = std::getenv("STRAGGLERS_ASSETS");
  options.assets = assets;
  engine::App app(options);
  // Counted rather than flagged, so a hook called twice by one press would fail.
  int back = 0, again = 0;
  app.RegisterScreen("gameplay", [&](engine::App& a) {
    auto screen = std::make_unique<GameScreen>(a, [](GameManager& game) { test::LayHandBuiltWorld(game); });
    screen->SetEndingHooks([&](GameManager&, ui::Node&) {
      return EndingPanelHooks{.backToMenu = [&] { ++back; }, .tryAgain = [&] { ++again; }};
    });
    return screen;
  });
  app.LoadScreen("gameplay");
  app.Step(1.0 / 60);
  auto* screen = dynamic_cast<GameScreen*>(app.CurrentScreen());
  ASSERT_NE(screen, nullptr);
  // An ASSERT inside the lambda leaves only the lambda, not the test. The press is sent as move,
  // down and up at the node's centre, so it passes through the app's pointer input like a
  // player's.
  auto pressAt = [&](const char* path) {
    app.Step(1.0 / 60);  // laid out and drawn as the player sees it
    const ui::Node* node = screen->Interface().Find(path);
    ASSERT_NE(node, nullptr) << path;
    ASSERT_TRUE(node->IsShown()) << path;
    const engine::Vec2 at = node->Bounds().Center();
    app.SendPointer({.kind = engine::PointerEvent::Kind::Move, .position = at});
    app.SendPointer({.kind = engine::PointerEvent::Kind::Down, .position = at});
    app.SendPointer({.kind = engine::PointerEvent::Kind::Up, .position = at});
    app.Step(1.0 / 60);
  };
  auto shown = [&](const char* path) { return screen->Interface().Find(path)->IsShown(); };
  SetFinal1Ending(screen->Game());
  for (int i = 0; i < 168; ++i) app.Step(1.0 / 60, false);  // 2.8 s
  EXPECT_TRUE(shown("ending"));
  EXPECT_FALSE(shown("ending/body/buttons"));
  // 168 and 17 steps make 185, about 3.08 s, just past the moment the buttons appear.
  for (int i = 0; i < 17; ++i) app.Step(1.0 / 60, false);
  pressAt("ending/body/buttons/backToMenu");
  EXPECT_EQ(back, 1);
  // Going back only calls the hook here, so the same cover is still up to take this press. The 300
  // steps after it give the cover 5 s to go.
  pressAt("ending/body/buttons/continuePlaying");
  for (int i = 0; i < 300; ++i) app.Step(1.0 / 60, false);
  EXPECT_FALSE(shown("ending"));
  SetEndingLoseByVIPDeath(screen->Game());
  // The losing cover has a button row of its own, which is up after these 140 steps, about 2.3 s,
  // sooner than the other cover's three seconds.
  for (int i = 0; i < 140; ++i) app.Step(1.0 / 60, false);
  pressAt("ending/body/loseButtons/tryAgain");
  EXPECT_EQ(again, 1);
}

}  // namespace
