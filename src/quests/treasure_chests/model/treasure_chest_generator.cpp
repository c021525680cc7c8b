/*
 * Builds the random contents of one chest out of a key budget and a shuffled pool of buildings.
 * The buildings manager filters its catalogue by unlock level and hands a fresh pool to a
 * Generation, which lives for one call and runs its steps in a fixed order. Those steps share
 * three things: the remaining budget, the pool and the reward being filled. A building popped by
 * one step is therefore out of reach for the next, and keys spent early leave less for the loot
 * draws. One random provider serves both the shuffles and the rolls.
 */
#include "src/quests/treasure_chests/model/treasure_chest_generator.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/korv_linq/engine_random_provider.h"
#include "src/foundations/korv_linq/i_read_only_list_extensions.h"
#include "src/foundations/korv_linq/list_extensions.h"
#include "src/quests/treasure_chests/model/treasure_chest_properties.h"
#include "src/quests/treasure_chests/model/treasure_chest_rewards.h"

namespace isle {

namespace {

// A building with no unlock levels counts as level 0, so a maximum unlock level of 0 or more lets
// it through the filter in GetBuildingsForChest.
std::int32_t FirstUnlockLevel(const BuildingProperties& building) {
  return building.UnlockLevels().empty() ? 0 : building.UnlockLevels().front();
}

// The platform's float comparison: a relative tolerance with a floor just above zero.
bool Approximately(float a, float b) {
  // The floor keeps the tolerance above zero even when both values are 0, so the strict comparison
  // below still accepts equal numbers.
  const float tolerance =
      std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
  return std::fabs(b - a) < tolerance;
}

bool ShouldAddItem(float chance, IRandomProvider& random) {
  // The roll is taken before the zero check, so an item uses up one random number whatever its
  // chance is.
  const float roll = random.Range();
  // Without this line a roll of exactly 0 would satisfy roll <= chance and grant an item whose
  // chance is 0.
  if (Approximately(chance, 0.0f)) return false;
  return roll <= chance || Approximately(roll, chance);
}

struct RewardBuilding {
  const BuildingProperties* Building;
  // Price worked out when the building was picked, kept for comparing picks and for the refund
  // when one is returned.
  std::int64_t Cost;
};

// One entry of the loot table in DrawLoot. GenerateReward takes its price out of keysToSpend and
// returns false when it could give nothing; either that or a false IsItemStillValid removes the
// entry from the table.
class LootItem {
 public:
  virtual ~LootItem() = default;
  virtual bool IsItemStillValid() const = 0;
  virtual bool GenerateReward(Reward& reward, std::int64_t& keysToSpend) = 0;
};

class CurrencyLootItem final : public LootItem {
 public:
  CurrencyLootItem(const TreasureChestCurrencyItemProperties& item, IRandomProvider& random)
      : _currency(item.Key()), _maxCurrency(item.MaxAmount()), _conversionRate(item.ConversionRate()), _random(random) {}

  // A maximum of 0 means no cap, so such an entry stays in the table until the budget can no
  // longer buy one unit.
  bool IsItemStillValid() const override { return _maxCurrency == 0 || _currencyRewarded < _maxCurrency; }

  bool GenerateReward(Reward& reward, std::int64_t& keysToSpend) override {
    // Keys are turned into units of the currency here and turned back after the roll. With 10
    // keys, a rate of 5 and a cap of 30, affordable is 50, then 30; a roll of 0.5 gives 15 units,
    // which cost 3 keys and leave 7.
    std::int64_t affordable = Currency::Multiply(keysToSpend, _conversionRate, Currency::RoundingMethod::Floor);
    if (_maxCurrency > 0) affordable = std::min(affordable, SaturatingSubtract(_maxCurrency, _currencyRewarded));
    if (affordable <= 0) return false;
    const float share = _random.Range() * static_cast<float>(affordable);
    // Kept within what was affordable before it becomes an integer: a float cannot hold every 64-bit amount.
    const float rounded = std::nearbyint(share);
    // The largest 64-bit amount becomes 2^63 as a float, one more than the integer type holds, and
    // casting that back would be undefined. Comparing as floats first returns the integer itself
    // in that case.
    std::int64_t amount = rounded >= static_cast<float>(affordable) ? affordable : static_cast<std::int64_t>(rounded);
    amount = std::clamp<std::int64_t>(amount, 0, affordable);
    _currencyRewarded = SaturatingAdd(_currencyRewarded, amount);
    reward.AddCurrency(Currency(_currency, amount));
    keysToSpend = SaturatingSubtract(keysToSpend, Currency::Divide(amount, _conversionRate));
    // A roll that rounds to 0 units still counts as success: the entry stays in the table and the
    // draw is used up.
    return true;
  }

 private:
  std::string _currency;
  std::int64_t _maxCurrency;
  engine::Decimal _conversionRate;
  std::int64_t _currencyRewarded = 0;
  IRandomProvider& _random;
};

class BuildingLootItem final : public LootItem {
 public:
  BuildingLootItem(const TreasureChestBuildingItemProperties& item, TreasureChestBuildingsCollection& pool,
                   BuildingRarity rarity, bool isUsingSilverKeys, bool useSilverKeyCost)
      : _item(item),
        _pool(pool),
        _rarity(rarity),
        _isUsingSilverKeys(isUsingSilverKeys),
        _useSilverKeyCost(useSilverKeyCost),
        _buildingsRemaining(std::int64_t{item.MaxAmount()} - item.MinAmount()) {}

  bool IsItemStillValid() const override { return _buildingsRemaining >= 1 && _pool.HasBuildings(_rarity); }

  bool GenerateReward(Reward& reward, std::int64_t& keysToSpend) override {
    // Buildings too dear now are dropped: the budget only shrinks.
    while (const BuildingProperties* building = _pool.Pop(_rarity)) {
      const std::int64_t cost = _item.GetBuildingKeyCost(*building, _isUsingSilverKeys, _useSilverKeyCost);
      if (cost > keysToSpend) continue;
      reward.AddBuilding(*building);
      keysToSpend = SaturatingSubtract(keysToSpend, cost);
      --_buildingsRemaining;
      return true;
    }
    return false;
  }

 private:
  const TreasureChestBuildingItemProperties& _item;
  // Refers to the pool owned by the Generation, so the common and rare entries and the earlier
  // steps all take from the same lists.
  TreasureChestBuildingsCollection& _pool;
  BuildingRarity _rarity;
  bool _isUsingSilverKeys;
  bool _useSilverKeyCost;
  std::int64_t _buildingsRemaining;
};

// State of a single chest generation. It keeps references to the content, wallet, level and random
// provider, which must outlive it, but owns its pool, so taking buildings out does not touch the
// manager's lists.
class Generation {
 public:
  Generation(const TreasureChestContentProperties& content, const Balance& balance, const XPLevel& xpLevel,
             TreasureChestBuildingsCollection pool, IRandomProvider& random)
      : _content(content),
        _balance(balance),
        _xpLevel(xpLevel),
        _pool(std::move(pool)),
        _random(random),
        _silverKeys(content.IsBudgetInSilverKeys()),
        _keysToSpend(content.Value().Value()) {}

  // The order matters: AddChanceItems reads the level-ups that AddGuaranteed put into the reward,
  // the minimum buildings get first call on the budget before random draws, and SpendLeftover
  // converts what remains and ends at zero.
  void Run(Reward& reward) {
    AddGuaranteed(reward);
    AddChanceItems(reward);
    AddMinimumGuaranteedBuildings(reward);
    DrawLoot(reward);
    SpendLeftover(reward);
  }

 private:
  // Nothing here is charged to the key budget. This is also the one step that takes landmarks from
  // the pool.
  void AddGuaranteed(Reward& reward) {
    const Currencies guaranteed = _content.GetGuaranteedCurrencies(_balance);
    if (!guaranteed.IsEmpty()) reward.AddCurrencies(guaranteed);
    constexpr std::array<std::pair<std::string_view, BuildingRarity>, 3> kinds{{
        {TreasureChestContentProperties::BuildingLandmarkKey, BuildingRarity::Legendary},
        {TreasureChestContentProperties::BuildingRareKey, BuildingRarity::Rare},
        {TreasureChestContentProperties::BuildingCommonKey, BuildingRarity::Common},
    }};
    for (const auto& [key, rarity] : kinds) {
      const TreasureChestBuildingItemProperties* item = _content.TryGetBuildingItemProperties(key);
      if (item == nullptr) continue;
      for (std::int32_t i = 0; i < item->GuaranteedAmount(); ++i) {
        const BuildingProperties* building = _pool.Pop(rarity);
        // A pool with fewer buildings than the guaranteed amount gives what it has, and the loop
        // goes on to the next rarity.
        if (building == nullptr) break;
        reward.AddBuilding(*building);
      }
    }
  }

  void RollChance(Reward& reward, CurrencyType type) {
    const TreasureChestChanceItemProperties* item =
        _content.TryGetChanceItemProperties(CurrencyEnumExtensions::ToCurrencyString(type));
    if (item == nullptr || !ShouldAddItem(item->Chance(), _random)) return;
    // The cost is charged only after a successful roll and is not compared with the budget first.
    // The budget can thus drop below zero, which is why later steps test for <= 0 and not for ==
    // 0.
    _keysToSpend = SaturatingSubtract(_keysToSpend, item->Cost());
    reward.AddCurrency(Currency(type, 1));
  }

  void AddChanceItems(Reward& reward) {
    const std::int64_t levelUps = reward.Currencies().GetValue(CurrencyType::LevelUp);
    // Level-ups already in the reward count as if applied. At level 49 of 50 with one guaranteed
    // level-up, 50 < 50 is false, so no further level-up is rolled.
    if (SaturatingAdd(_xpLevel.Level(), levelUps) < _xpLevel.MaxLevel()) RollChance(reward, CurrencyType::LevelUp);
    for (CurrencyType crane : {CurrencyType::Crane, CurrencyType::Crane12h, CurrencyType::Crane18h,
                               CurrencyType::Crane24h, CurrencyType::Crane48h}) {
      RollChance(reward, crane);
    }
  }

  // Takes buildings from the front of the pool until one fits the budget; those too dear are
  // discarded and not put back. With forced set, the first building is accepted at any price.
  // Returns false once the list is empty.
  bool TrySelectSingleBuilding(const TreasureChestBuildingItemProperties& item, BuildingRarity rarity,
                               bool useSilverKeyCost, bool forced) {
    while (const BuildingProperties* building = _pool.Pop(rarity)) {
      const std::int64_t cost = item.GetBuildingKeyCost(*building, _silverKeys, useSilverKeyCost);
      if (!forced && cost > _keysToSpend) continue;
      // A forced pick may cost more than is left, so the budget stops at zero: 20 keys less a
      // price of 50 leaves 0, not -30.
      _keysToSpend = std::max<std::int64_t>(0, SaturatingSubtract(_keysToSpend, cost));
      _selected.push_back({building, cost});
      return true;
    }
    return false;
  }

  // Undoes one pick so that the next round can try a cheaper mix. _selected must not be empty,
  // since the dearest entry is dereferenced. Among equal prices the earliest pick goes back: with
  // 30, 50 and 50 it is the second.
  void ReturnMostExpensiveBuilding(std::int32_t& neededCommon, std::int32_t& neededRare) {
    auto dearest = _selected.begin();
    for (auto it = _selected.begin(); it != _selected.end(); ++it) {
      if (it->Cost > dearest->Cost) dearest = it;
    }
    // Copied before the erase, which invalidates the iterator and shifts the later entries.
    const RewardBuilding returned = *dearest;
    _selected.erase(dearest);
    // Push appends, so buildings still waiting in that list are tried before this one comes up
    // again.
    _pool.Push(*returned.Building);
    // _selected is filled with rare and common picks only, so whatever is not rare raises the
    // common count.
    if (returned.Building->BuildingRarity() == BuildingRarity::Rare) {
      ++neededRare;
    } else {
      ++neededCommon;
    }
    _keysToSpend = SaturatingAdd(_keysToSpend, returned.Cost);
  }

  // Picks the required buildings within the budget, backing out the dearest pick when stuck. The
  // loop ends because a successful pick shortens the pool, while a round without one lowers
  // attempts and puts back at most one building.
  void AddMinimumGuaranteedBuildings(Reward& reward) {
    const TreasureChestBuildingItemProperties* common =
        _content.TryGetBuildingItemProperties(TreasureChestContentProperties::BuildingCommonKey);
    const TreasureChestBuildingItemProperties* rare =
        _content.TryGetBuildingItemProperties(TreasureChestContentProperties::BuildingRareKey);
    // A missing item gives a need of 0, and a need above 0 therefore implies a non-null pointer.
    // The dereferences in the loop below rely on that.
    const std::int32_t minCommon = common == nullptr ? 0 : std::max(0, common->MinAmount());
    const std::int32_t minRare = rare == nullptr ? 0 : std::max(0, rare->MinAmount());
    std::int32_t neededCommon = minCommon;
    std::int32_t neededRare = minRare;
    std::int32_t attempts = 8;
    while (neededCommon > 0 || neededRare > 0) {
      // Attempts drop from 8 to 1 over seven rounds that find nothing, all keeping to the budget.
      // The round at 1 then ignores price, so the minimum is preferred over the budget.
      const bool forced = attempts < 2;
      // Rare buildings are tried first, and the continue comes back to them before a common one is
      // considered. Rare prices are asked for with useSilverKeyCost false and common ones with
      // true, the same pairing as in DrawLoot.
      if (neededRare > 0 && TrySelectSingleBuilding(*rare, BuildingRarity::Rare, false, forced)) {
        --neededRare;
        continue;
      }
      if (neededCommon > 0 && TrySelectSingleBuilding(*common, BuildingRarity::Common, true, forced)) {
        --neededCommon;
        continue;
      }
      if (!_selected.empty()) ReturnMostExpensiveBuilding(neededCommon, neededRare);
      if (attempts < 2) break;
      --attempts;
    }
    if (neededCommon > 0 || neededRare > 0) {
      engine::Log::ErrorFormat(
          "Failed to generate minimum required buildings for {0} chest ({1}/{2} missing common buildings, {3}/{4} "
          "missing rare buildings).",
          NameOf(_content.TreasureChestType()), neededCommon, minCommon, neededRare, minRare);
    }
    // Added to the reward only now, because until the loop ends any pick may still go back to the
    // pool. A shortfall is logged, yet the buildings that were found are still given.
    for (const RewardBuilding& selected : _selected) reward.AddBuilding(*selected.Building);
  }

  // Fills a table with the entries this chest and wallet allow, then draws from it by index.
  // Entries carry no weights, and removing one leaves the draw to the others.
  void DrawLoot(Reward& reward) {
    std::vector<std::unique_ptr<LootItem>> items;
    for (CurrencyType type : {CurrencyType::SilverKey, CurrencyType::GoldKey, CurrencyType::Gold, CurrencyType::Cash,
                              CurrencyType::Token, CurrencyType::DiamondKey}) {
      if (!_balance.IsCurrencyAvailable(type)) continue;
      const TreasureChestCurrencyItemProperties* item =
          _content.TryGetCurrencyItemProperties(CurrencyEnumExtensions::ToCurrencyString(type));
      // GenerateReward divides by the rate, so an item with a rate of zero or less must not enter
      // the table.
      if (item == nullptr || item->ConversionRate() <= engine::Decimal(0)) continue;
      items.push_back(std::make_unique<CurrencyLootItem>(*item, _random));
    }
    const auto addBuildings = [&](std::string_view key, BuildingRarity rarity, bool useSilverKeyCost) {
      const TreasureChestBuildingItemProperties* item = _content.TryGetBuildingItemProperties(key);
      // When the minimum already reaches the maximum there is nothing left to draw for this
      // rarity.
      if (item == nullptr || item->MaxAmount() <= 0 || item->MinAmount() >= item->MaxAmount()) return;
      items.push_back(std::make_unique<BuildingLootItem>(*item, _pool, rarity, _silverKeys, useSilverKeyCost));
    };
    addBuildings(TreasureChestContentProperties::BuildingCommonKey, BuildingRarity::Common, true);
    addBuildings(TreasureChestContentProperties::BuildingRareKey, BuildingRarity::Rare, false);

    // The cap counts draws, including those that give nothing, so keys can remain afterwards for
    // SpendLeftover.
    for (std::int32_t i = 0; i < TreasureChestGenerator::MaxLootIterations; ++i) {
      if (_keysToSpend <= 0 || items.empty()) break;
      const auto index = static_cast<std::size_t>(_random.Range(0, static_cast<std::int32_t>(items.size())));
      // Guards the access below against an index outside the table; a negative one becomes a huge
      // unsigned number and is caught as well.
      if (index >= items.size()) break;
      LootItem& item = *items[index];
      // GenerateReward must run first, because it updates the counters that IsItemStillValid
      // reads. An entry that has just reached its limit is removed although its last reward was
      // given.
      if (!item.GenerateReward(reward, _keysToSpend) || !item.IsItemStillValid()) {
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
      }
    }
  }

  // What the loot table left goes to one fallback currency, bought at its rate and rounded down.
  void SpendLeftover(Reward& reward) {
    const TreasureChestCurrencyItemProperties* fallback = _content.GetRandomFallbackCurrencyProperties(&_random);
    if (fallback != nullptr && _keysToSpend > 0 && fallback->ConversionRate() > engine::Decimal(0) &&
        _balance.IsCurrencyAvailable(CurrencyEnumExtensions::ToCurrencyType(fallback->Key()))) {
      // With 7 keys left and a rate of 2.5, the 17.5 units become 17.
      const std::int64_t amount =
          Currency::Multiply(_keysToSpend, fallback->ConversionRate(), Currency::RoundingMethod::Floor);
      reward.AddCurrency(Currency(fallback->Key(), amount));
    }
    // Cleared even when no fallback could be bought, so such leftover keys are dropped.
    _keysToSpend = 0;
  }

  const TreasureChestContentProperties& _content;
  const Balance& _balance;
  const XPLevel& _xpLevel;
  TreasureChestBuildingsCollection _pool;
  IRandomProvider& _random;
  bool _silverKeys;
  std::int64_t _keysToSpend;
  std::vector<RewardBuilding> _selected;
};

}  // namespace

std::vector<const TreasureChestItemProperties*> TreasureChestContent::GetAllRewards() const {
  std::vector<const TreasureChestItemProperties*> result;
  for (const TreasureChestItemProperties* item : _properties.VisibleItems()) {
    // The kind is checked first so that a building's key is not looked up as a currency.
    if (item->Kind() == TreasureChestItemKind::Building ||
        _balance.IsCurrencyAvailable(CurrencyEnumExtensions::ToCurrencyType(item->Key()))) {
      result.push_back(item);
    }
  }
  return result;
}

bool TreasureChestContent::ContainsGuaranteedLandmark() const {
  return _properties.GetGuaranteedBuildingAmount(TreasureChestContentProperties::BuildingLandmarkKey) > 0;
}

std::vector<const BuildingProperties*>& TreasureChestBuildingsCollection::GetList(BuildingRarity rarity) {
  switch (rarity) {
    case BuildingRarity::Common: return _common;
    case BuildingRarity::Rare: return _rare;
    case BuildingRarity::Legendary: return _landmark;
  }
  engine::Log::ErrorFormat("Unexpected {0}: {1}", "BuildingRarity", static_cast<std::int32_t>(rarity));
  return _common;
}

// Takes from the front while Push adds to the back: popping A from A, B, C and pushing it again
// gives B, C, A. The random order comes from the shuffle in GetBuildingsForChest, not from here.
const BuildingProperties* TreasureChestBuildingsCollection::Pop(BuildingRarity rarity) {
  std::vector<const BuildingProperties*>& list = GetList(rarity);
  if (list.empty()) return nullptr;
  const BuildingProperties* first = list.front();
  list.erase(list.begin());
  return first;
}

void TreasureChestBuildingsCollection::Push(const BuildingProperties& building) {
  GetList(building.BuildingRarity()).push_back(&building);
}

TreasureChestBuildingsManager::TreasureChestBuildingsManager(const XPLevel& xpLevel,
                                                             const BuildingPropertiesList& buildings)
    : _xpLevel(xpLevel) {
  // Sorted once, at construction. A common building needs a silver key price and a rare one a gold
  // key price; without it the building enters neither list and cannot come out of a chest.
  // Landmarks are taken without a price check.
  for (const BuildingProperties* building :
       buildings.GetBuildings(BuildingAvailability::Chest, BuildingType::AllRegularBuildings)) {
    if (building->BuildingRarity() == BuildingRarity::Common && building->SilverKeysConstructionCost().Value() > 0) {
      _allCommonBuildings.push_back(building);
    } else if (building->BuildingRarity() == BuildingRarity::Rare &&
               building->GoldKeysConstructionCost().Value() > 0) {
      _allRareBuildings.push_back(building);
    }
  }
  _allLandmarkBuildings = buildings.GetBuildings(BuildingAvailability::Chest, BuildingType::Landmark);
}

// An offset of 0 or less lifts the limit to the top level. Otherwise, at level 12 of 50 an offset
// of 3 gives 15, and at level 49 it gives 50. The sum is made in 64 bits so a large offset cannot
// overflow.
std::int32_t TreasureChestBuildingsManager::GetMaxBuildingUnlockLevel(std::int32_t offset) const {
  const std::int32_t maxLevel = _xpLevel.MaxLevel();
  if (offset <= 0) return maxLevel;
  return static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{_xpLevel.Level()} + offset, maxLevel));
}

TreasureChestBuildingsCollection TreasureChestBuildingsManager::GetBuildingsForChest(
    const TreasureChestContentProperties& content, IRandomProvider* random) const {
  const auto offsetOf = [&content](std::string_view key) {
    const TreasureChestBuildingItemProperties* item = content.TryGetBuildingItemProperties(key);
    // A chest without this item gets -1, which GetMaxBuildingUnlockLevel treats as no level limit.
    return item == nullptr ? -1 : item->MaxBuildingUnlockLevelOffset();
  };
  const auto pool = [&](const std::vector<const BuildingProperties*>& all, std::int32_t offset) {
    const std::int32_t maxUnlockLevel = GetMaxBuildingUnlockLevel(offset);
    std::vector<const BuildingProperties*> list;
    for (const BuildingProperties* building : all) {
      if (FirstUnlockLevel(*building) <= maxUnlockLevel) list.push_back(building);
    }
    ListExtensions::ShuffleNonAlloc(list, random);
    return list;
  };
  // Copied because the shuffle reorders in place and the manager's list has to stay as it is.
  // Landmarks skip the unlock level filter.
  std::vector<const BuildingProperties*> landmarks = _allLandmarkBuildings;
  ListExtensions::ShuffleNonAlloc(landmarks, random);
  return TreasureChestBuildingsCollection(pool(_allCommonBuildings, offsetOf(TreasureChestContentProperties::BuildingCommonKey)),
                                          pool(_allRareBuildings, offsetOf(TreasureChestContentProperties::BuildingRareKey)),
                                          std::move(landmarks));
}

bool TreasureChestBuildingsManager::IsBuildingCurrency(std::string_view key) {
  return key == TreasureChestContentProperties::BuildingCommonKey ||
         key == TreasureChestContentProperties::BuildingRareKey ||
         key == TreasureChestContentProperties::BuildingLandmarkKey;
}

std::vector<const BuildingProperties*> TreasureChestBuildingsManager::GetTreasureChestBuildings(
    const BuildingPropertiesList& buildings, BuildingRarity rarity) {
  const BuildingType type = rarity == BuildingRarity::Legendary ? BuildingType::Landmark : BuildingType::AllRegularBuildings;
  // The rarity test applies to landmarks too, so one of another rarity is left out here, unlike in
  // the list the constructor keeps.
  return buildings.GetBuildings(BuildingAvailability::Chest, type,
                                [rarity](const BuildingProperties& building) { return building.BuildingRarity() == rarity; });
}

std::shared_ptr<TreasureChestRewards> TreasureChestGenerator::GenerateTreasureChest(
    const TreasureChestContentProperties& content) const {
  IRandomProvider& random = korv_detail::ProviderOrDefault(_random);
  auto rewards = std::make_shared<TreasureChestRewards>(content.TreasureChestType());
  // The pool is built anew for this call, so the player's current level applies and buildings used
  // up by an earlier chest are available again.
  Generation generation(content, _balance, _xpLevel, _buildingsManager.GetBuildingsForChest(content, &random), random);
  generation.Run(rewards->MutableReward());
  return rewards;
}

}  // namespace isle
