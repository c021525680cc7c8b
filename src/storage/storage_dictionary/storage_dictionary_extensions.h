// Readers of the shared value types that many saved objects hold. None of them stores anything.
#pragma once

#include <string_view>

#include "src/core/version/lumo_game_version.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/reward.h"
#include "src/grid/grid_index.h"

namespace isle {

class IBuildingPropertiesList;
class StorageDictionary;

// An empty Currencies when the key is absent.
Currencies GetCurrencies(const StorageDictionary& storage, std::string_view key);
// Currency::Invalid when the key is absent.
Currency GetCurrency(const StorageDictionary& storage, std::string_view key);
// An empty Reward when the key is absent.
Reward GetReward(const StorageDictionary& storage, std::string_view key,
                 const IBuildingPropertiesList& buildingPropertiesList);
// GridIndex::Invalid when the key is absent.
GridIndex GetGridIndex(const StorageDictionary& storage, std::string_view key);
// The running game's version when the key is absent.
LumoGameVersion GetVersion(const StorageDictionary& storage, std::string_view key);

}  // namespace isle
