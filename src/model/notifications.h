// The notification icons: small pooled icons that point the player at a group, a place or a cell
// on the map. A dismissed icon is free and the next notification reuses the first free one, so
// icons keep their places in the row. Every icon is dismissed when the next turn starts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/hex/hex_point.h"
#include "model/group_handle.h"
#include "model/location.h"
#include "model/stable_list.h"
#include "model/temp_location.h"

enum class NotificationKind : int {
  Bitten = 0,
  ItemFound = 1,
  ItemCrafted = 2,
  MedicalCrafted = 3,
  ConstructionComplete = 4,
  NewLocation = 5,
  SearchSurvivor = 6,
  Crash = 7,
  CampRaided = 8,
  ResourcesRobbed = 9,
  Supplies = 10,
  CarWrecked = 11,
  Addicted = 12,
  ZombieAmbush = 13,
  ZombieInRange = 14,
};

// What an icon is about. At most one handle is set; the cell is where the target stood when the
// notification was raised, and where the camera goes once the target itself has gone.
struct NotificationTarget {
  GroupHandle group{};
  StableList<Location>::Handle location{};
  StableList<TempLocation>::Handle tempLocation{};
  engine::HexPoint cell{};
};

struct Notification {
  bool isActivated = false;  // false: hidden and free for the next notification
  NotificationKind notificationNumber = NotificationKind::Bitten;
  NotificationTarget involvedCharacter;
  std::string textOfTooltip;   // markup; typed names in literal marks
  int indexOfFaceToShow = 0;   // the portrait for a bitten survivor, the item category for a find
  bool isHighlighted = false;  // the pointer rests on it
};

struct Notifications {
  std::vector<Notification> icons;  // in the order of the row

  // The first free icon, or none when every icon is in use.
  Notification* ReturnNoActivatedNotifications();
  // A free icon, reused or added at the end of the row. The caller fills it.
  Notification& CreateNotificationOrReUseAndReturn();
  // Frees the icon and hides its highlight.
  void RemoveNotification(std::size_t index);
  void RemoveAllNotifications();

  void ShowTooltipInfo(std::size_t index);
  void HideTooltipInfo(std::size_t index);
};
