/*
 * Turns the balance data of treasure chests into checked objects that offer only constant access.
 * The manager properties build one object per chest dictionary, and each of those reads its own
 * fields and then hands the same dictionary to its content, which gathers the items nested in it.
 * Bad data ends in a PropertiesException thrown from a constructor, so a half-read chest never
 * reaches a caller. After loading, the work left is lookup by key, price conversion between the
 * two kinds of key, and filtering by what the wallet offers.
 */
#include "src/quests/treasure_chests/model/treasure_chest_properties.h"

#include <algorithm>
#include <set>
#include <utility>

#include "src/buildings/properties/building_properties.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currency_property_kinds.h"
#include "src/foundations/korv_linq/i_read_only_list_extensions.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

namespace {

// The chest's type is the name of its own dictionary, not a property inside it. A failure of the
// parser is wrapped, so the message names the offending chest while the first error stays attached
// as its cause.
TreasureChestType ParseChestType(const IPropertyDictionary& dictionary) {
  try {
    return PropertiesParser::ParseEnum<TreasureChestType>(dictionary.BaseKey());
  } catch (...) {
    throw PropertiesException("Failed to parse treasure chest type '" + dictionary.BaseKey() + "'",
                              std::current_exception());
  }
}

// Reads the nested items of one type T and files each enabled one three ways: items owns it, while
// byKey and visible hold plain pointers to it. Keys must be unique within one map only, so a
// building item and a currency item may share a key.
template <class T, class Map>
void AddItems(const IPropertyDictionary& chest, std::vector<std::unique_ptr<TreasureChestItemProperties>>& items,
              Map& byKey, std::vector<const TreasureChestItemProperties*>& visible) {
  auto read = chest.GetAllNestedPropertyDictionariesWithType(
      T::TypeName, [](const IPropertyDictionary& item) { return std::make_unique<T>(item); });
  for (std::unique_ptr<T>& item : read) {
    // Disabled items drop out before the duplicate check, so a disabled item may repeat the key of
    // an enabled one.
    if (!item->IsEnabled()) continue;
    if (!byKey.emplace(item->Key(), item.get()).second) {
      throw PropertiesException("Treasure chest item '" + chest.GetFullKey(item->Key()) + "' is defined twice");
    }
    visible.push_back(item.get());
    // Ownership moves last because the two lines before still read through item. The pointers they
    // stored stay valid, since moving a unique_ptr does not move the object it owns.
    items.push_back(std::move(item));
  }
}

// Every map here stores pointers, so nullptr can stand for a key that is absent. The maps compare
// with std::less<>, which lets a string_view be looked up without building a string.
template <class Map>
auto Find(const Map& map, std::string_view key) -> typename Map::mapped_type {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second;
}

}  // namespace

TreasureChestItemProperties::TreasureChestItemProperties(const IPropertyDictionary& dictionary)
    : _key(dictionary.BaseKey()),
      _isEnabled(dictionary.GetProperty<bool>("isEnabled")),
      _displayPriority(dictionary.GetProperty<std::int32_t>("displayPriority")),
      _visibleOdds{_key, dictionary.GetOptionalProperty<float>("visibleOdds", 0.0f)} {}

TreasureChestBuildingItemProperties::TreasureChestBuildingItemProperties(const IPropertyDictionary& dictionary)
    : TreasureChestItemProperties(dictionary),
      _guaranteedAmount(dictionary.GetProperty<std::int32_t>("guaranteedAmount")),
      _minAmount(dictionary.GetProperty<std::int32_t>("minAmount")),
      _maxAmount(dictionary.GetProperty<std::int32_t>("maxAmount")),
      _maxBuildingUnlockLevelOffset(dictionary.GetProperty<std::int32_t>("maxBuildingUnlockLevelOffset")),
      _silverKeyToGoldKeyConversionRate(dictionary.GetProperty<engine::Decimal>("silverKeyToGoldKeyConversionRate")),
      _goldKeyToSilverKeyConversionRate(dictionary.GetProperty<engine::Decimal>("goldKeyToSilverKeyConversionRate")) {}

// The two flags are independent: useSilverKeyCost picks which of the building's prices is read,
// budgetInSilverKeys picks the unit of the result. A conversion happens only when they differ.
// With a silver price of 24, a silver-to-gold rate of 0.1 and a gold budget, 2.4 is rounded to 2
// gold keys; with a silver budget the answer is 24.
std::int64_t TreasureChestBuildingItemProperties::GetBuildingKeyCost(const BuildingProperties& building,
                                                                     bool budgetInSilverKeys,
                                                                     bool useSilverKeyCost) const {
  using Rounding = Currency::RoundingMethod;
  if (useSilverKeyCost) {
    const std::int64_t silver = building.SilverKeysConstructionCost().Value();
    return budgetInSilverKeys ? silver : Currency::Multiply(silver, _silverKeyToGoldKeyConversionRate, Rounding::Nearest);
  }
  const std::int64_t gold = building.GoldKeysConstructionCost().Value();
  return budgetInSilverKeys ? Currency::Multiply(gold, _goldKeyToSilverKeyConversionRate, Rounding::Nearest) : gold;
}

TreasureChestCurrencyItemProperties::TreasureChestCurrencyItemProperties(const IPropertyDictionary& dictionary)
    : TreasureChestItemProperties(dictionary),
      _guaranteedAmount(dictionary.GetProperty<std::int64_t>("guaranteedAmount")),
      _maxAmount(dictionary.GetProperty<std::int64_t>("maxAmount")),
      _conversionRate(dictionary.GetProperty<engine::Decimal>("conversionRate")),
      _isFallbackCurrency(dictionary.GetProperty<bool>("isFallbackCurrency")) {}

TreasureChestChanceItemProperties::TreasureChestChanceItemProperties(const IPropertyDictionary& dictionary)
    : TreasureChestItemProperties(dictionary),
      _chance(dictionary.GetProperty<float>("chance")),
      _cost(dictionary.GetProperty<std::int64_t>("cost")) {
  // A chance read from outside is kept to what a probability can be.
  if (!(_chance >= 0.0f && _chance <= 1.0f)) {
    // The test is a negated "inside the range", so NaN, for which every comparison is false, ends
    // here too. Exactly 0 and exactly 1 are accepted.
    throw PropertiesException("Treasure chest chance '" + dictionary.GetFullKey("chance") + "' is outside 0 to 1");
  }
}

TreasureChestContentProperties::TreasureChestContentProperties(const IPropertyDictionary& chest)
    : _type(ParseChestType(chest)), _value(chest.GetProperty<Currency>("value")) {
  // The order of these three calls decides ties in the display order: buildings, then currencies,
  // then chance items.
  AddItems<TreasureChestBuildingItemProperties>(chest, _items, _buildings, _visibleItems);
  AddItems<TreasureChestCurrencyItemProperties>(chest, _items, _currencies, _visibleItems);
  AddItems<TreasureChestChanceItemProperties>(chest, _items, _chance, _visibleItems);
  // A stable sort keeps that order among equal priorities. A building of priority 2, a currency of
  // 1 and a chance item of 2 come out as currency, building, chance item.
  std::stable_sort(_visibleItems.begin(), _visibleItems.end(),
                   [](const TreasureChestItemProperties* a, const TreasureChestItemProperties* b) {
                     return a->DisplayPriority() < b->DisplayPriority();
                   });
  // The map is walked in key order, so the fallback list is ordered by key and not by the order of
  // the data. Reordering the list changes which currency a given random draw picks.
  for (const auto& [key, item] : _currencies) {
    if (item->IsFallbackCurrency()) _fallbackCurrencies.push_back(item);
    // Amounts of 0 or less mean "nothing guaranteed" and add no entry. Items with amounts 0 and 50
    // leave just the 50.
    if (item->GuaranteedAmount() >= 1) _guaranteedCurrencies = _guaranteedCurrencies + Currency(key, item->GuaranteedAmount());
  }
}

const TreasureChestBuildingItemProperties* TreasureChestContentProperties::TryGetBuildingItemProperties(
    std::string_view key) const {
  return Find(_buildings, key);
}

const TreasureChestCurrencyItemProperties* TreasureChestContentProperties::TryGetCurrencyItemProperties(
    std::string_view key) const {
  return Find(_currencies, key);
}

const TreasureChestChanceItemProperties* TreasureChestContentProperties::TryGetChanceItemProperties(
    std::string_view key) const {
  return Find(_chance, key);
}

// Filters a copy at each call and leaves the full set untouched, so a currency that becomes
// available later is included from then on.
Currencies TreasureChestContentProperties::GetGuaranteedCurrencies(const Balance& balance) const {
  Currencies result = _guaranteedCurrencies;
  result.RemoveAll([&balance](const Currency& currency) { return !balance.IsCurrencyAvailable(currency.ToCurrencyType()); });
  return result;
}

// A key that is missing, or whose item is disabled, guarantees 0 buildings.
std::int32_t TreasureChestContentProperties::GetGuaranteedBuildingAmount(std::string_view key) const {
  const TreasureChestBuildingItemProperties* item = TryGetBuildingItemProperties(key);
  return item == nullptr ? 0 : item->GuaranteedAmount();
}

const TreasureChestCurrencyItemProperties* TreasureChestContentProperties::GetRandomFallbackCurrencyProperties(
    IRandomProvider* random) const {
  return IReadOnlyListExtensions::PickRandom(_fallbackCurrencies, random);
}

// The content reads the same dictionary as the chest, so unlockLevel, showContent and the
// content's value stand side by side in the data.
TreasureChestProperties::TreasureChestProperties(const IPropertyDictionary& dictionary)
    : _unlockLevel(dictionary.GetProperty<std::int32_t>("unlockLevel")),
      _showContent(dictionary.GetProperty<bool>("showContent")),
      _contentProperties(dictionary) {}

KeysTreasureChestProperties::KeysTreasureChestProperties(const IPropertyDictionary& dictionary)
    : TreasureChestProperties(dictionary),
      _cost(dictionary.GetProperty<Currency>("cost")),
      _iapGameProductName(dictionary.GetProperty<std::string>("iap")) {}

VideoTreasureChestProperties::VideoTreasureChestProperties(const IPropertyDictionary& dictionary)
    : TreasureChestProperties(dictionary), _cooldownHours(dictionary.GetProperty<double>("cooldownHours")) {
  // NaN fails this test as well. The upper limit is 24 * 366 = 8784 hours, itself allowed, as is
  // 0.
  if (!(_cooldownHours >= 0.0 && _cooldownHours <= 24.0 * 366.0)) {
    throw PropertiesException("Treasure chest cool-down '" + dictionary.GetFullKey("cooldownHours") +
                              "' is outside 0 to a year");
  }
}

TreasureChestManagerProperties::TreasureChestManagerProperties(const IPropertyDictionaryRoot& root)
    : _keysTreasureChests(root.GetPropertyDictionariesWithType(
          KeysTreasureChestProperties::TypeName,
          [](const IPropertyDictionary& chest) { return std::make_unique<KeysTreasureChestProperties>(chest); })),
      _videoTreasureChests(root.GetPropertyDictionariesWithType(
          VideoTreasureChestProperties::TypeName,
          [](const IPropertyDictionary& chest) { return std::make_unique<VideoTreasureChestProperties>(chest); })) {
  // The type names the chest's save branch and is how the game finds it: one chest per kind.
  std::set<TreasureChestType> seen;
  // Both loops below share the set, so a keys chest and a video chest of the same type clash just
  // as two keys chests do.
  const auto check = [&seen](const TreasureChestProperties& chest) {
    const TreasureChestType type = chest.TreasureChestType();
    // Unknown is refused separately from values without a name, because it is a member of the
    // enumeration and could come out of the parser as a valid result.
    if (NameOf(type).empty() || type == TreasureChestType::Unknown) {
      throw PropertiesException("Treasure chest of no known kind in the balance data");
    }
    if (!seen.insert(type).second) {
      throw PropertiesException("Treasure chest '" + std::string(NameOf(type)) + "' is defined twice");
    }
  };
  // Runs after both lists are built, so an error inside a single chest is reported before a clash
  // between two.
  for (const auto& chest : _keysTreasureChests) check(*chest);
  for (const auto& chest : _videoTreasureChests) check(*chest);
}

}  // namespace isle
