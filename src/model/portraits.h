// The picture of a member's portrait by portrait id: the 40 people, then the three dogs. Tokens,
// cards, badges and notices all draw it.
#pragma once

#include <string>

#include "model/names.h"

// "portraits/3_kurt" for portrait 3, "portraits/40_rottweiler" for the first dog; an id out of
// range takes the first.
std::string SurvivorPiecePicture(int portraitId);
