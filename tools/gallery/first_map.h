// The map most pages start from: a new game's game screen with its first group started and
// centred on, and the intro's curtain lifted.
#pragma once

class GameScreen;
namespace driver {
class Driver;
}

namespace gallery {

enum class Tutorial { Ahead, Off };

// Throws driver::DriverError when the game screen never comes.
GameScreen& FirstMap(driver::Driver& game, Tutorial tutorial);

}  // namespace gallery
