// Item slots as a player meets them: the keys held over a click, the counts and the tooltips.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "model/perk.h"
#include "rules/events/event_flow.h"
#include "rules/locations/jobs.h"
#include "rules/survivors/perks.h"
#include "rules/world/line_of_sight.h"
#include "screen/game_screen.h"
#include "screen/kit/palette.h"
#include "support/driver.h"
#include "support/map_world.h"
#include "support/new_game.h"

namespace {

// A full game brought to a small known state: the first player group, selected, with one member
// and no items. Tests write into the model and then run a frame, so that the screen has drawn the
// change before they press or read anything. The group pointer and the member references taken
// from it point into the live world, not to copies.
struct SlotsGame {
  explicit SlotsGame(driver::DriverOptions options = {}) : game(options) {
    test::PlayNewGame(game);
    game.Press("tutorial/box1/buttons/skip");
    // The tooltips of items, damage and perks tested below still appear with this setting off.
    World().settings.hasShowTooltips = false;
    group = &test::FirstPlayerGroup(World());
    group->listOfCharacters.resize(1);
    group->itemsInInventory.clear();
    World().ui.selectedGroup = group->Handle();
    game.Frames(2);
  }
  // Looks the screen up afresh on each call; if the current screen is not the GameScreen, the cast
  // throws std::bad_cast.
  GameManager& World() { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }
  // The extra frame lets the screen take in the press before the test looks at nodes or presses
  // again.
  void Press(const std::string& path) {
    game.Press(path);
    game.Frames(1);
  }
  ui::Node* TooltipOwner() { return game.Screen().Interface().TooltipOwner(); }
  // The card is opened as well as the inventory because the clicks on items act on the member
  // whose card is shown.
  void OpenCardAndInventory() {
    Press("hud/group/cards/card0");
    game.PressKey("E");
    game.Frames(1);
  }
  // Searches all the console holds, so an older line matches as well as a new one. A test that
  // expects a message to be absent needs a fresh game, as the consuming test below has for each
  // case.
  bool ConsoleSays(std::string_view words) {
    for (const std::string& part : World().console.parts)
      if (part.find(words) != std::string::npos) return true;
    return false;
  }

  driver::Driver game;
  CharacterGroup* group = nullptr;
};

}  // namespace

TEST(ItemSlotsPlay, AltClickWearsTheAlternativeWeaponAndControlClickWearsNothing) {
  SlotsGame at;
  at.group->itemsInInventory = {Item(ItemId::Handgun), Item(ItemId::Axe), Item(ItemId::Knife)};
  CharacterStats& member = at.group->listOfCharacters[0];
  member.equipmentWeaponItem.reset();
  member.equipmentWeaponSecondaryItem.reset();
  at.game.Frames(1);
  at.OpenCardAndInventory();
  ASSERT_TRUE(at.game.Get("side/card").IsShown());

  // The key is held across the whole press, including the frame that Press runs, and released
  // before the checks.
  at.game.HoldKey("Left Alt");
  at.Press("side/inventory/slots/slot0");
  at.game.ReleaseKey("Left Alt");
  ASSERT_TRUE(member.equipmentWeaponSecondaryItem);
  EXPECT_EQ(member.equipmentWeaponSecondaryItem->itemID, ItemId::Handgun);
  EXPECT_FALSE(member.equipmentWeaponItem);

  at.game.HoldKey("Left Ctrl");
  at.Press("side/inventory/slots/slot0");  // the axe, now first
  at.game.ReleaseKey("Left Ctrl");
  EXPECT_FALSE(member.equipmentWeaponItem);
  // The handgun has left the list for the alternative slot; the axe and the knife are both still
  // there, so the Control click took nothing.
  EXPECT_EQ(at.group->itemsInInventory.size(), 2u);

  at.Press("side/inventory/slots/slot0");  // a plain click after them wears the main weapon
  ASSERT_TRUE(member.equipmentWeaponItem);
  EXPECT_EQ(member.equipmentWeaponItem->itemID, ItemId::Axe);

  // On the card's own slot Control takes nothing off either; a plain click does.
  at.Press("side/card/tabs/equipment");
  // The slot is found by name below the tab and asked for its full path, so the test does not
  // depend on the nodes that lie between them.
  const std::string weapon = at.game.Get("side/card/equipmentTab").Find("equipment")->Find("weapon")->Path();
  at.game.HoldKey("Left Ctrl");
  at.Press(weapon);
  at.game.ReleaseKey("Left Ctrl");
  EXPECT_TRUE(member.equipmentWeaponItem);
  at.Press(weapon);
  EXPECT_FALSE(member.equipmentWeaponItem);
}

TEST(ItemSlotsPlay, AControlClickInTheStorageScrapsOnlyWhatMayBeScrapped) {
  SlotsGame at;
  // The camp is set on the group's own cell, so the group stands in it and its Manage Camp action
  // can be pressed.
  Location& camp = SetEncampment(at.World(), at.group->currentPositionCell);
  // With the confirmation off, a Control click scraps at once; otherwise the checks would run
  // before the question was answered.
  at.World().settings.scrapConfirmation = false;
  camp.itemsInInventory = {Item(ItemId::FirstAidKit), Item(ItemId::Handgun), Item(ItemId::Toaster)};
  at.game.Frames(2);
  at.Press("hud/group/actions/manageCamp");
  at.Press("camp/body/camp/tabs/storage");
  // Finds the slot by item at the moment of each press, because scrapping or taking an item shifts
  // those behind it. An item that is not stored gives an empty path.
  const auto slotOf = [&](ItemId id) {
    for (std::size_t i = 0; i < camp.itemsInInventory.size(); ++i)
      if (camp.itemsInInventory[i].itemID == id)
        return fmt::format("camp/body/camp/storageTab/lists/storage/items/slots/slot{}", i);
    return std::string();
  };

  at.game.HoldKey("Left Ctrl");
  at.Press(slotOf(ItemId::FirstAidKit));
  EXPECT_TRUE(at.ConsoleSays("Can't scrap that type of item"));
  at.Press(slotOf(ItemId::Handgun));
  // A copy taken right before the toaster is scrapped, so a difference afterwards is what the
  // toaster yielded. The amount itself is left open.
  const ResourceAmounts before = camp.stored;
  at.Press(slotOf(ItemId::Toaster));
  at.game.ReleaseKey("Left Ctrl");
  EXPECT_TRUE(at.group->itemsInInventory.empty());  // none of them was taken
  ASSERT_EQ(camp.itemsInInventory.size(), 2u);      // the toaster alone is scrapped
  EXPECT_EQ(camp.itemsInInventory[0].itemID, ItemId::FirstAidKit);
  EXPECT_EQ(camp.itemsInInventory[1].itemID, ItemId::Handgun);
  EXPECT_NE(camp.stored, before);

  at.Press(slotOf(ItemId::Handgun));  // a plain click takes it
  ASSERT_EQ(at.group->itemsInInventory.size(), 1u);
  EXPECT_EQ(at.group->itemsInInventory[0].itemID, ItemId::Handgun);
}

// The shots left in a stack show wherever it is handed over, as in the inventory.
TEST(ItemSlotsPlay, AStackOfAmmunitionShowsItsShotsInTheStorePanel) {
  SlotsGame at;
  Location& camp = SetEncampment(at.World(), at.group->currentPositionCell);
  // Starts as the camp's own hex, which serves as the mark for no free neighbour found; the
  // assertion after the loop stops the test in that case.
  engine::HexPoint beside = camp.myHexPoint;
  for (const engine::HexPoint d : engine::kHexDirections) {
    WalkableNodeCell* cell = at.World().world.Cell(camp.myHexPoint + d);
    if (!cell || cell->isOccupied || cell->isLocation || cell->isTempLocation) continue;
    // The terrain is levelled so that the chosen neighbour can hold a group whatever the generated
    // map put there. Cells off the map, occupied cells and locations were passed over before.
    cell->isWalkable = true;
    cell->isMountain = cell->isForest = cell->isHighGround = false;
    beside = camp.myHexPoint + d;
    break;
  }
  ASSERT_NE(beside, camp.myHexPoint);
  CharacterGroup& visitor = test::AddGroup(at.World(), Faction::Survivor, beside);
  visitor.isControllable = true;
  visitor.actionPoints = 2;
  visitor.listOfCharacters.push_back(test::Member(10));
  visitor.isSeen = true;
  // Runs after the visitor is placed with its member, so that sight is worked out with the new
  // group on the map.
  SetLineOfSightForPlayerGroups(at.World());
  Item ammo(ItemId::FirearmAmmunition);
  ammo.uses = 37;
  visitor.itemsInInventory = {ammo};
  at.World().ui.selectedGroup = visitor.Handle();
  at.game.Frames(2);
  // With the visitor selected and next to the camp, a press on the camp's cell opens the action
  // menu that offers the store.
  at.game.PressCell(camp.myHexPoint);
  at.game.Frames(2);
  at.Press("campActionMenu/buttons/store");
  ASSERT_TRUE(at.game.Get("storeAtCamp").IsShown());
  EXPECT_EQ(at.game.LabelText("storeAtCamp/sides/group/items/item0/count"), "37");
  at.Press("storeAtCamp/sides/group/items/item0");
  // The whole stack crossed over in one press: its 37 shots now show as the first item of the
  // storage.
  EXPECT_EQ(at.game.LabelText("storeAtCamp/sides/storage/items/item0/count"), "37");
}

TEST(ItemSlotsPlay, AnItemsTooltipComesAtOnceAndAnEmptyEquipmentSlotHasNone) {
  SlotsGame at;
  at.group->itemsInInventory = {Item(ItemId::Axe)};
  CharacterStats& member = at.group->listOfCharacters[0];
  member.equipmentWeaponItem.reset();
  member.equipmentClothItem = Item(ItemId::LeatherJacket);
  at.game.Frames(1);
  at.OpenCardAndInventory();
  at.Press("side/card/tabs/equipment");

  // No time is added after the hover, unlike for the damage and perk tooltips below, which are
  // given half a second.
  at.game.Hover("side/inventory/slots/slot0");  // one frame is time enough
  ASSERT_NE(at.TooltipOwner(), nullptr);
  EXPECT_EQ(at.TooltipOwner()->Name(), "slot0");
  ui::Node& equipment = *at.game.Get("side/card/equipmentTab").Find("equipment");
  at.game.Hover(equipment.Find("cloth")->Path());
  ASSERT_NE(at.TooltipOwner(), nullptr);
  EXPECT_EQ(at.TooltipOwner()->Name(), "cloth");
  EXPECT_FALSE(at.game.Screen().Interface().TooltipLayer().Children().empty());
  at.game.Hover(equipment.Find("weapon")->Path());
  // A full second passes so that a late tooltip would be caught too. The empty layer also shows
  // that the jacket's tooltip went away when the pointer left it.
  at.game.Seconds(1);
  EXPECT_TRUE(at.game.Screen().Interface().TooltipLayer().Children().empty());
}

// The card's damage tells where each end of its range comes from, the perks' part too.
TEST(ItemSlotsPlay, TheDamageTooltipTellsThePerksPartOfBothEnds) {
  SlotsGame at;
  CharacterStats& member = at.group->listOfCharacters[0];
  member.equipmentWeaponItem = Item(ItemId::Axe);
  member.perks = {ToInt(Perk::SavageI)};  // a stronger blow at its best only
  at.game.Frames(1);
  at.OpenCardAndInventory();
  at.Press("side/card/tabs/equipment");
  at.game.Hover("side/card/equipmentTab/damageRow");
  at.game.Seconds(0.5);
  const ui::Node& layer = at.game.Screen().Interface().TooltipLayer();
  ASSERT_FALSE(layer.Children().empty());
  auto* text = layer.Children().front()->FindAs<ui::Label>("text");
  ASSERT_NE(text, nullptr);
  // The perk's part is written as its own range: 0 added to the lowest damage and 4 to the
  // highest.
  EXPECT_NE(text->Text().find("-> 0-4"), std::string::npos) << text->Text();
  const std::string range = at.game.LabelText("side/card/equipmentTab/damageRow/damage");
  // The row is compared with the member's own getters, so the card and the rules must agree
  // without fixed totals in the test.
  EXPECT_EQ(range, fmt::format("{}-{}", member.GetMinDamage(), member.GetMaxDamage()));
}

// A click that feeds or heals the member on the card flashes the card's health row, and its hunger
// row for a meal; the medic bag is the doctor's alone, and a refused one flashes nothing.
TEST(ItemSlotsPlay, WhatTheMemberConsumesFlashesTheCardsRows) {
  struct Case {
    ItemId item;
    bool doctor, consumed, hunger;
  };
  for (const Case c : {Case{ItemId::CannedFood, false, true, true},
                       {ItemId::Painkiller, false, true, false},
                       {ItemId::MedicBag, true, true, false},
                       {ItemId::MedicBag, false, false, false}}) {
    SCOPED_TRACE(fmt::format("item {} doctor {}", ToInt(c.item), c.doctor));
    SlotsGame at;
    at.group->itemsInInventory = {Item(c.item)};
    CharacterStats& member = at.group->listOfCharacters[0];
    // Professions are kept in the same list as perks, as plain numbers, so this list alone decides
    // whether the member is the doctor. The empty list clears whatever profession the new game
    // gave.
    member.perks = c.doctor ? std::vector<int>{static_cast<int>(Profession::Doctor)} : std::vector<int>{};
    member.currentHealth = 10;
    member.hungryLevel = 50;
    at.game.Frames(1);
    at.OpenCardAndInventory();
    const auto colour = [&](const std::string& row) {
      return at.game.GetAs<ui::Label>("side/card/info/" + row).Style().color;
    };
    // Samples the colour ten times, 0.05 seconds apart, since a single look could meet the flash
    // at a moment when the row has its resting colour. It never stops early, so a call takes half
    // a second; the hunger row is therefore watched from about half a second after the click, and
    // its flash has to last that long.
    const auto flashed = [&](const std::string& row) {
      bool seen = false;
      for (int i = 0; i < 10; ++i) {
        at.game.Seconds(0.05);
        seen = seen || !(colour(row) == kit::colour::kQuietText);
      }
      return seen;
    };
    EXPECT_EQ(colour("healthTitle"), kit::colour::kQuietText);
    at.Press("side/inventory/slots/slot0");
    EXPECT_EQ(at.group->itemsInInventory.empty(), c.consumed);
    EXPECT_EQ(at.ConsoleSays("Only the Medic"), !c.consumed);
    EXPECT_EQ(flashed("healthTitle"), c.consumed);
    EXPECT_EQ(flashed("hungerTitle"), c.hunger);
    // The flash ends by itself and leaves the rows in their own colour.
    at.game.Seconds(2);
    EXPECT_EQ(colour("healthTitle"), kit::colour::kQuietText);
  }
}

// The panel's own buttons, pressed with frames between: the sort regroups the items, dispose mode
// makes clicks pick and survives them, and only Yes throws the picked items away.
TEST(ItemSlotsPlay, SortingAndDisposeModeActAsTheButtonsArePressed) {
  SlotsGame at;
  at.group->itemsInInventory = {Item(ItemId::CannedFood), Item(ItemId::Handgun), Item(ItemId::Axe)};
  at.game.PressKey("E");
  at.game.Frames(1);
  ASSERT_TRUE(at.game.Get("side/inventory").IsShown());
  at.Press("side/inventory/buttons/sort");  // the first order: melee, firearms, ..., food
  const auto ids = [&] {
    std::vector<ItemId> all;
    for (const Item& item : at.group->itemsInInventory) all.push_back(item.itemID);
    return all;
  };
  EXPECT_EQ(ids(), (std::vector<ItemId>{ItemId::Axe, ItemId::Handgun, ItemId::CannedFood}));

  at.Press("side/inventory/buttons/dispose");
  ASSERT_TRUE(at.World().ui.isDisposeModeOn);
  at.Press("side/inventory/slots/slot0");
  at.Press("side/inventory/slots/slot2");
  // Several idle frames pass to show that the per-frame update drops neither the mode nor the
  // picks.
  at.game.Frames(5);
  EXPECT_TRUE(at.World().ui.isDisposeModeOn);
  EXPECT_EQ(at.World().ui.indexOfItemsSelectedToThrowAway, (std::vector<int>{0, 2}));
  EXPECT_EQ(at.group->itemsInInventory.size(), 3u);
  at.Press("side/inventory/buttons/remove");
  // The remove button ends the mode at once and opens the question; the items are still in the
  // list until Yes is pressed.
  EXPECT_FALSE(at.World().ui.isDisposeModeOn);
  ASSERT_TRUE(at.game.Get("side/inventory/removal").IsShown());
  at.Press("side/inventory/removal/answers/yes");
  // Picks 0 and 2 were the axe and the food. Once index 0 is taken out the food sits at 1, so the
  // removal has to allow for the shift to leave exactly the handgun.
  EXPECT_EQ(ids(), (std::vector<ItemId>{ItemId::Handgun}));
  EXPECT_FALSE(at.game.Get("side/inventory/removal").IsShown());
}

// Items picked for throwing away are forgotten once the turn or an event's answer has changed
// the group's items: a hungry member eats the food before them, and Yes would otherwise throw
// away what moved under the picks.
TEST(ItemSlotsPlay, PicksAreForgottenWhenTheTurnOrAnEventChangesTheItems) {
  for (const bool byEvent : {false, true}) {
    SCOPED_TRACE(byEvent ? "an event's answer" : "a turn");
    SlotsGame at;
    CharacterStats& member = at.group->listOfCharacters[0];
    // Together with the low hunger level this makes the member eat the canned food during the
    // turn. The axe then moves from 1 to 0 and the handgun from 2 to 1, so the old pick 1 would
    // mean the handgun and pick 2 nothing.
    member.hasAutoFeed = true;
    member.hungryLevel = 10;
    at.group->itemsInInventory = {Item(ItemId::CannedFood), Item(ItemId::Axe), Item(ItemId::Handgun)};
    at.game.PressKey("E");
    at.game.Frames(1);
    at.Press("side/inventory/buttons/dispose");
    at.Press("side/inventory/slots/slot1");
    at.Press("side/inventory/slots/slot2");
    ASSERT_EQ(at.World().ui.indexOfItemsSelectedToThrowAway, (std::vector<int>{1, 2}));
    if (byEvent) {
      ASSERT_TRUE(SetGameEvent(at.World(), EventId::Safe, *at.group, 0));
      at.game.Frames(2);
      at.game.Press("event/answers/answer0");
    } else {
      const int turn = at.World().world.turnCounter;
      at.game.Press("hud/turn/nextTurn");
      // The turn is over once the counter has risen and the button is shown again; waiting for the
      // counter alone could let the checks run while the turn is still being played.
      ASSERT_TRUE(at.game.RunUntil(
          [&] { return at.World().world.turnCounter > turn && at.World().ui.isNextTurnButtonShown; }, 10));
      ASSERT_EQ(at.group->itemsInInventory.size(), 2u) << "the food was eaten";
    }
    at.game.Frames(2);
    EXPECT_TRUE(at.World().ui.indexOfItemsSelectedToThrowAway.empty());
    EXPECT_FALSE(at.game.Get("side/inventory/buttons/remove").IsShown());
  }
}

// A second tap on an ammunition stack within half a second of real time halves it; a slower one
// does not; a drag of a weapon onto the card's weapon slot wears it.
TEST(ItemSlotsPlay, ADoubleTapDividesAmmunitionAndADragWearsAWeapon) {
  // One pause on either side of the half second, each in a fresh game, so no earlier tap can
  // count.
  for (const double pause : {0.1, 0.7}) {
    SCOPED_TRACE(pause);
    SlotsGame at;
    Item ammo(ItemId::FirearmAmmunition);
    ammo.uses = 7;
    at.group->itemsInInventory = {ammo, Item(ItemId::Axe)};
    CharacterStats& member = at.group->listOfCharacters[0];
    member.equipmentWeaponItem.reset();
    at.game.Frames(1);
    at.OpenCardAndInventory();
    at.Press("side/inventory/slots/slot0");
    at.game.Seconds(pause);
    at.Press("side/inventory/slots/slot0");
    if (pause < 0.5) {
      ASSERT_EQ(at.group->itemsInInventory.size(), 3u);
      // An odd stack keeps the larger half: of 7 shots, 4 stay and 3 go to a new stack at the end.
      // The axe remains in slot 1 with either pause, so the drag below can start there in both
      // rounds.
      EXPECT_EQ(at.group->itemsInInventory[0].uses, 4);
      EXPECT_EQ(at.group->itemsInInventory[2].uses, 3);
      EXPECT_EQ(at.game.LabelText("side/inventory/slots/slot2/count"), "3");
    } else {
      EXPECT_EQ(at.group->itemsInInventory.size(), 2u);
    }
    at.Press("side/card/tabs/equipment");
    ui::Node& equipment = *at.game.Get("side/card/equipmentTab").Find("equipment");
    at.game.Drag("side/inventory/slots/slot1", equipment.Find("weapon")->Path());
    at.game.Frames(1);
    ASSERT_TRUE(member.equipmentWeaponItem);
    EXPECT_EQ(member.equipmentWeaponItem->itemID, ItemId::Axe);
  }
}

// The perk tooltips of the card, as the pointer rests on them: an owned profession tells its name,
// a perk on offer lists each requirement the member lacks, one a line, in the game's language.
TEST(ItemSlotsPlay, APerksTooltipTellsWhatTheMemberLacksInTheGamesLanguage) {
  struct Case {
    const char* language;
    std::string profession, requirements;
  };
  for (const Case& c :
       {Case{"en", "Soldier", "Requires Level 20\nRequires Chemist Expert\nRequires 8 Intelligence"},
        Case{"es", "Soldado", "Requiere Nivel 20\nRequire Experto en Química\nRequiere 8 de Inteligencia"},
        Case{"pt", "Soldado", "Requer Nível 20\nRequer Especialista em Química\nRequer 8 de Inteligência"}}) {
    SCOPED_TRACE(c.language);
    // The language comes in as the system's language when the game starts, so each case needs its
    // own game.
    SlotsGame at({.systemLanguage = c.language});
    CharacterStats& member = at.group->listOfCharacters[0];
    member.perks = {static_cast<int>(Profession::Police) + 6};
    // Level 12, intelligence 6 and no chemist perk miss all three requirements, level 20 and
    // intelligence 8 among them, so the tooltip must have three lines.
    member.currentLevel = 12;
    member.baseIntelligence = 6;
    member.unspentLevelPoint = 1;
    at.game.Frames(1);
    at.Press("hud/group/cards/card0");
    at.Press("side/card/tabs/skills");
    // The chooser numbers its nodes by place in the list, not by perk, so the place of perk 18 is
    // searched for; -1 means it is not on offer, and the assertion stops there.
    int chemist = -1;
    for (int p = 0; p < kPerkChoiceCount; ++p)
      if (PerkAtChoice(p) == 18) chemist = p;
    ASSERT_GE(chemist, 0);
    const ui::Node& layer = at.game.Screen().Interface().TooltipLayer();
    // Returns a different text for a missing tooltip than for a tooltip without the asked label,
    // so the owned perk's "(no label)" proves that its tooltip was up and had no requirements. The
    // tooltip node may be the layer's child itself or lie inside it, and both are handled.
    const auto tip = [&](const std::string& path, const char* part) -> std::string {
      at.game.Hover(path);
      at.game.Seconds(0.5);
      if (layer.Children().empty()) return "(none)";
      ui::Node& shown = *layer.Children().front();
      const auto* label = shown.Name() == "perkTooltip"
                              ? shown.FindAs<ui::Label>(part)
                              : shown.FindAs<ui::Label>(std::string("perkTooltip/") + part);
      return label ? label->Text() : "(no label)";
    };
    EXPECT_EQ(tip("side/card/skills/perkList/owned/perk0", "title"), c.profession);
    EXPECT_EQ(tip("side/card/skills/perkList/owned/perk0", "requirements"), "(no label)");
    EXPECT_EQ(tip("side/card/skills/chooser/choices/choice" + std::to_string(chemist), "requirements"),
              c.requirements);
  }
}
