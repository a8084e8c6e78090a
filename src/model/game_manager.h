// The root of a running game. Every rule is handed this, or the part of it that it needs.
#pragma once

#include <memory>
#include <vector>

#include "engine/hex/random.h"
#include "engine/time/clock.h"
#include "engine/time/scheduler.h"

#include "model/achievement_service.h"
#include "model/console.h"
#include "model/cues.h"
#include "model/event_state.h"
#include "model/gang_state.h"
#include "model/interface_state.h"
#include "model/map_generator.h"
#include "model/notifications.h"
#include "model/quest_state.h"
#include "model/settings.h"
#include "model/speech_lists.h"
#include "model/split_join_lists.h"
#include "model/store_at_camp_lists.h"

inline constexpr int kCharacterMaxLimit = 30;  // survivors the player may lead in all

namespace engine {
class Store;
}

struct GameManager {
  GameManager() = default;
  GameManager(const GameManager&) = delete;
  GameManager& operator=(const GameManager&) = delete;

  MapGenerator world;
  Settings settings;
  LifetimeTotals totals;
  QuestState quests;
  DiplomacyState diplomacy;
  EventState event;
  InterfaceState ui;
  SplitJoinLists splitJoin;
  StoreAtCampLists storeAtCamp;
  CampActionMenu campActionMenu;
  Console console;
  Notifications notifications;
  Cues cues;
  engine::Clock clock;  // the app advances it once a frame; a test drives it by hand
  engine::Scheduler routines{clock};
  engine::Random random;
  // Which music track and which variant of a sound: apart from the game's dice, so that the sound
  // being on or off never changes the game.
  engine::Random soundRandom;
  SpeechLists speeches;
  std::unique_ptr<AchievementService> achievements = std::make_unique<AchievementService>();
  engine::Store* store = nullptr;  // the user's files; a game without one keeps its totals in memory

  std::vector<int> possiblePlayerCharactersListOfIDs;  // free portrait ids 0..39

  Language language() const { return settings.GetLanguage(); }
};
