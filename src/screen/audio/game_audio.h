// What is heard in a game: the sound cues that the rules leave, the rotating music and the
// brute's track, the stings that quieten the music, wind, rain and the driven car, each on its
// channel's volume from the settings.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "screen/kit/game_ref.h"

struct GameManager;

namespace engine {
class Audio;
class MusicTrack;
class SoundSource;
}  // namespace engine

class GameAudio {
 public:
  GameAudio(engine::Audio& audio, GameManager& game);

  // The sounds of a sound cue: an effect, a sting, or the track that a new game starts with.
  void Play(std::string_view name);
  // Once a frame, with the real and the game seconds that have passed; the app updates the mixer.
  void Update(double realSeconds, double gameSeconds);
  void StopAll();
  // Each channel's volume from the settings, on every source of that channel at once.
  void SetSoundVolume();
  void SetAmbientVolume();
  void SetMusicVolume();

  engine::MusicTrack* CurrentMusicPlaying() const { return current_; }
  bool IsStingRunning() const { return !stings_.empty(); }

  static constexpr double kRotationCheck = 10;  // game seconds between checks of the rotation

 private:
  struct Fade {
    engine::MusicTrack* track;
    bool in;
    double seconds;
    float rate;
  };
  struct Sting {
    std::string_view name;
    double wait;  // before the music quietens
    double hold;  // the sting's length, before the music comes back
    bool started = false;
  };

  void StartTrack(engine::MusicTrack& track);
  void PlayEffect(engine::SoundSource& source);  // at the effects volume, which follows it
  void StartSting(std::string_view name);
  void UpdateStings(double realSeconds);
  void UpdateFades(double realSeconds);
  void UpdateBruteMusic();
  // Every ten seconds of game time: a track chosen at random, once the one playing has ended.
  void MusicListener(double gameSeconds);
  void UpdateRain();
  void UpdateCar();
  void UpdateVolumes();
  engine::MusicTrack& AnyTrack();

  engine::Audio& audio_;
  kit::GameRef game_;
  std::array<engine::MusicTrack*, 4> trackList_;
  engine::MusicTrack& brute_;
  engine::MusicTrack* current_ = nullptr;
  engine::SoundSource& wind_;
  std::array<engine::SoundSource*, 3> rain_;  // light, medium, heavy
  engine::SoundSource* car_ = nullptr;        // the loop that plays while the selected group drives
  std::vector<engine::SoundSource*> effects_;
  std::vector<Fade> fades_;
  std::vector<Sting> stings_;
  double untilCheck_ = kRotationCheck;
  float musicVolume_ = -1, effectsVolume_ = -1, ambientVolume_ = -1;  // as last set
};
