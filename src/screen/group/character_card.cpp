#include "screen/group/character_card.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/root.h"
#include "engine/ui/text_field.h"
#include "model/game_manager.h"
#include "model/literal_text.h"
#include "model/names.h"
#include "rules/events/bitten_events.h"
#include "rules/survivors/stat_points.h"
#include "rules/turns/character_card.h"
#include "rules/turns/dismissal.h"
#include "rules/turns/previews.h"
#include "rules/turns/weapon_swap.h"
#include "screen/group/perk_list.h"
#include "screen/group/z_virus_panel.h"
#include "screen/inventory/equipment_slots.h"
#include "screen/kit/bar.h"
#include "screen/kit/button.h"
#include "screen/kit/name_filter.h"
#include "screen/kit/pages.h"
#include "screen/kit/palette.h"
#include "screen/kit/tab_strip.h"
#include "screen/kit/window.h"
#include "screen/tooltips/button_tooltip.h"
#include "screen/tooltips/small_tooltips.h"
#include "screen/tooltips/stat_tooltips.h"
#include "texts/feedback_sounds.h"
#include "texts/hud/card_texts.h"
#include "texts/language/localization.h"
#include "texts/tooltips/small_tooltips.h"
#include "texts/tooltips/stat_tooltips.h"

namespace group {

namespace {

// A row that keeps room for its hidden buttons as well, so that the card keeps its width and its
// place when the bitten member's button comes and goes under a resting pointer.
class RoomyRow : public ui::Row {
 public:
  explicit RoomyRow(float gap) : ui::Row(gap), gap_(gap) {}

 protected:
  ui::Size MeasureContent(ui::TextMeasurer& measurer, float availableWidth) override {
    const ui::Size shown = ui::Row::MeasureContent(measurer, availableWidth);
    float along = 0;
    for (const std::unique_ptr<ui::Node>& child : Children()) {
      along += child->MeasureAsShown(measurer, availableWidth).w + gap_;
    }
    if (!Children().empty()) along -= gap_;
    return {std::max(shown.w, along), shown.h};
  }

 private:
  float gap_;
};

using engine::Color;

constexpr std::array<const Text*, 5> kStatNames{&card_text::kStrength, &card_text::kSpeed, &card_text::kFocus,
                                                &card_text::kEndurance, &card_text::kIntelligence};
constexpr std::array<std::string_view, 6> kBodyParts{"head",      "torso",    "left_arm",
                                                     "right_arm", "left_leg", "right_leg"};
constexpr std::array<std::string_view, 8> kCounterKeys{"zombieKills", "survivorsKills", "damageToBrute",
                                                       "damageTaken", "pillsUsed",      "medsUsed",
                                                       "canEaten",    "farmedFoodEaten"};

const Color kGold{1, 210 / 255.0f, 0, 1};
constexpr ui::Size kBodySize{96, 192};
// The health and hunger titles flash green three times after a meal or a cure.
constexpr int kRowFlashWays = 6;
constexpr double kRowFlashHalf = 0.25;

// Where each part lies on the body's frame; the survivor faces the player, so the left arm is
// drawn on the right.
struct BodyPartArea {
  std::string_view name;
  ui::Vec2 at;
  ui::Size size;
  int tooltip;
};
constexpr std::array<BodyPartArea, 6> kBodyPartAreas{{
    {"head", {30, 4}, {36, 42}, tip::kHead},
    {"torso", {24, 48}, {48, 56}, tip::kTorso},
    {"rightArm", {6, 50}, {18, 76}, tip::kRightArm},
    {"leftArm", {72, 50}, {18, 76}, tip::kLeftArm},
    {"rightLeg", {26, 104}, {22, 86}, tip::kRightLeg},
    {"leftLeg", {48, 104}, {22, 86}, tip::kLeftLeg},
}};
const Color kWhite{};
const Color kDogGrey{0.2f, 0.2f, 0.2f, 1};

Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

struct MoraleBand {
  Color colour;
  int face;
};

// The faces of low, middle and high morale.
constexpr std::array<std::string_view, 3> kMoraleFaces{"hud/morale_low", "hud/morale_mid", "hud/morale"};
constexpr ui::Size kMoraleBar{112, 24};  // beside its number, in half the card
constexpr float kMoraleFace = 28;

MoraleBand MoraleBandOf(int v) {
  if (v <= -60) return {{1, 0, 0, 1}, 0};
  if (v <= -20) return {{1, 0.5f, 0, 1}, 1};
  if (v <= 20) return {Rgb(255, 206, 0), 1};
  if (v <= 59) return {Rgb(206, 255, 0), 1};
  return {{0, 1, 0, 1}, 2};
}

ui::Label& AddLabel(ui::Node& parent, std::string_view name, std::string_view text,
                    engine::TextStyle style = kit::Body()) {
  return parent.Add<ui::Label>(name, text, style);
}

constexpr float kHoveredStatScale = 1.04f;

void Magnify(ui::Label& label, float scale) {
  engine::TextStyle style = label.Style();
  style.magnify = scale;
  label.SetStyle(style);
}

void ShowStatsOnPress(ui::Label& thisText) { Magnify(thisText, kHoveredStatScale); }
void ShowStatsOnPressExit(ui::Label& thisText) { Magnify(thisText, 1); }

// The narrowest a bar of a pair may be; the pair shares the card's width.
constexpr float kHalfBar = 152;

// Two columns that share a row of the card evenly; unnamed, so the paths of what they hold stay.
std::array<ui::Column*, 2> PairRow(ui::Node& tab) {
  auto& row = tab.Add<ui::Row>("", kit::kPad, ui::Cross::Start);
  std::array<ui::Column*, 2> halves{};
  for (auto& half : halves) {
    half = &row.Add<ui::Column>("", kit::kGap, ui::Cross::Stretch);
    half->SetGrow(1);
    half->SetMinSize({kHalfBar, 0});
  }
  return halves;
}

}  // namespace

CharacterCard::CharacterCard(GameManager& game, const LocalizationManager& texts, ui::Node& parent,
                             std::function<void()> changed)
    : game_(game),
      texts_(texts),
      changed_(std::move(changed)),
      healthFlash_(kRowFlashWays, kRowFlashHalf),
      hungerFlash_(kRowFlashWays, kRowFlashHalf),
      tips_(std::make_unique<tooltips::TooltipScript>(game, &texts, [this] { return Member(); })),
      smallTips_(std::make_unique<tooltips::SmallTooltips>(game)) {
  window_ = &parent.Add<kit::Window>("card", "", [this] { Close(); });
  // Unnamed, so that the tabs and the bitten member's button keep short paths. The button sits
  // beside the tabs, to be seen whichever tab is open, and keeps its room while it is hidden.
  auto& tabRow = window_->Add<RoomyRow>("", kit::kGap);
  tabs_ = &tabRow.Add<kit::TabStrip>("tabs", [this](int tab) { PressSetCharacterTab(tab); });
  tabs_->SetGrow(1);
  tabs_->AddTab("info", texts_.GetLocalizedValue("infoTab"));
  tabs_->AddTab("equipment", texts_.GetLocalizedValue("equipmentTab"));
  tabs_->AddTab("skills", texts_.GetLocalizedValue("skillsTab"));
  takeAction_ =
      &tabRow.Add<kit::Button>("takeAction", card_text::kTakeAction.In(game_->language()),
                               kit::ButtonKind::Danger, [this] { OnClick_TakeActionCharacter(*game_); });
  // Unnamed, so that the tabs are found by their own names.
  auto& pages = window_->Add<kit::Pages>("");
  pages_ = &pages;
  info_ = &pages.Add<ui::Column>("info", kit::kGap, ui::Cross::Stretch);
  BuildInfo(*info_);
  equipmentTab_ = &pages.Add<ui::Column>("equipmentTab", kit::kGap, ui::Cross::Start);
  BuildEquipment(*equipmentTab_);
  skills_ = &pages.Add<ui::Column>("skills", kit::kGap, ui::Cross::Start);
  for (ui::Node* page : {info_, equipmentTab_, skills_}) page->SetAnchor(ui::Anchor::Fill);
  perks_ = std::make_unique<PerkList>(
      *game_, texts_, *skills_, *skills_, [this] { return Member(); }, [this] { Changed(); });
  // The points to spend show in the title bar on every tab, so that a level gained is never
  // missed; the chooser keeps to the skills tab, as the card must fit the screen.
  points_ = &window_->Counter();
  points_->SetColor(kit::colour::kAccent);
  tooltips::BindButtonTooltip(*points_, *game_, ButtonTip::LevelPoints);
  zVirus_ = std::make_unique<ZVirusPanel>(*game_, *pages_, [this] { Changed(); });
  for (kit::Bar* bar : {health_, hunger_, xp_}) bar->Reading().SetVisible(true);
  window_->SetVisible(false);
}

CharacterCard::~CharacterCard() = default;

void CharacterCard::BuildInfo(ui::Node& tab) {
  const Language language = game_->language();
  name_ = &tab.Add<ui::TextField>("name", "", kit::Title(kit::colour::kText, 28));
  name_->SetFilter(kit::IsNameCharacter).SetMaxLength(kSurvivorNameLength);
  name_->onBegin = [this] { game_->ui.isNameEditing = true; };
  name_->onEnd = [this](const std::string& text) { PressRename(text); };
  // Health and hunger side by side, and morale and experience below them, so that the card
  // fits a small screen.
  const auto needs = PairRow(tab);
  healthTitle_ = &AddLabel(*needs[0], "healthTitle", card_text::kHealth.In(language),
                           kit::Body(kit::colour::kQuietText));
  health_ = &needs[0]->Add<kit::Bar>("health", kit::colour::kGood, ui::Size{kHalfBar, 24});
  smallTips_->Bind(*health_, small_tip::kHealth);
  hungerTitle_ = &AddLabel(*needs[1], "hungerTitle", card_text::kHunger.In(language),
                           kit::Body(kit::colour::kQuietText));
  hunger_ = &needs[1]->Add<kit::Bar>("hunger", kit::colour::kGood, ui::Size{kHalfBar, 24});
  smallTips_->Bind(*hunger_, small_tip::kHunger);

  auto& middle = tab.Add<ui::Row>("middle", kit::kPad, ui::Cross::Start);
  BuildStats(middle);
  BuildFigure(middle);

  auto& feed = tab.Add<ui::Row>("feed", kit::kGap);
  AddLabel(feed, "label", card_text::kAutoFeed.In(language)).SetGrow(1);
  autoFeed_ = &feed.Add<kit::Button>("autoFeed", "OFF", [this] { PressAutoFeed(); });
  tooltips::BindButtonTooltip(*autoFeed_, *game_, ButtonTip::AutoFeed);

  BuildGrowth(tab);

  // One row for the card's buttons, so that the card stays within a 720-line screen also while
  // the points to spend are shown.
  auto& buttons = tab.Add<ui::Row>("buttons", kit::kGap);
  buttons.Add<kit::Button>("moreStats", card_text::kMoreStats.In(language),
                           [this] { ShowMoreStatsOfCharacter(); });
  auto& dismiss = buttons.Add<kit::Button>("dismiss", card_text::kDismiss.In(language),
                                           kit::ButtonKind::Danger, [this] { OnClick_DismissSurvivor(); });
  tooltips::BindButtonTooltip(dismiss, *game_, ButtonTip::Dismiss);
  // The record keeps its room while it is closed, so that opening it neither widens the card nor
  // moves its buttons from under the pointer; in small print, it is no taller than the figure.
  counters_ = &middle.Add<kit::Pages>("").Add<ui::Grid>("counters", 2, 2.0f);
  for (std::size_t i = 0; i < kCounterKeys.size(); ++i) {
    AddLabel(*counters_, fmt::format("name{}", i), "", kit::Body(kit::colour::kQuietText, kit::kSmallText))
        .SetLiteral(texts_.GetLocalizedValue(kCounterKeys[i]));
    counterValues_[i] =
        &AddLabel(*counters_, fmt::format("value{}", i), "0", kit::Body(kit::colour::kText, kit::kSmallText));
    counterValues_[i]->SetPadding({.left = kit::kGap});  // clear of the longest name
  }
  counters_->SetVisible(false);
}

void CharacterCard::BuildStats(ui::Node& middle) {
  const Language language = game_->language();
  auto& stats = middle.Add<ui::Column>("stats", 4.0f, ui::Cross::Stretch);
  AddLabel(stats, "title", card_text::kStats.In(language), kit::Title(kit::colour::kText, 26));
  for (int s = 0; s < 5; ++s) {
    auto& row = stats.Add<ui::Row>(fmt::format("stat{}", s), kit::kGap);
    statNames_[static_cast<std::size_t>(s)] =
        &AddLabel(row, "name", kStatNames[static_cast<std::size_t>(s)]->In(language));
    statNames_[static_cast<std::size_t>(s)]->SetGrow(1);
    tips_->Bind(row, tip::kStrength + s);
    // The stat under the pointer grows a little, to say which one the tooltip explains.
    ui::Label* name = statNames_[static_cast<std::size_t>(s)];
    row.onEnter = [name] { ShowStatsOnPress(*name); };
    row.onLeave = [name] { ShowStatsOnPressExit(*name); };
    statValues_[static_cast<std::size_t>(s)] =
        &AddLabel(row, "value", "0", kit::Title(kit::colour::kText, 28));
    plus_[static_cast<std::size_t>(s)] =
        &row.Add<kit::Button>("plus", "+", kit::ButtonKind::Main, [this, s] { IncreaseStatButton(s); });
  }
}

void CharacterCard::BuildFigure(ui::Node& middle) {
  // The six parts are drawn on one figure's frame, laid one over the other.
  auto& body = middle.Add<ui::Node>("body");
  body.SetMinSize({kBodySize.w, kBodySize.h});
  for (std::size_t i = 0; i < kBodyParts.size(); ++i) {
    body_[i] = &body.Add<ui::Image>(kBodyParts[i], fmt::format("body/{}", kBodyParts[i]), kBodySize);
    body_[i]->SetAnchor(ui::Anchor::Center);
  }
  // The parts overlap on one frame, so each hovers through a box of its own over its shape.
  for (std::size_t i = 0; i < kBodyPartAreas.size(); ++i) {
    const BodyPartArea& area = kBodyPartAreas[i];
    auto& spot = body.Add<ui::Node>(std::string(area.name) + "Tip");
    spot.SetMinSize(area.size);
    spot.SetAnchor(ui::Anchor::TopLeft, area.at);
    tips_->Bind(spot, area.tooltip);
    bodyTips_[i] = &spot;
  }
}

void CharacterCard::BuildGrowth(ui::Node& tab) {
  const Language language = game_->language();
  const auto growth = PairRow(tab);
  AddLabel(*growth[0], "moraleTitle", card_text::kMorale.In(language), kit::Body(kit::colour::kQuietText));
  auto& morale = growth[0]->Add<ui::Row>("moraleRow", kit::kGap);
  morale_ = &morale.Add<kit::Bar>("morale", kit::colour::kAccent, kMoraleBar);
  // The face rides along the bar to where the morale stands; the number sits beside it.
  moraleFace_ = &morale_->Add<ui::Image>("face", kMoraleFaces[1], ui::Size{kMoraleFace, kMoraleFace});
  moraleValue_ = &AddLabel(morale, "value", "0", kit::Body(kit::colour::kText));
  auto& xpTitle = growth[1]->Add<ui::Row>("", kit::kGap);
  AddLabel(xpTitle, "xpTitle", card_text::kExperience.In(language), kit::Body(kit::colour::kQuietText))
      .SetGrow(1);
  level_ = &AddLabel(xpTitle, "level", "", kit::Body(kit::colour::kText));
  auto& xp = growth[1]->Add<ui::Row>("xpRow", kit::kGap);
  xp_ = &xp.Add<kit::Bar>("xp", kit::colour::kPlayer, ui::Size{kHalfBar, 24});
  xp_->SetGrow(1);
}

void CharacterCard::BuildEquipment(ui::Node& tab) {
  const Language language = game_->language();
  AddLabel(tab, "title", card_text::kEquipment.In(language), kit::Title(kit::colour::kText, 26));
  equipment_ = std::make_unique<inventory::EquipmentSlots>(*game_, tab, [this] { Changed(); });
  auto& row = tab.Add<ui::Row>("damageRow", kit::kGap);
  AddLabel(row, "label", card_text::kDamage.In(language), kit::Body(kit::colour::kQuietText));
  damage_ = &AddLabel(row, "damage", "", kit::Title(kit::colour::kText, 28));
  tips_->Bind(row, tip::kDamage);
  auto& swap =
      tab.Add<kit::Button>("swap", card_text::kSwapWeapons.In(language), [this] { PressSwapWeapon(); });
  smallTips_->Bind(swap, small_tip::kSwapWeapon);
}

CharacterGroup* CharacterCard::Group() { return SelectedPlayerGroup(*game_); }

CharacterStats* CharacterCard::Member() {
  CharacterGroup* group = Group();
  return group ? group->MemberAt(game_->ui.currentSelectedCharacterIndex) : nullptr;
}

const CharacterGroup* CharacterCard::Group() const { return SelectedPlayerGroup(*game_); }

const CharacterStats* CharacterCard::Member() const {
  const CharacterGroup* group = Group();
  return group ? group->MemberAt(game_->ui.currentSelectedCharacterIndex) : nullptr;
}

void CharacterCard::RefreshCharacterStats() const {
  SetCharacterTabOpen();
  const CharacterStats* m = game_->ui.panels.characterCard ? Member() : nullptr;
  if (!m) {
    window_->SetVisible(false);
    KeepSizeWhileOpen();
    zVirus_->RefreshZVirusInfectPanel();
    return;
  }
  // The camp manager and the place panel fill the middle of the screen, where the card would lie
  // under them; it comes back when they close.
  window_->SetVisible(!game_->ui.panels.camp && !game_->ui.panels.location);
  KeepSizeWhileOpen();
  RefreshRowFlashes();
  RefreshInfo(*m);
  equipment_->Refresh();
  damage_->SetText(fmt::format("{}-{}", m->GetMinDamage(), m->GetMaxDamage()));
  perks_->Refresh();
  zVirus_->RefreshZVirusInfectPanel();
}

// The level-up box widens the card; spending the last point closes it. The card keeps the largest
// size it has had until it closes, so that it does not shrink from under the pointer and leave the
// next click to the map beneath.
void CharacterCard::KeepSizeWhileOpen() const {
  const bool open = window_->IsVisible();
  // A window of another size lays the card out afresh.
  const ui::Root* root = window_->GetRoot();
  const ui::Size canvas = root ? root->CanvasSize() : ui::Size{};
  ui::Size keep{};
  if (open && wasOpen_ && canvas == keptFor_) {
    const ui::Rect laid = window_->Bounds();
    keep = {std::max(keptSize_.w, laid.w), std::max(keptSize_.h, laid.h)};
  }
  wasOpen_ = open;
  keptFor_ = canvas;
  if (keep == keptSize_) return;
  keptSize_ = keep;
  window_->SetMinSize(keep);
}

// A flash starts only on a card that shows its rows; showing another member stops it.
void CharacterCard::RefreshRowFlashes() const {
  const InterfaceState& ui = game_->ui;
  if (ui.healthRowsFlashedAt != flashSeen_) {
    flashSeen_ = ui.healthRowsFlashedAt;
    const bool rowsShown = window_->IsShown() && info_->IsVisible();
    if (flashSeen_ >= 0) {
      healthFlash_.AnimationFadeIn(flashSeen_, rowsShown);
      if (ui.isHungerRowFlashing) hungerFlash_.AnimationFadeIn(flashSeen_, rowsShown);
    }
  }
  if (ui.currentSelectedCharacterIndex != ui.characterCurrentWithHealthEffect) {
    healthFlash_.StopAnimation();
    hungerFlash_.StopAnimation();
  }
  const double now = game_->clock.RealNow().count();
  const auto colour = [now](const kit::FlashingScript& flash) {
    return kit::Mix(kit::colour::kQuietText, kit::colour::kGood, flash.At(now).a);
  };
  healthTitle_->SetColor(colour(healthFlash_));
  hungerTitle_->SetColor(colour(hungerFlash_));
}

void CharacterCard::RefreshInfo(const CharacterStats& m) const {
  const Language language = game_->language();
  if (!name_->IsEditing()) name_->SetText(m.characterName);
  window_->Title().SetLiteral(m.characterName);
  const std::array<int, 5> values{m.GetStrength(), m.GetSpeed(), m.GetFocus(), m.GetEndurance(),
                                  m.GetIntelligence()};
  const std::array<int, 5> bonuses{m.bonusStrength, m.bonusSpeed, m.bonusFocus, m.bonusEndurance,
                                   m.bonusIntelligence};
  for (std::size_t s = 0; s < 5; ++s) {
    statValues_[s]->SetText(fmt::format("{}", values[s]));
    statValues_[s]->SetColor(bonuses[s] >= 1 ? kGold : kWhite);
    statNames_[s]->SetColor(kWhite);
    plus_[s]->SetVisible(CanIncreaseStat(m, static_cast<Attribute>(s)));
  }
  points_->SetVisible(m.unspentLevelPoint > 0);
  points_->SetText(
      fmt::format(fmt::runtime(card_text::kPointsLeft.In(language)), fmt::arg("n", m.unspentLevelPoint)));

  const int h = m.currentHealth, max = m.GetMaxHealth();
  health_->SetFill(max > 0 ? static_cast<float>(h) / static_cast<float>(max) : 0);
  health_->SetColor(h >= 1 && h <= 4 ? Rgb(73, 0, 0) : Rgb(12, 73, 0));
  health_->Reading().SetText(h <= 0 ? std::string(card_text::kDead.In(language))
                                    : fmt::format("{}/{}", h, max));

  const int g = m.hungryLevel;
  if (g <= kMaxHunger) {
    hunger_->SetFill(static_cast<float>(g) / kMaxHunger);
    const Text& word = g > 200   ? card_text::kNormal
                       : g > 100 ? card_text::kHungry
                       : g > 40  ? card_text::kVeryHungry
                                 : card_text::kStarving;
    hunger_->SetColor(g > 200 ? Rgb(11, 73, 0) : g > 40 ? Rgb(174, 135, 0) : Rgb(173, 30, 14));
    hunger_->Reading().SetText(word.In(language));
  }
  autoFeed_->SetLabel(m.hasAutoFeed ? "ON" : "OFF");

  const MoraleBand band = MoraleBandOf(m.morale);
  const float f = std::clamp(
      static_cast<float>(m.morale - kMinMorale) / static_cast<float>(kMaxMorale - kMinMorale), 0.0f, 1.0f);
  morale_->SetFill(f);
  morale_->SetColor(band.colour);
  moraleValue_->SetText(fmt::format("{}", m.morale));
  moraleFace_->SetPicture(kMoraleFaces[static_cast<std::size_t>(band.face)]);
  moraleFace_->SetTint(band.colour);
  moraleFace_->SetAnchor(ui::Anchor::Left, {f * kMoraleBar.w - kMoraleFace / 2, 0});

  const int needed = m.GetXPForNextLevel();
  xp_->SetFill(needed > 0 ? static_cast<float>(m.xp) / static_cast<float>(needed) : 0);
  xp_->Reading().SetText(fmt::format("{} / {}", m.xp, needed));
  level_->SetText(fmt::format(fmt::runtime(card_text::kLevel.In(language)), fmt::arg("n", m.currentLevel)));

  const std::array<int, 8> counts{
      m.totalZombieKills, m.totalSurvivorsKilled, m.totalDmgToBrute, m.totalDmgTaken,
      m.pillsUsed,        m.medkitUsed,           m.cansEaten,       m.farmedEaten};
  for (std::size_t i = 0; i < counts.size(); ++i) counterValues_[i]->SetText(fmt::format("{}", counts[i]));
  counters_->SetVisible(isMoreStatsShown_);
  takeAction_->SetVisible((m.IsCharacterInfected() && h >= 1) || m.importantEvent != 0);
  RefreshBody(m);
  if (m.isDog) {
    for (const std::size_t s : {std::size_t{2}, std::size_t{4}}) {
      statNames_[s]->SetColor(kDogGrey);
      statValues_[s]->SetColor(kDogGrey);
    }
  }
}

void CharacterCard::RefreshBody(const CharacterStats& m) const {
  const std::array<bool, 6> infected{m.infectedInTheHead,    m.infectedInTheTorso,
                                     m.infectedInTheLeftArm, m.infectedInTheRightArm,
                                     m.infectedInTheLeftLeg, m.infectedInTheRightLeg};
  for (std::size_t i = 0; i < body_.size(); ++i) {
    body_[i]->SetTint(infected[i] ? Color{1, 0, 0, 1} : Color{0.8f, 0.8f, 0.8f, 1});
    body_[i]->SetVisible(!m.isDog);
  }
  for (ui::Node* spot : bodyTips_) spot->SetVisible(!m.isDog);  // a dog shows no figure
  const std::array<std::pair<bool, bool>, 4> limbs{{{m.hasLeftArm, m.HasArmProsthetic()},
                                                    {m.hasRightArm, m.HasArmProsthetic()},
                                                    {m.hasLeftLeg, m.HasLegProsthetic()},
                                                    {m.hasRightLeg, m.HasLegProsthetic()}}};
  for (std::size_t i = 0; i < limbs.size(); ++i) {
    if (limbs[i].first) continue;
    body_[i + 2]->SetTint(limbs[i].second ? Color{0.4f, 0.4f, 0.4f, 1} : Color{0.875f, 0.875f, 0.875f, 0.1f});
  }
}

void CharacterCard::SetCharacterTabOpen() const {
  if (characterTabOpen_ < 0 || characterTabOpen_ > 2) return;
  tabs_->Select(characterTabOpen_);
  info_->SetVisible(characterTabOpen_ == 0);
  equipmentTab_->SetVisible(characterTabOpen_ == 1);
  skills_->SetVisible(characterTabOpen_ == 2);
}

void CharacterCard::PressSetCharacterTab(int value) {
  characterTabOpen_ = value;
  perks_->DropChoice();  // switching tabs drops a perk chosen and not accepted
  RefreshCharacterStats();
}

void CharacterCard::IncreaseStatButton(int stat) {
  game_->cues.Push(cue::Sound{std::string(sound::kClick)});
  if (CharacterStats* m = Member()) IncreaseStat(*m, static_cast<Attribute>(stat));
  Changed();
}

void CharacterCard::PressAutoFeed() {
  game_->cues.Push(cue::Sound{std::string(sound::kClick)});
  if (CharacterStats* m = Member()) m->hasAutoFeed = !m->hasAutoFeed;
  Changed();
}

void CharacterCard::PressSwapWeapon() {
  game_->cues.Push(cue::Sound{std::string(sound::kClick)});
  if (CharacterGroup* group = Group()) {
    SwapToTheAlternativeWeapon(*game_, *group, game_->ui.currentSelectedCharacterIndex);
  }
  Changed();
}

void CharacterCard::OnClick_DismissSurvivor() {
  if (::OnClick_DismissSurvivor(*game_)) Changed();
}

void CharacterCard::ShowMoreStatsOfCharacter() {
  game_->cues.Push(cue::Sound{std::string(sound::kClick)});
  isMoreStatsShown_ = !isMoreStatsShown_;
  RefreshCharacterStats();
}

void CharacterCard::PressRename(const std::string& typed) {
  if (CharacterStats* m = Member()) {
    RenameCharacter(*game_, *m, typed);
  } else {
    game_->ui.isNameEditing = false;
  }
  Changed();
}

void CharacterCard::Close() {
  OnClick_CloseCharacterCard(*game_);
  Changed();
}

void CharacterCard::Changed() {
  if (changed_) changed_();
  RefreshCharacterStats();
}

}  // namespace group
