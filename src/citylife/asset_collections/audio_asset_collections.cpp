/*
 * Builds the sound and music collections from their data files, loading clips through the current
 * audio system. Both Load methods go through LoadClips, which hands ReadClip to ReadEntries to
 * turn a path into a clip. The audio system therefore has to exist before Load is called.
 */
#include "src/citylife/asset_collections/audio_asset_collections.h"

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "src/citylife/asset_collections/asset_collection_data.h"

namespace isle {

namespace {

std::optional<std::shared_ptr<const engine::AudioClip>> ReadClip(const nlohmann::json& value, std::string& error) {
  if (!value.is_string()) {
    error = "the value is a sound file's path";
    return std::nullopt;
  }
  engine::AudioSystem* audio = engine::AudioSystem::Current();
  if (audio == nullptr) {
    error = "there is no audio system to load it";
    return std::nullopt;
  }
  std::shared_ptr<const engine::AudioClip> clip = audio->LoadClip(value.get<std::string>());
  // Refusing the entry here keeps null clips out of the collection; ReadEntries logs the message
  // and goes on.
  if (clip == nullptr) {
    error = "'" + value.get<std::string>() + "' does not load";
    return std::nullopt;
  }
  return clip;
}

// Key is the type returned by the entry's Key(), without const or reference, so one body serves
// Clip and MusicClip. The result is an empty collection, not null, when there is no audio system
// or no readable file.
template <class TCollection>
std::unique_ptr<TCollection> LoadClips(std::string_view path) {
  using Key = std::remove_cvref_t<decltype(std::declval<typename TCollection::SerializedDictionary>().Key())>;
  if (engine::AudioSystem::Current() == nullptr) {
    // A run that makes no sound (a test, a tool): one notice rather than one per clip.
    engine::Log::Warning("No audio system: " + std::string(TCollection::kCollectionName) + " stays empty.");
    return std::make_unique<TCollection>(std::vector<typename TCollection::SerializedDictionary>{});
  }
  std::optional<nlohmann::json> json = asset_data::ReadFile(path);
  if (!json) return std::make_unique<TCollection>(std::vector<typename TCollection::SerializedDictionary>{});
  return std::make_unique<TCollection>(
      asset_data::ReadEntries<Key, std::shared_ptr<const engine::AudioClip>>(*json, path, &ReadClip));
}

}  // namespace

std::unique_ptr<AudioAssetCollection> AudioAssetCollection::Load(std::string_view path) {
  return LoadClips<AudioAssetCollection>(path);
}

std::unique_ptr<MusicAssetCollection> MusicAssetCollection::Load(std::string_view path) {
  return LoadClips<MusicAssetCollection>(path);
}

}  // namespace isle
