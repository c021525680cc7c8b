// The game services a building uses, handed to every building of the main game in one record that
// the game's composition root builds once. The record owns nothing. A service the record is made
// without (catalogue checks, model tests) is null; the cranes, the warehouse and the live events then
// answer as their stand-ins do (always a free crane, no slot, no event running).
#pragma once

namespace isle {

class AccessoryIndexRegistrar;
class Balance;
class BuildingProperties;
class BuildingXpSourcesProperties;
class IBuildingFeatureManager;
class ICraneManager;
class ILiveOpsEventQueryManager;
template <class TBuildingProperties>
class IBuildingWarehouseManager;
class CurrenciesTrader;
class CurrencyConversionManager;
class GameStats;
class GoldCostBucketsProperties;
class IBuildingPropertiesList;
class LegacyFeatureFlags;
class PopupManager;
class RoutineRunner;
class Timing;
class VideoAds2Manager;
class XPLevel;

// What expansion chests need.
class IExpansionChestDependencies {
 public:
  virtual ~IExpansionChestDependencies() = default;
  virtual isle::PopupManager* PopupManager() const = 0;
  virtual isle::Balance* Balance() const = 0;
  virtual const IBuildingPropertiesList* BuildingPropertiesList() const = 0;
};

class BuildingDependencies final : public IExpansionChestDependencies {
 public:
  struct Services {
    isle::RoutineRunner* RoutineRunner = nullptr;
    isle::Timing* Timing = nullptr;
    isle::Balance* Balance = nullptr;
    isle::XPLevel* XPLevel = nullptr;
    isle::GameStats* GameStats = nullptr;
    isle::PopupManager* PopupManager = nullptr;
    isle::AccessoryIndexRegistrar* AccessoryIndexRegistrar = nullptr;
    ICraneManager* CraneManager = nullptr;
    ILiveOpsEventQueryManager* LiveOpsEventQueryManager = nullptr;
    const isle::GoldCostBucketsProperties* GoldCostBucketsProperties = nullptr;
    isle::CurrencyConversionManager* CurrencyConversionManager = nullptr;
    isle::VideoAds2Manager* VideoAds2Manager = nullptr;
    IBuildingWarehouseManager<BuildingProperties>* BuildingWarehouseManager = nullptr;
    isle::CurrenciesTrader* CurrenciesTrader = nullptr;
    const IBuildingPropertiesList* BuildingPropertiesList = nullptr;
    // Without one, every switch is off and upgrades wait for no level.
    const IBuildingFeatureManager* BuildingFeatureManager = nullptr;
    const isle::BuildingXpSourcesProperties* BuildingXpSourcesProperties = nullptr;
    const isle::LegacyFeatureFlags* LegacyFeatureFlags = nullptr;
  };

  explicit BuildingDependencies(const Services& services) : _services(services) {}

  isle::RoutineRunner* RoutineRunner() const { return _services.RoutineRunner; }
  isle::Timing* Timing() const { return _services.Timing; }
  isle::Balance* Balance() const override { return _services.Balance; }
  isle::XPLevel* XPLevel() const { return _services.XPLevel; }
  isle::GameStats* GameStats() const { return _services.GameStats; }
  isle::PopupManager* PopupManager() const override { return _services.PopupManager; }
  isle::AccessoryIndexRegistrar* AccessoryIndexRegistrar() const { return _services.AccessoryIndexRegistrar; }
  ICraneManager& CraneManager() const;
  const ILiveOpsEventQueryManager& LiveOpsEventQueryManager() const;
  const isle::GoldCostBucketsProperties* GoldCostBucketsProperties() const {
    return _services.GoldCostBucketsProperties;
  }
  isle::CurrencyConversionManager* CurrencyConversionManager() const { return _services.CurrencyConversionManager; }
  isle::VideoAds2Manager* VideoAds2Manager() const { return _services.VideoAds2Manager; }
  IBuildingWarehouseManager<BuildingProperties>& BuildingWarehouseManager() const;
  isle::CurrenciesTrader* CurrenciesTrader() const { return _services.CurrenciesTrader; }
  const IBuildingPropertiesList* BuildingPropertiesList() const override { return _services.BuildingPropertiesList; }
  const IBuildingFeatureManager* BuildingFeatureManager() const { return _services.BuildingFeatureManager; }
  const isle::BuildingXpSourcesProperties* BuildingXpSourcesProperties() const {
    return _services.BuildingXpSourcesProperties;
  }
  const isle::LegacyFeatureFlags* LegacyFeatureFlags() const { return _services.LegacyFeatureFlags; }

 private:
  Services _services;
};

}  // namespace isle
