// The notification icons as a player meets them in a game: the text that a resting pointer brings
// up in the game's language, the light while it rests, the pictures, the chime of the kinds that
// call the player to the map, and the row cleared for reuse when the next turn starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "model/sound_names.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/new_game.h"
#include "support/shown_icons.h"
#include "texts/notifications/notification_setters.h"

namespace {

struct IconsGame {
  explicit IconsGame(int language = 0, engine::PixelSize window = {1920, 1080})
      : game({.window = window, .storedSettings = [language](SettingsStore& s) {
                s.WriteInt(settings_tag::language, language);
              }}) {
    test::PlayNewGame(game);
    test::SkipIntroAndTutorial(game);
    World().settings.hasShowTooltips = false;
    World().notifications.RemoveAllNotifications();
    game.Frames(2);
  }
  GameManager& World() { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }
  CharacterGroup& Group() { return test::FirstPlayerGroup(World()); }
  Location& AnyPlace() { return *World().world.listOfLocations.begin(); }
  // The plain text of the tooltip that shows, or "(none)".
  std::string Tooltip() {
    const ui::Node& layer = game.Screen().Interface().TooltipLayer();
    if (layer.Children().empty() || !layer.IsShown()) return "(none)";
    const auto* text = layer.Children().front()->FindAs<ui::Label>("text");
    return text ? text->Text() : "(none)";
  }
  std::string PictureOf(int icon, const std::string& part) {
    return game.GetAs<ui::Image>("notifications/icon" + std::to_string(icon) + "/" + part).Picture();
  }
  bool Shown(const std::string& path) {
    const ui::Node* node = game.Find(path);
    return node && node->IsShown();
  }

  driver::Driver game;
};

}  // namespace

// A pointer resting on an icon brings up its text in the game's language and lights the icon;
// moving off puts both out. A find of a firearm shows the firearm, of a consumable the medicine.
TEST(NotificationsPlay, AnIconSpeaksTheGamesLanguageWhileThePointerRestsOnIt) {
  struct Case {
    int language;
    std::string place, find;
  };
  for (const Case& c : {Case{0, "New location found.", "Ana found a Firearm."},
                        Case{1, "Nueva ubicación encontrada.", "Ana encontró una Arma de fuego."},
                        Case{2, "Novo local encontrado.", "Ana encontrou uma Arma de fogo."}}) {
    SCOPED_TRACE(c.language);
    IconsGame at(c.language);
    SetNotificationNewLocationFound(at.World(), at.AnyPlace());
    SetNotificationFoundNewItem(at.World(), at.Group(), "Ana", static_cast<int>(FoundItemKind::Firearm));
    SetNotificationFoundNewItem(at.World(), at.Group(), "Ana", static_cast<int>(FoundItemKind::Consumable));
    at.game.Frames(2);
    EXPECT_EQ(at.PictureOf(1, "picture"), "notifications/found_firearm");
    EXPECT_EQ(at.PictureOf(2, "picture"), "notifications/found_medicine");

    for (const auto& [icon, text] : {std::pair{0, c.place}, std::pair{1, c.find}}) {
      const std::string path = "notifications/icon" + std::to_string(icon);
      at.game.Hover(path);
      at.game.Seconds(0.5);
      EXPECT_EQ(at.Tooltip(), text);
      EXPECT_TRUE(at.Shown(path + "/highlight"));
      at.game.Hover("hud/turn/nextTurn");
      at.game.Frames(2);
      EXPECT_FALSE(at.Shown(path + "/highlight"));
      EXPECT_NE(at.Tooltip(), text);
    }
  }
}

// The kinds that call the player to the map (a new place, a survivor to search for, a crash, a raid
// on the camp) chime as they come, the others come silently; the next turn clears the row, and the
// next notification takes the first icon again, with its own picture in place of an old portrait.
TEST(NotificationsPlay, TheCallingKindsChimeAndTheNextTurnClearsTheRowForReuse) {
  IconsGame at;
  std::vector<std::string> heard;
  at.game.App().Sound().SetStartWatcher(
      [&heard](const engine::Audio::Start& start) { heard.emplace_back(start.name); });
  const auto chimes = [&] {
    at.game.Frames(2);
    const auto n = std::count(heard.begin(), heard.end(), std::string(sound::kNotification));
    heard.clear();
    return n;
  };
  SetNotificationWasInfected(at.World(), at.Group(), "Ana", true, 17);
  EXPECT_EQ(chimes(), 0);
  SetNotificationSupplies(at.World(), at.Group().currentPositionCell);
  EXPECT_EQ(chimes(), 0);
  SetNotificationZombieAmbush(at.World(), at.Group());
  EXPECT_EQ(chimes(), 0);
  SetNotificationNewLocationFound(at.World(), at.AnyPlace());
  EXPECT_EQ(chimes(), 1);
  SetNotificationEncampmentRaided(at.World(), at.AnyPlace());
  EXPECT_EQ(chimes(), 1);
  at.game.App().Sound().SetStartWatcher({});

  EXPECT_TRUE(at.Shown("notifications/icon0/portrait"));
  EXPECT_TRUE(at.Shown("notifications/icon0/warning"));
  EXPECT_EQ(test::ShownIcons(at.World().notifications), 5);
  at.game.Hover("notifications/icon2");
  at.game.Seconds(0.5);
  ASSERT_NE(at.Tooltip(), "(none)");

  const int turn = at.World().world.turnCounter;
  at.game.Press("hud/turn/nextTurn");
  ASSERT_TRUE(at.game.RunUntil([&] { return at.World().world.turnCounter == turn + 1; }, 10));
  at.game.Frames(2);
  EXPECT_EQ(test::ShownIcons(at.World().notifications), 0);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(at.Shown("notifications/icon" + std::to_string(i))) << i;

  SetNotificationSupplies(at.World(), at.Group().currentPositionCell);
  at.game.Frames(2);
  EXPECT_TRUE(at.Shown("notifications/icon0"));
  EXPECT_FALSE(at.Shown("notifications/icon1"));
  EXPECT_TRUE(at.Shown("notifications/icon0/picture"));
  EXPECT_EQ(at.PictureOf(0, "picture"), "notifications/supplies_dropped");
  EXPECT_FALSE(at.Shown("notifications/icon0/portrait"));
  EXPECT_FALSE(at.Shown("notifications/icon0/warning"));
}

// The card and the inventory stand where they opened, beside the icons' room, when the first icon
// of a turn appears and when the last one goes.
TEST(NotificationsPlay, TheCardAndTheInventoryStayPutWhenIconsComeAndGo) {
  for (const engine::PixelSize window : {engine::PixelSize{1920, 1080}, engine::PixelSize{1280, 720}}) {
    SCOPED_TRACE(window.width);
    IconsGame at(0, window);
    at.game.PressCell(at.Group().currentPositionCell);
    at.game.Frames(2);
    at.game.Press("hud/group/cards/card0");
    at.game.PressKey("E");
    at.game.Frames(3);
    ASSERT_TRUE(at.Shown("side/card"));
    ASSERT_TRUE(at.Shown("side/inventory"));
    const ui::Rect card = at.game.Get("side/card").Bounds();
    const ui::Rect inventory = at.game.Get("side/inventory").Bounds();

    SetNotificationNewLocationFound(at.World(), at.AnyPlace());
    at.game.Frames(3);
    ASSERT_TRUE(at.Shown("notifications/icon0"));
    EXPECT_EQ(at.game.Get("side/card").Bounds(), card);
    EXPECT_EQ(at.game.Get("side/inventory").Bounds(), inventory);
    EXPECT_FALSE(at.game.Get("notifications/icon0").Bounds().Overlaps(inventory));
    at.game.Hover("notifications/icon0");
    at.game.Seconds(1.0);
    EXPECT_EQ(at.Tooltip(), "New location found.");
    at.game.Press("notifications/icon0", engine::PointerButton::Secondary);  // dismissed
    at.game.Frames(3);
    EXPECT_FALSE(at.Shown("notifications/icon0"));
    EXPECT_EQ(at.Tooltip(), "(none)") << "its text goes with it";
    EXPECT_EQ(at.game.Get("side/card").Bounds(), card);
    EXPECT_EQ(at.game.Get("side/inventory").Bounds(), inventory);
  }
}
