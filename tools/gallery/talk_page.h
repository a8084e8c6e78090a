// The gallery's pages of a talk with a gang, its trades, and the ending cover.
#pragma once

struct GameManager;

namespace driver {
class Driver;
}

namespace gallery {

enum class TalkShown { Friendly, RaidDemand, Trades, Gift };
void ArrangeTalk(driver::Driver& game, GameManager& manager, TalkShown shown);
void ArrangeEnding(driver::Driver& game, GameManager& manager, bool lost);

}  // namespace gallery
