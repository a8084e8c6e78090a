/*
 * Lists the firearms that members hold and lets the player pick one mod and then accept it. The
 * work runs in two steps: a mod button only records the member and the mod, and the accept button
 * passes that pick to FitWeaponMod. Opening, closing and picking change state alone;
 * RefreshUpgradeEquipmentPanel turns that state into what is visible. Rows are created as needed
 * and then reused, so a row stands for a position in the list and not for a fixed member.
 */
#include "screen/camp/mod_list.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/weapon_mods.h"
#include "screen/camp/building_panel.h"
#include "screen/camp/cost_row.h"
#include "screen/hud/item_icons.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/kit/slot.h"
#include "texts/camp/camp_controls.h"

namespace camp {
namespace {

constexpr float kListHeight = 236;  // short enough that the camp panel keeps clear of the cards
// Names, labels and the button arrays are indexed by the value of WeaponMod, so sight, grip and
// suppressor must stay at 0, 1 and 2.
constexpr std::array<std::string_view, 3> kModNames{"sight", "grip", "suppressor"};
constexpr std::array<const Text*, 3> kModLabels{&kSightMod, &kGripMod, &kSuppressorMod};
// Used only for the damage figures in the list; changing it here does not alter the weapon itself.
constexpr int kModBonus = 4;

}  // namespace

// One firearm in a member's hand and its three mod buttons.
class ModEntry : public ui::Row {
 public:
  explicit ModEntry(const std::function<void(WeaponMod)>& onPick) : ui::Row(kit::kGap, ui::Cross::Start) {
    SetBackground({kit::colour::kPanel, kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
    SetPadding(ui::Insets::All(4));
    picture_ = &Add<kit::Slot>("weapon");
    auto& facts = Add<ui::Column>("facts", 4, ui::Cross::Start);
    label_ = &facts.Add<ui::Label>("label", "", kit::Body(kit::colour::kText, kit::kSmallText));
    name_ = &facts.Add<ui::Label>("name", "", kit::Body(kit::colour::kText, kit::kSmallText));
    damage_ = &facts.Add<ui::Label>("damage", "", kit::Body(kit::colour::kAccent));
    auto& mods = facts.Add<ui::Row>("mods", kit::kGap, ui::Cross::Start);
    for (std::size_t m = 0; m < buttons_.size(); ++m) {
      auto& column = mods.Add<ui::Column>(kModNames[m], 2, ui::Cross::Stretch);
      columns_[m] = &column;
      const auto mod = static_cast<WeaponMod>(m);
      buttons_[m] = &column.Add<kit::Button>("button", "", [onPick, mod] { onPick(mod); });
      costs_[m] = &column.Add<CostRow>("cost");
      fitted_[m] = &column.Add<ui::Label>("fitted", "", kit::Body(kit::colour::kGood, kit::kSmallText));
    }
  }

  // The member must hold a weapon, since the optional is dereferenced without a test; the refresh
  // passes only members from MembersWithFirearm. A pickedMod of -1 matches no button and so
  // highlights none.
  void Set(const CharacterStats& member, const Location& camp, Language lang, int pickedMod) {
    const Item& weapon = *member.equipmentWeaponItem;
    SetCorrectItemImageAccordingToItem(*picture_, &weapon);
    label_->SetText(fmt::format("{}\n{}", weapon.GetItemName(lang), kEquippedOn.In(lang)));
    name_->SetLiteral(member.characterName);
    // A grip raises the lower figure and a sight the upper one. A weapon of 10 to 20 reads 14-20
    // with a grip, 10-24 with a sight and 14-24 with both; a suppressor changes neither.
    const int min = weapon.Entry().attack.min + (weapon.HasMod(WeaponMod::Grip) ? kModBonus : 0);
    const int max = weapon.Entry().attack.max + (weapon.HasMod(WeaponMod::Sight) ? kModBonus : 0);
    damage_->SetText(fmt::format("DMG  {}-{}", min, max));
    for (std::size_t m = 0; m < buttons_.size(); ++m) {
      const auto mod = static_cast<WeaponMod>(m);
      // Three states come out of these two tests: a mod the weapon cannot take loses its whole
      // column, a fitted one shows a disabled button and the fitted label, and an open one shows
      // its cost.
      const bool takes = TakesMod(weapon.itemID, mod);
      const bool fitted = weapon.HasMod(mod);
      columns_[m]->SetVisible(takes);
      buttons_[m]->SetLabel(kModLabels[m]->In(lang));
      buttons_[m]->SetEnabled(!fitted);
      buttons_[m]->SetStyle(kit::ButtonStyleFor(pickedMod == static_cast<int>(m) ? kit::ButtonKind::Main
                                                                                 : kit::ButtonKind::Normal));
      costs_[m]->SetVisible(!fitted);
      costs_[m]->Set(ModCost(weapon.itemID, mod), camp.stored);
      fitted_[m]->SetVisible(fitted);
      fitted_[m]->SetText(kFitted.In(lang));
    }
  }

 private:
  kit::Slot* picture_;
  ui::Label* label_;
  ui::Label* name_;  // typed, so shown literally
  ui::Label* damage_;
  std::array<ui::Column*, 3> columns_{};
  std::array<ui::Button*, 3> buttons_{};
  std::array<CostRow*, 3> costs_{};
  std::array<ui::Label*, 3> fitted_{};
};

ModList::ModList(GameManager& game) : ui::Column(kit::kGap, ui::Cross::Stretch), game_(game) {
  // The refresh is const but may need more rows, so it adds them through this stored callback.
  addEntry_ = [this] { AddEntry(); };
  SetBackground({kit::colour::kRaised, kit::colour::kAccent, kit::kBorderWidth, kit::kRadius});
  SetPadding(ui::Insets::All(kit::kGap));
  title_ = &Add<ui::Label>("title", "", kit::Body(kit::colour::kAccent));
  title_->SetWrap(true);
  title_->SetMaxWidth(kOpenBuildingInnerWidth);
  subtitle_ = &Add<ui::Label>("subtitle", "", kit::Body(kit::colour::kQuietText));
  list_ = &Add<ui::ScrollView>("list", ui::Size{kOpenBuildingInnerWidth, kListHeight});
  auto& buttons = Add<ui::Row>("buttons", kit::kGap);
  accept_ = &buttons.Add<kit::Button>("accept", "", kit::ButtonKind::Main,
                                      [this] { PressAcceptUpgradeModToItem(); });
  acceptBlock_ = accept_;
  buttons.Add<kit::Button>("close", kCloseButton.In(game.language()), [this] {
    game_->cues.Push(cue::Sound{std::string(sound::kClick)});
    Close();
  });
  SetVisible(false);
}

// Each opening starts without a pick and at the top of the list. The panel appears at the next
// refresh, which reads open_.
void ModList::PressUpgradeEquipment() {
  game_->cues.Push(cue::Sound{std::string(sound::kClick)});
  open_ = true;
  pickedMember_ = -1;
  list_->SetOffset(0);
}

// Dropping the pick here keeps an earlier choice from being accepted after the panel opens again.
void ModList::Close() {
  open_ = false;
  pickedMember_ = -1;
}

// Records the choice without changing the weapon. A missing camp or group, or an index out of
// range, returns before the old pick is touched, while a mod that cannot be fitted clears it.
void ModList::PressUpgradeMod(int member, WeaponMod mod) {
  Location* camp = PanelPlace(*game_);
  CharacterGroup* group = PanelGroup(*game_);
  if (!camp || !group || member < 0 || member >= static_cast<int>(group->listOfCharacters.size())) return;
  const std::optional<Item>& weapon =
      group->listOfCharacters[static_cast<std::size_t>(member)].equipmentWeaponItem;
  // A mod the camp cannot pay clears the pick, accept block and all.
  if (!weapon || weapon->HasMod(mod) || !CanUpgradeItemWithCost(*camp, weapon->itemID, mod)) {
    pickedMember_ = -1;
    return;
  }
  game_->cues.Push(cue::Sound{std::string(sound::kClick)});
  pickedMember_ = member;
  pickedMod_ = mod;
}

void ModList::PressAcceptUpgradeModToItem() {
  Location* camp = PanelPlace(*game_);
  CharacterGroup* group = PanelGroup(*game_);
  // The group may have shrunk since the pick, so the index is checked again before use.
  if (!camp || !group || pickedMember_ < 0 ||
      pickedMember_ >= static_cast<int>(group->listOfCharacters.size()))
    return;
  FitWeaponMod(*game_, *camp, group->listOfCharacters[static_cast<std::size_t>(pickedMember_)], pickedMod_);
  // Cleared whatever FitWeaponMod did, so a second press on accept does nothing until a new mod is
  // picked.
  pickedMember_ = -1;
}

void ModList::AddEntry() {
  const int k = static_cast<int>(entries_.size());
  // The callback keeps the row number and finds the member at the press. With firearms held by
  // members 0, 2 and 5, row 1 means member 2; once member 0 holds none, the same row means member
  // 5. A row past the end of the list does nothing.
  entries_.push_back(&list_->Content().Add<ModEntry>(fmt::format("entry{}", k), [this, k](WeaponMod mod) {
    const CharacterGroup* g = PanelGroup(*game_);
    if (!g) return;
    const std::vector<int> now = MembersWithFirearm(*g);
    if (k < static_cast<int>(now.size())) PressUpgradeMod(now[static_cast<std::size_t>(k)], mod);
  }));
}

void ModList::RefreshUpgradeEquipmentPanel(const Location& camp, const CharacterGroup& group) const {
  self_->SetVisible(open_);
  if (!open_) return;
  const Language lang = game_->language();
  title_->SetText(kModsTitle.In(lang));
  subtitle_->SetText(kModsSubtitle.In(lang));
  // Rows grow to match this list and are never removed; the surplus ones are hidden in the loop
  // below.
  const std::vector<int> members = MembersWithFirearm(group);
  while (entries_.size() < members.size()) addEntry_();
  // Stays false when the picked member no longer holds a firearm, which hides the accept button
  // though the pick is still stored.
  bool pickShown = false;
  for (std::size_t k = 0; k < entries_.size(); ++k) {
    entries_[k]->SetVisible(k < members.size());
    if (k >= members.size()) continue;
    const bool picked = members[k] == pickedMember_;
    pickShown = pickShown || picked;
    entries_[k]->Set(group.listOfCharacters[static_cast<std::size_t>(members[k])], camp, lang,
                     picked ? static_cast<int>(pickedMod_) : -1);
  }
  accept_->SetLabel(kAcceptButton.In(lang));
  acceptBlock_->SetVisible(pickShown);
}

}  // namespace camp
