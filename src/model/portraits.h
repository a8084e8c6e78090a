// The pictures of a group token's front member, by portrait id: the people, then the dogs.
#pragma once

#include <array>
#include <string_view>

#include "model/names.h"

extern const std::array<std::string_view, kPortraitCount> kSurvivorPiecePictures;

// The picture of a portrait id; an id out of range takes the first.
std::string_view SurvivorPiecePicture(int portraitId);
