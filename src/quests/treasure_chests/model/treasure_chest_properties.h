// The balance data of treasure chests: what each chest costs or how often it is free, and its
// content, a key budget with the items that budget may buy.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/decimal.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currency.h"
#include "src/quests/treasure_chests/treasure_chest_type.h"

namespace isle {

class Balance;
class BuildingProperties;
class IPropertyDictionary;
class IPropertyDictionaryRoot;
class IRandomProvider;

// Tells code that holds only a base pointer, such as an entry of VisibleItems, which derived class
// stands behind it.
enum class TreasureChestItemKind { Building, Currency, Chance };

// Odds shown to the player; generation never reads them.
struct TreasureChestOdds {
  std::string Key;
  // Stays 0 when the data gives no visibleOdds, which is the one optional property of an item.
  float Odds = 0;
};

// Common part of the three kinds of item. Copying is disabled because the content's maps and lists
// refer to an item by its address.
class TreasureChestItemProperties {
 public:
  // Must be virtual: the content owns its items through pointers to this base and destroys them
  // that way.
  virtual ~TreasureChestItemProperties() = default;
  TreasureChestItemProperties(const TreasureChestItemProperties&) = delete;
  TreasureChestItemProperties& operator=(const TreasureChestItemProperties&) = delete;

  const std::string& Key() const { return _key; }
  // True for every item reachable through a content, because disabled ones are dropped while
  // loading.
  bool IsEnabled() const { return _isEnabled; }
  std::int32_t DisplayPriority() const { return _displayPriority; }
  const TreasureChestOdds& VisibleOdds() const { return _visibleOdds; }
  virtual TreasureChestItemKind Kind() const = 0;

 protected:
  explicit TreasureChestItemProperties(const IPropertyDictionary& dictionary);

 private:
  // Has to stay declared before _visibleOdds, whose initialiser copies it; members are initialised
  // in order of declaration.
  std::string _key;
  bool _isEnabled;
  std::int32_t _displayPriority;
  TreasureChestOdds _visibleOdds;
};

// Describes buildings a chest can give, and holds the rates that make a building's price
// comparable with the chest's budget.
class TreasureChestBuildingItemProperties final : public TreasureChestItemProperties {
 public:
  static constexpr std::string_view TypeName = "treasureChestBuildingItem";
  explicit TreasureChestBuildingItemProperties(const IPropertyDictionary& dictionary);

  TreasureChestItemKind Kind() const override { return TreasureChestItemKind::Building; }
  std::int32_t GuaranteedAmount() const { return _guaranteedAmount; }
  std::int32_t MinAmount() const { return _minAmount; }
  std::int32_t MaxAmount() const { return _maxAmount; }
  std::int32_t MaxBuildingUnlockLevelOffset() const { return _maxBuildingUnlockLevelOffset; }
  // Multiplies a price in silver keys to get gold keys. This rate and the next are read from
  // separate properties, so neither may be assumed to be the inverse of the other.
  const engine::Decimal& SilverKeyToGoldKeyConversionRate() const { return _silverKeyToGoldKeyConversionRate; }
  const engine::Decimal& GoldKeyToSilverKeyConversionRate() const { return _goldKeyToSilverKeyConversionRate; }

  // The building's price in the budget's kind of key, converted at this item's rates.
  std::int64_t GetBuildingKeyCost(const BuildingProperties& building, bool budgetInSilverKeys,
                                  bool useSilverKeyCost) const;

 private:
  std::int32_t _guaranteedAmount;
  std::int32_t _minAmount;
  std::int32_t _maxAmount;
  std::int32_t _maxBuildingUnlockLevelOffset;
  engine::Decimal _silverKeyToGoldKeyConversionRate;
  engine::Decimal _goldKeyToSilverKeyConversionRate;
};

// The item's key doubles as the name of its currency: the content builds the guaranteed Currency
// from that key and the guaranteed amount.
class TreasureChestCurrencyItemProperties final : public TreasureChestItemProperties {
 public:
  static constexpr std::string_view TypeName = "treasureChestCurrencyItem";
  explicit TreasureChestCurrencyItemProperties(const IPropertyDictionary& dictionary);

  TreasureChestItemKind Kind() const override { return TreasureChestItemKind::Currency; }
  // Below 1 the currency is not guaranteed at all.
  std::int64_t GuaranteedAmount() const { return _guaranteedAmount; }
  // 0: no limit.
  std::int64_t MaxAmount() const { return _maxAmount; }
  // Units bought by one key; 0 or less keeps the currency out of the loot table.
  const engine::Decimal& ConversionRate() const { return _conversionRate; }
  // A marked currency joins the list from which GetRandomFallbackCurrencyProperties draws.
  bool IsFallbackCurrency() const { return _isFallbackCurrency; }

 private:
  std::int64_t _guaranteedAmount;
  std::int64_t _maxAmount;
  engine::Decimal _conversionRate;
  bool _isFallbackCurrency;
};

// An item that carries a probability and a cost of its own, in place of the amounts and conversion
// rates of the other kinds.
class TreasureChestChanceItemProperties final : public TreasureChestItemProperties {
 public:
  static constexpr std::string_view TypeName = "treasureChestChanceItem";
  explicit TreasureChestChanceItemProperties(const IPropertyDictionary& dictionary);

  TreasureChestItemKind Kind() const override { return TreasureChestItemKind::Chance; }
  // From 0 to 1, both included; the constructor throws for anything else, so callers need not
  // clamp it.
  float Chance() const { return _chance; }
  std::int64_t Cost() const { return _cost; }

 private:
  float _chance;
  std::int64_t _cost;
};

// Owns a chest's enabled items and keeps several views of them, all built once in the constructor
// and never changed after. The pointers it hands out live as long as this object.
class TreasureChestContentProperties {
 public:
  static constexpr std::string_view BuildingCommonKey = "BuildingCommon";
  static constexpr std::string_view BuildingRareKey = "BuildingRare";
  static constexpr std::string_view BuildingLandmarkKey = "BuildingLandmark";

  // Reads the chest's own dictionary. Throws PropertiesException for a missing or malformed key.
  explicit TreasureChestContentProperties(const IPropertyDictionary& chest);
  TreasureChestContentProperties(const TreasureChestContentProperties&) = delete;
  TreasureChestContentProperties& operator=(const TreasureChestContentProperties&) = delete;

  // The method has the same name as the enumeration and hides it inside the class, hence the
  // isle:: in front of the type.
  isle::TreasureChestType TreasureChestType() const { return _type; }
  // The key budget; silver keys when it names SilverKey, gold keys otherwise.
  const Currency& Value() const { return _value; }
  // Gives the value that GetBuildingKeyCost expects as budgetInSilverKeys, so that prices and
  // budget are in the same kind of key.
  bool IsBudgetInSilverKeys() const { return _value.IsMatchingName(CurrencyType::SilverKey); }

  // The enabled item of that key, or null.
  const TreasureChestBuildingItemProperties* TryGetBuildingItemProperties(std::string_view key) const;
  const TreasureChestCurrencyItemProperties* TryGetCurrencyItemProperties(std::string_view key) const;
  const TreasureChestChanceItemProperties* TryGetChanceItemProperties(std::string_view key) const;
  // The guaranteed currencies that the wallet offers now.
  Currencies GetGuaranteedCurrencies(const Balance& balance) const;
  // 0 for a key without an enabled building item, so callers need no null check.
  std::int32_t GetGuaranteedBuildingAmount(std::string_view key) const;
  // Null when no currency is marked as a fallback.
  const TreasureChestCurrencyItemProperties* GetRandomFallbackCurrencyProperties(IRandomProvider* random) const;
  // Every enabled item, lowest display priority first.
  const std::vector<const TreasureChestItemProperties*>& VisibleItems() const { return _visibleItems; }

 private:
  isle::TreasureChestType _type;
  Currency _value;
  // The sole owner of the items. The maps and lists below only point into it, so an item must not
  // be removed here while they still name it.
  std::vector<std::unique_ptr<TreasureChestItemProperties>> _items;
  // std::less<> allows lookup by string_view; with the default comparison, find would demand a
  // std::string.
  std::map<std::string, const TreasureChestBuildingItemProperties*, std::less<>> _buildings;
  std::map<std::string, const TreasureChestCurrencyItemProperties*, std::less<>> _currencies;
  std::map<std::string, const TreasureChestChanceItemProperties*, std::less<>> _chance;
  std::vector<const TreasureChestItemProperties*> _visibleItems;
  std::vector<const TreasureChestCurrencyItemProperties*> _fallbackCurrencies;
  // Summed once while loading and not filtered by the wallet; GetGuaranteedCurrencies does that on
  // a copy.
  Currencies _guaranteedCurrencies;
};

// What keys chests and video chests share. The constructor is protected, so a chest is always one
// of the derived kinds.
class TreasureChestProperties {
 public:
  virtual ~TreasureChestProperties() = default;
  TreasureChestProperties(const TreasureChestProperties&) = delete;
  TreasureChestProperties& operator=(const TreasureChestProperties&) = delete;

  // Passed on from the content, which parses it, so chest and content cannot disagree about the
  // type.
  isle::TreasureChestType TreasureChestType() const { return _contentProperties.TreasureChestType(); }
  std::int32_t UnlockLevel() const { return _unlockLevel; }
  bool ShowContent() const { return _showContent; }
  const TreasureChestContentProperties& ContentProperties() const { return _contentProperties; }

 protected:
  explicit TreasureChestProperties(const IPropertyDictionary& dictionary);

 private:
  std::int32_t _unlockLevel;
  bool _showContent;
  TreasureChestContentProperties _contentProperties;
};

// A chest with a price. Cost is what the chest is priced at, while the Value of its content is the
// budget its items are bought from; the two are separate properties.
class KeysTreasureChestProperties final : public TreasureChestProperties {
 public:
  static constexpr std::string_view TypeName = "keysTreasureChest";
  explicit KeysTreasureChestProperties(const IPropertyDictionary& dictionary);

  const Currency& Cost() const { return _cost; }
  const std::string& IAPGameProductName() const { return _iapGameProductName; }

 private:
  Currency _cost;
  std::string _iapGameProductName;
};

// A chest limited by a waiting time instead of a price.
class VideoTreasureChestProperties final : public TreasureChestProperties {
 public:
  static constexpr std::string_view TypeName = "videoTreasureChest";
  explicit VideoTreasureChestProperties(const IPropertyDictionary& dictionary);

  double CooldownHours() const { return _cooldownHours; }

 private:
  // Finite and between 0 and 8784, as checked in the constructor; fractions such as 0.5 for half
  // an hour are possible.
  double _cooldownHours;
};

// Root of the chest data and owner of every chest in it. References to a chest, its content or its
// items must not outlive this object.
class TreasureChestManagerProperties {
 public:
  // Every chest of the balance data, in file order. Throws PropertiesException for a chest whose
  // kind is not a chest type, or a kind defined twice.
  explicit TreasureChestManagerProperties(const IPropertyDictionaryRoot& root);
  TreasureChestManagerProperties(const TreasureChestManagerProperties&) = delete;
  TreasureChestManagerProperties& operator=(const TreasureChestManagerProperties&) = delete;

  // Each chest sits behind its own unique_ptr, so its address is fixed however the vector grew
  // during loading.
  const std::vector<std::unique_ptr<KeysTreasureChestProperties>>& AllKeysTreasureChests() const {
    return _keysTreasureChests;
  }
  const std::vector<std::unique_ptr<VideoTreasureChestProperties>>& AllVideoTreasureChests() const {
    return _videoTreasureChests;
  }

 private:
  std::vector<std::unique_ptr<KeysTreasureChestProperties>> _keysTreasureChests;
  std::vector<std::unique_ptr<VideoTreasureChestProperties>> _videoTreasureChests;
};

}  // namespace isle
