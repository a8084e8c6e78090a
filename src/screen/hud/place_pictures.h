// The picture of a kind of place, as the notification icons and the information panel's list
// show it.
#pragma once

#include <string>

#include "model/location_kind.h"

// "place_kinds/<picture>"; an unknown kind shows the city's.
std::string PlaceKindPicture(LocationKind kind);
