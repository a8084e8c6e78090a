// The heads-up display of the game screen, laid over the map: the group panel along the bottom,
// the turn corner and the question panel. The game screen refreshes it every frame, so that it
// shows the model as it is and never goes stale.
#pragma once

#include "engine/ui/node.h"

struct GameManager;
class GroupPanel;
class QuestionPanel;
class TurnHud;

class GameHud final : public ui::Node {
 public:
  GameHud(GameManager& game);
  void Refresh();

  GroupPanel& Group() { return *group_; }
  TurnHud& Turn() { return *turn_; }

 private:
  GroupPanel* group_;
  TurnHud* turn_;
  QuestionPanel* question_;
};
