// A reward: currencies, buildings and roads handed to the player together.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/economy/currencies/currencies.h"

namespace isle {

class IBuildingPropertiesList;
class StorageDictionary;

class Reward {
 public:
  Reward() = default;
  Reward(Currencies currencies, std::vector<std::string> buildingNames, std::vector<std::int32_t> roads)
      : _currencies(std::move(currencies)), _buildingNames(std::move(buildingNames)), _roads(std::move(roads)) {}
  // "Currencies" keeps only positive amounts; "Buildings" holds building names and "Roads" road kinds.
  Reward(StorageDictionary storage, const IBuildingPropertiesList& buildingPropertiesList);

  const Currencies& GetCurrencies() const { return _currencies; }
  // The stored building names. Until the building catalogue exists they are kept as names, so that
  // nothing of a stored reward is dropped.
  const std::vector<std::string>& BuildingNames() const { return _buildingNames; }
  const std::vector<std::int32_t>& Roads() const { return _roads; }

 private:
  Currencies _currencies;
  std::vector<std::string> _buildingNames;
  std::vector<std::int32_t> _roads;
};

// The reward stored as a map under key; an empty reward when the key is absent.
Reward GetReward(const StorageDictionary& storage, std::string_view key,
                 const IBuildingPropertiesList& buildingPropertiesList);

}  // namespace isle
