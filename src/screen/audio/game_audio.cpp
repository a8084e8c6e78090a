#include "screen/audio/game_audio.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/turns/driving.h"

namespace {

constexpr double kStingFadeOut = 0.1;
constexpr double kStingFadeIn = 2;

struct StingTiming {
  std::string_view name;
  double wait;
  double hold;
};

// clang-format off
constexpr StingTiming kStings[] = {
    {sound::kStingBitten,           0, 4},
    {sound::kStingSurvivorLeaving,  1, 7},
    {sound::kStingSurvivorDead,     1, 12.5},
};
// clang-format on

}  // namespace

GameAudio::GameAudio(engine::Audio& audio, GameManager& game)
    : audio_(audio),
      game_(game),
      trackList_{&audio.Music(sound::kMusicGame1), &audio.Music(sound::kMusicGame2),
                 &audio.Music(sound::kMusicGame3), &audio.Music(sound::kMusicGame4)},
      brute_(audio.Music(sound::kMusicBrute)),
      wind_(audio.Source(sound::kWind)),
      rain_{&audio.Source(sound::kRainLight), &audio.Source(sound::kRainMedium),
            &audio.Source(sound::kRainHeavy)} {
  // The map's tracks end, and the rotation picks the next; the brute's goes on while it lasts.
  for (engine::MusicTrack* track : trackList_) track->SetLoop(false);
  brute_.SetLoop(true);
  for (engine::SoundSource* loop : {&wind_, rain_[0], rain_[1], rain_[2]}) {
    loop->SetLoop(true);
    loop->SetMaxVoices(1);
  }
  for (std::string_view name : {sound::kCarEngine, sound::kCarEngineElectric, sound::kCarInside}) {
    engine::SoundSource& car = audio.Source(name);
    car.SetLoop(true);
    car.SetMaxVoices(1);
  }
}

void GameAudio::Play(std::string_view name) {
  for (engine::MusicTrack* track : trackList_) {
    if (track->Name() == name) {
      if (current_ && current_ != track) current_->Stop();
      current_ = track;
      StartTrack(*track);
      return;
    }
  }
  for (const StingTiming& sting : kStings) {
    if (sting.name == name) return StartSting(name);
  }
  // The engine's own loop follows the drive, not each step of it.
  if (name == sound::kCarEngine || name == sound::kCarEngineElectric) return;
  PlayEffect(audio_.Source(sound::InLanguage(name, game_->language())));
}

void GameAudio::PlayEffect(engine::SoundSource& source) {
  if (std::find(effects_.begin(), effects_.end(), &source) == effects_.end()) effects_.push_back(&source);
  source.SetVolume(game_->settings.soundFxVolume);
  source.Play();
}

void GameAudio::StartTrack(engine::MusicTrack& track) {
  // A track started during a sting keeps quiet until the sting brings the music back; outside one
  // it always takes the music volume, also after a sting left an earlier track silent.
  std::erase_if(fades_, [&track](const Fade& fade) { return fade.track == &track; });
  track.SetVolume(IsStingRunning() ? 0.0f : game_->settings.musicFxVolume);
  track.Play();
}

void GameAudio::StartSting(std::string_view name) {
  for (const StingTiming& sting : kStings) {
    if (sting.name == name) stings_.push_back({sting.name, sting.wait, sting.hold});
  }
}

void GameAudio::UpdateStings(double realSeconds) {
  for (Sting& sting : stings_) {
    if (!sting.started) {
      sting.wait -= realSeconds;
      if (sting.wait > 0) continue;
      sting.started = true;
      const bool quieten = current_ && (sting.name != sound::kStingSurvivorDead || current_->IsPlaying());
      if (quieten) {
        fades_.push_back({current_, false, kStingFadeOut, game_->settings.musicFxVolume});
      }
      PlayEffect(audio_.Source(sting.name));
      continue;
    }
    sting.hold -= realSeconds;
    if (sting.hold <= 0 && current_) {
      fades_.push_back({current_, true, kStingFadeIn, game_->settings.musicFxVolume});
    }
  }
  std::erase_if(stings_, [](const Sting& sting) { return sting.started && sting.hold <= 0; });
}

void GameAudio::UpdateFades(double realSeconds) {
  const float music = game_->settings.musicFxVolume;
  const auto step = static_cast<float>(realSeconds);
  std::erase_if(fades_, [&](Fade& fade) {
    engine::MusicTrack& track = *fade.track;
    if (fade.in) {
      if (track.Volume() < music)
        track.SetVolume(track.Volume() + music * step / static_cast<float>(fade.seconds));
      if (track.Volume() < music) return false;
      track.SetVolume(music);
      return true;
    }
    if (track.Volume() > 0)
      track.SetVolume(track.Volume() - fade.rate * step / static_cast<float>(fade.seconds));
    if (track.Volume() > 0) return false;
    track.SetVolume(0);
    return true;
  });
}

void GameAudio::UpdateBruteMusic() {
  if (game_->ui.isBossMusicPlaying && (current_ != &brute_ || !brute_.IsPlaying())) {
    if (current_ && current_ != &brute_) current_->Stop();
    current_ = &brute_;
    StartTrack(brute_);
  } else if (!game_->ui.isBossMusicPlaying && current_ == &brute_ && brute_.IsPlaying()) {
    brute_.Stop();  // the rotation picks the next track at its next check
  }
}

engine::MusicTrack& GameAudio::AnyTrack() {
  return *trackList_[static_cast<std::size_t>(
      game_->soundRandom.Range(0, static_cast<int>(trackList_.size())))];
}

void GameAudio::MusicListener(double gameSeconds) {
  untilCheck_ -= gameSeconds;
  if (untilCheck_ > 0) return;
  untilCheck_ = kRotationCheck;
  if (!current_) current_ = &AnyTrack();
  if (current_->IsPlaying()) return;
  current_ = &AnyTrack();  // it may be the one that just ended
  StartTrack(*current_);
}

void GameAudio::UpdateRain() {
  RainView& view = game_->world.weather.view;
  for (std::size_t i = 0; i < rain_.size(); ++i) {
    const RainSound& rain = view.sounds[i];
    engine::SoundSource& loop = *rain_[i];
    // The rain's volume already carries the ambient setting.
    loop.SetVolume(rain.volume);
    if (rain.playing && !loop.IsPlaying()) loop.Play();
    if (!rain.playing && loop.IsPlaying()) loop.Stop();
  }
}

void GameAudio::UpdateCar() {
  engine::SoundSource* wanted = nullptr;
  const CharacterGroup* group = game_->world.Group(game_->ui.selectedGroup);
  if (group && group->isInsideCar && game_->routines.IsRunning(group, kDriveRoutine)) {
    const auto index = static_cast<std::size_t>(group->currentIndexOfCarDriving);
    const bool electric =
        index < game_->world.listOfUsableCars.size() && game_->world.listOfUsableCars[index].IsElectric();
    wanted = &audio_.Source(electric ? sound::kCarEngineElectric : sound::kCarEngine);
  }
  if (car_ && car_ != wanted) car_->Stop();
  car_ = wanted;
  if (car_ && !car_->IsPlaying()) PlayEffect(*car_);
  // Inside a car that has fuel the cabin is heard, driving or not.
  const CarScript* driven = nullptr;
  if (group && group->IsPlayerGroup() && group->isInsideCar && group->currentIndexOfCarDriving >= 0 &&
      group->currentIndexOfCarDriving < static_cast<int>(game_->world.listOfUsableCars.size())) {
    driven = &game_->world.listOfUsableCars[static_cast<std::size_t>(group->currentIndexOfCarDriving)];
  }
  engine::SoundSource& inside = audio_.Source(sound::kCarInside);
  if (driven && driven->fuelRemaining >= 1) {
    if (!inside.IsPlaying()) PlayEffect(inside);
  } else if (inside.IsPlaying()) {
    inside.Stop();
  }
}

void GameAudio::SetMusicVolume() {
  musicVolume_ = game_->settings.musicFxVolume;
  // Also during a sting, so that the player hears the new volume; a fade that runs goes on from it.
  for (engine::MusicTrack* track : trackList_) track->SetVolume(musicVolume_);
  brute_.SetVolume(musicVolume_);
}

void GameAudio::SetSoundVolume() {
  effectsVolume_ = game_->settings.soundFxVolume;
  for (engine::SoundSource* source : effects_) source->SetVolume(effectsVolume_);
}

void GameAudio::SetAmbientVolume() {
  const bool changed = ambientVolume_ >= 0;  // the first call finds the rain's own fades at work
  ambientVolume_ = game_->settings.ambientFxVolume;
  wind_.SetVolume(ambientVolume_);
  // The rain that is heard takes a new volume too; a fade that runs goes on from it.
  for (RainSound& rain : game_->world.weather.view.sounds) {
    if (changed && rain.playing) rain.volume = ambientVolume_;
  }
}

void GameAudio::UpdateVolumes() {
  const Settings& settings = game_->settings;
  if (settings.musicFxVolume != musicVolume_) SetMusicVolume();
  if (settings.soundFxVolume != effectsVolume_) SetSoundVolume();
  if (settings.ambientFxVolume != ambientVolume_) SetAmbientVolume();
}

void GameAudio::Update(double realSeconds, double gameSeconds) {
  UpdateVolumes();
  UpdateStings(realSeconds);
  UpdateFades(realSeconds);
  UpdateBruteMusic();
  // The rotation and the wind begin as the intro lifts its curtain.
  if (!game_->ui.isIntroCurtainShown) {
    MusicListener(gameSeconds);
    if (!wind_.IsPlaying()) wind_.Play();
  }
  UpdateRain();
  UpdateCar();
}

void GameAudio::StopAll() {
  for (engine::MusicTrack* track : trackList_) track->Stop();
  brute_.Stop();
  wind_.Stop();
  for (engine::SoundSource* loop : rain_) loop->Stop();
  if (car_) car_->Stop();
  car_ = nullptr;
  current_ = nullptr;
  stings_.clear();
  fades_.clear();
}
