/*
 * Checks that dismissed notification icons are reused in place, lowest position first, before the
 * pool grows. The activation flag decides whether an icon is free.
 */
#include "model/notifications.h"
#include "support/shown_icons.h"

#include <gtest/gtest.h>

namespace {

// The pool does not activate the icon in these tests' place; without the flag the next request
// could return the same icon again.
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
  EXPECT_TRUE(pool.icons[0].isHighlighted);
  // The icon object lives on after dismissal, so a highlight left set would appear on the next
  // message that uses it.
  pool.RemoveNotification(0);  // a click dismisses through here
  EXPECT_FALSE(pool.icons[0].isActivated);
  const Notification& reused = Raise(pool);
  EXPECT_FALSE(reused.isHighlighted);
}

TEST(Notifications, TheNextTurnDismissesEveryIconAndTheyAreReusedFromTheFirst) {
  Notifications pool;
  Raise(pool);
  Raise(pool);
  pool.RemoveAllNotifications();
  EXPECT_EQ(test::ShownIcons(pool), 0);
  EXPECT_EQ(&Raise(pool), &pool.icons[0]);
  EXPECT_EQ(pool.icons.size(), 2u);
}
