/*
 * Presses the switches of a camp's radio and electric fence and upgrades the radio tower, calling
 * the rules directly on a bare camp without opening a panel. Each call returns whether it took
 * effect, and the tests compare that with the camp's flags, the queued sounds, the console and the
 * items left in storage.
 */
#include <gtest/gtest.h>

#include "../survivors/fixture.h"
#include "camp_fixture.h"
#include "model/sound_names.h"
#include "rules/locations/radio.h"

namespace {

struct RadioCamp {
  std::unique_ptr<GameManager> game = BareMap(5);
  Location& camp = CampAtMiddle(*game);

  // The building is set as standing at once, with no construction or cost.
  void Stand(Building b) { camp.hasThisBuilding[Index(b)] = true; }
  void Store(ItemId id, int n) {
    for (int i = 0; i < n; ++i) camp.itemsInInventory.emplace_back(id);
  }
};

TEST(Radio, SwitchingOnPlaysTheRadioAndOffOnlyClicks) {
  RadioCamp c;
  EXPECT_FALSE(PressRadioButton(*c.game, c.camp, true));  // no tower yet
  EXPECT_FALSE(c.camp.isRadioOn);
  c.Stand(Building::RadioTower);
  // The queue is emptied before each press that is checked, so the counts cover that press alone.
  c.game->cues.queue.clear();
  EXPECT_TRUE(PressRadioButton(*c.game, c.camp, true));
  EXPECT_TRUE(c.camp.isRadioOn);
  EXPECT_EQ(test::CountSounds(c.game->cues, sound::kRadioStatic), 1);
  c.game->cues.queue.clear();
  EXPECT_TRUE(PressRadioButton(*c.game, c.camp, false));
  EXPECT_FALSE(c.camp.isRadioOn);
  EXPECT_EQ(test::CountSounds(c.game->cues, sound::kClick), 1);
  // A total of one shows that switching off queues the click and nothing besides it.
  EXPECT_EQ(c.game->cues.queue.size(), 1u);
}

TEST(Radio, TheAdvancedTowerTakesEveryDishTransmitterAndCode) {
  RadioCamp c;
  c.Stand(Building::RadioTower);
  // Five dishes and one transmitter make 6 items, and all 6 must remain after the refusal. With 2
  // codes and the tools there are 9. The upgrade uses up 8 of them and leaves the tools, which are
  // no part of the price.
  c.Store(ItemId::AdvancedSatelliteDish, 5);
  c.Store(ItemId::AdvancedRadioTransmitter, 1);
  EXPECT_FALSE(CanUpgradeRadioTower(c.camp));
  EXPECT_FALSE(PressUpgradeRadioTower(*c.game, c.camp));  // the codes are missing
  EXPECT_EQ(c.camp.itemsInInventory.size(), 6u);
  c.Store(ItemId::MilitaryRadioCodes, 2);
  c.Store(ItemId::Tools, 1);
  EXPECT_TRUE(PressUpgradeRadioTower(*c.game, c.camp));
  EXPECT_TRUE(c.camp.hasAdvancedRadioTower);
  ASSERT_EQ(c.camp.itemsInInventory.size(), 1u);
  EXPECT_EQ(c.camp.itemsInInventory[0].itemID, ItemId::Tools);
  EXPECT_FALSE(CanUpgradeRadioTower(c.camp));
}

TEST(ElectricFence, NeedsPowerToSwitchOnButSwitchesOffWithout) {
  RadioCamp c;
  c.Stand(Building::ElectricFence);
  const std::size_t lines = c.game->console.parts.size();
  EXPECT_FALSE(PressElectricFenceButton(*c.game, c.camp, true));
  EXPECT_FALSE(c.camp.isElectricFenceOn);
  // The refusal adds exactly one line, counted from the size taken before the press.
  ASSERT_EQ(c.game->console.parts.size(), lines + 1);
  EXPECT_NE(c.game->console.parts.back().find("Requires power to function"), std::string::npos);
  // Standing solar panels are enough to count as power.
  c.Stand(Building::SolarPanels);
  c.game->cues.queue.clear();
  EXPECT_TRUE(PressElectricFenceButton(*c.game, c.camp, true));
  EXPECT_TRUE(c.camp.isElectricFenceOn);
  EXPECT_EQ(test::CountSounds(c.game->cues, sound::kElectricFence), 1);
  // Power is lost while the fence is on. Switching off must still work, or the fence would be
  // stuck on.
  c.camp.hasThisBuilding[Index(Building::SolarPanels)] = false;
  EXPECT_TRUE(PressElectricFenceButton(*c.game, c.camp, false));
  EXPECT_FALSE(c.camp.isElectricFenceOn);
}

}  // namespace
