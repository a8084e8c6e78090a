// The names of the sounds that the console lines and the notification icons ask the screen to
// play: the same table as the rules use.
#pragma once

#include "model/sound_names.h"
