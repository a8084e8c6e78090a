// The names of the sounds that the console lines and the notification icons ask the screen to
// play, as the sound folder names its files.
#pragma once

#include <string_view>

namespace sound {

inline constexpr std::string_view kClick = "ui_click";
inline constexpr std::string_view kRefuse = "ui_refuse";  // a refused action, a full inventory
inline constexpr std::string_view kNotification = "ui_notification";
inline constexpr std::string_view kBuildingComplete = "building_complete";
inline constexpr std::string_view kItemFound = "item_found";

}  // namespace sound
