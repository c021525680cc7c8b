// A reward: currencies, buildings and road types handed to the player together. It never holds an
// amount below 1: every change drops zero and negative amounts.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/citylife/roads/road_type.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace engine {
class Decimal;
}

namespace isle {

class IBuildingProperties;
class IBuildingPropertiesList;

class Reward : public IStorable {
 public:
  using BuildingRewardPtr = std::shared_ptr<const BuildingReward>;

  static constexpr std::string_view CurrenciesKey = "Currencies";
  static constexpr std::string_view BuildingsKey = "Buildings";
  static constexpr std::string_view RoadsKey = "Roads";

  Reward() = default;
  explicit Reward(const Currency& currency);
  explicit Reward(const isle::Currencies& currencies);
  // Rewarded buildings get a random accessory variant.
  explicit Reward(const IBuildingProperties& building);
  explicit Reward(RoadType road);
  explicit Reward(const std::vector<const IBuildingProperties*>& buildings);
  Reward(const isle::Currencies& currencies, std::vector<BuildingRewardPtr> buildings, std::vector<RoadType> roads);
  Reward(const isle::Currencies& currencies, const std::vector<const IBuildingProperties*>& buildings,
         std::vector<RoadType> roads);
  // The stored form; unknown building keys are logged and dropped, and the buildings read back get
  // fresh random variants.
  Reward(StorageDictionary storage, const IBuildingPropertiesList& buildingPropertiesList);
  // A copy shares the building objects and has a save record of its own.
  Reward(const Reward& other);
  Reward& operator=(const Reward& other);
  Reward(Reward&&) = default;
  Reward& operator=(Reward&&) = default;

  const isle::Currencies& Currencies() const { return _currencies; }
  const std::vector<BuildingRewardPtr>& Buildings() const { return _buildings; }
  const std::vector<RoadType>& Roads() const { return _roads; }
  bool HasCurrencies() const { return !_currencies.IsEmpty(); }
  bool HasBuildings() const { return !_buildings.empty(); }
  bool HasRoads() const { return !_roads.empty(); }
  bool IsEmpty() const { return !HasCurrencies() && !HasBuildings() && !HasRoads(); }
  bool ContainsOnlyCurrencies() const { return HasCurrencies() && !HasBuildings() && !HasRoads(); }

  void AddBuilding(const IBuildingProperties& building);
  void AddBuildings(const std::vector<const IBuildingProperties*>& buildings);
  // Repeats are kept.
  void AddRoad(RoadType road);
  // An invalid currency is ignored.
  void AddCurrency(const Currency& currency);
  void AddCurrencies(const isle::Currencies& currencies);
  // Rounded half to even.
  void MultiplyCurrencies(const engine::Decimal& multiplier);

  // Sums; the buildings and roads of the left come first.
  friend Reward operator+(const Reward& a, const Reward& b);
  // The left without the right: each building of the right removes the same object once, each road
  // an equal road once.
  friend Reward operator-(const Reward& a, const Reward& b);

  // "[Currencies: {...}], [Buildings: a,b], [Roads: River]", leaving out the empty parts.
  std::string ToString() const;
  StorageDictionary Serialize() const override;

 private:
  StorageDictionary _storage;
  std::vector<BuildingRewardPtr> _buildings;
  std::vector<RoadType> _roads;
  isle::Currencies _currencies;
};

// The reward stored as a map under key; an empty reward when the key is absent.
Reward GetReward(const StorageDictionary& storage, std::string_view key,
                 const IBuildingPropertiesList& buildingPropertiesList);

}  // namespace isle
