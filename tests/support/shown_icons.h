// How many notification icons a test's game shows at the moment.
#pragma once

#include <algorithm>

#include "model/notifications.h"

namespace test {

inline int ShownIcons(const Notifications& notifications) {
  return static_cast<int>(std::ranges::count_if(notifications.icons, &Notification::isActivated));
}

}  // namespace test
