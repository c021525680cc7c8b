/*
 * Builds a reward from currencies, building properties, road types or a save branch, and combines,
 * prints and stores it. Buildings given as properties are wrapped in shared BuildingReward
 * objects, which copies and arithmetic pass on instead of making new ones. Currency amounts go
 * through OnlyPositive on construction and after each change, and the sum and difference operators
 * rely on the constructor for that. Serialize writes base keys and road numbers over the
 * dictionary the reward was read from, and GetReward turns such a branch back into a reward.
 */
#include "src/economy/currencies/reward/reward.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/base/decimal.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/buildings/properties/i_building_properties_list.h"

namespace isle {

namespace {

// Null entries are skipped, so the result can be shorter than the input. A building listed twice
// gives two entries.
std::vector<Reward::BuildingRewardPtr> WithRandomAccessories(const std::vector<const IBuildingProperties*>& buildings) {
  std::vector<Reward::BuildingRewardPtr> rewards;
  rewards.reserve(buildings.size());
  for (const IBuildingProperties* building : buildings) {
    if (building != nullptr) rewards.push_back(BuildingReward::WithRandomAccessory(*building));
  }
  return rewards;
}

}  // namespace

Reward::Reward(const Currency& currency) { AddCurrency(currency); }

Reward::Reward(const isle::Currencies& currencies) : _currencies(currencies.OnlyPositive()) {}

Reward::Reward(const IBuildingProperties& building) { AddBuilding(building); }

Reward::Reward(RoadType road) : _roads{road} {}

Reward::Reward(const std::vector<const IBuildingProperties*>& buildings)
    : _buildings(WithRandomAccessories(buildings)) {}

Reward::Reward(const isle::Currencies& currencies, std::vector<BuildingRewardPtr> buildings,
               std::vector<RoadType> roads)
    : _buildings(std::move(buildings)), _roads(std::move(roads)), _currencies(currencies.OnlyPositive()) {
  // ToString and Serialize dereference each building without a check, so nulls must not stay in
  // the list.
  std::erase(_buildings, nullptr);
}

Reward::Reward(const isle::Currencies& currencies, const std::vector<const IBuildingProperties*>& buildings,
               std::vector<RoadType> roads)
    : _buildings(WithRandomAccessories(buildings)), _roads(std::move(roads)), _currencies(currencies.OnlyPositive()) {}

// The initializers read the member _storage, since the parameter has been moved from. That works
// because _storage is declared first in the class: members are initialized in declaration order,
// whatever the order written here.
Reward::Reward(StorageDictionary storage, const IBuildingPropertiesList& buildingPropertiesList)
    : _storage(std::move(storage)),
      _buildings(WithRandomAccessories(
          buildingPropertiesList.GetAllIBuildingProperties(_storage.GetList<std::string>(BuildingsKey)))),
      _currencies(GetCurrencies(_storage, CurrenciesKey).OnlyPositive()) {
  // Roads are saved as the enum's numbers, so renumbering RoadType changes what existing saves
  // mean.
  for (std::int32_t road : _storage.GetList<std::int32_t>(RoadsKey)) _roads.push_back(static_cast<RoadType>(road));
}

// _storage stays empty, so keys beyond the three that Serialize writes do not pass to a copy.
Reward::Reward(const Reward& other)
    : _buildings(other._buildings), _roads(other._roads), _currencies(other._currencies) {}

Reward& Reward::operator=(const Reward& other) {
  if (this != &other) {
    _storage = StorageDictionary();
    _buildings = other._buildings;
    _roads = other._roads;
    _currencies = other._currencies;
  }
  return *this;
}

void Reward::AddBuilding(const IBuildingProperties& building) {
  _buildings.push_back(BuildingReward::WithRandomAccessory(building));
}

void Reward::AddBuildings(const std::vector<const IBuildingProperties*>& buildings) {
  for (const IBuildingProperties* building : buildings) {
    if (building != nullptr) AddBuilding(*building);
  }
}

void Reward::AddRoad(RoadType road) { _roads.push_back(road); }

void Reward::AddCurrency(const Currency& currency) {
  if (!currency.IsValid()) return;
  _currencies = (_currencies + currency).OnlyPositive();
}

void Reward::AddCurrencies(const isle::Currencies& currencies) {
  // The filter works on the sum, so a negative amount takes from what is held: 10 Gold plus -4
  // leaves 6, and plus -10 leaves no Gold entry.
  _currencies = (_currencies + currencies).OnlyPositive();
}

// An amount that rounds to 0 disappears: 1 times 0.5 is 0.5, which rounds to 0 and is dropped,
// while 3 times 0.5 becomes 2.
void Reward::MultiplyCurrencies(const engine::Decimal& multiplier) {
  _currencies = (_currencies * multiplier).OnlyPositive();
}

Reward operator+(const Reward& a, const Reward& b) {
  std::vector<Reward::BuildingRewardPtr> buildings = a._buildings;
  buildings.insert(buildings.end(), b._buildings.begin(), b._buildings.end());
  std::vector<RoadType> roads = a._roads;
  roads.insert(roads.end(), b._roads.begin(), b._roads.end());
  return Reward(a._currencies + b._currencies, std::move(buildings), std::move(roads));
}

// Buildings match by pointer, so two rewards made separately from the same properties do not
// cancel out, but a reward and its copy do. Roads {River, River} minus {River} leave one River,
// and 5 Gold minus 8 is filtered out by the constructor instead of leaving a debt.
Reward operator-(const Reward& a, const Reward& b) {
  std::vector<Reward::BuildingRewardPtr> buildings = a._buildings;
  for (const Reward::BuildingRewardPtr& building : b._buildings) {
    if (auto found = std::find(buildings.begin(), buildings.end(), building); found != buildings.end()) {
      buildings.erase(found);
    }
  }
  std::vector<RoadType> roads = a._roads;
  for (RoadType road : b._roads) {
    if (auto found = std::find(roads.begin(), roads.end(), road); found != roads.end()) roads.erase(found);
  }
  return Reward(a._currencies - b._currencies, std::move(buildings), std::move(roads));
}

std::string Reward::ToString() const {
  std::vector<std::string> parts;
  if (HasCurrencies()) parts.push_back("[Currencies: " + _currencies.ToString() + "]");
  if (HasBuildings()) {
    std::string keys;
    for (const BuildingRewardPtr& building : _buildings) {
      if (!keys.empty()) keys += ',';
      keys += building->BuildingProperties().BaseKey();
    }
    parts.push_back("[Buildings: " + keys + "]");
  }
  if (HasRoads()) {
    std::string names;
    for (RoadType road : _roads) {
      if (!names.empty()) names += ',';
      names += isle::ToString(road);
    }
    parts.push_back("[Roads: " + names + "]");
  }
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

// Starts from a copy of _storage so that other keys read from the save survive. The three keys are
// set even when their lists are empty, or entries removed since the read would come back.
StorageDictionary Reward::Serialize() const {
  StorageDictionary storage = _storage;
  storage.Set(CurrenciesKey, _currencies);
  std::vector<std::string> keys;
  keys.reserve(_buildings.size());
  for (const BuildingRewardPtr& building : _buildings) keys.push_back(building->BuildingProperties().BaseKey());
  storage.Set(BuildingsKey, keys);
  std::vector<std::int32_t> roads;
  roads.reserve(_roads.size());
  for (RoadType road : _roads) roads.push_back(static_cast<std::int32_t>(road));
  storage.Set(RoadsKey, roads);
  return storage;
}

Reward GetReward(const StorageDictionary& storage, std::string_view key,
                 const IBuildingPropertiesList& buildingPropertiesList) {
  return storage.GetOrCreateModel<Reward>(
      key, [&](StorageDictionary child) { return Reward(child, buildingPropertiesList); }, [] { return Reward(); });
}

}  // namespace isle
