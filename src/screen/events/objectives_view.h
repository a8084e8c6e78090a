// The objectives tab of the information panel: the two rescues, each with its picture, name and
// done mark, and the chosen one's picture, description and objectives, shown as far as the quest
// has come and ticked where reached.
#pragma once

#include <array>

#include "engine/ui/layout.h"

struct GameManager;

namespace ui {
class Image;
class Label;
}  // namespace ui

namespace events {

// A box that is ticked once its objective is reached.
class Tick : public ui::Node {
 public:
  static constexpr float kSide = 24;
  Tick();
  void Set(bool ticked) { ticked_ = ticked; }
  bool IsTicked() const { return ticked_; }

 protected:
  void DrawContent(engine::Painter& painter) override;

 private:
  bool ticked_ = false;
};

class ObjectivesView : public ui::Row {
 public:
  static constexpr int kObjectiveRows = 7;

  explicit ObjectivesView(GameManager& game);
  void Refresh();
  void PressQuest(int quest);

 private:
  struct Entry {
    ui::Node* box;
    ui::Label* name;
    Tick* done;
  };
  struct Objective {
    ui::Node* row;
    Tick* tick;
    ui::Label* text;
  };

  GameManager& game_;
  std::array<Entry, 2> entries_{};
  ui::Node* details_;
  ui::Image* picture_;
  ui::Label* name_;
  ui::Label* description_;
  std::array<Objective, kObjectiveRows> objectives_{};
};

}  // namespace events
