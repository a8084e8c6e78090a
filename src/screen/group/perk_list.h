// The skills tab of the character card: the member's perks as icons, and, while it has a point
// to spend, the chooser of the perks it may buy. Hovering an icon tells what the perk does and,
// in the chooser, what the member still lacks for it.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "rules/survivors/perks.h"
#include "screen/kit/game_ref.h"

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

  // Draws the owned icons and the chooser. An unaccepted choice stays while the same member
  // has the same points and perks; another member, a point spent or `DropChoice` drops it.
  void Refresh() const;
  void DropChoice() { selectedPerkToAdd_ = -1; }
  void SelectPerk(int position);
  void PressAcceptPerk();
  int SelectedPerkToAdd() const { return selectedPerkToAdd_; }
  ui::Node& Chooser() { return *chooser_; }

 private:
  void BuildTooltip(ui::Node& into, int perk, bool isToChoose) const;

  kit::GameRef game_;
  const LocalizationManager& texts_;
  std::function<CharacterStats*()> member_;
  std::function<void()> changed_;
  ui::Node* owned_;
  // What the chooser was drawn for when the choice was made.
  struct ChoiceFor {
    const CharacterStats* member = nullptr;
    int points = 0;
    std::size_t perks = 0;
    bool operator==(const ChoiceFor&) const = default;
  };
  static ChoiceFor ForMember(const CharacterStats* m);

  mutable std::vector<ui::Node*> ownedIcons_;  // reused, never destroyed
  ui::Node* chooser_;
  std::array<ui::Node*, kPerkChoiceCount> choices_{};
  kit::Button* accept_;
  // The choice is the chooser's own until it is accepted; a redraw for another member or another
  // point drops it.
  mutable int selectedPerkToAdd_ = -1;
  ChoiceFor choiceFor_{};
};

}  // namespace group
