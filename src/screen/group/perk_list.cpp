/*
 * Shows the perks a member owns and lets the player spend a point on a new one. The chooser's
 * buttons are built once, while Refresh adds owned icons as they are needed and then redraws both
 * for the member that the callback returns at that moment. SelectPerk only notes a choice;
 * PressAcceptPerk buys it and reports the change. The choice is stored with a snapshot of the
 * member, its points and its perk count, and Refresh drops it once the snapshot no longer matches.
 */
#include "screen/group/perk_list.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/game_manager.h"
#include "screen/group/group_pictures.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "texts/feedback_sounds.h"
#include "texts/hud/card_texts.h"
#include "texts/language/localization.h"
#include "texts/tooltips/perk_texts.h"

namespace group {

namespace {

constexpr int kColumns = 9;
constexpr ui::Size kIcon{40, 40};
const engine::Color kGreyed = engine::Color{0.2f, 0.2f, 0.2f, 1};

ui::Skin PerkSkin(bool marked) {
  ui::Skin skin = kit::ButtonStyleFor(kit::ButtonKind::Normal).skin;
  // Set for hover too, or the mark would vanish under the pointer.
  if (marked) skin.normal.border = skin.hover.border = kit::colour::kAccent;
  return skin;
}

// A perk icon that can be pressed; its picture keeps the tint it is given, as a greyed perk
// still shows its tooltip.
ui::Node& AddPerkIcon(ui::Node& parent, const std::string& name) {
  auto& icon = parent.Add<ui::Node>(name);
  icon.SetMinSize({kit::kTouch + 8, kit::kTouch + 8});
  icon.SetSkin(PerkSkin(false));
  icon.Add<ui::Image>("picture", "", kIcon).SetAnchor(ui::Anchor::Center);
  return icon;
}

// The icon must come from AddPerkIcon, which adds the picture, since the lookup's result is
// dereferenced directly.
ui::Image& PictureOf(ui::Node& icon) { return *icon.FindAs<ui::Image>("picture"); }

}  // namespace

PerkList::PerkList(GameManager& game, const LocalizationManager& texts, ui::Node& parent,
                   ui::Node& chooserParent, std::function<CharacterStats*()> member,
                   std::function<void()> changed)
    : game_(game), texts_(texts), member_(std::move(member)), changed_(std::move(changed)) {
  const Language language = game_->language();
  auto& column = parent.Add<ui::Column>("perkList", kit::kGap, ui::Cross::Start);
  column.Add<ui::Label>("title", card_text::kPerks.In(language), kit::Title(kit::colour::kText, 26));
  owned_ = &column.Add<ui::Grid>("owned", kColumns, kit::kGap);
  chooser_ = &chooserParent.Add<ui::Column>("chooser", kit::kGap, ui::Cross::Start);
  chooser_->Add<ui::Label>("title", card_text::kAvailablePerks.In(language),
                           kit::Title(kit::colour::kAccent, 26));
  auto& grid = chooser_->Add<ui::Grid>("choices", kColumns, kit::kGap);
  for (int p = 0; p < kPerkChoiceCount; ++p) {
    ui::Node& button = AddPerkIcon(grid, fmt::format("choice{}", p));
    // The callbacks hold this and the position p, so the list must not move after construction.
    button.onClick = [this, p](engine::PointerButton) { SelectPerk(p); };
    // The picture depends on the position alone, so it is set once; Refresh changes only skin,
    // tint and visibility.
    PictureOf(button).SetPicture(PerkPicture(PerkAtChoice(p)));
    button.SetTooltip([this, p](ui::Node& into) { BuildTooltip(into, PerkAtChoice(p), true); });
    choices_[static_cast<std::size_t>(p)] = &button;
  }
  accept_ = &chooser_->Add<kit::Button>("accept", card_text::kAccept.In(language), kit::ButtonKind::Main,
                                        [this] { PressAcceptPerk(); });
}

PerkList::ChoiceFor PerkList::ForMember(const CharacterStats* m) {
  return m ? ChoiceFor{m, m->unspentLevelPoint, m->perks.size()} : ChoiceFor{};
}

void PerkList::Refresh() const {
  const CharacterStats* m = member_();
  // Runs before anything below reads the choice. A choice made with 2 points and 5 perks goes once
  // the member has 1 point or 6 perks. Perk id 0 is valid, so -1 stands for no choice.
  if (selectedPerkToAdd_ >= 0 && ForMember(m) != choiceFor_) selectedPerkToAdd_ = -1;
  // Zero without a member, so the test i < count below also guards the reads of m->perks.
  const std::size_t count = m ? m->perks.size() : 0;
  for (std::size_t i = ownedIcons_.size(); i < count; ++i) {
    ui::Node& icon = AddPerkIcon(*owned_, fmt::format("perk{}", i));
    // Looks the member up on hover, since the icon is reused for other members; one with fewer
    // than i + 1 perks adds no tooltip content.
    icon.SetTooltip([this, i](ui::Node& into) {
      if (CharacterStats* shown = member_(); shown && i < shown->perks.size()) {
        BuildTooltip(into, shown->perks[i], false);
      }
    });
    ownedIcons_.push_back(&icon);
  }
  for (std::size_t i = 0; i < ownedIcons_.size(); ++i) {
    ownedIcons_[i]->SetVisible(i < count);
    if (i < count) PictureOf(*ownedIcons_[i]).SetPicture(PerkPicture(m->perks[i]));
  }
  const bool choosing = m && CanChoosePerk(*m);
  // A member with too many perks keeps the chooser as it last stood, hidden with no point.
  if (m && m->unspentLevelPoint > 0 && !choosing) return;
  chooser_->SetVisible(choosing);
  accept_->SetVisible(choosing && selectedPerkToAdd_ >= 0);
  if (!choosing) return;
  for (int p = 0; p < kPerkChoiceCount; ++p) {
    ui::Node& button = *choices_[static_cast<std::size_t>(p)];
    button.SetSkin(PerkSkin(PerkAtChoice(p) == selectedPerkToAdd_));
    PictureOf(button).SetTint(MeetsPerkRequirements(*m, PerkAtChoice(p)) ? engine::Color{} : kGreyed);
    button.SetVisible(IsPerkOffered(*m, p));
  }
}

void PerkList::SelectPerk(int position) {
  CharacterStats* m = member_();
  // A greyed perk can be pressed but is refused here, and an earlier choice stays.
  if (!m || !MeetsPerkRequirements(*m, PerkAtChoice(position))) return;
  for (ui::Node* b : choices_) b->SetSkin(PerkSkin(false));
  choices_[static_cast<std::size_t>(position)]->SetSkin(PerkSkin(true));
  accept_->SetVisible(true);
  selectedPerkToAdd_ = PerkAtChoice(position);
  // Without this snapshot the next Refresh could see a mismatch and drop the choice.
  choiceFor_ = ForMember(m);
}

void PerkList::PressAcceptPerk() {
  // Pushed before the checks, so the click sounds even when nothing is bought.
  game_->cues.Push(cue::Sound{std::string(sound::kClick)});
  CharacterStats* m = member_();
  if (!m || selectedPerkToAdd_ < 0) return;
  // The choice is kept as a perk id while BuyPerk takes a chooser position, so the loop maps it
  // back.
  for (int p = 0; p < kPerkChoiceCount; ++p) {
    if (PerkAtChoice(p) == selectedPerkToAdd_) BuyPerk(*m, p);
  }
  // Called whatever BuyPerk did, and it must hold a function, since calling an empty std::function
  // throws.
  changed_();
}

void PerkList::BuildTooltip(ui::Node& into, int perk, bool isToChoose) const {
  const CharacterStats* m = member_();
  if (!m) return;
  const Language language = game_->language();
  const std::optional<PerkTooltip> tip = isToChoose ? SetButtonTypeTooltip(language, *m, perk)
                                                    : SetButtonStaticTooltip(language, texts_, *m, perk);
  if (!tip) return;
  auto& box = into.Add<ui::Column>("perkTooltip", 4.0f, ui::Cross::Start);
  box.SetBackground(
      {kit::colour::kInk.WithAlpha(0.94f), kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
  box.SetPadding(ui::Insets::Symmetric(12, kit::kGap));
  box.SetMaxWidth(360);
  box.Add<ui::Label>("title", "", kit::Title(kit::colour::kText, 26)).SetLiteral(tip->title);
  box.Add<ui::Label>("description", "", kit::Body()).SetLiteral(tip->description).SetWrap(true);
  if (!tip->requirements.empty()) {
    box.Add<ui::Label>("requirements", "", kit::Body(kit::colour::kDanger, kit::kSmallText))
        .SetLiteral(tip->requirements)
        .SetWrap(true);
  }
}

}  // namespace group
