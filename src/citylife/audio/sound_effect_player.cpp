/*
 * Sends one-shots to a common source and keeps a map from clip to shared player for the sounds
 * that need control while they play. A one-shot runs as a coroutine that waits out its delay and
 * then decides whether it may sound. Shared players get the current settings when they are made
 * and again whenever Initialize runs.
 */
#include "src/citylife/audio/sound_effect_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "src/citylife/asset_collections/audio_asset_collections.h"
#include "src/citylife/audio/audio_player_settings.h"
#include "src/citylife/audio/shared_sfx_player.h"

namespace isle {

SoundEffectPlayer::~SoundEffectPlayer() = default;

void SoundEffectPlayer::SetSfxAudioSource(engine::AudioSource* source) { _sfxAudioSource = source; }

void SoundEffectPlayer::Initialize(AudioPlayerSettings* settings) {
  _settings = settings;
  // Shared players made under the earlier switch source follow the new one too.
  for (auto& [clip, player] : _sharedSfxPlayers) {
    if (SharedSfxPlayer* shared = player.get()) shared->SetSettings(settings);
  }
}

bool SoundEffectPlayer::SfxEnabled() const { return _settings != nullptr && _settings->SfxEnabled(); }

// SfxEnabled comes first because it also rules out null settings.
bool SoundEffectPlayer::CanPlayNow() const { return SfxEnabled() && !_settings->SfxMuted; }

void SoundEffectPlayer::PlayClip(Clip clip, float volumeScale, float delay) {
  // Only the switch counts here; the mute is tested when the sound is due, so a delayed effect
  // requested during a mute can still be heard if the mute ends in time.
  if (!SfxEnabled()) return;
  StartCoroutine(PlayClipRoutine(clip, volumeScale, delay));
}

engine::Routine SoundEffectPlayer::PlayClipRoutine(Clip clip, float volumeScale, float delay) {
  if (delay > 0) co_yield engine::WaitForSeconds(delay);
  const std::shared_ptr<const engine::AudioClip> asset = AudioAssetCollection::GetAsset(clip);
  engine::AudioSource* source = _sfxAudioSource.get();
  // Switch and mute are read after the wait, as either may have changed during the delay.
  if (asset != nullptr && source != nullptr && CanPlayNow()) source->PlayOneShot(asset, volumeScale);
}

SharedSfxPlayer* SoundEffectPlayer::CreateSharedSfxPlayer(Clip clip) {
  if (const auto it = _sharedSfxPlayers.find(clip); it != _sharedSfxPlayers.end()) {
    // An entry can outlast its player; then a new one is made and replaces it below.
    if (SharedSfxPlayer* player = it->second.get()) return player;
  }
  if (!_sharedSfxPlayerPrefab) return nullptr;
  SharedSfxPlayer* player = _sharedSfxPlayerPrefab(transform());
  if (player == nullptr) return nullptr;
  _sharedSfxPlayers[clip] = player;
  player->Initialize(_settings, clip);
  return player;
}

void SoundEffectPlayer::StopSharedSfxPlayer(Clip clip) {
  const auto it = _sharedSfxPlayers.find(clip);
  if (it == _sharedSfxPlayers.end()) return;
  if (SharedSfxPlayer* player = it->second.get()) player->Stop();
}

}  // namespace isle
