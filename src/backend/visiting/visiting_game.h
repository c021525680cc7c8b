// Another player's town as their game pushed it: the unlocked islands with their statistics,
// expansions, scenery seed and the read-only form of each grid object. A fetched snapshot is outside
// input, so it is read like a save: sizes, indices, value kinds and nesting are checked, and a
// snapshot with anything wrong is refused whole. Nothing here can reach the visitor's own town.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/backend/visiting/visiting_storage_dictionary.h"
#include "src/storage/storage_dictionary/storage_value.h"

namespace isle {

struct VisitingTile {
  std::int32_t U = 0;
  std::int32_t V = 0;
  bool Mirrored = false;
  std::string PrefabName;
  std::string UniqueIdentifier;
  // The building's values; a missing one reads as its default.
  bool HasRoad = false;
  std::int32_t BoostedPercentage = 0;
  std::int32_t Level = 0;
  std::int32_t AccessoryIndex = -1;
  std::int32_t Employees = 0;
  std::int32_t Jobs = 0;
  std::int32_t CurrentHappiness = 0;
  std::int32_t Happiness = 0;
  std::int32_t BoostPercentage = 0;
  std::int32_t BoostTiles = 0;
  std::int32_t People = 0;
  std::int32_t Housing = 0;
  // A road's layers as the road stores them; none for other tiles.
  StorageMapPtr RoadLayers;

  std::int32_t ClampedBoostPercentage() const { return BoostedPercentage < 0 ? 0 : BoostedPercentage > 100 ? 100 : BoostedPercentage; }
};

struct VisitingCityStats {
  std::int32_t Happiness = 0;
  std::int32_t Population = 0;
  std::int32_t Housing = 0;
  std::int32_t Employees = 0;
  std::int32_t Jobs = 0;
};

struct VisitingExpansion {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  bool Unlocked = false;
};

struct VisitingIslandData {
  std::string IslandId;  // "IslandA" to "IslandG"
  VisitingCityStats Stats;
  std::vector<VisitingExpansion> Expansions;
  std::int32_t ScenerySeed = 0;
  std::vector<VisitingTile> Tiles;
};

class VisitingGame {
 public:
  static constexpr const char* IslandsManagerKey = "IslandsManager";
  // Bounds far above any real town, so a hostile snapshot cannot cost the visitor's game much.
  static constexpr std::size_t MaxPayloadBytes = 1024u * 1024u;
  static constexpr std::size_t MaxTextBytes = 8u * 1024u * 1024u;
  static constexpr std::size_t MaxTilesPerIsland = 20000;
  static constexpr std::size_t MaxExpansionsPerIsland = 1024;
  static constexpr std::int32_t MaxGridIndex = 1023;
  static constexpr std::int32_t MaxLevel = 1000;

  // Whether a prefab name belongs to a building or tile this game knows.
  using KnownPrefab = std::function<bool(std::string_view prefabName)>;

  // The root of the visiting data of the player's islands manager, marked with the current version.
  static VisitingStorageDictionary CreateVisitingStorage(const IVisitingConvertable& islandsManager);

  // Decodes, decompresses, parses, migrates and checks a pushed payload; none, with the reason,
  // when any of it fails. knownPrefab may be empty (every name is accepted then).
  static std::optional<VisitingGame> CreateFromVisitingDataPayload(std::string_view base64,
                                                                   const KnownPrefab& knownPrefab,
                                                                   std::string* reason = nullptr);
  // The same from a parsed tree (it is migrated in place).
  static std::optional<VisitingGame> CreateFromStorage(StorageMapPtr root, const KnownPrefab& knownPrefab,
                                                       std::string* reason = nullptr);

  const std::vector<VisitingIslandData>& Islands() const { return _islands; }
  const VisitingIslandData* FindIsland(std::string_view islandId) const;
  // The sums over all islands' stored states, not recomputed from the tiles.
  const VisitingCityStats& Stats() const { return _stats; }

 private:
  VisitingGame() = default;

  std::vector<VisitingIslandData> _islands;
  VisitingCityStats _stats;
};

}  // namespace isle
