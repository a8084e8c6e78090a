/*
 * Lists what can be crafted on a tab, keeps the picked row and passes its item to the rules.
 * Presses change open_, laboratory_, tab_ and picked_; RefreshCraftEquipmentPanel draws from them.
 * The rows are a pool that grows and is never cut back: row k stands for a place in the list, and
 * a redraw gives it the tab's item at that place. picked_ is such a place as well, so it is
 * cleared whenever a tab is chosen, and PressAcceptCraftItem reads the item from the row as last
 * drawn.
 */
#include "screen/camp/craft_list.h"

#include <fmt/format.h>

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/locations/camp_manager.h"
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
// Read by the value of CraftTab, as are the labels below and tabs_.
constexpr std::array<std::string_view, kCraftTabCount> kTabNames{"firearms", "melee", "others",
                                                                 "consumables"};
constexpr std::array<const Text*, kCraftTabCount> kTabLabels{&kFirearmsTab, &kMeleeTab, &kOthersTab,
                                                             &kConsumablesTab};

// A tab keeps the body's size when chosen, so that the longest wording still fits in a row.
ui::ButtonStyle TabStyle(bool chosen) {
  ui::ButtonStyle style = kit::ButtonStyleFor(kit::ButtonKind::Normal);
  if (chosen) {
    style.skin.normal.border = kit::colour::kAccent;
    style.text.color = kit::colour::kAccent;
  }
  return style;
}

// The format is known only at run time, as it depends on the language; fmt then throws if a
// wording names a field other than n.
std::string Filled(const Text& text, Language lang, int n) {
  return fmt::format(fmt::runtime(text.In(lang)), fmt::arg("n", n));
}

// The bonuses of clothes, only those above 0.
std::string BonusLine(const AttributeBonus& b) {
  const std::array<std::pair<std::string_view, int>, 5> stats{{{"STR", b.strength},
                                                               {"SPD", b.speed},
                                                               {"FOC", b.focus},
                                                               {"END", b.endurance},
                                                               {"INT", b.intelligence}}};
  std::string line;
  for (std::size_t i = 0; i < stats.size(); ++i) {
    // A piece without bonuses gives an empty line, which makes the entry hide its effect label.
    if (stats[i].second <= 0) continue;
    // Strength 2 and intelligence 1 with the rest at 0 read "STR +2  INT +1", the numbers in
    // colour tags. The table's last stat is the one without a gap after it.
    line += fmt::format("{} +<color=#FFC800FF>{}</color>{}", stats[i].first, stats[i].second,
                        i + 1 < stats.size() ? "  " : "");
  }
  return line;
}

bool ShowsAttack(const Item& item) {
  const ItemId id = item.itemID;
  return id == ItemId::Grenade || id == ItemId::CocktailMolotov || id == ItemId::ProximityMine ||
         item.IsMelee() || item.IsFirearm();
}

std::string EffectLine(const Item& item, Language lang) {
  switch (item.GetTypeOfItem()) {
    case TypeOfItem::Ammo: return item.IsAmmoStack() ? Filled(kAmmoEffect, lang, item.uses) : std::string{};
    case TypeOfItem::MedicalConsumable:
      // Adrenaline keeps its action points in hpRestore, so it must be caught before the health
      // wording below.
      if (item.itemID == ItemId::Adrenaline) return Filled(kRestoreActionPoint, lang, item.Entry().hpRestore);
      if (item.itemID == ItemId::ZVirusImmunity) return std::string(kImmunityEffect.In(lang));
      if (item.itemID == ItemId::ZVirus) return std::string(kZVirusEffect.In(lang));
      return Filled(kRestoreHealth, lang, item.Entry().hpRestore);
    case TypeOfItem::Armor:
    case TypeOfItem::Accessory:
    case TypeOfItem::Helmet: return BonusLine(item.Entry().bonus);
    default: return {};
  }
}

}  // namespace

// One item of the list: its picture, name, attack or effect, and cost; pressing it picks it.
class CraftEntry : public ui::Row {
 public:
  explicit CraftEntry(std::function<void()> onPick) : ui::Row(kit::kGap) {
    SetPadding(ui::Insets::All(4));
    picture_ = &Add<kit::Slot>("item");
    auto& facts = Add<ui::Column>("facts", 2, ui::Cross::Start);
    name_ = &facts.Add<ui::Label>("name", "", kit::Body(kit::colour::kAccent));
    attack_ = &facts.Add<ui::Label>("attack", "", kit::Body());
    effect_ = &facts.Add<ui::Label>("effect", "", kit::Body(kit::colour::kText, kit::kSmallText));
    cost_ = &facts.Add<CostRow>("cost");
    onClick = [onPick = std::move(onPick)](engine::PointerButton button) {
      // Other pointer buttons leave the pick alone.
      if (button == engine::PointerButton::Primary) onPick();
    };
  }
  void Set(const Item& item, const Location& camp, Language lang, bool picked) {
    // A copy is kept because PressAcceptCraftItem asks for the item long after this call.
    item_ = item;
    SetCorrectItemImageAccordingToItem(*picture_, &item);
    name_->SetText(item.GetItemName(lang));
    attack_->SetVisible(ShowsAttack(item));
    attack_->SetText(fmt::format("DMG  {}-{}", item.Entry().attack.min, item.Entry().attack.max));
    // Attack and effect are never shown together: a grenade gets its damage, a medicine its
    // effect.
    const std::string effect = ShowsAttack(item) ? std::string{} : EffectLine(item, lang);
    effect_->SetVisible(!effect.empty());
    effect_->SetText(effect);
    cost_->Set(item.Entry().cost, camp.stored);
    SetBackground({picked ? kit::colour::kRaisedHover : kit::colour::kPanel,
                   picked ? kit::colour::kAccent : kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
  }
  const Item& GetItem() const { return item_; }

 private:
  Item item_;
  kit::Slot* picture_;
  ui::Label* name_;
  ui::Label* attack_;
  ui::Label* effect_;
  CostRow* cost_;
};

CraftList::CraftList(GameManager& game) : ui::Column(kit::kGap, ui::Cross::Stretch), game_(game) {
  // The redraw is const and can't call AddEntry directly; calling a std::function is allowed
  // there, and this one holds a non-const this.
  addEntry_ = [this] { AddEntry(); };
  SetBackground({kit::colour::kRaised, kit::colour::kAccent, kit::kBorderWidth, kit::kRadius});
  SetPadding(ui::Insets::All(kit::kGap));
  title_ = &Add<ui::Label>("title", "", kit::Title(kit::colour::kAccent, kit::kBodyText + 4));
  auto& tabs = Add<ui::Row>("tabs", kit::kGap);
  for (std::size_t t = 0; t < tabs_.size(); ++t) {
    const auto tab = static_cast<CraftTab>(t);
    tabs_[t] = &tabs.Add<kit::Button>(kTabNames[t], "", [this, tab] { SelectEquipmentTab(tab); });
  }
  list_ = &Add<ui::ScrollView>("list", ui::Size{kOpenBuildingInnerWidth, kListHeight});
  auto& buttons = Add<ui::Row>("buttons", kit::kGap);
  accept_ =
      &buttons.Add<kit::Button>("accept", "", kit::ButtonKind::Main, [this] { PressAcceptCraftItem(); });
  buttons.Add<kit::Button>("close", kCloseButton.In(game.language()), [this] {
    game_->cues.Push(cue::Sound{std::string(sound::kClick)});
    Close();
  });
  SetVisible(false);
}

void CraftList::PressCraftEquipment(bool laboratory) {
  game_->cues.Push(cue::Sound{std::string(sound::kClick)});
  open_ = true;
  laboratory_ = laboratory;
  // The laboratory shows the consumables tab alone, so tab_ has to start there or no visible tab
  // would be marked.
  tab_ = laboratory ? CraftTab::Consumables : CraftTab::Firearms;
  picked_ = -1;
  list_->SetOffset(0);
}

void CraftList::Close() {
  open_ = false;
  picked_ = -1;
}

void CraftList::SelectEquipmentTab(CraftTab tab) {
  if (!open_) return;
  game_->cues.Push(cue::Sound{std::string(sound::kClick)});
  tab_ = tab;
  // The same place holds another item on the new tab, so an old pick would mark something the
  // player didn't choose.
  picked_ = -1;
  list_->SetOffset(0);
}

void CraftList::SelectMe(int index) {
  game_->cues.Push(cue::Sound{std::string(sound::kClick)});
  picked_ = index;
}

void CraftList::PressAcceptCraftItem() {
  Location* camp = PanelPlace(*game_);
  if (!camp || picked_ < 0 || picked_ >= static_cast<int>(entries_.size())) return;
  const ItemId id = entries_[static_cast<std::size_t>(picked_)]->GetItem().itemID;
  // A refused item leaves the list open with its pick.
  if (AcceptCraftItem(*game_, *camp, id)) Close();
}

void CraftList::AddEntry() {
  // Taken before the push, so it is the new row's own place: 0 for the first, named entry0.
  const int index = static_cast<int>(entries_.size());
  entries_.push_back(
      &list_->Content().Add<CraftEntry>(fmt::format("entry{}", index), [this, index] { SelectMe(index); }));
}

void CraftList::RefreshCraftEquipmentPanel(const Location& camp) const {
  self_->SetVisible(open_);
  if (!open_) return;
  const Language lang = game_->language();
  title_->SetText((laboratory_ ? kLaboratoryTitle : kWorkshopTitle).In(lang));
  for (std::size_t t = 0; t < tabs_.size(); ++t) {
    const bool labTab = static_cast<CraftTab>(t) == CraftTab::Consumables;
    // Consumables appear for the laboratory and the other three for the workshop, where both sides
    // of the comparison are false.
    tabs_[t]->SetVisible(labTab == laboratory_);
    tabs_[t]->SetLabel(kTabLabels[t]->In(lang));
    tabs_[t]->SetStyle(TabStyle(static_cast<CraftTab>(t) == tab_));
  }
  const auto ids = CraftableItems(tab_);
  while (entries_.size() < ids.size()) addEntry_();
  // With 8 rows made on a longer tab and 5 items on this one, rows 5 to 7 are hidden and keep
  // their old items.
  for (std::size_t k = 0; k < entries_.size(); ++k) {
    entries_[k]->SetVisible(k < ids.size());
    if (k < ids.size()) entries_[k]->Set(CraftableItem(ids[k]), camp, lang, static_cast<int>(k) == picked_);
  }
  // Tested against the tab's items, not the pool, so that a hidden row can't bring up the accept
  // button. It also keeps -1 from becoming an index below.
  const bool pickedShown = picked_ >= 0 && picked_ < static_cast<int>(ids.size());
  accept_->SetLabel(kAcceptButton.In(lang));
  accept_->SetVisible(pickedShown &&
                      CanCraftItemWithCost(camp, entries_[static_cast<std::size_t>(picked_)]->GetItem()));
}

}  // namespace camp
