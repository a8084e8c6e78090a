#include "screen/tutorial/tutorial_panel.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "rules/world/tutorial.h"
#include "screen/group/group_panel.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/kit/window.h"
#include "screen/tutorial/tutorial_covers.h"
#include "screen/tutorial/tutorial_tooltips.h"
#include "texts/language/localization.h"
#include "texts/tutorial/tutorial_texts.h"

namespace tutorial {
namespace {

// Until the inventory opens the boxes stand beside the basics and are wide, so that they stay
// short and clear of the buttons they point at; from then on they are narrow and under the
// basics, so that the card and the inventory at the top right stay clear of them on a small screen.
constexpr float kWideTextWidth = 560;
constexpr int kFirstNarrowBox = 7;
constexpr float kTopOfBoxes = 96;        // under the day counter
constexpr float kDayCounterWidth = 208;  // the skip button stands beside it

// What a box says and how it moves on; a box without a button waits for the player to act.
struct BoxWords {
  std::string_view heading;
  std::vector<std::string_view> texts;
  std::string_view button;
};

const std::array<BoxWords, kBoxCount> kBoxes{{
    {"", {"tutorial1"}, "continue"},
    {"tutorial2intro", {"tutorial2desc1", "tutorial2desc2"}, "continue"},
    {"tutorial3intro", {"tutorial3desc"}, ""},
    {"tutorial4intro", {"tutorial4desc1", "tutorial4desc2", "tutorial4desc3", "tutorial4desc4"}, "continue"},
    {"", {"tutorial5desc1", "tutorial5desc2", "tutorial4desc4"}, "continue"},
    {"", {"tutorial6desc1"}, ""},
    {"", {"tutorial7desc1"}, "continue"},
    {"", {"tutorial8desc1"}, ""},
    {"", {"tutorial9desc1"}, "continue"},
    {"", {"tutorial10desc1"}, ""},
    {"", {"tutorial11desc1"}, ""},
    {"", {"tutorial12desc1"}, ""},
    {"", {"tutorial13desc1"}, ""},
    {"tutorial14intro", {"tutorial14desc1", "tutorial14desc2"}, ""},
    {"", {"tutorial15desc1"}, "continue"},
    {"", {"tutorial16desc1"}, "tutorial16end"},
}};

constexpr int kFirstBox = 1;

}  // namespace

TutorialPanel::TutorialPanel(GameManager& game, const LocalizationManager& texts, ui::Node& interface)
    : game_(game), texts_(texts), interface_(interface) {
  rebuild_ = [this] { Build(); };
  Build();
}

TutorialPanel::~TutorialPanel() = default;

void TutorialPanel::Build() {
  layer_ = &interface_.Add<ui::Node>("tutorial");
  layer_->SetAnchor(ui::Anchor::Fill);
  covers_ = &layer_->Add<TutorialCovers>("covers", *game_, interface_);
  // The basics and the boxes beside or under them keep to the top left, clear of the map's middle
  // where the group stands, of the group panel below and of the inventory and the card.
  auto& top = layer_->Add<ui::Row>("", kit::kGap, ui::Cross::Start);
  top_ = &top;
  top.SetAnchor(ui::Anchor::TopLeft, {kit::kPad, kTopOfBoxes});
  auto& left = top.Add<ui::Column>("", kit::kGap, ui::Cross::Start);
  auto& beside = top.Add<ui::Column>("", kit::kGap, ui::Cross::Start);
  AddBasics(left);
  AddBox(*layer_, kFirstBox);
  for (int box = kFirstBox + 1; box <= kBoxCount; ++box) AddBox(box < kFirstNarrowBox ? beside : left, box);
  skip_ = &layer_->Add<kit::Button>("skip", texts_.GetLocalizedValue("skipTutorial"),
                                    [this] { PressSkipTutorialButton(*game_); });
  skip_->SetAnchor(ui::Anchor::TopLeft, {kit::kPad + kDayCounterWidth + kit::kGap, kit::kPad});
  tips_ = std::make_unique<TutorialTooltips>(*game_, texts_, *layer_);
  Refresh();
}

void TutorialPanel::AddBox(ui::Node& layer, int box) {
  const BoxWords& words = kBoxes[static_cast<std::size_t>(box - 1)];
  auto& window = layer.Add<kit::Window>("box" + std::to_string(box), "");
  window.SetHeaderShown(!words.heading.empty());
  if (!words.heading.empty()) window.SetTitle(texts_.GetLocalizedValue(words.heading));
  auto& body = window.Add<ui::Column>("texts", kit::kGap, ui::Cross::Start);
  const float width = box < kFirstNarrowBox ? kWideTextWidth : kTextWidth;
  for (std::size_t i = 0; i < words.texts.size(); ++i) {
    auto& text = body.Add<ui::Label>("text" + std::to_string(i), texts_.GetLocalizedValue(words.texts[i]),
                                     kit::Body());
    text.SetWrap(true);
    text.SetMaxWidth(width);
  }
  body.SetMinSize({width, 0});
  if (!words.button.empty() || box == kFirstBox) {
    auto& buttons = window.Add<ui::Row>("buttons", kit::kGap);
    if (box == kFirstBox) {
      buttons.Add<kit::Button>("skip", texts_.GetLocalizedValue("skipTutorial"),
                               [this] { PressSkipTutorial(*game_); });
    }
    buttons.Add<kit::Button>("continue", texts_.GetLocalizedValue(words.button), kit::ButtonKind::Main,
                             [this, box] { PressContinueTutorial(*game_, box - 1); });
  }
  if (box == kFirstBox) window.SetAnchor(ui::Anchor::Center);  // in the middle of the covered screen
  boxes_[static_cast<std::size_t>(box - 1)] = &window;
}

void TutorialPanel::AddBasics(ui::Node& layer) {
  auto& basics = layer.Add<ui::Column>("basics", kit::kGap, ui::Cross::Start);
  basics_ = &basics;
  basics.SetPadding(ui::Insets::All(kit::kPad));
  basics.SetMinSize({kTextWidth + 2 * kit::kPad, 0});
  basics.SetBackground({kit::colour::kPanel, kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
  basics.Add<ui::Label>("title", texts_.GetLocalizedValue("basicsList"), kit::Title());
  for (std::size_t i = 0; i < basicsEntries_.size(); ++i) {
    basicsEntries_[i] = &basics.Add<ui::Label>("entry" + std::to_string(i + 1), "", kit::Body());
  }
}

// The camp manager fills the middle of the screen from near its top. The basics and the boxes
// move beside it when there is room on one side, else under it when they fit above the heads-up
// buttons and the cards that its jobs are given with; else they step aside until it closes.
void TutorialPanel::KeepClearOfCampManager() const {
  ui::Vec2 at{kit::kPad, kTopOfBoxes};
  bool shown = true;
  const ui::Node* camp = game_->ui.panels.camp ? interface_.Find("camp") : nullptr;
  if (camp && camp->IsShown()) {
    const ui::Rect c = camp->Bounds();
    const ui::Rect screen = interface_.Bounds();
    // Laid out while shown: a hidden one measures nothing.
    if (top_->IsVisible()) topSize_ = top_->Measured();
    const ui::Size boxes = topSize_;
    const float right = screen.x + screen.w - (c.x + c.w);
    if (c.x - screen.x >= boxes.w + 2 * kit::kPad) {
      // room on the left, where they are
    } else if (right >= boxes.w + 2 * kit::kPad) {
      at.x = c.x + c.w - screen.x + kit::kPad;
    } else if (c.y + c.h + kit::kGap + boxes.h <= TopOfHudBelow()) {
      at.y = c.y + c.h - screen.y + kit::kGap;
    } else {
      shown = false;
    }
  }
  top_->SetAnchor(ui::Anchor::TopLeft, at);
  top_->SetVisible(shown);
  KeepTooltipsClear(camp && camp->IsShown() ? camp : nullptr);
}

float TutorialPanel::TopOfHudBelow() const {
  const ui::Rect screen = interface_.Bounds();
  float top = screen.y + screen.h - kit::kPad;
  const std::array<const ui::Node*, 2> below{interface_.Find("hud/hudButtons/groupButtons"),
                                             GroupPanelNode()};
  for (const ui::Node* node : below) {
    if (node && node->IsShown() && node->Bounds().h > 0) top = std::min(top, node->Bounds().y - kit::kGap);
  }
  return top;
}

const ui::Node* TutorialPanel::GroupPanelNode() const {
  ui::Node* hud = interface_.Find("hud");
  return hud ? hud->Find("group") : nullptr;
}

const ui::Node* TutorialPanel::PlacePanel() const {
  const ui::Node* place = game_->ui.panels.location ? interface_.Find("location") : nullptr;
  return place && place->IsShown() ? place : nullptr;
}

// The one-time tooltips stand above the console, whose newest line stays readable. They rise
// above the group panel where it reaches
// under them. Where they would lie on the camp manager or the place panel they drop below it, over
// the next-turn control if need be (the Space key also ends the turn), their texts wider to fit
// there, or narrower to stand beside it.
void TutorialPanel::KeepTooltipsClear(const ui::Node* camp) const {
  ui::Node& tips = tips_->Layer();
  const ui::Rect screen = interface_.Bounds();
  const ui::Node* panel = camp ? camp : PlacePanel();
  ui::Root* root = interface_.GetRoot();
  const auto* group = dynamic_cast<const GroupPanel*>(GroupPanelNode());
  const ui::Node* console = interface_.Find("console");
  const float overConsole = console && console->IsShown() && console->Bounds().h > 0
                                ? screen.y + screen.h - console->Bounds().y + kit::kGap
                                : kTooltipsBottom;
  // Where the tooltips stand with their texts this wide, and whether they keep clear of the panel.
  const auto place = [&](float width, float& bottom) {
    tips_->SetTextWidth(width);
    const ui::Size size = root && panel ? tips.Measure(root->Measurer(), screen.w) : tips.Measured();
    const auto at = [&](float b) {
      return ui::Rect{screen.x + screen.w - kit::kPad - size.w, screen.y + screen.h - b - size.h, size.w,
                      size.h};
    };
    // A console opened to its full height leaves no room above it: then over it.
    const bool fitsAbove = overConsole + size.h <= screen.h - kit::kPad;
    bottom = fitsAbove ? std::max(kTooltipsBottom, overConsole) : kTooltipsBottom;
    if (group) bottom += group->RiseToClear(at(bottom));
    if (!panel || !at(bottom).Overlaps(panel->Bounds())) return true;
    const float panelBottom = panel->Bounds().y + panel->Bounds().h;
    bottom = std::max(kit::kPad, screen.y + screen.h - (panelBottom + kit::kGap) - size.h);
    return !at(bottom).Overlaps(panel->Bounds());
  };
  float bottom = kTooltipsBottom;
  bool clear = false;
  for (const float width : kTooltipTextWidths) {
    if ((clear = place(width, bottom))) break;
  }
  if (!clear) place(kTooltipTextWidths[0], bottom);
  tips.SetAnchor(ui::Anchor::BottomRight, {-kit::kPad, -bottom});
}

void TutorialPanel::Refresh() const {
  // The boxes, covers and tooltips lie over what they cover and explain, some of which is made
  // later (the place panels the first time they open): then the layer is made again on top. The
  // intro's curtain stays over it until it lifts.
  if (interface_.Children().back().get() != layer_ && !game_->ui.isIntroCurtainShown) {
    interface_.Remove(*layer_);
    rebuild_();
    return;
  }
  // The pause panel and the ending cover the game, and the tutorial with it.
  const OpenPanels& panels = game_->ui.panels;
  layer_->SetVisible(!panels.ending && !panels.options && !panels.quitConfirmation);
  tips_->Refresh();
  KeepClearOfCampManager();
  const TutorialState& t = game_->ui.tutorial;
  for (int box = kFirstBox; box <= kBoxCount; ++box)
    boxes_[static_cast<std::size_t>(box - 1)]->SetVisible(t.boxShown == box);
  skip_->SetVisible(t.isSkipButtonShown);
  // The attack preview shows at the left, under the boxes that stand below the basics: while it
  // shows, the basics step aside and the box rises clear of it.
  const bool narrowBox = t.boxShown >= kFirstNarrowBox && t.boxShown <= kBoxCount;
  const bool previewBelow = narrowBox && game_->ui.attackPreview.isShown;
  basics_->SetVisible(t.isBasicsPanelShown && t.basicsEntriesShown > 0 && !previewBelow);
  const Language language = game_->language();
  for (std::size_t i = 0; i < basicsEntries_.size(); ++i) {
    const bool learned = static_cast<int>(i) < t.basicsEntriesShown;
    basicsEntries_[i]->SetVisible(learned);
    if (learned)
      basicsEntries_[i]->SetText(std::string("<color=#7fae3f>✓</color> ") +
                                 std::string(kTutorialBasics[i].In(language)));
  }
  covers_->SetVisible(t.isBlockShown || t.isBlockButtonsShown || t.isBlockButtonsButInventoryShown ||
                      t.isActionsButtonsPointerShown || t.isActionPointsShown || t.isAttackPowerShown ||
                      t.isCharPortraitPointerShown || t.isCharacterListPointerShown ||
                      t.isSelectActionsButtonShown || t.isNextTurnSelectPointerShown);
}

}  // namespace tutorial
