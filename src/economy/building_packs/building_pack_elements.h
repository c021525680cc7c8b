// What a building pack holds, as the cells of its grid: one element per kind of building (with its
// count), road, currency and walker that comes with its buildings, largest first.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "src/citylife/roads/road_type.h"
#include "src/economy/building_packs/building_pack_type.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/reward/reward.h"

namespace isle {

class BuildingPack;
class BuildingPropertiesList;
class WalkerProperties;
class WalkerPropertiesList;

enum class BuildingPackElementSize : std::int32_t { Small = 0, Medium = 1, Large = 2 };

class BuildingPackBaseElement {
 public:
  BuildingPackBaseElement(BuildingPackElementSize size, isle::BuildingPackType type) : Size(size), BuildingPackType(type) {}
  virtual ~BuildingPackBaseElement() = default;

  BuildingPackElementSize Size;
  isle::BuildingPackType BuildingPackType;
};

class BuildingPackBuildingElement final : public BuildingPackBaseElement {
 public:
  // Landmarks are large; buildings wider than one tile in their first direction, but not
  // decorations, are medium; the rest small.
  BuildingPackBuildingElement(isle::BuildingPackType type, Reward::BuildingRewardPtr buildingReward, std::int32_t amount);

  Reward::BuildingRewardPtr BuildingReward;
  std::int32_t Amount;
};

class BuildingPackRoadElement final : public BuildingPackBaseElement {
 public:
  BuildingPackRoadElement(isle::BuildingPackType type, isle::RoadType road)
      : BuildingPackBaseElement(BuildingPackElementSize::Small, type), RoadType(road) {}
  isle::RoadType RoadType;
};

class BuildingPackCurrencyElement final : public BuildingPackBaseElement {
 public:
  BuildingPackCurrencyElement(isle::BuildingPackType type, isle::Currency currency)
      : BuildingPackBaseElement(BuildingPackElementSize::Small, type), Currency(std::move(currency)) {}
  isle::Currency Currency;
};

class BuildingPackWalkerElement final : public BuildingPackBaseElement {
 public:
  BuildingPackWalkerElement(isle::BuildingPackType type, const isle::WalkerProperties& walker)
      : BuildingPackBaseElement(BuildingPackElementSize::Small, type), WalkerProperties(&walker) {}
  const isle::WalkerProperties* WalkerProperties;
};

using BuildingPackElements = std::vector<std::unique_ptr<BuildingPackBaseElement>>;

// None when the pack's full-price product is missing or does not convert to a reward.
std::optional<BuildingPackElements> CreateBuildingPackElements(const BuildingPack& pack,
                                                               const BuildingPropertiesList& buildingPropertiesList,
                                                               const WalkerPropertiesList& walkerPropertiesList);

}  // namespace isle
