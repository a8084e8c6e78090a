/*
 * Draws the two main quests as a clickable list beside the details of the selected one. The
 * selection lives in the game's quest state, not here: a click passes the quest's index to the
 * rules, and the next Refresh reads the selection back to mark the entry and fill the details.
 * Names, texts, pictures and progress are all looked up by that same index, 0 or 1.
 */
#include "screen/events/objectives_view.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "model/game_manager.h"
#include "rules/events/quests.h"
#include "screen/kit/palette.h"
#include "texts/quests/quest_texts.h"

namespace events {

Tick::Tick() { SetMinSize({kSide, kSide}); }

void Tick::DrawContent(engine::Painter& painter) {
  // The mark is placed by fractions of the box, so it scales with it. For a 24 by 24 box at the
  // origin it runs from (4.8, 13.2) down to (10.08, 18.72) and up to (19.68, 5.76).
  const engine::Rect r = Bounds();
  painter.StrokeRect(r, kit::colour::kBorder, kit::kBorderWidth, kit::kRadius);
  if (!ticked_) return;
  const engine::Color c = kit::colour::kGood;
  painter.Line({r.x + r.w * 0.2f, r.y + r.h * 0.55f}, {r.x + r.w * 0.42f, r.y + r.h * 0.78f}, c, 4);
  painter.Line({r.x + r.w * 0.42f, r.y + r.h * 0.78f}, {r.x + r.w * 0.82f, r.y + r.h * 0.24f}, c, 4);
}

namespace {

constexpr int kMilitaryQuest = 0;
constexpr float kListWidth = 300;
constexpr float kDetailsWidth = 560;
constexpr ui::Size kEntryPicture{96, 64};
constexpr ui::Size kQuestPicture{240, 160};

const char* QuestPicture(int quest) {
  // Every index but 0 gets the civilian picture, so callers must pass a real quest.
  return quest == kMilitaryQuest ? "scenes/quest_military_rescue" : "scenes/quest_civilian_rescue";
}

const Text& ObjectiveText(int quest, int row) {
  const auto& rows =
      quest == kMilitaryQuest ? quest_text::kMilitaryObjectives : quest_text::kCivilianObjectives;
  // The row is not checked: both text tables need an entry for each of the kObjectiveRows rows,
  // since Refresh asks for the text of hidden rows too.
  return rows[static_cast<std::size_t>(row)];
}

}  // namespace

ObjectivesView::ObjectivesView(GameManager& game) : ui::Row(kit::kPad, ui::Cross::Start), game_(game) {
  auto& list = Add<ui::Column>("quests", kit::kGap, ui::Cross::Start);
  list.SetMinSize({kListWidth, 0});
  for (int q = 0; q < 2; ++q) {
    Entry& entry = entries_[static_cast<std::size_t>(q)];
    auto& box = list.Add<ui::Row>("quest" + std::to_string(q), kit::kGap, ui::Cross::Center);
    box.SetPadding(ui::Insets::All(kit::kGap));
    box.SetMinSize({kListWidth, 0});
    // The whole box is the button, and any pointer button selects; the index is captured by value
    // because the loop variable is gone by then.
    box.onClick = [this, q](engine::PointerButton) { PressQuest(q); };
    box.Add<ui::Image>("picture", QuestPicture(q), kEntryPicture);
    entry.box = &box;
    entry.name = &box.Add<ui::Label>("name", "", kit::Body());
    entry.done = &box.Add<Tick>("done");
  }
  auto& details = Add<ui::Column>("details", kit::kGap, ui::Cross::Start);
  details_ = &details;
  details.SetMinSize({kDetailsWidth, 0});
  auto& head = details.Add<ui::Row>("head", kit::kPad, ui::Cross::End);
  picture_ = &head.Add<ui::Image>("picture", "", kQuestPicture);
  name_ = &head.Add<ui::Label>("name", "", kit::Title(kit::colour::kAccent, kit::kBodyText + 8));
  description_ = &details.Add<ui::Label>("description", "", kit::Body(kit::colour::kQuietText));
  description_->SetWrap(true).SetMaxWidth(kDetailsWidth);
  // All rows are made up front, and Refresh only shows or hides them, so a change of quest creates
  // no widgets.
  for (int k = 0; k < kObjectiveRows; ++k) {
    Objective& o = objectives_[static_cast<std::size_t>(k)];
    auto& row = details.Add<ui::Row>("objective" + std::to_string(k), kit::kGap, ui::Cross::Center);
    o.row = &row;
    o.tick = &row.Add<Tick>("tick");
    o.text = &row.Add<ui::Label>("text", "", kit::Body());
    // The text wraps in what the tick and the gap leave of the details' width.
    o.text->SetWrap(true).SetMaxWidth(kDetailsWidth - Tick::kSide - kit::kGap);
  }
}

void ObjectivesView::PressQuest(int quest) { SelectedQuest(game_, quest); }

void ObjectivesView::Refresh() {
  const Language lang = game_.language();
  const int selected = game_.quests.mainQuestSelected;
  for (int q = 0; q < 2; ++q) {
    Entry& entry = entries_[static_cast<std::size_t>(q)];
    entry.name->SetText(quest_text::kQuestNames[static_cast<std::size_t>(q)].In(lang));
    entry.done->Set(IsQuestDone(game_, q));
    // The selected entry is raised with an accent border; both are restyled each time, so the old
    // selection loses its mark.
    entry.box->SetBackground({selected == q ? kit::colour::kRaised : kit::colour::kPanel,
                              selected == q ? kit::colour::kAccent : kit::colour::kBorder, kit::kBorderWidth,
                              kit::kRadius});
  }
  details_->SetVisible(selected == 0 || selected == 1);
  // Must come before the lookups below, which use the selection as an array index; any value other
  // than 0 or 1 leaves the details hidden.
  if (selected != 0 && selected != 1) return;
  picture_->SetPicture(QuestPicture(selected));
  name_->SetText(quest_text::kQuestNames[static_cast<std::size_t>(selected)].In(lang));
  description_->SetText(quest_text::kQuestDescriptions[static_cast<std::size_t>(selected)].In(lang));
  // The rules decide per row whether it is shown and whether it is ticked, so the tick is set even
  // for a row that stays hidden.
  const QuestObjectives shown = GetQuestObjectives(game_, selected);
  for (int k = 0; k < kObjectiveRows; ++k) {
    Objective& o = objectives_[static_cast<std::size_t>(k)];
    o.row->SetVisible(shown.shown[static_cast<std::size_t>(k)]);
    o.tick->Set(shown.ticked[static_cast<std::size_t>(k)]);
    o.text->SetText(ObjectiveText(selected, k).In(lang));
  }
}

}  // namespace events
