// The tutorial of a new game as the player sees it: the sixteen boxes, one at a time, with their
// continue buttons, the skip button, the list of the basics learned, the covers and pointers
// around the box, and the one-time tooltips. The boxes that wait for the player to do something
// have no button.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/ui/node.h"
#include "screen/kit/game_ref.h"

struct GameManager;
class LocalizationManager;

namespace kit {
class Button;
class Window;
}  // namespace kit
namespace ui {
class Label;
class Node;
}  // namespace ui

namespace tutorial {

class TutorialCovers;
class TutorialTooltips;

inline constexpr int kBoxCount = 16;
// The text width of the basics and of the narrow boxes under them, the column at the top left
// that the card and the inventory keep clear of.
inline constexpr float kTextWidth = 312;

class TutorialPanel {
 public:
  // `interface` holds the widgets the covers and pointers go over; the panel's own layer is
  // added to it, over what is there.
  TutorialPanel(GameManager& game, const LocalizationManager& texts, ui::Node& interface);
  ~TutorialPanel();

  void Refresh() const;

 private:
  void Build();
  void AddBox(ui::Node& layer, int box);
  void AddBasics(ui::Node& layer);
  void KeepClearOfCampManager() const;
  void KeepTooltipsClear(const ui::Node* camp) const;
  const ui::Node* PlacePanel() const;  // the place panel when it is open
  float TopOfHudBelow() const;         // the highest of the group panel and its buttons
  const ui::Node* GroupPanelNode() const;

  kit::GameRef game_;
  const LocalizationManager& texts_;
  ui::Node& interface_;
  ui::Node* layer_;
  std::function<void()> rebuild_;  // how the redraw makes the layer again on top
  ui::Node* top_;                  // the basics and the boxes beside or under them
  mutable ui::Size topSize_{};     // as it was last laid out while shown
  TutorialCovers* covers_;
  std::array<kit::Window*, kBoxCount> boxes_{};
  ui::Node* basics_;
  std::array<ui::Label*, 6> basicsEntries_{};
  kit::Button* skip_;
  std::unique_ptr<TutorialTooltips> tips_;  // the one-time tooltips share the layer
};

}  // namespace tutorial
