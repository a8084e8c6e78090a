/*
 * Keeps a pool of icons in which isActivated alone tells a free entry from one in use. Entries are
 * never erased, so an icon's index stays valid after others are dismissed.
 */
#include "model/notifications.h"

#include <algorithm>

Notification* Notifications::ReturnNoActivatedNotifications() {
  const auto it =
      std::find_if(icons.begin(), icons.end(), [](const Notification& n) { return !n.isActivated; });
  return it == icons.end() ? nullptr : &*it;
}

Notification& Notifications::CreateNotificationOrReUseAndReturn() {
  // The icon comes back still inactive and with its old text and target. The caller must set
  // isActivated, or the next call hands out the same icon.
  if (Notification* free = ReturnNoActivatedNotifications()) return *free;
  // Growing the vector can move the icons, so pointers and references taken earlier may no longer
  // hold.
  return icons.emplace_back();
}

void Notifications::RemoveNotification(std::size_t index) {
  if (index >= icons.size()) return;
  Notification& icon = icons[index];
  icon.isActivated = false;
  icon.isHighlighted = false;
}

void Notifications::RemoveAllNotifications() {
  for (std::size_t i = 0; i < icons.size(); ++i) RemoveNotification(i);
}

void Notifications::ShowTooltipInfo(std::size_t index) {
  if (index >= icons.size() || !icons[index].isActivated) return;
  icons[index].isHighlighted = true;
}

void Notifications::HideTooltipInfo(std::size_t index) {
  if (index >= icons.size()) return;
  icons[index].isHighlighted = false;
}
