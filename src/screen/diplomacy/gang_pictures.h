// How a gang is shown by its id: its flag, the face it talks with, and its name.
#pragma once

#include <string>
#include <string_view>

std::string GangFlagPicture(int gangId);
std::string GangPortraitPicture(int gangId);
std::string_view GangNameOf(int gangId);
