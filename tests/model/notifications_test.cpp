#include "model/notifications.h"

#include <gtest/gtest.h>

namespace {

Notification& Raise(Notifications& pool) {
  Notification& icon = pool.CreateNotificationOrReUseAndReturn();
  icon.isActivated = true;
  return icon;
}

}  // namespace

TEST(Notifications, AFreedIconIsReusedInItsPlaceBeforeANewOneIsMade) {
  Notifications pool;
  Raise(pool);
  Raise(pool);
  Raise(pool);
  pool.RemoveNotification(0);
  pool.RemoveNotification(2);
  EXPECT_EQ(&Raise(pool), &pool.icons[0]);  // the first free one, not the last
  EXPECT_EQ(&Raise(pool), &pool.icons[2]);
  EXPECT_EQ(pool.icons.size(), 3u);
  Raise(pool);
  EXPECT_EQ(pool.icons.size(), 4u);
}

TEST(Notifications, DismissingAnIconUnderThePointerClearsItsHighlightForTheNextUse) {
  Notifications pool;
  Raise(pool);
  pool.ShowTooltipInfo(0);
  pool.icons[0].isPressed = true;
  EXPECT_EQ(pool.tooltipShown, 0);
  pool.RemoveNotification(0);  // a click dismisses through here
  EXPECT_FALSE(pool.icons[0].isActivated);
  EXPECT_EQ(pool.tooltipShown, -1);
  const Notification& reused = Raise(pool);
  EXPECT_FALSE(reused.isHighlighted);
  EXPECT_FALSE(reused.isPressed);
}

TEST(Notifications, TheNextTurnDismissesEveryIconAndTheyAreReusedFromTheFirst) {
  Notifications pool;
  Raise(pool);
  Raise(pool);
  pool.RemoveAllNotifications();
  EXPECT_EQ(pool.ActiveCount(), 0);
  EXPECT_EQ(&Raise(pool), &pool.icons[0]);
  EXPECT_EQ(pool.icons.size(), 2u);
}
