/*
 * Asks which body part takes the injection and passes the answer to InfectCharacter. The request
 * lives in the interface state as a flag, a group and a member index; RefreshZVirusInfectPanel
 * shows the cover only while these match the open character card. Choosing a part or cancelling
 * both end in CloseInjectZVirusPanel, which clears the request and tells the owner to redraw.
 */
#include "screen/group/z_virus_panel.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/game_manager.h"
#include "rules/survivors/upkeep.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "texts/hud/card_texts.h"

namespace group {

namespace {

// The position is the part number used throughout this panel, so the order must match the flags in
// IsInfected: 2 is the left arm in both.
constexpr std::array<const Text*, 6> kPartNames{&card_text::kHead,    &card_text::kTorso,
                                                &card_text::kLeftArm, &card_text::kRightArm,
                                                &card_text::kLeftLeg, &card_text::kRightLeg};
constexpr float kCoverAlpha = 0.7f;

// Gathers the separate flags so that a part number can index them. The part must be 0 to 5; it is
// not checked here.
bool IsInfected(const CharacterStats& m, int part) {
  const std::array<bool, 6> parts{m.infectedInTheHead,     m.infectedInTheTorso,   m.infectedInTheLeftArm,
                                  m.infectedInTheRightArm, m.infectedInTheLeftLeg, m.infectedInTheRightLeg};
  return parts[static_cast<std::size_t>(part)];
}

}  // namespace

ZVirusPanel::ZVirusPanel(GameManager& game, ui::Node& parent, std::function<void()> changed)
    : game_(game), changed_(std::move(changed)) {
  const Language language = game_->language();
  // Over the card's page, which it dims and keeps from the pointer until a choice is made, so
  // that the card keeps its size and place and the choice stays on the screen.
  auto& cover = parent.Add<ui::Node>("zVirus");
  root_ = &cover;
  cover.SetAnchor(ui::Anchor::Fill);
  cover.SetBackground({kit::colour::kInk.WithAlpha(kCoverAlpha), std::nullopt, 0, kit::kRadius});
  cover.SetBlocksPointer(true);
  // Unnamed, so that the buttons are found as the panel's own.
  auto& box = cover.Add<ui::Column>("", kit::kGap, ui::Cross::Stretch);
  box.SetAnchor(ui::Anchor::Center);
  box.SetBackground({kit::colour::kRaised, kit::colour::kDanger, kit::kBorderWidth, kit::kRadius});
  box.SetPadding(ui::Insets::All(kit::kPad));
  box.Add<ui::Label>("title", card_text::kInjectTitle.In(language), kit::Title(kit::colour::kDanger, 26));
  auto& parts = box.Add<ui::Column>("parts", kit::kGap, ui::Cross::Stretch);
  for (int p = 0; p < 6; ++p) {
    // The part number is captured by value, since the loop variable is gone by the time the button
    // is pressed.
    parts_[static_cast<std::size_t>(p)] = &parts.Add<kit::Button>(
        fmt::format("part{}", p), kPartNames[static_cast<std::size_t>(p)]->In(language),
        [this, p] { PressInfectBodyPart(p); });
  }
  box.Add<kit::Button>("close", card_text::kCancel.In(language), [this] { CloseInjectZVirusPanel(); });
  cover.SetVisible(false);
}

void ZVirusPanel::RefreshZVirusInfectPanel() const {
  const InterfaceState& ui = game_->ui;
  const CharacterGroup* group = game_->world.Group(ui.zVirusGroup);
  // Open only for the member on the card (the game closes it otherwise, before the redraw).
  const bool shown = ui.panels.injectZVirus && ui.panels.characterCard && group &&
                     ui.IsSelected(ui.zVirusGroup) && ui.currentSelectedCharacterIndex == ui.zVirusMember &&
                     ui.zVirusMember >= 0 &&
                     ui.zVirusMember < static_cast<int>(group->listOfCharacters.size());
  root_->SetVisible(shown);
  if (!shown) return;
  const CharacterStats& m = group->listOfCharacters[static_cast<std::size_t>(ui.zVirusMember)];
  for (int p = 0; p < 6; ++p) parts_[static_cast<std::size_t>(p)]->SetVisible(!IsInfected(m, p));
}

// Infects only while the request is open and its group still exists, but closes in either case. A
// second press after closing therefore infects nobody.
void ZVirusPanel::PressInfectBodyPart(int bodyPart) {
  InterfaceState& ui = game_->ui;
  if (CharacterGroup* group = game_->world.Group(ui.zVirusGroup); group && ui.panels.injectZVirus) {
    InfectCharacter(*game_, *group, ui.zVirusMember, bodyPart);
  }
  CloseInjectZVirusPanel();
}

// The state is cleared before the callback, so the redraw it starts already finds the panel
// closed. The callback must not be empty, as calling an empty std::function throws.
void ZVirusPanel::CloseInjectZVirusPanel() {
  game_->ui.panels.injectZVirus = false;
  game_->ui.zVirusMember = -1;
  changed_();
}

}  // namespace group
