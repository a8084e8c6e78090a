// Playing whole turns without a player: the survivors stand their ground and every panel that a
// turn opens is answered as a hurried player would.
#pragma once

struct GameManager;

namespace bench {

// The player's survivors are healed and cured: a lost game plays no more turns.
void KeepPlayerAlive(GameManager& game);

// A question is answered no, an event takes the first answer offered, a gang is attacked rather
// than talked to, and a talk is refused and closed.
void AnswerOpenPanels(GameManager& game);

}  // namespace bench
