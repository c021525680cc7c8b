// A scene's audio for tests: the audio system on a recording sink, an audio manager with a music
// player over two sources and a sound-effect player, and sound and music collections of silent
// clips of chosen lengths.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_sink.h"
#include "engine/core/game_object.h"
#include "src/citylife/asset_collections/audio_asset_collections.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/citylife/audio/music_audio_source.h"
#include "src/citylife/audio/music_player.h"
#include "src/citylife/audio/shared_sfx_player.h"
#include "src/citylife/audio/sound_effect_player.h"
#include "src/foundations/utilities/enum_by_name.h"

namespace isle::testing {

class AudioRig {
 public:
  // clips: (name, seconds); each name is a Clip or a MusicClip member.
  explicit AudioRig(const std::vector<std::pair<std::string, float>>& clips) {
    auto sink = std::make_unique<engine::RecordingAudioSink>();
    recording = sink.get();
    audio = std::make_unique<engine::AudioSystem>(std::move(sink));

    std::vector<AudioAssetCollection::SerializedDictionary> sounds;
    std::vector<MusicAssetCollection::SerializedDictionary> music;
    for (const auto& [name, length] : clips) {
      auto clip = std::make_shared<const engine::AudioClip>(name, length);
      if (auto key = EnumByName<Clip>(name)) sounds.push_back({*key, clip});
      if (auto key = EnumByName<MusicClip>(name)) music.push_back({*key, clip});
    }
    sfxAssets = std::make_unique<AudioAssetCollection>(std::move(sounds));
    musicAssets = std::make_unique<MusicAssetCollection>(std::move(music));
    sfxAssets->Initialize();
    musicAssets->Initialize();

    // Built inactive, as a scene builder would, so everything is set before it wakes.
    root = engine::GameObject::Create("Audio");
    root->SetActive(false);
    manager = root->AddComponent<AudioManager>();
    engine::GameObject* musicObject = engine::GameObject::Create("Music", root->transform());
    musicPlayer = musicObject->AddComponent<MusicPlayer>();
    std::vector<MusicAudioSource*> sources;
    for (const char* name : {"Music A", "Music B"}) {
      engine::GameObject* object = engine::GameObject::Create(name, musicObject->transform());
      auto* source = object->AddComponent<engine::AudioSource>();
      source->SetPlayOnAwake(false);
      source->SetLoop(true);
      auto* music = object->AddComponent<MusicAudioSource>();
      music->SetAudioSource(source);
      sources.push_back(music);
    }
    musicPlayer->SetMusicAudioSources(sources);
    engine::GameObject* sfxObject = engine::GameObject::Create("Sound Effects", root->transform());
    soundEffects = sfxObject->AddComponent<SoundEffectPlayer>();
    auto* oneShots = sfxObject->AddComponent<engine::AudioSource>();
    oneShots->SetPlayOnAwake(false);
    soundEffects->SetSfxAudioSource(oneShots);
    soundEffects->SetSharedSfxPlayerPrefab([](engine::Transform* parent) {
      engine::GameObject* object = engine::GameObject::Create("SharedSfxPlayer", parent);
      auto* source = object->AddComponent<engine::AudioSource>();
      source->SetPlayOnAwake(false);
      auto* player = object->AddComponent<SharedSfxPlayer>();
      player->SetAudioSource(source);
      return player;
    });
    manager->SetPlayers(soundEffects, musicPlayer);
    root->SetActive(true);
  }

  // The volume of the music clip's voice now; -1 when it does not sound.
  float Volume(const std::string& clip) const { return recording->VolumeOf(clip); }
  std::size_t Starts(const std::string& clip) const { return recording->StartsOf(clip).size(); }

  engine::RecordingAudioSink* recording = nullptr;
  std::unique_ptr<engine::AudioSystem> audio;
  std::unique_ptr<AudioAssetCollection> sfxAssets;
  std::unique_ptr<MusicAssetCollection> musicAssets;
  engine::GameObject* root = nullptr;
  AudioManager* manager = nullptr;
  MusicPlayer* musicPlayer = nullptr;
  SoundEffectPlayer* soundEffects = nullptr;
};

}  // namespace isle::testing
