// The portrait drawn for a portrait id: 0..39 the people, 40..42 the three dogs.
#pragma once

#include <string>

std::string PortraitPicture(int portraitId);
