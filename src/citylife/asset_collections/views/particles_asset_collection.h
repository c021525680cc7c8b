// The templates of the spawned particle effects by ParticleType, from
// data/asset_collections/particles.json (values: the template's data file, data/particles/*.json).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "src/citylife/asset_collections/asset_collection.h"
#include "src/services/particles/spawned_particles_template.h"

namespace isle {

// The Currency_ prefix is only a name. Whether an effect counts as currency particles depends on
// the template loaded for it, which GetCurrencyParticles checks.
enum class ParticleType : std::int32_t {
  Currency_Burst = 0,
  Currency_Fountain = 1,
  Currency_TreasureChest = 2,
  SceneryDestroy = 3,
  RoadPlacement = 4,
  Confetti = 5,
  CrookCaught = 6,
  ExpansionChest_GenericFountain = 7,
};

// The text of each type, equal to its enumerator. Renaming one means changing both, along with any
// data that uses the text.
template <>
struct EnumNames<ParticleType> {
  using E = ParticleType;
  static constexpr std::string_view kTypeName = "ParticleType";
  // One row for each of the eight types, in the order of their numbers. The size has to grow with
  // the enum: too many rows do not compile, too few leave a blank one at the end.
  static constexpr std::array<EnumName<E>, 8> kValues{{{"Currency_Burst", E::Currency_Burst},
                                                       {"Currency_Fountain", E::Currency_Fountain},
                                                       {"Currency_TreasureChest", E::Currency_TreasureChest},
                                                       {"SceneryDestroy", E::SceneryDestroy},
                                                       {"RoadPlacement", E::RoadPlacement},
                                                       {"Confetti", E::Confetti},
                                                       {"CrookCaught", E::CrookCaught},
                                                       {"ExpansionChest_GenericFountain",
                                                        E::ExpansionChest_GenericFountain}}};
};

// The templates are held as shared pointers to const, so everyone who looks up a type gets the
// same template and cannot alter it for the others.
class ParticlesAssetCollection
    : public DictionaryAssetCollection<ParticleType, std::shared_ptr<const SpawnedParticlesTemplate>,
                                       ParticlesAssetCollection> {
 public:
  static constexpr std::string_view kCollectionName = "ParticlesAssetCollection";
  explicit ParticlesAssetCollection(std::vector<SerializedDictionary> entries)
      : DictionaryAssetCollection(std::string(kCollectionName), std::move(entries)) {}

  // A list that cannot be read gives an empty collection, not null; lookups then find no template.
  static std::unique_ptr<ParticlesAssetCollection> Load(std::string_view path = "asset_collections/particles.json");

  // The template when it makes currency particles; otherwise reported, and none.
  static std::shared_ptr<const SpawnedParticlesTemplate> GetCurrencyParticles(ParticleType particleType);
};

}  // namespace isle
