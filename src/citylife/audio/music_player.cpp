/*
 * Changes pieces by moving an index round the list of sources: the active source fades out, the
 * next takes the new clip and fades in if the settings allow it. The settings object reports
 * changes through an event, and the handler fades the active source in or out to match. Initialize
 * has to run before anything can sound, since without settings CanPlayMusic is false.
 */
#include "src/citylife/audio/music_player.h"

#include "src/citylife/audio/audio_player_settings.h"
#include "src/citylife/audio/music_audio_source.h"

namespace isle {

// Takes the listener off the settings, as it holds a pointer to this player.
MusicPlayer::~MusicPlayer() { Initialize(nullptr); }

void MusicPlayer::SetMusicAudioSources(std::vector<MusicAudioSource*> sources) {
  _musicAudioSources.assign(sources.begin(), sources.end());
  // Keeps the index inside the new list, which may be shorter.
  _activeMusicAudioSourceIndex = 0;
}

void MusicPlayer::Initialize(AudioPlayerSettings* settings) {
  if (_settings != nullptr && _handle != 0) _settings->SettingsChangedEvent.Remove(_handle);
  _handle = 0;
  _settings = settings;
  if (_settings != nullptr) _handle = _settings->SettingsChangedEvent.Add([this] { OnSettingsChanged(); });
}

MusicAudioSource* MusicPlayer::ActiveMusicAudioSource() const {
  if (_musicAudioSources.empty()) return nullptr;
  return _musicAudioSources[static_cast<std::size_t>(_activeMusicAudioSourceIndex)].get();
}

bool MusicPlayer::CanPlayMusic() const {
  return _settings != nullptr && _settings->MusicEnabled() && !_settings->MusicMuted;
}

void MusicPlayer::PlayMusic(MusicClip musicClip) {
  MusicAudioSource* active = ActiveMusicAudioSource();
  if (active == nullptr) return;
  if (active->MusicClip() == musicClip) return;
  active->FadeOut(MusicAudioSource::FadeTime);
  // With two sources the index goes 0, 1, 0.
  _activeMusicAudioSourceIndex = (_activeMusicAudioSourceIndex + 1) % static_cast<int>(_musicAudioSources.size());
  MusicAudioSource* next = ActiveMusicAudioSource();
  if (next == nullptr) return;
  // The clip is set even while music is off, so that OnSettingsChanged can fade in the right piece
  // later.
  next->SetMusicClip(musicClip);
  if (CanPlayMusic()) next->FadeIn(_currentVolume, MusicAudioSource::FadeTime);
}

void MusicPlayer::StopMusic() {
  if (MusicAudioSource* active = ActiveMusicAudioSource()) active->FadeOut(MusicAudioSource::FadeTime);
}

void MusicPlayer::SetVolumeForDuration(float volume, float duration) {
  if (duration <= 0) return;
  if (MusicAudioSource* active = ActiveMusicAudioSource()) active->SetVolumeForDuration(volume, duration);
}

void MusicPlayer::OnSettingsChanged() {
  MusicAudioSource* active = ActiveMusicAudioSource();
  if (active == nullptr) return;
  if (CanPlayMusic()) {
    active->FadeIn(_currentVolume, MusicAudioSource::FadeTime);
  } else {
    active->FadeOut(MusicAudioSource::FadeTime);
  }
}

}  // namespace isle
