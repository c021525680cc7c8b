/*
 * Reads a store product's custom properties into typed fields and turns those into a Reward.
 * Update lets the base class take the record, then ReadCustomProperties splits the properties text
 * into pairs and derives the category, currencies, buildings and roads from scratch. Unreadable
 * currencies are remembered in a flag, so that ToReward refuses the product instead of granting
 * less than it promised. RefusalReason applies the same currency test to a raw record, before any
 * product is made from it.
 */
#include "src/economy/iap/lumo_store_product.h"

#include <utility>

#include "engine/core/log.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/citylife/roads/road_type.h"
#include "src/storage/properties/parsing/white_space.h"

namespace isle {

namespace {

// Empty parts are kept, so n separators give n + 1 parts: "a&&b" becomes "a", "" and "b". ToReward
// relies on this to notice a missing building key.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

// Returns none for an unmatched name instead of Unknown, so that the caller can log the missing
// mapping.
std::optional<StoreProductCategory> ParseCategory(std::string_view name) {
  for (const auto& entry : EnumNames<StoreProductCategory>::kValues) {
    if (EqualsIgnoreAsciiCase(entry.name, name)) return entry.value;
  }
  return std::nullopt;
}

StoreProduct::PropertyMap SplitPairs(const StoreProduct::PropertyMap& customProperties, bool log) {
  StoreProduct::PropertyMap list;
  if (const std::string* properties = customProperties.Find(LumoStoreProduct::PropertiesKey)) {
    for (const std::string& pair : Split(*properties, ',')) {
      std::vector<std::string> parts = Split(pair, ':');
      // A pair needs exactly one colon. "game_product_name:a:b" splits into three parts and is
      // dropped, while the other pairs are still read.
      if (parts.size() != 2) {
        if (log) engine::Log::Error("Cannot split IAP property pair '" + pair + "' into key/value.");
        continue;
      }
      list.Set(std::move(parts[0]), std::move(parts[1]));
    }
  }
  return list;
}

}  // namespace

std::optional<std::string> LumoStoreProduct::RefusalReason(const StorageDictionary& record) {
  StoreProduct::PropertyMap customProperties;
  try {
    if (!record.Contains(CustomPropertiesKey)) return std::nullopt;
    StorageDictionary view = record;  // reads go through a view; the record stays as it is
    customProperties = view.GetDictionary<std::string>(CustomPropertiesKey);
  } catch (const StorageDictionaryError&) {
    return std::nullopt;  // read as no custom properties, as the product itself does
  }
  // Reads silently, because this is only a check; building a product from the record logs its bad
  // pairs.
  const PropertyMap list = SplitPairs(customProperties, false);
  const std::string* currencies = list.Find(CurrenciesKey);
  // Having no currencies is fine, since a product may give only buildings or roads. Only a text
  // that is present and does not parse is a reason to refuse.
  if (currencies == nullptr || isle::Currencies::TryParseStoreProductString(*currencies)) return std::nullopt;
  return "its currencies '" + *currencies + "' are not amounts to grant";
}

LumoStoreProduct::LumoStoreProduct(StorageDictionary storage) { Update(std::move(storage)); }

void LumoStoreProduct::Update(StorageDictionary storage) {
  // The base must go first: the custom properties and the identifier used in the warning come from
  // the new record.
  StoreProduct::Update(std::move(storage));
  ReadCustomProperties();
}

void LumoStoreProduct::ReadCustomProperties() {
  const PropertyMap list = SplitPairs(CustomProperties, true);

  const std::string* name = list.Find(GameProductNameKey);
  GameProductName = name != nullptr ? *name : std::string();

  // The category is a custom property of its own, not a pair inside properties, so
  // "game_category:Shop" written there has no effect.
  const std::string* category = CustomProperties.Find(GameCategoryKey);
  const std::optional<StoreProductCategory> parsed =
      category != nullptr ? ParseCategory(*category) : std::optional<StoreProductCategory>();
  Category = parsed.value_or(StoreProductCategory::Unknown);
  if (!parsed && ShouldLogMissingMapping) {
    engine::Log::Warning("Missing mapping of GameCategory '" + (category != nullptr ? *category : std::string()) +
                         "' for StoreProduct '" + Identifier + "'");
  }

  const std::string* currencies = list.Find(CurrenciesKey);
  std::optional<isle::Currencies> read =
      currencies != nullptr ? isle::Currencies::TryParseStoreProductString(*currencies) : std::nullopt;
  // Currencies ends up empty both when the key is absent and when it does not parse. This flag
  // keeps the two apart.
  _currenciesRefused = currencies != nullptr && !read;
  Currencies = read ? std::move(*read) : isle::Currencies();

  const std::string* buildings = list.Find(BuildingsKey);
  Buildings = buildings != nullptr ? std::optional(Split(*buildings, '&')) : std::nullopt;
  const std::string* roads = list.Find(RoadsKey);
  Roads = roads != nullptr ? std::optional(Split(*roads, '&')) : std::nullopt;
}

// At an equal base order, 1 Gold sorts after 100 Cash, because having Gold counts before the
// amount. Without that difference the sums decide, so 100 Cash sorts before 200 Cash.
int LumoStoreProduct::CompareTo(const StoreProduct& other) const {
  const int base = StoreProduct::CompareTo(other);
  if (base != 0) return base;
  const auto* lumo = dynamic_cast<const LumoStoreProduct*>(&other);
  // Another kind of store product has no currencies to compare, so the base order stands.
  if (lumo == nullptr) return 0;
  const bool gold = Currencies.ContainsPositive(CurrencyType::Gold);
  const bool otherGold = lumo->Currencies.ContainsPositive(CurrencyType::Gold);
  if (gold != otherGold) return gold ? 1 : -1;
  const std::int64_t sum = Currencies.SumValues();
  const std::int64_t otherSum = lumo->Currencies.SumValues();
  return sum < otherSum ? -1 : (otherSum < sum ? 1 : 0);
}

std::optional<Reward> LumoStoreProduct::ToReward(const BuildingPropertiesList& buildingPropertiesList) const {
  if (_currenciesRefused) {
    engine::Log::Error("Product could not be consumed, because its currencies cannot be read.");
    return std::nullopt;
  }
  Reward reward;
  if (Buildings && !Buildings->empty()) {
    const std::vector<const BuildingProperties*> found = buildingPropertiesList.GetAllBuildingProperties(*Buildings);
    // Fewer results than keys means a key was not found, and the product is then refused as a
    // whole.
    if (found.size() != Buildings->size()) {
      engine::Log::Warning("Product could not be consumed, not all building keys are valid");
      return std::nullopt;
    }
    std::vector<const IBuildingProperties*> buildings(found.begin(), found.end());
    reward.AddBuildings(buildings);
  }
  if (Roads) {
    for (const std::string& name : *Roads) {
      const std::optional<RoadType> road = TryParseRoadTypeName(name);
      if (!road) {
        engine::Log::Error("Product could not be consumed, because '" + name + "' can't be parsed to RoadType.");
        // Buildings may already be in the local reward, but it is dropped here, so no partial
        // reward leaves this method.
        return std::nullopt;
      }
      reward.AddRoad(*road);
    }
  }
  // A product that names nothing to give yields an empty reward, which is different from none.
  if (!Currencies.IsEmpty()) reward.AddCurrencies(Currencies);
  return reward;
}

BuildingObtainSource LumoStoreProduct::GetBuildingObtainSource() const {
  switch (Category) {
    case StoreProductCategory::BuildingPack:
      return BuildingObtainSource::BuildingPack;
    case StoreProductCategory::PreOrderReward:
      return BuildingObtainSource::PreOrder;
    // BuildingPackSale lands here too and does not count as a BuildingPack.
    default:
      return BuildingObtainSource::Unknown;
  }
}

}  // namespace isle
