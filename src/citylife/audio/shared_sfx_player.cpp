/*
 * Plays one clip on its own source, once or in a loop driven by a coroutine. The wish to loop,
 * held in the stored loop settings, is separate from the running routine: Pause ends the routine
 * and keeps the wish, Stop drops both. When the switches change, the handler either tries to start
 * the loop again or pauses it, and so a loop comes back after a mute but not after Stop.
 */
#include "src/citylife/audio/shared_sfx_player.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/core/game_object.h"
#include "src/citylife/asset_collections/audio_asset_collections.h"
#include "src/citylife/audio/audio_player_settings.h"

namespace isle {

SharedSfxPlayer::~SharedSfxPlayer() { SetSettings(nullptr); }

void SharedSfxPlayer::SetAudioSource(engine::AudioSource* source) { _audioSource = source; }

void SharedSfxPlayer::Initialize(AudioPlayerSettings* settings, Clip clip) {
  gameObject()->SetName(engine::Format("{0}_{1}", "SharedSfxPlayer", NameOf(clip)));
  SetSettings(settings);
  if (engine::AudioSource* source = _audioSource.get()) source->SetClip(AudioAssetCollection::GetAsset(clip));
}

// Leaves the old event before joining the new one; passing null just leaves.
void SharedSfxPlayer::SetSettings(AudioPlayerSettings* settings) {
  if (_settings != nullptr && _handle != 0) _settings->SettingsChangedEvent.Remove(_handle);
  _handle = 0;
  _settings = settings;
  if (_settings != nullptr) _handle = _settings->SettingsChangedEvent.Add([this] { OnSettingsChanged(); });
}

bool SharedSfxPlayer::CanPlayAudio() const {
  const engine::AudioSource* source = _audioSource.get();
  return source != nullptr && source->clip() != nullptr && _settings != nullptr && _settings->SfxEnabled() &&
         !_settings->SfxMuted;
}

void SharedSfxPlayer::Play(float volumeScale) {
  if (!CanPlayAudio()) {
    // A refused play also forgets a stored loop, so that loop does not resume later.
    Stop();
    return;
  }
  engine::AudioSource* source = _audioSource.get();
  source->SetVolume(volumeScale);
  source->Play();  // from the start
}

void SharedSfxPlayer::Stop() {
  _loopSettings.reset();
  Pause();
}

void SharedSfxPlayer::Pause() {
  if (_loopRunning) StopCoroutine(_loopRoutine);
  _loopRunning = false;
  if (engine::AudioSource* source = _audioSource.get()) source->Stop();
}

void SharedSfxPlayer::PlayLooping(const ISfxLoopSettings& loopSettings) {
  // Copies the values, so the caller's settings need not outlive the call.
  _loopSettings = std::make_unique<SfxLoopSettings>();
  _loopSettings->WithVolumeScale(loopSettings.VolumeScale());
  if (const std::optional<float> delay = loopSettings.DelayBetweenLoops()) _loopSettings->WithDelayBetweenLoops(*delay);
  TryStartLooping();
}

void SharedSfxPlayer::TryStartLooping() {
  // A loop already running is left alone, which lets the settings handler call this on every
  // change.
  if (_loopSettings == nullptr || _loopRunning || !CanPlayAudio()) return;
  engine::AudioSource* source = _audioSource.get();
  source->SetVolume(_loopSettings->VolumeScale());
  // The period runs from start to start: a 2 second clip with a delay of 5 leaves 3 seconds of
  // silence, and with no delay it repeats every 2. CanPlayAudio has already made sure that there
  // is a clip to ask for its length.
  const float period = _loopSettings->DelayBetweenLoops().value_or(source->clip()->length());
  _loopRunning = true;
  _loopRoutine = StartCoroutine(LoopRoutine(period));
  // If no coroutine could be started, the flag is cleared so that a later call can try again.
  if (!_loopRoutine.IsValid()) _loopRunning = false;
}

engine::Routine SharedSfxPlayer::LoopRoutine(float period) {
  for (;;) {
    if (engine::AudioSource* source = _audioSource.get()) source->Play();
    co_yield engine::WaitForSecondsRealtime(period);
  }
}

void SharedSfxPlayer::OnSettingsChanged() {
  if (CanPlayAudio()) {
    TryStartLooping();
  } else {
    Pause();
  }
}

void SharedSfxPlayer::OnDestroy() { SetSettings(nullptr); }

}  // namespace isle
