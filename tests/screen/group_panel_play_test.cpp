// The group panel played where a player meets it: the car panel of a car entered with the
// button, the marks and job words of the member cards, the column of action buttons, the marks
// that an attack, a meal and the end of a turn leave on the cards, the bubbles the members speak
// in, and the item pictures of the inventory, in each of the game's languages.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/assets.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "model/game_manager.h"
#include "rules/locations/jobs.h"
#include "rules/survivors/card_speech.h"
#include "rules/world/map_queries.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/game_screen.h"
#include "screen/group/card_effects.h"
#include "support/driver.h"
#include "support/map_world.h"
#include "support/new_game.h"
#include "texts/language/language.h"
#include "texts/language/localization.h"

using driver::Driver;

namespace {

struct NewGame {
  explicit NewGame(driver::DriverOptions options = {}) : game(std::move(options)) {
    test::PlayNewGame(game);
    test::SkipIntroAndTutorial(game);
    game.Frames(2);
    Select(Group());
  }
  GameScreen& Screen() { return dynamic_cast<GameScreen&>(game.Screen()); }
  GameManager& World() { return Screen().Game(); }
  CharacterGroup& Group() { return test::FirstPlayerGroup(World()); }
  void Select(const CharacterGroup& group) {
    game.PressCell(group.currentPositionCell);
    game.Frames(2);
  }
  // A drivable car of that model on the group's cell, laid open for it to drive out of.
  CarScript& CarUnderTheGroup(int model, int fuel) {
    World().world.Cell(Group().currentPositionCell)->isForest = false;
    CarScript& car = World().world.listOfUsableCars.emplace_back();
    car.SetCarNumber(model, false, World().random);
    car.myHexPoint = Group().currentPositionCell;
    car.condition = 40;
    car.fuelRemaining = fuel;
    return car;
  }
  CardEffects& Effects(int card) {
    return game.GetAs<CardEffects>("hud/group/cards/card" + std::to_string(card) + "/face/effects");
  }

  Driver game;
};

}  // namespace

// The car panel of a car entered with the button reads that car in the game's language: its
// model, condition, fuel (red when empty) or battery, the seats taken by the living, the refuel
// button live only with a jerry can, and the car's own points in the corner.
TEST(GroupPanelPlay, TheCarPanelReadsTheCarEnteredInTheGamesLanguage) {
  struct Case {
    const char* language;
    std::string pickup, electric, condition, fuel, battery, seats, refuel, needsCan;
  };
  for (const Case& c : {Case{"en", "Pickup Truck", "Electric Car", "Condition", "Fuel", "Battery", "Seats",
                             "Refuel", "Requires a Jerry Can"},
                        Case{"es", "Camioneta", "Coche Eléctrico", "Estado", "Combustible", "Batería",
                             "Asientos", "Repostar", "Requiere un bidón"},
                        Case{"pt", "Caminhonete", "Carro Elétrico", "Condição", "Combustível", "Bateria",
                             "Assentos", "Reabastecer", "Requer um galão"}}) {
    SCOPED_TRACE(c.language);
    NewGame at({.systemLanguage = c.language});
    CharacterGroup& group = at.Group();
    group.actionPoints = 3;
    at.CarUnderTheGroup(0, 0);
    at.game.Frames(1);
    EXPECT_EQ(at.game.LabelText("hud/group/actions/enterCar/seats"), "6");  // the seats it offers
    at.game.Press("hud/group/actions/enterCar");
    at.game.Frames(1);
    ASSERT_TRUE(group.isInsideCar);
    ASSERT_TRUE(at.game.Get("hud/group/carPanel").IsShown());
    const int living = group.GetNumberOfAliveCharacters();
    EXPECT_EQ(at.game.LabelText("hud/group/carPanel/name"), c.pickup);
    EXPECT_EQ(at.game.LabelText("hud/group/carPanel/condition/caption"), c.condition);
    EXPECT_EQ(at.game.LabelText("hud/group/carPanel/condition/value"), "40/100");
    EXPECT_EQ(at.game.LabelText("hud/group/carPanel/fuel/caption"), c.fuel);
    EXPECT_EQ(at.game.LabelText("hud/group/carPanel/fuel/value"), "0/140");
    EXPECT_EQ(at.game.LabelText("hud/group/carPanel/seats/caption"), c.seats);
    EXPECT_EQ(at.game.LabelText("hud/group/carPanel/seats/value"), std::to_string(living) + "/6");
    EXPECT_EQ(at.game.LabelText("hud/group/carPanel/refuel/label"), c.refuel);
    EXPECT_EQ(at.game.LabelText("hud/group/carPanel/refuel/detail"), c.needsCan);
    EXPECT_EQ(at.game.LabelText("hud/group/car/value"), "6");  // the car's own points
    const auto red = [&](std::string_view path) {
      const engine::Color colour = at.game.GetAs<ui::Label>(path).Style().color;
      return colour.r > 0.5f && colour.g < 0.4f && colour.b < 0.4f;
    };
    EXPECT_TRUE(red("hud/group/carPanel/fuel/value"));
    EXPECT_TRUE(red("hud/group/carPanel/fuel/caption"));
    EXPECT_FALSE(at.game.Get("hud/group/carPanel/refuel").IsEnabled());

    // With a jerry can the button fills the tank, and the figures turn white again.
    group.itemsInInventory.push_back(Item(ItemId::JerryCan));
    at.game.Frames(1);
    ASSERT_TRUE(at.game.Get("hud/group/carPanel/refuel").IsEnabled());
    at.game.Press("hud/group/carPanel/refuel");
    at.game.Frames(1);
    EXPECT_EQ(at.game.LabelText("hud/group/carPanel/fuel/value"), "140/140");
    EXPECT_FALSE(red("hud/group/carPanel/fuel/value"));
    EXPECT_FALSE(at.game.Get("hud/group/carPanel/refuel").IsEnabled());  // the can is spent

    // The electric car runs on a battery and has no refuel button.
    at.game.Press("hud/group/actions/exitCar");
    at.game.Frames(1);
    ASSERT_FALSE(group.isInsideCar);
    EXPECT_FALSE(at.game.Get("hud/group/carPanel").IsShown());
    at.World().world.listOfUsableCars.pop_back();
    at.CarUnderTheGroup(kElectricCarModel, 30).maxCarryCapacity = 8;  // room for the whole group
    group.actionPoints = 3;
    at.game.Frames(1);
    at.game.Press("hud/group/actions/enterCar");
    at.game.Frames(1);
    ASSERT_TRUE(group.isInsideCar);
    EXPECT_EQ(at.game.LabelText("hud/group/carPanel/name"), c.electric);
    EXPECT_EQ(at.game.LabelText("hud/group/carPanel/fuel/caption"), c.battery);
    EXPECT_EQ(at.game.LabelText("hud/group/carPanel/fuel/value"), "30/150");
    EXPECT_FALSE(at.game.Find("hud/group/carPanel/refuel")->IsShown());
    EXPECT_EQ(at.game.LabelText("hud/group/car/value"), "6");
  }
}

// With a second car pushed onto the cell, the refuel button still fills the car the group drives,
// the one whose fuel the panel shows.
TEST(GroupPanelPlay, TheRefuelButtonFillsTheCarThePanelShows) {
  NewGame at;
  CharacterGroup& group = at.Group();
  auto& cars = at.World().world.listOfUsableCars;
  group.actionPoints = 3;
  const std::size_t parked = cars.size();
  at.CarUnderTheGroup(0, 0).myHexPoint = group.currentPositionCell + engine::HexPoint{1, 0};
  at.CarUnderTheGroup(1, 0).maxCarryCapacity = 8;
  at.game.Frames(1);
  at.game.Press("hud/group/actions/enterCar");
  at.game.Frames(1);
  ASSERT_EQ(group.currentIndexOfCarDriving, static_cast<int>(parked + 1));
  cars[parked].myHexPoint = group.currentPositionCell;  // pushed here by another group
  group.itemsInInventory.push_back(Item(ItemId::JerryCan));
  at.game.Frames(1);
  EXPECT_EQ(at.game.LabelText("hud/group/carPanel/fuel/value"), "0/160");
  at.game.Press("hud/group/carPanel/refuel");
  at.game.Frames(1);
  EXPECT_EQ(at.game.LabelText("hud/group/carPanel/fuel/value"), "160/160");
  EXPECT_EQ(cars[parked].fuelRemaining, 0);
}

// Each mark of a member card follows its member after the next frame, and the words of a dead or
// leaving member and of the jobs read in the game's language; on the airport's runway the
// explorer is cleaning it.
TEST(GroupPanelPlay, EachMarkAndWordOfACardFollowsItsMemberInTheGamesLanguage) {
  struct Words {
    const char* language;
    std::string dead, leaving, exploring, resting, cleaning;
  };
  for (const Words& w : {Words{"en", "Dead", "Leaving", "Exploring", "Resting", "Cleaning"},
                         Words{"es", "Muerto", "Se va", "Explorando", "Descansando", "Limpiando"},
                         Words{"pt", "Morto", "Partindo", "Explorando", "Descansando", "Limpando"}}) {
    SCOPED_TRACE(w.language);
    NewGame at({.systemLanguage = w.language});
    GameManager& g = at.World();
    CharacterGroup& group = at.Group();
    const CharacterStats fresh = group.listOfCharacters[1];
    const std::string card = "hud/group/cards/card1/";
    const auto shown = [&](const std::string& part) { return at.game.Get(card + part).IsShown(); };
    const auto play = [&](auto&& change) {
      group.listOfCharacters[1] = fresh;
      change(group.listOfCharacters[1]);
      at.game.Frames(1);
    };

    play([](CharacterStats& m) { m.tempBlinded = 2; });
    EXPECT_FALSE(shown("face/blinded"));  // blindness shows only with its perk
    play([](CharacterStats& m) {
      m.tempBlinded = 2;
      m.AddPerkOnce(ToInt(Perk::Blinded));
    });
    EXPECT_TRUE(shown("face/blinded"));
    play([](CharacterStats& m) { m.isVIP = true; });
    EXPECT_FALSE(shown("face/vip"));
    g.settings.isChallengeMode = true;
    play([](CharacterStats& m) { m.isVIP = true; });
    EXPECT_TRUE(shown("face/vip"));
    g.settings.isChallengeMode = false;
    play([](CharacterStats& m) { m.hungryLevel = 41; });
    EXPECT_FALSE(shown("face/hungerMark"));
    play([](CharacterStats& m) { m.hungryLevel = 40; });
    EXPECT_TRUE(shown("face/hungerMark"));
    play([](CharacterStats& m) { m.unspentLevelPoint = 2; });
    EXPECT_TRUE(shown("face/levelBadge"));
    EXPECT_EQ(at.game.LabelText(card + "face/levelBadge/count"), "2");
    play([](CharacterStats& m) { m.infectedInTheLeftArm = true; });
    EXPECT_TRUE(shown("face/warning"));
    play([](CharacterStats& m) { m.currentJob = Job::Resting; });
    EXPECT_EQ(at.game.LabelText(card + "face/jobBand/job"), w.resting);
    play([](CharacterStats& m) { m.currentJob = Job::None; });
    EXPECT_FALSE(shown("face/jobBand"));

    play([](CharacterStats& m) { m.currentHealth = 0; });
    EXPECT_TRUE(shown("face/dead"));
    EXPECT_FALSE(shown("face/jobBand"));
    EXPECT_EQ(at.game.LabelText(card + "health/reading"), w.dead);
    play([](CharacterStats& m) {
      m.currentHealth = 0;
      m.isCharacterLeaving = true;
    });
    EXPECT_EQ(at.game.LabelText(card + "health/reading"), w.leaving);

    const auto explore = [](int zone) {
      return [zone](CharacterStats& m) {
        m.currentJob = Job::Exploring;
        m.currentLocationZoneExploring = zone;
      };
    };
    test::CityUnder(g, group);
    play(explore(4));
    EXPECT_EQ(at.game.LabelText(card + "face/jobBand/job"), w.exploring);
    GetLocationWithThePoint(g.world, group.currentPositionCell)->typeOfLocation = LocationKind::Airport;
    play(explore(3));
    EXPECT_EQ(at.game.LabelText(card + "face/jobBand/job"), w.exploring);
    play(explore(4));
    EXPECT_EQ(at.game.LabelText(card + "face/jobBand/job"), w.cleaning);
  }
}

// The column of action buttons holds the buttons that the group's cell offers, in their fixed
// order, and grows by one button's height for each one shown.
TEST(GroupPanelPlay, TheActionColumnGrowsByOneButtonForEachActionTheCellOffers) {
  NewGame at;
  GameManager& g = at.World();
  CharacterGroup& group = at.Group();
  WalkableNodeCell& cell = *g.world.Cell(group.currentPositionCell);
  const auto height = [&] { return at.game.Get("hud/group/actions").Bounds().h; };
  const auto top = [&](std::string_view button) {
    return at.game.Get("hud/group/actions/" + std::string(button)).Bounds().y;
  };
  cell.isForest = true;
  at.game.Frames(2);
  ASSERT_TRUE(at.game.Get("hud/group/actions/collectWood").IsShown());
  const float one = height();
  at.CarUnderTheGroup(0, 10);  // laid on open ground: the wood goes, push and enter come
  cell.isForest = true;
  at.game.Frames(2);
  ASSERT_TRUE(at.game.Get("hud/group/actions/pushCar").IsShown());
  ASSERT_TRUE(at.game.Get("hud/group/actions/enterCar").IsShown());
  const float three = height();
  EXPECT_LT(top("pushCar"), top("enterCar"));
  EXPECT_LT(top("enterCar"), top("collectWood"));
  const float step = top("enterCar") - top("pushCar");
  EXPECT_NEAR(top("collectWood") - top("enterCar"), step, 0.5f);
  EXPECT_NEAR(three - one, 2 * step, 0.5f);
  g.world.listOfUsableCars.pop_back();
  cell.isForest = false;
  std::erase_if(group.itemsInInventory, [](const Item& item) {
    return item.itemID == ItemId::SurvivalTents || item.itemID == ItemId::ProximityMine;
  });
  at.game.Frames(2);
  EXPECT_FALSE(at.game.Get("hud/group/actions").IsShown());  // nothing to offer, no column
}

// What a fight, the end of a turn and a starving member leave on the cards, as they happen in the
// game: a resting member's "No Attack" after the group strikes a horde, the damage each member
// took floated at the turn's end, and a hunger line in the game's language a second after the
// group is selected.
TEST(GroupPanelPlay, AFightTheTurnsEndAndHungerMarkTheCardsInTheGamesLanguage) {
  struct Case {
    const char* language;
    int index;
    std::string noAttack;
  };
  for (const Case& c :
       {Case{"en", 0, "No Attack"}, Case{"es", 1, "Sin Ataque"}, Case{"pt", 2, "Sem Ataque"}}) {
    SCOPED_TRACE(c.language);
    {
      NewGame at({.systemLanguage = c.language});
      GameManager& g = at.World();
      CharacterGroup& group = at.Group();
      group.listOfCharacters[1].currentJob = Job::Resting;
      engine::HexPoint beside{};
      for (const engine::HexPoint p : g.world.grid.Neighbours(group.currentPositionCell)) {
        const WalkableNodeCell* cell = g.world.Cell(p);
        if (cell && !cell->isOccupied && cell->IsNormalGround()) beside = p;
      }
      CharacterGroup& horde = test::AddGroup(g, Faction::Zombie, beside);
      horde.numberOfZombies = 30;
      horde.isSeen = true;
      at.game.Frames(2);
      at.game.PressCell(beside);
      ASSERT_TRUE(at.game.RunUntil([&] { return at.Effects(1).IsMarkShown(); }, 3));
      EXPECT_EQ(at.Effects(1).MarkText(), c.noAttack);
      at.game.Seconds(2);
      EXPECT_FALSE(at.Effects(1).IsMarkShown());  // it grows, fades and goes
    }
    NewGame at({.systemLanguage = c.language});
    GameManager& g = at.World();
    CharacterGroup& group = at.Group();
    group.damageToTakeEachChar.assign(group.listOfCharacters.size(), 0);
    group.damageToTakeEachChar[2] = 7;
    const int turn = g.world.turnCounter;
    at.game.Press("hud/turn/nextTurn");
    ASSERT_TRUE(at.game.RunUntil([&] { return at.Effects(2).IsHitShown(7); }, 10));
    EXPECT_EQ(g.world.turnCounter, turn + 1);
    EXPECT_FALSE(at.Effects(1).IsHitShown(7));
    at.game.Seconds(1.5);
    EXPECT_FALSE(at.Effects(2).IsHitShown(7));

    LocalizationManager texts(engine::FindAssetsFolder() / "text");
    texts.LoadLocalizedText(LanguageResource(g.settings.language));
    std::vector<std::string> lines;
    for (int i = 0; i < 4; ++i)
      lines.push_back(texts.GetLocalizedValue("hungerLowSpeech" + std::to_string(i)));
    g.ui.speech = {};
    group.listOfCharacters[c.index].hungryLevel = 10;
    at.Select(group);
    EXPECT_FALSE(at.Effects(c.index).IsSpeechShown());  // a second's pause first
    ASSERT_TRUE(at.game.RunUntil([&] { return at.Effects(c.index).IsSpeechShown(); }, 2));
    const SpeechBubble* bubble = g.ui.speech.Find(c.index);
    ASSERT_NE(bubble, nullptr);
    EXPECT_NE(std::find(lines.begin(), lines.end(), bubble->text), lines.end()) << bubble->text;
    at.game.Seconds(10);
    EXPECT_FALSE(at.Effects(c.index).IsSpeechShown());
  }
}

// The weapon on a member card shows the mods that its model can carry and that are fitted, and
// only those; an improved model shows none.
TEST(GroupPanelPlay, TheCardsWeaponShowsTheModsItsModelCarries) {
  NewGame at;
  CharacterStats& member = at.Group().listOfCharacters[0];
  const std::string slot = "hud/group/cards/card0/face/weapon/";
  const auto mods = [&] {
    std::string shown;
    for (const char* mod : {"modSight", "modGrip", "modSuppressor"}) {
      if (const ui::Node* overlay = at.game.Find(slot + mod); overlay && overlay->IsShown())
        shown += std::string(shown.empty() ? "" : " ") + mod;
    }
    return shown;
  };
  struct Case {
    ItemId weapon;
    std::vector<WeaponMod> fitted;
    std::string shown;
  };
  const std::vector<Case> cases{
      {ItemId::Handgun, {WeaponMod::Sight}, ""},
      {ItemId::Handgun, {WeaponMod::Suppressor}, "modSuppressor"},
      {ItemId::Shotgun, {WeaponMod::Sight, WeaponMod::Grip, WeaponMod::Suppressor}, "modSight modGrip"},
      {ItemId::Ak47AssaultRifle, {WeaponMod::Sight, WeaponMod::Grip}, "modGrip"},
      {ItemId::ImprovedHandgun, {WeaponMod::Suppressor}, ""},
      {ItemId::AssaultRifle, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.weapon));
    Item weapon(c.weapon);
    for (const WeaponMod mod : c.fitted) weapon.SetMod(mod);
    member.equipmentWeaponItem = weapon;
    at.game.Frames(1);
    ASSERT_TRUE(at.game.Get(slot + "picture").IsShown());
    EXPECT_EQ(mods(), c.shown);
  }
  member.equipmentWeaponItem.reset();
  at.game.Frames(1);
  EXPECT_FALSE(at.game.Get("hud/group/cards/card0/face/weapon").IsShown());
}

// While the tutorial's second box is read, the map takes no press, as under an open panel.
TEST(GroupPanelPlay, TheMapTakesNoPressWhileTheTutorialsSecondBoxIsRead) {
  Driver game;
  test::PlayNewGame(game);
  game.PressKey("Space");  // the intro is skipped
  game.Frames(2);
  game.Press("tutorial/box1/buttons/continue");
  game.Frames(2);
  GameManager& g = dynamic_cast<GameScreen&>(game.Screen()).Game();
  ASSERT_EQ(g.ui.tutorial.boxShown, 2);
  CharacterGroup& group = test::FirstPlayerGroup(g);
  engine::HexPoint free{};
  for (const engine::HexPoint p : g.world.grid.Neighbours(group.currentPositionCell)) {
    const WalkableNodeCell* cell = g.world.Cell(p);
    if (cell && !cell->isOccupied && cell->IsNormalGround()) free = p;
  }
  const engine::HexPoint at = group.currentPositionCell;
  const int points = group.actionPoints;
  game.PressCell(group.currentPositionCell);
  game.Frames(2);
  game.PressCell(free);
  game.Seconds(2);
  EXPECT_EQ(group.currentPositionCell, at);
  EXPECT_EQ(group.actionPoints, points);
  EXPECT_EQ(g.ui.tutorial.boxShown, 2);
  game.Press("tutorial/box2/buttons/continue");
  game.Frames(2);
  EXPECT_EQ(g.ui.tutorial.boxShown, 3);
  game.PressCell(group.currentPositionCell);
  game.Frames(2);
  EXPECT_TRUE(g.ui.IsSelected(group.Handle()));  // box 3 asks for it, and the map takes it
}

// With the camp founded by force, the line over the map counts the turns left in the game's
// language, and after the tenth turn the camp stands and the line is gone.
TEST(GroupPanelPlay, TheForcedCampCountsDownInTheGamesLanguageAndIsFounded) {
  struct Case {
    const char* language;
    std::string ten, nine;
  };
  for (const Case& c :
       {Case{"en", "The encampment will be built in: 10 Turns", "The encampment will be built in: 9 Turns"},
        Case{"es", "El campamento se construirá en: 10 Turnos", "El campamento se construirá en: 9 Turnos"},
        Case{"pt", "O acampamento será construído em: 10 Turnos",
             "O acampamento será construído em: 9 Turnos"}}) {
    SCOPED_TRACE(c.language);
    NewGame at({.systemLanguage = c.language, .storedSettings = [](SettingsStore& s) {
                  s.WriteBool(settings_tag::forcePlayerSetEncampment, true);
                }});
    GameManager& g = at.World();
    ASSERT_TRUE(g.settings.forcePlayerSetEncampment);
    ASSERT_TRUE(at.game.Get("hud/turn/campCountdown").IsShown());
    EXPECT_EQ(at.game.LabelText("hud/turn/campCountdown"), c.ten);
    const auto endTurn = [&] {
      const int turn = g.world.turnCounter;
      at.game.Press("hud/turn/nextTurn");
      return at.game.RunUntil([&] { return g.world.turnCounter == turn + 1 && g.ui.isNextTurnButtonShown; },
                              30);
    };
    ASSERT_TRUE(endTurn());
    EXPECT_EQ(at.game.LabelText("hud/turn/campCountdown"), c.nine);
    if (std::string(c.language) != "en") continue;
    g.world.Cell(at.Group().currentPositionCell)->isForest = false;  // a cell a camp may stand on
    while (g.world.turnCounter < 11) {
      for (ui::Node* panel : {at.game.Find("event"), at.game.Find("talk")}) {
        if (panel && panel->IsShown()) g.ui.panels = {};  // no event is answered here
      }
      ASSERT_TRUE(endTurn());
    }
    EXPECT_TRUE(HasPlayerEncampment(g.world));
    EXPECT_FALSE(at.game.Get("hud/turn/campCountdown").IsShown());
  }
}

// The group's buttons that cost a point say so in the console when none is left, and otherwise
// act: the camp's question, the split and join mode, the push mode, each undone by a second press.
TEST(GroupPanelPlay, TheGroupsButtonsRefuseWithoutAPointAndOtherwiseActUntilPressedAgain) {
  NewGame at;
  GameManager& g = at.World();
  CharacterGroup& group = at.Group();
  at.CarUnderTheGroup(0, 10);
  group.itemsInInventory.push_back(Item(ItemId::SurvivalTents));
  at.game.Frames(2);
  const auto newest = [&] {
    std::string line;
    for (int i = 0;; ++i) {
      const ui::Node* node = at.game.Find("console/lines/text/line" + std::to_string(i));
      if (!node || !node->IsShown()) return line;
      line = at.game.LabelText("console/lines/text/line" + std::to_string(i));
    }
  };
  struct Case {
    const char* button;
    std::function<bool()> acted;
  };
  const std::vector<Case> cases{
      {"hud/group/actions/pushCar", [&] { return g.ui.mapMode == MapMode::PushCar; }},
      {"hud/hudButtons/groupButtons/splitJoin", [&] { return g.ui.mapMode == MapMode::SplitJoin; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    group.actionPoints = 0;
    at.game.Press(c.button);
    at.game.Frames(1);
    EXPECT_FALSE(c.acted());
    EXPECT_EQ(newest(), "Not enough action points");
    group.actionPoints = 2;
    at.game.Press(c.button);
    at.game.Frames(1);
    EXPECT_TRUE(c.acted());
    at.game.Press(c.button);
    at.game.Frames(1);
    EXPECT_FALSE(c.acted());
    EXPECT_EQ(g.ui.mapMode, MapMode::None);
  }
  // Found the camp here: without a point a line, with one the question.
  g.world.listOfUsableCars.pop_back();
  g.world.Cell(group.currentPositionCell)->isForest = false;
  group.actionPoints = 0;
  at.game.Frames(2);
  at.game.Press("hud/group/actions/buildCamp");
  at.game.Frames(1);
  EXPECT_FALSE(g.ui.panels.question);
  EXPECT_EQ(newest(), "Not enough action points");
  group.actionPoints = 1;
  at.game.Press("hud/group/actions/buildCamp");
  at.game.Frames(1);
  ASSERT_TRUE(at.game.Get("hud/question").IsShown());
  at.game.Press("hud/question/window/yes");
  at.game.Frames(2);
  ASSERT_TRUE(HasPlayerEncampment(g.world));
  EXPECT_EQ(group.actionPoints, 0);

  // The camp button opens the manager and closes it again; the inventory key closes it too.
  at.game.Press("hud/group/actions/manageCamp");
  at.game.Frames(1);
  ASSERT_TRUE(g.ui.panels.camp);
  at.game.Press("hud/group/actions/manageCamp");
  at.game.Frames(1);
  EXPECT_FALSE(g.ui.panels.camp);
  at.game.Press("hud/group/actions/manageCamp");
  at.game.Frames(1);
  at.game.PressKey("E");
  at.game.Frames(1);
  EXPECT_FALSE(g.ui.panels.camp);
  EXPECT_TRUE(at.game.Get("side/inventory").IsShown());
}

// Two of the developer's cheats as the code field opens them: a full stock shows at once in the
// open camp manager, and the switch of always infected survivors reads its state.
TEST(GroupPanelPlay, TheFullStockShowsInTheOpenCampAndInfectAlwaysReadsItsState) {
  NewGame at;
  GameManager& g = at.World();
  CharacterGroup& group = at.Group();
  Location& camp = SetEncampment(g, group.currentPositionCell);
  at.game.Frames(2);
  at.game.Press("hud/group/actions/manageCamp");
  at.game.Frames(1);
  const int wood = camp.stored.amount[0];
  EXPECT_EQ(at.game.LabelText("camp/body/camp/stores/wood/count"), std::to_string(wood));
  engine::App& app = at.game.App();
  app.SendKey({"Left Shift", true});
  at.game.PressKey("Return");
  app.SendKey({"Left Shift", false});
  at.game.Frames(2);
  at.game.GetAs<ui::TextField>("codeField/text").Type("UseTricksUp");
  at.game.PressKey("Return");
  at.game.Frames(2);
  at.game.Press("cheatsButton");
  at.game.Press("cheats/panel0/open7");
  at.game.Press("cheats/panel7/fullStock");
  at.game.Frames(1);
  EXPECT_EQ(camp.stored.amount[0], wood + 999);
  EXPECT_EQ(at.game.LabelText("camp/body/camp/stores/wood/count"), std::to_string(wood + 999));
  at.game.Press("cheats/back");
  at.game.Press("cheats/panel0/open8");
  EXPECT_EQ(at.game.LabelText("cheats/panel8/infectAlways/label"), "Infect Always OFF");
  at.game.Press("cheats/panel8/infectAlways");
  at.game.Frames(1);
  EXPECT_TRUE(g.world.alwaysInfectedSurvivor);
  EXPECT_EQ(at.game.LabelText("cheats/panel8/infectAlways/label"), "Infect Always ON");
}
