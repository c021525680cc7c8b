/*
 * Turns a pack's store product into the list of cells for its grid. The product becomes a reward,
 * whose buildings, roads and currencies each add elements in turn. The base keys collected from
 * the buildings then decide which walkers join. A stable sort by size comes last, so cells of
 * equal size keep that order.
 */
#include "src/economy/building_packs/building_pack_elements.h"

#include <algorithm>
#include <set>
#include <string>

#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/citylife/walkers/walker_properties.h"
#include "src/economy/building_packs/building_pack.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/economy/currencies/reward/reward_extensions.h"
#include "src/economy/iap/lumo_store_product.h"

namespace isle {

namespace {

// The landmark test comes first, so a landmark is large whatever its size. A decoration two tiles
// wide is small, and so is a house of 1 by 3, because only u is looked at.
BuildingPackElementSize SizeOf(const IBuildingProperties& building) {
  if (building.BuildingType() == BuildingType::Landmark) return BuildingPackElementSize::Large;
  if (building.Size().u != 1 && building.BuildingType() != BuildingType::Decoration) {
    return BuildingPackElementSize::Medium;
  }
  return BuildingPackElementSize::Small;
}

}  // namespace

// The base class is initialized before the members, so the size is read from the reward before the
// pointer is moved away.
BuildingPackBuildingElement::BuildingPackBuildingElement(isle::BuildingPackType type,
                                                         Reward::BuildingRewardPtr buildingReward, std::int32_t amount)
    : BuildingPackBaseElement(SizeOf(buildingReward->BuildingProperties()), type),
      BuildingReward(std::move(buildingReward)),
      Amount(amount) {}

std::optional<BuildingPackElements> CreateBuildingPackElements(const BuildingPack& pack,
                                                               const BuildingPropertiesList& buildingPropertiesList,
                                                               const WalkerPropertiesList& walkerPropertiesList) {
  // Asks for the full-price product even during a sale, so the contents do not depend on one.
  const LumoStoreProduct* product = pack.GetStoreProduct(false);
  if (product == nullptr) return std::nullopt;
  const std::optional<Reward> reward = product->ToReward(buildingPropertiesList);
  if (!reward) return std::nullopt;
  const isle::BuildingPackType type = pack.BuildingPackType();
  BuildingPackElements elements;
  std::set<std::string> buildings;
  // Three buildings with the same base key become one element with Amount 3, and the first of them
  // stands for the group.
  for (const RewardExtensions::Group& group : RewardExtensions::GroupBuildingsOnBaseKey(*reward)) {
    elements.push_back(
        std::make_unique<BuildingPackBuildingElement>(type, group.front(), static_cast<std::int32_t>(group.size())));
    for (const auto& building : group) buildings.insert(building->BuildingProperties().BaseKey());
  }
  for (RoadType road : reward->Roads()) elements.push_back(std::make_unique<BuildingPackRoadElement>(type, road));
  const Currencies& currencies = reward->Currencies();
  for (std::size_t i = 0; i < currencies.KeyCount(); ++i) {
    elements.push_back(std::make_unique<BuildingPackCurrencyElement>(type, currencies.GetCurrencyAt(i)));
  }
  for (const WalkerProperties& walker : walkerPropertiesList.All()) {
    const auto& unlocks = walker.UnlockBuildings();
    // One matching building is enough, and a walker is added once however many match. Null entries
    // in its list are passed over.
    if (std::any_of(unlocks.begin(), unlocks.end(), [&](const IBuildingProperties* b) { return b != nullptr && buildings.contains(b->BaseKey()); })) {
      elements.push_back(std::make_unique<BuildingPackWalkerElement>(type, walker));
    }
  }
  std::stable_sort(elements.begin(), elements.end(),
                   [](const auto& a, const auto& b) { return a->Size > b->Size; });
  return elements;
}

}  // namespace isle
