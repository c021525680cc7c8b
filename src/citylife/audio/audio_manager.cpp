/*
 * Routes static audio calls to the one live manager, which passes sounds to the sound effect
 * player and music to the music player. Both players read switches and mutes from a single
 * settings object that the manager owns: the prefs fallback from Awake on, the game's settings
 * once Initialize brings them. Music requests are kept in a map, and after each change
 * PlayTopRequest decides from the whole map what should play.
 */
#include "src/citylife/audio/audio_manager.h"

#include "engine/audio/audio_clip.h"
#include "src/citylife/asset_collections/audio_asset_collections.h"
#include "src/citylife/audio/audio_player_settings.h"
#include "src/citylife/audio/music_player.h"
#include "src/citylife/audio/sound_effect_player.h"

namespace isle {

AudioManager::AudioManager() = default;
AudioManager::~AudioManager() = default;

void AudioManager::SetPlayers(SoundEffectPlayer* soundEffectPlayer, MusicPlayer* musicPlayer) {
  _soundEffectPlayer = soundEffectPlayer;
  _musicPlayer = musicPlayer;
  // Without a source yet the players are just stored; InitializeInstance hands it to them later.
  if (_audioPlayerSettings == nullptr) return;
  if (SoundEffectPlayer* sfx = _soundEffectPlayer.get()) sfx->Initialize(_audioPlayerSettings.get());
  if (MusicPlayer* music = _musicPlayer.get()) music->Initialize(_audioPlayerSettings.get());
}

void AudioManager::Awake() {
  StaticComponent<AudioManager>::Awake();
  // A manager that is not the registered instance makes no source of its own.
  if (Instance() == this) InitializeInstance(nullptr);
}

void AudioManager::OnDestroy() {
  // The players were given a plain pointer to the settings, so they must let go of it before
  // reset() frees the object.
  if (MusicPlayer* music = _musicPlayer.get()) music->Initialize(nullptr);
  if (SoundEffectPlayer* sfx = _soundEffectPlayer.get()) sfx->Initialize(nullptr);
  if (_audioPlayerSettings != nullptr) _audioPlayerSettings->Release();
  _audioPlayerSettings.reset();
  StaticComponent<AudioManager>::OnDestroy();
}

void AudioManager::Initialize(Settings* settings) {
  if (AudioManager* instance = Instance()) instance->InitializeInstance(settings);
}

void AudioManager::InitializeInstance(Settings* settings) {
  // The local keeps the old source alive to the end of the function, while the players switch
  // over.
  std::unique_ptr<AudioPlayerSettings> previous = std::move(_audioPlayerSettings);
  if (previous != nullptr) previous->Release();
  if (settings != nullptr) {
    _audioPlayerSettings = std::make_unique<SettingsAudioPlayerSettings>(*settings);
  } else {
    _audioPlayerSettings = std::make_unique<FallbackAudioPlayerSettings>();
  }
  // The players take the new source before the old one goes.
  if (MusicPlayer* music = _musicPlayer.get()) music->Initialize(_audioPlayerSettings.get());
  if (SoundEffectPlayer* sfx = _soundEffectPlayer.get()) sfx->Initialize(_audioPlayerSettings.get());
}

void AudioManager::PlayClip(Clip clip, float volumeScale, float delay) {
  AudioManager* instance = Instance();
  if (instance == nullptr) return;
  if (SoundEffectPlayer* sfx = instance->_soundEffectPlayer.get()) sfx->PlayClip(clip, volumeScale, delay);
}

void AudioManager::PlayClipWithLowerMusicVolume(Clip clip, float volumeScale, float musicVolumeScale) {
  AudioManager* instance = Instance();
  if (instance == nullptr) return;
  // No delay, so that sound and dip start together; a clip of 3 seconds lowers the music for 3
  // seconds.
  PlayClip(clip, volumeScale, 0);
  const std::shared_ptr<const engine::AudioClip> asset = AudioAssetCollection::GetAsset(clip);
  if (asset == nullptr || asset->length() <= 0) return;
  if (MusicPlayer* music = instance->_musicPlayer.get()) music->SetVolumeForDuration(musicVolumeScale, asset->length());
}

void AudioManager::Mute(AudioTypeFlags audioTypeFlags) {
  AudioManager* instance = Instance();
  if (instance == nullptr || instance->_audioPlayerSettings == nullptr) return;
  AudioPlayerSettings& settings = *instance->_audioPlayerSettings;
  // Flags are set here but not cleared, so muting Music and later SoundEffect leaves both muted.
  // All is -1, which has every bit set and passes both tests.
  if (HasFlag(audioTypeFlags, AudioTypeFlags::Music)) settings.MusicMuted = true;
  if (HasFlag(audioTypeFlags, AudioTypeFlags::SoundEffect)) settings.SfxMuted = true;
  settings.SettingsChangedEvent.Fire();
}

void AudioManager::Unmute() {
  AudioManager* instance = Instance();
  if (instance == nullptr || instance->_audioPlayerSettings == nullptr) return;
  AudioPlayerSettings& settings = *instance->_audioPlayerSettings;
  settings.MusicMuted = false;
  settings.SfxMuted = false;
  settings.SettingsChangedEvent.Fire();
}

void AudioManager::RequestPlayMusic(MusicScene scene, MusicClip musicClip) {
  AudioManager* instance = Instance();
  if (instance == nullptr) return;
  // A scene holds one entry, so a repeated request replaces its earlier clip.
  instance->_requests[scene] = musicClip;
  instance->PlayTopRequest();
}

void AudioManager::RemoveRequestMusic(MusicScene scene) {
  AudioManager* instance = Instance();
  if (instance == nullptr) return;
  instance->_requests.erase(scene);
  instance->PlayTopRequest();
}

void AudioManager::PlayTopRequest() {
  MusicPlayer* music = _musicPlayer.get();
  if (music == nullptr) return;
  if (_requests.empty()) {
    music->StopMusic();
    return;
  }
  // The map is sorted by scene value, so the last entry wins: with Welcome (1) and Island (10)
  // present, Island's clip plays.
  const auto& [scene, clip] = *_requests.rbegin();
  // None is 0, below the other scenes, so it comes out on top only as the sole request; the
  // present music is then left as it is.
  if (scene == MusicScene::None) return;
  music->PlayMusic(clip);
}

SharedSfxPlayer* AudioManager::GetOrCreateSharedAudioSource(Clip clip) {
  AudioManager* instance = Instance();
  if (instance == nullptr) return nullptr;
  SoundEffectPlayer* sfx = instance->_soundEffectPlayer.get();
  return sfx != nullptr ? sfx->CreateSharedSfxPlayer(clip) : nullptr;
}

void AudioManager::StopSharedAudioSource(Clip clip) {
  AudioManager* instance = Instance();
  if (instance == nullptr) return;
  if (SoundEffectPlayer* sfx = instance->_soundEffectPlayer.get()) sfx->StopSharedSfxPlayer(clip);
}

}  // namespace isle
