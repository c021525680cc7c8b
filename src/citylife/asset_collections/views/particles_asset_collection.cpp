/*
 * Loads the particle templates named in a JSON list and hands them out by type. Load runs
 * ReadTemplate on the values, each naming a further file to read, and GetCurrencyParticles adds a
 * check of the template's kind to the ordinary lookup.
 */
#include "src/citylife/asset_collections/views/particles_asset_collection.h"

#include "engine/base/format.h"
#include "src/citylife/asset_collections/asset_collection_data.h"

namespace isle {

namespace {

std::optional<std::shared_ptr<const SpawnedParticlesTemplate>> ReadTemplate(const nlohmann::json& value,
                                                                            std::string& error) {
  if (!value.is_string()) {
    error = "the value is a particle template's file";
    return std::nullopt;
  }
  // The loader gets the same error text, so its own reason reaches the caller when the template is
  // refused.
  std::optional<SpawnedParticlesTemplate> loaded = SpawnedParticlesTemplate::Load(value.get<std::string>(), &error);
  if (!loaded) return std::nullopt;
  return std::make_shared<const SpawnedParticlesTemplate>(std::move(*loaded));
}

}  // namespace

std::unique_ptr<ParticlesAssetCollection> ParticlesAssetCollection::Load(std::string_view path) {
  std::optional<nlohmann::json> json = asset_data::ReadFile(path);
  if (!json) return std::make_unique<ParticlesAssetCollection>(std::vector<SerializedDictionary>{});
  return std::make_unique<ParticlesAssetCollection>(
      asset_data::ReadEntries<ParticleType, std::shared_ptr<const SpawnedParticlesTemplate>>(*json, path,
                                                                                            &ReadTemplate));
}

std::shared_ptr<const SpawnedParticlesTemplate> ParticlesAssetCollection::GetCurrencyParticles(
    ParticleType particleType) {
  std::shared_ptr<const SpawnedParticlesTemplate> found = GetAsset(particleType);
  // No template for the type: return before the check below, which would dereference null and is
  // about templates of the wrong kind.
  if (found == nullptr) return nullptr;
  // The template decides, not the name of its type: a Currency_Burst entry whose file describes
  // other particles is refused here.
  if (!found->IsCurrencyParticles()) {
    engine::Log::Error(engine::Format("Expected {0} for key '{1}'", "SpawnedCurrencyParticles",
                                      asset_detail::KeyText(particleType)));
    return nullptr;
  }
  return found;
}

}  // namespace isle
