// The strip along the bottom of the game screen that shows the selected player group: its
// front member with the group's attack power, action points, throwables and the car's points;
// the guard, throw and swap-throwable buttons; one card per member; and the column of actions
// that the group's cell offers. It always draws the selected player group and hides itself when
// none is selected.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/layout.h"
#include "rules/turns/group_actions.h"
#include "screen/kit/game_ref.h"
#include "screen/tooltips/small_tooltips.h"

struct GameManager;
struct CharacterGroup;
class CarPanel;
class LocalizationManager;
class MemberCard;
namespace kit {
class IconButton;
}
namespace ui {
class Image;
class Label;
}  // namespace ui

class GroupPanel final : public ui::Row {
 public:
  GroupPanel(GameManager& game);

  void Refresh() const;
  // The tooltips of the action buttons and counters and the battle box's captions, once the
  // game's texts are loaded.
  void BindTooltips(const LocalizationManager& texts);
  MemberCard& Card(int index) { return *cards_[static_cast<std::size_t>(index)]; }
  // How far a box laid out at `box` must rise to stand clear above the parts of the panel it would
  // lie on (the corner, the cards, the column of actions, each as high as it is); 0 when none.
  float RiseToClear(ui::Rect box) const;

 private:
  void BuildCorner(ui::Node& parent);
  void RefreshCorner(const CharacterGroup& group) const;
  void RefreshActions(const CharacterGroup& group) const;
  void RefreshBattle() const;
  // The views of a horde or a gang on the map: what the player knows of it, with no actions.
  void SetShowZombieCharacterInfo(const CharacterGroup& horde) const;
  void SetShowNPCSurvivorCharacterInfo(const CharacterGroup& gang) const;
  void ShowPlayerCorner(bool shown) const;
  void PressAction(GroupAction action);
  void PressCard(int index);
  void RightPressCard(int index);

  kit::GameRef game_;
  CarPanel* car_;
  ui::Node* battle_;
  ui::Label* battleOwnCaption_;
  ui::Label* battleOwn_;
  ui::Label* battleReturnCaption_;
  ui::Label* battleReturn_;
  ui::Label* viewName_;  // the horde's kind or the gang's name
  ui::Node* playerButtons_;
  ui::Image* frontPortrait_;
  ui::Label* attackPower_;
  ui::Label* actionPoints_;
  ui::Label* members_;
  ui::Node* throwables_;
  ui::Image* throwableIcon_;
  ui::Label* throwableCount_;
  ui::Label* carSeats_ = nullptr;
  ui::Node* carPoints_;
  ui::Label* carPointsText_;
  kit::IconButton* guard_;
  kit::IconButton* throw_;
  kit::IconButton* swapThrowable_;
  ui::Node* cardRow_;
  ui::Column* actions_;
  std::array<kit::IconButton*, kGroupActionCount> actionButtons_{};
  std::vector<MemberCard*> cards_;
  tooltips::SmallTooltips tips_;
  ui::Node* const self_ = this;  // the panel's own widget, which its redraw lays out
};
