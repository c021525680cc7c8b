/*
 * Moves the volume of one audio source by coroutines and keeps a state that decides which requests
 * count. FadeIn and FadeOut do nothing when the state already leads where they want to go;
 * otherwise they end the running routine and start their own. One handle holds the current fade or
 * dip, so a new one has to stop the old one first or both would set the volume.
 */
#include "src/citylife/audio/music_audio_source.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "src/citylife/asset_collections/audio_asset_collections.h"

namespace isle {

void MusicAudioSource::SetAudioSource(engine::AudioSource* source) { _audioSource = source; }

void MusicAudioSource::SetMusicClip(isle::MusicClip clip) {
  _musicClip = clip;
  engine::AudioSource* source = _audioSource.get();
  if (source == nullptr) return;
  source->SetClip(clip == isle::MusicClip::None ? nullptr : MusicAssetCollection::GetAsset(clip));
}

bool MusicAudioSource::Equals(const MusicAudioSource* other) const {
  if (other == nullptr) return false;
  if (other == this) return true;
  const engine::AudioSource* mine = _audioSource.get();
  const engine::AudioSource* theirs = other->_audioSource.get();
  return mine != nullptr && theirs != nullptr && mine->clip() == theirs->clip();
}

// The state stays as the stopped routine left it, so the caller has to move it on.
void MusicAudioSource::StopFade() {
  if (_fadeRoutine.IsValid()) StopCoroutine(_fadeRoutine);
  _fadeRoutine = {};
}

void MusicAudioSource::SetVolume(float volume) {
  if (engine::AudioSource* source = _audioSource.get()) source->SetVolume(volume);
}

void MusicAudioSource::FadeIn(float toVolume, float duration) {
  if (_currentState == State::FadeIn || _currentState == State::Playing) return;
  StopFade();
  _fadeRoutine = StartCoroutine(FadeInRoutine(toVolume, duration));
}

void MusicAudioSource::FadeOut(float duration) {
  if (_currentState == State::Stopped || _currentState == State::FadeOut) return;
  StopFade();
  _fadeRoutine = StartCoroutine(FadeOutRoutine(duration));
}

// The dip applies to a source that is fading in or playing. One that is fading out is cut to
// silence at once, because its routine, stopped above, can no longer stop the source.
void MusicAudioSource::SetVolumeForDuration(float volume, float duration) {
  StopFade();
  if (_currentState == State::Stopped || _currentState == State::FadeOut) {
    _currentState = State::Stopped;
    SetVolume(0);
    if (engine::AudioSource* source = _audioSource.get(); source != nullptr && source->isPlaying()) source->Stop();
    return;
  }
  // A fade-in stopped halfway would otherwise leave the state at FadeIn for good.
  _currentState = State::Playing;
  _fadeRoutine = StartCoroutine(DipRoutine(volume, duration));
}

// Every frame, while the time is not up, the volume is at the part of the way that has passed.
engine::Routine MusicAudioSource::Fade(float from, float to, float duration) {
  float elapsed = 0;
  while (elapsed < duration) {
    // From 0.8 to 0 over 1.5 seconds, 0.75 seconds in gives p = 0.5 and a volume of 0.4.
    const float p = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 0;
    SetVolume(from + p * (to - from));
    co_yield nullptr;
    elapsed += engine::Time::deltaTime();
  }
  // Lands exactly on the target, which the last frame in the loop falls short of; a duration of 0
  // comes straight here.
  SetVolume(to);
}

engine::Routine MusicAudioSource::FadeInRoutine(float toVolume, float duration) {
  _currentState = State::FadeIn;
  if (engine::AudioSource* source = _audioSource.get(); source != nullptr && !source->isPlaying()) {
    source->SetVolume(0);
    source->Play();
  }
  co_yield Fade(0, toVolume, duration);
  _currentState = State::Playing;
}

engine::Routine MusicAudioSource::FadeOutRoutine(float duration) {
  _currentState = State::FadeOut;
  const engine::AudioSource* source = _audioSource.get();
  // Starts at the present volume, so cutting off a fade-in makes no jump.
  co_yield Fade(source != nullptr ? source->volume() : 0, 0, duration);
  if (engine::AudioSource* playing = _audioSource.get(); playing != nullptr && playing->isPlaying()) playing->Stop();
  _currentState = State::Stopped;
}

// With a duration of 0 or less the volume stays down.
engine::Routine MusicAudioSource::DipRoutine(float volume, float duration) {
  co_yield Fade(1, volume, 0.1f);
  if (duration > 0) {
    co_yield engine::WaitForSecondsRealtime(duration);
    co_yield Fade(volume, 1, FadeTime);
  }
}

}  // namespace isle
