// What the gallery's card speech page shows: a member of the selected group speaking over its
// card while the other cards show their marks after a fight.
#pragma once

struct GameManager;

namespace driver {
class Driver;
}

namespace gallery {

// The first player group speaks and shows a courage mark, a morale arrow, a health glow,
// "No Attack" and damage numbers.
void ArrangeCardSpeech(driver::Driver& game, GameManager& manager);

}  // namespace gallery
