// The sounds of the sound effects and the pieces of music, by Clip and MusicClip. Their files are
// listed in data/asset_collections/audio.json and music.json, and loaded through the audio system.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "src/citylife/asset_collections/asset_collection.h"
#include "src/citylife/audio/clip.h"
#include "src/citylife/audio/music_clip.h"

namespace isle {

class AudioAssetCollection
    : public DictionaryAssetCollection<Clip, std::shared_ptr<const engine::AudioClip>, AudioAssetCollection> {
 public:
  static constexpr std::string_view kCollectionName = "AudioAssetCollection";
  explicit AudioAssetCollection(std::vector<SerializedDictionary> entries)
      : DictionaryAssetCollection(std::string(kCollectionName), std::move(entries)) {}

  // A file that does not load leaves its clip out, logged.
  static std::unique_ptr<AudioAssetCollection> Load(std::string_view path = "asset_collections/audio.json");
};

class MusicAssetCollection
    : public DictionaryAssetCollection<MusicClip, std::shared_ptr<const engine::AudioClip>, MusicAssetCollection> {
 public:
  static constexpr std::string_view kCollectionName = "MusicAssetCollection";
  explicit MusicAssetCollection(std::vector<SerializedDictionary> entries)
      : DictionaryAssetCollection(std::string(kCollectionName), std::move(entries)) {}

  static std::unique_ptr<MusicAssetCollection> Load(std::string_view path = "asset_collections/music.json");
};

}  // namespace isle
