// The definitions of the buildings an event island sells, read from the event's own balance lines.
// They share the tile part and the building face with the main island's definitions but none of its
// economy: costs are in the event's cash, upgrades pay nothing and no global multiplier applies.
// The event's data comes from the server, so every per-level table is checked to cover each level
// a building can reach and counts and durations to be non-negative.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/decimal.h"
#include "src/buildings/properties/grid_tile_properties.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/eventislands/properties/event_island_event_props.h"

namespace isle {

class IPropertyDictionary;
class IPropertyDictionaryRoot;

class EventIslandBuildingProperties : public GridTileProperties, public IBuildingProperties {
 public:
  static constexpr std::string_view ClassName = "EventIslandBuildingProperties";

  GameContext Context() const override { return _context; }
  const LocalizedString& LocalizedName() const override { return _localizedName; }
  isle::BuildingType BuildingType() const override { return _buildingType; }
  isle::BuildingRarity BuildingRarity() const override { return _buildingRarity; }
  const Currency& BaseConstructionCost() const override { return _baseConstructionCost; }
  std::int64_t ConstructionInstantGoldCost() const override { return _constructionInstantGoldCost; }
  std::int32_t ConstructionDurationSeconds() const override { return _constructionDurationSeconds; }
  const Currency& ConstructionReward() const override { return _constructionReward; }
  std::int32_t ConstructionCranes() const { return _constructionCranes; }
  std::int32_t DemolishDurationSeconds() const { return _demolishDurationSeconds; }
  std::int32_t DemolishCranes() const { return _demolishCranes; }
  bool CheckForRoad() const override { return _checkForRoad; }
  bool Movable() const { return _movable; }
  bool Destructible() const { return _destructible; }
  // Per level from the first upgrade on; their count is the maximum level.
  const std::vector<Currency>& UpgradeCosts() const { return _upgradeCosts; }
  const std::vector<Currency>& UpgradeGoldCosts() const { return _upgradeGoldCosts; }
  const std::vector<std::int32_t>& UpgradeDurationsSeconds() const { return _upgradeDurationsSeconds; }
  std::int32_t UpgradeCranes() const { return _upgradeCranes; }
  std::int32_t MaximumLevel() const override { return static_cast<std::int32_t>(_upgradeCosts.size()); }
  bool HasStoep() const override { return _hasStoep; }

  std::int64_t GoldCostAtMax() const override { return 0; }
  // Upgrades on an event island pay nothing.
  const std::vector<Currency>& TimedUpgradeRewards() const override { return _noRewards; }
  const std::vector<Currency>& InstantUpgradeRewards() const override { return _noRewards; }
  // Identical buildings share one warehouse slot.
  bool GroupInWarehouse() const override { return true; }
  // Whatever the building was obtained by.
  bool CanReceiveConstructionReward(BuildingObtainSource obtainSource) const override;

 protected:
  // Throws PropertiesException for a missing required key or a malformed value.
  EventIslandBuildingProperties(const IPropertyDictionary& dictionary, const EventIslandEventProps& props,
                                isle::BuildingType buildingType);

  // Throws PropertiesException unless table has an entry for every level from 0 to the maximum.
  void CheckCoversLevels(const IPropertyDictionary& dictionary, std::string_view key, std::size_t size) const;

  template <class T>
  static std::vector<std::unique_ptr<T>> CreateAllOfType(const IPropertyDictionaryRoot& root,
                                                         const EventIslandEventProps& props);

 private:
  // Declared in the order the keys are read.
  isle::BuildingType _buildingType;
  GameContext _context;
  Currency _baseConstructionCost;
  std::int64_t _constructionInstantGoldCost;
  std::int32_t _constructionDurationSeconds;
  Currency _constructionReward;
  std::int32_t _constructionCranes;
  std::int32_t _demolishDurationSeconds;
  std::int32_t _demolishCranes;
  bool _checkForRoad;
  bool _movable;
  bool _destructible;
  LocalizedString _localizedName;
  std::vector<Currency> _upgradeCosts;
  std::vector<Currency> _upgradeGoldCosts;
  std::vector<std::int32_t> _upgradeDurationsSeconds;
  std::int32_t _upgradeCranes;
  isle::BuildingRarity _buildingRarity;
  bool _hasStoep;
  std::vector<Currency> _noRewards;
};

// The kinds whose output the island's currency conversions scale.
class EventIslandCurrencyConversionBuildingProperties : public EventIslandBuildingProperties {
 public:
  const engine::Decimal& ConversionMultiplier() const { return _conversionMultiplier; }

 protected:
  EventIslandCurrencyConversionBuildingProperties(const IPropertyDictionary& dictionary,
                                                  const EventIslandEventProps& props, isle::BuildingType buildingType);

 private:
  engine::Decimal _conversionMultiplier;
};

class EventIslandCommercialBuildingProperties final : public EventIslandCurrencyConversionBuildingProperties,
                                                      public ICommercialBuildingProperties {
 public:
  static constexpr std::string_view ClassName = "EventIslandCommercialBuildingProperties";
  static constexpr std::string_view TypeName = "eventCommercial";

  EventIslandCommercialBuildingProperties(const IPropertyDictionary& dictionary, const EventIslandEventProps& props);
  static std::vector<std::unique_ptr<EventIslandCommercialBuildingProperties>> CreateAll(
      const IPropertyDictionaryRoot& root, const EventIslandEventProps& props);

  CurrencyType ProfitCurrencyType() const override { return _profitCurrencyType; }
  // Each level's profit: one currency of the profit type.
  const std::vector<Currencies>& ProfitPerLevel() const override { return _profitPerLevel; }
  std::int32_t ProfitDurationSeconds() const override { return _profitDurationSeconds; }
  const std::vector<std::int32_t>& EmployeesPerLevel() const override { return _employeesPerLevel; }

 private:
  CurrencyType _profitCurrencyType = CurrencyType::Unknown;
  std::vector<Currencies> _profitPerLevel;
  std::int32_t _profitDurationSeconds = 0;
  std::vector<std::int32_t> _employeesPerLevel;
};

class EventIslandCommunityBuildingProperties final : public EventIslandCurrencyConversionBuildingProperties,
                                                     public IHappinessBuildingProperties {
 public:
  static constexpr std::string_view ClassName = "EventIslandCommunityBuildingProperties";
  static constexpr std::string_view TypeName = "eventCommunity";

  EventIslandCommunityBuildingProperties(const IPropertyDictionary& dictionary, const EventIslandEventProps& props);
  static std::vector<std::unique_ptr<EventIslandCommunityBuildingProperties>> CreateAll(
      const IPropertyDictionaryRoot& root, const EventIslandEventProps& props);

  const std::vector<std::int32_t>& HappinessPerLevel() const override { return _happinessPerLevel; }

 private:
  std::vector<std::int32_t> _happinessPerLevel;
};

class EventIslandResidentialBuildingProperties final : public EventIslandCurrencyConversionBuildingProperties,
                                                       public IResidentialBuildingProperties {
 public:
  static constexpr std::string_view ClassName = "EventIslandResidentialBuildingProperties";
  static constexpr std::string_view TypeName = "eventResidential";

  EventIslandResidentialBuildingProperties(const IPropertyDictionary& dictionary, const EventIslandEventProps& props);
  static std::vector<std::unique_ptr<EventIslandResidentialBuildingProperties>> CreateAll(
      const IPropertyDictionaryRoot& root, const EventIslandEventProps& props);

  const std::vector<std::int32_t>& PeoplePerLevel() const override { return _peoplePerLevel; }

 private:
  std::vector<std::int32_t> _peoplePerLevel;
};

class EventIslandLandmarkBuildingProperties final : public EventIslandBuildingProperties,
                                                    public ILandmarkBuildingProperties {
 public:
  static constexpr std::string_view ClassName = "EventIslandLandmarkBuildingProperties";
  static constexpr std::string_view TypeName = "eventLandmark";

  EventIslandLandmarkBuildingProperties(const IPropertyDictionary& dictionary, const EventIslandEventProps& props);
  static std::vector<std::unique_ptr<EventIslandLandmarkBuildingProperties>> CreateAll(
      const IPropertyDictionaryRoot& root, const EventIslandEventProps& props);

  const std::vector<std::int32_t>& BoostPercentagePerLevel() const override { return _boostPercentagePerLevel; }
  const std::vector<std::int32_t>& BoostTilesPerLevel() const override { return _boostTilesPerLevel; }

 private:
  std::vector<std::int32_t> _boostPercentagePerLevel;
  std::vector<std::int32_t> _boostTilesPerLevel;
};

}  // namespace isle
