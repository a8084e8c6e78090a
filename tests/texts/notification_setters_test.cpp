/*
 * Raises notices through the setters and reads back what each one leaves in the game: an icon with
 * its tooltip, kind and face, the totals of things found, and the sounds queued as cues. The last
 * tests follow an icon further, to the cell the camera is sent to and to its dismissal and reuse.
 * Each test has its own GameManager, so icon indexes count from that test's first notice.
 */
#include "texts/notifications/notification_setters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/game_manager.h"
#include "model/literal_text.h"
#include "model/notifications.h"
#include "support/shown_icons.h"

namespace {

struct Raised : testing::Test {
  GameManager game;

  // Hands out a token of the world's own list, not a copy, so the tests can move or release the
  // very group an icon points at.
  CharacterGroup& PlayerGroupAt(engine::HexPoint cell) {
    CharacterGroup& group = game.world.listOfCharacterGroups.HandOut();
    group.isCharacterGroupActive = true;
    group.currentPositionCell = cell;
    return group;
  }

  // Gives the last active icon in list order, which is the newest as long as no dismissed slot
  // further up has been reused. At least one notice must be up.
  const Notification& Last() {
    const Notification* last = nullptr;
    for (const Notification& n : game.notifications.icons) {
      if (n.isActivated) last = &n;
    }
    return *last;
  }

  // Empties the whole cue queue, other kinds of cue included, so each call counts only the sounds
  // made since the one before.
  int SoundCount(std::string_view name) {
    int count = 0;
    while (!game.cues.Empty()) {
      if (auto* sound = std::get_if<cue::Sound>(&game.cues.queue.front()); sound && sound->name == name)
        ++count;
      game.cues.Pop();
    }
    return count;
  }
};

}  // namespace

TEST_F(Raised, ASurvivorsFindCountsWeaponsClothesAndAccessoriesAndShowsItsCategory) {
  CharacterGroup& group = PlayerGroupAt({2, 3});
  struct Case {
    int category;
    const char* english;
    int weapons, clothes, accessories;
  };
  // The totals run on from row to row, so the order matters: the firearm makes 1 weapon, the melee
  // weapon 2, then one piece of clothing and one accessory are added, and the consumable changes
  // nothing.
  const Case cases[] = {
      {6, "</color> found a Firearm.", 1, 0, 0},    {0, "</color> found a Melee Weapon.", 2, 0, 0},
      {1, "</color> found a Cloth.", 2, 1, 0},      {2, "</color> found an Acessory.", 2, 1, 1},
      {3, "</color> found a Consumable.", 2, 1, 1},
  };
  for (const Case& c : cases) {
    SetNotificationFoundNewItem(game, group, "Ana", c.category);
    const Notification& icon = Last();
    EXPECT_EQ(icon.notificationNumber, NotificationKind::ItemFound);
    EXPECT_EQ(icon.indexOfFaceToShow, c.category);
    EXPECT_EQ(WithoutLiteralMarks(icon.textOfTooltip), std::string("<color=#ffdb00>Ana") + c.english);
    EXPECT_EQ(game.totals.totalWeaponsFound, c.weapons) << c.category;
    EXPECT_EQ(game.totals.totalClothesFound, c.clothes) << c.category;
    EXPECT_EQ(game.totals.totalAccessoriesFound, c.accessories) << c.category;
  }
  // Counts as a weapon too, taking the total from 2 to 3, and shows the same face as the firearm
  // category.
  SetNotificationGroupFoundMilitaryGradeWeapon(game, group);
  EXPECT_EQ(game.totals.totalWeaponsFound, 3);
  EXPECT_EQ(Last().indexOfFaceToShow, 6);

  // The setter reads the language when the notice is raised; 2 is Portuguese.
  game.settings.language = 2;
  SetNotificationGroupFoundItem(game, group, 5);
  EXPECT_EQ(Last().textOfTooltip, "O Grupo encontrou Comida.");
}

TEST_F(Raised, TheBittenNoticeByLanguageAndSexWithThePortraitAndALiteralName) {
  CharacterGroup& group = PlayerGroupAt({0, 0});
  SetNotificationWasInfected(game, group, "Ana", true, 17);
  EXPECT_EQ(WithoutLiteralMarks(Last().textOfTooltip),
            "<color=#ffdb00>Ana</color> was bitten by a zombie, take action before she dies");
  EXPECT_EQ(Last().indexOfFaceToShow, 17);
  EXPECT_EQ(Last().notificationNumber, NotificationKind::Bitten);
  SetNotificationWasInfected(game, group, "Bruno", false, 3);
  EXPECT_EQ(WithoutLiteralMarks(Last().textOfTooltip),
            "<color=#ffdb00>Bruno</color> was bitten by a zombie, take action before he dies.");
  game.settings.language = 1;
  // A name may hold markup of its own. It has to go through LiteralText, so that "<b>" is shown as
  // typed and does not turn the rest of the tooltip bold.
  SetNotificationWasInfected(game, group, "<b>Eva", true, 20);
  EXPECT_EQ(Last().textOfTooltip, "<color=#ffdb00>" + LiteralText("<b>Eva") +
                                      "</color> fue mordida por un zombie, tome medidas antes que muera.");
}

TEST_F(Raised, CraftedMedicineIsItsOwnKindAndBothRingOnce) {
  Location& camp = game.world.listOfLocations.Add();
  camp.myHexPoint = {4, 4};
  SetNotificationItemCraft(game, Item(ItemId::MedicBag), camp);
  EXPECT_EQ(Last().notificationNumber, NotificationKind::MedicalCrafted);
  EXPECT_EQ(Last().textOfTooltip, "Medic Bag has been crafted");
  // Counting drains the queue, so the 1 after the grenade is that notice's own ring.
  EXPECT_EQ(SoundCount("ui_notification"), 1);
  SetNotificationItemCraft(game, Item(ItemId::Grenade), camp);
  EXPECT_EQ(Last().notificationNumber, NotificationKind::ItemCrafted);
  EXPECT_EQ(SoundCount("ui_notification"), 1);
}

TEST_F(Raised, OnlyThePlacesCrashesAndRaidsRing) {
  Location& place = game.world.listOfLocations.Add();
  TempLocation& crash = game.world.listOfTempLocations.Add();
  CharacterGroup& group = PlayerGroupAt({1, 1});
  SetNotificationNewLocationFound(game, place);
  SetNotificationNewTempLocationQuest(game, crash);
  SetNotificationOnPlaneCrash(game, crash);
  SetNotificationOnChopperCrash(game, crash);
  SetNotificationEncampmentRaided(game, place);
  // The five notices above ring once each. The count leaves the queue empty for the seven silent
  // ones that follow.
  EXPECT_EQ(SoundCount("ui_notification"), 5);
  SetNotificationConstructionComplete(game, place);
  SetNotificationGroupRobbedNPC(game, group);
  SetNotificationSupplies(game, {5, 5});
  SetNotificationCarTurnedWreck(game, group);
  SetNotificationHasBecomeAddicted(game, group, "Ana", 16);
  SetNotificationZombieAmbush(game, group);
  SetNotificationZombieInRange(game, group);
  EXPECT_EQ(SoundCount("ui_notification"), 0);
  // Five ringing and seven silent notices give twelve icons, in the order they were raised: index
  // 3 is the chopper, 10 and 11 are the two zombie notices.
  EXPECT_EQ(test::ShownIcons(game.notifications), 12);
  EXPECT_EQ(game.notifications.icons[3].textOfTooltip, "A Chopper crashed.");
  EXPECT_EQ(game.notifications.icons[3].notificationNumber, NotificationKind::Crash);
  EXPECT_EQ(game.notifications.icons[10].notificationNumber, NotificationKind::ZombieAmbush);
  EXPECT_EQ(game.notifications.icons[11].notificationNumber, NotificationKind::ZombieInRange);
}

TEST_F(Raised, AnIconWhoseTargetHasGoneSendsTheCameraWhereItStood) {
  CharacterGroup& group = PlayerGroupAt({3, 1});
  SetNotificationZombieAmbush(game, group);
  // While its target lives, the icon follows it to the new cell.
  group.currentPositionCell = {4, 1};
  EXPECT_EQ(NotificationTargetCell(game, game.notifications.icons[0]), (engine::HexPoint{4, 1}));

  // The token is freed and handed to another group on another cell.
  game.world.listOfCharacterGroups.Release(group);
  CharacterGroup& other = PlayerGroupAt({9, 9});
  // The same token must come back, or the next check would not show that the icon can tell the old
  // group from the new one in its place.
  ASSERT_EQ(&other, &group);
  // The fallback is the cell where the notice was raised, {3, 1}, neither the group's last cell
  // {4, 1} nor the new group's {9, 9}.
  EXPECT_EQ(NotificationTargetCell(game, game.notifications.icons[0]), (engine::HexPoint{3, 1}));

  // The camp is packed up and destroyed.
  Location& camp = game.world.listOfLocations.Add();
  camp.myHexPoint = {6, 2};
  SetNotificationEncampmentRaided(game, camp);
  game.world.listOfLocations.Remove(camp);
  EXPECT_EQ(NotificationTargetCell(game, game.notifications.icons[1]), (engine::HexPoint{6, 2}));
}

TEST_F(Raised, APressDismissesThroughRemoveNotificationAndTheIconIsReusedClean) {
  CharacterGroup& group = PlayerGroupAt({2, 2});
  SetNotificationZombieAmbush(game, group);
  // Highlights the icon first, so that the reuse below has a mark to clear.
  game.notifications.ShowTooltipInfo(0);
  EXPECT_EQ(PressNotification(game, 0), (engine::HexPoint{2, 2}));
  EXPECT_EQ(test::ShownIcons(game.notifications), 0);

  SetNotificationSupplies(game, {8, 1});
  // The dismissed slot is taken again and the list does not grow.
  ASSERT_EQ(game.notifications.icons.size(), 1u);
  const Notification& reused = game.notifications.icons[0];
  EXPECT_FALSE(reused.isHighlighted);
  EXPECT_TRUE(reused.involvedCharacter.group.IsNone());  // the earlier target does not linger
  EXPECT_EQ(reused.textOfTooltip, "Supplies!");
}
