/*
 * A window with four tabbed pages is built once, hidden, and filled from the model when a page is
 * opened. PressExtraInfoButton is the way in: it sets the panel flags, shows the window and hands
 * over to the refresh method of the chosen page, which calls ShowPage to hide the other three. The
 * text of the survival book is fixed at construction, while gang and place rows are added as
 * needed and reused. The window's visibility follows the flag ui.panels.information, and Refresh
 * closes the window when other code clears it.
 */
#include "screen/hud/information_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/hex/hex_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/gang_standing.h"
#include "rules/events/quests.h"
#include "rules/locations/exploring.h"
#include "screen/diplomacy/gang_pictures.h"
#include "screen/hud/place_pictures.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/kit/tab_strip.h"
#include "screen/kit/window.h"
#include "screen/tooltips/small_tooltips.h"
#include "texts/camp/location_texts.h"
#include "texts/language/localization.h"
#include "texts/quests/quest_texts.h"
#include "texts/tooltips/small_tooltips.h"

namespace {

constexpr float kPageWidth = 1040;
constexpr float kPageHeight = 560;
constexpr float kBarHalf = 50;  // the reputation bar runs from -50 to +50
// Indexed by page number, so the order must match the Page enum and the order in which the tabs
// are added.
constexpr int kTabTips[4] = {small_tip::kObjectives, small_tip::kGroupsAndPlaces, small_tip::kSurvivalBook,
                             small_tip::kSessionInformation};
constexpr std::string_view kTickPicture = "buttons/confirm";

// The texts of each page of the survival book, first to last.
constexpr std::array<int, InformationPanel::kRuleCount> kRuleTexts{2, 2, 2, 2, 2, 2, 2, 4,
                                                                   3, 2, 2, 2, 1, 2, 2, 1};
// The rule number here counts from one, as the text keys do, so 4 means the entry at index 3.
constexpr int kStatRule = 4, kStatLines = 5;

// The index is the quest number: 0 for the military rescue, 1 for the civilian one.
constexpr std::array<std::string_view, 2> kQuestPictures{"scenes/quest_military_rescue",
                                                         "scenes/quest_civilian_rescue"};

// A town is named by its level, held to 0 to 2, so a level of 5 takes the third name. Another kind
// uses its own name, and a value outside the table falls back to the first entry; a negative one
// becomes a huge unsigned number and takes the same path.
std::string PlaceName(const Location& place, Language language) {
  const auto kind = static_cast<std::size_t>(place.typeOfLocation);
  if (place.typeOfLocation == LocationKind::Town) {
    return std::string(
        kTownNames[static_cast<std::size_t>(std::clamp(place.encampmentLevel, 0, 2))].In(language));
  }
  return std::string(kLocationKindNames[kind < kLocationKindNames.size() ? kind : 0].In(language));
}

engine::Color StanceColor(Stance stance) {
  const StanceColour c = StanceLabelColour(stance);
  return {c.r, c.g, c.b, 1};
}

// A chosen entry keeps its face and gains the accent edge and text, as a chosen tab does.
ui::ButtonStyle EntryStyle(bool chosen) {
  ui::ButtonStyle style = kit::ButtonStyleFor(kit::ButtonKind::Normal);
  if (chosen) {
    // Both states get the accent edge, otherwise it would vanish while the pointer is over the
    // chosen entry.
    style.skin.normal.border = style.skin.hover.border = kit::colour::kAccent;
    style.text.color = kit::colour::kAccent;
  }
  return style;
}

// Wrapping needs a width to break at, so the two are set together here.
ui::Label& Body(ui::Node& parent, std::string_view name, std::string_view text, float width) {
  auto& label = parent.Add<ui::Label>(name, text, kit::Body());
  label.SetWrap(true);
  label.SetMaxWidth(width);
  return label;
}

}  // namespace

// Defined where SmallTooltips is complete, as the unique_ptr member requires.
InformationPanel::~InformationPanel() = default;

// The panel is not a node itself: it adds its window to the parent and keeps plain pointers into
// that tree. The callbacks capture this, so the panel must stay at one address and outlive any
// press on the window.
InformationPanel::InformationPanel(GameManager& game, const LocalizationManager& texts, ui::Node& parent)
    : game_(game), texts_(texts), small_(std::make_unique<tooltips::SmallTooltips>(game)) {
  window_ = &parent.Add<kit::Window>("information", "", [this] { CloseExtraInfoPanel(); });
  window_->SetAnchor(ui::Anchor::Center);
  tabs_ = &window_->Add<kit::TabStrip>("tabs", [this](int page) { PressExtraInfoButton(page); });
  const std::array<std::string_view, 4> names{"objectives", "groups", "book", "session"};
  for (int i = 0; i < 4; ++i) {
    // Keys count from one while pages count from zero: page 0 takes "extratitle1", page 3
    // "extratitle4".
    auto& tab = tabs_->AddTab(names[static_cast<std::size_t>(i)],
                              texts_.GetLocalizedValue(fmt::format("extratitle{}", i + 1)));
    small_->Bind(tab, kTabTips[i]);
  }
  BuildObjectives();
  BuildGroupsAndPlaces();
  BuildSurvivalBook();
  BuildSession();
  // Stays hidden until PressExtraInfoButton opens it.
  window_->SetVisible(false);
}

void InformationPanel::BuildObjectives() {
  const Language language = game_->language();
  auto& page = window_->Add<ui::Row>("objectivesPage", kit::kPad, ui::Cross::Start);
  pages_[kObjectives] = &page;
  page.SetMinSize({kPageWidth, kPageHeight});
  auto& list = page.Add<ui::Column>("quests", kit::kGap, ui::Cross::Stretch);
  for (int q = 0; q < 2; ++q) {
    auto& entry =
        list.Add<kit::Button>(fmt::format("quest{}", q), quest_text::kQuestNames[q].In(language), [this, q] {
          // The click belongs to the press and not to SelectedQuest, which also runs when the page
          // opens and would then sound twice.
          Click();
          SelectedQuest(q);
        });
    entry.SetIcon(kQuestPictures[static_cast<std::size_t>(q)], {64, 64});
    entry.SetMinSize({300, 80});
    questEntries_[static_cast<std::size_t>(q)] = &entry;
    auto& done = entry.Add<ui::Image>("done", kTickPicture, ui::Size{32, 32});
    done.SetAnchor(ui::Anchor::TopRight, {-4, 4});
    questDone_[static_cast<std::size_t>(q)] = &done;
  }
  auto& details = page.Add<ui::Column>("details", kit::kGap, ui::Cross::Start);
  details_ = &details;
  details.SetGrow(1);
  auto& head = details.Add<ui::Row>("head", kit::kPad);
  questPicture_ = &head.Add<ui::Image>("picture", "", ui::Size{120, 90});
  questName_ = &head.Add<ui::Label>("name", "", kit::Title(kit::colour::kAccent, kit::kTitleText));
  questDescription_ = &Body(details, "description", "", 680);
  // Both quests share these rows; SelectedQuest fills them and hides those the quest does not
  // show.
  for (int k = 0; k < kObjectiveRows; ++k) {
    auto& row = details.Add<ui::Row>(fmt::format("objective{}", k), kit::kGap, ui::Cross::Start);
    ObjectiveLine& line = objectives_[static_cast<std::size_t>(k)];
    line.row = &row;
    line.tick = &row.Add<ui::Image>("tick", kTickPicture, ui::Size{28, 28});
    line.text = &Body(row, "text", "", 640);
  }
}

// Builds two empty scrolling lists side by side, gangs on the left and places on the right. Their
// rows come later from GangRowAt and PlaceRowAt.
void InformationPanel::BuildGroupsAndPlaces() {
  auto& page = window_->Add<ui::Row>("groupsPage", kit::kPad, ui::Cross::Start);
  pages_[kGroupsAndPlaces] = &page;
  page.SetMinSize({kPageWidth, kPageHeight});
  auto& gangs = page.Add<ui::ScrollView>("gangs", ui::Size{500, kPageHeight});
  gangList_ = &gangs.Content().Add<ui::Column>("list", kit::kGap, ui::Cross::Stretch);
  auto& places = page.Add<ui::ScrollView>("places", ui::Size{500, kPageHeight});
  placeList_ = &places.Content().Add<ui::Column>("list", kit::kGap, ui::Cross::Stretch);
}

void InformationPanel::BuildSurvivalBook() {
  auto& page = window_->Add<ui::Row>("bookPage", kit::kPad, ui::Cross::Start);
  pages_[kSurvivalBook] = &page;
  page.SetMinSize({kPageWidth, kPageHeight});
  auto& titles = page.Add<ui::ScrollView>("titles", ui::Size{330, kPageHeight});
  auto& list = titles.Content().Add<ui::Column>("list", kit::kGap / 2, ui::Cross::Stretch);
  auto& pages = page.Add<ui::ScrollView>("rules", ui::Size{690, kPageHeight});
  auto& content = pages.Content().Add<ui::Column>("pages", 0.0f, ui::Cross::Start);
  // One index ties a title button to its page. For r = 3 the key is "rule4", followed by
  // "rule4desc1" and "rule4desc2", and then, as this is the rule with statistics, "rule4stat1" to
  // "rule4stat5".
  for (int r = 0; r < kRuleCount; ++r) {
    const std::string key = fmt::format("rule{}", r + 1);
    auto& title =
        list.Add<kit::Button>(key, texts_.GetLocalizedValue(key), [this, r] { PressSurvivalBookRule(r); });
    title.GetLabel().SetWrap(true);
    title.GetLabel().SetMaxWidth(290);
    ruleTitles_[static_cast<std::size_t>(r)] = &title;
    auto& rule = content.Add<ui::Column>(key, kit::kPad, ui::Cross::Start);
    rulePages_[static_cast<std::size_t>(r)] = &rule;
    rule.Add<ui::Label>("title", texts_.GetLocalizedValue(key),
                        kit::Title(kit::colour::kAccent, kit::kTitleText));
    // The count comes from kRuleTexts, so a paragraph added to the texts shows only once its
    // rule's count is raised too.
    for (int d = 1; d <= kRuleTexts[static_cast<std::size_t>(r)]; ++d) {
      const std::string text = fmt::format("rule{}desc{}", r + 1, d);
      Body(rule, text, texts_.GetLocalizedValue(text), 650);
    }
    if (r + 1 == kStatRule) {
      for (int s = 1; s <= kStatLines; ++s) {
        const std::string text = fmt::format("rule{}stat{}", r + 1, s);
        Body(rule, text, texts_.GetLocalizedValue(text), 650);
      }
    }
    // No rule is open at first; pressing a title reveals its page.
    rule.SetVisible(false);
  }
}

void InformationPanel::BuildSession() {
  auto& page = window_->Add<ui::Grid>("sessionPage", 2, kit::kPad);
  pages_[kSession] = &page;
  page.SetMinSize({kPageWidth, kPageHeight});
  // The position in this list is the index into sessionValues_, which RefreshSessionInformation
  // relies on; reordering the keys means reordering the values there. With two grid columns, label
  // and value must be added in turn.
  const std::array<std::string_view, 7> keys{"Difficulty", "forceCamp",    "npcCamps",      "npcRespawn",
                                             "planeDrop",  "itemQuantity", "zombieQuantity"};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    auto& label = page.Add<ui::Label>(fmt::format("{}Label", keys[i]), texts_.GetLocalizedValue(keys[i]),
                                      kit::Body(kit::colour::kQuietText));
    label.SetMinSize({420, 0});
    sessionValues_[i] = &page.Add<ui::Label>(keys[i], "", kit::Title(kit::colour::kText, 28));
  }
}

// Queues the sound as a cue on the game instead of playing it here.
void InformationPanel::Click() { game_->cues.Push(cue::Sound{std::string(sound::kClick)}); }

// Selects the tab and leaves exactly one page visible, given a page from 0 to 3.
void InformationPanel::ShowPage(int page) {
  tabs_->Select(page);
  for (int p = 0; p < 4; ++p) pages_[static_cast<std::size_t>(p)]->SetVisible(p == page);
}

// Opens the panel and also serves as the tab press, so changing tabs runs through the same steps
// with the window already open.
void InformationPanel::PressExtraInfoButton(int infoToShow) {
  Click();
  // The book stands in the middle of the screen, where the character card and the inventory would
  // lie under it: they close, and opening either closes the book.
  game_->ui.panels.characterCard = false;
  game_->ui.panels.groupInventory = false;
  game_->ui.panels.information = true;
  window_->SetVisible(true);
  game_->ui.questButtonFlashedAt = -1;  // the news has been seen
  // An unknown page number still opens the window and ends the flash, but leaves the title and
  // pages as they were. The check also guards the page lookups that follow.
  if (infoToShow < 0 || infoToShow > 3) return;
  window_->SetTitle(texts_.GetLocalizedValue(fmt::format("extratitle{}", infoToShow + 1)));
  switch (infoToShow) {
    case kObjectives:
      // This must come before SelectedQuest, because it hides the details that SelectedQuest shows
      // again. A selection of -1 means no quest was chosen, and the details stay hidden.
      RefreshObjectivesHolder();
      if (game_->quests.mainQuestSelected != -1) SelectedQuest(game_->quests.mainQuestSelected);
      break;
    case kGroupsAndPlaces: RefreshGroupsLocationsHolder(); break;
    case kSurvivalBook: RefreshSurvivalBook(); break;
    case kSession: RefreshSessionInformation(); break;
  }
}

void InformationPanel::CloseExtraInfoPanel() {
  Click();
  game_->ui.panels.information = false;
  window_->SetVisible(false);
}

// Works in one direction: a cleared flag hides the window, but a set flag does not open it, since
// opening also has to fill a page.
void InformationPanel::Refresh() const {
  if (!game_->ui.panels.information && window_->IsVisible()) window_->SetVisible(false);
}

void InformationPanel::RefreshObjectivesHolder() {
  ShowPage(kObjectives);
  details_->SetVisible(false);
  for (int q = 0; q < 2; ++q) {
    questDone_[static_cast<std::size_t>(q)]->SetVisible(IsQuestDone(*game_, q));
    questEntries_[static_cast<std::size_t>(q)]->SetLabel(quest_text::kQuestNames[q].In(game_->language()));
  }
}

// The leading :: below reaches the free rule function; without it the member of the same name
// would be found instead. The rule records the choice before the details are drawn.
void InformationPanel::SelectedQuest(int quest) {
  ::SelectedQuest(*game_, quest);
  details_->SetVisible(true);
  // Rows are cleared before the range check, so a number other than 0 or 1 leaves no objective
  // showing and never reaches the two-entry tables.
  for (ObjectiveLine& line : objectives_) line.row->SetVisible(false);
  if (quest != 0 && quest != 1) return;
  const Language language = game_->language();
  const auto q = static_cast<std::size_t>(quest);
  for (std::size_t i = 0; i < 2; ++i) {
    questEntries_[i]->SetStyle(EntryStyle(i == q));
  }
  questPicture_->SetPicture(kQuestPictures[q]);
  questName_->SetText(quest_text::kQuestNames[q].In(language));
  questDescription_->SetText(quest_text::kQuestDescriptions[q].In(language));
  const auto& texts = quest == 0 ? quest_text::kMilitaryObjectives : quest_text::kCivilianObjectives;
  const QuestObjectives rows = GetQuestObjectives(*game_, quest);
  for (std::size_t k = 0; k < objectives_.size(); ++k) {
    ObjectiveLine& line = objectives_[k];
    line.row->SetVisible(rows.shown[k]);
    // An open objective gets a fully transparent tick instead of a hidden one, so the image stays
    // in the row and the texts line up.
    line.tick->SetTint(rows.ticked[k] ? engine::Color{} : engine::Color{1, 1, 1, 0});
    line.text->SetText(texts[k].In(language));
    line.text->SetColor(rows.ticked[k] ? kit::colour::kQuietText : kit::colour::kText);
  }
}

// Adds rows until index k exists: with two rows and k = 3 it makes rows 2 and 3. The reference
// holds only until the next call that adds a row, because the vector may then move its elements.
// For the same reason the press handler captures the index and looks the row up afresh.
InformationPanel::GangRow& InformationPanel::GangRowAt(std::size_t k) {
  while (gangs_.size() <= k) {
    const std::size_t i = gangs_.size();
    GangRow r;
    auto& row = gangList_->Add<ui::Button>(fmt::format("gang{}", i), "", [this, i] {
      // The camera goes to the gang's home, where a place stands on it.
      const GangRow& at = gangs_[i];
      auto& groups = game_->world.listOfCharacterGroups;
      // The index is -1 until the row is filled, and the list of groups may have changed since
      // then.
      if (at.groupIndex < 0 || at.groupIndex >= static_cast<int>(groups.size())) return;
      const engine::HexPoint home = groups[static_cast<std::size_t>(at.groupIndex)].currentHomePoint;
      for (const Location& place : game_->world.listOfLocations) {
        if (place.myHexPoint == home) game_->cues.Push(cue::FocusCamera{home, cue::kLookAtRaise});
      }
    });
    row.SetMinSize({480, 72});
    auto& line = row.Add<ui::Row>("line", kit::kPad);
    // The contents lie over the button and would otherwise take the pointer from it.
    line.SetBlocksPointer(false);
    line.SetAnchor(ui::Anchor::Fill);
    r.row = &row;
    r.flag = &line.Add<ui::Image>("flag", "", ui::Size{56, 56});
    auto& text = line.Add<ui::Column>("text", kit::kGap / 2, ui::Cross::Start);
    text.SetGrow(1);  // the stance chips line up on the right, clear of a long name
    r.name = &text.Add<ui::Label>("name", "", kit::Title(kit::colour::kText, 26));
    auto& bar = text.Add<ui::Node>("reputation");
    // Two units for each reputation point: 100 points make a bar 200 wide.
    bar.SetMinSize({2 * kBarHalf * 2, 10});
    bar.SetBackground({kit::colour::kBorder, std::nullopt, 0, 4});
    r.marker = &bar.Add<ui::Node>("marker");
    r.marker->SetMinSize({6, 18});
    r.marker->SetBackground({kit::colour::kAccent, kit::colour::kInk, 1, 2});
    auto& chip = line.Add<ui::Row>("stanceChip", 0.0f);
    chip.SetBackground({kit::colour::kText, std::nullopt, 0, kit::kRadius});
    chip.SetPadding(ui::Insets::Symmetric(kit::kGap, 2));
    r.stance = &chip.Add<ui::Label>("stance", "", kit::Title(kit::colour::kInk, 24));
    gangs_.push_back(r);
  }
  return gangs_[k];
}

// Grows and reuses rows as GangRowAt does, with the same limit on how long the reference holds. A
// press reads the cell last stored in the row.
InformationPanel::PlaceRow& InformationPanel::PlaceRowAt(std::size_t j) {
  while (places_.size() <= j) {
    const std::size_t i = places_.size();
    PlaceRow r;
    auto& row = placeList_->Add<ui::Button>(fmt::format("place{}", i), "", [this, i] {
      const int cell = places_[i].cell;
      // Covers both the initial -1 and a cell beyond the grid, so PointAt gets a valid index.
      if (cell >= 0 && cell < game_->world.grid.Count())
        game_->cues.Push(cue::FocusCamera{game_->world.grid.PointAt(cell), cue::kLookAtRaise});
    });
    row.SetMinSize({480, 64});
    auto& line = row.Add<ui::Row>("line", kit::kGap);
    line.SetBlocksPointer(false);
    r.row = &row;
    r.icon = &line.Add<ui::Image>("icon", "", ui::Size{48, 48});
    r.name = &line.Add<ui::Label>("name", "", kit::Title(kit::colour::kText, 26));
    r.name->SetMinSize({220, 0});
    r.explored = &line.Add<ui::Label>("explored", "", kit::Body(kit::colour::kQuietText));
    places_.push_back(r);
  }
  return places_[j];
}

void InformationPanel::RefreshGroupsLocationsHolder() {
  ShowPage(kGroupsAndPlaces);
  MapGenerator& world = game_->world;
  const Language language = game_->language();
  // Rows are kept between openings, so those left over from a longer list must be hidden first.
  for (GangRow& r : gangs_) r.row->SetVisible(false);
  std::size_t k = 0;
  int index = 0;
  for (const CharacterGroup& g : world.listOfCharacterGroups) {
    // The counter advances before the filter, so it is the position among all groups, which the
    // press handler needs, and not the position among gangs.
    const int at = index++;
    if (!g.isCharacterGroupActive || !g.IsGang()) continue;
    GangRow& r = GangRowAt(k++);
    r.groupIndex = at;
    r.flag->SetPicture(GangFlagPicture(g.numberOfZombies));
    r.name->SetText(GangNameOf(g.numberOfZombies));
    const int reputation = std::clamp(g.currentReputation, 0, 100);
    // The bar position is moved from -50..50 to 0..200, less half the marker's width of 6. A
    // position of 0 gives 97, which centres the marker on 100; the ends give -3 and 197.
    r.marker->SetAnchor(ui::Anchor::Left, {(ReputationMarkerX(reputation) + kBarHalf) * 2 - 3, 0});
    const Stance stance = StanceOfReputation(g.currentReputation);
    r.stance->SetText(GetNPCSurvivorStance(*game_, stance));
    r.stance->SetColor(StanceColor(stance));
    const WalkableNodeCell* home = world.Cell(g.currentHomePoint);
    // A gang whose home lies on a covered cell, or on no cell, keeps its filled row but hidden, so
    // the player does not learn of it here.
    r.row->SetVisible(home && home->isUncovered);
  }
  for (PlaceRow& r : places_) r.row->SetVisible(false);
  // The pointers refer into the world's own list and serve only within this method, which does not
  // alter that list.
  std::vector<Location*> listed;
  // The player's camp goes first, wherever it stands in the world's list, and the search stops at
  // the first one. Gang camps are left out below, since the gangs have their own list.
  for (Location& place : world.listOfLocations) {
    if (place.typeOfLocation == LocationKind::PlayerCamp) {
      listed.push_back(&place);
      break;
    }
  }
  for (Location& place : world.listOfLocations) {
    if (place.typeOfLocation != LocationKind::PlayerCamp && place.typeOfLocation != LocationKind::GangCamp)
      listed.push_back(&place);
  }
  for (std::size_t j = 0; j < listed.size(); ++j) {
    Location& place = *listed[j];
    PlaceRow& r = PlaceRowAt(j);
    r.icon->SetPicture(PlaceKindPicture(place.typeOfLocation));
    // The camp's name is what the player typed, shown as typed.
    if (place.typeOfLocation == LocationKind::PlayerCamp && !place.campName.empty()) {
      r.name->SetLiteral(place.campName);
    } else {
      r.name->SetText(PlaceName(place, language));
    }
    const bool camp = place.typeOfLocation == LocationKind::PlayerCamp;
    const std::string share = fmt::format("{:.1f}", GetPercentageOfExploredLocation(place));
    // The pattern depends on the language, so fmt cannot check it while compiling and needs
    // runtime(). It must hold the field "n", filled with one decimal, as 37.46 becomes "37.5". The
    // camp shows no share.
    r.explored->SetText(camp ? "" : fmt::format(fmt::runtime(kExplored.In(language)), fmt::arg("n", share)));
    r.cell = world.grid.IndexOf(place.myHexPoint);
    const WalkableNodeCell* cell = world.Cell(place.myHexPoint);
    r.row->SetVisible(cell && cell->isUncovered);
  }
}

void InformationPanel::RefreshSurvivalBook() {
  ShowPage(kSurvivalBook);
  // Brings back the rule read last; -1 means none has been opened yet.
  if (currentRuleOpen_ != -1) RefreshWithRuleNumber(currentRuleOpen_);
}

void InformationPanel::PressSurvivalBookRule(int ruleNumber) {
  Click();
  // Remembered so that the same rule is open when the player returns to this page.
  currentRuleOpen_ = ruleNumber;
  RefreshWithRuleNumber(ruleNumber);
}

// Restyles all titles and pages in one pass, which closes the previous rule without having to know
// which it was.
void InformationPanel::RefreshWithRuleNumber(int ruleNumber) {
  for (int r = 0; r < kRuleCount; ++r) {
    const bool open = r == ruleNumber;
    ruleTitles_[static_cast<std::size_t>(r)]->SetStyle(EntryStyle(open));
    rulePages_[static_cast<std::size_t>(r)]->SetVisible(open);
  }
}

void InformationPanel::RefreshSessionInformation() {
  ShowPage(kSession);
  const Settings& s = game_->settings;
  // Turns a setting of 0, 1 or 2 into its localized word; an item quantity of 2 reads "abundant".
  // A value outside that range leaves the label unchanged.
  const auto keyed = [this](ui::Label& label, int value, std::array<std::string_view, 3> keys) {
    if (value >= 0 && value < 3)
      label.SetText(texts_.GetLocalizedValue(keys[static_cast<std::size_t>(value)]));
  };
  const auto onOff = [](ui::Label& label, bool on) { label.SetText(on ? "ON" : "OFF"); };
  // The indices follow the key list in BuildSession. The word lists differ by setting: 0 is "rare"
  // for items but "standard" for zombies.
  keyed(*sessionValues_[0], s.gameDifficulty, {"easy", "normal", "hard"});
  onOff(*sessionValues_[1], s.forcePlayerSetEncampment);
  sessionValues_[2]->SetText(std::to_string(s.npcSurvivorEncampments));
  onOff(*sessionValues_[3], s.npcRespawn);
  onOff(*sessionValues_[4], s.planeDrops);
  keyed(*sessionValues_[5], s.itemQuantity, {"rare", "standard", "abundant"});
  keyed(*sessionValues_[6], s.zombieQuantity, {"standard", "high", "apocalyptic"});
}
