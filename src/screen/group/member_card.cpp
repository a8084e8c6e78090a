/*
 * Builds a member's card once and then redraws it in place for whichever member it is given.
 * Refresh draws a player's member: it sets the portrait, bars and job, leaves the state marks to
 * RefreshMarks and ends with RefreshPulses, which reads the visibility set before it.
 * RefreshGangMember draws the plain version and hides the rest. As the same nodes serve living,
 * dead and gang members in turn, each path has to undo what another may have left on the card.
 */
#include "screen/group/member_card.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/character_stats.h"
#include "screen/group/card_effects.h"
#include "screen/group/portrait_picture.h"
#include "screen/hud/item_icons.h"
#include "screen/kit/bar.h"
#include "screen/kit/palette.h"
#include "screen/kit/slot.h"
#include "texts/hud/hud_texts.h"

namespace {

using engine::Color;

constexpr Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// The health and hunger colours the game fixes.
constexpr Color kHealthy = Rgb(12, 73, 0);
constexpr Color kNearDeath = Rgb(73, 0, 0);
constexpr Color kFed = Rgb(11, 73, 0);
constexpr Color kHungry = Rgb(174, 135, 0);
constexpr Color kStarving = Rgb(173, 30, 14);
constexpr Color kJobColour{0.764f, 0.437f, 0.198f, 1};
constexpr Color kRestingColour{0.393f, 0.777f, 0.9f, 1};
constexpr Color kDeadTint{0.15f, 0.15f, 0.15f, 1};

// Inclusive: 4 is in the red band and 5 is not. RefreshPulses uses the same limit for the red
// wash.
constexpr int kNearDeathHealth = 4;  // the health bar's red band
// Exclusive: 201 is fed and 200 is not.
constexpr int kFedLevel = 200;       // the hunger bar's green band, above it
constexpr Color kNearDeathWash{1, 0, 0, 1};

// Adds a square icon that stays hidden until a refresh asks for it. The three marks down the left
// side sit 38 apart, at 4, 42 and 80, which leaves 6 between icons of 32.
ui::Image& Mark(ui::Node& parent, std::string_view name, std::string_view picture, ui::Anchor anchor,
                engine::Vec2 offset, float side = 32) {
  auto& mark = parent.Add<ui::Image>(name, picture, ui::Size{side, side});
  mark.SetAspect(1);
  mark.SetAnchor(anchor, offset);
  mark.SetVisible(false);
  return mark;
}

}  // namespace

MemberCard::MemberCard(int index, std::function<void(int)> onPress, std::function<void(int)> onRightPress)
    : index_(index) {
  SetPadding(ui::Insets::All(4));
  SetBlocksPointer(true);
  // A secondary click never counts as a press, even when onRight is empty; either handler may be
  // empty. The closure keeps this, so the card must stay at one address.
  onClick = [this, onPress = std::move(onPress),
             onRight = std::move(onRightPress)](ui::PointerButton button) {
    if (button == ui::PointerButton::Secondary) {
      if (onRight) onRight(index_);
    } else if (onPress) {
      onPress(index_);
    }
  };
  auto& column = Add<ui::Column>("", 4.0f);
  auto& face = column.Add<ui::Node>("face");
  face.SetMinSize({kWidth, kPortraitHeight});
  face.SetBackground({kit::colour::kRaised, std::nullopt, 0, kit::kRadius});
  portrait_ = &face.Add<ui::Image>("portrait", "", ui::Size{kWidth, kPortraitHeight});
  portrait_->SetAnchor(ui::Anchor::Fill);
  portrait_->SetAspect(0);

  nearDeath_ = &face.Add<ui::Node>("nearDeath");
  nearDeath_->SetAnchor(ui::Anchor::Fill);
  nearDeath_->SetVisible(false);

  attackMark_ = &face.Add<ui::Node>("attackMark");
  attackMark_->SetAnchor(ui::Anchor::Fill);
  attackMark_->SetBackground({std::nullopt, kit::colour::kDanger, 3, kit::kRadius});
  attackMark_->SetVisible(false);

  jobBand_ = &face.Add<ui::Node>("jobBand");
  jobBand_->SetAnchor(ui::Anchor::Bottom, {0, 0});
  jobBand_->SetMinSize({kWidth, 28});
  jobBand_->SetBackground({kit::colour::kInk.WithAlpha(0.8f), std::nullopt, 0, 0});
  job_ = &jobBand_->Add<ui::Label>("job", "", kit::Body(kJobColour, kit::kSmallText));
  job_->SetAnchor(ui::Anchor::Center);

  dead_ = &face.Add<ui::Node>("dead");
  dead_->SetAnchor(ui::Anchor::Fill);
  dead_->SetBackground({kit::colour::kInk.WithAlpha(0.45f), std::nullopt, 0, kit::kRadius});
  auto& cross = dead_->Add<ui::Image>("cross", "notifications/death_cross", ui::Size{56, 56});
  cross.SetAspect(1);
  cross.SetAnchor(ui::Anchor::Center);
  dead_->SetVisible(false);

  weapon_ = &face.Add<kit::Slot>("weapon");
  weapon_->SetMinSize({48, 48});
  weapon_->SetPadding(ui::Insets::All(4));
  weapon_->Picture().SetMinSize({40, 40});
  // Lets the pointer through to the card, so a click on the weapon still counts as a click on the
  // member.
  weapon_->SetBlocksPointer(false);
  weapon_->SetAnchor(ui::Anchor::TopRight, {-4, 4});

  warning_ = &Mark(face, "warning", "notifications/warning_sign", ui::Anchor::TopLeft, {4, 4});
  attackOff_ = &Mark(face, "attackOff", "hud/cannot_attack", ui::Anchor::TopLeft, {4, 42});
  static_cast<ui::Image*>(attackOff_)->SetTint(kit::colour::kDanger);
  hungerMark_ = &Mark(face, "hungerMark", "hud/hunger", ui::Anchor::TopLeft, {4, 80});
  blinded_ = &Mark(face, "blinded", "perks/blinded", ui::Anchor::TopRight, {-8, 96});
  vip_ = &face.Add<ui::Label>("vip", "V.I.P.", kit::Title(kit::colour::kAccent, kit::kSmallText + 4));
  vip_->SetAnchor(ui::Anchor::Top, {0, 4});
  vip_->SetVisible(false);
  levelBadge_ = &Mark(face, "levelBadge", "hud/experience", ui::Anchor::TopRight, {-6, 56}, 36);
  levelCount_ = &levelBadge_->Add<ui::Label>("count", "", kit::Title(kit::colour::kInk, kit::kSmallText + 2));
  levelCount_->SetAnchor(ui::Anchor::Center);
  effects_ = &face.Add<CardEffects>("effects");  // last, over every other mark

  health_ = &column.Add<kit::Bar>("health", kHealthy, ui::Size{kWidth, 26});
  hunger_ = &column.Add<kit::Bar>("hunger", kFed, ui::Size{kWidth, 8});
  hunger_->SetPadding({});
}

void MemberCard::Refresh(const CharacterStats& member, const CardLook& look) {
  SetBackground({kit::colour::kPanel, look.isCardOpen ? kit::colour::kAccent : kit::colour::kBorder,
                 look.isCardOpen ? 3.0f : kit::kBorderWidth, kit::kRadius});
  const int maxHealth = member.GetMaxHealth();
  effects_->SetVisible(true);
  SetCorrectItemImageAccordingToItem(*weapon_,
                                     member.equipmentWeaponItem ? &*member.equipmentWeaponItem : nullptr);
  weapon_->SetVisible(member.equipmentWeaponItem.has_value());
  SetCorrectPortrait(member.characterID, *portrait_);
  hunger_->SetVisible(true);  // a gang's card of a moment ago hid it
  // The cast forces a float division, so 15 of 20 fills 0.75; a maximum of 0 gives an empty bar
  // instead of a division by zero.
  health_->SetFill(maxHealth > 0 ? static_cast<float>(member.currentHealth) / maxHealth : 0);
  // Must run before RefreshPulses, which takes the starving mark's visibility from here.
  RefreshMarks(member, look);

  // The early return skips the living part below, so this branch settles the tint, overlay,
  // warning, job band and bars itself. It still runs RefreshPulses, so the timers learn that the
  // marks are gone.
  if (!member.IsAlive()) {
    health_->SetColor(kHealthy);
    health_->SetFill(0);
    health_->Reading().SetText(member.isCharacterLeaving ? kCardLeaving.In(look.language)
                                                         : kCardDead.In(look.language));
    health_->Reading().SetVisible(true);
    portrait_->SetTint(kDeadTint);
    dead_->SetVisible(true);
    warning_->SetVisible(false);
    jobBand_->SetVisible(false);
    hunger_->SetFill(0);
    RefreshPulses(member, look.now);
    return;
  }
  health_->SetColor(member.currentHealth <= kNearDeathHealth ? kNearDeath : kHealthy);
  health_->SetValue(member.currentHealth, maxHealth);
  // Clears the dark tint that a dead member may have left on this card.
  portrait_->SetTint(Color{});
  dead_->SetVisible(false);
  warning_->SetVisible(member.IsCharacterInfected());

  if (member.hungryLevel >= 0 && member.hungryLevel <= kMaxHunger) {
    hunger_->SetFill(static_cast<float>(member.hungryLevel) / kMaxHunger);
    // Above 200 the bar is kFed whatever IsHungry says; from 200 down, IsHungry gives kStarving
    // and otherwise the bar takes kHungry. So 150 without IsHungry is the middle colour.
    hunger_->SetColor(member.hungryLevel > kFedLevel ? kFed : member.IsHungry() ? kStarving : kHungry);
  }

  const bool isResting = member.currentJob == Job::Resting;
  std::string_view label = JobLabel(look.language, member.currentJob);
  if (member.currentJob == Job::Exploring && look.isExploringAirportRunway)
    label = kJobCleaning.In(look.language);
  job_->SetColor(isResting ? kRestingColour : kJobColour);
  job_->SetText(label);
  // An empty label hides the band, and this line also brings it back after a dead or gang member
  // hid it.
  jobBand_->SetVisible(!label.empty());
  RefreshPulses(member, look.now);
}

// The infection warning fades to and fro, the starving mark flashes and a survivor near death
// has a red wash pulse over the face, each from the moment it shows.
void MemberCard::RefreshPulses(const CharacterStats& member, double now) {
  // Works on what is visible now, so the caller must have settled both marks first. The cast is
  // valid only for nodes made by Mark, which are images.
  const auto tint = [now](ui::Node* mark, kit::ShownTimer& timer, float (*alpha)(double)) {
    const double shown = timer.Update(mark->IsVisible(), now);
    static_cast<ui::Image*>(mark)->SetTint(Color{}.WithAlpha(alpha(shown)));
  };
  tint(warning_, warningShown_, kit::FadeInOutAlpha);
  tint(hungerMark_, hungerShown_, kit::FlashingAlpha);
  // A dead member can be under the limit too, so without IsAlive the wash would pulse beneath the
  // death cross.
  const bool nearDeath = member.IsAlive() && member.currentHealth <= kNearDeathHealth;
  nearDeath_->SetVisible(nearDeath);
  // Fed even while false, so the timer sees each end of the wash and the next one starts afresh.
  const double shown = nearDeathShown_.Update(nearDeath, now);
  nearDeath_->SetBackground(
      {kNearDeathWash.WithAlpha(kit::RedFlashingAlpha(shown)), std::nullopt, 0, kit::kRadius});
}

// Every mark but the V.I.P. label needs a living member.
void MemberCard::RefreshMarks(const CharacterStats& member, const CardLook& look) {
  const bool alive = member.IsAlive();
  hungerMark_->SetVisible(alive && member.IsHungry());
  blinded_->SetVisible(alive && member.tempBlinded > 0 && member.HasPerk(Perk::Blinded));
  vip_->SetVisible(member.isVIP && look.isChallengeMode);
  levelBadge_->SetVisible(alive && member.unspentLevelPoint >= 1);
  levelCount_->SetLiteral(std::to_string(member.unspentLevelPoint));
  attackOff_->SetVisible(alive && !member.isEnableToAttack);
  attackMark_->SetVisible(alive && look.isAttackMarked);
}

// A gang member's card shows none of the player's marks, nor the bubbles and numbers of the
// player's member who had the card before.
void MemberCard::RefreshGangMember(const CharacterStats& member, std::string_view portrait) {
  // Always the plain border, which also clears the accent of an open card.
  SetBackground({kit::colour::kPanel, kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
  const int maxHealth = member.GetMaxHealth();
  portrait_->SetPicture(portrait);
  portrait_->SetTint(Color{});
  // The casts give the braced list a single element type; mixed pointer types would not compile in
  // a range-for.
  for (ui::Node* mark : {static_cast<ui::Node*>(weapon_), jobBand_, dead_, warning_, attackOff_, hungerMark_,
                         blinded_, vip_, levelBadge_, attackMark_, nearDeath_,
                         static_cast<ui::Node*>(hunger_), static_cast<ui::Node*>(effects_)}) {
    mark->SetVisible(false);
  }
  // Stays green at any health, even at 4 or below, where a player's member turns red.
  health_->SetColor(kHealthy);
  health_->SetFill(maxHealth > 0 ? static_cast<float>(member.currentHealth) / maxHealth : 0);
  health_->SetValue(member.currentHealth, maxHealth);
}
