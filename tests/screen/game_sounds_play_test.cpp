// What a player hears, read from what the mixer is asked to start while the game is played: the
// track a game begins on, the rotation, the stings that quieten the music, and the sounds of what
// the survivors use and of their deaths, each at its channel's volume.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/hex/hex_grid.h"
#include "model/game_manager.h"
#include "model/perk.h"
#include "model/sound_names.h"
#include "rules/world/map_queries.h"
#include "rules/world/weather.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/audio/game_audio.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/map_world.h"
#include "support/new_game.h"

namespace {

struct Heard {
  bool music = false;
  std::string name;
  float volume = 0;
};

// A game whose stored volumes are apart from one another, so that each start tells its channel.
constexpr float kEffects = 0.6f, kAmbient = 0.3f, kMusic = 0.45f;

driver::DriverOptions Volumes() {
  driver::DriverOptions options;
  options.storedSettings = [](SettingsStore& s) {
    s.WriteFloat(settings_tag::soundFxVolume, kEffects);
    s.WriteFloat(settings_tag::ambientFxVolume, kAmbient);
    s.WriteFloat(settings_tag::musicFxVolume, kMusic);
  };
  return options;
}

class Listening {
 public:
  explicit Listening(driver::DriverOptions options = Volumes()) : game(std::move(options)) {
    game.App().Sound().SetStartWatcher([this](const engine::Audio::Start& start) {
      heard.push_back({start.music, std::string(start.name), start.volume});
    });
  }
  ~Listening() { game.App().Sound().SetStartWatcher({}); }
  Listening(const Listening&) = delete;
  Listening& operator=(const Listening&) = delete;

  GameManager& World() { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }
  engine::MusicTrack& Track(std::string_view name) { return game.App().Sound().Music(name); }

  // Into a new game with one member and an empty inventory, past the tutorial's first box.
  CharacterGroup& StartWithOneMember() {
    test::PlayNewGame(game);
    game.Press("tutorial/box1/buttons/skip");
    World().settings.hasShowTooltips = false;
    CharacterGroup& group = test::FirstPlayerGroup(World());
    group.listOfCharacters.resize(1);
    group.itemsInInventory.clear();
    World().ui.selectedGroup = group.Handle();
    game.Frames(2);
    return group;
  }
  void OpenCardAndInventory() {
    game.Press("hud/group/cards/card0");
    game.Frames(1);
    game.PressKey("E");
    game.Frames(1);
  }

  // The starts heard since the mark, of that name or of that family's stem.
  std::vector<Heard> Since(std::size_t mark, std::string_view name) const {
    std::vector<Heard> found;
    for (std::size_t i = mark; i < heard.size(); ++i) {
      if (heard[i].name.starts_with(name)) found.push_back(heard[i]);
    }
    return found;
  }
  // The first of the game's tracks (the menu has its own).
  std::optional<Heard> FirstMusicSince(std::size_t mark) const {
    for (std::size_t i = mark; i < heard.size(); ++i) {
      if (heard[i].music && heard[i].name != "music_menu") return heard[i];
    }
    return std::nullopt;
  }

  driver::Driver game;
  std::vector<Heard> heard;
};

}  // namespace

// A new game begins on its second track at the music volume, and the wind at the ambient one; a
// continued game begins in silence and its first track comes with the rotation's first check.
TEST(GameSoundsPlay, ANewGameBeginsOnItsSecondTrackAndAContinuedOneTenSecondsIn) {
  Listening at;
  at.StartWithOneMember();
  at.game.Seconds(1);
  const auto first = at.FirstMusicSince(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name, sound::kMusicGame2);
  EXPECT_FLOAT_EQ(first->volume, kMusic);
  EXPECT_TRUE(at.Since(0, sound::kWind).empty()) << "the wind waits for the intro to lift";
  EXPECT_FALSE(at.Track("music_menu").IsPlaying()) << "the menu's music gave way";
  ASSERT_TRUE(at.game.RunUntil([&] { return !at.World().ui.isIntroCurtainShown; }, 30));
  at.game.Frames(1);
  const auto wind = at.Since(0, sound::kWind);
  ASSERT_FALSE(wind.empty());
  EXPECT_FLOAT_EQ(wind.front().volume, kAmbient);

  for (int i = 0; i < 3 && !at.game.Get("options/leave/saveAndExit").IsShown(); ++i) {
    at.game.PressKey("Escape");
    at.game.Frames(2);
  }
  at.game.Press("options/leave/saveAndExit");
  ASSERT_TRUE(at.game.RunUntilScreen("menu", 5));
  at.game.Seconds(1.1);
  for (std::string_view track :
       {sound::kMusicGame1, sound::kMusicGame2, sound::kMusicGame3, sound::kMusicGame4})
    EXPECT_FALSE(at.Track(track).IsPlaying()) << track << " went on in the menu";
  EXPECT_FALSE(at.game.App().Sound().Source(sound::kWind).IsPlaying());
  at.game.Press("main/continue");
  ASSERT_TRUE(at.game.RunUntilScreen("gameplay", 5));
  at.game.Frames(2);
  at.game.PressKey("Space");  // past the intro
  const std::size_t mark = at.heard.size();
  at.game.Seconds(GameAudio::kRotationCheck - 0.5);
  EXPECT_FALSE(at.FirstMusicSince(mark)) << at.FirstMusicSince(mark)->name;
  at.game.Seconds(1);
  const auto track = at.FirstMusicSince(mark);
  ASSERT_TRUE(track);
  EXPECT_TRUE(track->name.starts_with("music_game_")) << track->name;
  EXPECT_FLOAT_EQ(track->volume, kMusic);
}

// A click on an item that the member uses plays its sound at the effects volume: the medical ones
// their own, food one of the eating sounds; an item that is not used plays none of them.
TEST(GameSoundsPlay, WhatAMemberUsesFromTheInventorySoundsAsItIs) {
  struct Case {
    ItemId item;
    std::string_view sound;  // or the stem of a family
  };
  for (const Case c : {Case{ItemId::CannedFood, sound::kEat.stem},
                       {ItemId::Apple, sound::kEat.stem},
                       {ItemId::FirstAidKit, sound::kMedkit},
                       {ItemId::Adrenaline, sound::kAdrenaline},
                       {ItemId::Painkiller, sound::kPills},
                       {ItemId::ZVirusImmunity, sound::kAdrenaline}}) {
    SCOPED_TRACE(fmt::format("item {}", ToInt(c.item)));
    Listening at;
    CharacterGroup& group = at.StartWithOneMember();
    CharacterStats& member = group.listOfCharacters[0];
    member.currentHealth = 10;
    member.hungryLevel = 50;
    group.itemsInInventory = {Item(c.item)};
    at.game.Frames(1);
    at.OpenCardAndInventory();
    const std::size_t mark = at.heard.size();
    at.game.Press("side/inventory/slots/slot0");
    at.game.Frames(2);
    ASSERT_TRUE(group.itemsInInventory.empty()) << "the item was not used";
    const auto played = at.Since(mark, c.sound);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_FLOAT_EQ(played[0].volume, kEffects);
    for (std::string_view other : {sound::kEat.stem, sound::kMedkit, sound::kAdrenaline, sound::kPills}) {
      if (other != c.sound) {
        EXPECT_TRUE(at.Since(mark, other).empty()) << other;
      }
    }
  }
}

// Each sting quietens the track within a tenth of a second of its own start, plays over it and
// brings the track back to the music volume after the sting's length and a two-second fade: the
// bite at once (the Z-virus injected), the leaving song a second after a dismissal.
TEST(GameSoundsPlay, TheStingsQuietenTheTrackAndBringItBack) {
  struct Case {
    std::string_view sting;
    double wait, hold;
  };
  for (const Case c : {Case{sound::kStingBitten, 0, 4}, {sound::kStingSurvivorLeaving, 1, 7}}) {
    SCOPED_TRACE(c.sting);
    Listening at;
    CharacterGroup& group = at.StartWithOneMember();
    group.listOfCharacters.resize(2, group.listOfCharacters[0]);
    at.game.Seconds(1);
    engine::MusicTrack& track = at.Track(sound::kMusicGame2);
    ASSERT_TRUE(track.IsPlaying());
    ASSERT_FLOAT_EQ(track.Volume(), kMusic);
    at.OpenCardAndInventory();
    const std::size_t mark = at.heard.size();
    if (c.sting == sound::kStingBitten) {
      group.itemsInInventory = {Item(ItemId::ZVirus)};
      at.game.Frames(2);
      at.game.Press("side/inventory/slots/slot0");
      at.game.Frames(1);
      at.game.Press("side/card/zVirus/parts/part1");
      ASSERT_TRUE(group.listOfCharacters[0].IsCharacterInfected());
    } else {
      at.game.Press("side/card/info/buttons/dismiss");
      at.game.Frames(1);
      at.game.Press("hud/question/window/yes");
      ASSERT_TRUE(group.listOfCharacters[0].isCharacterLeaving);
    }
    at.game.Frames(1);
    if (c.wait > 0) {
      at.game.Seconds(c.wait - 0.1);
      EXPECT_TRUE(at.Since(mark, c.sting).empty()) << "too early";
      EXPECT_FLOAT_EQ(track.Volume(), kMusic);
      at.game.Seconds(0.1);
    }
    at.game.Frames(1);
    const auto sting = at.Since(mark, c.sting);
    ASSERT_EQ(sting.size(), 1u);
    EXPECT_FLOAT_EQ(sting[0].volume, kEffects) << "a sting is an effect";
    at.game.Seconds(0.15);
    EXPECT_FLOAT_EQ(track.Volume(), 0.0f);
    EXPECT_TRUE(track.IsPlaying()) << "the track goes on unheard";
    at.game.Seconds(c.hold - 0.3);
    EXPECT_FLOAT_EQ(track.Volume(), 0.0f);
    at.game.Seconds(1);
    EXPECT_GT(track.Volume(), 0.0f);
    EXPECT_LT(track.Volume(), kMusic);
    at.game.Seconds(1.5);
    EXPECT_FLOAT_EQ(track.Volume(), kMusic);
    EXPECT_TRUE(at.FirstMusicSince(mark) == std::nullopt) << "the track came back where it was";
  }
}

// A member whom the infection takes at the turn's end screams, a man's or a woman's scream, and a
// second later the death song quietens the music.
TEST(GameSoundsPlay, ADeathByTheInfectionScreamsAndThenPlaysTheDeathSong) {
  for (const bool female : {false, true}) {
    SCOPED_TRACE(female ? "a woman" : "a man");
    Listening at;
    CharacterGroup& group = at.StartWithOneMember();
    group.listOfCharacters.resize(2, group.listOfCharacters[0]);
    CharacterStats& member = group.listOfCharacters[1];
    member.isFemale = female;
    member.infectedInTheTorso = true;
    member.turnsInfected = 4;  // above three: this turn takes it
    at.game.Seconds(1);
    const std::size_t mark = at.heard.size();
    const sound::Family scream = female ? sound::kDeathFemale : sound::kDeathMale;
    const sound::Family other = female ? sound::kDeathMale : sound::kDeathFemale;
    at.game.Press("hud/turn/nextTurn");
    ASSERT_TRUE(at.game.RunUntil([&] { return !at.Since(mark, scream.stem).empty(); }, 10));
    at.game.Frames(2);
    ASSERT_EQ(at.Since(mark, std::string(scream.stem) + "_").size(), 1u);
    EXPECT_TRUE(at.Since(mark, std::string(other.stem) + "_").empty());
    EXPECT_FLOAT_EQ(at.Since(mark, scream.stem)[0].volume, kEffects);
    EXPECT_TRUE(at.Since(mark, sound::kStingSurvivorDead).empty()) << "the song waits a second";
    at.game.Seconds(1.1);
    EXPECT_EQ(at.Since(mark, sound::kStingSurvivorDead).size(), 1u);
  }
}

// The audio page's sliders, pressed halfway along, set each channel at once: the track and the wind
// that play take the new volume, and the next effect starts at it.
TEST(GameSoundsPlay, TheAudioSlidersSetWhatPlaysAndWhatComesNext) {
  Listening at;
  at.StartWithOneMember();
  ASSERT_TRUE(at.game.RunUntil([&] { return !at.World().ui.isIntroCurtainShown; }, 30));
  at.game.Frames(2);
  engine::MusicTrack& track = at.Track(sound::kMusicGame2);
  engine::SoundSource& wind = at.game.App().Sound().Source(sound::kWind);
  ASSERT_TRUE(track.IsPlaying());
  ASSERT_FLOAT_EQ(wind.Volume(), kAmbient);
  for (int i = 0; i < 3 && !at.game.Get("options/tabs/audio").IsShown(); ++i) {
    at.game.PressKey("Escape");
    at.game.Frames(2);
  }
  at.game.Press("options/tabs/audio");
  at.game.Frames(1);
  for (std::string_view slider : {"sound", "ambient", "music"}) {
    at.game.Press("options/audioPage/" + std::string(slider));
    at.game.Frames(1);
  }
  const Settings& settings = at.World().settings;
  EXPECT_NEAR(settings.soundFxVolume, 0.5f, 0.02f);
  EXPECT_NEAR(settings.ambientFxVolume, 0.5f, 0.02f);
  EXPECT_NEAR(settings.musicFxVolume, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(track.Volume(), settings.musicFxVolume);
  EXPECT_FLOAT_EQ(wind.Volume(), settings.ambientFxVolume);
  const std::size_t mark = at.heard.size();
  at.game.PressKey("Escape");
  at.game.Frames(2);
  const auto click = at.Since(mark, sound::kClick);
  ASSERT_FALSE(click.empty());
  EXPECT_FLOAT_EQ(click.back().volume, settings.soundFxVolume);
}

// A dog that bites into a horde beside its group barks one of its attack sounds, not a weapon's.
TEST(GameSoundsPlay, ADogsBiteSoundsAsADog) {
  Listening at;
  CharacterGroup& group = at.StartWithOneMember();
  CharacterStats& dog = group.listOfCharacters[0];
  dog.isDog = true;
  dog.perks = {ToInt(DogRace::Rottweiler)};
  dog.equipmentWeaponItem.reset();
  group.actionPoints = 3;
  MapGenerator& world = at.World().world;
  std::optional<engine::HexPoint> beside;
  for (const engine::HexPoint p : world.grid.Neighbours(group.currentPositionCell)) {
    const WalkableNodeCell* cell = world.Cell(p);
    if (cell && cell->isWalkable && !cell->isOccupied && !cell->isForest && !cell->isMountain &&
        !cell->isHighGround && !cell->isLocation && !cell->isTempLocation && GetIndexOfCarAt(world, p) < 0) {
      beside = p;
      break;
    }
  }
  ASSERT_TRUE(beside);
  CharacterGroup& horde = test::AddGroup(at.World(), Faction::Zombie, *beside);
  horde.numberOfZombies = 3;
  horde.isSeen = true;
  at.game.Frames(2);
  const std::size_t mark = at.heard.size();
  at.game.PressCell(*beside);
  at.game.Frames(2);
  if (at.World().ui.panels.question) at.game.Press("hud/question/window/yes");
  ASSERT_TRUE(at.game.RunUntil([&] { return !at.Since(mark, sound::kDogAttack.stem).empty(); }, 5));
  EXPECT_TRUE(at.Since(mark, "melee_").empty());
  EXPECT_FLOAT_EQ(at.Since(mark, sound::kDogAttack.stem)[0].volume, kEffects);
}

// A hungry member fed by itself as the turn ends is heard eating, once.
TEST(GameSoundsPlay, AMemberWhoFeedsItselfAtTheTurnsEndIsHeardEating) {
  Listening at;
  CharacterGroup& group = at.StartWithOneMember();
  CharacterStats& member = group.listOfCharacters[0];
  member.hasAutoFeed = true;
  member.hungryLevel = 20;
  group.itemsInInventory = {Item(ItemId::CannedFood)};
  at.game.Frames(2);
  const std::size_t mark = at.heard.size();
  const int turn = at.World().world.turnCounter;
  at.game.Press("hud/turn/nextTurn");
  ASSERT_TRUE(at.game.RunUntil([&] { return at.World().world.turnCounter == turn + 1; }, 10));
  at.game.Frames(2);
  EXPECT_TRUE(group.itemsInInventory.empty()) << "the member ate";
  const auto eaten = at.Since(mark, std::string(sound::kEat.stem) + "_");
  ASSERT_EQ(eaten.size(), 1u);
  EXPECT_FLOAT_EQ(eaten[0].volume, kEffects);
}

// Heavy rain that comes is heard stepping up, each loop fading in from silence and the lighter
// giving way, until the heavy one plays alone at the ambient volume; when it ends it stops.
TEST(GameSoundsPlay, HeavyRainStepsUpToItsOwnLoopAtTheAmbientVolumeAndStopsWhenItEnds) {
  Listening at;
  at.StartWithOneMember();
  ASSERT_TRUE(at.game.RunUntil([&] { return !at.World().ui.isIntroCurtainShown; }, 30));
  const std::size_t mark = at.heard.size();
  SetRainingLevel(at.World(), 3);
  at.game.Seconds(6);
  engine::Audio& audio = at.game.App().Sound();
  for (std::string_view loop : {sound::kRainLight, sound::kRainMedium, sound::kRainHeavy}) {
    SCOPED_TRACE(loop);
    const auto started = at.Since(mark, loop);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_LT(started[0].volume, kAmbient) << "it fades in";
    EXPECT_EQ(audio.Source(loop).IsPlaying(), loop == sound::kRainHeavy);
  }
  EXPECT_FLOAT_EQ(audio.Source(sound::kRainHeavy).Volume(), kAmbient);
  SetRainingLevel(at.World(), 0);
  at.game.Seconds(3);
  for (std::string_view loop : {sound::kRainLight, sound::kRainMedium, sound::kRainHeavy}) {
    EXPECT_FALSE(audio.Source(loop).IsPlaying()) << loop;
  }
}

// While a brute closes in, as the turn engine marks it, its own track takes the place of the
// rotation's; once the last brute is gone the rotation picks a track again at its next check.
TEST(GameSoundsPlay, TheBrutesTrackTakesOverWhileItClosesInAndTheRotationComesBack) {
  Listening at;
  at.StartWithOneMember();
  ASSERT_TRUE(at.game.RunUntil([&] { return !at.World().ui.isIntroCurtainShown; }, 30));
  engine::MusicTrack& first = at.Track(sound::kMusicGame2);
  ASSERT_TRUE(first.IsPlaying());
  const std::size_t mark = at.heard.size();
  at.World().ui.isBossMusicPlaying = true;
  at.game.Frames(2);
  const auto brute = at.FirstMusicSince(mark);
  ASSERT_TRUE(brute);
  EXPECT_EQ(brute->name, sound::kMusicBrute);
  EXPECT_FLOAT_EQ(brute->volume, kMusic);
  EXPECT_FALSE(first.IsPlaying());

  at.World().ui.isBossMusicPlaying = false;
  at.game.Frames(2);
  EXPECT_FALSE(at.Track(sound::kMusicBrute).IsPlaying());
  const std::size_t after = at.heard.size();
  at.game.Seconds(GameAudio::kRotationCheck + 0.5);
  const auto next = at.FirstMusicSince(after);
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->name.starts_with("music_game_")) << next->name;
}
