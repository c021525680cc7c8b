// The game services a building uses, handed to every building of the main game in one record that
// the game's composition root builds once. The record owns nothing. A service whose subsystem does
// not exist yet is null here until that subsystem is built.
#pragma once

namespace isle {

class AccessoryIndexRegistrar;
class Balance;
class BuildingFeatureManager;
class BuildingWarehouseManager;
class BuildingXpSourcesProperties;
class CraneManager;
class CurrenciesTrader;
class CurrencyConversionManager;
class GameStats;
class GoldCostBucketsProperties;
class IBuildingPropertiesList;
class LegacyFeatureFlags;
class LiveOpsEventQueryManager;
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
    isle::CraneManager* CraneManager = nullptr;
    isle::LiveOpsEventQueryManager* LiveOpsEventQueryManager = nullptr;
    const isle::GoldCostBucketsProperties* GoldCostBucketsProperties = nullptr;
    isle::CurrencyConversionManager* CurrencyConversionManager = nullptr;
    isle::VideoAds2Manager* VideoAds2Manager = nullptr;
    isle::BuildingWarehouseManager* BuildingWarehouseManager = nullptr;
    isle::CurrenciesTrader* CurrenciesTrader = nullptr;
    const IBuildingPropertiesList* BuildingPropertiesList = nullptr;
    isle::BuildingFeatureManager* BuildingFeatureManager = nullptr;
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
  isle::CraneManager* CraneManager() const { return _services.CraneManager; }
  isle::LiveOpsEventQueryManager* LiveOpsEventQueryManager() const { return _services.LiveOpsEventQueryManager; }
  const isle::GoldCostBucketsProperties* GoldCostBucketsProperties() const {
    return _services.GoldCostBucketsProperties;
  }
  isle::CurrencyConversionManager* CurrencyConversionManager() const { return _services.CurrencyConversionManager; }
  isle::VideoAds2Manager* VideoAds2Manager() const { return _services.VideoAds2Manager; }
  isle::BuildingWarehouseManager* BuildingWarehouseManager() const { return _services.BuildingWarehouseManager; }
  isle::CurrenciesTrader* CurrenciesTrader() const { return _services.CurrenciesTrader; }
  const IBuildingPropertiesList* BuildingPropertiesList() const override { return _services.BuildingPropertiesList; }
  isle::BuildingFeatureManager* BuildingFeatureManager() const { return _services.BuildingFeatureManager; }
  const isle::BuildingXpSourcesProperties* BuildingXpSourcesProperties() const {
    return _services.BuildingXpSourcesProperties;
  }
  const isle::LegacyFeatureFlags* LegacyFeatureFlags() const { return _services.LegacyFeatureFlags; }

 private:
  Services _services;
};

}  // namespace isle
