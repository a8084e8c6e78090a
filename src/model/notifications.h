// The notification icons raised for the player, oldest first.
#pragma once

#include <vector>

struct Notification {
  int icon = 0;
};

struct Notifications {
  std::vector<Notification> icons;
};
