// The hover tooltips of the elements that stand for a subject (item categories, resources, body
// parts, stats, damage, rain, night, quest items and actions, moving items), bound by number.
#pragma once

#include <functional>
#include <string>

struct CharacterStats;
struct GameManager;
class LocalizationManager;

namespace ui {
class Node;
}

namespace tooltips {

class TooltipScript {
 public:
  // `member` names the survivor on the character card, or none; it is asked on every hover. The
  // stat and damage tooltips need the text resource; the others do without.
  TooltipScript(const GameManager& game, const LocalizationManager* texts,
                std::function<const CharacterStats*()> member = {});

  // Hovering the node shows the text of `number`, built from the model of that moment.
  void Bind(ui::Node& node, int number);
  // As Bind, for a node whose number changes: it is asked on every hover.
  void Bind(ui::Node& node, std::function<int()> number);
  // Writes the text of the number; a number without a text leaves the text last shown.
  void SetTooltip(int tipNumber);
  const std::string& Shown() const { return shown_; }

 private:
  const GameManager& game_;
  const LocalizationManager* texts_;
  std::function<const CharacterStats*()> member_;
  std::string shown_;
};

}  // namespace tooltips
