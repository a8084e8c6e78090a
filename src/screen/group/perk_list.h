// The skills tab of the character card: the member's perks as icons, and, while it has a point
// to spend, the chooser of the perks it may buy. Hovering an icon tells what the perk does and,
// in the chooser, what the member still lacks for it.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "rules/survivors/perks.h"

struct CharacterStats;
struct GameManager;
class LocalizationManager;

namespace kit {
class Button;
}
namespace ui {
class Button;
class Image;
class Label;
class Node;
}  // namespace ui

namespace group {

class PerkList {
 public:
  // The icons go under `parent`, the chooser under `chooserParent`. `member` answers the member on the card,
  // or none; `changed` runs after a purchase.
  PerkList(GameManager& game, const LocalizationManager& texts, ui::Node& parent, ui::Node& chooserParent,
           std::function<CharacterStats*()> member, std::function<void()> changed);

  // Draws the owned icons and the chooser; an unaccepted choice is dropped.
  void Refresh();
  void SelectPerk(int position);
  void PressAcceptPerk();
  int SelectedPerkToAdd() const { return selectedPerkToAdd_; }
  ui::Node& Chooser() { return *chooser_; }

 private:
  void BuildTooltip(ui::Node& into, int perk, bool isToChoose);

  GameManager& game_;
  const LocalizationManager& texts_;
  std::function<CharacterStats*()> member_;
  std::function<void()> changed_;
  ui::Node* owned_;
  std::vector<ui::Node*> ownedIcons_;  // reused, never destroyed
  ui::Node* chooser_;
  std::array<ui::Node*, kPerkChoiceCount> choices_{};
  kit::Button* accept_;
  int selectedPerkToAdd_ = -1;
};

}  // namespace group
