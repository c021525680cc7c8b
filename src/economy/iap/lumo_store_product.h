// A store product as the game reads it: the custom properties say its category, its game product
// name and what it gives (currencies, buildings, roads), and it turns into a Reward.
//   game_category = Shop
//   properties = game_product_name:gold_pack_1,currencies:Gold=100&Cash=500,buildings:a&b,roads:River
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/buildings/properties/building_obtain_source.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/economy/iap/store_product.h"
#include "src/economy/iap/store_product_category.h"

namespace isle {

class BuildingPropertiesList;

class LumoStoreProduct final : public StoreProduct {
 public:
  static constexpr std::string_view GameCategoryKey = "game_category";
  static constexpr std::string_view PropertiesKey = "properties";
  static constexpr std::string_view GameProductNameKey = "game_product_name";
  static constexpr std::string_view CurrenciesKey = "currencies";
  static constexpr std::string_view BuildingsKey = "buildings";
  static constexpr std::string_view RoadsKey = "roads";
  static constexpr bool ShouldLogMissingMapping = true;

  explicit LumoStoreProduct(StorageDictionary storage);

  void Update(StorageDictionary storage) override;
  // The base order; then a product without Gold before one with it; then by the sum of amounts.
  int CompareTo(const StoreProduct& other) const override;

  // None when a building key or a road name is not valid, or the currencies could not be read.
  std::optional<Reward> ToReward(const BuildingPropertiesList& buildingPropertiesList) const;
  // Why a product record cannot be sold as it stands (currencies that do not read as amounts to
  // grant); none when it can. The catalogue refuses such a record and keeps what it had.
  static std::optional<std::string> RefusalReason(const StorageDictionary& record);
  BuildingObtainSource GetBuildingObtainSource() const;

  StoreProductCategory Category = StoreProductCategory::Unknown;
  std::string GameProductName;
  isle::Currencies Currencies;
  std::optional<std::vector<std::string>> Buildings;
  std::optional<std::vector<std::string>> Roads;

 private:
  void ReadCustomProperties();

  bool _currenciesRefused = false;
};

}  // namespace isle
