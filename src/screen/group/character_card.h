// The character card: one member of the selected player group over three tabs (health, hunger,
// stats, morale, experience and body on the first; equipment and damage on the second; perks on
// the third), with the level-up buttons, renaming, auto-feed, the weapon swap and dismissal.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/ui/node.h"
#include "screen/kit/game_ref.h"
#include "screen/kit/view_effects.h"

struct CharacterStats;
struct CharacterGroup;
struct GameManager;
class LocalizationManager;

namespace kit {
class Bar;
class Button;
class TabStrip;
class Window;
}  // namespace kit
namespace ui {
class Button;
class Image;
class Label;
class Node;
class TextField;
}  // namespace ui
namespace inventory {
class EquipmentSlots;
}
namespace tooltips {
class SmallTooltips;
class TooltipScript;
}  // namespace tooltips

namespace group {

class PerkList;
class ZVirusPanel;

class CharacterCard {
 public:
  // `changed` runs after the card changed the group, so that every panel redraws.
  CharacterCard(GameManager& game, const LocalizationManager& texts, ui::Node& parent,
                std::function<void()> changed);
  ~CharacterCard();

  // Copies the member into the card; hides it while it is closed, no player group is selected
  // or the index names nobody.
  void RefreshCharacterStats() const;
  void PressSetCharacterTab(int value);
  void IncreaseStatButton(int stat);
  void PressAutoFeed();
  void PressSwapWeapon();
  void OnClick_DismissSurvivor();
  void ShowMoreStatsOfCharacter();
  void Close();

  kit::Window& Window() { return *window_; }
  inventory::EquipmentSlots& Equipment() { return *equipment_; }
  PerkList& Perks() { return *perks_; }
  int CharacterTabOpen() const { return characterTabOpen_; }

 private:
  CharacterStats* Member();
  const CharacterStats* Member() const;
  CharacterGroup* Group();
  const CharacterGroup* Group() const;
  void BuildInfo(ui::Node& tab);
  // The parts of the info tab: the five stats with their buttons, the body's figure with a tip
  // over each part, and morale and experience.
  void BuildStats(ui::Node& middle);
  void BuildFigure(ui::Node& middle);
  void BuildGrowth(ui::Node& tab);
  void BuildEquipment(ui::Node& tab);
  void RefreshInfo(const CharacterStats& m) const;
  void RefreshBody(const CharacterStats& m) const;
  void RefreshRowFlashes() const;
  void KeepSizeWhileOpen() const;
  void SetCharacterTabOpen() const;
  void PressRename(const std::string& typed);
  void Changed();

  kit::GameRef game_;
  const LocalizationManager& texts_;
  std::function<void()> changed_;
  kit::Window* window_;
  ui::Node* pages_;  // the tabs' pages, which the Z virus choice lies over
  kit::TabStrip* tabs_;
  ui::Node* info_;
  ui::Node* equipmentTab_;
  ui::Node* skills_;
  ui::TextField* name_;
  kit::Bar* health_;
  kit::Bar* hunger_;
  ui::Label* healthTitle_;
  ui::Label* hungerTitle_;
  // What the rows' flashes have shown so far: the card's own memory, not the game's.
  mutable kit::FlashingScript healthFlash_;
  mutable kit::FlashingScript hungerFlash_;
  mutable double flashSeen_ = -1;  // the start of the last row flash the card has taken
  // The largest size the card has had since it opened, and whether it was open last frame.
  mutable ui::Size keptSize_{};
  mutable bool wasOpen_ = false;
  mutable ui::Size keptFor_{};  // the canvas it was kept on
  std::array<ui::Label*, 5> statNames_{};
  std::array<ui::Label*, 5> statValues_{};
  std::array<ui::Button*, 5> plus_{};
  ui::Label* points_;
  kit::Button* autoFeed_;
  kit::Bar* morale_;
  ui::Image* moraleFace_;
  ui::Label* moraleValue_;
  kit::Bar* xp_;
  ui::Label* level_;
  std::array<ui::Image*, 6> body_{};
  std::array<ui::Node*, 6> bodyTips_{};  // the hover areas of the parts
  kit::Button* takeAction_;
  ui::Node* counters_;
  std::array<ui::Label*, 8> counterValues_{};
  ui::Label* damage_;
  std::unique_ptr<inventory::EquipmentSlots> equipment_;
  std::unique_ptr<PerkList> perks_;
  std::unique_ptr<ZVirusPanel> zVirus_;
  std::unique_ptr<tooltips::TooltipScript> tips_;
  std::unique_ptr<tooltips::SmallTooltips> smallTips_;
  int characterTabOpen_ = 0;
  bool isMoreStatsShown_ = false;
};

}  // namespace group
